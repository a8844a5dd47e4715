/*
 * Each call gives one link of a chain, and the progress lives in the arguments: the line just left
 * is excluded and the points already passed are taken. The second function rebases points in
 * place.
 */
#include "view/selected_line_chain.h"

#include <algorithm>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/node.h"
#include "view/graph_window.h"

namespace {

bool IsLine(TEV_ENTITY& entity) {
  TevCurve curve;
  return entity.GetCurve(&curve) && curve.role == TevCurve::Role::Drawn && curve.shape == TevCurve::Shape::Segment;
}

bool Among(const GeoPoint2& p, const std::vector<GeoPoint2>& points) {
  return std::any_of(points.begin(), points.end(), [&p](const GeoPoint2& q) { return GeoPointsEqual2(p, q); });
}

}  // namespace

TEV_ENTITY* TevNextSelectedLineAt(const CTevGraphWindow& window, const GeoPoint2& point, const TEV_ENTITY* excluded,
                                  const std::vector<GeoPoint2>& taken) {
  for (TEV_ENTITY* line : window.SelectedEntities()) {
    if (line == excluded || !IsLine(*line) || line->PointCount() < 2) continue;
    GeoPoint2 a{line->X[0], line->Y[0]}, b{line->X[1], line->Y[1]};
    // A line links by its first or second point, so drawing direction doesn't matter.
    if ((GeoPointsEqual2(a, point) && !Among(b, taken)) || (GeoPointsEqual2(b, point) && !Among(a, taken)))
      return line;
  }
  return nullptr;
}

GeoPoint2 TevPointsToAxisOrigin(std::vector<GeoPoint2>& points, const CTevGraphWindow& window) {
  if (points.empty()) return {0, 0};
  GeoPoint2 origin = points[0];
  for (const GeoPoint2& p : points) origin = {std::min(origin.x, p.x), std::min(origin.y, p.y)};
  // Nodes are looked up before the points move. Points (2,3) and (5,1) give origin (2,1); an axis
  // node at (5,1) makes it (5,1), and the first point becomes (-3,2).
  for (const GeoPoint2& p : points) {
    const TEV_NODE* node = window.Drawing().FindNodeAt(p.x, p.y);
    if (node && node->CountAxes() > 0) origin = p;
  }
  for (GeoPoint2& p : points) p = {p.x - origin.x, p.y - origin.y};
  return origin;
}
