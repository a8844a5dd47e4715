// A project holding every kind, saved, opened and saved again: the binary
// project and story files and the keyword file come out the same bytes the
// first save wrote. The stories are the fuzz seeds' stories, one a story,
// each drawn and regenerated in its window; after the opening every story
// is read from its file in its window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/seeds/seed_stories.h"
#include "tests/support/temp_folder.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

namespace fs = std::filesystem;
using StoryBuilder = std::function<void(TevDrawing&)>;

const std::vector<StoryBuilder>& SeedStories() {
  static const std::vector<StoryBuilder> stories = {
      TevSeedRoomStory,
      TevSeedFrameStory,
      TevSeedFoundationStory,
      TevSeedLightStory,
      TevSeedStairStory,
      TevSeedRoofStory,
      [](TevDrawing& d) { TevSeedEveryKindStory(d, 0); },
      [](TevDrawing& d) { TevSeedEveryKindStory(d, 1); },
      [](TevDrawing& d) { TevSeedEveryKindStory(d, 2); },
  };
  return stories;
}

class EveryKindRoundTripTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TevFuzzInstallProgram(); }

  // A story for each builder, drawn and regenerated in its window.
  void Build(TevProject& project, const std::vector<StoryBuilder>& stories) {
    while (project.StoryCount() < static_cast<int>(stories.size())) project.InsertStory(0);
    for (int i = 0; i < project.StoryCount(); ++i) {
      CTevGraphWindow& window = Open(*project.GetStory(i));
      stories[i](window.Drawing());
      window.Document().Regenerate(window.Drawing());
    }
  }
  CTevGraphWindow& Open(TevStory& story) {
    EXPECT_TRUE(story.OpenWindow(false));
    return *windows_.WindowOf(story);
  }
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      files[entry.path().filename().string()] = TevTempFolder::Read(entry.path().string());
    return files;
  }
  // Opens the project saved at path, reads every story in its window and
  // saves it there again: each file as the first save left it.
  void ExpectSavedAgainTheSame(const std::string& path) {
    const std::map<std::string, std::string> first = Files();
    TevProject opened("");
    ASSERT_TRUE(opened.Load(path, policy_));
    for (int i = 0; i < opened.StoryCount(); ++i) Open(*opened.GetStory(i));
    ASSERT_TRUE(opened.Save(path, true, policy_));
    const std::map<std::string, std::string> second = Files();
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, bytes] : first) {
      SCOPED_TRACE(name);
      const std::string& again = second.at(name);
      size_t differ = 0;
      while (differ < bytes.size() && differ < again.size() && bytes[differ] == again[differ]) ++differ;
      EXPECT_TRUE(bytes == again) << "they differ from byte " << differ << " (" << bytes.size()
                                  << " bytes, then " << again.size() << ")";
    }
  }

  TevFuzzKeepSettings keep_;
  TevStoryWindows windows_;
  TevFixedAnswers policy_;
  TevTempFolder folder_;
};

TEST_F(EveryKindRoundTripTest, TheProjectAndStoryFilesAreWrittenAgainByteForByte) {
  const std::string path = folder_ / "ev.prj";
  {
    TevProject project("EV");
    Build(project, SeedStories());
    ASSERT_TRUE(project.Save(path, true, policy_));
  }
  ASSERT_EQ(Files().size(), SeedStories().size() + 1) << "the project and a file for each story";
  ExpectSavedAgainTheSame(path);
}

// The column under the foundation story's single footing erased: the
// footing stands without it, and its file says so from the first save.
TEST_F(EveryKindRoundTripTest, AFootingWhoseColumnWasErasedIsWrittenAgainByteForByte) {
  const std::string path = folder_ / "temel.prj";
  {
    TevProject project("TEMEL");
    Build(project, {TevSeedFoundationStory});
    TevDrawing& drawing = windows_.WindowOf(*project.GetStory(0))->Drawing();
    TEV_ENTITY* footing = nullptr;
    for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
      if (e->typeCode == TEV_TYPE_SINGLE_FOOTING) footing = e;
    ASSERT_NE(footing, nullptr);
    ASSERT_EQ(footing->parents.size(), 1u);
    TEV_ENTITY* column = drawing.GetEntityById(footing->parents[0]);
    ASSERT_NE(column, nullptr);
    TevEditTransaction edit(drawing);
    edit.Erase(*column);
    edit.Commit();
    ASSERT_TRUE(project.Save(path, true, policy_));
  }
  ExpectSavedAgainTheSame(path);
}

// The foundation story drawn over the frame story: its columns stand where
// the frame's do, so they are the frame's, and its footing stands under a
// column of the drawing. Every link names an entity of the drawing, and
// the files are written again byte for byte.
TEST_F(EveryKindRoundTripTest, StoriesDrawnOverEachOtherAreWrittenAgainByteForByte) {
  const std::string path = folder_ / "ortak.prj";
  {
    TevProject project("ORTAK");
    Build(project, {[](TevDrawing& d) {
            TevSeedFrameStory(d);
            TevSeedFoundationStory(d);
          }});
    TevDrawing& drawing = windows_.WindowOf(*project.GetStory(0))->Drawing();
    int footings = 0;
    for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
      footings += e->typeCode == TEV_TYPE_SINGLE_FOOTING;
      for (int32_t handle : e->parents) EXPECT_NE(drawing.GetEntityById(handle), nullptr) << e->handle;
      for (int32_t handle : e->children) EXPECT_NE(drawing.GetEntityById(handle), nullptr) << e->handle;
    }
    EXPECT_EQ(footings, 1);
    ASSERT_TRUE(project.Save(path, true, policy_)) << (policy_.Notices().empty() ? "" : policy_.Notices().back().text);
  }
  ExpectSavedAgainTheSame(path);
}

TEST_F(EveryKindRoundTripTest, TheKeywordFileIsWrittenAgainTheSame) {
  std::string first;
  {
    TevProject project("EV");
    Build(project, SeedStories());
    ASSERT_TRUE(TevSaveGpdFile(project, folder_ / "first.gpd", policy_));
    first = TevTempFolder::Read(folder_ / "first.gpd");
  }
  TevProject opened("");
  ASSERT_TRUE(TevLoadGpdFile(folder_ / "first.gpd", opened, policy_));
  ASSERT_TRUE(TevSaveGpdFile(opened, folder_ / "second.gpd", policy_));
  EXPECT_EQ(first, TevTempFolder::Read(folder_ / "second.gpd"));
}

}  // namespace
