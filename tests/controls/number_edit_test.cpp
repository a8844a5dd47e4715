// The number edit's filtering, tried as a user types: allowed-character
// sets, numeric masks with their limits and the point put in by itself,
// the point that may not be deleted, and the value shown and read back.
#include "controls/number_edit.h"

#include <gtest/gtest.h>

#include "platform/memory_dialog_window.h"
#include "tests/support/scripted_user_interface.h"

namespace {

constexpr int kEdit = 100;

// Members are destroyed in reverse order, so edit_ goes before the window it subclasses, and
// window_ before the handler_ it was built with. Keep this order when adding members.
class NumberEditTest : public testing::Test {
 protected:
  NumberEditTest() : window_(Template(), handler_) {
    previous_ = TevSetUI(&ui_);
    window_.Initialise();
  }
  // The body runs before the members are destroyed, so the earlier interface is back while ui_
  // still exists and no pointer to a dead object stays installed.
  ~NumberEditTest() override { TevSetUI(previous_); }

  static TevDialogTemplate Template() {
    TevDialogTemplate dialog;
    dialog.id = 9000;
    TevDialogControl edit;
    edit.kind = "EDITTEXT";
    edit.className = "Edit";
    edit.id = kEdit;
    dialog.controls.push_back(edit);
    return dialog;
  }
  std::string Text() const { return window_.ItemText(kEdit); }
  size_t Beeps() const { return ui_.Beeps().size(); }
  std::pair<int, int> Selection() const {
    int start, end;
    window_.GetSelection(kEdit, &start, &end);
    return {start, end};
  }

  TevScriptedUserInterface ui_;
  TevUserInterface* previous_ = nullptr;
  TevDialogHandler handler_;
  TevMemoryDialogWindow window_;
  CTevEdit edit_;
};

}  // namespace

TEST_F(NumberEditTest, ACharacterSetTakesOnlyItsCharactersAndBackspace) {
  struct Case {
    std::string set, typed, text;
    size_t beeps;
  };
  const Case cases[] = {
      {TEV_CHARS_UNSIGNED, "12a-.5", "12.5", 2},  // the letter and the minus beep
      {TEV_CHARS_WHOLE, "3.4", "34", 1},
      {TEV_CHARS_SIGNED, "-7x", "-7", 1},
      {TEV_CHARS_UNSIGNED, "0,35", "0,35", 0},  // the decimal comma
      {TEV_CHARS_SIGNED, "-2,5", "-2,5", 0},
      {TEV_CHARS_EITHER_SIGN, "+1,5", "+1,5", 0},
      {TEV_CHARS_WHOLE, "3,4", "34", 1},
      {"", "ab1", "ab1", 0},  // no set: every key is taken
  };
  // One edit_ is subclassed anew on the same box in each turn, so a later set has to replace the
  // earlier one. Beeps pile up in ui_, hence the difference.
  for (const Case& c : cases) {
    window_.SetItemText(kEdit, "");
    size_t before = Beeps();
    ASSERT_TRUE(edit_.SubclassWithCharSet(window_, kEdit, c.set));
    window_.TypeKeys(kEdit, c.typed);
    EXPECT_EQ(Text(), c.text) << c.set << " " << c.typed;
    EXPECT_EQ(Beeps() - before, c.beeps) << c.set << " " << c.typed;
  }
  // Works on the "ab1" left by the last case, so the case with the empty set has to stay at the
  // end of the table.
  window_.PressEditKey(kEdit, TEV_VK_BACK);
  EXPECT_EQ(Text(), "ab") << "backspace always works";
  EXPECT_EQ(ui_.Beeps().back(), 0xFFFFFFFFu) << "the simple beep";
  EXPECT_FALSE(edit_.SubclassWithCharSet(window_, 555, TEV_CHARS_SIGNED)) << "no such box";
}

TEST_F(NumberEditTest, AMaskPutsThePointInAndKeepsTheDigitCounts) {
  // The limits lie far outside what three digits and two decimals can reach (999.99), so a key
  // refused in this test is refused for the digit counts or the characters, not for the range.
  ASSERT_TRUE(edit_.SubclassWithMask(window_, kEdit, "999.99", -10000, 10000));
  EXPECT_EQ(edit_.DigitsBefore(), 3);
  EXPECT_EQ(edit_.DigitsAfter(), 2);
  window_.TypeKeys(kEdit, "1234");
  EXPECT_EQ(Text(), "123.4") << "the fourth digit brings the point with it";
  EXPECT_EQ(Selection(), (std::pair<int, int>{5, 5})) << "the caret after the 4";
  window_.TypeKeys(kEdit, "56");
  EXPECT_EQ(Text(), "123.45") << "a third digit after the point beeps";
  EXPECT_EQ(Beeps(), 1u);

  window_.SetItemText(kEdit, "123");
  window_.TypeKeys(kEdit, ".");
  EXPECT_EQ(Text(), "123.");
  window_.TypeKeys(kEdit, ".");
  EXPECT_EQ(Text(), "123.") << "a second point beeps";
  EXPECT_EQ(Beeps(), 2u);
  window_.TypeKeys(kEdit, "a");
  EXPECT_EQ(Text(), "123.") << "a letter is no part of a number";

  window_.SetItemText(kEdit, "12");
  window_.TypeKeys(kEdit, ",5");
  EXPECT_EQ(Text(), "12,5") << "the comma is the point";
  window_.TypeKeys(kEdit, ".");
  EXPECT_EQ(Text(), "12,5") << "a point after the comma beeps";
  window_.TypeKeys(kEdit, "12");
  EXPECT_EQ(Text(), "12,51") << "two digits after the comma, as after the point";
  EXPECT_EQ(Beeps(), 5u) << "the letter, the second separator and the third digit beeped too";
}

TEST_F(NumberEditTest, AMaskHoldsItsLimitsAndItsWholeDigits) {
  struct Case {
    std::string mask;
    double minimum, maximum;
    std::string typed, text;
  };
  // The limits are tried against the text as it would stand after the key. In "100,5" the text
  // "100," reads as 100, which equals the maximum and is taken; then the 5 is refused. "1234" is
  // under 10000, so there it is the mask that stops the 4.
  const Case cases[] = {
      {"999", 0, 10000, "1.", "1"},          // no digits after the point: no point
      {"999", 0, 10000, "1234", "123"},      // no room for a fourth digit
      {"999.99", 0, 100, "-5", "-"},         // a lone minus reads as 0; -5 is below the minimum
      {"999.99", 0, 100, "150", "15"},       // 150 is above the maximum
      {"999.99", 0, 100, "99.5", "99.5"},
      {"999", 0, 10000, "1,", "1"},
      {"999.99", 0, 100, "99,5", "99,5"},
      {"999.99", 0, 100, "100,5", "100,"},  // 100.5 is above the maximum
  };
  for (const Case& c : cases) {
    window_.SetItemText(kEdit, "");
    ASSERT_TRUE(edit_.SubclassWithMask(window_, kEdit, c.mask, c.minimum, c.maximum));
    window_.TypeKeys(kEdit, c.typed);
    EXPECT_EQ(Text(), c.text) << c.mask << " " << c.typed;
  }
}

TEST_F(NumberEditTest, DeletingThePointMayNotLeaveTooManyDigitsBeforeIt) {
  // Without its point "12.3" would become 123, three digits where the mask has room for two. 123
  // is inside the limits, so the refusal comes from the digit count.
  ASSERT_TRUE(edit_.SubclassWithMask(window_, kEdit, "99.9", -1000, 1000));
  struct Case {
    int key, caret;
  };
  const Case cases[] = {{TEV_VK_DELETE, 2}, {TEV_VK_BACK, 3}};  // the point after, and before, the caret
  for (const Case& c : cases) {
    window_.SetItemText(kEdit, "12.3");
    // Equal ends make a bare caret with nothing selected. In "12.3" the point is character 2,
    // counted from 0: Delete from caret 2 would take it, and so would Backspace from caret 3.
    window_.SetSelection(kEdit, c.caret, c.caret);
    size_t before = Beeps();
    window_.PressEditKey(kEdit, c.key);
    EXPECT_EQ(Text(), "12.3") << c.key;
    EXPECT_EQ(Selection(), (std::pair<int, int>{c.caret, c.caret})) << "the selection comes back";
    EXPECT_EQ(Beeps() - before, 1u) << c.key;
  }
}

TEST_F(NumberEditTest, ValuesAreShownTrimmedAndReadBack) {
  ASSERT_TRUE(edit_.SubclassWithMask(window_, kEdit, "999.99", 0, 1000));
  // The value is rounded to the mask's two decimals and loses its trailing zeros and a bare point:
  // 0.126 becomes 0.13, and 2.00 becomes 2. The zeros of 100 stand before the point and stay.
  const std::pair<double, const char*> shown[] = {{2.5, "2.5"}, {2.0, "2"}, {100, "100"}, {0.126, "0.13"}};
  for (const auto& [value, text] : shown) {
    edit_.SetValue(value);
    EXPECT_EQ(Text(), text) << value;
  }
  window_.SetItemText(kEdit, "12.5");
  EXPECT_EQ(edit_.GetValue(), 12.5);
  window_.SetItemText(kEdit, "12,5");
  EXPECT_EQ(edit_.GetValue(), 12.5);
  window_.SetItemText(kEdit, "12x");
  EXPECT_EQ(edit_.GetValue(), 0) << "not read in part";
  window_.SetItemText(kEdit, "");
  // An empty box gives the same 0 as an unreadable text, so a caller who must tell them apart has
  // to look at the text itself.
  EXPECT_EQ(edit_.GetValue(), 0);
}
