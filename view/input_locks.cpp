#include "view/input_locks.h"

#include <cmath>

namespace {

constexpr double kDegreesToRadians = 0.01745329252;

// The point of the line through p along d nearest q.
GeoPoint2 Project(const GeoPoint2& p, const GeoPoint2& d, const GeoPoint2& q) {
  double t = (q.x - p.x) * d.x + (q.y - p.y) * d.y;
  return {p.x + t * d.x, p.y + t * d.y};
}

// Of the points on the circle about c of radius r with the given x (or y,
// when vertical is set), the one on the cursor's side; the nearest point of
// the circle when the line misses it.
GeoPoint2 OnCircleAt(const GeoPoint2& c, double r, double fixed, bool vertical, const GeoPoint2& cursor) {
  double across = vertical ? fixed - c.y : fixed - c.x;
  double along = r * r - across * across;
  double side = vertical ? cursor.x - c.x : cursor.y - c.y;
  double h = along > 0 ? std::sqrt(along) : 0;
  if (side < 0) h = -h;
  return vertical ? GeoPoint2{c.x + h, fixed} : GeoPoint2{fixed, c.y + h};
}

}  // namespace

void TevResetInputLocks(TevInputLocks& locks) {
  locks.locked[TEV_INPUT_X] = locks.locked[TEV_INPUT_Y] = locks.locked[TEV_INPUT_L] = false;
  bool held = locks.parallelReference || locks.perpendicularReference;
  if (!held) locks.locked[TEV_INPUT_A] = false;
  locks.lockedCount = held && locks.locked[TEV_INPUT_A] ? 1 : 0;
}

GeoPoint2 TevApplyInputLocks(const TevInputLocks& locks, const GeoPoint2& cursor) {
  const GeoPoint2& ref = locks.reference;
  bool x = locks.locked[TEV_INPUT_X], y = locks.locked[TEV_INPUT_Y];
  bool l = locks.locked[TEV_INPUT_L], a = locks.locked[TEV_INPUT_A];
  double fx = locks.value[TEV_INPUT_X] + (locks.localX ? ref.x : 0);
  double fy = locks.value[TEV_INPUT_Y] + (locks.localY ? ref.y : 0);
  double length = locks.value[TEV_INPUT_L];
  double angle = (locks.value[TEV_INPUT_A] + locks.axisAngle) * kDegreesToRadians;
  GeoPoint2 ray{std::cos(angle), std::sin(angle)};
  if (x && y) return {fx, fy};
  if (l && a) return {ref.x + length * ray.x, ref.y + length * ray.y};
  if (a && (x || y)) {
    // Where the ray's line meets the fixed coordinate; none when parallel to it.
    double along = x ? ray.x : ray.y;
    if (std::fabs(along) < 1e-12) return Project(ref, ray, cursor);
    double t = x ? (fx - ref.x) / ray.x : (fy - ref.y) / ray.y;
    return {ref.x + t * ray.x, ref.y + t * ray.y};
  }
  if (l && x) return OnCircleAt(ref, length, fx, false, cursor);
  if (l && y) return OnCircleAt(ref, length, fy, true, cursor);
  if (x) return {fx, cursor.y};
  if (y) return {cursor.x, fy};
  if (a) return Project(ref, ray, cursor);
  if (l) {
    double dx = cursor.x - ref.x, dy = cursor.y - ref.y, d = std::hypot(dx, dy);
    if (d < 1e-12) return {ref.x + length, ref.y};
    return {ref.x + length * dx / d, ref.y + length * dy / d};
  }
  return cursor;
}
