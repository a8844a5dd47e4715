// Costs of the keyword text file on a story of many line entities, each
// beside its floor in the same run: writing the story against writing the
// same bytes (through the same replace-and-sync path), reading it against
// reading its bytes. The read is measured with the drawing it builds (the
// lines attach to their nodes) and as parsing alone, into one line without
// a drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "annotation/line_entity.h"
#include "core/memory_settings.h"
#include "core/replace_file.h"
#include "model/drawing.h"
#include "model/gpd_file.h"
#include "model/gpd_story_drawing.h"
#include "platform/program_resources.h"

namespace {

std::string ScratchPath(const std::string& name) {
  std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return dir + "/tevnorva-bench-" + std::to_string(getpid()) + "-" + name;
}

void Prepare() {
  static const bool ready = [] {
    std::string error;
    TevLoadProgramResources(&error);
    TevRegisterLineEntity();
    return true;
  }();
  (void)ready;
}

// A plan of count lines: the horizontal edges of a grid with decimal
// spacing, so the file holds numbers with many digits. The lines are not
// tied to nodes: writing does not need them.
std::unique_ptr<TevDrawing> LinesDrawing(int count) {
  Prepare();
  auto drawing = std::make_unique<TevDrawing>();
  const int columns = 400;
  for (int i = 0; i < count; ++i) {
    double x = (i % columns) * 3.7 + 0.125;
    double y = (i / columns) * 2.9 - 11.3;
    auto* line = new TEV_LINE_ENTITY(drawing.get());
    line->SetPointXY(0, x, y);
    line->SetPointXY(1, x + 3.7, y);
    line->AssignHandle();
    drawing->AddEntity(line);
  }
  return drawing;
}

// The story file of count lines, made once per size and kept for the run.
struct StoryFile {
  std::unique_ptr<TevDrawing> drawing;
  std::string path;
  std::string bytes;
};

void WriteKeywordStory(const TevDrawing& drawing, const std::string& path) {
  GPD_FILE out(path, GPD_FILE_WRITE);
  out.WriteLine(GPD_FILE_SIGNATURE);
  TevWriteGpdStoryDrawing(out, drawing);
  out.Close();
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return bytes;
  char block[1 << 16];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, n);
  std::fclose(f);
  return bytes;
}

// The story files go when the program ends.
struct StoryFiles : std::map<int, StoryFile> {
  ~StoryFiles() {
    for (auto& [count, file] : *this) std::remove(file.path.c_str());
  }
};

const StoryFile& Story(int count) {
  static StoryFiles files;
  StoryFile& file = files[count];
  if (!file.drawing) {
    file.drawing = LinesDrawing(count);
    file.path = ScratchPath("story-" + std::to_string(count) + ".gpd");
    WriteKeywordStory(*file.drawing, file.path);
    file.bytes = ReadBytes(file.path);
  }
  return file;
}

void SetCounters(benchmark::State& state, const StoryFile& file) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.bytes.size()));
  state.counters["lines"] = double(state.range(0));
}

void BM_KeywordWrite(benchmark::State& state) {
  const StoryFile& file = Story(int(state.range(0)));
  std::string path = ScratchPath("write.gpd");
  for (auto _ : state) WriteKeywordStory(*file.drawing, path);
  std::remove(path.c_str());
  SetCounters(state, file);
}

// The floor: the same bytes through the same temporary file, sync and
// replace.
void BM_KeywordWriteFloor(benchmark::State& state) {
  const StoryFile& file = Story(int(state.range(0)));
  std::string path = ScratchPath("floor.gpd");
  for (auto _ : state) {
    TevReplaceFile writer;
    if (writer.Begin(path)) writer.Write(file.bytes.data(), file.bytes.size());
    benchmark::DoNotOptimize(writer.Commit());
  }
  std::remove(path.c_str());
  SetCounters(state, file);
}

// Reads the story into a new drawing; its lines attach to their nodes.
std::unique_ptr<TevDrawing> ReadKeywordStory(const StoryFile& file) {
  auto drawing = std::make_unique<TevDrawing>();
  GPD_FILE in(file.path, GPD_FILE_READ);
  std::string first;
  in.ReadLine(first);
  benchmark::DoNotOptimize(TevReadGpdStoryDrawing(in, *drawing));
  return drawing;
}

// Each pass's drawing is freed with the clock stopped. Warm: the same read
// done once before the clock and the freed memory kept by the process, so
// every pass, even a repetition's only one, reads into a heap that held the
// story before, as in a program that has. Cold: everything free handed back
// to the system before every pass, so each takes fresh pages as a program
// just started does.
void KeywordRead(benchmark::State& state, bool warm) {
  const StoryFile& file = Story(int(state.range(0)));
  if (warm) ReadKeywordStory(file).reset();
  else TevGiveBackFreedMemory();
  for (auto _ : state) {
    std::unique_ptr<TevDrawing> drawing = ReadKeywordStory(file);
    state.PauseTiming();
    drawing.reset();
    if (!warm) TevGiveBackFreedMemory();
    state.ResumeTiming();
  }
  SetCounters(state, file);
}

void BM_KeywordReadCold(benchmark::State& state) { KeywordRead(state, false); }
void BM_KeywordReadWarmHeap(benchmark::State& state) { KeywordRead(state, true); }

// Parsing alone: every record read into one line that has no drawing.
void BM_KeywordParse(benchmark::State& state) {
  const StoryFile& file = Story(int(state.range(0)));
  TEV_LINE_ENTITY line(nullptr);
  for (auto _ : state) {
    GPD_FILE in(file.path, GPD_FILE_READ);
    std::string first;
    in.ReadLine(first);
    int records = 0;
    while (in.ReadRecord()) {
      line.ReadGpd(in);
      ++records;
    }
    benchmark::DoNotOptimize(records);
  }
  SetCounters(state, file);
}

// The floor: the file's bytes read in blocks of the size the reader uses,
// each looked at once.
void BM_KeywordReadFloor(benchmark::State& state) {
  const StoryFile& file = Story(int(state.range(0)));
  std::vector<char> block(1 << 16);
  for (auto _ : state) {
    std::FILE* f = std::fopen(file.path.c_str(), "rb");
    size_t lines = 0, n;
    while (f && (n = std::fread(block.data(), 1, block.size(), f)) > 0)
      lines += size_t(std::count(block.data(), block.data() + n, '\n'));
    if (f) std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  SetCounters(state, file);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_KeywordWrite)->Apply(Sizes);
BENCHMARK(BM_KeywordWriteFloor)->Apply(Sizes);
BENCHMARK(BM_KeywordReadCold)->Apply(Sizes)->Iterations(1);
BENCHMARK(BM_KeywordReadWarmHeap)->Apply(Sizes);
BENCHMARK(BM_KeywordParse)->Apply(Sizes);
BENCHMARK(BM_KeywordReadFloor)->Apply(Sizes);

}  // namespace
