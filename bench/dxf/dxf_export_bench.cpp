// Exporting a story of 200,000 line entities to a DXF file through the
// window's export (entities drawing themselves into the file, the save
// through a temporary and its commit), beside the floor: the identical text
// written with plain fprintf into a file of the same folder, synced and
// closed the same way. The floor's bytes are checked against the export's
// once before the runs. TEV_BENCH_DIR picks the folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "annotation/line_entity.h"
#include "bench/bench_folder.h"
#include "bench/drawing/random_lines.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "view/drawing_extents.h"
#include "view/dxf_file.h"
#include "view/dxf_output.h"
#include "view/graph_window.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 200000;
constexpr double kSide = 1000;  // metres

const fs::path& Folder() { return TevBenchFolder("tevnorva-dxf-"); }

std::string ReadAll(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) bytes.clear();
  if (in) std::fclose(in);
  return bytes;
}

// The story, and the parts of its file around the line records: what the
// floor writes as it is.
struct Story {
  TevDrawing drawing;
  std::unique_ptr<CTevGraphWindow> window;
  std::string head, tail, layer;
  size_t bytes = 0;

  Story() {
    TevRegisterLineEntity();
    // Entities only once: no blocks, whose records would double the file.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::DxfBlocks, false);
    TevBenchRandomLines(drawing, kLines, kSide);
    DxfSetLimits(drawing.Document(), {0, 0}, {kSide, kSide});
    window = std::make_unique<CTevGraphWindow>(drawing, nullptr);
    window->Viewport().Resize(1600, 1000);
    window->Viewport().StartAtLimits();
    TevComputeExtents(window->Drawing());
    layer = TevDxfOutput(drawing, nullptr).LayerName();
  }
};

Story& TheStory() {
  static Story story;
  return story;
}

void PrintLines(std::FILE* out, const Story& story) {
  for (TevListNode* n = story.drawing.Entities()->head; n; n = n->next) {
    auto* line = static_cast<const TEV_LINE_ENTITY*>(n->item);
    std::fprintf(out,
                 "0\nLINE\n  8\n%s\n  6\n%s\n 62\n%d\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 11\n%.6f\n 21\n%.6f\n 31\n0.0\n",
                 story.layer.c_str(), "CONTINUOUS", line->color, line->X[0], line->Y[0], line->X[1], line->Y[1]);
  }
}

bool WriteFloor(const Story& story, const fs::path& path) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  std::fputs(story.head.c_str(), out);
  PrintLines(out, story);
  std::fputs(story.tail.c_str(), out);
  bool ok = std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
  return std::fclose(out) == 0 && ok;
}

// The export once, cut round its line records for the floor, which must
// then write the same bytes.
bool Prepare(Story& story) {
  if (story.bytes) return true;
  fs::path exported = Folder() / "check.dxf";
  if (!TevExportDxfFile(*story.window, exported.string(), false)) return false;
  std::string text = ReadAll(exported);
  size_t first = text.find("0\nLINE\n", text.find("  2\nENTITIES\n"));
  size_t end = text.rfind("  0\nENDSEC\n");
  if (first == std::string::npos || end == std::string::npos) return false;
  story.head = text.substr(0, first);
  story.tail = text.substr(end);
  fs::path floor = Folder() / "check-floor.dxf";
  if (!WriteFloor(story, floor) || ReadAll(floor) != text) return false;
  story.bytes = text.size();
  return true;
}

void BM_DxfExportFloor(benchmark::State& state) {
  Story& story = TheStory();
  if (!Prepare(story)) state.SkipWithError("the export and the printed text differ");
  fs::path path = Folder() / "floor.dxf";
  for (auto _ : state)
    if (!WriteFloor(story, path)) state.SkipWithError("the floor file could not be written");
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(story.bytes));
}

void BM_DxfExport(benchmark::State& state) {
  Story& story = TheStory();
  if (!Prepare(story)) state.SkipWithError("the export and the printed text differ");
  std::string path = (Folder() / "story.dxf").string();
  for (auto _ : state)
    if (!TevExportDxfFile(*story.window, path, false)) state.SkipWithError("the export failed");
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(story.bytes));
}

BENCHMARK(BM_DxfExportFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
