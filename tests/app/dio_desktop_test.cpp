// Doors and windows placed on the desktop as a user places them: a wall
// drawn with the mouse in a new project, the door command, a click on the
// wall, the settings bar's flip, a second click to record it; then a window
// the same way. The shipped symbols draw them and their labels show.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QToolBar>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "elements/dio_entity.h"
#include "elements/dio_mode.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/shipped_symbols.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {

constexpr int kWallCommand = 1043;
constexpr int kDioCommand = 1053;
// Colours nothing else of the window uses: the symbols and the labels.
constexpr int kSymbolColour = 30;
constexpr int kLabelColour = 90;

class DioDesktop : public TevDesktopTest {
 protected:
  // A new project's story window with the shipped symbols in the program's
  // folder, zoomed on the wall to come.
  CTevGraphWindow* NewStoryWindow() {
    TevCopyShippedSymbols(dir_.Path());
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.3);
      wall.SetDouble(TevWallSettings::Offset, 0.15);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    if (!graph) return nullptr;
    graph->ZoomWindow(-0.5, -2.5, 6.5, 2.5);
    window_->FloatBar(TEV_BAR_INPUT, 960, 660);  // moved off the wall, as a user would
    return graph;
  }
  // The settings the next door or window takes.
  static void Next(const char* symbol, double width, double height, double sill) {
    TevByteView s = TevGS().Dio();
    s.SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, symbol);
    s.SetDouble(TevDioSettings::Width, width);
    s.SetDouble(TevDioSettings::Height, height);
    s.SetDouble(TevDioSettings::SillHeight, sill);
    s.SetFlag(TevDioSettings::FitToWall, true);
    s.SetDouble(TevDioSettings::Distance, 0.5);
    s.SetInt(TevDioSettings::Color, kSymbolColour);
    s.SetInt(TevDioSettings::LabelColor, kLabelColour);
    s.SetFlag(TevDioSettings::LabelShown, true);
  }

  // A button of the settings bar, as the user clicks it.
  void ClickSettingsBar(int command) {
    QApplication::processEvents();
    window_->UpdateCommandStates();  // as the frame does when idle
    QAction* action = window_->Action(command);
    ASSERT_NE(action, nullptr) << command;
    EXPECT_TRUE(window_->ToolBar(TEV_BAR_SETTINGS)->actions().contains(action)) << command << " is on the bar";
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
    QApplication::processEvents();
  }

};

}  // namespace

TEST_F(DioDesktop, ADoorAndAWindowArePlacedIntoAWallFlippedAndLabelledScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  // A 6 m wall along the x axis.
  Trigger(kWallCommand);
  TevClickAt(area, *graph, 0, 0);
  TevClickAt(area, *graph, 6, 0);
  TevRightClickAt(area, *graph, 6, 0);
  QApplication::processEvents();
  if (graph->MainMode() != graph->DefaultMode()) TevRightClickAt(area, *graph, 6, 0);
  int walls = 0;
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(drawing.Entities())) walls += wall != nullptr;
  ASSERT_EQ(walls, 1);

  // The door: a click 1 m from the wall's start, flipped across the wall
  // on the settings bar, recorded with a click beside the wall.
  Next("kapi.dio", 0.9, 2.1, 0);
  Trigger(kDioCommand);
  TevClickAt(area, *graph, 1.0, 0.0);
  ClickSettingsBar(TEV_CMD_DIO_FLIP_ACROSS);
  TevClickAt(area, *graph, 1.0, 2.0);
  // The window, in the wall's middle third, its label flipped to the other
  // side of the wall.
  Next("pen2.dio", 1.5, 1.2, 0.9);
  Trigger(kDioCommand);
  TevClickAt(area, *graph, 3.0, 0.0);
  ClickSettingsBar(TEV_CMD_DIO_FLIP_LABEL);
  TevClickAt(area, *graph, 3.0, 2.0);
  QApplication::processEvents();

  std::vector<TEV_DIO_ENTITY*> openings;
  for (TEV_DIO_ENTITY* dio : TevEntitiesOf<TEV_DIO_ENTITY>(drawing.Entities())) openings.push_back(dio);
  ASSERT_EQ(openings.size(), 2u);
  TEV_DIO_ENTITY* door = openings[0]->symbolFile == "kapi.dio" ? openings[0] : openings[1];
  TEV_DIO_ENTITY* window = door == openings[0] ? openings[1] : openings[0];
  EXPECT_EQ(door->symbolFile, "kapi.dio");
  EXPECT_EQ(door->entityId.str(), "P1");
  EXPECT_EQ(window->entityId.str(), "P2") << "one name for each opening placed";
  EXPECT_TRUE(door->horizMirror) << "the flip across reached the door";
  EXPECT_FALSE(window->labelDirection) << "the label flip reached the window";
  EXPECT_EQ(door->distanceFrom, TEV_DIO_FROM_START);
  EXPECT_EQ(window->distanceFrom, TEV_DIO_FROM_MIDDLE);
  EXPECT_DOUBLE_EQ(door->thickness, 0.3) << "fitted to the wall";
  EXPECT_FALSE(door->symbolLines.empty()) << "the shipped door's symbol was read";
  EXPECT_FALSE(window->symbolLines.empty()) << "the shipped window's symbol was read";
  // The door's leaf swings out on the flipped side: below the wall.
  double lowest = 0;
  for (const GeoSegment2& line : door->symbolLines) lowest = std::min({lowest, line.p1.y, line.p2.y});
  EXPECT_LT(lowest, -0.5);
  graph->Regenerate(drawing);

  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  ASSERT_NE(surface, nullptr);
  graph->Host()->Invalidate();
  QApplication::processEvents();
  surface->PaintIfNeeded();
  EXPECT_GT(TevCountColour(surface->Backing(), CTevGraphWindow::ScreenColor(kSymbolColour)), 100)
      << "the symbols show";
  EXPECT_GT(TevCountColour(surface->Backing(), CTevGraphWindow::ScreenColor(kLabelColour)), 50)
      << "the labels show";
  TevSaveScreenshot(window_->Screenshot(), "dio_in_wall.png");
}
