#pragma once
// The printers on Qt: the system's default printer (QPrinterInfo), its
// page set-up dialog and Qt's print preview. Without an installed printer
// the PDF printer stands in, A4 at high resolution, so a plan can always be
// previewed and written to a PDF file: the preview's print button then asks
// for the file's name. Qt's print dialog offers a print to a file under the
// name the preview was given, not in the home folder as Qt would.
#include <memory>

#include "platform/printer_service.h"

class QPrinter;

class TevQtPrinterService final : public TevPrinterService {
 public:
  TevQtPrinterService();
  ~TevQtPrinterService() override;

  bool HasDefaultPrinter() const override;
  std::string DefaultPrinterName() const override;
  TevPrinterCaps Capabilities() const override;
  bool PageSetup(TevWindowHandle owner) override;
  void RunPreview(TevWindowHandle owner, const TevPageDrawer& drawPage, bool pdf,
                  const std::string& fileName) override;
  bool PrintToPdf(const std::string& path, const TevPageDrawer& drawPage) override;
  void RunPreviewPages(TevWindowHandle owner, int pageCount, const TevPagesDrawer& drawPage, bool pdf,
                       const std::string& fileName) override;
  bool PrintPagesToPdf(const std::string& path, int pageCount, const TevPagesDrawer& drawPage) override;

 private:
  // The default printer's QPrinter, or the PDF printer's.
  QPrinter& Printer(bool pdf) const;

  mutable std::unique_ptr<QPrinter> system_;
  mutable std::unique_ptr<QPrinter> pdf_;
};
