#pragma once
// The label settings of doors and windows: the circle's diameter, the two
// leader lengths, the figures' height and distance and their gap off the
// line, the side the label is drawn on, its font and its colour. Opened
// from the door and window settings; changes the settings in place on OK.
#include <array>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_DIO_LABEL_SETTINGS = 10140;
enum : int {
  TEV_IDC_DIO_LABEL_LENGTH1 = 10000,
  TEV_IDC_DIO_LABEL_LENGTH2 = 10001,
  TEV_IDC_DIO_LABEL_COLOR = 10002,
  TEV_IDC_DIO_LABEL_FONT = 10003,
  TEV_IDC_DIO_LABEL_NEAR_SIDE = 10004,
  TEV_IDC_DIO_LABEL_FAR_SIDE = 10005,
  TEV_IDC_DIO_LABEL_TEXT_DISTANCE = 10006,
  TEV_IDC_DIO_LABEL_TEXT_HEIGHT = 10007,
  TEV_IDC_DIO_LABEL_DIAMETER = 10008,
  TEV_IDC_DIO_LABEL_TEXT_GAP = 10009,
  TEV_IDC_DIO_LABEL_PICTURE = 12006,
  TEV_IDC_DIO_LABEL_SIDE_PICTURE = 12007,
};

class CTevDioDimSettingsDialog : public CTevDialog {
 public:
  explicit CTevDioDimSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // Zero and negative values are taken; a box that holds no number refuses
  // OK and nothing is stored.
  void OnOK(TevDialogWindow& window) override;

 private:
  std::array<CTevEdit, 6> edits_;
  CTevFontButton font_;
  CTevColorButton colour_;
};
