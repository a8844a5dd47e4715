/*
 * Lays walls along the edges of a square grid of nodes. The nodes a side are worked out from the
 * number of walls asked for, the edge walk turns them into coordinates, and each edge becomes a
 * wall tied to its two nodes. The builder of nodes alone works out the same side, so its nodes
 * fall where the wall ends would.
 */
#include "bench/drawing/wall_grid.h"

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"

// Gives the smallest side with enough edges: 10,000 members give 72, since 71 has 9,940 edges and
// 72 has 10,224. Zero or fewer give 2.
int64_t TevBenchGridSide(int64_t members) {
  int64_t side = 2;
  while (2 * side * (side - 1) < members) ++side;
  return side;
}

void TevBenchEachGridEdge(int64_t members, const std::function<void(double, double, double, double)>& add) {
  int64_t side = TevBenchGridSide(members);
  // Here i picks the grid line and j the step along it, so each edge comes once, lower end first;
  // TevBenchSlabGrid looks walls up by that first point.
  for (int64_t i = 0; i < side; ++i)
    for (int64_t j = 0; j + 1 < side; ++j) {
      add(4.0 * j, 4.0 * i, 4.0 * (j + 1), 4.0 * i);
      add(4.0 * i, 4.0 * j, 4.0 * i, 4.0 * (j + 1));
    }
}

std::unique_ptr<TevDrawing> TevBenchWallGrid(int64_t walls) {
  auto drawing = std::make_unique<TevDrawing>();
  TevBenchAddWallGrid(*drawing, walls);
  return drawing;
}

void TevBenchAddWallGridNodes(TevDrawing& drawing, int64_t walls) {
  int64_t side = TevBenchGridSide(walls);
  for (int64_t i = 0; i < side; ++i)
    for (int64_t j = 0; j < side; ++j) drawing.FindOrAddNode(4.0 * i, 4.0 * j);
}

void TevBenchAddWall(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  // Without its kind's record a wall would go to a node's others list and
  // join nothing.
  TevRegisterWallEntity();
  auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
  wall->SetPointXY(0, x0, y0);
  wall->SetPointXY(1, x1, y1);
  wall->thickness = 0.2;
  wall->delta = 0.1;
  wall->plasterThick = 0.02;
  wall->SetOptionFlags(TEV_OPT_PLASTER, true);
  wall->hatchPattern = 25047;
  wall->NormalizeDirection();
  wall->AssignHandle();
  // Straight in, on its nodes: the duplicate check of an interactive add
  // is not what is measured here.
  drawing.AddEntity(wall);
  for (int end = 0; end < 2; ++end) {
    // The link is made both ways, the wall's side first, because GetNode then supplies the node
    // that takes the wall in.
    wall->AttachPointToNode(end);
    wall->GetNode(end)->Attach(wall);
  }
}

void TevBenchAddWallGrid(TevDrawing& drawing, int64_t walls) {
  TevBenchEachGridEdge(walls, [&](double x0, double y0, double x1, double y1) {
    TevBenchAddWall(drawing, x0, y0, x1, y1);
  });
}
