/*
 * Undoes and redoes a wall edit by swapping a stored snapshot with the wall's present state. Undo
 * and Redo both run the same exchange, which finds the wall by handle, places its nodes, writes
 * the values back and then lets the wall follow its nodes. What was replaced becomes the snapshot
 * for the next call, so the two must alternate.
 */
#include "elements/wall_edit_action.h"

#include "core/prompt_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/node.h"

namespace {

GeoPoint2 NodePosition(const TEV_WALL_ENTITY& wall, int end) {
  if (const TEV_NODE* node = wall.GetNode(end)) return {node->x, node->y};
  // The node position is worked back from the wall: an end at 10.0 with an offset of 0.2 gives
  // 9.8.
  return {wall.X[end] - wall.deltaX[end], wall.Y[end] - wall.deltaY[end]};
}

void PlaceNode(TEV_NODE* node, const GeoPoint2& position) {
  if (!node) return;
  node->SetPosition(position.x, position.y);
  node->ClearDefiningEntities();
}

}  // namespace

TevWallSnapshot TevMakeWallSnapshot(const TEV_WALL_ENTITY& wall) {
  TevWallSnapshot s;
  s.handle = wall.handle;
  s.node0 = NodePosition(wall, 0);
  s.node1 = NodePosition(wall, 1);
  s.thickness = wall.thickness;
  s.delta = wall.delta;
  s.height = wall.height;
  s.plasterThick = wall.plasterThick;
  s.hatchPattern = wall.hatchPattern;
  s.hatchColor = wall.hatchColor;
  s.hatchBackground = wall.hatchBackground;
  s.color = wall.color;
  s.plaster = (wall.optionFlags & TEV_OPT_PLASTER) ? 1 : 0;
  return s;
}

TEV_WALL_EDIT_ACTION::TEV_WALL_EDIT_ACTION(TevDrawing* owner, const TevWallSnapshot& before)
    : TEV_ACTION_BASE(owner), stored_(before) {}

void TEV_WALL_EDIT_ACTION::Exchange() {
  auto* wall = drawing ? dynamic_cast<TEV_WALL_ENTITY*>(drawing->GetEntityById(stored_.handle)) : nullptr;
  if (!wall) return;
  // Taken before anything is written, since these values are what the next exchange must restore.
  TevWallSnapshot now = TevMakeWallSnapshot(*wall);
  // A fresh snapshot has this flag at 0, so it is carried over; otherwise the next exchange would
  // put the positions on the wrong nodes.
  now.reversed = stored_.reversed;
  // For a reversed edit, the stored first position belongs to the node now at end 1.
  PlaceNode(wall->GetNode(stored_.reversed ? 1 : 0), stored_.node0);
  PlaceNode(wall->GetNode(stored_.reversed ? 0 : 1), stored_.node1);
  wall->thickness = stored_.thickness;
  wall->delta = stored_.delta;
  wall->height = stored_.height;
  wall->plasterThick = stored_.plasterThick;
  wall->hatchPattern = stored_.hatchPattern;
  wall->hatchColor = stored_.hatchColor;
  wall->hatchBackground = stored_.hatchBackground;
  wall->color = stored_.color;
  wall->SetOptionFlags(TEV_OPT_PLASTER, stored_.plaster != 0);
  // The wall follows its nodes at once; the direction rule puts a wall whose
  // ends the edit exchanged back the way it was.
  wall->UpdateFromNodes();
  stored_ = now;
  RegenerateDrawing();
}

void TEV_WALL_EDIT_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  Exchange();
  TevShowPrompt(TEV_STR_UNDO_WALL_EDIT);
}

void TEV_WALL_EDIT_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  Exchange();
  TevShowPrompt(TEV_STR_UNDO_WALL_EDIT + TEV_STR_REDO_OFFSET);
}
