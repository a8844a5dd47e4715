// Placing labels, level marks and section level marks with scripted input
// on the view test's window (a metre a pixel, pixel y = 50 - world y): the
// label's three clicks and its text, cancelled or confirmed; the level
// mark's one click on a slab-less spot or a host; the section mark's
// placements by Space and "S"; each placed as one undo step, and each
// settings command leaving its placing command to repeat.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/elevation_draw_mode.h"
#include "annotation/elevation_mark_entity.h"
#include "annotation/elevation_settings_dialog.h"
#include "annotation/label_draw_mode.h"
#include "annotation/label_entity.h"
#include "annotation/label_settings_dialog.h"
#include "annotation/level_dimension_draw_mode.h"
#include "annotation/level_mark_entity.h"
#include "annotation/level_mark_settings_dialog.h"
#include "core/input_dialog.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/annotation/text_test_support.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace annotation_marks_mode_test {

// Fixture with snapping switched off, so a scripted click lands on the coordinates named in the
// test and points can be compared exactly.
class MarksModeTest : public ModeTest {
 protected:
  // Node locking and the snap mode are both zeroed here. With either left on, a click could be
  // pulled to a nearby point and the exact X and Y checks would fail.
  MarksModeTest() {
    std::string error;
    EXPECT_TRUE(TevLoadProgramResources(&error)) << error;
    TevRegisterAnnotationKinds();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  // The settings are reached through TevGS(), not through the fixture, so a value changed in one
  // test would still be there in the next. All three groups go back to their defaults.
  ~MarksModeTest() override {
    TevSettingsLabelDefaults(TevGS().Label());
    TevSettingsElevationMarkDefaults(TevGS().ElevationMark());
    TevSettingsLevelMarkDefaults(TevGS().LevelMark());
  }

  // Returns the mode that is main once the start is done, which need not be the one the command
  // names: a settings command ends up with its placing mode here.
  TEV_BASE_MODE* Start(int command) {
    CTevGraphWindow& w = Window();
    w.Modes().Start(TevCreateCommandMode(command, w));
    return w.Modes().Main();
  }
  // Builds one script step in pixels, turning world y over: At("m", 14, 16) gives "m 14 34;".
  // Coordinates are rounded to whole pixels, so tests should use whole metres.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The pointer moves to the spot before the button goes down, so a mode sees the move first, as
  // it would from a real mouse.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  template <class Kind>
  std::vector<Kind*> All() {
    std::vector<Kind*> out;
    for (Kind* e : TevEntitiesOf<Kind>(drawing_.Entities())) out.push_back(e);
    return out;
  }
  // Queues the answer to the text dialog, so it must be called before the click that opens it. The
  // lambda copies the text and the flag because it runs after this function has returned.
  void AnswerText(const std::string& text, bool ok = true) {
    ui_.ExpectDialog(TEV_DLG_INPUT, [text, ok](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), "Yazıyı girin:");
      w.TypeText(TEV_IDC_INPUT_EDIT, text);
      w.ClickItem(ok ? TEV_IDOK : TEV_IDCANCEL);
    });
  }

  HalfEmFonts fonts_;
};

TEST_F(MarksModeTest, ThreeClicksAndATypedTextPlaceALabelAsOneUndoStep) {
  ASSERT_NE(dynamic_cast<TEV_DRAW_LABEL*>(Start(TEV_CMD_LABEL)), nullptr);
  EXPECT_EQ(LastPrompt(), "Etiketin yerleştirileceği noktayı belirleyin.");
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Etiketin ikinci noktasını verin.");
  // A move without a click, to see the feedback drawn while the second point is still open.
  Play(At("m", 14, 16));
  EXPECT_FALSE(InvertedLines().empty()) << "the rubber band";
  Play(Click(15, 20));
  EXPECT_EQ(LastPrompt(), "Etiketin son noktasını verin.");
  EXPECT_TRUE(All<TEV_LABEL_ENTITY>().empty()) << "not in the drawing before its text";
  // Counted just before the last click, so the single step checked below covers the label and
  // whatever was made along with it.
  const int steps = Steps();
  AnswerText("DÖŞEME ÜST KOTU +3.00 (BETON)");
  Play(Click(25, 20));
  ASSERT_EQ(All<TEV_LABEL_ENTITY>().size(), 1u);
  TEV_LABEL_ENTITY* label = All<TEV_LABEL_ENTITY>().front();
  EXPECT_EQ(label->text, "DÖŞEME ÜST KOTU +3.00 (BETON)") << "the whole text";
  // The cut counts characters and not UTF-8 bytes: Ö, Ş and Ü take two bytes each, so these 19
  // characters fill 22 bytes. The text itself is not cut.
  EXPECT_EQ(std::string(label->entityId.c_str()), "DÖŞEME ÜST KOTU +3.") << "its name keeps 19 characters";
  EXPECT_DOUBLE_EQ(label->X[0], 10);
  EXPECT_DOUBLE_EQ(label->Y[1], 20);
  EXPECT_DOUBLE_EQ(label->X[2], 25);
  EXPECT_GT(label->TextWidth(), 0);
  EXPECT_EQ(Steps(), steps + 1);
  // Undo must take the label away whole and redo must bring back exactly one.
  Window().Document().Undo();
  EXPECT_TRUE(All<TEV_LABEL_ENTITY>().empty());
  Window().Document().Redo();
  EXPECT_EQ(All<TEV_LABEL_ENTITY>().size(), 1u);
}

TEST_F(MarksModeTest, CancellingTheTextOrARightClickLeavesNoLabel) {
  Start(TEV_CMD_LABEL);
  const int steps = Steps();
  // No answer is queued yet: the first two clicks must not open the dialog.
  Play(Click(10, 10) + Click(15, 20));
  AnswerText("X", false);
  Play(Click(25, 20));
  EXPECT_TRUE(All<TEV_LABEL_ENTITY>().empty());
  EXPECT_EQ(Steps(), steps);
  // Cancelling the text ends the command as well; it does not go back to waiting for a third
  // point.
  EXPECT_TRUE(Window().Modes().Main()->IsDefaultMode());
  Start(TEV_CMD_LABEL);
  // The second way out: a right click after the first point, before any text is asked for. The
  // step count is still compared with the one taken at the top.
  Play(Click(10, 10) + At("r", 12, 12));
  EXPECT_TRUE(All<TEV_LABEL_ENTITY>().empty());
  EXPECT_EQ(Steps(), steps);
}

TEST_F(MarksModeTest, AnEmptyTextGivesALabelWithAnEmptyText) {
  Start(TEV_CMD_LABEL);
  // Can be queued ahead of all three clicks, since only the last one opens the dialog.
  AnswerText("");
  Play(Click(10, 10) + Click(15, 20) + Click(25, 20));
  ASSERT_EQ(All<TEV_LABEL_ENTITY>().size(), 1u);
  EXPECT_EQ(All<TEV_LABEL_ENTITY>().front()->text, "");
}

TEST_F(MarksModeTest, EachSettingsCommandLeavesItsPlacingCommandToRepeat) {
  // A settings command, the placing command expected to follow it, and the dialog it shows.
  struct Case {
    int settings, place, dialog;
  };
  for (Case c : {Case{TEV_CMD_LABEL_SETTINGS, TEV_CMD_LABEL, TEV_DLG_LABEL_SETTINGS},
                 Case{TEV_CMD_LEVEL_MARK_SETTINGS, TEV_CMD_LEVEL_MARK, TEV_DLG_LEVEL_MARK_SETTINGS},
                 Case{TEV_CMD_SECTION_LEVEL_SETTINGS, TEV_CMD_SECTION_LEVEL, TEV_DLG_ELEVATION_SETTINGS}}) {
    // OK and Cancel must lead to the same placing command, so closing the dialog either way lets
    // the user go on placing.
    for (int button : {TEV_IDOK, TEV_IDCANCEL}) {
      bool shown = false;
      // Capturing by reference works because the dialog runs inside Start below, while shown and
      // button are still in scope.
      ui_.ExpectDialog(c.dialog, [&](TevMemoryDialogWindow& w) {
        shown = true;
        w.ClickItem(button);
      });
      TEV_BASE_MODE* mode = Start(c.settings);
      EXPECT_TRUE(shown) << c.settings;
      // The running mode carries the placing command's id, and the same id is remembered as the
      // last command, which is what a repeat would start.
      EXPECT_EQ(mode->commandId, c.place);
      EXPECT_EQ(Window().Modes().LastCommand(), c.place) << c.settings;
      // Ends the placing mode by a right click before the next round starts its own command.
      Play(At("r", 5, 5));
    }
  }
}

TEST_F(MarksModeTest, OneClickPlacesALevelMarkOnANodeShowingTheLevelAsOneStep) {
  ASSERT_NE(dynamic_cast<TEV_DRAW_LEVEL_DIMENSION*>(Start(TEV_CMD_LEVEL_MARK)), nullptr);
  EXPECT_EQ(LastPrompt(), "Kot yerleştirilecek noktayı belirleyin.");
  const int steps = Steps();
  Play(Click(20, 20));
  ASSERT_EQ(All<TEV_LEVEL_DIMENSION_ENTITY>().size(), 1u);
  TEV_LEVEL_DIMENSION_ENTITY* mark = All<TEV_LEVEL_DIMENSION_ENTITY>().front();
  EXPECT_EQ(mark->workingMode, drawing_.WorkingMode());
  // The mark is barred from the other working mode: a drawing in mode 0 gives 1, one in any other
  // mode gives 0.
  EXPECT_EQ(mark->notAllowedWorkingMode, drawing_.WorkingMode() == 0 ? 1 : 0);
  ASSERT_NE(mark->GetNode(0), nullptr) << "anchored to a node at the click";
  EXPECT_DOUBLE_EQ(mark->GetNode(0)->x, 20);
  EXPECT_EQ(mark->Text(), "±0.00") << "a drawing without a story stands at zero";
  // The mark and the node under it count as one step together.
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_TRUE(Window().Modes().Main()->IsDefaultMode()) << "one mark per command";
  Window().Document().Undo();
  EXPECT_TRUE(All<TEV_LEVEL_DIMENSION_ENTITY>().empty());
  Window().Document().Redo();
  ASSERT_EQ(All<TEV_LEVEL_DIMENSION_ENTITY>().size(), 1u);
  // The redone mark must be tied to a node again, not merely be back in the list.
  EXPECT_NE(All<TEV_LEVEL_DIMENSION_ENTITY>().front()->GetNode(0), nullptr) << "on its node again";
}

TEST_F(MarksModeTest, SpaceCyclesTheSectionMarksPlacementAndSReversesItBeforeTheSecondClick) {
  ASSERT_NE(dynamic_cast<TEV_DRAW_ELEVATION*>(Start(TEV_CMD_SECTION_LEVEL)), nullptr);
  EXPECT_EQ(LastPrompt(), "Kesit kot'un yerleştirileceği noktayı verin.");
  Play(Click(10, 12));
  EXPECT_EQ(LastPrompt(), "Kesit kot çizimini bitirin.");
  // Fetched again from the window after the first click, to look into the mark while it is
  // pending.
  auto* mode = dynamic_cast<TEV_DRAW_ELEVATION*>(Window().Modes().Main());
  ASSERT_NE(mode, nullptr);
  ASSERT_NE(mode->Pending(), nullptr);
  EXPECT_FALSE(InvertedLines().empty()) << "the mark shown as feedback";
  // 32 is the character code of Space. One press takes the placement from 0 to 1, and the two
  // below take it through the last one and back to 0.
  Play("c 32;");
  EXPECT_EQ(mode->Pending()->placement, 1);
  Play("c 32;c 32;");
  EXPECT_EQ(mode->Pending()->placement, 0) << "three presses come round";
  // 83 is "S". It changes the sign of both lengths and leaves their size: 2 becomes -2 and 0.2
  // becomes -0.2.
  Play("c 83;");
  EXPECT_DOUBLE_EQ(mode->Pending()->markDistance, -2);
  EXPECT_DOUBLE_EQ(mode->Pending()->extension, -0.2);
  // 115 is the small "s", which must work like the capital. The Space after it moves the placement
  // from 0 to 1, the value the finished mark is checked for below.
  Play("c 115;c 32;");
  EXPECT_DOUBLE_EQ(mode->Pending()->markDistance, 2) << "twice is the first side";
  const int steps = Steps();
  // The second click only finishes the mark. Its position, far from the first, must not show in
  // the result.
  Play(Click(40, 30));
  ASSERT_EQ(All<TEV_ELEVATION_ENTITY>().size(), 1u);
  TEV_ELEVATION_ENTITY* mark = All<TEV_ELEVATION_ENTITY>().front();
  EXPECT_DOUBLE_EQ(mark->X[0], 10) << "at the first click";
  EXPECT_DOUBLE_EQ(mark->Y[0], 12);
  EXPECT_EQ(mark->placement, 1);
  // The level is the y of the first click, 12, with two decimals; the 30 of the second click plays
  // no part.
  EXPECT_EQ(mark->BuildSymbol().level, "12.00");
  EXPECT_EQ(Steps(), steps + 1);
  Window().Document().Undo();
  EXPECT_TRUE(All<TEV_ELEVATION_ENTITY>().empty());
}

TEST_F(MarksModeTest, CancellingAfterTheFirstClickLeavesNoSectionMark) {
  Start(TEV_CMD_SECTION_LEVEL);
  const int steps = Steps();
  // The right click comes while the mark is pending, so dropping it must leave neither an entity
  // nor an undo step.
  Play(Click(10, 12) + At("r", 10, 12));
  EXPECT_TRUE(All<TEV_ELEVATION_ENTITY>().empty());
  EXPECT_EQ(Steps(), steps);
}

}  // namespace annotation_marks_mode_test
