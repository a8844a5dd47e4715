// Slab outlines on structural members: round the columns at the chain's
// nodes (rafts ignore them) and the give-up on a long section, on beams
// (and the spikes where a beam's face runs past a wall's), the faces of
// continuous foundations, and the faces a ribbed slab draws itself in the
// formwork plan.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/segment_record.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/member_joins.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "platform/program_resources.h"
#include "structure/foundation_entity.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"

namespace {

class SlabMembersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    saved_ = TevGS();
  }
  void TearDown() override { TevGS() = saved_; }

  // Clockwise round the inside of the axis rectangle: bottom, left, top,
  // right, the slab on the left face of the bottom member.
  template <class Place>
  std::vector<TEV_ENTITY*> Room(double width, double height, Place place) {
    return {place(0, 0, width, 0), place(0, 0, 0, height), place(0, height, width, height),
            place(width, 0, width, height)};
  }
  std::vector<TEV_ENTITY*> WallRoom(double width, double height) {
    return Room(width, height, [&](double x0, double y0, double x1, double y1) -> TEV_ENTITY* {
      return TevPlaceWall(drawing_, x0, y0, x1, y1);
    });
  }
  TEV_SLAB_ENTITY* Slab(const std::vector<TEV_ENTITY*>& chain, int32_t subtype = TEV_SLAB_FLOOR) {
    return SlabIn(drawing_, chain, 0, subtype);
  }
  static TEV_SLAB_ENTITY* SlabIn(TevDrawing& drawing, const std::vector<TEV_ENTITY*>& chain, int refSide,
                                 int32_t subtype = TEV_SLAB_FLOOR) {
    auto* slab = new TEV_SLAB_ENTITY(&drawing, subtype);
    slab->AssignHandle();
    drawing.AddEntity(slab);
    for (TEV_ENTITY* member : chain) slab->AddParent(member, true);
    slab->refNode = chain.front()->nodeIds[0];
    slab->refSide = refSide;
    return slab;
  }
  static void ExpectPoints(const TEV_ENTITY& entity, const std::vector<GeoPoint2>& expected) {
    std::vector<GeoPoint2> points = TevGetEntityPoints(entity);
    std::string got;
    for (const GeoPoint2& p : points) got += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    ASSERT_EQ(points.size(), expected.size()) << got;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << "point " << i;
      EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << "point " << i;
    }
  }

  TevDrawing drawing_;
  TevGeneralSettings saved_;
};

TEST_F(SlabMembersTest, TheOutlineFollowsAColumnLargerThanTheWallsRoundItsSection) {
  std::vector<TEV_ENTITY*> room = WallRoom(5, 4);
  TevPlaceColumn(drawing_, 5, 4, 0.6, 0.6);
  TEV_SLAB_ENTITY* slab = Slab(room);
  TEV_SLAB_ENTITY* raft = Slab(room, TEV_SLAB_RAFT);
  TevRegenerateStory(drawing_);
  // From the top wall's face onto the column, round its corner inside the
  // room, and off along the right wall's face.
  ExpectPoints(*slab, {{0.1, 0.1}, {0.1, 3.9}, {4.7, 3.9}, {4.7, 3.7}, {4.9, 3.7}, {4.9, 0.1}});
  EXPECT_NEAR(slab->area, 4.8 * 3.8 - 0.2 * 0.2, 1e-9);
  // A raft goes straight from one face end to the next.
  ExpectPoints(*raft, {{0.1, 0.1}, {0.1, 3.9}, {4.7, 3.9}, {4.9, 3.7}, {4.9, 0.1}});
}

TEST_F(SlabMembersTest, AFaceEndOnAColumnThatTheNextFaceStartsFromIsAddedOnce) {
  // A column as wide as the walls: both faces end at its corner.
  std::vector<TEV_ENTITY*> room = WallRoom(5, 4);
  TevPlaceColumn(drawing_, 5, 4, 0.2, 0.2);
  TEV_SLAB_ENTITY* slab = Slab(room);
  TevRegenerateStory(drawing_);
  ExpectPoints(*slab, {{0.1, 0.1}, {0.1, 3.9}, {4.9, 3.9}, {4.9, 0.1}});
}

TEST_F(SlabMembersTest, FaceEndsThatDoubleBackAreDroppedAndPointsOnAStraightRunKept) {
  // Beams 0.2 wide at the sides of a room of walls, their inner faces on
  // the walls' axis ends. Walls and beams are not joined: the walls' faces
  // stop on the beam's face, while the beam's face runs on to its axis
  // ends, so the walk goes down it past the wall's face end and comes back
  // up. The top is two walls meeting in line at (2.5, 4).
  struct Case {
    const char* what;
    bool rightBeam;
    std::vector<GeoPoint2> outline;
  };
  const Case cases[] = {
      {"a beam on the left", false, {{0, 0.1}, {0, 3.9}, {2.5, 3.9}, {4.9, 3.9}, {4.9, 0.1}}},
      {"beams on the left and right", true, {{0, 0.1}, {0, 3.9}, {2.5, 3.9}, {5, 3.9}, {5, 0.1}}},
  };
  for (const Case& c : cases) {
    TevDrawing drawing;
    // The face towards the room lies off the axis by the width less DELTA
    // on the right, by DELTA on the left.
    auto beam = [&](double x0, double y0, double x1, double y1, double delta) -> TEV_ENTITY* {
      TEV_BEAM_ENTITY* b = TevPlaceBeam(drawing, x0, y0, x1, y1);
      b->thickness = 0.2;
      b->delta = delta;
      b->RebuildOutline();
      return b;
    };
    std::vector<TEV_ENTITY*> chain = {TevPlaceWall(drawing, 0, 0, 5, 0), beam(0, 0, 0, 4, 0.2),
                                      TevPlaceWall(drawing, 0, 4, 2.5, 4), TevPlaceWall(drawing, 2.5, 4, 5, 4),
                                      c.rightBeam ? beam(5, 0, 5, 4, 0) : TevPlaceWall(drawing, 5, 0, 5, 4)};
    TEV_SLAB_ENTITY* slab = SlabIn(drawing, chain, 0);
    TevRegenerateStory(drawing);
    SCOPED_TRACE(c.what);
    // Without the spikes at the beams' axis ends ((0, 0), (0, 4), and
    // (5, 4), (5, 0)); (2.5, 3.9) lies on the straight top and stays.
    ExpectPoints(*slab, c.outline);
    EXPECT_NEAR(slab->area, (c.outline[3].x - c.outline[0].x) * 3.8, 1e-9);
  }
}

TEST_F(SlabMembersTest, AColumnInsideTheWallBodiesLeavesTheOutlineAsWithoutIt) {
  // 0.1 square at the corner: its section lies within the walls' bodies,
  // off both inner faces, on either side of the chain.
  struct Case {
    const char* what;
    int refSide;
    std::vector<GeoPoint2> outline;
    double area;
  };
  const Case cases[] = {
      {"inside the room", 0, {{0.1, 0.1}, {0.1, 3.9}, {4.9, 3.9}, {4.9, 0.1}}, 4.8 * 3.8},
      {"outside the room", 1, {{5.1, -0.1}, {5.1, 4.1}, {-0.1, 4.1}, {-0.1, -0.1}}, 5.2 * 4.2},
  };
  for (const Case& c : cases) {
    TevDrawing drawing;
    std::vector<TEV_ENTITY*> walls = {TevPlaceWall(drawing, 0, 0, 5, 0), TevPlaceWall(drawing, 0, 0, 0, 4),
                                      TevPlaceWall(drawing, 0, 4, 5, 4), TevPlaceWall(drawing, 5, 0, 5, 4)};
    if (c.refSide == 1) std::swap(walls[1], walls[3]);
    TevPlaceColumn(drawing, 5, 4, 0.1, 0.1);
    TEV_SLAB_ENTITY* slab = SlabIn(drawing, walls, c.refSide);
    TevRegenerateStory(drawing);
    SCOPED_TRACE(c.what);
    ExpectPoints(*slab, c.outline);
    EXPECT_NEAR(slab->area, c.area, 1e-9);
  }
}

TEST_F(SlabMembersTest, AFacePassingAColumnGoesRoundTheColumnAndOnToItsEnd) {
  // The column at the top right node stands west of the corner, from
  // x 4.4 to 4.8 and y 3.8 to 4.2: it splits the top wall's inner face
  // (y 3.9) into 0.1-4.4 and 4.8-4.9, and the face ends at the mitred
  // corner (4.9, 3.9), off the column.
  std::vector<TEV_ENTITY*> room = WallRoom(5, 4);
  TEV_COLUMN_ENTITY* column = TevPlaceColumn(drawing_, 5, 4, 0.4, 0.4);
  column->deltaX = 0.6;
  column->BuildOutline();
  TEV_SLAB_ENTITY* slab = Slab(room);
  TevRegenerateStory(drawing_);
  // Onto the column at the first piece's end, round its foot
  // counter-clockwise, off it at the second piece's start, on to the corner.
  ExpectPoints(*slab, {{0.1, 0.1},
                       {0.1, 3.9},
                       {4.4, 3.9},
                       {4.4, 3.8},
                       {4.8, 3.8},
                       {4.8, 3.9},
                       {4.9, 3.9},
                       {4.9, 0.1}});
  EXPECT_NEAR(slab->area, 4.8 * 3.8 - 0.4 * 0.1, 1e-9);
}

TEST_F(SlabMembersTest, AWalkRoundALongColumnSectionThatReachesIndexFiftyGivesTheRebuildUp) {
  std::vector<TEV_ENTITY*> room = WallRoom(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room);
  slab->workType = 1;
  slab->constructionType = TEV_SLAB_RIBBED;
  slab->referenceLines[0] = {0, 1, -2};
  slab->ribDoubles[TEV_RIB_D1] = 0.3;
  slab->ribDoubles[TEV_RIB_W] = 0.12;
  slab->ribDoubles[TEV_RIB_D2] = 0.4;
  TevRegenerateStory(drawing_);
  ASSERT_FALSE(slab->ribLines[0].empty());
  // A round column of 60 points, radius 0.3, at the top right corner.
  // Counted counter-clockwise from its lowest point (index 0, straight
  // below the node), the top wall's face meets it on edge 48, and the walk
  // to the right wall's face on edge 52 reaches index 50 first.
  TEV_COLUMN_ENTITY* column = TevPlaceColumn(drawing_, 5, 4);
  column->columnType = TEV_COLUMN_POLYGON;
  column->polygon.clear();
  const double pi = std::acos(-1.0);
  for (int i = 0; i < 60; ++i) {
    double a = (270.0 + 6.0 * i) * pi / 180;
    column->polygon.push_back({0.3 * std::cos(a), 0.3 * std::sin(a)});
  }
  column->BuildOutline();
  TevRegenerateStory(drawing_);
  std::vector<GeoPoint2> points = TevGetEntityPoints(*slab);
  ASSERT_EQ(points.size(), 5u);
  // As far as it got: the two corners without column, the face end on the
  // column, and the section points 49 and 50.
  EXPECT_NEAR(points[1].y, 3.9, 1e-9);
  EXPECT_NEAR(points[2].y, 3.9, 1e-9);
  for (int k : {3, 4}) {
    int index = 49 + (k - 3);
    GeoPoint2 want = {5 + column->polygon[index].x, 4 + column->polygon[index].y};
    EXPECT_NEAR(points[k].x, want.x, 1e-9) << "point " << k;
    EXPECT_NEAR(points[k].y, want.y, 1e-9) << "point " << k;
  }
  // The rebuild itself leaves what follows the outline alone.
  slab->area = 123;
  slab->box = {-9, -9, 9, 9};
  slab->ribLines[0] = {{{{1, 2}, {3, 4}}, true}};
  slab->outlineSegments = {{{5, 6}, {7, 8}}};
  slab->UpdateFromRelated();
  EXPECT_EQ(TevGetEntityPoints(*slab).size(), 5u);
  EXPECT_EQ(slab->area, 123);
  EXPECT_EQ(slab->box.x1, -9);
  EXPECT_EQ(slab->box.y2, 9);
  ASSERT_EQ(slab->ribLines[0].size(), 1u);
  EXPECT_EQ(slab->ribLines[0][0].segment.p2.y, 4);
  ASSERT_EQ(slab->outlineSegments.size(), 1u);
}

TEST_F(SlabMembersTest, AContinuousFoundationGivesTheFaceOfAWallOfTheSameBand) {
  // Its left face runs from its node-1 end back to its node-0 end, a
  // wall's the other way: the face extremes do not depend on that.
  TEV_SLAB_ENTITY* slab = Slab(WallRoom(5, 4));
  struct Case {
    const char* what;
    GeoPoint2 p0, p1;
  };
  const Case cases[] = {
      {"along x", {1, 1}, {4, 1}},
      {"along y", {7, 0}, {7, 3}},
      {"rising to the right", {10, 0}, {13, 4}},
      {"falling to the right", {20, 4}, {23, 0}},
  };
  for (const Case& c : cases) {
    TEV_WALL_ENTITY* wall = TevPlaceWall(drawing_, c.p0.x, c.p0.y, c.p1.x, c.p1.y);
    wall->thickness = 0.6;
    wall->delta = 0.2;
    wall->RebuildOutline();
    auto* foundation = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
    foundation->SetPointXY(0, c.p0.x, c.p0.y);
    foundation->SetPointXY(1, c.p1.x, c.p1.y);
    foundation->thickness = 0.6;
    foundation->delta = 0.2;
    foundation->NormalizeDirection();
    foundation->AssignHandle();
    foundation->AddToDrawing(&drawing_);
    foundation->RebuildOutline();
    for (int side : {0, 1}) {
      GeoPoint2 ws, we, fs, fe;
      slab->GetMemberFace(wall, side, &ws, &we);
      slab->GetMemberFace(foundation, side, &fs, &fe);
      SCOPED_TRACE(std::string(c.what) + (side == 1 ? ", right face" : ", left face"));
      // The face lies off the axis by its part of the band.
      GeoLine2 axis;
      ASSERT_TRUE(wall->GetLine(&axis));
      double off = side == 1 ? 0.4 : 0.2;
      EXPECT_NEAR(std::fabs(GeoLineValue(ws, axis)) / std::hypot(axis.a, axis.b), off, 1e-9);
      EXPECT_NEAR(fs.x, ws.x, 1e-9);
      EXPECT_NEAR(fs.y, ws.y, 1e-9);
      EXPECT_NEAR(fe.x, we.x, 1e-9);
      EXPECT_NEAR(fe.y, we.y, 1e-9);
    }
  }
}

TEST_F(SlabMembersTest, ASlabOnBeamsFramingIntoColumnsGoesRoundEachColumn) {
  std::vector<TEV_ENTITY*> room = Room(5, 4, [&](double x0, double y0, double x1, double y1) -> TEV_ENTITY* {
    return TevPlaceBeam(drawing_, x0, y0, x1, y1);
  });
  for (GeoPoint2 at : {GeoPoint2{0, 0}, {0, 4}, {5, 4}, {5, 0}}) TevPlaceColumn(drawing_, at.x, at.y);
  TEV_SLAB_ENTITY* slab = Slab(room);
  slab->workType = 1;
  slab->SelectNearestNode({0, 0});
  TevRegenerateStory(drawing_);
  ExpectPoints(*slab, {{0.2, 0.125},
                       {0.2, 0.2},
                       {0.125, 0.2},
                       {0.125, 3.8},
                       {0.2, 3.8},
                       {0.2, 3.875},
                       {4.8, 3.875},
                       {4.8, 3.8},
                       {4.875, 3.8},
                       {4.875, 0.2},
                       {4.8, 0.2},
                       {4.8, 0.125}});
  EXPECT_NEAR(slab->area, 4.75 * 3.75 - 4 * 0.075 * 0.075, 1e-9);
  // A structural slab lays its label out about its anchor.
  EXPECT_GT(slab->textHeight, 0);
}

TEST_F(SlabMembersTest, InTheFormworkPlanARibbedSlabTakesOverTheFacesItDraws) {
  std::vector<TEV_ENTITY*> room = Room(5, 4, [&](double x0, double y0, double x1, double y1) -> TEV_ENTITY* {
    return TevPlaceBeam(drawing_, x0, y0, x1, y1);
  });
  TEV_SLAB_ENTITY* slab = Slab(room);
  slab->workType = 1;
  slab->constructionType = TEV_SLAB_RIBBED;
  struct Case {
    const char* what;
    int mode;
    bool inner;  // the inner faces drawn by the beams
  };
  for (Case c : {Case{"architectural plan", TEV_MODE_ARCHITECTURAL, true}, Case{"formwork plan", TEV_MODE_FORMWORK, false}}) {
    drawing_.Counters().workingMode = c.mode;
    TevRegenerateStory(drawing_);
    // The bottom beam's inner face is its left face; the outer one stays.
    for (TevListNode* n = room[0]->outline->head; n; n = n->next) {
      const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
      if (piece->colour == TEV_SIDE_LEFT) {
        EXPECT_EQ(piece->flag != 0, c.inner) << c.what;
      } else if (piece->colour == TEV_SIDE_RIGHT) {
        EXPECT_NE(piece->flag, 0) << c.what;
      }
    }
  }
}

}  // namespace
