// Reading and writing a story drawing of line entities through the binary
// file, each beside its floor: the same bytes read or written whole, in the
// same run. A save syncs its file, so the write floor syncs too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "bench/bench_folder.h"
#include "bench/fresh_process.h"
#include "core/memory_settings.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return TevBenchFolder(); }

// A story drawing of that many lines and its file, made once per size.
struct Story {
  TevDrawing drawing;
  std::string path;
  std::vector<char> bytes;
};

bool WriteStory(TevDrawing& drawing, const std::string& path) {
  TEV_FILE file(path, TEV_FILE_WRITE, nullptr);
  return TevWriteEntityList(drawing.Entities(), file) && file.Close();
}

Story& StoryOf(int lines) {
  static std::map<int, std::unique_ptr<Story>> stories;
  std::unique_ptr<Story>& story = stories[lines];
  if (story) return *story;
  TevRegisterLineEntity();
  story = std::make_unique<Story>();
  for (int i = 0; i < lines; ++i) {
    auto* line = new TEV_LINE_ENTITY(&story->drawing);
    line->SetPointXY(0, i * 0.25, 1.5);
    line->SetPointXY(1, i * 0.25 + 3.0, -2.75);
    line->AssignHandle();
    line->nodeIds = {2 * i + 1, 2 * i + 2};
    line->ComputeExtents();
    story->drawing.AddEntity(line);
  }
  story->path = (Folder() / ("story-" + std::to_string(lines) + ".000")).string();
  WriteStory(story->drawing, story->path);
  std::FILE* in = std::fopen(story->path.c_str(), "rb");
  story->bytes.resize(fs::file_size(story->path));
  if (!in || std::fread(story->bytes.data(), 1, story->bytes.size(), in) != story->bytes.size())
    story->bytes.clear();
  if (in) std::fclose(in);
  return *story;
}

void Count(benchmark::State& state, const Story& story) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(story.bytes.size()));
}

TevList* ReadLines(const Story& story, TevDrawing& into, bool& ok) {
  TevList* list = ListCreate();
  TEV_FILE file(story.path, TEV_FILE_READ, nullptr);
  ok = TevReadEntityList(list, file, &into);
  return list;
}

void FreeLines(TevList* list) {
  while (ListCount(list) > 0) delete static_cast<TEV_ENTITY*>(ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD));
  ListDestroy(list);
}

// Each pass's entities are freed with the clock stopped. Warm: the same
// read done once before the clock and the freed memory kept by the process,
// so every pass, even a repetition's only one, reads into a heap that held
// the story before, as in a program that has. Cold: everything free handed
// back to the system before every pass, so each takes fresh pages as a
// program just started does.
void ReadBinaryStory(benchmark::State& state, bool warm) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  TevDrawing into;
  bool ok = true;
  if (warm) FreeLines(ReadLines(story, into, ok));
  else TevGiveBackFreedMemory();
  for (auto _ : state) {
    TevList* list = ReadLines(story, into, ok);
    if (!ok) state.SkipWithError("the story did not read");
    state.PauseTiming();
    FreeLines(list);
    if (!warm) TevGiveBackFreedMemory();
    state.ResumeTiming();
  }
  Count(state, story);
}

void BM_StoryReadCold(benchmark::State& state) { ReadBinaryStory(state, false); }
void BM_StoryReadWarmHeap(benchmark::State& state) { ReadBinaryStory(state, true); }

// The story read by a program that has just started.
void BM_StoryReadFreshProcess(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  TevBenchInFreshProcess(state, [&story] {
    TevDrawing into;
    TevList* list = ListCreate();
    TEV_FILE file(story.path, TEV_FILE_READ, nullptr);
    return TevReadEntityList(list, file, &into);
  });
  Count(state, story);
}

// Its floor: the bytes read whole into memory of the fresh process's own.
void BM_StoryReadFloorFreshProcess(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  TevBenchInFreshProcess(state, [&story] {
    std::vector<char> bytes(story.bytes.size());
    std::FILE* in = std::fopen(story.path.c_str(), "rb");
    bool ok = in && std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    if (in) std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
    return ok;
  });
  Count(state, story);
}

// The file's own share of a read: every value of every line record decoded
// through the binary file, with no entity made.
bool DecodeLine(TEV_FILE& file, std::string& text) {
  int32_t code = 0, count = 0, value = 0;
  double number = 0;
  auto ints = [&](int n) {
    for (int i = 0; i < n; ++i)
      if (!file.ReadInt(value)) return false;
    return true;
  };
  auto doubles = [&](int n) {
    for (int i = 0; i < n; ++i)
      if (!file.ReadDouble(number)) return false;
    return true;
  };
  auto handles = [&] { return file.ReadCount(count, 4) && ints(count); };
  return file.ReadInt(code) && file.ReadCount(count, 24) && doubles(3 * count) && ints(1) &&
         doubles(2) && ints(1) && handles() && doubles(1) && handles() && handles() &&
         doubles(1) && ints(2) && doubles(4) && file.ReadString(text) && ints(3) &&
         file.ReadString(text);
}

void BM_StoryDecode(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    TEV_FILE file(story.path, TEV_FILE_READ, nullptr);
    int32_t lines = 0;
    bool ok = file.ReadCount(lines, 4);
    for (int32_t i = 0; ok && i < lines; ++i) ok = DecodeLine(file, text);
    if (!ok || file.Remaining() != 0) state.SkipWithError("the story did not decode");
  }
  Count(state, story);
}

// The entities' own share of a warm read: as many lines made and listed,
// nothing read, after as many made and freed before the clock. Their memory
// is written for the first time since the heap last held them, which a read
// cannot avoid either.
void BM_StoryEntitiesMade(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  TevDrawing into;
  auto make = [&] {
    TevList* list = ListCreate();
    for (int64_t i = 0; i < state.range(0); ++i) ListInsert(list, TEV_LIST_TAIL, new TEV_LINE_ENTITY(&into));
    return list;
  };
  FreeLines(make());
  for (auto _ : state) {
    TevList* list = make();
    state.PauseTiming();
    FreeLines(list);
    state.ResumeTiming();
  }
  Count(state, story);
}

void BM_StoryReadFloor(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  std::vector<char> bytes(story.bytes.size());
  for (auto _ : state) {
    std::FILE* in = std::fopen(story.path.c_str(), "rb");
    if (!in || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size())
      state.SkipWithError("the bytes did not read");
    if (in) std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
  }
  Count(state, story);
}

void BM_StoryWrite(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  std::string path = story.path + ".written";
  for (auto _ : state)
    if (!WriteStory(story.drawing, path)) state.SkipWithError("the story was not written");
  Count(state, story);
}

void BM_StoryWriteFloor(benchmark::State& state) {
  Story& story = StoryOf(static_cast<int>(state.range(0)));
  std::string path = story.path + ".floor";
  for (auto _ : state) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(story.bytes.data(), 1, story.bytes.size(), out) == story.bytes.size() &&
              std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    if (out) ok = std::fclose(out) == 0 && ok;
    if (!ok) state.SkipWithError("the bytes were not written");
  }
  Count(state, story);
}

}  // namespace

BENCHMARK(BM_StoryReadCold)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryReadWarmHeap)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryReadFreshProcess)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryReadFloorFreshProcess)
    ->Arg(20000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryDecode)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryEntitiesMade)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryReadFloor)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryWrite)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryWriteFloor)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
