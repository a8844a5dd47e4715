// Feeds arbitrary bytes to the texture list reader as "textures.ini" in
// the program directory, whose TEXTURES folder holds two pictures that
// read: the definitions are read as the texture selection reads them, the
// selection opens on the first, each shown texture is chosen, the list
// turned, a size typed and OK given, which writes the size back into the
// file. Every definition read before is still one afterwards, and each
// loads as the 3D views load a texture: failed, or whole rows of its size
// with finite sizes of a copy.
//
// Needs: tev_controls and tev_output (and through them tev_model,
// tev_core, tev_platform).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "controls/texture_select_dialog.h"
#include "core/bmp_writer.h"
#include "output/texture.h"
#include "platform/memory_dialog_window.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool MakeTextureFolder(const std::string& textures) {
  std::error_code error;
  std::filesystem::create_directories(textures, error);
  TevImage picture(4, 3, TevArgb(200, 80, 40));
  return TevWriteBmpFile(textures + "/TUGLA.BMP", picture) && TevWriteBmpFile(textures + "/siva.bmp", picture);
}

std::set<std::string> Names(const std::vector<TevTextureDefinition>& definitions) {
  std::set<std::string> names;
  for (const TevTextureDefinition& definition : definitions) {
    if (definition.name.size() > TEV_TEXTURE_NAME_CHARS || definition.size == 0) __builtin_trap();
    names.insert(definition.name);
  }
  return names;
}

void WorkDialog(CTevTextureSelectDlg& dialog, TevMemoryDialogWindow& window) {
  for (int k = 0; k < TEV_TEXTURE_LIST_BUTTONS; ++k) window.ClickItem(TEV_IDC_TEXTURE_FIRST_LIST - k);
  dialog.OnVScroll(window, TEV_SB_LINEDOWN, 0, TEV_IDC_TEXTURE_SCROLL);
  window.ClickItem(TEV_IDC_TEXTURE_FIRST_LIST);
  window.SetItemText(TEV_IDC_TEXTURE_SIZE, "2.5");
  window.ClickItem(TEV_IDOK);
}

void CheckTexture(const TevTexture& texture) {
  if (texture.failed) return;
  if (texture.width <= 0 || texture.height <= 0) __builtin_trap();
  if (texture.pixels.size() != static_cast<size_t>(texture.stride) * static_cast<size_t>(texture.height))
    __builtin_trap();
  if (!std::isfinite(texture.sizeU) || !std::isfinite(texture.sizeV)) __builtin_trap();
  double r, g, b;
  texture.Sample(texture.width - 1, texture.height - 1, &r, &g, &b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string program = TevFuzzPath("-texture-list");
  static const bool made = MakeTextureFolder(program + "/TEXTURES");
  if (!made || !TevFuzzWrite(program + "/" + TEV_TEXTURE_FILE, data, size)) return 0;
  TevFuzzQuietUI quiet;
  TevFuzzProgramFolder folder(program);
  const std::vector<TevTextureDefinition> before = TevReadTextureDefinitions();

  {
    CTevTextureSelectDlg dialog(nullptr, before.empty() ? std::string("TUGLA.BMP") : before.front().name);
    quiet.script = [&dialog](TevMemoryDialogWindow& window) { WorkDialog(dialog, window); };
    dialog.RunModal();
    quiet.script = nullptr;
  }
  const std::vector<TevTextureDefinition> after = TevReadTextureDefinitions();
  const std::set<std::string> names = Names(after);
  for (const std::string& name : Names(before))
    if (!names.count(name)) __builtin_trap();

  size_t loaded = 0;
  for (const TevTextureDefinition& definition : after) {
    if (++loaded > 8) break;
    CheckTexture(*TevTexture::Load(definition.name, "TEXTURES"));
  }
  return 0;
}
