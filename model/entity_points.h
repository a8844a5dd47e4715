#pragma once
// The points of an entity in plan, as the capture, the geometry check, the
// trimming at nodes, the slab outlines and the quantities take them. The
// helpers only read the entity.
//
// Code that reads points again at every regeneration fills a container it
// keeps instead of taking a new vector: a std::vector it owns, or a
// TevPlanPoints on the stack, whose room holds a rectangular section's
// corners and more (a larger polygon spills to one block of the pool, which
// the next call takes again).
#include <vector>

#include "core/geometry2d.h"
#include "core/inline_vector.h"

class TEV_ENTITY;

// The entity's points as (x, y) pairs in point order: the entity's own
// point arrays, or for a kind whose points mean something else in plan
// what its record's planPoints gives (TEV_ENTITY::PlanPoints).
std::vector<GeoPoint2> TevGetEntityPoints(const TEV_ENTITY& entity);

// The same points written over what points holds, in the room it has.
using TevPlanPoints = TevInlineVector<GeoPoint2, 8>;
void TevGetEntityPoints(const TEV_ENTITY& entity, TevPlanPoints& points);
void TevGetEntityPoints(const TEV_ENTITY& entity, std::vector<GeoPoint2>& points);

// The closed outline of the points: edge i runs from point i to point i + 1
// and the last from the last point back to the first (one point gives one
// edge from the point to itself; none give none).
std::vector<GeoSegment2> TevGetEntityEdges(const TEV_ENTITY& entity);

// The position of the entity's first node in its drawing; without such a
// node, the centre of area of its points; for points that enclose no area,
// their mean; the origin for none.
GeoPoint2 TevGetFirstNodePoint(const TEV_ENTITY& entity);
