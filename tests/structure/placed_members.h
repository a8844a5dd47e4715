#pragma once
// Members placed on a drawing as the structural fixtures place them: a
// beam on its two points, a rectangular column centred on its node and a
// wall, with their outlines built; a regeneration joins them at nodes.
#include <vector>

#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"

// Members placed on a drawing's nodes as the fixtures below place them.
inline TEV_BEAM_ENTITY* TevPlaceBeam(TevDrawing& drawing, double x0, double y0, double x1, double y1,
                                     int subtype = TEV_BEAM_SUBTYPE_BEAM) {
  auto* beam = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, subtype);
  beam->SetPointXY(0, x0, y0);
  beam->SetPointXY(1, x1, y1);
  beam->thickness = 0.25;
  beam->delta = 0.125;
  beam->height = 0.5;
  beam->NormalizeDirection();
  beam->AssignHandle();
  beam->AddToDrawing(&drawing);
  beam->ComputeExtents();
  beam->RebuildOutline();
  return beam;
}

// A continuous foundation on its two points: a 0.5 stem of the height
// with 0.4 projections 0.3 high at their edges and 0.4 at the stem.
inline TEV_FOUNDATION_ENTITY* TevPlaceStripFoundation(TevDrawing& drawing, double x0, double y0, double x1,
                                                      double y1, double height) {
  auto* f = new TEV_FOUNDATION_ENTITY(&drawing, TEV_TYPE_FOUNDATION);
  f->SetPointXY(0, x0, y0);
  f->SetPointXY(1, x1, y1);
  f->thickness = 0.5, f->delta = 0.25, f->height = height;
  f->upperThickness = f->underThickness = 0.4;
  f->upperH1 = f->underH1 = 0.3;
  f->upperH2 = f->underH2 = 0.4;
  f->NormalizeDirection();
  f->AssignHandle();
  f->AddToDrawing(&drawing);
  f->AttachToNodes();
  f->RebuildOutline();
  return f;
}

// The bars a design leaves in a foundation beam: 4 x 16 bottom, 3 x 14
// top, 2 x 16 bent up, 2 x 14 over each support, stirrups 10 every 20 cm
// and footing bars 12 every 20 cm.
inline void TevGiveFoundationBars(TEV_FOUNDATION_ENTITY& f) {
  TevBeamRebar& b = f.rebar.beam;
  b.spanTop = {16, 4, 1};
  b.spanBottomDiameter = 14, b.spanBottomCount = 3;
  b.bentBottom = {16, 2, 1};
  b.extraTop0 = b.extraTop1 = {14, 2, 1};
  b.stirrupDiameter = 10, b.stirrupSpacing = 20;
  f.rebar.slabDiameter = 12, f.rebar.slabSpacing = 20;
}

// A 30 x 50 tie beam on its two points.
inline TEV_BEAM_ENTITY* TevPlaceTieBeam(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  auto* tie = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
  tie->SetPointXY(0, x0, y0);
  tie->SetPointXY(1, x1, y1);
  tie->thickness = 0.30, tie->delta = 0.15, tie->height = 0.50;
  tie->NormalizeDirection();
  tie->AssignHandle();
  tie->AddToDrawing(&drawing);
  tie->RebuildOutline();
  return tie;
}

// A rectangular column xLength by yLength centred on its node.
inline TEV_COLUMN_ENTITY* TevPlaceColumn(TevDrawing& drawing, double x, double y, double xLength = 0.4,
                                         double yLength = 0.4) {
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  column->origin = {x, y};
  column->xLength = xLength;
  column->yLength = yLength;
  column->deltaX = xLength / 2;
  column->deltaY = yLength / 2;
  column->upperElevation = 0;
  column->elevation = 0;
  column->BuildOutline();
  column->AddToDrawing(&drawing);
  column->AttachToNodes();
  return column;
}

inline TEV_WALL_ENTITY* TevPlaceWall(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
  wall->SetPointXY(0, x0, y0);
  wall->SetPointXY(1, x1, y1);
  wall->thickness = 0.2;
  wall->delta = 0.1;
  wall->height = 2.3;
  wall->elevation = 0;
  wall->NormalizeDirection();
  wall->AssignHandle();
  wall->AddToDrawing(&drawing);
  wall->RebuildOutline();
  return wall;
}

// A floor slab on the rectangle (its outline as given, not regenerated),
// a child of each support.
inline TEV_SLAB_ENTITY* TevPlaceRectSlab(TevDrawing& drawing, double x1, double y1, double x2, double y2,
                                         const std::vector<TEV_ENTITY*>& supports = {}) {
  auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
  slab->AssignHandle();
  drawing.AddEntity(slab);
  slab->AddPoints(4);
  slab->SetPointXY(0, x1, y1);
  slab->SetPointXY(1, x2, y1);
  slab->SetPointXY(2, x2, y2);
  slab->SetPointXY(3, x1, y2);
  for (TEV_ENTITY* support : supports)
    if (support) slab->AddParent(support, true);
  return slab;
}
