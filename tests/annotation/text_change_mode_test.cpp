// Changing texts: selecting them, paging through them in the dialog and
// undoing the whole change in one step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "annotation/text_change_dialog.h"
#include "annotation/text_change_mode.h"
#include "annotation/text_draw_mode.h"
#include "annotation/text_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "tests/annotation/curve_mode_test_support.h"
#include "tests/annotation/text_test_support.h"
#include "tests/support/number_box_refusal.h"

namespace {

// Runs the text change mode from selection to undo. The fixture puts three texts in the drawing,
// Change picks some of them by clicks, and the right click that ends the selection opens the
// dialog, which a queued script then answers. Once the dialog is closed, the tests read the texts
// back by handle and count the undo steps. The closing test needs no window: it feeds strings
// straight to the two functions that convert line breaks for the edit box.
class TextChangeTest : public CurveModeTest {
 protected:
  TextChangeTest() {
    TevRegisterAnnotationKinds();
    // The starts lie at (10, 40), (10, 25) and (10, 10), far enough apart that a click one unit
    // right of and above a start falls inside that text alone.
    for (int i = 0; i < 3; ++i) {
      auto* text = new TEV_TEXT_ENTITY(&drawing_);
      text->SetText("yazı " + std::to_string(i + 1));
      text->SetHeight(4);
      text->SetPointXY(0, 10, 40 - 15 * i);
      text->SetPointXY(1, 20, 40 - 15 * i);
      text->AssignHandle();
      drawing_.AddEntity(text);
      text->ComputeExtents();
      handles_.push_back(text->handle);
    }
  }
  // The mode classes are taken off by name when the fixture goes, so that no registration carries
  // over into the next test.
  ~TextChangeTest() override {
    for (const char* mode : {"TEV_DRAW_TEXT", "TEV_CHANGE_TEXT_MODE"}) TevUnregisterModeClass(mode);
  }
  // Found by handle: undo and redo put copies in place.
  TEV_TEXT_ENTITY* Text(int i) {
    for (TEV_TEXT_ENTITY* text : All<TEV_TEXT_ENTITY>())
      if (text->handle == handles_[i]) return text;
    // Null when no text of the drawing has the handle. The tests use the result unchecked, so they
    // call this only while the text is in the list.
    return nullptr;
  }
  // Starts the mode, picks the texts (by their first letters) and ends the
  // selection with a right click, the dialog answering with the script.
  void Change(int count, std::function<void(TevMemoryDialogWindow&)> script) {
    // The script has to be queued before the clicks are played, because the dialog opens and
    // closes inside the last Play; when Change returns, the edits are already done.
    ui_.ExpectDialog(TEV_DLG_TEXT_CHANGE, std::move(script));
    Start<TEV_CHANGE_TEXT_MODE>(1036);
    EXPECT_EQ(LastPrompt(), "Değiştirilecek yazı objelerini seçin.");
    // The clicks fall at y 41, 26 and 11. The order of picking is the order of the dialog's pages.
    for (int i = 0; i < count; ++i) Play(Click(11, 41 - 15 * i));
    Play("r 90 5;");
  }
  // The expected states stand in the order first, previous, next, last, so {false, false, true,
  // true} means the first page of several.
  bool MovesEnabled(TevMemoryDialogWindow& d, std::vector<bool> expected) {
    const int ids[] = {TEV_IDC_TEXT_CHANGE_FIRST, TEV_IDC_TEXT_CHANGE_PREVIOUS, TEV_IDC_TEXT_CHANGE_NEXT,
                       TEV_IDC_TEXT_CHANGE_LAST};
    for (int i = 0; i < 4; ++i)
      if (d.IsItemEnabled(ids[i]) != expected[i]) return false;
    return true;
  }

  HalfEmFonts fonts_;
  std::vector<int32_t> handles_;
};

// Leaving a page by a move stores it, so page two is kept by the second Next. Page three is edited
// but left by Cancel, which drops that page alone.
TEST_F(TextChangeTest, EditsStoredByMovesStayAfterCancelAndOneUndoTakesAllBack) {
  Change(3, [&](TevMemoryDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_TEXT_CHANGE_STRING), "yazı 1");
    EXPECT_TRUE(MovesEnabled(d, {false, false, true, true}));
    d.ClickItem(TEV_IDC_TEXT_CHANGE_NEXT);
    EXPECT_TRUE(MovesEnabled(d, {true, true, true, true}));
    // The edit box breaks lines with CR LF while the text keeps a single CR, so this must come
    // back as one line break.
    d.SetItemText(TEV_IDC_TEXT_CHANGE_STRING, "ilk\r\nikinci");
    d.SetItemText(TEV_IDC_TEXT_CHANGE_HEIGHT, "2,5");
    d.ClickItem(TEV_IDC_TEXT_CHANGE_NEXT);
    EXPECT_TRUE(MovesEnabled(d, {true, true, false, false}));
    d.SetItemText(TEV_IDC_TEXT_CHANGE_STRING, "değişmedi");
    d.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(Text(0)->Text(), "yazı 1");
  EXPECT_EQ(Text(1)->Text(), "ilk\rikinci");
  EXPECT_EQ(Text(1)->LineBreaks(), 1);
  EXPECT_EQ(Text(1)->Height(), 2.5);
  EXPECT_EQ(Text(2)->Text(), "yazı 3") << "the text shown at Cancel is not stored";
  // However many pages were stored, the dialog leaves a single step, and its undo brings back
  // string and height together.
  EXPECT_EQ(Steps(), 1);
  Window().Document().Undo();
  EXPECT_EQ(Text(1)->Text(), "yazı 2");
  EXPECT_EQ(Text(1)->Height(), 4);
  Window().Document().Redo();
  EXPECT_EQ(Text(1)->Text(), "ilk\rikinci");
}

TEST_F(TextChangeTest, OkStoresTheTextShownAndAnEmptyStringIsOneEmptyLine) {
  Change(1, [&](TevMemoryDialogWindow& d) {
    // A single text is the first page and the last at once, so both pairs of buttons are off.
    EXPECT_TRUE(MovesEnabled(d, {false, false, false, false})) << "one text: no moves";
    d.SetItemText(TEV_IDC_TEXT_CHANGE_STRING, "");
    d.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Text(0)->Text(), "");
  EXPECT_EQ(Text(0)->LineBreaks(), 0);
  EXPECT_EQ(Steps(), 1);
}

// A height may be zero but not below it nor beyond the drawing's range:
// refused with a message on OK and on a move, the text keeping its height
// and the dialog its page.
TEST_F(TextChangeTest, AHeightBelowZeroOrBeyondTheDrawingIsRefusedWithAMessage) {
  // Tells the shared number box check how to open the dialog, which box to type into and where the
  // height ends up. Two texts are picked because the cases that press Next need a second page to
  // go to.
  const TevDialogNumberBox height{"height", TEV_DLG_TEXT_CHANGE,
                                  [this] {
                                    Start<TEV_CHANGE_TEXT_MODE>(1036);
                                    Play(Click(11, 41));
                                    Play(Click(11, 26));
                                    Play("r 90 5;");
                                  },
                                  TEV_IDC_TEXT_CHANGE_HEIGHT, [this] { return Text(0)->Height(); }};
  // Each row holds the typed text, the refusal expected (null when the value is taken) and the
  // height afterwards, then the button pressed. Refused rows expect 4, the height set before each
  // round.
  struct Case {
    TevBoxTyping typing;
    int button;
  } cases[] = {
      {{&height, "2,5", nullptr, 2.5}, TEV_IDOK},
      {{&height, "0", nullptr, 0}, TEV_IDOK},
      {{&height, "-3", kTevDrawingSizeOrNoneRefused, 4}, TEV_IDOK},
      {{&height, "10000000,5", kTevDrawingSizeOrNoneRefused, 4}, TEV_IDOK},
      {{&height, "1e12", kTevDrawingSizeOrNoneRefused, 4}, TEV_IDOK},
      {{&height, "-3", kTevDrawingSizeOrNoneRefused, 4}, TEV_IDC_TEXT_CHANGE_NEXT},
      {{&height, "3", nullptr, 3}, TEV_IDC_TEXT_CHANGE_NEXT},
  };
  for (const Case& c : cases) {
    // Accepted rows leave 2.5, 0 or 3 behind, so without this reset a later refused row would not
    // find its 4.
    Text(0)->SetHeight(4);
    TevCheckBoxTyping(ui_, c.typing, c.button);
  }
}

TEST_F(TextChangeTest, TheLastAndFirstButtonsJump) {
  Change(3, [&](TevMemoryDialogWindow& d) {
    d.ClickItem(TEV_IDC_TEXT_CHANGE_LAST);
    EXPECT_EQ(d.ItemText(TEV_IDC_TEXT_CHANGE_STRING), "yazı 3");
    d.ClickItem(TEV_IDC_TEXT_CHANGE_PREVIOUS);
    EXPECT_EQ(d.ItemText(TEV_IDC_TEXT_CHANGE_STRING), "yazı 2");
    d.ClickItem(TEV_IDC_TEXT_CHANGE_FIRST);
    EXPECT_EQ(d.ItemText(TEV_IDC_TEXT_CHANGE_STRING), "yazı 1");
    // The page reached decides the buttons, not the way to it: a jump back to the first page gives
    // the same states as opening the dialog.
    EXPECT_TRUE(MovesEnabled(d, {false, false, true, true}));
    d.ClickItem(TEV_IDCANCEL);
  });
}

TEST(TextEditLines, LineBreaksGoBothWaysAndLongLinesStayWhole) {
  struct Case {
    // Each pair is checked in both directions. The line of 3000 letters shows that a long line is
    // neither cut nor wrapped on the way.
    std::string text, edit;
  } cases[] = {{"a\rb", "a\r\nb"}, {"", ""}, {"\r", "\r\n"}, {std::string(3000, 'u') + "\rş", std::string(3000, 'u') + "\r\nş"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TevTextToEditLines(c.text), c.edit);
    EXPECT_EQ(TevTextFromEditLines(c.edit), c.text);
  }
  // Checked apart from the table because it goes one way only: the text's CR turns into CR LF for
  // the edit box, never back into a bare line feed.
  EXPECT_EQ(TevTextFromEditLines("a\nb"), "a\rb") << "a bare line feed breaks the line too";
}

}  // namespace
