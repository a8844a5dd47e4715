// The member design of the frame stage on a frame of 30 stories of 10 × 10
// bays (11 × 11 columns of 40 × 40 and 220 beams of 30 × 60 per story),
// beside the band solve of that frame in the same run: the design pass
// should cost within half of the solve.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "design/frame_sections.h"
#include "design/member_design.h"
#include "elements/element_kinds.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/frame_builder.h"
#include "stages/frame_results.h"
#include "structure/structure_kinds.h"
#include "tests/structure/placed_members.h"

namespace {

constexpr int kStories = 30;
constexpr int kBays = 10;
constexpr double kBay = 5;

struct Building {
  TevProject project{"Bina"};
  std::vector<TevStoryDrawing> stories;
};

Building& TallFrame() {
  static Building* building = [] {
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevBuildStructSettings(TevSS());
    auto* b = new Building;
    for (int s = 0; s < kStories; ++s) b->project.InsertStory(0);
    b->project.RenumberStories();
    b->project.UpdateElevations();
    b->project.analysisMethod = 0;
    for (int s = 0; s < kStories; ++s) {
      TevStory* story = b->project.GetStory(s);
      story->LoadDrawing();
      TevDrawing& d = *story->Drawing();
      for (int i = 0; i <= kBays; ++i)
        for (int j = 0; j <= kBays; ++j) TevPlaceColumn(d, i * kBay, j * kBay, 0.4, 0.4);
      for (int i = 0; i <= kBays; ++i)
        for (int j = 0; j < kBays; ++j)
          for (auto [x0, y0, x1, y1] : {std::array<double, 4>{i * kBay, j * kBay, i * kBay, (j + 1) * kBay},
                                       std::array<double, 4>{j * kBay, i * kBay, (j + 1) * kBay, i * kBay}}) {
            TEV_BEAM_ENTITY* beam = TevPlaceBeam(d, x0, y0, x1, y1);
            beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
            beam->gammaI = beam->gammaJ = 1;
            beam->RebuildOutline();
            beam->AttachToNodes();
          }
      story->parameters[TevStoryParameter::kQuakeForceX] = 10;
      b->stories.push_back({story, &d});
    }
    TevComputeBeamFixedEndForces(b->stories, TevDesignFrameSections(TevSS()), TevSS());
    return b;
  }();
  return *building;
}

// The floor: the frame's model, assembly and band solve.
void BM_TallFrameBandSolve(benchmark::State& state) {
  Building& b = TallFrame();
  for (auto _ : state) {
    TevStoryFrame frame(0, TevDesignFrameSections(TevSS()), TevSS());
    benchmark::DoNotOptimize(TevSolveFrame(frame, b.stories).ok);
  }
}

void BM_TallFrameMemberDesign(benchmark::State& state) {
  Building& b = TallFrame();
  TevFixedAnswers answers;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{b.project, answers, progress, drawings, TevSS()};
  // The frame stage without its passes: the end forces the design reads.
  TevStoryFrame frame(0, TevDesignFrameSections(TevSS()), TevSS());
  if (!TevSolveFrame(frame, b.stories).ok) return state.SkipWithError("the frame was not solved");
  TevStoreFrameResults(context, frame, {});
  for (auto _ : state) TevDesignFrameMembers(TevSS(), frame.model, frame.entities, frame.stories, b.project);
}

}  // namespace

BENCHMARK(BM_TallFrameBandSolve)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TallFrameMemberDesign)->Unit(benchmark::kMillisecond)->Iterations(1);
