// Lines, arcs and circles drawn on the desktop as a user draws them, in a
// new project's story: single, continuous and rectangle lines, arcs by
// centre and through three points, a circle, then lines snapped to an
// arc's end, a circle's centre and a crossing; undone and redone, saved
// and opened again, and kept as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <cmath>
#include <string>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/project.h"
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

// ChooseFromMenu looks these numbers up in the data of the menu items, so they have to match the
// commands the frame puts there.
constexpr int kLineSingle = 1002, kLineMulti = 1003, kLineRectangle = 1004;
constexpr int kCircle = 1005, kArcByCentre = 1006, kArcThreePoints = 1219;
// NewProjectWindow has already triggered 1021 once to turn grid snap on, so triggering it in the
// test turns it off.
constexpr int kGridSnap = 1021;

class CurveDesktop : public TevDesktopTest {
 protected:
  // Copies the walk into a vector so the test can count, index and take the last one. The pointers
  // are those of the drawing as it stands, so the list is fetched again after each drawing
  // command, undo or reopening that matters.
  template <class Entity>
  static std::vector<Entity*> All(CTevGraphWindow& graph) {
    std::vector<Entity*> found;
    for (Entity* e : TevEntitiesOf<Entity>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
  // Each axis is compared on its own, so the tolerance is a square around the expected point and
  // not a distance.
  static bool NearPoint(double x, double y, double ex, double ey, double tolerance = 1e-6) {
    return std::fabs(x - ex) < tolerance && std::fabs(y - ey) < tolerance;
  }
};

TEST_F(CurveDesktop, LinesArcsAndCirclesDrawnSnappedUndoneAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  // Every point clicked below lies inside this 20 by 14 window, the furthest being x = 18 and y =
  // 13.
  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  ChooseFromMenu(kLineSingle);
  EXPECT_EQ(frame_->PromptText(), "Çizginin ilk noktasını belirleyin.");
  TevClickAt(area, *graph, 1, 1);
  TevMouseTo(area, *graph, 4, 1);
  TevClickAt(area, *graph, 6, 1);
  // The second click ends a single line by itself, which shows as the main mode being the default
  // one again.
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  ChooseFromMenu(kLineMulti);
  for (auto [x, y] : {std::pair{1.0, 3.0}, {6.0, 3.0}, {6.0, 6.0}}) {
    TevMouseTo(area, *graph, x, y);
    TevClickAt(area, *graph, x, y);
  }
  // A continuous line has no last point of its own, so the right click ends it. It adds no
  // segment: three points leave two lines.
  TevRightClickAt(area, *graph, 4, 5);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  ChooseFromMenu(kLineRectangle);
  TevClickAt(area, *graph, 8, 1);
  TevMouseTo(area, *graph, 12, 1);
  TevClickAt(area, *graph, 12, 1);
  TevMouseTo(area, *graph, 10, 4);
  TevClickAt(area, *graph, 10, 4);
  // One single line, two continuous segments and the four sides of the rectangle make 7.
  ASSERT_EQ(All<TEV_LINE_ENTITY>(*graph).size(), 7u) << "one, two and four";

  ChooseFromMenu(kArcByCentre);
  EXPECT_EQ(frame_->PromptText(), "Merkezi belirleyin.");
  TevClickAt(area, *graph, 3, 10);
  TevMouseTo(area, *graph, 5, 10);
  TevClickAt(area, *graph, 5, 10);
  TevMouseTo(area, *graph, 4, 13);
  // The last click is about 3.16 from the centre while the radius is 2, so it gives only the
  // direction of the arc's end.
  TevClickAt(area, *graph, 4, 13);

  ChooseFromMenu(kArcThreePoints);
  TevClickAt(area, *graph, 8, 8);
  TevClickAt(area, *graph, 12, 8);
  TevMouseTo(area, *graph, 10, 10);
  TevClickAt(area, *graph, 10, 10);
  std::vector<TEV_ARC_ENTITY*> arcs = All<TEV_ARC_ENTITY>(*graph);
  ASSERT_EQ(arcs.size(), 2u);
  // From centre (3, 10) to (4, 13) is 1 across and 3 up, about 71.57 degrees. The angle is kept in
  // degrees, hence the factor 180 / pi, with pi taken from acos(-1).
  EXPECT_NEAR(arcs[0]->EndAngle(), std::atan2(3, 1) * 180 / std::acos(-1.0), 1e-9);
  // The circle through (8, 8), (12, 8) and (10, 10) has its centre at (10, 8), which gives the
  // radius 2.
  EXPECT_NEAR(arcs[1]->Radius(), 2, 1e-9);

  ChooseFromMenu(kCircle);
  EXPECT_EQ(frame_->PromptText(), "Çemberin merkez noktasını belirleyin.");
  TevClickAt(area, *graph, 16, 7);
  TevMouseTo(area, *graph, 16, 9);
  // Both the hover point and the clicked point are 2 from the centre (16, 7). The radius is
  // checked after reopening.
  TevClickAt(area, *graph, 18, 7);
  ASSERT_EQ(All<TEV_CIRCLE_ENTITY>(*graph).size(), 1u);

  // Off the grid: from the first arc's end to the circle's centre node.
  Trigger(kGridSnap);
  // These triggers switch a state over. Node lock starts at 0 from NewProjectWindow, so it is on
  // after the next line, and the second trigger of each command further down turns it off again.
  Trigger(TEV_CMD_SNAP_ENDPOINT);
  Trigger(TEV_CMD_LOCK_TO_NODES);
  // The unit direction (1, 3) / sqrt(10) times the radius 2, added to the centre (3, 10), gives
  // about (3.632, 11.897).
  GeoPoint2 arcEnd{3 + 2 / std::sqrt(10.0), 10 + 6 / std::sqrt(10.0)};
  ChooseFromMenu(kLineSingle);
  // The pointer is deliberately a little off the end, so the 1e-6 check on the line's start passes
  // only if the snap moved the point.
  TevMouseTo(area, *graph, arcEnd.x - 0.05, arcEnd.y + 0.03);
  TevClickAt(area, *graph, arcEnd.x - 0.05, arcEnd.y + 0.03);
  Trigger(TEV_CMD_SNAP_ENDPOINT);
  TevMouseTo(area, *graph, 16.1, 7.1);
  TevClickAt(area, *graph, 16.1, 7.1);
  std::vector<TEV_LINE_ENTITY*> lines = All<TEV_LINE_ENTITY>(*graph);
  ASSERT_EQ(lines.size(), 8u);
  // The newest line is taken to be the last one of the walk.
  TEV_LINE_ENTITY* spoke = lines.back();
  EXPECT_TRUE(NearPoint(spoke->X[0], spoke->Y[0], arcEnd.x, arcEnd.y)) << spoke->X[0] << "," << spoke->Y[0];
  EXPECT_TRUE(NearPoint(spoke->X[1], spoke->Y[1], 16, 7)) << "the circle's centre node";
  // Equal coordinates would not prove a connection; the same node id does.
  EXPECT_EQ(spoke->nodeIds[0], arcs[0]->nodeIds[1]) << "the arc's end node";

  // From where that line crosses the circle, straight down.
  Trigger(TEV_CMD_LOCK_TO_NODES);
  Trigger(TEV_CMD_SNAP_INTERSECTION);
  double dx = arcEnd.x - 16, dy = arcEnd.y - 7, length = std::hypot(dx, dy);
  // The spoke runs into the centre, so it crosses the circle 2 from the centre towards the arc's
  // end. With a length of about 13.30 that is about (14.141, 7.736).
  GeoPoint2 crossing{16 + 2 * dx / length, 7 + 2 * dy / length};
  ChooseFromMenu(kLineSingle);
  TevMouseTo(area, *graph, crossing.x + 0.04, crossing.y - 0.04);
  TevClickAt(area, *graph, crossing.x + 0.04, crossing.y - 0.04);
  // With this snap off, and the grid and node lock off already, the lower end is free to fall at y
  // = 4.5.
  Trigger(TEV_CMD_SNAP_INTERSECTION);
  TevMouseTo(area, *graph, crossing.x, 4.5);
  TevClickAt(area, *graph, crossing.x, 4.5);
  lines = All<TEV_LINE_ENTITY>(*graph);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_TRUE(NearPoint(lines.back()->X[0], lines.back()->Y[0], crossing.x, crossing.y))
      << lines.back()->X[0] << "," << lines.back()->Y[0];

  // Each drawing command was one step; the window redoes the step it
  // undid last.
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(All<TEV_LINE_ENTITY>(*graph).size(), 8u);
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(All<TEV_LINE_ENTITY>(*graph).size(), 9u);
  EXPECT_EQ(All<TEV_ARC_ENTITY>(*graph).size(), 2u);
  EXPECT_EQ(All<TEV_CIRCLE_ENTITY>(*graph).size(), 1u);

  // Saved with the project, closed and opened again.
  graph = SaveAndReopenFirstStory("egriler");
  // The drawing was dropped and read again, so the entity lists are fetched anew from here on and
  // the old pointers are not used.
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(All<TEV_LINE_ENTITY>(*graph).size(), 9u);
  arcs = All<TEV_ARC_ENTITY>(*graph);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(arcs[1]->Radius(), 2, 1e-9);
  ASSERT_EQ(All<TEV_CIRCLE_ENTITY>(*graph).size(), 1u);
  TEV_CIRCLE_ENTITY* circle = All<TEV_CIRCLE_ENTITY>(*graph)[0];
  EXPECT_EQ(circle->Radius(), 2);
  ASSERT_NE(circle->GetNode(0), nullptr);
  EXPECT_EQ(circle->GetNode(0)->CountAttached(), 2) << "the circle and the spoke share the centre";

  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  window_->FloatBar(TEV_BAR_INPUT, 960, 640);  // over the empty corner
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, 1), 500) << "the drawing read back shows";
  TevSaveScreenshot(window_->Screenshot(), "lines_arcs_circles.png");
}

}  // namespace
