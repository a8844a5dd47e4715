// Capacity shears of a column below two beams along X (the beams' bars
// give their capacities by the rectangular stress block): the clear
// heights, the roof column taking 1.4 times the beam sum, the share when
// the column above carries moment, a short column, a weak joint, a free
// upper node, a clear height of 0 (flagged, never divided by) and the
// switches off; the combined shear of a wall.
#include "design/capacity_shear.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/design_flags.h"
#include "design/moment_capacity.h"
#include "design/weak_column_check.h"
#include "model/entity.h"
#include "model/program_settings.h"
#include "tests/design/joint_fixture.h"

namespace capacity_shear_test {

class CapacityShear : public TevJointFixture {
 protected:
  CapacityShear() {
    for (TEV_COLUMN_ENTITY* c : {lower_, upper_}) c->rebar = {16, 4, 16, 4, 0, 0, 0, 0};
    // A top moment about axis 3 in E1.
    lower_->results.SetResult(11, 0, 3);
  }
  double Mr(const TEV_COLUMN_ENTITY& c, bool turned) {
    return 0.01 * TevColumnMomentCapacity(TevSS(), project_, c, turned, true);
  }
  static double BeamSum() { return TopCapacity() + BottomCapacity(); }
};

TEST_F(CapacityShear, ClearHeights) {
  // Under 0.6 m beams with nothing below: 3 - 0.6; on top of them with none
  // above: the whole story.
  EXPECT_NEAR(TevColumnClearHeight(*lower_, Drawing(1), 3, nullptr, lower_->GetNode(0), nullptr), 2.4, 1e-12);
  EXPECT_NEAR(TevColumnClearHeight(*upper_, Drawing(0), 3, &Drawing(1), upper_->GetNode(0), nullptr), 3.0, 1e-12);
  upper_->upperElevation = -0.2;
  EXPECT_NEAR(TevColumnClearHeight(*upper_, Drawing(0), 3, nullptr, upper_->GetNode(0), nullptr), 2.8, 1e-12);
}

TEST_F(CapacityShear, RoofColumnTakesTheWholeBeamSum) {
  TevCapacityShearRecord record;
  TevComputeCapacityShear({project_, alone_, TevSS()}, *lower_, lower_->GetNode(0), nullptr, &record);
  ASSERT_GT(Mr(*lower_, true), 0);
  // Bottom on the foundation: 1.4 Mr; top: 1.4 x the beams along X, none
  // across them.
  EXPECT_NEAR(record.clearHeight, 2.4, 1e-12);
  EXPECT_NEAR(record.beamsTop[1], 1.4 * BeamSum(), 1e-6);
  EXPECT_NEAR(record.moment[0][1], 1.4 * BeamSum(), 1e-6);
  EXPECT_EQ(record.moment[0][0], 0);
  EXPECT_NEAR(lower_->designExtreme.secondShear, 1.4 * (Mr(*lower_, true) + BeamSum()) / 2.4, 1e-6);
  EXPECT_NEAR(lower_->designExtreme.capacityShear, 1.4 * Mr(*lower_, false) / 2.4, 1e-6);
}

TEST_F(CapacityShear, ColumnAboveTakesItsShareOfTheJoint) {
  // The column above meets the joint with its bottom: 1 against 3 below.
  upper_->results.SetResult(5, 0, -1);
  TevCapacityShearRecord record;
  TevComputeCapacityShear({project_, both_, TevSS()}, *lower_, lower_->GetNode(0), nullptr, &record);
  EXPECT_NEAR(record.moment[0][1], 0.75 * 1.4 * BeamSum(), 1e-6);
  EXPECT_NEAR(record.beyondTop[1], 1, 1e-6);
  EXPECT_NEAR(record.ownTop[1], 3, 1e-6);
}

TEST_F(CapacityShear, OwnCapacityWhereTheRuleGivesNoShare) {
  const double ve1 = 1.4 * 2 * Mr(*lower_, false) / 2.4, ve2 = 1.4 * 2 * Mr(*lower_, true) / 2.4;
  lower_->optionFlags |= TEV_OPT_SHORTCOL;
  TevComputeCapacityShear({project_, alone_, TevSS()}, *lower_, lower_->GetNode(0), nullptr, nullptr);
  EXPECT_NEAR(lower_->designExtreme.capacityShear, ve1, 1e-9);
  EXPECT_NEAR(lower_->designExtreme.secondShear, ve2, 1e-9);
  lower_->optionFlags &= ~TEV_OPT_SHORTCOL;
  // A weak top joint bending about the second direction.
  lower_->stateFlags |= TEV_STATE_WEAK_TOP2;
  TevComputeCapacityShear({project_, alone_, TevSS()}, *lower_, lower_->GetNode(0), nullptr, nullptr);
  EXPECT_NEAR(lower_->designExtreme.secondShear, ve2, 1e-9);
  EXPECT_NEAR(lower_->designExtreme.capacityShear, ve1 / 2, 1e-9);
  lower_->stateFlags &= ~TEV_STATE_WEAK_TOP2;
  // A free upper node: no moment at the top.
  lower_->optionFlags |= TEV_OPT_UPPER_NODE_FREE;
  TevComputeCapacityShear({project_, alone_, TevSS()}, *lower_, lower_->GetNode(0), nullptr, nullptr);
  EXPECT_NEAR(lower_->designExtreme.secondShear, ve2 / 2, 1e-9);
}

TEST_F(CapacityShear, NoClearHeightIsFlaggedNeverDividedBy) {
  for (TEV_BEAM_ENTITY* beam : beams_) beam->height = 3.0;
  lower_->designExtreme.capacityShear = 7;
  TevComputeCapacityShear({project_, alone_, TevSS()}, *lower_, lower_->GetNode(0), nullptr, nullptr);
  EXPECT_EQ(lower_->designExtreme.capacityShear, 0);
  EXPECT_EQ(lower_->designExtreme.secondShear, 0);
  EXPECT_NE(lower_->stateFlags & TEV_STATE_STEEL_LIMIT, 0);
}

TEST_F(CapacityShear, SwitchOffComputesNothing) {
  project_.designSettings = {1, 0};
  lower_->designExtreme.capacityShear = 7;
  TevComputeColumnShears({project_, both_, TevSS()}, nullptr);
  EXPECT_EQ(lower_->designExtreme.capacityShear, 7);
  project_.designSettings = {1, 1};
}

TEST_F(CapacityShear, WallTakesItsLargestCombinedShear) {
  TEV_COLUMN_ENTITY* wall = Column(10, 0, 0.3, 3.0, 1);
  Regenerate(1);
  wall->results.SetResult(2, 4, 10);  // G
  wall->results.SetResult(2, 5, 4);   // Q
  TevComputePanelShears({project_, alone_, TevSS()}, nullptr);
  // With no lateral load the governing combination is 1.4 G + 1.6 Q.
  EXPECT_NEAR(wall->designExtreme.capacityShear, 1.4 * 10 + 1.6 * 4, 1e-4);
}

}  // namespace capacity_shear_test
