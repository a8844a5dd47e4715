// Beam-column joints: the joint geometry of a beam through a 40 x 40
// column, confinement by four beams of 3/4 of the face continuing through
// (and not by two, nor by 25 cm beams, nor by a continuation shifted up),
// the collinear pair taken once, the column shear of the joint, the limits
// 0.45 and 0.75 bj h fcd, a beam across the earthquake contributing
// nothing, and a joint of more beams than any fixed report could hold.
#include "design/joint_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/design_flags.h"
#include "design/materials.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace joint_checks_test {

class JointChecks : public StoryFixture {
 protected:
  JointChecks() : settings_(TevSS()) { TevBuildStructSettings(TevSS()); }
  ~JointChecks() override { TevSS() = settings_; }

  TEV_BEAM_ENTITY* Wide(double x0, double y0, double x1, double y1, double width = 0.3) {
    TEV_BEAM_ENTITY* beam = Beam(x0, y0, x1, y1);
    beam->thickness = width, beam->delta = width / 2, beam->height = 0.6;
    beam->RebuildOutline();
    return beam;
  }
  // Four beams through (0, 0), or two meeting at a corner.
  void Cross(double width) {
    Wide(-5, 0, 0, 0, width), Wide(0, 0, 5, 0, width);
    Wide(0, -5, 0, 0, width), Wide(0, 0, 0, 5, width);
  }
  std::vector<TevStoryDrawing> Stories() { return {{&Story(1), &Drawing(1)}}; }

  TevStructSettings settings_;
};

TEST_F(JointChecks, GeometryOfABeamThroughTheColumn) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  TEV_BEAM_ENTITY* beam = Wide(0, 0, 5, 0);
  Regenerate();
  const TevJointGeometryResult g = TevJointGeometry(*beam, *column, *column->GetNode(0));
  EXPECT_NEAR(g.width, 0.4, 1e-12);
  EXPECT_NEAR(g.depth, 0.4, 1e-12);
  EXPECT_NEAR(g.d1, 0.2, 1e-12);
  EXPECT_NEAR(g.d2, 0.2, 1e-12);
  EXPECT_TRUE(TevPointInBeamBand({2, 0.1}, *beam));
  EXPECT_FALSE(TevPointInBeamBand({2, 0.2}, *beam));
}

TEST_F(JointChecks, ConfinementTable) {
  struct Case {
    const char* what;
    double width;
    bool corner, shiftUp, confined;
  } cases[] = {
      {"four beams of 3/4 of the face", 0.3, false, false, true},
      {"four beams of 25 cm on 40 cm faces", 0.25, false, false, false},
      {"a corner", 0.3, true, false, false},
      {"a continuation higher at top and bottom", 0.3, false, true, false},
  };
  // Each joint stands apart from the others.
  std::vector<TEV_COLUMN_ENTITY*> columns;
  double x = 0;
  for (const Case& c : cases) {
    columns.push_back(Column(x, 0));
    if (!c.corner) Wide(x - 5, 0, x, 0, c.width), Wide(x, -5, x, 0, c.width);
    TEV_BEAM_ENTITY* right = Wide(x, 0, x + 5, 0, c.width);
    Wide(x, 0, x, 5, c.width);
    if (c.shiftUp) right->elevation = 0.1;
    x += 20;
  }
  Regenerate();
  for (size_t i = 0; i < columns.size(); ++i)
    EXPECT_EQ(TevIsJointConfined(*columns[i], nullptr), cases[i].confined) << cases[i].what;
}

TEST_F(JointChecks, JointShearAgainstItsLimit) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  Cross(0.3);
  Regenerate();
  // Column top shears along axes 1 and 3 in E1 and E3.
  column->results.SetResult(6, 0, 2), column->results.SetResult(8, 0, 1);
  column->results.SetResult(6, 2, 4), column->results.SetResult(8, 2, -3);
  TevJointCheckRecord record;
  TevCheckJointShear({project_, Stories(), TevSS()}, *column, &record);
  // One entry per pair of beams in line.
  ASSERT_EQ(record.entries.size(), 2u);
  const double fcd = TevColumnConcreteFcd(TevSS());
  for (const TevJointCheckEntry& e : record.entries) {
    EXPECT_TRUE(e.confined);
    ASSERT_NE(e.continuing, nullptr);
    EXPECT_NEAR(e.bj, 0.4, 1e-9);
    EXPECT_NEAR(e.depth, 0.4, 1e-9);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(e.limit[i], 0.75 * 0.4 * 0.4 * fcd * 10, 1e-6);
    // Along X the beam at 0 degrees takes f = F1 cos 0 - F3 sin 0; along Y
    // (90 degrees) f = -F3.
    const bool alongX = std::fabs(std::sin(e.beam->planAngle * 0.01745329252)) < 1e-9;
    EXPECT_NEAR(e.columnShear[0], alongX ? 2 : 1, 1e-6);
    EXPECT_NEAR(e.columnShear[2], alongX ? 4 : 3, 1e-6);
    // No bars: nothing to deliver, no failure.
    EXPECT_EQ(e.steelTop, 0);
    EXPECT_NEAR(e.shearTop[0], -e.columnShear[0], 1e-9);
  }
  EXPECT_EQ(column->stateFlags & TEV_STATE_JOINT_SHEAR, 0);

  // Bars whose yield force passes the limit along X fail the joint; across
  // the beams the same bars give nothing.
  for (TEV_BEAM_ENTITY* b : TevEntitiesOf<TEV_BEAM_ENTITY>(Drawing().Entities()))
    if (std::fabs(b->planAngle) < 1e-9) b->rebar.spanTop = {22, 40, 1};
  TevCheckJointShear({project_, Stories(), TevSS()}, *column, &record);
  EXPECT_NE(column->stateFlags & TEV_STATE_JOINT_SHEAR, 0);
  for (const TevJointCheckEntry& e : record.entries) {
    const bool alongX = std::fabs(e.beam->planAngle) < 1e-9;
    if (alongX) {
      EXPECT_GT(e.shearTop[0], e.limit[0]);
      EXPECT_NEAR(e.shearTop[2], -e.columnShear[2], 1e-6);  // p = |cos 90|
    }
  }
  // Switches off: cleared, nothing more.
  project_.designSettings = {0, 1};
  TevCheckJointShear({project_, Stories(), TevSS()}, *column, &record);
  EXPECT_EQ(column->stateFlags & TEV_STATE_JOINT_SHEAR, 0);
  EXPECT_TRUE(record.entries.empty());
  project_.designSettings = {1, 1};
}

TEST_F(JointChecks, EveryBeamOfACrowdedJointIsChecked) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 2, 2);
  // Beams in line through the joint pair up: 300 entries.
  constexpr int kBeams = 600;
  for (int i = 0; i < kBeams; ++i) {
    const double a = 2 * 3.141592653589793 * i / kBeams;
    Beam(0, 0, 20 * std::cos(a), 20 * std::sin(a));
  }
  Regenerate();
  TevJointCheckRecord record;
  TevCheckJointShear({project_, Stories(), TevSS()}, *column, &record);
  EXPECT_EQ(record.entries.size(), static_cast<size_t>(kBeams / 2));
}

}  // namespace joint_checks_test
