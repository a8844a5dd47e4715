// The structural one-shot commands reached from their command numbers: the
// geometry check asks, checks and reports; the contour command fits every
// open story of the project and leaves a closed one alone.
#include "model/undo_list.h"
#include "structure/structure_commands.h"

#include <gtest/gtest.h>

#include "core/input_dialog.h"
#include "tests/structure/story_fixture.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"

namespace {

// The constructor registers the mode classes before a test body runs, so that Run can get a mode
// from a bare command number.
class StructureCommands : public StoryFixture {
 protected:
  StructureCommands() {
    TevRegisterSmallModes();
    TevRegisterStructureCommands();
  }
  ~StructureCommands() override { TevUnregisterModeClass("TEV_SMALL_MODES"); }

  // Creates the mode on the window of the given story and hands its ownership to that window's
  // mode stack. The ASSERT leaves only this helper when no mode is made; the calling test goes on
  // to its own checks.
  void Run(int command, int story = 1) {
    CTevGraphWindow& w = Window(story);
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    ASSERT_NE(mode, nullptr) << command;
    w.Modes().Start(std::move(mode));
  }
};

TEST_F(StructureCommands, TheGeometryCheckRunsFromItsCommand) {
  EXPECT_TRUE(TevSmallCommandServed(1187));
  Column(0, 0);
  Column(5, 0);
  Beam(0, 0, 5, 0);
  Regenerate();
  // Both answers are queued before Run, because the dialog and the message box open while the
  // command is being started.
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDOK); });
  ui_.ExpectBox(TEV_IDOK);
  Run(1187);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Herşey Yolunda görünüyor.");
  // A one-shot command has to end by itself: the main mode is the default one again.
  EXPECT_EQ(Window().Modes().Main(), Window().Modes().Default());
}

TEST_F(StructureCommands, TheContourCommandFitsEveryOpenStoryAndNoClosedOne) {
  EXPECT_TRUE(TevSmallCommandServed(1326));
  Column(0, 0, 0.4, 0.4, 1);
  Column(6, 4, 0.4, 0.4, 1);
  Column(1, 1, 0.4, 0.4, 0);
  Column(3, 2, 0.4, 0.4, 0);
  // If the ground story were already open here, the last check of this test would prove nothing.
  ASSERT_TRUE(Story(2).HasDrawing() == false);
  Run(1326);
  const std::vector<GeoPoint2>& middle = Drawing(1).Contour();
  ASSERT_EQ(middle.size(), 4u);
  // The outer column faces set the contour: the column at (0, 0) is 0.4 wide, so its face lies at
  // 0 - 0.2 = -0.2, and the one at (6, 4) reaches 6.2 and 4.2. Corner 0 is the low one, corner 2
  // the opposite one.
  EXPECT_NEAR(middle[0].x, -0.2, 1e-9);
  EXPECT_NEAR(middle[0].y, -0.2, 1e-9);
  EXPECT_NEAR(middle[2].x, 6.2, 1e-9);
  EXPECT_NEAR(middle[2].y, 4.2, 1e-9);
  const std::vector<GeoPoint2>& top = Drawing(0).Contour();
  ASSERT_EQ(top.size(), 4u) << "the top story was opened to place its columns";
  EXPECT_NEAR(top[0].x, 0.8, 1e-9);
  EXPECT_NEAR(top[2].y, 2.2, 1e-9);
  EXPECT_FALSE(Story(2).HasDrawing()) << "the ground story stays closed";
}

TEST_F(StructureCommands, TheContourCommandIsOneUndoStepOfEachStory) {
  Column(0, 0, 0.4, 0.4, 1);
  Column(6, 4, 0.4, 0.4, 1);
  const std::vector<GeoPoint2> before = Drawing(1).Contour();
  ASSERT_FALSE(before.empty());
  Run(1326);
  Run(1326);  // already fitted: no second step
  ASSERT_EQ(Drawing(1).Contour().size(), 4u);
  EXPECT_NEAR(Drawing(1).Contour()[2].x, 6.2, 1e-9);
  ASSERT_TRUE(Window(1).Drawing().UndoList().CanUndo());
  // One undo has to bring back the contour from before the first run. Had the second run recorded
  // a step, this undo would stop at the fitted contour.
  Window(1).Document().Undo();
  ASSERT_EQ(Drawing(1).Contour().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(Drawing(1).Contour()[i].x, before[i].x) << i;
    EXPECT_EQ(Drawing(1).Contour()[i].y, before[i].y) << i;
  }
  Window(1).Document().Redo();
  ASSERT_EQ(Drawing(1).Contour().size(), 4u);
  EXPECT_NEAR(Drawing(1).Contour()[0].x, -0.2, 1e-9);
  EXPECT_NEAR(Drawing(1).Contour()[2].y, 4.2, 1e-9);
}

}  // namespace
