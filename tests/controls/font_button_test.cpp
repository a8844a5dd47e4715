// The font button: the face name written in its own font and shrunk to fit,
// and the font settings dialog behind a click, OK taking its font and
// Cancel leaving the button's.
#include "controls/font_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/text_settings_dialog.h"
#include "core/tev_dialog.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

// `bottom` is the y the text is drawn at, its lower edge, since the alignment is centre and
// bottom.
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
  // The first measurement returns the case's width and later ones return 0, which fits any button.
  // The height thus depends on the first try alone, and refitting cannot go on.
  canvas.SetMeasure([&](const TevCanvasFont&, const std::string&) { return measured++ ? 0 : c.nameWidth; });
  button.DrawItem(canvas, {0, 0, c.width, c.height}, false, false);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  const auto& text = canvas.Texts()[0];
  EXPECT_EQ(text.text, "Times New Roman");
  EXPECT_EQ(text.font.face, "Times New Roman");
  EXPECT_EQ(text.font.height, c.drawnHeight);
  // With centred alignment x is the middle of the button, 100 / 2 = 50, whatever the name's width.
  EXPECT_EQ(text.x, c.width / 2);
  EXPECT_EQ(text.y, c.bottom);
  EXPECT_EQ(text.align, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  // The record keeps the height it was drawn at, not the one stored before.
  EXPECT_EQ(button.m_font.height, c.drawnHeight);
  EXPECT_EQ(button.m_font.width, 0);
}

// All three buttons are 100 by 20. A name exactly 100 wide is drawn at height 15, one of 150
// shrinks to 9, and one of 60 grows to 17.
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
  // The middle, 50, plus one for the press; y 20 is likewise one below the 19 of the narrow case
  // above.
  EXPECT_EQ(canvas.Texts()[0].x, 51);
  EXPECT_EQ(canvas.Texts()[0].y, 20);
}

class FontHost : public CTevDialog {
 public:
  FontHost() : CTevDialog(nullptr, kHostDialog) {}
  // The font is filled in before the button is attached. These defaults, Times New Roman at weight
  // 400, are what the tests below expect when nothing was chosen. No OnOK is needed, as tests read
  // the font from the button itself.
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    TevInitLogFont(&button.m_font);
    button.Attach(window, kFontButtonId);
  }
  CTevFontButton button;
};

using FontButtonClick = ControlsTest;

TEST_F(FontButtonClick, OkTakesTheChosenFontAndCancelLeavesIt) {
  // Both rounds make the same changes in the chooser, so only its closing button can explain a
  // difference.
  for (int answer : {TEV_IDOK, TEV_IDCANCEL}) {
    FontHost host;
    bool disabledMeanwhile = false;
    ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
      ui_.ExpectDialog(TEV_DLG_TEXT_SETTINGS, [&](TevMemoryDialogWindow& d) {
        // Noted while the chooser is open, since the host is enabled again once the click returns.
        disabledMeanwhile = !w.IsWindowEnabled();
        TevListBox* faces = d.ListBox(TEV_IDC_FONT_FACE);
        ASSERT_TRUE(faces);
        EXPECT_EQ(faces->GetText(faces->GetCurSel()), "Times New Roman");
        EXPECT_EQ(d.CheckState(TEV_IDC_FONT_BOLD), TEV_BST_UNCHECKED);
        d.SelectItem(TEV_IDC_FONT_FACE, faces->FindStringExact(-1, "Arial"));
        d.ClickItem(TEV_IDC_FONT_BOLD);
        d.ClickItem(TEV_IDC_FONT_ITALIC);
        d.ClickItem(answer);
      });
      w.ClickAt(kFontButtonId, 10, 5);
      EXPECT_TRUE(w.IsWindowEnabled());
      // The host closes with OK in both rounds: it is the chooser's answer, not the host's, that
      // decides the font.
      w.ClickItem(TEV_IDOK);
    });
    host.RunModal();
    EXPECT_TRUE(disabledMeanwhile);
    bool ok = answer == TEV_IDOK;
    EXPECT_STREQ(host.button.m_font.faceName, ok ? "Arial" : "Times New Roman");
    EXPECT_EQ(host.button.m_font.weight, ok ? 700 : 400);
    EXPECT_EQ(host.button.m_font.italic, ok ? 1 : 0);
    EXPECT_EQ(host.button.m_font.charSet, 162) << "the chooser leaves the character set alone";
  }
}

TEST_F(FontButtonClick, ReleaseOutsideOrWithoutPressDoesNothing) {
  FontHost host;
  ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
    w.MouseDown(kFontButtonId, 10, 5);
    // One pixel left of the button is outside and drops the press, so the next release counts for
    // nothing. No chooser is expected here, and an unexpected one fails the test.
    w.MouseUp(kFontButtonId, -1, 5);
    w.MouseUp(kFontButtonId, 10, 5);
    w.ClickItem(TEV_IDOK);
  });
  host.RunModal();
  EXPECT_STREQ(host.button.m_font.faceName, "Times New Roman");
}

// Runs the chooser on the font with the script; the result after OK.
TevLogFont ChooseFont(TevScriptedUserInterface& ui, const TevLogFont& font,
                      const std::function<void(CTevTextSettingsDialog&, TevMemoryDialogWindow&)>& script) {
  // The result is fetched from the dialog after it has closed. The script must end the dialog with
  // OK, because the helper expects that answer.
  CTevTextSettingsDialog dialog(nullptr, &font);
  ui.ExpectDialog(TEV_DLG_TEXT_SETTINGS, [&](TevMemoryDialogWindow& d) { script(dialog, d); });
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  TevLogFont result;
  dialog.GetLogFont(&result);
  return result;
}

// `click` 0 means that no box is touched, and `after` is the weight that OK returns.
struct WeightCase {
  const char* name;
  int32_t weight;
  bool checkedAtStart;
  int click;  // the effect box clicked
  int32_t after;
};

class FontWeights : public ControlsTest, public testing::WithParamInterface<WeightCase> {};

// The Bold box knows two states, but the record can hold other weights. Clicking an effect box
// rewrites the weight from the Bold box, so 600 with Underline becomes 400; left alone, 600
// survives OK.
TEST_P(FontWeights, OnlySevenHundredIsBoldAndAnyEffectWritesNormalOrBold) {
  const WeightCase& c = GetParam();
  TevLogFont font;
  TevInitLogFont(&font);
  font.weight = c.weight;
  TevLogFont result = ChooseFont(ui_, font, [&](CTevTextSettingsDialog&, TevMemoryDialogWindow& d) {
    EXPECT_EQ(d.CheckState(TEV_IDC_FONT_BOLD) == TEV_BST_CHECKED, c.checkedAtStart);
    if (c.click) d.ClickItem(c.click);
    d.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(result.weight, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, FontWeights,
    testing::Values(WeightCase{"SixHundredUntouched", 600, false, 0, 600},
                    WeightCase{"SixHundredThenUnderline", 600, false, TEV_IDC_FONT_UNDERLINE, 400},
                    WeightCase{"SixHundredThenBold", 600, false, TEV_IDC_FONT_BOLD, 700},
                    WeightCase{"SevenHundredThenItalic", 700, true, TEV_IDC_FONT_ITALIC, 700},
                    WeightCase{"SevenHundredThenBold", 700, true, TEV_IDC_FONT_BOLD, 400},
                    WeightCase{"NineHundredThenStrikeOut", 900, false, TEV_IDC_FONT_STRIKEOUT, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontButtonClick, AFaceNotInstalledIsKeptWithNothingSelected) {
  TevLogFont font;
  TevInitLogFont(&font);
  TevSetFaceName(&font, "Yerel Yazı");
  TevLogFont result = ChooseFont(ui_, font, [](CTevTextSettingsDialog&, TevMemoryDialogWindow& d) {
    TevListBox* faces = d.ListBox(TEV_IDC_FONT_FACE);
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->GetCount(), 3) << "only the installed faces";
    // No face is selected, and neither the effect click nor OK may replace the record's name with
    // an empty or neighbouring one.
    EXPECT_EQ(faces->GetCurSel(), TEV_LB_ERR);
    d.ClickItem(TEV_IDC_FONT_UNDERLINE);
    d.ClickItem(TEV_IDOK);
  });
  EXPECT_STREQ(result.faceName, "Yerel Yazı");
  EXPECT_EQ(result.underline, 1);
}

TEST_F(FontButtonClick, TheFirstFaceBeginningWithTheRecordsIsSelected) {
  // Two faces begin with the record's name when case is ignored. The list is sorted first, so
  // "Arial" stands before "arial black" and wins although it was reported last.
  ui_.SetFontFaces({"Times New Roman", "arial black", "Courier New", "Arial"});
  TevLogFont font;
  TevInitLogFont(&font);
  TevSetFaceName(&font, "ARIAL");
  ChooseFont(ui_, font, [](CTevTextSettingsDialog&, TevMemoryDialogWindow& d) {
    TevListBox* faces = d.ListBox(TEV_IDC_FONT_FACE);
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->GetText(0), "Arial") << "sorted";
    EXPECT_EQ(faces->GetText(faces->GetCurSel()), "Arial");
    d.ClickItem(TEV_IDOK);
  });
}

TEST_F(FontButtonClick, ADoubleClickOnAFaceIsOk) {
  TevLogFont font;
  TevInitLogFont(&font);
  TevLogFont result = ChooseFont(ui_, font, [](CTevTextSettingsDialog& dialog, TevMemoryDialogWindow& d) {
    d.SelectItem(TEV_IDC_FONT_FACE, d.ListBox(TEV_IDC_FONT_FACE)->FindStringExact(-1, "Courier New"));
    // The notification is passed to the dialog directly, after the selection it refers to. It has
    // to end the dialog as OK does, which the helper checks.
    dialog.OnCommand(d, TEV_IDC_FONT_FACE, TEV_LBN_DBLCLK);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_STREQ(result.faceName, "Courier New");
}

TEST_F(FontButtonClick, AtMostTwoHundredFiftySixFacesAreListed) {
  std::vector<std::string> many;
  // Starting at 1000 keeps all numbers four digits long, so text order equals number order, and
  // the 256th face is 1000 + 255.
  for (int i = 0; i < 300; ++i) many.push_back("Yazı " + std::to_string(1000 + i));
  ui_.SetFontFaces(many);
  std::vector<std::string> listed = TevEnumTrueTypeFonts();
  ASSERT_EQ(listed.size(), 256u);
  EXPECT_EQ(listed.back(), "Yazı 1255") << "the first ones reported";
  // The cut is at 31 bytes, which leaves room for the terminator in a 32-byte name; this name is
  // 42 bytes long.
  ui_.SetFontFaces({std::string(40, 'U') + "ş"});
  EXPECT_EQ(TevEnumTrueTypeFonts()[0], std::string(31, 'U')) << "cut to a face name's bytes";
}

TEST_F(FontButtonClick, TheSampleShowsItsFirstThirtyOneCharacters) {
  TevLogFont font;
  TevInitLogFont(&font);
  CTevTextSettingsDialog dialog(nullptr, &font);
  ui_.ExpectDialog(TEV_DLG_TEXT_SETTINGS, [&](TevMemoryDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_FONT_SAMPLE_TEXT), "tevNORVA");
    // The letters after the x's take two bytes each in UTF-8. The limit counts characters, so 30
    // x's and one whole letter remain, 32 bytes in all; a byte limit would split that letter.
    d.TypeText(TEV_IDC_FONT_SAMPLE_TEXT, std::string(30, 'x') + "ĞÜŞ");
    EXPECT_EQ(dialog.SampleText(), std::string(30, 'x') + "Ğ");
    TevRecordingCanvas canvas;
    // Drawing the sample is also what sets the height in the record, so the check on the result
    // depends on this paint.
    ASSERT_TRUE(d.PaintItem(TEV_IDC_FONT_SAMPLE, canvas));
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].text, dialog.SampleText());
    d.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(dialog.RunModal(), TEV_IDOK);
  TevLogFont result;
  dialog.GetLogFont(&result);
  EXPECT_GT(result.height, 0) << "the record carries the sample's pixel height";
}

TEST(FontPreview, TheSampleIsCentredAThirdOfTheBoxHigh) {
  TevLogFont font;
  TevInitLogFont(&font);
  // A slanted start value, to show that drawing sets it back to 0 and the sample is level.
  font.escapement = 450;
  std::string sample = "Örnek";
  // The preview works on the caller's record, not on a copy: the checks at the end read the new
  // height and angle from `font`.
  CTevFontPreviewButton preview(font, sample);
  TevRecordingCanvas canvas;
  preview.DrawItem(canvas, {0, 0, 120, 60}, false, false);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  const auto& text = canvas.Texts()[0];
  EXPECT_EQ(text.text, "Örnek");
  EXPECT_EQ(text.x, 60);
  // The text is 60 / 3 = 20 high and centred in the box, so its lower edge is at (60 + 20) / 2 =
  // 40.
  EXPECT_EQ(text.y, 40);
  EXPECT_EQ(text.font.height, 20);
  EXPECT_EQ(text.align, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  EXPECT_EQ(font.height, 20);
  EXPECT_EQ(font.escapement, 0);
}

}  // namespace
