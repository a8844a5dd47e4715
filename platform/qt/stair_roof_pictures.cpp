#include "platform/qt/stair_roof_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "platform/dialog_units.h"
#include "platform/qt/icon_glyphs.h"
#include "platform/qt/member_pictures.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

namespace {

// A picture the size its control has in the template (dialog units).
QImage Blank(int widthUnits, int heightUnits) {
  const TevRect size = TevDialogRect(0, 0, widthUnits, heightUnits);
  QImage image(size.Width(), size.Height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kConcreteInk, 1.2));
  p.setBrush(kConcreteLight);
}

// The walking line from a to b, an arrow head at b pointing the way up.
void WalkingLine(QPainter& p, const QPainterPath& line) {
  p.setPen(QPen(kBlue, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  const QPointF tip = line.pointAtPercent(1), before = line.pointAtPercent(0.97);
  QPointF d = tip - before;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0) return;
  const QPointF u = d / length, n(-u.y(), u.x());
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF{tip, tip - 6 * u + 3 * n, tip - 6 * u - 3 * n});
}

// A flight from x0 to x1 between y0 and y1, its treads across it.
void Flight(QPainter& p, double x0, double x1, double y0, double y1, int treads) {
  p.setPen(QPen(kConcreteInk, 1.2));
  p.setBrush(kConcreteLight);
  p.drawRect(QRectF(QPointF(std::min(x0, x1), y0), QPointF(std::max(x0, x1), y1)));
  p.setPen(QPen(kConcreteInk, 0.8));
  for (int k = 1; k < treads; ++k) {
    const double x = x0 + (x1 - x0) * k / treads;
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
  }
}

// The story landing the stair arrives at, in a lighter grey.
void Landing(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kConcreteInk, 1.2));
  p.setBrush(kLightGrey);
  p.drawRect(r);
}

QImage Straight() {
  QImage image = Blank(70, 44);
  QPainter p(&image);
  Begin(p);
  const double x0 = 10, x1 = 72, x2 = 96, y0 = 12, y1 = 44;
  Flight(p, x0, x1, y0, y1, 9);
  Landing(p, QRectF(QPointF(x1, y0), QPointF(x2, y1)));
  QPainterPath walk(QPointF(x0 + 2, (y0 + y1) / 2));
  walk.lineTo(QPointF(x1 + 10, (y0 + y1) / 2));
  WalkingLine(p, walk);
  TevPictureMeasure(p, {x0 - 5, y0}, {x0 - 5, y1}, "", {});  // width
  TevPictureMeasure(p, {x0, y1 + 7}, {x1, y1 + 7}, "", {});  // length
  TevPictureMeasure(p, {x1, y1 + 7}, {x2, y1 + 7}, "", {});  // landing
  p.end();
  return image;
}

// Two flights side by side, the first going right along the bottom and
// the second coming back along the top, turning at the right round the
// well between them; a half landing or winders in the turn.
QImage TwoFlights(bool winders) {
  QImage image = Blank(70, 60);
  QPainter p(&image);
  Begin(p);
  const double x0 = 22, x1 = 66, turn = 92;
  const double top0 = 12, top1 = 36, well = 8, low0 = top1 + well, low1 = low0 + (top1 - top0);
  Flight(p, x0, x1, low0, low1, 6);
  Flight(p, x1, x0, top0, top1, 6);
  Landing(p, QRectF(QPointF(x0 - 16, top0), QPointF(x0, top1)));
  const double cy = (top0 + low1) / 2, outer = (low1 - top0) / 2;
  p.setPen(QPen(kConcreteInk, 1.2));
  p.setBrush(kConcreteLight);
  QPainterPath turnPath;
  if (winders) {
    // The outer side of the turn an arc round the well's end.
    turnPath.moveTo(x1, top0);
    turnPath.arcTo(QRectF(x1 - outer, top0, 2 * outer, 2 * outer), 90, -180);
    turnPath.lineTo(x1, low0);
    turnPath.lineTo(x1, top1);
    turnPath.closeSubpath();
    p.drawPath(turnPath);
    p.setPen(QPen(kConcreteInk, 0.8));
    for (int k = 1; k < 5; ++k) {
      const double a = std::numbers::pi / 2 - std::numbers::pi * k / 5;
      p.drawLine(QPointF(x1, cy), QPointF(x1 + outer * std::cos(a), cy - outer * std::sin(a)));
    }
    p.setPen(QPen(kConcreteInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(QPointF(x0, top1), QPointF(x1 + 2, low0)));  // the well
  } else {
    p.drawRect(QRectF(QPointF(x1, top0), QPointF(turn, low1)));
    p.setBrush(kPaper);
    p.drawRect(QRectF(QPointF(x0, top1), QPointF(x1, low0)));
  }
  QPainterPath walk(QPointF(x0 + 2, (low0 + low1) / 2));
  walk.lineTo(QPointF(x1, (low0 + low1) / 2));
  walk.arcTo(QRectF(x1 - (cy - (top0 + top1) / 2), (top0 + top1) / 2, 2 * (cy - (top0 + top1) / 2),
                    2 * (cy - (top0 + top1) / 2)),
             -90, 180);
  walk.lineTo(QPointF(x0 - 8, (top0 + top1) / 2));
  WalkingLine(p, walk);
  const double below = low1 + 7;
  TevPictureMeasure(p, {x0, below}, {x1, below}, "", {});                   // flight length
  TevPictureMeasure(p, {x1, below}, {x1 + outer + (winders ? 0 : turn - x1 - outer), below}, "", {});  // turn
  TevPictureMeasure(p, {x0 - 19, top0}, {x0 - 19, top1}, "", {});           // flight width
  TevPictureMeasure(p, {x0 + 8, top1}, {x0 + 8, low0}, "", {});             // well
  TevPictureMeasure(p, {x0 - 16, top0 - 6}, {x0, top0 - 6}, "", {});        // story landing
  p.end();
  return image;
}

// A spiral round its inner circle, turning through its angle.
QImage Spiral() {
  QImage image = Blank(70, 50);
  QPainter p(&image);
  Begin(p);
  const QPointF c(52, 42);
  const double inner = 8, outer = 34, sweep = 270;
  QPainterPath body;
  body.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 0);
  body.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 0, sweep);
  body.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), sweep, -sweep);
  body.closeSubpath();
  p.drawPath(body);
  p.setPen(QPen(kConcreteInk, 0.8));
  for (int k = 1; k < 12; ++k) {
    const double a = sweep * k / 12 * std::numbers::pi / 180;
    p.drawLine(c + inner * QPointF(std::cos(a), -std::sin(a)), c + outer * QPointF(std::cos(a), -std::sin(a)));
  }
  const double mid = (inner + outer) / 2;
  QPainterPath walk;
  walk.arcMoveTo(QRectF(c.x() - mid, c.y() - mid, 2 * mid, 2 * mid), 5);
  walk.arcTo(QRectF(c.x() - mid, c.y() - mid, 2 * mid, 2 * mid), 5, sweep - 10);
  WalkingLine(p, walk);
  // The angle, round the centre, and the width and inner radius across.
  p.setPen(QPen(kRed, 1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - 4, c.y() - 4, 8, 8), 0, sweep * 16);
  TevPictureMeasure(p, c + QPointF(inner, 6), c + QPointF(outer, 6), "", {});  // width
  TevPictureMeasure(p, c + QPointF(0, 2), c + QPointF(inner, 2), "", {});      // inner radius
  p.end();
  return image;
}

// A section through the eave: the wall, the roof sloping down past it to
// the overhang's end, the gutter hanging there, and the sizes the boxes
// edit: the roof's level at the wall's face, its thickness, the overhang,
// the gutter's width and depth.
QImage RoofEave() {
  QImage image = Blank(124, 80);
  QPainter p(&image);
  Begin(p);
  const double wallLeft = 120, wallRight = 136, level = 62, ground = 124;
  const double slope = 0.45, thickness = 10, eave = 44;
  // The wall up to the roof's level.
  p.setPen(QPen(kWallInk, 1.2));
  p.setBrush(kWall);
  p.drawRect(QRectF(QPointF(wallLeft, level), QPointF(wallRight, ground)));
  // The roof: its underside passes the wall's outer face at the level.
  auto under = [&](double x) { return level - (x - wallLeft) * slope; };
  const double right = 182;
  QPolygonF roof{{eave, under(eave)},          {right, under(right)},
                 {right, under(right) - thickness}, {eave, under(eave) - thickness}};
  p.setPen(QPen(kRoof, 1.2));
  p.setBrush(kRoofLight);
  p.drawPolygon(roof);
  // The gutter under the eave.
  const double gutterWidth = 16, gutterDepth = 12, gutterTop = under(eave) - 2;
  p.setPen(QPen(kConcreteInk, 1.4));
  p.setBrush(Qt::NoBrush);
  QPainterPath gutter;
  gutter.moveTo(eave + 2, gutterTop);
  gutter.lineTo(eave + 2, gutterTop + gutterDepth);
  gutter.lineTo(eave - gutterWidth + 2, gutterTop + gutterDepth);
  gutter.lineTo(eave - gutterWidth + 2, gutterTop);
  p.drawPath(gutter);
  // The level line at the wall.
  p.setPen(QPen(kMidGrey, 1, Qt::DashLine));
  p.drawLine(QPointF(wallLeft, level), QPointF(184, level));
  TevPictureMeasure(p, {176, ground}, {176, level}, "", {});                                    // level
  TevPictureMeasure(p, {right - 4, under(right - 4)}, {right - 4, under(right - 4) - thickness}, "", {});  // thickness
  TevPictureMeasure(p, {eave, ground - 10}, {wallLeft, ground - 10}, "", {});                   // overhang
  TevPictureMeasure(p, {eave - gutterWidth + 2, gutterTop + gutterDepth + 7},
                    {eave + 2, gutterTop + gutterDepth + 7}, "", {});                           // gutter width
  TevPictureMeasure(p, {eave - gutterWidth - 4, gutterTop}, {eave - gutterWidth - 4, gutterTop + gutterDepth}, "",
                    {});                                                                        // gutter depth
  p.end();
  return image;
}

}  // namespace

TevImage TevStairRoofPicture(int resource) {
  switch (resource) {
    case TEV_PICTURE_STAIR_STRAIGHT: return TevImageFromQImage(Straight());
    case TEV_PICTURE_STAIR_WINDERS: return TevImageFromQImage(TwoFlights(true));
    case TEV_PICTURE_STAIR_HALF_LANDING: return TevImageFromQImage(TwoFlights(false));
    case TEV_PICTURE_STAIR_SPIRAL: return TevImageFromQImage(Spiral());
    case TEV_PICTURE_ROOF_EAVE: return TevImageFromQImage(RoofEave());
    default: return {};
  }
}
