#pragma once
// The section level mark settings (template 10170, "Kesit Kot Ayarları"):
// kind, proportion, direction and fill of the triangle, the three colours,
// the font, the text height, symbol size, mark distance, extension and
// text offset in millimetres, and the decimals (at most 20). The object
// edit opens it for a mark between storing and applying the mark's values.
#include <array>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_ELEVATION_SETTINGS = 10170;
enum : int {
  TEV_IDC_ELEV_FONT = 1000,
  TEV_IDC_ELEV_KIND5 = 1006,  // 1010 down to 1006: kinds 1 to 5
  TEV_IDC_ELEV_KIND1 = 1010,
  TEV_IDC_ELEV_PROPORTION1 = 1011,  // 1011 to 1013
  TEV_IDC_ELEV_UPWARDS = 1014,
  TEV_IDC_ELEV_DOWNWARDS = 1015,
  TEV_IDC_ELEV_OUTLINE = 1016,
  TEV_IDC_ELEV_FILLED = 1017,
  TEV_IDC_ELEV_TEXT_HEIGHT = 1018,
  TEV_IDC_ELEV_SYMBOL_COLOR = 1019,
  TEV_IDC_ELEV_LINE_COLOR = 1020,
  TEV_IDC_ELEV_TEXT_COLOR = 1021,
  TEV_IDC_ELEV_EXTENSION = 1022,
  TEV_IDC_ELEV_MARK_DISTANCE = 1023,
  TEV_IDC_ELEV_SYMBOL_SIZE = 1024,
  TEV_IDC_ELEV_DECIMALS = 1025,
  TEV_IDC_ELEV_TEXT_DX = 1026,
  TEV_IDC_ELEV_TEXT_DY = 1027,
};

// The most decimals a mark writes.
constexpr int32_t TEV_ELEVATION_MAX_DECIMALS = 20;

class CTevElevationSettingsDialog : public CTevDialog {
 public:
  explicit CTevElevationSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevColorButton textColour_, lineColour_, symbolColour_;
  CTevFontButton font_;
  std::array<CTevEdit, 7> edits_;
};

// Runs the dialog on the current section mark settings; true after OK.
bool TevRunElevationSettingsDialog(TevWindowHandle parent);
