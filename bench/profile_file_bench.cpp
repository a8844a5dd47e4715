// The section names of a profile file of 20,000 sections of two keys each,
// beside its floor in the same run: the same lines walked once, the name
// of every heading line copied out, with no test for repeats.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/profile_file.h"

namespace {

constexpr int kSections = 20000;

const TevProfileFile& File() {
  static const TevProfileFile file = [] {
    std::string content;
    for (int i = 0; i < kSections; ++i)
      content += "[TOOLBARliste" + std::to_string(i) + "]\nITEMNAME0=Tek duvar\nITEMNAME1=Taşı\n";
    TevProfileFile made;
    made.Parse(content);
    return made;
  }();
  return file;
}

void BM_ProfileSectionNamesFloor(benchmark::State& state) {
  const TevProfileFile& file = File();
  size_t names = 0;
  for (auto _ : state) {
    std::vector<std::string> found;
    for (const std::string& line : file.Lines())
      if (!line.empty() && line.front() == '[') found.push_back(line.substr(1, line.find(']') - 1));
    names = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  if (names != kSections) state.SkipWithError("the floor found another number of sections");
  state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_ProfileSectionNamesFloor)->Unit(benchmark::kMillisecond);

void BM_ProfileSectionNames(benchmark::State& state) {
  const TevProfileFile& file = File();
  size_t names = 0;
  for (auto _ : state) {
    std::vector<std::string> found = file.SectionNames();
    names = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  if (names != kSections) state.SkipWithError("another number of sections than the file has");
  state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_ProfileSectionNames)->Unit(benchmark::kMillisecond);

}  // namespace
