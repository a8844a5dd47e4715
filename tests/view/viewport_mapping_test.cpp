// The zoom of a viewport of the document's view mapping, and the
// client size it records there.
#include <gtest/gtest.h>

#include "core/dxf_document.h"
#include "core/view_matrix.h"
#include "tests/view/view_test_support.h"

namespace {

class ViewportMappingTest : public ViewTest {
 protected:
  ViewState& View() { return *drawing_.Document()->view; }
};

}  // namespace

TEST_F(ViewportMappingTest, TheClientSizeIsRecorded) {
  Window().Viewport().StoreClientSize();
  EXPECT_EQ(View().clientWidth, 100);
  EXPECT_EQ(View().clientHeight, 50);
}

TEST_F(ViewportMappingTest, AMissingViewportIsRefusedAndNothingChanges) {
  CTevGraphWindow& w = Window();
  // One index below the range, the first one past the viewports in use, and one past
  // VIEW_MAX_VIEWPORTS.
  for (int index : {-1, View().viewportCount, VIEW_MAX_VIEWPORTS + 3})
    EXPECT_EQ(w.Viewport().SetViewportZoom(index, {0, 0, 10, 10}, 2), -1) << index;
  // A refused call must not have switched on the zoom of a viewport that does exist.
  for (int i = 0; i < View().viewportCount; ++i)
    EXPECT_EQ(View().viewports[static_cast<size_t>(i)]->zoomOn, 0);
}

TEST_F(ViewportMappingTest, TheWindowCentreComesToTheViewCentreAndDistancesGrow) {
  CTevGraphWindow& w = Window();
  ASSERT_GT(View().viewportCount, 0) << "a document has its active viewport";
  DxfViewport& v = *View().viewports[0];
  // Kept apart from the zoomed window's centre (20, 15), so that the mapping has to move points as
  // well as scale them.
  v.viewCentre = {50, 25};
  ASSERT_EQ(w.Viewport().SetViewportZoom(0, {10, 10, 30, 20}, 2), 0);
  EXPECT_EQ(v.zoomOn, 1);
  EXPECT_EQ(v.zoomScale, 2);
  struct Case { GeoPoint3 world, shown; };
  // The first case is the window's centre itself. One metre to its right doubles to 2, giving x =
  // 52, and 5 metres below it double to 10, giving y = 15.
  for (Case c : {Case{{20, 15, 0}, {50, 25, 0}}, Case{{21, 15, 0}, {52, 25, 0}}, Case{{20, 10, 0}, {50, 15, 0}}}) {
    GeoPoint3 shown, back;
    ViewTransformPoint(v.zoomMatrix, c.world, &shown);
    EXPECT_NEAR(shown.x, c.shown.x, 1e-9);
    EXPECT_NEAR(shown.y, c.shown.y, 1e-9);
    ViewTransformPoint(v.zoomInverse, shown, &back);
    EXPECT_NEAR(back.x, c.world.x, 1e-9) << "the inverse takes it back";
    EXPECT_NEAR(back.y, c.world.y, 1e-9);
  }
}
