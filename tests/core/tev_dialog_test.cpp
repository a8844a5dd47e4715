/*
 * Runs dialogs against a scripted interface that plays the user, and checks what a dialog shows,
 * reads back, refuses and returns. A test first queues a function with ExpectDialog; RunModal then
 * opens the window and runs that function, so the checks inside it happen during RunModal and not
 * where they are written. An expected message box is queued in the same way, before the read or
 * click that raises it. The fixture replaces the program's resources with a small script and puts
 * the saved ones back afterwards.
 */
#include "core/tev_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/input_dialog.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "tests/support/scripted_user_interface.h"

namespace {

// Has to match the number of the first DIALOG in the script below.
constexpr int kTestDialog = 900;

// A dialog drawn 200 units tall and cut at the marker at 100.
const char kDialogScript[] = R"(
STRINGTABLE BEGIN
  20100 "tevNORVA OXL 98"
  24090 "Yeni değeri girin:"
  24091 "Geçerli bir sayı girin."
  24092 "Geçerli bir sayı girin: değer %s ile %s arasında olmalı."
  24093 "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok %s olmalı."
END
900 DIALOG 0, 0, 160, 200
CAPTION "Deneme"
BEGIN
  EDITTEXT 100, 4, 4, 60, 12
  AUTOCHECKBOX "Bayrak", 101, 4, 20, 60, 10
  SCROLLBAR 102, 4, 34, 100, 10
  CONTROL "", 19, "Button", BS_PUSHBUTTON | NOT WS_VISIBLE | WS_DISABLED, 4, 97, 50, 3
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW, 4, 80, 50, 18
  CONTROL "İptal", 2, "Button", BS_OWNERDRAW, 60, 80, 50, 18
  EDITTEXT 103, 4, 150, 60, 12
END
13270 DIALOG 0, 0, 220, 74
CAPTION "tevNORVA OXL 98"
BEGIN
  LTEXT "", 4091, 8, 6, 204, 20
  EDITTEXT 4090, 8, 28, 204, 13
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW, 48, 50, 50, 18
  CONTROL "İptal", 2, "Button", BS_OWNERDRAW, 122, 50, 50, 18
END
)";

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resources are shared by the whole program, so the old ones are kept for TearDown. It
    // runs even when the script below fails to parse, and then sets the same resources again.
    saved_ = TevRes();
    TevResources resources;
    std::string error;
    ASSERT_TRUE(resources.AddScript(kDialogScript, "test.rc", &error)) << error;
    TevSetResources(resources);
  }
  void TearDown() override { TevSetResources(saved_); }

  TevScriptedUserInterface ui_;
  TevResources saved_;
};

// A dialog with one double and one flag, as the settings dialogs have.
class SampleDialog : public CTevDialog {
 public:
  SampleDialog() : CTevDialog(nullptr, kTestDialog) {}
  double length = 2.5;
  double width = 1;
  uint8_t flag = 1;

 protected:
  // With save false the fields fill the items; with save true, on OK, the items are read back into
  // the fields. Item 100 keeps its old value on zero, item 103 takes a zero.
  void DoDataExchange(bool save) override {
    if (save) {
      // The results are not looked at here. After a refusal the base class itself keeps the later
      // reads quiet and the dialog open.
      GetItemDouble(100, &length, true);
      GetItemDouble(103, &width, false);
    } else {
      SetItemDouble(100, length);
      SetItemDouble(103, width);
    }
    DdxCheckByte(save, 101, &flag);
  }
};

// Trailing zeros, a bare decimal point and padding blanks are cut: 1.0 with %5.2f prints as "
// 1.00" and is shown as "1". A value too small for the pattern, such as 1e-11 with ten decimals,
// becomes "0".
TEST_F(DialogTest, DoublesAreShownTrimmedOrAsInf) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {2.5, "%10.10f", "2.5"},       {3.0, "%10.10f", "3"},       {1e-11, "%10.10f", "0"},
      {-0.25, "%10.10f", "-0.25"},   {12.125, "%10.10f", "12.125"}, {0.1, "%10.10f", "0.1"},
      {100, "%10.10f", "100"},       {0, "%10.10f", "0"},         {1e50, "%10.10f", "inf"},
      {-1e50, "%10.10f", "inf"},     {NAN, "%10.10f", "inf"},     {1.0, "%5.2f", "1"},
      {1.5, "%6.3f", "1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(TevDialogDoubleText(c.value, c.pattern), c.text) << c.value;
  // The limit is 1e50 itself; a double just below it is still written out in digits.
  EXPECT_NE(TevDialogDoubleText(9.999999999999999e49), "inf");
}

// Comma and point both serve as the decimal mark, and blanks around the number are ignored. With
// the flag set, 1e-8 counts as zero while 2e-7 does not. A zero that is turned down this way
// leaves the 7 but still returns true, since no message is due.
TEST_F(DialogTest, ReadingDoublesWithAndWithoutRefusingZero) {
  struct Case {
    const char* text;
    double refused;  // value after reading with the refuse-zero flag (start 7)
    double plain;    // value after reading without it
    bool taken;      // whether the box is refused, with or without the flag
    bool plainTaken;
  } cases[] = {
      {"0", 7, 0, true, true},          {"0.00000001", 7, 1e-8, true, true},
      {"0.0000002", 2e-7, 2e-7, true, true}, {"12,5", 12.5, 12.5, true, true},
      {"-0,25", -0.25, -0.25, true, true},   {" 3.5 ", 3.5, 3.5, true, true},
      {"", 7, 0, false, true},  // empty: refused only where zero is
      {"abc", 7, 7, false, false},      {" 3.5 m", 7, 7, false, false},
      {"inf", 7, 7, false, false},      {"1,2,3", 7, 7, false, false},
  };
  for (const Case& c : cases) {
    for (bool refuseZero : {true, false}) {
      SCOPED_TRACE(std::string(c.text) + (refuseZero ? " refusing zero" : ""));
      bool taken = refuseZero ? c.taken : c.plainTaken;
      SampleDialog dialog;
      // Boxes pile up over all rounds of the loop, so each round compares with the count it
      // started from.
      size_t before = ui_.Boxes().size();
      // The function captures by reference; the locals it uses stay alive because RunModal below
      // runs it before they go out of scope.
      ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
        w.SetItemText(100, c.text);
        // Puts the focus somewhere else first, so that finding it on 100 afterwards shows that the
        // refusal moved it.
        w.FocusItem(101);
        if (!taken) ui_.ExpectBox(TEV_IDOK);
        double value = 7;
        // Called from inside the window's function, because the item can be read only while the
        // dialog is open.
        EXPECT_EQ(dialog.GetItemDouble(100, &value, refuseZero), taken);
        EXPECT_EQ(value, refuseZero ? c.refused : c.plain);
        EXPECT_EQ(w.FocusedItem(), taken ? 101 : 100) << "a refused box takes the focus";
        // Cancel closes without the exchange that OK would start, so the bad text is not read a
        // second time.
        w.ClickItem(TEV_IDCANCEL);
      });
      EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
      ASSERT_EQ(ui_.Boxes().size(), before + (taken ? 0 : 1));
      if (!taken) {
        EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
      }
    }
  }
}

// No length, level or count a dialog takes lies beyond the drawing's range:
// a number past it is refused as a number that is no number is, with a
// message that says what the box takes, whether read as a double or a
// whole number. Zero in a box that keeps its value on zero stays the
// dialog's own quiet refusal.
TEST_F(DialogTest, NumbersBeyondTheDrawingsRangeAreRefusedWithAMessage) {
  // This is text 24092 of the script with the limits put in for its two %s. Both limits belong to
  // the range: 10000000 is taken and 10000001 is not.
  constexpr const char* kRange = "Geçerli bir sayı girin: değer -10000000 ile 10000000 arasında olmalı.";
  struct Case {
    const char* text;
    bool taken;
    double value;  // after the read, from 7
  } cases[] = {
      {"10000000", true, 1e7},        {"-10000000", true, -1e7},   {"9999999,5", true, 9999999.5},
      {"10000001", false, 7},         {"-10000001", false, 7},     {"1000000000000", false, 7},
      {"1e12", false, 7},             {"-1e300", false, 7},        {"3", true, 3},
  };
  for (const Case& c : cases) {
    for (bool whole : {false, true}) {
      SCOPED_TRACE(std::string(c.text) + (whole ? " whole" : ""));
      if (whole && c.value != std::floor(c.value)) continue;  // a fraction is refused for being one
      SampleDialog dialog;
      size_t before = ui_.Boxes().size();
      ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
        w.SetItemText(100, c.text);
        w.FocusItem(101);
        if (!c.taken) ui_.ExpectBox(TEV_IDOK);
        double value = 7;
        int32_t count = 7;
        EXPECT_EQ(whole ? dialog.GetItemInt(100, &count) : dialog.GetItemDouble(100, &value, true), c.taken);
        EXPECT_EQ(whole ? count : value, c.value);
        EXPECT_EQ(w.FocusedItem(), c.taken ? 101 : 100) << "a refused box takes the focus";
        w.ClickItem(TEV_IDCANCEL);
      });
      EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
      ASSERT_EQ(ui_.Boxes().size(), before + (c.taken ? 0 : 1));
      if (!c.taken) {
        EXPECT_EQ(ui_.Boxes().back().text, kRange);
      }
    }
  }
  // The box that keeps its value on zero says nothing of a zero.
  SampleDialog dialog;
  ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
    w.SetItemText(100, "0");
    w.SetItemText(103, "20000000");
    // One box for two odd entries: the zero in 100 passes quietly and the reading goes on to 103,
    // which is the one that complains.
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    EXPECT_FALSE(w.Ended()) << "the width beyond the range keeps the dialog open";
    EXPECT_EQ(w.FocusedItem(), 103);
    w.SetItemText(103, "2");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  // Still the message of the first OK, since the second raised none.
  EXPECT_EQ(ui_.Boxes().back().text, kRange);
  EXPECT_EQ(dialog.length, 2.5) << "zero kept the length";
  EXPECT_EQ(dialog.width, 2);
}

// A box with its own range: a size takes more than zero, a count from
// one; a number outside is refused with the message of that range and the
// value kept, while a zero the box keeps quietly stays quiet.
TEST_F(DialogTest, ABoxWithItsOwnRangeRefusesWhatLiesOutsideIt) {
  constexpr const char* kSize = "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 1000 olmalı.";
  constexpr const char* kCountText = "Geçerli bir sayı girin: değer 1 ile 99 arasında olmalı.";
  // The three ways of reading differ at zero: the first keeps the old value without a word, the
  // second refuses it with the size message, and the third refuses it because the count starts at
  // 1.
  enum Read { kSizeKeepingZero, kSizeGiven, kCount };
  struct Case {
    Read read;
    const char* text;
    double value;         // after the read, from 7
    const char* message;  // null when taken or kept quietly
  } cases[] = {
      {kSizeKeepingZero, "0,25", 0.25, nullptr}, {kSizeKeepingZero, "0", 7, nullptr},
      {kSizeKeepingZero, "-3", 7, kSize},        {kSizeKeepingZero, "1000", 1000, nullptr},
      {kSizeKeepingZero, "1000,5", 7, kSize},    {kSizeKeepingZero, "1e12", 7, kSize},
      {kSizeGiven, "0", 7, kSize},               {kSizeGiven, "-0,001", 7, kSize},
      {kSizeGiven, "2", 2, nullptr},             {kCount, "0", 7, kCountText},
      {kCount, "-2", 7, kCountText},                 {kCount, "1", 1, nullptr},
      {kCount, "99", 99, nullptr},               {kCount, "100", 7, kCountText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SampleDialog dialog;
    size_t before = ui_.Boxes().size();
    ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(100, c.text);
      if (c.message) ui_.ExpectBox(TEV_IDOK);
      double value = 7;
      int32_t count = 7;
      bool taken = c.read == kCount ? dialog.GetItemInt(100, &count, TevCountRange(1, 99))
                   : c.read == kSizeGiven ? dialog.GetItemDoubleGiven(100, &value, TevSizeRange(1000))
                                          : dialog.GetItemDouble(100, &value, true, TevSizeRange(1000));
      // A zero kept quietly also reports true; only a refusal with a message reports false.
      EXPECT_EQ(taken, c.message == nullptr);
      EXPECT_EQ(c.read == kCount ? count : value, c.value);
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
    ASSERT_EQ(ui_.Boxes().size(), before + (c.message ? 1 : 0));
    if (c.message) {
      EXPECT_EQ(ui_.Boxes().back().text, c.message);
    }
  }
}

TEST_F(DialogTest, OkWithABoxThatIsNoNumberSaysSoOnceAndStaysOpen) {
  SampleDialog dialog;
  ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
    w.SetItemText(100, "4,5x");
    w.SetItemText(103, "y");
    // Only one box is queued although both items hold bad text.
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    EXPECT_EQ(ui_.Boxes().size(), 1u) << "the second box is not read after the first refusal";
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(w.FocusedItem(), 100);
    w.SetItemText(100, "4,5");
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    EXPECT_EQ(ui_.Boxes().size(), 2u) << "the next OK reads afresh and comes to the second box";
    EXPECT_EQ(w.FocusedItem(), 103);
    w.SetItemText(103, "");  // an empty width reads as 0
    // The third OK finds both items readable and closes the dialog.
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(dialog.length, 4.5);
  EXPECT_EQ(dialog.width, 0);
}

// The first run shows the fields in the items and takes the edits back on OK. The second run uses
// the same object, so its length must still be the 4.75 from that OK and not the 9 typed before
// cancelling.
TEST_F(DialogTest, OkExchangesDataCancelKeepsIt) {
  SampleDialog dialog;
  ui_.ExpectDialog(kTestDialog, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(100), "2.5");
    EXPECT_EQ(w.CheckState(101), TEV_BST_CHECKED);
    w.TypeText(100, "4.75");
    w.ClickItem(101);  // auto check box: now unchecked
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(dialog.length, 4.75);
  EXPECT_EQ(dialog.flag, 0);
  EXPECT_EQ(ui_.FocusReturns(), 1) << "the active drawing window gets the focus back";

  ui_.ExpectDialog(kTestDialog, [](TevMemoryDialogWindow& w) {
    w.TypeText(100, "9");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  EXPECT_EQ(dialog.length, 4.75);
}

TEST_F(DialogTest, CutAtMarkerAndCentred) {
  SampleDialog dialog;
  ui_.ExpectDialog(kTestDialog, [](TevMemoryDialogWindow& w) {
    TevRect rect = w.WindowRect();
    TevRect screen = w.ScreenRect();
    TevRect marker = w.ItemRect(19);
    // The marker is item 19, hidden and disabled, with its bottom edge at 97 + 3 = 100 units. Its
    // rectangle counts all the same, and whatever the template places below it is cut off.
    EXPECT_EQ(rect.bottom, marker.bottom) << "the dialog ends at the marker's bottom edge";
    // The full 200 units would be 325 pixels high at 13 pixels to 8 units.
    EXPECT_LT(rect.Height(), 200 * 13 / 8);
    EXPECT_EQ(rect.left, (screen.Width() - rect.Width()) / 2);
    EXPECT_EQ(rect.top, (screen.Height() - rect.Height()) / 2);
    // Ends the dialog directly, without a click on a button.
    w.EndDialog(TEV_IDCANCEL);
  });
  dialog.RunModal();
}

// The script declares both buttons as owner drawn, and the dialog gives each a pair of pictures. A
// control without pictures answers (0, 0).
TEST_F(DialogTest, OkAndCancelBecomePictureButtons) {
  SampleDialog dialog;
  ui_.ExpectDialog(kTestDialog, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ButtonPictures(TEV_IDOK), std::make_pair(12000, 12001));
    EXPECT_EQ(w.ButtonPictures(TEV_IDCANCEL), std::make_pair(12002, 12003));
    EXPECT_EQ(w.ButtonPictures(100), std::make_pair(0, 0)) << "other controls stay as they are";
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK) << "a picture button still works as a button";
}

// A line moves the thumb by 1 and a page by 10, and the result is held within the range: 95 + 10
// stops at 100, and 0 - 1 stays at 0. Tracking sets the position it is given, while the final
// thumb position code changes nothing.
TEST_F(DialogTest, ScrollCodesMoveTheThumbWithinItsRange) {
  struct Case {
    int start, code, pos, expected;
  } cases[] = {
      {95, TEV_SB_PAGEDOWN, 0, 100}, {0, TEV_SB_LINEUP, 0, 0},     {50, TEV_SB_LINEDOWN, 0, 51},
      {50, TEV_SB_PAGEUP, 0, 40},    {50, TEV_SB_THUMBTRACK, 70, 70}, {50, TEV_SB_THUMBPOSITION, 70, 50},
  };
  for (const Case& c : cases) {
    SampleDialog dialog;
    ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
      w.SetScrollRange(102, 0, 100);
      w.SetScrollPos(102, c.start);
      dialog.OnVScroll(w, c.code, c.pos, 102);
      EXPECT_EQ(w.ScrollPos(102), c.expected) << c.start << " code " << c.code;
      w.EndDialog(TEV_IDCANCEL);
    });
    dialog.RunModal();
  }
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
  // The script has no dialog with this number. RunModal reports that with -1 and opens no window,
  // so none is queued.
  CTevDialog dialog(nullptr, 4711);
  EXPECT_EQ(dialog.RunModal(), -1);
}

TEST_F(DialogTest, InputDialogLimitsAndCopiesTheText) {
  std::string buffer = "12";
  // The 4 is the buffer's size with one place kept for the end, which leaves three letters.
  // Letters are counted, not bytes: in UTF-8 each of the ones typed here takes two.
  CInputDialog dialog(24090, buffer, 4, nullptr);
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), "Yeni değeri girin:");
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "12");
    EXPECT_EQ(w.FocusedItem(), TEV_IDC_INPUT_EDIT);
    w.TypeText(TEV_IDC_INPUT_EDIT, "çğüş");  // four letters into room for three
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "çğü");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(buffer, "çğü");

  // The same dialog runs again, and the 5 typed now must not reach the buffer that the first OK
  // filled.
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_INPUT_EDIT, "5");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  EXPECT_EQ(buffer, "çğü") << "cancel leaves the buffer";
}

// An empty or blank text is a number only for kNumberOrEmpty, where it counts as 0. kWholeNumber
// refuses a fraction, and kText takes whatever is typed and leaves Number() at 0.
TEST_F(DialogTest, InputDialogForNumbersTakesOnlyWhatItAccepts) {
  using A = TevInputAccepts;
  struct Case {
    A accepts;
    const char* typed;
    bool taken;
    double number;
  } cases[] = {
      {A::kNumber, "0,35", true, 0.35},      {A::kNumber, "", false, 0},
      {A::kNumber, "12a", false, 0},         {A::kNumberOrEmpty, " ", true, 0},
      {A::kNumberOrEmpty, "-2,5", true, -2.5}, {A::kNumberOrEmpty, "-", false, 0},
      {A::kWholeNumber, "3", true, 3},       {A::kWholeNumber, "2,5", false, 0},
      {A::kWholeNumber, "", false, 0},       {A::kText, "12a", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string buffer = "1";
    CInputDialog dialog(24090, buffer, 16, nullptr, c.accepts);
    ui_.ExpectDialog(TEV_DLG_INPUT, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_INPUT_EDIT, c.typed);
      if (!c.taken) ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDOK);
      EXPECT_EQ(w.Ended(), c.taken);
      // A refused OK leaves the window open, so it still has to be closed; the result is then
      // cancel and the buffer keeps its "1".
      if (!c.taken) w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(dialog.RunModal(), c.taken ? TEV_IDOK : TEV_IDCANCEL);
    // The text is copied as typed, comma included: "0,35" stays as it is, while Number() gives
    // 0.35.
    EXPECT_EQ(buffer, c.taken ? c.typed : "1") << "a refused text is not copied";
    if (c.taken) {
      EXPECT_DOUBLE_EQ(dialog.Number(), c.number);
    }
  }
}

// Uses the program's own resources instead of the test script, so it stands outside the fixture
// and has to save and restore the shared resources itself.
TEST(DialogResources, ProgramHasTheInputDialog) {
  TevResources saved = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  const TevDialogTemplate* input = TevRes().FindDialog(TEV_DLG_INPUT);
  ASSERT_NE(input, nullptr);
  // 1 and 2 are the OK and cancel buttons. The input dialog needs these four controls to work.
  for (int id : {1, 2, TEV_IDC_INPUT_EDIT, TEV_IDC_INPUT_PROMPT})
    EXPECT_NE(input->FindControl(id), nullptr) << id;
  EXPECT_EQ(input->caption, "tevNORVA OXL 98");
  TevSetResources(saved);
}

}  // namespace
