// Opening a story of joined walls as the window does (the file read, the
// links repaired, the story regenerated) beside its floor, the file's bytes
// read whole; once in a process that has held and closed a story before,
// and once in a process just started. Closing the story is timed on its
// own: the drawing freed and what it left free beyond the program's bounds
// handed back, as the program closes a story; and with everything free
// handed back. All under the program's own memory settings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/drawing/heap_counter.h"
#include "bench/drawing/wall_grid.h"
#include "bench/fresh_process.h"
#include "core/block_pool.h"
#include "core/memory_settings.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "model/regeneration.h"
#include "view/drawing_file.h"

namespace {

// The file of a regenerated grid of that many walls, written once per size.
const std::string& StoryFile(int walls) {
  static std::map<int, std::string> files;
  std::string& path = files[walls];
  if (!path.empty()) return path;
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(walls);
  TevRegenerateStory(*drawing);
  path = (TevBenchFolder() / ("walls-" + std::to_string(walls) + ".000")).string();
  TevDrawingAids aids;
  if (!TevWriteDrawingFile(path, TEV_DRAWING_FILE_STORY, *drawing, aids, "walls", nullptr)) path.clear();
  return path;
}

std::unique_ptr<TevDrawing> Open(const std::string& path) {
  auto drawing = std::make_unique<TevDrawing>();
  TevDrawingAids aids;
  std::string title;
  if (!TevReadDrawingFile(path, TEV_DRAWING_FILE_STORY, *drawing, aids, title, false)) return nullptr;
  TevRepairLinksAfterLoad(*drawing);
  TevRegenerateStory(*drawing);
  return drawing;
}

bool ReadWhole(const std::string& path) {
  std::vector<char> bytes(std::filesystem::file_size(path));
  std::FILE* in = std::fopen(path.c_str(), "rb");
  bool ok = in && std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
  if (in) std::fclose(in);
  benchmark::DoNotOptimize(bytes.data());
  return ok;
}

void Count(benchmark::State& state, const std::string& path) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

// Each pass after the story of the one before closed as the program closes
// it. Beside the time, what the open story holds: its heap blocks and its
// pool slabs.
void BM_OpenWallStory(benchmark::State& state) {
  const std::string& path = StoryFile(static_cast<int>(state.range(0)));
  const long long heapBefore = TevHeapInUse();
  const std::int64_t poolBefore = TevPoolStatistics().slabs;
  long long heap = 0;
  std::int64_t pool = 0;
  for (auto _ : state) {
    std::unique_ptr<TevDrawing> drawing = Open(path);
    if (!drawing) state.SkipWithError("the story did not open");
    state.PauseTiming();
    heap = TevHeapInUse() - heapBefore;
    pool = TevPoolStatistics().slabs - poolBefore;
    drawing.reset();
    TevTrimFreedMemory();
    state.ResumeTiming();
  }
  state.counters["heap_mib"] = static_cast<double>(heap) / (1 << 20);
  state.counters["pool_mib"] = static_cast<double>(pool) / 16;  // slabs of 64 KiB
  Count(state, path);
}

void BM_OpenWallStoryFloor(benchmark::State& state) {
  const std::string& path = StoryFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!ReadWhole(path)) state.SkipWithError("the bytes did not read");
  Count(state, path);
}

void BM_OpenWallStoryFreshProcess(benchmark::State& state) {
  const std::string& path = StoryFile(static_cast<int>(state.range(0)));
  TevBenchInFreshProcess(state, [&path] { return Open(path).release() != nullptr; });
  Count(state, path);
}

void BM_OpenWallStoryFloorFreshProcess(benchmark::State& state) {
  const std::string& path = StoryFile(static_cast<int>(state.range(0)));
  TevBenchInFreshProcess(state, [&path] { return ReadWhole(path); });
  Count(state, path);
}

// The drawing freed and what it left free beyond the program's bounds
// handed back, as the program closes a story; or everything free handed
// back.
void CloseWallStory(benchmark::State& state, bool everything) {
  const std::string& path = StoryFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TevDrawing> drawing = Open(path);
    if (!drawing) state.SkipWithError("the story did not open");
    state.ResumeTiming();
    drawing.reset();
    if (everything) TevGiveBackFreedMemory();
    else TevTrimFreedMemory();
  }
  Count(state, path);
}

void BM_CloseWallStory(benchmark::State& state) { CloseWallStory(state, false); }
void BM_CloseWallStoryToTheSystem(benchmark::State& state) { CloseWallStory(state, true); }

}  // namespace

BENCHMARK(BM_OpenWallStoryFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWallStory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWallStoryFloorFreshProcess)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWallStoryFreshProcess)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseWallStory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseWallStoryToTheSystem)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
