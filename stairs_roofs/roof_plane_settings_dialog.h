#pragma once
// The roof plane settings: level, thickness, angle, colour, texture and
// whether the reference line shows, for new roof planes. The roof plane
// mode opens it for the defaults; the object edit opens it for a picked
// plane after storing the plane into the settings.
#include <array>
#include <cstdint>
#include <string>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_ROOF_PLANE_SETTINGS = 13260;
enum : int {
  TEV_IDC_ROOF_PLANE_ELEVATION = 101,  // m
  TEV_IDC_ROOF_PLANE_THICKNESS = 102,  // cm
  TEV_IDC_ROOF_PLANE_COLOR = 103,
  TEV_IDC_ROOF_PLANE_ANGLE = 105,      // degrees
  TEV_IDC_ROOF_PLANE_TEXTURE = 106,
  TEV_IDC_ROOF_PLANE_SHOW_REFERENCE = 108,
};

class CTevRoofPlaneSettingsDialog : public CTevDialog {
 public:
  explicit CTevRoofPlaneSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // Stores every value; a box that holds no number refuses OK with nothing
  // stored, and a zero thickness leaves the thickness as it was.
  void OnOK(TevDialogWindow& window) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  std::array<CTevEdit, 3> edits_;
  CTevColorButton colour_;
  CTevTextureButton texture_;
  uint8_t showReference_ = 0;
};

// Runs the dialog on the roof plane settings; true after OK.
bool TevRunRoofPlaneSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity,
                                   TevDrawing* drawing);
