#include "model/member_chains.h"

#include <cmath>
#include <algorithm>
#include <set>
#include <unordered_set>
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

double DepthOf(const TEV_ENTITY& entity);
double AngleApart(double a, double b);

// Plan angles of one line, drawn either way round.
bool SameLineAngle(double a, double b) {
  double apart = AngleApart(a, b), tolerance = 1e-7 * (1 + std::fabs(b));
  return apart <= tolerance || 180.0 - apart <= tolerance;
}

// The piece that continues a member: the same kind and subtype, the same
// name, and the same plan angle (either way round), width, offset, depth
// and elevation.
bool SameMember(const TEV_ENTITY& member, const TEV_ENTITY& other) {
  return SameKind(member, other) && other.entityId == member.entityId &&
         SameLineAngle(member.planAngle, other.planAngle) && GeoTolEqual(member.thickness, other.thickness) &&
         GeoTolEqual(member.delta, other.delta) && GeoTolEqual(member.elevation, other.elevation) &&
         GeoTolEqual(DepthOf(member), DepthOf(other));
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

bool OnSameNodes(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  if (a.nodeIds.size() < 2 || b.nodeIds.size() < 2) return false;
  return (a.nodeIds[0] == b.nodeIds[0] && a.nodeIds[1] == b.nodeIds[1]) ||
         (a.nodeIds[0] == b.nodeIds[1] && a.nodeIds[1] == b.nodeIds[0]);
}

// The difference of two directions, 0 to 180 degrees.
double AngleApart(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

bool WithinEitherWay(double a, double b, double limit) {
  double d = AngleApart(a, b);
  return d < limit || 180.0 - d < limit;
}

// How a family of chains is walked and what counts as its neighbour.
struct Family {
  TevChainStep step;
  Match kind;          // the pieces a neighbour may be
  bool wholeLine;      // all three line coefficients (else the direction)
  bool lineTest;       // compare axis lines at all
  double limit;        // plan angle difference
  bool eitherWay;      // the plan angle may also be turned half a turn
  bool chainFirst;     // the answer is the neighbour's chain's first
};

TEV_ENTITY* Neighbour(TEV_ENTITY* member, int end, const Family& family) {
  if (!member) return nullptr;
  TEV_ENTITY* chainEnd = WalkChain(member, end, family.step);
  TEV_ENTITY* chainFirst = WalkChain(member, 0, family.step);
  TEV_NODE* node = EndNode(*chainEnd, end);
  if (!node) return nullptr;
  GeoLine2 line{0, 0, 0};
  if (family.lineTest && !chainEnd->GetLine(&line)) return nullptr;
  for (TEV_ENTITY* other : MembersAt(*node, chainEnd->typeCode)) {
    if (other == chainEnd || !family.kind(*chainEnd, *other) || OnSameNodes(*chainEnd, *other)) continue;
    if (WalkChain(other, 0, family.step) == chainFirst) continue;
    if (family.lineTest) {
      GeoLine2 otherLine;
      if (!other->GetLine(&otherLine) || !GeoTolEqual(line.a, otherLine.a) || !GeoTolEqual(line.b, otherLine.b))
        continue;
      if (family.wholeLine && !GeoTolEqual(line.c, otherLine.c)) continue;
    }
    bool angle = family.eitherWay ? WithinEitherWay(member->planAngle, other->planAngle, family.limit)
                                  : AngleApart(chainEnd->planAngle, other->planAngle) < family.limit;
    if (!angle) continue;
    return family.chainFirst ? WalkChain(other, 0, family.step) : other;
  }
  return nullptr;
}

const Family kAdjacentChain{TevNextMemberAt, SameKind, true, true, 1e-4, false, true};
const Family kAlignedChain{TevNextMemberAt, SameKind, false, true, 20.0, true, true};
bool FoundationKind(const TEV_ENTITY&, const TEV_ENTITY& other);
const Family kAdjacentFoundation{TevFoundationNextAt, FoundationKind, false, false, 1e-5, false, false};
const Family kAlignedFoundation{TevFoundationNextAt, FoundationKind, false, false, 20.0, true, false};
bool FoundationKind(const TEV_ENTITY&, const TEV_ENTITY& other) { return FoundationPiece(other); }

TEV_ENTITY* EndColumn(TEV_ENTITY* member, int end, TevChainStep step) {
  if (!member) return nullptr;
  TEV_ENTITY* chainEnd = WalkChain(member, end, step);
  TEV_NODE* node = EndNode(*chainEnd, end);
  return node ? node->FirstColumn() : nullptr;
}

}  // namespace

TEV_ENTITY* TevNextMemberAt(int end, const TEV_ENTITY* member) {
  if (!member) return nullptr;
  TEV_NODE* node = EndNode(*member, end);
  if (!node || node->CountColumns() > 0) return nullptr;
  return InLineAt(*node, *member, SameMember);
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

TevChainStep TevLinkedStep(const TEV_ENTITY& entity) { return TevChainStepOf(LinkedChain(entity)); }

TevChainStep TevChainStepOf(TevChain chain) {
  switch (chain) {
    case TevChain::Members: return TevNextMemberAt;
    case TevChain::Foundations: return TevFoundationNextAt;
    default: return nullptr;
  }
}

TEV_ENTITY* TevChainFirstBy(TEV_ENTITY* member, TevChainStep step) {
  return step ? WalkChain(member, 0, step) : member;
}

TEV_ENTITY* TevChainEnd(int end, TEV_ENTITY* member) { return end == 0 ? TevChainFirst(member) : TevChainLast(member); }

bool TevIsChainFirst(TEV_ENTITY* member) { return member && TevChainFirst(member) == member; }

TEV_ENTITY* TevAdjacentChainAtStart(TEV_ENTITY* member) { return Neighbour(member, 0, kAdjacentChain); }
TEV_ENTITY* TevAdjacentChainAtEnd(TEV_ENTITY* member) { return Neighbour(member, 1, kAdjacentChain); }
TEV_ENTITY* TevAlignedChainAtStart(TEV_ENTITY* member) { return Neighbour(member, 0, kAlignedChain); }
TEV_ENTITY* TevAlignedChainAtEnd(TEV_ENTITY* member) { return Neighbour(member, 1, kAlignedChain); }

bool TevHasPreviousContinuation(TEV_ENTITY* member) {
  return member && (member->optionFlags & TEV_OPT_RCONSOLE) && TevAdjacentChainAtStart(member);
}

bool TevHasNextContinuation(TEV_ENTITY* member) {
  return member && (member->optionFlags & TEV_OPT_LCONSOLE) && TevAdjacentChainAtEnd(member);
}

TEV_ENTITY* TevChainEndColumn(TEV_ENTITY* member, int end) { return EndColumn(member, end, TevNextMemberAt); }

bool TevSameNameMembersAt(TEV_ENTITY* member, int end) {
  if (!member) return false;
  TEV_NODE* node = EndNode(*member, end);
  if (!node) return false;
  for (TEV_ENTITY* other : MembersAt(*node, member->typeCode))
    if (other != member && other->typeCode == member->typeCode && other->entityId == member->entityId) return true;
  return false;
}

bool TevIsFoundationChainFirst(TEV_ENTITY* member) {
  return member && TevFoundationChainFirst(member) == member;
}

TEV_ENTITY* TevAdjacentFoundationAtStart(TEV_ENTITY* member) { return Neighbour(member, 0, kAdjacentFoundation); }
TEV_ENTITY* TevAdjacentFoundationAtEnd(TEV_ENTITY* member) { return Neighbour(member, 1, kAdjacentFoundation); }
TEV_ENTITY* TevAlignedFoundationAtStart(TEV_ENTITY* member) { return Neighbour(member, 0, kAlignedFoundation); }
TEV_ENTITY* TevAlignedFoundationAtEnd(TEV_ENTITY* member) { return Neighbour(member, 1, kAlignedFoundation); }

bool TevHasPreviousFoundation(TEV_ENTITY* member) {
  return member && (member->optionFlags & TEV_OPT_RCONSOLE) && TevAdjacentFoundationAtStart(member);
}

bool TevHasNextFoundation(TEV_ENTITY* member) {
  return member && (member->optionFlags & TEV_OPT_LCONSOLE) && TevAdjacentFoundationAtEnd(member);
}

TEV_ENTITY* TevFoundationChainEndColumn(TEV_ENTITY* member, int end) {
  return EndColumn(member, end, TevFoundationNextAt);
}

std::vector<TEV_ENTITY*> TevChainPiecesFrom(TEV_ENTITY& member, TevChainStep step) {
  std::vector<TEV_ENTITY*> chain{&member};
  // One piece is kept to compare with, moved on at doubling distances
  // (Brent's cycle finding): a chain of any length keeps no table of the
  // pieces seen, and a ring is met again within twice its length once
  // the kept piece lies on it. Only then are the pieces cut at the first
  // that repeats.
  const TEV_ENTITY* kept = &member;
  size_t power = 1, run = 0;
  while (TEV_ENTITY* next = step(1, chain.back())) {
    if (next == kept) {
      std::unordered_set<const TEV_ENTITY*> seen;
      chain.erase(std::find_if(chain.begin(), chain.end(), [&](const TEV_ENTITY* e) { return !seen.insert(e).second; }),
                  chain.end());
      break;
    }
    chain.push_back(next);
    if (++run == power) kept = next, power *= 2, run = 0;
  }
  return chain;
}
