#pragma once
// The settings of new dimensions: ticks, rows, texts, extension lines,
// colours, offset placement, unit, columns and plaster on the first tab;
// the font and the sizes on the second. The dimension modes open it for the
// defaults; the object edit opens it for a picked dimension after storing
// the dimension into the settings. Sizes kept in metres are shown in
// millimetres where the box says "mm".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_DIMENSION_SETTINGS = 10130;
// The cross dimension's reduced layout, without tabs: text height, row
// spacing, decimals, unit, colours, tick size, line extension, text gap,
// the detail and total rows and the font in view, the rest kept as is.
constexpr int TEV_DLG_CROSS_DIMENSION_SETTINGS = 13520;
enum : int {
  TEV_IDC_DIM_LINE_COLOR = 10000,
  TEV_IDC_DIM_TICK_COLOR = 10010,
  TEV_IDC_DIM_OVERSHOOT = 10020,
  TEV_IDC_DIM_DECIMALS = 10030,
  TEV_IDC_DIM_OFFSET_PLACEMENT = 10040,
  TEV_IDC_DIM_COLUMNS = 10050,
  TEV_IDC_DIM_DETAIL_ROW = 10060,
  TEV_IDC_DIM_AXIS_ROW = 10070,
  TEV_IDC_DIM_WALL_TOTAL_ROW = 10080,
  TEV_IDC_DIM_TOTAL_ROW = 10090,
  TEV_IDC_DIM_TEXT_HEIGHT = 10100,
  TEV_IDC_DIM_OFFSET_DISTANCE = 10110,
  TEV_IDC_DIM_ROW_SPACING = 10120,
  TEV_IDC_DIM_CENTIMETRES = 10130,
  TEV_IDC_DIM_PLASTER = 10140,
  TEV_IDC_DIM_METRES = 10150,
  TEV_IDC_DIM_DISPLACED = 10160,
  TEV_IDC_DIM_TICK_SIZE = 10170,
  TEV_IDC_DIM_EXTENSION_GAP = 10180,
  TEV_IDC_DIM_LINE_EXTENSION = 10190,
  TEV_IDC_DIM_FONT = 10200,
  TEV_IDC_DIM_TEXT_COLOR = 10210,
  TEV_IDC_DIM_TEXT_GAP = 10240,
  TEV_IDC_DIM_EXTENSION_NONE = 10250,  // to 10280: extension-line modes 0 to 3
  TEV_IDC_DIM_TEXT_ABOVE = 10290,      // to 10310: text positions 1 to 3
  TEV_IDC_DIM_TICK_SLASH = 10320,
  TEV_IDC_DIM_TICK_CIRCLE = 10330,
};

class CTevDimSettingsDialog : public CTevDialog {
 public:
  explicit CTevDimSettingsDialog(TevWindowHandle parent, unsigned templateId = TEV_DLG_DIMENSION_SETTINGS);

  void OnInitDialog(TevDialogWindow& window) override;
  // A radio clicked is the only one checked in its group.
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Stores every value; a radio group with none checked leaves its field as
  // it was, and a box that holds no number refuses OK with nothing stored.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 private:
  std::array<CTevEdit, 10> edits_;
  std::vector<std::string> shownTexts_;  // the number boxes as opened
  CTevColorButton textColour_, lineColour_, tickColour_;
  CTevFontButton font_;
  CTevTabControl tabs_;
};

// Runs the dialog on the dimension settings; true after OK.
bool TevRunDimensionSettingsDialog(TevWindowHandle parent, unsigned templateId = TEV_DLG_DIMENSION_SETTINGS);
