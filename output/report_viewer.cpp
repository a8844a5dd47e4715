/*
 * Reads a report command file, lays out its records and hands the page count and a drawing
 * callback to the printer service, for a preview or a PDF. Both entry points go through Pages
 * first and stop if it fails, since it has already shown the message.
 */
#include "output/report_viewer.h"

#include <vector>

#include "core/messages.h"
#include "core/report_command_file.h"
#include "core/report_writer.h"
#include "output/report_layout.h"
#include "platform/printer_service.h"

namespace {

// The pages of the file, or none after the refusal's message.
bool Pages(const std::string& path, std::vector<TevReportPage>* pages) {
  std::vector<TevReportRecord> records;
  TevReportFileResult result = TevReadReportFile(path, &records);
  if (!result.ok()) {
    TevMessageBoxText(TevReportFileMessage(result, path), TEV_MB_OK | TEV_MB_ICONWARNING);
    // The caller's page list is left untouched on this path.
    return false;
  }
  *pages = TevLayoutReport(records);
  return true;
}

// The callback holds a reference to the list, not a copy, so the list has to outlive it. A page
// number out of range draws nothing.
TevPagesDrawer Drawer(const std::vector<TevReportPage>& pages) {
  return [&pages](TevCanvas& canvas, const TevPrinterCaps& caps, int page) {
    if (page >= 0 && static_cast<size_t>(page) < pages.size()) TevDrawReportPage(canvas, caps, pages[page]);
  };
}

// The PDF a print to a file offers: the command file's name with ".pdf".
std::string PdfBeside(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  // A dot counts only after the last slash: "out/r.txt" gives "out/r.pdf", while "a.b/r" keeps its
  // folder name and gives "a.b/r.pdf".
  std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  return stem + ".pdf";
}

}  // namespace

bool TevShowReportFile(const std::string& path) {
  std::vector<TevReportPage> pages;
  if (!Pages(path, &pages)) return false;
  TevPrinters().RunPreviewPages(TevUI().MainWindow(), static_cast<int>(pages.size()), Drawer(pages), false,
                                PdfBeside(path));
  return true;
}

bool TevWriteReportPdf(const std::string& path, const std::string& pdfPath) {
  std::vector<TevReportPage> pages;
  if (!Pages(path, &pages)) return false;
  if (TevPrinters().PrintPagesToPdf(pdfPath, static_cast<int>(pages.size()), Drawer(pages))) return true;
  // Only a failed PDF reaches this message, which therefore names the PDF's path and not the
  // command file's.
  std::string text;
  TevLoadStringId(text, TEV_STR_REPORT_FAILED);
  TevMessageBoxText(text + "\n" + pdfPath, TEV_MB_OK | TEV_MB_ICONINFORMATION);
  return false;
}
