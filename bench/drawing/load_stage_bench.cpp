// The load stage of a 30-story building: every story a grid of beams on
// columns with a 0.12 m slab in every bay (so equal beams share their slab
// loads) and a wall standing on every beam's line in the story above,
// beside the floor of the same wall-over-beam overlaps computed alone over
// the pairs whose boxes meet (found before the clock starts): that floor is
// the walls' share of the stage only, the slabs' plate analyses and the
// load sharing come on top. The walls a beam meets come from a box grid,
// each slab reads the story's loads gathered once, and a beam is compared
// only with the beams of its length: ten times the beams should cost at
// most twelve times the time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "analysis/story_loads.h"
#include "bench/drawing/beam_grid.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "stages/analysis_driver.h"
#include "structure/beam_entity.h"

namespace {

constexpr int kStories = 30;

// Lends each story a drawing of its own built beforehand.
class BuiltDrawings final : public TevStoryDrawings {
 public:
  explicit BuiltDrawings(TevProject& project, int64_t beams) {
    for (int i = 0; i < project.StoryCount(); ++i) {
      drawings_.push_back(TevBenchFramedGrid(beams));
      TevBenchAddBaySlabs(*drawings_.back());
      TevRegenerateStory(*drawings_.back());
      stories_.push_back(project.GetStory(i));
    }
  }
  TevDrawing* Acquire(TevStory& story) override {
    for (size_t i = 0; i < stories_.size(); ++i)
      if (stories_[i] == &story) return drawings_[i].get();
    return nullptr;
  }
  void Release(TevStory&) override {}
  TevDrawing& At(size_t i) { return *drawings_[i]; }
  size_t Count() const { return drawings_.size(); }

 private:
  std::vector<std::unique_ptr<TevDrawing>> drawings_;
  std::vector<TevStory*> stories_;
};

struct Building {
  explicit Building(int64_t beams) : project("Bina") {
    TevRegisterElementKinds();
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kAnalysisFlag264, 0);
    for (int i = 1; i < kStories; ++i) project.InsertStory(0);
    drawings = std::make_unique<BuiltDrawings>(project, beams);
  }
  TevProject project;
  std::unique_ptr<BuiltDrawings> drawings;
};

bool BoxesMeet(const GeoBox& a, const GeoBox& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

GeoBox QuadBox(const std::array<GeoPoint2, 4>& quad) {
  GeoBox box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
  for (const GeoPoint2& p : quad) {
    box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
  }
  return box;
}

void BM_LoadStage(benchmark::State& state) {
  Building building(state.range(0));
  TevFixedAnswers policy;
  TevSilentProgress progress;
  TevAnalysisContext context{building.project, policy, progress, *building.drawings, TevSS()};
  for (auto _ : state) benchmark::DoNotOptimize(TevRunLoadStage(context, false, false, false));
  state.counters["beams_per_story"] = double(state.range(0));
}

void BM_WallOverBeamOverlapsFloor(benchmark::State& state) {
  Building building(state.range(0));
  struct Pair {
    const TEV_BEAM_ENTITY* beam;
    const TEV_WALL_ENTITY* wall;
  };
  std::vector<Pair> pairs;
  for (size_t i = 1; i < building.drawings->Count(); ++i) {
    std::vector<const TEV_WALL_ENTITY*> walls;
    std::vector<GeoBox> boxes;
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(building.drawings->At(i - 1).Entities())) {
      walls.push_back(wall);
      boxes.push_back(QuadBox({wall->GetOutlinePoint(1), wall->GetOutlinePoint(4), wall->GetOutlinePoint(3),
                               wall->GetOutlinePoint(0)}));
    }
    for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(building.drawings->At(i).Entities())) {
      GeoBox box = QuadBox(beam->CornerQuad());
      for (size_t w = 0; w < walls.size(); ++w)
        if (BoxesMeet(box, boxes[w])) pairs.push_back({beam, walls[w]});
    }
  }
  for (auto _ : state)
    for (const Pair& pair : pairs) benchmark::DoNotOptimize(TevWallPieceLoads(*pair.beam, *pair.wall));
  state.counters["pairs"] = double(pairs.size());
}

BENCHMARK(BM_LoadStage)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WallOverBeamOverlapsFloor)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
