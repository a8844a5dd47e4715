// Feeds arbitrary bytes to the library object reader as an object file of
// the KTP folder, then places the object in a story as the library mode
// places it: once on the room's slab, where it becomes the slab's child,
// and once outside the room on a node of its own. The story is
// regenerated, painted in both working modes, and the last object undone and
// placed again. An object that does not read places nothing.
//
// Needs: tev_annotation and the story's kinds (and through them tev_view,
// tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <string>

#include "annotation/library_draw_mode.h"
#include "annotation/library_entity.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/library_cache.h"
#include "tests/fuzz/fuzz_story.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const bool registered = (TevRegisterLibraryDrawMode(), true);
  (void)registered;
  static const std::string program = TevFuzzPath("-library");
  static const bool made = std::filesystem::create_directories(program + "/KTP") ||
                           std::filesystem::is_directory(program + "/KTP");
  if (!made || !TevFuzzWrite(program + "/KTP/FUZZ.IDK", data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevFuzzProgramFolder folder(program);
  // A cache of this input's own, as a run of the program reads the file once.
  TevLibraryCache cache;
  TevLibraryCache* previous = TevSetLibraryCache(&cache);
  using F = TevLibrarySettings;
  TevByteView s = TevGS().Library();
  s.SetText(F::ObjectFile, F::ObjectFileSize, "FUZZ.IDK");
  s.SetText(F::GroupFile, F::GroupFileSize, "FUZZ.KTP");
  s.SetDouble(F::ScaleX, 1.5), s.SetDouble(F::ScaleY, 0.5), s.SetDouble(F::ScaleZ, 2);
  s.SetDouble(F::Angle, 30);
  s.SetInt(F::InsertionPoint, 3);
  {
    TevFuzzRoomStory story;
    TevFuzzClickMode(story.Window(), TEV_CMD_LIBRARY, {{1, 3}, {1.5, 3.5}});
    TevFuzzClickMode(story.Window(), TEV_CMD_LIBRARY, {{7, 1}, {7, 1}});
    int placed = 0;
    for (TEV_LIBRARY_ENTITY* object : TevEntitiesOf<TEV_LIBRARY_ENTITY>(story.Drawing().Entities())) {
      std::string info;
      object->InfoLines(info);
      ++placed;
    }
    if (placed != 0 && placed != 2) __builtin_trap();  // both or, for a file that does not read, none
    story.Use();
  }
  TevSetLibraryCache(previous);
  return 0;
}
