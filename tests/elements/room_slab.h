#pragma once
// A room as the slab mode leaves it, for the tests that start from one:
// the floor slab inside the walls round it and the label showing its name.
#include <span>
#include <string>

#include "core/geometry2d.h"
#include "elements/room_label_entity.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/regeneration.h"

// The floor slab inside the walls, each its parent, anchored on the left
// face at the first wall's start node; not yet regenerated.
inline TEV_SLAB_ENTITY* TevAddRoomSlab(TevDrawing& drawing, std::span<TEV_WALL_ENTITY* const> walls) {
  auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
  slab->AssignHandle();
  drawing.AddEntity(slab);
  for (TEV_WALL_ENTITY* wall : walls) slab->AddParent(wall, true);
  slab->refNode = walls.front()->nodeIds[0];
  slab->refSide = 0;
  return slab;
}

// The room's label at the point, showing the name the slab takes as its
// identifier, anchored at the slab's node nearest the point; the story
// regenerated.
inline TEV_SARCHI_TEXT_ENTITY* TevAddRoomLabel(TevDrawing& drawing, TEV_SLAB_ENTITY& slab, const std::string& name,
                                               const GeoPoint2& at) {
  slab.SetEntityId(name);
  TevRegenerateStory(drawing);  // the outline the label is placed in
  slab.SelectNearestNode(at);
  slab.SetTextOffset(at);
  auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing);
  label->SetRoomName(name);
  label->AttachToSlab(&slab);
  drawing.AddEntity(label);
  label->AttachToNodes();
  TevRegenerateStory(drawing);
  return label;
}
