// Feeds arbitrary bytes to the keyword-file reader of a whole project: the
// "GPD2" line, the project record, the story groups with their counters and
// entity records of every kind the program registers. It reads as a user's
// open does, with the story windows installed: each story's drawing is read
// through its window, which repairs the links and regenerates. Every input
// must either load or be refused cleanly, never hang, crash or read out of
// bounds; a loaded project must be safe to walk, to paint, to regenerate
// and paint in the other working mode and to write again.
//
// Needs: tev_annotation, tev_elements, tev_structure, tev_view, tev_model,
// tev_core (and through them tev_platform).
#include <cstdint>
#include <string>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

void Walk(TevProject& project, TevStoryWindows& windows) {
  TevFuzzCanvas canvas;
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    TevDrawing* drawing = story ? story->Drawing() : nullptr;
    if (!drawing) continue;
    for (TEV_ENTITY* entity : TevEntities(drawing->Entities())) {
      std::string info;
      entity->InfoLines(info);
      project.FindEntityByHandle(entity->handle);
    }
    if (CTevGraphWindow* window = windows.WindowOf(*story)) {
      window->Viewport().Resize(64, 48);
      window->Paint(canvas);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string input = TevFuzzPath(".gpd");
  static const std::string output = TevFuzzPath("-out.gpd");
  if (!TevFuzzWrite(input, data, size)) return 0;

  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevStoryWindows windows;
  TevProject project("");
  TevFixedAnswers answers;
  if (TevLoadGpdFile(input, project, answers)) {
    Walk(project, windows);
    project.ToggleWorkingMode();
    Walk(project, windows);
    TevSaveGpdFile(project, output, answers);
  }
  return 0;
}
