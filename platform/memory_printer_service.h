#pragma once
// Printers without a desktop: fixed capabilities (A4 portrait at 600
// pixels per inch unless set), no default printer unless one is named,
// and a preview that draws its page once onto the canvas a test gives it
// and records how it was asked.
#include <functional>
#include <string>
#include <vector>

#include "platform/printer_service.h"

class TevMemoryPrinterService final : public TevPrinterService {
 public:
  bool HasDefaultPrinter() const override { return !defaultPrinter.empty(); }
  std::string DefaultPrinterName() const override { return defaultPrinter; }
  TevPrinterCaps Capabilities() const override { return caps; }
  bool PageSetup(TevWindowHandle owner) override;
  void RunPreview(TevWindowHandle owner, const TevPageDrawer& drawPage, bool pdf,
                  const std::string& fileName) override;
  // Draws the page onto the page canvas and records the path; writes no
  // file.
  bool PrintToPdf(const std::string& path, const TevPageDrawer& drawPage) override;
  // Draw every page in turn onto the page canvas.
  void RunPreviewPages(TevWindowHandle owner, int pageCount, const TevPagesDrawer& drawPage, bool pdf,
                       const std::string& fileName) override;
  bool PrintPagesToPdf(const std::string& path, int pageCount, const TevPagesDrawer& drawPage) override;

  TevPrinterCaps caps;
  std::string defaultPrinter;  // empty: no printer installed
  bool pageSetupAnswer = true;
  // Where the preview and the PDF draw their page; null: not drawn.
  TevCanvas* pageCanvas = nullptr;
  // Runs inside the preview, after the page was drawn.
  std::function<void()> whilePreviewing;

  int pageSetups = 0;
  std::vector<TevWindowHandle> setupOwners;
  int previews = 0;
  bool lastPreviewPdf = false;
  std::string lastPreviewFile;  // the print to a file the last preview offered
  std::vector<std::string> pdfFiles;

 private:
  void Draw(const TevPageDrawer& drawPage);
  void DrawPages(int pageCount, const TevPagesDrawer& drawPage);
};
