// Continuous foundations drawn with the mouse on the desktop: a user picks
// the command from the menu of a new project's architectural plan, clicks
// a closed chain of foundations, confirms or retypes each name, and the
// foundations join at their corners.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/foundation_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"

namespace {

// Drives the foundation command through real mouse and key events and checks what the drawing then
// holds. The fixture sets the foundation dimensions and two marker colours and zooms the plan. The
// test then clicks a closed rectangle, accepts each offered name, and compares names, shared
// nodes, counter and painted pixels with the counter value read before the command started.
constexpr int kFoundationCommand = 1077;
// Colours nothing else of the window uses, so the parts can be counted.
constexpr int kFoundationNameColour = 30;
constexpr int kProjectionColour = 31;

class FoundationDrawDesktop : public TevDesktopTest {
 protected:
  // Gives null when no project window came up, so callers must assert the result before using it.
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      using FoundF = TevContinuousFoundationSettings;
      TevByteView s = TevGS().ContinuousFoundation();
      s.SetDouble(FoundF::Width, 0.4);
      // Half of the 0.4 width.
      s.SetDouble(FoundF::Offset, 0.2);
      s.SetDouble(FoundF::UpperWidth, 0.3);
      s.SetDouble(FoundF::UnderWidth, 0.3);
      s.SetDouble(FoundF::Height, 0.8);
      s.SetInt(FoundF::NameTextColor, kFoundationNameColour);
      s.SetDouble(FoundF::NameTextHeight, 0.3);
      s.SetInt(FoundF::OuterColor, kProjectionColour);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    // Leaves a margin round the chain, which spans 1 to 8 by 1 to 6, so every clicked point lies
    // inside the view.
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 10, 7);
    return graph;
  }
  // Keeps the order of the drawing's entity list; the test relies on it to match the i-th
  // foundation with the i-th name.
  static std::vector<TEV_FOUNDATION_ENTITY*> Foundations(CTevGraphWindow& graph) {
    std::vector<TEV_FOUNDATION_ENTITY*> found;
    for (auto* f : TevEntitiesOf<TEV_FOUNDATION_ENTITY>(graph.Drawing().Entities())) found.push_back(f);
    return found;
  }
};

}  // namespace

TEST_F(FoundationDrawDesktop, AClosedChainOfFoundationsDrawnWithTheMouseInThePlanScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->Drawing().WorkingMode(), TEV_MODE_ARCHITECTURAL);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  TevDrawing& drawing = graph->Drawing();
  // Read before the command runs, as the expected names and the final counter are worked out from
  // it.
  int32_t counter = drawing.NamingCounter(TEV_NAME_FOUNDATION);

  ChooseFromMenu(kFoundationCommand);
  EXPECT_EQ(frame_->PromptText(), "Temelin birinci noktasını belirleyin.");
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "Temelin ikinci noktasını belirleyin.");
  // The last corner repeats the first click at (1, 1), so five clicks give four foundations and
  // close the ring.
  const std::pair<double, double> corners[] = {{8, 1}, {8, 6}, {1, 6}, {1, 1}};
  for (size_t i = 0; i < std::size(corners); ++i) {
    auto [x, y] = corners[i];
    TevMouseTo(area, *graph, x, y);
    TevClickAt(area, *graph, x, y);
    EXPECT_EQ(frame_->PromptText(), "OBJENİN ADI:TK" + std::to_string(counter + int(i)));
    // Return accepts the offered name. The next pass clicks only one new point, because the end
    // just placed serves as the next start.
    TevPressKey(area, Qt::Key_Return);
  }
  TevRightClickAt(area, *graph, 4, 3);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the right click ends the drawing";

  std::vector<TEV_FOUNDATION_ENTITY*> found = Foundations(*graph);
  ASSERT_EQ(found.size(), 4u);
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i]->entityId.str(), "TK" + std::to_string(counter + int(i)));
    // Each corner ends one foundation and starts the next. Had the last click made its own node at
    // (1, 1), the first foundation's corner would count 1.
    EXPECT_EQ(found[i]->GetNode(0)->CountFoundations(), 2) << "the chain closes on shared nodes";
  }
  EXPECT_EQ(drawing.NamingCounter(TEV_NAME_FOUNDATION), counter + 4);
  // Eight ends on four corners; an unclosed chain would leave five nodes.
  EXPECT_EQ(drawing.Nodes()->count, 4);
  EXPECT_GT(TevPaintedPixels(*graph, kFoundationNameColour), 20) << "the names show";
  EXPECT_GT(TevPaintedPixels(*graph, kProjectionColour), 200) << "the projections show";
  TevSaveScreenshot(window_->Screenshot(), "foundations_drawn.png");

  graph->Document().Undo();
  EXPECT_EQ(Foundations(*graph).size(), 3u) << "each foundation is a step of its own";
}
