// Feeds arbitrary bytes to the texture reader as a picture of the TEXTURES
// folder, with a definition giving it a size, and as a sky picture read
// by its path. A picture either fails or holds whole rows of its size, and
// every texel it offers can be read, the corners and column 0 among them.
//
// Needs: tev_output (and through it tev_controls, tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/program_directory.h"
#include "output/texture.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void CheckTexture(const TevTexture& texture) {
  if (texture.failed) return;
  if (texture.width <= 0 || texture.height <= 0) __builtin_trap();
  size_t bytes = texture.trueColour ? 3 : 1;
  if (static_cast<size_t>(texture.stride) < static_cast<size_t>(texture.width) * bytes) __builtin_trap();
  if (texture.pixels.size() != static_cast<size_t>(texture.stride) * static_cast<size_t>(texture.height))
    __builtin_trap();
  double r, g, b;
  for (int column : {0, 1, texture.width - 1})
    for (int row : {0, texture.height - 1}) {
      texture.Sample(column, row, &r, &g, &b);
      if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string program = TevFuzzPath("-textures");
  static const bool made = std::filesystem::create_directories(program + "/TEXTURES") ||
                           std::filesystem::is_directory(program + "/TEXTURES");
  const std::string path = program + "/TEXTURES/fuzz.bmp";
  if (!made || !TevFuzzWrite(path, data, size)) return 0;
  CheckTexture(*TevTexture::FromBitmapFile(path));

  const std::string previous = TevProgramDirectory();
  TevSetProgramDirectory(program);
  std::unique_ptr<TevTexture> texture = TevTexture::Load("fuzz.bmp", "TEXTURES");
  CheckTexture(*texture);
  TevSetProgramDirectory(previous);
  return 0;
}
