// The font button: the face name written in its own font and shrunk to fit,
// and the font settings dialog behind a click, OK taking its font and
// Cancel leaving the button's.
#include "controls/font_button.h"

#include <gtest/gtest.h>

#include "controls/text_settings_dialog.h"
#include "core/tev_dialog.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

struct FitCase {
  const char* name;
  int width, height;  // the button
  int nameWidth;      // of the face name at the first try
  int drawnHeight, bottom;
};

class FontButtonFit : public testing::TestWithParam<FitCase> {};

TEST_P(FontButtonFit, FaceNameFitsTheButton) {
  const FitCase& c = GetParam();
  CTevFontButton button;
  TevInitLogFont(&button.m_font);
  TevSetFaceName(&button.m_font, "Times New Roman");
  TevRecordingCanvas canvas;
  int measured = 0;
  canvas.SetMeasure([&](const TevCanvasFont&, const std::string&) { return measured++ ? 0 : c.nameWidth; });
  button.DrawItem(canvas, {0, 0, c.width, c.height}, false, false);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  const auto& text = canvas.Texts()[0];
  EXPECT_EQ(text.text, "Times New Roman");
  EXPECT_EQ(text.font.face, "Times New Roman");
  EXPECT_EQ(text.font.height, c.drawnHeight);
  EXPECT_EQ(text.x, c.width / 2);
  EXPECT_EQ(text.y, c.bottom);
  EXPECT_EQ(text.align, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  // The record keeps the height it was drawn at, not the one stored before.
  EXPECT_EQ(button.m_font.height, c.drawnHeight);
  EXPECT_EQ(button.m_font.width, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontButtonFit,
                         testing::Values(FitCase{"wide", 100, 20, 150, 9, 13},
                                         FitCase{"narrow", 100, 20, 60, 17, 19},
                                         FitCase{"exact", 100, 20, 100, 15, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontButton, PressedTextMovesOneDownAndRight) {
  CTevFontButton button;
  TevInitLogFont(&button.m_font);
  TevRecordingCanvas canvas;
  canvas.SetMeasure([](const TevCanvasFont&, const std::string&) { return 10; });
  button.DrawItem(canvas, {0, 0, 100, 20}, true, false);
  EXPECT_EQ(canvas.Texts()[0].x, 51);
  EXPECT_EQ(canvas.Texts()[0].y, 20);
}

class FontHost : public CTevDialog {
 public:
  FontHost() : CTevDialog(nullptr, kHostDialog) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    TevInitLogFont(&button.m_font);
    button.Attach(window, kFontButtonId);
  }
  CTevFontButton button;
};

using FontButtonClick = ControlsTest;

TEST_F(FontButtonClick, OkTakesTheChosenFontAndCancelLeavesIt) {
  for (int answer : {TEV_IDOK, TEV_IDCANCEL}) {
    FontHost host;
    bool disabledMeanwhile = false;
    ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
      ui_.ExpectDialog(TEV_DLG_TEXT_SETTINGS, [&](TevMemoryDialogWindow& d) {
        disabledMeanwhile = !w.IsWindowEnabled();
        TevComboBox* faces = d.ComboBox(TEV_IDC_FONT_FACE);
        ASSERT_TRUE(faces);
        EXPECT_EQ(faces->GetText(faces->GetCurSel()), "Times New Roman");
        EXPECT_EQ(d.CheckState(TEV_IDC_FONT_BOLD), TEV_BST_UNCHECKED);
        EXPECT_EQ(d.ComboBox(TEV_IDC_FONT_CHARSET)->GetCurSel(), 0);  // Turkish
        d.SelectItem(TEV_IDC_FONT_FACE, faces->FindStringExact(-1, "Arial"));
        d.ClickItem(TEV_IDC_FONT_BOLD);
        d.ClickItem(TEV_IDC_FONT_ITALIC);
        d.ClickItem(answer);
      });
      w.ClickAt(kFontButtonId, 10, 5);
      EXPECT_TRUE(w.IsWindowEnabled());
      w.ClickItem(TEV_IDOK);
    });
    host.RunModal();
    EXPECT_TRUE(disabledMeanwhile);
    bool ok = answer == TEV_IDOK;
    EXPECT_STREQ(host.button.m_font.faceName, ok ? "Arial" : "Times New Roman");
    EXPECT_EQ(host.button.m_font.weight, ok ? 700 : 400);
    EXPECT_EQ(host.button.m_font.italic, ok ? 1 : 0);
    EXPECT_EQ(host.button.m_font.charSet, 162);
  }
}

TEST_F(FontButtonClick, ReleaseOutsideOrWithoutPressDoesNothing) {
  FontHost host;
  ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
    w.MouseDown(kFontButtonId, 10, 5);
    w.MouseUp(kFontButtonId, -1, 5);
    w.MouseUp(kFontButtonId, 10, 5);
    w.ClickItem(TEV_IDOK);
  });
  host.RunModal();
  EXPECT_STREQ(host.button.m_font.faceName, "Times New Roman");
}

TEST_F(FontButtonClick, UncommonWeightSurvivesWhileBoldIsLeftAlone) {
  TevLogFont font;
  TevInitLogFont(&font);
  font.weight = 600;
  TevSetFaceName(&font, "Yerel Yazı");  // not installed: still offered and kept
  CTevTextSettingsDialog dialog(nullptr, &font);
  ui_.ExpectDialog(TEV_DLG_TEXT_SETTINGS, [](TevMemoryDialogWindow& d) {
    EXPECT_EQ(d.CheckState(TEV_IDC_FONT_BOLD), TEV_BST_CHECKED);
    d.ClickItem(TEV_IDC_FONT_UNDERLINE);
    d.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(dialog.RunModal(), TEV_IDOK);
  TevLogFont result;
  dialog.GetLogFont(&result);
  EXPECT_EQ(result.weight, 600);
  EXPECT_EQ(result.underline, 1);
  EXPECT_STREQ(result.faceName, "Yerel Yazı");
}

}  // namespace
