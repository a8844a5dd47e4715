// The window stays below the kinds and the tools, and the kinds below the
// tools: view/ neither links nor includes annotation/, elements/,
// structure/ or tools/, and no kind folder reaches tools/. Otherwise a kind
// or a tool could not build its modes on the window. Links are followed
// through every folder's library, so a detour through a third folder counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using LayerLinks = std::map<std::string, std::set<std::string>>;

// The libraries each tev_folder_library call of a CMake file names after
// DEPS, by library; "#" starts a comment.
LayerLinks FolderLibraryLinks(std::istream& text) {
  std::string words, line;
  while (std::getline(text, line)) words += line.substr(0, line.find('#')) + "\n";
  LayerLinks links;
  const std::regex call(R"(tev_folder_library\s*\(([^)]*)\))");
  for (std::sregex_iterator it(words.begin(), words.end(), call), end; it != end; ++it) {
    std::istringstream arguments((*it)[1].str());
    std::string name, word;
    arguments >> name;
    std::set<std::string>& deps = links[name];
    bool afterDeps = false;
    while (arguments >> word) {
      if (afterDeps) deps.insert(word);
      afterDeps = afterDeps || word == "DEPS";
    }
  }
  return links;
}

// Every library the library reaches through its links, itself left out.
std::set<std::string> ReachedLibraries(const LayerLinks& links, const std::string& library) {
  std::set<std::string> reached;
  std::vector<std::string> open = {library};
  while (!open.empty()) {
    std::string next = open.back();
    open.pop_back();
    auto found = links.find(next);
    if (found == links.end()) continue;
    for (const std::string& dep : found->second)
      if (reached.insert(dep).second) open.push_back(dep);
  }
  return reached;
}

// The top folder of the tree an include line names ("" for none).
std::string IncludedFolder(const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([A-Za-z0-9_]+)/)");
  std::smatch match;
  return std::regex_search(line, match, include) ? match[1].str() : std::string();
}

LayerLinks TreeLinks(const fs::path& root) {
  LayerLinks links;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    std::ifstream text(entry.path() / "CMakeLists.txt");
    if (text) links.merge(FolderLibraryLinks(text));
  }
  return links;
}

// The includes of the folder's sources that name one of the folders, as
// "file:line" by their names from the tree's root.
std::string IncludesOf(const fs::path& root, const std::string& folder, const std::set<std::string>& named) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
    std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream text(entry.path());
    std::string line;
    for (int number = 1; std::getline(text, line); ++number)
      if (named.count(IncludedFolder(line)))
        found.push_back(entry.path().lexically_relative(root).generic_string() + ":" + std::to_string(number));
  }
  std::sort(found.begin(), found.end());
  std::string joined;
  for (const std::string& place : found) joined += place + "\n";
  return joined;
}

// A folder and the folders above it, which it must not reach.
struct LayerRule {
  const char* folder;
  std::set<std::string> above;
};
const LayerRule kLayerRules[] = {
    {"view", {"annotation", "elements", "structure", "tools"}},
    {"annotation", {"tools"}},
    {"elements", {"tools"}},
    {"structure", {"tools"}},
};

TEST(Layering, TheScansReadLinksAndIncludes) {
  struct LinkCase {
    const char* text;
    LayerLinks links;
  };
  const LinkCase linkCases[] = {
      {"tev_folder_library(tev_a DEPS tev_b tev_c)\n", {{"tev_a", {"tev_b", "tev_c"}}}},
      {"# tev_folder_library(tev_x DEPS tev_y)\ntev_folder_library(tev_a\n  DEPS tev_b # tev_z\n  tev_c)\n",
       {{"tev_a", {"tev_b", "tev_c"}}}},
      {"tev_folder_library(tev_a)\nadd_library(tev_q STATIC q.cpp)\n", {{"tev_a", {}}}},
  };
  for (const LinkCase& c : linkCases) {
    std::istringstream text(c.text);
    EXPECT_EQ(FolderLibraryLinks(text), c.links) << c.text;
  }

  const LayerLinks chain = {{"tev_a", {"tev_b"}}, {"tev_b", {"tev_c"}}, {"tev_c", {"tev_a"}}, {"tev_d", {}}};
  EXPECT_EQ(ReachedLibraries(chain, "tev_a"), (std::set<std::string>{"tev_a", "tev_b", "tev_c"}))
      << "followed through each link, and a loop ends";
  EXPECT_EQ(ReachedLibraries(chain, "tev_d"), std::set<std::string>{});

  struct IncludeCase {
    const char* line;
    const char* folder;
  };
  const IncludeCase includeCases[] = {
      {"#include \"annotation/line_entity.h\"", "annotation"},
      {"  #  include <tools/tool_registration.h>", "tools"},
      {"// #include \"tools/tool_registration.h\"", ""},
      {"#include <vector>", ""},
      {"#include \"view/graph_window.h\"  // tools/", "view"},
  };
  for (const IncludeCase& c : includeCases) EXPECT_EQ(IncludedFolder(c.line), c.folder) << c.line;
}

TEST(Layering, NoFolderReachesTheFoldersAboveIt) {
  const fs::path root = TEV_SOURCE_DIR;
  const LayerLinks links = TreeLinks(root);
  ASSERT_TRUE(links.count("tev_view") && links.count("tev_tools")) << root;
  for (const LayerRule& rule : kLayerRules) {
    const std::string library = std::string("tev_") + rule.folder;
    std::set<std::string> reached = ReachedLibraries(links, library);
    for (const std::string& above : rule.above)
      EXPECT_EQ(reached.count("tev_" + above), 0u) << library << " links tev_" << above;
    EXPECT_EQ(IncludesOf(root, rule.folder, rule.above), "") << rule.folder << "/ includes from a folder above it";
  }
}

}  // namespace
