/*
 * Derives a member's structural kind, chain and axis direction from its kind record, its
 * neighbours and its points, changing nothing.
 */
#include "model/structural_kind.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/member_chains.h"

int TevStructuralKind(const TevStructSettings& settings, const TEV_ENTITY& entity) {
  const TevKindRecord* kind = TevKindOf(entity);
  return kind && kind->classify ? kind->classify(settings, entity) : entity.typeCode;
}

TevChainEnds TevMemberChainEnds(const TEV_ENTITY& member) {
  // The walk only reads; it takes non-const members because its callers
  // go on to change what it finds.
  auto* walked = const_cast<TEV_ENTITY*>(&member);
  const TEV_ENTITY* first = TevChainFirst(walked);
  const TEV_ENTITY* last = TevChainLast(walked);
  // Callers dereference both ends unchecked, so neither may be null.
  if (!first || !last) return {&member, &member};
  return {first, last};
}

double TevChainLength(const TEV_ENTITY& member) {
  TevChainEnds ends = TevMemberChainEnds(member);
  if (ends.first->PointCount() < 1 || ends.last->PointCount() < 2) return 0;
  // This is the straight distance between the outer points, not a sum of member lengths.
  return std::hypot(ends.last->X[1] - ends.first->X[0], ends.last->Y[1] - ends.first->Y[0]);
}

int TevAxisKind(const TEV_ENTITY& axis) {
  if (axis.PointCount() < 2) return 1;
  double x0 = axis.X[0], y0 = axis.Y[0], x1 = axis.X[1], y1 = axis.Y[1];
  if (std::fabs(y0 - y1) <= GeoTol(y1)) return 1;
  if (std::fabs(x0 - x1) <= GeoTol(x1)) return 2;
  // Both drawing directions give the same kind: (0,0) to (3,2) passes the first test and (3,2) to
  // (0,0) the second, while (0,2) to (3,0) fails both and is 4.
  bool rising = (x0 < x1 - GeoTol(x1) && y0 <= y1 + GeoTol(y1)) || (x0 >= x1 - GeoTol(x1) && y0 > y1 + GeoTol(y1));
  return rising ? 3 : 4;
}
