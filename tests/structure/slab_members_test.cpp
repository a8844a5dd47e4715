// Slab outlines on structural members: round the columns at the chain's
// nodes (rafts ignore them), on beams, and the faces a ribbed slab draws
// itself in the formwork plan.
#include <gtest/gtest.h>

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
#include "model/regeneration.h"
#include "platform/program_resources.h"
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
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, subtype);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    for (TEV_ENTITY* member : chain) slab->AddParent(member, true);
    slab->refNode = chain.front()->nodeIds[0];
    slab->refSide = 0;
    return slab;
  }
  static void ExpectPoints(const TEV_ENTITY& entity, const std::vector<GeoPoint2>& expected) {
    std::vector<GeoPoint2> points = TevGetEntityPoints(entity);
    ASSERT_EQ(points.size(), expected.size());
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
