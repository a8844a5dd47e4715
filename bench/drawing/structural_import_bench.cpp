// The structural text import of 20 stories, each with 100 columns on a
// 10 x 10 grid of axes and 252 beams (between the columns of each row and
// each column line, and on 8 axes between the rows from axis to axis):
// 2,000 columns and 5,040 beams. Beside its floor in the same run: the same
// axes, columns and beams made through their makers and added story by
// story as one edit each, as the drawing modes add them. The import should
// stay within three times its floor.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_folder.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "structure/axis_entity.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structural_import.h"
#include "structure/structure_kinds.h"

namespace {

constexpr int kStories = 20;
constexpr int kGrid = 10;
// One axis midway between each of the first 9 rows and the next, 8 in all, carrying 8 x 9 = 72
// beams; with the 2 x 10 x 9 = 180 between columns that makes 252 a story.
constexpr int kMiddleAxes = 8;
constexpr double kSpacing = 5;

// Makes one comma-separated line from the fields that have a value, leaving those between them
// empty: {0, "R0"}, {3, "1"} gives "R0,,,1". The indices must ascend, since a lower one would add
// no comma and run into the text before it.
std::string Fields(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string line;
  int at = 0;
  for (const auto& [index, text] : fields) {
    for (; at < index; ++at) line += ',';
    line += text;
  }
  return line + "\n";
}

// The five files, written once into the run's folder.
const std::string& Folder() {
  // The static's initializer runs at the first call; later calls just return the path.
  static const std::string folder = [] {
    const std::filesystem::path dir = TevBenchFolder() / "structural";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before an import reads it.
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name) << text; };
    std::string stories, axes, columns, beams;
    for (int s = 1; s <= kStories; ++s) stories += std::to_string(3 * s) + "\n";
    for (int i = 0; i < kGrid; ++i) {
      // A row axis has its y in field 6, a column line its x in field 5, matching the horizontal
      // and vertical axes of the floor.
      axes += Fields({{0, "R" + std::to_string(i)}, {3, "1"}, {6, std::to_string(kSpacing * i)}});
      axes += Fields({{0, "V" + std::to_string(i)}, {3, "2"}, {5, std::to_string(kSpacing * i)}});
    }
    for (int m = 0; m < kMiddleAxes; ++m)
      axes += Fields({{0, "M" + std::to_string(m)}, {3, "1"}, {6, std::to_string(kSpacing * m + 2.5)}});
    for (int s = 1; s <= kStories; ++s) {
      const std::string story = std::to_string(s);
      auto column = [](int r, int v) { return "S" + std::to_string(r * kGrid + v); };
      for (int r = 0; r < kGrid; ++r)
        for (int v = 0; v < kGrid; ++v)
          columns += Fields({{0, column(r, v)}, {1, "40"}, {2, "40"}, {4, story}, {11, "R" + std::to_string(r)},
                             {12, "V" + std::to_string(v)}, {13, "20"}, {14, "20"}});
      // Starts again for each story, so the beams run from K0 to K251 in each.
      int k = 0;
      auto beam = [&](const std::string& axis, const std::string& from, const std::string& to) {
        beams += Fields({{0, "K" + std::to_string(k++)}, {1, axis}, {3, "25"}, {4, "50"}, {5, from}, {6, to},
                         {7, "-50"}, {9, "-50"}, {64, story}});
      };
      for (int r = 0; r < kGrid; ++r)
        for (int v = 0; v + 1 < kGrid; ++v) {
          beam("R" + std::to_string(r), column(r, v), column(r, v + 1));
          // The roles are swapped here: r picks the column line and v climbs the rows, so r = 2, v
          // = 0 joins S2 to S12 on V2.
          beam("V" + std::to_string(r), column(v, r), column(v + 1, r));
        }
      // No column stands on these axes, so the ends name the crossing column lines, with a star
      // before the name.
      for (int m = 0; m < kMiddleAxes; ++m)
        for (int v = 0; v + 1 < kGrid; ++v)
          beam("M" + std::to_string(m), "*V" + std::to_string(v), "*V" + std::to_string(v + 1));
    }
    write(kTevStoriesFile, stories);
    write(kTevAxesFile, axes);
    write(kTevColumnsFile, columns);
    write(kTevBeamsFile, beams);
    return dir.string();
  }();
  return folder;
}

void BM_StructuralImport(benchmark::State& state) {
  TevRegisterStructureKinds();
  // Fetched before the loop, so that writing the files is not timed.
  const std::string& folder = Folder();
  for (auto _ : state) {
    // A new project each pass, so that no pass imports onto the stories of the one before; freeing
    // it falls inside the timing, as it does in the floor.
    TevProject project("");
    TevFixedAnswers answers;
    TevStructuralImport import(project, folder, answers);
    TevImportStructuralFiles(import);
    benchmark::DoNotOptimize(project.StoryCount());
    // Overwritten in each pass, so the last one is reported. Compare it with the floor's count to
    // see that both made the same members.
    state.counters["entities"] = double(ListCount(project.GetStory(0)->Drawing()->Entities()));
    state.counters["notices"] = double(answers.Notices().size());
  }
}
// The pass count is fixed at three, in place of the library's own search for one.
BENCHMARK(BM_StructuralImport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same members through their makers, each story one edit.
void BM_StructuralImportFloor(benchmark::State& state) {
  TevRegisterStructureKinds();
  for (auto _ : state) {
    TevProject project("");
    for (int s = 0; s < kStories; ++s) {
      // Each story goes in at index 0, ahead of those already there; as all get the same members,
      // the order does not matter to the count below.
      TevStory* story = project.InsertStory(0);
      story->LoadDrawing();
      TevDrawing& drawing = *story->Drawing();
      // One edit takes the whole story: 28 axes, 100 columns and 252 beams, 380 members in all.
      TevEditTransaction edit(drawing);
      auto axis = [&](double x1, double y1, double x2, double y2) {
        auto* a = new TEV_AXIS_ENTITY(&drawing);
        a->SetPointXY(0, x1, y1);
        a->SetPointXY(1, x2, y2);
        a->AssignHandle();
        edit.Add(a);
      };
      for (int i = 0; i < kGrid; ++i) {
        axis(0, kSpacing * i, 10, kSpacing * i);
        axis(kSpacing * i, 0, kSpacing * i, 10);
      }
      for (int m = 0; m < kMiddleAxes; ++m) axis(0, kSpacing * m + 2.5, 10, kSpacing * m + 2.5);
      // Called once after all 28 axes are added, not once for each.
      TevRelinkAxes(drawing);
      for (int r = 0; r < kGrid; ++r)
        for (int v = 0; v < kGrid; ++v) {
          auto* c = new TEV_COLUMN_ENTITY(&drawing);
          c->AssignHandle();
          c->origin = {kSpacing * v, kSpacing * r};
          // The same size as the 40 in the column file, here in metres, with 0.2 for its 20.
          c->xLength = c->yLength = 0.4;
          c->deltaX = c->deltaY = 0.2;
          // Built after the origin and the sizes are set, and before the column joins the edit.
          c->BuildOutline();
          edit.Add(c);
        }
      // Takes the end points at the column centres and draws each in by (dx, dy). From (0, 0) to
      // (5, 0) with dx = 0.2 the beam runs from 0.2 to 4.8.
      auto beam = [&](double x1, double y1, double x2, double y2, double dx, double dy) {
        auto* b = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
        b->AssignHandle();
        b->SetPointXY(0, x1 + dx, y1 + dy);
        b->SetPointXY(1, x2 - dx, y2 - dy);
        b->SetEndOffset(0, dx, dy);
        // The second end is drawn in the other way, hence the signs: each point less its offset
        // gives the centre again, 4.8 + 0.2 = 5.
        b->SetEndOffset(1, -dx, -dy);
        b->thickness = 0.25;
        b->delta = 0.125;
        b->height = 0.5;
        b->AttachPointToNode(0);
        b->AttachPointToNode(1);
        edit.Add(b);
      };
      for (int r = 0; r < kGrid; ++r)
        for (int v = 0; v + 1 < kGrid; ++v) {
          beam(kSpacing * v, kSpacing * r, kSpacing * (v + 1), kSpacing * r, 0.2, 0);
          // Along a column line the ends draw in by y instead of x; 0.2 is half the column's side,
          // so the beam stops at its face.
          beam(kSpacing * r, kSpacing * v, kSpacing * r, kSpacing * (v + 1), 0, 0.2);
        }
      // No offset here, as these beams end on the column lines midway between two columns.
      for (int m = 0; m < kMiddleAxes; ++m)
        for (int v = 0; v + 1 < kGrid; ++v)
          beam(kSpacing * v, kSpacing * m + 2.5, kSpacing * (v + 1), kSpacing * m + 2.5, 0, 0);
      edit.Commit();
    }
    benchmark::DoNotOptimize(project.StoryCount());
    state.counters["entities"] = double(ListCount(project.GetStory(0)->Drawing()->Entities()));
  }
}
BENCHMARK(BM_StructuralImportFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
