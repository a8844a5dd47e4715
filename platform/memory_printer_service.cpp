/*
 * Answers print requests from public fields and records them there, drawing pages before the call
 * returns, so a caller can inspect counters, paths and canvas straight afterwards.
 */
#include "platform/memory_printer_service.h"

bool TevMemoryPrinterService::PageSetup(TevWindowHandle owner) {
  ++pageSetups;
  setupOwners.push_back(owner);
  return pageSetupAnswer;
}

void TevMemoryPrinterService::Draw(const TevPageDrawer& drawPage) {
  if (pageCanvas && drawPage) drawPage(*pageCanvas, caps);
}

void TevMemoryPrinterService::RunPreview(TevWindowHandle, const TevPageDrawer& drawPage, bool pdf,
                                         const std::string& fileName) {
  ++previews;
  // With defaultPrinter empty, a preview asked for with pdf false is still recorded as a PDF one.
  lastPreviewPdf = pdf || !HasDefaultPrinter();
  lastPreviewFile = fileName;
  Draw(drawPage);
  if (whilePreviewing) whilePreviewing();
}

bool TevMemoryPrinterService::PrintToPdf(const std::string& path, const TevPageDrawer& drawPage) {
  // The path is recorded even when no canvas is set and nothing gets drawn.
  pdfFiles.push_back(path);
  Draw(drawPage);
  return true;
}

void TevMemoryPrinterService::DrawPages(int pageCount, const TevPagesDrawer& drawPage) {
  // Pages share one canvas, not cleared here between them: a pageCount of 3 draws 0, 1, 2; zero or
  // less draws none.
  for (int page = 0; pageCanvas && drawPage && page < pageCount; ++page) drawPage(*pageCanvas, caps, page);
}

void TevMemoryPrinterService::RunPreviewPages(TevWindowHandle, int pageCount, const TevPagesDrawer& drawPage,
                                              bool pdf, const std::string& fileName) {
  ++previews;
  lastPreviewPdf = pdf || !HasDefaultPrinter();
  lastPreviewFile = fileName;
  DrawPages(pageCount, drawPage);
  if (whilePreviewing) whilePreviewing();
}

bool TevMemoryPrinterService::PrintPagesToPdf(const std::string& path, int pageCount,
                                              const TevPagesDrawer& drawPage) {
  pdfFiles.push_back(path);
  DrawPages(pageCount, drawPage);
  return true;
}
