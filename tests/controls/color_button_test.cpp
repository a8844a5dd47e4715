// The colour button and the colour palette driven by control id: clicks,
// Shift+clicks, keys, the colour they leave and the pen widths they edit.
#include "controls/color_button.h"

#include <gtest/gtest.h>

#include "controls/color_select_dialog.h"
#include "core/input_dialog.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "platform/key_state.h"
#include "platform/system_colors.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

using Shape = TevRecordingCanvas::Shape;
using ShapeKind = TevRecordingCanvas::ShapeKind;

// A settings dialog with one colour button, as the settings dialogs use it.
class HostDialog : public CTevDialog {
 public:
  // The template comes from the test dialogs that the fixture's SetUp adds to the resources, so
  // the host can run only inside a test of this fixture.
  HostDialog() : CTevDialog(nullptr, kHostDialog) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    // Attach first, then seed the button: whatever `colour` holds when the dialog starts is what
    // the palette will open on.
    button.AttachToDlgItem(window, kColorButtonId);
    button.SetColor(colour);
  }
  // The colour travels back only here, so after Cancel `colour` still holds its old value. Tests
  // therefore read the host's field after RunModal, not the button.
  void OnOK(TevDialogWindow& window) override {
    button.GetColor(&colour);
    CTevDialog::OnOK(window);
  }
  CTevColorButton button;
  // Starting colour, and the pen number too: tests take 3 as "nothing changed" and look up pen
  // width 3 after a Shift+click.
  int32_t colour = 3;
};

class ColorControls : public ControlsTest {
 protected:
  // Runs the host dialog; inside it the script works the button.
  int RunHost(const TevScriptedUserInterface::DialogScript& script) {
    // The script has to be queued before RunModal, which plays it. Dialogs that open from inside
    // the host are queued the same way, from within the script.
    ui_.ExpectDialog(kHostDialog, script);
    return host_.RunModal();
  }
  HostDialog host_;
};

TEST_F(ColorControls, ButtonDrawsItsSwatchInsetAndPushedWhilePressed) {
  CTevColorButton button;
  button.SetColor(1);
  // With a 45 by 22 client the swatch is inset by 3 on each side: 45 - 3 = 42 and 22 - 3 = 19,
  // right and bottom being exclusive.
  const TevRect client{0, 0, 45, 22};
  for (bool pressed : {false, true}) {
    TevRecordingCanvas canvas;
    button.DrawItem(canvas, client, pressed, false);
    const std::vector<Shape>& shapes = canvas.Shapes();
    // Stops the test before the fixed indexes up to 7 below could read past the end.
    ASSERT_GE(shapes.size(), 8u);
    EXPECT_EQ(shapes[0], (Shape{ShapeKind::Clip, 0, 0, 45, 22, 0}));
    EXPECT_EQ(shapes[1], (Shape{ShapeKind::Fill, 0, 0, 45, 22, TEV_COLOR_BUTTON_FACE}));
    // Pressing moves the swatch and its frame by one pixel both ways; the clip and the face fill
    // stay where they are.
    int d = pressed ? 1 : 0;
    EXPECT_EQ(shapes[6], (Shape{ShapeKind::Fill, 3 + d, 3 + d, 42 + d, 19 + d, TevIndexColor(1)}));
    // The swatch's frame is black, on its outermost pixels.
    EXPECT_EQ(shapes[7], (Shape{ShapeKind::Line, 3 + d, 3 + d, 41 + d, 3 + d, TEV_COLOR_BLACK}));
    // The clip set first must be lifted last, or it would still limit later drawing on the same
    // canvas.
    EXPECT_EQ(shapes.back().kind, ShapeKind::ResetClip);
  }
}

// Follows the whole trip of a colour: click on the button, host disabled, palette, host enabled
// again, and OK copying the button's colour into the host.
TEST_F(ColorControls, DoubleClickInThePaletteGivesTheButtonItsColour) {
  bool disabledWhilePaletteRan = false;
  TevMemoryDialogWindow* hostWindow = nullptr;
  int result = RunHost([&](TevMemoryDialogWindow& w) {
    hostWindow = &w;
    ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& palette) {
      // This has to be read while the palette runs, because the host is enabled again by the time
      // ClickAt returns.
      disabledWhilePaletteRan = !hostWindow->IsWindowEnabled();
      // Row 8, column 1: colour 45.
      palette.DoubleClick(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
      // The double click makes the choice but the palette stays open; only the release that
      // follows ends it.
      EXPECT_FALSE(palette.Ended());
      palette.MouseUp(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
      EXPECT_TRUE(palette.Ended());
    });
    w.ClickAt(kColorButtonId, 5, 5);
    EXPECT_TRUE(w.IsWindowEnabled());
    EXPECT_EQ(w.WindowFocused(), 1);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(result, TEV_IDOK);
  EXPECT_TRUE(disabledWhilePaletteRan);
  EXPECT_EQ(host_.colour, 45);
}

TEST_F(ColorControls, CancelledPaletteLeavesTheColour) {
  // A right click, Escape, and a single click followed by Enter: the
  // button keeps its colour (Enter confirms the start colour).
  std::vector<TevScriptedUserInterface::DialogScript> ways = {
      [](TevMemoryDialogWindow& p) { p.RightDown(TEV_IDC_PALETTE, 100, 100); },
      [](TevMemoryDialogWindow& p) { p.PressKey(TEV_VK_ESCAPE); },
      [](TevMemoryDialogWindow& p) {
        // The point lies in cell 0,0, colour 1. Had the single click chosen it, the host would end
        // with 1 instead of 3.
        p.ClickAt(TEV_IDC_PALETTE, 12, 12);
        EXPECT_FALSE(p.Ended());
        p.PressKey(TEV_VK_RETURN);
        // Enter ends with OK, so this way does hand a colour back, and it is the unchanged 3.
        EXPECT_EQ(p.Result(), TEV_IDOK);
      },
  };
  for (auto& way : ways) {
    // A new host for each way, so that each starts from colour 3 and no earlier round can hide a
    // change.
    HostDialog host;
    ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
      ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, way);
      w.ClickAt(kColorButtonId, 5, 5);
      w.ClickItem(TEV_IDOK);
    });
    host.RunModal();
    EXPECT_EQ(host.colour, 3);
  }
}

TEST_F(ColorControls, ReleaseOutsideOrWithoutPressOrWithPickerOffOpensNothing) {
  RunHost([&](TevMemoryDialogWindow& w) {
    w.MouseDown(kColorButtonId, 5, 5);
    // A release outside must also forget the press; otherwise the next release, back on the
    // button, would count as a click.
    w.MouseUp(kColorButtonId, 500, 5);  // dragged off the button
    w.MouseUp(kColorButtonId, 5, 5);    // no press before it
    // Mode 0 turns the picker off: even a full click opens nothing and leaves the button
    // unpressed.
    host_.button.SetMode(0);
    w.ClickAt(kColorButtonId, 5, 5);
    EXPECT_FALSE(host_.button.Pressed());
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(host_.colour, 3);  // and no palette was run (an unexpected one fails)
}

TEST_F(ColorControls, ShiftClickEditsThePenWidthNotTheColour) {
  // Each row is a typed text, the button that answers it and the width pen 3 must have afterwards.
  // 0.5 is the width after a reset, so those rows mean "unchanged": zero and a value as small as
  // 0.00000001 are accepted by the dialog but not stored. A comma works as the decimal sign.
  struct Case {
    const char* typed;
    int answer;
    double width;
    bool noNumber = false;  // refused with a message; then cancelled
  } cases[] = {
      {"0.35", TEV_IDOK, 0.35},
      {"0,35", TEV_IDOK, 0.35},
      {"0", TEV_IDOK, 0.5},
      {"0.00000001", TEV_IDOK, 0.5},
      {"abc", TEV_IDOK, 0.5, true},
      {"", TEV_IDOK, 0.5, true},
      {"1e999", TEV_IDOK, 0.5, true},  // too large for a double: refused, never infinite
      {"0.7", TEV_IDCANCEL, 0.5},
  };
  for (const Case& c : cases) {
    // The pen table is shared by the whole program. Without the reset, the 0.35 of the first row
    // would be the text the second prompt opens with, and the "0.5" check would fail.
    TevPens().Reset();
    HostDialog host;
    ui_.ExpectDialog(kHostDialog, [&](TevMemoryDialogWindow& w) {
      ui_.ExpectDialog(TEV_DLG_INPUT, [&](TevMemoryDialogWindow& input) {
        EXPECT_EQ(input.ItemText(TEV_IDC_INPUT_EDIT), "0.5");
        EXPECT_EQ(input.ItemText(TEV_IDC_INPUT_PROMPT), "Yeni Kalınlık (mm) :");
        input.TypeText(TEV_IDC_INPUT_EDIT, c.typed);
        // A refused text shows a message and leaves the input open, hence the second click below,
        // on Cancel. The box has to be expected before the click that raises it.
        if (c.noNumber) ui_.ExpectBox(TEV_IDOK);
        input.ClickItem(c.answer);
        if (c.noNumber) input.ClickItem(TEV_IDCANCEL);
      });
      // Shift counts wherever the release is.
      w.MouseDown(kColorButtonId, 5, 5, true);
      // Far outside the button, where a plain release would be ignored; with Shift the width
      // prompt opens all the same.
      w.MouseUp(kColorButtonId, 900, 900, true);
      w.ClickItem(TEV_IDOK);
    });
    host.RunModal();
    // The pen is picked by the colour the button shows. The host was closed with OK, so the next
    // check reads the colour copied back from the button.
    EXPECT_EQ(TevPens().Width(3), c.width) << c.typed;
    EXPECT_EQ(host.colour, 3);
  }
}

TEST_F(ColorControls, PaletteFollowsItsRowRule) {
  // Rows 1 to 5 start at 20 - 2 * row and rows 6 to 10 at 2 * row - 1. Columns 0 to 7 add 30 each,
  // and the last column is the first plus 160. Row 8, column 1 is 15 + 30 = 45. The first and last
  // rows are fixed lists outside this rule.
  const int32_t rows[12][9] = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      {18, 48, 78, 108, 138, 168, 198, 228, 178},
      {16, 46, 76, 106, 136, 166, 196, 226, 176},
      {14, 44, 74, 104, 134, 164, 194, 224, 174},
      {12, 42, 72, 102, 132, 162, 192, 222, 172},
      {10, 40, 70, 100, 130, 160, 190, 220, 170},
      {11, 41, 71, 101, 131, 161, 191, 221, 171},
      {13, 43, 73, 103, 133, 163, 193, 223, 173},
      {15, 45, 75, 105, 135, 165, 195, 225, 175},
      {17, 47, 77, 107, 137, 167, 197, 227, 177},
      {19, 49, 79, 109, 139, 169, 199, 229, 179},
      {500, 235, 234, 233, 232, 230, 28, 26, 7},
  };
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(CTevColorSelectDlg::Cell(r, c), rows[r][c]) << r << "," << c;
  // Cells are 22 by 20 behind a margin of 2: left is 2 + 8 * 22 = 178 and top is 2 + 11 * 20 =
  // 222.
  EXPECT_EQ(CTevColorSelectDlg::CellRect(11, 8), (TevRect{178, 222, 200, 242}));
}

// `colour` is what Enter returns; it differs from `start` when the palette has no cell for the
// start colour.
struct StartCase {
  int32_t start;
  int row, column;
  int32_t colour;
};

class PaletteStart : public ColorControls, public testing::WithParamInterface<StartCase> {};

// Colour 7 stands in row 0 and again in the last cell, and the later one wins. 300 is in no cell,
// so the selection falls back to cell 0,0 and Enter returns 1, not 300.
TEST_P(PaletteStart, SelectsTheLastCellOfTheStartColour) {
  const StartCase& c = GetParam();
  CTevColorSelectDlg palette(nullptr, c.start);
  ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(palette.SelectedRow(), c.row);
    EXPECT_EQ(palette.SelectedColumn(), c.column);
    w.PressKey(TEV_VK_RETURN);
  });
  EXPECT_EQ(palette.RunModal(), TEV_IDOK);
  EXPECT_EQ(palette.Color(), c.colour);
}

// The start colour names the test, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Colours, PaletteStart,
                         testing::Values(StartCase{7, 11, 8, 7}, StartCase{45, 8, 1, 45},
                                         StartCase{300, 0, 0, 1}, StartCase{500, 11, 0, 500}),
                         [](const auto& info) { return "colour" + std::to_string(info.param.start); });

TEST_F(ColorControls, PaletteOpensBesideItsParent) {
  // The memory screen is 1024 high: its lowest third begins at 682.
  struct Case {
    TevRect parent;
    TevRect placed;
  } cases[] = {
      {{100, 100, 145, 122}, {146, 100, 348, 344}},
      {{100, 681, 145, 703}, {146, 681, 348, 925}},
      {{100, 682, 145, 704}, {146, 460, 348, 704}},
  };
  for (const Case& c : cases) {
    CTevColorSelectDlg palette(nullptr, 7);
    palette.SetParentRect(c.parent);
    ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.WindowRect(), c.placed);
      // The palette control fills the whole window, so control and window coordinates agree.
      EXPECT_EQ(w.ItemRect(TEV_IDC_PALETTE), c.placed);
      w.PressKey(TEV_VK_ESCAPE);
    });
    EXPECT_EQ(palette.RunModal(), TEV_IDCANCEL);
  }
}

TEST_F(ColorControls, ClicksMapToCellsClampedToThePalette) {
  // The index is the point less the margin of 2, divided by the cell size: x 23 gives 21 / 22 = 0
  // and x 24 gives 1. Points on the margin or outside go to the nearest cell, so x 201, which
  // works out as 9, becomes column 8.
  struct Case {
    int x, y, row, column;
  } cases[] = {{2, 2, 0, 0},     {23, 21, 0, 0},  {24, 22, 1, 1},   {199, 241, 11, 8},
               {201, 243, 11, 8}, {0, 0, 0, 0},   {-5, -5, 0, 0},   {400, 400, 11, 8}};
  CTevColorSelectDlg palette(nullptr, 7);
  ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& w) {
    for (const Case& c : cases) {
      w.ClickAt(TEV_IDC_PALETTE, c.x, c.y);
      EXPECT_EQ(palette.SelectedRow(), c.row) << c.x << "," << c.y;
      EXPECT_EQ(palette.SelectedColumn(), c.column) << c.x << "," << c.y;
      EXPECT_EQ(palette.Color(), 7);  // a single click chooses nothing
    }
    // A right click anywhere in the palette cancels it, which is why the result below is Cancel.
    w.RightDown(TEV_IDC_PALETTE, 1, 1);
  });
  EXPECT_EQ(palette.RunModal(), TEV_IDCANCEL);
}

TEST_F(ColorControls, ShiftClickInThePaletteEditsTheCellsPenWidth) {
  CTevColorSelectDlg palette(nullptr, 7);
  ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& w) {
    // The prompt takes the width of the clicked cell's pen, not of the start colour's.
    ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& input) {
      input.TypeText(TEV_IDC_INPUT_EDIT, "1.25");
      input.ClickItem(TEV_IDOK);
    });
    w.ClickAt(TEV_IDC_PALETTE, 22 * 2 + 5, 20 * 3 + 5, true);  // colour 74
    // Editing a width does not end the palette. The new width also outlives the Escape that
    // follows, as the check after RunModal shows.
    EXPECT_FALSE(w.Ended());
    w.PressKey(TEV_VK_ESCAPE);
  });
  palette.RunModal();
  EXPECT_EQ(TevPens().Width(74), 1.25);
  EXPECT_EQ(palette.Color(), 7);
}

TEST_F(ColorControls, PalettePaintsEveryCellAndFramesTheSelectedOne) {
  CTevColorSelectDlg palette(nullptr, 45);
  ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& w) {
    TevRecordingCanvas canvas;
    ASSERT_TRUE(w.PaintItem(TEV_IDC_PALETTE, canvas));
    std::vector<Shape> fills;
    for (const Shape& s : canvas.Shapes())
      if (s.kind == ShapeKind::Fill) fills.push_back(s);
    // The background, 108 cells, and the selected cell twice more.
    ASSERT_EQ(fills.size(), 1u + 108u + 2u);
    EXPECT_EQ(fills[0], (Shape{ShapeKind::Fill, 0, 0, 202, 244, TEV_COLOR_WHITE}));
    // Cells are painted row by row after the background, so a cell's fill is at 1 + row * 9 +
    // column, here 74. Its corner is 2 + 22 = 24 and 2 + 160 = 162.
    EXPECT_EQ(fills[1 + 8 * 9 + 1], (Shape{ShapeKind::Fill, 24, 162, 46, 182, TevIndexColor(45)}));
    // The first of the two extra fills comes after all 108 cells, so no neighbour can paint over
    // the frame; it starts one pixel further in at the left and top.
    EXPECT_EQ(fills[109], (Shape{ShapeKind::Fill, 25, 163, 46, 182, TevIndexColor(45)}));
    w.PressKey(TEV_VK_ESCAPE);
  });
  palette.RunModal();
}

}  // namespace
