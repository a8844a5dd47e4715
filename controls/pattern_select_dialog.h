#pragma once
// The hatch pattern picker: 62 swatches of the patterns 25000 to 25061 in a
// grid, the pattern chosen so far in the chosen colours, and (when the
// caller lets the user choose colours) a hatch colour and a background
// colour. The caller sets the three values, runs it and reads them back
// after OK only.
#include <array>
#include <cstdint>

#include "controls/color_button.h"
#include "controls/pattern_button.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_PATTERN_SELECT = 10360;
enum : int {
  TEV_IDC_PATTERN_HATCH_COLOR = 101,
  TEV_IDC_PATTERN_BACK_COLOR = 102,
  TEV_IDC_PATTERN_ACTIVE = 105,
  TEV_IDC_PATTERN_HATCH_LABEL = 10000,
  TEV_IDC_PATTERN_BACK_LABEL = 10010,
};

class CTevPatternSelectionDlg : public CTevDialog {
 public:
  // showColours: the two colour buttons and their labels are offered.
  CTevPatternSelectionDlg(TevWindowHandle parent, bool showColours);
  ~CTevPatternSelectionDlg() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Takes the colours of the two colour buttons; the pattern is current.
  void OnOK(TevDialogWindow& window) override;

  // A swatch was pressed: the colours from the colour buttons, its
  // pattern the choice, shown by the active button.
  void OnSwatchPressed(TevDialogWindow& window, int32_t pattern);

  int32_t colour = 500;
  int32_t background = 7;
  int32_t pattern = TEV_PATTERN_DEFAULT;

  const CDrawablePatternButton& Active() const { return active_; }

 private:
  // The colour palette for one of the colour buttons; a chosen colour goes
  // to the button and to the active pattern.
  void ChooseColour(TevDialogWindow& window, bool hatch);

  std::array<CDrawablePatternButton, TEV_PATTERN_COUNT> swatches_;
  CTevColorButton hatchColour_;
  CTevColorButton backColour_;
  CDrawablePatternButton active_;
  bool showColours_;
};
