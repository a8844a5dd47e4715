/*
 * Finds a member's side faces by shifting its line across the plan angle, and the slab beside it
 * by casting a ray the same way from the middle of its band.
 */
#include "analysis/member_faces.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "core/geo_intersect.h"
#include "core/point_projection.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "structure/member_axes.h"

namespace {

constexpr double kRayLength = 10000;

// The unit vector of the member's plan angle turned by the given degrees.
GeoPoint2 Across(const TEV_ENTITY& member, double turn) {
  double radians = (member.planAngle + turn) * GEO_DEG_TO_RAD;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

bool TevMemberFaceLine(const TEV_ENTITY& member, int side, GeoLine2* out) {
  if (member.PointCount() < 2) return false;
  GeoLine2 line;
  if (GeoNormalizedLine({member.X[0], member.Y[0]}, {member.X[1], member.Y[1]}, &line) != GEO_OK) return false;
  const bool right = side == TEV_MEMBER_SIDE_RIGHT;
  GeoPoint2 u = Across(member, right ? -90 : 90);
  // The two distances add up to the thickness: with thickness 0.25 and delta 0.1 the left face
  // lies 0.1 away and the right face 0.15.
  double distance = right ? member.thickness - member.delta : member.delta;
  // Every point of the line moved by distance along u satisfies the moved
  // line.
  line.c -= distance * (line.a * u.x + line.b * u.y);
  *out = line;
  return true;
}

TEV_ENTITY* TevSlabBesideMember(const TEV_ENTITY& member, int side) {
  if (member.PointCount() < 2) return nullptr;
  GeoSegment2 centreLine = TevMemberCentreLine(member);
  GeoPoint2 centre{(centreLine.p1.x + centreLine.p2.x) / 2, (centreLine.p1.y + centreLine.p2.y) / 2};
  // Here a side other than 1 looks right, while TevMemberFaceLine takes a side other than 4 as
  // left, so pass one of the two enum values.
  GeoPoint2 u = Across(member, side == TEV_MEMBER_SIDE_LEFT ? 90 : -90);
  GeoSegment2 ray{centre, {centre.x + kRayLength * u.x, centre.y + kRayLength * u.y}};
  TEV_ENTITY* nearest = nullptr;
  double best = 1.7e200;
  for (int i = 0; i < static_cast<int>(member.children.size()); ++i) {
    TEV_ENTITY* child = member.GetChild(i);
    if (!child || child->typeCode != TEV_TYPE_SLAB) continue;
    for (const GeoSegment2& edge : TevGetEntityEdges(*child)) {
      GeoPoint2 at;
      if (!GeoCrossSegments(ray, edge, &at)) continue;
      double d = GeoDistance2(centre, at);
      // An outline can cross the ray several times; the nearest crossing counts, and the strict
      // test keeps the earlier child on a tie.
      if (d < best) {
        best = d;
        nearest = child;
      }
    }
  }
  return nearest;
}
