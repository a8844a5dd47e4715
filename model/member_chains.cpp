#include "model/member_chains.h"

#include <cmath>
#include <set>
#include <vector>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_points.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

// Directions that differ by half a turn at a node continue each other.
constexpr double TEV_IN_LINE_TOLERANCE = 1e-4;

using Match = bool (*)(const TEV_ENTITY& member, const TEV_ENTITY& other);

std::vector<TEV_ENTITY*> MembersAt(const TEV_NODE& node, int typeCode) {
  std::vector<TEV_ENTITY*> out;
  for (int32_t handle : node.ListedHandles(TEV_NODE::ListIndexOf(typeCode)))
    if (TEV_ENTITY* e = node.drawing->GetEntityById(handle)) out.push_back(e);
  return out;
}

bool InLineAt(const TEV_NODE& node, const TEV_ENTITY& member, const TEV_ENTITY& other) {
  double turn = std::fabs(std::fmod(node.MemberAngle(&other) - node.MemberAngle(&member) + 720.0, 360.0) - 180.0);
  return turn <= TEV_IN_LINE_TOLERANCE;
}

// The member of the node's list that continues the member in line and
// passes the test.
TEV_ENTITY* InLineAt(const TEV_NODE& node, const TEV_ENTITY& member, Match match) {
  for (TEV_ENTITY* other : MembersAt(node, member.typeCode))
    if (other != &member && match(member, *other) && InLineAt(node, member, *other)) return other;
  return nullptr;
}

TEV_NODE* EndNode(const TEV_ENTITY& member, int end) {
  if (end < 0 || end > 1 || static_cast<int>(member.nodeIds.size()) <= end) return nullptr;
  return member.GetNode(end);
}

// The end of the next member that lies at the node it was reached by: the
// walk goes on from its other end.
int FarEnd(const TEV_ENTITY& next, const TEV_NODE* node) {
  return EndNode(next, 0) == node ? 1 : 0;
}

// Follows the chain through `step` from the member's end until nothing
// continues it; a ring of pieces ends where it began.
TEV_ENTITY* WalkChain(TEV_ENTITY* member, int end, TEV_ENTITY* (*step)(int, const TEV_ENTITY*)) {
  if (!member) return nullptr;
  std::set<const TEV_ENTITY*> seen{member};
  while (TEV_ENTITY* next = step(end, member)) {
    if (!seen.insert(next).second) break;
    end = FarEnd(*next, EndNode(*member, end));
    member = next;
  }
  return member;
}

bool SameKind(const TEV_ENTITY& member, const TEV_ENTITY& other) {
  return TevEntityKind(member) == TevEntityKind(other);
}

double DepthOf(const TEV_ENTITY& entity) {
  auto* depth = dynamic_cast<const TevMemberDepth*>(&entity);
  return depth ? depth->Depth() : 0.0;
}

TevChain LinkedChain(const TEV_ENTITY& entity) { return TevKindFact(entity, &TevKindCode::linked, TevChain::None); }

// A piece of a continuous foundation (not a raft edge of the same node list).
bool FoundationPiece(const TEV_ENTITY& entity) { return LinkedChain(entity) == TevChain::Foundations; }

bool SameFoundation(const TEV_ENTITY& member, const TEV_ENTITY& other) {
  return FoundationPiece(other) && other.entityId == member.entityId &&
         GeoTolEqual(member.planAngle, other.planAngle) && GeoTolEqual(member.thickness, other.thickness) &&
         GeoTolEqual(member.delta, other.delta) && GeoTolEqual(member.elevation, other.elevation) &&
         GeoTolEqual(DepthOf(member), DepthOf(other));
}

bool AnyFoundation(const TEV_ENTITY&, const TEV_ENTITY& other) { return FoundationPiece(other); }

// The member across the node at the chain's end; with a column there both
// axes must pass through it.
TEV_ENTITY* BeyondChainEnd(TEV_ENTITY* last, int end, Match match) {
  if (!last) return nullptr;
  TEV_NODE* node = EndNode(*last, end);
  if (!node) return nullptr;
  TEV_ENTITY* next = InLineAt(*node, *last, match);
  if (!next) return nullptr;
  if (TEV_ENTITY* column = node->FirstColumn())
    if (!TevAxisCrossesOutline(last, *column) || !TevAxisCrossesOutline(next, *column)) return nullptr;
  return next;
}

}  // namespace

TEV_ENTITY* TevNextMemberAt(int end, const TEV_ENTITY* member) {
  if (!member) return nullptr;
  TEV_NODE* node = EndNode(*member, end);
  if (!node || node->CountColumns() > 0) return nullptr;
  return InLineAt(*node, *member, SameKind);
}

TEV_ENTITY* TevChainFirst(TEV_ENTITY* member) { return WalkChain(member, 0, TevNextMemberAt); }

TEV_ENTITY* TevChainLast(TEV_ENTITY* member) { return WalkChain(member, 1, TevNextMemberAt); }

TEV_ENTITY* TevMemberBeyondChainEnd(int end, TEV_ENTITY* member) {
  TEV_ENTITY* last = end == 0 ? TevChainFirst(member) : TevChainLast(member);
  return BeyondChainEnd(last, end, SameKind);
}

bool TevAxisCrossesOutline(TEV_ENTITY* member, const TEV_ENTITY& column) {
  GeoLine2 axis;
  if (!member || !member->GetLine(&axis)) return false;
  std::vector<GeoPoint2> outline = TevGetEntityPoints(column);
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    GeoPoint2 at;
    if (GeoIntersectLineSegment(axis, {outline[i], outline[(i + 1) % n]}, &at)) return true;
  }
  return false;
}

TEV_ENTITY* TevFoundationNextAt(int end, const TEV_ENTITY* member) {
  if (!member) return nullptr;
  TEV_NODE* node = EndNode(*member, end);
  if (!node) return nullptr;
  return InLineAt(*node, *member, SameFoundation);
}

TEV_ENTITY* TevFoundationChainFirst(TEV_ENTITY* member) { return WalkChain(member, 0, TevFoundationNextAt); }

TEV_ENTITY* TevFoundationChainLast(TEV_ENTITY* member) { return WalkChain(member, 1, TevFoundationNextAt); }

TEV_ENTITY* TevFoundationChainEnd(int end, TEV_ENTITY* member) {
  return end == 0 ? TevFoundationChainFirst(member) : TevFoundationChainLast(member);
}

TEV_ENTITY* TevFoundationBeyondChainEnd(int end, TEV_ENTITY* member) {
  return BeyondChainEnd(TevFoundationChainEnd(end, member), end, AnyFoundation);
}

TevChainStep TevLinkedStep(const TEV_ENTITY& entity) {
  switch (LinkedChain(entity)) {
    case TevChain::Members: return TevNextMemberAt;
    case TevChain::Foundations: return TevFoundationNextAt;
    default: return nullptr;
  }
}
