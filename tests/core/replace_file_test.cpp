/*
 * Runs TevReplaceFile on real files in a temporary folder and checks what is left of the target
 * and beside it once a save succeeds, fails, is dropped or is cut off. A save goes through Begin,
 * some Writes and then Commit, or Close with the result so far. Failures are arranged with
 * TevFailSaveStepAt, which takes a step and which call of it is to fail. Those settings live
 * outside the file objects, so they must be made before the step runs and cleared before the next
 * case. The folder's list of names shows whether a temporary stayed behind.
 */
#include "core/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class ReplaceFileTest : public ::testing::Test {
 protected:
  void TearDown() override { TevClearSaveFaults(); }

  // The names in the folder, to see that no temporary file was left behind.
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order; sorted, they can be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Saves content to target; the result of the commit.
  static bool Save(const std::string& target, const std::string& content) {
    TevReplaceFile file;
    // When Begin fails, the short circuit skips the writes, and Close still gets the false.
    bool ok = file.Begin(target) && WriteInPieces(file, content);
    return file.Close(ok);
  }

  // Writes as the file classes do, a little at a time.
  static bool WriteInPieces(TevReplaceFile& file, const std::string& content) {
    bool ok = true;
    // The last piece is what remains: kBig's 2097152 bytes go in 2097 pieces of 1000 and one of
    // 152. The first refused piece ends the loop.
    for (size_t at = 0; ok && at < content.size(); at += 1000)
      ok = file.Write(content.data() + at, std::min<size_t>(1000, content.size() - at));
    return ok;
  }

  // The framework builds a new fixture for each test, so ev.prj in one test is not the ev.prj of
  // another.
  TevTempFolder dir_;
};

// Several times the buffer, so the save writes more than once.
const std::string kBig(2 * 1024 * 1024, 'n');

TEST_F(ReplaceFileTest, AFailedStepLeavesTheOldFileAndNothingElse) {
  struct Case {
    TevSaveStep step;
    // Which call of the step fails, counted from 1.
    int n;
    const char* what;
  } cases[] = {
      {TevSaveStep::Write, 1, "the first write"},
      {TevSaveStep::Write, 3, "a write in the middle"},
      {TevSaveStep::Sync, 1, "the sync of the file"},
      {TevSaveStep::Rename, 1, "the rename"},
  };
  for (const Case& c : cases) {
    std::string target = dir_.Write("ev.prj", "old");
    TevFailSaveStepAt(c.step, c.n);
    TevReplaceFile file;
    ASSERT_TRUE(file.Begin(target)) << c.what;
    // The result is not looked at because it differs by row: the sync and rename faults come only
    // after the writing. Commit has to report the failure in each row.
    WriteInPieces(file, kBig);
    EXPECT_FALSE(file.Commit()) << c.what;
    EXPECT_EQ(file.FailedStep(), c.step) << c.what;
    EXPECT_EQ(file.FailureDetail(), "(" + TevSaveStepText(c.step) + ": Input/output error)");
    EXPECT_EQ(TevTempFolder::Read(target), "old") << c.what;
    EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"ev.prj"}) << c.what;
    // A fault left over from this row would otherwise count towards the calls of the next one.
    TevClearSaveFaults();
  }
}

TEST_F(ReplaceFileTest, AFailedWriteIsStickyAndRefusesTheCommit) {
  std::string target = dir_.Write("ev.prj", "old");
  TevFailSaveStepAt(TevSaveStep::Write, 1);
  TevReplaceFile file;
  ASSERT_TRUE(file.Begin(target));
  EXPECT_FALSE(file.Write(kBig.data(), kBig.size()));
  // The fault was set for the first write only, so this refusal has to come from the failure the
  // object remembers.
  EXPECT_FALSE(file.Write("x", 1)) << "nothing is written after a failed write";
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(TevTempFolder::Read(target), "old");
}

TEST_F(ReplaceFileTest, TheFolderSyncFailsAfterTheNewFileIsInPlace) {
  std::string target = dir_.Write("ev.prj", "old");
  TevFailSaveStepAt(TevSaveStep::Sync, 2);  // the first is the file's own
  TevReplaceFile file;
  ASSERT_TRUE(file.Begin(target));
  file.Write("new", 3);
  EXPECT_FALSE(file.Commit()) << "the rename may not last: reported, not hidden";
  EXPECT_EQ(file.FailedStep(), TevSaveStep::Sync);
  // Here a false from Commit does not mean that the old content is still there: the rename came
  // before the failing sync of the folder.
  EXPECT_EQ(TevTempFolder::Read(target), "new");
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"ev.prj"});
}

TEST_F(ReplaceFileTest, WithoutANamelessTemporaryTheNamedOneWorksAlike) {
  std::string target = dir_.Write("ev.prj", "old");
  // Failing this step takes away the nameless temporary, and the save is expected to go on with a
  // named one and succeed.
  TevFailSaveStepAt(TevSaveStep::Unnamed, 1);
  EXPECT_TRUE(Save(target, kBig));
  // Compared inside EXPECT_TRUE so that a mismatch does not print two megabytes of text.
  EXPECT_TRUE(TevTempFolder::Read(target) == kBig);
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"ev.prj"});

  // Two faults at once: the first forces the named temporary, the second stops it from taking the
  // target's place. The name then has to be removed by the failed save itself, and the target
  // keeps kBig from the save above.
  TevFailSaveStepAt(TevSaveStep::Unnamed, 1);
  TevFailSaveStepAt(TevSaveStep::Rename, 1);
  EXPECT_FALSE(Save(target, "new"));
  EXPECT_TRUE(TevTempFolder::Read(target) == kBig);
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"ev.prj"});
}

TEST_F(ReplaceFileTest, AnEndWithoutTheCommitDropsTheSave) {
  std::string target = dir_.Write("ev.prj", "old");
  {
    TevReplaceFile file;
    ASSERT_TRUE(file.Begin(target));
    // The block ends without Commit or Close, so the destructor alone has to drop what was
    // written.
    file.Write(kBig.data(), kBig.size());
  }
  EXPECT_EQ(TevTempFolder::Read(target), "old");
  EXPECT_EQ(Names(dir_.Path()), std::vector<std::string>{"ev.prj"});
  {
    TevReplaceFile file;
    ASSERT_TRUE(file.Begin(dir_ / "new.prj"));
    file.Write("x", 1);
  }
  EXPECT_FALSE(fs::exists(dir_ / "new.prj")) << "a file never committed is never made";
}

TEST_F(ReplaceFileTest, ASymbolicLinkIsFollowedAndKept) {
  fs::create_directory(dir_.Path() / "real");
  std::string real = dir_.Write("real/ev.prj", "old");
  struct Case {
    const char* what;
    fs::path link;
    fs::path pointsTo;
    std::string written;  // the file that gets the content
  } cases[] = {
      {"absolute link", dir_.Path() / "abs.prj", real, real},
      {"relative link", dir_.Path() / "rel.prj", "real/ev.prj", real},
      {"link to a link", dir_.Path() / "twice.prj", "abs.prj", real},
      {"link to no file yet", dir_.Path() / "new.prj", "real/new.prj", dir_ / "real/new.prj"},
  };
  // The rows depend on their order, as twice.prj points to the abs.prj made by the first row. The
  // relative targets count from the folder of the link, not from the working directory of the
  // test.
  for (const Case& c : cases) {
    fs::create_symlink(c.pointsTo, c.link);
    // Each row writes its own text, so a row cannot pass on what an earlier one left in
    // real/ev.prj.
    std::string content = std::string("through the ") + c.what;
    EXPECT_TRUE(Save(c.link.string(), content)) << c.what;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.what;
    // The link must keep its target as it was spelled, so "real/ev.prj" may not turn into an
    // absolute path.
    EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo) << c.what;
    EXPECT_EQ(TevTempFolder::Read(c.written), content) << c.what;
  }
  EXPECT_EQ(Names(dir_.Path() / "real"), (std::vector<std::string>{"ev.prj", "new.prj"}));
}

TEST_F(ReplaceFileTest, AReadOnlyFileIsRefused) {
  std::string target = dir_.Write("ev.prj", "old");
  // A rename needs write permission on the folder, not on the file it replaces, so the system
  // would let this save through. The refusal has to come from a check in Begin.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  TevReplaceFile file;
  EXPECT_FALSE(file.Begin(target));
  EXPECT_EQ(file.FailedStep(), TevSaveStep::Open);
  // After a refused Begin the later calls fail too, so a caller that looks only at the last result
  // still learns of it.
  EXPECT_FALSE(file.Write("new", 3));
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(TevTempFolder::Read(target), "old");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink(target, dir_.Path() / "link.prj");
  EXPECT_FALSE(Save(dir_ / "link.prj", "new")) << "nor through a link";
  EXPECT_EQ(TevTempFolder::Read(target), "old");
  EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"ev.prj", "link.prj"}));
}

// A save whose process ends before the commit, as a crash or a kill would.
void InterruptedSave(const std::string& target, bool named) {
  if (named) TevFailSaveStepAt(TevSaveStep::Unnamed, 1);
  TevReplaceFile* file = new TevReplaceFile;  // never destroyed: the process ends
  // The code 2 sets a save that could not begin apart from the expected 0. _exit runs no
  // destructors or exit handlers, so nothing in the process tidies up the temporary.
  if (!file->Begin(target)) ::_exit(2);
  file->Write(kBig.data(), kBig.size());
  ::_exit(0);
}

TEST_F(ReplaceFileTest, InterruptedSavesLeaveNothingBehindForGood) {
  std::string target = dir_.Write("ev.prj", "old");
  std::string other = dir_.Write("ev.001", "story");
  for (int i = 0; i < 3; ++i)
    EXPECT_EXIT(InterruptedSave(target, false), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"ev.001", "ev.prj"}))
      << "a nameless temporary goes with its process";

  // Where the temporary must have a name, the next save of the file clears
  // what the interrupted ones left, and only that.
  for (int i = 0; i < 3; ++i) {
    // The exit test runs the save in a child process, so the fault set there does not reach the
    // saves made later in this one.
    EXPECT_EXIT(InterruptedSave(target, true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(InterruptedSave(other, true), ::testing::ExitedWithCode(0), "");
  }
  // The two files and one temporary for each. Without the clearing, six interrupted saves would
  // leave six temporaries and the count would be 8.
  EXPECT_EQ(Names(dir_.Path()).size(), 4u) << "each save clears what the one before it left";
  EXPECT_TRUE(Save(target, "new"));
  std::vector<std::string> names = Names(dir_.Path());
  EXPECT_EQ(names.size(), 3u);
  // The end of a temporary's name is not known beforehand, so only its start is compared. The one
  // of ev.001 has to survive the save of ev.prj.
  for (const std::string& name : names)
    EXPECT_TRUE(name == "ev.prj" || name == "ev.001" || name.rfind(".ev.001.tevsave-", 0) == 0)
        << name;
  EXPECT_TRUE(Save(other, "story 2"));
  EXPECT_EQ(Names(dir_.Path()), (std::vector<std::string>{"ev.001", "ev.prj"}));
  EXPECT_EQ(TevTempFolder::Read(target), "new");
}

TEST_F(ReplaceFileTest, LeftoverNamesFitInAFileName) {
  std::string longName(300, 'a');
  std::string turkish;
  while (turkish.size() < 300) turkish += "ş";
  for (const std::string& name : {std::string("ev.prj"), longName, turkish}) {
    std::string prefix = TevSaveLeftoverPrefix("/x/" + name);
    std::string file = prefix.substr(3);
    EXPECT_EQ(prefix.substr(0, 3), "/x/");
    // Six more bytes have to fit after the prefix, for the ending that makes a temporary's name
    // its own, within the usual limit of 255 for a file name.
    EXPECT_LE(file.size() + 6, 255u) << name.size();
    ASSERT_EQ(file.substr(file.size() - 9), ".tevsave-");
    // Takes off the dot in front and the nine bytes of ".tevsave-": of the 16 bytes of
    // ".ev.prj.tevsave-" the six of "ev.prj" remain.
    std::string kept = file.substr(1, file.size() - 10);
    if (name.size() > 200) kept = kept.substr(0, kept.rfind('~'));  // the hash of the whole follows
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << "the start of the name";
    if (name == turkish) {
      // The letter takes two bytes in UTF-8, so an odd count would mean half a letter at the end.
      EXPECT_EQ(kept.size() % 2, 0u) << "no letter cut in two";
    }
  }
  EXPECT_EQ(TevSaveLeftoverPrefix("ev.prj"), "./.ev.prj.tevsave-");
  // Long names that start alike (a project file and its story file) get
  // temporaries of their own, so the save of one never clears the other's.
  EXPECT_NE(TevSaveLeftoverPrefix(longName + ".prj"), TevSaveLeftoverPrefix(longName + ".000"));
}

}  // namespace
