#pragma once
// Walls added to a story window's drawing on their nodes and regenerated,
// so the window's picker finds them as it finds drawn walls.
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/regeneration.h"

inline TEV_WALL_ENTITY* TevAddStoryWall(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
  wall->SetPointXY(0, x0, y0);
  wall->SetPointXY(1, x1, y1);
  wall->AttachPointToNode(0);
  wall->AttachPointToNode(1);
  wall->NormalizeDirection();
  wall->AssignHandle();
  drawing.AddEntity(wall);
  wall->RelinkNodes();
  TevRegenerateStory(drawing);
  return wall;
}
