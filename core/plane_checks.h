#pragma once
// Lengths and plain yes/no tests on plan points that the entities, tools and
// drawing code call directly. Tolerances follow core/geo_tolerance.h except
// where a test says it has none.
#include "core/geometry2d.h"

// Length of a plan vector.
double GeoLength2(const GeoPoint2& vector);

// Square root of |x|.
double TevSqrtAbs(double x);

// 0 <= x <= width and 0 <= y <= height (screen pixels).
bool TevPointInSize(int width, int height, int x, int y);

// x1 <= x <= x2 and y1 <= y <= y2, no tolerance.
bool TevPointInBox(const GeoBox& box, const GeoPoint2& p);

// Strictly inside: x1 + tol(x1) < x < x2 - tol(x2), and likewise for y.
bool TevPointInBoxStrict(const GeoPoint2& p, const GeoBox& box);

// |(bx - ax)(cy - ay) - (by - ay)(cx - ax)| <= tol of the second product.
bool TevPointsCollinear(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c);

// True when one of the count points equals p (GeoPointsEqual2).
bool TevAnyPointsEqual(const GeoPoint2& p, const GeoPoint2* points, int count);
