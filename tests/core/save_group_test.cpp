// Files saved together: none is in place before all are written and
// synced; a rename that fails after others were made leaves the mix the
// group admits to, with the rest dropped and no temporary or journal left.
#include "core/save_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class SaveGroupTest : public ::testing::Test {
 protected:
  void TearDown() override { TevClearSaveFaults(); }

  // Writes content for target into the group; false when that failed.
  static bool Add(TevSaveGroup& group, const std::string& target, const std::string& content) {
    TevReplaceFile file;
    return file.Begin(target) && file.Write(content.data(), content.size()) && group.Add(file, target);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TevTempFolder dir_;
};

TEST_F(SaveGroupTest, NothingIsInPlaceBeforeTheCommitAndAllIsAfterIt) {
  std::string a = dir_.Write("a", "old a"), b = dir_.Write("b", "old b"), c = dir_.Write("c", "c");
  {
    TevSaveGroup group;
    ASSERT_TRUE(Add(group, a, "new a"));
    ASSERT_TRUE(Add(group, b, "new b"));
    group.Remove(c, c);
    EXPECT_EQ(TevTempFolder::Read(a), "old a") << "added, synced, not yet in place";
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"})) << "a group never committed drops all";

  TevSaveGroup group;
  ASSERT_TRUE(Add(group, a, "new a"));
  ASSERT_TRUE(Add(group, b, "new b"));
  group.Remove(c, c);
  ASSERT_TRUE(group.Commit());
  EXPECT_EQ(TevTempFolder::Read(a), "new a");
  EXPECT_EQ(TevTempFolder::Read(b), "new b");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SaveGroupTest, AFailedRenameNamesItsFileAndDropsTheRest) {
  std::string a = dir_.Write("a", "old a"), b = dir_.Write("b", "old b"), c = dir_.Write("c", "old c");
  TevSaveGroup group;
  ASSERT_TRUE(Add(group, a, "new a"));
  ASSERT_TRUE(Add(group, b, "new b"));
  ASSERT_TRUE(Add(group, c, "new c"));
  TevFailSaveStepAt(TevSaveStep::Rename, 3);  // after the journal's and a's
  EXPECT_FALSE(group.Commit());
  EXPECT_EQ(group.FailedName(), b);
  EXPECT_NE(group.FailureDetail().find(TevSaveStepText(TevSaveStep::Rename)), std::string::npos);
  EXPECT_EQ(TevTempFolder::Read(a), "new a") << "put in place before the failure";
  EXPECT_EQ(TevTempFolder::Read(b), "old b");
  EXPECT_EQ(TevTempFolder::Read(c), "old c");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SaveGroupTest, AFileThatFailsItsSyncIsNotTaken) {
  std::string a = dir_.Write("a", "old a"), b = dir_.Write("b", "old b");
  TevSaveGroup group;
  ASSERT_TRUE(Add(group, a, "new a"));
  TevFailSaveStepAt(TevSaveStep::Sync, 1);
  TevReplaceFile file;
  ASSERT_TRUE(file.Begin(b));
  EXPECT_FALSE(group.Add(file, b));
  EXPECT_EQ(file.FailedStep(), TevSaveStep::Sync);
  ASSERT_TRUE(group.Commit()) << "the caller decides; here it commits the rest";
  EXPECT_EQ(TevTempFolder::Read(b), "old b");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SaveGroupTest, AGroupItsJournalCannotNameStillCommits) {
  // A main file's name that leaves no room for the journal's ending, two
  // long names alike but for their ends, and a group reaching into another
  // folder, which a journal cannot name.
  std::string longName(250, 'e');
  fs::create_directory(dir_.Path() / "alt");
  struct Case {
    const char* what;
    std::string file;
    std::string main;
  } cases[] = {
      {"a long name", "a", longName},
      {"two long names that start alike", longName + ".000", longName + ".prj"},
      {"two folders", "alt/a", "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = dir_.Write(c.file, "old"), main = dir_.Write(c.main, "old");
    TevSaveGroup group;
    ASSERT_TRUE(Add(group, file, "new"));
    ASSERT_TRUE(Add(group, main, "new"));
    EXPECT_TRUE(group.Commit()) << group.FailedName() << group.FailureDetail();
    EXPECT_EQ(TevTempFolder::Read(file), "new");
    EXPECT_EQ(TevTempFolder::Read(main), "new");
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "alt", "b", longName, longName + ".000",
                                               longName + ".prj"}))
      << "nothing left beside";
  EXPECT_EQ(TevTempFolder::Read(dir_ / "alt/a"), "new");
}

}  // namespace
