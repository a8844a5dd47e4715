// Feeds arbitrary bytes to the settings file reader ("norva.set" and the
// *.set files of the settings commands): the header, the working folder
// and the three settings records. A file that reads must write again, and
// what was written must read back into the same folder and settings: a
// second write gives the same bytes. A refused file changes no setting.
//
// Needs: tev_shell (and through it tev_view, tev_model, tev_core, tev_platform).
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "shell/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool SameSettings(const TevGeneralSettings& general, const TevStructSettings& structural,
                  const TevPenTable& pens) {
  return TevGS() == general && TevSS() == structural && TevPens() == pens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string input = TevFuzzPath("-settings.set"), first = TevFuzzPath("-first.set"),
                           second = TevFuzzPath("-second.set");
  if (!TevFuzzWrite(input, data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  const TevGeneralSettings general = TevGS();
  const TevStructSettings structural = TevSS();
  const TevPenTable pens = TevPens();
  std::string folder = "unchanged";
  if (!TevReadSettingsFile(input, true, &folder)) {
    if (folder != "unchanged" || !SameSettings(general, structural, pens)) __builtin_trap();
    return 0;
  }
  if (!TevWriteSettingsFile(first, folder)) __builtin_trap();
  // Back to the defaults, so the second read has to bring every value.
  TevResetProgramSettings();
  TevPens().Reset();
  std::string again;
  if (!TevReadSettingsFile(first, false, &again) || again != folder) __builtin_trap();
  if (!TevWriteSettingsFile(second, again)) __builtin_trap();
  if (TevFuzzRead(first) != TevFuzzRead(second)) __builtin_trap();
  std::remove(first.c_str());
  std::remove(second.c_str());
  return 0;
}
