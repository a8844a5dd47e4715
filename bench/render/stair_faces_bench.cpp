// The faces of 500 straight stairs of 20 steps with railings on both
// sides: built into a face model and into a render scene by the stairs'
// BuildMesh and Render3D, beside the floor of writing the same number of
// vertical quads straight into each collector. The goal: within twice the
// floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_placement.h"
#include "stairs_roofs/stairs_roofs_kinds.h"

namespace {

// Both floors also divide their face count by this, to open about as many groups or objects as
// there are stairs.
constexpr int kStairs = 500;
constexpr int kTreads = 20;

// The shared input of all four benchmarks. The constructor changes the program-wide stair settings
// and leaves them changed, then places the stairs in one edit and overwrites their layout results
// by hand, so the measured geometry rests on the numbers written here.
struct Stairs {
  Stairs() {
    TevRegisterStairsRoofsKinds();
    TevByteView s = TevGS().Stair();
    s.SetInt(TevStairSettings::Type, 1);
    s.SetFlag(TevStairSettings::StoryLanding, false);
    s.SetFlag(TevStairSettings::InnerRailing, true);
    s.SetFlag(TevStairSettings::OuterRailing, true);
    s.SetDouble(TevStairSettings::TypeDimensions, 1.2);
    // 20 treads of 0.27 make this 5.4, so a change of kTreads or of the tread depth has to be
    // carried over here.
    s.SetDouble(TevStairSettings::TypeDimensions + 8, 5.4);
    TevEditTransaction edit(drawing);
    for (int i = 0; i < kStairs; ++i) {
      TevStairPlacement at;
      // 25 stairs a row, 2 m apart, in 20 rows 7 m apart: stair 499 stands at (48, 133). At 1.2 by
      // 5.4 they do not overlap.
      at.at = {2.0 * (i % 25), 7.0 * (i / 25)};
      TEV_STAIR_ENTITY* stair = TevPlaceStair(edit, at);
      // The layout's results for 20 treads of 0.27 and a riser of 0.17.
      stair->treadCounts = {kTreads};
      stair->stepLines.clear();
      // Only the lines between treads are written, 19 for 20 treads, from 0.27 to 5.13 along the
      // flight; the two ends get none.
      for (int k = 1; k < kTreads; ++k)
        stair->stepLines.push_back({{at.at.x, at.at.y + 0.27 * k}, {at.at.x + 1.2, at.at.y + 0.27 * k}});
      stair->riser = 0.17;
      stair->slabThickness = 0.1;
      stair->innerRailing = stair->outerRailing = 1;
      stairs.push_back(stair);
    }
    edit.Commit();
  }
  TevDrawing drawing;
  // Plain pointers to the placed stairs, not freed here; they are used for as long as the drawing
  // above lives.
  std::vector<TEV_STAIR_ENTITY*> stairs;
};

// Built at the first call and kept until the program ends, so the benchmarks measure the same
// stairs and call this ahead of their timed loops.
Stairs& TheStairs() {
  static Stairs stairs;
  return stairs;
}

size_t FaceCount(const TevRenderScene& scene) {
  size_t n = 0;
  for (const auto& object : scene.Objects())
    for (const auto& group : object->groups) n += group->faces.size();
  return n;
}

size_t FaceCount(const TEV_FACE_MODEL& model) {
  size_t n = 0;
  for (const auto& object : model.Objects()) n += object->faces.size();
  return n;
}

// How many faces the stairs give each collector, counted once.
size_t RenderFaces() {
  // The static keeps the first count, so later calls do not render the stairs again.
  static size_t n = [] {
    TevRenderScene scene;
    for (TEV_STAIR_ENTITY* stair : TheStairs().stairs) stair->Render3D(scene);
    return FaceCount(scene);
  }();
  return n;
}

// Counted apart from RenderFaces, as BuildMesh and Render3D need not give the same number of
// faces.
size_t MeshFaces() {
  static size_t n = [] {
    TEV_FACE_MODEL model;
    for (TEV_STAIR_ENTITY* stair : TheStairs().stairs) stair->BuildMesh(model);
    return FaceCount(model);
  }();
  return n;
}

void BM_StairsRender3D(benchmark::State& state) {
  Stairs& stairs = TheStairs();
  for (auto _ : state) {
    TevRenderScene scene;
    for (TEV_STAIR_ENTITY* stair : stairs.stairs) {
      // Keeps a stair from starting in the group that the one before it left current.
      scene.ClearCurrentGroup();
      stair->Render3D(scene);
    }
    // Counting walks the finished scene inside the timed loop, here and in the floor alike, so it
    // weighs on both sides of the comparison.
    benchmark::DoNotOptimize(FaceCount(scene));
  }
  state.counters["faces"] = static_cast<double>(RenderFaces());
}
BENCHMARK(BM_StairsRender3D)->Unit(benchmark::kMillisecond);

void BM_FloorRenderQuads(benchmark::State& state) {
  size_t faces = RenderFaces();
  // Spreads the quads evenly: 50,000 faces would give 100 a group, and a remainder of the division
  // opens further groups at the end.
  size_t perGroup = faces / kStairs;
  for (auto _ : state) {
    TevRenderScene scene;
    for (size_t i = 0; i < faces; ++i) {
      if (i % perGroup == 0) TevRenderNewGroup(scene);
      // Each quad is shifted by a millimetre, so no two have the same corners.
      double x = 0.001 * static_cast<double>(i);
      TevRenderAddQuad("", {x, 0}, {x + 1, 0}, 0, 1, scene, 8);
    }
    benchmark::DoNotOptimize(FaceCount(scene));
  }
  state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_FloorRenderQuads)->Unit(benchmark::kMillisecond);

void BM_StairsBuildMesh(benchmark::State& state) {
  Stairs& stairs = TheStairs();
  for (auto _ : state) {
    TEV_FACE_MODEL model;
    for (TEV_STAIR_ENTITY* stair : stairs.stairs) stair->BuildMesh(model);
    benchmark::DoNotOptimize(FaceCount(model));
  }
  // Read after the loop, so a first count here stays out of the measured time.
  state.counters["faces"] = static_cast<double>(MeshFaces());
}
BENCHMARK(BM_StairsBuildMesh)->Unit(benchmark::kMillisecond);

void BM_FloorMeshQuads(benchmark::State& state) {
  size_t faces = MeshFaces();
  size_t perObject = faces / kStairs;
  for (auto _ : state) {
    TEV_FACE_MODEL model;
    for (size_t i = 0; i < faces; ++i) {
      // Opens an object at the first quad, since the index starts at 0, and again after every
      // perObject quads.
      if (i % perObject == 0) model.BeginObject();
      double x = 0.001 * static_cast<double>(i);
      model.AddQuad({x, 0}, {x + 1, 0}, 0, 1);
    }
    benchmark::DoNotOptimize(FaceCount(model));
  }
  state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_FloorMeshQuads)->Unit(benchmark::kMillisecond);

}  // namespace
