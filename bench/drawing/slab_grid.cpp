/*
 * Builds slabs on walls that are made first, since a slab takes its reference node and its parents
 * from walls already attached to their nodes. The grid finds each room's four walls through a map
 * keyed by first point and direction, while the single room makes its own four and then sets the
 * waffle fields. Both pass the walls to the same helper as bottom, left, top, right.
 */
#include "bench/drawing/slab_grid.h"

#include <map>
#include <tuple>

#include "bench/drawing/wall_grid.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

TEV_SLAB_ENTITY* AddBenchSlab(TevDrawing& drawing, TEV_ENTITY* bottom, TEV_ENTITY* left, TEV_ENTITY* top,
                              TEV_ENTITY* right) {
  auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
  slab->AssignHandle();
  drawing.AddEntity(slab);
  for (TEV_ENTITY* member : {bottom, left, top, right}) slab->AddParent(member, true);
  // The bottom wall must be on its nodes by now, as its first node becomes the slab's reference
  // node.
  slab->refNode = bottom->nodeIds[0];
  slab->refSide = 0;
  return slab;
}

TEV_WALL_ENTITY* AddBenchWall(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
  wall->SetPointXY(0, x0, y0);
  wall->SetPointXY(1, x1, y1);
  wall->thickness = 0.2;
  wall->delta = 0.1;
  wall->NormalizeDirection();
  wall->AssignHandle();
  drawing.AddEntity(wall);
  for (int end = 0; end < 2; ++end) {
    wall->AttachPointToNode(end);
    wall->GetNode(end)->Attach(wall);
  }
  return wall;
}

}  // namespace

std::unique_ptr<TevDrawing> TevBenchSlabGrid(int64_t side) {
  TevRegisterSlabEntity();
  // Makes the wall grid come out at side + 1 nodes a side: 2 rooms a side ask for 12 walls, which
  // 3 nodes a side meet exactly.
  int64_t walls = 2 * (side + 1) * side;
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(walls);
  // The walls by their first point and direction (0 along x, 1 along y).
  std::map<std::tuple<int64_t, int64_t, int>, TEV_ENTITY*> at;
  // Walked before the first slab is added, so the items are the grid's walls.
  for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
    auto* wall = static_cast<TEV_ENTITY*>(n->item);
    // Rounds to the nearest grid line: x = 8 gives 2.5, cut to 2.
    int64_t i = static_cast<int64_t>(wall->X[0] / 4 + 0.5), j = static_cast<int64_t>(wall->Y[0] / 4 + 0.5);
    at[{i, j, wall->Y[0] == wall->Y[1] ? 0 : 1}] = wall;
  }
  for (int64_t i = 0; i < side; ++i)
    for (int64_t j = 0; j < side; ++j)
      AddBenchSlab(*drawing, at[{i, j, 0}], at[{i, j, 1}], at[{i, j + 1, 0}], at[{i + 1, j, 1}]);
  return drawing;
}

TEV_SLAB_ENTITY* TevBenchWaffleRoom(TevDrawing& drawing, double size) {
  TevRegisterWallEntity();
  TevRegisterSlabEntity();
  TEV_WALL_ENTITY* bottom = AddBenchWall(drawing, 0, 0, size, 0);
  TEV_WALL_ENTITY* left = AddBenchWall(drawing, 0, 0, 0, size);
  TEV_WALL_ENTITY* top = AddBenchWall(drawing, 0, size, size, size);
  TEV_WALL_ENTITY* right = AddBenchWall(drawing, size, 0, size, size);
  TEV_SLAB_ENTITY* slab = AddBenchSlab(drawing, bottom, left, top, right);
  slab->constructionType = TEV_SLAB_WAFFLE;
  auto& r = slab->ribDoubles;
  r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.6;
  r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.5;
  r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.1;
  // Positions in the order AddBenchSlab adds the parents: 0 is the bottom wall, 1 the left.
  slab->referenceMembers = {0, 1};
  return slab;
}
