// Member ends and groups of nodes moved on the desktop: the program's frame,
// its menus and the real drawing surface driven with mouse events, as a
// user works. A beam's end goes onto another beam; the corner of a room
// with its slab is stretched and turned; each edit is undone and redone and
// the project saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/beam_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/story_fixture.h"
#include "tools/end_edit_mode.h"
#include "tools/rotate_node_mode.h"
#include "tools/stretch_node_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace {

constexpr int kNodeEditWallCommand = 1043;
constexpr int kNodeEditSlabCommand = 1212;

// The defaulted comparison goes through x0, y0, x1, y1 in that order and also supplies the
// equality. It sorts the lists and lets EXPECT_EQ compare them whole.
struct NodeEditSegment {
  double x0, y0, x1, y1;
  auto operator<=>(const NodeEditSegment&) const = default;
};

// Coordinates are rounded to six decimals so that mouse and trigonometry leave no noise, and
// adding 0.0 turns a negative zero into a plain one. Sorting makes the result independent of the
// drawing's order. The two ends are not swapped, so expected segments must name them in the order
// the entity stores them.
template <class T>
std::vector<NodeEditSegment> NodeEditSegmentsOf(CTevGraphWindow& graph) {
  std::vector<NodeEditSegment> out;
  for (T* e : TevEntitiesOf<T>(graph.Drawing().Entities())) {
    auto round = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
    out.push_back({round(e->X[0]), round(e->Y[0]), round(e->X[1]), round(e->Y[1])});
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Returns the points of the first slab met, or an empty list when the drawing has none; the room
// test asserts that it is not empty before using it as a reference.
std::vector<GeoPoint2> NodeEditSlabCorners(CTevGraphWindow& graph) {
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(graph.Drawing().Entities())) return slab->PlanPoints();
  return {};
}

// Exact, unlike the rounded segments: an undo has to give back the very same coordinates in the
// same order. Lists of different length are unequal.
bool NodeEditSamePoints(const std::vector<GeoPoint2>& a, const std::vector<GeoPoint2>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const GeoPoint2& p, const GeoPoint2& q) { return p.x == q.x && p.y == q.y; });
}

// Measures how far the points reach to the upper right, as the largest x + y. The room's node goes
// from 8 + 6 = 14 to 10 + 7 = 17 when stretched, a gain of 3. An empty list gives -1e300.
double NodeEditFarthest(const std::vector<GeoPoint2>& points) {
  double far = -1e300;
  for (const GeoPoint2& p : points) far = std::max(far, p.x + p.y);
  return far;
}

class NodeEditDesktop : public TevDesktopTest {
 protected:
  // The settings are written in the setup passed to NewProjectWindow. Every kind of node follower
  // is switched on, which the slab checks depend on. The view covers -1 to 11 by -1 to 8, so all
  // points clicked below are inside it. Null when no window was made; the tests assert on that.
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.3);
      wall.SetDouble(TevWallSettings::Offset, 0.15);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
      for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) TevSetNodeFollows(kind, true);
    });
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 11, 8);
    return graph;
  }
  // Pending events are handled first, so the picture shows the last mouse move. A null image comes
  // back when the host is not the Qt surface.
  QImage Backing(CTevGraphWindow& graph) {
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
    return surface ? surface->Backing() : QImage();
  }
  // An edit that has ended must have handed the window back to its default mode; one still waiting
  // for input fails here.
  void Idle(CTevGraphWindow& graph) {
    QApplication::processEvents();
    EXPECT_EQ(graph.Modes().Main(), graph.Modes().Default());
  }
};

TEST_F(NodeEditDesktop, ABeamsEndGoesOntoAnotherBeamWhichSplitsThereAndUndoRedoReplayIt) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  TevPlaceBeam(drawing, 1, 1, 5, 1);
  TevPlaceBeam(drawing, 7, 0, 7, 6);
  graph->Document().Regenerate(drawing);
  Trigger(TEV_CMD_WORKING_MODE);
  ASSERT_EQ(drawing.WorkingMode(), TEV_MODE_FORMWORK);
  // With the nearest snap on, the end can be put on the other beam at a place where that beam has
  // no node.
  Trigger(TEV_CMD_SNAP_NEAREST);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  const std::vector<NodeEditSegment> before = NodeEditSegmentsOf<TEV_BEAM_ENTITY>(*graph);

  ChooseFromMenu(TEV_CMD_END_EDIT);
  ASSERT_NE(dynamic_cast<TEV_END_EDIT*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Uç editi yapılacak objeyi seçin.");
  // (4, 1) is 1 from the end at (5, 1) and 3 from the one at (1, 1), so the right end is the one
  // that moves.
  TevClickAt(area, *graph, 4, 1);
  EXPECT_EQ(frame_->PromptText(), "Objenin yeni uç noktasını belirleyin.");
  TevMouseTo(area, *graph, 6, 2);
  // Two mouse positions are compared before any click, so the difference comes from the dragged
  // end alone.
  QImage during = Backing(*graph);
  TevMouseTo(area, *graph, 6, 3);
  EXPECT_GT(TevChangedPixels(during, Backing(*graph)), 20) << "the end follows the mouse";
  // (7, 3) is the middle of the upright beam, which becomes two beams meeting at the new end:
  // three in all.
  TevClickAt(area, *graph, 7, 3);
  Idle(*graph);
  const std::vector<NodeEditSegment> after = NodeEditSegmentsOf<TEV_BEAM_ENTITY>(*graph);
  EXPECT_EQ(after, (std::vector<NodeEditSegment>{{1, 1, 7, 3}, {7, 0, 7, 3}, {7, 3, 7, 6}}))
      << "the end on the beam, which is split there";

  // A single undo must take back both the moved end and the split.
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_BEAM_ENTITY>(*graph), before);
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_BEAM_ENTITY>(*graph), after);
}

TEST_F(NodeEditDesktop, ARoomsCornerIsStretchedAndTurnedWithItsSlabScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  ChooseFromMenu(kNodeEditWallCommand);
  // The fifth click returns to the first corner and closes the room, giving four walls.
  for (auto [x, y] : {std::pair{1.0, 1.0}, {8.0, 1.0}, {8.0, 6.0}, {1.0, 6.0}, {1.0, 1.0}}) TevClickAt(area, *graph, x, y);
  TevRightClickAt(area, *graph, 1, 1);
  QApplication::processEvents();
  // A second right click is sent only if the first did not end the wall command; in the default
  // mode it would be an extra click.
  if (graph->Modes().Main() != graph->Modes().Default()) TevRightClickAt(area, *graph, 1, 1);
  ChooseFromMenu(kNodeEditSlabCommand);
  // The slab is placed from a point within the four walls, so they must be finished first.
  TevClickAt(area, *graph, 3, 3);
  TevMouseTo(area, *graph, 4, 4);
  TevClickAt(area, *graph, 4, 4);
  TevPressKey(area, Qt::Key_Return);
  Idle(*graph);
  ASSERT_EQ(NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph).size(), 4u);
  const std::vector<GeoPoint2> square = NodeEditSlabCorners(*graph);
  ASSERT_FALSE(square.empty());
  const std::vector<NodeEditSegment> plan = NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph);

  // The corner at (8, 6) stretched to (10, 7).
  ChooseFromMenu(TEV_CMD_STRETCH_NODE);
  ASSERT_NE(dynamic_cast<TEV_STRETCH_NODE*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Düğüm noktalarını seçin.");
  // The node is picked, a right click on empty ground outside the room closes the selection, and
  // the base point is the node itself. The last click then gives the shift directly: (8, 6) to
  // (10, 7), that is 2 and 1.
  TevClickAt(area, *graph, 8, 6);
  TevRightClickAt(area, *graph, 10, 0);
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  TevClickAt(area, *graph, 8, 6);
  EXPECT_EQ(frame_->PromptText(), "Düğüm noktalarının yeni konumlarını belirleyin.");
  TevMouseTo(area, *graph, 9, 6);
  QImage before = Backing(*graph);
  TevMouseTo(area, *graph, 10, 7);
  EXPECT_GT(TevChangedPixels(before, Backing(*graph)), 50) << "the walls follow the mouse";
  TevSaveScreenshot(window_->Screenshot(), "node_stretch_in_progress.png");
  TevClickAt(area, *graph, 10, 7);
  Idle(*graph);
  const std::vector<NodeEditSegment> stretched = NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph);
  // Only the two walls meeting at the moved node change; the other two keep their coordinates. The
  // list is in sorted order, as the helper returns it.
  EXPECT_EQ(stretched, (std::vector<NodeEditSegment>{{1, 1, 1, 6}, {1, 1, 8, 1}, {1, 6, 10, 7}, {8, 1, 10, 7}}));
  // The node's own gain is 3; the margin of 2.5 leaves room for slab corners that do not lie
  // exactly on the node.
  EXPECT_GT(NodeEditFarthest(NodeEditSlabCorners(*graph)), NodeEditFarthest(square) + 2.5) << "the slab follows its walls";
  TevSaveScreenshot(window_->Screenshot(), "node_stretch_done.png");

  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph), plan);
  EXPECT_TRUE(NodeEditSamePoints(NodeEditSlabCorners(*graph), square)) << "the slab back";
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph), stretched);
  // Taken after the redo, as the state the turn starts from.
  const std::vector<GeoPoint2> stretchedSlab = NodeEditSlabCorners(*graph);

  // The corner at (8, 1) turned about (1, 1) up to the direction of (8, 2).
  ChooseFromMenu(TEV_CMD_ROTATE_NODE);
  ASSERT_NE(dynamic_cast<TEV_ROTATE_NODE*>(graph->Modes().Main()), nullptr);
  TevClickAt(area, *graph, 8, 1);
  TevRightClickAt(area, *graph, 10, 0);
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "Baz açıyı belirleyin.");
  // The base direction runs from (1, 1) to (8, 1), which is angle 0, so the angle of the last
  // click is the whole turn.
  TevClickAt(area, *graph, 8, 1);
  EXPECT_EQ(frame_->PromptText(), "Düğüm noktalarını döndürme işlemini bitirin.");
  TevMouseTo(area, *graph, 8, 2);
  TevClickAt(area, *graph, 8, 2);
  Idle(*graph);
  // The node keeps its distance of 7 from the centre and takes only the direction of the click. It
  // therefore ends near (7.930, 1.990), not at (8, 2).
  const double turn = std::atan2(1.0, 7.0);
  const double cx = 1 + 7 * std::cos(turn), cy = 1 + 7 * std::sin(turn);
  bool found = false;
  // Both ends of each wall are tried, since the turned node may be stored as either.
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(graph->Drawing().Entities()))
    for (int end = 0; end < 2; ++end)
      if (std::fabs(wall->X[end] - cx) < 1e-6 && std::fabs(wall->Y[end] - cy) < 1e-6) found = true;
  EXPECT_TRUE(found) << "the walls' corner turned with the node";
  const std::vector<NodeEditSegment> turned = NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph);
  const std::vector<GeoPoint2> turnedSlab = NodeEditSlabCorners(*graph);
  EXPECT_FALSE(NodeEditSamePoints(turnedSlab, stretchedSlab)) << "the slab turned with its walls";
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph), stretched);
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph), turned);

  // From here graph is the reopened story's window, so the walls compared are those read back from
  // the file.
  graph = SaveAndReopenFirstStory("dugumler");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(NodeEditSegmentsOf<TEV_WALL_ENTITY>(*graph), turned) << "kept with the story";
  EXPECT_EQ(NodeEditSlabCorners(*graph).size(), turnedSlab.size());
}

}  // namespace
