// Feeds arbitrary bytes to the project file reader, opened as a user opens
// a project: read aside, the settings taken into use, the base story's
// window opened and the formwork plan entered again when the file was
// saved in it. Beside the input lie story drawings named as its stories'
// files are (the ground story's holds every kind the program registers),
// so the base story's window opens on them. A refused file must leave the
// project without stories; a project that reads must save, the saved file
// must read again, and saving that gives the same bytes.
//
// Needs: tev_view and the kinds (and through them tev_model, tev_core, tev_platform).
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "model/stored_settings.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/seeds/seed_stories.h"
#include "view/graph_window.h"
#include "view/window_document.h"
#include "view/story_windows.h"

namespace {

// The drawings of the ground story (every kind), the story above and the
// basement beside the project file at path, as their stories save them.
bool WriteStoryDrawings(const std::string& path) {
  const std::string stem = path.substr(0, path.size() - 4);
  const struct {
    const char* extension;
    void (*build)(TevDrawing&);
  } drawings[] = {{".000",
                   [](TevDrawing& d) {
                     for (int part = 0; part < 3; ++part) TevSeedEveryKindStory(d, part);
                   }},
                  {".001", TevSeedRoomStory},
                  {".N01", TevSeedFoundationStory}};
  for (const auto& drawing : drawings) {
    TevStoryWindows windows;
    TevProject project("FUZZ");
    TevStory& story = *project.GetStory(0);
    if (!story.OpenWindow(false)) return false;
    CTevGraphWindow& window = *windows.WindowOf(story);
    drawing.build(window.Drawing());
    window.Document().Regenerate(window.Drawing());
    if (!window.Document().Save(stem + drawing.extension, false)) return false;
  }
  return true;
}

// As the main frame's open does; false when the file was refused.
bool OpenProjectFile(const std::string& path, TevProject& project, TevUserPolicy& policy) {
  TevStoredSettings settings;
  if (!project.Load(path, policy, &settings)) {
    if (project.StoryCount() != 0 || !project.LoadFailed()) __builtin_trap();
    return false;
  }
  settings.Apply();
  if (TevStory* base = project.GetStory(project.BaseStoryIndex())) base->OpenWindow(true);
  if (project.WorkingMode() == TEV_MODE_FORMWORK) {
    project.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
    project.SetFormworkMode();
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string input = TevFuzzPath("-project.prj"), first = TevFuzzPath("-first.prj"),
                           second = TevFuzzPath("-second.prj");
  if (!TevFuzzWrite(input, data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  static const bool drawings = WriteStoryDrawings(input);
  if (!drawings) __builtin_trap();
  TevStoryWindows windows;
  TevFixedAnswers policy;
  {
    TevProject project("");
    if (!OpenProjectFile(input, project, policy)) return 0;
    if (!project.Save(first, false, policy)) __builtin_trap();
  }
  TevProject again("");
  if (!OpenProjectFile(first, again, policy)) __builtin_trap();
  if (!again.Save(second, false, policy)) __builtin_trap();
  if (TevFuzzRead(first) != TevFuzzRead(second)) __builtin_trap();
  std::remove(first.c_str());
  std::remove(second.c_str());
  return 0;
}
