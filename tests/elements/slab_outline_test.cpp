// The slab's outline from its walls, its area, the anchor of its label,
// the label layout and the reinforcement lines cut to the outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "elements/slab_entity.h"
#include "tests/elements/slab_hole_child.h"
#include "elements/slab_outline.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/elements/slab_fixture.h"
#include "view/text_record.h"

namespace {

// Base for the tests here that need a drawing. Each one builds a rectangular room of four walls,
// takes a wall chain from it as a slab's members, regenerates, and reads back what the slab
// derived. The chain runs bottom, left, top, right, so member indices go from 0 to 3.
class SlabOutlineTest : public SlabFixture {
 protected:
  // Used both to read the number of a wall's end node and to name one, so the coordinates must be
  // those of an axis corner such as (5, 0), not of a wall face.
  TEV_NODE* NodeAt(double x, double y) { return drawing_.FindOrAddNode(x, y); }
};

TEST_F(SlabOutlineTest, MitredWallsGiveTheInnerCornersClockwiseAndTheInnerArea) {
  SlabRoom room = Room(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room.Inner(), 0);
  Regenerate();
  // Corners are compared in order, starting at the bottom left and going up first; the faces lie
  // 0.1 inside the axis rectangle, which leaves 4.8 by 3.8.
  ExpectPoints(*slab, {{0.1, 0.1}, {0.1, 3.9}, {4.9, 3.9}, {4.9, 0.1}});
  EXPECT_NEAR(slab->area, 4.8 * 3.8, 1e-9);
  EXPECT_NEAR(slab->box.x1, 0.1, 1e-9);
  EXPECT_NEAR(slab->box.y2, 3.9, 1e-9);
  EXPECT_EQ(slab->refSide, 0);
  // One axis point per member, each the end the chain arrives from.
  ASSERT_EQ(slab->axisPolygon.size(), 4u);
  // Point 2 belongs to the top wall, which the chain enters from the left wall at y = 4.
  EXPECT_NEAR(slab->axisPolygon[2].y, 4, 1e-9);
  // Plain slabs keep no outline segments of their own.
  EXPECT_TRUE(slab->outlineSegments.empty());
}

// Outer() with side 1 puts the outline 0.1 outside the axes: 5.2 by 4.2. The corners now come
// counterclockwise from the bottom right, the opposite turn to the inner outline.
TEST_F(SlabOutlineTest, TheOtherSideOfTheFirstWallGivesTheOuterOutline) {
  SlabRoom room = Room(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room.Outer(), 1);
  Regenerate();
  ExpectPoints(*slab, {{5.1, -0.1}, {5.1, 4.1}, {-0.1, 4.1}, {-0.1, -0.1}});
  EXPECT_NEAR(slab->area, 5.2 * 4.2, 1e-9);
}

TEST_F(SlabOutlineTest, AReversedFirstWallKeepsTheSlabOnTheSameSide) {
  // The bottom wall was stored from (5, 0) to (0, 0) when the slab was
  // made, with the slab on its right face; the regeneration turns it round.
  SlabRoom room = Room(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room.Inner(), 1);
  // The stored node disagrees with the first wall's present start at (0, 0). That mismatch is what
  // tells the rebuild to flip refSide from 1 to 0; the new node must be stored with it, or each
  // later rebuild would flip the side again.
  slab->refNode = NodeAt(5, 0)->number;
  Regenerate();
  EXPECT_EQ(slab->refNode, NodeAt(0, 0)->number);
  EXPECT_EQ(slab->refSide, 0);
  ExpectPoints(*slab, {{0.1, 0.1}, {0.1, 3.9}, {4.9, 3.9}, {4.9, 0.1}});
  // A second rebuild finds the node it stored and flips nothing.
  slab->UpdateFromRelated();
  EXPECT_EQ(slab->refSide, 0);
}

TEST_F(SlabOutlineTest, HolesAndThePlasterOfWallsComeOffTheArea) {
  // Walls with their inner faces on the axis: the inner rectangle is the
  // axis rectangle of 20 m²; the two 4 m walls carry plaster 0.02.
  SlabRoom room = Room(5, 4);
  // This mix of offsets brings all four inner faces onto the axes, which the expected corners (0,
  // 0) to (5, 4) confirm.
  room.bottom->delta = 0;
  room.left->delta = 0.2;
  room.top->delta = 0.2;
  room.right->delta = 0;
  room.left->plasterThick = room.right->plasterThick = 0.02;
  TEV_SLAB_ENTITY* slab = Slab(room.Inner(), 0);
  TevAddSlabHole(drawing_, *slab, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
  struct Case {
    bool deduct;
    double area;
  };
  // 20 less the 1 by 1 hole is 19; with the deduction, 2 walls * 4 m * 0.02 * 0.95 = 0.152 more
  // comes off, giving 18.848. The flag changes the area alone, so the same corners are expected in
  // both passes.
  for (Case c : {Case{false, 19}, Case{true, 19 - 2 * 4 * 0.02 * 0.95}}) {
    slab->plasterDeduction = c.deduct;
    Regenerate();
    ExpectPoints(*slab, {{0, 0}, {0, 4}, {5, 4}, {5, 0}});
    EXPECT_NEAR(slab->area, c.area, 1e-9) << "deduction " << c.deduct;
  }
}

TEST_F(SlabOutlineTest, AHoleOfFewerThanThreeCornersTakesNothingOffTheArea) {
  SlabRoom room = Room(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room.Inner(), 0);
  struct Case {
    const char* what;
    std::vector<GeoPoint2> corners;
  };
  const Case cases[] = {
      {"no corner", {}},
      {"one corner", {{2, 2}}},
      {"two corners", {{1, 1}, {3, 2}}},
  };
  for (const Case& c : cases) {
    TEV_SLAB_HOLE_ENTITY* hole = TevAddSlabHole(drawing_, *slab, c.corners);
    Regenerate();
    EXPECT_NEAR(slab->area, 4.8 * 3.8, 1e-9) << c.what;
    // The link is held at both ends, so both are cleared; otherwise the next case would be
    // measured with this hole still attached.
    slab->children.clear();
    hole->parents.clear();
  }
}

TEST_F(SlabOutlineTest, AParentThatNamesNoEntityKeepsTheOutline) {
  SlabRoom room = Room(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room.Inner(), 0);
  Regenerate();
  double area = slab->area;
  // The handle resolves to nothing in the drawing. The rebuild must skip it without dropping the
  // four real walls, and the area is compared exactly, not within a tolerance.
  slab->parents.push_back(987654);
  slab->UpdateFromRelated();
  ExpectPoints(*slab, {{0.1, 0.1}, {0.1, 3.9}, {4.9, 3.9}, {4.9, 0.1}});
  EXPECT_EQ(slab->area, area);
}

TEST_F(SlabOutlineTest, TheReferenceLineFollowsItsMemberOnlyWhenTheIndexNamesOne) {
  SlabRoom room = Room(5, 4);
  TEV_SLAB_ENTITY* slab = Slab(room.Inner(), 0);
  slab->constructionType = TEV_SLAB_WAFFLE;
  slab->referenceMembers = {1, 4};
  // A slanted line that none of the axis-parallel walls could produce, so an overwrite would show.
  slab->referenceLines[1] = {0.6, 0.8, -3};
  Regenerate();
  GeoLine2 left;
  ASSERT_TRUE(room.left->GetLine(&left));
  EXPECT_DOUBLE_EQ(slab->referenceLines[0].a, left.a);
  EXPECT_DOUBLE_EQ(slab->referenceLines[0].c, left.c);
  // Index 4 is past the chain of four: the stored line stays.
  EXPECT_DOUBLE_EQ(slab->referenceLines[1].a, 0.6);
  EXPECT_DOUBLE_EQ(slab->referenceLines[1].c, -3);
}

// -- the column walk

TEST(SlabColumnWalkTest, AWalkEndsWhetherOrNotItMeetsItsTarget) {
  std::vector<GeoPoint2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<GeoPoint2> many;
  // A zigzag of 60 corners, long enough for a walk from 45 to stop at index 50 before it has gone
  // round.
  for (int i = 0; i < 60; ++i) many.push_back({double(i), i % 2 == 0 ? 0.0 : 0.5});
  struct Case {
    const char* what;
    const std::vector<GeoPoint2>* section;
    int k;
    GeoPoint2 target;
    int result;
    size_t added;
  };
  // In the first case edges 0 and 1 miss and edge 2, from (1, 1) to (0, 1), holds the target, so
  // two corners are added. A target on the starting edge adds none, and a full round of the square
  // adds four.
  const Case cases[] = {
      {"target two edges on", &square, 0, {0.5, 1}, TEV_WALK_REACHED, 2},
      {"target on the first edge", &square, 1, {1, 0.5}, TEV_WALK_REACHED, 0},
      {"target on no edge of a small section", &square, 2, {3, 3}, TEV_WALK_ROUND, 4},
      {"a long section reaching index 50", &many, 45, {-5, -5}, TEV_WALK_GIVEN_UP, 5},
  };
  for (const Case& c : cases) {
    std::vector<GeoPoint2> added;
    int result = TevWalkColumnSection(c.section->data(), static_cast<int>(c.section->size()), c.k, c.target,
                                      [&](const GeoPoint2& p) { added.push_back(p); });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(added.size(), c.added) << c.what;
  }
}

// -- the anchor and the label

class SlabAnchorTest : public SlabOutlineTest {
 protected:
  void SetUp() override {
    SlabOutlineTest::SetUp();
    room_ = Room(5, 4);
    slab_ = Slab(room_.Inner(), 0);
    Regenerate();
  }
  SlabRoom room_;
  TEV_SLAB_ENTITY* slab_ = nullptr;
};

TEST_F(SlabAnchorTest, TheNearestChainNodeBecomesTheAnchorAndEarlierMembersWinTies) {
  // The nearest axis corner is (5, 4), which two members share.
  slab_->SelectNearestNode({4.6, 3.5});
  // (5, 4) ends the top wall (member 2) and the right wall (member 3).
  EXPECT_EQ(slab_->baseCountParent, 2);
  EXPECT_EQ(slab_->baseCount, 1);
  EXPECT_EQ(slab_->baseCountNode, NodeAt(5, 4)->number);
  double x = 0, y = 0;
  ASSERT_TRUE(slab_->GetBasePoint(&x, &y));
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 4);
  // The offset is stored relative to the anchor: (3, 2.5) - (5, 4) = (-2, -1.5).
  ASSERT_TRUE(slab_->SetTextOffset({3, 2.5}));
  EXPECT_DOUBLE_EQ(slab_->textDisp.x, -2);
  EXPECT_DOUBLE_EQ(slab_->textDisp.y, -1.5);
}

TEST_F(SlabAnchorTest, TheAnchorFollowsItsNodeToTheOtherEndOfAReversedMember) {
  slab_->SelectNearestNode({0.2, 3.8});
  ASSERT_EQ(slab_->baseCountParent, 1);
  ASSERT_EQ(slab_->baseCount, 1);
  // The left wall ended at (0, 4), its end 1; after the swap that node is its end 0. CheckBaseEnd
  // must find the end by the remembered node number, or the base point would jump to (0, 0).
  std::swap(room_.left->nodeIds[0], room_.left->nodeIds[1]);
  slab_->CheckBaseEnd();
  EXPECT_EQ(slab_->baseCount, 0);
  double x = 0, y = 0;
  ASSERT_TRUE(slab_->GetBasePoint(&x, &y));
  EXPECT_DOUBLE_EQ(y, 4);
  // A repeated check finds the node where it is and must not toggle the end back.
  slab_->CheckBaseEnd();
  EXPECT_EQ(slab_->baseCount, 0);
}

TEST_F(SlabAnchorTest, WithoutAnAnchorMemberThereIsNoBasePointAndNoOffset) {
  // Below the chain, just past its four members, and far past it: each index must be refused
  // before it is used, and a refused call leaves textDisp as it was.
  for (int32_t index : {-1, 4, 15000000}) {
    slab_->baseCountParent = index;
    double x = 0, y = 0;
    EXPECT_FALSE(slab_->GetBasePoint(&x, &y)) << index;
    slab_->textDisp = {1, 1};
    EXPECT_FALSE(slab_->SetTextOffset({3, 3})) << index;
    EXPECT_DOUBLE_EQ(slab_->textDisp.x, 1) << index;
  }
}

TEST_F(SlabAnchorTest, TheLabelTextsAreLaidOutAboutTheLabelCentre) {
  slab_->workType = 1;
  slab_->diameter = 1;
  slab_->SetEntityId("D4");
  slab_->thickness = 0.12;
  slab_->SelectNearestNode({0, 0});
  // With the anchor at (0, 0) the offset is also the label centre, (2, 1.5), from which the
  // expected positions are worked out.
  slab_->textDisp = {2, 1.5};
  const double cx = 2, cy = 1.5, d = 1, g = d * 1.414213562 * 0.02;
  for (uint8_t layout : {1, 0}) {
    slab_->labelLayout = layout;
    Regenerate();
    // An assertion, because the text height follows from the longest text: 1 / 4 = 0.25 here.
    ASSERT_EQ(slab_->thicknessText, "d=12");
    // "d=12" is longer than "D4": four characters to the diameter.
    double h = d / 4;
    EXPECT_DOUBLE_EQ(slab_->textHeight, h);
    auto width = [&](const std::string& text) { return TevTextWidth(slab_->font, h, text.c_str(), 0, -1); };
    EXPECT_NEAR(slab_->namePoint.x, cx - width("D4") / 2, 1e-12);
    EXPECT_NEAR(slab_->namePoint.y, cy + g, 1e-12);
    EXPECT_NEAR(slab_->thicknessPoint.x, cx - width("d=12") / 2, 1e-12);
    EXPECT_NEAR(slab_->thicknessPoint.y, cy - (g + h), 1e-12);
    // Layout 1 sets the loads to the right of the circle's centre, at x = 2.55, level with the
    // name and thickness. Layout 0 centres them one diameter lower, the live load h + 0.02 below
    // the dead load.
    if (layout == 1) {
      EXPECT_NEAR(slab_->deadLoadPoint.x, cx + 0.55 * d, 1e-12);
      EXPECT_NEAR(slab_->deadLoadPoint.y, cy + g, 1e-12);
      EXPECT_NEAR(slab_->liveLoadPoint.x, cx + 0.55 * d, 1e-12);
      EXPECT_NEAR(slab_->liveLoadPoint.y, cy - (g + h), 1e-12);
    } else {
      EXPECT_NEAR(slab_->deadLoadPoint.x, cx - width(slab_->deadLoadText) / 2, 1e-12);
      EXPECT_NEAR(slab_->deadLoadPoint.y, cy - d + g, 1e-12);
      EXPECT_NEAR(slab_->liveLoadPoint.x, cx - width(slab_->liveLoadText) / 2, 1e-12);
      EXPECT_NEAR(slab_->liveLoadPoint.y, cy - d + g - (h + 0.02), 1e-12);
    }
  }
}

TEST_F(SlabAnchorTest, OnlyAStructuralSlabWithAnAnchorGetsALabelLayout) {
  struct Case {
    const char* what;
    int32_t workType;
    int32_t anchor;
  };
  // Each case lacks one condition only: the first has a valid anchor but work type 0, the second
  // has work type 1 but an index past the four members.
  for (Case c : {Case{"architectural", 0, 0}, Case{"no anchor member", 1, 9}}) {
    slab_->workType = c.workType;
    slab_->baseCountParent = c.anchor;
    // Marker values that a layout would overwrite; finding them unchanged shows that none was
    // made.
    slab_->textHeight = 7;
    slab_->namePoint = {-3, -3};
    Regenerate();
    EXPECT_EQ(slab_->textHeight, 7) << c.what;
    EXPECT_EQ(slab_->namePoint.x, -3) << c.what;
  }
}

// -- reinforcement lines

TEST_F(SlabAnchorTest, ReinforcementLinesAreCutToTheRebuiltOutline) {
  struct Case {
    const char* what;
    GeoLine2 line;
    GeoSegment2 expected;
  };
  // Lies off the slab, so a segment that was never cut can be told from one that was.
  const GeoSegment2 stored{{-7, -7}, {-8, -8}};
  // Lines are a*x + b*y + c = 0. The second, 2x + y = 8, meets the top face y = 3.9 at x = 2.05
  // and the bottom face y = 0.1 at x = 3.95. The third, y = 10, misses the outline and keeps its
  // stored segment.
  const Case cases[] = {
      // Crossings sorted along x: the segment points right.
      {"across the slab", {0, 1, -2}, {{0.1, 2}, {4.9, 2}}},
      // Steep and rising to the left: sorted along y, then turned round.
      {"rising to the left", {2, 1, -8}, {{2.05, 3.9}, {3.95, 0.1}}},
      {"past the slab", {0, 1, -10}, stored},
  };
  for (const Case& c : cases) {
    TevSlabRebarLine line;
    line.SetLine(c.line);
    line.SetSegment(stored);
    // Replaces the whole list, so a segment cut in one case never reaches the next.
    slab_->rebarLines = {line};
    Regenerate();
    GeoSegment2 s = slab_->rebarLines[0].Segment();
    EXPECT_NEAR(s.p1.x, c.expected.p1.x, 1e-9) << c.what;
    EXPECT_NEAR(s.p1.y, c.expected.p1.y, 1e-9) << c.what;
    EXPECT_NEAR(s.p2.x, c.expected.p2.x, 1e-9) << c.what;
    EXPECT_NEAR(s.p2.y, c.expected.p2.y, 1e-9) << c.what;
  }
}

}  // namespace
