#include "platform/qt/qt_canvas.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPolygon>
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

void TevQtCanvas::FillPolygon(const std::vector<TevPoint>& points, TevColor color) {
  if (points.size() < 3) return;
  QPolygon polygon;
  for (const TevPoint& p : points) polygon << QPoint(p.x, p.y);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // The outline in the fill colour, so the polygon's edge pixels are its own.
  QPen pen(Opaque(color), 0);
  painter_.setPen(pen);
  painter_.setBrush(Opaque(color));
  painter_.drawPolygon(polygon);
  painter_.restore();
}

QFont TevQtFont(const TevCanvasFont& font) {
  QFont qfont(QString::fromStdString(font.face));
  qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight > 0 ? font.weight : 400, 1, 1000)));
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikeOut);
  int height = font.height == 0 ? 13 : std::abs(font.height);
  qfont.setPixelSize(std::max(1, height));
  if (font.height > 0) {
    int cell = QFontMetrics(qfont).height();
    if (cell > 0 && cell != height)
      qfont.setPixelSize(std::max(1, static_cast<int>(height * static_cast<double>(height) / cell)));
  }
  return qfont;
}

int TevQtCanvas::TextWidth(const TevCanvasFont& font, const std::string& text) {
  return QFontMetrics(TevQtFont(font)).horizontalAdvance(QString::fromStdString(text));
}

void TevQtCanvas::DrawText(int x, int y, const std::string& text, const TevCanvasFont& font,
                           TevColor color, int align) {
  QFont qfont = TevQtFont(font);
  QFontMetrics metrics(qfont);
  QString q = QString::fromStdString(text);
  int horizontal = align & TEV_TEXT_CENTER;
  if (horizontal == TEV_TEXT_CENTER) x -= metrics.horizontalAdvance(q) / 2;
  else if (horizontal == TEV_TEXT_RIGHT) x -= metrics.horizontalAdvance(q);
  int vertical = align & TEV_TEXT_BASELINE;
  if (vertical == TEV_TEXT_BOTTOM) y -= metrics.descent();
  else if (vertical == TEV_TEXT_TOP) y += metrics.ascent();
  painter_.save();
  painter_.setFont(qfont);
  painter_.setPen(Opaque(color));
  painter_.drawText(QPoint(x, y), q);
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
