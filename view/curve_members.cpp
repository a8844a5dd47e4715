#include "view/curve_members.h"

#include <memory>
#include <vector>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_actions.h"
#include "model/member_end_offsets.h"
#include "model/member_factory.h"
#include "model/two_node_member.h"
#include "view/drawing_primitives.h"
#include "view/graph_window.h"

namespace {

constexpr double kDegreesToRadians = 0.01745329252;

// The member from a to b, on nodes, stored by the direction rule with its
// offset kept on one side of the curve; in the drawing and recorded.
bool AddMember(CTevGraphWindow& window, int kind, const GeoPoint2& a, const GeoPoint2& b) {
  TevDrawing& drawing = window.Drawing();
  std::unique_ptr<TEV_ENTITY> member(TevNewMember(kind, &drawing));
  auto* ends = dynamic_cast<TevMemberEndOffsets*>(member.get());
  if (!ends || member->PointCount() < 2) return false;
  member->AssignHandle();
  member->SetPointXY(0, a.x, a.y);
  member->SetPointXY(1, b.x, b.y);
  TevAttachMemberEnd(*member, *ends, 0);
  TevAttachMemberEnd(*member, *ends, 1);
  TevNormalizeMemberDirection(*member, *ends);
  bool swapped = !(member->X[0] == a.x && member->Y[0] == a.y);
  if (!swapped) member->delta = member->thickness - member->delta;
  TEV_ENTITY* added = member.release();
  drawing.AddEntity(added);
  added->RelinkNodes();
  window.DiscardRedo();
  window.PushUndoAction(std::make_unique<TEV_CREATE_ACTION>(added, false));
  return true;
}

int AddChain(CTevGraphWindow& window, int kind, const std::vector<GeoPoint2>& points, bool closed) {
  int count = static_cast<int>(points.size()) - (closed ? 0 : 1);
  int made = 0;
  for (int i = 0; i < count; ++i)
    if (AddMember(window, kind, points[i], points[(i + 1) % points.size()])) ++made;
  if (made > 0) window.Drawing().Regenerate();
  return made;
}

}  // namespace

int TevArcToMembers(const GeoArc& arc, CTevGraphWindow& window, int n, int kind) {
  if (n < 1 || GeoIsZero(arc.radius)) return 0;
  std::vector<GeoPoint2> points = TevArcToPoints(arc.cx, arc.cy, arc.radius, arc.start * kDegreesToRadians,
                                                 arc.end * kDegreesToRadians, n + 1);
  return AddChain(window, kind, points, false);
}

int TevCircleToMembers(const GeoPoint2& centre, double radius, CTevGraphWindow& window, int n, int kind) {
  if (n < 3 || GeoIsZero(radius)) return 0;
  return AddChain(window, kind, TevCircleToPoints(centre.x, centre.y, radius, n), true);
}
