// The editing tools on the desktop: the program's frame, its menu and the
// real drawing surface driven with mouse events, as a user works.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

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
#include "tools/copy_mode.h"
#include "tools/erase_mode.h"
#include "tools/move_mode.h"
#include "tools/paste_mode.h"
#include "tools/rotate_mode.h"
#include "tools/tool_registration.h"
#include "view/base_mode.h"
#include "view/drawing_extents.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {

constexpr int kEditToolsWallCommand = 1043;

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

// Each segment with its ends in order, rounded to a micrometre: a turn by
// a right angle leaves the last bits of its cosine behind.
std::set<PlanSegment> Rounded(const std::set<PlanSegment>& segments) {
  auto round = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
  std::set<PlanSegment> out;
  for (const PlanSegment& s : segments) {
    PlanSegment r{round(s.x0), round(s.y0), round(s.x1), round(s.y1)};
    if (std::tie(r.x1, r.y1) < std::tie(r.x0, r.y0)) std::swap(r.x0, r.x1), std::swap(r.y0, r.y1);
    out.insert(r);
  }
  return out;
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
  // A new project's story window, zoomed so the plan fills it.
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.3);
      wall.SetDouble(TevWallSettings::Offset, 0);
    });
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 15, 10);
    return graph;
  }
  // Two walls drawn with the mouse and a line placed: the plan the tests
  // edit, as segments.
  std::set<PlanSegment> DrawPlan(CTevGraphWindow& graph, QWidget* area) {
    ChooseFromMenu(kEditToolsWallCommand);
    TevClickAt(area, graph, 1, 1);
    TevClickAt(area, graph, 7, 1);
    TevClickAt(area, graph, 7, 5);
    TevRightClickAt(area, graph, 7, 5);
    QApplication::processEvents();
    if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, 7, 5);
    EXPECT_EQ(graph.Modes().Main(), graph.Modes().Default());
    auto* line = new TEV_LINE_ENTITY(&graph.Drawing());
    line->SetPointXY(0, 2, 3);
    line->SetPointXY(1, 5, 4);
    line->color = 1;
    line->AssignHandle();
    graph.Drawing().AddEntity(line);
    line->AttachToNodes();
    line->UpdateFromNodes();
    TevComputeExtents(graph.Drawing());
    graph.Viewport().RedrawArea(line->box);
    std::set<PlanSegment> plan = PlanSegments(graph);
    EXPECT_EQ(plan, (std::set<PlanSegment>{{1, 1, 7, 1}, {7, 1, 7, 5}, {2, 3, 5, 4}})) << "two walls and the line";
    return plan;
  }
  // All of it in a selection window, from an empty corner.
  void SelectAll(CTevGraphWindow& graph, QWidget* area) {
    TevClickAt(area, graph, 0, 0);
    TevClickAt(area, graph, 8, 6);
    EXPECT_EQ(graph.SelectedEntities().size(), 3u);
  }
  // The running mode's feedback drawn once more and once again: the
  // surface's picture is the same, bit for bit.
  void ExpectFeedbackDrawnTwiceLeavesTheImage(CTevGraphWindow& graph) {
    QImage before = Backing(graph);
    graph.Screen().BeginDraw();
    graph.Modes().Main()->DrawFeedback();
    graph.Screen().EndDraw();
    EXPECT_GT(TevChangedPixels(before, Backing(graph)), 100) << "drawn once more, it goes";
    graph.Screen().BeginDraw();
    graph.Modes().Main()->DrawFeedback();
    graph.Screen().EndDraw();
    EXPECT_TRUE(Backing(graph) == before) << "drawn again, it is back as it was";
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

  const std::set<PlanSegment> plan = DrawPlan(*graph, area);
  ASSERT_EQ(plan.size(), 3u);

  SelectAll(*graph, area);

  ChooseFromMenu(TEV_CMD_MOVE);
  ASSERT_NE(dynamic_cast<TEV_MOVE_MODE*>(graph->Modes().Main()), nullptr);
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
  ExpectFeedbackDrawnTwiceLeavesTheImage(*graph);

  TevClickAt(area, *graph, 6, 4);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the target click ends the move";
  EXPECT_EQ(PlanSegments(*graph), Shifted(plan, 5, 3));
  EXPECT_EQ(UndoSteps(*graph), stepsBefore + 1) << "one step";

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(PlanSegments(*graph), plan) << "the undo puts them back";
  EXPECT_EQ(UndoSteps(*graph), stepsBefore);
}

// The same plan turned a quarter about a wall's end from the menu's
// "Döndür", then erased with "Sil": each one undo step that Undo takes back.
TEST_F(EditToolsDesktop, RotateAndEraseTheSelectionAndUndoEachScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  const std::set<PlanSegment> plan = Rounded(DrawPlan(*graph, area));
  int steps = UndoSteps(*graph);

  SelectAll(*graph, area);
  ChooseFromMenu(TEV_CMD_ROTATE);
  ASSERT_NE(dynamic_cast<TEV_ROTATE_MODE*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Döndürülecek objeleri seçin.");
  TevRightClickAt(area, *graph, 12, 8);
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "Baz açıyı belirleyin.");
  TevClickAt(area, *graph, 7, 1);
  EXPECT_EQ(frame_->PromptText(), "Döndürme işlemini bitirin.");
  TevMouseTo(area, *graph, 5, 5);
  QImage before = Backing(*graph);
  TevMouseTo(area, *graph, 1, 7);
  EXPECT_GT(TevChangedPixels(before, Backing(*graph)), 300) << "the outlines turn with the mouse";
  TevSaveScreenshot(window_->Screenshot(), "rotate_turn_in_progress.png");
  ExpectFeedbackDrawnTwiceLeavesTheImage(*graph);
  TevClickAt(area, *graph, 1, 7);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  EXPECT_EQ(Rounded(PlanSegments(*graph)),
            Rounded({{1, 1, 1, 7}, {1, 7, -3, 7}, {-1, 2, -2, 5}}))
      << "a quarter turn counter-clockwise about (1, 1)";
  EXPECT_EQ(UndoSteps(*graph), steps + 1);
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(Rounded(PlanSegments(*graph)), plan);
  EXPECT_EQ(UndoSteps(*graph), steps);

  SelectAll(*graph, area);
  ChooseFromMenu(TEV_CMD_ERASE);
  QApplication::processEvents();
  EXPECT_TRUE(PlanSegments(*graph).empty()) << "the selection erased at once";
  EXPECT_EQ(UndoSteps(*graph), steps + 1);
  EXPECT_EQ(frame_->PromptText(), "");
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(Rounded(PlanSegments(*graph)), plan) << "the undo brings them back";
  EXPECT_EQ(frame_->PromptText(), "Silme geri alındı.");
}

// The plan copied from the menu's "Blokla" by a wall's end and pasted with
// "Blok yerleştir": the copies follow the mouse from the first click, the
// second places them with the base point under it, as one step that Undo
// takes back and Redo brings again.
TEST_F(EditToolsDesktop, CopyAndPasteDragTheCopiesAndUndoInOneStepScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  const std::set<PlanSegment> plan = DrawPlan(*graph, area);
  ASSERT_EQ(plan.size(), 3u);
  SelectAll(*graph, area);

  ChooseFromMenu(TEV_CMD_COPY);
  ASSERT_NE(dynamic_cast<TEV_COPY_MODE*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Kopyalanacak objeleri seçin.");
  TevRightClickAt(area, *graph, 12, 8);
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  TevClickAt(area, *graph, 1, 1);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the base point ends the copy";
  EXPECT_EQ(PlanSegments(*graph), plan) << "a copy changes nothing";
  int stepsBefore = UndoSteps(*graph);

  ChooseFromMenu(TEV_CMD_PASTE);
  ASSERT_NE(dynamic_cast<TEV_PASTE_MODE*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "Öteleme için x ve y koordinatlarını verin.");
  TevMouseTo(area, *graph, 4, 3);
  QImage before = Backing(*graph);
  TevMouseTo(area, *graph, 8, 5);
  QImage during = Backing(*graph);
  ASSERT_FALSE(during.isNull());
  EXPECT_GT(TevChangedPixels(before, during), 300) << "the copies follow the mouse";
  TevSaveScreenshot(window_->Screenshot(), "paste_drag_in_progress.png");
  ExpectFeedbackDrawnTwiceLeavesTheImage(*graph);

  TevClickAt(area, *graph, 8, 5);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the second click places them";
  std::set<PlanSegment> both = plan;
  both.merge(Shifted(plan, 7, 4));
  EXPECT_EQ(PlanSegments(*graph), both);
  EXPECT_EQ(UndoSteps(*graph), stepsBefore + 1) << "one step";

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(PlanSegments(*graph), plan) << "the undo takes the copies away";
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(PlanSegments(*graph), both) << "the redo brings them again";
}

}  // namespace
