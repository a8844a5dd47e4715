#pragma once
// The settings of lights and cameras: the light record on template 10260
// (its title and its enabled controls by the light's kind) or the camera
// record on template 10270, whose light controls stay hidden. The record
// changes only on OK; an upward angle beyond plus or minus 90 degrees is
// passed over and the record keeps its own.
#include <array>
#include <cstdint>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_LIGHT_SETTINGS = 10260;
constexpr int TEV_DLG_CAMERA_SETTINGS = 10270;

enum : int {
  TEV_IDC_LIGHT_HEIGHT = 3001,
  TEV_IDC_LIGHT_UPWARD = 3002,
  TEV_IDC_LIGHT_NUMBER = 3003,
  TEV_IDC_LIGHT_ROLL = 3004,
  TEV_IDC_LIGHT_DRAWING_COLOR = 3005,
  TEV_IDC_LIGHT_COLOR = 3006,
  TEV_IDC_LIGHT_DAYTIME = 3007,
  TEV_IDC_LIGHT_DIRECTION = 3008,
  TEV_IDC_LIGHT_CONE = 3009,
  TEV_IDC_LIGHT_ATTENUATION = 3010,
  TEV_IDC_LIGHT_INTENSITY = 3011,
  TEV_IDC_LIGHT_TEXT_COLOR = 30029,
};

class CTevLightSourceSettingsDialog : public CTevDialog {
 public:
  // kind 1 to 3 edits the light record, 4 the camera record; the template
  // follows the kind.
  CTevLightSourceSettingsDialog(TevWindowHandle parent, int32_t kind);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnOK(TevDialogWindow& window) override;

  int32_t Kind() const { return kind_; }

 private:
  // Whether the control is one the kind fills and reads.
  bool Used(int id) const;

  int32_t kind_;
  std::array<CTevEdit, 8> edits_;
  CTevColorButton textColour_, drawingColour_, lightColour_;
};

// Runs the dialog for the kind; true after OK.
bool TevRunLightSourceSettingsDialog(TevWindowHandle parent, int32_t kind);
