// The full analysis of generated buildings, from the loads to the design:
// a 0.4 x 0.4 column on every node of a square grid of 5 m bays, a beam
// along every edge, a 0.12 m slab in every bay on its four beams, and
// continuous foundations under the beams of the lowest story; 3 m stories,
// the equivalent static method. Each building is run through once by the
// full run (the time reported) and once stage by stage with the same
// work, whose times and shares of their sum are the counters (load_s,
// quake_s, frame_s, foundation_s, raft_s and *_share); then the slab stage
// of every story (slab_stage_s), a command of its own.
//
// Goals, as ratios within one run: one story of 15 x 15 bays (9x the
// members of 5 x 5) within 15x the time of 5 x 5; ten stories of 10 x 10
// bays within 10x the time of one story of 10 x 10.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/structure_kinds.h"
#include "tests/structure/placed_members.h"

namespace {

constexpr double kBay = 5;

struct Building {
  TevProject project{"Bina"};
};

// The building of `stories` stories of bays x bays; stories are listed top
// first, so the lowest is the last.
std::unique_ptr<Building> Generate(int stories, int bays) {
  auto b = std::make_unique<Building>();
  TevProject& project = b->project;
  project.SetFormworkMode();
  project.analysisMethod = 0;
  while (project.StoryCount() < stories) project.InsertStory(0);
  project.RenumberStories();
  for (int s = 0; s < stories; ++s) project.GetStory(s)->SetHeight(3);
  project.UpdateElevations();
  int number = 0;
  auto name = [&](TEV_ENTITY* e, const char* prefix) { e->SetEntityId(prefix + std::to_string(++number)); };
  for (int s = 0; s < stories; ++s) {
    TevStory& story = *project.GetStory(s);
    story.LoadDrawing();
    TevDrawing& d = *story.Drawing();
    const bool lowest = s == stories - 1;
    for (int i = 0; i <= bays; ++i)
      for (int j = 0; j <= bays; ++j) name(TevPlaceColumn(d, i * kBay, j * kBay), "S");
    // beams[i][j][0] runs along x from node (i, j), [1] along y.
    std::vector<std::vector<std::array<TEV_BEAM_ENTITY*, 2>>> beams(bays + 1,
                                                                  std::vector<std::array<TEV_BEAM_ENTITY*, 2>>(bays + 1));
    for (int i = 0; i <= bays; ++i)
      for (int j = 0; j <= bays; ++j) {
        const double x = i * kBay, y = j * kBay;
        if (i < bays) {
          name(beams[i][j][0] = TevPlaceBeam(d, x, y, x + kBay, y), "K");
          if (lowest) name(TevPlaceStripFoundation(d, x, y, x + kBay, y, 0.8), "T");
        }
        if (j < bays) {
          name(beams[i][j][1] = TevPlaceBeam(d, x, y, x, y + kBay), "K");
          if (lowest) name(TevPlaceStripFoundation(d, x, y, x, y + kBay, 0.8), "T");
        }
      }
    for (int i = 0; i < bays; ++i)
      for (int j = 0; j < bays; ++j) {
        TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(
            d, i * kBay, j * kBay, (i + 1) * kBay, (j + 1) * kBay,
            {beams[i][j][0], beams[i][j + 1][0], beams[i][j][1], beams[i + 1][j][1]});
        name(slab, "D");
        slab->workType = 1;
        slab->thickness = 0.12;
      }
    TevRegenerateStory(d);
  }
  return b;
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FullRun(benchmark::State& state) {
  TevRegisterElementKinds();
  TevRegisterStructureKinds();
  const TevStructSettings saved = TevSS();
  TevBuildStructSettings(TevSS());
  TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kRunFlag308, 0);  // no question
  const int stories = static_cast<int>(state.range(0)), bays = static_cast<int>(state.range(1));
  std::unique_ptr<Building> building = Generate(stories, bays);
  TevFixedAnswers answers;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{building->project, answers, progress, drawings, TevSS()};
  for (auto _ : state)
    if (TevRunAnalysis(context) != TevStageResult::Done) state.SkipWithError("the building was not analysed");

  // The same work stage by stage, outside the clock.
  struct Stage {
    const char* name;
    TevStageResult (*run)(TevAnalysisContext&);
  };
  const Stage stages[] = {
      {"load", [](TevAnalysisContext& c) { return TevRunLoadStage(c, false, false, false); }},
      {"quake", [](TevAnalysisContext& c) { return TevRunEarthquakeStage(c, false, false, false); }},
      {"frame", [](TevAnalysisContext& c) { return TevRunFrameStage(c, false, false, false); }},
      {"foundation", [](TevAnalysisContext& c) { return TevRunFoundationStage(c, false); }},
      {"raft", [](TevAnalysisContext& c) { return TevRunRaftStage(c, false); }},
  };
  double times[std::size(stages)] = {}, sum = 0;
  for (size_t k = 0; k < std::size(stages); ++k) {
    const auto start = std::chrono::steady_clock::now();
    if (stages[k].run(context) != TevStageResult::Done) state.SkipWithError(stages[k].name);
    sum += times[k] = Seconds(start);
  }
  for (size_t k = 0; k < std::size(stages); ++k) {
    state.counters[std::string(stages[k].name) + "_s"] = times[k];
    state.counters[std::string(stages[k].name) + "_share"] = sum > 0 ? times[k] / sum : 0;
  }
  // The slab stage (plates, strips and their design) of every story, a
  // command of its own beside the full run.
  const auto start = std::chrono::steady_clock::now();
  for (int s = 0; s < building->project.StoryCount(); ++s)
    if (TevRunSlabStage(context, *building->project.GetStory(s)) != TevStageResult::Done)
      state.SkipWithError("slab stage");
  state.counters["slab_stage_s"] = Seconds(start);
  state.counters["members"] = static_cast<double>(stories) * ((bays + 1) * (bays + 1) + 2 * bays * (bays + 1) + bays * bays);
  TevSS() = saved;
}

}  // namespace

BENCHMARK(FullRun)
    ->ArgNames({"stories", "bays"})
    ->Args({1, 5})
    ->Args({1, 10})
    ->Args({1, 15})
    ->Args({10, 5})
    ->Args({10, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
