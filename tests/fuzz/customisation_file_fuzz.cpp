// Feeds arbitrary bytes to the menu customisation file ("custnrv.ini" in
// the program directory) as the program reads it: the user toolbar's
// buttons (one at least, 45 at most) and the input bar's custom menu (45
// entries at most), then the customisation dialog of each kind, which
// lists the saved definitions, takes each in turn, edits it and saves it
// with OK. The dialog's writes may add to the file but never lose one of
// its sections.
//
// Needs: tev_controls (and through it tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/customisation_file.h"
#include "controls/input_menu_dialog.h"
#include "core/profile_file.h"
#include "core/program_directory.h"
#include "platform/memory_dialog_window.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Takes up to four saved definitions in turn, moves entries between the
// lists and ends with OK, which saves the current definition.
void WorkDialog(TevMemoryDialogWindow& window) {
  TevListBox* saved = window.ListBox(TEV_IDC_MENU_SAVED);
  int count = saved ? saved->GetCount() : 0;
  for (int i = 0; i < count && i < 4; ++i) {
    window.SelectItem(TEV_IDC_MENU_SAVED, i);
    for (int button : {TEV_IDC_MENU_ADD, TEV_IDC_MENU_INSERT, TEV_IDC_MENU_REMOVE, TEV_IDC_MENU_SAVE})
      window.ClickItem(button);
  }
  window.ClickItem(TEV_IDOK);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& known : names)
    if (known == name) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string program = TevFuzzPath("-custom");
  static const bool made = std::filesystem::create_directories(program) || std::filesystem::is_directory(program);
  if (!made || !TevFuzzWrite(program + "/" + TEV_CUSTOMISATION_FILE, data, size)) return 0;
  TevFuzzQuietUI quiet;
  const std::string previous = TevProgramDirectory();
  TevSetProgramDirectory(program);
  const std::string path = TevCustomisationPath();

  std::vector<TEV_GADGET> toolbar = TevUserToolbarEntries(path);
  if (toolbar.empty() || toolbar.size() > static_cast<size_t>(TEV_CUSTOM_ENTRIES)) __builtin_trap();
  if (TevUserMenuItems(path).size() > static_cast<size_t>(TEV_CUSTOM_ENTRIES)) __builtin_trap();

  const std::vector<std::string> before = TevGetProfileSectionNames(path);
  quiet.script = WorkDialog;
  for (int kind : {TEV_CUSTOM_KIND_MENU, TEV_CUSTOM_KIND_TOOLBAR}) {
    CTevInputMenuDialog dialog(nullptr, kind);
    dialog.RunModal();
  }
  const std::vector<std::string> after = TevGetProfileSectionNames(path);
  for (const std::string& name : before)
    if (!Contains(after, name)) __builtin_trap();
  TevSetProgramDirectory(previous);
  return 0;
}
