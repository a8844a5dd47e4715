// Feeds arbitrary bytes to the hatch style reader as a style file of the
// HATCH folder, then draws hatches of that style in a story as the hatch
// mode draws them: one filling the room's slab (round its hole), one by a
// polygon clicked outside the room. The story is regenerated, painted in
// both working modes, and the last hatch undone and made again.
//
// Needs: tev_annotation and the story's kinds (and through them tev_view,
// tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <string>

#include "annotation/hatch_draw_mode.h"
#include "model/general_settings.h"
#include "tests/fuzz/fuzz_story.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kHatchUserCommand = 1104;  // "HATCH USER": a hatch of the style file set

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const bool registered = (TevRegisterHatchDrawMode(), true);
  (void)registered;
  static const std::string program = TevFuzzPath("-hatch");
  static const bool made = std::filesystem::create_directories(program + "/HATCH") ||
                           std::filesystem::is_directory(program + "/HATCH");
  if (!made || !TevFuzzWrite(program + "/HATCH/FUZZ.STY", data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevFuzzProgramFolder folder(program);
  TevByteView hatch = TevGS().Hatch();
  hatch.SetText(TevHatchSettings::StyleFile, TevHatchSettings::StyleFileSize, "FUZZ.STY");
  hatch.SetDouble(TevHatchSettings::Scale, 1);
  hatch.SetDouble(TevHatchSettings::Angle, 30);

  TevFuzzRoomStory story;
  // Inside the slab, away from its hole: the slab's hatch.
  TevFuzzClickMode(story.Window(), kHatchUserCommand, {{1, 3}});
  // A polygon outside the room, closed on its first point.
  TevFuzzClickMode(story.Window(), kHatchUserCommand, {{6, 0}, {7.5, 0}, {7.5, 2}, {6.5, 3}, {6, 0}});
  story.Use();
  return 0;
}
