#pragma once
// A page drawn without a printer: into a PDF file, or into a picture at
// the page's resolution, through the Qt canvas. The PDF printer and the
// tests use them.
#include <string>

#include "platform/image.h"
#include "platform/printer_service.h"

class QPagedPaintDevice;

// The capabilities of a page device: its size in whole millimetres and its
// logical pixels per inch.
TevPrinterCaps TevQtPageCaps(const QPagedPaintDevice& device);
// Draws the page on the device through a painter and a Qt canvas; false
// when the painter cannot begin on it.
bool TevDrawPageOn(QPagedPaintDevice& device, const TevPageDrawer& drawPage);
// The pages one after another on the device, a new page before each but
// the first.
bool TevDrawPagesOn(QPagedPaintDevice& device, int pageCount, const TevPagesDrawer& drawPage);

// One page of caps' size and resolution written to a PDF file, the device's
// origin at the paper's upper-left corner; false when it cannot be written.
bool TevRenderPageToPdf(const std::string& path, const TevPrinterCaps& caps, const TevPageDrawer& drawPage);
// The pages of caps' size written to one PDF file.
bool TevRenderPagesToPdf(const std::string& path, const TevPrinterCaps& caps, int pageCount,
                         const TevPagesDrawer& drawPage);
// The page as a white picture at caps' resolution.
TevImage TevRenderPageToImage(const TevPrinterCaps& caps, const TevPageDrawer& drawPage);
