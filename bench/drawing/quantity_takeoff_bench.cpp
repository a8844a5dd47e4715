// The quantity take-off of a ten-story project of about 50,000 elements
// (each story 41 x 41 rooms of walls with a slab in each) written into the
// report command file, beside its floor in the same run: the same rooms'
// and walls' measures computed alone and the same number of lines written
// with fprintf. The take-off should stay within three times the floor.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

#include "bench/drawing/slab_grid.h"
#include "core/list.h"
#include "core/program_directory.h"
#include "core/report_writer.h"
#include "elements/quantity_report_mode.h"
#include "elements/quantity_takeoff.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/regeneration.h"
#include "platform/process_launcher.h"
#include "platform/program_resources.h"
#include "structure/member_quantities.h"

namespace quantity_takeoff_bench {

constexpr int kStories = 10;
constexpr int64_t kSide = 41;

struct Project {
  // The scratch folder goes with what was written into it.
  ~Project() {
    std::error_code error;
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
  }
  std::vector<std::unique_ptr<TevDrawing>> stories;
  std::string folder;  // made for the run
  int64_t lines = 0;  // of the command file of one take-off
};

// Starts nothing: the bench's report program.
class NoProgram final : public TevProcessLauncher {
 public:
  bool Start(const std::string&, const std::vector<std::string>&, const std::string&) override { return true; }
};

int64_t CountLines(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  int64_t lines = 0;
  for (int c; f && (c = std::fgetc(f)) != EOF;) lines += c == '\n';
  if (f) std::fclose(f);
  return lines;
}

Project& TheProject() {
  static Project p;
  if (p.stories.empty()) {
    std::string error;
    TevLoadProgramResources(&error);
    char folder[] = "/tmp/tev-takeoff-bench-XXXXXX";
    if (mkdtemp(folder)) p.folder = folder;
    TevSetProgramDirectory(p.folder.empty() ? "/tmp" : p.folder);
    for (int i = 0; i < kStories; ++i) {
      p.stories.push_back(TevBenchSlabGrid(kSide));
      TevRegenerateStory(*p.stories.back());
    }
    // One take-off put in place, to count its lines.
    static NoProgram none;
    TevProcessLauncher* previous = TevSetLauncher(&none);
    TEV_REPORT_WRITER writer;
    for (auto& story : p.stories) TevWriteQuantityTakeoff(*story, writer);
    writer.EndReport(false);
    TevSetLauncher(previous);
    p.lines = CountLines(writer.Path());
  }
  return p;
}

void BM_QuantityTakeoff(benchmark::State& state) {
  Project& p = TheProject();
  for (auto _ : state) {
    // The writer is dropped uncommitted: the file's bytes are written and
    // thrown away, nothing is started.
    TEV_REPORT_WRITER writer;
    for (auto& story : p.stories) TevWriteQuantityTakeoff(*story, writer);
    writer.WriteLine(TevReportKeyword::kEndReport);
  }
  state.SetItemsProcessed(state.iterations() * kStories * kSide * kSide);
  state.counters["lines"] = static_cast<double>(p.lines);
}

// The measures the take-off reads, and as many fprintf lines as it writes.
void BM_QuantityTakeoffFloor(benchmark::State& state) {
  Project& p = TheProject();
  std::vector<TEV_ENTITY*> entities;
  for (auto& story : p.stories)
    for (TevListNode* n = story->Entities()->head; n; n = n->next) entities.push_back(static_cast<TEV_ENTITY*>(n->item));
  for (auto _ : state) {
    std::FILE* out = std::tmpfile();
    if (!out) state.SkipWithError("no temporary file");
    if (!out) break;
    double sum = 0;
    for (TEV_ENTITY* e : entities) {
      if (auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(e)) sum += wall->MeanFaceLength() * wall->MeanHeight();
      else sum += TevEntityPlanArea(*e);
    }
    benchmark::DoNotOptimize(sum);
    for (int64_t i = 0; i < p.lines; ++i) std::fprintf(out, "%.2f\r\n", sum + static_cast<double>(i));
    std::fclose(out);
  }
  state.SetItemsProcessed(state.iterations() * kStories * kSide * kSide);
}

}  // namespace quantity_takeoff_bench

BENCHMARK(quantity_takeoff_bench::BM_QuantityTakeoffFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(quantity_takeoff_bench::BM_QuantityTakeoff)->Unit(benchmark::kMillisecond);
