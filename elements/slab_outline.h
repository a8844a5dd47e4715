#pragma once
// The walk of a slab outline round a column at a turning node, given to the
// slab's own rebuild (elements/slab_outline.cpp) and kept apart so that its
// ends can be checked on any section.
#include <functional>

#include "core/geometry2d.h"

// Results of TevWalkColumnSection.
enum : int {
  TEV_WALK_REACHED = 0,   // an edge holding the target was reached
  TEV_WALK_ROUND = 1,     // once round the section without meeting the target
  TEV_WALK_GIVEN_UP = 2,  // the walk reached edge index 50: the rebuild stops
};

// From edge k of the section (edge i runs from point i to point i + 1,
// cyclically) on, edge by edge: stops at the edge that holds the target,
// else hands the edge's second point to add and goes on. A section of fewer
// points than the give-up index is walked round once at most.
int TevWalkColumnSection(const GeoPoint2* section, int count, int k, const GeoPoint2& target,
                         const std::function<void(const GeoPoint2&)>& add);
