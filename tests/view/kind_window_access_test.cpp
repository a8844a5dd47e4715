// Entity kinds reach their drawing window only through TevDrawingView and
// TevDrawingHost, so a kind draws and asks the same with any view or
// without one. Modes, commands and dialogs drive a window and may use it
// whole.
// The sources of every folder that holds a kind are read as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool DrivesAWindow(const fs::path& file) {
  const std::string stem = file.stem().string();
  // Dialogs are run by the window for the user, like its commands (the
  // axis border and naming are the window's own).
  for (const char* end : {"_mode", "_command", "_commands", "_dialog"})
    if (stem.ends_with(end)) return true;
  // Commands named after what they do.
  for (const char* name : {"column_sizes", "geometry_check", "wall_crossing_split"})
    if (stem == name) return true;
  // A part of a mode split over files: column_draw_bar.cpp beside
  // column_draw_mode.cpp.
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    const std::string mode = entry.path().stem().string();
    if (mode.ends_with("_mode") && stem.starts_with(mode.substr(0, mode.size() - 4))) return true;
  }
  return false;
}

bool HoldsAKind(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().ends_with("_kind.cpp")) return true;
  return false;
}

std::vector<fs::path> KindFolders() {
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(TEV_SOURCE_DIR))
    if (entry.is_directory() && HoldsAKind(entry.path())) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  return folders;
}

// "file:line: text" for each line that includes the window's header or
// names its class.
void CollectWindowUses(const fs::path& file, std::vector<std::string>* uses) {
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.find("view/graph_window.h") == std::string::npos && line.find("CTevGraphWindow") == std::string::npos)
      continue;
    uses->push_back(fs::relative(file, TEV_SOURCE_DIR).string() + ":" + std::to_string(number) + ": " + line);
  }
}

TEST(KindWindowAccess, KindFilesNeitherIncludeNorNameTheDrawingWindow) {
  const std::vector<fs::path> folders = KindFolders();
  for (const char* known : {"annotation", "elements", "structure"}) {
    EXPECT_NE(std::find(folders.begin(), folders.end(), fs::path(TEV_SOURCE_DIR) / known), folders.end())
        << known << " is read";
  }
  std::vector<std::string> uses;
  for (const fs::path& folder : folders) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      if (!DrivesAWindow(file)) CollectWindowUses(file, &uses);
    }
  }
  std::string listed;
  for (const std::string& use : uses) listed += "\n  " + use;
  EXPECT_TRUE(uses.empty()) << "reach the window through TevDrawingView or TevDrawingHost instead:" << listed;
}

}  // namespace
