// The story sums and the walls of the story above on a beam, against values
// worked out by hand: the wall piece loads, a door over some pieces, the
// dead weight of one column, the live load of one slab, the centre of the
// columns and the extents of the members.
#include "analysis/story_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "elements/dio_entity.h"
#include "elements/slab_entity.h"
#include "model/program_settings.h"
#include "structure/member_quantities.h"
#include "tests/structure/story_fixture.h"

namespace {

class StoryLoads : public StoryFixture {
 protected:
  StoryLoads() : savedStructural_(TevSS()) { SetWallsOnBeams(false); }
  ~StoryLoads() override { TevSS() = savedStructural_; }
  static void SetWallsOnBeams(bool on) {
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kAnalysisFlag264, on ? 1 : 0);
  }
  // A beam 5 m long whose band is the wall's band above it.
  TEV_BEAM_ENTITY* FiveMetreBeam() {
    TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
    beam->thickness = 0.2;
    beam->delta = 0.1;
    return beam;
  }
  // A wall 0.2 m thick, 2.8 m high, 1300 kg/m³ in the story above (index 0).
  TEV_WALL_ENTITY* WallAbove(double x0, double x1) {
    TEV_WALL_ENTITY* wall = Wall(x0, 0, x1, 0, /*story=*/0);
    wall->height = 2.8;
    wall->weight = 1300;
    Regenerate(0);
    return wall;
  }
  TEV_DIO_ENTITY* Door(TEV_WALL_ENTITY* wall, double x0, double x1, double height) {
    auto* door = new TEV_DIO_ENTITY(&Drawing(0));
    door->AssignHandle();
    door->AddParent(wall, true);
    Drawing(0).AddEntity(door);
    while (door->PointCount() < 2) door->AddPoints(1);
    door->SetPointXY(0, x0, 0);
    door->SetPointXY(1, x1, 0);
    door->height = height;
    return door;
  }
  TevStructSettings savedStructural_;
};

}  // namespace

TEST_F(StoryLoads, AWallAboveBecomesFiftyPieceLoads) {
  TEV_BEAM_ENTITY* beam = FiveMetreBeam();
  TEV_WALL_ENTITY* wall = WallAbove(0, 5);
  std::vector<TevWallPieceLoad> pieces = TevWallPieceLoads(*beam, *wall);
  ASSERT_EQ(pieces.size(), 50u);
  double sum = 0;
  for (const TevWallPieceLoad& p : pieces) {
    EXPECT_NEAR(p.load, 0.1 * 0.2 * 2.8 * 1.3, 1e-12) << p.piece;
    EXPECT_NEAR(p.centre.x, 0.05 + 0.1 * p.piece, 1e-12);
    EXPECT_NEAR(p.centre.y, 0.0, 1e-12);
    sum -= p.load;
  }
  EXPECT_NEAR(sum, -3.64, 1e-9);

  TevPrepareStoryLoads(TevSS(), Drawing(1), &Drawing(0), nullptr, nullptr);
  ASSERT_EQ(beam->pointLoads.size(), 50u);
  for (size_t k = 0; k < 50; ++k) {
    EXPECT_NEAR(beam->pointLoads[k].value, -0.0728, 1e-6) << k;
    EXPECT_NEAR(beam->pointLoads[k].position, 0.05 + 0.1 * k, 1e-6) << k;
    EXPECT_EQ(beam->pointLoads[k].source, wall->handle);
    EXPECT_EQ(beam->pointLoads[k].kind, 0);
  }
  // A second run clears the loads first.
  TevPrepareStoryLoads(TevSS(), Drawing(1), &Drawing(0), nullptr, nullptr);
  EXPECT_EQ(beam->pointLoads.size(), 50u);
}

TEST_F(StoryLoads, ADoorTakesItsWeightOffThePiecesUnderIt) {
  TEV_BEAM_ENTITY* beam = FiveMetreBeam();
  TEV_WALL_ENTITY* wall = WallAbove(0, 5);
  Door(wall, 2, 3, 2.1);
  std::vector<TevWallPieceLoad> pieces = TevWallPieceLoads(*beam, *wall);
  ASSERT_EQ(pieces.size(), 50u);
  for (const TevWallPieceLoad& p : pieces) {
    bool underDoor = p.piece >= 20 && p.piece < 30;
    double expected = underDoor ? 0.2 * 0.1 * (2.8 - 2.1) * 1.3 : 0.0728;
    EXPECT_NEAR(p.load, expected, 1e-9) << p.piece;
  }
  // A door higher than the wall: the piece loads turn upwards and stand.
  Door(wall, 2, 3, 1.0);
  pieces = TevWallPieceLoads(*beam, *wall);
  EXPECT_NEAR(pieces[25].load, 0.02 * (2.8 - 2.1 - 1.0) * 1.3, 1e-9);
  EXPECT_LT(pieces[25].load, 0);
}

TEST_F(StoryLoads, OnlyTheCoveredPiecesAndNoWallsWhenTheBeamsGiveThem) {
  TEV_BEAM_ENTITY* beam = FiveMetreBeam();
  WallAbove(0, 2);  // over pieces 0 to 19
  WallAbove(3, 5);  // over pieces 30 to 49
  Wall(0, 3, 5, 3, 0);  // beside the beam: nothing
  std::vector<TEV_WALL_ENTITY*> near;
  TevWallsAbove walls(&Drawing(0));
  walls.Near({0, -0.1, 5, 0.1}, near);
  EXPECT_EQ(near.size(), 2u);
  // Boxes far beyond the grid land on its edges; one of no numbers meets
  // nothing (UBSan holds the casts to it).
  walls.Near({-1e300, -1e300, 1e300, 1e300}, near);
  EXPECT_EQ(near.size(), 3u);
  walls.Near({NAN, NAN, NAN, NAN}, near);
  EXPECT_TRUE(near.empty());
  TevPrepareStoryLoads(TevSS(), Drawing(1), &Drawing(0), nullptr, nullptr);
  EXPECT_EQ(beam->pointLoads.size(), 40u);
  SetWallsOnBeams(true);
  TevPrepareStoryLoads(TevSS(), Drawing(1), &Drawing(0), nullptr, nullptr);
  EXPECT_TRUE(beam->pointLoads.empty());
  // Without a story above there is nothing to put on it.
  SetWallsOnBeams(false);
  TevPrepareStoryLoads(TevSS(), Drawing(1), nullptr, nullptr, nullptr);
  EXPECT_TRUE(beam->pointLoads.empty());
}

TEST_F(StoryLoads, DeadWeightOfOneColumnAndTheWallLoadOfTheBeams) {
  SetWallsOnBeams(true);
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 0.5);
  EXPECT_NEAR(TevEntityPlanArea(*column), 0.15, 1e-12);
  EXPECT_NEAR(TevEntityNetArea(*column), 0.42, 1e-12);
  EXPECT_NEAR(TevStoryDeadWeight(TevSS(), Drawing(), nullptr), 1.05, 1e-12);
  // A beam 5 m, 0.25 x 0.5, with 500 kg/m of wall given on it, clear of
  // the column.
  TEV_BEAM_ENTITY* beam = Beam(10, 0, 15, 0);
  beam->wallLoad = 500;
  EXPECT_NEAR(TevEntityWeight(TevSS(), *beam), 5 * 0.25 * 0.5 * 2.5, 1e-12);
  EXPECT_NEAR(TevStoryDeadWeight(TevSS(), Drawing(), nullptr), 1.05 + 1.5625 + 2.5, 1e-12);
  // From the walls of the story above instead: 5 x 2.8 x 0.2 x 1.3.
  SetWallsOnBeams(false);
  TEV_WALL_ENTITY* wall = WallAbove(0, 5);
  EXPECT_NEAR(TevEntityNetArea(*wall), 5 * 2.8, 1e-9);
  EXPECT_NEAR(TevStoryDeadWeight(TevSS(), Drawing(1), &Drawing(0)), 1.05 + 1.5625 + 3.64, 1e-9);
}

TEST_F(StoryLoads, LiveLoadOfAnAnalysedSlab) {
  // 5 x 4 m: the live load measures the outline's area again.
  TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), 0, 0, 5, 4);
  slab->liveLoad = 200;
  slab->workType = 1;
  EXPECT_NEAR(TevStoryLiveLoad(Drawing()), 4.0, 1e-12);
  slab->workType = 0;  // an architectural slab carries nothing
  EXPECT_EQ(TevStoryLiveLoad(Drawing()), 0.0);
}

TEST_F(StoryLoads, CentreOfTheColumnsByTheirAreas) {
  EXPECT_EQ(TevStoryVerticalMemberCentre(Drawing()).x, 0.0);
  EXPECT_EQ(TevStoryVerticalMemberCentre(Drawing()).y, 0.0);
  Column(0, 0, 0.4, 0.4);
  Column(4, 0, 0.4, 0.4);
  Column(0, 6, 0.4, 0.8);
  GeoPoint2 centre = TevStoryVerticalMemberCentre(Drawing());
  EXPECT_NEAR(centre.x, (0.16 * 4) / 0.64, 1e-9);
  EXPECT_NEAR(centre.y, (0.32 * 6) / 0.64, 1e-9);
}

TEST_F(StoryLoads, CentreOfColumnsFarFromTheOriginKeepsItsDigits) {
  // The same three columns on national grid coordinates: the centre moves
  // with them, to the millimetre's millionth.
  const struct {
    double x, y;
  } places[] = {{100000.3, 100000.7}, {500000.1, 4500000.3}, {-3000000.7, 9000000.1}};
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
    Drawing().Clear();
    Column(place.x, place.y, 0.4, 0.4);
    Column(place.x + 4, place.y, 0.4, 0.4);
    Column(place.x, place.y + 6, 0.4, 0.8);
    const GeoPoint2 centre = TevStoryVerticalMemberCentre(Drawing());
    EXPECT_NEAR(centre.x - place.x, (0.16 * 4) / 0.64, 1e-8);
    EXPECT_NEAR(centre.y - place.y, (0.32 * 6) / 0.64, 1e-8);
  }
}

TEST_F(StoryLoads, ExtentsOfTheColumnsAndBeams) {
  GeoBox none = TevStoryMemberExtents(Drawing());
  EXPECT_EQ(none.x1, 1.7e200);
  EXPECT_EQ(none.x2, -1.7e200);
  Column(0, 0, 0.4, 0.4);
  Column(10, 6, 0.4, 0.4);
  Beam(0, 0, 10, 0);
  Wall(-50, -50, 80, -50);  // walls are not members
  Regenerate();
  GeoBox extents = TevStoryMemberExtents(Drawing());
  EXPECT_NEAR(extents.x1, -0.2, 1e-9);
  EXPECT_NEAR(extents.y1, -0.2, 1e-9);
  EXPECT_NEAR(extents.x2, 10.2, 1e-9);
  EXPECT_NEAR(extents.y2, 6.2, 1e-9);
}
