/*
 * Runs the pattern picker: fills its controls from the public fields, follows swatch presses and
 * colour choices, and writes the result back to those fields. The current colours live twice, in
 * the two colour buttons and in the active-pattern button, and ChooseColour updates both together.
 * The public colour fields lag behind them until a swatch press or OK copies them over.
 */
#include "controls/pattern_select_dialog.h"

#include "controls/color_select_dialog.h"
#include "controls/control_runs.h"

namespace {

// The swatches show every pattern black on white.
constexpr int32_t kSwatchColour = 500;
constexpr int32_t kPickerSwatchBackground = 7;

}  // namespace

CTevPatternSelectionDlg::CTevPatternSelectionDlg(TevWindowHandle parent, bool showColours)
    : CTevDialog(parent, TEV_DLG_PATTERN_SELECT), showColours_(showColours) {}

CTevPatternSelectionDlg::~CTevPatternSelectionDlg() {
  // A window that still lives (a modeless picker) lets go of its swatches.
  if (Window()) TevDestroyPatternButtons(swatches_);
}

void CTevPatternSelectionDlg::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  hatchColour_.AttachToDlgItem(window, TEV_IDC_PATTERN_HATCH_COLOR);
  backColour_.AttachToDlgItem(window, TEV_IDC_PATTERN_BACK_COLOR);
  // The picker runs the palette itself, so the chosen colour reaches the
  // active pattern too.
  hatchColour_.SetMode(0);
  backColour_.SetMode(0);
  hatchColour_.SetColor(colour);
  backColour_.SetColor(background);
  active_.Attach(*this, window, TEV_IDC_PATTERN_ACTIVE, pattern, colour, background, true);
  for (int k = 0; k < TEV_PATTERN_COUNT; ++k) {
    int id = TEV_PATTERN_FIRST + k;
    // A pattern number with no control in the template leaves its array slot unattached, which
    // Detach passes over.
    if (window.HasItem(id)) swatches_[k].Attach(*this, window, id, id, kSwatchColour, kPickerSwatchBackground, false);
  }
  // Hidden colour buttons stay attached with the caller's colours, so a swatch press or OK still
  // reads those back.
  if (!showColours_) {
    for (int id : {TEV_IDC_PATTERN_HATCH_LABEL, TEV_IDC_PATTERN_BACK_LABEL, TEV_IDC_PATTERN_HATCH_COLOR,
                   TEV_IDC_PATTERN_BACK_COLOR})
      window.ShowItem(id, false);
    window.EnableItem(TEV_IDC_PATTERN_HATCH_COLOR, false);
    window.EnableItem(TEV_IDC_PATTERN_BACK_COLOR, false);
  }
}

void CTevPatternSelectionDlg::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_PATTERN_HATCH_COLOR) return ChooseColour(window, true);
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_PATTERN_BACK_COLOR) return ChooseColour(window, false);
  CTevDialog::OnCommand(window, id, notification);
}

void CTevPatternSelectionDlg::OnSwatchPressed(TevDialogWindow& window, int32_t chosen) {
  hatchColour_.GetColor(&colour);
  backColour_.GetColor(&background);
  // The pattern goes straight into the public field, so OnOK has no pattern to copy; a caller must
  // ignore the fields after Cancel.
  pattern = chosen;
  active_.SetActivePattern(chosen);
  window.RedrawItem(TEV_IDC_PATTERN_ACTIVE);
}

void CTevPatternSelectionDlg::ChooseColour(TevDialogWindow& window, bool hatch) {
  int32_t start = hatch ? active_.Colour() : active_.Background();
  CTevColorSelectDlg palette(window.Handle(), start);
  palette.SetParentRect(window.ItemRect(hatch ? TEV_IDC_PATTERN_HATCH_COLOR : TEV_IDC_PATTERN_BACK_COLOR));
  // Any result but OK returns before either copy of the colour is touched.
  if (TevRunOverDialog(window, palette) != TEV_IDOK) return;
  if (hatch) {
    hatchColour_.SetColor(palette.Color());
    active_.SetColour(palette.Color());
  } else {
    backColour_.SetColor(palette.Color());
    active_.SetBackground(palette.Color());
  }
  window.RedrawItem(TEV_IDC_PATTERN_ACTIVE);
}

void CTevPatternSelectionDlg::OnOK(TevDialogWindow& window) {
  // The fields must be current before the base class handles OK, since the caller reads them once
  // RunModal returns.
  hatchColour_.GetColor(&colour);
  backColour_.GetColor(&background);
  CTevDialog::OnOK(window);
}
