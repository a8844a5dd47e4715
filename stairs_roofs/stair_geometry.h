#pragma once
// The plane geometry the stair's layouts and drawing share: directions in
// degrees as the utility library gives them, unit vectors, infinite lines
// through two points, their crossings and feet.
#include <cmath>

#include "core/angles.h"
#include "core/geometry2d.h"

constexpr double TEV_STAIR_DEGREE = 0.01745329252;
constexpr double TEV_STAIR_DEGREES_PER_RADIAN = 57.2957795131;

inline GeoPoint2 TevStairUnit(double degrees) {
  return {std::cos(degrees * TEV_STAIR_DEGREE), std::sin(degrees * TEV_STAIR_DEGREE)};
}
inline GeoPoint2 TevStairAdd(const GeoPoint2& p, const GeoPoint2& v, double k) { return {p.x + k * v.x, p.y + k * v.y}; }
inline double TevStairDistance(const GeoPoint2& a, const GeoPoint2& b) { return std::hypot(b.x - a.x, b.y - a.y); }
inline double TevStairDirection(const GeoPoint2& from, const GeoPoint2& to) {
  return TevLineAngle(from.x, from.y, to.x, to.y);
}
inline GeoPoint2 TevStairMid(const GeoPoint2& a, const GeoPoint2& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
// The unit vector from a to b; (0, 0) for equal points.
inline GeoPoint2 TevStairAlong(const GeoPoint2& a, const GeoPoint2& b) {
  double length = TevStairDistance(a, b);
  if (length <= 0) return {0, 0};
  return {(b.x - a.x) / length, (b.y - a.y) / length};
}

// Where the infinite lines a1-a2 and b1-b2 cross; false for parallel lines
// or a line of two equal points.
bool TevStairCrossLines(const GeoPoint2& a1, const GeoPoint2& a2, const GeoPoint2& b1, const GeoPoint2& b2,
                        GeoPoint2* at);
// The foot of p on the infinite line a-b (a itself when a equals b).
GeoPoint2 TevStairFoot(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b);
// The direction of the bisector at corner of the counter-clockwise angle
// from the direction toward first to the direction toward second.
double TevStairBisector(const GeoPoint2& corner, const GeoPoint2& first, const GeoPoint2& second);
// The counter-clockwise sweep from start to end, in [0, 360).
double TevStairSweep(double start, double end);
