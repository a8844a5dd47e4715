#pragma once
// The load settings: the colour of loads and the G and Q that new point
// and line loads take. The object edit opens it for one load after copying
// the load into the settings. OK writes the settings (zero is a value);
// Cancel changes nothing.
#include <array>
#include <string>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_LOAD_SETTINGS = 13430;
enum : int {
  TEV_IDC_LOAD_COLOR = 10000,
  TEV_IDC_LOAD_POINT_G = 10010,
  TEV_IDC_LOAD_POINT_Q = 10020,
  TEV_IDC_LOAD_LINE_G = 10030,
  TEV_IDC_LOAD_LINE_Q = 10040,
};

class CTevLoadSettingsDialog : public CTevDialog {
 public:
  explicit CTevLoadSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // A box that holds no number refuses OK and nothing is stored.
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevColorButton colour_;
  std::array<CTevEdit, 4> edits_;
};

// The load kind's settings dialog.
bool TevRunLoadSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing);
