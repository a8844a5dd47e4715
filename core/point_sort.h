#pragma once
// Small in-place ascending sorts of doubles and of plan and 3D point arrays
// by a key. They use the exchange scheme: for each position the rest of the
// array is scanned and an element is exchanged into the position whenever
// its key is smaller than the current one by more than the current one's
// tolerance.
// Keys within the tolerance of each other count as equal. Meant for the
// short arrays of crossings along a line.
#include "core/geometry2d.h"
#include "core/geometry3d.h"

void TevSortDoubles(double* values, int count);
void TevSortPointsByX(GeoPoint2* points, int count);
void TevSortPointsByY(GeoPoint2* points, int count);

// Along x when the first two points differ more in x than in y, else along
// y; fewer than two points are left as they are.
void TevSortPoints(GeoPoint2* points, int count);
// The same with the keys taken about origin, so that far from the plan
// origin two crossings a few decimetres apart are not taken for one
// (the tolerance grows with the key).
void TevSortPointsAbout(const GeoPoint2& origin, GeoPoint2* points, int count);

// By the direction (TevLineAngle) from the reference point to each point.
void TevSortPointsByAngle(const GeoPoint2& reference, GeoPoint2* points, int count);

// By the distance (GeoDistance3) from the reference point to each point.
void TevSortPoints3ByDistance(const GeoPoint3& reference, GeoPoint3* points, int count);
