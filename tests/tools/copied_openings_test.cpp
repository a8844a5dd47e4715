// Doors and windows copied out of a story ("1. KAT", two walls, a door P1
// and a window P2, the story's next opening P3) by the copy buffer, a
// block file or the fast copy. The story copied from is left byte for byte
// as it was and goes on numbering where it stood; the copies take their
// numbers in the story they land in, as drawing them there would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/dio_entity.h"
#include "model/block_file.h"
#include "model/copy_buffer.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/fast_copy.h"
#include "view/window_document.h"

namespace {

class CopiedOpeningsTest : public StoryFixture {
 protected:
  CopiedOpeningsTest() {
    Window(0);
    Window(2);
    TEV_WALL_ENTITY* bottom = Wall(0, 0, 10, 0);
    TEV_WALL_ENTITY* right = Wall(10, 0, 10, 8);
    Opening(bottom, "kapi.dio");
    Opening(right, "pen2.dio");
    Regenerate(1);
    TevProgramCopyBuffer().Clear();
  }
  ~CopiedOpeningsTest() override { TevProgramCopyBuffer().Clear(); }

  void Opening(TEV_WALL_ENTITY* wall, const char* symbol) {
    auto* opening = new TEV_DIO_ENTITY(&Drawing(1));
    opening->symbolFile = symbol;
    opening->AssignHandle();
    opening->AddParent(wall, true);
    Drawing(1).AddEntity(opening);
    opening->UpdateFromRelated();
  }
  // The story's file as its save writes it.
  std::string StoryFile(int story) {
    std::string path = folder_ / ("kat." + std::to_string(story));
    EXPECT_TRUE(Window(story).Document().Save(path, false));
    return TevTempFolder::Read(path);
  }
  // The name the next door drawn in the story takes.
  std::string NextOpening(int story) {
    TEV_DIO_ENTITY door(&Drawing(story));
    return door.entityId.c_str();
  }
  std::vector<std::string> OpeningNames(int story) {
    std::vector<std::string> names;
    for (TEV_DIO_ENTITY* opening : TevEntitiesOf<TEV_DIO_ENTITY>(Drawing(story).Entities()))
      names.push_back(opening->entityId.c_str());
    return names;
  }
  // The whole story into the copy buffer, by the origin.
  void CopyStory() {
    std::vector<TEV_ENTITY*> all;
    for (TEV_ENTITY* entity : TevEntities(Drawing(1).Entities())) all.push_back(entity);
    TevProgramCopyBuffer().Copy(Drawing(1), all, {0, 0});
  }
  // The buffer pasted by the origin as the paste command does.
  void PasteInto(int story) {
    TevEditTransaction edit(Drawing(story));
    TevProgramCopyBuffer().Paste(Drawing(story), {0, 0}, &edit);
    edit.Commit();
  }

 public:
  // The ways a story goes into the ground story.
  void CopyAndPaste() {
    CopyStory();
    PasteInto(0);
  }
  void CopyToAFileAndPasteIt() {
    CopyStory();
    std::string path = folder_ / "kat.blk";
    ASSERT_TRUE(TevWriteBlockFile(TevProgramCopyBuffer(), path, answers_));
    ASSERT_TRUE(TevReadBlockFile(TevProgramCopyBuffer(), path, answers_));
    PasteInto(0);
  }
  void FastCopy() {
    TevFastCopyOptions options;
    options.eraseOld = options.modeOnly = options.contour = false;
    TevFastCopyInto(Drawing(0), Drawing(1), TevFastCopySources(Drawing(1), false), options);
  }

 protected:
  TevTempFolder folder_;
  TevFixedAnswers answers_;
};

struct CopyRoute {
  const char* name;
  void (CopiedOpeningsTest::*run)();
};

class CopiedOpeningsRouteTest : public CopiedOpeningsTest, public ::testing::WithParamInterface<CopyRoute> {};

TEST_P(CopiedOpeningsRouteTest, TheSourceStoryStaysAsItWasAndTheTargetNumbersOnPastItsCopies) {
  ASSERT_EQ(OpeningNames(1), (std::vector<std::string>{"P1", "P2"}));
  const std::string source = StoryFile(1), untouched = StoryFile(2);
  for (int again = 0; again < 2; ++again) {
    (this->*GetParam().run)();
    EXPECT_TRUE(StoryFile(1) == source) << "copy " << again + 1 << " changed the story copied from";
  }
  EXPECT_TRUE(StoryFile(2) == untouched);
  // The copies of P1 and P2 landed in the ground story, which had drawn
  // none; the second copy found them there and was refused whole.
  EXPECT_EQ(OpeningNames(0), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(NextOpening(0), "P3");
  EXPECT_EQ(NextOpening(1), "P3");
  EXPECT_EQ(NextOpening(2), "P1");
}

INSTANTIATE_TEST_SUITE_P(Routes, CopiedOpeningsRouteTest,
                         ::testing::Values(CopyRoute{"Copy", &CopiedOpeningsTest::CopyAndPaste},
                                           CopyRoute{"CopyFile", &CopiedOpeningsTest::CopyToAFileAndPasteIt},
                                           CopyRoute{"FastCopy", &CopiedOpeningsTest::FastCopy}),
                         [](const ::testing::TestParamInfo<CopyRoute>& info) { return std::string(info.param.name); });

// Pasted back into the story it came from, the copies are numbered there.
TEST_F(CopiedOpeningsTest, CopiesPastedIntoTheirOwnStoryMoveItsNumberingOn) {
  CopyStory();
  TevProgramCopyBuffer().Paste(Drawing(1), {0, 20});
  EXPECT_EQ(OpeningNames(1).size(), 4u);
  EXPECT_EQ(NextOpening(1), "P5");
}

}  // namespace
