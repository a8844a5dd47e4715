/*
 * Serves the program's printing through two QPrinters, made on first use and then kept: one for
 * the system's default printer and one that writes PDF. Previews run on one of these. Direct PDF
 * output uses a separate writer but takes its page size and resolution from the same printer that
 * Capabilities reports.
 */
#include "platform/qt/qt_printer_service.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_page_render.h"
#include "platform/qt/qt_print_file_offer.h"
#include "platform/qt/qt_text.h"

namespace {

// The handle must have been made from a QWidget pointer; nothing here checks it.
QWidget* Widget(TevWindowHandle handle) { return reinterpret_cast<QWidget*>(handle); }

// Device pixels count from the paper's corner, as the page mapping assumes.
void FromPaperCorner(QPrinter& printer) {
  // Full page mode comes first, because in the standard mode Qt refuses margins smaller than the
  // printer's minimum.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

TevQtPrinterService::TevQtPrinterService() = default;
// Defined here because the header just declares QPrinter, and deleting the owned printers needs
// the full type.
TevQtPrinterService::~TevQtPrinterService() = default;

bool TevQtPrinterService::HasDefaultPrinter() const { return !QPrinterInfo::defaultPrinter().isNull(); }

std::string TevQtPrinterService::DefaultPrinterName() const {
  return QPrinterInfo::defaultPrinter().printerName().toStdString();
}

// Gives the PDF printer also when pdf is false but no default printer exists. The printers are
// mutable because const calls such as Capabilities may be the first to need one.
QPrinter& TevQtPrinterService::Printer(bool pdf) const {
  if (!pdf && HasDefaultPrinter()) {
    if (!system_) {
      system_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
      FromPaperCorner(*system_);
    }
    return *system_;
  }
  if (!pdf_) {
    pdf_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_->setOutputFormat(QPrinter::PdfFormat);
    pdf_->setPageSize(QPageSize(QPageSize::A4));
    pdf_->setPageOrientation(QPageLayout::Portrait);
    FromPaperCorner(*pdf_);
  }
  return *pdf_;
}

TevPrinterCaps TevQtPrinterService::Capabilities() const { return TevQtPageCaps(Printer(false)); }

bool TevQtPrinterService::PageSetup(TevWindowHandle owner) {
  // The dialog works on the kept printer, so an accepted choice shows in later Capabilities calls
  // and previews.
  QPageSetupDialog dialog(&Printer(false), Widget(owner));
  return dialog.exec() == QDialog::Accepted;
}

void TevQtPrinterService::RunPreview(TevWindowHandle owner, const TevPageDrawer& drawPage, bool pdf,
                                    const std::string& fileName) {
  // The wrapper is never empty, so an empty drawPage has to be caught inside it. Holding drawPage
  // by reference works because the preview runs to its end before this returns.
  RunPreviewPages(
      owner, 1, [&drawPage](TevCanvas& canvas, const TevPrinterCaps& caps, int) {
        if (drawPage) drawPage(canvas, caps);
      },
      pdf,
      fileName);
}

void TevQtPrinterService::RunPreviewPages(TevWindowHandle owner, int pageCount, const TevPagesDrawer& drawPage,
                                         bool pdf, const std::string& fileName) {
  QPrinter& printer = Printer(pdf);
  // The PDF printer prints into the file offered, or the one the user
  // names at each print; the system printer goes back to paper after a
  // print to a file.
  if (&printer != pdf_.get()) printer.setOutputFileName(QString());
  else if (!fileName.empty()) printer.setOutputFileName(ToQt(fileName));
  // Must live through exec, as the print dialog is opened from within the preview.
  TevQtPrintFileOffer offer(ToQt(fileName));
  QPrintPreviewDialog preview(&printer, Widget(owner));
  // Qt asks for the pages again whenever the preview is rebuilt and when printing, so drawPage
  // must be able to run repeatedly.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&drawPage, pageCount](QPrinter* target) { TevDrawPagesOn(*target, pageCount, drawPage); });
  preview.exec();
}

bool TevQtPrinterService::PrintPagesToPdf(const std::string& path, int pageCount, const TevPagesDrawer& drawPage) {
  // With a default printer, the file gets that printer's paper size, not necessarily A4.
  return TevRenderPagesToPdf(path, Capabilities(), pageCount, drawPage);
}

bool TevQtPrinterService::PrintToPdf(const std::string& path, const TevPageDrawer& drawPage) {
  return TevRenderPageToPdf(path, Capabilities(), drawPage);
}
