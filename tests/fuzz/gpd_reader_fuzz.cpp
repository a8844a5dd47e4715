// Feeds arbitrary bytes to the keyword-file reader of a whole project: the
// "GPD2" line, the project record, the story groups with their counters and
// entity records. Every input must either load or be refused cleanly, never
// hang, crash or read out of bounds; a loaded project must be safe to walk
// and to write again.
//
// Needs: tev_annotation, tev_elements, tev_model, tev_core (and through them tev_platform).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "elements/wall_entity.h"
#include "structure/axis_entity.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/dialog_window.h"
#include "platform/user_interface.h"

namespace {

// Answers every box with its cautious button, silently.
class QuietUserInterface final : public TevUserInterface {
 public:
  int MessageBox(TevWindowHandle, const std::string&, const std::string&, unsigned style) override {
    return TevCautiousAnswer(style);
  }
  void Beep(unsigned) override {}
  TevWindowHandle MainWindow() const override { return nullptr; }
  int RunDialog(int, TevWindowHandle, TevDialogHandler&) override { return -1; }
  std::unique_ptr<TevDialogWindow> CreateDialogWindow(int, TevWindowHandle, TevDialogHandler&) override {
    return nullptr;
  }
};

std::string ScratchPath(const char* suffix) {
  std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return dir + "/tevnorva-gpd-fuzz-" + std::to_string(getpid()) + suffix;
}

void Walk(TevProject& project) {
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory* story = project.GetStory(i);
    TevDrawing* drawing = story ? story->Drawing() : nullptr;
    if (!drawing) continue;
    for (TEV_ENTITY* entity : TevEntities(drawing->Entities())) {
      entity->UpdateFromNodes();
      entity->ComputeExtents();
      std::string info;
      entity->InfoLines(info);
      project.FindEntityByHandle(entity->handle);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (TevRegisterLineEntity(), TevRegisterWallEntity(), TevRegisterSlabEntity(),
                            TevRegisterSlabHoleEntity(), TevRegisterColumnEntity(), TevRegisterBeamEntity(),
                            TevRegisterAxisEntity(), TevRegisterTextEntity(), true);
  (void)registered;
  static const std::string input = ScratchPath(".gpd");
  static const std::string output = ScratchPath("-out.gpd");
  std::FILE* out = std::fopen(input.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);

  QuietUserInterface quiet;
  TevUserInterface* previous = TevSetUI(&quiet);
  {
    TevProject project("");
    TevFixedAnswers answers;
    if (TevLoadGpdFile(input, project, answers)) {
      Walk(project);
      TevSaveGpdFile(project, output, answers);
    }
  }
  TevSetUI(previous);
  return 0;
}
