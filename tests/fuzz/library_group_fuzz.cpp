// Feeds arbitrary bytes to the library group reader as a group file of the
// KTP folder, beside a group file and objects that read: the group table
// is read as the library settings read it, the settings dialog opens on
// it, the fuzzed group is chosen, its pages turned and painted and each of
// its first objects chosen, and OK takes the last one chosen. That object
// is then placed in a story as the library mode places it. A group that
// is refused keeps no items; one that reads keeps its title and items
// within their lengths, upper-cased.
//
// Needs: tev_annotation and the story's kinds (and through them tev_view,
// tev_model, tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/library_draw_mode.h"
#include "annotation/library_groups.h"
#include "annotation/library_settings_dialog.h"
#include "model/library_cache.h"
#include "platform/memory_dialog_window.h"
#include "tests/fuzz/fuzz_story.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/library_file_bytes.h"

namespace {

// The program folder's KTP: a table, a stool without an outline and a
// plan symbol, and a group of them.
bool MakeLibraryFolder(const std::string& ktp) {
  std::error_code error;
  std::filesystem::create_directories(ktp, error);
  TevLibraryFileBuilder stool = TevLibraryBox(0.4, 0.4, 0.45, "Tabure");
  stool.outlineMarker = -1;
  TevLibraryFileBuilder symbol;
  symbol.name = "Sembol";
  symbol.size[4] = 0;
  symbol.Line({0, 0, 0, 2, 1, 0}).Circle({1, 0.5, 0, 0.25});
  const std::string group = "[TANIMLAMA]\r\nMobilya\r\n[ELEMANLAR]\r\nMASA.IDK TABURE.IDK\r\nSEMBOL.IDK\r\n";
  for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"MASA.IDK", TevLibraryBox(1.2, 0.8, 0.75, "Masa").Bytes()},
                                    {"TABURE.IDK", stool.Bytes()},
                                    {"SEMBOL.IDK", symbol.Bytes()},
                                    {"MOBILYA.KTP", group}})
    if (!TevFuzzWrite(ktp + "/" + name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) return false;
  return true;
}

bool IsUpper(const std::string& text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return false;
  return true;
}

void CheckGroups(const std::vector<TevLibraryGroup>& groups) {
  for (const TevLibraryGroup& group : groups) {
    if (group.itemCount < 0) {
      if (!group.items.empty()) __builtin_trap();
      continue;
    }
    if (group.itemCount != static_cast<int32_t>(group.items.size())) __builtin_trap();
    if (group.title.size() > TEV_LIBRARY_TITLE_MAX && group.title != group.fileName) __builtin_trap();
    if (!IsUpper(group.title)) __builtin_trap();
    for (const std::string& item : group.items)
      if (item.empty() || item.size() > TEV_LIBRARY_ITEM_MAX || !IsUpper(item)) __builtin_trap();
  }
}

// Chooses the fuzzed group, chooses and paints each object of its first
// page, turns to its last page and paints it, and back; OK.
void WorkDialog(CTevLibrarySettingsDialog& dialog, TevMemoryDialogWindow& window) {
  TevFuzzCanvas canvas;
  window.SelectItem(TEV_IDC_LIBRARY_GROUPS, dialog.FindGroupByFile("FUZZ.KTP"));
  for (int k = 0; k < TEV_LIBRARY_PAGE; ++k) {
    window.ClickItem(TEV_IDC_LIBRARY_PAGE_FIRST + k);
    window.PaintItem(TEV_IDC_LIBRARY_PAGE_FIRST + k, canvas);
  }
  window.PaintItem(TEV_IDC_LIBRARY_SELECTED, canvas);
  int low = 0, high = 0;
  window.ScrollRange(TEV_IDC_LIBRARY_SCROLL, &low, &high);
  dialog.OnVScroll(window, TEV_SB_THUMBTRACK, high, TEV_IDC_LIBRARY_SCROLL);
  for (int k = 0; k < TEV_LIBRARY_PAGE; ++k) window.PaintItem(TEV_IDC_LIBRARY_PAGE_FIRST + k, canvas);
  dialog.OnVScroll(window, TEV_SB_THUMBTRACK, low, TEV_IDC_LIBRARY_SCROLL);
  window.ClickItem(TEV_IDC_LIBRARY_PAGE_FIRST);
  window.ClickItem(TEV_IDOK);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const bool registered = (TevRegisterLibraryDrawMode(), true);
  (void)registered;
  static const std::string program = TevFuzzPath("-groups");
  static const bool made = MakeLibraryFolder(program + "/KTP");
  if (!made || !TevFuzzWrite(program + "/KTP/FUZZ.KTP", data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevFuzzProgramFolder folder(program);
  TevLibraryCache cache;
  TevLibraryCache* previous = TevSetLibraryCache(&cache);
  std::vector<TevLibraryGroup> groups = TevLoadLibraryGroups();
  if (groups.size() != 2) __builtin_trap();
  CheckGroups(groups);

  {
    CTevLibrarySettingsDialog dialog(nullptr);
    quiet.script = [&dialog](TevMemoryDialogWindow& window) { WorkDialog(dialog, window); };
    dialog.RunModal();
  }
  quiet.script = nullptr;
  {
    TevFuzzRoomStory story;
    TevFuzzClickMode(story.Window(), TEV_CMD_LIBRARY, {{1, 3}, {1.5, 3.5}});
    story.Use();
  }
  TevSetLibraryCache(previous);
  return 0;
}
