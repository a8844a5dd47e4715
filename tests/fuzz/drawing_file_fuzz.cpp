// Feeds arbitrary bytes to the story drawing file reader, with every kind
// of the program registered, opened as a user opens a story: the ground
// story of a project of three reads it through its window, which repairs
// the links and regenerates. A refused file leaves the story closed and is
// then tried as a general drawing. What was read must paint, zoom, pick,
// regenerate and paint in the formwork plan and write a file that reads
// again whole.
//
// Needs: tev_view and the kinds (and through them tev_model, tev_core, tev_platform).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/list.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

// What a user does with a window that opened: looks, zooms and picks.
void UseWindow(CTevGraphWindow& window) {
  TevFuzzCanvas canvas;
  window.Viewport().Resize(64, 48);
  window.Paint(canvas);
  window.Viewport().ZoomWindow(0, 0, 10, 10);
  window.Paint(canvas);
  window.PickEntityAt({1, 1});
  window.PickNodeAt({1, 1});
}

// The window's save reads again into as many nodes and entities.
void SaveAndReadAgain(CTevGraphWindow& window, const std::string& again, bool story) {
  if (!window.Document().Save(again, false)) __builtin_trap();
  TevDrawing drawing;
  std::unique_ptr<CTevGraphWindow> reader =
      story ? std::make_unique<CTevGraphWindow>(drawing, nullptr) : std::make_unique<CTevGraphWindow>();
  if (!reader->Document().Load(again, false)) __builtin_trap();
  const TevDrawing& read = reader->Drawing();
  if (ListCount(read.Nodes()) != ListCount(window.Drawing().Nodes()) ||
      ListCount(read.Entities()) != ListCount(window.Drawing().Entities()))
    __builtin_trap();
  std::remove(again.c_str());
}

void OpenAsGeneralDrawing(const std::string& path, const std::string& again) {
  CTevGraphWindow window;
  if (!window.Document().Load(path, false)) {
    if (ListCount(window.Drawing().Entities()) != 0 || ListCount(window.Drawing().Nodes()) != 0)
      __builtin_trap();
    return;
  }
  UseWindow(window);
  SaveAndReadAgain(window, again, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string stem = TevFuzzPath("-story"), again = TevFuzzPath("-again.000");
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevStoryWindows windows;
  TevProject project("FUZZ");
  project.InsertStory(0);                      // the first floor, above
  project.InsertStory(project.StoryCount());   // a basement, below
  project.SetFilePath(stem + ".prj");
  project.MakeStoryFileNames();
  TevStory& ground = *project.GetStory(project.BaseStoryIndex());
  if (!TevFuzzWrite(ground.FileName(), data, size)) return 0;

  if (!ground.OpenWindow(false)) {
    if (ground.HasDrawing()) __builtin_trap();
    OpenAsGeneralDrawing(ground.FileName(), again);
    return 0;
  }
  CTevGraphWindow* window = windows.WindowOf(ground);
  if (!window) __builtin_trap();
  UseWindow(*window);
  project.ToggleWorkingMode();
  TevFuzzCanvas canvas;
  window->Paint(canvas);
  SaveAndReadAgain(*window, again, true);
  return 0;
}
