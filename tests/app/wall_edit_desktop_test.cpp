// Walls changed together and joined at their corner on the desktop, as a
// user does it with the mouse, and the complex materials dialog; the wall
// parameters and materials dialogs are kept as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "elements/complex_material_dialog.h"
#include "elements/wall_edit_dialog.h"
#include "elements/wall_entity.h"
#include "model/complex_materials.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// Drives the wall commands and the complex materials dialog in the program's real window.
// NewStoryWindow fixes the wall settings, opens the plan and stores the widget that takes the
// clicks, so a test calls it first. A dialog is worked by a modal hook, which must be in place
// before the step that opens the dialog and is taken out afterwards. Results are read back from
// the drawing's entities or the program's material list.
constexpr int kSingleWall = 1044;
constexpr int kWallChain = 1043;
constexpr int kWallEdit = 1094;
constexpr int kWallTrim = 1214;

class WallEditDesktop : public TevDesktopTest {
 protected:
  // The offset of 0.1 is half the thickness of 0.2, so new walls are centred on their clicked
  // line. Returns null with area_ still unset when no window opened, so tests check the result
  // before clicking.
  CTevGraphWindow* NewStoryWindow() {
    TevInstallQtPictures();  // the dialogs' OK and Cancel pictures
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.2);
      wall.SetDouble(TevWallSettings::Offset, 0.1);
      wall.SetDouble(TevWallSettings::Height, 2.8);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    if (!graph) return nullptr;
    graph->Viewport().ZoomWindow(-1, -1, 9, 6);
    window_->FloatBar(TEV_BAR_INPUT, 960, 660);
    area_ = TevDrawingArea(*graph);
    return graph;
  }
  std::vector<TEV_WALL_ENTITY*> Walls(CTevGraphWindow& graph) {
    std::vector<TEV_WALL_ENTITY*> walls;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(graph.Drawing().Entities())) walls.push_back(w);
    return walls;
  }
  // Ends a running mode with right clicks, as the user does.
  void EndMode(CTevGraphWindow& graph, double x, double y) {
    // The main mode is checked before each click, so a mode that has already ended gets no stray
    // right click. The limit of two keeps a mode that never ends from hanging the test.
    for (int i = 0; i < 2 && graph.Modes().Main() != graph.Modes().Default(); ++i) {
      TevRightClickAt(area_, graph, x, y);
      QApplication::processEvents();
    }
  }
  void Wall(CTevGraphWindow& graph, double x0, double y0, double x1, double y1) {
    Trigger(kSingleWall);
    TevClickAt(area_, graph, x0, y0);
    TevClickAt(area_, graph, x1, y1);
    EndMode(graph, x1, y1);
  }

  // Borrowed from the graph window; null until NewStoryWindow succeeds.
  QWidget* area_ = nullptr;
};

}  // namespace

TEST_F(WallEditDesktop, PickedWallsAreChangedTogetherInTheWallParametersDialogScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  ASSERT_NE(area_, nullptr);
  Trigger(kWallChain);
  // Three clicks chain two walls that meet at (6, 0), the first 6 long and the second 4.
  TevClickAt(area_, *graph, 0, 0);
  TevClickAt(area_, *graph, 6, 0);
  TevClickAt(area_, *graph, 6, 4);
  EndMode(*graph, 6, 4);
  ASSERT_EQ(Walls(*graph).size(), 2u);

  ChooseFromMenu(kWallEdit);
  TevClickAt(area_, *graph, 1, 0);  // the first wall's start third
  TevClickAt(area_, *graph, 6, 2);  // the second wall's middle
  bool shown = false;
  // Set before the right click that ends the picking, since the dialog is answered from inside
  // that click. It captures locals by reference, so it is cleared before the test returns.
  ui_.SetModalHook([&](TevDialogWindow& w) {
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    dialog.show();
    QApplication::processEvents();
    shown = true;
    // Only the second wall, from (6, 0) to (6, 4), is 4 long; the first would show 6.
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_LENGTH), "4") << "the last picked wall's values";
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HEIGHT);
    w.SetItemText(TEV_IDC_WALL_EDIT_HEIGHT, "3.5");
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_THICKNESS);
    w.SetItemText(TEV_IDC_WALL_EDIT_THICKNESS, "0.3");
    QApplication::processEvents();
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_WALL_EDIT_HEIGHT));
    TevSaveScreenshot(dialog.grab().toImage(), "wall_parameters_dialog.png");
    w.ClickItem(TEV_IDOK);
    // If OK left the dialog open, Cancel ends it so that the test can go on.
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
  TevRightClickAt(area_, *graph, 8, 5);
  QApplication::processEvents();
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(shown);
  for (TEV_WALL_ENTITY* wall : Walls(*graph)) {
    EXPECT_DOUBLE_EQ(wall->height, 3.5);
    EXPECT_DOUBLE_EQ(wall->thickness, 0.3);
    // The offset follows the new thickness: 0.3 / 2 = 0.15, where an untouched offset would still
    // be 0.1.
    EXPECT_DOUBLE_EQ(wall->delta, 0.15) << "centred walls stay centred";
    EXPECT_FALSE(wall->Selected());
  }
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  graph->Document().Undo();
  for (TEV_WALL_ENTITY* wall : Walls(*graph)) EXPECT_DOUBLE_EQ(wall->height, 2.8) << "one undo for both";
}

TEST_F(WallEditDesktop, TwoWallsAreExtendedToTheirCornerScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  ASSERT_NE(area_, nullptr);
  // The walls do not touch: their lines cross at (6, 0), 2 beyond the first wall's end and 2 below
  // the second's start.
  Wall(*graph, 0, 0, 4, 0);
  Wall(*graph, 6, 2, 6, 5);
  ASSERT_EQ(Walls(*graph).size(), 2u);
  ChooseFromMenu(kWallTrim);
  TevClickAt(area_, *graph, 2, 0);
  TevClickAt(area_, *graph, 6, 4);
  QApplication::processEvents();
  TEV_NODE* corner = graph->Drawing().FindNodeAt(6, 0);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->CountWalls(), 2);
  // Still two walls, so the gap was closed by lengthening them and not by adding pieces.
  EXPECT_EQ(Walls(*graph).size(), 2u);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  TevSaveScreenshot(window_->Screenshot(), "walls_joined_at_corner.png");
}

TEST_F(WallEditDesktop, TheComplexMaterialsDialogEditsTheProgramsListScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  ui_.SetModalHook([&](TevDialogWindow& w) {
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    dialog.show();
    QApplication::processEvents();
    for (const char* name : {"Betonarme", "Tuğla duvar"}) {
      w.SetItemText(TEV_IDC_MATERIAL_NAME, name);
      w.ClickItem(TEV_IDC_MATERIAL_ADD);
    }
    // No material is picked in between, so the layers go to the one added last, "Tuğla duvar", as
    // the checks on items[1] expect.
    for (const char* layer : {"İç sıva", "Tuğla", "Dış sıva"}) {
      w.SetItemText(TEV_IDC_MATERIAL_LAYER_NAME, layer);
      w.ClickItem(TEV_IDC_MATERIAL_LAYER_ADD);
    }
    QApplication::processEvents();
    TevSaveScreenshot(dialog.grab().toImage(), "complex_materials_dialog.png");
    w.ClickItem(TEV_IDOK);
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
  graph->Modes().Start(TevCreateCommandMode(TEV_CMD_COMPLEX_MATERIALS, *graph));
  QApplication::processEvents();
  ui_.SetModalHook(nullptr);
  TevComplexMaterialList& list = app_->ComplexMaterials();
  // Stops the test here on a wrong count, before items[1] is read.
  ASSERT_EQ(TevComplexMaterialListCount(list), 2);
  EXPECT_EQ(list.items[1].name, "Tuğla duvar");
  EXPECT_EQ(TevComplexMaterialLayerCount(list.items[1]), 3);
}
