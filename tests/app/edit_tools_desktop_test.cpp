// The editing tools on the desktop: the program's frame, its menu and the
// real drawing surface driven with mouse events, as a user works.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "annotation/annotation_kinds.h"
#include "annotation/line_entity.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/move_mode.h"
#include "tools/tool_registration.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {

constexpr int kWallMultiCommand = 1043;

struct PlanSegment {
  double x0, y0, x1, y1;
  auto operator<=>(const PlanSegment&) const = default;
};

// The walls and lines of the window's drawing as segments between their
// points: the objects an undo brings back are new copies, their places
// are what tells.
std::set<PlanSegment> PlanSegments(CTevGraphWindow& graph) {
  std::set<PlanSegment> found;
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(graph.Drawing().Entities()))
    found.insert({wall->X[0], wall->Y[0], wall->X[1], wall->Y[1]});
  for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(graph.Drawing().Entities()))
    found.insert({line->X[0], line->Y[0], line->X[1], line->Y[1]});
  return found;
}

std::set<PlanSegment> Shifted(const std::set<PlanSegment>& segments, double dx, double dy) {
  std::set<PlanSegment> shifted;
  for (const PlanSegment& s : segments) shifted.insert({s.x0 + dx, s.y0 + dy, s.x1 + dx, s.y1 + dy});
  return shifted;
}

// The steps a user can undo now (a step's later records are not counted).
int UndoSteps(CTevGraphWindow& graph) {
  TevUndoList& list = graph.Drawing().UndoList();
  int steps = 0;
  for (int i = 0; i < list.Position(); ++i) steps += list.At(i)->place == 0;
  return steps;
}

class EditToolsDesktop : public TevDesktopTest {
 protected:
  // A new project's story window in the frame at a desktop's size, with
  // a metre grid snapped to and no capture to nodes, zoomed so the plan
  // fills it.
  CTevGraphWindow* NewStoryWindow() {
    Start();
    for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
    TevRegisterAnnotationKinds();
    TevRegisterElementKinds();
    TevRegisterElementModes();
    TevRegisterSmallModes();
    TevRegisterTools();
    window_->showNormal();
    window_->setGeometry(0, 0, 1280, 800);
    TevByteView wall = TevGS().Wall();
    wall.SetDouble(TevWallSettings::Thickness, 0.3);
    wall.SetDouble(TevWallSettings::Offset, 0);
    Trigger(TEV_CMD_NEW_PROJECT);
    TevProject* project = frame_->CurrentProject();
    if (!project) return nullptr;
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project->GetStory(0));
    if (!graph) return nullptr;
    graph->Aids().lockToNodes = 0;
    graph->Aids().gridX = graph->Aids().gridY = 1;
    Trigger(1021);  // snap to the grid, as the user turns it on
    graph->ZoomWindow(-1, -1, 15, 10);
    return graph;
  }
  // The command from its menu, as the user picks it.
  void ChooseFromMenu(int command) {
    QMenu* menu = nullptr;
    QAction* item = TevFindMenuAction(window_->menuBar(), command, &menu);
    ASSERT_NE(item, nullptr) << command;
    emit menu->aboutToShow();
    ASSERT_TRUE(item->isEnabled()) << command;
    item->trigger();
    QApplication::processEvents();
  }
  QImage Backing(CTevGraphWindow& graph) {
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
    return surface ? surface->Backing() : QImage();
  }
};

// Two walls drawn and a line placed, all three taken in a selection window,
// moved from the menu's "Taşı" with a base click and a target click: the
// outlines follow the mouse, the move is one undo step and the Undo
// command puts them back.
TEST_F(EditToolsDesktop, MoveDragsTheSelectionAndUndoesInOneStepScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  ChooseFromMenu(kWallMultiCommand);
  TevClickAt(area, *graph, 1, 1);
  TevClickAt(area, *graph, 7, 1);
  TevClickAt(area, *graph, 7, 5);
  TevRightClickAt(area, *graph, 7, 5);
  QApplication::processEvents();
  if (graph->MainMode() != graph->DefaultMode()) TevRightClickAt(area, *graph, 7, 5);
  ASSERT_EQ(graph->MainMode(), graph->DefaultMode());
  {
    auto* line = new TEV_LINE_ENTITY(&graph->Drawing());
    line->SetPointXY(0, 2, 3);
    line->SetPointXY(1, 5, 4);
    line->color = 1;
    line->AssignHandle();
    graph->Drawing().AddEntity(line);
    line->AttachToNodes();
    line->UpdateFromNodes();
    graph->Repaint(line->box);
  }
  const std::set<PlanSegment> plan = PlanSegments(*graph);
  ASSERT_EQ(plan, (std::set<PlanSegment>{{1, 1, 7, 1}, {7, 1, 7, 5}, {2, 3, 5, 4}})) << "two walls and the line";

  // A selection window around the three, from an empty corner.
  TevClickAt(area, *graph, 0, 0);
  TevClickAt(area, *graph, 8, 6);
  EXPECT_EQ(graph->SelectedEntities().size(), 3u);

  ChooseFromMenu(TEV_CMD_MOVE);
  ASSERT_NE(dynamic_cast<TEV_MOVE_MODE*>(graph->MainMode()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Taşınacak objeleri seçin.");
  TevRightClickAt(area, *graph, 12, 8);  // the selection is done
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  int stepsBefore = UndoSteps(*graph);
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "Objelerin taşınacağı noktayı verin.");
  TevMouseTo(area, *graph, 3, 2);
  QImage before = Backing(*graph);
  TevMouseTo(area, *graph, 6, 4);
  QImage during = Backing(*graph);
  ASSERT_FALSE(during.isNull());
  EXPECT_GT(TevChangedPixels(before, during), 300) << "the dragged outlines follow the mouse";
  TevSaveScreenshot(window_->Screenshot(), "move_drag_in_progress.png");

  TevClickAt(area, *graph, 6, 4);
  QApplication::processEvents();
  EXPECT_EQ(graph->MainMode(), graph->DefaultMode()) << "the target click ends the move";
  EXPECT_EQ(PlanSegments(*graph), Shifted(plan, 5, 3));
  EXPECT_EQ(UndoSteps(*graph), stepsBefore + 1) << "one step";

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(PlanSegments(*graph), plan) << "the undo puts them back";
  EXPECT_EQ(UndoSteps(*graph), stepsBefore);
}

}  // namespace
