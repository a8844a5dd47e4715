#pragma once
// The rebuild of a drawing's derived geometry after its model changed, in
// dependency order: node positions, each entity's reading of its nodes and
// outline, the joins of members meeting at nodes, the cuts at the nodes'
// columns, what depends on neighbours, and last each entity's own derived
// geometry (wall fills and the like). Each step runs over the whole list
// before the next starts. Lookups go through the drawing's indexes, so the
// work grows with the drawing, never with its square.
#include <cstdint>
#include <vector>

class TEV_NODE;
class TevDrawing;

// A story's drawing: every step above.
void TevRegenerateStory(TevDrawing& drawing);
// The same steps over what a change at the nodes reaches (TevRegenerateAround
// of the nodes alone), for code that holds the nodes themselves.
void TevRegenerateAroundNodes(TevDrawing& drawing, const std::vector<TEV_NODE*>& nodes);
// A general drawing has no member joins: the entity steps alone.
void TevRegenerateGeneralDrawing(TevDrawing& drawing);

// The same steps, only where an edit reached: the entities of the handles
// (and the parents those cut, TevKindCode::cutsParents: a door's wall) and
// those at the nodes of the numbers, the members meeting them at their
// nodes, and the joins at all those members' nodes. Members beyond keep
// their outlines, which the joins at shared nodes leave as they were. The
// result for every member equals that of the whole drawing's steps.
void TevRegenerateAround(TevDrawing& drawing, const std::vector<int32_t>& nodes,
                         const std::vector<int32_t>& handles);
