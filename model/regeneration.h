#pragma once
// The rebuild of a drawing's derived geometry after its model changed, in
// dependency order: node positions, each entity's reading of its nodes and
// outline, the joins of members meeting at nodes, the cuts at the nodes'
// columns, what depends on neighbours, and last each entity's own derived
// geometry (wall fills and the like). Each step runs over the whole list
// before the next starts. Lookups go through the drawing's indexes, so the
// work grows with the drawing, never with its square.
#include <vector>

class TEV_NODE;
class TevDrawing;

// A story's drawing: every step above.
void TevRegenerateStory(TevDrawing& drawing);
// The same steps over what a change at the nodes reaches: the entities
// attached there and the nodes those stand on. Joins and cuts already made
// at those further nodes come out as they were, so the result is that of
// the whole story's rebuild.
void TevRegenerateAroundNodes(TevDrawing& drawing, const std::vector<TEV_NODE*>& nodes);
// A general drawing has no member joins: the entity steps alone.
void TevRegenerateGeneralDrawing(TevDrawing& drawing);
