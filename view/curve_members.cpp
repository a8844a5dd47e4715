/*
 * Turns an arc or a circle into a chain of straight two-node members. The curve is first sampled
 * into points, then each neighbouring pair of points becomes one member handed to the caller's
 * edit. The result counts the members added, so it is 0 when none could be made.
 */
#include "view/curve_members.h"

#include <memory>
#include <vector>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/member_end_offsets.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"
#include "view/drawing_primitives.h"

namespace {

constexpr double kDegreesToRadians = 0.01745329252;

// The member from a to b, on nodes, stored by the direction rule with its
// offset kept on one side of the curve; added through the edit.
bool AddMember(TevEditTransaction& edit, int kind, const GeoPoint2& a, const GeoPoint2& b) {
  TevDrawing& drawing = edit.Drawing();
  std::unique_ptr<TEV_ENTITY> member(TevNewMember(kind, &drawing));
  auto* ends = dynamic_cast<TevMemberEndOffsets*>(member.get());
  // A null from the factory fails the cast too, so it ends here; the unique_ptr frees a rejected
  // member before the edit has seen it.
  if (!ends || member->PointCount() < 2) return false;
  member->AssignHandle();
  member->SetPointXY(0, a.x, a.y);
  member->SetPointXY(1, b.x, b.y);
  TevAttachMemberEnd(*member, *ends, 0);
  TevAttachMemberEnd(*member, *ends, 1);
  TevNormalizeMemberDirection(*member, *ends);
  bool swapped = !(member->X[0] == a.x && member->Y[0] == a.y);
  // Ends left in place mirror the offset across the thickness: 20 thick with delta 5 becomes 15,
  // while a swapped member keeps its 5.
  if (!swapped) member->delta = member->thickness - member->delta;
  edit.Add(member.release());
  return true;
}

int AddChain(TevEditTransaction& edit, int kind, const std::vector<GeoPoint2>& points, bool closed) {
  // Four points give four members when closed, the last wrapping to point 0, but three when open.
  int count = static_cast<int>(points.size()) - (closed ? 0 : 1);
  int made = 0;
  for (int i = 0; i < count; ++i)
    if (AddMember(edit, kind, points[i], points[(i + 1) % points.size()])) ++made;
  return made;
}

}  // namespace

int TevArcToMembers(const GeoArc& arc, TevEditTransaction& edit, int n, int kind) {
  if (n < 1 || GeoIsZero(arc.radius)) return 0;
  std::vector<GeoPoint2> points = TevArcToPoints(arc.cx, arc.cy, arc.radius, arc.start * kDegreesToRadians,
                                                 arc.end * kDegreesToRadians, n + 1);
  return AddChain(edit, kind, points, false);
}

int TevCircleToMembers(const GeoPoint2& centre, double radius, TevEditTransaction& edit, int n, int kind) {
  if (n < 3 || GeoIsZero(radius)) return 0;
  return AddChain(edit, kind, TevCircleToPoints(centre.x, centre.y, radius, n), true);
}
