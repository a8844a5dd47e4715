/*
 * Finds the ring of members that encloses a clicked point. A search in widening squares picks the
 * start member, a side test tells which face of it the point is on, and that pair seeds the walk.
 * The walk keeps two parallel lists, members and travel sides, plus the members it has backed out
 * of, which the choice of the next member skips. Every run clears all three lists first. After a
 * failed run the lists may hold a partial chain, so the result must be checked before they are
 * read.
 */
#include "elements/slab_trace.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/point_projection.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/node.h"

namespace {

// A member of no width counts as this wide, half of it on the left.
constexpr double kSlabTraceBareWidth = 0.01;
// The first half-width of the square searched round the click, in metres.
constexpr double kSlabTraceFirstReach = 1.0;
// Beyond this the square holds every box a drawing can have.
constexpr double kSlabTraceLastReach = 1e15;

// fmod keeps the sign of its input, so a negative remainder needs the added turn: 450 gives 90 and
// -90 gives 270.
double SlabTraceNormalised(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// The point itself when its foot falls on a side of the rectangle, else
// the nearest corner.
GeoPoint2 SlabTraceReferencePoint(const std::array<GeoPoint2, 4>& corners, const GeoPoint2& point) {
  for (int i = 0; i < 4; ++i) {
    GeoPoint2 foot = point;
    double t = TevPointToSegmentEx({corners[i], corners[(i + 1) % 4]}, &foot);
    if (GeoParamOnSegment(t)) return point;
  }
  GeoPoint2 best = corners[0];
  double bestDistance = GeoDistance2(point, corners[0]);
  for (int i = 1; i < 4; ++i) {
    double d = GeoDistance2(point, corners[i]);
    if (GeoTolBelow(d, bestDistance)) best = corners[i], bestDistance = d;
  }
  return best;
}

}  // namespace

// A raft is tested first, so the working mode has no say for it; any mode but formwork falls
// through to walls. The type codes and the node list must match, since the walk reads that one
// list and then filters it by type.
TevSlabBounds TevSlabBoundsFor(bool raft, int workingMode) {
  if (raft) return {{TEV_TYPE_FOUNDATION, TEV_TYPE_RAFT_EDGE}, TEV_NODE_FOUNDATIONS};
  if (workingMode == TEV_MODE_FORMWORK) return {{TEV_TYPE_BEAM, TEV_TYPE_BEAM_SLAB_EDGE}, TEV_NODE_BEAMS};
  return {{TEV_TYPE_WALL, TEV_TYPE_WALL_SLAB_EDGE}, TEV_NODE_WALLS};
}

// -- the start member

TEV_ENTITY* TevNearestSlabMember(const TevDrawing& drawing, const TevEntitiesInBox& entitiesIn,
                                 const TevSlabBounds& bounds, const GeoPoint2& point) {
  // The size of the whole list is a stop condition: a square that returns this many entities has
  // nothing left outside it. An empty drawing therefore ends in the first round with null.
  int total = ListCount(drawing.Entities());
  for (double reach = kSlabTraceFirstReach;; reach *= 2) {
    const std::vector<TEV_ENTITY*>& near =
        entitiesIn(point.x - reach, point.y - reach, point.x + reach, point.y + reach);
    TEV_ENTITY* best = nullptr;
    double bestDistance = TEV_FAR_AWAY;
    for (TEV_ENTITY* member : near) {
      if (!bounds.Accepts(member->typeCode)) continue;
      double d = member->DistanceTo(point);
      // The first accepted member is taken whatever its distance; after that the tolerance lets a
      // later member win a tie.
      if (!best || d <= bestDistance + GeoTol(bestDistance)) best = member, bestDistance = d;
    }
    // A member outside the square is farther than the reach from the
    // point: with a margin for the tie rule, none of them can win.
    bool everything = static_cast<int>(near.size()) >= total || reach >= kSlabTraceLastReach;
    // With the best member 3.0 away, reaches 1 and 2 are too short to trust, as something nearer
    // may lie outside the square; reach 4 settles it. Without a candidate the square goes on
    // doubling until it holds everything or passes the last reach.
    if (everything || (best && bestDistance + 4 * GeoTol(bestDistance) < reach)) return best;
  }
}

// -- the side

int TevSlabSideOfMember(const TEV_ENTITY& member, const GeoPoint2& point) {
  double width = member.thickness, offset = member.delta;
  // Without a body both faces would lie on one line and could not be told apart. Half the width as
  // offset puts the axis midway between them.
  if (GeoIsZero(width) && GeoIsZero(offset)) width = kSlabTraceBareWidth, offset = kSlabTraceBareWidth / 2;
  std::array<GeoPoint2, 4> corners =
      TevThickLineBand({member.X[0], member.Y[0]}, {member.X[1], member.Y[1]}, width, offset);
  GeoPoint2 q = SlabTraceReferencePoint(corners, point);
  double left = std::fabs(GeoPointLineDistance(q, {corners[0], corners[3]}));
  double right = std::fabs(GeoPointLineDistance(q, {corners[1], corners[2]}));
  // Equal distances, as for a point on the axis of a centred member, count as the right side.
  return right - GeoTol(right) <= left ? 1 : 0;
}

// -- the walk

TevSlabTrace::TevSlabTrace(TevDrawing& drawing, const TevSlabBounds& bounds, double level)
    : drawing_(drawing), bounds_(bounds), level_(level) {}

TEV_NODE* TevSlabTrace::TurningNode(const TEV_ENTITY& member, int side) const {
  int end = side == 1 ? 1 : 0;
  // A member with too few node ids has no turning node; the walk treats the null as no way on.
  if (static_cast<int>(member.nodeIds.size()) <= end) return nullptr;
  return drawing_.GetNodeById(member.nodeIds[end]);
}

// Entering at node 0 means leaving at node 1, so side 1 makes TurningNode return the far end.
int TevSlabTrace::EnteredSide(const TEV_ENTITY& member, const TEV_NODE& node) {
  return !member.nodeIds.empty() && member.nodeIds[0] == node.number ? 1 : 0;
}

bool TevSlabTrace::ReachesLevel(const TEV_ENTITY& member) const {
  if (member.typeCode != TEV_TYPE_BEAM) return true;
  auto* hanging = dynamic_cast<const TevMemberDepth*>(&member);
  double depth = hanging ? hanging->Depth() : 0.0;
  double t = GeoTol(level_);
  return level_ - t <= member.elevation && member.elevation - depth <= level_ + t;
}

bool TevSlabTrace::IsExcluded(const TEV_ENTITY& member) const {
  return std::find(excluded_.begin(), excluded_.end(), &member) != excluded_.end();
}

TEV_ENTITY* TevSlabTrace::NextAfter(const TEV_NODE& node, const TEV_ENTITY& member) const {
  double a = node.MemberAngle(&member);
  TEV_ENTITY* best = nullptr;
  double bestTurn = 0;
  for (int32_t handle : node.ListedHandles(bounds_.nodeList)) {
    TEV_ENTITY* candidate = drawing_.GetEntityById(handle);
    if (!candidate || !bounds_.Accepts(candidate->typeCode) || !ReachesLevel(*candidate) || IsExcluded(*candidate))
      continue;
    // The turn is measured from the member just travelled, so the smallest one wins. With that
    // member at 180, candidates at 270 and 90 give turns of 90 and 270, and the first is taken. On
    // a tie the earlier handle stays.
    double turn = SlabTraceNormalised((360.0 - a) + node.MemberAngle(candidate));
    if (turn <= GEO_EPS) continue;  // back along the member it came by
    if (best && !(bestTurn - turn > GeoTol(bestTurn))) continue;
    best = candidate, bestTurn = turn;
  }
  return best;
}

// The two lists share their indexes, so anything that pops one must pop the other.
void TevSlabTrace::Push(TEV_ENTITY* member, int side) {
  chain_.push_back(member);
  sides_.push_back(side);
}

bool TevSlabTrace::Run(TEV_ENTITY* start, int side) {
  chain_.clear(), sides_.clear(), excluded_.clear();
  TEV_ENTITY* x = start;
  int xSide = side;
  TEV_NODE* turning = TurningNode(*x, xSide);
  for (int steps = 1;; ++steps) {
    // The limit counts rounds of this outer loop, not the steps of backing out. A missing node
    // ends the whole walk here, while inside the back-out loop it counts as one more dead end.
    if (steps >= kStepLimit || !turning) return false;
    TEV_ENTITY* next = NextAfter(*turning, *x);
    Push(x, xSide);
    if (next) {
      x = next, xSide = EnteredSide(*next, *turning), turning = TurningNode(*x, xSide);
      // The start is already first in the chain, so it is not pushed again: a square of four
      // members closes with four entries.
      if (x == start) return true;
      continue;
    }
    // A dead end: back out until a member offers a way that goes on.
    for (;;) {
      // Excluding the member before asking again makes NextAfter offer the next best way at the
      // previous node; otherwise the walk would return to the same dead end.
      excluded_.push_back(chain_.back());
      chain_.pop_back(), sides_.pop_back();
      if (chain_.empty()) return false;
      TEV_ENTITY* last = chain_.back();
      turning = TurningNode(*last, sides_.back());
      TEV_ENTITY* y = turning ? NextAfter(*turning, *last) : nullptr;
      if (!y) continue;
      if (y == start) return true;
      int ySide = EnteredSide(*y, *turning);
      // Pushed before looking further, so that if nothing follows, the next round pops and
      // excludes it like any other dead end.
      Push(y, ySide);
      turning = TurningNode(*y, ySide);
      TEV_ENTITY* beyond = turning ? NextAfter(*turning, *y) : nullptr;
      if (!beyond) continue;
      // The member beyond is not pushed here; the outer loop does that once it has looked for its
      // successor.
      x = beyond, xSide = EnteredSide(*beyond, *turning), turning = TurningNode(*x, xSide);
      if (x == start) return true;
      break;
    }
  }
}
