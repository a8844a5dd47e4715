// Stairs on the desktop: a story holding the four kinds of stairs is
// opened, one is moved and one turned with the tools from the menu,
// another erased with its edges and brought back by Undo, and the story
// saved and opened again, its stairs drawn in plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/undo_list.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_placement.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/erase_mode.h"
#include "tools/move_mode.h"
#include "tools/rotate_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/small_modes.h"

namespace {

// Drives stair editing through mouse clicks and menu commands, then checks the drawing by counting
// entities and reading their coordinates. The stairs are placed through edit transactions and
// reloaded from a saved file before any tool touches them, so the tools work on stairs laid out at
// load. The steps build on one another: the move, turn and undone erase act on the same story, and
// the last reopening expects their combined result. Stairs are looked up again by type after an
// edit or a reload instead of keeping earlier pointers.
struct StairsOfAStory {
  int count[4] = {0, 0, 0, 0};  // types 100 to 103
  int edges = 0;
};

// A stair's type less TEV_STAIR_STRAIGHT is its index, so a straight flight counts at 0 and a
// spiral at 3. The range check keeps other types from writing outside the array.
StairsOfAStory Count(CTevGraphWindow& graph) {
  StairsOfAStory found;
  for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(graph.Drawing().Entities()))
    if (stair->stairType >= TEV_STAIR_STRAIGHT && stair->stairType <= TEV_STAIR_SPIRAL)
      ++found.count[stair->stairType - TEV_STAIR_STRAIGHT];
  // Edges are entities of the drawing in their own right, so this total covers the whole story,
  // whichever stair they belong to.
  for (TEV_STAIR_EDGE_ENTITY* edge : TevEntitiesOf<TEV_STAIR_EDGE_ENTITY>(graph.Drawing().Entities())) {
    (void)edge;
    ++found.edges;
  }
  return found;
}

// Returns the first match in drawing order, which is unambiguous here because the story holds one
// stair of each type. The result is null when there is none.
TEV_STAIR_ENTITY* StairOfType(CTevGraphWindow& graph, int type) {
  for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(graph.Drawing().Entities()))
    if (stair->stairType == type) return stair;
  return nullptr;
}

class StairDesktop : public TevDesktopTest {
 protected:
  // Pending events are handled first so that outstanding repaints reach the surface. A host that
  // is not a Qt surface gives an empty image.
  QImage Backing(CTevGraphWindow& graph) {
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
    return surface ? surface->Backing() : QImage();
  }
  // The four kinds placed as the stair mode places them, one edit each.
  void PlaceFour(CTevGraphWindow& graph) {
    // The setting numbers the first three kinds 1 to 3, which become entity types 100 to 102; the
    // spiral is set by its entity type, 103.
    const struct {
      int settingsType;
      GeoPoint2 at;
    } stairs[] = {{1, {0, 0}}, {2, {3, 0}}, {3, {8, 0}}, {103, {15, 2}}};
    for (const auto& s : stairs) {
      // TevPlaceStair is given only the edit and a point, so the kind must be in the global
      // settings before the call.
      TevGS().Stair().SetInt(TevStairSettings::Type, s.settingsType);
      TevEditTransaction edit(graph.Drawing());
      ASSERT_NE(TevPlaceStair(edit, {s.at}), nullptr);
      edit.Commit();
    }
  }
};

TEST_F(StairDesktop, FourStairsAreOpenedMovedTurnedErasedUndoneAndSavedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  PlaceFour(*graph);
  // Opened from the story's file, as a user finds it.
  graph = SaveAndReopenFirstStory("merdivenler");
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-1, -2, 17, 8);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  StairsOfAStory opened = Count(*graph);
  EXPECT_EQ(opened.count[0] + opened.count[1] + opened.count[2] + opened.count[3], 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(opened.count[i], 1) << "type " << 100 + i;
  // The straight flight has 4 edges and the two stairs with turns or landings 12 each, 28 in all;
  // the spiral adds none.
  EXPECT_EQ(opened.edges, 4 + 12 + 12);
  TEV_STAIR_ENTITY* spiral = StairOfType(*graph, TEV_STAIR_SPIRAL);
  ASSERT_NE(spiral, nullptr);
  // 270 degrees is about 4.712 radians; times 0.7 that is an arc of 3.299, and divided by 0.29 it
  // gives 11.37. Adding 0.5 before the cast rounds to the nearest whole number, 11.
  EXPECT_EQ(spiral->spiralStepCount, static_cast<int>(0.7 * 270 * 0.01745329252 / 0.29 + 0.5)) << "laid out on opening";
  ASSERT_TRUE(StairOfType(*graph, TEV_STAIR_LANDING)->HasLayout());
  // This call also handles the pending paint events, so the pixel count below sees a painted plan.
  QImage plan = Backing(*graph);
  EXPECT_GT(TevPaintedPixels(*graph, 5), 200) << "the step lines of the turning zones";
  TevSaveScreenshot(window_->Screenshot(), "stairs_four_kinds_in_plan.png");

  // The straight flight picked and moved two metres to the right.
  TevClickAt(area, *graph, 1, 3);
  ASSERT_EQ(graph->SelectedEntities().size(), 1u);
  ChooseFromMenu(TEV_CMD_MOVE);
  // The right click ends the picking, so the next left click is taken as the base point.
  TevRightClickAt(area, *graph, 16, 7);
  TevClickAt(area, *graph, 0, 0);
  TevMouseTo(area, *graph, 1, -1);
  // From base point (0, 0) to (0, -1) the shift is (0, -1). The mouse position in between, (1,
  // -1), must leave no trace in the result.
  TevClickAt(area, *graph, 0, -1);
  QApplication::processEvents();
  TEV_STAIR_ENTITY* flight = StairOfType(*graph, TEV_STAIR_STRAIGHT);
  ASSERT_NE(flight, nullptr);
  EXPECT_NEAR(flight->X[4], 0, 1e-9);
  EXPECT_NEAR(flight->Y[4], -1, 1e-9) << "the landing's front corner followed the cursor";
  for (TEV_STAIR_EDGE_ENTITY* edge : flight->Edges()) EXPECT_LT(edge->Y[0], 5) << "its edges came along";

  // The spiral turned a quarter about its centre.
  TevClickAt(area, *graph, 15, 3);
  ASSERT_EQ(graph->SelectedEntities().size(), 1u);
  ChooseFromMenu(TEV_CMD_ROTATE);
  TevRightClickAt(area, *graph, 16, 7);
  TevClickAt(area, *graph, 15, 2);
  // The centre is (15, 2) and the reference direction points to (16, 2), at 0 degrees. The last
  // click at (15, 3) lies at 90 degrees, so the turn is a quarter.
  TevClickAt(area, *graph, 16, 2);
  TevMouseTo(area, *graph, 15, 4);
  TevClickAt(area, *graph, 15, 3);
  QApplication::processEvents();
  spiral = StairOfType(*graph, TEV_STAIR_SPIRAL);
  ASSERT_NE(spiral, nullptr);
  EXPECT_NEAR(spiral->planAngle, 90, 1e-9);
  EXPECT_NEAR(spiral->spiralLines.at(0).p1.y, 2.2, 1e-9) << "its first step starts straight up";

  // The half-landing stair erased with its edges, and brought back.
  TevClickAt(area, *graph, 9, 1);
  ASSERT_EQ(graph->SelectedEntities().size(), 1u);
  // With the stair already selected the erase needs no further click, unlike the move and the
  // turn.
  ChooseFromMenu(TEV_CMD_ERASE);
  QApplication::processEvents();
  StairsOfAStory erased = Count(*graph);
  EXPECT_EQ(erased.count[2], 0);
  EXPECT_EQ(erased.edges, 4 + 12) << "its twelve edges went with it";
  // A single Undo must restore the stair and its twelve edges together.
  Trigger(TEV_CMD_UNDO);
  StairsOfAStory back = Count(*graph);
  EXPECT_EQ(back.count[2], 1);
  EXPECT_EQ(back.edges, 4 + 12 + 12);
  TevSaveScreenshot(window_->Screenshot(), "stairs_moved_turned_erase_undone.png");

  // Saved and opened again: the same four, laid out again.
  graph = SaveAndReopenFirstStory("merdivenler");
  ASSERT_NE(graph, nullptr);
  QApplication::processEvents();
  // The reopened story has a new window, so the view is set again before the last picture.
  graph->Viewport().ZoomWindow(-1, -2, 17, 8);
  QApplication::processEvents();
  StairsOfAStory reopened = Count(*graph);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reopened.count[i], 1);
  EXPECT_EQ(reopened.edges, 28);
  flight = StairOfType(*graph, TEV_STAIR_STRAIGHT);
  ASSERT_NE(flight, nullptr);
  EXPECT_NEAR(flight->Y[4], -1, 1e-9);
  EXPECT_TRUE(flight->HasLayout());
  spiral = StairOfType(*graph, TEV_STAIR_SPIRAL);
  EXPECT_NEAR(spiral->planAngle, 90, 1e-9);
  (void)plan;
  TevSaveScreenshot(window_->Screenshot(), "stairs_after_edits_reopened.png");
}

}  // namespace
