// The strong-column rule at a joint: the hand table of the rule and its
// exemption, then a two-story frame whose lower column meets two beams
// along X: the flags land on the top of the column below and the bottom
// of the column above, only in the direction the beams bend, exempt
// columns and the top story stay clear, and a record reports the beam
// capacities by the rectangular stress block without touching the flags.
#include "design/weak_column_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/check_stories.h"
#include "model/program_settings.h"
#include "tests/design/joint_fixture.h"

namespace weak_column_check_test {

TEST(WeakColumnRule, HandTable) {
  struct Case {
    double beams, above, column;
    bool weak;
  } cases[] = {
      {20 + 16, 15, 14, true},        // 1.2 x 36 = 43.2 > 29
      {29.0 / 1.2, 15, 14, false},    // equal is not weak
      {20, 15, 14, false},            // 24 < 29
      {10, 0, 11.9, true},            // no column above
  };
  for (const Case& c : cases) EXPECT_EQ(TevJointIsWeak(c.beams, c.above + c.column), c.weak) << c.beams;
  // 0.1 Ac fck of a 40 x 40 column of C25: 0.1 x 1600 cm² x 250 kgf/cm² = 40 t.
  EXPECT_TRUE(TevAxialForceExempt(40, 0.16, 250));
  EXPECT_TRUE(TevAxialForceExempt(0, 0.16, 250));
  EXPECT_FALSE(TevAxialForceExempt(40.01, 0.16, 250));
}

class WeakColumns : public TevJointFixture {
 protected:
  // Dead axial force at both ends (tf).
  static void Axial(TEV_COLUMN_ENTITY* column, double n) {
    column->results.SetResult(1, 4, -(static_cast<float>(n)));
    column->results.SetResult(7, 4, -(static_cast<float>(n)));
  }
  TevCheckStories Scope() const { return {project_, both_, TevSS()}; }
};

TEST_F(WeakColumns, BitsAtTheJointOfTheLoadedColumn) {
  struct Case {
    double lower, upper;
    int32_t lowerBits, upperBits;
  } cases[] = {
      // Beams along X bend about the second direction only.
      {500, 0, TEV_STATE_WEAK_TOP2, TEV_STATE_WEAK_BOTTOM2},
      {0, 500, TEV_STATE_WEAK_TOP2, TEV_STATE_WEAK_BOTTOM2},
      // Both exempt: strong beams or not, nothing is flagged.
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Axial(lower_, c.lower);
    Axial(upper_, c.upper);
    upper_->stateFlags = lower_->stateFlags = 0;
    TevCheckWeakColumns(Scope(), nullptr);
    EXPECT_EQ(lower_->stateFlags & TEV_STATE_WEAK_JOINT, c.lowerBits) << c.lower << " " << c.upper;
    EXPECT_EQ(upper_->stateFlags & TEV_STATE_WEAK_JOINT, c.upperBits) << c.lower << " " << c.upper;
    EXPECT_EQ(TevColumnCountsAsStrong(Scope(), *lower_), c.lowerBits == 0 || c.lower == 0);
  }
}

TEST_F(WeakColumns, EitherSwitchOffClearsTheBits) {
  Axial(lower_, 500);
  TevCheckWeakColumns(Scope(), nullptr);
  ASSERT_NE(lower_->stateFlags & TEV_STATE_WEAK_JOINT, 0);
  project_.designSettings = {1, 0};
  TevCheckWeakColumns(Scope(), nullptr);
  EXPECT_EQ(lower_->stateFlags & TEV_STATE_WEAK_JOINT, 0);
  EXPECT_TRUE(TevIsFreeEnded(*lower_));
  project_.designSettings = {1, 1};
}

TEST_F(WeakColumns, RecordHoldsTheStressBlockCapacitiesAndLeavesTheFlags) {
  Axial(lower_, 500);
  lower_->stateFlags = TEV_STATE_WEAK_BOTTOM1;
  TevWeakColumnRecord record;
  TevWeakColumnReport(Scope(), *lower_, &record);
  EXPECT_EQ(lower_->stateFlags & TEV_STATE_WEAK_JOINT, TEV_STATE_WEAK_BOTTOM1);
  EXPECT_EQ(upper_->stateFlags & TEV_STATE_WEAK_JOINT, 0);
  const double top = TopCapacity(), bottom = BottomCapacity();
  // Across the beams nothing projects; along them each sway takes one
  // beam's bottom (near) and the other's top (far).
  for (double s : record.direction[0].beamSums) EXPECT_NEAR(s, 0, 1e-9);
  const TevWeakColumnRecord::Direction& d = record.direction[1];
  EXPECT_NEAR(d.beamSums[0], bottom, 1e-6 * bottom);  // sway 0, near
  EXPECT_NEAR(d.beamSums[1], top, 1e-6 * top);        // sway 1, near
  EXPECT_NEAR(d.beamSums[2], top, 1e-6 * top);        // sway 0, far
  EXPECT_NEAR(d.beamSums[3], bottom, 1e-6 * bottom);  // sway 1, far
  EXPECT_NEAR(d.demand, 1.2 * (top + bottom), 1e-6 * top);
  EXPECT_TRUE(record.hasAbove);
  EXPECT_NEAR(record.limit, 0.1 * 1600 * 0.001 * TevColumnConcreteFck(TevSS()), 1e-9);
  EXPECT_GT(record.nd, record.limit);
}

TEST_F(WeakColumns, TopStoryAndAColumnWithoutBeamsStayClear) {
  Axial(lower_, 500);
  Axial(upper_, 500);
  TevCheckWeakColumns(Scope(), nullptr);
  EXPECT_EQ(upper_->stateFlags & (TEV_STATE_WEAK_TOP1 | TEV_STATE_WEAK_TOP2), 0);
  // Only one story: no column above, nothing computed.
  TevCheckWeakColumns({project_, alone_, TevSS()}, nullptr);
  EXPECT_EQ(lower_->stateFlags & TEV_STATE_WEAK_JOINT, 0);
}

}  // namespace weak_column_check_test
