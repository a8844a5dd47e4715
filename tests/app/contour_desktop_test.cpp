// The contour polygon on the desktop: the program's frame, its menu and
// the real drawing surface driven with the mouse and F9, as a user enters
// a new outline of the plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <utility>
#include <vector>

#include "model/drawing.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/contour_mode.h"
#include "view/base_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace {

using Corners = std::vector<std::pair<double, double>>;

Corners ContourOf(CTevGraphWindow& graph) {
  Corners corners;
  for (const GeoPoint2& p : graph.Drawing().Contour()) corners.emplace_back(p.x, p.y);
  return corners;
}

class ContourDesktop : public TevDesktopTest {
 protected:
  QImage Backing(CTevGraphWindow& graph) {
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
    return surface ? surface->Backing() : QImage();
  }
};

// Corners clicked from the menu's "Kontur Çizgileri", one taken back with
// F9, the polygon closed on its first corner: the new contour is one undo
// step, and it is saved with the story.
TEST_F(ContourDesktop, APolygonEnteredCornerByCornerBecomesTheContourScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-16, -4, 30, 24);  // clear of the coordinate box
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  const Corners before = ContourOf(*graph);
  ASSERT_EQ(before, (Corners{{0, 0}, {22, 0}, {22, 16}, {0, 16}})) << "a new story's contour";

  ChooseFromMenu(TEV_CMD_CONTOUR);
  ASSERT_NE(dynamic_cast<TEV_GET_CONTOUR*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Yeni kontur poligonunu girin.");
  TevClickAt(area, *graph, 2, 2);
  TevClickAt(area, *graph, 16, 2);
  TevClickAt(area, *graph, 16, 12);
  TevClickAt(area, *graph, 9, 18);
  EXPECT_TRUE(window_->Action(TEV_CMD_LOCAL_UNDO)->shortcuts().contains(QKeySequence(Qt::Key_F9)));
  Trigger(TEV_CMD_LOCAL_UNDO);  // F9, as its shortcut triggers it
  auto* mode = dynamic_cast<TEV_GET_CONTOUR*>(graph->Modes().Main());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Corners().size(), 3u) << "F9 took the last corner back";
  TevClickAt(area, *graph, 6, 14);
  TevMouseTo(area, *graph, 4, 9);
  QImage held = Backing(*graph);
  TevMouseTo(area, *graph, 3, 5);
  EXPECT_GT(TevChangedPixels(held, Backing(*graph)), 20) << "the rubber line follows the mouse";
  TevSaveScreenshot(window_->Screenshot(), "contour_polygon_entry.png");
  // The feedback drawn once more and once again leaves the picture.
  QImage shown = Backing(*graph);
  graph->Screen().BeginDraw();
  mode->DrawFeedback();
  graph->Screen().EndDraw();
  EXPECT_GT(TevChangedPixels(shown, Backing(*graph)), 100) << "drawn once more, it goes";
  graph->Screen().BeginDraw();
  mode->DrawFeedback();
  graph->Screen().EndDraw();
  EXPECT_TRUE(Backing(*graph) == shown) << "drawn again, it is back as it was";

  TevClickAt(area, *graph, 2, 2);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the click on the first corner closes it";
  const Corners entered{{2, 2}, {16, 2}, {16, 12}, {6, 14}};
  EXPECT_EQ(ContourOf(*graph), entered);

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(ContourOf(*graph), before);
  EXPECT_EQ(frame_->PromptText(), "Kontur tanımlama geri alındı.");
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(ContourOf(*graph), entered);

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("kontur");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(ContourOf(*reopened), entered) << "kept with the story";
}

}  // namespace
