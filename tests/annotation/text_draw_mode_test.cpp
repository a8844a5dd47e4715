// Placing texts and typing them into the drawing with scripted input on the
// view test's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "annotation/text_defaults_dialog.h"
#include "annotation/text_draw_mode.h"
#include "annotation/text_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "view/object_edit.h"
#include "tests/annotation/curve_mode_test_support.h"
#include "tests/annotation/text_test_support.h"

namespace {

// Plays clicks, mouse moves and character codes into the text drawing mode and looks at the text,
// the prompts, the canvas and the undo steps that result. Two clicks give the start and the
// direction and put the text in the drawing; the keys then fill it. Enter on an empty last line
// finishes it as one undo step, while a right click or Ctrl+C takes it away again. The default
// height and spacing are program-wide settings, so tests that change them set them back before
// they end.
class TextDrawTest : public CurveModeTest {
 protected:
  TextDrawTest() { TevRegisterAnnotationKinds(); }
  ~TextDrawTest() override {
    for (const char* mode : {"TEV_DRAW_TEXT", "TEV_CHANGE_TEXT_MODE"}) TevUnregisterModeClass(mode);
  }
  std::vector<TEV_TEXT_ENTITY*> Texts() { return All<TEV_TEXT_ENTITY>(); }
  bool Running() { return CurveModeTest::Running<TEV_DRAW_TEXT>(); }
  // Command 1012 goes straight to placing; 1018 shows the defaults dialog first and then carries
  // on as 1012.
  TEV_DRAW_TEXT& Start(int command = 1012) { return CurveModeTest::Start<TEV_DRAW_TEXT>(command); }
  // The insertion point at (10, 20), the direction along +x.
  void Place() { Play(Click(10, 20) + Click(30, 20)); }
  // Turns character codes into input script, one entry per code: {65, 13} becomes "c 65;c 13;".
  static std::string Keys(const std::vector<int>& codes) {
    std::string script;
    for (int code : codes) script += "c " + std::to_string(code) + ";";
    return script;
  }

  HalfEmFonts fonts_;
};

TEST_F(TextDrawTest, TwoClicksPlaceTheTextAndItJoinsTheListAtOnce) {
  TEV_DRAW_TEXT& mode = Start();
  EXPECT_EQ(mode.cursorId, 24070);
  EXPECT_EQ(LastPrompt(), "Yazının yerleştirileceği noktayı belirleyin.");
  Play(Click(10, 20));
  EXPECT_EQ(LastPrompt(), "Yazının açısını belirleyin.");
  // The first click only fixes the start; no text exists until the direction is known.
  EXPECT_TRUE(Texts().empty());
  // Cleared so that the inverted lines found below can only come from the move that follows.
  canvas_.Clear();
  Play(At("m", 20, 30));
  EXPECT_FALSE(InvertedLines().empty()) << "the direction's rubber band";
  // From (10, 20) to (10, 30) the direction points straight up, hence the 90 degrees.
  Play(Click(10, 30));
  EXPECT_EQ(LastPrompt(), "Yazının yüksekliğini belirleyin ve yazıyı girin.");
  ASSERT_EQ(Texts().size(), 1u) << "in the list from the second click";
  EXPECT_NEAR(Texts()[0]->planAngle, 90, 1e-9);
  EXPECT_EQ(Steps(), 0) << "its creation is recorded only when it is finished";
}

// One typed sequence and what it leaves: the string, its line breaks, the undo steps and whether
// the mode still runs.
struct TypedCase {
  const char* name;
  std::vector<int> keys;
  bool right;  // a right click at the end
  const char* text;  // nullptr: no text left
  int breaks, steps;
  bool running;
};

class TypedSequences : public TextDrawTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedSequences, LeaveTheirText) {
  const TypedCase& c = GetParam();
  Start();
  Place();
  // The right click is part of the same script, so it arrives while the text is still being typed.
  Play(Keys(c.keys) + (c.right ? "r 40 20;" : ""));
  EXPECT_EQ(Running(), c.running);
  EXPECT_EQ(Steps(), c.steps);
  // A dropped text must be gone from the list as well, and the checks below would have nothing to
  // index.
  if (!c.text) {
    EXPECT_TRUE(Texts().empty());
    return;
  }
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->Text(), c.text);
  EXPECT_EQ(Texts()[0]->LineBreaks(), c.breaks);
}

// In the first row Enter after C opens a third line and the next Enter, on that empty line, ends
// the text; the empty line is dropped, leaving "AB\rC" with one break. Backspace on a fresh line
// takes the break and the letter before it, so "AB" and Enter come down to "A". Code 0x11E takes
// two bytes in UTF-8, and one backspace must remove both. Enter on an empty text neither adds a
// line nor ends the mode.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedSequences,
    testing::Values(TypedCase{"TwoLinesThenAnEmptyOne", {'A', 'B', 13, 'C', 13, 13}, false, "AB\rC", 1, 1, false},
                    TypedCase{"BackspaceOnAFreshLine", {'A', 'B', 13, 8}, false, "A", 0, 0, true},
                    TypedCase{"BackspaceTakesAWholeCharacter", {'A', 0x11E, 8}, false, "A", 0, 0, true},
                    TypedCase{"EnterOnNothing", {13, 13}, false, "", 0, 0, true},
                    TypedCase{"RightClickAfterTyping", {'A', 'B', 13, 'C'}, true, nullptr, 0, 0, false},
                    TypedCase{"CtrlC", {'A', 3}, false, nullptr, 0, 0, false},
                    TypedCase{"TurkishLetters", {0x15F, 0x131, 13, 13}, false, "şı", 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDrawTest, TypedCharactersShowAtACaretOnTheLastLine) {
  TevByteView aids = TevGS().DrawingAids();
  // Set before the mode starts, since the new text takes its height from these settings.
  aids.SetDouble(TevDrawingAidsSettings::TextHeight, 6);  // some pixels high
  Start();
  Place();
  canvas_.Clear();
  Play(Keys({'A', 'B'}));
  std::vector<std::string> drawn;
  for (const auto& text : canvas_.Texts()) drawn.push_back(text.text);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "AB"), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "_"), drawn.end()) << "the caret";
  // Only what the backspace itself draws is looked at: "AB" once more to wipe it, then the "A"
  // that is left.
  canvas_.Clear();
  Play(Keys({8}));
  drawn.clear();
  for (const auto& text : canvas_.Texts()) drawn.push_back(text.text);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "AB"), drawn.end()) << "the removed letter erased in the background";
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "A"), drawn.end());

  // A repaint while typing shows every line so far, not the last alone.
  Play(Keys({13, 'C'}));
  // Without clearing, the letters drawn while typing would satisfy the checks and the repaint
  // would prove nothing.
  canvas_.Clear();
  Play("p;");
  drawn.clear();
  for (const auto& text : canvas_.Texts()) drawn.push_back(text.text);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "A"), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "C"), drawn.end());
  // Back to the height the other tests start from; the object edit test reads 0.5 in its dialog.
  aids.SetDouble(TevDrawingAidsSettings::TextHeight, 0.5);
}

TEST_F(TextDrawTest, ATextReadWithItsEraseFlagsSetStillShows) {
  auto* text = new TEV_TEXT_ENTITY(&drawing_);
  text->SetText("okunan");
  text->SetHeight(6);
  text->SetPointXY(0, 10, 20);
  text->SetPointXY(1, 20, 20);
  std::string path = (folder_.Path() / "flags.bin").string();
  {
    // The inner block ends the writer's life before the file is read back and changed.
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    text->Write(&out, nullptr);
    ASSERT_TRUE(out.Close());
  }
  // This text never joined the drawing, so the test deletes it itself.
  delete text;
  std::string bytes = TevTempFolder::Read(path);
  // After the string and its NUL: erase-last byte, count, height, caret
  // byte, erase-all byte.
  size_t at = bytes.find("okunan") + 6 + 1;
  bytes[at] = 1;
  // Steps over the erase-last byte (1), the count (4), the height (8) and the caret byte (1) to
  // reach the erase-all byte, 14 bytes after the first flag.
  bytes[at + 1 + 4 + 8 + 1] = 1;
  TEV_FILE in(folder_.Write("flags2.bin", bytes), TEV_FILE_READ, nullptr);
  TEV_TEXT_ENTITY* read = TEV_TEXT_ENTITY::Load(in, &drawing_);
  ASSERT_NE(read, nullptr);
  read->AssignHandle();
  drawing_.AddEntity(read);
  canvas_.Clear();
  Play("p;");
  bool shown = false;
  for (const auto& t : canvas_.Texts()) shown = shown || t.text == "okunan";
  EXPECT_TRUE(shown);
}

TEST_F(TextDrawTest, AFinishedTextIsOneStepUndoneAndRedone) {
  Start();
  Place();
  Play(Keys({'A', 'B', 13, 'C', 13, 13}));
  ASSERT_EQ(Texts().size(), 1u);
  int32_t handle = Texts()[0]->handle;
  EXPECT_FALSE(Texts()[0]->CaretShown());
  // The text starts at x = 10, so a right edge beyond that shows the box was measured from the
  // finished string.
  EXPECT_GT(Texts()[0]->box.x2, 10) << "its box is made";
  Window().Document().Undo();
  EXPECT_TRUE(Texts().empty());
  Window().Document().Redo();
  ASSERT_EQ(Texts().size(), 1u);
  // Redo puts back a text with the same handle, so whatever refers to it by handle still finds it.
  EXPECT_EQ(Texts()[0]->handle, handle);
  EXPECT_EQ(Texts()[0]->Text(), "AB\rC");
}

TEST_F(TextDrawTest, BeforeTypingAClickSizesTheTextByTheMouse) {
  TEV_DRAW_TEXT& mode = Start();
  Place();
  // With nothing typed yet, this click starts the sizing; the next one ends it.
  Play(Click(10, 20));
  EXPECT_TRUE(mode.SizingByMouse());
  // The height is the mouse's distance from the start at (10, 20): 24 gives 4 here, and the click
  // at 23 settles it at 3.
  Play(At("m", 10, 24));
  EXPECT_NEAR(Texts()[0]->Height(), 4, 1e-9);
  Play(Click(10, 23));
  EXPECT_FALSE(mode.SizingByMouse());
  EXPECT_NEAR(Texts()[0]->Height(), 3, 1e-9);
  // A typed letter ends the choice of sizing: neither this click nor the move after it may alter
  // the height of 3.
  Play(Keys({'X'}) + Click(10, 30));
  EXPECT_FALSE(mode.SizingByMouse()) << "once typing, clicks are ignored";
  Play(At("m", 10, 40));
  EXPECT_NEAR(Texts()[0]->Height(), 3, 1e-9);
}

TEST_F(TextDrawTest, BackspaceToNothingSwitchesSizingOn) {
  TEV_DRAW_TEXT& mode = Start();
  Place();
  // Deleting the only letter starts sizing by itself, where a freshly placed text waits for a
  // click.
  Play(Keys({'A', 8}));
  EXPECT_TRUE(mode.SizingByMouse());
  EXPECT_EQ(Texts()[0]->Text(), "");
}

TEST_F(TextDrawTest, TheSettingsCommandRunsTheDefaultsThenPlacesTexts) {
  ui_.ExpectDialog(TEV_DLG_TEXT_DEFAULTS, [](TevMemoryDialogWindow& d) {
    d.SetItemText(TEV_IDC_TEXT_DEFAULT_HEIGHT, "0,75");
    d.SetItemText(TEV_IDC_TEXT_DEFAULT_SPACING, "0");
    d.ClickItem(TEV_IDOK);
  });
  TEV_DRAW_TEXT& mode = Start(1018);
  // The mode goes on under the placing command, and that is also what is remembered as the last
  // command, so repeating it would not bring the dialog up again.
  EXPECT_EQ(mode.commandId, 1012);
  EXPECT_EQ(Window().Modes().LastCommand(), 1012);
  TevByteView aids = TevGS().DrawingAids();
  EXPECT_EQ(aids.Double(TevDrawingAidsSettings::TextHeight), 0.75);
  EXPECT_EQ(aids.Double(TevDrawingAidsSettings::LineSpacing), 0) << "zero is taken";
  // No text was placed yet, so the right click just ends the mode.
  Play("r 40 20;");
  EXPECT_FALSE(Running());
  EXPECT_EQ(aids.Double(TevDrawingAidsSettings::TextHeight), 0.75) << "a right click keeps the new defaults";
  aids.SetDouble(TevDrawingAidsSettings::TextHeight, 0.5);
  aids.SetDouble(TevDrawingAidsSettings::LineSpacing, 0.2);
}

TEST_F(TextDrawTest, TheObjectEditOfATextRunsTheDefaultsDialogOnIt) {
  Start();
  Place();
  Play(Keys({'A', 13, 13}));
  ASSERT_EQ(Texts().size(), 1u);
  // Kept as a number because undo puts a copy in place, after which the old pointer is no use.
  int32_t handle = Texts()[0]->handle;
  ui_.ExpectDialog(TEV_DLG_TEXT_DEFAULTS, [](TevMemoryDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_TEXT_DEFAULT_HEIGHT), "0.5") << "the text's own height";
    d.SetItemText(TEV_IDC_TEXT_DEFAULT_HEIGHT, "3");
    d.ClickItem(TEV_IDOK);
  });
  // The dialog opens and is answered inside this call, so the script must already be waiting.
  ASSERT_TRUE(TevObjectEditEntity(Window(), *Texts()[0], nullptr));
  EXPECT_EQ(Texts()[0]->Height(), 3);
  // The edit is a step of its own: one undo returns the old height and leaves the text in the
  // drawing.
  Window().Document().Undo();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->handle, handle);
  EXPECT_EQ(Texts()[0]->Height(), 0.5);
  // Sets the shared default height to 0.5 whatever the dialog left there, for the tests that
  // follow.
  TevGS().DrawingAids().SetDouble(TevDrawingAidsSettings::TextHeight, 0.5);
}

}  // namespace
