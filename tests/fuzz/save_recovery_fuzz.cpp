// Feeds arbitrary bytes to the open of a project as the journal of a save
// that a kill broke off: the project's folder holds its file, its base
// story's drawing, a file of the user's own and, for a journal that reads,
// the temporaries its renames name. The open finishes the save from the
// journal (or refuses it) and reads the project as a user's open does.
// A journal that does not read is refused with no file touched; the
// user's own file is never touched; an open that succeeds leaves no
// journal, and the project it read saves and opens again.
//
// Needs: tev_view and the kinds (and through them tev_model, tev_core,
// tev_platform).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "annotation/entity_factories.h"
#include "core/save_journal.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "model/stored_settings.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/window_document.h"

namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

const char kProject[] = "ev.prj";
const char kOwnFile[] = "notlar.txt";

// The files a save of a project of three stories leaves, the base story
// with a drawing of its own: name and bytes.
Folder SavedProject(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  Folder files;
  TevStoryWindows windows;
  TevFixedAnswers policy;
  TevProject project("EV");
  project.InsertStory(0);
  project.InsertStory(project.StoryCount());
  const std::string path = folder + "/" + kProject;
  project.SetFilePath(path);
  project.MakeStoryFileNames();
  TevStory& base = *project.GetStory(project.BaseStoryIndex());
  if (!base.OpenWindow(false)) __builtin_trap();
  CTevGraphWindow& window = *windows.WindowOf(base);
  TevNewLineEntity(window.Drawing(), 0, 1, "", {0, 0}, {3, 1});
  if (!window.Document().Save(base.FileName(), false) || !project.Save(path, false, policy)) __builtin_trap();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = TevFuzzRead(entry.path().string());
  return files;
}

Folder Snapshot(const std::string& folder) {
  Folder files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = TevFuzzRead(entry.path().string());
  return files;
}

void Put(const std::string& folder, const std::string& name, const std::string& bytes) {
  if (!TevFuzzWrite(folder + "/" + name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
    __builtin_trap();
}

// As the main frame's open does; false when the project was refused.
bool OpenProject(const std::string& path, TevProject& project, TevUserPolicy& policy) {
  TevStoredSettings settings;
  if (!project.Load(path, policy, &settings)) return false;
  settings.Apply();
  if (TevStory* base = project.GetStory(project.BaseStoryIndex())) base->OpenWindow(true);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  static const std::string folder = TevFuzzPath("-recovery");
  static const Folder saved = SavedProject(folder);
  std::error_code error;
  for (const auto& [name, bytes] : Snapshot(folder)) fs::remove(folder + "/" + name, error);
  for (const auto& [name, bytes] : saved) Put(folder, name, bytes);
  Put(folder, kOwnFile, "kendi dosyam");
  const std::string path = folder + "/" + kProject;
  const std::string journal = TevSaveJournalPath(path);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!TevFuzzWrite(journal, data, size)) return 0;
  // The temporaries the journal's renames wait on, with the saved bytes of
  // their targets (or a few of their own).
  std::vector<TevSaveJournalEntry> entries;
  const bool decoded = TevDecodeSaveJournal(bytes, &entries);
  for (const TevSaveJournalEntry& entry : entries) {
    if (entry.temporary.empty()) continue;
    auto known = saved.find(entry.target);
    Put(folder, entry.temporary, known != saved.end() ? known->second : "yarım");
  }
  const Folder before = Snapshot(folder);

  TevStoryWindows windows;
  TevFixedAnswers policy;
  bool opened = false;
  {
    TevProject project("");
    opened = OpenProject(path, project, policy);
    const Folder after = Snapshot(folder);
    auto own = after.find(kOwnFile);
    if (own == after.end() || own->second != "kendi dosyam") __builtin_trap();
    if (!decoded && (opened || after != before)) __builtin_trap();
    if (opened && fs::exists(journal)) __builtin_trap();
    if (opened && !project.Save(path, false, policy)) __builtin_trap();
  }
  if (opened) {
    TevProject again("");
    if (!OpenProject(path, again, policy)) __builtin_trap();
  }
  return 0;
}
