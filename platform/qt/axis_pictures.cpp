/*
 * Paints the axis border illustration in code and hands it out by resource number. The one public
 * function compares the number with the picture's constant, has the private painter build a
 * transparent image of fixed pixel size, and converts that to the program's own image type.
 */
#include "platform/qt/axis_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "platform/qt/icon_glyphs.h"
#include "platform/qt/member_pictures.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

namespace {

QImage AxisBorderMargins() {
  QImage image(TEV_AXIS_BORDER_PICTURE_WIDTH, TEV_AXIS_BORDER_PICTURE_HEIGHT, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  QFont font("Sans");
  font.setPixelSize(10);
  p.setFont(font);
  // The margins shown are the gaps between these two rectangles: 44 at the left and right, 26 at
  // the top and bottom.
  const QRectF border(8, 8, 170, 101);
  const QRectF contour(52, 34, 82, 49);
  // An L-shaped plan whose bounding box the margins widen.
  QPolygonF plan{contour.topLeft(), {contour.center().x(), contour.top()}, {contour.center().x(), contour.center().y()},
                 {contour.right(), contour.center().y()}, contour.bottomRight(), contour.bottomLeft()};
  p.setPen(QPen(kConcreteInk, 1.3));
  p.setBrush(kConcreteLight);
  p.drawPolygon(plan);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kMidPurple, 1.2, Qt::DashLine));
  p.drawRect(border);
  // Both measuring lines must meet real edges of the L. Its right edge exists only below the
  // middle, so midY goes 10 down to 68.5; its top edge ends at x 93, so midX is 72.
  const double midY = contour.center().y() + 10, midX = contour.left() + 20;
  TevPictureMeasure(p, {contour.left(), midY}, {border.left(), midY}, "Sol", {30, midY - 9});
  TevPictureMeasure(p, {contour.right(), midY}, {border.right(), midY}, "Sağ", {156, midY - 9});
  TevPictureMeasure(p, {midX, contour.top()}, {midX, border.top()}, "Üst", {midX + 20, 20});
  TevPictureMeasure(p, {midX, contour.bottom()}, {midX, border.bottom()}, "Alt", {midX + 20, 97});
  p.end();
  return image;
}

}  // namespace

TevImage TevAxisPicture(int resource) {
  if (resource == TEV_PICTURE_AXIS_BORDER_MARGINS) return TevImageFromQImage(AxisBorderMargins());
  return {};
}
