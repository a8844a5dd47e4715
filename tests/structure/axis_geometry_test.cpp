// The axis's rebuild: the direction rule, the stretch to the axis border,
// the lengthening (kept through rebuilds, saving and copying), the split
// at the contour, snapping and the crossing nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/node.h"
#include "model/unique_entity.h"
#include "tests/structure/axis_fixture.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kDegToRad = 0.01745329252;

// The order of the ends counts: p0 is compared with index 0, so an axis on the right line but
// running the other way fails.
void ExpectEnds(const TEV_AXIS_ENTITY& axis, GeoPoint2 p0, GeoPoint2 p1, const std::string& what) {
  EXPECT_NEAR(axis.X[0], p0.x, 1e-9) << what;
  EXPECT_NEAR(axis.Y[0], p0.y, 1e-9) << what;
  EXPECT_NEAR(axis.X[1], p1.x, 1e-9) << what;
  EXPECT_NEAR(axis.Y[1], p1.y, 1e-9) << what;
}

using AxisGeometryTest = AxisFixture;

// NormalizeDirection is called alone, without a rebuild, so no stretch or lengthening can move the
// ends. At 180 degrees the axis runs from (1, 2) to (-9, 2); the rule exchanges the ends and the
// angle becomes 0.
TEST_F(AxisGeometryTest, AxesRunLeftToRightAndVerticalOnesUpwards) {
  // The bounds are 90.0000091 and 270.0000271, both in the swapped range
  // only above the first; points built at 90.0000091 itself land a hair
  // beyond it, so the kept case sits just below.
  struct Case {
    double degrees;
    bool swapped;
    double angle;  // after the rule
  } cases[] = {
      {180, true, 0}, {270, true, 90}, {90.000009, false, 90.000009}, {270.0000272, false, 270.0000272},
      {90.00002, true, 270.00002}, {30, false, 30}, {300, false, 300},
  };
  for (const Case& c : cases) {
    const double r = 10;
    TEV_AXIS_ENTITY* axis = Axis(1, 2, 1 + r * std::cos(c.degrees * kDegToRad), 2 + r * std::sin(c.degrees * kDegToRad));
    // Taken before the call, because NormalizeDirection exchanges X and Y in place.
    const GeoPoint2 start{axis->X[0], axis->Y[0]}, end{axis->X[1], axis->Y[1]};
    axis->leftX = -0.5;  // the label offsets stay with the new start
    axis->NormalizeDirection();
    EXPECT_NEAR(axis->planAngle, c.angle, 1e-6) << c.degrees;
    if (c.swapped) ExpectEnds(*axis, end, start, std::to_string(c.degrees));
    else ExpectEnds(*axis, start, end, std::to_string(c.degrees));
    EXPECT_EQ(axis->leftX, -0.5);
  }
}

// A zero-length axis has no direction to divide out, so this is where a NaN would arise. The
// checks use isnan because a NaN compares unequal even to itself.
TEST_F(AxisGeometryTest, AnAxisOfEqualEndsHasADirectionAndSnapsToItsStart) {
  TEV_AXIS_ENTITY* axis = Axis(3, 4, 3, 4);
  axis->RebuildOutline();
  EXPECT_FALSE(std::isnan(axis->planAngle));
  GeoPoint2 p{7, 9};
  EXPECT_TRUE(axis->SnapNearest(&p, false));
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
  for (int end = 0; end < 2; ++end) {
    EXPECT_FALSE(std::isnan(axis->LabelCentre(end).x));
    EXPECT_FALSE(std::isnan(axis->LabelCentre(end).y));
  }
  // This axis passes straight through (3, 4), so the point axis does lie on it; a relink must
  // still make no node.
  Axis(0, 4, 10, 4);
  TevRelinkAxes(drawing_);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 0) << "a point crosses nothing";
}

// Clicked from 8 to 3, the axis is first turned to run left to right, so the left delta belongs to
// the end at the smaller x. The stretch gives -4 and 26, then the deltas give -4 - 1 = -5 and 26 +
// 2 = 28.
TEST_F(AxisGeometryTest, AStretchedAxisSpansTheBorderAndReachesTheDeltasBeyond) {
  // The default border runs from (-4, -4) to (26, 20).
  TEV_AXIS_ENTITY* axis = Axis(8, 5, 3, 5, true);
  axis->leftDelta = 1;
  axis->rightDelta = 2;
  axis->RebuildOutline();
  ExpectEnds(*axis, {-5, 5}, {28, 5}, "horizontal");
  EXPECT_EQ(axis->planAngle, 0);

  // The test sets no delta here, so the ends are expected exactly on the border, the start at the
  // bottom although the first click was the upper one.
  TEV_AXIS_ENTITY* vertical = Axis(2, 9, 2, 1, true);
  vertical->RebuildOutline();
  ExpectEnds(*vertical, {2, -4}, {2, 20}, "vertical, clicked downward");
  EXPECT_EQ(vertical->planAngle, 90);
}

TEST_F(AxisGeometryTest, ALineTouchingOnlyABorderCornerMovesTheStartAlone) {
  // The line is x + y = -8, which meets the border rectangle only at (-4, -4). With a single
  // meeting point there is nothing to move the end to, so it stays at (-3, -5).
  TEV_AXIS_ENTITY* axis = Axis(-5, -3, -3, -5, true);
  axis->RebuildOutline();
  ExpectEnds(*axis, {-4, -4}, {-3, -5}, "corner (-4, -4)");
}

// The lengthening may be applied only once, however often the axis is rebuilt. The free axis goes
// from 3..8 to 3 - 1 = 2 and 8 + 2 = 10; adding the deltas again on the second rebuild would give
// 1 and 12.
TEST_F(AxisGeometryTest, TheLengthIsKeptThroughRebuildsSavingAndCopying) {
  for (bool extend : {true, false}) {
    // Each pass has a drawing of its own, so the list written below holds just this one axis.
    TevDrawing drawing;
    drawing.UpdateBorderRectangle();
    auto* axis = new TEV_AXIS_ENTITY(&drawing);
    axis->SetPointXY(0, 3, 5);
    axis->SetPointXY(1, 8, 5);
    axis->extendToBorder = extend;
    axis->leftDelta = 1;
    axis->rightDelta = 2;
    axis->AssignHandle();
    drawing.AddEntity(axis);
    const GeoPoint2 p0 = extend ? GeoPoint2{-5, 5} : GeoPoint2{2, 5};
    const GeoPoint2 p1 = extend ? GeoPoint2{28, 5} : GeoPoint2{10, 5};
    const std::string what = extend ? "stretched" : "free";
    axis->RebuildOutline();
    axis->RebuildOutline();
    ExpectEnds(*axis, p0, p1, what + ", rebuilt twice");

    // The copy is taken after the ends were lengthened, so it must also carry the knowledge that
    // the deltas are already in them. It is not added to the drawing; the unique_ptr frees it.
    std::unique_ptr<TEV_ENTITY> copy(axis->Clone());
    copy->RebuildOutline();
    ExpectEnds(static_cast<TEV_AXIS_ENTITY&>(*copy), p0, p1, what + ", copied");

    TevTempFolder folder;
    const std::string path = folder / "axis.bin";
    {
      // The inner block ends the writer's life before the file is read back.
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      ASSERT_TRUE(TevWriteEntityList(drawing.Entities(), out));
      ASSERT_TRUE(out.Close());
    }
    TevDrawing other;
    // The stretch of the axis read back uses the border of its new drawing, so that border has to
    // be computed before the rebuilds.
    other.UpdateBorderRectangle();
    auto* back = TevReadOneEntityList<TEV_AXIS_ENTITY>(folder, other, TevTempFolder::Read(path));
    ASSERT_NE(back, nullptr);
    back->RebuildOutline();
    back->RebuildOutline();
    ExpectEnds(*back, p0, p1, what + ", read back");
  }
}

// Without a crossing both inner points fall on the start, and with one crossing both fall on it,
// so the inside has zero length in either case. For the axis from -2 to 30 at y = 5 the crossings
// are x = 0 and x = 22.
TEST_F(AxisGeometryTest, TheInsideRunsBetweenTheContourCrossingsNearestTheEnds) {
  // The default contour is the rectangle (0, 0) to (22, 16).
  struct Case {
    const char* what;
    GeoPoint2 p0, p1, innerStart, innerEnd;
  } cases[] = {
      {"no crossing", {-2, -1}, {30, -1}, {-2, -1}, {-2, -1}},
      {"one crossing", {10, 5}, {30, 5}, {22, 5}, {22, 5}},
      {"two crossings", {-2, 5}, {30, 5}, {0, 5}, {22, 5}},
  };
  for (const Case& c : cases) {
    // Not stretched, so the ends stay as listed; the border would otherwise pull 30 back to 26.
    TEV_AXIS_ENTITY* axis = Axis(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
    axis->RebuildOutline();
    EXPECT_NEAR(axis->innerStart.x, c.innerStart.x, 1e-9) << c.what;
    EXPECT_NEAR(axis->innerStart.y, c.innerStart.y, 1e-9) << c.what;
    EXPECT_NEAR(axis->innerEnd.x, c.innerEnd.x, 1e-9) << c.what;
    EXPECT_NEAR(axis->innerEnd.y, c.innerEnd.y, 1e-9) << c.what;
  }
}

// The distance from the start is laid off forwards whichever side the point is on: 1 lies one unit
// behind 2, so the result is 2 + 1 = 3.
TEST_F(AxisGeometryTest, APointBehindTheStartSnapsToItsMirrorInFront) {
  TEV_AXIS_ENTITY* axis = Axis(2, 3, 12, 3);
  GeoPoint2 p{1, 3};
  EXPECT_TRUE(axis->SnapNearest(&p, false));
  EXPECT_NEAR(p.x, 3, 1e-9);
  EXPECT_NEAR(p.y, 3, 1e-9);
}

TEST_F(AxisGeometryTest, CrossingAxesShareOneNodeThatNamesThemBoth) {
  TEV_AXIS_ENTITY* a = Axis(0, 5, 10, 5);
  TEV_AXIS_ENTITY* b = Axis(5, 0, 5, 10);
  TEV_AXIS_ENTITY* apart = Axis(15, 0, 15, 4);  // its line crosses a's beyond both ends
  TevRelinkAxes(drawing_);
  ASSERT_EQ(ListCount(drawing_.Nodes()), 1);
  auto* node = static_cast<TEV_NODE*>(drawing_.Nodes()->head->item);
  EXPECT_EQ(node->x, 5);
  EXPECT_EQ(node->y, 5);
  EXPECT_EQ(node->CountAxes(), 2);
  // Either order is accepted; what counts is that the two handles are both there. The link runs
  // both ways: the node holds axis handles, and the axes hold the node's number.
  EXPECT_TRUE((node->firstDefining == a->handle && node->secondDefining == b->handle) ||
              (node->firstDefining == b->handle && node->secondDefining == a->handle));
  ASSERT_EQ(a->nodeIds.size(), 1u);
  ASSERT_EQ(b->nodeIds.size(), 1u);
  EXPECT_EQ(a->nodeIds[0], node->number);
  EXPECT_EQ(b->nodeIds[0], node->number);
  EXPECT_EQ(apart->nodeIds.size(), 0u);

  // A relink again finds the same node, and an erased axis leaves it.
  TevRelinkAxes(drawing_);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 1);
  EXPECT_EQ(node->CountAxes(), 2);
  // One axis cannot define a crossing, so detaching b clears both defining handles, while a is
  // still counted on the node.
  b->DetachFromNodes();
  EXPECT_EQ(node->CountAxes(), 1);
  EXPECT_EQ(node->firstDefining, 0);
  EXPECT_EQ(node->secondDefining, 0);
}

TEST_F(AxisGeometryTest, ACrossingKeepsItsNodeWhileItLiesThereAndFindsAnotherWhenMoved) {
  // Made before the relink, so it precedes the crossing's node in the list and a plain search by
  // position would meet it first.
  TEV_NODE* earlier = drawing_.FindOrAddNode(20, 20);
  TEV_AXIS_ENTITY* a = Axis(0, 5, 10, 5);
  TEV_AXIS_ENTITY* b = Axis(5, 0, 5, 10);
  TevRelinkAxes(drawing_);
  ASSERT_EQ(a->nodeIds.size(), 1u);
  TEV_NODE* crossing = a->GetNode(0);
  ASSERT_NE(crossing, earlier);

  // A node earlier in the list comes to lie on the crossing: the crossing
  // keeps the node its columns stand on.
  earlier->x = 5, earlier->y = 5;
  // The coordinates are changed first; the call then passes the position the node had before.
  drawing_.NodeMoved(earlier, 20, 20);
  TevRelinkAxes(drawing_);
  EXPECT_EQ(a->GetNode(0), crossing);
  EXPECT_EQ(b->GetNode(0), crossing);
  EXPECT_EQ(crossing->CountAxes(), 2);
  EXPECT_EQ(earlier->CountAxes(), 0);

  // Moved away, the crossing takes the node that lies there.
  b->SetPointXY(0, 7, 0), b->SetPointXY(1, 7, 10);
  earlier->x = 7, earlier->y = 5;
  drawing_.NodeMoved(earlier, 5, 5);
  TevRelinkAxes(drawing_);
  // The axes now cross at (7, 5) while their former node still lies at (5, 5), so it no longer
  // fits and the node at the new place is taken.
  EXPECT_EQ(a->GetNode(0), earlier);
  EXPECT_EQ(b->GetNode(0), earlier);
  EXPECT_EQ(crossing->CountAxes(), 0);
}

TEST_F(AxisGeometryTest, AxesMeetingAtAnEndShareANode) {
  // Touches at an end are crossings too: a T and an L.
  TEV_AXIS_ENTITY* a = Axis(0, 5, 10, 5);
  // The stem starts in the middle of a, and the corner axis ends on a's right end, so a gets two
  // nodes: (5, 5) first and (10, 5) second.
  TEV_AXIS_ENTITY* stem = Axis(5, 5, 5, 10);
  TEV_AXIS_ENTITY* corner = Axis(10, 0, 10, 5);
  TevRelinkAxes(drawing_);
  ASSERT_EQ(a->nodeIds.size(), 2u);
  ASSERT_EQ(stem->nodeIds.size(), 1u);
  ASSERT_EQ(corner->nodeIds.size(), 1u);
  EXPECT_EQ(stem->GetNode(0), a->GetNode(0));
  EXPECT_EQ(corner->GetNode(0), a->GetNode(1));
  EXPECT_EQ(a->GetNode(1)->x, 10);
  EXPECT_EQ(a->GetNode(1)->y, 5);
}

TEST_F(AxisGeometryTest, ARelinkAfterItsCrossingNodeWasFreedMakesANewOne) {
  TEV_AXIS_ENTITY* a = Axis(0, 5, 10, 5);
  TEV_AXIS_ENTITY* b = Axis(5, 0, 5, 10);
  TevRelinkAxes(drawing_);
  ASSERT_EQ(a->nodeIds.size(), 1u);
  const int32_t gone = a->nodeIds[0];
  // Freed while the axes still list its number; a new node may take its
  // memory.
  a->DetachFromNodes();
  b->DetachFromNodes();
  // A node is freed only once no axis is attached to it, hence the two detaches before; the count
  // of 1 shows that it is really gone.
  ASSERT_EQ(drawing_.PurgeFreeNodes(), 1);
  TEV_NODE* elsewhere = drawing_.FindOrAddNode(20, 20);
  TevRelinkAxes(drawing_);
  ASSERT_EQ(a->nodeIds.size(), 1u);
  TEV_NODE* made = a->GetNode(0);
  ASSERT_NE(made, nullptr);
  // A new number keeps the stale entry in the axes' lists from being taken for the new node, even
  // where the memory is used again.
  EXPECT_NE(made->number, gone);
  EXPECT_NE(made, elsewhere);
  EXPECT_EQ(made->x, 5);
  EXPECT_EQ(made->y, 5);
  EXPECT_EQ(made->CountAxes(), 2);
  EXPECT_EQ(b->GetNode(0), made);
  EXPECT_EQ(elsewhere->CountAxes(), 0);
}

TEST_F(AxisGeometryTest, TheNodePositionsItselfFromTheAxesThatDefineIt) {
  TEV_AXIS_ENTITY* a = Axis(0, 5, 10, 5);
  Axis(5, 0, 5, 10);
  TevRelinkAxes(drawing_);
  auto* node = static_cast<TEV_NODE*>(drawing_.Nodes()->head->item);
  // Only the axis moves here and no relink follows. The node must work out the crossing again from
  // its two stored handles: x = 5 from the vertical axis, y = 6 from the raised one.
  a->SetPointXY(0, 0, 6);
  a->SetPointXY(1, 10, 6);
  node->PositionFromDefiningEntities();
  EXPECT_NEAR(node->x, 5, 1e-9);
  EXPECT_NEAR(node->y, 6, 1e-9);
}

TEST_F(AxisGeometryTest, EachAxissRelinkSeesTheAxesOfTheListAsItIsNow) {
  TEV_AXIS_ENTITY* a = Axis(0, 5, 10, 5);
  Axis(5, 0, 5, 10);
  a->RelinkNodes();
  EXPECT_EQ(a->nodeIds.size(), 1u);
  TEV_AXIS_ENTITY* c = Axis(8, 0, 8, 10);
  a->RelinkNodes();
  EXPECT_EQ(a->nodeIds.size(), 2u) << "an axis added since";
  // Once removed from the list the axis belongs to the test. It is detached from its nodes before
  // the delete, so that no node goes on counting it.
  ASSERT_TRUE(drawing_.RemoveEntity(c));
  c->DetachFromNodes();
  delete c;
  a->RelinkNodes();
  EXPECT_EQ(a->nodeIds.size(), 1u) << "an axis taken out and freed since";
  // The allocator may hand out the address just freed, so an axis list remembered by pointer or by
  // count could pass for the current one.
  auto* d = new TEV_AXIS_ENTITY(&drawing_);
  d->SetPointXY(0, 2, 0), d->SetPointXY(1, 2, 10);
  d->AssignHandle();
  drawing_.AddEntity(d);
  a->RelinkNodes();
  EXPECT_EQ(a->nodeIds.size(), 2u) << "another in its place";
  // The sum 5 + 2 leaves the order of the two nodes open.
  EXPECT_EQ(a->GetNode(0)->x + a->GetNode(1)->x, 7) << "at b and d";
}

TEST_F(AxisGeometryTest, AnAxisOnAnotherAxissLineIsItsDuplicateWhereverItEnds) {
  TEV_AXIS_ENTITY* a = Axis(0, 2, 10, 2);
  struct Case {
    const char* what;
    double x0, y0, x1, y1;
    bool duplicate;
  };
  const Case cases[] = {
      {"another stretch of the line", -5, 2, 3, 2, true},
      {"the line drawn the other way", 30, 2, 20, 2, true},
      {"a parallel line", 0, 2.5, 10, 2.5, false},
      {"a line through one of its points", 0, 2, 10, 3, false},
  };
  for (const Case& c : cases) {
    // The probe stays out of the drawing, as an axis does that is still to be added, and the
    // unique_ptr owns it.
    auto probe = std::make_unique<TEV_AXIS_ENTITY>(&drawing_);
    probe->SetPointXY(0, c.x0, c.y0);
    probe->SetPointXY(1, c.x1, c.y1);
    TEV_ENTITY* expected = c.duplicate ? a : nullptr;
    EXPECT_EQ(TevFindDuplicateEntity(*probe, drawing_), expected) << c.what;
    EXPECT_EQ(probe->FindDuplicate(&drawing_), expected) << c.what << ", when added";
  }

  // An axis moved onto the line is found by the move check's rule.
  TEV_AXIS_ENTITY* b = Axis(0, 6, 10, 6);
  // b is in the drawing itself, so this also shows that an entity is not reported as its own
  // duplicate.
  EXPECT_EQ(TevFindDuplicateEntity(*b, drawing_), nullptr);
  b->SetPointXY(0, 1, 2), b->SetPointXY(1, 4, 2);
  EXPECT_EQ(TevFindDuplicateEntity(*b, drawing_), a);
}

}  // namespace
