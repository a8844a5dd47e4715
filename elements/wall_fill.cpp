// The wall's hatch fill in plan, cut by its doors and windows, and the
// joined corners that openings, quantities and sections read.
#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/entity_types.h"
#include "model/member_joins.h"
#include "model/node.h"
#include "model/two_node_member.h"

namespace {

using Polygon = std::array<GeoPoint2, 6>;

// The line through a point in the direction of an angle in degrees.
GeoLine2 LineAt(const GeoPoint2& p, double degrees) {
  double a = degrees * GEO_DEG_TO_RAD;
  GeoLine2 line{0, 0, 0};
  GeoLineThroughPoints(p, {p.x + std::cos(a), p.y + std::sin(a)}, &line);
  return line;
}

// Where the line crosses the polygon's edge from point i to point j.
bool Crossing(const GeoLine2& line, const Polygon& polygon, int i, int j, GeoPoint2* out) {
  return GeoIntersectLineSegment(line, {polygon[i], polygon[j]}, out) != 0;
}

bool Differ(const GeoPoint2& a, const GeoPoint2& b) { return !GeoTolEqual(a.x, b.x) || !GeoTolEqual(a.y, b.y); }

}  // namespace

void TEV_WALL_ENTITY::BuildOutline() {
  if (GeoIsZero(thickness)) return;  // the fill stays as it was
  fillPolygons.clear();
  if (hatchPattern == TEV_HATCH_NONE) return;
  // Through a node the fill reaches the middle of the junction, where the
  // joined faces meet; an end held off its node ends straight across.
  const TEV_NODE* start = GeoIsZero(deltaX[0]) && GeoIsZero(deltaY[0]) ? GetNode(0) : nullptr;
  const TEV_NODE* end = GeoIsZero(deltaX[1]) && GeoIsZero(deltaY[1]) ? GetNode(1) : nullptr;
  fillPolygons.push_back({leftFace.p2, leftFace.p1, start ? GeoPoint2{start->x, start->y} : leftFace.p1,
                          rightFace.p1, rightFace.p2, end ? GeoPoint2{end->x, end->y} : rightFace.p2});
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    TEV_ENTITY* child = GetChild(i);
    if (child && child->typeCode == TEV_TYPE_DIO && child->PointCount() >= 2) CutFill(*child);
  }
}

void TEV_WALL_ENTITY::CutFill(const TEV_ENTITY& opening) {
  GeoPoint2 q0{opening.X[0], opening.Y[0]}, q1{opening.X[1], opening.Y[1]};
  GeoPoint2 wallStart{X[0], Y[0]};
  if (GeoDistance2(q1, wallStart) < GeoDistance2(q0, wallStart)) std::swap(q0, q1);
  GeoLine2 jamb0 = LineAt(q0, planAngle - 90), jamb1 = LineAt(q1, planAngle - 90);
  std::vector<Polygon> ends;  // the parts beyond the opening, each put at the head
  for (Polygon& j : fillPolygons) {
    Polygon k = j;
    GeoPoint2 i1, i2, i3, i4;
    if (!Crossing(jamb0, j, 0, 1, &i1) || !Crossing(jamb0, j, 3, 4, &i2)) continue;
    j[0] = i1;  // j keeps the part before the opening
    j[4] = j[5] = i2;
    if (!Crossing(jamb1, k, 0, 1, &i3) || !Crossing(jamb1, k, 3, 4, &i4)) continue;
    k[1] = i3;
    k[2] = k[3] = i4;
    if (Differ(k[4], k[2])) ends.push_back(k);  // else the opening reaches the wall's end
  }
  fillPolygons.insert(fillPolygons.begin(), ends.rbegin(), ends.rend());
}

GeoPoint2 TEV_WALL_ENTITY::GetOutlinePoint(int index) const {
  // Left corners (0, 3) fall back on the left face, right ones on the right.
  const GeoSegment2& face = index == 0 || index == 3 ? leftFace : rightFace;
  return TevJoinedMemberCorner(*this, index, index < 3 ? face.p1 : face.p2);
}

double TEV_WALL_ENTITY::MeanFaceLength() const {
  return (GeoDistance2(GetOutlinePoint(0), GetOutlinePoint(3)) +
          GeoDistance2(GetOutlinePoint(1), GetOutlinePoint(4))) / 2;
}
