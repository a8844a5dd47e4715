#pragma once
// Editing the stairs selected in a window ("STAIR EDIT", command 1115):
// each in turn in the stair edit dialog, which shows its steps, their
// comfort beside the settings' standard values, and lets its riser or
// tread, walking-line offset, levels, colours, railings, textures, spiral
// angle and step numbers be changed. The stairs confirmed with OK change
// as one undo step with their edges.
#include <array>
#include <string>

#include "controls/color_button.h"
#include "controls/font_button.h"
#include "controls/number_edit.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"
#include "view/base_mode.h"

class TEV_STAIR_ENTITY;

constexpr int TEV_DLG_STAIR_EDIT = 10480;
enum : int {
  TEV_IDC_SE_WINDER_START = 11000,
  TEV_IDC_SE_WINDER_END = 11001,
  TEV_IDC_SE_OFFSET = 11002,    // cm
  TEV_IDC_SE_RISER = 11003,     // cm
  TEV_IDC_SE_TREAD = 11004,     // cm
  TEV_IDC_SE_STEP_LENGTH = 11005,
  TEV_IDC_SE_COMFORT = 11006,
  TEV_IDC_SE_SAFETY = 11007,
  TEV_IDC_SE_BOTTOM = 11008,
  TEV_IDC_SE_TOP = 11009,
  TEV_IDC_SE_SLOPE = 11010,
  TEV_IDC_SE_STD_STEP_LENGTH = 11011,
  TEV_IDC_SE_STD_COMFORT = 11012,
  TEV_IDC_SE_STD_SLOPE = 11013,
  TEV_IDC_SE_STEPS = 11014,
  TEV_IDC_SE_STD_SAFETY = 11015,
  TEV_IDC_SE_WALK_LENGTH = 11016,
  TEV_IDC_SE_RISER_MODE = 11017,
  TEV_IDC_SE_TREAD_MODE = 11018,
  TEV_IDC_SE_OFFSET_TYPED = 11019,
  TEV_IDC_SE_TOP_FOLLOWS = 11020,
  TEV_IDC_SE_SURFACE_TEXTURE = 11021,
  TEV_IDC_SE_RAILING_TEXTURE = 11022,
  TEV_IDC_SE_INNER_RAILING = 11023,
  TEV_IDC_SE_OUTER_RAILING = 11024,
  TEV_IDC_SE_SPIRAL_ANGLE = 11025,
  TEV_IDC_SE_STEP_COLOR1 = 11026,
  TEV_IDC_SE_STEP_COLOR2 = 11027,
  TEV_IDC_SE_OUTLINE_COLOR = 11028,
  TEV_IDC_SE_NUMBER_COLOR = 11029,
  TEV_IDC_SE_NUMBER_X = 11031,
  TEV_IDC_SE_NUMBER_Y = 11032,
  TEV_IDC_SE_NUMBER_HEIGHT = 11034,
  TEV_IDC_SE_NUMBER_FONT = 11035,
  TEV_STR_NO_STAIR_SELECTED = 22860,  // "Seçili merdiven bulunamadı."
};

class CTevStairEditDialog : public CTevDialog {
 public:
  CTevStairEditDialog(TevWindowHandle parent, TEV_STAIR_ENTITY& stair);

  void OnInitDialog(TevDialogWindow& window) override;
  // The riser and tread boxes recompute the other value as they change;
  // the check boxes switch which of the two is typed.
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Stores the edits into the stair and lays it out again. A riser or
  // tread that gives no step, or more steps than a stair may have, is
  // refused with a message and nothing is stored.
  void OnOK(TevDialogWindow& window) override;
  // The other of riser and tread, the step count and the comfort values
  // from the typed one, the rise and the walking line's length.
  void Recompute();

 protected:
  void DoDataExchange(bool save) override;

 private:
  // The step count a riser (riser mode) or tread in cm gives.
  int StepsOf(double typed) const;

  TEV_STAIR_ENTITY& stair_;
  std::array<CTevEdit, 16> edits_;
  std::array<CTevColorButton, 4> colours_;
  CTevFontButton font_;
  CTevTextureButton surface_, railing_;
  bool riserMode_ = false;
  bool updating_ = false;  // recomputation on; off while the boxes are filled
  uint8_t riserCheck_ = 0, treadCheck_ = 0, offsetCheck_ = 0;
  uint8_t topFollows_ = 0, inner_ = 0, outer_ = 0;
};

class TEV_STAIR_EDIT_MODE final : public TEV_BASE_MODE {
 public:
  TEV_STAIR_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword);
  void Begin() override;
};

// Registers the stair edit mode with the mode factory.
void TevRegisterStairEditMode();
