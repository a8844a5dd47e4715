// The folders stand in layers, and dependencies point downwards only: no
// folder links or includes a folder of a layer above its own (the window
// below the kinds, the kinds below the tools, everything below the shell),
// or a kind could not build its modes on the window, nor a tool on the
// kinds' records. Links are followed through every folder's library, so a
// detour through a third folder counts. Each folder also links exactly the
// folders it includes, so its CMake file says what it depends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The folder of the tree an include line names ("" for none): its top
// folder, or platform/qt for the desktop half of platform/.
std::string IncludedFolder(const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([A-Za-z0-9_]+)/(qt/)?)");
  std::smatch match;
  if (!std::regex_search(line, match, include)) return std::string();
  return match[1].str() == "platform" && match[2].matched ? "platform/qt" : match[1].str();
}

// The library of a folder: tev_ and its path with '_' for '/'.
std::string LibraryOf(std::string folder) {
  std::replace(folder.begin(), folder.end(), '/', '_');
  return "tev_" + folder;
}

// The links of every folder library: the top folders' and the desktop half's.
LayerLinks TreeLinks(const fs::path& root) {
  std::vector<fs::path> folders = {root / "platform/qt"};
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) folders.push_back(entry.path());
  LayerLinks links;
  for (const fs::path& folder : folders) {
    std::ifstream text(folder / "CMakeLists.txt");
    if (text) links.merge(FolderLibraryLinks(text));
  }
  return links;
}

// The layers, lowest first. A folder may reach the folders of its own layer
// and below it, never one above: the rule of docs/ARCHITECTURE.md, "Layers
// and the dependency rule". Folders not made yet have their place already,
// so they start under the rule.
struct Layer {
  const char* folder;
  int level;
};
const Layer kLayers[] = {
    {"platform", 0},  // the service interfaces; their Qt half is platform/qt
    {"core", 1},
    {"model", 2},
    {"controls", 3},
    {"output", 4},
    {"view", 4},
    {"annotation", 5},  // the kind folders
    {"elements", 5},
    {"structure", 5},
    {"stairs_roofs", 5},
    {"scene", 5},
    {"analysis", 6},  // reads the members; reaches no window
    {"design", 7},
    {"stages", 8},  // the analysis run: calls the analyses and the design
    {"tools", 9},
    {"shell", 10},
    {"platform/qt", 11},
    {"app", 11},
};

// The guide's table of layers (docs/ARCHITECTURE.md): rows "| level | folders
// | ... |", the folders parted by commas, written with or without backticks
// and a closing '/'.
std::map<std::string, int> GuideLayers(std::istream& guide) {
  static const std::regex row(R"(^\|\s*([0-9]+)\s*\|([^|]*)\|)");
  std::map<std::string, int> layers;
  std::string line;
  while (std::getline(guide, line)) {
    std::smatch match;
    if (!std::regex_search(line, match, row)) continue;
    std::istringstream folders(match[2].str());
    std::string folder;
    while (std::getline(folders, folder, ',')) {
      std::erase_if(folder, [](char c) { return c == '`' || c == ' '; });
      if (folder.ends_with("/")) folder.pop_back();
      if (!folder.empty()) layers[folder] = std::stoi(match[1].str());
    }
  }
  return layers;
}

std::set<std::string> FoldersAbove(const Layer& layer) {
  std::set<std::string> above;
  for (const Layer& other : kLayers)
    if (other.level > layer.level) above.insert(other.folder);
  return above;
}

// The folder's sources (.cpp and .h), the layers inside it (platform/qt
// inside platform) left out, in name order.
std::vector<fs::path> SourcesOf(const fs::path& root, const std::string& folder) {
  std::set<fs::path> nested;
  for (const Layer& other : kLayers)
    if (std::string(other.folder).starts_with(folder + "/")) nested.insert(root / other.folder);
  std::vector<fs::path> sources;
  if (!fs::is_directory(root / folder)) return sources;
  for (auto it = fs::recursive_directory_iterator(root / folder); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && nested.count(it->path())) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (it->is_regular_file() && (extension == ".cpp" || extension == ".h")) sources.push_back(it->path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// The includes of the folder's sources that name one of the folders, as
// "file:line" lines by their names from the tree's root.
std::string IncludesOf(const fs::path& root, const std::string& folder, const std::set<std::string>& named) {
  std::string joined;
  for (const fs::path& source : SourcesOf(root, folder)) {
    std::ifstream text(source);
    std::string line;
    for (int number = 1; std::getline(text, line); ++number)
      if (named.count(IncludedFolder(line)))
        joined += source.lexically_relative(root).generic_string() + ":" + std::to_string(number) + "\n";
  }
  return joined;
}

// The folders of the tree that the folder's sources include, itself left
// out (system folders such as sys/ are no folders of the tree).
std::set<std::string> IncludedFolders(const fs::path& root, const std::string& folder) {
  std::set<std::string> included;
  for (const fs::path& source : SourcesOf(root, folder)) {
    std::ifstream text(source);
    std::string line;
    while (std::getline(text, line)) {
      const std::string named = IncludedFolder(line);
      if (!named.empty() && named != folder && fs::is_directory(root / named)) included.insert(named);
    }
  }
  return included;
}

// The folders whose libraries the links name (tev_platform_qt: platform/qt);
// libraries from outside the tree (Qt's) are left out.
std::set<std::string> LinkedFolders(const fs::path& root, const std::set<std::string>& deps) {
  std::set<std::string> folders;
  for (const std::string& dep : deps) {
    if (!dep.starts_with("tev_")) continue;
    std::string folder = dep.substr(4);
    if (!fs::is_directory(root / folder)) std::replace(folder.begin(), folder.end(), '_', '/');
    folders.insert(folder);
  }
  return folders;
}

std::string Joined(const std::set<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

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
      {"#include \"platform/qt/qt_canvas.h\"", "platform/qt"},
      {"#include \"platform/canvas.h\"", "platform"},
      {"#include \"platform/qtx/a.h\"", "platform"},
  };
  for (const IncludeCase& c : includeCases) EXPECT_EQ(IncludedFolder(c.line), c.folder) << c.line;
}

TEST(Layering, TheFoldersAndTheirLibrariesAreNamedAlike) {
  EXPECT_EQ(LibraryOf("platform/qt"), "tev_platform_qt");
  EXPECT_EQ(LibraryOf("stairs_roofs"), "tev_stairs_roofs");
  const fs::path root = TEV_SOURCE_DIR;
  EXPECT_EQ(LinkedFolders(root, {"tev_platform_qt", "tev_core", "Qt6::Widgets"}),
            (std::set<std::string>{"core", "platform/qt"}));
  EXPECT_EQ(FoldersAbove({"tools", 9}), (std::set<std::string>{"shell", "platform/qt", "app"}));
  EXPECT_EQ(FoldersAbove({"analysis", 6}),
            (std::set<std::string>{"design", "stages", "tools", "shell", "platform/qt", "app"}));
  const std::vector<fs::path> platform = SourcesOf(root, "platform");
  ASSERT_FALSE(platform.empty());
  for (const fs::path& source : platform)
    EXPECT_EQ(source.parent_path(), root / "platform") << "platform/qt is a layer of its own: " << source;
}

TEST(Layering, NoFolderReachesTheFoldersAboveIt) {
  const fs::path root = TEV_SOURCE_DIR;
  const LayerLinks links = TreeLinks(root);
  ASSERT_TRUE(links.count("tev_view") && links.count("tev_tools")) << root;
  for (const Layer& layer : kLayers) {
    const std::string library = LibraryOf(layer.folder);
    const std::set<std::string> above = FoldersAbove(layer);
    const std::set<std::string> reached = ReachedLibraries(links, library);
    for (const std::string& folder : above)
      EXPECT_EQ(reached.count(LibraryOf(folder)), 0u)
          << "rule 'no folder reaches a folder above it': " << library << " links " << LibraryOf(folder);
    EXPECT_EQ(IncludesOf(root, layer.folder, above), "")
        << "rule 'no folder reaches a folder above it': " << layer.folder << "/ includes from " << Joined(above);
  }
}

TEST(Layering, EveryFolderLibraryHasItsLayer) {
  std::set<std::string> placed;
  for (const Layer& layer : kLayers) placed.insert(LibraryOf(layer.folder));
  for (const auto& [library, deps] : TreeLinks(TEV_SOURCE_DIR))
    EXPECT_EQ(placed.count(library), 1u) << "rule 'every folder has its layer': give the folder of " << library
                                         << " its layer here and in docs/ARCHITECTURE.md";
}

// A folder links the libraries of exactly the folders its sources include:
// a library linked for nothing drags its layer into every program that links
// the folder (tools/ once linked the three kind libraries), and one reached
// only through another library's links is lost when that one drops it.
TEST(Layering, EachFolderLinksWhatItIncludes) {
  const fs::path root = TEV_SOURCE_DIR;
  const LayerLinks links = TreeLinks(root);
  ASSERT_TRUE(links.count("tev_platform_qt")) << "the desktop half is read too";
  for (const Layer& layer : kLayers) {
    auto found = links.find(LibraryOf(layer.folder));
    if (found == links.end()) continue;  // no folder library (app/), or not made yet
    const std::set<std::string> linked = LinkedFolders(root, found->second);
    const std::set<std::string> included = IncludedFolders(root, layer.folder);
    std::set<std::string> unused, missing;
    std::set_difference(linked.begin(), linked.end(), included.begin(), included.end(),
                        std::inserter(unused, unused.end()));
    std::set_difference(included.begin(), included.end(), linked.begin(), linked.end(),
                        std::inserter(missing, missing.end()));
    EXPECT_EQ(Joined(unused), "") << "rule 'a folder links what it includes': " << found->first
                                  << " links folders its sources never include";
    EXPECT_EQ(Joined(missing), "") << "rule 'a folder links what it includes': " << found->first
                                   << " leaves out folders its sources include";
  }
}

// The analyses run headless on a project built in code: they stand above
// the kinds but reach windows, dialogs and controls only through the
// interfaces their callers pass.
TEST(Layering, TheAnalysesReachNoWindow) {
  const fs::path root = TEV_SOURCE_DIR;
  for (const char* folder : {"analysis", "design", "stages"})
    EXPECT_EQ(IncludesOf(root, folder, {"view", "controls", "platform"}), "")
        << "rule 'the analyses reach no window': " << folder << "/ includes a window, control or desktop service";
}

// The guide shows people the layers; they must be the ones this test holds.
TEST(Layering, TheGuideShowsTheseLayers) {
  std::istringstream sample(
      "| layer | folders | in short |\n|---|---|---|\n| 8 | `app/`, `platform/qt/` | x |\n"
      "| 5 | `elements/`, stairs_roofs | y |\n| see | `core/` | z |\n");
  EXPECT_EQ(GuideLayers(sample),
            (std::map<std::string, int>{{"app", 8}, {"platform/qt", 8}, {"elements", 5}, {"stairs_roofs", 5}}));
  std::map<std::string, int> held;
  for (const Layer& layer : kLayers) held[layer.folder] = layer.level;
  std::ifstream guide(fs::path(TEV_SOURCE_DIR) / "docs/ARCHITECTURE.md");
  ASSERT_TRUE(guide);
  EXPECT_EQ(GuideLayers(guide), held)
      << "the table of docs/ARCHITECTURE.md, \"Layers and the dependency rule\", differs from kLayers";
}

}  // namespace
