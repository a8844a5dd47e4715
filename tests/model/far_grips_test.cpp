// Grips are squares of whole pixels about a point. A point whose screen
// coordinate no pixel can hold (a footing corner at 1e17 that the model
// check names and selects, beyond a billion pixels) or of no number draws
// no grip, rather than turning a coordinate no int holds into one; a point
// off the window but within that reach is drawn, and the canvas clips it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "tests/model/model_doubles.h"

namespace {

// The view maps world to pixels 1:1. Whether every pixel drawn is within a
// billion pixels and a grip of the origin.
bool InsideReach(const RecordingView& view) {
  constexpr long long kReach = 1000000000LL + 1000;
  for (const RecordingView::Polyline& line : view.polylines)
    for (int v : line.xy)
      if (v < -kReach || v > kReach) return false;
  return true;
}

}  // namespace

TEST(FarGrips, AGripIsDrawnOnlyWhereAPixelCanHoldIt) {
  RecordingView view;
  view.SetNodeRadius(4);  // a grip reaches 4 + 2 pixels each way
  TEV_ENTITY::DrawGrip(view, {-3, 50});
  TEV_ENTITY::DrawGrip(view, {5e8, -4e8});
  ASSERT_EQ(view.polylines.size(), 2u) << "points a pixel can hold, in the window or off it";
  EXPECT_EQ(view.polylines[0].xy, (std::vector<int>{-9, 44, 3, 44, 3, 56, -9, 56, -9, 44}));
  const int x = 500000000, y = -400000000;
  EXPECT_EQ(view.polylines[1].xy, (std::vector<int>{x - 6, y - 6, x + 6, y - 6, x + 6, y + 6, x - 6, y + 6, x - 6, y - 6}));

  const double far[] = {1e17, -1e17, 2.3e13, -3e9, std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double v : far) {
    SCOPED_TRACE(v);
    view.polylines.clear();
    TEV_ENTITY::DrawGrip(view, {v, 50});
    TEV_ENTITY::DrawGrip(view, {100, v});
    EXPECT_TRUE(view.polylines.empty());
  }
}

// Every kind, moved far off the window, selected and drawn, draws no pixel
// beyond that reach.
TEST(FarGrips, AFarSelectedEntityOfEveryKindDrawsNoPixelOutOfReach) {
  for (const TevKindRecord* record : TevEntityKinds()) {
    if (!record->makeFilled) continue;
    for (const TevKindCode& code : record->codes) {
      for (double offset : {1e17, -2.3e13}) {
        SCOPED_TRACE(record->className + " kind " + std::to_string(code.kind) + " at " + std::to_string(offset));
        TevDrawing drawing;
        TEV_ENTITY* e = record->makeFilled(&drawing, code);
        ASSERT_NE(e, nullptr);
        for (int i = 0; i < e->PointCount(); ++i) e->SetPoint(i, offset + 2 * i, offset - i, 0);
        e->AssignHandle();
        drawing.AddEntity(e);
        e->OnAdded();
        e->SetStateFlags(TEV_STATE_SELECTED, true);
        RecordingView view;
        view.SetNodeRadius(4);
        e->Draw(view);
        e->DrawGrips(view);
        EXPECT_TRUE(InsideReach(view)) << "a pixel beyond what a pixel can hold";
      }
    }
  }
}
