// Where a door or window sits in its wall: its points from the placement
// rule, its thickness following the wall's, the hole it cuts in the wall's
// outline and plaster, and its extents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/segment_record.h"
#include "tests/elements/dio_fixture.h"

namespace {

// Pieces of a list as sorted text "side: x1,y1 x2,y2", each with its
// lower end first.
std::string DioPieceText(int side, GeoPoint2 a, GeoPoint2 b) {
  if (b.x < a.x - 1e-9 || (b.x < a.x + 1e-9 && b.y < a.y)) std::swap(a, b);
  char text[96];
  std::snprintf(text, sizeof text, "%d: %.4f,%.4f %.4f,%.4f", side, a.x + 0.0, a.y + 0.0, b.x + 0.0, b.y + 0.0);
  return text;
}

// The pieces of a wall moved up by y0, as if it stood on y = 0.
std::vector<std::string> DioPieceTexts(TevList* list, double y0) {
  std::vector<std::string> out;
  for (TevListNode* n = list->head; n; n = n->next) {
    auto* p = static_cast<TevSegmentRecord*>(n->item);
    out.push_back(DioPieceText(p->colour, {p->x1, p->y1 - y0}, {p->x2, p->y2 - y0}));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> DioSorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

class DioPlacementTest : public DioFixture {
 protected:
  // The door placed without the nudge of an update, its axis read back.
  void Place(TEV_DIO_ENTITY* door) {
    door->planAngle = door->HostWall()->planAngle;
    door->ComputePlacement();
  }
};

void ExpectPoint(const TEV_DIO_ENTITY& door, int i, double x, double y) {
  EXPECT_NEAR(door.X[i], x, 1e-9) << "point " << i;
  EXPECT_NEAR(door.Y[i], y, 1e-9) << "point " << i;
}

// A wall from (0, 0) to (6, 0), 0.3 thick, its left face 0.1 left of its
// axis (y = 0.1) and its right face at y = -0.2.
TEST_F(DioPlacementTest, TheDistanceRunsFromTheStartTheEndOrTheMiddleOfTheChosenLine) {
  struct Case {
    const char* what;
    int from, by;
    double distance, width;
    double x0, x1;
  } cases[] = {
      {"from the start of the left face", 0, 0, 1, 0.9, 1, 1.9},
      {"from the end of the right face", 1, 1, 1, 0.9, 4.1, 5},
      {"centre on the middle of the axis", 2, 2, 0, 0.9, 2.55, 3.45},
      {"centre half a metre past the middle", 2, 0, 0.5, 1.5, 2.75, 4.25},
  };
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_DIO_ENTITY* door = Door(wall);
    door->distanceFrom = c.from, door->distanceBy = c.by, door->distance = c.distance, door->width = c.width;
    door->snap = TEV_DIO_SNAP_LEFT;
    door->thickness = 0.1;
    Place(door);
    ExpectPoint(*door, 0, c.x0, 0.05);
    ExpectPoint(*door, 1, c.x1, 0.05);
  }
}

TEST_F(DioPlacementTest, SnapPutsTheAxisFlushLeftCentredOrFlushRightWhateverTheMeasuringLine) {
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1);
  const double rightOfLeftFace[3] = {0.05, 0.15, 0.25};
  for (int by = 0; by < 3; ++by)
    for (int snap = 0; snap < 3; ++snap) {
      SCOPED_TRACE("DISTANCEBY " + std::to_string(by) + " SNAP " + std::to_string(snap));
      TEV_DIO_ENTITY* door = Door(wall);
      door->distanceFrom = TEV_DIO_FROM_START, door->distance = 1, door->width = 1;
      door->distanceBy = by, door->snap = snap, door->thickness = 0.1;
      Place(door);
      ExpectPoint(*door, 0, 1, 0.1 - rightOfLeftFace[snap]);
      ExpectPoint(*door, 1, 2, 0.1 - rightOfLeftFace[snap]);
    }
}

TEST_F(DioPlacementTest, AVerticalWallHasItsRightToPlusX) {
  // Upwards, the left face lies at x = -0.1 and the right face at 0.2.
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 0, 4, 0.3, 0.1);
  TEV_DIO_ENTITY* door = Door(wall);
  door->distanceFrom = TEV_DIO_FROM_START, door->distanceBy = TEV_DIO_BY_LEFT_FACE;
  door->distance = 1, door->width = 1, door->snap = TEV_DIO_SNAP_RIGHT, door->thickness = 0.1;
  Place(door);
  ExpectPoint(*door, 0, 0.15, 1);
  ExpectPoint(*door, 1, 0.15, 2);
}

TEST_F(DioPlacementTest, AnUpdatePlacesTheDoorAndLeavesTheStoredDistanceExactlyAsItWas) {
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.15);
  TEV_DIO_ENTITY* door = Door(wall);
  door->distanceFrom = TEV_DIO_FROM_START, door->distanceBy = TEV_DIO_BY_AXIS, door->width = 1;
  // A distance that adding and taking off a tenth of a millimetre would
  // not give back.
  const double distance = 1.9999225409328263;
  door->distance = distance;
  door->UpdateFromRelated();
  EXPECT_EQ(door->distance, distance);
  EXPECT_NEAR(door->X[0], distance + 0.0001, 1e-9) << "placed a tenth of a millimetre further on";
  EXPECT_EQ(door->planAngle, wall->planAngle);
}

TEST_F(DioPlacementTest, WithoutAHostWallAnUpdateLeavesThePointsAsTheyWere) {
  auto* door = new TEV_DIO_ENTITY(&drawing_);
  door->AssignHandle();
  drawing_.AddEntity(door);
  door->SetPointXY(0, 7, 8);
  door->SetPointXY(1, 9, 8);
  door->UpdateFromRelated();
  ExpectPoint(*door, 0, 7, 8);
  ExpectPoint(*door, 1, 9, 8);
}

TEST_F(DioPlacementTest, AThicknessFittedToTheWallFollowsItWhenTheStoryRegenerates) {
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1);
  DioSettings().SetFlag(TevDioSettings::FitToWall, true);
  DioSettings().SetInt(TevDioSettings::Snap, TEV_DIO_SNAP_RIGHT);
  TEV_DIO_ENTITY* door = Door(wall);
  EXPECT_DOUBLE_EQ(door->thickness, 0.3);
  wall->thickness = 0.4;
  TevRegenerateStory(drawing_);
  EXPECT_DOUBLE_EQ(door->thickness, 0.4);
  // Flush with the right face of the thicker wall: its axis 0.2 right of
  // the left face, which stays 0.1 left of the wall's axis.
  EXPECT_NEAR(door->Y[0], -0.1, 1e-9);
}

// -- the hole in the wall

class DioCutTest : public DioFixture {
 protected:
  // A wall from (0, 0) to (6, 0) as in the placement tests, or its copy
  // moved up by y (a second wall on the same nodes would be refused).
  TEV_WALL_ENTITY* WallAt(double y, bool plaster = false) { return WallOf(0, y, 6, y, 0.3, 0.1, plaster); }
  // A door from x = 1 to 2 in the wall, cut exactly there.
  TEV_DIO_ENTITY* Cut(TEV_WALL_ENTITY* wall, int snap) {
    DioSettings().SetInt(TevDioSettings::Snap, snap);
    TEV_DIO_ENTITY* door = Door(wall);
    door->distanceFrom = TEV_DIO_FROM_START, door->distanceBy = TEV_DIO_BY_LEFT_FACE;
    door->distance = 1, door->width = 1, door->thickness = 0.1;
    wall->RebuildOutline();
    door->ComputePlacement();
    door->CutHostWall();
    return door;
  }
};

TEST_F(DioCutTest, TheFacesStopAtTheJambsWhichBelongToNoSideOfTheWall) {
  for (int snap = 0; snap < 3; ++snap) {
    SCOPED_TRACE("SNAP " + std::to_string(snap));
    TEV_WALL_ENTITY* wall = WallAt(10 * snap);
    Cut(wall, snap);
    EXPECT_EQ(DioPieceTexts(wall->outline, 10 * snap), DioSorted({
                                                "-1: 1.0000,-0.2000 1.0000,0.1000",  // jambs, face to face
                                                "-1: 2.0000,-0.2000 2.0000,0.1000",
                                                "0: 0.0000,-0.2000 0.0000,0.1000",
                                                "1: 0.0000,-0.2000 1.0000,-0.2000",
                                                "1: 2.0000,-0.2000 6.0000,-0.2000",
                                                "2: 6.0000,-0.2000 6.0000,0.1000",
                                                "3: 0.0000,0.1000 1.0000,0.1000",
                                                "3: 2.0000,0.1000 6.0000,0.1000",
                                            }));
    EXPECT_TRUE(DioPieceTexts(wall->plasterEdges, 0).empty());
  }
}

TEST_F(DioCutTest, ThePlasterIsCutAndTurnsIntoTheOpeningAtEachJamb) {
  TEV_WALL_ENTITY* wall = WallAt(0, true);  // 0.02 of plaster
  Cut(wall, TEV_DIO_SNAP_MIDDLE);
  EXPECT_EQ(DioPieceTexts(wall->plasterEdges, 0), DioSorted({
                                                   "-1: 1.0000,-0.2200 1.0000,-0.2000",  // returns
                                                   "-1: 1.0000,0.1000 1.0000,0.1200",
                                                   "-1: 2.0000,-0.2200 2.0000,-0.2000",
                                                   "-1: 2.0000,0.1000 2.0000,0.1200",
                                                   "0: 0.0000,-0.2200 0.0000,-0.2000",
                                                   "0: 0.0000,0.1000 0.0000,0.1200",
                                                   "1: 0.0000,-0.2200 1.0000,-0.2200",
                                                   "1: 2.0000,-0.2200 6.0000,-0.2200",
                                                   "2: 6.0000,-0.2200 6.0000,-0.2000",
                                                   "2: 6.0000,0.1000 6.0000,0.1200",
                                                   "3: 0.0000,0.1200 1.0000,0.1200",
                                                   "3: 2.0000,0.1200 6.0000,0.1200",
                                               }));
}

TEST_F(DioCutTest, EveryRegenerationCutsTheWallOnceAndTheFillTwice) {
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.1, true);
  wall->hatchPattern = 25001;
  Door(wall);
  TevRegenerateStory(drawing_);
  std::vector<std::string> outline = DioPieceTexts(wall->outline, 0), plaster = DioPieceTexts(wall->plasterEdges, 0);
  EXPECT_EQ(outline.size(), 8u);
  EXPECT_EQ(plaster.size(), 12u);
  TevRegenerateStory(drawing_);
  EXPECT_EQ(DioPieceTexts(wall->outline, 0), outline);
  EXPECT_EQ(DioPieceTexts(wall->plasterEdges, 0), plaster);
  EXPECT_EQ(wall->fillPolygons.size(), 2u) << "the hatch stops at both jambs";
}

TEST_F(DioCutTest, TheExtentsReachTheLabelOnTheSideItIsDrawn) {
  struct Case {
    const char* what;
    bool shown, direction;
    double y1, y2;
  } cases[] = {
      // Axis at y = 0.05, thickness 0.1; leaders 0.6 each, circle 0.3.
      {"no label: the opening alone", false, true, 0, 0.1},
      {"label on the left side: the circle's side reaches left", true, true, 0.05 - 0.05 - 0.6, 0.05 + 0.05 + 0.9},
      {"label on the right side", true, false, 0.05 - 0.05 - 0.9, 0.05 + 0.05 + 0.6},
  };
  double y0 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_DIO_ENTITY* door = Cut(WallAt(y0), TEV_DIO_SNAP_LEFT);
    door->labelShown = c.shown, door->labelDirection = c.direction;
    door->ComputeExtents();
    EXPECT_NEAR(door->box.x1, 1, 1e-9);
    EXPECT_NEAR(door->box.x2, 2, 1e-9);
    EXPECT_NEAR(door->box.y1, y0 + c.y1, 1e-9);
    EXPECT_NEAR(door->box.y2, y0 + c.y2, 1e-9);
    y0 += 10;
  }
}

}  // namespace
