// Placing one library object a thousand times reads its file once: a
// thousand requests to a cache emptied first, beside one read of the file
// (an object of 500 faces). The thousand should cost little more than the
// one read.
#include <benchmark/benchmark.h>

#include "bench/bench_folder.h"
#include "bench/library_object_file.h"
#include "core/program_directory.h"
#include "model/library_cache.h"

namespace {

constexpr int kPlacements = 1000;

void LibraryCacheBenchFolder() {
  static const bool written = [] {
    TevBenchWriteLibraryObject(TevBenchFolder(), "TEPSI.IDK", 20, 25);
    return true;
  }();
  (void)written;
  TevSetProgramDirectory(TevBenchFolder().string());
}

void BM_LibraryObjectOneRead(benchmark::State& state) {
  LibraryCacheBenchFolder();
  for (auto _ : state) benchmark::DoNotOptimize(TevLoadLibraryObject("TEPSI.IDK", ""));
}

void BM_LibraryObjectThousandPlacementsFromTheCache(benchmark::State& state) {
  LibraryCacheBenchFolder();
  TevLibraryCache cache;
  for (auto _ : state) {
    cache.Clear();
    for (int i = 0; i < kPlacements; ++i) benchmark::DoNotOptimize(cache.Get("TEPSI.IDK", ""));
  }
  if (cache.Count() != 1) state.SkipWithError("the object did not read");
}

}  // namespace

BENCHMARK(BM_LibraryObjectOneRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryObjectThousandPlacementsFromTheCache)->Unit(benchmark::kMicrosecond);
