#pragma once
// How members and other entities of a story stand to each other: the
// overlap of an entity with a member's axis, the line load of the walls
// standing on a beam, vertical ranges and shared ends, and the rectangle
// around a story's structural elements.
#include "core/geometry2d.h"

class TEV_ENTITY;
class TevDrawing;

// The length over which the entity's segment overlaps the axis segment,
// measured along the axis; 0 for no overlap or an axis of no length.
double TevOverlapAlong(TEV_ENTITY& entity, const GeoSegment2& axis);
// The line load (kg/m) of the walls of the story above standing on the
// beam's line, less their doors and windows; 0 without a story above or
// an axis.
double TevWallLoadOnBeam(TEV_ENTITY& beam);
// The entity's box; beams, tie beams and continuous foundations take it
// from their outline pieces when they have any.
void TevMemberOutlineBox(const TEV_ENTITY& entity, GeoBox* box);
// Whether the vertical ranges (elevation less depth up to elevation)
// overlap, within the tolerance of the elevations.
bool TevVerticalRangesOverlap(const TEV_ENTITY& a, const TEV_ENTITY& b);
// Two columns on one point, two beams with both ends in common, or a
// column on an end of a beam.
bool TevMembersShareEnd(const TEV_ENTITY& a, const TEV_ENTITY& b);
// The nodes at the starts and at the ends of the two members (of their
// chains with chains set) lie at the same places.
bool TevSameEnds(TEV_ENTITY& a, TEV_ENTITY& b, bool chains);
// The rectangle around the drawing's columns, beams, tie beams,
// foundations, footings and slab edges (their outline boxes); false when it
// has none.
bool TevStructuralBox(const TevDrawing& drawing, GeoBox* box);
