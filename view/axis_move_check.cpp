/*
 * Tests a move of axes by trying it on their nodes: the nodes are placed at the new crossings,
 * checked, and put back. An axis that duplicates another fails the move as well. One overload
 * takes the window's selection, the other a given list, and entities other than axes are passed
 * over.
 */
#include "view/axis_move_check.h"

#include <set>
#include <vector>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/node.h"
#include "model/unique_entity.h"
#include "view/graph_window.h"

namespace {

std::vector<TEV_ENTITY*> AxesAmong(const std::vector<TEV_ENTITY*>& entities) {
  std::vector<TEV_ENTITY*> axes;
  std::set<TEV_ENTITY*> seen;
  for (TEV_ENTITY* e : entities)
    if (TEV_NODE::ListIndexOf(e->typeCode) == TEV_NODE_AXES && seen.insert(e).second) axes.push_back(e);
  return axes;
}

// Each node once, though two selected axes share the node at their
// crossing: saving it a second time would save the moved position.
std::vector<TEV_NODE*> NodesOf(const std::vector<TEV_ENTITY*>& axes, const TevDrawing& drawing) {
  std::vector<TEV_NODE*> nodes;
  std::set<TEV_NODE*> seen;
  for (TEV_ENTITY* axis : axes)
    for (int32_t id : axis->nodeIds)
      if (TEV_NODE* node = drawing.GetNodeById(id); node && seen.insert(node).second) nodes.push_back(node);
  return nodes;
}

}  // namespace

bool TevAxisMoveValid(CTevGraphWindow& window) { return TevAxisMoveValid(window, window.SelectedEntities()); }

bool TevAxisMoveValid(CTevGraphWindow& window, const std::vector<TEV_ENTITY*>& moved) {
  TevDrawing& drawing = window.Drawing();
  std::vector<TEV_ENTITY*> axes = AxesAmong(moved);
  bool valid = true;
  for (TEV_ENTITY* axis : axes)
    if (TevFindDuplicateEntity(*axis, drawing)) valid = false;
  std::vector<TEV_NODE*> nodes = NodesOf(axes, drawing);
  // Every position is saved before a node moves, and every node is placed before one is checked,
  // so the checks see the finished move.
  for (TEV_NODE* node : nodes) node->SavePosition();
  for (TEV_NODE* node : nodes) {
    node->PositionFromDefiningEntities();
    node->NotifyAttached();
  }
  // A failure only clears the answer; returning here would skip the restoring below.
  for (TEV_NODE* node : nodes)
    if (!TevNodeMoveValid(*node)) valid = false;
  for (TEV_NODE* node : nodes) {
    node->RestorePosition();
    node->NotifyAttached();
  }
  return valid;
}
