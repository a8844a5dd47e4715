// Feeds arbitrary bytes to the text import as the text file a user picks:
// the import command reads it into one text, which two clicks place in a
// story, once with the DOS Turkish letters converted and once without.
// The placed text holds what the file reads as; the story paints in both
// working modes, the last text is undone and placed again, and the story's
// file written with them reads back with the same texts.
//
// Needs: tev_annotation and the story's kinds (and through them tev_view,
// tev_model, tev_core, tev_platform).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "annotation/text_entity.h"
#include "annotation/text_import_mode.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "tests/fuzz/fuzz_story.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kImportTextCommand = 1306;  // "IMPORTTEXT"

std::vector<std::string> Texts(const TevDrawing& drawing) {
  std::vector<std::string> texts;
  for (TEV_TEXT_ENTITY* text : TevEntitiesOf<TEV_TEXT_ENTITY>(drawing.Entities())) texts.push_back(text->Text());
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const bool registered = (TevRegisterTextImportMode(), true);
  (void)registered;
  static const std::string input = TevFuzzPath("-import.txt"), again = TevFuzzPath("-import.000");
  if (!TevFuzzWrite(input, data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  quiet.chosenFile = input;
  TevFuzzRoomStory story;
  const std::vector<std::string> before = Texts(story.Drawing());
  std::vector<std::string> expected = before;
  for (bool convert : {true, false}) {
    TevGS().DrawingAids().SetByte(TevDrawingAidsSettings::TurkishLetters, convert ? 1 : 0);
    std::string read;
    if (!TevReadImportedText(input, convert, &read)) __builtin_trap();
    expected.push_back(read);
    TevFuzzClickMode(story.Window(), kImportTextCommand, {{1, 3}, {4, 2}});
  }
  std::vector<std::string> placed = Texts(story.Drawing());
  if (placed != expected) __builtin_trap();
  story.Use();
  if (Texts(story.Drawing()) != placed) __builtin_trap();

  if (!story.Window().Document().Save(again, false)) __builtin_trap();
  TevDrawing drawing;
  CTevGraphWindow reader(drawing, nullptr);
  if (!reader.Document().Load(again, false) || Texts(reader.Drawing()) != placed) __builtin_trap();
  std::remove(again.c_str());
  return 0;
}
