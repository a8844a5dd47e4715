#pragma once
// The axis settings and the window's axis naming on three tabs. The axis
// mode opens it for the defaults; the object edit opens it for one axis
// after copying the axis into the settings, and then it edits the axis's
// name and leaves the naming alone. OK writes straight into the settings
// and the naming record; Cancel changes neither.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;
struct TevDrawingAids;

constexpr int TEV_DLG_AXIS_SETTINGS = 10020;
enum : int {
  TEV_IDC_AXIS_NUMERIC = 10270,
  TEV_IDC_AXIS_NUMBER = 10220,
  TEV_IDC_AXIS_LETTERED = 10260,
  TEV_IDC_AXIS_LETTERS = 10230,
  TEV_IDC_AXIS_SUFFIX_ON = 10240,
  TEV_IDC_AXIS_SUFFIX = 10250,
  TEV_IDC_AXIS_NAME = 10040,
  TEV_IDC_AXIS_LEFT_LABEL = 10190,
  TEV_IDC_AXIS_RIGHT_LABEL = 10180,
  TEV_IDC_AXIS_INFO_SHOWN = 10100,
  TEV_IDC_AXIS_EXTEND = 10280,
  TEV_IDC_AXIS_LEFT_DELTA = 10290,
  TEV_IDC_AXIS_RIGHT_DELTA = 10300,
  TEV_IDC_AXIS_LABEL_RADIUS = 10210,
  TEV_IDC_AXIS_LABEL_COLOR = 10200,
  TEV_IDC_AXIS_LABEL_HORIZONTAL = 10030,
  TEV_IDC_AXIS_LABEL_TEXT_COLOR = 10060,
  TEV_IDC_AXIS_LABEL_FONT = 10130,
  TEV_IDC_AXIS_LEFT_X = 10170,
  TEV_IDC_AXIS_LEFT_Y = 10160,
  TEV_IDC_AXIS_RIGHT_X = 10150,
  TEV_IDC_AXIS_RIGHT_Y = 10140,
  TEV_IDC_AXIS_INFO_COLOR = 10050,
  TEV_IDC_AXIS_INFO_FONT = 10120,
  TEV_IDC_AXIS_INFO_DISTANCE = 10090,
  TEV_IDC_AXIS_INFO_HEIGHT = 10110,
  TEV_IDC_AXIS_LINE_IN = 10080,
  TEV_IDC_AXIS_COLOR_IN = 10010,
  TEV_IDC_AXIS_INNER_SHOWN = 10000,
  TEV_IDC_AXIS_LINE_OUT = 10070,
  TEV_IDC_AXIS_COLOR_OUT = 10020,
};

class CTevAxisSettingsDialog : public CTevDialog {
 public:
  // naming: the window's naming record; name: the single axis's name, or
  // null from the mode.
  CTevAxisSettingsDialog(TevWindowHandle parent, TevDrawingAids& naming, std::string* name, bool singleAxis);

  void OnInitDialog(TevDialogWindow& window) override;
  // A number box that holds no number refuses OK and nothing is stored.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 private:
  TevDrawingAids& naming_;
  std::string* name_;
  bool single_;
  std::array<CTevColorButton, 5> colours_;
  CTevTabControl tabs_;
  CTevFontButton labelFont_, infoFont_;
  std::array<CTevEdit, 10> edits_;  // the nine numbers, then the naming number
};

// The axis kind's settings dialog: the naming of the drawing's window (a
// record of its own when the drawing has none); with an entity, its name.
bool TevRunAxisSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing);
