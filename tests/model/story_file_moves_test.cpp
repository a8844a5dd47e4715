// Story files follow their stories when stories are added or deleted and
// the numbers shift: each drawing ends under its story's new number, none
// is overwritten before it was carried, a new story inherits no leftover
// file, and a failed copy moves nothing and keeps the project unwritten.
#include "model/story_file_moves.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/messages.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

class StoryFileMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }

  // A saved project whose closed stories are named after their numbers and
  // whose story files hold those names.
  void Make(std::initializer_list<int> numbersAbove, int basements) {
    project_.GetStory(0)->SetName("zemin");
    for (int n : numbersAbove) project_.InsertStory(0)->SetName("kat " + std::to_string(n));
    for (int i = 1; i <= basements; ++i)
      project_.InsertStory(project_.StoryCount())->SetName("bodrum " + std::to_string(i));
    project_.SetFilePath(folder_ / "ev.prj");
    project_.MakeStoryFileNames();
    for (int i = 0; i < project_.StoryCount(); ++i) {
      TevStory& story = *project_.GetStory(i);
      std::filesystem::path file = story.FileName();
      folder_.Write(file.filename().string(), "çizim: " + story.Name());
    }
  }

  // What each story's file holds, top story first.
  std::vector<std::string> Contents() const {
    std::vector<std::string> contents;
    for (int i = 0; i < project_.StoryCount(); ++i)
      contents.push_back(TevTempFolder::Read(project_.GetStory(i)->FileName()));
    return contents;
  }

  TevTempFolder folder_;
  TevScriptedUserInterface ui_;  // fails the test on any box: the save tells policy_
  TevFixedAnswers policy_;
  TevProject project_{"Ev"};
};

}  // namespace

TEST_F(StoryFileMoves, EachDrawingFollowsItsStoryWhateverWayTheNumbersShift) {
  Make({1, 2}, 2);  // 2, 1, 0, -1, -2
  // A story below the ground story pushes the basements down one number
  // each; one above it pushes the floors up; one deleted pulls them back.
  project_.InsertStory(3)->SetName("yeni bodrum");
  project_.InsertStory(2)->SetName("yeni kat");
  project_.RemoveStoryAt(0);  // "kat 2"
  ASSERT_TRUE(project_.Save(project_.FilePath(), true, policy_));
  std::vector<std::string> expected = {"çizim: kat 1", "", "çizim: zemin", "", "çizim: bodrum 1",
                                       "çizim: bodrum 2"};
  EXPECT_EQ(Contents(), expected);
  std::vector<std::string> names;
  for (int i = 0; i < project_.StoryCount(); ++i)
    names.push_back(std::filesystem::path(project_.GetStory(i)->FileName()).filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"ev.002", "ev.001", "ev.000", "ev.N01", "ev.N02", "ev.N03"}));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ev.001")) << "the new story inherits no drawing";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ev.N01"));

  // Saved again, nothing moves.
  ASSERT_TRUE(project_.Save(project_.FilePath(), true, policy_));
  EXPECT_EQ(Contents(), expected);
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".move-"), std::string::npos) << entry.path();
}

TEST_F(StoryFileMoves, AFailedCopyMovesNothingAndKeepsTheProjectUnwritten) {
  Make({1}, 0);  // 1, 0
  ASSERT_TRUE(project_.Save(project_.FilePath(), true, policy_));
  std::string projectBytes = TevTempFolder::Read(project_.FilePath());
  // Story 1's drawing cannot be read: it is a folder.
  std::filesystem::remove(folder_ / "ev.001");
  std::filesystem::create_directory(folder_ / "ev.001");
  project_.InsertStory(1)->SetName("ara kat");  // "kat 1" becomes story 2
  EXPECT_FALSE(project_.Save(project_.FilePath(), true, policy_));
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_NE(policy_.Notices()[0].text.find("ev.002"), std::string::npos);
  EXPECT_EQ(policy_.Notices()[0].kind, TevNoticeKind::kError);
  EXPECT_EQ(TevTempFolder::Read(project_.FilePath()), projectBytes);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "ev.002"));
  EXPECT_EQ(std::filesystem::path(project_.GetStory(0)->FileName()).filename(), "ev.001");
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".move-"), std::string::npos) << entry.path();
}
