// Loads chosen with a selection box of the idle window in the formwork
// plan: a box round a point load's arrow and texts takes it, and a
// crossing box (Shift held) takes a line load whose line it crosses but
// never a point load it only touches.
#include <gtest/gtest.h>

#include "model/drawing.h"
#include "platform/key_state.h"
#include "structure/load_entity.h"
#include "structure/structure_kinds.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"

namespace {

class LoadSelectionTest : public ModeTest {
 protected:
  LoadSelectionTest() {
    TevRegisterStructureKinds();
    Ready();
    drawing_.ToggleWorkingMode();  // loads show in the formwork plan only
    point_ = Place(TEV_LOAD_POINT, 20, 20, 0, 0);
    line_ = Place(TEV_LOAD_LINE, 40, 20, 60, 20);
  }
  TEV_LOAD_ENTITY* Place(int32_t type, double x0, double y0, double x1, double y1) {
    auto* load = new TEV_LOAD_ENTITY(&drawing_, type);
    load->SetPointXY(0, x0, y0);
    if (type == TEV_LOAD_LINE) load->SetPointXY(1, x1, y1);
    load->AssignHandle();
    drawing_.AddEntity(load);
    load->ComputeExtents();
    return load;
  }
  // A box from one corner to the other, each corner beyond the pick
  // aperture of every load (a click near one would pick it).
  void Box(double x1, double y1, double x2, double y2) {
    ClickAtPoint(x1, y1);
    ClickAtPoint(x2, y2);
  }

  TEV_LOAD_ENTITY* point_ = nullptr;
  TEV_LOAD_ENTITY* line_ = nullptr;
};

}  // namespace

TEST_F(LoadSelectionTest, ABoxRoundAPointLoadTakesItAndLeavesALineLoadItDoesNotHold) {
  Box(15, 15, 35, 30);
  EXPECT_TRUE(point_->Selected());
  EXPECT_FALSE(line_->Selected());
}

TEST_F(LoadSelectionTest, ACrossingBoxTakesALineLoadItCrossesButNoPointLoad) {
  Window().Input().OnKeyDown(TEV_VK_SHIFT);
  ASSERT_TRUE(Window().Input().Crossing());
  // Shift also squares points to the first one; these corners are exact.
  drawing_.Document()->header->orthoMode = 0;
  Box(45, 5, 50, 40);  // across the load line
  EXPECT_TRUE(line_->Selected());
  Box(5, 5, 20.1, 45);  // across the point load's arrow head
  EXPECT_FALSE(point_->Selected());
  Window().Input().OnKeyUp(TEV_VK_SHIFT);
}

TEST_F(LoadSelectionTest, LoadsAreNotTakenInTheArchitecturalPlan) {
  drawing_.ToggleWorkingMode();
  Box(10, 10, 90, 45);
  EXPECT_FALSE(point_->Selected());
  EXPECT_FALSE(line_->Selected());
}
