// Zooming onto an entity, the axis naming counter and the check of moved
// axes, on the view test's window.
#include <gtest/gtest.h>

#include "core/point_projection.h"
#include "model/drawing.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/view/view_test_support.h"
#include "view/axis_move_check.h"
#include "view/axis_naming.h"
#include "view/selected_line_chain.h"
#include "view/zoom_to_entity.h"

namespace {

// Each test sets up entities in a window's drawing, calls one view helper and compares the result
// with numbers worked out by hand. Where the selection matters, Select is followed by
// RebuildSelectionLists before the helper runs, because the helper is given the window and not the
// entities. Boxed stands in for an entity of whatever type code a test needs, with a box the test
// can set directly. Its Clone returns null, so it does not suit code that copies entities.
class Boxed : public TEV_ENTITY {
 public:
  Boxed(TevDrawing* drawing, int code) : TEV_ENTITY(drawing, 2) { InitType(code); }
  TEV_ENTITY* Clone() const override { return nullptr; }
};

// An axis as the checks see one: a line through its two points.
class Axis : public Boxed {
 public:
  // Runs level from (0, y) to (9, y); a test that needs another direction sets the points again.
  Axis(TevDrawing* drawing, double y) : Boxed(drawing, TEV_TYPE_AXIS) {
    SetPointXY(0, 0, y);
    SetPointXY(1, 9, y);
  }
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
};

using EntityWindowTest = ViewTest;

TEST_F(EntityWindowTest, ZoomToEntityWidensItsBoxByKind) {
  struct Case {
    int code;
    double shownHeight;
  };
  // The window is twice as wide as high, so the height shown is the
  // rectangle's: 0.3 + 2 x 3 x 0.3 for a column, 0.3 + 2 x 0.6 x 0.3 else.
  for (const Case& c : {Case{TEV_TYPE_COLUMN, 2.1}, Case{TEV_TYPE_WALL, 0.66}}) {
    Boxed entity(&Window().Drawing(), c.code);
    // A square of 0.3 centred on x = 10.15, which is the middle the view must keep after widening.
    entity.box = {10, 20, 10.3, 20.3};
    int activated = 0;
    TevSetWindowActivator([&activated](CTevGraphWindow&) { ++activated; });
    ASSERT_TRUE(TevZoomToEntity(entity, true, true));
    GeoBox shown = Window().Screen().VisibleRect();
    EXPECT_NEAR(shown.y2 - shown.y1, c.shownHeight, 1e-6) << c.code;
    EXPECT_NEAR((shown.x1 + shown.x2) / 2, 10.15, 1e-6) << c.code;
    EXPECT_EQ(activated, 1);
    // The activator refers to this pass's counter, so it is taken off before the counter goes out
    // of scope.
    TevSetWindowActivator(nullptr);
  }
  TevDrawing elsewhere;
  Boxed unseen(&elsewhere, TEV_TYPE_COLUMN);
  EXPECT_FALSE(TevZoomToEntity(unseen, false, false)) << "a drawing without a window";
}

TEST_F(EntityWindowTest, AxisNamesAdvance) {
  struct Case {
    const char* from;
    const char* to;
  };
  // The last letter advances and carries into the first, so AZ gives BA and Z grows to AA. ZZ is
  // the end of the range and stays, and a name of three letters is left as it is.
  const Case letters[] = {{"A", "B"}, {"Y", "Z"}, {"Z", "AA"}, {"AY", "AZ"}, {"AZ", "BA"},
                          {"ZY", "ZZ"}, {"ZZ", "ZZ"}, {"ABC", "ABC"}};
  TevDrawingAids& aids = Window().Aids();
  aids.axesLettered = 1;
  for (const Case& c : letters) {
    aids.axisLetters = c.from;
    TevNextAutoNumber(aids);
    EXPECT_EQ(aids.axisLetters, c.to) << c.from;
  }
  aids.axesLettered = 0;
  // Numbers stop at 999: 998 gives 999, and 999 stays.
  for (int from : {1, 998, 999}) {
    aids.nextAxisNumber = from;
    TevNextAutoNumber(aids);
    EXPECT_EQ(aids.nextAxisNumber, from < 999 ? from + 1 : 999);
  }
}

TEST_F(EntityWindowTest, MovedAxesCheck) {
  AddLine(0, 0, 5, 0)->Select();
  Window().RebuildSelectionLists();
  EXPECT_TRUE(TevAxisMoveValid(Window())) << "a selection without axes";

  TevDrawing& drawing = Window().Drawing();
  auto* axis = new Axis(&drawing, 3);
  auto* other = new Axis(&drawing, 4);
  for (Axis* a : {axis, other}) {
    a->AssignHandle();
    drawing.AddEntity(a);
  }
  TEV_NODE* node = drawing.FindOrAddNode(2, 3);
  axis->nodeIds = {node->number};
  axis->Select();
  Window().RebuildSelectionLists();
  EXPECT_TRUE(TevAxisMoveValid(Window())) << "an axis apart from the other";

  // Both axes now run from (0, 4) to (9, 4), so they coincide and the move is refused.
  axis->SetPointXY(0, 0, 4);
  axis->SetPointXY(1, 9, 4);
  EXPECT_FALSE(TevAxisMoveValid(Window())) << "an axis moved onto the other's line";
  EXPECT_EQ(node->x, 2);
  EXPECT_EQ(node->y, 3) << "the node is where it was";
}

TEST_F(EntityWindowTest, MovedAxesPutTheirSharedNodeBack) {
  // Two selected axes crossing at a node both name: the node is saved once,
  // so it goes back to where it was and not to where the move put it.
  TevDrawing& drawing = Window().Drawing();
  auto* across = new Axis(&drawing, 3);
  auto* up = new Axis(&drawing, 0);
  // Turned upright at x = 2, so it crosses the level axis at (2, 3), where the shared node lies.
  up->SetPointXY(0, 2, -1);
  up->SetPointXY(1, 2, 9);
  for (Axis* a : {across, up}) {
    a->AssignHandle();
    drawing.AddEntity(a);
  }
  TEV_NODE* node = drawing.FindOrAddNode(2, 3);
  // The node names both axes by handle and both list its number, so the check meets it twice.
  // Handles must be assigned before this.
  node->firstDefining = across->handle;
  node->secondDefining = up->handle;
  across->nodeIds = up->nodeIds = {node->number};
  across->Select();
  up->Select();
  Window().RebuildSelectionLists();
  // The crossing is now at (2, 5), yet the node must still be at y = 3 after the check.
  across->SetPointXY(0, 0, 5);
  across->SetPointXY(1, 9, 5);
  EXPECT_TRUE(TevAxisMoveValid(Window()));
  EXPECT_EQ(node->y, 3);
}

}  // namespace

namespace {

TEST_F(EntityWindowTest, ChainsOfSelectedLines) {
  TEV_ENTITY* first = AddLine(0, 0, 4, 0);
  TEV_ENTITY* second = AddLine(4, 0, 4, 3);
  TEV_ENTITY* back = AddLine(4, 3, 0, 0);
  AddLine(4, 0, 9, 0);  // not selected
  for (TEV_ENTITY* e : {first, second, back}) e->Select();
  Window().RebuildSelectionLists();
  // The arguments after the window are the point reached, the line it was reached by and the
  // points already taken. Two other lines touch (4, 0), but just one of them is selected.
  EXPECT_EQ(TevNextSelectedLineAt(Window(), {4, 0}, first, {{0, 0}}), second);
  EXPECT_EQ(TevNextSelectedLineAt(Window(), {4, 3}, second, {{0, 0}, {4, 0}}), nullptr)
      << "the line back leads to a point already taken";
  EXPECT_EQ(TevNextSelectedLineAt(Window(), {4, 3}, second, {{4, 0}}), back);
}

TEST_F(EntityWindowTest, PointsMovedToTheirAxisOrigin) {
  std::vector<GeoPoint2> points{{3, 5}, {1, 7}, {6, 2}};
  // The corner takes its x from (1, 7) and its y from (6, 2), so it need not be one of the points.
  // The points are shifted in place: (6, 2) becomes (5, 0).
  EXPECT_TRUE(GeoPointsEqual2(TevPointsToAxisOrigin(points, Window()), {1, 2})) << "no axis: the lowest corner";
  EXPECT_TRUE(GeoPointsEqual2(points[2], {5, 0}));

  auto* axis = new Boxed(&Window().Drawing(), TEV_TYPE_AXIS);
  axis->AssignHandle();
  Window().Drawing().AddEntity(axis);
  // The axis's node lies on the first point, so that point becomes the origin instead of the
  // corner (1, 5), and (1, 7) becomes (-2, 2).
  Window().Drawing().FindOrAddNode(3, 5)->Attach(axis);
  points = {{3, 5}, {1, 7}};
  EXPECT_TRUE(GeoPointsEqual2(TevPointsToAxisOrigin(points, Window()), {3, 5}));
  EXPECT_TRUE(GeoPointsEqual2(points[1], {-2, 2}));
}

}  // namespace
