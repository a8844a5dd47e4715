// The pen widths dialog: a click finds its swatch; a width typed there
// changes the dialog's copy, which reaches the program's pen table on OK
// only; pen files saved and loaded through the dialog carry all 501
// widths, and a file that is not one changes nothing.
#include "shell/pen_thickness_dialog.h"

#include <gtest/gtest.h>

#include "core/input_dialog.h"
#include "model/program_settings.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr int kCellOf45 = 8 * 9 + 1;  // row 9, column 2

class PenThicknessDialog : public ShellTest {
 protected:
  // Clicks the middle of a cell's swatch.
  static void ClickSwatch(TevMemoryDialogWindow& w, int cell) {
    TevRect item = w.ItemRect(TEV_IDC_PEN_PREVIEW);
    TevRect swatch = CTevPenThicknessPreviewButton::SwatchRect({0, 0, item.Width(), item.Height()}, cell);
    w.ClickAt(TEV_IDC_PEN_PREVIEW, (swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2);
  }
  // The next input dialog answers with text, or is cancelled.
  void AnswerWidth(const std::string& text, bool ok = true) {
    ui_.ExpectDialog(TEV_DLG_INPUT, [text, ok](TevMemoryDialogWindow& input) {
      input.SetItemText(TEV_IDC_INPUT_EDIT, text);
      input.ClickItem(ok ? TEV_IDOK : TEV_IDCANCEL);
    });
  }
};

}  // namespace

TEST(PenThicknessPreview, AClickCountsOnlyOnASwatch) {
  // Cells of 20 x 10 pixels: swatches 10 wide and 8 high, 1 below the top.
  TevRect client{0, 0, 185, 125};
  struct Case {
    int x, y, colour;
  } cases[] = {
      {5, 5, 1},      {15, 5, -1},   {5, 0, -1},    {5, 9, -1},  {25, 115, 235},
      {165, 5, 9},    {175, 5, -1},  {182, 5, -1},  {5, 121, -1}, {-1, 5, -1},
      {45, 95, 77},  {165, 65, 171},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CTevPenThicknessPreviewButton::ColourAt(client, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(PenThicknessDialog, ATypedWidthReachesThePenTableOnOkOnly) {
  for (int answer : {TEV_IDCANCEL, TEV_IDOK}) {
    CTevPenThicknessDialog dialog(nullptr);
    ui_.ExpectDialog(TEV_DLG_PEN_THICKNESS, [&](TevMemoryDialogWindow& w) {
      AnswerWidth("0.35");
      ClickSwatch(w, kCellOf45);
      EXPECT_EQ(dialog.Widths().Width(45), 0.35);
      EXPECT_EQ(TevPens().Width(45), 0.5) << "the program's table waits for OK";
      // Zero, a negative width, text and a cancelled input keep 0.35;
      // text is refused with a word, the input staying until cancelled.
      for (const char* refused : {"0", "-1"}) {
        AnswerWidth(refused);
        ClickSwatch(w, kCellOf45);
      }
      ui_.ExpectDialog(TEV_DLG_INPUT, [&](TevMemoryDialogWindow& input) {
        input.SetItemText(TEV_IDC_INPUT_EDIT, "kalın");
        ui_.ExpectBox(TEV_IDOK);
        input.ClickItem(TEV_IDOK);
        EXPECT_FALSE(input.Ended());
        input.ClickItem(TEV_IDCANCEL);
      });
      ClickSwatch(w, kCellOf45);
      AnswerWidth("2", false);
      ClickSwatch(w, kCellOf45);
      EXPECT_EQ(dialog.Widths().Width(45), 0.35);
      w.ClickItem(answer);
    });
    dialog.RunModal();
    EXPECT_EQ(TevPens().Width(45), answer == TEV_IDOK ? 0.35 : 0.5);
  }
}

TEST_F(PenThicknessDialog, PenFilesCarryAllWidthsAndABadOneChangesNothing) {
  std::string path = dir_ / "kalem.klm";
  std::string bad = dir_.Write("bozuk.klm", std::string("TEV PEN THICKNESS 1\0", 20) + "kısa");
  TevPens().SetWidth(400, 1.25);  // a colour no swatch shows
  CTevPenThicknessDialog dialog(nullptr);
  ui_.ExpectDialog(TEV_DLG_PEN_THICKNESS, [&](TevMemoryDialogWindow& w) {
    ui_.ExpectFile(path);
    w.ClickItem(TEV_IDC_PEN_SAVE);
    AnswerWidth("0.7");
    ClickSwatch(w, 0);
    ui_.ExpectFile(bad);
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDC_PEN_LOAD);
    EXPECT_EQ(dialog.Widths().Width(1), 0.7) << "a bad file leaves the widths";
    ui_.ExpectFile(path);
    w.ClickItem(TEV_IDC_PEN_LOAD);
    EXPECT_EQ(dialog.Widths().Width(1), 0.5);
    EXPECT_EQ(dialog.Widths().Width(400), 1.25);
    ui_.ExpectFile("");  // cancelled: nothing happens
    w.ClickItem(TEV_IDC_PEN_LOAD);
    w.ClickItem(TEV_IDCANCEL);
  });
  TevPenTable before = TevPens();
  dialog.RunModal();
  EXPECT_EQ(TevPens(), before);
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Dosya Açılamadı.");
  ASSERT_GE(ui_.FileDialogs().size(), 2u);
  EXPECT_TRUE(ui_.FileDialogs()[0].save);
  EXPECT_EQ(ui_.FileDialogs()[0].defaultExtension, "KLM");
  EXPECT_EQ(ui_.FileDialogs()[1].title, "Kalem Kalınlğı Yükle");
}

TEST(PenThicknessPreview, EachSwatchShowsItsColourAndTheCopysWidth) {
  CTevPenThicknessPreviewButton preview;
  preview.widths.SetWidth(7, 0.125);
  TevRecordingCanvas canvas;
  preview.DrawItem(canvas, {0, 0, 185, 125}, false, false);
  ASSERT_EQ(canvas.Texts().size(), 108u);
  EXPECT_EQ(canvas.Texts()[0].text, "0.5");
  EXPECT_EQ(canvas.Texts()[8 * 1 + 11 * 9].text, "0.125") << "the last cell shows colour 7";
  EXPECT_EQ(canvas.Texts()[6].text, "0.125");
}
