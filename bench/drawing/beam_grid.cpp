/*
 * Builds the beam-and-column stories used by the drawing benchmarks, and floor slabs to lay over
 * them. The fill makes the column at every node first, then the beams between neighbouring nodes,
 * with a wall beside each beam if asked. The slab step runs afterwards on a filled drawing: it
 * reads the grid size back from the beams and finds each bay's four beams by their midpoints.
 */
#include "bench/drawing/beam_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "bench/drawing/wall_grid.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"

namespace {

void FillGrid(TevDrawing* drawing, int64_t beams, bool walls) {
  // Without their kinds' records beams and columns would go to a node's
  // others list and neither join nor cut.
  TevRegisterStructureKinds();
  // Smallest grid with enough beams: for 100, side 7 gives 84 and side 8 gives 112, so 112 are
  // made. Anything up to 4 gives side 2.
  int64_t side = 2;
  while (2 * side * (side - 1) < beams) ++side;
  auto beam = [&](double x0, double y0, double x1, double y1) {
    auto* b = new TEV_BEAM_ENTITY(drawing, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
    b->SetPointXY(0, x0, y0);
    b->SetPointXY(1, x1, y1);
    b->thickness = 0.25;
    b->delta = 0.125;
    b->height = 0.5;
    b->NormalizeDirection();
    b->AssignHandle();
    // Straight in, on its nodes: the duplicate check of an interactive add
    // is not what is measured here.
    drawing->AddEntity(b);
    // The link goes both ways: the beam end takes its node first, since GetNode is then used to
    // enter the beam in that node's lists.
    for (int end = 0; end < 2; ++end) {
      b->AttachPointToNode(end);
      b->GetNode(end)->Attach(b);
    }
    if (walls) TevBenchAddWall(*drawing, x0, y0, x1, y1);
  };
  for (int64_t i = 0; i < side; ++i)
    for (int64_t j = 0; j < side; ++j) {
      auto* column = new TEV_COLUMN_ENTITY(drawing);
      column->origin = {5.0 * i, 5.0 * j};
      column->xLength = column->yLength = 0.4;
      column->deltaX = column->deltaY = 0.2;
      if (walls) {
        column->plasterThickness = 0.02;
        column->SetOptionFlags(TEV_OPT_PLASTER, true);
      }
      column->BuildOutline();
      column->AssignHandle();
      drawing->AddEntity(column);
      TEV_NODE* node = drawing->FindOrAddNode(5.0 * i, 5.0 * j);
      column->nodeIds = {node->number};
      node->Attach(column);
    }
  // Each pass adds one beam along x and one along y: i = 1, j = 0 gives (0,5)-(5,5) and
  // (5,0)-(5,5).
  for (int64_t i = 0; i < side; ++i)
    for (int64_t j = 0; j + 1 < side; ++j) {
      beam(5.0 * j, 5.0 * i, 5.0 * (j + 1), 5.0 * i);
      beam(5.0 * i, 5.0 * j, 5.0 * i, 5.0 * (j + 1));
    }
}

std::unique_ptr<TevDrawing> Grid(int64_t beams, bool walls, TevProjectCounters* counters = nullptr) {
  auto drawing = std::make_unique<TevDrawing>(counters);
  FillGrid(drawing.get(), beams, walls);
  return drawing;
}

}  // namespace

void TevBenchFillFramedGrid(TevDrawing& drawing, int64_t beams) { FillGrid(&drawing, beams, true); }

std::unique_ptr<TevDrawing> TevBenchBeamGrid(int64_t beams, TevProjectCounters* counters) {
  return Grid(beams, false, counters);
}

std::unique_ptr<TevDrawing> TevBenchFramedGrid(int64_t beams) { return Grid(beams, true); }

std::vector<TEV_SLAB_ENTITY*> TevBenchAddBaySlabs(TevDrawing& drawing, int64_t count) {
  std::map<std::pair<long, long>, TEV_ENTITY*> beams;  // by midpoint, in decimetres
  // Rounding to whole decimetres makes keys exact to compare: the beam (0,0)-(5,0) has midpoint
  // (2.5, 0) and key (25, 0).
  auto key = [](double x, double y) { return std::make_pair(std::lround(x * 10), std::lround(y * 10)); };
  double extent = 0;
  for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities())) {
    beams[key((beam->X[0] + beam->X[1]) / 2, (beam->Y[0] + beam->Y[1]) / 2)] = beam;
    extent = std::max({extent, beam->X[1], beam->Y[1]});
  }
  // The grid must start at the origin with 5 m bays: an extent of 35 gives 7 bays a side. Without
  // beams there are none, and no slab is made.
  const int64_t bays = std::lround(extent / 5);
  if (count < 0) count = bays * bays;
  std::vector<TEV_SLAB_ENTITY*> slabs;
  for (int64_t k = 0; k < count && k < bays * bays; ++k) {
    const double x1 = 5.0 * (k % bays), y1 = 5.0 * (k / bays), h = 2.5;
    auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
    slab->AssignHandle();
    drawing.AddEntity(slab);
    slab->AddPoints(4);
    slab->SetPointXY(0, x1, y1);
    slab->SetPointXY(1, x1 + 5, y1);
    slab->SetPointXY(2, x1 + 5, y1 + 5);
    slab->SetPointXY(3, x1, y1 + 5);
    slab->workType = 1;
    slab->thickness = 0.12;
    slab->ComputeExtents();
    // A missing beam makes at() throw.
    for (GeoPoint2 middle : {GeoPoint2{x1 + h, y1}, GeoPoint2{x1 + 5, y1 + h}, GeoPoint2{x1 + h, y1 + 5},
                             GeoPoint2{x1, y1 + h}})
      slab->AddParent(beams.at(key(middle.x, middle.y)), true);
    slabs.push_back(slab);
  }
  return slabs;
}
