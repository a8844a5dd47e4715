#pragma once
// Member ends drawn inside a column are tied to the column's node: the end
// keeps its point, and its end offset carries it away from the node.
#include <cstdint>

class TEV_ENTITY;

// For end 0 or 1 of a member of a drawing: when the end point lies inside or
// on the plan outline of a column of the drawing (an entity of the nodes'
// column list; the last such column in the entity list wins), the end
// offset becomes the end point minus the position of the column's first
// node and that node's number is returned; otherwise the end offset
// becomes (0, 0) and 0 is returned.
// Offsets are written through TevSetMemberEndOffset.
int32_t TevTieEndToColumn(TEV_ENTITY& member, int end);
