// Doors and windows placed on the desktop as a user places them: a wall
// drawn with the mouse in a new project, the door command, a click on the
// wall, the settings bar's flip, a second click to record it; then a window
// the same way. The shipped symbols draw them and their labels show.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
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
    graph->Viewport().ZoomWindow(-0.5, -2.5, 6.5, 2.5);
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

  // A 6 m wall along the x axis, drawn with the mouse; false when it is not
  // there.
  bool DrawWall(CTevGraphWindow& graph, QWidget* area) {
    Trigger(kWallCommand);
    TevClickAt(area, graph, 0, 0);
    TevClickAt(area, graph, 6, 0);
    TevRightClickAt(area, graph, 6, 0);
    QApplication::processEvents();
    if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, 6, 0);
    int walls = 0;
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(graph.Drawing().Entities())) walls += wall != nullptr;
    return walls == 1;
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
  ASSERT_TRUE(DrawWall(*graph, area));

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
  graph->Document().Regenerate(drawing);

  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  ASSERT_NE(surface, nullptr);
  graph->Host()->Invalidate();
  QApplication::processEvents();
  surface->PaintIfNeeded();
  EXPECT_GT(TevCountColour(surface->Backing(), TevScreenOutput::ScreenColor(kSymbolColour)), 100)
      << "the symbols show";
  EXPECT_GT(TevCountColour(surface->Backing(), TevScreenOutput::ScreenColor(kLabelColour)), 50)
      << "the labels show";
  TevSaveScreenshot(window_->Screenshot(), "dio_in_wall.png");
}

// The door mode as a user sees it: its prompt on the prompt line and its
// three flips on the settings bar, each a button with a picture and a tool
// tip, while a door waits in the wall for its second click.
TEST_F(DioDesktop, TheDoorModeShowsItsPromptAndItsFlipButtonsScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(DrawWall(*graph, area));

  Next("kapi.dio", 0.9, 2.1, 0);
  Trigger(kDioCommand);
  QApplication::processEvents();
  EXPECT_EQ(frame_->PromptText(), "Kapı/Pencere çizilecek duvara tıklayın.");
  TevClickAt(area, *graph, 1.0, 0.0);
  QApplication::processEvents();
  window_->UpdateCommandStates();  // as the frame does when idle
  EXPECT_EQ(frame_->PromptText(), "Kapı/Pencere çizimini bitirin.");

  QDockWidget* dock = window_->Dock(TEV_BAR_SETTINGS);
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible()) << "the mode's settings bar is up";
  QToolBar* bar = window_->ToolBar(TEV_BAR_SETTINGS);
  const struct {
    int command;
    const char* tip;
  } flips[] = {{TEV_CMD_DIO_FLIP_LABEL, "Etiket simetri"},
               {TEV_CMD_DIO_FLIP_ACROSS, "X simetri"},
               {TEV_CMD_DIO_FLIP_ALONG, "Y simetri"}};
  for (const auto& flip : flips) {
    SCOPED_TRACE(flip.command);
    QAction* action = window_->Action(flip.command);
    ASSERT_NE(action, nullptr);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr) << "a button on the bar";
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_GE(button->width(), 20);
    EXPECT_EQ(action->toolTip(), flip.tip);
    EXPECT_FALSE(button->icon().isNull()) << "a picture, not a blank button";
    // The picture shows: ink on the button's face.
    QImage face = button->grab().toImage();
    int ink = 0;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) ink += qGray(face.pixel(x, y)) < 128;
    EXPECT_GT(ink, 15);
  }
  TevSaveScreenshot(window_->Screenshot(), "dio_mode_prompt_and_settings_bar.png");
  TevSaveScreenshot(dock->grab().toImage(), "dio_mode_settings_bar.png");

  TevClickAt(area, *graph, 1.0, 2.0);
  QApplication::processEvents();
  EXPECT_FALSE(dock->isVisible()) << "the bar goes with the mode";
}
