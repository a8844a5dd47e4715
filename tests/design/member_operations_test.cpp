// Single-member operations: skew members, the beam's weight as a row of
// point loads, and the moment limit points walked from each end.
#include "design/member_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_quantities.h"
#include "tests/structure/story_fixture.h"

namespace {

class MemberOperations : public StoryFixture {
 protected:
  MemberOperations() : saved_(TevSS()) {}
  ~MemberOperations() override { TevSS() = saved_; }
  TevStructSettings saved_;
};

// Square at 0, 90, 180 and 270 within tolerances that grow with the
// angle; a panel by its plan angle, normalised into 0..360 first.
TEST_F(MemberOperations, PanelsAreSkewedUnlessSquareWithinTheirTolerance) {
  TEV_BEAM_ENTITY* panel = Beam(0, 0, 3, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  struct Case {
    double angle;
    bool skew;
  } cases[] = {{0, false},          {5e-8, false},         {2e-7, true},     {45, true},
               {90.000009, false},  {90.00001, true},      {89.999991, false}, {180.000018, false},
               {180.00002, true},   {270.000027, false},   {270.00003, true}, {-90, false},
               {450, false},        {359.99999995, false}, {-30, true}};
  for (const Case& c : cases) {
    panel->planAngle = c.angle;
    EXPECT_EQ(TevIsSkewMember(*panel), c.skew) << c.angle;
  }
  TEV_BEAM_ENTITY* beam = Beam(0, 2, 3, 5);
  EXPECT_FALSE(TevIsSkewMember(*beam)) << "a beam is never a skew member";
}

TEST_F(MemberOperations, ColumnsAreSkewedByTheirPrincipalAngle) {
  TEV_COLUMN_ENTITY* square = Column(0, 0, 0.3, 0.6);
  EXPECT_FALSE(TevIsSkewMember(*square));
  TEV_COLUMN_ENTITY* turned = Column(5, 0, 0.3, 0.6);
  turned->planAngle = 30;
  EXPECT_TRUE(TevIsSkewMember(*turned));
}

// 101 equal loads at the centres of 101 equal pieces, the beam's weight
// and, when given on beams, its wall load over the segment; each goes in
// before the first load beyond it.
TEST_F(MemberOperations, SelfWeightBecomesAHundredAndOneLoadsInPositionOrder) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  beam->wallLoad = 1010;  // kg/m: 5.05 t over the 5 m segment
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  struct Case {
    uint8_t onBeams;
    double wall;
  } cases[] = {{0, 0}, {1, 5.05}};
  for (const Case& c : cases) {
    materials.SetByte(TevMaterials::kAnalysisFlag264, c.onBeams);
    const double total = TevEntityWeight(TevSS(), *beam) + c.wall;
    // Two loads already there: one at 0.0247..., right on a piece's
    // centre (k = 0: 2.5/101), one at the far end.
    std::vector<TevBeamLoadRecord> loads = {{2.5 / 101, 7, 1}, {5.0, 3, 0}};
    TevAddSelfWeightPointLoads(TevSS(), *beam, loads, 5.0);
    ASSERT_EQ(loads.size(), 103u);
    EXPECT_EQ(loads[0].value, 7) << "an equal position goes after the load already there";
    EXPECT_EQ(loads[102].value, 3);
    double sum = 0;
    for (size_t i = 1; i < 102; ++i) {
      EXPECT_NEAR(loads[i].position, (i - 0.5) * 5.0 / 101, 1e-12) << i;
      EXPECT_NEAR(loads[i].value, total / 101, 1e-12) << i;
      EXPECT_EQ(loads[i].flag, 0);
      sum += loads[i].value;
    }
    EXPECT_NEAR(sum, total, 1e-9) << int(c.onBeams);
  }
}

// A 6 m beam with two loads of 2 t at 2 and 4 m, end shears 2 t and end
// moments 3 t·m: from end i the moment reaches 4 at the first load
// (passing 3), so the left limit point is 2; from end j the same at 2 m
// from j. With 5 t·m the walk goes on: V = 0 after the first load, the
// moment stays 4 and never passes, so the point stays 0. A shear of 1
// with 0.2 t at 2 m gives 2 there and 2 + 2 x 0.8 = 3.6 at 4 m, passing
// 2.5 only at the second load. Flagged loads are not walked.
TEST_F(MemberOperations, LimitPointsWhereTheMomentFromEachEndPassesItsEndMoment) {
  const std::vector<TevBeamLoadRecord> loads = {{2, -2, 0}, {4, -2, 0}};
  struct Case {
    const char* what;
    double vi, mi, vj, mj;
    std::vector<TevBeamLoadRecord> loads;
    double left, right;
  } cases[] = {
      {"both ends pass at the first load", 2, 3, 2, -3, loads, 2, 2},
      {"a larger moment is never passed", 2, 5, 2, 3, loads, 0, 2},
      {"a small shear passes at the second load", 1, 2.5, 4, 3, {{2, -0.2, 0}, {4, -4, 0}}, 4, 2},
      {"a flagged load is left out", 2, 3, 2, 3, {{1, -9, 1}, {2, -2, 0}, {4, -2, 0}}, 2, 2},
      {"no loads, no points", 2, 3, 2, 3, {}, 0, 0},
  };
  for (const Case& c : cases) {
    const TevMomentLimitPoints p = TevFindMomentLimitPoints(6, c.vi, c.mi, c.vj, c.mj, c.loads);
    EXPECT_DOUBLE_EQ(p.left, c.left) << c.what;
    EXPECT_DOUBLE_EQ(p.right, c.right) << c.what;
  }
}

}  // namespace
