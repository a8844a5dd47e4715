// model/ and view/ leave the entity type codes to the kinds' records: no
// TEV_TYPE_ constant is used there outside the registry's own files, so a
// new kind is added by its record and not by edits all over the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files that map codes to kinds (entity_kind_group.cpp for the pick
// group of a code no kind has registered).
const std::set<std::string> kRegistryFiles = {
    "model/entity_types.h",      "model/entity_types.cpp",    "model/entity_registry.h",
    "model/entity_registry.cpp", "model/entity_kind.h",       "model/entity_kind_group.h",
    "model/entity_kind_group.cpp",
};

// The numbers of the lines that use a type-code constant; what follows
// "//" on a line is a comment and may name one.
std::vector<int> TypeCodeLines(std::istream& text) {
  std::vector<int> lines;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number)
    if (line.substr(0, line.find("//")).find("TEV_TYPE_") != std::string::npos) lines.push_back(number);
  return lines;
}

// The sources of a folder of the tree, by their names from the tree's root,
// in name order.
std::vector<std::string> SourcesOf(const fs::path& root, const char* folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
    std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
      names.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TypeCodeUse, TheScanFindsUsesAndLeavesCommentsOut) {
  struct Case {
    const char* text;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"int a = TEV_TYPE_WALL;\n", {1}},
      {"// the walls (TEV_TYPE_WALL)\nint b;\n", {}},
      {"int c;\nif (x == TEV_TYPE_BEAM) f();  // beams\n", {2}},
      {"f();  // not TEV_TYPE_SLAB\ng(TEV_TYPE_AXIS);", {2}},
  };
  for (const Case& c : cases) {
    std::istringstream text(c.text);
    EXPECT_EQ(TypeCodeLines(text), c.lines) << c.text;
  }
}

TEST(TypeCodeUse, ModelAndViewAskTheKindsRecordsInstead) {
  const fs::path root = TEV_SOURCE_DIR;
  ASSERT_TRUE(fs::is_regular_file(root / "model/entity_types.h")) << root;
  std::string uses;
  for (const char* folder : {"model", "view"})
    for (const std::string& name : SourcesOf(root, folder)) {
      if (kRegistryFiles.count(name)) continue;
      std::ifstream text(root / name);
      for (int line : TypeCodeLines(text)) uses += name + ":" + std::to_string(line) + "\n";
    }
  EXPECT_EQ(uses, "") << "type codes used outside the registry; ask the kind's record (model/entity_kind.h)";
}

// The tools that move member ends and nodes ask the kinds which members
// have movable ends and how they split.
TEST(TypeCodeUse, TheEndAndNodeEditsAskTheKindsRecordsInstead) {
  const fs::path root = TEV_SOURCE_DIR;
  std::string uses;
  for (const char* name : {"tools/end_edit_mode.h", "tools/end_edit_mode.cpp", "tools/node_edit_mode.h",
                           "tools/node_edit_mode.cpp", "tools/rotate_node_mode.h", "tools/rotate_node_mode.cpp",
                           "tools/stretch_node_mode.h", "tools/stretch_node_mode.cpp"}) {
    std::ifstream text(root / name);
    EXPECT_TRUE(text.good()) << name;
    for (int line : TypeCodeLines(text)) uses += std::string(name) + ":" + std::to_string(line) + "\n";
  }
  EXPECT_EQ(uses, "") << "type codes used by the end and node edits; ask the kind's record";
}

}  // namespace
