// The story shear share: the top shears of the columns that pass the
// strong-column rule (or are walls, or carry little axial force) over all
// of them, per earthquake case; a column at 90 degrees gives its other
// shear component; the switches off give 1.0; the wall share of the column
// moments.
#include "design/shear_share_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/weak_column_check.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace shear_share_check_test {

class ShearShare : public StoryFixture {
 protected:
  ShearShare() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    strong_ = Column(0, 0);
    weak_ = Column(5, 0);
    Regenerate();
    // Top shears F1 (row 6) and F3 (row 8): X cases 0, 1 and Y cases 2, 3.
    for (int c = 0; c < 4; ++c) {
      strong_->results.SetResult(6, c, 3), strong_->results.SetResult(8, c, -1);
      weak_->results.SetResult(6, c, -5), weak_->results.SetResult(8, c, 3);
    }
    weak_->stateFlags |= TEV_STATE_WEAK_TOP1;
    weak_->results.SetResult(1, 4, -500), weak_->results.SetResult(7, 4, -500);
  }
  ~ShearShare() override { TevSS() = settings_; }
  void Check(TevShearShareRecord* record = nullptr) {
    const std::vector<TevStoryDrawing> stories{{&Story(0), nullptr}, {&Story(1), &Drawing(1)}};
    TevCheckColumnShearShare({project_, stories, TevSS()}, record);
  }

  TevStructSettings settings_;
  TEV_COLUMN_ENTITY* strong_ = nullptr;
  TEV_COLUMN_ENTITY* weak_ = nullptr;
};

TEST_F(ShearShare, FactorsAreTheShareOfTheStrongColumns) {
  TevShearShareRecord record;
  record.story = 1;
  Check(&record);
  const double expected[4] = {3.0 / 8, 3.0 / 8, 1.0 / 4, 1.0 / 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(Story(1).factors[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(Story(0).factors[i], 1.0) << i;  // no members
  }
  EXPECT_DOUBLE_EQ(record.total[0], 8);
  EXPECT_DOUBLE_EQ(record.share[2], 1);
  EXPECT_DOUBLE_EQ(record.total[3], 4);
}

TEST_F(ShearShare, TurnedColumnLightLoadAndSwitches) {
  // Longer along X: the principal angle is 90 and the X cases take F3.
  weak_->xLength = 0.6, weak_->yLength = 0.3, weak_->deltaX = 0.3, weak_->deltaY = 0.15;
  weak_->BuildOutline();
  Check();
  EXPECT_NEAR(Story(1).factors[0], 3.0 / 6, 1e-9);
  EXPECT_NEAR(Story(1).factors[2], 1.0 / 6, 1e-9);
  // A light axial force exempts the weak column: all shear passes.
  weak_->results.SetResult(1, 4, -1), weak_->results.SetResult(7, 4, -1);
  Check();
  for (double f : Story(1).factors) EXPECT_EQ(f, 1.0);
  weak_->results.SetResult(1, 4, -500), weak_->results.SetResult(7, 4, -500);
  project_.designSettings = {0, 1};
  Check();
  for (double f : Story(1).factors) EXPECT_EQ(f, 1.0);
  project_.designSettings = {1, 1};
}

TEST_F(ShearShare, WallLikeColumnsAlwaysCount) {
  TEV_COLUMN_ENTITY* wall = Column(10, 0, 0.3, 3.0);
  Regenerate();
  wall->stateFlags |= TEV_STATE_WEAK_TOP1;
  wall->results.SetResult(1, 4, -500), wall->results.SetResult(7, 4, -500);
  for (int c = 0; c < 4; ++c) wall->results.SetResult(6, c, 12);
  Check();
  EXPECT_DOUBLE_EQ(Story(1).factors[0], 15.0 / 20);
  // The wall takes 12 of the 20 bottom moments about axis 1 (row 3).
  for (TEV_COLUMN_ENTITY* c : {strong_, weak_}) c->results.SetResult(3, 0, 4);
  wall->results.SetResult(3, 0, -12);
  const TevWallMomentShare share = TevStoryWallMomentShare(TevSS(), Drawing(1), 0);
  EXPECT_DOUBLE_EQ(share.total[0], 20);
  EXPECT_DOUBLE_EQ(share.wall[0], 12);
  EXPECT_DOUBLE_EQ(share.ratio[0], 0.6);
  EXPECT_EQ(share.ratio[1], 0);  // no second component
}

}  // namespace shear_share_check_test
