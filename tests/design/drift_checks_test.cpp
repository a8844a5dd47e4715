// The story checks on floor displacements with hand values: a floor that
// moves 0.01 m and turns 0.001 rad has corner drifts 0 and 0.02 m at
// y = ±10 m, so η = 2 > 1.2; 0.012 m over 3 m is 0.004 > 0.0035. The
// ratio to the story above, the still story above (no ratio), the
// one-story building, a story moved only backwards, and members off the
// right angles.
#include "design/drift_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/check_stories.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/structural_settings.h"
#include "model/story.h"
#include "tests/structure/story_fixture.h"

namespace drift_checks_test {

namespace P = TevStoryParameter;
namespace F = TevStoryFlag;

class DriftChecks : public StoryFixture {
 protected:
  DriftChecks() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    for (int i = 0; i < 3; ++i) {
      TevStory& s = Story(i);
      s.SetHeight(3);
      for (auto& row : s.loadCaseValues)
        for (double& v : row) v = 0;
      s.parameters[P::kSmallestX] = -5, s.parameters[P::kLargestX] = 5;
      s.parameters[P::kSmallestY] = -10, s.parameters[P::kLargestY] = 10;
    }
  }
  // Translation (u, v) and rotation of the floor in one load case.
  void Move(int story, int loadCase, double u, double v, double phi) {
    Story(story).loadCaseValues[0][loadCase] = u;
    Story(story).loadCaseValues[1][loadCase] = v;
    Story(story).loadCaseValues[2][loadCase] = phi;
  }
  std::vector<TevStoryDrawing> Stories(int count) {
    std::vector<TevStoryDrawing> out;
    for (int i = 0; i < count; ++i) out.push_back({&Story(i), nullptr});
    return out;
  }
  uint8_t Flag(int story, int flag) { return Story(story).flagBytes[flag]; }
  ~DriftChecks() override { TevSS() = settings_; }
  TevStructSettings settings_;
};

TEST_F(DriftChecks, CornerDisplacementsOfATurnedFloor) {
  Move(0, 0, 0.01, 0, 0.001);
  GeoPoint2 c[4];
  TevStoryCornerDisplacements(0, &Story(0), c);
  // dx = u - y φ, dy = v + x φ at (-5,-10), (5,-10), (-5,10), (5,10).
  const GeoPoint2 expected[4] = {{0.02, -0.005}, {0.02, 0.005}, {0, -0.005}, {0, 0.005}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c[i].x, expected[i].x, 1e-15) << i;
    EXPECT_NEAR(c[i].y, expected[i].y, 1e-15) << i;
  }
  TevStoryCornerDisplacements(0, nullptr, c);
  EXPECT_EQ(c[3].x, 0);
}

TEST_F(DriftChecks, HandTableOfOneStoryOnTheGround) {
  struct Case {
    int loadCase;
    double u, v, phi;
    bool torsion, limit;
    double eta;
  } cases[] = {
      {0, 0.01, 0, 0.001, true, true, 2.0},     // largest drift 0.02 / 3
      {0, 0.009, 0, 0, false, true, 1.0},       // 0.009 / 3 = 0.003 > 0.02 / 8
      {0, 0.0072, 0, 0, false, false, 1.0},     // 0.0024 < 0.0025
      {2, 0, 0.012, 0, false, true, 1.0},       // 0.004 > 0.0035 in Y
      {0, -0.05, 0, 0, false, false, 1.0},      // moved backwards: no drift limit
      {2, 0.01, 0, 0.001, false, true, 0.0},    // a Y case ignores X twist; dy avg 0
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) Move(0, i, 0, 0, 0);
    Move(0, c.loadCase, c.u, c.v, c.phi);
    TevDriftCheckRecord record;
    record.story = 0;
    TevCheckTorsionalIrregularity({project_, Stories(1), TevSS()}, &record);
    EXPECT_EQ(Flag(0, F::kTorsionalIrregularity), c.torsion) << c.u << " " << c.v;
    EXPECT_EQ(Flag(0, F::kDriftLimitExceeded), c.limit) << c.u << " " << c.v;
    EXPECT_EQ(Flag(0, F::kDriftRatio), 0);
    EXPECT_NEAR(record.eta[c.loadCase], c.eta, 1e-12) << c.u << " " << c.v;
  }
}

TEST_F(DriftChecks, RatioToTheStoryAbove) {
  struct Case {
    double upper, lower;  // X translations of the two floors in E1
    bool ratio;
  } cases[] = {
      {0.03, 0.01, false},  // drifts 0.02 over 0.01: the lower is half
      {0.03, 0.02, true},   // 0.02 here over 0.01 above: 2 > 1.5
      {0.05, 0.01, false},  // 0.04 over 0.01
      {0.012, 0.010, true}, // 0.002 above, 0.010 here: 5 > 1.5
      {0.01, 0.01, false},  // a still story above (drift exactly 0): no ratio
  };
  for (const Case& c : cases) {
    Move(0, 0, c.upper, 0, 0);
    Move(1, 0, c.lower, 0, 0);
    TevDriftCheckRecord record;
    record.story = 1;
    TevCheckTorsionalIrregularity({project_, Stories(2), TevSS()}, &record);
    EXPECT_EQ(Flag(1, F::kDriftRatio), c.ratio) << c.upper << " " << c.lower;
    EXPECT_EQ(Flag(0, F::kDriftRatio), 0);
    const double above = c.upper - c.lower;
    if (above != 0) EXPECT_NEAR(record.ratioX[0], c.lower / above, 1e-9);
    else EXPECT_EQ(record.ratioX[0], 0);
  }
  // Both still: ratio 1.
  Move(0, 0, 0, 0, 0);
  Move(1, 0, 0, 0, 0);
  TevDriftCheckRecord record;
  record.story = 1;
  TevCheckTorsionalIrregularity({project_, Stories(2), TevSS()}, &record);
  EXPECT_EQ(record.ratioX[0], 1.0);
  EXPECT_EQ(Flag(1, F::kDriftRatio), 0);
}

TEST_F(DriftChecks, MembersOffTheRightAnglesFlagTheirStory) {
  const std::vector<TevStoryDrawing> stories{{&Story(1), &Drawing(1)}};
  Column(0, 0);
  Regenerate();
  TevCheckTorsionalIrregularity({project_, stories, TevSS()}, nullptr);
  EXPECT_EQ(Flag(1, F::kNonOrthogonal), 0);
  TEV_COLUMN_ENTITY* turned = Column(5, 0, 0.3, 0.6);
  turned->SetPlanAngle(45);
  turned->BuildOutline();
  Regenerate();
  TevCheckTorsionalIrregularity({project_, stories, TevSS()}, nullptr);
  EXPECT_EQ(Flag(1, F::kNonOrthogonal), 1);
}

}  // namespace drift_checks_test
