#pragma once
// Chains of collinear members: beams (panels, tie beams) and continuous
// foundations drawn piece by piece along one line. A chain runs from the
// member whose start no piece continues to the member whose end none
// continues; the analysis, the geometry check and the selection of linked
// members all walk it through these.
#include <vector>

class TEV_ENTITY;
class TEV_NODE;
enum class TevChain;  // model/entity_kind.h

// Kinds whose members hang below their elevation (beams: their height;
// continuous foundations: their depth) offer it through this interface
// besides TEV_ENTITY.
class TevMemberDepth {
 public:
  virtual ~TevMemberDepth() = default;
  virtual double Depth() const = 0;
};

// The member of the same kind (panels apart from beams) that continues the
// member in line beyond the node at end (0 start, 1 end): of the same name,
// plan angle, width, offset, depth and elevation. Null when the node is
// missing or carries a column.
TEV_ENTITY* TevNextMemberAt(int end, const TEV_ENTITY* member);
// The first (last) member of its chain, found by following the members
// joined at the start (end); the member itself when none continues it.
TEV_ENTITY* TevChainFirst(TEV_ENTITY* member);
TEV_ENTITY* TevChainLast(TEV_ENTITY* member);
// At the node of that end of the member's chain (0 its start, 1 its end),
// the member of the same type and subtype in line beyond it; null when
// there is none, or when a column stands there and either member's axis
// does not cross its outline.
TEV_ENTITY* TevMemberBeyondChainEnd(int end, TEV_ENTITY* member);
// True when the member's axis line (its GetLine) crosses an edge of the
// column's outline polygon.
bool TevAxisCrossesOutline(TEV_ENTITY* member, const TEV_ENTITY& column);

// The first (end 0) or last (end 1) member of the member's chain; whether
// the member is its chain's first.
TEV_ENTITY* TevChainEnd(int end, TEV_ENTITY* member);
bool TevIsChainFirst(TEV_ENTITY* member);
// At the node of the chain's start (its first member's end 0) or end (its
// last member's end 1), the first member of another chain of the same kind
// whose axis line equals the chain end's and whose plan angle differs by
// less than 0.0001 degrees; that chain's first member. A member on the same
// two nodes does not count.
TEV_ENTITY* TevAdjacentChainAtStart(TEV_ENTITY* member);
TEV_ENTITY* TevAdjacentChainAtEnd(TEV_ENTITY* member);
// The same with a looser test: the axis direction agrees and the plan
// angle lies within 20 degrees of the member's, either way round.
TEV_ENTITY* TevAlignedChainAtStart(TEV_ENTITY* member);
TEV_ENTITY* TevAlignedChainAtEnd(TEV_ENTITY* member);
// RCONSOLE set and an adjacent chain at the start; LCONSOLE set and one at
// the end.
bool TevHasPreviousContinuation(TEV_ENTITY* member);
bool TevHasNextContinuation(TEV_ENTITY* member);
// The first column at the node of the chain's start (end 0) or end (1).
TEV_ENTITY* TevChainEndColumn(TEV_ENTITY* member, int end);
// True when, besides the member, another entity of its type at the node of
// that end has the member's name: inside a chain, each piece meets the
// next there.
bool TevSameNameMembersAt(TEV_ENTITY* member, int end);

// The same walks for continuous foundations (the code whose record links
// foundation pieces, TevKindCode::linked): at the node of the end, the
// foundation piece with the same identifier, plan angle, thickness,
// offset, elevation and depth (where the kind tells one).
TEV_ENTITY* TevFoundationNextAt(int end, const TEV_ENTITY* member);
TEV_ENTITY* TevFoundationChainFirst(TEV_ENTITY* member);
TEV_ENTITY* TevFoundationChainLast(TEV_ENTITY* member);
// The first (end 0) or last (end 1) member of its chain.
TEV_ENTITY* TevFoundationChainEnd(int end, TEV_ENTITY* member);
TEV_ENTITY* TevFoundationBeyondChainEnd(int end, TEV_ENTITY* member);
bool TevIsFoundationChainFirst(TEV_ENTITY* member);
// At the foundation chain's start or end node, the first other foundation
// piece whose plan angle differs by less than 0.00001 degrees (aligned: 20
// degrees, either way round); the piece itself, not its chain's first.
TEV_ENTITY* TevAdjacentFoundationAtStart(TEV_ENTITY* member);
TEV_ENTITY* TevAdjacentFoundationAtEnd(TEV_ENTITY* member);
TEV_ENTITY* TevAlignedFoundationAtStart(TEV_ENTITY* member);
TEV_ENTITY* TevAlignedFoundationAtEnd(TEV_ENTITY* member);
bool TevHasPreviousFoundation(TEV_ENTITY* member);
bool TevHasNextFoundation(TEV_ENTITY* member);
TEV_ENTITY* TevFoundationChainEndColumn(TEV_ENTITY* member, int end);

// The step the selection of linked members takes from the entity, by the
// chain its code's record names (TevKindCode::linked): TevNextMemberAt for
// beams and panels, TevFoundationNextAt for continuous foundations, null
// for the kinds it does not follow.
using TevChainStep = TEV_ENTITY* (*)(int end, const TEV_ENTITY* member);
TevChainStep TevLinkedStep(const TEV_ENTITY& entity);
// The step along a chain a record names (TevNextMemberAt,
// TevFoundationNextAt), null for TevChain::None.
TevChainStep TevChainStepOf(TevChain chain);
// The first member of the member's chain along the step: the member itself
// when nothing continues it at its start or the step is null.
TEV_ENTITY* TevChainFirstBy(TEV_ENTITY* member, TevChainStep step);

// The member and the members that continue it, each found by the step at
// the end 1 of the one before, in order; a ring of pieces ends before a
// piece comes round again.
std::vector<TEV_ENTITY*> TevChainPiecesFrom(TEV_ENTITY& member, TevChainStep step);
