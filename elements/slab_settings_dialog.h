#pragma once
// The slab settings: the values every new structural slab and raft takes
// (thickness, level, loads, colours, texture, the label's circle, colours
// and font, the rib and waffle layouts, the finite element size and the
// reinforcement lines), on five tabs. The slab mode opens it for the
// defaults, where it also sets the number of the next slab; the object
// edit opens it for a picked slab after copying the slab into the
// settings, and then it edits the slab's name.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

class TevDrawing;

constexpr int TEV_DLG_SLAB_SETTINGS = 10420;
enum : int {
  TEV_IDC_SLAB_NAME = 10000,
  TEV_IDC_SLAB_EXTRA_DEAD_LOAD = 10010,
  TEV_IDC_SLAB_LIVE_LOAD = 10020,
  TEV_IDC_SLAB_COLOR = 10030,
  TEV_IDC_SLAB_ELEVATION = 10040,
  TEV_IDC_SLAB_NAME_PREFIX = 10050,
  TEV_IDC_SLAB_THICKNESS = 10051,
  TEV_IDC_SLAB_CIRCLE_DIAMETER = 10060,
  TEV_IDC_SLAB_NAME_COLOR = 10070,
  TEV_IDC_SLAB_PARAMETER_COLOR = 10080,
  TEV_IDC_SLAB_FONT = 10090,
  TEV_IDC_SLAB_TEXTURE = 10100,
  TEV_IDC_SLAB_RIB_D1 = 10120,
  TEV_IDC_SLAB_RIB_D2 = 10130,
  TEV_IDC_SLAB_RIB_WIDTH = 10140,
  TEV_IDC_SLAB_RIB_HEIGHT = 10150,
  TEV_IDC_SLAB_RIB_COLOR = 10160,
  TEV_IDC_SLAB_WAFFLE_D1A = 10170,
  TEV_IDC_SLAB_WAFFLE_D2A = 10180,
  TEV_IDC_SLAB_WAFFLE_WIDTH_A = 10190,
  TEV_IDC_SLAB_WAFFLE_D1B = 10200,
  TEV_IDC_SLAB_WAFFLE_D2B = 10210,
  TEV_IDC_SLAB_WAFFLE_WIDTH_B = 10220,
  TEV_IDC_SLAB_WAFFLE_HEIGHT = 10230,
  TEV_IDC_SLAB_WAFFLE_COLOR = 10240,
  TEV_IDC_SLAB_CIRCLE_COLOR = 10250,
  TEV_IDC_SLAB_WAFFLE_TYPE_X = 10260,
  TEV_IDC_SLAB_WAFFLE_TYPE_Y = 10270,
  TEV_IDC_SLAB_RIB_TYPE2 = 10280,
  TEV_IDC_SLAB_RIB_TYPE1 = 10290,
  TEV_IDC_SLAB_FINITE_ELEMENT = 10300,
  TEV_IDC_SLAB_REBAR_LINES = 10310,
  TEV_IDC_SLAB_RIB_TYPE1_COUNT = 10320,
  TEV_IDC_SLAB_RIB_TYPE2_COUNT = 10330,
  TEV_IDC_SLAB_WAFFLE_TYPE1_COUNT = 10340,
  TEV_IDC_SLAB_WAFFLE_TYPE2_COUNT = 10350,
  TEV_IDC_SLAB_LABEL_PICTURE = 12065,
};

// What a typed name is read to, and the finite element size that stands
// for none.
constexpr size_t TEV_SLAB_NAME_TYPED_CHARS = 29;
constexpr double TEV_SLAB_DEFAULT_FINITE_ELEMENT = 0.25;

class CTevSlabSettingsDialog : public CTevDialog {
 public:
  // With a name the dialog edits it (stored in upper case, cut to an
  // entity's identifier); without, it shows and sets the drawing's slab
  // counter, the number of the next slab. A null drawing leaves the counter
  // alone.
  CTevSlabSettingsDialog(TevWindowHandle parent, TevDrawing* drawing, std::string* name);

  void OnInitDialog(TevDialogWindow& window) override;
  // Refuses a box that holds no number (the dialog stays open and nothing
  // is stored); else stores every value, the name or the counter.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 protected:
  void DoDataExchange(bool save) override;

 private:
  void FillName(TevDialogWindow& window);

  TevDrawing* drawing_;
  std::string* name_;
  std::array<CTevEdit, 26> edits_;
  std::array<CTevColorButton, 6> colours_;
  CTevFontButton font_;
  CTevTextureButton texture_;
  CTevTabControl tabs_;
  uint8_t rebarLines_ = 0;
};
