// Critical heights of walls from hand values: Hcr = max(lw, Hw / 6) up to
// 2 lw, the moment envelope above it, and stacks of wall-like columns and
// panels through three stories of 2.8 m.
#include "design/critical_height.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>

#include "design/panel_column.h"
#include "model/program_settings.h"
#include "tests/structure/story_fixture.h"

namespace {


TEST(CriticalHeight, TheRuleAndItsLimit) {
  struct Case {
    double lw, hw, hcr;
  } cases[] = {
      {3, 24, 4},  // max(3, 4)
      {2, 30, 4},  // min(5, 4)
      {4, 30, 5},  // max(4, 5), not above 8
      {5, 12, 5},  // max(5, 2)
      {0, 30, 0},  // no length, no height
  };
  for (const Case& c : cases)
    TevExpectRelative(TevCriticalHeight(c.lw, c.hw), c.hcr, std::to_string(c.lw) + " / " + std::to_string(c.hw));
}

TEST(CriticalHeight, MomentsAboveTheCriticalHeightFallOff) {
  // A 30 m stack, Hcr 5, no basement; base moment 100, top moment 10.
  struct Case {
    double e, z, moment;
  } cases[] = {
      {0, 3, 100},              // within Hcr
      {0, 5, 100},              // at Hcr
      {0, 12, 69},              // 90 x (30 + 5 - 12) / 30
      {0, 30, 15},              // 90 x 5 / 30
      {6, 9, 100},              // a 6 m basement lifts the limit to 11
      {6, 12, 69},              // the level as it stands, not less the basement
  };
  for (const Case& c : cases)
    TevExpectRelative(TevCriticalHeightMoment(100, 10, 30, 5, c.e, c.z), c.moment,
                   std::to_string(c.e) + " / " + std::to_string(c.z));
}

class WallStack : public StoryFixture {
 protected:
  WallStack() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    project_.RenumberStories();
    project_.UpdateElevations();
    for (int i = 0; i < 3; ++i) stories_.push_back({&Story(i), &Drawing(i)});
  }
  ~WallStack() override { TevSS() = settings_; }
  TevStructSettings settings_;
  std::vector<TevStoryDrawing> stories_;
};

TEST_F(WallStack, AColumnStackThroughThreeStories) {
  // 2.0 x 0.25 wall-like columns at one node: Hw = 8.4, lw = 2, Hcr = 2.
  TEV_COLUMN_ENTITY* columns[3];
  for (int i = 0; i < 3; ++i) columns[i] = Column(0, 0, 2.0, 0.25, i);
  for (int lc = 0; lc < 4; ++lc) {
    columns[2]->SetResult(3, lc, 100 + lc);  // base moments of the lowest
    columns[0]->SetResult(9, lc, 10);        // top moments of the topmost
    columns[1]->SetResult(3, lc, -1);        // the middle one's own
    columns[1]->SetResult(9, lc, -2);
  }
  TevWallHeights h;
  ASSERT_TRUE(TevWallCriticalHeight(TevSS(), stories_, *columns[1], &h));
  TevExpectRelative(h.hw, 8.4, "Hw");
  TevExpectRelative(h.lw, 2, "lw");
  TevExpectRelative(h.hcr, 2, "Hcr");
  EXPECT_TRUE(h.tall);
  const double b = Story(1).Elevation(), c = b + 2.8;
  ASSERT_NEAR(b, 2.8, 1e-12);
  // (f - o)(Hw + Hcr - z) / Hw at 2.8 and 5.6: 90 x 7.6 / 8.4, 90 x 4.8 / 8.4.
  TevExpectRelative(h.moments[0], 90 * 7.6 / 8.4, "end i, E1");
  TevExpectRelative(h.moments[3], 93 * 7.6 / 8.4, "end i, E4");
  TevExpectRelative(h.moments[4], 90 * 4.8 / 8.4, "end j, E1");
  (void)c;
  // The lowest keeps its base moment within Hcr.
  ASSERT_TRUE(TevWallCriticalHeight(TevSS(), stories_, *columns[2], &h));
  TevExpectRelative(h.moments[1], 101, "ground, end i");
  EXPECT_TRUE(TevMemberBelowCriticalHeight(TevSS(), stories_, *columns[2]));
  EXPECT_FALSE(TevMemberBelowCriticalHeight(TevSS(), stories_, *columns[1]));
  EXPECT_TRUE(TevIsTallWall(TevSS(), stories_, *columns[0]));
  TevExpectRelative(TevPanelMinimumRatio(TevSS(), stories_, columns[0], false), 0.5, "tall wall share");

  // A 4 m wall is not tall (8.4 < 8): its own moments go out.
  for (TEV_COLUMN_ENTITY* column : columns) column->xLength = 4.5;
  ASSERT_TRUE(TevWallCriticalHeight(TevSS(), stories_, *columns[1], &h));
  EXPECT_FALSE(h.tall);
  EXPECT_EQ(h.moments[0], -1);
  EXPECT_EQ(h.moments[7], -2);
  EXPECT_EQ(TevPanelMinimumRatio(TevSS(), stories_, columns[1], false), 0);
  EXPECT_EQ(TevPanelMinimumRatio(TevSS(), stories_, nullptr, true), 0.5);
  EXPECT_EQ(TevPanelMinimumRatio(TevSS(), stories_, nullptr, false), 0);
}

TEST_F(WallStack, ABasementShortensTheWall) {
  // The ground story (number 0) a basement: d = its top less its base.
  TevStructSubView(TevSS(), TevStructSub::kMaterials).SetInt(TevMaterials::kEquivalentLoadStoryLimit, 0);
  TEV_COLUMN_ENTITY* columns[3];
  for (int i = 0; i < 3; ++i) columns[i] = Column(0, 0, 1.0, 0.25, i);
  TevWallHeights h;
  ASSERT_TRUE(TevWallCriticalHeight(TevSS(), stories_, *columns[0], &h));
  TevExpectRelative(h.hw, 5.6, "8.4 less the 2.8 m basement");
  TevExpectRelative(h.hcr, 1, "max(1, 0.93)");
}

TEST_F(WallStack, PanelsStackByLineAndLevel) {
  TEV_BEAM_ENTITY* panels[3];
  for (int i = 0; i < 3; ++i) {
    panels[i] = Beam(0, 0, 3, 0, i, TEV_BEAM_SUBTYPE_PANEL);
    panels[i]->height = 2.8;
    panels[i]->elevation = 0;
  }
  TEV_BEAM_ENTITY* elsewhere = Beam(0, 5, 3, 5, 2, TEV_BEAM_SUBTYPE_PANEL);
  elsewhere->height = 2.8;
  EXPECT_EQ(TevStackMemberAt(*panels[1], stories_[1], stories_[2], false), panels[2]);
  EXPECT_EQ(TevStackMemberAt(*panels[1], stories_[1], stories_[0], true), panels[0]);
  TevWallHeights h;
  ASSERT_TRUE(TevWallCriticalHeight(TevSS(), stories_, *panels[1], &h));
  TevExpectRelative(h.hw, 8.4, "three panels");
  TevExpectRelative(h.lw, 3, "the chain's length");
  // A lower panel that stops short of the level is no part of the stack.
  panels[2]->height = 2.5;
  EXPECT_EQ(TevStackMemberAt(*panels[1], stories_[1], stories_[2], false), nullptr);
  ASSERT_TRUE(TevWallCriticalHeight(TevSS(), stories_, *panels[1], &h));
  TevExpectRelative(h.hw, 5.6, "two panels");
}

TEST_F(WallStack, TransverseLimitOfTallWalls) {
  TevByteView panel = TevStructSubView(TevSS(), TevStructSub::kColumnPanel);
  struct Case {
    bool tall, below;
    int k;
    double b, c, limit;
  } cases[] = {
      {false, true, 0, 200, 25, 0},
      {true, true, 0, 200, 25, 50},      // max(0, 40, 50)
      {true, false, 0, 200, 25, 25},     // max(0, 20, 25)
      {true, false, 30000, 200, 0.1, 30000 * 1e-4 / 0.1},
      {true, true, 30000, 200, 0, 40},   // c = 0: no division, max(0, 40, 0)
  };
  for (const Case& c : cases) {
    panel.SetInt(TevColumnPanelDesign::kMinSlabThickness, c.k);
    const double limit = TevColumnTransverseLimit(TevSS(), c.tall, c.below, c.b, c.c);
    EXPECT_TRUE(std::isfinite(limit));
    TevExpectRelative(limit, c.limit, std::to_string(c.k) + " / " + std::to_string(c.c));
  }
}

}  // namespace
