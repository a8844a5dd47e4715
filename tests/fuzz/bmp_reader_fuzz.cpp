// Feeds arbitrary bytes to the BMP picture reader as the door and window
// pictures of the WINDOW folder reach it: the preview of a symbol loads
// its picture from disk and draws it fitted to its button. A picture
// either loads or is refused with a reason; one that loads reads the same
// from memory as from the file, decodes into an image of its own size and
// draws at any size handing the canvas whole images only.
//
// Needs: tev_elements (and through it tev_controls, tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/dib.h"
#include "core/program_directory.h"
#include "elements/dio_preview_button.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void CheckPicture(const TEV_DIB& picture, std::span<const uint8_t> bytes) {
  TEV_DIB fromMemory = TEV_DIB::FromFileContents(bytes);
  if (picture.Failed()) {
    if (picture.FailureTextId() == 0 || !fromMemory.Failed()) __builtin_trap();
    return;
  }
  if (fromMemory.Failed() || fromMemory.Picture() != picture.Picture()) __builtin_trap();
  if (picture.Width() <= 0 || picture.Height() <= 0) __builtin_trap();
  std::optional<TevImage> image = picture.ToBitmap();
  if (!image || !image->Valid() || image->width != picture.Width() || image->height != picture.Height())
    __builtin_trap();
  TevFuzzCanvas canvas;
  picture.Draw(canvas);
  picture.StretchDraw(canvas, 0, 0, 7, 3);
  picture.TileDraw(canvas, -5, -5, 40, 11);
  picture.DrawFitted(canvas, 1, 1, 1, 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string program = TevFuzzPath("-pictures");
  static const bool made = std::filesystem::create_directories(program + "/WINDOW") ||
                           std::filesystem::is_directory(program + "/WINDOW");
  const std::string path = program + "/WINDOW/fuzz.bmp";
  if (!made || !TevFuzzWrite(path, data, size)) return 0;
  CheckPicture(TEV_DIB(path), {data, size});

  // The symbol's preview, in picture mode.
  const std::string previous = TevProgramDirectory();
  TevSetProgramDirectory(program);
  CDrawableDIOButton preview;
  preview.LoadBitmap("fuzz.dio");
  preview.SetMode(0);
  TevFuzzCanvas canvas;
  preview.DrawItem(canvas, {0, 0, 120, 90}, false, false);
  TevSetProgramDirectory(previous);
  return 0;
}
