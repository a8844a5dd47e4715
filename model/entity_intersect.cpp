#include "model/entity_intersect.h"

#include <utility>

#include "core/curve_intersect.h"
#include "model/entity.h"
#include "model/entity_types.h"

namespace {

// An entity as one of the three curves; kind 0 for any other entity.
struct Curve {
  int kind = 0;
  GeoSegment2 segment{};
  GeoArc arc{};
};

Curve CurveOf(TEV_ENTITY& e) {
  Curve c;
  if (e.typeCode == TEV_TYPE_LINE) {
    if (e.GetSegment(&c.segment)) c.kind = TEV_TYPE_LINE;
  } else if (e.typeCode == TEV_TYPE_ARC || e.typeCode == TEV_TYPE_CIRCLE) {
    if (auto* curve = dynamic_cast<TevCurveEntity*>(&e)) {
      c.arc = curve->CurveRecord();
      c.kind = e.typeCode;
    }
  }
  return c;
}

}  // namespace

void TevIntersect(TEV_ENTITY& ea, TEV_ENTITY& eb, std::vector<GeoPoint2>& points) {
  Curve a = CurveOf(ea), b = CurveOf(eb);
  if (!a.kind || !b.kind) return;
  // Mixed pairs in one order: line before circle before arc.
  auto rank = [](int kind) { return kind == TEV_TYPE_LINE ? 0 : kind == TEV_TYPE_CIRCLE ? 1 : 2; };
  if (rank(a.kind) > rank(b.kind)) std::swap(a, b);
  if (a.kind == TEV_TYPE_LINE) {
    if (b.kind == TEV_TYPE_LINE) TevIntersectLineLine(a.segment, b.segment, points);
    else if (b.kind == TEV_TYPE_CIRCLE) TevIntersectLineCircle(a.segment, b.arc, points);
    else TevIntersectLineArc(a.segment, b.arc, points);
  } else if (a.kind == TEV_TYPE_CIRCLE) {
    if (b.kind == TEV_TYPE_CIRCLE) TevIntersectCircleCircle(a.arc, b.arc, points);
    else TevIntersectCircleArc(a.arc, b.arc, points);
  } else {
    TevIntersectArcArc(a.arc, b.arc, points);
  }
}

void TevIntersectExtended(TEV_ENTITY& ea, TEV_ENTITY& eb, std::vector<GeoPoint2>& points) {
  Curve a = CurveOf(ea), b = CurveOf(eb);
  if (!b.kind) return;
  if (a.kind == TEV_TYPE_LINE) {
    if (b.kind == TEV_TYPE_LINE) TevExtendLineLine(a.segment, b.segment, points);
    else if (b.kind == TEV_TYPE_CIRCLE) TevExtendLineCircle(a.segment, b.arc, points);
    else TevExtendLineArc(a.segment, b.arc, points);
  } else if (a.kind == TEV_TYPE_ARC) {
    if (b.kind == TEV_TYPE_LINE) TevExtendArcLine(a.arc, b.segment, points);
    else if (b.kind == TEV_TYPE_CIRCLE) TevExtendArcCircle(a.arc, b.arc, points);
    else TevExtendArcArc(a.arc, b.arc, points);
  }
}
