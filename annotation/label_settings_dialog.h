#pragma once
// The label settings (template 13250, "Etiket Ayarları"): line and text
// colour, text height, font and end mark of new labels. A text height
// typed as zero keeps the height it had. The object edit opens it for a
// label between storing and applying the label's values.
#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_LABEL_SETTINGS = 13250;
enum : int {
  TEV_IDC_LABEL_TEXT_COLOR = 101,
  TEV_IDC_LABEL_LINE_COLOR = 102,
  TEV_IDC_LABEL_FONT = 103,
  TEV_IDC_LABEL_TEXT_HEIGHT = 104,
  TEV_IDC_LABEL_MARK_CROSS = 105,  // 105 to 108: end marks 1 to 4
};

class CTevLabelSettingsDialog : public CTevDialog {
 public:
  explicit CTevLabelSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevColorButton textColour_, lineColour_;
  CTevFontButton font_;
  CTevEdit height_;
};

// Runs the dialog on the current label settings; true after OK.
bool TevRunLabelSettingsDialog(TevWindowHandle parent);
