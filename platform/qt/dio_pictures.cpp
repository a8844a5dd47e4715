#include "platform/qt/dio_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "platform/qt/icon_glyphs.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

namespace {

QImage DioPictureCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A measure from a to b with heads at both ends.
void DioPictureMeasure(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
  p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  QPointF d = b - a;
  double length = std::hypot(d.x(), d.y());
  if (length < 1) return;
  QPointF u = d / length, n(-u.y(), u.x());
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF{b, b - 4 * u + 2 * n, b - 4 * u - 2 * n});
  p.drawPolygon(QPolygonF{a, a + 4 * u + 2 * n, a + 4 * u - 2 * n});
}

// A wall seen from above with an opening in it: the plan the distance,
// width and thickness pictures measure on.
void DioPicturePlan(QPainter& p, double openLeft, double openRight) {
  p.setPen(QPen(kWallInk, 1.2));
  p.setBrush(kWall);
  p.drawRect(QRectF(2, 8, openLeft - 2, 8));
  p.drawRect(QRectF(openRight, 8, 34 - openRight, 8));
  p.setPen(QPen(kBlue, 1));
  p.drawLine(QPointF(openLeft, 12), QPointF(openRight, 12));
}

// A window seen from the front above the floor line: the sill and height
// pictures measure on it.
void DioPictureElevation(QPainter& p) {
  p.setPen(QPen(kMidGrey, 1));
  p.drawLine(QPointF(2, 21), QPointF(34, 21));
  p.setPen(QPen(kBlue, 1.2));
  p.setBrush(kPaleBlue);
  p.drawRect(QRectF(14, 3, 12, 11));
  p.drawLine(QPointF(20, 3), QPointF(20, 14));
}

QImage DioMeasurePicture(int resource) {
  QImage image = DioPictureCanvas(TEV_DIO_MEASURE_WIDTH, TEV_DIO_MEASURE_HEIGHT);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (resource) {
    case TEV_PICTURE_DIO_DISTANCE:
      DioPicturePlan(p, 20, 30);
      DioPictureMeasure(p, QPointF(2, 20), QPointF(20, 20), kRed);
      break;
    case TEV_PICTURE_DIO_SILL:
      DioPictureElevation(p);
      DioPictureMeasure(p, QPointF(9, 21), QPointF(9, 14), kRed);
      break;
    case TEV_PICTURE_DIO_HEIGHT:
      DioPictureElevation(p);
      DioPictureMeasure(p, QPointF(9, 3), QPointF(9, 14), kRed);
      break;
    case TEV_PICTURE_DIO_WIDTH:
      DioPicturePlan(p, 10, 26);
      DioPictureMeasure(p, QPointF(10, 20), QPointF(26, 20), kRed);
      break;
    default:
      DioPicturePlan(p, 10, 26);
      DioPictureMeasure(p, QPointF(18, 3), QPointF(18, 21), kRed);
      break;
  }
  p.end();
  return image;
}

// The label of a window: a leader off the wall, the circle with the
// identifier at its end, and the width over the height on the other leg.
void DioPictureLabel(QPainter& p, QPointF foot, double up, double scale) {
  const QPointF knee(foot.x(), foot.y() + up);
  p.setPen(QPen(kInk, 1));
  p.drawLine(foot, knee);
  const double radius = 13 * scale;
  const QPointF centre(knee.x() - 34 * scale - radius, knee.y());
  p.drawLine(knee, QPointF(centre.x() + radius, knee.y()));
  p.drawLine(knee, QPointF(knee.x() + 46 * scale, knee.y()));
  p.setPen(QPen(kRed, 1.2));
  p.setBrush(kPaper);
  p.drawEllipse(centre, radius, radius);
  QFont font("Sans", std::max(6, static_cast<int>(std::lround(8 * scale))));
  p.setFont(font);
  p.setPen(kBlue);
  p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, "P1");
  p.drawText(QRectF(knee.x() + 4, knee.y() - 14 * scale, 40 * scale, 12 * scale), Qt::AlignCenter, "90");
  p.drawText(QRectF(knee.x() + 4, knee.y() + 2, 40 * scale, 12 * scale), Qt::AlignCenter, "210");
}

QImage DioLabelPicture() {
  QImage image = DioPictureCanvas(TEV_DIO_LABEL_WIDTH, TEV_DIO_LABEL_HEIGHT);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The wall with the window in it along the bottom.
  p.setPen(QPen(kWallInk, 1.2));
  p.setBrush(kWall);
  p.drawRect(QRectF(4, 112, 56, 14));
  p.drawRect(QRectF(126, 112, 56, 14));
  p.setPen(QPen(kBlue, 1.2));
  p.drawLine(QPointF(60, 119), QPointF(126, 119));
  DioPictureLabel(p, QPointF(93, 112), -62, 1.4);
  // The leader lengths and the circle's diameter.
  DioPictureMeasure(p, QPointF(93, 112), QPointF(93, 50), kGreen);
  DioPictureMeasure(p, QPointF(93, 38), QPointF(45.4, 38), kGreen);
  DioPictureMeasure(p, QPointF(8.8, 20), QPointF(45.2, 20), kRed);
  p.end();
  return image;
}

// The two sides: the label above the wall and below it.
QImage DioLabelSidesPicture() {
  QImage image = DioPictureCanvas(TEV_DIO_LABEL_SIDES_WIDTH, TEV_DIO_LABEL_SIDES_HEIGHT);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kWallInk, 1));
  p.setBrush(kWall);
  p.drawRect(QRectF(4, 26, 172, 7));
  DioPictureLabel(p, QPointF(118, 26), -16, 0.7);
  DioPictureLabel(p, QPointF(118, 33), 16, 0.7);
  p.end();
  return image;
}

}  // namespace

TevImage TevDioPicture(int resource) {
  if (resource >= TEV_PICTURE_DIO_DISTANCE && resource <= TEV_PICTURE_DIO_THICKNESS)
    return TevImageFromQImage(DioMeasurePicture(resource));
  if (resource == TEV_PICTURE_DIO_LABEL) return TevImageFromQImage(DioLabelPicture());
  if (resource == TEV_PICTURE_DIO_LABEL_SIDES) return TevImageFromQImage(DioLabelSidesPicture());
  return TevImage();
}
