// Feeds arbitrary bytes to the door and window symbol reader as a symbol
// file of the WINDOW folder, then places openings of that symbol in a
// story as the door and window mode places them: a click on a wall picks
// the host and a second records the opening. The symbol is then drawn in
// plan with its wall, given to the section's face model and the render
// scenes, and the last opening undone and placed again. A symbol that does not
// read leaves the openings without one.
//
// Needs: tev_elements and the story's kinds (and through them tev_view,
// tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <string>

#include "elements/dio_entity.h"
#include "elements/dio_mode.h"
#include "model/dio_symbol_cache.h"
#include "model/general_settings.h"
#include "tests/fuzz/fuzz_story.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kDioCommand = 1053;  // "DIO": a door or window of the current settings

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const bool registered = (TevRegisterDioMode(), true);
  (void)registered;
  static const std::string program = TevFuzzPath("-dio");
  static const bool made = std::filesystem::create_directories(program + "/WINDOW") ||
                           std::filesystem::is_directory(program + "/WINDOW");
  if (!made || !TevFuzzWrite(program + "/WINDOW/fuzz.dio", data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevFuzzProgramFolder folder(program);
  // A cache of this input's own, as a run of the program reads the file once.
  TevDioSymbolCache symbols;
  TevDioSymbolCache* previous = TevSetDioSymbols(&symbols);
  TevGS().Dio().SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, "fuzz.dio");
  {
    TevFuzzRoomStory story;
    // The left wall, then the top wall near its end.
    TevFuzzClickMode(story.Window(), kDioCommand, {{0, 2}, {0, 2}});
    TevFuzzClickMode(story.Window(), kDioCommand, {{4.2, 4}, {4.2, 4}});
    for (TEV_DIO_ENTITY* dio : TevEntitiesOf<TEV_DIO_ENTITY>(story.Drawing().Entities())) {
      std::string info;
      dio->InfoLines(info);
    }
    story.Use();
  }
  TevSetDioSymbols(previous);
  return 0;
}
