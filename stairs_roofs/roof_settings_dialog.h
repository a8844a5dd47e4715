#pragma once
// The roof settings: level, thickness, eave overhang, colours, textures
// and the gutter of new roofs. The roof mode opens it for the defaults;
// the object edit opens it for a picked roof after storing the roof into
// the settings.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_ROOF_SETTINGS = 10380;
enum : int {
  TEV_IDC_ROOF_THICKNESS = 100,     // cm
  TEV_IDC_ROOF_ELEVATION = 101,     // m
  TEV_IDC_ROOF_TEXTURE = 102,
  TEV_IDC_ROOF_COLOR = 103,
  TEV_IDC_ROOF_HAS_GUTTER = 104,
  TEV_IDC_ROOF_OVERHANG = 105,      // m
  TEV_IDC_ROOF_GUTTER_WIDTH = 106,  // cm
  TEV_IDC_ROOF_GUTTER_DEPTH = 107,  // cm
  TEV_IDC_ROOF_GUTTER_COLOR = 108,
  TEV_IDC_ROOF_GUTTER_TEXTURE = 109,
};

class CTevRoofSettingsDialog : public CTevDialog {
 public:
  explicit CTevRoofSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // Stores every value; a box that holds no number refuses OK with nothing
  // stored, and a zero thickness or gutter size leaves that field as it was.
  void OnOK(TevDialogWindow& window) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  std::array<CTevEdit, 5> edits_;
  CTevColorButton colour_, gutterColour_;
  CTevTextureButton texture_, gutterTexture_;
  uint8_t gutter_ = 0;
};

// Runs the dialog on the roof settings; true after OK.
bool TevRunRoofSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing);
