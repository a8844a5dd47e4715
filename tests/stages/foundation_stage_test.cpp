// The foundation stage as the driver runs it on a story: the grid with
// its design, the tie beams designed even when nothing loads the grid, and
// what is not analysed yet said on the prompt line; single footings
// analysed on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/prompt_line.h"
#include "design/materials.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/foundation_stage.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/analysis/foundation_grid_fixture.h"

namespace foundation_stage_test {

class FoundationStage : public FoundationGridFixture {
 protected:
  FoundationStage() {
    previous_ = TevSetPromptSink([this](const std::string& text) { prompts_.push_back(text); });
  }
  ~FoundationStage() override { TevSetPromptSink(previous_); }

  void RunStage(TevStructSettings& settings = TevSS()) {
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevFixedAnswers answers;
    TevAnalysisContext context{project_, answers, progress, drawings, settings};
    const TevStoryDrawing story{&Story(1), &Drawing()};
    TevRunFoundationGrid(context, story);
    TevRunSingleFootings(context, story);
  }

  // A 6 m strip between two columns, a tie beam from the first.
  struct TiedStrip {
    TEV_FOUNDATION_ENTITY* strip;
    TEV_COLUMN_ENTITY* columns[2];
    TEV_BEAM_ENTITY* tie;
  };
  TiedStrip PlaceTiedStrip() {
    TiedStrip placed{Strip(0, 6), {Column(0, 0), Column(6, 0)}, nullptr};
    placed.tie = TevPlaceTieBeam(Drawing(), 0, 0, 0, 5);
    return placed;
  }
  // The foot forces the frame run leaves: 50 t dead load, 20 t live.
  static void LoadFoot(TEV_COLUMN_ENTITY* column) { column->SetResult(1, 4, -50), column->SetResult(1, 5, -20); }

  std::vector<std::string> prompts_;
  TevPromptSink previous_;
};

TEST_F(FoundationStage, LoadedStripsAreDesignedWithTheirFlangePlatesAnalysed) {
  const TiedStrip placed = PlaceTiedStrip();
  TEV_FOUNDATION_ENTITY* f = placed.strip;
  TEV_BEAM_ENTITY* tie = placed.tie;
  Regenerate();
  for (TEV_COLUMN_ENTITY* c : placed.columns) LoadFoot(c);
  RunStage();
  EXPECT_GT(f->resultArrays.Count(), 0);
  EXPECT_GT(f->rebar.beam.stirrupDiameter, 0);
  EXPECT_GT(f->rebar.slabDiameter, 0);
  EXPECT_GT(f->rebar.beam.spanTop.count, 0);
  EXPECT_GT(tie->rebar.stirrupDiameter, 0);
  // The flange plates are analysed: nothing is left to say.
  EXPECT_TRUE(prompts_.empty());
}

TEST_F(FoundationStage, NothingLoadedStillDesignsTheTieBeamsAndAnalysesTheFootings) {
  Strip(0, 6);
  TEV_BEAM_ENTITY* tie = TevPlaceTieBeam(Drawing(), 10, 0, 10, 5);
  TEV_COLUMN_ENTITY* column = Column(20, 0);
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
  footing->width = footing->height = 2;
  ASSERT_TRUE(footing->PlaceUnder(column));
  footing->AssignHandle();
  Drawing().AddEntity(footing);
  footing->OnAdded();
  Regenerate();
  RunStage();
  EXPECT_GT(tie->rebar.stirrupDiameter, 0);
  // The footing's own weight settles it in the dead load case and it gets
  // its bars; with no raft there is nothing left to name.
  EXPECT_GT(footing->GetResult(0, 4), 0);
  EXPECT_EQ(footing->GetResult(0, 5), 0);
  EXPECT_GT(footing->rebar.fields[0], 0);
  EXPECT_TRUE(prompts_.empty());
}

TEST_F(FoundationStage, FlangePlatesFillEveryStationOfTheLoadedStrips) {
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  TEV_COLUMN_ENTITY* a = Column(0, 0);
  TEV_COLUMN_ENTITY* b = Column(6, 0);
  Regenerate();
  for (TEV_COLUMN_ENTITY* c : {a, b}) c->SetResult(1, 5, -20);
  RunStage();
  const int n = FoundationBeams().Int(TevFoundationBeamDesign::kDesign80);
  ASSERT_EQ(f->resultArrays.Count(), n + 1);
  // The live case pushes the strip down; symmetric loads, symmetric
  // plate: the two edges settle alike, and so do the two stem faces.
  for (int k = 0; k <= n; ++k) {
    const double edge = f->resultArrays.Array(0, 5)[k], axis = f->resultArrays.Array(4, 5)[k];
    EXPECT_GT(axis, 0) << k;
    EXPECT_NEAR(f->resultArrays.Array(3, 5)[k], edge, 1e-9 * std::fabs(axis)) << k;
    EXPECT_NEAR(f->resultArrays.Array(1, 5)[k], f->resultArrays.Array(2, 5)[k], 1e-9 * std::fabs(axis)) << k;
  }
}

// What a stage run leaves on a strip, its tie beam and a footing: the
// grid's end forces, the flange plate's stations, the bars and the
// footing's settlements and bars.
std::vector<double> Outcome(const TEV_FOUNDATION_ENTITY& f, int stations, const TEV_BEAM_ENTITY& tie,
                            const TEV_SINGULAR_FOUNDATION_ENTITY& footing) {
  std::vector<double> out;
  for (int row = 0; row < 7; ++row)
    for (int c = 0; c < 14; ++c) out.push_back(f.GetResult(row, c));
  for (int line = 0; line < 5; ++line)
    for (int c : {4, 5})
      for (int k = 0; k <= stations; ++k) out.push_back(f.resultArrays.Array(line, c)[k]);
  const TevBeamRebar& b = f.rebar.beam;
  out.insert(out.end(), {1.0 * b.spanTop.count, 1.0 * b.spanTop.diameter, 1.0 * b.spanBottomCount,
                         1.0 * b.spanBottomDiameter, 1.0 * b.stirrupDiameter, 1.0 * b.stirrupSpacing,
                         f.rebar.slabSteel, 1.0 * f.rebar.slabDiameter, 1.0 * f.rebar.slabSpacing});
  out.insert(out.end(), {1.0 * tie.rebar.spanTop.count, 1.0 * tie.rebar.spanTop.diameter,
                         1.0 * tie.rebar.stirrupDiameter, 1.0 * tie.rebar.stirrupSpacing});
  for (int row = 0; row < 12; ++row)
    for (int c : {4, 5}) out.push_back(footing.GetResult(row, c));
  for (uint8_t byte : footing.rebar.fields) out.push_back(byte);
  return out;
}

// The stage reads the settings of its context. A run with a block of its
// own (stronger concrete and steel, stiffer soil, built here) gives what
// the same run gives with the program's settings holding that block, not
// what the program's settings give, and leaves them as they were.
TEST_F(FoundationStage, ARunWithASettingsBlockOfItsOwnFollowsThatBlock) {
  const TiedStrip placed = PlaceTiedStrip();
  TEV_FOUNDATION_ENTITY* f = placed.strip;
  TEV_BEAM_ENTITY* tie = placed.tie;
  TEV_COLUMN_ENTITY* alone = Column(20, 0);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = PlaceFooting(alone, 2, 2, 0.5);
  Regenerate();
  for (TEV_COLUMN_ENTITY* c : {placed.columns[0], placed.columns[1], alone}) LoadFoot(c);
  const int stations = FoundationBeams().Int(TevFoundationBeamDesign::kDesign80);

  TevStructSettings own = TevSS();
  TevByteView materials = TevStructSubView(own, TevStructSub::kMaterials);
  for (TevConcreteSlot slot : {TEV_CONCRETE_FOUNDATIONS, TEV_CONCRETE_FOOTINGS})
    materials.SetInt(TevMaterials::kConcreteColumns + 4 * slot, 35);
  for (TevSteelSlot slot : {TEV_STEEL_FOUNDATION_BARS, TEV_STEEL_FOOTING_BARS, TEV_STEEL_FOUNDATION_STIRRUPS})
    materials.SetInt(TevMaterials::kSteelClasses + 4 * slot, 500);
  materials.SetDouble(TevMaterials::kAnalysis240, 3 * materials.Double(TevMaterials::kAnalysis240));
  const TevStructSettings program = TevSS();

  RunStage();
  const std::vector<double> programs = Outcome(*f, stations, *tie, *footing);
  RunStage(own);
  const std::vector<double> owns = Outcome(*f, stations, *tie, *footing);
  EXPECT_TRUE(TevSS() == program) << "the run wrote into the program's settings";
  EXPECT_NE(owns, programs) << "the block changed nothing";

  TevSS() = own;
  RunStage();
  EXPECT_EQ(Outcome(*f, stations, *tie, *footing), owns);
}

}  // namespace foundation_stage_test
