// Dimensions made on the desktop as a user makes them, in a new project's
// story: four walls drawn with the mouse, dimensioned outside in one
// selection and inside with one line, a free dimension beside them, the
// settings changed through their dialog, each undone and redone, the story
// saved, closed and opened again, and kept as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <string>
#include <utility>
#include <vector>

#include "annotation/dimension_entity.h"
#include "annotation/dimension_settings_dialog.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

constexpr int kWallMultiCommand = 1043;
constexpr int kDimensionFree = 1096, kDimensionInside = 1097, kDimensionSettings = 1098;
constexpr int kDimensionOutside = 1213;
// A colour nothing else of the window uses, so the values can be counted.
constexpr int kValueColour = 30;

class DimensionDesktop : public TevDesktopTest {
 protected:
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.3);
      wall.SetDouble(TevWallSettings::Offset, 0.15);
      TevByteView d = TevGS().Dimension();
      d.SetInt(TevDimensionSettings::TextColor, kValueColour);
      d.SetDouble(TevDimensionSettings::TextHeight, 0.35);  // large enough to count its pixels
      d.SetByte(TevDimensionSettings::OffsetPlacement, 1);
      d.SetDouble(TevDimensionSettings::OffsetDistance, 1.5);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    if (graph) graph->Viewport().ZoomWindow(-2, -3, 13, 8);
    return graph;
  }
  static std::vector<TEV_DIMENSION_ENTITY*> Dimensions(CTevGraphWindow& graph) {
    std::vector<TEV_DIMENSION_ENTITY*> found;
    for (auto* d : TevEntitiesOf<TEV_DIMENSION_ENTITY>(graph.Drawing().Entities())) found.push_back(d);
    return found;
  }
  static TEV_DIMENSION_ENTITY* OfType(CTevGraphWindow& graph, int type) {
    for (TEV_DIMENSION_ENTITY* d : Dimensions(graph))
      if (d->typeCode == type) return d;
    return nullptr;
  }
  // The dimension just made is one step: undone, then done again.
  void UndoAndRedo(CTevGraphWindow& graph, int type, size_t count) {
    SCOPED_TRACE(type);
    Trigger(TEV_CMD_UNDO);
    EXPECT_EQ(OfType(graph, type), nullptr);
    EXPECT_EQ(Dimensions(graph).size(), count - 1);
    Trigger(TEV_CMD_REDO);
    EXPECT_NE(OfType(graph, type), nullptr);
    EXPECT_EQ(Dimensions(graph).size(), count);
  }
  void EndMode(QWidget* area, CTevGraphWindow& graph, double x, double y) {
    QApplication::processEvents();
    if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, x, y);
  }
};

}  // namespace

TEST_F(DimensionDesktop, FourWallsDimensionedOutsideInsideAndFreeUndoneAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  window_->FloatBar(TEV_BAR_INPUT, 960, 660);

  ChooseFromMenu(kWallMultiCommand);
  for (auto [x, y] : {std::pair{1.0, 1.0}, {8.0, 1.0}, {8.0, 6.0}, {1.0, 6.0}, {1.0, 1.0}})
    TevClickAt(area, *graph, x, y);
  TevRightClickAt(area, *graph, 1, 1);
  EndMode(area, *graph, 1, 1);

  // Outside: the four walls in one selection, one click below the room.
  ChooseFromMenu(kDimensionOutside);
  EXPECT_EQ(frame_->PromptText(), "Ölçülendirilecek objeleri seçin. (Bitirmek için sağ tuş)");
  for (auto [x, y] : {std::pair{4.0, 1.0}, {8.0, 3.0}, {4.0, 6.0}, {1.0, 3.0}}) TevClickAt(area, *graph, x, y);
  TevRightClickAt(area, *graph, 4, 3);
  EXPECT_EQ(frame_->PromptText(), "Ölçülendirme yönünü belirleyin.");
  TevClickAt(area, *graph, 4, -1);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  TEV_DIMENSION_ENTITY* outside = OfType(*graph, TEV_TYPE_OUTER_DIMENSION);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->parents.size(), 4u);
  EXPECT_NEAR(outside->Y[0], 1 - 0.15 - 1.5, 1e-9) << "the offset below the wall's outer face";
  ASSERT_GE(outside->detail.size(), 2u);
  EXPECT_NEAR(outside->detail.front().x, 0.85, 1e-9);
  EXPECT_NEAR(outside->detail.back().x, 8.15, 1e-9);
  ASSERT_EQ(outside->total.size(), 2u);
  UndoAndRedo(*graph, TEV_TYPE_OUTER_DIMENSION, 1);

  // Inside: one line across the room.
  ChooseFromMenu(kDimensionInside);
  TevClickAt(area, *graph, 3, 0);
  TevMouseTo(area, *graph, 3, 4);
  TevClickAt(area, *graph, 3, 7);
  TEV_DIMENSION_ENTITY* inside = OfType(*graph, TEV_TYPE_INNER_DIMENSION);
  ASSERT_NE(inside, nullptr);
  ASSERT_EQ(inside->detail.size(), 4u);
  EXPECT_NEAR(inside->detail[1].y, 1.15, 1e-9);
  EXPECT_NEAR(inside->detail[2].y, 5.85, 1e-9);
  UndoAndRedo(*graph, TEV_TYPE_INNER_DIMENSION, 2);

  // Free: three points beside the room, then its line.
  ChooseFromMenu(kDimensionFree);
  for (double y : {1.0, 3.0, 6.0}) TevClickAt(area, *graph, 10, y);
  TevRightClickAt(area, *graph, 10, 6);
  EXPECT_EQ(frame_->PromptText(), "Ölçülendirme aksını seçin.");
  TevClickAt(area, *graph, 11, 1);
  TevMouseTo(area, *graph, 11, 4);
  TevClickAt(area, *graph, 11, 6);
  TEV_DIMENSION_ENTITY* free = OfType(*graph, TEV_TYPE_FREE_DIMENSION);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->detail.size(), 3u);
  UndoAndRedo(*graph, TEV_TYPE_FREE_DIMENSION, 3);

  // The settings: taller texts and slashes, then the outside selection the
  // command goes on with, given up with nothing selected.
  ui_.SetModalHook([](TevDialogWindow& w) {
    w.SetItemText(TEV_IDC_DIM_TEXT_HEIGHT, "250");
    w.ClickItem(TEV_IDC_DIM_TICK_SLASH);
    w.ClickItem(TEV_IDOK);
  });
  ChooseFromMenu(kDimensionSettings);
  ui_.SetModalHook(nullptr);
  EXPECT_DOUBLE_EQ(TevGS().Dimension().Double(TevDimensionSettings::TextHeight), 0.25);
  EXPECT_EQ(TevGS().Dimension().Int(TevDimensionSettings::TickStyle), 29017);
  EXPECT_EQ(frame_->PromptText(), "Ölçülendirilecek objeleri seçin. (Bitirmek için sağ tuş)");
  EXPECT_EQ(graph->Modes().LastCommand(), kDimensionOutside);
  TevRightClickAt(area, *graph, 12, 7);
  EndMode(area, *graph, 12, 7);
  EXPECT_EQ(Dimensions(*graph).size(), 3u);

  // Saved with the project, closed and opened again.
  graph = SaveAndReopenFirstStory("olculer");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(Dimensions(*graph).size(), 3u);
  graph->Document().Regenerate(graph->Drawing());
  inside = OfType(*graph, TEV_TYPE_INNER_DIMENSION);
  outside = OfType(*graph, TEV_TYPE_OUTER_DIMENSION);
  free = OfType(*graph, TEV_TYPE_FREE_DIMENSION);
  ASSERT_TRUE(inside && outside && free);
  EXPECT_EQ(inside->detail.size(), 4u) << "derived again from its walls";
  EXPECT_EQ(outside->parents.size(), 4u);
  EXPECT_EQ(free->detail.size(), 3u) << "kept in the file";

  graph->Viewport().ZoomWindow(-2, -3, 13, 8);
  window_->FloatBar(TEV_BAR_INPUT, 960, 660);
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, kValueColour), 50) << "the values show";
  TevSaveScreenshot(window_->Screenshot(), "dimensioned_room.png");
}
