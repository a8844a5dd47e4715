/*
 * Draws small symbols with a QPainter in a square of about 20 units, from plain strokes and boxes
 * up to gears, folders and magnets. The symbols are built from the primitives, and most of the
 * drawing ends in Shape for filled outlines or Polyline for open strokes, each of which sets the
 * pen and brush it needs. All methods share one painter and one stroke width factor. Push maps the
 * 20-unit square onto a smaller target and changes both, and Pop must follow to put them back.
 * Badge erases part of what is already there, so it belongs after the main picture.
 */
#include "platform/qt/icon_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>

using namespace TevIconColor;

namespace {

// Degrees times kDeg gives radians; ArcArrow and Ruler divide by it to get back to degrees.
constexpr double kDeg = std::numbers::pi / 180.0;

// A point of the circle at an angle counted counter-clockwise on the screen.
QPointF OnCircle(QPointF c, double r, double deg) {
  // The sine is subtracted because y grows downwards: 90 degrees gives (c.x, c.y - r), the top of
  // the circle.
  return {c.x() + r * std::cos(deg * kDeg), c.y() - r * std::sin(deg * kDeg)};
}

}  // namespace

// No points give an empty path, which guards the front() call below. Closing the path, rather than
// repeating the first point, gives the outline a proper join at its start.
QPainterPath TevPathThrough(const std::vector<QPointF>& points, bool closed) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  if (closed) path.closeSubpath();
  return path;
}

// A QPainter can't be copied, so p_ refers to the caller's painter, which must outlive this
// object. The two hints stay switched on in that painter afterwards.
TevIconGlyphs::TevIconGlyphs(QPainter& painter) : p_(painter) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

// Moves the origin to the target's corner and scales so that 20 units fill its width. Calls may be
// nested, as each one saves the painter and stacks the current width factor.
void TevIconGlyphs::Push(const QRectF& target) {
  p_.save();
  p_.translate(target.topLeft());
  // Only the width counts, so shapes keep their proportions and a target that isn't square is not
  // filled exactly. A target 10 wide gives 0.5, which raises widthScale_ by 1 / sqrt(0.5), about
  // 1.41 times.
  const double scale = target.width() / 20.0;
  p_.scale(scale, scale);
  widthStack_.push_back(widthScale_);
  // Thinner than the full picture, but not in proportion: a half-size mark
  // keeps strokes of about one pixel.
  widthScale_ /= std::sqrt(scale);
}

// Undoes the latest Push. It needs one to undo, since back() on an empty stack is undefined, and
// any save() made after that Push must already be restored, or the wrong painter state comes back.
void TevIconGlyphs::Pop() {
  widthScale_ = widthStack_.back();
  widthStack_.pop_back();
  p_.restore();
}

// Makes the area transparent again instead of painting over it. In this composition mode the black
// brush lends only its coverage, not its colour; restore() brings back the normal mode, without
// which later drawing would erase too.
void TevIconGlyphs::Clear(const QPainterPath& area) {
  p_.save();
  p_.setCompositionMode(QPainter::CompositionMode_Clear);
  p_.fillPath(area, Qt::black);
  p_.restore();
}

// ---- primitives ----

void TevIconGlyphs::Line(QPointF a, QPointF b, const QColor& ink, double width,
                         Qt::PenStyle style) {
  Polyline({a, b}, ink, width, style);
}

void TevIconGlyphs::Polyline(const std::vector<QPointF>& points, const QColor& ink, double width,
                             Qt::PenStyle style) {
  // Flat caps end a stroke exactly at its points. Dash lengths count in pen widths, so the
  // patterns below grow with the stroke; the styles not named there keep Qt's own pattern.
  QPen pen(ink, W(width), style, Qt::FlatCap, Qt::MiterJoin);
  if (style == Qt::DashDotLine)
    pen.setDashPattern({4, 1.5, 1, 1.5});
  else if (style == Qt::DashLine)
    pen.setDashPattern({2, 1.5});
  p_.setPen(pen);
  // A polyline isn't filled, but the brush is reset all the same so that no fill from an earlier
  // shape stays in force.
  p_.setBrush(Qt::NoBrush);
  p_.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void TevIconGlyphs::Polygon(const std::vector<QPointF>& points, const QColor& fill,
                            const QColor& ink, double width) {
  Shape(TevPathThrough(points, true), fill, ink, width);
}

void TevIconGlyphs::Box(const QRectF& r, const QColor& fill, const QColor& ink, double width,
                        double radius) {
  QPainterPath path;
  if (radius > 0)
    path.addRoundedRect(r, radius, radius);
  else
    path.addRect(r);
  Shape(path, fill, ink, width);
}

void TevIconGlyphs::Circle(QPointF c, double r, const QColor& fill, const QColor& ink,
                           double width) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  Shape(path, fill, ink, width);
}

// The common end of the filled primitives. A fill or ink with alpha 0 switches that part off, so
// one call can give a fill alone, an outline alone or both.
void TevIconGlyphs::Shape(const QPainterPath& path, const QColor& fill, const QColor& ink,
                          double width, Qt::PenStyle style) {
  p_.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
  if (ink.alpha()) {
    QPen pen(ink, W(width), style, Qt::FlatCap, Qt::MiterJoin);
    // Only the dashed style gets its own pattern here; a dash-dot outline keeps Qt's, unlike one
    // drawn by Polyline.
    if (style == Qt::DashLine) pen.setDashPattern({2, 1.5});
    p_.setPen(pen);
  } else {
    p_.setPen(Qt::NoPen);
  }
  p_.drawPath(path);
}

// Draws the arc as a chain of chords. A positive span runs counter-clockwise and a negative one
// clockwise.
void TevIconGlyphs::Arc(QPointF c, double r, double startDeg, double spanDeg, const QColor& ink,
                        double width, Qt::PenStyle style) {
  // One chord for every 6 degrees, but at least four: a span of 215 gives 35 chords, and one of 12
  // gives 4 instead of 2.
  const int steps = std::max(4, static_cast<int>(std::abs(spanDeg) / 6));
  std::vector<QPointF> points;
  for (int i = 0; i <= steps; ++i) points.push_back(OnCircle(c, r, startDeg + spanDeg * i / steps));
  Polyline(points, ink, width, style);
}

// A filled triangle with its point at tip, size long and 1.1 times size wide at the base. Only the
// direction's angle matters, not its length, and a zero direction draws nothing because it could
// not be normalised.
void TevIconGlyphs::Head(QPointF tip, QPointF direction, const QColor& ink, double size) {
  const double len = std::hypot(direction.x(), direction.y());
  if (len <= 0) return;
  const QPointF d = direction / len, n(-d.y(), d.x());
  const QPointF base = tip - d * size;
  Polygon({tip, base + n * size * 0.55, base - n * size * 0.55}, ink, kNone);
}

void TevIconGlyphs::Arrow(QPointF from, QPointF to, const QColor& ink, double width, double head) {
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  if (len <= 0) return;
  // The line ends 0.7 of a head length before the target, which is inside the head, whose base
  // lies a full length back. Its blunt end is thus hidden and doesn't spoil the point.
  Line(from, to - d / len * head * 0.7, ink, width);
  Head(to, d, ink, head);
}

void TevIconGlyphs::ArcArrow(QPointF c, double r, double startDeg, double spanDeg,
                             const QColor& ink, double width, double head) {
  // The line stops short so that the head alone marks the end; the head
  // points along the circle there.
  const double headSpan = std::copysign(head * 0.7 / r / kDeg, spanDeg);
  // The span given up is an arc length turned into an angle. For Undo, with head 6.5 and radius 6,
  // it is 4.55 / 6 radians or about 43 degrees, so the line covers about 172 of the 215. copysign
  // makes this work in both directions.
  Arc(c, r, startDeg, spanDeg - headSpan, ink, width);
  const double end = (startDeg + spanDeg) * kDeg;
  // The direction of travel at the end of the arc, with y downwards. At 175 degrees
  // counter-clockwise it is about (-0.09, 1.0), so the head points down on the left side.
  const QPointF tangent =
      spanDeg > 0 ? QPointF(-std::sin(end), -std::cos(end)) : QPointF(std::sin(end), std::cos(end));
  // The tip goes 0.3 of a head length past the end, which puts the head's base 0.7 before it,
  // about where the line stopped.
  Head(OnCircle(c, r, startDeg + spanDeg) + tangent * head * 0.3, tangent, ink, head);
}

// Fills the area with parallel lines, cut off by a clip that is combined with one already set. The
// spacing must be above zero, or the loop would not end.
void TevIconGlyphs::Hatch(const QPainterPath& area, double spacing, double angleDeg,
                          const QColor& ink, double width) {
  p_.save();
  p_.setClipPath(area, Qt::IntersectClip);
  const QRectF box = area.boundingRect();
  const QPointF c = box.center();
  // The box's diagonal, measured both ways from the centre, covers the box at any angle. A box of
  // 6 by 8 gives 10, so a spacing of 5 tries offsets -10, -5, 0, 5 and 10, and the clip drops what
  // falls outside.
  const double reach = std::hypot(box.width(), box.height());
  const QPointF d(std::cos(angleDeg * kDeg), -std::sin(angleDeg * kDeg)), n(-d.y(), d.x());
  for (double t = -reach; t <= reach; t += spacing)
    Line(c + n * t - d * reach, c + n * t + d * reach, ink, width);
  p_.restore();
}

// Draws the text as a path, so it can take any fractional size and a halo. The outlines are made
// at 100 pixels and scaled down: a height of 12 gives a scale of 1/6.
void TevIconGlyphs::Text(QPointF centre, const QString& text, const QColor& fill, double height,
                         bool bold, const QColor& halo) {
  QFont font("Liberation Sans");
  font.setPixelSize(100);
  font.setBold(bold);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Cap height of the face is about 0.72 of the pixel size.
  const double scale = height / 72.0;
  // Centring uses the box around the drawn outlines, not the baseline or the advance width, so a
  // single letter sits in the middle of its spot.
  const QRectF box = path.boundingRect();
  QTransform t;
  t.translate(centre.x() - box.center().x() * scale, centre.y() - box.center().y() * scale);
  t.scale(scale, scale);
  const QPainterPath placed = t.map(path);
  // The halo goes first: the fill then covers the inner half of its stroke, and only the outer
  // half shows around the letters.
  if (halo.alpha()) {
    p_.setPen(QPen(halo, W(1.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(placed);
  }
  p_.setPen(Qt::NoPen);
  p_.setBrush(fill);
  p_.drawPath(placed);
}

void TevIconGlyphs::Grip(QPointF c, const QColor& ink) {
  Box(QRectF(c.x() - 1.5, c.y() - 1.5, 3, 3), kPaper, ink, 1.0);
}

void TevIconGlyphs::Dot(QPointF c, double r, const QColor& fill) { Circle(c, r, fill, kNone); }

// ---- symbols ----

void TevIconGlyphs::Gear(QPointF c, double r, const QColor& fill) {
  QPainterPath path;
  const int teeth = 8;
  const double inner = r * 0.74;
  for (int i = 0; i < teeth; ++i) {
    const double a = 360.0 * i / teeth;
    const std::vector<QPointF> tooth = {OnCircle(c, inner, a - 22.5 + 2), OnCircle(c, r, a - 10),
                                        OnCircle(c, r, a + 10), OnCircle(c, inner, a + 22.5 - 2)};
    if (i == 0) path.moveTo(tooth[0]);
    for (const QPointF& q : tooth) path.lineTo(q);
  }
  path.closeSubpath();
  path.addEllipse(c, r * 0.32, r * 0.32);
  // With the odd-even rule the inner circle becomes a hole through which the background shows.
  path.setFillRule(Qt::OddEvenFill);
  Shape(path, fill, kInk, 1.1);
}

// Drawn lying along the x axis from the tip, then turned to point up and to the right. With tip
// (2, 18) and length 22 the far end lies near (17.6, 2.4). The length must be well above 6.5, the
// tip and end piece together, for the body to show.
void TevIconGlyphs::Pencil(QPointF tip, double length) {
  p_.save();
  p_.translate(tip);
  p_.rotate(-45);
  const double h = 2.3;
  Polygon({{0, 0}, {3.5, -h}, {length - 3, -h}, {length - 3, h}, {3.5, h}}, kYellow, kNone);
  Polygon({{0, 0}, {3.5, -h}, {3.5, h}}, kSkin, kNone);
  Polygon({{0, 0}, {1.4, -0.9}, {1.4, 0.9}}, kInk, kNone);
  Box(QRectF(length - 3, -h, 3, 2 * h), QColor(239, 130, 140), kNone);
  // The outline comes last, without a fill, because the coloured parts would cover its inner half.
  Polygon({{0, 0}, {3.5, -h}, {length, -h}, {length, h}, {3.5, h}}, kNone, kInk, 1.0);
  p_.restore();
}

void TevIconGlyphs::Document(const QRectF& r) {
  // Taking the fold from the shorter side keeps the corner in proportion on narrow pages: 10 by 14
  // gives 3.2.
  const double fold = std::min(r.width(), r.height()) * 0.32;
  const QPointF a = r.topLeft(), b(r.right() - fold, r.top()), c(r.right(), r.top() + fold);
  Polygon({a, b, c, r.bottomRight(), r.bottomLeft()}, kPaper, kMidGrey, 1.1);
  Polygon({b, {b.x(), c.y()}, c}, kLightGrey, kMidGrey, 1.0);
}

void TevIconGlyphs::Folder(const QRectF& r) {
  const QColor body(237, 212, 0), back(196, 160, 0), ink(143, 89, 2);
  const double tab = r.width() * 0.4, x = r.left(), y = r.top(), w = r.width(), h = r.height();
  Polygon({{x, y + 2},
           {x + 1, y},
           {x + tab, y},
           {x + tab + 1.5, y + 2},
           {x + w, y + 2},
           {x + w, y + h},
           {x, y + h}},
          back, ink, 1.0);
  // The front leaf is painted over the back and reaches one unit beyond the right edge of r, so
  // leave room for it there.
  Polygon({{x + 2.5, y + 5}, {x + w + 1, y + 5}, {x + w - 1.5, y + h}, {x, y + h}}, body, ink, 1.0);
}

void TevIconGlyphs::Floppy(const QRectF& r) {
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  Polygon({{x, y}, {x + w - 3, y}, {x + w, y + 3}, {x + w, y + h}, {x, y + h}}, kMidBlue, kBlue,
          1.1);
  Box(QRectF(x + w * 0.25, y + 0.6, w * 0.45, h * 0.32), kLightGrey, kNone);
  Box(QRectF(x + w * 0.52, y + 1.4, w * 0.1, h * 0.18), kMidBlue, kNone);
  Box(QRectF(x + w * 0.18, y + h * 0.55, w * 0.64, h * 0.45 - 0.6), kPaper, kNone);
}

// The handle is drawn before the lens so that the rim covers its round inner end. It starts
// outside the radius because the lens is slightly see-through.
void TevIconGlyphs::Magnifier(QPointF lens, double r) {
  const QPointF d(0.707, 0.707);
  QPen handle(kInk, W(3.2), Qt::SolidLine, Qt::RoundCap);
  p_.setPen(handle);
  p_.drawLine(lens + d * (r + 1), lens + d * (r + 1 + r * 0.9));
  Circle(lens, r, QColor(214, 230, 248, 200), kInk, 1.8);
}

void TevIconGlyphs::Hand() {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(4.5, 9, 11, 9.5), 3.5, 3.5);
  // Left edge, top and height of each finger. All of them reach below the palm's top at 9, so
  // united() merges them into one shape with a single outline.
  const double fingers[4][3] = {{4.5, 5, 8}, {7.3, 2.5, 10}, {10.1, 2, 10}, {12.9, 3.5, 9}};
  for (const auto& f : fingers) {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(f[0], f[1], 2.6, f[2]), 1.3, 1.3);
    hand = hand.united(finger);
  }
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-3.5, -1.3, 7, 2.6), 1.3, 1.3);
  // The thumb is built around the origin, so it turns about its own middle first and only then
  // moves to (16, 12).
  thumb = QTransform().translate(16, 12).rotate(-40).map(thumb);
  hand = hand.united(thumb);
  Shape(hand, kSkin, kInk, 1.1);
  for (double x : {7.3, 10.1, 12.9}) Line({x, 7.5}, {x, 10.5}, kInk, 0.8);
}

void TevIconGlyphs::Cross(QPointF c, double r, const QColor& ink, double width) {
  Line(c + QPointF(-r, -r), c + QPointF(r, r), ink, width);
  Line(c + QPointF(-r, r), c + QPointF(r, -r), ink, width);
}

// Drawn directly and not through Polyline, whose flat caps and mitred corner would make the tick
// look sharp instead of rounded.
void TevIconGlyphs::Check(QPointF c, double r, const QColor& ink, double width) {
  p_.setPen(QPen(ink, W(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p_.setBrush(Qt::NoBrush);
  const QPointF pts[3] = {c + QPointF(-r, 0), c + QPointF(-r * 0.35, r * 0.7),
                          c + QPointF(r, -r * 0.8)};
  p_.drawPolyline(pts, 3);
}

void TevIconGlyphs::Plus(QPointF c, double r, const QColor& ink, double width) {
  Line(c + QPointF(-r, 0), c + QPointF(r, 0), ink, width);
  Line(c + QPointF(0, -r), c + QPointF(0, r), ink, width);
}

void TevIconGlyphs::Star(QPointF c, double r) {
  std::vector<QPointF> points;
  // Points alternate between the full radius and 0.45 of it, 36 degrees apart, starting at the
  // top.
  for (int i = 0; i < 10; ++i) points.push_back(OnCircle(c, i % 2 ? r * 0.45 : r, 90 + 36 * i));
  Polygon(points, kYellow, kDarkYellow, 1.0);
}

void TevIconGlyphs::Lightning(QPointF c, double h) {
  const double s = h / 16.0;
  // The bolt is laid out 16 units high around the origin, hence the division by 16 above.
  std::vector<QPointF> points = {{3, -8}, {-4, 1}, {0, 1}, {-3, 8}, {5, -2}, {1, -2}, {4, -8}};
  for (QPointF& q : points) q = c + q * s;
  Polygon(points, kLightOrange, kOrange, 1.0);
}

// The row count includes the header and must be above zero, since the height is divided by it.
void TevIconGlyphs::Table(const QRectF& r, int rows, int columns) {
  Box(r, kPaper, kGrey, 1.0);
  const double rowH = r.height() / rows;
  Box(QRectF(r.left(), r.top(), r.width(), rowH), kLightBlue, kGrey, 1.0);
  // Starts at 2 because the header box already draws the line below row 1. Four rows in a height
  // of 15 give a header 3.75 high and rules at 7.5 and 11.25.
  for (int i = 2; i <= rows - 1; ++i)
    Line({r.left(), r.top() + rowH * i}, {r.right(), r.top() + rowH * i}, kMidGrey, 0.8);
  for (int j = 1; j < columns; ++j) {
    const double x = r.left() + r.width() * j / columns;
    Line({x, r.top()}, {x, r.bottom()}, kMidGrey, 0.8);
  }
  // The frame is drawn again because the column lines run over it at the top and bottom.
  Box(r, kNone, kGrey, 1.0);
}

void TevIconGlyphs::Undo(bool redo) {
  p_.save();
  if (redo) {
    // Mirrors the drawing about x = 10, turning x into 20 - x, so redo is the exact reflection of
    // undo.
    p_.translate(20, 0);
    p_.scale(-1, 1);
  }
  ArcArrow({10.5, 12}, 6, -40, 215, kMidBlue, 2.6, 6.5);
  p_.restore();
}

void TevIconGlyphs::Cube(QPointF top, double s, const QColor& topFace, const QColor& leftFace,
                         const QColor& rightFace) {
  // The cosine and sine of 30 degrees give an isometric view. The whole cube is 2s high and about
  // 1.73s wide, with its uppermost corner at top.
  const QPointF dx(s * 0.866, s * 0.5), dy(0, s);
  const QPointF l = top + QPointF(-dx.x(), dx.y()), r = top + dx, m = top + QPointF(0, s);
  Polygon({top, r, m, l}, topFace, kInk, 1.0);
  Polygon({l, m, m + dy, l + dy}, leftFace, kInk, 1.0);
  Polygon({m, r, r + dy, m + dy}, rightFace, kInk, 1.0);
}

void TevIconGlyphs::Window(const QRectF& r, const QColor& title) {
  Box(r, kPaper, kGrey, 1.0);
  Box(QRectF(r.left(), r.top(), r.width(), 3), title, kGrey, 1.0);
}

void TevIconGlyphs::Bulb(QPointF c, double r) {
  // Four rays, at 30, 70, 110 and 150 degrees, so none points down at the base.
  for (int a = 30; a < 180; a += 40)
    Line(OnCircle(c, r + 1.2, a), OnCircle(c, r + 2.8, a), kDarkYellow, 1.1);
  QPainterPath glass;
  glass.addEllipse(c, r, r);
  QPainterPath neck;
  neck.addRect(QRectF(c.x() - r * 0.45, c.y(), r * 0.9, r * 1.3));
  Shape(glass.united(neck), kYellow, kDarkYellow, 1.1);
  // The base starts at 1.2r, just above the neck's end at 1.3r, so it covers the neck's lower
  // outline.
  Box(QRectF(c.x() - r * 0.5, c.y() + r * 1.2, r, r * 0.8), kMidGrey, kGrey, 0.9);
}

void TevIconGlyphs::Sun(QPointF c, double r) {
  for (int a = 0; a < 360; a += 45)
    Line(OnCircle(c, r + 1, a), OnCircle(c, r + 3, a), kMidOrange, 1.3);
  Circle(c, r, kYellow, kMidOrange, 1.2);
}

void TevIconGlyphs::Camera(const QRectF& r) {
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  // The hump goes first; the body then covers its lower edge.
  Polygon({{x + w * 0.3, y + h * 0.2},
           {x + w * 0.4, y},
           {x + w * 0.65, y},
           {x + w * 0.75, y + h * 0.2}},
          kMidPurple, kPurple, 1.0);
  Box(QRectF(x, y + h * 0.2, w, h * 0.8), kMidPurple, kPurple, 1.1, 1.2);
  Circle({x + w * 0.52, y + h * 0.6}, h * 0.3, kPaleBlue, kPurple, 1.2);
  Dot({x + w * 0.52, y + h * 0.6}, h * 0.12, kPurple);
}

void TevIconGlyphs::House(const QRectF& r) {
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  Polygon({{x + w * 0.12, y + h * 0.45},
           {x + w * 0.12, y + h},
           {x + w * 0.88, y + h},
           {x + w * 0.88, y + h * 0.45}},
          kWall, kWallInk, 1.1);
  // The roof's lower edge lies at half the height, below the wall tops at 0.45, and so hides them.
  Polygon({{x, y + h * 0.5}, {x + w * 0.5, y}, {x + w, y + h * 0.5}}, kRoof, kRoof, 1.0);
  Box(QRectF(x + w * 0.42, y + h * 0.68, w * 0.18, h * 0.32), kWallInk, kNone);
}

void TevIconGlyphs::Ruler(QPointF a, QPointF b, double width) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  p_.save();
  p_.translate(a);
  // atan2 on screen coordinates and rotate() both count clockwise, so the angle needs no change of
  // sign.
  p_.rotate(std::atan2(d.y(), d.x()) / kDeg);
  Box(QRectF(0, -width / 2, len, width), kLightOrange, kOrange, 1.0);
  // A mark every 2 units, alternately short and long, ending at least half a unit before the end:
  // a length of 10 gets marks at 2, 4, 6 and 8.
  for (int i = 1; 2.0 * i < len - 0.5; ++i)
    Line({2.0 * i, -width / 2}, {2.0 * i, -width / 2 + (i % 2 ? width * 0.35 : width * 0.6)},
         kOrange, 0.8);
  p_.restore();
}

void TevIconGlyphs::Layers() {
  const QColor fills[3] = {kLightBlue, kLightGreen, kLightOrange};
  // From the bottom sheet up, with centres at 14, 9.5 and 5, so that each sheet overlaps the one
  // below.
  for (int i = 2; i >= 0; --i) {
    const double y = 5 + i * 4.5;
    Polygon({{10, y - 4}, {19, y}, {10, y + 4}, {1, y}}, fills[i], kInk, 1.0);
  }
}

void TevIconGlyphs::Tag(QPointF hole, double s) {
  p_.save();
  p_.translate(hole);
  p_.rotate(45);
  // Unlike Push, this scale leaves the width factor alone, so the strokes shrink and grow in
  // proportion with the tag.
  p_.scale(s / 10.0, s / 10.0);
  Polygon({{-2, 0}, {1.5, -3.5}, {11, -3.5}, {11, 3.5}, {1.5, 3.5}}, kLightBlue, kBlue, 1.1);
  Circle({1.5, 0}, 1.0, kPaper, kBlue, 0.8);
  p_.restore();
}

void TevIconGlyphs::Book(const QRectF& r, const QColor& cover) {
  Box(r, cover, kInk, 1.0, 0.8);
  Line({r.left() + 1.2, r.top() + 2}, {r.right() - 1.2, r.top() + 2}, kPaper, 0.9);
  Line({r.left() + 1.2, r.bottom() - 2}, {r.right() - 1.2, r.bottom() - 2}, kPaper, 0.9);
}

void TevIconGlyphs::Picture(const QRectF& r) {
  Box(r, QColor(190, 220, 245), kGrey, 1.1);
  p_.save();
  p_.setClipRect(r);
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  Polygon({{x, y + h},
           {x + w * 0.35, y + h * 0.45},
           {x + w * 0.6, y + h * 0.75},
           {x + w * 0.75, y + h * 0.6},
           {x + w, y + h * 0.9},
           {x + w, y + h}},
          kGreen, kNone);
  Circle({x + w * 0.72, y + h * 0.3}, std::min(w, h) * 0.13, kYellow, kNone);
  p_.restore();
  // Drawn again because the hill and the sky's lower edge share the frame's line, and the hill
  // covers part of it.
  Box(r, kNone, kGrey, 1.1);
}

void TevIconGlyphs::Calculator(const QRectF& r) {
  Box(r, kMidGrey, kInk, 1.0, 1.0);
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  Box(QRectF(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.22), QColor(200, 230, 180), kNone);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      Box(QRectF(x + w * (0.15 + 0.25 * j), y + h * (0.45 + 0.18 * i), w * 0.18, h * 0.12), kPaper,
          kNone);
}

void TevIconGlyphs::Magnet(QPointF c, double r) {
  QPainterPath u;
  u.moveTo(c.x() - r, c.y() - r);
  u.lineTo(c.x() - r, c.y());
  // Qt counts arc angles counter-clockwise from the right, so this runs from the left leg through
  // the bottom to the right leg and leaves the U open at the top.
  u.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, 180);
  u.lineTo(c.x() + r, c.y() - r);
  QPainterPathStroker stroker;
  stroker.setWidth(r * 0.8);
  stroker.setCapStyle(Qt::FlatCap);
  // Turns the bare U line into a band 0.8r wide that can be filled and outlined; simplified()
  // removes edges lying inside it. The pole tips below have the same width, so they cap the legs
  // exactly.
  const QPainterPath body = stroker.createStroke(u).simplified();
  Shape(body, kLightRed, kRed, 1.0);
  for (double side : {-1.0, 1.0})
    Box(QRectF(c.x() + side * r - r * 0.4, c.y() - r - 0.2, r * 0.8, r * 0.7), kLightGrey, kGrey,
        0.8);
}

void TevIconGlyphs::FourArrows(QPointF c, double r, const QColor& ink) {
  for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
    Arrow(c, c + d * r, ink, 1.6, 4);
}

// Puts a small mark in the lower right quarter of the picture. With kNone it returns before
// anything is erased.
void TevIconGlyphs::Badge(TevBadge badge) {
  if (badge == TevBadge::kNone) return;
  QPainterPath area;
  area.addEllipse(QPointF(15, 15), 6.2, 6.2);
  // The cleared circle, of radius 6.2 against the mark's half width of 5, leaves a transparent gap
  // between picture and mark.
  Clear(area);
  // The marks below are laid out in the 20-unit square again, so (10, 10) here is (15, 15) in the
  // picture. Their strokes, such as 4.5, are heavy because they are drawn at half size.
  Inset(QRectF(10, 10, 10, 10), [&] {
    switch (badge) {
      case TevBadge::kNone: break;
      case TevBadge::kGear: Gear({10, 10}, 9); break;
      case TevBadge::kPencil: Pencil({2, 18}, 22); break;
      case TevBadge::kTable: Table(QRectF(1, 3, 18, 15), 4, 3); break;
      case TevBadge::kFloppy: Floppy(QRectF(2, 2, 16, 16)); break;
      case TevBadge::kFolder: Folder(QRectF(1, 3, 17, 14)); break;
      case TevBadge::kStar: Star({10, 10.5}, 9.5); break;
      case TevBadge::kPlus: Plus({10, 10}, 7.5, kGreen, 4.5); break;
      case TevBadge::kCross: Cross({10, 10}, 6.5, kRed, 4.5); break;
      case TevBadge::kCheck: Check({10, 11}, 7.5, kGreen, 4.5); break;
      case TevBadge::kInfo:
        Circle({10, 10}, 9, kMidBlue, kBlue, 1.0);
        Text({10, 10.5}, "i", kPaper, 12);
        break;
      case TevBadge::kLightning: Lightning({10, 10}, 19); break;
      case TevBadge::kMagnet: Magnet({10, 11}, 6.5); break;
      case TevBadge::kCalculator: Calculator(QRectF(3, 1, 14, 18)); break;
      case TevBadge::kCopy:
        Box(QRectF(1, 1, 12, 12), kPaper, kGrey, 1.2);
        Box(QRectF(7, 7, 12, 12), kPaleBlue, kMidBlue, 1.2);
        break;
      case TevBadge::kInsert:
        Arrow({10, 1}, {10, 15}, kGreen, 4, 9);
        Line({2, 19}, {18, 19}, kGreen, 2.5);
        break;
    }
  });
}
