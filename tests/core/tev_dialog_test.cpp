#include "core/tev_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/input_dialog.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "tests/support/scripted_user_interface.h"

namespace {

constexpr int kTestDialog = 900;

// A dialog drawn 200 units tall and cut at the marker at 100.
const char kDialogScript[] = R"(
STRINGTABLE BEGIN
  20100 "tevNORVA OXL 98"
  24090 "Yeni değeri girin:"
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
  uint8_t flag = 1;

 protected:
  void DoDataExchange(bool save) override {
    if (save) GetItemDouble(100, &length, true);
    else SetItemDouble(100, length);
    DdxCheckByte(save, 101, &flag);
  }
};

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
  EXPECT_NE(TevDialogDoubleText(9.999999999999999e49), "inf");
}

TEST_F(DialogTest, ReadingDoublesWithAndWithoutRefusingZero) {
  struct Case {
    const char* text;
    double refused;  // value after reading with the refuse-zero flag (start 7)
    double plain;    // value after reading without it
  } cases[] = {
      {"0", 7, 0},           {"0.00000001", 7, 1e-8}, {"abc", 7, 0}, {"", 7, 0},
      {"0.0000002", 2e-7, 2e-7}, {"12,5", 12, 12},    {"inf", 7, 0}, {" 3.5 m", 3.5, 3.5},
  };
  for (const Case& c : cases) {
    SampleDialog dialog;
    ui_.ExpectDialog(kTestDialog, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(100, c.text);
      double refused = 7, plain = 7;
      dialog.GetItemDouble(100, &refused, true);
      dialog.GetItemDouble(100, &plain, false);
      EXPECT_EQ(refused, c.refused) << c.text;
      EXPECT_EQ(plain, c.plain) << c.text;
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  }
}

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
    EXPECT_EQ(rect.bottom, marker.bottom) << "the dialog ends at the marker's bottom edge";
    EXPECT_LT(rect.Height(), 200 * 13 / 8);
    EXPECT_EQ(rect.left, (screen.Width() - rect.Width()) / 2);
    EXPECT_EQ(rect.top, (screen.Height() - rect.Height()) / 2);
    w.EndDialog(TEV_IDCANCEL);
  });
  dialog.RunModal();
}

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
  CTevDialog dialog(nullptr, 4711);
  EXPECT_EQ(dialog.RunModal(), -1);
}

TEST_F(DialogTest, InputDialogLimitsAndCopiesTheText) {
  std::string buffer = "12";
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

  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_INPUT_EDIT, "5");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  EXPECT_EQ(buffer, "çğü") << "cancel leaves the buffer";
}

TEST(DialogResources, ProgramHasTheInputDialog) {
  TevResources saved = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  const TevDialogTemplate* input = TevRes().FindDialog(TEV_DLG_INPUT);
  ASSERT_NE(input, nullptr);
  for (int id : {1, 2, TEV_IDC_INPUT_EDIT, TEV_IDC_INPUT_PROMPT})
    EXPECT_NE(input->FindControl(id), nullptr) << id;
  EXPECT_EQ(input->caption, "tevNORVA OXL 98");
  TevSetResources(saved);
}

}  // namespace
