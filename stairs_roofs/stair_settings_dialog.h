#pragma once
// The stair settings: the type the next stair takes with the sizes of
// each type's template, the spiral, colours, railings, step numbers,
// textures and the rules of a comfortable stair, on three pages. Sizes are
// shown in metres as stored, the rule lengths in centimetres.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/tab_control.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_STAIR_SETTINGS = 10430;
enum : int {
  TEV_IDC_STAIR_TYPE1 = 10180,
  TEV_IDC_STAIR_TYPE2 = 10170,
  TEV_IDC_STAIR_TYPE3 = 10130,
  TEV_IDC_STAIR_SPIRAL = 10240,
  TEV_IDC_STAIR_SIMPLE = 10050,
  TEV_IDC_STAIR_ADVANCED = 10060,
  TEV_IDC_STAIR_STORY_LANDING = 10090,
  TEV_IDC_STAIR_QUADRILATERAL = 10250,
  TEV_IDC_STAIR_INNER_RAILING = 10320,
  TEV_IDC_STAIR_OUTER_RAILING = 10330,
  TEV_IDC_STAIR_JOIN_LAST_STEP = 10290,
  TEV_IDC_STAIR_STEP_COLOR1 = 10470,
  TEV_IDC_STAIR_STEP_COLOR2 = 10480,
  TEV_IDC_STAIR_OUTLINE_COLOR = 10490,
  TEV_IDC_STAIR_NUMBER_COLOR = 10500,
  TEV_IDC_STAIR_NUMBER_FONT = 10540,
  TEV_IDC_STAIR_SURFACE_TEXTURE = 10430,
  TEV_IDC_STAIR_RAILING_TEXTURE = 10440,
  TEV_IDC_STAIR_SPIRAL_ANGLE = 10230,
  TEV_IDC_STAIR_SLAB_THICKNESS = 10280,
  TEV_IDC_STAIR_IDEAL_SLOPE = 10590,
  TEV_IDC_STAIR_IDEAL_RISER = 10580,  // cm
  TEV_IDC_STAIR_IDEAL_TREAD = 10570,  // cm
};

class CTevStairSettingsDialog : public CTevDialog {
 public:
  explicit CTevStairSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // A type or node-dependency radio clicked is the only one checked in
  // its group.
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Stores every box; a size typed as 0 keeps the size it had, and a box
  // that holds no number refuses OK with nothing stored.
  void OnOK(TevDialogWindow& window) override;

  // The page the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

 protected:
  void DoDataExchange(bool save) override;

 private:
  std::array<CTevEdit, 37> edits_;
  std::array<CTevColorButton, 4> colours_;
  CTevFontButton font_;
  CTevTextureButton surface_, railing_;
  CTevTabControl tabs_;
  // The check boxes' bytes between the record and the controls.
  uint8_t storyLanding_ = 0, quadrilateral_ = 0, inner_ = 0, outer_ = 0;
};

// Runs the dialog on the stair settings; true after OK.
bool TevRunStairSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing);
