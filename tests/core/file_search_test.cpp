/*
 * Tests wildcard matching on plain strings first, then file searches in a real folder, then the
 * list and combo boxes filled from such searches. The fixture points the program directory, which
 * is shared state, at a temporary folder and puts the old one back afterwards. The search calls
 * return true when there is nothing more to read, so a loop runs while they return false, and each
 * search ends with TevFindClose.
 */
#include "core/file_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program_directory.h"
#include "tests/support/temp_folder.h"

namespace {

// The pattern must cover the whole name: "a*a*a*a" needs at least four letters, so "aaa" fails,
// and "*.tar" does not match "x.tar.gz".
TEST(MatchFileName, WildcardsAndCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"a.sty", "*.sty", true},
      {"A.STY", "*.sty", true},          // case ignored
      {"cizgi.sty", "CIZGI.STY", true},
      {"a.styx", "*.sty", false},
      {"a.st", "*.sty", false},
      {".sty", "*.sty", true},           // '*' may be empty
      {"x.tar.gz", "*.gz", true},
      {"x.tar.gz", "*.tar", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abbc", "a?c", false},
      {"kapı.dio", "kap?.dio", true},    // '?' takes the whole UTF-8 letter
      {"kapı.dio", "kap??.dio", false},
      {"ĞÜ.dio", "ğü.dio", false},       // only A to Z fold
      {"aXbXc", "a*b*c", true},
      {"ab", "a*b*c", false},
      {"aaa", "a*a*a*a", false},
      {"abc", "*", true},
      {"abc", "**c", true},
      {"abc", "", false},
      {"", "*", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TevMatchFileName(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

// A program directory with its data folders; restored afterwards.
class ProgramFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be read before the next line replaces it, or TearDown would have nothing to go back to.
    saved_ = TevProgramDirectory();
    TevSetProgramDirectory(dir_.Path().string());
    // "a.STY" and "A.sty" differ only in case, so both exist only on a file system that tells case
    // apart.
    for (const char* name : {"hatch/b.sty", "hatch/a.STY", "hatch/A.sty", "hatch/C.sty",
                             "hatch/two.dots.sty", "hatch/readme.txt", "hatch/tuğla.sty"})
      dir_.Write(name, "x");
    // A folder whose name fits the pattern: a search reports it, the list box must not.
    std::filesystem::create_directory(dir_.Path() / "hatch" / "d.sty");
  }
  void TearDown() override { TevSetProgramDirectory(saved_); }

  // When given, folders receives one flag per name, in the same order.
  std::vector<std::string> FindAll(const std::string& pattern, std::vector<bool>* folders = nullptr) {
    std::vector<std::string> names;
    TevFindRecord find;
    for (bool done = TevFindFirstFile(pattern, find); !done; done = TevFindNextFile(find)) {
      names.push_back(find.fileName);
      if (folders) folders->push_back(find.isDirectory);
    }
    TevFindClose(find);
    return names;
  }

  TevTempFolder dir_;
  std::string saved_;
};

TEST_F(ProgramFolders, FindsSortedWithoutRegardToCase) {
  std::vector<bool> folders;
  // The folder is "hatch" on disk; callers write "\HATCH\".
  std::vector<std::string> names = FindAll(TevProgramDirectory() + "\\HATCH\\*.STY", &folders);
  // Byte order would put "C.sty" before "a.STY"; ignoring case puts it after "b.sty".
  std::vector<std::string> expected = {"A.sty", "a.STY", "b.sty", "C.sty", "d.sty",
                                       "tuğla.sty", "two.dots.sty"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(folders, (std::vector<bool>{false, false, false, false, true, false, false}));
}

TEST_F(ProgramFolders, NothingFoundReadsTrue) {
  // Three ways to find nothing: no name fits, the folder is missing, or the pattern has no file
  // part.
  for (const std::string pattern : {"\\hatch\\*.dio", "\\nosuch\\*.sty", "\\hatch\\"}) {
    TevFindRecord find;
    find.fileName = "old";
    EXPECT_TRUE(TevFindFirstFile(TevProgramDirectory() + pattern, find)) << pattern;
    // Asking for the next file after a failed first one must report the end as well.
    EXPECT_TRUE(TevFindNextFile(find)) << pattern;
    TevFindClose(find);
  }
}

TEST_F(ProgramFolders, ExactNameFindsOneAndCloseEndsTheSearch) {
  // The search accepts another case and returns the name as it is on disk.
  EXPECT_EQ(FindAll(TevProgramDirectory() + "/hatch/README.TXT"),
            std::vector<std::string>{"readme.txt"});
  TevFindRecord find;
  ASSERT_FALSE(TevFindFirstFile(TevProgramDirectory() + "/hatch/*", find));
  EXPECT_EQ(find.fileName, "A.sty");
  TevFindClose(find);
  // More files were waiting after "A.sty", so the end reported here comes from the close.
  EXPECT_TRUE(TevFindNextFile(find));
}

// Entries in the order added (unsorted controls).
std::vector<std::string> Entries(const TevListBox& box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box.GetCount(); ++i) entries.push_back(box.GetText(i));
  return entries;
}

TEST_F(ProgramFolders, ListShowsFilesOnlyCutAtTheFirstDot) {
  TevStringListBox list;
  // The path is relative to the program directory. Seven entries fit; the folder "d.sty" is
  // skipped, which leaves six, and "two.dots.sty" is cut to "two".
  TevFillFileList(list, "\\HATCH\\*.sty", true);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"A", "a", "b", "C", "tuğla", "two"}));

  TevStringListBox full;
  TevFillFileList(full, "\\HATCH\\*.sty", false);
  EXPECT_EQ(full.GetCount(), 6);
  EXPECT_EQ(full.GetText(5), "two.dots.sty");
}

TEST_F(ProgramFolders, ComboShowsWholeNames) {
  TevStringComboBox combo;
  TevFillFileCombo(combo, "\\hatch\\t*");
  EXPECT_EQ(Entries(combo), (std::vector<std::string>{"tuğla.sty", "two.dots.sty"}));
}

TEST_F(ProgramFolders, NoMatchLeavesTheControlsAlone) {
  TevStringListBox list;
  TevStringComboBox combo;
  // An entry added beforehand shows that a fill without matches does not clear the control,
  // whether the folder is missing or merely has no such file.
  list.AddString("kept");
  combo.AddString("kept");
  TevFillFileList(list, "\\WINDOW\\*.dio", true);
  TevFillFileCombo(combo, "\\hatch\\*.dio");
  EXPECT_EQ(Entries(list), std::vector<std::string>{"kept"});
  EXPECT_EQ(Entries(combo), std::vector<std::string>{"kept"});
}

}  // namespace
