// Model and kind code never asks the user itself: it takes the caller's
// TevUserPolicy, so tests and batch work answer without a screen. Only
// modes, commands and dialogs, which the desktop drives, show boxes.
// The sources of model/, elements/ and structure/ are read as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool AsksTheDesktop(const fs::path& file) {
  const std::string stem = file.stem().string();
  for (const char* end : {"_mode", "_command", "_commands", "_dialog"})
    if (stem.ends_with(end)) return true;
  // Commands named after what they do.
  for (const char* name : {"column_sizes", "geometry_check", "wall_crossing_split"})
    if (stem == name) return true;
  return false;
}

// The numbers of the lines that call a message box or the user-interface
// service; what follows "//" is a comment and may name them.
std::vector<int> DirectAskLines(std::istream& text) {
  std::vector<int> lines;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    const std::string code = line.substr(0, line.find("//"));
    if (code.find("TevMessageBox") != std::string::npos || code.find("TevUI()") != std::string::npos)
      lines.push_back(number);
  }
  return lines;
}

TEST(UserPolicyUse, TheScanFindsCallsAndLeavesCommentsOut) {
  struct Case {
    const char* text;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"TevMessageBoxId(1, 0);\n", {1}},
      {"int a;\nTevMessageBoxText(t, s);\n", {2}},
      {"f(TevUI().MainWindow());\n", {1}},
      {"// not TevMessageBoxId here\nint b;  // nor TevUI()\n", {}},
      {"policy.Tell(notice);\n", {}},
  };
  for (const Case& c : cases) {
    std::istringstream text(c.text);
    EXPECT_EQ(DirectAskLines(text), c.lines) << c.text;
  }
}

TEST(UserPolicyUse, OnlyModesCommandsAndDialogsAskTheDesktop) {
  const fs::path root = TEV_SOURCE_DIR;
  ASSERT_TRUE(fs::is_regular_file(root / "model/user_policy.h")) << root;
  std::vector<std::string> uses;
  for (const char* folder : {"model", "elements", "structure"})
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& file = entry.path();
      if (!entry.is_regular_file() || AsksTheDesktop(file)) continue;
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      std::ifstream text(file);
      for (int line : DirectAskLines(text))
        uses.push_back(file.lexically_relative(root).generic_string() + ":" + std::to_string(line));
    }
  std::sort(uses.begin(), uses.end());
  std::string listed;
  for (const std::string& use : uses) listed += use + "\n";
  EXPECT_EQ(listed, "") << "take a TevUserPolicy from the caller (model/user_policy.h)";
}

}  // namespace
