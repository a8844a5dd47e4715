/*
 * Sends a pair of entities to the core routine for their two shapes. Both intersections ask each
 * entity for its curve, leave points untouched unless both curves are Drawn, then choose by shape.
 * TevIntersect may reorder the pair first; TevIntersectExtended keeps it as given.
 */
#include "model/entity_intersect.h"

#include <utility>

#include "core/curve_intersect.h"
#include "model/entity.h"

using CurveShape = TevCurve::Shape;

namespace {

bool DrawnCurve(TEV_ENTITY& entity, TevCurve* curve) {
  return entity.GetCurve(curve) && curve->role == TevCurve::Role::Drawn;
}

}  // namespace

bool TevSegmentCurve(const TEV_ENTITY& entity, TevCurve::Role role, TevCurve* curve) {
  if (entity.PointCount() < 2) return false;
  curve->shape = TevCurve::Shape::Segment;
  curve->role = role;
  curve->segment = {{entity.X[0], entity.Y[0]}, {entity.X[1], entity.Y[1]}};
  return true;
}

void TevIntersect(TEV_ENTITY& ea, TEV_ENTITY& eb, std::vector<GeoPoint2>& points) {
  TevCurve a, b;
  if (!DrawnCurve(ea, &a) || !DrawnCurve(eb, &b)) return;
  // Follows the enum order Segment, Circle, Arc: an arc (2) with a segment (0) becomes segment
  // with arc, so six branches cover all nine pairs. Reordering the enum would send pairs to the
  // wrong branch.
  if (a.shape > b.shape) std::swap(a, b);
  if (a.shape == CurveShape::Segment) {
    if (b.shape == CurveShape::Segment) TevIntersectLineLine(a.segment, b.segment, points);
    else if (b.shape == CurveShape::Circle) TevIntersectLineCircle(a.segment, b.arc, points);
    else TevIntersectLineArc(a.segment, b.arc, points);
  } else if (a.shape == CurveShape::Circle) {
    if (b.shape == CurveShape::Circle) TevIntersectCircleCircle(a.arc, b.arc, points);
    else TevIntersectCircleArc(a.arc, b.arc, points);
  } else {
    TevIntersectArcArc(a.arc, b.arc, points);
  }
}

void TevIntersectExtended(TEV_ENTITY& ea, TEV_ENTITY& eb, std::vector<GeoPoint2>& points) {
  TevCurve a, b;
  if (!DrawnCurve(eb, &b) || !DrawnCurve(ea, &a)) return;
  // Not swapped, since a is the one extended: arc with line differs from line with arc. A circle
  // as a matches neither branch.
  if (a.shape == CurveShape::Segment) {
    if (b.shape == CurveShape::Segment) TevExtendLineLine(a.segment, b.segment, points);
    else if (b.shape == CurveShape::Circle) TevExtendLineCircle(a.segment, b.arc, points);
    else TevExtendLineArc(a.segment, b.arc, points);
  } else if (a.shape == CurveShape::Arc) {
    if (b.shape == CurveShape::Segment) TevExtendArcLine(a.arc, b.segment, points);
    else if (b.shape == CurveShape::Circle) TevExtendArcCircle(a.arc, b.arc, points);
    else TevExtendArcArc(a.arc, b.arc, points);
  }
}
