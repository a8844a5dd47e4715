/*
 * Turns arcs and circles into points and draws arcs and turned lines from them. The point
 * functions take angles in radians growing from the x axis towards y; TevDrawArcOnDC takes degrees
 * and converts them for a canvas whose y grows downwards.
 */
#include "view/drawing_primitives.h"

#include <cmath>

#include "core/local_frame.h"
#include "model/drawing_view.h"
#include "platform/canvas.h"

namespace {

constexpr double kPrimitiveDegreesToRadians = 0.01745329252;
constexpr double kPrimitiveTwoPi = 6.2831853072;
// A full turn plus the tolerance used below, 1e-7 * (1 + 6.2831853072). An angle of exactly one
// turn therefore stays a turn and is not reduced to 0, which would make a full circle an arc of no
// sweep.
constexpr double kTwoPiLimit = 6.28318603551853;

// Brings down angles above a turn; negative ones pass unchanged.
double Reduced(double angle) {
  // Far above a turn, where subtracting one would change nothing, at once.
  if (angle > 1e6) angle = std::fmod(angle, kPrimitiveTwoPi);
  while (angle > kTwoPiLimit) angle -= kPrimitiveTwoPi;
  return angle;
}

// On the four axis directions the point is set directly, so rounding in cos and sin cannot shift
// it off the axis. Elsewhere a coordinate within 1e-7 of zero becomes zero.
GeoPoint2 ArcPoint(double cx, double cy, double r, double t) {
  auto near = [t](double angle) { return std::fabs(t - angle) <= 1e-7 * (1 + angle); };
  if (near(kPrimitiveTwoPi) || std::fabs(t) <= 1e-7) return {cx + r, cy};
  if (near(1.5707963268)) return {cx, cy + r};
  if (near(3.1415926536)) return {cx - r, cy};
  if (near(4.7123889804)) return {cx, cy - r};
  GeoPoint2 p{cx + r * std::cos(t), cy + r * std::sin(t)};
  if (std::fabs(p.x) <= 1e-7) p.x = 0;
  if (std::fabs(p.y) <= 1e-7) p.y = 0;
  return p;
}

}  // namespace

std::vector<GeoPoint2> TevArcToPoints(double cx, double cy, double r, double a0, double a1, int n) {
  std::vector<GeoPoint2> points;
  if (n <= 0) return points;
  // A single point is the centre, and the division by n - 1 below is never by zero.
  if (n == 1) return {{cx, cy}};
  a0 = Reduced(a0);
  a1 = Reduced(a1);
  // An end before the start runs on through zero. From 4.712 to 1.571 the sweep is 6.283 - 4.712 +
  // 1.571 = 3.142; with n = 3 the angles are 4.712, 6.283 and 7.854, the last brought back to
  // 1.571.
  double sweep = a0 <= a1 + 1e-7 * (1 + std::fabs(a1)) ? a1 - a0 : kPrimitiveTwoPi - a0 + a1;
  double step = sweep / (n - 1);
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double t = a0 + i * step;
    if (t > kTwoPiLimit) t -= kPrimitiveTwoPi;
    points.push_back(ArcPoint(cx, cy, r, t));
  }
  return points;
}

// The first point is not repeated at the end: n = 4 gives 0, 90, 180 and 270 degrees, and the
// closing side is left to the caller.
std::vector<GeoPoint2> TevCircleToPoints(double cx, double cy, double r, int n) {
  std::vector<GeoPoint2> points;
  for (int i = 0; i < n; ++i) {
    double theta = i * (360.0 / n) * kPrimitiveDegreesToRadians;
    points.push_back({cx + r * std::cos(theta), cy + r * std::sin(theta)});
  }
  return points;
}

void TevDrawArcOnDC(TevCanvas& canvas, double cx, double cy, double r, double start, double end) {
  if (std::fabs(r) <= 1e-7) return;
  // Each angle is mirrored for the downward y, which reverses the direction, so start and end
  // change places: an arc from 0 to 90 is taken from 270 to 360, from the top of the circle to its
  // right.
  std::vector<GeoPoint2> points = TevArcToPoints(cx, cy, r, (360 - end) * kPrimitiveDegreesToRadians,
                                                 (360 - start) * kPrimitiveDegreesToRadians, TEV_DC_ARC_POINTS);
  std::vector<TevPoint> pixels;
  pixels.reserve(points.size());
  for (const GeoPoint2& p : points) pixels.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
  canvas.Polyline(pixels.data(), static_cast<int>(pixels.size()));
}

// The points come by value, so turning them into world coordinates leaves the caller's own alone.
void TevDrawRotatedLine(TevDrawingView& output, double originX, double originY, double angle, GeoPoint2 p1,
                        GeoPoint2 p2) {
  TevPointFromLocalFrame(originX, originY, angle, &p1);
  TevPointFromLocalFrame(originX, originY, angle, &p2);
  output.DrawWorldLine(p1.x, p1.y, p2.x, p2.y);
}
