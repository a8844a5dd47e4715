// docs/ARCHITECTURE.md sends a newcomer to files and names in the code; one
// that was renamed or removed sends them looking for nothing. Every path and
// every code name the guide writes between backticks must be in the tree,
// except on lines that end in a pending mark (<!-- pending: ... -->), which
// name work still under way. The guide is a map: each folder has a short
// paragraph under its own "### folder/" heading, and the detail lives in the
// headers, so a paragraph that grows past what a newcomer reads at a glance
// fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the guide names: paths (with a '/', or a bare source file name) and
// the identifiers of its other code spans.
struct GuideNames {
  std::set<std::string> paths;
  std::set<std::string> words;
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifiers of a text: runs of letters, digits and '_' that do not
// start with a digit.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (size_t i = 0; i < text.size();) {
    if (!IsWordChar(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A span of one word-like token with a '/' or a '.' in it names a file or a
// folder; other spans are code.
bool LooksLikeFile(const std::string& span) {
  if (span.find_first_of("/.") == std::string::npos) return false;
  return std::all_of(span.begin(), span.end(),
                     [](char c) { return IsWordChar(c) || c == '/' || c == '.' || c == '*' || c == '-'; });
}

GuideNames NamesOfGuide(std::istream& guide) {
  GuideNames names;
  std::string line;
  while (std::getline(guide, line)) {
    if (line.find("<!-- pending") != std::string::npos) continue;
    for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
      const size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      std::string span = line.substr(open + 1, close - open - 1);
      open = close + 1;
      if (span.starts_with("/")) continue;           // the system's, not the tree's
      if (span.starts_with("-D")) span.erase(0, 2);  // a CMake option as typed
      if (LooksLikeFile(span)) {
        // A bare name is a file of the tree only when it is a source file
        // (main_frame.png is made by a test, "*.rc" and ".cpp" are patterns).
        const bool bareSource = (EndsWith(span, ".h") || EndsWith(span, ".cpp")) && IsWordChar(span[0]) &&
                                span.find('*') == std::string::npos;
        if (span.find('/') != std::string::npos || bareSource) names.paths.insert(span);
        continue;
      }
      for (const std::string& word : Words(span)) names.words.insert(word);
    }
  }
  return names;
}

// Whether a name matches a pattern whose '*' stands for any run of characters.
bool Matches(const std::string& pattern, const std::string& name) {
  const size_t star = pattern.find('*');
  if (star == std::string::npos) return pattern == name;
  const std::string before = pattern.substr(0, star), after = pattern.substr(star + 1);
  return name.size() >= before.size() + after.size() && name.starts_with(before) && EndsWith(name, after);
}

bool Skipped(const fs::path& folder) {
  const std::string name = folder.filename().string();
  return name.starts_with(".") || name.starts_with("build");
}

// Whether the tree holds the path: a folder (a trailing '/' says it must be
// one) or a file, a pattern with one '*' in its last part, or a bare file
// name anywhere in the tree.
bool InTree(const fs::path& root, const std::string& path, const std::vector<fs::path>& files) {
  if (path.find('/') == std::string::npos) {
    return std::any_of(files.begin(), files.end(), [&](const fs::path& f) { return f.filename() == path; });
  }
  if (EndsWith(path, "/")) return fs::is_directory(root / path);
  if (path.find('*') == std::string::npos) return fs::exists(root / path);
  const fs::path pattern(path);
  if (!fs::is_directory(root / pattern.parent_path())) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(root / pattern.parent_path()))
    if (Matches(pattern.filename().string(), entry.path().filename().string())) return true;
  return false;
}

// The files of the tree, build folders and hidden ones left out.
std::vector<fs::path> TreeFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && Skipped(it->path())) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(it->path());
  }
  return files;
}

// Every identifier of the tree's sources, build files and scripts.
std::set<std::string> TreeWords(const std::vector<fs::path>& files) {
  static const std::set<std::string> kinds = {".h", ".cpp", ".txt", ".cmake", ".sh", ".py", ".rc"};
  std::set<std::string> words;
  for (const fs::path& file : files) {
    if (!kinds.count(file.extension().string())) continue;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    for (std::string& word : Words(text.str())) words.insert(std::move(word));
  }
  return words;
}

// The most words a folder's paragraph may have.
constexpr int kFolderWords = 150;

// The words of a text as a reader counts them: a code span is one word
// however long, a comment (<!-- ... -->) is not read, and a mark with no
// letter or digit in it (a dash, an arrow) is no word.
int ReaderWords(std::string text) {
  for (size_t open = text.find("<!--"); open != std::string::npos; open = text.find("<!--", open)) {
    const size_t close = text.find("-->", open);
    text.replace(open, close == std::string::npos ? std::string::npos : close + 3 - open, " ");
  }
  for (size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open + 1)) {
    const size_t close = text.find('`', open + 1);
    if (close == std::string::npos) break;
    text.replace(open, close + 1 - open, "code");
  }
  std::istringstream tokens(text);
  int words = 0;
  for (std::string token; tokens >> token;)
    if (std::any_of(token.begin(), token.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      ++words;
  return words;
}

// The folder paragraphs of the guide by folder ("core/"): the text under
// each heading "### folder/" up to the next heading.
std::map<std::string, std::string> FolderParagraphs(std::istream& guide) {
  std::map<std::string, std::string> paragraphs;
  std::string* current = nullptr;
  std::string line;
  while (std::getline(guide, line)) {
    if (line.starts_with("#")) {
      current = nullptr;
      if (!line.starts_with("### ")) continue;
      std::string heading = line.substr(4);
      heading = heading.substr(0, heading.find("<!--"));
      while (!heading.empty() && heading.back() == ' ') heading.pop_back();
      if (EndsWith(heading, "/")) current = &paragraphs[heading];
      continue;
    }
    if (current) *current += line + "\n";
  }
  return paragraphs;
}

std::string GuideJoined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

// The folders whose paragraph has more than kFolderWords words, each with
// its count.
std::vector<std::string> TooLong(const std::map<std::string, std::string>& paragraphs) {
  std::vector<std::string> tooLong;
  for (const auto& [folder, text] : paragraphs)
    if (const int words = ReaderWords(text); words > kFolderWords)
      tooLong.push_back(folder + " (" + std::to_string(words) + " words)");
  return tooLong;
}

TEST(ArchitectureGuide, ItsNamesAreReadFromTheBackticksOfLinesNotPending) {
  std::istringstream guide(
      "The drawing (`model/drawing.h`, `TevDrawing::NodesNear`) and `view/`.\n"
      "Patterns `tests/fuzz/*_fuzz.cpp`, `*.rc`, `.cpp`, made files `main_frame.png`, bare `dio_3d.cpp`.\n"
      "Code `Draw(TevDrawingView&)` and `-DTEV_UNITY_BUILD=OFF`, not `/proc/self/fd`; a lone ` stays out.\n"
      "- `TevViewport` (`view/viewport.h`) is coming. <!-- pending: helper 4 -->\n");
  const GuideNames names = NamesOfGuide(guide);
  EXPECT_EQ(names.paths, (std::set<std::string>{"model/drawing.h", "view/", "tests/fuzz/*_fuzz.cpp", "dio_3d.cpp"}));
  EXPECT_EQ(names.words,
            (std::set<std::string>{"TevDrawing", "NodesNear", "Draw", "TevDrawingView", "TEV_UNITY_BUILD", "OFF"}));

  const fs::path root = TEV_SOURCE_DIR;
  const std::vector<fs::path> files = {root / "annotation/dimension_kind.cpp"};
  struct PathCase {
    const char* path;
    bool inTree;
  };
  const PathCase cases[] = {
      {"model/drawing.h", true},
      {"model/drawing.cpp.h", false},
      {"view/", true},
      {"tests/app", true},
      {"view/graph_window.h/", false},
      {"tests/fuzz/*_fuzz.cpp", true},
      {"tests/fuzz/*_fuzzed.cpp", false},
      {"nowhere/*.h", false},
      {"dimension_kind.cpp", true},
      {"dimension_kinds.cpp", false},
  };
  for (const PathCase& c : cases) EXPECT_EQ(InTree(root, c.path, files), c.inTree) << c.path;
}

TEST(ArchitectureGuide, EveryPathAndNameItGivesIsInTheTree) {
  const fs::path root = TEV_SOURCE_DIR;
  std::ifstream guide(root / "docs/ARCHITECTURE.md");
  ASSERT_TRUE(guide) << root / "docs/ARCHITECTURE.md";
  const GuideNames names = NamesOfGuide(guide);
  ASSERT_FALSE(names.paths.empty());
  const std::vector<fs::path> files = TreeFiles(root);
  const std::set<std::string> words = TreeWords(files);

  std::vector<std::string> missingPaths, missingWords;
  for (const std::string& path : names.paths)
    if (!InTree(root, path, files)) missingPaths.push_back(path);
  for (const std::string& word : names.words)
    if (!words.count(word)) missingWords.push_back(word);
  EXPECT_EQ(GuideJoined(missingPaths), "") << "docs/ARCHITECTURE.md names paths the tree does not hold; mend the "
                                         "guide, or mark a line of work under way <!-- pending: ... -->";
  EXPECT_EQ(GuideJoined(missingWords), "") << "docs/ARCHITECTURE.md names code the sources do not hold";
}

TEST(ArchitectureGuide, ItCountsWordsAsAReaderDoes) {
  struct Case {
    const char* text;
    int words;
  };
  const Case cases[] = {
      {"A wall (`elements/wall_entity.h`) stands.", 4},
      {"`Draw(TevDrawingView&)` and `HitTest(point, aperture)` draw", 4},
      {"the stages <!-- pending: stages --> above", 3},
      {"a - b → c, e.g. d", 5},
      {"  \n\n", 0},
      {"a lone ` is no word", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(ReaderWords(c.text), c.words) << c.text;
}

TEST(ArchitectureGuide, ItsFolderParagraphsRunFromTheirHeadingToTheNext) {
  std::istringstream guide(
      "## The folders\n\nLowest first.\n\n### core/\n\nLists and\ngeometry.\n\n"
      "### stages/ <!-- pending: stages -->\n\nThe run. <!-- pending: stages -->\n"
      "## Subsystems across folders\n\n- Sections: `scene/`.\n### Not a folder\n\ntext\n### bench/\nlast");
  const std::map<std::string, std::string> paragraphs = FolderParagraphs(guide);
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(paragraphs.at("core/"), "\nLists and\ngeometry.\n\n");
  EXPECT_EQ(ReaderWords(paragraphs.at("stages/")), 2);
  EXPECT_EQ(paragraphs.at("bench/"), "last\n");
}

// One word past the limit fails the folder, however the words are spread
// over code spans and lines.
TEST(ArchitectureGuide, AParagraphPastTheLimitFails) {
  auto paragraph = [](int words) {
    std::string text = "`HitTest(point, aperture)` and `view/graph_window.h`\n";
    for (int i = 3; i < words; ++i) text += "word" + std::string(i % 12 == 0 ? "\n" : " ");
    return text;
  };
  std::istringstream guide("### core/\n\n" + paragraph(kFolderWords) + "\n### model/\n\n" +
                           paragraph(kFolderWords + 1));
  const std::map<std::string, std::string> paragraphs = FolderParagraphs(guide);
  EXPECT_EQ(ReaderWords(paragraphs.at("core/")), kFolderWords);
  EXPECT_EQ(GuideJoined(TooLong(paragraphs)), "model/ (151 words)");
}

// A newcomer reads a folder's paragraph at a glance, then its headers.
TEST(ArchitectureGuide, EachFolderParagraphIsShort) {
  const fs::path root = TEV_SOURCE_DIR;
  std::ifstream guide(root / "docs/ARCHITECTURE.md");
  ASSERT_TRUE(guide) << root / "docs/ARCHITECTURE.md";
  const std::map<std::string, std::string> paragraphs = FolderParagraphs(guide);
  ASSERT_FALSE(paragraphs.empty()) << "docs/ARCHITECTURE.md has no \"### folder/\" headings";
  EXPECT_EQ(GuideJoined(TooLong(paragraphs)), "") << "a folder paragraph of docs/ARCHITECTURE.md has more than " << kFolderWords
                                      << " words; move the detail into the headers it names";
}

// Every folder that builds something (a CMakeLists.txt of its own) has its
// paragraph, so a new folder comes with its place on the map.
TEST(ArchitectureGuide, EveryBuiltFolderHasItsParagraph) {
  const fs::path root = TEV_SOURCE_DIR;
  std::ifstream guide(root / "docs/ARCHITECTURE.md");
  ASSERT_TRUE(guide) << root / "docs/ARCHITECTURE.md";
  const std::map<std::string, std::string> paragraphs = FolderParagraphs(guide);
  std::vector<std::string> missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory() || Skipped(entry.path()) || !fs::exists(entry.path() / "CMakeLists.txt")) continue;
    const std::string folder = entry.path().filename().string() + "/";
    if (!paragraphs.count(folder)) missing.push_back(folder);
  }
  std::sort(missing.begin(), missing.end());
  EXPECT_EQ(GuideJoined(missing), "") << "docs/ARCHITECTURE.md has no \"### folder/\" paragraph for these folders";
}

}  // namespace
