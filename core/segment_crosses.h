#pragma once
// A line laid across an entity's outline, cut to the part between its
// outermost crossings with the outline edges (the reinforcement lines of
// slabs follow their slab's outline this way whenever it is rebuilt).
#include "core/entity_outline.h"
#include "core/geometry2d.h"

// True when the line meets the outline edges at least twice: segment then
// runs from the first to the last crossing in TevSortPoints order, its ends
// exchanged when it points into (90.0000091, 270.0000271] degrees
// (TevSortSegmentEnds). False, with segment unchanged, otherwise.
bool TevSegmentCrossesEntity(const GeoLine2& line, GeoSegment2* segment, const TevEntityOutline& entity);
