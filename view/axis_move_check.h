#pragma once
// Whether the axes a mode has just moved may stay where they are.
#include <vector>

class CTevGraphWindow;
class TEV_ENTITY;

// True when no selected axis, moved, duplicates another and every node of
// the selected axes, placed again at the crossing of its defining axes,
// leaves its entities valid (TevNodeMoveValid). The nodes are put back
// where they were before returning; the axes stay as the caller moved
// them, and the caller keeps or undoes the move by the answer.
bool TevAxisMoveValid(CTevGraphWindow& window);
// The same for the axes among the entities a mode moves (it took them out
// of the selection while it drags them).
bool TevAxisMoveValid(CTevGraphWindow& window, const std::vector<TEV_ENTITY*>& moved);
