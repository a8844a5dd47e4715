// Columns placed on the desktop as a user places them, in the formwork plan
// of a new project with a bay of beams: a rectangular one sized on the
// settings bar, a circular one by its radius, a polygon one from a
// definition in the program's KOLON folder, and one turned with the mouse
// and renamed; each from the menu or the mode's toolbar, with clicks on
// the drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/program_directory.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/column_entity.h"
#include "structure/polygon_column_file.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/story_fixture.h"
#include "view/graph_window.h"

namespace {

constexpr int kRectColumnCommand = 1215;
constexpr int kLeftTopColumnCommand = 1075;
constexpr int kCircleColumnCommand = 1048;
constexpr int kPolygonColumnCommand = 1049;
// A colour nothing else of the window uses, so the columns' hatch can be counted.
constexpr int kColumnHatchColour = 30;

class ColumnDrawDesktop : public TevDesktopTest {
 protected:
  // A new project's story window in the formwork plan, a bay of beams on
  // a quarter-metre grid, an L-shaped section as the polygon column.
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView c = TevGS().Column();
      c.SetDouble(TevColumnSettings::SizeX, 0.4);
      c.SetDouble(TevColumnSettings::SizeY, 0.4);
      c.SetDouble(TevColumnSettings::OffsetX, 0.2);
      c.SetDouble(TevColumnSettings::OffsetY, 0.2);
      c.SetInt(TevColumnSettings::HatchColor, kColumnHatchColour);
      c.SetInt(TevColumnSettings::CirclePoints, 40);
      c.SetText(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize, "LKOLON");
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
      TevPolygonColumnDefinition section;
      section.points = {{-0.2, -0.2}, {0.6, -0.2}, {0.6, 0.05}, {0.05, 0.05}, {0.05, 0.6}, {-0.2, 0.6}};
      std::filesystem::create_directories(std::filesystem::path(TevProgramDirectory()) / "KOLON");
      EXPECT_TRUE(TevWritePolygonColumnFile(TevPolygonColumnPath("LKOLON"), section));
    });
    if (!graph) return nullptr;
    graph->Aids().gridX = graph->Aids().gridY = 0.25;
    TevDrawing& drawing = graph->Drawing();
    for (auto [x0, y0, x1, y1] : {std::tuple{1.0, 1.0, 7.0, 1.0}, {1.0, 1.0, 1.0, 5.0}, {1.0, 5.0, 7.0, 5.0},
                                  {7.0, 1.0, 7.0, 5.0}})
      TevPlaceBeam(drawing, x0, y0, x1, y1);
    graph->Document().Regenerate(drawing);
    Trigger(TEV_CMD_WORKING_MODE);
    graph->Viewport().ZoomWindow(0, 0, 8, 6);
    window_->FloatBar(TEV_BAR_INPUT, 480, 380);  // inside the bay, off the members
    return graph;
  }
  static std::vector<TEV_COLUMN_ENTITY*> Columns(CTevGraphWindow& graph) {
    std::vector<TEV_COLUMN_ENTITY*> found;
    for (TEV_COLUMN_ENTITY* c : TevEntitiesOf<TEV_COLUMN_ENTITY>(graph.Drawing().Entities())) found.push_back(c);
    return found;
  }
};

}  // namespace

TEST_F(ColumnDrawDesktop, RectangularCircularAndPolygonColumnsPlacedWithTheMouseScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  ASSERT_EQ(drawing.WorkingMode(), TEV_MODE_FORMWORK);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  int32_t counter = drawing.NamingCounter(TEV_NAME_COLUMN);
  EXPECT_EQ(TevPaintedPixels(*graph, kColumnHatchColour), 0);

  // A rectangle 60 wide, chosen on the settings bar before the click.
  ChooseFromMenu(kRectColumnCommand);
  EXPECT_EQ(frame_->PromptText(), "Kolonun ana noktasını seçin.");
  auto* sizeX = qobject_cast<QComboBox*>(window_->BarControl(15001));
  ASSERT_NE(sizeX, nullptr);
  EXPECT_EQ(sizeX->currentText(), "40");
  sizeX->setCurrentIndex(sizeX->findText("60"));
  QApplication::processEvents();
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "Kolonu son haline getirin.");
  TevMouseTo(area, *graph, 2, 2);
  TevClickAt(area, *graph, 2, 2);
  EXPECT_EQ(frame_->PromptText(), "OBJENİN ADI:S" + std::to_string(counter));
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  // A circle of radius 0.5 on the next corner.
  ChooseFromMenu(kCircleColumnCommand);
  EXPECT_EQ(frame_->PromptText(), "Daire kolonun ana noktasını seçin.");
  TevClickAt(area, *graph, 7, 1);
  EXPECT_EQ(frame_->PromptText(), "Daire kolonun yarıçapını belirleyin.");
  TevMouseTo(area, *graph, 7, 1.25);
  TevMouseTo(area, *graph, 7.5, 1);
  TevClickAt(area, *graph, 7.5, 1);
  TevPressKey(area, Qt::Key_Return);

  // The L-shaped section on the third.
  ChooseFromMenu(kPolygonColumnCommand);
  TevClickAt(area, *graph, 7, 5);
  TevClickAt(area, *graph, 6, 4);
  TevPressKey(area, Qt::Key_Return);

  // The last, corner on the node, from the mode's toolbar; turned with the
  // mouse (Enter lets it turn the column) and renamed.
  ChooseFromMenu(kRectColumnCommand);
  Trigger(kLeftTopColumnCommand);
  TevClickAt(area, *graph, 1, 5);
  TevPressKey(area, Qt::Key_Return);
  TevMouseTo(area, *graph, 0.25, 4.75);
  TevClickAt(area, *graph, 0.25, 4.75);
  TevPressKey(area, Qt::Key_Backspace);
  TevPressKey(area, 0, "K");
  TevPressKey(area, 0, "1");
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  std::vector<TEV_COLUMN_ENTITY*> columns = Columns(*graph);
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_DOUBLE_EQ(columns[0]->xLength, 0.6);
  EXPECT_NEAR(columns[0]->box.x2 - columns[0]->box.x1, 0.6, 1e-9);
  EXPECT_EQ(columns[0]->entityId.str(), "S" + std::to_string(counter));
  EXPECT_TRUE(columns[1]->optionFlags & TEV_OPT_CIRCLECOLUMN);
  EXPECT_EQ(columns[1]->PointCount(), 40);
  EXPECT_NEAR(columns[1]->box.x2 - columns[1]->box.x1, 1.0, 0.01) << "radius 0.5";
  EXPECT_EQ(columns[2]->columnType, TEV_COLUMN_POLYGON);
  EXPECT_EQ(columns[2]->PointCount(), 6);
  EXPECT_EQ(columns[3]->entityId.str(), "SK1") << "the name typed keeps its first character";
  EXPECT_EQ(drawing.NamingCounter(TEV_NAME_COLUMN), counter + 3) << "a typed name takes no number";
  for (TEV_COLUMN_ENTITY* c : columns) {
    TEV_NODE* node = c->GetNode(0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->FirstColumn(), c);
  }
  EXPECT_GT(TevPaintedPixels(*graph, kColumnHatchColour), 200) << "the columns' hatch shows";
  TevSaveScreenshot(window_->Screenshot(), "column_story.png");

  graph->Document().Undo();
  EXPECT_EQ(Columns(*graph).size(), 3u) << "each column is one step";
}
