/*
 * Gives the whole process one current printer service, with a built-in fallback.
 */
#include "platform/printer_service.h"

#include "platform/memory_printer_service.h"

namespace {

TevMemoryPrinterService noPrinter;
// Borrowed, not owned: an installed service must outlive its use.
TevPrinterService* currentPrinters = nullptr;

}  // namespace

TevPrinterService& TevPrinters() { return currentPrinters ? *currentPrinters : noPrinter; }

TevPrinterService* TevSetPrinters(TevPrinterService* printers) {
  TevPrinterService* previous = currentPrinters;
  currentPrinters = printers;
  return previous;
}
