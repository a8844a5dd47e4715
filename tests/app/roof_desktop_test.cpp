// Roofs on the desktop: a story holding a hip roof and an L-shaped roof is
// opened and shown in plan, the hip roof moved with the move tool and the
// move undone, and the story saved and opened again with both roofs
// generated from their eaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <vector>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "platform/qt/qt_frame_window.h"
#include "stairs_roofs/roof_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tools/move_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace roof_desktop_test {

std::vector<TEV_ROOF_ENTITY*> Roofs(CTevGraphWindow& graph) {
  std::vector<TEV_ROOF_ENTITY*> roofs;
  for (TEV_ROOF_ENTITY* roof : TevEntitiesOf<TEV_ROOF_ENTITY>(graph.Drawing().Entities())) roofs.push_back(roof);
  return roofs;
}

// The roof over these eaves, as the roof mode closes one: edges from
// corner to corner, all at 30 degrees.
void PlaceRoof(CTevGraphWindow& graph, const std::vector<GeoPoint2>& corners) {
  TevEditTransaction edit(graph.Drawing());
  auto* roof = new TEV_ROOF_ENTITY(&graph.Drawing());
  for (size_t i = 0; i < corners.size(); ++i) {
    const GeoPoint2& a = corners[i];
    const GeoPoint2& b = corners[(i + 1) % corners.size()];
    roof->AddEdge(a.x, a.y, b.x, b.y, 30);
  }
  roof->AssignHandle();
  edit.Add(roof);
  roof->Generate();
  edit.Commit();
}

TEV_ROOF_ENTITY* RoofOfEdges(CTevGraphWindow& graph, size_t edges) {
  for (TEV_ROOF_ENTITY* roof : Roofs(graph))
    if (roof->Edges().size() == edges) return roof;
  return nullptr;
}

// Whether a visible face line of the roof runs between the two plan points.
bool Shows(const TEV_ROOF_ENTITY& roof, GeoPoint2 a, GeoPoint2 b) {
  auto at = [](const GeoPoint3& p, GeoPoint2 q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; };
  for (const TevRoofEdge& e : roof.Edges())
    for (const TevRoofLine& l : e.lines)
      if (l.visible && ((at(l.start, a) && at(l.end, b)) || (at(l.start, b) && at(l.end, a)))) return true;
  return false;
}

using RoofDesktop = TevDesktopTest;

TEST_F(RoofDesktop, AHipRoofAndAnLShapedRoofAreOpenedMovedUndoneAndSavedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  PlaceRoof(*graph, {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  PlaceRoof(*graph, {{14, 0}, {24, 0}, {24, 4}, {18, 4}, {18, 10}, {14, 10}});
  // Opened from the story's file, as a user finds them: the faces are
  // generated again from the eaves on reading.
  graph = SaveAndReopenFirstStory("catilar");
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-2, -2, 26, 12);
  QApplication::processEvents();
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(Roofs(*graph).size(), 2u);
  TEV_ROOF_ENTITY* hip = RoofOfEdges(*graph, 4);
  TEV_ROOF_ENTITY* ell = RoofOfEdges(*graph, 6);
  ASSERT_NE(hip, nullptr);
  ASSERT_NE(ell, nullptr);
  EXPECT_TRUE(Shows(*hip, {3, 3}, {7, 3})) << "the hip roof's ridge";
  EXPECT_TRUE(Shows(*hip, {0, 0}, {3, 3})) << "a hip";
  EXPECT_TRUE(Shows(*ell, {18, 4}, {16, 2})) << "the L's valley";
  EXPECT_TRUE(Shows(*ell, {16, 2}, {22, 2}));
  EXPECT_TRUE(Shows(*ell, {16, 2}, {16, 8}));
  EXPECT_GT(TevPaintedPixels(*graph, hip->color), 300) << "eaves, hips, ridges and valley drawn";
  TevSaveScreenshot(window_->Screenshot(), "roofs_hip_and_l_in_plan.png");

  // The hip roof picked by its front eave and moved two metres up.
  TevClickAt(area, *graph, 5, 0);
  ASSERT_EQ(graph->SelectedEntities().size(), 1u);
  ChooseFromMenu(TEV_CMD_MOVE);
  TevRightClickAt(area, *graph, 12, 11);
  TevClickAt(area, *graph, 0, 0);
  TevMouseTo(area, *graph, 0, 1);
  TevClickAt(area, *graph, 0, 2);
  QApplication::processEvents();
  hip = RoofOfEdges(*graph, 4);
  ASSERT_NE(hip, nullptr);
  EXPECT_NEAR(hip->Edges()[0].eave.start.y, 2, 1e-9);
  EXPECT_TRUE(Shows(*hip, {3, 5}, {7, 5})) << "the ridge came along";
  TevSaveScreenshot(window_->Screenshot(), "roofs_hip_moved.png");

  Trigger(TEV_CMD_UNDO);
  QApplication::processEvents();
  hip = RoofOfEdges(*graph, 4);
  ASSERT_NE(hip, nullptr);
  EXPECT_NEAR(hip->Edges()[0].eave.start.y, 0, 1e-9);
  EXPECT_TRUE(Shows(*hip, {3, 3}, {7, 3}));

  // Saved and opened again: both roofs, their faces rebuilt once.
  graph = SaveAndReopenFirstStory("catilar");
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-2, -2, 26, 12);
  QApplication::processEvents();
  ASSERT_EQ(Roofs(*graph).size(), 2u);
  hip = RoofOfEdges(*graph, 4);
  ell = RoofOfEdges(*graph, 6);
  ASSERT_NE(hip, nullptr);
  ASSERT_NE(ell, nullptr);
  EXPECT_NEAR(hip->Edges()[0].eave.start.y, 0, 1e-9);
  EXPECT_EQ(hip->Edges()[0].lines.size(), 4u) << "eave, two hips and the ridge, once";
  EXPECT_TRUE(Shows(*ell, {16, 2}, {22, 2}));
  TevSaveScreenshot(window_->Screenshot(), "roofs_after_undo_reopened.png");
}

}  // namespace roof_desktop_test
