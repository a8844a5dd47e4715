// Trim, extend and break on the desktop: lines, an arc and a circle drawn
// with the mouse in a new project's story, trimmed to a corner, extended
// to boundaries and broken from the "Değiştir" menu, each run undone and
// redone, then saved and opened again; the trimmed corner kept as a
// picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <utility>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/break_mode.h"
#include "tools/extend_mode.h"
#include "tools/trim_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace {

constexpr int kLineSingle = 1002, kCircle = 1005, kArcByCentre = 1006;

struct Seg {
  double x0, y0, x1, y1;
};

class TrimExtendBreakDesktop : public TevDesktopTest {
 protected:
  template <class Entity>
  static std::vector<Entity*> All(CTevGraphWindow& graph) {
    std::vector<Entity*> found;
    for (Entity* e : TevEntitiesOf<Entity>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
  // Whether a line runs from (x0, y0) to (x1, y1), in that direction.
  static bool HasLine(CTevGraphWindow& graph, const Seg& s) {
    for (TEV_LINE_ENTITY* line : All<TEV_LINE_ENTITY>(graph))
      if (std::fabs(line->X[0] - s.x0) < 1e-7 && std::fabs(line->Y[0] - s.y0) < 1e-7 &&
          std::fabs(line->X[1] - s.x1) < 1e-7 && std::fabs(line->Y[1] - s.y1) < 1e-7)
        return true;
    return false;
  }
  static bool HasArc(CTevGraphWindow& graph, double cx, double cy, double r, double start, double end) {
    for (TEV_ARC_ENTITY* arc : All<TEV_ARC_ENTITY>(graph)) {
      GeoArc a = arc->Arc();
      if (std::fabs(a.cx - cx) < 1e-7 && std::fabs(a.cy - cy) < 1e-7 && std::fabs(a.radius - r) < 1e-7 &&
          std::fabs(a.start - start) < 1e-7 && std::fabs(a.end - end) < 1e-7)
        return true;
    }
    return false;
  }
  void DrawLine(QWidget* area, CTevGraphWindow& graph, const Seg& s) {
    ChooseFromMenu(kLineSingle);
    TevClickAt(area, graph, s.x0, s.y0);
    TevMouseTo(area, graph, (s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2);
    TevClickAt(area, graph, s.x1, s.y1);
  }
  // A count of each kind: lines, arcs, circles.
  static std::vector<size_t> Counts(CTevGraphWindow& graph) {
    return {All<TEV_LINE_ENTITY>(graph).size(), All<TEV_ARC_ENTITY>(graph).size(),
            All<TEV_CIRCLE_ENTITY>(graph).size()};
  }
};

TEST_F(TrimExtendBreakDesktop, LinesArcAndCircleTrimmedExtendedBrokenUndoneAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // A corner of two crossing lines, a line through a circle, a line to
  // break, a short line and an arc to extend with their boundaries.
  const std::vector<Seg> drawn = {{1, 10, 8, 10}, {2, 8, 2, 13}, {11, 4, 17, 4}, {1, 2, 9, 2},
                                  {4, 1, 4, 6},   {1, 5, 3, 5},  {10, 11, 17, 11}};
  for (const Seg& s : drawn) DrawLine(area, *graph, s);
  ChooseFromMenu(kCircle);
  TevClickAt(area, *graph, 14, 4);
  TevMouseTo(area, *graph, 15, 4);
  TevClickAt(area, *graph, 16, 4);
  ChooseFromMenu(kArcByCentre);
  TevClickAt(area, *graph, 14, 10);
  TevMouseTo(area, *graph, 15, 10);
  TevClickAt(area, *graph, 16, 10);
  TevMouseTo(area, *graph, 14, 11);
  TevClickAt(area, *graph, 14, 13);
  ASSERT_EQ(Counts(*graph), (std::vector<size_t>{7, 1, 1}));
  ASSERT_TRUE(HasArc(*graph, 14, 10, 2, 0, 90));

  // Trim: the corner's upright and the circle's line cut the other line
  // and the circle. A trimmed object cuts no more in its run.
  ChooseFromMenu(TEV_CMD_TRIM);
  EXPECT_EQ(frame_->PromptText(), "Kesecek objeleri seçin.");
  TevClickAt(area, *graph, 2, 12);
  TevClickAt(area, *graph, 11, 4);
  TevRightClickAt(area, *graph, 19, 1);
  EXPECT_EQ(frame_->PromptText(), "Kesilecek objeyi seçin.");
  TevClickAt(area, *graph, 1, 10);  // the overhang left of the corner
  TevClickAt(area, *graph, 14, 2);  // the circle's lower half
  TevRightClickAt(area, *graph, 19, 1);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  EXPECT_TRUE(HasLine(*graph, {8, 10, 2, 10}));
  EXPECT_TRUE(HasArc(*graph, 14, 4, 2, 0, 180)) << "the circle's upper half";
  EXPECT_EQ(Counts(*graph), (std::vector<size_t>{7, 2, 0}));

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(frame_->PromptText(), "Trim geri alındı.");
  EXPECT_EQ(Counts(*graph), (std::vector<size_t>{7, 1, 1})) << "one undo takes back the whole run";
  EXPECT_TRUE(HasLine(*graph, {1, 10, 8, 10}));
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(frame_->PromptText(), "Trim ileri alındı.");
  EXPECT_TRUE(HasLine(*graph, {8, 10, 2, 10}));
  EXPECT_TRUE(HasArc(*graph, 14, 4, 2, 0, 180));

  // A second run closes the corner: the upright cut by what is left of
  // the other line.
  ChooseFromMenu(TEV_CMD_TRIM);
  TevClickAt(area, *graph, 6, 10);
  TevRightClickAt(area, *graph, 19, 1);
  TevClickAt(area, *graph, 2, 9);
  TevRightClickAt(area, *graph, 19, 1);
  QApplication::processEvents();
  EXPECT_TRUE(HasLine(*graph, {2, 13, 2, 10}));
  EXPECT_TRUE(HasLine(*graph, {8, 10, 2, 10}));
  graph->Viewport().ZoomWindow(-3, 7, 11, 14);
  window_->FloatBar(TEV_BAR_INPUT, 960, 640);  // off the corner
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, 1), 100) << "the corner shows";
  TevSaveScreenshot(window_->Screenshot(), "trimmed_corner.png");
  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  Trigger(TEV_CMD_UNDO);
  EXPECT_TRUE(HasLine(*graph, {2, 8, 2, 13}));
  Trigger(TEV_CMD_REDO);
  EXPECT_TRUE(HasLine(*graph, {2, 13, 2, 10}));

  // Extend: the short line to the upright, the arc on to the line above.
  ChooseFromMenu(TEV_CMD_EXTEND);
  EXPECT_EQ(frame_->PromptText(), "Sınır objelerini seçin.");
  TevClickAt(area, *graph, 4, 1);
  TevClickAt(area, *graph, 10, 11);
  TevRightClickAt(area, *graph, 19, 1);
  TevClickAt(area, *graph, 2, 5);
  TevClickAt(area, *graph, 14, 12);  // the arc's end at 90 degrees
  TevRightClickAt(area, *graph, 19, 1);
  QApplication::processEvents();
  EXPECT_TRUE(HasLine(*graph, {1, 5, 4, 5}));
  EXPECT_TRUE(HasArc(*graph, 14, 10, 2, 0, 150));
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(frame_->PromptText(), "Uzatma geri alındı.");
  EXPECT_TRUE(HasLine(*graph, {1, 5, 3, 5}));
  EXPECT_TRUE(HasArc(*graph, 14, 10, 2, 0, 90));
  Trigger(TEV_CMD_REDO);
  EXPECT_TRUE(HasArc(*graph, 14, 10, 2, 0, 150));

  // Break: a metre out of the long line.
  ChooseFromMenu(TEV_CMD_BREAK);
  EXPECT_EQ(frame_->PromptText(), "Obje bölme için obje seçin.");
  TevClickAt(area, *graph, 7, 2);
  TevClickAt(area, *graph, 5, 2);
  TevClickAt(area, *graph, 6, 2);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  EXPECT_TRUE(HasLine(*graph, {1, 2, 5, 2}));
  EXPECT_TRUE(HasLine(*graph, {9, 2, 6, 2}));
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(frame_->PromptText(), "Break geri alındı.");
  EXPECT_TRUE(HasLine(*graph, {1, 2, 9, 2}));
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(frame_->PromptText(), "Break ileri alındı.");
  const std::vector<size_t> counts = Counts(*graph);

  graph = SaveAndReopenFirstStory("kesilenler");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(Counts(*graph), counts);
  for (const Seg& s : std::vector<Seg>{{8, 10, 2, 10}, {2, 13, 2, 10}, {1, 5, 4, 5}, {1, 2, 5, 2}, {9, 2, 6, 2}})
    EXPECT_TRUE(HasLine(*graph, s)) << s.x0 << "," << s.y0 << " " << s.x1 << "," << s.y1;
  EXPECT_TRUE(HasArc(*graph, 14, 4, 2, 0, 180));
  EXPECT_TRUE(HasArc(*graph, 14, 10, 2, 0, 150));
}

}  // namespace
