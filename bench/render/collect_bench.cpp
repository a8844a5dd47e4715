// Collecting the scene of a four-story building of walls (a grid of rooms
// each story, about 20,000 faces in all) from its project, beside the
// floor: the same walls' Render3D called straight into a scene, one object
// a story, without the collector's walk over the stories and entities.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/drawing/wall_grid.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "output/render_engine.h"
#include "output/solid_entity.h"

namespace {

// Four stories of 840 walls make 3,360 walls, so about 20,000 faces in all means some six a wall.
constexpr int kWallsPerStory = 840;

// The stories, the base index and the elevations are in place before the walls go in, and each
// drawing is regenerated once, after its last wall. A story whose drawing does not load stays
// without walls, which lowers the face count instead of stopping the run.
struct Building {
  Building() {
    TevRegisterWallEntity();
    TevSettings3DViewDefaults(TevGS().View3D());
    for (int i = 0; i < 4; ++i) project.InsertStory(0);
    project.SetBaseStoryIndex(3);
    project.UpdateElevations();
    for (int i = 0; i < 4; ++i) {
      TevStory* story = project.GetStory(i);
      if (!story->LoadDrawing()) continue;
      TevBenchAddWallGrid(*story->Drawing(), kWallsPerStory);
      TevRegenerateStory(*story->Drawing());
    }
  }
  TevProject project{"BINA"};
};

// Built on the first call, before the timed loop starts, and kept for both benchmarks, so they
// render the same walls.
Building& TheBuilding() {
  static Building building;
  return building;
}

// Both benchmarks report this sum as a counter, which shows whether they gathered the same amount.
long long Faces(const TevRenderScene& scene) {
  long long faces = 0;
  for (const auto& object : scene.Objects())
    for (const auto& group : object->groups) faces += static_cast<long long>(group->faces.size());
  return faces;
}

void BM_CollectScene(benchmark::State& state) {
  const TevProject& project = TheBuilding().project;
  long long faces = 0;
  for (auto _ : state) {
    // A new engine each time keeps faces from piling up over the iterations; making it is part of
    // the measured time, here and in the floor.
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    engine.CollectScene(project);
    faces = Faces(engine.Scene());
  }
  state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_CollectScene)->Unit(benchmark::kMillisecond);

void BM_FloorRender3D(benchmark::State& state) {
  const TevProject& project = TheBuilding().project;
  long long faces = 0;
  for (auto _ : state) {
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    TevRenderScene& scene = engine.Scene();
    for (int i = 0; i < project.StoryCount(); ++i) {
      const TevStory* story = project.GetStory(i);
      if (!story->HasDrawing()) continue;
      scene.NewObject();
      scene.baseElevation = story->Elevation();
      for (TevSolidEntity* entity : TevEntitiesOf<TevSolidEntity>(story->Drawing()->Entities())) {
        // Keeps this entity's faces out of the group the one before it was filling.
        scene.ClearCurrentGroup();
        entity->Render3D(scene);
        // Render3D gets the scene to write to, so the story's elevation is set again before the
        // next entity relies on it.
        scene.baseElevation = story->Elevation();
      }
    }
    faces = Faces(scene);
  }
  state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_FloorRender3D)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
