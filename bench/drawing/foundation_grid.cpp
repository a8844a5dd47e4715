#include "bench/drawing/foundation_grid.h"

#include "bench/drawing/wall_grid.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "structure/foundation_entity.h"

std::unique_ptr<TevDrawing> TevBenchFoundationGrid(int64_t foundations) {
  // Without its kind's record a foundation would go to a node's others
  // list and join nothing.
  TevRegisterFoundationEntity();
  auto drawing = std::make_unique<TevDrawing>();
  auto add = [&](double x0, double y0, double x1, double y1) {
    auto* f = new TEV_FOUNDATION_ENTITY(drawing.get(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    f->thickness = 0.6, f->delta = 0.3;
    f->upperThickness = f->underThickness = 0.4;
    f->upperH1 = 0.3, f->upperH2 = 0.5, f->underH1 = f->underH2 = 0.3;
    f->height = 1;
    f->NormalizeDirection();
    f->AssignHandle();
    // Straight in, on its nodes: the duplicate check of an interactive add
    // is not what is measured here.
    drawing->AddEntity(f);
    for (int end = 0; end < 2; ++end) {
      f->AttachPointToNode(end);
      f->GetNode(end)->Attach(f);
    }
  };
  TevBenchEachGridEdge(foundations, add);
  return drawing;
}
