// Grips are squares of whole pixels about a point. A point far outside the
// window (a footing corner at 1e17 that the model check names and selects)
// or of no number has no pixel to show and draws no grip, rather than
// turning a screen coordinate no int holds into one.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "tests/model/model_doubles.h"

namespace {

// The view maps world to pixels 1:1 over a window of 200 by 100.
bool InsideReach(const RecordingView& view, int reach) {
  for (const RecordingView::Polyline& line : view.polylines)
    for (size_t i = 0; i + 1 < line.xy.size(); i += 2)
      if (line.xy[i] < -reach || line.xy[i] > 200 + reach || line.xy[i + 1] < -reach || line.xy[i + 1] > 100 + reach)
        return false;
  return true;
}

}  // namespace

TEST(FarGrips, AGripIsDrawnOnlyWhereAPixelOfItShows) {
  RecordingView view;
  view.SetNodeRadius(4);  // a grip reaches 4 + 2 pixels each way
  TEV_ENTITY::DrawGrip(view, {-3, 50});
  ASSERT_EQ(view.polylines.size(), 1u) << "a grip whose right side is in the window";
  EXPECT_EQ(view.polylines[0].xy, (std::vector<int>{-9, 44, 3, 44, 3, 56, -9, 56, -9, 44}));

  const double far[] = {1e17, -1e17, 2.3e13, -7.5, 207.5, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (double x : far) {
    SCOPED_TRACE(x);
    view.polylines.clear();
    TEV_ENTITY::DrawGrip(view, {x, 50});
    TEV_ENTITY::DrawGrip(view, {100, x - 50});
    EXPECT_TRUE(view.polylines.empty());
  }
}

// Every kind, moved far off the window, selected and drawn, draws nothing
// beyond what a window's pixels hold.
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
        EXPECT_TRUE(InsideReach(view, 1000)) << "a pixel far beyond the window";
      }
    }
  }
}
