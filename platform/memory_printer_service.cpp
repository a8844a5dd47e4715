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
  lastPreviewPdf = pdf || !HasDefaultPrinter();
  lastPreviewFile = fileName;
  Draw(drawPage);
  if (whilePreviewing) whilePreviewing();
}

bool TevMemoryPrinterService::PrintToPdf(const std::string& path, const TevPageDrawer& drawPage) {
  pdfFiles.push_back(path);
  Draw(drawPage);
  return true;
}
