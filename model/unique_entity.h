#pragma once
// The checks that keep a drawing free of coincident elements: finding an
// element drawn exactly on top of another of its kind, adding one only when
// there is none, and testing a node after it moved.
class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
enum class TevSamePlace;

// The first other entity of the drawing's list with the same type code on
// the same place by the rule (model/entity_kind.h), or null; with
// sameElevation only one at the same elevation. Never and Own find none:
// the record of the entity's kind keeps its own rule (TevKindRecord::sameAs).
TEV_ENTITY* TevFindOnSamePlace(TEV_ENTITY& entity, TevDrawing& drawing, TevSamePlace rule, bool sameElevation);

// The duplicate a node move must not leave, by the afterMove rule of the
// entity's code: two-node members (walls, continuous foundations, doors
// and windows, structural and raft slab edges) with the same two ends in
// either order; columns by their own rule (the same position point); beams
// and panels with the same ends at the same elevation; axes on the same
// line. Other kinds, and codes no kind serves, never have duplicates.
TEV_ENTITY* TevFindDuplicateEntity(TEV_ENTITY& entity, TevDrawing& drawing);

// The member a newly drawn entity must not lie on: for a slab edge
// (TevKindCode::edgeOf) one of its own code or of its class's main code with
// the same two ends in either order, whatever their elevations; for other
// kinds TevFindDuplicateEntity's. Null when there is none.
TEV_ENTITY* TevFindDrawnDuplicate(TEV_ENTITY& entity, TevDrawing& drawing);

// Appends the entity at the tail of the drawing's entity list and returns
// null; or, when it has a duplicate, returns that one and adds nothing (the
// caller still owns, and usually deletes, the refused entity).
TEV_ENTITY* TevAddUnlessDuplicate(TEV_ENTITY* entity, TevDrawing& drawing);

// A node already at its new position leaves its entities valid: none of
// them duplicates another, no member has shrunk to one point or to one
// node position, and no stair or other entity is held by a second node on
// the same place.
bool TevNodeMoveValid(TEV_NODE& node);
