// An axis grid drawn on the desktop as a user draws it, in the formwork
// plan of a new project: upright axes one click each in the vertical way,
// the first level one in the horizontal way and the others beside it at
// the offset typed into the settings bar's box, then columns placed on the
// crossings with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <set>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/axis_draw_mode.h"
#include "structure/axis_entity.h"
#include "structure/column_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"

namespace {

constexpr int kAxisGridColumnCommand = 1215;
constexpr int kAxisGridColumnHatch = 30;  // a colour nothing else of the window uses
constexpr double kAxisGridXs[] = {0, 6, 12};
constexpr double kAxisGridYs[] = {0, 5, 10};

class AxisDesktop : public TevDesktopTest {
 protected:
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView c = TevGS().Column();
      c.SetDouble(TevColumnSettings::SizeX, 0.5);
      c.SetDouble(TevColumnSettings::SizeY, 0.5);
      c.SetDouble(TevColumnSettings::OffsetX, 0.25);
      c.SetDouble(TevColumnSettings::OffsetY, 0.25);
      c.SetInt(TevColumnSettings::HatchColor, kAxisGridColumnHatch);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
      TevAxisSettingsView().SetByte(TevAxisSettings::LastDrawingWay, TEV_AXIS_DRAW_FREE);
    });
    if (!graph) return nullptr;
    Trigger(TEV_CMD_WORKING_MODE);
    graph->Viewport().ZoomWindow(-5, -5, 27, 21);
    window_->FloatBar(TEV_BAR_INPUT, 760, 650);  // off the grid
    return graph;
  }
  // The window's entities of the class, in list order.
  template <class T>
  static std::vector<T*> All(CTevGraphWindow& graph) {
    auto walk = TevEntitiesOf<T>(graph.Drawing().Entities());
    return {walk.begin(), walk.end()};
  }
  static std::vector<TEV_AXIS_ENTITY*> Axes(CTevGraphWindow& graph) { return All<TEV_AXIS_ENTITY>(graph); }
  static std::vector<TEV_COLUMN_ENTITY*> Columns(CTevGraphWindow& graph) { return All<TEV_COLUMN_ENTITY>(graph); }
};

}  // namespace

TEST_F(AxisDesktop, AnAxisGridDrawnWithTheMouseCarriesColumnsOnItsCrossingsScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  ASSERT_EQ(drawing.WorkingMode(), TEV_MODE_FORMWORK);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // Upright axes: Space twice gives the vertical way, one click each; a
  // right click in the idle window repeats the command in the same way.
  ChooseFromMenu(TEV_CMD_AXIS);
  EXPECT_EQ(frame_->PromptText(), "Aksın ilk noktasını verin.");
  TevPressKey(area, Qt::Key_Space, " ");
  TevPressKey(area, Qt::Key_Space, " ");
  EXPECT_EQ(graph->Input().CursorResource(), 24210);
  for (double x : kAxisGridXs) {
    if (x != kAxisGridXs[0]) TevRightClickAt(area, *graph, 20, 18);
    TevClickAt(area, *graph, x, 0);
    EXPECT_EQ(frame_->PromptText(), std::string("OBJENİN ADI:") + char('A' + int(x / 6)));
    TevPressKey(area, Qt::Key_Return);
    EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  }

  // The first level axis in the horizontal way, the others at a typed
  // offset of 5: Enter with no point proposes each, Enter confirms it.
  ChooseFromMenu(TEV_CMD_AXIS);
  TevPressKey(area, Qt::Key_Space, " ");
  TevPressKey(area, Qt::Key_Space, " ");
  EXPECT_EQ(graph->Input().CursorResource(), 24200);
  TevClickAt(area, *graph, 0, 0);
  TevPressKey(area, Qt::Key_Return);
  TevPressKey(area, Qt::Key_Return);  // the repeat
  auto* offset = qobject_cast<QComboBox*>(window_->BarControl(TEV_AXIS_BAR_OFFSET));
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(offset->currentText(), "1");
  TevPressKey(area, 0, "5");
  EXPECT_EQ(offset->currentText(), "5") << "the typed offset shows in the box";
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(frame_->PromptText(), "OBJENİN ADI:E");
  TevPressKey(area, Qt::Key_Return);
  TevPressKey(area, Qt::Key_Return);
  TevPressKey(area, Qt::Key_Return);
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  std::vector<TEV_AXIS_ENTITY*> axes = Axes(*graph);
  ASSERT_EQ(axes.size(), 6u);
  std::vector<std::string> names;
  for (TEV_AXIS_ENTITY* a : axes) names.push_back(a->entityId.str());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(axes[i]->X[0], kAxisGridXs[i], 1e-9);
    EXPECT_NEAR(axes[i]->X[1], kAxisGridXs[i], 1e-9);
    EXPECT_NEAR(axes[3 + i]->Y[0], kAxisGridYs[i], 1e-9);
    EXPECT_NEAR(axes[3 + i]->Y[1], kAxisGridYs[i], 1e-9);
  }
  for (double x : kAxisGridXs) {
    for (double y : kAxisGridYs) {
      TEV_NODE* node = drawing.FindNodeAt(x, y);
      ASSERT_NE(node, nullptr) << x << ", " << y;
      EXPECT_NE(node->firstDefining, 0);
      EXPECT_NE(node->secondDefining, 0);
    }
  }

  // A column on every crossing: a click on it, a second click keeps the
  // axes' direction, Enter takes the proposed name.
  ChooseFromMenu(kAxisGridColumnCommand);
  bool first = true;
  for (double y : kAxisGridYs) {
    for (double x : kAxisGridXs) {
      if (!first) TevRightClickAt(area, *graph, 20, 18);
      first = false;
      TevClickAt(area, *graph, x, y);
      TevClickAt(area, *graph, x + 1, y + 1);
      TevPressKey(area, Qt::Key_Return);
    }
  }
  std::vector<TEV_COLUMN_ENTITY*> columns = Columns(*graph);
  ASSERT_EQ(columns.size(), 9u);
  std::set<TEV_NODE*> carried;
  for (TEV_COLUMN_ENTITY* c : columns) {
    TEV_NODE* node = c->GetNode(0);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->firstDefining, 0) << "stands on an axis crossing";
    EXPECT_EQ(node->FirstColumn(), c);
    carried.insert(node);
  }
  EXPECT_EQ(carried.size(), 9u);
  EXPECT_GT(TevPaintedPixels(*graph, kAxisGridColumnHatch), 100) << "the columns show";
  TevSaveScreenshot(window_->Screenshot(), "axis_grid.png");

  // Each axis was one step: undoing the nine columns and the last axis
  // leaves five axes.
  for (int i = 0; i < 10; ++i) graph->Document().Undo();
  EXPECT_TRUE(Columns(*graph).empty());
  EXPECT_EQ(Axes(*graph).size(), 5u);
}
