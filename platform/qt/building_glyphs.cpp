/*
 * Draws building elements in plan through the drawing calls of TevIconGlyphs, keeping no state of
 * its own. Elements that follow an axis first turn the polyline into a band outline; the others
 * start from a rectangle, circle or polygon. Hatched elements are painted in three passes, fill,
 * hatch and then border, so the border stays crisp over the ends of the hatch lines. Later calls
 * cover earlier ones, so the order inside a function is part of the picture.
 */
#include "platform/qt/building_glyphs.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>

using namespace TevIconColor;

namespace {

// A zero vector has no direction, so it yields (1, 0) instead of a division by zero. Callers whose
// two points coincide still get a usable direction.
QPointF Unit(QPointF d) {
  const double len = std::hypot(d.x(), d.y());
  return len > 0 ? d / len : QPointF(1, 0);
}

}  // namespace

// The stroker turns the line into an area, and simplified() merges overlapping pieces, so that a
// border drawn along the result doesn't run through the band at its corners.
QPainterPath TevBandOutline(const std::vector<QPointF>& axis, double width, bool closed) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setCapStyle(Qt::FlatCap);
  return stroker.createStroke(TevPathThrough(axis, closed)).simplified();
}

void TevWallGlyph(TevIconGlyphs& g, const std::vector<QPointF>& axis, double thickness,
                  bool closed) {
  const QPainterPath band = TevBandOutline(axis, thickness, closed);
  g.Shape(band, kWall, kNone);
  g.Hatch(band, 2.2, 45, QColor(110, 78, 46, 150), 0.7);
  g.Shape(band, kNone, kWallInk, 1.1);
}

void TevColumnGlyph(TevIconGlyphs& g, const QRectF& r) {
  QPainterPath path;
  path.addRect(r);
  g.Shape(path, kConcrete, kNone);
  g.Hatch(path, 2.0, 45, kConcreteInk, 0.7);
  g.Shape(path, kNone, kConcreteInk, 1.3);
}

void TevRoundColumnGlyph(TevIconGlyphs& g, QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  g.Shape(path, kConcrete, kNone);
  g.Hatch(path, 2.0, 45, kConcreteInk, 0.7);
  g.Shape(path, kNone, kConcreteInk, 1.3);
}

void TevPolygonColumnGlyph(TevIconGlyphs& g, const std::vector<QPointF>& outline) {
  const QPainterPath path = TevPathThrough(outline, true);
  g.Shape(path, kConcrete, kNone);
  g.Hatch(path, 2.0, 45, kConcreteInk, 0.7);
  g.Shape(path, kNone, kConcreteInk, 1.3);
}

void TevBeamGlyph(TevIconGlyphs& g, const std::vector<QPointF>& axis, double width) {
  const QPainterPath band = TevBandOutline(axis, width);
  g.Shape(band, kConcreteLight, kConcreteInk, 1.1);
  g.Polyline(axis, kMidGrey, 0.7, Qt::DashDotLine);
}

void TevPanelGlyph(TevIconGlyphs& g, const QRectF& r) {
  QPainterPath path;
  path.addRect(r);
  g.Shape(path, kConcrete, kNone);
  g.Hatch(path, 2.0, 45, kConcreteInk, 0.7);
  g.Hatch(path, 2.0, 135, kConcreteInk, 0.7);
  g.Shape(path, kNone, kConcreteInk, 1.3);
}

void TevSlabGlyph(TevIconGlyphs& g, const QRectF& r, bool mat) {
  QPainterPath path;
  path.addRect(r);
  g.Shape(path, mat ? QColor(190, 196, 200) : kConcreteLight, kNone);
  g.Hatch(path, mat ? 2.6 : 3.2, 45, kConcrete, 0.8);
  if (mat) g.Hatch(path, 2.6, 135, kConcrete, 0.8);
  g.Shape(path, kNone, kConcreteInk, mat ? 1.6 : 1.2);
}

void TevFootingGlyph(TevIconGlyphs& g, QPointF c, double size) {
  const double h = size / 2;
  g.Box(QRectF(c.x() - h, c.y() - h, size, size), kConcreteLight, kConcreteInk, 1.1);
  g.Box(QRectF(c.x() - h * 0.72, c.y() - h * 0.72, size * 0.72, size * 0.72), kNone, kMidGrey, 0.8);
  TevColumnGlyph(g, QRectF(c.x() - h * 0.38, c.y() - h * 0.38, size * 0.38, size * 0.38));
}

void TevStripFootingGlyph(TevIconGlyphs& g, const std::vector<QPointF>& axis, double width) {
  g.Shape(TevBandOutline(axis, width), kConcreteLight, kConcreteInk, 1.0, Qt::DashLine);
  g.Shape(TevBandOutline(axis, width * 0.4), kConcrete, kConcreteInk, 1.0);
}

// The line starts on the bubble's rim, not at its centre, so the name has only the paper fill
// behind it.
void TevAxisGlyph(TevIconGlyphs& g, QPointF bubble, QPointF end, const QString& name,
                  double radius) {
  const QPointF d = Unit(end - bubble);
  g.Line(bubble + d * radius, end, kMidBlue, 1.0, Qt::DashDotLine);
  g.Circle(bubble, radius, kPaper, kMidBlue, 1.1);
  g.Text(bubble, name, kBlue, radius * 1.1);
}

// The normal n is d turned a quarter, so the order of a and b picks the side: from left to right a
// positive offset lies above the points, a negative one below. Values in between are fractions of
// the way from a to b, so 0.4 between x 2 and 18 marks 8.4.
void TevDimensionGlyph(TevIconGlyphs& g, QPointF a, QPointF b, double offset,
                       const std::vector<double>& between) {
  const QPointF d = Unit(b - a), n(d.y(), -d.x());
  const QPointF da = a + n * offset, db = b + n * offset;
  std::vector<QPointF> marks = {a};
  for (double t : between) marks.push_back(a + (b - a) * t);
  marks.push_back(b);
  g.Line(da - d * 1.2, db + d * 1.2, kMidBlue, 1.0);
  for (const QPointF& m : marks) {
    const QPointF on = m + n * offset;
    // copysign makes the extension line leave a gap of 0.8 at the measured point and overshoot the
    // dimension line by 1.3 on whichever side the offset lies.
    g.Line(m + n * std::copysign(0.8, offset), on + n * std::copysign(1.3, offset), kMidBlue, 0.8);
    g.Line(on - (d + n) * 1.3, on + (d + n) * 1.3, kBlue, 1.5);
  }
}

void TevDoorGlyph(TevIconGlyphs& g, QPointF hinge, QPointF jamb, QPointF leaf) {
  const double r = std::hypot(jamb.x() - hinge.x(), jamb.y() - hinge.y());
  // The y differences are reversed because angles count counterclockwise while the picture's y
  // runs down.
  const double a0 = std::atan2(hinge.y() - jamb.y(), jamb.x() - hinge.x()) * 180 / std::numbers::pi;
  const double a1 = std::atan2(hinge.y() - leaf.y(), leaf.x() - hinge.x()) * 180 / std::numbers::pi;
  // Wrapped to at most half a turn, so the arc takes the short way: from 170 to -170 degrees the
  // difference is -340, which becomes 20.
  double span = a1 - a0;
  if (span > 180) span -= 360;
  if (span < -180) span += 360;
  g.Arc(hinge, r, a0, span, kWallInk, 0.8);
  g.Line(hinge, leaf, kWallInk, 1.6);
}

// Needs at least one step, since the height is divided by the count. Seven steps in a height of 17
// give treads of about 2.43 and six lines between them.
void TevStairGlyph(TevIconGlyphs& g, const QRectF& r, int steps) {
  g.Box(r, QColor(236, 224, 206), kWallInk, 1.1);
  const double tread = r.height() / steps;
  for (int i = 1; i < steps; ++i)
    g.Line({r.left(), r.top() + tread * i}, {r.right(), r.top() + tread * i}, kWallInk, 0.8);
  const double x = r.center().x();
  g.Circle({x, r.bottom() - tread / 2}, 1.1, kWallInk, kNone);
  g.Arrow({x, r.bottom() - tread / 2}, {x, r.top() + 0.6}, kInk, 1.1, 3.2);
}

// A hipped roof whose ridge ends lie half the height in from the short sides: a 17 x 12 rectangle
// gets an inset of 6 and a ridge 5 long. The rectangle must be wider than high, or the ridge ends
// would change sides.
void TevRoofGlyph(TevIconGlyphs& g, const QRectF& r) {
  const double inset = r.height() / 2;
  const QPointF ridgeA(r.left() + inset, r.center().y()), ridgeB(r.right() - inset, r.center().y());
  g.Polygon({r.topLeft(), r.topRight(), ridgeB, ridgeA}, kRoofLight, kRoof, 1.0);
  g.Polygon({r.bottomLeft(), r.bottomRight(), ridgeB, ridgeA}, QColor(214, 136, 92), kRoof, 1.0);
  g.Polygon({r.topLeft(), ridgeA, r.bottomLeft()}, QColor(224, 150, 104), kRoof, 1.0);
  g.Polygon({r.topRight(), ridgeB, r.bottomRight()}, QColor(200, 120, 80), kRoof, 1.0);
  g.Line(ridgeA, ridgeB, kRoof, 1.6);
  g.Box(r, kNone, kRoof, 1.3);
}
