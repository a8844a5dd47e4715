#include "platform/qt/qt_canvas.h"

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace {

// A read-only view of the pixels; TevImage's 0xAARRGGBB words are
// QImage's ARGB32 layout, so nothing is copied.
QImage View(const TevImage& image) {
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32);
}

QColor Opaque(TevColor color) { return QColor::fromRgb(color & 0xFFFFFF); }

QRect ToQt(const TevRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

}  // namespace

void TevQtCanvas::DrawImage(int x, int y, const TevImage& image) {
  if (!image.Valid()) return;
  painter_.drawImage(QPoint(x, y), View(image));
}

void TevQtCanvas::StretchImage(int x, int y, int w, int h, const TevImage& image) {
  if (!image.Valid() || w <= 0 || h <= 0) return;
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QRect(x, y, w, h), View(image));
  painter_.restore();
}

void TevQtCanvas::FillRect(const TevRect& rect, TevColor color) {
  if (rect.Empty()) return;
  painter_.fillRect(ToQt(rect), Opaque(color));
}

void TevQtCanvas::DrawLine(int x1, int y1, int x2, int y2, TevColor color) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // A cosmetic pen stays one pixel wide whatever the painter's transform.
  QPen pen(Opaque(color), 0);
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
  if (x1 == x2 && y1 == y2) painter_.drawPoint(x1, y1);
  else painter_.drawLine(x1, y1, x2, y2);
  painter_.restore();
}

void TevQtCanvas::SetClipRect(const TevRect& rect) {
  painter_.setClipRect(ToQt(rect), Qt::ReplaceClip);
}

void TevQtCanvas::ResetClip() { painter_.setClipping(false); }

TevImage TevPaintOffscreen(int width, int height, uint32_t fill,
                           const std::function<void(TevCanvas&)>& paint) {
  if (width <= 0 || height <= 0) return TevImage();
  QImage target(width, height, QImage::Format_ARGB32);
  target.fill(fill);
  {
    QPainter painter(&target);
    TevQtCanvas canvas(painter);
    paint(canvas);
  }
  TevImage image(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(target.constScanLine(y));
    std::copy(row, row + width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  return image;
}
