#pragma once
// A hole of the given corners added to the drawing as the slab's child, as
// the hole mode leaves it.
#include <vector>

#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing.h"

inline TEV_SLAB_HOLE_ENTITY* TevAddSlabHole(TevDrawing& drawing, TEV_SLAB_ENTITY& slab,
                                            const std::vector<GeoPoint2>& corners) {
  auto* hole = new TEV_SLAB_HOLE_ENTITY(&drawing);
  hole->RemovePoints(hole->PointCount());
  hole->AddPoints(static_cast<int>(corners.size()));
  for (size_t i = 0; i < corners.size(); ++i) hole->SetPointXY(static_cast<int>(i), corners[i].x, corners[i].y);
  hole->workType = slab.workType;
  hole->AssignHandle();
  drawing.AddEntity(hole);
  hole->AddParent(&slab, false);
  slab.AddChild(hole);
  hole->ComputeExtents();
  return hole;
}
