// Closing the project on the desktop: what the frame shows of the closed
// drawing goes with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <string>

#include "shell/input_bar.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "view/graph_window.h"
#include "view/input_router.h"

namespace {

constexpr int kSingleWall = 1044;

class ProjectCloseDesktop : public TevDesktopTest {
 protected:
  std::string BoxText(int box) { return frame_->InputDialog().Window()->ItemText(CTevInputDialog::BoxId(box)); }
};

// The entity pane named the wall under the mouse and the bar's boxes read
// the mouse's point; after "Projeyi Kapat" both are as they were before
// any project was open.
TEST_F(ProjectCloseDesktop, TheEntityPaneAndTheInputBarReadoutsGoWithTheProject) {
  // What the frame shows before the project is made.
  std::string startBoxes[TEV_INPUT_BOXES], startEntity = "?";
  CTevGraphWindow* graph = NewProjectWindow([&] {
    for (int box = 0; box < TEV_INPUT_BOXES; ++box) startBoxes[box] = BoxText(box);
    startEntity = frame_->EntityInfoText();
  });
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(startEntity, "");
  graph->Viewport().ZoomWindow(-1, -1, 9, 6);
  QWidget* area = TevDrawingArea(*graph);
  Trigger(kSingleWall);
  TevClickAt(area, *graph, 1, 1);
  TevClickAt(area, *graph, 5, 1);
  // The mouse comes to rest on the wall: the timer names it.
  TevMouseTo(area, *graph, 3, 2);
  TevMouseTo(area, *graph, 3, 1);
  for (int tick = 0; tick < 4; ++tick) graph->Input().OnTimer(TEV_GRAPH_TIMER_ID);
  ASSERT_NE(frame_->EntityInfoText(), "") << "the pane names the wall";
  ASSERT_NE(frame_->EntityInfoText(), "BOŞ") << "the pane names the wall";
  // (3, 1) within a pixel: the idle window snaps to no grid.
  ASSERT_NEAR(std::stod("0" + BoxText(TEV_INPUT_X)), 3, 0.02) << "the X box reads the mouse";
  ASSERT_NEAR(std::stod("0" + BoxText(TEV_INPUT_Y)), 1, 0.02) << "the Y box reads the mouse";

  // The drawing changed: its close question is answered No.
  TevRunAnsweringBoxes([this] { ChooseFromMenu(TEV_CMD_CLOSE_PROJECT); }, QMessageBox::No);
  ASSERT_EQ(frame_->CurrentProject(), nullptr);
  EXPECT_EQ(frame_->EntityInfoText(), startEntity);
  for (int box = 0; box < TEV_INPUT_BOXES; ++box) EXPECT_EQ(BoxText(box), startBoxes[box]) << "box " << box;
}

}  // namespace
