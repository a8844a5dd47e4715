// The section of a five-story framed building (walls under beams between
// plastered columns on a 5 m grid, about 9,000 faces) made whole: the
// stories regenerated, collected, turned, cut, projected, hidden, hatched
// and written into a new general drawing. Beside it, the floor: the same
// building's section core alone (collecting, turning, cutting, merging the
// cut outlines and the three hidden-line phases) without the generator
// around it. The goal: the whole within 2x of the core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/drawing/beam_grid.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/cut_outline.h"
#include "output/face_cutter.h"
#include "output/face_model.h"
#include "output/section_lines.h"
#include "output/solid_entity.h"
#include "scene/section_generator.h"
#include "view/graph_window.h"
#include "view/mode_frame.h"
#include "view/story_windows.h"

namespace {

constexpr int kStories = 5;
constexpr int64_t kBeams = 112;

// The general drawings a section opens, dropped after each run.
class BenchFrame final : public TevModeFrame {
 public:
  void ShowModeButtons(const std::vector<TevModeButton>&) override {}
  void PrepareSettingsBar() override {}
  void ShowSettingsBar() override {}
  void HideSettingsBar() override {}
  void StartCommand(int) override {}
  void RunPrimitiveObjectSettings() override {}
  CTevGraphWindow* OpenGeneralDrawing(const std::string& title) override {
    drawings.push_back(std::make_unique<CTevGraphWindow>());
    drawings.back()->SetTitle(title);
    return drawings.back().get();
  }
  std::vector<std::unique_ptr<CTevGraphWindow>> drawings;
};

struct Building {
  TevStoryWindows windows;
  TevProject project{"BENCH"};
  BenchFrame frame;
  TevSectionDefinition definition;
  CTevGraphWindow* source = nullptr;

  Building() {
    for (int i = 1; i < kStories; ++i) project.InsertStory(0);
    for (int i = 0; i < kStories; ++i) {
      TevStory& story = *project.GetStory(i);
      story.OpenWindow(false);
      TevBenchFillFramedGrid(*story.Drawing(), kBeams);
    }
    project.RegenerateAll();
    source = windows.WindowOf(*project.GetStory(kStories - 1));
    source->Modes().SetFrame(&frame);
    TevSettingsSectionDefaults(definition.settings.View());
    definition.points = {{-1, 2.5}, {100, 2.5}};  // across the first row of bays
  }
};

Building& TheBuilding() {
  static Building building;
  return building;
}

void BM_SectionGenerate(benchmark::State& state) {
  Building& b = TheBuilding();
  size_t segments = 0, faces = 0;
  for (auto _ : state) {
    TEV_SECTION_GENERATOR generator(b.definition, b.source, TEV_SECTION_OUTPUT_DRAWING);
    generator.stopAsked = nullptr;
    generator.Generate();
    segments = generator.Lines().segments.size();
    faces = 0;
    for (const auto& object : generator.Objects()) faces += object->faces.size();
    state.PauseTiming();
    b.frame.drawings.clear();
    state.ResumeTiming();
  }
  state.counters["faces"] = double(faces);
  state.counters["segments"] = double(segments);
}

// The floor: the section core's steps on the same building.
void BM_SectionCoreFloor(benchmark::State& state) {
  Building& b = TheBuilding();
  size_t segments = 0;
  for (auto _ : state) {
    TEV_FACE_MODEL model;
    for (int i = 0; i < kStories; ++i) {
      TevStory& story = *b.project.GetStory(i);
      model.storyHeight = story.Height();
      for (TevSolidEntity* entity : TevEntitiesOf<TevSolidEntity>(story.Drawing()->Entities())) {
        model.baseElevation = story.Elevation();
        entity->BuildMesh(model);
      }
    }
    TevSectionProfile profile = TevMakeSectionProfile({{-1e50, 2.5}, {1e50, 2.5}});
    for (const auto& object : model.Objects())
      for (const auto& face : object->faces) {
        if (face->number == TEV_FACE_DISCARDED || !TevFaceModelSetPlane(*face)) continue;
        bool beyond = false;
        for (const GeoPoint3& v : face->vertices) beyond = beyond || TevPointOnOrAboveProfile(profile, v);
        if (!beyond) face->number = TEV_FACE_DISCARDED;
        face->edgeOn = std::fabs(face->plane.b) <= GEO_EPS;
      }
    TevAddCornerCutEdges(model, profile);
    for (const auto& object : model.Objects()) {
      size_t count = object->faces.size();
      for (size_t i = 0; i < count; ++i) TEV_FACE_CUTTER(model, profile, *object->faces[i], *object).Run();
    }
    TevSectionLines lines;
    std::vector<TevFaceModelCutPolygon> cuts;
    TevProjectSectionFaces(lines, model, 5);
    for (const auto& object : model.Objects()) {
      TEV_CUT_OUTLINE_BUILDER(*object).Run();
      for (const TevFaceModelCutPolygon& polygon : object->cutPolygons) TevAddCutPolygon(cuts, polygon);
    }
    TevAddCutOutlineSegments(lines, cuts, 1);
    TevSplitSectionCrossings(lines);
    TevHideSectionSegments(lines, model);
    TevHideInsideCutAreas(lines, cuts);
    segments = lines.segments.size();
    benchmark::DoNotOptimize(segments);
  }
  state.counters["segments"] = double(segments);
}

}  // namespace

BENCHMARK(BM_SectionGenerate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionCoreFloor)->Unit(benchmark::kMillisecond);
