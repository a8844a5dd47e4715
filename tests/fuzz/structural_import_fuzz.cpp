// Feeds arbitrary bytes to the structural text import: the input, cut at
// each byte 0x1E, gives the stories', axes', columns', polygons' and
// beams' files in that order. The numbers are checked first, as the
// command does; files that pass are imported into a project, every story
// one undo step, which is then undone and redone.
//
// Needs: tev_structure (and through it tev_elements, tev_view, tev_model,
// tev_core, tev_platform).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "structure/structural_import.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/window_document.h"

namespace {

constexpr char kFileBreak = '\x1E';
constexpr const char* kFiles[] = {kTevStoriesFile, kTevAxesFile, kTevColumnsFile, kTevPolygonsFile, kTevBeamsFile};

void WriteFiles(const std::string& folder, std::string_view input) {
  for (const char* name : kFiles) {
    size_t cut = input.find(kFileBreak);
    std::string_view part = input.substr(0, cut);
    if (!TevFuzzWrite(folder + "/" + name, reinterpret_cast<const uint8_t*>(part.data()), part.size())) return;
    input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 1);
  }
}

void Import(const std::string& folder) {
  TevStoryWindows windows;
  TevProject project("FUZZ");
  TevFixedAnswers policy;
  TevStructuralImport import(project, folder, policy);
  if (!TevCheckStructuralFiles(import)) return;
  TevImportStructuralFiles(import);
  if (project.StoryCount() < 1) __builtin_trap();
  // The stories made are open, each with its one step; a file of no
  // stories leaves the project's own, closed, story.
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory& story = *project.GetStory(i);
    CTevGraphWindow* window = story.HasDrawing() ? windows.WindowOf(story) : nullptr;
    if (!window) continue;
    window->Document().Undo();
    window->Document().Redo();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string folder = TevFuzzPath("-structural");
  static const bool made = std::filesystem::create_directories(folder) || std::filesystem::is_directory(folder);
  if (!made) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  WriteFiles(folder, std::string_view(reinterpret_cast<const char*>(data), size));
  Import(folder);
  return 0;
}
