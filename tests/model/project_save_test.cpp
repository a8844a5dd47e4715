// A project save is one step: the project file and every story file it
// writes or carries are put in place together, or none is. A failure at
// any write, sync or at the first rename leaves every file byte for byte
// as the older save left it, no temporary in the folder and the stories'
// file names as they were; a save that succeeds writes them all.
#include <filesystem>
#include <map>

#include "core/save_faults.h"
#include "tests/model/project_test_support.h"

namespace {

namespace fs = std::filesystem;

struct Fault {
  TevSaveStep step;
  int n;
};

// Every step that comes before the first file is put in place, at each
// file of a save of that many files in turn and at its journal, written
// after them: its own steps, the sync of its folder and its rename, then
// the rename of the first file.
std::vector<Fault> FaultsBeforeTheFirstRename(int files) {
  std::vector<Fault> faults;
  for (TevSaveStep step : {TevSaveStep::Open, TevSaveStep::Write, TevSaveStep::Sync})
    for (int n = 1; n <= files + 1; ++n) faults.push_back({step, n});
  faults.push_back({TevSaveStep::Sync, files + 2});
  faults.push_back({TevSaveStep::Rename, 1});
  faults.push_back({TevSaveStep::Rename, 2});
  return faults;
}

class ProjectSaveTest : public ProjectTestBase {
 protected:
  void TearDown() override {
    TevClearSaveFaults();
    ProjectTestBase::TearDown();
  }

  // Three open stories (2, 1, 0 from the top) saved once as ev.prj.
  void SaveOlder() {
    project_.GetStory(0)->SetName("zemin");
    project_.InsertStory(0)->SetName("kat 1");
    project_.InsertStory(0)->SetName("kat 2");
    for (int i = 0; i < project_.StoryCount(); ++i)
      ASSERT_TRUE(project_.GetStory(i)->LoadDrawing());
    ASSERT_TRUE(project_.Save(folder_ / "ev.prj", true, policy_));
    older_ = Files();
    ASSERT_EQ(older_.size(), 4u);
  }

  // Every entry of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      files[entry.path().filename().string()] = TevTempFolder::Read(entry.path().string());
    return files;
  }

  std::vector<std::string> StoryFileNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < project_.StoryCount(); ++i) names.push_back(project_.GetStory(i)->FileName());
    return names;
  }

  // Saves with the fault armed: the save fails, tells the policy once of an
  // error naming a file of the save, and changes no file and no story's
  // file name.
  void ExpectFailedSaveChangesNothing(const Fault& fault, const std::string& path) {
    SCOPED_TRACE(TevSaveStepText(fault.step) + " #" + std::to_string(fault.n));
    std::vector<std::string> names = StoryFileNames();
    size_t notices = policy_.Notices().size();
    TevFailSaveStepAt(fault.step, fault.n);
    EXPECT_FALSE(project_.Save(path, true, policy_));
    TevClearSaveFaults();
    ASSERT_EQ(policy_.Notices().size(), notices + 1) << "told once";
    const TevNotice& told = policy_.Notices().back();
    EXPECT_EQ(told.textId, TEV_STR_FILE_NOT_WRITTEN);
    EXPECT_EQ(told.kind, TevNoticeKind::kError);
    EXPECT_TRUE(NamesAFileOfTheSave(told.text)) << told.text;
    EXPECT_EQ(Files(), older_) << "every file as it was, no temporary left";
    EXPECT_EQ(StoryFileNames(), names);
    EXPECT_TRUE(project_.Modified());
  }

  bool NamesAFileOfTheSave(const std::string& text) const {
    for (const char* name : {"ev.prj", "ev.000", "ev.001", "ev.002", "ev.003", "ev.prj.journal"}) {
      std::string expected;
      TevFormatStringId(expected, TEV_STR_FILE_NOT_WRITTEN, (folder_ / name).c_str());
      if (text.compare(0, expected.size(), expected) == 0) return true;
    }
    return false;
  }

  FakeStoryFiles files_;
  TevProject project_{"EV"};
  std::map<std::string, std::string> older_;
};

TEST_F(ProjectSaveTest, AFailureAtAnyFileLeavesTheOlderSaveWhole) {
  SaveOlder();
  project_.SetName("EV YENİ");
  for (int i = 0; i < project_.StoryCount(); ++i)
    project_.GetStory(i)->SetName(project_.GetStory(i)->Name() + " yeni");
  project_.SetModified(true);
  for (const Fault& fault : FaultsBeforeTheFirstRename(4))
    ExpectFailedSaveChangesNothing(fault, project_.FilePath());

  ASSERT_TRUE(project_.Save(project_.FilePath(), true, policy_));
  std::map<std::string, std::string> saved = Files();
  EXPECT_EQ(saved.size(), 4u);
  EXPECT_NE(saved["ev.prj"], older_["ev.prj"]);
  EXPECT_EQ(saved["ev.002"], "kat 2 yeni");
  EXPECT_EQ(saved["ev.001"], "kat 1 yeni");
  EXPECT_EQ(saved["ev.000"], "zemin yeni");
  EXPECT_FALSE(project_.Modified());
}

TEST_F(ProjectSaveTest, AProjectThatGainedAStoryAndFailsLeavesNoFileForIt) {
  SaveOlder();
  // The top story is closed, so its file is carried up to ev.003; the new
  // story below it takes number 2, whose file ev.002 still holds the top
  // story's drawing.
  project_.GetStory(0)->DropDrawing();
  project_.InsertStory(1)->SetName("ara kat");
  ASSERT_TRUE(project_.GetStory(1)->LoadDrawing());
  // The carried copy, the project file and three drawings.
  for (const Fault& fault : FaultsBeforeTheFirstRename(5)) {
    ExpectFailedSaveChangesNothing(fault, project_.FilePath());
    EXPECT_FALSE(fs::exists(folder_ / "ev.003"));
  }

  ASSERT_TRUE(project_.Save(project_.FilePath(), true, policy_));
  std::map<std::string, std::string> saved = Files();
  EXPECT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved["ev.003"], "kat 2") << "the top story's drawing carried";
  EXPECT_EQ(saved["ev.002"], "ara kat");
  EXPECT_EQ(project_.GetStory(0)->FileName(), folder_ / "ev.003");
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load(project_.FilePath(), policy_));
  EXPECT_EQ(loaded.StoryCount(), 4);
}

TEST_F(ProjectSaveTest, AFolderSyncThatFailsAfterTheRenamesStillMovesTheStoriesToTheirFiles) {
  SaveOlder();
  project_.GetStory(0)->DropDrawing();
  project_.InsertStory(1)->SetName("ara kat");
  ASSERT_TRUE(project_.GetStory(1)->LoadDrawing());
  size_t notices = policy_.Notices().size();
  // After the five files' own syncs and the journal's, with its folder's.
  TevFailSaveStepAt(TevSaveStep::Sync, 8);
  EXPECT_FALSE(project_.Save(project_.FilePath(), true, policy_));
  EXPECT_EQ(policy_.Notices().size(), notices + 1) << "the failed sync is told";
  EXPECT_EQ(TevTempFolder::Read(folder_ / "ev.002"), "ara kat") << "in place";
  EXPECT_FALSE(fs::exists(folder_ / "ev.prj.journal")) << "nothing is left to finish";
  EXPECT_EQ(project_.GetStory(0)->FileName(), folder_ / "ev.003")
      << "not ev.002, which now holds the new story's drawing";
}

TEST_F(ProjectSaveTest, AnUnnamedProjectThatFailsStaysUnnamed) {
  project_.InsertStory(0);
  ASSERT_TRUE(project_.GetStory(0)->LoadDrawing());
  ASSERT_TRUE(project_.GetStory(1)->LoadDrawing());
  ExpectFailedSaveChangesNothing({TevSaveStep::Sync, 3}, folder_ / "ev.prj");
  EXPECT_TRUE(project_.FilePath().empty());
  EXPECT_TRUE(Files().empty());
}

}  // namespace
