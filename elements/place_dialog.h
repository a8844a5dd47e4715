#pragma once
// The room settings: the values new architectural slabs and room labels
// take from the slab settings (thickness, level, colour, texture, the
// plaster rule of the area, the text heights, colours, fonts, the gap
// between the lines and the covering), on three tabs, and the room's name
// when the caller gives one. The slab mode opens it without a name; the
// object edit opens it for a room label's name or a slab's.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_PLACE_SETTINGS = 10310;
enum : int {
  TEV_IDC_PLACE_THICKNESS = 10000,
  TEV_IDC_PLACE_ELEVATION = 10010,
  TEV_IDC_PLACE_TEXTURE = 10020,
  TEV_IDC_PLACE_SLAB_COLOR = 10030,
  TEV_IDC_PLACE_NAME_HEIGHT = 10040,
  TEV_IDC_PLACE_NAME_COLOR = 10050,
  TEV_IDC_PLACE_NAME_FONT = 10060,
  TEV_IDC_PLACE_AREA_HEIGHT = 10070,
  TEV_IDC_PLACE_AREA_COLOR = 10080,
  TEV_IDC_PLACE_AREA_FONT = 10090,
  TEV_IDC_PLACE_NAME = 10200,
  TEV_IDC_PLACE_LINE_GAP = 10210,
  TEV_IDC_PLACE_COVERING_SHOWN = 10220,
  TEV_IDC_PLACE_COVERING = 10230,
  TEV_IDC_PLACE_PLASTER = 10240,
};
// The characters of a covering name the settings keep.
constexpr size_t TEV_PLACE_COVERING_CHARS = 33;

class CTevPlaceDialog : public CTevDialog {
 public:
  // name: the room's name to edit, or null (the name box is disabled).
  CTevPlaceDialog(TevWindowHandle parent, std::string* name);

  void OnInitDialog(TevDialogWindow& window) override;
  // Refuses a box that holds no number (an empty one is 0); else stores
  // every value and the name.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 private:
  std::string* name_;
  CTevColorButton slabColour_, nameColour_, areaColour_;
  CTevFontButton nameFont_, areaFont_;
  CTevTextureButton texture_;
  std::array<CTevEdit, 5> edits_;
  CTevTabControl tabs_;
};

// Runs the dialog over the slab settings; roomName may be null. True after
// OK. The room label kind's settings dialog.
bool TevRunPlaceDialog(TevWindowHandle parent, std::string* roomName);
