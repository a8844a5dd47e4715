#pragma once
// The printers the program asks of its desktop: whether a default printer
// is installed, what the current printer's page offers, its set-up, the
// modal print preview and a page written to a PDF file. The program draws
// one page per request, on a canvas whose pixels are the printer's. The Qt
// implementation lives in platform/qt; the one in memory serves tests and
// answers until another is installed.
#include <functional>
#include <string>

#include "platform/user_interface.h"

class TevCanvas;

// The device capabilities of a page: its size in whole millimetres and its
// pixels per inch on each axis.
struct TevPrinterCaps {
  int widthMm = 210;
  int heightMm = 297;
  int dpiX = 600;
  int dpiY = 600;
  bool operator==(const TevPrinterCaps&) const = default;
};

// Draws one page on the canvas of a page with those capabilities.
using TevPageDrawer = std::function<void(TevCanvas& canvas, const TevPrinterCaps& caps)>;
// Draws page number page (from 0) of a document of several.
using TevPagesDrawer = std::function<void(TevCanvas& canvas, const TevPrinterCaps& caps, int page)>;

class TevPrinterService {
 public:
  virtual ~TevPrinterService() = default;

  virtual bool HasDefaultPrinter() const = 0;
  // Empty without a default printer.
  virtual std::string DefaultPrinterName() const = 0;
  // The page of the printer the preview uses: the default printer's, or
  // the PDF printer's when there is none.
  virtual TevPrinterCaps Capabilities() const = 0;
  // The printer's page set-up; false when it was cancelled.
  virtual bool PageSetup(TevWindowHandle owner) = 0;
  // The modal print preview: it asks drawPage for the page as often as it
  // shows or prints it. With pdf set, or without a default printer, its
  // printer is the PDF printer, whose print asks for a file name. A print
  // to a file is offered as fileName (a full path) until the user names
  // another.
  virtual void RunPreview(TevWindowHandle owner, const TevPageDrawer& drawPage, bool pdf,
                          const std::string& fileName) = 0;
  // Writes the page of the current capabilities into a PDF file; false
  // when the file cannot be written.
  virtual bool PrintToPdf(const std::string& path, const TevPageDrawer& drawPage) = 0;
  // The same for a document of pageCount pages, each drawn by number.
  virtual void RunPreviewPages(TevWindowHandle owner, int pageCount, const TevPagesDrawer& drawPage, bool pdf,
                               const std::string& fileName) = 0;
  virtual bool PrintPagesToPdf(const std::string& path, int pageCount, const TevPagesDrawer& drawPage) = 0;
};

// The service in use: the one in memory, without a printer, unless one was
// installed.
TevPrinterService& TevPrinters();
// Installs a service (null restores the one in memory); returns the one
// installed before, so a test can put it back.
TevPrinterService* TevSetPrinters(TevPrinterService* printers);
