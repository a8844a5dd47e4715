#pragma once
// The points of an entity in plan, as the capture, the geometry check and
// the trimming at nodes take them.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;

// The entity's points as (x, y) pairs in point order. The base gives the
// entity's own point arrays; a kind whose points mean something else in
// plan (a column: the corners of its section) overrides
// TEV_ENTITY::PlanPoints.
std::vector<GeoPoint2> TevGetEntityPoints(const TEV_ENTITY& entity);
