// Bar areas, provided steel, combination forces, story sums and release
// flags against hand values (π = 3.1415926536, bar areas π (d / 20)² cm²).
#include "design/design_helpers.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>

#include "analysis/load_combinations.h"
#include "elements/slab_entity.h"
#include "model/program_settings.h"
#include "structure/rebar_records.h"
#include "tests/structure/story_fixture.h"

namespace {

// Ten decimals are enough here: the value is about 1e-11 off π, well inside the 1e-9 tolerance of
// TevExpectRelative.
constexpr double kPi = 3.1415926536;


// Diameters go in as mm and areas come out in cm²: for 16 mm, (16 / 20)² π = 0.64 π = 2.0106.
// Diameter 0 must give 0. Below an area of 1 the tolerance is absolute, so the zero case needs no
// special handling.
TEST(DesignHelpers, BarAreas) {
  struct Case {
    double diameter, area;
  } cases[] = {
      {16, 2.010619298304}, {8, 0.502654824576}, {10, 0.78539816340}, {12, 1.130973355296},
      {20, 3.1415926536},   {22, 3.801327110856}, {0, 0},
  };
  for (const Case& c : cases) TevExpectRelative(TevBarArea(c.diameter), c.area, std::to_string(c.diameter));
  EXPECT_NEAR(TevBarArea(16), 2.0106, 5e-5);
}

TEST(DesignHelpers, SteelOfEachSectionAndFace) {
  // A 3φ16, B 2φ14, C 2φ12, D 1φ20, E 2φ10, F 3φ20, G none; stirrups and
  // layers count for nothing.
  TevBeamRebar bars;
  bars.spanBottomDiameter = 16, bars.spanBottomCount = 3;
  // Diameter, count, layer. D below is given layer 2 with a single bar, so an area that multiplied
  // by the layer would come out twice too large.
  bars.bentBottom = {14, 2, 1};
  bars.spanTop = {12, 2, 1};
  bars.extraTop0 = {20, 1, 2};
  bars.extraBottom0 = {10, 2, 1};
  bars.extraTop1 = {20, 3, 1};
  // A diameter with a count of 0 must add no steel, which is why the bottom of support 1 expects A
  // alone.
  bars.extraBottom1 = {18, 0, 1};
  bars.stirrupDiameter = 8, bars.stirrupSpacing = 10;
  // The factors are (d / 20)²: 0.64 for 16 mm, 0.49 for 14, 0.36 for 12, 1.0 for 20 and 0.25 for
  // 10.
  const double a = 3 * 0.64 * kPi, b = 2 * 0.49 * kPi, c = 2 * 0.36 * kPi, d = 1 * 1.0 * kPi, e = 2 * 0.25 * kPi,
               f = 3 * 1.0 * kPi;
  struct Case {
    int section, face;
    double area;
    const char* what;
  } cases[] = {
      {TEV_SECTION_SUPPORT0, TEV_FACE_TOP, b + c + d, "top of support 0: B, C, D"},
      {TEV_SECTION_SUPPORT1, TEV_FACE_TOP, b + c + f, "top of support 1: B, C, F"},
      {TEV_SECTION_SPAN, TEV_FACE_TOP, c, "top of the span: C"},
      {TEV_SECTION_SUPPORT0, TEV_FACE_BOTTOM, a + e, "bottom of support 0: A, E"},
      {TEV_SECTION_SUPPORT1, TEV_FACE_BOTTOM, a, "bottom of support 1: A, G"},
      {TEV_SECTION_SPAN, TEV_FACE_BOTTOM, a + b, "bottom of the span: A, B"},
  };
  // The bent bars B change face along the beam: they count at the top over both supports and at
  // the bottom in the span. The top of support 0 is (0.98 + 0.72 + 1.0) π = 8.48 cm².
  for (const Case& k : cases) TevExpectRelative(TevBeamOwnSteelArea(bars, k.section, k.face), k.area, k.what);
}

class StoryHelpers : public StoryFixture {
 protected:
  // The settings are program-wide, so they are copied before the constructor body rebuilds them;
  // copying later would save the rebuilt values instead.
  StoryHelpers() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    project_.RenumberStories();
    project_.UpdateElevations();
    project_.analysisMethod = 0;  // the stories' own equivalent static forces
  }
  // Puts back the saved copy, so that limits and factors edited by one test do not reach the next.
  ~StoryHelpers() override { TevSS() = settings_; }
  // A view into TevSS() itself: values set through it are seen by the next helper that is passed
  // TevSS().
  TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  TevStructSettings settings_;
};

TEST_F(StoryHelpers, SumsFromAStoryUpToTheTop) {
  using namespace TevStoryParameter;
  // Index 0 is the top story, so a sum "from" index i runs over 0 to i.
  const double dead[] = {100, 200, 300}, live[] = {40, 50, 60}, quakeX[] = {10, 20, 30}, quakeY[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    Story(i).parameters[kDeadWeight] = dead[i];
    Story(i).parameters[kLiveLoad] = live[i];
    Story(i).parameters[kLiveLoadFactor] = 0.3;
    Story(i).parameters[kQuakeForceX] = quakeX[i];
    Story(i).parameters[kQuakeForceY] = quakeY[i];
  }
  TevExpectRelative(TevStoryWeightFrom(project_, 0), 112, "top story: 100 + 0.3 x 40");
  TevExpectRelative(TevStoryWeightFrom(project_, 1), 112 + 215, "two stories");
  TevExpectRelative(TevStoryWeightFrom(project_, 2), 112 + 215 + 318, "all");
  // An index of -1 stands for no story and gives an empty sum, not an error.
  EXPECT_EQ(TevStoryWeightFrom(project_, -1), 0);
  struct Case {
    int index, loadCase;
    double shear;
  } cases[] = {{1, 0, 30}, {1, 1, 30}, {1, 2, 3}, {1, 3, 3}, {2, 0, 60}, {0, 2, 1}, {-1, 0, 0}};
  // Load cases 0 and 1 both add the X forces, 2 and 3 the Y forces: down to index 1 that is 10 +
  // 20 = 30 and 1 + 2 = 3.
  for (const Case& c : cases)
    TevExpectRelative(TevStoryShearFrom(TevSS(), project_, c.index, c.loadCase), c.shear,
                   std::to_string(c.index) + " / E" + std::to_string(c.loadCase + 1));

  Story(0).modalX.equivalentStaticForce = 5, Story(2).modalX.equivalentStaticForce = 7;
  Story(1).modalY.combinedModalForce = 4, Story(2).modalY.combinedModalForce = 2.5;
  double a[2], b[2];
  // The first array takes the equivalent static forces and the second the combined modal forces,
  // each as X then Y: 5 + 7 = 12 and 4 + 2.5 = 6.5. The directions left unset must stay 0.
  TevStoryModalTotals(project_, a, b);
  EXPECT_EQ(a[0], 12);
  EXPECT_EQ(a[1], 0);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 6.5);

  // Stories numbered 2, 1, 0 from the top: within a limit of 2, not of 1.
  Materials().SetInt(TevMaterials::kEquivalentLoadStoryLimit, 2);
  EXPECT_TRUE(TevLowestStoryWithinLimit(TevSS(), project_));
  Materials().SetInt(TevMaterials::kEquivalentLoadStoryLimit, 1);
  EXPECT_FALSE(TevLowestStoryWithinLimit(TevSS(), project_));

  TevExpectRelative(TevSettingsProduct(TevSS()), 8, "R x 1 by default");
  Materials().SetDouble(TevMaterials::kQuake192, 0.875);
  TevExpectRelative(TevSettingsProduct(TevSS()), 7, "8 x 0.875");
}

TEST_F(StoryHelpers, GoverningAxialForcesOverTheUsedCombinations) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  TEV_BEAM_ENTITY* beam = Beam(1, 0, 4, 0);
  // Both members get the same forces, so any difference in the answers comes from the rule: a
  // column takes the largest absolute value, a beam the smallest.
  for (TevMemberResultTable* r : {&column->results, &beam->results}) {
    // Row 1 is the axial force at end i, row 7 at end j, and load case 0 is E1. Under 1.4G + 1.6Q
    // end i gives 14 + 8 = 22 and end j 16.8 + 8 = 24.8.
    r->SetResult(1, TevLoadCase::kG, -10), r->SetResult(1, TevLoadCase::kQ, -5), r->SetResult(1, 0, -3);
    r->SetResult(7, TevLoadCase::kG, -12), r->SetResult(7, TevLoadCase::kQ, -5), r->SetResult(7, 0, 4);
  }
  // No lateral load in any story: only 1.4G + 1.6Q is used; end j 24.8.
  TevCombinationForce c = TevColumnCombinationForces(TevSS(), project_, *column);
  TevExpectRelative(c.value, 24.8, "column, no lateral load");
  EXPECT_EQ(c.combination, 1);
  c = TevBeamCombinationForces(TevSS(), project_, *beam);
  TevExpectRelative(c.value, 22, "beam: the smaller of 22 and 24.8");
  EXPECT_EQ(c.combination, 1);

  // With an earthquake force the combinations 2 to 17 count: the least
  // |value| is 0.9 x 10 - 3 = 6 (combination 5, end i).
  Story(0).parameters[TevStoryParameter::kQuakeForceX] = 50;
  // The column's answer stays: G + Q - E1 reaches only 12 + 5 + 4 = 21 at end j, below 24.8.
  c = TevColumnCombinationForces(TevSS(), project_, *column);
  TevExpectRelative(c.value, 24.8, "column with earthquake");
  EXPECT_EQ(c.combination, 1);
  // Combination 5 is 0.9G - E1. Its 6 at end i just beats combination 4, 0.9G + E1, which leaves
  // 10.8 - 4 = 6.8 at end j.
  c = TevBeamCombinationForces(TevSS(), project_, *beam);
  TevExpectRelative(c.value, 6, "beam with earthquake");
  EXPECT_EQ(c.combination, 5);
  // G + Q - E1 at end j is 21; a larger E1 there makes it govern.
  column->results.SetResult(7, 0, 20);
  // Combination 3, G + Q - E1, now passes both 24.8 and the 10.8 + 20 = 30.8 of 0.9G - E1.
  c = TevColumnCombinationForces(TevSS(), project_, *column);
  TevExpectRelative(c.value, 37, "12 + 5 + 20");
  EXPECT_EQ(c.combination, 3);
}

TEST_F(StoryHelpers, SpanSizesOfMembers) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 0.6);
  TEV_BEAM_ENTITY* a = Beam(0, 0, 3, 0);
  TEV_BEAM_ENTITY* b = Beam(3, 0, 7, 0);
  // The shared id and the common point (3, 0) make the two beams one chain of 3 + 4 = 7 m; b alone
  // is 4 m long.
  a->SetEntityId("K1"), b->SetEntityId("K1");
  Regenerate();
  EXPECT_DOUBLE_EQ(TevMemberSpanSize(*column), 0.6);
  EXPECT_DOUBLE_EQ(TevMemberSpanSize(*b), 7) << "the chain's length, not the piece's";
  auto* wall = Wall(0, 5, 4, 5);
  // A wall has no span size here and answers 0.
  EXPECT_EQ(TevMemberSpanSize(*wall), 0);
}

TEST_F(StoryHelpers, WidthOverlapOfBeamsMeetingAtASupport) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 4, 0);       // 0.25 wide, centred
  TEV_BEAM_ENTITY* neighbour = Beam(4, 0, 8, 0);
  // delta is the distance from the axis to one side face, so 0.125 centres a 0.25 width. elevation
  // is the level of the top, so a greater height lowers only the bottom.
  struct Case {
    const char* what;
    double width, delta, elevation, height;
    double top, bottom;
  } cases[] = {
      {"the same section", 0.25, 0.125, 0, 0.5, 1, 1},
      {"a wider neighbour covers it all", 0.4, 0.2, 0, 0.5, 1, 1},
      {"a narrower one, centred", 0.15, 0.075, 0, 0.5, 0.6, 0.6},
      {"shifted by 0.1", 0.25, 0.225, 0, 0.5, 0.6, 0.6},
      {"beside it", 0.25, 0.375, 0, 0.5, 0, 0},
      {"deeper: tops level, bottoms not", 0.25, 0.125, 0, 0.7, 1, 0},
      {"lower: neither face level", 0.25, 0.125, -0.2, 0.5, 0, 0},
  };
  // The factor is the shared width over the first beam's own width, and 0 when the faces are not
  // level. Shifted by 0.1, the neighbour spans -0.025 to 0.225 against -0.125 to 0.125: 0.15 /
  // 0.25 = 0.6. At delta 0.375 the two only touch, which gives 0.
  for (const Case& c : cases) {
    neighbour->thickness = c.width, neighbour->delta = c.delta;
    neighbour->elevation = c.elevation, neighbour->height = c.height;
    TevExpectRelative(TevBeamEndOverlapFactorA(*beam, *neighbour, TEV_FACE_TOP), c.top, std::string(c.what) + ", top");
    TevExpectRelative(TevBeamEndOverlapFactorA(*beam, *neighbour, TEV_FACE_BOTTOM), c.bottom,
                      std::string(c.what) + ", bottom");
  }
}

TEST_F(StoryHelpers, RaftsTakeTheirOwnSlabSettings) {
  TEV_SLAB_ENTITY raft(&Drawing(), TEV_SLAB_RAFT), floor(&Drawing(), TEV_SLAB_FLOOR);
  // Comparing offsets shows which settings block was picked, whatever values it holds; the floor
  // slab and the column share one, the raft has another.
  EXPECT_EQ(TevStorySettingsFor(raft).offset, 656u);
  EXPECT_EQ(TevStorySettingsFor(floor).offset, 384u);
  EXPECT_EQ(TevStorySettingsFor(*Column(0, 0)).offset, 384u);
}

TEST_F(StoryHelpers, EndReleasesByTheirFlagPairs) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 3, 0);
  struct Case {
    int32_t flags;
    bool i, j;
  } cases[] = {{0, false, false},      {0x4000, true, false}, {0x10000, true, false}, {0x2000, false, true},
               {0x8000, false, true},  {0x6000, true, true},  {0x1000, false, false}, {0x20000, false, false}};
  // Either bit of a pair releases its end: 0x4000 or 0x10000 for end i, 0x2000 or 0x8000 for end
  // j. 0x6000 sets one of each, while the bits on either side, 0x1000 and 0x20000, must release
  // nothing.
  for (const Case& c : cases) {
    beam->stateFlags = c.flags;
    EXPECT_EQ(TevIsEndIReleased(*beam), c.i) << std::hex << c.flags;
    EXPECT_EQ(TevIsEndJReleased(*beam), c.j) << std::hex << c.flags;
    // True when neither end is released, so it holds for 0 and 0x1000 and fails as soon as one bit
    // of either pair is set.
    EXPECT_EQ(TevIsFreeEnded(*beam), !c.i && !c.j) << std::hex << c.flags;
  }
}

}  // namespace
