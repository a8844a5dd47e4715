#pragma once
// The level mark settings (template 10230, "Kot Ayarları"): frame, symbol
// size in whole millimetres, plan angle in whole degrees, the two colours,
// the sign style, font, text height in whole millimetres, the kind and the
// text offset in millimetres. The object edit opens it for a mark between
// storing and applying the mark's values.
#include <array>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_LEVEL_MARK_SETTINGS = 10230;
enum : int {
  TEV_IDC_LEVEL_FONT = 11000,
  TEV_IDC_LEVEL_KIND1 = 11001,  // 11001 to 11005: kinds 1 to 5
  TEV_IDC_LEVEL_NO_SIGN = 11006,
  TEV_IDC_LEVEL_SIGN = 11007,
  TEV_IDC_LEVEL_NO_FRAME = 11008,
  TEV_IDC_LEVEL_FRAME = 11009,
  TEV_IDC_LEVEL_SYMBOL_COLOR = 11010,
  TEV_IDC_LEVEL_TEXT_COLOR = 11011,
  TEV_IDC_LEVEL_SYMBOL_SIZE = 11012,
  TEV_IDC_LEVEL_ANGLE = 11013,
  TEV_IDC_LEVEL_TEXT_HEIGHT = 11014,
  TEV_IDC_LEVEL_TEXT_DX = 11015,
  TEV_IDC_LEVEL_TEXT_DY = 11016,
};

class CTevLevelDimensionSettingsDialog : public CTevDialog {
 public:
  explicit CTevLevelDimensionSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevColorButton textColour_, symbolColour_;
  CTevFontButton font_;
  std::array<CTevEdit, 5> edits_;
};

// Runs the dialog on the current level mark settings; true after OK.
bool TevRunLevelDimensionSettingsDialog(TevWindowHandle parent);
