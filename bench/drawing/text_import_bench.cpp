// Importing a text file of 100,000 lines as one text, beside its floor in
// the same run: the same file read with fgets and split into its lines.
// The import (the file read, its endings joined, its encoding checked and
// the text made) should cost within three times the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "annotation/text_entity.h"
#include "annotation/text_import_mode.h"
#include "bench/bench_folder.h"
#include "model/drawing.h"

namespace {

constexpr int kLines = 100000;

const std::string& TextFile() {
  static const std::string path = [] {
    std::string file = (TevBenchFolder() / "import.txt").string();
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < kLines; ++i)
      out << "Satır " << i << ": duvar kalınlığı 20 cm, tuğla ve sıva\t" << (i % 7) << "\r\n";
    return file;
  }();
  return path;
}

void BM_TextImportFloor(benchmark::State& state) {
  const std::string& path = TextFile();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    std::vector<std::string> lines;
    char piece[256];
    std::string line;
    while (std::fgets(piece, sizeof piece, file)) {
      line += piece;
      if (!line.empty() && line.back() == '\n') {
        lines.push_back(std::move(line));
        line.clear();
      }
    }
    std::fclose(file);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_TextImportFloor)->Unit(benchmark::kMillisecond);

void BM_TextImport(benchmark::State& state) {
  const std::string& path = TextFile();
  TevDrawing drawing;
  for (auto _ : state) {
    std::string text;
    TevReadImportedText(path, true, &text);
    TEV_TEXT_ENTITY entity(&drawing);
    entity.SetText(text);
    benchmark::DoNotOptimize(entity.LineBreaks());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_TextImport)->Unit(benchmark::kMillisecond);

}  // namespace
