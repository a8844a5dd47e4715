// The hatch pattern button and the pattern picker driven by control id:
// what the button paints, the picker's swatches, its colour controls with
// and without the colour choice, and the protocol by which a settings
// dialog hands its pattern to the picker and takes it back after OK only.
#include "controls/pattern_button.h"

#include <gtest/gtest.h>

#include "controls/color_button.h"
#include "controls/color_select_dialog.h"
#include "controls/pattern_select_dialog.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

// A settings dialog with one pattern button on its owner-drawn control.
class PatternHostDialog : public CTevDialog {
 public:
  PatternHostDialog() : CTevDialog(nullptr, kHostDialog) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    button.Attach(window, kFontButtonId);
    attachedPattern = button.Pattern();
    button.Set(25010, 3, 5);
  }
  void OnCommand(TevDialogWindow& window, int id, int notification) override {
    if (id == kFontButtonId && notification == TEV_BN_CLICKED) {
      button.ChooseWithPicker(window);
      return;
    }
    CTevDialog::OnCommand(window, id, notification);
  }
  CTevPatternButton button;
  int32_t attachedPattern = 0;
};

class PatternControls : public ControlsTest {
 protected:
  int RunHost(const TevScriptedUserInterface::DialogScript& script) {
    ui_.ExpectDialog(kHostDialog, script);
    return host_.RunModal();
  }
  // Runs a picker on its own with a script.
  int RunPicker(CTevPatternSelectionDlg& picker, const TevScriptedUserInterface::DialogScript& script) {
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, script);
    return picker.RunModal();
  }
  PatternHostDialog host_;
};

}  // namespace

TEST_F(PatternControls, TheButtonFillsItsFaceWithThePatternAndFramesIt) {
  struct Case {
    int32_t pattern;
    int expectedPattern;  // of the pattern fill; 0: a plain fill instead
  };
  for (const Case& c : {Case{25001, 25001}, Case{25000, 25000}, Case{25061, 25061}, Case{12, 0}}) {
    SCOPED_TRACE(c.pattern);
    CTevPatternButton button;
    button.Set(c.pattern, 3, 5);
    TevRecordingCanvas canvas;
    button.DrawItem(canvas, {0, 0, 40, 20}, true, true);
    if (c.expectedPattern) {
      ASSERT_EQ(canvas.PatternFills().size(), 1u);
      const auto& fill = canvas.PatternFills()[0];
      EXPECT_EQ(fill.pattern, c.expectedPattern);
      EXPECT_EQ(fill.fore, TevIndexColor(3));
      EXPECT_EQ(fill.back, TevIndexColor(5));
      EXPECT_EQ(fill.points, (std::vector<TevPoint>{{0, 0}, {40, 0}, {40, 20}, {0, 20}}));
    } else {
      EXPECT_TRUE(canvas.PatternFills().empty());
      ASSERT_FALSE(canvas.Shapes().empty());
      EXPECT_EQ(canvas.Shapes()[0].color, TevIndexColor(5));
    }
    // The frame of a rectangle drawn with the pen; pressed and focused
    // look the same.
    ASSERT_EQ(canvas.PenShapes().size(), 1u);
    EXPECT_EQ(canvas.PenShapes()[0].kind, TevRecordingCanvas::PenKind::Rectangle);
    EXPECT_TRUE(canvas.PenShapes()[0].brush.hollow);
  }
}

TEST_F(PatternControls, PickerOkGivesTheButtonThePatternAndColoursChosen) {
  bool disabledWhilePaletteRan = false;
  TevMemoryDialogWindow* picker = nullptr;
  int result = RunHost([&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(host_.attachedPattern, 25001);  // a new button's pattern
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [&](TevMemoryDialogWindow& p) {
      picker = &p;
      // The caller's values are shown, the colours offered.
      EXPECT_TRUE(p.IsItemVisible(TEV_IDC_PATTERN_HATCH_COLOR));
      EXPECT_TRUE(p.IsItemEnabled(TEV_IDC_PATTERN_BACK_COLOR));
      EXPECT_TRUE(p.IsItemVisible(TEV_IDC_PATTERN_HATCH_LABEL));
      TevRecordingCanvas active;
      ASSERT_TRUE(p.PaintItem(TEV_IDC_PATTERN_ACTIVE, active));
      ASSERT_EQ(active.PatternFills().size(), 1u);
      EXPECT_EQ(active.PatternFills()[0].pattern, 25010);
      EXPECT_EQ(active.PatternFills()[0].fore, TevIndexColor(3));
      EXPECT_EQ(active.PatternFills()[0].back, TevIndexColor(5));
      p.ClickAt(25033, 2, 2);
      // A new background colour through the palette: row 8, column 1 is 45.
      ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [&](TevMemoryDialogWindow& palette) {
        disabledWhilePaletteRan = !picker->IsWindowEnabled();
        palette.DoubleClick(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
        palette.MouseUp(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
      });
      p.ClickAt(TEV_IDC_PATTERN_BACK_COLOR, 3, 3);
      EXPECT_TRUE(p.IsWindowEnabled());
      TevRecordingCanvas after;
      p.PaintItem(TEV_IDC_PATTERN_ACTIVE, after);
      ASSERT_EQ(after.PatternFills().size(), 1u);
      EXPECT_EQ(after.PatternFills()[0].pattern, 25033);
      EXPECT_EQ(after.PatternFills()[0].back, TevIndexColor(45));
      p.ClickItem(TEV_IDOK);
    });
    int before = w.Redraws(kFontButtonId);
    w.ClickAt(kFontButtonId, 5, 5);
    EXPECT_GT(w.Redraws(kFontButtonId), before);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(result, TEV_IDOK);
  EXPECT_TRUE(disabledWhilePaletteRan);
  EXPECT_EQ(host_.button.Pattern(), 25033);
  EXPECT_EQ(host_.button.Foreground(), 3);
  EXPECT_EQ(host_.button.Background(), 45);
}

TEST_F(PatternControls, PickerCancelLeavesTheButtonButRepaintsIt) {
  RunHost([&](TevMemoryDialogWindow& w) {
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [](TevMemoryDialogWindow& p) {
      p.ClickAt(25002, 2, 2);
      p.ClickItem(TEV_IDCANCEL);
    });
    int before = w.Redraws(kFontButtonId);
    w.ClickAt(kFontButtonId, 5, 5);
    EXPECT_GT(w.Redraws(kFontButtonId), before);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(host_.button.Pattern(), 25010);
  EXPECT_EQ(host_.button.Foreground(), 3);
  EXPECT_EQ(host_.button.Background(), 5);
}

TEST_F(PatternControls, WithoutColourChoiceOnlyThePatternChanges) {
  CTevPatternSelectionDlg picker(nullptr, false);
  picker.colour = 500;
  picker.background = 7;
  picker.pattern = 25004;
  EXPECT_EQ(RunPicker(picker, [](TevMemoryDialogWindow& p) {
    for (int id : {TEV_IDC_PATTERN_HATCH_COLOR, TEV_IDC_PATTERN_BACK_COLOR, TEV_IDC_PATTERN_HATCH_LABEL,
                   TEV_IDC_PATTERN_BACK_LABEL})
      EXPECT_FALSE(p.IsItemVisible(id)) << id;
    EXPECT_FALSE(p.IsItemEnabled(TEV_IDC_PATTERN_HATCH_COLOR));
    p.ClickAt(25060, 1, 1);
    p.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(picker.pattern, 25060);
  EXPECT_EQ(picker.colour, 500);
  EXPECT_EQ(picker.background, 7);
}

TEST_F(PatternControls, SwatchesShowTheirOwnPatternBlackOnWhiteAndAFrameWhilePressed) {
  CTevPatternSelectionDlg picker(nullptr, true);
  picker.colour = 3;
  picker.background = 45;
  picker.pattern = 25000;
  RunPicker(picker, [](TevMemoryDialogWindow& p) {
    // Every pattern number has its swatch.
    for (int id = 25000; id <= 25061; ++id) {
      TevRecordingCanvas canvas;
      ASSERT_TRUE(p.PaintItem(id, canvas)) << id;
      ASSERT_EQ(canvas.PatternFills().size(), 1u);
      EXPECT_EQ(canvas.PatternFills()[0].pattern, id);
      EXPECT_EQ(canvas.PatternFills()[0].fore, TevIndexColor(500));
      EXPECT_EQ(canvas.PatternFills()[0].back, TevIndexColor(7));
    }
    // The blank pattern as the active one shows the chosen background.
    TevRecordingCanvas active;
    p.PaintItem(TEV_IDC_PATTERN_ACTIVE, active);
    EXPECT_EQ(active.PatternFills()[0].pattern, 25000);
    EXPECT_EQ(active.PatternFills()[0].back, TevIndexColor(45));
    // Held down, a swatch gets a frame of colour 1 inside its edge.
    p.MouseDown(25005, 2, 2);
    TevRecordingCanvas held;
    p.PaintItem(25005, held);
    EXPECT_TRUE(held.Shapes().size() >= 4u);
    for (const auto& shape : held.Shapes()) EXPECT_EQ(shape.color, TevIndexColor(1));
    p.MouseUp(25005, 2, 2);
    p.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(picker.pattern, 25005);  // the press chose it; Cancel means the caller reads nothing
}
