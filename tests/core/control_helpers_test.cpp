/*
 * Exercises the small helpers that fill, read and edit dialog controls. List and combo helpers run
 * against plain string-backed controls, while the edit and label helpers need a dialog window,
 * which the fixture builds in memory from a resource script. Text lengths are counted in
 * characters, not bytes, so the Turkish letters in the samples matter to the limits.
 */
#include "core/control_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/line_types.h"
#include "core/utf8_text.h"
#include "platform/memory_dialog_window.h"
#include "platform/resource_script.h"

namespace {

// These must match the control numbers in the script below.
constexpr int kEdit = 100, kLabel = 101;

const char kScript[] = R"(
900 DIALOG 0, 0, 160, 60
BEGIN
  EDITTEXT 100, 4, 4, 150, 30, ES_MULTILINE
  LTEXT "", 101, 4, 40, 150, 10
END
)";

class ControlHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal check, because the next line dereferences the dialog found in this script.
    ASSERT_TRUE(resources_.AddScript(kScript, "test.rc", &error)) << error;
    window_ = std::make_unique<TevMemoryDialogWindow>(*resources_.FindDialog(900), handler_);
    window_->Initialise();
  }

  TevResources resources_;
  TevDialogHandler handler_;
  // Declared last so that it is destroyed first, before the handler and the resources it was built
  // from.
  std::unique_ptr<TevMemoryDialogWindow> window_;
};

TEST(ControlHelpers, LineTypeNamesInDialogOrder) {
  TevStringComboBox combo;
  TevFillLineTypeCombo(combo);
  TevStringListBox list(true);  // a sorting list box still gets all thirteen
  TevFillLineTypeList(list);
  ASSERT_EQ(combo.GetCount(), 13);
  ASSERT_EQ(list.GetCount(), 13);
  // Order is compared for the combo alone, since the list box sorts its entries.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(combo.GetText(i), TEV_DIALOG_LINE_TYPES[i]);
  EXPECT_EQ(combo.GetText(0), "CONTINUOUS");
  EXPECT_EQ(combo.GetText(12), "PHANTOM2");
  EXPECT_EQ(combo.FindStringExact(-1, "DOT"), TEV_LB_ERR) << "DOT is in the table, not offered";
}

TEST(ControlHelpers, SelectedTextAndClear) {
  TevStringListBox list;
  for (const char* text : {"K1", "K2", "K3"}) list.AddString(text);
  // A refused call must leave the caller's string as it was, so it starts with a recognisable
  // value.
  std::string text = "unchanged";
  EXPECT_FALSE(TevListBoxGetSelText(list, text));
  EXPECT_EQ(text, "unchanged") << "nothing selected copies nothing";
  list.SetCurSel(1);
  EXPECT_TRUE(TevListBoxGetSelText(list, text));
  EXPECT_EQ(text, "K2");
  TevListBoxClear(list);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(TevListBoxGetSelText(list, text));
  EXPECT_EQ(text, "K2");
}

TEST(ControlHelpers, AppendLineToText) {
  std::string text;
  TevEditAppendLine(text, "Tip: KOLON");
  EXPECT_EQ(text, "Tip: KOLON") << "no line feed before the first line";
  TevEditAppendLine(text, "Ad: S1");
  // An empty line still adds its line feed; the next append adds another, which gives the blank
  // line in the result.
  TevEditAppendLine(text, "");
  TevEditAppendLine(text, "Kat: 0");
  EXPECT_EQ(text, "Tip: KOLON\nAd: S1\n\nKat: 0");
}

TEST_F(ControlHelpersTest, AppendLineToEditKeepsItsLimit) {
  TevEditAppendLine(*window_, kEdit, "Tip: KİRİŞ");
  TevEditAppendLine(*window_, kEdit, "Ad: K1");
  EXPECT_EQ(window_->ItemText(kEdit), "Tip: KİRİŞ\nAd: K1");

  // Appending past the limit keeps the first 1023 characters, never more.
  for (int i = 0; i < 150; ++i) TevEditAppendLine(*window_, kEdit, "Çizgi " + std::to_string(i));
  std::string text = window_->ItemText(kEdit);
  EXPECT_EQ(TevUtf8Length(text), TEV_EDIT_TEXT_LIMIT);
  EXPECT_EQ(text.rfind("Tip: KİRİŞ\nAd: K1\nÇizgi 0\nÇizgi 1\n", 0), 0u);
}

// Padding is skipped when the text already starts with a blank, so padding twice adds nothing
// more. Empty text and text starting with a tab do get the blanks.
TEST_F(ControlHelpersTest, TrimAndPadItemText) {
  struct Case {
    const char* text;
    const char* trimmed;
    bool padded;  // the pad puts 84 blanks before it
  } cases[] = {
      {"   Kat 1", "Kat 1", false},
      {"Kat 1", "Kat 1", true},
      {"", "", true},
      {"    ", "", false},
      {"\tKat", "\tKat", true},  // only blanks count
  };
  for (const Case& c : cases) {
    window_->SetItemText(kLabel, c.text);
    TevDlgItemTrimLeft(*window_, kLabel);
    EXPECT_EQ(window_->ItemText(kLabel), c.trimmed) << '"' << c.text << '"';

    // The trim has changed the label, so the original text is set again before the pad is tried.
    window_->SetItemText(kLabel, c.text);
    TevDlgItemPadLeft(*window_, kLabel);
    std::string expected = c.padded ? std::string(84, ' ') + c.text : c.text;
    EXPECT_EQ(window_->ItemText(kLabel), expected) << '"' << c.text << '"';
  }
}

TEST_F(ControlHelpersTest, PaddedTextStaysWithinItsBuffer) {
  // 84 blanks, one "ş" and 200 letters make 285 characters, more than the label text may hold, so
  // the end is cut.
  std::string longText(200, 'x');
  window_->SetItemText(kLabel, "ş" + longText);
  TevDlgItemPadLeft(*window_, kLabel);
  std::string text = window_->ItemText(kLabel);
  EXPECT_EQ(TevUtf8Length(text), TEV_ITEM_TEXT_LIMIT);
  // The blanks take one byte each, so the text starts at byte 84. "ş" takes two bytes and the "x"
  // one, hence the length of 3.
  EXPECT_EQ(text.substr(84, 3), "şx");
}

}  // namespace
