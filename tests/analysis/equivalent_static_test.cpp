// The equivalent static story forces against hand calculation: three
// equal stories, the spectrum cap, a building without plan extent or
// weight, both directions written, and forces that are not numbers stored
// in neither direction.
#include "analysis/equivalent_static.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "tests/design/expect_relative.h"
#include "tests/structure/story_fixture.h"

namespace equivalent_static_test {

TevByteView LoadSettings() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

// Three stories 3 m high without story loads.
class EquivalentStatic : public StoryFixture {
 protected:
  EquivalentStatic() : savedSettings_(TevSS()) {
    for (int i = 0; i < 3; ++i) {
      Story(i).SetHeight(3);
      for (double& p : Story(i).parameters) p = 0;
    }
    project_.UpdateElevations();
    project_.analysisMethod = 0;
  }
  ~EquivalentStatic() override { TevSS() = savedSettings_; }

  TevStructSettings savedSettings_;
};

}  // namespace equivalent_static_test

using equivalent_static_test::EquivalentStatic;
using equivalent_static_test::LoadSettings;
namespace P = TevStoryParameter;

TEST_F(EquivalentStatic, EquivalentStaticForcesOfThreeStories) {
  struct Case {
    const char* what;
    double extent, t0, weight;
    double period, spectrum, baseShear;
    double forces[3];  // top first
  };
  // T = 0.09 H / sqrt(D) with H = 9; S = |1 / (T + 0.8 - T0)| <= 1;
  // F = 0.1 x S x sum W; story forces F W h / sum W h with h = 9, 6, 3.
  const double t12 = 0.09 * 9 / std::sqrt(12.0);
  const Case cases[] = {
      {"capped spectrum", 12, 0.25, 100, t12, 1, 30, {15, 10, 5}},
      {"spectrum below 1", 12, 0, 100, t12, 1 / (t12 + 0.8), 30 / (t12 + 0.8),
       {15 / (t12 + 0.8), 10 / (t12 + 0.8), 5 / (t12 + 0.8)}},
      {"period capped at 0.09 N", 1, 0.25, 100, 0.27, 1, 30, {15, 10, 5}},
      {"no plan extent", 0, 0.25, 100, 0, 0, 0, {0, 0, 0}},
      {"no weight", 12, 0.25, 0, t12, 1, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    LoadSettings().SetDouble(TevMaterials::kMaterial112, c.t0);
    for (int i = 0; i < 3; ++i) {
      Story(i).parameters[P::kDeadWeight] = c.weight;
      Story(i).parameters[P::kLargestX] = c.extent;
      Story(i).parameters[P::kSmallestX] = 0;
    }
    const TevEquivalentStatic result = TevEquivalentStaticForces(project_, 1, TevSS());
    TevExpectRelative(result.period, c.period, std::string(c.what) + " period");
    TevExpectRelative(result.spectrum, c.spectrum, std::string(c.what) + " spectrum");
    TevExpectRelative(result.baseShear, c.baseShear, std::string(c.what) + " base shear");
    EXPECT_EQ(result.weightless, c.weight == 0) << c.what;
    for (int i = 0; i < 3; ++i) {
      const double force = Story(i).parameters[P::kQuakeForceX];
      EXPECT_TRUE(std::isfinite(force)) << c.what;
      TevExpectRelative(force, c.forces[i], std::string(c.what) + " story " + std::to_string(i));
    }
  }
}

TEST_F(EquivalentStatic, BothDirectionsWriteTheirOwnForces) {
  for (int i = 0; i < 3; ++i) {
    Story(i).parameters[P::kDeadWeight] = 100;
    Story(i).parameters[P::kLargestX] = 12;
    Story(i).parameters[P::kLargestY] = 0;  // every member on one line along x
  }
  TevEquivalentStatic results[2];
  TevAnalyzeEarthquakeStatic(project_, TevSS(), results);
  TevExpectRelative(results[0].baseShear, 30, "X");
  EXPECT_EQ(results[1].baseShear, 0) << "Y has no extent";
  TevExpectRelative(Story(0).parameters[P::kQuakeForceX], 15, "top X");
  EXPECT_EQ(Story(0).parameters[P::kQuakeForceY], 0);
}

TEST_F(EquivalentStatic, StoryForcesThatAreNotNumbersAreNotStored) {
  // A story weight of no number (a wall of no unit weight above, say)
  // spoils both directions' forces: neither is stored.
  for (int i = 0; i < 3; ++i) {
    Story(i).parameters[P::kDeadWeight] = 100;
    Story(i).parameters[P::kLargestX] = Story(i).parameters[P::kLargestY] = 10;
    Story(i).parameters[P::kQuakeForceX] = Story(i).parameters[P::kQuakeForceY] = 7;
  }
  Story(1).parameters[P::kDeadWeight] = std::nan("");
  TevEquivalentStatic results[2];
  EXPECT_FALSE(TevAnalyzeEarthquakeStatic(project_, TevSS(), results));
  EXPECT_FALSE(results[0].finite);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Story(i).parameters[P::kQuakeForceX], 7) << i;
    EXPECT_EQ(Story(i).parameters[P::kQuakeForceY], 7) << i;
  }
  // The same stories with a weight: both stored.
  Story(1).parameters[P::kDeadWeight] = 100;
  EXPECT_TRUE(TevAnalyzeEarthquakeStatic(project_, TevSS(), results));
  EXPECT_NE(Story(0).parameters[P::kQuakeForceX], 7);
}
