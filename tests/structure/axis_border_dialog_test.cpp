// The axis border margins driven by control id from their command: the
// border of the default contour, OK with the margins unchanged recording
// nothing, a zero margin putting the side on the contour, and a change
// being one step that undo and redo take back and forth, byte for byte with
// the axes stretched to the border.
#include "structure/axis_border_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prompt_line.h"
#include "model/undo_list.h"
#include "structure/axis_entity.h"
#include "structure/structure_commands.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"

namespace {

// Each test here queues a script for the dialog, starts command 1059 in the window and then reads
// the outcome from the drawing: the border corners, the margins and the undo list. The modes have
// to be registered before the command can be made, so the constructor does that for every test.
class AxisBorderDialog : public StoryFixture {
 protected:
  AxisBorderDialog() {
    TevRegisterSmallModes();
    TevRegisterStructureCommands();
  }
  ~AxisBorderDialog() override { TevUnregisterModeClass("TEV_SMALL_MODES"); }

  // The script is queued before the mode is made and started, so it is waiting whenever the dialog
  // opens. The checks follow the call directly, which means the dialog has to be over when Start
  // returns. A failed assertion leaves just this helper, and the calling test goes on.
  void RunBorderCommand(TevScriptedUserInterface::DialogScript script) {
    ui_.ExpectDialog(TEV_DLG_AXIS_BORDER, std::move(script));
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1059, Window());
    ASSERT_NE(mode, nullptr);
    Window().Modes().Start(std::move(mode));
  }
  // An axis stretched to the border, added to the drawing.
  TEV_AXIS_ENTITY* Axis(double x0, double y0, double x1, double y1) {
    auto* axis = new TEV_AXIS_ENTITY(&Drawing());
    axis->SetPointXY(0, x0, y0);
    axis->SetPointXY(1, x1, y1);
    axis->extendToBorder = 1;
    axis->AssignHandle();
    Drawing().AddEntity(axis);
    return axis;
  }
  // The points are copied, so a result taken before a change keeps the old border. The order is
  // upper left, lower left, lower right, upper right.
  std::vector<GeoPoint2> Corners() {
    const GeoPoint2* b = Drawing().BorderPoints();
    return {b[0], b[1], b[2], b[3]};
  }
};

void ExpectAxisBorderCorners(const std::vector<GeoPoint2>& corners, std::vector<GeoPoint2> expected) {
  // The sizes are asserted first because the loop indexes both lists with the same number.
  ASSERT_EQ(corners.size(), expected.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9) << i;
  }
}

}  // namespace

TEST_F(AxisBorderDialog, TheDefaultContourIsBorderedFourMetresOutAndAnUnchangedOkRecordsNothing) {
  EXPECT_TRUE(TevSmallCommandServed(1059));
  // With the contour (0, 0)-(22, 16) and margins of 4 the left side is at 0 - 4 = -4, the right at
  // 22 + 4 = 26 and the top at 16 + 4 = 20.
  ExpectAxisBorderCorners(Corners(), {{-4, 20}, {-4, -4}, {26, -4}, {26, 20}});
  const int steps = Drawing().UndoList().Size();
  RunBorderCommand([](TevMemoryDialogWindow& w) {
    for (int id : {TEV_IDC_AXIS_BORDER_LEFT, TEV_IDC_AXIS_BORDER_RIGHT, TEV_IDC_AXIS_BORDER_TOP,
                   TEV_IDC_AXIS_BORDER_BOTTOM})
      EXPECT_EQ(w.ItemText(id), "4") << id;
    // The text differs from the 4 in the box but gives the same number, with the comma as decimal
    // separator. An undo step here would mean that texts were compared instead of values.
    w.TypeText(TEV_IDC_AXIS_BORDER_TOP, "4,0");
    w.ClickItem(TEV_IDOK);
    EXPECT_TRUE(w.Ended());
  });
  EXPECT_EQ(Drawing().UndoList().Size(), steps);
  EXPECT_FALSE(Drawing().UndoList().IsModified());
}

TEST_F(AxisBorderDialog, AChangeIsOneStepThatUndoAndRedoTakeBackAndForth) {
  RunBorderCommand([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_AXIS_BORDER_LEFT, "0");
    w.TypeText(TEV_IDC_AXIS_BORDER_TOP, "2,5");
    w.ClickItem(TEV_IDOK);
  });
  // The left side moves to 0 - 0 = 0 and the top to 16 + 2.5 = 18.5, while the two untouched
  // margins stay at 4.
  std::vector<GeoPoint2> changed = {{0, 18.5}, {0, -4}, {26, -4}, {26, 18.5}};
  ExpectAxisBorderCorners(Corners(), changed);
  EXPECT_DOUBLE_EQ(Drawing().BorderMargins().left, 0) << "a zero margin puts the side on the contour";
  ASSERT_TRUE(Window().Drawing().UndoList().CanUndo());

  Window().Document().Undo();
  ExpectAxisBorderCorners(Corners(), {{-4, 20}, {-4, -4}, {26, -4}, {26, 20}});
  EXPECT_DOUBLE_EQ(Drawing().BorderMargins().top, 4);
  // One Undo emptied the list, so both margins were recorded together.
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo()) << "the change was one step";
  Window().Document().Redo();
  ExpectAxisBorderCorners(Corners(), changed);
}

TEST_F(AxisBorderDialog, CancelAndAnUnreadableMarginChangeNothing) {
  RunBorderCommand([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_AXIS_BORDER_LEFT, "1");
    w.ClickItem(TEV_IDCANCEL);
  });
  // The message box needs its answer queued before the script clicks OK, because the unreadable
  // margin raises it in the middle of that click.
  ui_.ExpectBox(TEV_IDOK);
  RunBorderCommand([](TevMemoryDialogWindow& w) {
    // This margin is readable and the next is not, so an unchanged border at the end shows that
    // the good value was not applied by itself.
    w.TypeText(TEV_IDC_AXIS_BORDER_RIGHT, "1");
    w.TypeText(TEV_IDC_AXIS_BORDER_BOTTOM, "..");
    w.ClickItem(TEV_IDOK);
    EXPECT_FALSE(w.Ended()) << "the box that holds no number is refused";
    // The refused OK leaves the dialog open, so the script has to end it itself.
    w.ClickItem(TEV_IDCANCEL);
  });
  ExpectAxisBorderCorners(Corners(), {{-4, 20}, {-4, -4}, {26, -4}, {26, 20}});
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo());
}

// The axes across the plan follow the border out and back; the undo gives
// the drawing's bytes, its margins and its border as they were, the redo
// those of the change.
TEST_F(AxisBorderDialog, TheStretchedAxesFollowTheBorderAndUndoGivesEveryByteBack) {
  // The handle is kept instead of the pointer, so each later lookup finds the axis the drawing
  // holds at that moment, also after undo and redo.
  const int32_t across = Axis(0, 5, 10, 5)->handle;
  Axis(8, 0, 8, 10);
  // Linking and regenerating come before the first byte copy, so that copy already holds the
  // stretched axes. The horizontal axis was given from x = 0 and now begins at -4.
  TevRelinkAxes(Drawing());
  Regenerate();
  ASSERT_DOUBLE_EQ(Drawing().GetEntityById(across)->X[0], -4);
  const std::string before = TevDrawingBytes(Drawing());
  std::vector<std::string> prompts;
  // The sink writes into a local vector, so the previous sink must be put back before the test
  // returns.
  TevPromptSink previous = TevSetPromptSink([&](const std::string& text) { prompts.push_back(text); });
  RunBorderCommand([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_AXIS_BORDER_LEFT, "1");
    w.TypeText(TEV_IDC_AXIS_BORDER_RIGHT, "6");
    w.ClickItem(TEV_IDOK);
  });
  // The new margins give 0 - 1 = -1 on the left and 22 + 6 = 28 on the right.
  EXPECT_DOUBLE_EQ(Drawing().GetEntityById(across)->X[0], -1) << "stretched to the new border at once";
  EXPECT_DOUBLE_EQ(Drawing().GetEntityById(across)->X[1], 28);
  const std::string after = TevDrawingBytes(Drawing());

  Window().Document().Undo();
  // Comparing inside EXPECT_TRUE keeps a failure from printing both drawings byte by byte.
  EXPECT_TRUE(TevDrawingBytes(Drawing()) == before);
  EXPECT_DOUBLE_EQ(Drawing().BorderMargins().right, 4);
  ExpectAxisBorderCorners(Corners(), {{-4, 20}, {-4, -4}, {26, -4}, {26, 20}});
  EXPECT_EQ(prompts.back(), "Aks sınırı tanımlama geri alındı.");
  Window().Document().Redo();
  EXPECT_TRUE(TevDrawingBytes(Drawing()) == after);
  ExpectAxisBorderCorners(Corners(), {{-1, 20}, {-1, -4}, {28, -4}, {28, 20}});
  EXPECT_EQ(prompts.back(), "Aks sınırı tanımlama ileri alındı.");
  TevSetPromptSink(previous);
}
