// The spectrum and the zone and soil tables, read from the structural
// settings: values worked out by hand from the code's formulas.
#include "analysis/seismic_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/program_settings.h"
#include "model/project.h"
#include "model/seismic.h"
#include "model/story.h"

namespace {

// Puts the global settings back after each test, since the cases write soil classes, zones and
// periods straight into TevSS() and would otherwise leak into later tests.
class SeismicParameters : public ::testing::Test {
 protected:
  SeismicParameters() : saved_(TevSS()) {}
  ~SeismicParameters() override { TevSS() = saved_; }
  // Writes through this view land in TevSS() itself, which is why the functions under test, given
  // TevSS(), see them.
  TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

  TevStructSettings saved_;
};

}  // namespace

TEST_F(SeismicParameters, SpectrumCoefficientByPeriodAndSoil) {
  struct Case {
    int soil;
    double period, expected;
  };
  // Past Tb the expected value is 2.5 x (Tb / T)^0.8: soil 3 has Tb 0.6, so T = 1.2 gives 0.5^0.8;
  // soil 4 has Tb 0.9, so T = 2 gives 0.45^0.8.
  const Case cases[] = {
      {3, 0.075, 1.75},                       // rising branch: 1 + 1.5 x 0.075 / 0.15
      {3, 0.0, 1.0},                          // S(0)
      {3, 0.15, 2.5},                         // S(Ta)
      {3, 0.3, 2.5},                          // plateau
      {3, 0.6, 2.5},                          // S(Tb)
      {3, 1.2, 2.5 * std::pow(0.5, 0.8)},     // 1.43587
      {3, -0.5, 2.5},                         // a negative period takes the plateau
      {4, 9.0, 0.7},                          // 2.5 x 0.1^0.8 = 0.396 raised to 0.7
      {4, 2.0, 2.5 * std::pow(0.45, 0.8)},    // above the floor
      {1, 0.05, 1.75},                        // Ta 0.1
  };
  for (const Case& c : cases) {
    Materials().SetInt(TevMaterials::kSoilClass, c.soil);
    EXPECT_NEAR(TevSpectrumCoefficient(TevSS(), c.period), c.expected, 1e-12) << "soil " << c.soil << " T " << c.period;
  }
  EXPECT_NEAR(2.5 * std::pow(0.5, 0.8), 1.43587, 1e-5);
}

TEST_F(SeismicParameters, SoilPeriodsFromTheClassOrTheSettings) {
  struct Case {
    int soil;
    double ta, tb;
  };
  // These two periods match no class's own pair, so rows 1 to 4 prove that the class wins over the
  // settings, and rows 5 and 0 that other classes fall back to them.
  Materials().SetDouble(TevMaterials::kSpectrumPeriodA, 0.12);
  Materials().SetDouble(TevMaterials::kSpectrumPeriodB, 0.5);
  const Case cases[] = {{1, 0.10, 0.30}, {2, 0.15, 0.40}, {3, 0.15, 0.60}, {4, 0.20, 0.90},
                        {5, 0.12, 0.5},  {0, 0.12, 0.5}};
  for (const Case& c : cases) {
    Materials().SetInt(TevMaterials::kSoilClass, c.soil);
    // Starting from -1 makes an output left unwritten fail the comparison.
    double ta = -1, tb = -1;
    TevSoilPeriods(TevSS(), &ta, &tb);
    EXPECT_EQ(ta, c.ta) << c.soil;
    EXPECT_EQ(tb, c.tb) << c.soil;
  }
  // Periods of no length from the settings give numbers, never a division
  // by zero.
  Materials().SetInt(TevMaterials::kSoilClass, 7);
  Materials().SetDouble(TevMaterials::kSpectrumPeriodA, 0);
  Materials().SetDouble(TevMaterials::kSpectrumPeriodB, -0.2);
  for (double t : {0.0, 0.5, -1.0}) EXPECT_TRUE(std::isfinite(TevSpectrumCoefficient(TevSS(), t))) << t;
  // With Ta = 0 there is no rising branch, so T = 0 gives the plateau and not the usual S(0) = 1.
  EXPECT_EQ(TevSpectrumCoefficient(TevSS(), 0.0), 2.5);
}

TEST_F(SeismicParameters, ZoneTables) {
  struct Case {
    int zone;
    double ao, baseShear;
  };
  // Zones outside 1 to 4 take the values of zone 4.
  const Case cases[] = {{1, 0.4, 0.1}, {2, 0.3, 0.08}, {3, 0.2, 0.06}, {4, 0.1, 0.03}, {0, 0.1, 0.03}, {5, 0.1, 0.03}};
  for (const Case& c : cases) {
    // Needed for the base shear coefficient alone, which reads the zone from the settings; the
    // zone coefficient gets it as an argument.
    Materials().SetInt(TevMaterials::kSeismicZone, c.zone);
    EXPECT_EQ(TevSeismicZoneCoefficient(c.zone), c.ao) << c.zone;
    EXPECT_EQ(TevZoneBaseShearCoefficient(TevSS()), c.baseShear) << c.zone;
  }
}

TEST_F(SeismicParameters, MinimumBaseShearRatio) {
  TevProject project("P");
  project.InsertStory(0);
  TevStory& story = *project.GetStory(0);
  project.analysisMethod = 1;
  EXPECT_EQ(TevMinimumBaseShearRatio(project), 0.9);
  project.analysisMethod = 2;
  EXPECT_EQ(TevMinimumBaseShearRatio(project), 1.0);
  project.analysisMethod = 0;
  // Each flag is cleared again before the next, so each is shown to raise the ratio to 1.0 on its
  // own.
  for (int flag : {TevStoryFlag::kTorsionalIrregularity, TevStoryFlag::kDriftRatio, TevStoryFlag::kColumnOnBeam}) {
    story.flagBytes[flag] = 1;
    EXPECT_EQ(TevMinimumBaseShearRatio(project), 1.0) << flag;
    story.flagBytes[flag] = 0;
  }
  // The loop left its three flags at 0, so this one stands alone and method 0 keeps 0.9.
  story.flagBytes[TevStoryFlag::kWeakStory] = 1;  // not one of the three
  EXPECT_EQ(TevMinimumBaseShearRatio(project), 0.9);
}
