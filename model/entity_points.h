#pragma once
// The points of an entity in plan, as the capture, the geometry check, the
// trimming at nodes, the slab outlines and the quantities take them. The
// helpers only read the entity.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;

// The entity's points as (x, y) pairs in point order: the entity's own
// point arrays, or for a kind whose points mean something else in plan
// what its record's planPoints gives (TEV_ENTITY::PlanPoints).
std::vector<GeoPoint2> TevGetEntityPoints(const TEV_ENTITY& entity);

// The closed outline of the points: edge i runs from point i to point i + 1
// and the last from the last point back to the first (one point gives one
// edge from the point to itself; none give none).
std::vector<GeoSegment2> TevGetEntityEdges(const TEV_ENTITY& entity);

// The position of the entity's first node in its drawing; without such a
// node, the centre of area of its points; for points that enclose no area,
// their mean; the origin for none.
GeoPoint2 TevGetFirstNodePoint(const TEV_ENTITY& entity);
