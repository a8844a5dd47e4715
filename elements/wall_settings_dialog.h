#pragma once
// The wall settings: the values every new wall takes (thickness, height,
// unit weight, elevation, colours, hatch, reference line, plaster, texture
// and the extra elevations of its four corners), on two tabs. The drawing
// modes open it for the defaults; the object edit opens it for a picked
// wall after copying the wall into the settings.
//
// The reference line is where the axis of a new wall lies: on its upper
// face, its lower face, its middle or at a given distance from the upper
// face, which may not exceed the thickness.
#include <array>
#include <cstdint>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/pattern_button.h"
#include "controls/tab_control.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"

class TEV_ENTITY;
class TevDrawing;

constexpr int TEV_DLG_WALL_SETTINGS = 10530;
enum : int {
  TEV_IDC_WALL_REF_GIVEN = 10000,
  TEV_IDC_WALL_OFFSET = 10010,
  TEV_IDC_WALL_PLASTER_COLOR = 10020,
  TEV_IDC_WALL_TEXTURE = 10030,
  TEV_IDC_WALL_ELEVATION = 10040,
  TEV_IDC_WALL_COLOR = 10050,
  TEV_IDC_WALL_REF_MIDDLE = 10060,
  TEV_IDC_WALL_REF_LOWER = 10070,
  TEV_IDC_WALL_REF_UPPER = 10080,
  TEV_IDC_WALL_HEIGHT = 10100,
  TEV_IDC_WALL_THICKNESS = 10110,
  TEV_IDC_WALL_PLASTER_THICKNESS = 10120,
  TEV_IDC_WALL_PLASTER = 10130,
  TEV_IDC_WALL_HATCH = 10140,
  TEV_IDC_WALL_RIGHT_TOP = 10150,
  TEV_IDC_WALL_LEFT_BOTTOM = 10160,
  TEV_IDC_WALL_RIGHT_BOTTOM = 10170,
  TEV_IDC_WALL_LEFT_TOP = 10180,
  TEV_IDC_WALL_WEIGHT = 10190,
  TEV_IDC_WALL_OFFSETS_PICTURE = 12301,
};
constexpr int TEV_STR_WALL_OFFSET_TOO_LARGE = 20170;

// Where the axis of a new wall lies.
enum TevWallReference : int {
  TEV_WALL_REF_UPPER = 0,   // R = 0
  TEV_WALL_REF_LOWER = 1,   // R = T
  TEV_WALL_REF_MIDDLE = 2,  // R = T / 2
  TEV_WALL_REF_GIVEN = 3,   // R typed
};

// The reference choice a stored offset R of a wall of thickness T shows.
TevWallReference TevWallReferenceOf(double offset, double thickness);

class CTevWallSettingsDialog : public CTevDialog {
 public:
  explicit CTevWallSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  // Refuses a box that holds no number, an empty thickness, height, unit
  // weight or given offset, and an offset larger than the thickness
  // (message 20170): the dialog stays open and the settings untouched;
  // else stores every value.
  void OnOK(TevDialogWindow& window) override;

  // The tab the dialog opens on (kept between runs).
  static int32_t& SelectedTab();

  TevWallReference Reference() const { return reference_; }
  double Thickness() const { return thickness_; }
  double Offset() const { return offset_; }
  const CTevPatternButton& PatternButton() const { return pattern_; }

 private:
  // Reads the thickness, sets the offset by the reference choice and shows
  // it; the pattern the user chose stays.
  void RefreshReference();
  void ShowReference();
  void SetDouble(int id, double value);

  CTevColorButton colour_;
  CTevColorButton plasterColour_;
  CTevPatternButton pattern_;
  CTevTextureButton texture_;
  std::array<CTevEdit, 10> edits_;
  CTevTabControl tabs_;
  double thickness_ = 0;
  double offset_ = 0;
  TevWallReference reference_ = TEV_WALL_REF_UPPER;
  bool filling_ = false;
};

// Runs the dialog over the current wall settings; true after OK. A wall
// has no name of its own here, and the dialog is the same for every wall,
// so the name, entity and drawing are not used.
bool TevRunWallSettingsDialog(TevWindowHandle parent, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing);
