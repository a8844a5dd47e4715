// The axis's rebuild: direction, stretch to the border, lengthening, extents
// and the split at the contour; with rotation, distance and snapping.
#include <cmath>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "structure/axis_entity.h"

namespace {
// Degrees to radians: planAngle is kept in degrees, while the sine and cosine calls here take
// radians.
constexpr double kAxisDegToRad = 0.01745329252;

bool AxisPointsTolEqual(const GeoPoint2& a, const GeoPoint2& b) {
  return GeoTolEqual(a.x, b.x) && GeoTolEqual(a.y, b.y);
}
}  // namespace

// Makes the axis run left to right, or upwards when it is vertical, by swapping its ends when the
// angle lies above 90 and up to 270 degrees. The small margins keep an upright axis at 90 from
// being turned by rounding, while one at 270 is turned to 90. Z is swapped too, so that each
// height stays with its point.
void TEV_AXIS_ENTITY::NormalizeDirection() {
  double a = TevLineAngle(X[0], Y[0], X[1], Y[1]);
  if (a > 90.0000091 && a <= 270.0000271) {
    std::swap(X[0], X[1]);
    std::swap(Y[0], Y[1]);
    Z.Swap(0, 1);
    a += 180;
    TevNormalizeAngle(&a);
    // A level axis drawn from (5,0) to (1,0) has 180; turned, it reaches 360, which has to be
    // stored as 0.
    if (a >= 360) a -= 360;
  }
  planAngle = a;
}

void TEV_AXIS_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Outline) return;
  NormalizeDirection();
  // StretchToBorder overwrites planAngle, so the normalized direction is kept here to compare with
  // and to restore.
  const double t = planAngle;
  if (extendToBorder && drawing) StretchToBorder();
  // The border hits are stored in the order of the border's edges, which may run against the axis.
  // A changed angle shows that, and the ends are swapped back.
  if (!GeoTolEqual(planAngle, t)) {
    std::swap(X[0], X[1]);
    std::swap(Y[0], Y[1]);
    Z.Swap(0, 1);
  }
  planAngle = t;
  // Lengthening moves the end points, so the extents and the contour split are worked out after
  // it.
  Lengthen(t);
  ComputeExtents();
  SplitAtContour();
}

void TEV_AXIS_ENTITY::StretchToBorder() {
  GeoLine2 line;
  if (GeoLineThroughPoints({X[0], Y[0]}, {X[1], Y[1]}, &line) != GEO_OK) return;
  const GeoPoint2* border = drawing->BorderPoints();
  // The far start value keeps the first hit from being taken for a repeat of an earlier one.
  GeoPoint2 last{TEV_FAR_AWAY, TEV_FAR_AWAY};
  int found = 0;
  for (int i = 0; i < 4 && found < 2; ++i) {
    GeoSegment2 edge{border[i], border[(i + 1) % 4]};
    GeoPoint2 p;
    // A line through a border corner meets both edges there; the second, equal hit is skipped so
    // that it does not use up the place of the other end.
    if (!GeoIntersectLineSegment(line, edge, &p) || AxisPointsTolEqual(p, last)) continue;
    last = p;
    SetPointXY(found++, p.x, p.y);
    planAngle = TevLineAngle(X[0], Y[0], X[1], Y[1]);
  }
  // An axis the border misses keeps its points, and with them the
  // lengthening they already hold.
  if (found > 0) appliedLeftDelta = appliedRightDelta = 0;
}

// Moves the ends only by what is not yet applied, so repeated rebuilds do not make the axis grow.
// With leftDelta 2 and 0.5 already applied, the start moves back by 1.5; the next call finds both
// equal and returns. A smaller delta shortens the axis again.
void TEV_AXIS_ENTITY::Lengthen(double angle) {
  if (GeoTolEqual(appliedLeftDelta, leftDelta) && GeoTolEqual(appliedRightDelta, rightDelta)) return;
  const double ux = std::cos(angle * kAxisDegToRad), uy = std::sin(angle * kAxisDegToRad);
  const double left = leftDelta - appliedLeftDelta, right = rightDelta - appliedRightDelta;
  SetPointXY(0, X[0] - left * ux, Y[0] - left * uy);
  SetPointXY(1, X[1] + right * ux, Y[1] + right * uy);
  appliedLeftDelta = leftDelta;
  appliedRightDelta = rightDelta;
}

// Finds the part of the axis inside the contour: the crossing nearest to each end. An axis from
// (0,0) to (10,0) crossed at x = 2 and x = 8 gets those two as inner start and end. Without a
// crossing both stay at the axis's start, an inner part of no length.
void TEV_AXIS_ENTITY::SplitAtContour() {
  const GeoPoint2 p0{X[0], Y[0]}, p1{X[1], Y[1]};
  innerStart = innerEnd = p0;
  if (!drawing) return;
  const std::vector<GeoPoint2>& contour = drawing->Contour();
  const GeoSegment2 axis{p0, p1};
  double best0 = TEV_FAR_AWAY, best1 = TEV_FAR_AWAY;
  for (size_t i = 0, n = contour.size(); i < n; ++i) {
    GeoPoint2 p;
    // The modulo joins the last contour point to the first, closing the ring.
    if (!GeoCrossSegments(axis, {contour[i], contour[(i + 1) % n]}, &p)) continue;
    const double d0 = std::hypot(p.x - p0.x, p.y - p0.y), d1 = std::hypot(p.x - p1.x, p.y - p1.y);
    if (d0 <= best0 + GeoTol(best0)) innerStart = p, best0 = d0;
    if (d1 <= best1 + GeoTol(best1)) innerEnd = p, best1 = d1;
  }
}

// Turns the label's offset by the axis's angle: the first number runs along the axis, the second
// to its left. At 90 degrees an offset of (1, 2) puts the centre 2 to the left of the end and 1
// above it. It relies on planAngle being up to date.
GeoPoint2 TEV_AXIS_ENTITY::LabelCentre(int end) const {
  const double a = planAngle * kAxisDegToRad, c = std::cos(a), s = std::sin(a);
  const double along = end ? rightX : leftX, across = end ? rightY : leftY;
  return {X[end] + along * c - across * s, Y[end] + along * s + across * c};
}

void TEV_AXIS_ENTITY::ComputeExtents() {
  // The box starts inside out, so the first point sets all four sides.
  double x1 = TEV_FAR_AWAY, y1 = TEV_FAR_AWAY, x2 = -TEV_FAR_AWAY, y2 = -TEV_FAR_AWAY;
  auto grow = [&](double x, double y) {
    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
  };
  for (int i = 0; i < 2; ++i) {
    grow(X[i], Y[i]);
    const GeoPoint2 c = LabelCentre(i);
    grow(c.x - labelRadius, c.y - labelRadius);
    grow(c.x + labelRadius, c.y + labelRadius);
  }
  box = {x1, y1, x2, y2};
  GrowDrawingExtents();
}

// Projects the point onto the axis and clamps the foot to the segment. From (13,4) to an axis from
// (0,0) to (10,0), t is 1.3, clamped to 1, and the distance is 5. Equal ends give t = 0 and so the
// distance to the start.
double TEV_AXIS_ENTITY::DistanceTo(const GeoPoint2& point) {
  const double dx = X[1] - X[0], dy = Y[1] - Y[0], length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((point.x - X[0]) * dx + (point.y - Y[0]) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(point.x - (X[0] + t * dx), point.y - (Y[0] + t * dy));
}

bool TEV_AXIS_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  // Other snap kinds leave the point as it was.
  if (kind != TevSnapKind::Nearest) return false;
  const double dx = X[1] - X[0], dy = Y[1] - Y[0], length = std::hypot(dx, dy);
  // An axis of equal ends read from a file has no direction: its start.
  GeoPoint2 snapped{X[0], Y[0]};
  if (length > 0) {
    const double d = std::hypot(point->x - X[0], point->y - Y[0]);
    const double h = std::fabs((point->x - X[0]) * dy - (point->y - Y[0]) * dx) / length;
    const double s = std::sqrt(std::fabs(d * d - h * h));
    snapped = {X[0] + dx * s / length, Y[0] + dy * s / length};
  }
  *point = snapped;
  if (request.makeNode) CaptureNodeAt(snapped);
  return true;
}

void TEV_AXIS_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // The angle is read from the end points, so this has to follow the base class's Transform.
  if (map.TurnsDirections()) NormalizeDirection();
}
