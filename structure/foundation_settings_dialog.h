#pragma once
// The continuous foundation settings: the section (stem and the two
// projections with their heights), the axis' offset from the stem's upper
// face, the colours, the name and size labels, the elevation and the
// bent-up bars, on three tabs. The foundation mode opens it for the
// defaults, where it sets the number of the next foundation; the object
// edit opens it for a picked foundation after copying it into the
// settings, and then it edits the foundation's name.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "core/tev_dialog.h"
#include "structure/member_settings_parts.h"

class TevDrawing;

constexpr int TEV_DLG_FOUNDATION_SETTINGS = 10190;
enum : int {
  TEV_IDC_FOUND_SECTION_PICTURE = 12005,
  TEV_IDC_FOUND_UPPER_H1 = 10100,
  TEV_IDC_FOUND_UPPER_H2 = 10090,
  TEV_IDC_FOUND_UPPER_WIDTH = 10080,
  TEV_IDC_FOUND_UNDER_H1 = 10070,
  TEV_IDC_FOUND_UNDER_H2 = 10010,
  TEV_IDC_FOUND_UNDER_WIDTH = 10020,
  TEV_IDC_FOUND_WIDTH = 10120,
  TEV_IDC_FOUND_HEIGHT = 10110,
  TEV_IDC_FOUND_ELEVATION = 10460,
  TEV_IDC_FOUND_INNER_COLOR = 10030,
  TEV_IDC_FOUND_OUTER_COLOR = 10040,
  TEV_IDC_FOUND_NAME_PREFIX = 10190,
  TEV_IDC_FOUND_NAME = 10180,
  TEV_IDC_FOUND_ALIGN_TOP = 10170,
  TEV_IDC_FOUND_ALIGN_BOTTOM = 10160,
  TEV_IDC_FOUND_ALIGN_MIDDLE = 10150,
  TEV_IDC_FOUND_ALIGN_DEFINED = 10140,
  TEV_IDC_FOUND_OFFSET = 10130,
  TEV_IDC_FOUND_NAME_HEIGHT = 10270,
  TEV_IDC_FOUND_NAME_COLOR = 10280,
  TEV_IDC_FOUND_NAME_FONT = 10290,
  TEV_IDC_FOUND_NAME_X = 10300,
  TEV_IDC_FOUND_NAME_Y = 10310,
  TEV_IDC_FOUND_SIZE_HEIGHT = 10320,
  TEV_IDC_FOUND_SIZE_COLOR = 10330,
  TEV_IDC_FOUND_SIZE_FONT = 10340,
  TEV_IDC_FOUND_SIZE_X = 10350,
  TEV_IDC_FOUND_SIZE_Y = 10360,
  TEV_IDC_FOUND_NAME_ABOVE = 10370,
  TEV_IDC_FOUND_NAME_BELOW = 10380,
  TEV_IDC_FOUND_SIZE_ABOVE = 10390,
  TEV_IDC_FOUND_SIZE_BELOW = 10400,
  TEV_IDC_FOUND_TOGETHER = 10410,
  TEV_IDC_FOUND_CORNER_0 = 10420,
  TEV_IDC_FOUND_CORNER_1 = 10430,
  TEV_IDC_FOUND_CORNER_2 = 10440,
  TEV_IDC_FOUND_CORNER_3 = 10450,
  TEV_IDC_FOUND_BENT_ANGLE = 10470,
  TEV_IDC_FOUND_BENT_MIN = 10480,
  TEV_IDC_FOUND_BENT_MAX = 10490,
  TEV_IDC_FOUND_DOUBLE_BENT = 10500,
};

class CTevFoundationSettingsDialog : public CTevDialog {
 public:
  // With a name the dialog edits it (stored in upper case, cut to an
  // entity's name); without, it shows and sets the drawing's foundation
  // counter. A null drawing leaves the counter alone.
  CTevFoundationSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // The projection heights and the bent-up angle keep their value when
  // zero is typed; a box that holds no number refuses OK and nothing is
  // stored.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

  const TevMemberAlignmentChoice& Alignment() const { return alignment_; }

 protected:
  void DoDataExchange(bool save) override;

 private:
  TevMemberNameBox nameBox_;
  TevMemberAlignmentChoice alignment_;
  std::array<CTevEdit, 19> edits_;
  std::array<CTevColorButton, 4> colours_;
  CTevFontButton nameFont_;
  CTevFontButton sizeFont_;
  CTevTabControl tabs_;
  uint8_t together_ = 0;
  bool ready_ = false;
};

// Runs the dialog over the continuous foundation settings; true after OK.
bool TevRunFoundationSettingsDialog(TevWindowHandle parent, std::string* name, TevDrawing* drawing);
