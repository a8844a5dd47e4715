// Where dimensions find their points: crossings with walls, wall faces
// without their joints, door jambs and axes, the row line and the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "annotation/dimension_entity.h"
#include "tests/annotation/dimension_fixture.h"

namespace {

// Checks how a dimension derives its rows of points from its parents: crossings for an inside
// dimension, wall faces and door jambs for an outside one, then the order of the points and the
// gaps between them. SetUp leaves only the detail row on, so a test asks for further rows itself.
// The fixture's Dimension derives the points at once, so settings, walls and doors have to be
// ready before it is called. Later changes to the parents show only after another
// UpdateFromRelated.
class DimensionRowsTest : public DimensionFixture {
 protected:
  void SetUp() override {
    // Has to come first: it saves the global settings that TearDown restores, so anything changed
    // before it would leak into later tests.
    DimensionFixture::SetUp();
    TevByteView s = Settings();
    // With placement off, an outside dimension stays at the distance from the wall where the test
    // puts it.
    s.SetByte(TevDimensionSettings::OffsetPlacement, 0);
    Rows(1, 0, 0, 0);
  }
  // The arguments follow the row numbers 0 to 3 used by Anchors. They reach only dimensions built
  // afterwards, as an entity takes its switches over when it is constructed.
  void Rows(int detail, int axis, int wallTotal, int total) {
    TevByteView s = Settings();
    s.SetByte(TevDimensionSettings::DetailRow, detail);
    s.SetByte(TevDimensionSettings::AxisRow, axis);
    s.SetByte(TevDimensionSettings::WallTotalRow, wallTotal);
    s.SetByte(TevDimensionSettings::TotalRow, total);
  }
  static std::vector<double> Ys(const std::vector<GeoPoint2>& points) {
    std::vector<double> out;
    for (const GeoPoint2& p : points) out.push_back(p.y);
    return out;
  }
  static std::vector<double> Xs(const std::vector<GeoPoint2>& points) {
    std::vector<double> out;
    for (const GeoPoint2& p : points) out.push_back(p.x);
    return out;
  }
};

TEST_F(DimensionRowsTest, AnInsideLineGetsTheCrossingsOfBothWallsWidenedByPlasterWhenAsked) {
  struct Case {
    bool wallPlaster;
    int dimensionPlaster;
    std::vector<double> ys;
  };
  // A wall 0.2 thick around its axis has faces at 0.1 to either side: -0.1 and 0.1, 2.9 and 3.1.
  // Plaster of 0.02 counts only when the wall has it and the dimension asks for it, and then moves
  // each face outwards: 0.1 + 0.02 = 0.12 and 2.9 - 0.02 = 2.88.
  const Case cases[] = {
      {false, 1, {-0.1, 0.1, 2.9, 3.1}},
      {true, 0, {-0.1, 0.1, 2.9, 3.1}},
      {true, 1, {-0.12, 0.12, 2.88, 3.12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallPlaster * 10 + c.dimensionPlaster);
    Settings().SetByte(TevDimensionSettings::Plaster, c.dimensionPlaster);
    TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0, c.wallPlaster);
    TEV_WALL_ENTITY* b = Wall(0, 3, 4, 3, c.wallPlaster);
    a->RebuildOutline(), b->RebuildOutline();
    // Given downwards from y = 4 to y = -1, the line is turned before the points are derived, so
    // they come out in rising y.
    TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_INNER_DIMENSION, {1, 4}, {1, -1}, {a, b});
    EXPECT_EQ(d->planAngle, 90) << "turned to read upwards";
    std::vector<double> ys = Ys(d->detail);
    ASSERT_EQ(ys.size(), c.ys.size());
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], c.ys[i], 1e-9) << i;
    // The ends given are replaced: without plaster the line runs from -0.1 - 0.1 = -0.2 to 3.1 +
    // 0.1 = 3.2.
    EXPECT_NEAR(d->Y[0], c.ys.front() - 0.1, 1e-9) << "one line extension past the outermost point";
    EXPECT_NEAR(d->Y[1], c.ys.back() + 0.1, 1e-9);
    EXPECT_EQ(d->X[0], 1);
    // The next case builds its walls in the same place, so these must be gone; a, b and d are not
    // to be used past this line.
    drawing_.Clear();
  }
}

TEST_F(DimensionRowsTest, AnInsideLineThroughAWallsEndFacePicksUpThatSide) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0);
  a->RebuildOutline();
  // At y = 0.05 the line runs inside the wall, parallel to its long faces at -0.1 and 0.1, so it
  // can meet only the end faces at x = 0 and x = 4.
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_INNER_DIMENSION, {-1, 0.05}, {5, 0.05}, {a});
  EXPECT_EQ(Xs(d->detail), (std::vector<double>{0, 4}));
}

TEST_F(DimensionRowsTest, TwoCollinearWallsOfAFacadeShowOneValueWithoutTheirJoint) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 2, 0);
  TEV_WALL_ENTITY* b = Wall(2, 0, 5, 0);
  Join();
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_OUTER_DIMENSION, {0, -2}, {5, -2}, {a, b});
  // The joint at x = 2 would give further points; only the outer ends of the facade are left.
  ASSERT_EQ(d->detail.size(), 2u);
  EXPECT_NEAR(d->detail[0].x, 0, 1e-9);
  EXPECT_NEAR(d->detail[1].x, 5, 1e-9);
  EXPECT_NEAR(d->detail[0].y, -0.1, 1e-9) << "the face nearer to the line";
  EXPECT_NEAR(d->X[0], -0.1, 1e-9);
  EXPECT_NEAR(d->X[1], 5.1, 1e-9);
  EXPECT_EQ(d->Y[0], -2);
  ASSERT_EQ(d->Anchors(0).size(), 1u);
  // Five metres read as 500 because the default unit is the centimetre.
  EXPECT_EQ(d->ValueText(GeoDistance2(d->detail[0], d->detail[1])), "500");
  EXPECT_EQ(d->textSide, -1) << "the walls lie left of the line: further rows stack to its right";
}

TEST_F(DimensionRowsTest, ADoorGivesItsNearJambsAndItsAxisFramedByTheRowsEnds) {
  Rows(1, 1, 1, 1);
  TEV_WALL_ENTITY* wall = Wall(0, 0, 6, 0);
  Join();
  TEV_DIO_ENTITY* door = Door(wall, 2);
  Join();
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_OUTER_DIMENSION, {0, -2}, {6, -2}, {wall});
  // The door's two points may lie in either order along the wall, so the jambs are sorted before
  // comparing.
  double left = std::min(door->X[0], door->X[1]), right = std::max(door->X[0], door->X[1]);
  EXPECT_EQ(Xs(d->wallTotal), (std::vector<double>{0, 6})) << "the wall total is the faces alone";
  std::vector<double> xs = Xs(d->detail);
  ASSERT_EQ(xs.size(), 4u);
  EXPECT_NEAR(xs[1], left, 1e-9);
  EXPECT_NEAR(xs[2], right, 1e-9);
  double nearSide = std::min(door->Y[0], door->Y[1]) - door->thickness / 2;
  EXPECT_NEAR(d->detail[1].y, nearSide, 1e-9) << "the jambs on the dimension's side";
  std::vector<double> axis = Xs(d->axis);
  ASSERT_EQ(axis.size(), 3u);
  EXPECT_NEAR(axis[0], 0, 1e-9);
  EXPECT_NEAR(axis[1], (left + right) / 2, 1e-9);
  EXPECT_NEAR(axis[2], 6, 1e-9);
  ASSERT_EQ(d->total.size(), 2u);
  // A row of n points has n - 1 gaps with one text each: the two points of the total give one, the
  // three of the axis row give two.
  EXPECT_EQ(d->Anchors(3).size(), 1u);
  EXPECT_EQ(d->Anchors(1).size(), 2u);
}

TEST_F(DimensionRowsTest, AnOppositeDoorIsLeftOutAloneAndTheWallsOtherDoorsStillCount) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 8, 0);
  Join();
  TEV_DIO_ENTITY* opposite = Door(wall, 1);
  TEV_DIO_ENTITY* door = Door(wall, 5);
  Join();
  opposite->planAngle = 180;
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_OUTER_DIMENSION, {0, -2}, {8, -2}, {wall});
  std::vector<double> xs = Xs(d->detail);
  // The two wall ends and the two jambs of the door at 5. Counting the opposite door would give
  // six, and giving up on the wall at that door would give two.
  ASSERT_EQ(xs.size(), 4u);
  EXPECT_NEAR(xs[1], std::min(door->X[0], door->X[1]), 1e-9);
  EXPECT_NEAR(xs[2], std::max(door->X[0], door->X[1]), 1e-9);
}

TEST_F(DimensionRowsTest, AWallAtRightAnglesToTheDimensionGivesNothing) {
  TEV_WALL_ENTITY* along = Wall(0, 0, 4, 0);
  TEV_WALL_ENTITY* across = Wall(6, 0, 6, 3);
  Join();
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_OUTER_DIMENSION, {0, -2}, {4, -2}, {along, across});
  EXPECT_EQ(Xs(d->detail), (std::vector<double>{0, 4}));
  EXPECT_EQ(d->parents.size(), 2u) << "it stays measured";
}

TEST_F(DimensionRowsTest, AParentThatIsGoneIsDroppedAndAMissingReferenceWallLeavesTheBaseLineAlone) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0);
  TEV_WALL_ENTITY* b = Wall(0, 3, 4, 3);
  Join();
  TEV_DIMENSION_ENTITY* inside = Dimension(TEV_TYPE_INNER_DIMENSION, {1, -1}, {1, 4}, {a, b});
  TEV_DIMENSION_ENTITY* outside = Dimension(TEV_TYPE_OUTER_DIMENSION, {0, -2}, {4, -2}, {a});
  outside->offsetPlacement = 1;
  outside->referenceWall = a->handle;
  outside->UpdateFromRelated();
  // The nearer face lies at -0.1 and the line ends up 2 beyond it, so it has moved from the -2 it
  // was given.
  EXPECT_NEAR(outside->Y[0], -2.1, 1e-9) << "placed the offset distance off the wall's face";
  EXPECT_FALSE(outside->detail.empty());

  // The order matters: the wall leaves its nodes and then the drawing before it is deleted, so
  // neither is left pointing at freed memory.
  a->DetachFromNodes();
  drawing_.RemoveEntity(a);
  delete a;
  inside->UpdateFromRelated();
  EXPECT_EQ(inside->parents.size(), 1u);
  EXPECT_EQ(inside->detail.size(), 2u);
  // The reference wall is kept as a handle, so looking it up after the delete finds nothing
  // instead of following a stale pointer.
  outside->UpdateFromRelated();
  EXPECT_TRUE(outside->parents.empty());
  EXPECT_TRUE(outside->detail.empty());
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(outside->Anchors(row).empty()) << row;
}

TEST_F(DimensionRowsTest, ARowOfFewerThanTwoPointsHasNoGapsAndNoTexts) {
  auto* d = new TEV_DIMENSION_ENTITY(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d->AssignHandle();
  d->detail = {{1, 1}};
  d->SetPointXY(1, 3, 0);
  drawing_.AddEntity(d);
  d->UpdateFromRelated();
  EXPECT_TRUE(d->Anchors(0).empty());
  view_.Clear();
  d->Draw(view_);
  EXPECT_TRUE(view_.texts.empty());
  EXPECT_TRUE(view_.circles.empty()) << "a single point gets no tick";
}

TEST_F(DimensionRowsTest, RowsAreSortedAlongTheBaseLineKeepingEqualPointsInTheirOrder) {
  auto* d = new TEV_DIMENSION_ENTITY(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d->AssignHandle();
  // Only the distance along the base line counts for the order. (4, 1) and (4, 3) tie there, and a
  // sort that is not stable could exchange them.
  d->detail = {{4, 1}, {1, 2}, {4, 3}, {0, 5}};
  d->SetPointXY(0, 0, -1);
  d->SetPointXY(1, 5, -1);
  d->NormalizeDirection();
  d->GetRowLine(TEV_DIM_ROW_DETAIL);
  d->GetRowSegments(TEV_DIM_ROW_DETAIL);
  EXPECT_EQ(Xs(d->detail), (std::vector<double>{0, 1, 4, 4}));
  EXPECT_EQ(d->detail[2].y, 1) << "equal distances keep their order";
  EXPECT_NEAR(d->X[0], -0.1, 1e-12);
  EXPECT_NEAR(d->X[1], 4.1, 1e-12);
  // Never added to the drawing, so the test still owns it.
  delete d;
}

}  // namespace
