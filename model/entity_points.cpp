/*
 * Produces an entity's plan points, by value or into a caller's container, and derives from them a
 * closed outline and one reference position. A kind whose record has a planPoints function decides
 * the points; for any other entity they come from the X and Y arrays. The edges and the reference
 * position both start from the by-value form.
 */
#include "model/entity_points.h"

#include <algorithm>

#include "core/entity_outline.h"
#include "core/polygon_offset.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/node.h"

namespace {

// X and Y in point order, into points as they come.
template <class Points>
void FillStoredPoints(const TEV_ENTITY& entity, Points& points) {
  // Arrays of unequal length are cut to the shorter: 5 X and 4 Y give 4 points.
  points.resize(std::min(entity.X.size(), entity.Y.size()));
  for (size_t i = 0; i < points.size(); ++i) points[i] = {entity.X[i], entity.Y[i]};
}

template <class Points>
void FillPlanPoints(const TEV_ENTITY& entity, Points& points) {
  if (const TevKindRecord* kind = TevKindOf(entity); kind && kind->planPoints) {
    std::vector<GeoPoint2> own = kind->planPoints(entity);
    points.assign(own.begin(), own.end());
    return;
  }
  FillStoredPoints(entity, points);
}

}  // namespace

std::vector<GeoPoint2> TEV_ENTITY::PlanPoints() const {
  if (const TevKindRecord* kind = TevKindOf(*this); kind && kind->planPoints) return kind->planPoints(*this);
  std::vector<GeoPoint2> points;
  FillStoredPoints(*this, points);
  return points;
}

std::vector<GeoPoint2> TevGetEntityPoints(const TEV_ENTITY& entity) { return entity.PlanPoints(); }

void TevGetEntityPoints(const TEV_ENTITY& entity, TevPlanPoints& points) { FillPlanPoints(entity, points); }

void TevGetEntityPoints(const TEV_ENTITY& entity, std::vector<GeoPoint2>& points) { FillPlanPoints(entity, points); }

std::vector<GeoSegment2> TevGetEntityEdges(const TEV_ENTITY& entity) {
  std::vector<GeoPoint2> points = TevGetEntityPoints(entity);
  std::vector<GeoSegment2> edges(points.size());
  // The modulo closes the outline: with 4 points, edge 3 runs from point 3 to point (3 + 1) % 4 =
  // 0.
  for (size_t i = 0; i < points.size(); ++i) edges[i] = {points[i], points[(i + 1) % points.size()]};
  return edges;
}

GeoPoint2 TevGetFirstNodePoint(const TEV_ENTITY& entity) {
  if (const TEV_NODE* node = entity.GetNode(0)) return {node->x, node->y};
  std::vector<GeoPoint2> points = TevGetEntityPoints(entity);
  // The outline is given a pointer into points, so points must stay alive and unchanged while it
  // is used.
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), {}, nullptr, 0};
  GeoPoint2 centre{0, 0};
  if (TevEntityCentroid(outline, &centre.x, &centre.y) != TEV_CENTROID_OK)
    TevEntityVertexCentre(outline, &centre);
  return centre;
}
