/*
 * Paints a dimensioned cross-section in code and hands it out as a TevImage chosen by resource
 * number. The lookup at the end starts a fresh painting on each matching request, since nothing is
 * cached here. The painting routine fixes the outline in pixel coordinates, then lays measures
 * around it through the shared measure helper. That helper changes the painter's pen and brush and
 * leaves them changed, so later steps set their own.
 */
#include "platform/qt/member_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "platform/qt/icon_glyphs.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

void TevPictureMeasure(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF at) {
  p.setPen(QPen(kRed, 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  QPointF d = b - a;
  double length = std::hypot(d.x(), d.y());
  // Below one pixel the heads are left out, which also keeps the division away from a zero length.
  if (length >= 1) {
    QPointF u = d / length, n(-u.y(), u.x());
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    // Each head is 5 long and 5 wide: for a measure from (16, 112) up to (16, 88), the base
    // corners at b are (18.5, 93) and (13.5, 93).
    p.drawPolygon(QPolygonF{b, b - 5 * u + 2.5 * n, b - 5 * u - 2.5 * n});
    p.drawPolygon(QPolygonF{a, a + 5 * u + 2.5 * n, a + 5 * u - 2.5 * n});
  }
  // The heads leave no pen set, and text is drawn with the pen.
  p.setPen(kBlue);
  p.drawText(QRectF(at.x() - 36, at.y() - 7, 72, 14), Qt::AlignCenter, name);
}

namespace {

// The stem standing on the two projections, each sloping from its height
// at the stem (H1) down to its height at the edge (H2).
QImage FoundationSection() {
  QImage image(TEV_FOUNDATION_SECTION_WIDTH, TEV_FOUNDATION_SECTION_HEIGHT, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  QFont font("Sans");
  font.setPixelSize(10);
  p.setFont(font);
  const double bottom = 112, stemLeft = 76, stemRight = 110, stemTop = 18;
  const double edgeLeft = 24, edgeRight = 162, h1 = 44, h2 = 24;
  QPolygonF body{{edgeLeft, bottom},          {edgeRight, bottom},       {edgeRight, bottom - h2},
                 {stemRight, bottom - h1},    {stemRight, stemTop},      {stemLeft, stemTop},
                 {stemLeft, bottom - h1},     {edgeLeft, bottom - h2}};
  p.setPen(QPen(kConcreteInk, 1.3));
  p.setBrush(kConcreteLight);
  p.drawPolygon(body);
  // The ground line under it.
  p.setPen(QPen(kMidGrey, 1, Qt::DashLine));
  p.drawLine(QPointF(6, bottom + 1), QPointF(180, bottom + 1));

  TevPictureMeasure(p, {stemLeft - 6, bottom}, {stemLeft - 6, bottom - h1}, "H1", {stemLeft - 20, bottom - 58});
  TevPictureMeasure(p, {edgeLeft - 8, bottom}, {edgeLeft - 8, bottom - h2}, "H2", {edgeLeft - 8, bottom - 34});
  TevPictureMeasure(p, {stemRight + 6, bottom}, {stemRight + 6, bottom - h1}, "H1", {stemRight + 20, bottom - 58});
  TevPictureMeasure(p, {edgeRight + 8, bottom}, {edgeRight + 8, bottom - h2}, "H2", {edgeRight + 8, bottom - 34});
  QFont small = font;
  small.setPixelSize(9);
  p.setFont(small);
  // The names are centred under their spans: (24 + 76) / 2 = 50 and (110 + 162) / 2 = 136.
  TevPictureMeasure(p, {edgeLeft, bottom + 12}, {stemLeft, bottom + 12}, "ampatman", {50, bottom + 23});
  TevPictureMeasure(p, {stemRight, bottom + 12}, {edgeRight, bottom + 12}, "ampatman", {136, bottom + 23});
  p.setFont(font);
  TevPictureMeasure(p, {stemLeft, stemTop - 8}, {stemRight, stemTop - 8}, "", {93, 0});
  p.setPen(kBlue);
  p.drawText(QRectF(stemLeft, stemTop + 4, stemRight - stemLeft, 12), Qt::AlignCenter, "Kal.");
  p.drawText(QRectF(2, 2, 60, 14), Qt::AlignLeft | Qt::AlignVCenter, "Üst");
  p.drawText(QRectF(124, 2, 60, 14), Qt::AlignRight | Qt::AlignVCenter, "Alt");
  // The painter must let go of the image before it is returned.
  p.end();
  return image;
}

}  // namespace

TevImage TevMemberPicture(int resource) {
  if (resource == TEV_PICTURE_FOUNDATION_SECTION) return TevImageFromQImage(FoundationSection());
  return {};
}
