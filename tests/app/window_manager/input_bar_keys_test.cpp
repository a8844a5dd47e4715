// The input bar's keyboard road under a real window manager, driven by
// keys and mouse events that the X server itself routes (XTest): the
// floating bar is a window of its own, so a letter key typed over the plan
// has to bring the keyboard to it, and Enter or the mouse back in the plan
// has to return it to the frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <cmath>
#include <utility>
#include <vector>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "scene/camera_path_define_mode.h"
#include "scene/camera_path_entity.h"
#include "shell/document_windows.h"
#include "shell/input_bar.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"
#include "tests/app/test_application.h"
#include "tests/app/window_manager/program_under_manager.h"
#include "tests/app/window_manager/window_manager.h"
#include "tests/app/window_manager/x_hand.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/mode_stack.h"
#include "view/story_windows.h"

namespace {

constexpr int kSingleWall = 1044;
constexpr int kSnapToGrid = 1021;

class InputBarKeys : public TevProgramUnderManager {
 protected:
  void Initialised() override {
    ui_.SetFocusActiveDrawing([this] {
      if (CTevMainFrame* frame = app_->MainFrame()) frame->FocusActiveDrawing();
    });
  }

  // Under the manager, the program started as main starts it, a new
  // project's story window in the frame with a metre grid snapped to, the
  // bar floating beside the part of the plan the test draws in, the frame
  // active and a single wall begun.
  void StartWall() {
    ASSERT_NO_FATAL_FAILURE(StartProject());
    app_->MainFrame()->OnCommand(kSingleWall);
  }
  // The same without the wall.
  void StartProject() {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    bar_ = frame_->Dock(TEV_BAR_INPUT);
    ASSERT_NE(bar_, nullptr);
    app_->MainFrame()->OnCommand(TEV_CMD_NEW_PROJECT);
    TevProject* project = app_->MainFrame()->CurrentProject();
    ASSERT_NE(project, nullptr);
    graph_ = app_->StoryWindows()->WindowOf(*project->GetStory(0));
    ASSERT_NE(graph_, nullptr);
    graph_->Aids().lockToNodes = 0;
    graph_->Aids().gridX = graph_->Aids().gridY = 1;
    app_->MainFrame()->OnCommand(kSnapToGrid);
    frame_->FloatBar(TEV_BAR_INPUT, 900, 700);
    ASSERT_TRUE(TevWaitFor([this] { return TevOnScreen(*frame_) && TevOnScreen(*bar_); }, 10000));
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph_->Host());
    ASSERT_NE(surface, nullptr);
    area_ = surface->focusProxy();
    TevSettle(300);
    graph_->Viewport().ZoomWindow(-1, -1, 11, 8);
    frame_->raise();
    frame_->activateWindow();
    ASSERT_TRUE(TevWaitFor([this] { return frame_->isActiveWindow(); }, 10000)) << "the manager activates the frame";
  }
  // The screen pixel of a world point of the drawing.
  QPoint Pixel(CTevGraphWindow& graph, double x, double y) {
    double px, py;
    graph.Screen().WorldToScreen(x, y, &px, &py);
    return hand_.OnScreen(*area_, QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))));
  }
  // The user moves the mouse to a world point, through a few pixels on
  // the way as a hand does.
  void MoveTo(CTevGraphWindow& graph, double x, double y) {
    QPoint to = Pixel(graph, x, y);
    for (int step = 3; step >= 0; --step) {
      hand_.MoveTo(to + QPoint(step * 4, step * 3));
      TevSettle(40);
    }
  }
  // The box has the keyboard: its window is the active one and the box
  // its focus.
  bool BarHasKeyboard(int box) {
    auto* bar = dynamic_cast<TevQtDialogWindow*>(app_->MainFrame()->InputDialog().Window());
    QWidget* edit = bar ? bar->ItemWidget(CTevInputDialog::BoxId(box)) : nullptr;
    return edit && bar_->isActiveWindow() && QApplication::focusWidget() == edit;
  }
  bool FrameHasKeyboard() { return frame_->isActiveWindow() && QApplication::focusWidget() == area_; }
  const TevInputLocks& Locks(CTevGraphWindow& graph) { return graph.Input().InputLocks(); }

  CTevGraphWindow* graph_ = nullptr;
  QDockWidget* bar_ = nullptr;
  QWidget* area_ = nullptr;
};

// The user starts a wall with a click, types its length and its angle with
// the mouse resting over the plan, and clicks again: the wall is 5 m long
// and runs straight up, whatever the mouse's own point.
TEST_F(InputBarKeys, TypedLengthAndAngleDrawTheWallUnderOpenboxScreenshot) {
  ASSERT_NO_FATAL_FAILURE(StartWall());
  CTevGraphWindow* graph = graph_;
  MoveTo(*graph, 2, 1);
  hand_.Click();
  TevSettle(200);
  ASSERT_EQ(graph->Modes().Main()->pointCount, 1) << "the wall's first point";
  MoveTo(*graph, 4.3, 2.6);

  hand_.Type("l");
  ASSERT_TRUE(TevWaitFor([&] { return BarHasKeyboard(TEV_INPUT_L); }, 5000))
      << "the letter key puts the keyboard into the L box";
  hand_.Type("5\n");
  EXPECT_TRUE(Locks(*graph).locked[TEV_INPUT_L]);
  EXPECT_EQ(Locks(*graph).value[TEV_INPUT_L], 5);
  ASSERT_TRUE(TevWaitFor([&] { return FrameHasKeyboard(); }, 5000)) << "Enter gives the keyboard back to the plan";

  hand_.Type("a");
  ASSERT_TRUE(TevWaitFor([&] { return BarHasKeyboard(TEV_INPUT_A); }, 5000))
      << "the letter key puts the keyboard into the A box";
  hand_.Type("90\n");
  EXPECT_TRUE(Locks(*graph).locked[TEV_INPUT_A]);
  EXPECT_EQ(Locks(*graph).value[TEV_INPUT_A], 90);
  ASSERT_TRUE(TevWaitFor([&] { return FrameHasKeyboard(); }, 5000)) << "Enter gives the keyboard back to the plan";

  MoveTo(*graph, 2.6, 4.2);
  hand_.Click();
  TevSettle(300);
  std::vector<TEV_WALL_ENTITY*> walls;
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(graph->Drawing().Entities())) walls.push_back(wall);
  ASSERT_EQ(walls.size(), 1u);
  const TEV_NODE* start = walls[0]->GetNode(0);
  const TEV_NODE* end = walls[0]->GetNode(1);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(end, nullptr);
  // From (2, 1), 5 m at 90 degrees: (2, 6).
  EXPECT_NEAR(start->x, 2, 1e-9);
  EXPECT_NEAR(start->y, 1, 1e-9);
  EXPECT_NEAR(end->x, 2, 1e-9);
  EXPECT_NEAR(end->y, 6, 1e-9);
  EXPECT_NEAR(std::hypot(end->x - start->x, end->y - start->y), 5, 1e-9);

  QImage screen = TevStillScreen(10000);
  ASSERT_FALSE(screen.isNull()) << "the screen keeps changing";
  TevSaveScreenshot(screen, "input_bar_typed_wall.png");
}

// A letter key sends the keyboard into its box; the user changes their
// mind and moves the mouse in the plan, and the keys reach the plan again.
TEST_F(InputBarKeys, AMouseMoveInThePlanTakesTheKeyboardBackUnderOpenboxScreenshot) {
  ASSERT_NO_FATAL_FAILURE(StartWall());
  CTevGraphWindow* graph = graph_;
  MoveTo(*graph, 3, 2);
  ASSERT_TRUE(FrameHasKeyboard()) << "the new story window has the keyboard, unclicked";
  hand_.Type("x");
  ASSERT_TRUE(TevWaitFor([&] { return BarHasKeyboard(TEV_INPUT_X); }, 5000))
      << "the letter key puts the keyboard into the X box";

  MoveTo(*graph, 5, 3);
  ASSERT_TRUE(TevWaitFor([&] { return FrameHasKeyboard(); }, 5000)) << "the mouse in the plan takes the keyboard back";
  // A digit now is no part of the box.
  hand_.Type("7\n");
  EXPECT_FALSE(Locks(*graph).locked[TEV_INPUT_X]);
  // The readouts follow the mouse again: x of (5, 3).
  EXPECT_EQ(app_->MainFrame()->InputDialog().Window()->ItemText(TEV_IDC_INPUT_X), "5.000");

  QImage screen = TevStillScreen(10000);
  ASSERT_FALSE(screen.isNull()) << "the screen keeps changing";
  TevSaveScreenshot(screen, "input_bar_keyboard_back.png");
}

// A camera path recorded with the hand: the preview opens beside the
// plan, not over it; four clicks in the plan and Enter end the path at
// once, the keys being the clicked points.
TEST_F(InputBarKeys, EnterEndsACameraPathOfFourKeysAtOnceUnderOpenboxScreenshot) {
  ASSERT_NO_FATAL_FAILURE(StartProject());
  CTevGraphWindow* graph = graph_;
  app_->MainFrame()->OnCommand(TEV_CMD_DEFINE_CAMERA_PATH);
  TevSettle(300);
  ASSERT_FALSE(app_->DocumentWindows()->Renders().empty()) << "the recording's preview";
  CTevRenderChild& preview = *app_->DocumentWindows()->Renders().back();
  ASSERT_NE(preview.Window(), nullptr);
  EXPECT_FALSE(preview.Window()->IsMaximized()) << "the plan stays in reach";
  const std::vector<std::pair<double, double>> keys{{8, 1}, {8, 3}, {9, 5}, {10, 6}};
  for (auto [x, y] : keys) {
    MoveTo(*graph, x, y);
    hand_.Click();
    TevSettle(150);
  }
  QImage recording = TevStillScreen(10000);
  if (!recording.isNull()) TevSaveScreenshot(recording, "camera_path_recorded_by_hand.png");
  hand_.Type("\n");
  TevSettle(300);
  std::vector<TEV_CAMERA_PATH_ENTITY*> paths;
  for (auto* p : TevEntitiesOf<TEV_CAMERA_PATH_ENTITY>(graph->Drawing().Entities())) paths.push_back(p);
  ASSERT_EQ(paths.size(), 1u) << "the first Enter ends the path";
  ASSERT_EQ(paths[0]->Keys().size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_NEAR(paths[0]->Keys()[i].x, keys[i].first, 1e-9);
    EXPECT_NEAR(paths[0]->Keys()[i].y, keys[i].second, 1e-9);
  }
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  EXPECT_TRUE(app_->DocumentWindows()->Renders().empty()) << "the preview closed with the recording";
  QImage screen = TevStillScreen(10000);
  ASSERT_FALSE(screen.isNull()) << "the screen keeps changing";
  TevSaveScreenshot(screen, "camera_path_ended_with_enter.png");
}

}  // namespace
