/*
 * Runs the program's page drawing callbacks on a paged device, a PDF file or an image. The PDF
 * functions set up a writer with the wanted page and pass it to the device functions, which open a
 * painter, wrap it in a canvas and call back. The image function paints directly, as an image has
 * no pages.
 */
#include "platform/qt/qt_page_render.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_image.h"

TevPrinterCaps TevQtPageCaps(const QPagedPaintDevice& device) {
  return {device.widthMM(), device.heightMM(), device.logicalDpiX(), device.logicalDpiY()};
}

bool TevDrawPageOn(QPagedPaintDevice& device, const TevPageDrawer& drawPage) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  TevQtCanvas canvas(painter);
  // An empty callback leaves the page blank and still counts as success.
  if (drawPage) drawPage(canvas, TevQtPageCaps(device));
  return painter.end();
}

bool TevDrawPagesOn(QPagedPaintDevice& device, int pageCount, const TevPagesDrawer& drawPage) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  TevQtCanvas canvas(painter);
  bool placed = true;
  for (int page = 0; page < pageCount; ++page) {
    // The device starts on its first page, so 3 pages need 2 breaks. newPage stands before the &&
    // so that it is called even after an earlier break failed; one failure makes the final result
    // false.
    if (page > 0) placed = device.newPage() && placed;
    if (drawPage) drawPage(canvas, TevQtPageCaps(device), page);
  }
  return painter.end() && placed;
}

namespace {

// A PDF writer of caps' page, its device pixels counting from the paper's
// corner, as the page mapping places the drawing.
void SetUpPdf(QPdfWriter& writer, const TevPrinterCaps& caps) {
  writer.setResolution(caps.dpiX);
  // ExactMatch keeps Qt from replacing the size with a standard one that is merely close.
  QPageSize size(QSizeF(caps.widthMm, caps.heightMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

}  // namespace

bool TevRenderPagesToPdf(const std::string& path, const TevPrinterCaps& caps, int pageCount,
                         const TevPagesDrawer& drawPage) {
  QPdfWriter writer(QString::fromStdString(path));
  SetUpPdf(writer, caps);
  return TevDrawPagesOn(writer, pageCount, drawPage);
}

bool TevRenderPageToPdf(const std::string& path, const TevPrinterCaps& caps, const TevPageDrawer& drawPage) {
  QPdfWriter writer(QString::fromStdString(path));
  SetUpPdf(writer, caps);
  return TevDrawPageOn(writer, drawPage);
}

TevImage TevRenderPageToImage(const TevPrinterCaps& caps, const TevPageDrawer& drawPage) {
  // Rounds to the nearest pixel: 210 mm at 300 dpi is 2480.3, giving 2480, and 297 mm is 3507.9,
  // giving 3508.
  auto pixels = [](int mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); };
  QImage image(pixels(caps.widthMm, caps.dpiX), pixels(caps.heightMm, caps.dpiY), QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is converted.
    QPainter painter(&image);
    TevQtCanvas canvas(painter);
    if (drawPage) drawPage(canvas, caps);
  }
  return TevImageFromQImage(image);
}
