#include "platform/qt/tool_pictures.h"

#include <QImage>
#include <QPainter>

#include "platform/qt/icon_glyphs.h"
#include "platform/qt/member_pictures.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

namespace {

// Three copies of a small plan in a row along the bottom, the first solid
// and the copies paler, and the spacing measured above them: once between
// each pair of neighbours, or once from the first to the last.
QImage ArraySpacing(bool perCopy) {
  QImage image(TEV_ARRAY_PICTURE_WIDTH, TEV_ARRAY_PICTURE_HEIGHT, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double size = 12, step = 24, left = 4, top = 23;
  for (int k = 0; k < 3; ++k) {
    const QRectF copy(left + k * step, top, size, size);
    p.setPen(QPen(k == 0 ? kWallInk : kMidGrey, 1.2));
    p.setBrush(k == 0 ? kWall : kLightGrey);
    p.drawRect(copy);
  }
  // Each measure runs from a copy's left edge to another's, as the
  // spacings are read.
  const double y = 11;
  p.setPen(QPen(kMidGrey, 0.8, Qt::DotLine));
  for (int k = 0; k < 3; ++k) p.drawLine(QPointF(left + k * step, top - 1), QPointF(left + k * step, y - 4));
  if (perCopy) {
    TevPictureMeasure(p, {left, y}, {left + step, y}, "", {});
    TevPictureMeasure(p, {left + step, y}, {left + 2 * step, y}, "", {});
  } else {
    TevPictureMeasure(p, {left, y}, {left + 2 * step, y}, "", {});
  }
  p.end();
  return image;
}

}  // namespace

TevImage TevToolPicture(int resource) {
  if (resource == TEV_PICTURE_ARRAY_PER_COPY) return TevImageFromQImage(ArraySpacing(true));
  if (resource == TEV_PICTURE_ARRAY_TO_LAST) return TevImageFromQImage(ArraySpacing(false));
  return {};
}
