// The frame of drawn stories, its loads and the end forces written back,
// against hand calculation: the base shear a ribbed floor raises through
// the load stage, the beams' fixed-end values from their loads, the story
// load columns with their eccentricities and basement forces, a
// cantilever column's floor sway and end forces, a second frame run giving
// the same tables, a mechanism that stores nothing, and a box of walls
// standing as panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis/equivalent_static.h"
#include "analysis/frame_analyzer.h"
#include "analysis/load_combinations.h"
#include "design/beam_envelope.h"
#include "design/beam_span_forces.h"
#include "design/frame_sections.h"
#include "design/materials.h"
#include "elements/slab_entity.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/design_stages.h"
#include "stages/frame_builder.h"
#include "structure/beam_entity.h"
#include "structure/member_quantities.h"
#include "structure/point_loads.h"
#include "tests/design/expect_relative.h"
#include "tests/structure/story_fixture.h"

namespace frame_results_test {

namespace P = TevStoryParameter;

TevByteView LoadSettings() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

class FrameLoads : public StoryFixture {
 protected:
  FrameLoads() : savedSettings_(TevSS()) {
    LoadSettings().SetByte(TevMaterials::kAnalysisFlag265, 0);  // no shear deformation
    for (int i = 0; i < 3; ++i) {
      Story(i).SetHeight(3);
      for (double& p : Story(i).parameters) p = 0;
    }
    project_.UpdateElevations();
    project_.analysisMethod = 0;
  }
  ~FrameLoads() override { TevSS() = savedSettings_; }

  std::vector<TevStoryDrawing> Stories(int first, int last) {
    std::vector<TevStoryDrawing> stories;
    for (int i = first; i <= last; ++i) stories.push_back({&Story(i), &Drawing(i)});
    return stories;
  }
  TEV_BEAM_ENTITY* SizedBeam(double x0, double y0, double x1, double y1, double gamma) {
    TEV_BEAM_ENTITY* beam = Beam(x0, y0, x1, y1);
    beam->thickness = 0.3;
    beam->delta = 0.15;
    beam->height = 0.6;
    beam->gammaI = beam->gammaJ = gamma;
    beam->RebuildOutline();
    return beam;
  }

  // The frame stage on story 1 alone, into the given frame or a fresh one.
  bool RunFrame(TevStoryFrame* frame = nullptr) {
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
    if (frame) return TevAnalyzeFrame(context, *frame, Stories(1, 1));
    return TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS()));
  }

  TevFixedAnswers answers_;
  TevStructSettings savedSettings_;
};

}  // namespace frame_results_test

using frame_results_test::FrameLoads;
using frame_results_test::LoadSettings;
namespace P = TevStoryParameter;

// Two stories of one 5 x 4 m bay, a slab of G 300 kg/m² over it on each,
// through the load stage. Made ribbed (ribs 0.1 wide and 0.25 deep every
// 0.5 m along x: eight axes 5 m long), the lower floor weighs 0.1 x 0.25
// x 40 x 2.5 = 2.5 t more. The spectrum is capped at 1 (T0 0.8) and the
// zone, k and importance coefficients are 0.1, 1 and 1, so the base shear
// is 0.1 times the weight and rises by 0.1 x 2.5.
TEST_F(FrameLoads, ARibbedFloorRaisesTheBaseShearByItsRibs) {
  LoadSettings().SetInt(TevMaterials::kSeismicZone, 1);
  LoadSettings().SetDouble(TevMaterials::kMaterial96, 1);
  LoadSettings().SetDouble(TevMaterials::kQuake176, 1);
  LoadSettings().SetDouble(TevMaterials::kMaterial112, 0.8);
  LoadSettings().SetDouble(TevMaterials::kConcreteUnitWeight, 2.5);
  TEV_SLAB_ENTITY* floors[2] = {};
  for (int story = 0; story < 2; ++story) {
    for (const GeoPoint2& c : {GeoPoint2{0, 0}, GeoPoint2{5, 0}, GeoPoint2{5, 4}, GeoPoint2{0, 4}})
      Column(c.x, c.y, 0.4, 0.4, story);
    std::vector<TEV_ENTITY*> beams{Beam(0, 0, 5, 0, story), Beam(5, 0, 5, 4, story), Beam(0, 4, 5, 4, story),
                                   Beam(0, 0, 0, 4, story)};
    Regenerate(story);
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(story), 0, 0, 5, 4, beams);
    slab->ComputeExtents();
    slab->workType = 1;
    slab->deadLoad = 300;
    slab->referenceLines[0] = {0, 1, 0};
    auto& r = slab->ribDoubles;
    r[TEV_RIB_D1] = 0.2, r[TEV_RIB_D2] = 0.4, r[TEV_RIB_W] = 0.1, r[TEV_RIB_H] = 0.25;
    floors[story] = slab;
  }
  const auto baseShear = [this] {
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
    EXPECT_EQ(TevRunLoadStage(context, false, false, false), TevStageResult::Done);
    return TevEquivalentStaticForces(project_, 1, TevSS()).baseShear;
  };
  const double plain = baseShear();
  ASSERT_GT(plain, 0);
  floors[1]->constructionType = TEV_SLAB_RIBBED;
  EXPECT_NEAR(baseShear() - plain, 0.1 * (0.1 * 0.25 * 40 * 2.5), 1e-9);
}

TEST_F(FrameLoads, BeamFixedEndsTakeSelfWeightWallLoadAndPointLoads) {
  Column(0, 0);
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  beam->wallLoad = 500;  // kg/m, given on the beam
  Regenerate();
  GeoSegment2 axis;
  ASSERT_TRUE(beam->GetSegment(&axis));
  const double l = std::hypot(axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y);
  beam->pointLoads.clear();
  TevMergePointLoad(beam->pointLoads, l / 2, 10, 0, 0);  // dead
  TevMergePointLoad(beam->pointLoads, 2, 4, 0, 1);       // live
  TevMergePointLoad(beam->pointLoads, l + 1, 99, 0, 1);  // beyond the span: ignored
  TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
  const double w = TevEntityWeight(TevSS(), *beam) / l + 0.5;
  const double p = 10, b = l - 2;
  const double dead[4] = {w * l * l / 12 + p * l / 8, -w * l * l / 12 - p * l / 8, w * l / 2 + p / 2, w * l / 2 + p / 2};
  const double live[4] = {4 * 2 * b * b / (l * l), -4 * 4 * b / (l * l), 4 * b * b * (6 + b) / (l * l * l),
                          4 * 4 * (2 + 3 * b) / (l * l * l)};
  for (int k = 0; k < 4; ++k) {
    TevExpectRelative(beam->fixedEnd[k], dead[k], "dead " + std::to_string(k));
    TevExpectRelative(beam->fixedEnd[4 + k], live[k], "live " + std::to_string(k));
  }
  // The self weight is the beam's concrete: 2.5 t/m³ over its section.
  EXPECT_NEAR(TevEntityWeight(TevSS(), *beam) / l, 2.5 * 0.3 * 0.6, 0.1 * 2.5 * 0.3 * 0.6);
}

TEST_F(FrameLoads, StoryLoadColumnsCarryEccentricitiesAndBasementForces) {
  Column(0, 0);
  Column(6, 0);
  Column(0, 4);
  Regenerate();
  TevStory& story = Story(1);
  double* p = story.parameters;
  p[P::kQuakeForceX] = 10, p[P::kQuakeForceY] = 20;
  p[P::kWindX] = 3, p[P::kWindY] = 4;
  p[P::kCentreX] = 2, p[P::kCentreY] = 1;
  p[P::kSmallestX] = -1, p[P::kLargestX] = 9;  // ex = 0.5
  p[P::kSmallestY] = 0, p[P::kLargestY] = 4;   // ey = 0.2
  for (int k = 0; k < 4; ++k) p[P::kEarthPressure + k] = 5 + k, p[P::kEarthPressureArm + k] = 0.5 * (k + 1);
  p[P::kDeadWeight] = 90;
  struct Case {
    int limit;
    double basement;  // Ao I W 2/3 = 0.4 x 1 x 90 x 2/3 for story number 1 within the limit
  };
  for (const Case c : {Case{-1, 0}, Case{1, 24}}) {
    LoadSettings().SetInt(TevMaterials::kEquivalentLoadStoryLimit, c.limit);
    TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
    TEV_FRAME_ANALYZER& frame = built.model;
    // The whole project in its order: the story's level is 2 of 3.
    std::vector<TevStoryDrawing> stories = {{&Story(0), nullptr}, {&story, &Drawing(1)}, {&Story(2), nullptr}};
    ASSERT_TRUE(TevPrepareFrameModel(built, stories));
    ASSERT_TRUE(frame.MakeMatrices());
    TevFillStoryLoads(built);
    frame.PutFloorLoads();
    int32_t x, y, r;
    frame.GetStoryDofs(2, &x, &y, &r);
    ASSERT_TRUE(x && y && r);
    const double b = c.basement;
    const double expected[18][3] = {
        {10, 0, -(1 + 0.2) * 10}, {10, 0, -(1 - 0.2) * 10}, {0, 20, (2 + 0.5) * 20}, {0, 20, (2 - 0.5) * 20},
        {0, 0, 0},  {0, 0, 0},
        {3, 0, -(1 + 0.2) * 3},   {3, 0, -(1 - 0.2) * 3},   {0, 4, (2 + 0.5) * 4},   {0, 4, (2 - 0.5) * 4},
        {5, 0, -5 * 0.5},         {6, 0, -6 * 1.0},         {0, 7, 7 * 1.5},         {0, 8, 8 * 2.0},
        {b, 0, -(1 + 0.2) * b},   {b, 0, -(1 - 0.2) * b},   {0, b, (2 + 0.5) * b},   {0, b, (2 - 0.5) * b},
    };
    for (int column = 1; column <= 18; ++column) {
      const std::string what = "limit " + std::to_string(c.limit) + " column " + std::to_string(column);
      TevExpectRelative(*frame.loadMatrix->At(x, column), expected[column - 1][0], what + " x");
      TevExpectRelative(*frame.loadMatrix->At(y, column), expected[column - 1][1], what + " y");
      TevExpectRelative(*frame.loadMatrix->At(r, column), expected[column - 1][2], what + " rotation");
    }
  }
}

TEST_F(FrameLoads, CondensedFloorStiffnessOfACantileverIsThreeEIOverHCubed) {
  // The floor stiffness the modal search runs on, from one column of
  // 40 x 40 C20 and 3 m: 3 E I / h^3, whether or not an empty story stands
  // beside it in the run.
  Column(0, 0);
  Regenerate();
  const double e = 10 * (10270 * std::sqrt(200.0) + 140000), i = std::pow(0.4, 4) / 12;
  const double expected = 3 * e * i / 27;
  struct Case {
    const char* what;
    int first, last;
  };
  for (const Case& c : {Case{"its story alone", 1, 1}, Case{"an empty story above", 0, 1},
                        Case{"an empty story below", 1, 2}}) {
    std::unique_ptr<TEV_MATRIX> kx, ky;
    const int n = c.last - c.first + 1;
    ASSERT_TRUE(TevCondenseStoryStiffness(Stories(c.first, c.last), TevDesignFrameSections(TevSS()), TevSS(), n, &kx, &ky)) << c.what;
    double largest = 0;
    for (int a = 1; a <= n; ++a) largest = std::max(largest, *kx->At(a, 1));
    TevExpectRelative(largest, expected, c.what, 1e-6);
  }
}

TEST_F(FrameLoads, CantileverColumnSwayAndEndForces) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  Regenerate();
  Story(1).parameters[P::kQuakeForceX] = 10;
  ASSERT_TRUE(RunFrame());
  // P L³ / (3 E I), C20: E = 10 (10270 sqrt(200) + 140000).
  const double e = 10 * (10270 * std::sqrt(200.0) + 140000), i = std::pow(0.4, 4) / 12;
  TevExpectRelative(Story(1).loadCaseValues[0][0], 10 * 27 / (3 * e * i), "E1 sway", 1e-6);
  TevExpectRelative(Story(1).loadCaseValues[0][1], 10 * 27 / (3 * e * i), "E2 sway", 1e-6);
  EXPECT_NEAR(Story(1).loadCaseValues[1][0], 0, 1e-12);
  // End i (the bottom): shear 10 along axis 1 and moment 30 about axis 3;
  // end j: the same shear, no moment.
  EXPECT_NEAR(std::fabs(column->GetResult(0, 0)), 10, 1e-5);
  EXPECT_NEAR(std::fabs(column->GetResult(5, 0)), 30, 3e-5);
  EXPECT_NEAR(std::fabs(column->GetResult(6, 0)), 10, 1e-5);
  EXPECT_NEAR(column->GetResult(11, 0), 0, 1e-5);
  EXPECT_NEAR(column->GetResult(0, 0) + column->GetResult(6, 0), 0, 1e-5) << "the two end shears balance";
  // G: the column's own weight, 0.16 m² x 3 m x 2.5 t/m³, down its axis.
  // Every case reads tension positive at both ends (the end-i sign
  // turned), the dead load as the earthquakes: the design and the
  // foundations turn it over for a compression or a downward load.
  EXPECT_NEAR(column->GetResult(1, 4), -1.2, 1e-5);
  EXPECT_NEAR(column->GetResult(7, 4), -1.2, 1e-5);
  EXPECT_NEAR(column->GetResult(0, 4), 0, 1e-5);
  // Y cases carry nothing in X.
  EXPECT_NEAR(column->GetResult(0, 2), 0, 1e-5);
}

TEST_F(FrameLoads, PortalUnderABeamLoadPressesItsColumnsAndLeansAwayFromTheLoad) {
  // Two 0.4 x 0.4 columns 6 m apart, a 0.3 x 0.6 beam, the members
  // weightless, 10 t on the beam at a from its end at x = 0. By hand: the
  // two columns carry the 10 t between them in compression (positive in
  // the vertical-load cases, as the design reads them) and the beam
  // presses its two supports down by as much. With the load in the middle
  // nothing sways and each column, held at its foot, bends with half its
  // top moment at the foot. With the load nearer one column its joint
  // turns more and the braced frame would push its brace the other way:
  // the floor moves away from the load (the frame leans away from the
  // loaded side, as CalculiX has it for the frame of several bays).
  struct Case {
    double a;
    int kind;  // 0 dead (G), 1 live (Q)
    int sway;  // the sign of the floor's x movement
    const char* what;
  };
  const Case cases[] = {
      {3, 0, 0, "G in the middle"},
      {2, 0, 1, "G nearer x = 0"},
      {4, 0, -1, "G nearer x = 6"},
      {2, 1, 1, "Q nearer x = 0"},
  };
  LoadSettings().SetDouble(TevMaterials::kConcreteUnitWeight, 0);
  TEV_COLUMN_ENTITY* left = Column(0, 0);
  TEV_COLUMN_ENTITY* right = Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  beam->wallLoad = 0;
  Regenerate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    beam->pointLoads.clear();
    TevMergePointLoad(beam->pointLoads, c.a, 10, 0, c.kind);
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
    TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
    ASSERT_TRUE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));
    const int q = 4 + c.kind;
    for (TEV_COLUMN_ENTITY* column : {left, right}) {
      EXPECT_LT(column->GetResult(1, q), 0) << "compression at the foot, tension positive";
      EXPECT_NEAR(column->GetResult(1, q), column->GetResult(7, q), 1e-5) << "the same along the column";
    }
    EXPECT_NEAR(left->GetResult(1, q) + right->GetResult(1, q), -10, 1e-4);
    EXPECT_NEAR(beam->results.GetResult(2, q) + beam->results.GetResult(8, q), 10, 1e-4) << "the supports push up";
    const double sway = Story(1).loadCaseValues[0][q];
    if (c.sway == 0) {
      EXPECT_NEAR(sway, 0, 1e-12);
      EXPECT_NEAR(left->GetResult(1, q), -5, 1e-4);
      for (TEV_COLUMN_ENTITY* column : {left, right}) {
        EXPECT_GT(std::fabs(column->GetResult(11, q)), 0.1) << "the beam bends the column";
        EXPECT_NEAR(std::fabs(column->GetResult(5, q)), std::fabs(column->GetResult(11, q)) / 2, 1e-4);
      }
    } else {
      EXPECT_GT(sway * c.sway, 1e-7);
    }
  }
}

TEST_F(FrameLoads, SecondRunGivesTheSameTables) {
  Column(0, 0);
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 0.5);  // partly fixed ends: the correction applies
  Regenerate();
  Story(1).parameters[P::kQuakeForceX] = 10;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
  const auto stored = beam->fixedEnd;
  ASSERT_TRUE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));
  const TevMemberResultTable first = beam->results;
  EXPECT_NE(first.GetResult(3, 4), 0) << "the dead load bends the beam";
  ASSERT_TRUE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));
  EXPECT_EQ(beam->fixedEnd, stored) << "the stored end values stay as the load stage wrote them";
  EXPECT_EQ(std::memcmp(&first, &beam->results, sizeof first), 0);
}

TEST_F(FrameLoads, MechanismStoresNothing) {
  // Two beams meeting without any column float: the frame is a mechanism.
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  Regenerate();
  for (int c = 0; c < TEV_RESULT_COLUMNS; ++c) beam->results.SetResult(0, c, 7);
  Story(1).loadCaseValues[0][4] = 7;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
  EXPECT_FALSE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));
  for (int c = 0; c < TEV_RESULT_COLUMNS; ++c) EXPECT_EQ(beam->results.GetResult(0, c), 7);
  EXPECT_EQ(Story(1).loadCaseValues[0][4], 7);
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, TEV_STR_FRAME_MECHANISM);
}

TEST_F(FrameLoads, AStiffnessThatIsNotANumberStoresNothing) {
  // A story of no height, which the model check refuses: its columns'
  // stiffness divides by a length of 0. Run without the check, the frame
  // names the first such column and stores nothing: tables, floor
  // displacements and shear-share factors stay as a former run left them.
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  column->SetEntityId("S5");
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  Regenerate();
  Story(1).SetHeight(0);
  project_.UpdateElevations();
  for (int c = 0; c < TEV_RESULT_COLUMNS; ++c) column->SetResult(0, c, 7), beam->results.SetResult(0, c, 7);
  Story(1).loadCaseValues[0][4] = 7;
  Story(1).factors[0] = 0.9;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
  bool refused = false;
  EXPECT_FALSE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS()), {}, &refused));
  EXPECT_TRUE(refused);
  for (int c = 0; c < TEV_RESULT_COLUMNS; ++c) {
    EXPECT_EQ(column->GetResult(0, c), 7) << c;
    EXPECT_EQ(beam->results.GetResult(0, c), 7) << c;
  }
  EXPECT_EQ(Story(1).loadCaseValues[0][4], 7);
  EXPECT_EQ(Story(1).factors[0], 0.9);
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, TEV_STR_MEMBER_NOT_FINITE);
  EXPECT_NE(answers_.Notices()[0].text.find("S5-1. KAT"), std::string::npos) << answers_.Notices()[0].text;
}

TEST_F(FrameLoads, SplitColumnKeepsItsEndsAndWeighsOnce) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  beam->elevation = -1.2;  // frames in 1.2 m below the floor: both columns split
  Regenerate();
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
  ASSERT_TRUE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));
  // G: the column's own 1.2 t rides down the whole column; the beam's end
  // reaction joins it below the beam only (the frame is symmetric).
  const double weight = 0.16 * 3 * 2.5, reaction = beam->fixedEnd[2];
  ASSERT_GT(reaction, 0);
  EXPECT_NEAR(std::fabs(column->GetResult(7, 4)), weight, 1e-4) << "top of the upper part";
  EXPECT_NEAR(std::fabs(column->GetResult(1, 4)), weight + reaction, 1e-4) << "bottom of the lower part";
}

TEST_F(FrameLoads, PanelBoxSwaysOnItsWallsInPlaneAndCarriesItsWeightAndLoads) {
  // Four walls 6 m long, 0.2 m thick, round the plan origin; the wall at
  // y = -3 drawn in two pieces, with a 2 t dead point load 1 m into its
  // second piece (4 m along the chain).
  auto panel = [&](double x0, double y0, double x1, double y1) {
    TEV_BEAM_ENTITY* p = Beam(x0, y0, x1, y1, 1, TEV_BEAM_SUBTYPE_PANEL);
    p->thickness = 0.2, p->delta = 0.1, p->height = 3, p->elevation = 0;
    p->RebuildOutline();
    return p;
  };
  TEV_BEAM_ENTITY* south = panel(-3, -3, 0, -3);
  TEV_BEAM_ENTITY* southEnd = panel(0, -3, 3, -3);
  TEV_BEAM_ENTITY* north = panel(-3, 3, 3, 3);
  TEV_BEAM_ENTITY* west = panel(-3, -3, -3, 3);
  panel(3, -3, 3, 3);
  TevMergePointLoad(southEnd->pointLoads, 1, 2, 0, 0);
  Regenerate();
  Story(1).parameters[P::kQuakeForceX] = 10;
  TevStoryFrame frame(0, TevDesignFrameSections(TevSS()), TevSS());
  ASSERT_TRUE(RunFrame(&frame));

  // The vertical members: one per chain, keyed by the first piece's handle.
  int verticals = 0;
  for (auto& member : frame.model.members) {
    if (member->subkind != TEV_FRAME_PANEL_COLUMN) continue;
    ++verticals;
    ASSERT_NE(frame.Entity(*member), nullptr);
    EXPECT_EQ(member->key, frame.Entity(*member)->handle + TEV_FRAME_PANEL_KEY);
    EXPECT_NE(frame.Entity(*member), southEnd) << "the chain stands on its first piece";
    EXPECT_EQ(member->i2, 1e-6) << "a wall is stiff in its plane only";
    EXPECT_NEAR(member->length, 3, 1e-12);
  }
  EXPECT_EQ(verticals, 4);

  // The chain's point load as on a 6 m span fixed at both ends: P a b² / L²
  // and -P a² b / L² with a = 4, b = 2; the end forces balance P.
  const double mi = 2.0 * 4 * 4 / 36, mj = -2.0 * 16 * 2 / 36;
  EXPECT_NEAR(south->fixedEnd[0], mi, 1e-12);
  EXPECT_NEAR(south->fixedEnd[1], mj, 1e-12);
  EXPECT_NEAR(south->fixedEnd[2], 2.0 * 2 / 6 + (mi + mj) / 6, 1e-12);
  EXPECT_NEAR(south->fixedEnd[3], 2.0 * 4 / 6 - (mi + mj) / 6, 1e-12);
  EXPECT_EQ(south->fixedEnd[4] + south->fixedEnd[5] + south->fixedEnd[6] + south->fixedEnd[7], 0);

  // E1 at the origin, no torsion: the two walls along x share it, each a
  // cantilever of I = 0.2 x 6³ / 12; the walls along y barely resist.
  const double e = 10 * (10270 * std::sqrt(200.0) + 140000), i = 0.2 * 216 / 12;
  TevExpectRelative(Story(1).loadCaseValues[0][0], 10 * 27 / (3 * e * 2 * i), "E1 sway", 1e-6);
  EXPECT_NEAR(Story(1).loadCaseValues[2][0], 0, 1e-12) << "no twist";
  for (TEV_BEAM_ENTITY* wall : {south, north}) {
    EXPECT_NEAR(std::fabs(wall->results.GetResult(2, 0)), 5, 1e-4) << "shear across the wall's axis 3";
    EXPECT_NEAR(std::fabs(wall->results.GetResult(3, 0)), 15, 1e-4) << "bottom moment";
    EXPECT_NEAR(wall->results.GetResult(9, 0), 0, 1e-4) << "no moment at the free top";
  }
  EXPECT_NEAR(west->results.GetResult(0, 0), 0, 1e-4);
  EXPECT_NEAR(west->results.GetResult(3, 0), 0, 1e-4);
  for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row) EXPECT_EQ(southEnd->results.GetResult(row, 4), 0) << row;

  // G down each wall: its own 6 x 0.2 x 3 x 2.5 = 9 t, the loaded one also
  // the point load's two end forces.
  EXPECT_NEAR(std::fabs(north->results.GetResult(1, 4)), 9, 1e-4);
  EXPECT_NEAR(std::fabs(south->results.GetResult(1, 4)), 11, 1e-4);
  EXPECT_NEAR(std::fabs(south->results.GetResult(7, 4)), 11, 1e-4);
}

TEST_F(FrameLoads, ColumnsOffThePlanOriginShareTheShearWithoutTheFloorMoment) {
  // Two equal cantilever columns placed point-symmetric about the origin:
  // E1 at the origin twists nothing, each column takes half of 10 t. The
  // floor's moment about the origin (5 t at 3 m on each) is no shear.
  TEV_COLUMN_ENTITY* columns[2] = {Column(3, 3), Column(-3, -3)};
  Regenerate();
  Story(1).parameters[P::kQuakeForceX] = 10;
  ASSERT_TRUE(RunFrame());
  EXPECT_NEAR(Story(1).loadCaseValues[2][0], 0, 1e-12) << "no twist";
  for (TEV_COLUMN_ENTITY* column : columns) {
    EXPECT_NEAR(std::fabs(column->GetResult(0, 0)), 5, 1e-5) << "shear along x at the foot";
    EXPECT_NEAR(std::fabs(column->GetResult(6, 0)), 5, 1e-5) << "shear along x at the top";
    EXPECT_NEAR(column->GetResult(2, 0), 0, 1e-5) << "none across";
    EXPECT_NEAR(std::fabs(column->GetResult(5, 0)), 15, 2e-5) << "foot moment";
    EXPECT_NEAR(column->GetResult(4, 0), 0, 1e-5) << "no torsion";
  }
}

TEST_F(FrameLoads, PortalUnderGravityStoresTheSignsTheDesignReadsAndHogsAtBothSupports) {
  // The portal of the span-moment test under 10 t of dead load in the
  // middle, no self weight. By hand (slope-deflection, see above): each
  // column carries 5 t in compression, each support pushes the beam up by
  // 5 t, and the beam's faces hog by 8.5 kc / (kc + kb) - 5 x 0.2 = 4.0655
  // tm. Every load case is kept in one convention: tension positive, the
  // moment at end i sagging positive and at end j turned over, so the
  // envelope puts top steel over both supports and bottom steel in the
  // span under the gravity combination 1.4 G + 1.6 Q alone.
  LoadSettings().SetDouble(TevMaterials::kConcreteUnitWeight, 0);
  LoadSettings().SetByte(TevMaterials::kAnalysisFlag264, 0);
  LoadSettings().SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_BARS, 420);
  TEV_COLUMN_ENTITY* left = Column(0, 0);
  TEV_COLUMN_ENTITY* right = Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  beam->wallLoad = 0;
  Regenerate();
  TevMergePointLoad(beam->pointLoads, 3, 10, 0, 0);
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
  ASSERT_TRUE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));

  const double kc = 4 * std::pow(0.4, 4) / 12 / 3, kb = 2 * 0.3 * std::pow(0.6, 3) / 12 / 5.6;
  const double face = 8.5 * kc / (kc + kb) - 5 * 0.2;
  const int g = TevLoadCase::kG;
  for (TEV_COLUMN_ENTITY* column : {left, right}) {
    EXPECT_NEAR(column->GetResult(1, g), -5, 1e-4) << "compression at the foot reads negative";
    EXPECT_NEAR(column->GetResult(7, g), -5, 1e-4) << "and at the top";
  }
  EXPECT_NEAR(beam->results.GetResult(2, g), 5, 1e-4) << "the support at end i pushes up";
  EXPECT_NEAR(beam->results.GetResult(8, g), 5, 1e-4) << "the support at end j pushes up";
  TevExpectRelative(beam->results.GetResult(3, g), -face, "end i hogs", 1e-3);
  TevExpectRelative(beam->results.GetResult(9, g), face, "end j hogs, turned over", 1e-3);

  beam->spanMoment = TevBeamSpanForces(TevSS(), *beam, {0.2, 0}, {5.8, 0}).spanMoment;
  TevDesignBeamEnvelope(TevSS(), project_, *beam, beam->designExtremes);
  const TevDesignExtremes& r = beam->designExtremes;
  EXPECT_GT(r[TEV_EXTREME_TOP_END0].value, 0) << "top steel over end i";
  EXPECT_GT(r[TEV_EXTREME_TOP_END1].value, 0) << "top steel over end j";
  EXPECT_EQ(r[TEV_EXTREME_BOTTOM_END0].value, 0);
  EXPECT_EQ(r[TEV_EXTREME_BOTTOM_END1].value, 0);
  TevExpectRelative(r[TEV_EXTREME_TOP_END0].force, -1.4 * face, "end i design moment", 1e-3);
  TevExpectRelative(r[TEV_EXTREME_TOP_END1].force, -1.4 * face, "end j design moment", 1e-3);
  EXPECT_GT(r[TEV_EXTREME_BOTTOM_SPAN].value, 0) << "bottom steel in the span";
  EXPECT_EQ(r[TEV_EXTREME_TOP_SPAN].value, 0);
}

TEST_F(FrameLoads, PortalBeamSpanMomentFromTheFrameTables) {
  // The portal above with 10 t in the middle of the drawn 6 m beam, walked
  // from the column faces (0.2 m from the nodes, the flexible 5.6 m between
  // them) as the beam design walks it. By hand: the fixed-end values over
  // the drawn length, P L / 8 = 7.5 tm and P / 2 = 5 t, act at the faces,
  // 7.5 + 5 x 0.2 = 8.5 tm at the node. Nothing sways and the joints turn
  // alike and opposite: the column resists 4 E Ic / h (Ic = 0.4^4 / 12,
  // h = 3), the beam 2 E Ib / 5.6 (Ib = 0.3 x 0.6^3 / 12), so the column
  // takes 8.5 kc / (kc + kb) = 5.0655 tm and the beam's face keeps
  // 5.0655 - 5 x 0.2 = 4.0655 tm. Under the load, 2.8 m from the face:
  // 5 x 2.8 - 4.0655 = 9.934 tm sagging, positive as the section design reads it,
  // times the case's factor.
  struct Case {
    int kind;  // 0 dead (G), 1 live (Q)
    double factor;
    const char* what;
  };
  const Case cases[] = {{0, 1.4, "G"}, {1, 1.6, "Q"}};
  LoadSettings().SetDouble(TevMaterials::kConcreteUnitWeight, 0);
  LoadSettings().SetByte(TevMaterials::kAnalysisFlag264, 0);  // no wall load on beams
  Column(0, 0);
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = SizedBeam(0, 0, 6, 0, 1);
  beam->wallLoad = 0;
  Regenerate();
  const double kc = 4 * std::pow(0.4, 4) / 12 / 3, kb = 2 * 0.3 * std::pow(0.6, 3) / 12 / 5.6;
  const double face = 8.5 * kc / (kc + kb) - 5 * 0.2;
  const double sagging = 5 * 2.8 - face;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    beam->pointLoads.clear();
    TevMergePointLoad(beam->pointLoads, 3, 10, 0, c.kind);
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
    TevComputeBeamFixedEndForces(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS());
    ASSERT_TRUE(TevAnalyzeFrame(context, Stories(1, 1), TevDesignFrameSections(TevSS())));
    const TevBeamSpanValues span = TevBeamSpanForces(TevSS(), *beam, {0.2, 0}, {5.8, 0});
    TevExpectRelative(span.spanMoment, c.factor * sagging, "span moment", 1e-3);
    EXPECT_NEAR(span.spanPosition, 2.8, 1e-6);
  }
}
