#pragma once
// The wall parameters dialog of the wall edit: angle, length, thickness,
// height, plaster, colour and hatch applied together to every picked wall,
// each only when its box is ticked. OK changes the walls in the order they
// were picked, in one edit transaction: one undo step for them all.
#include <array>
#include <cstdint>
#include <vector>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/pattern_button.h"
#include "core/tev_dialog.h"

class CTevGraphWindow;
class TEV_NODE;
class TEV_WALL_ENTITY;
class TevEditTransaction;

constexpr int TEV_DLG_WALL_EDIT = 10540;
enum : int {
  TEV_IDC_WALL_EDIT_LENGTH = 20000,
  TEV_IDC_WALL_EDIT_APPLY_ANGLE = 20010,
  TEV_IDC_WALL_EDIT_APPLY_LENGTH = 20020,
  TEV_IDC_WALL_EDIT_APPLY_THICKNESS = 20030,
  TEV_IDC_WALL_EDIT_APPLY_HEIGHT = 20040,
  TEV_IDC_WALL_EDIT_APPLY_PLASTER = 20050,
  TEV_IDC_WALL_EDIT_HATCH = 20060,
  TEV_IDC_WALL_EDIT_APPLY_COLOR = 20070,
  TEV_IDC_WALL_EDIT_APPLY_HATCH = 20080,
  TEV_IDC_WALL_EDIT_ANGLE = 20090,
  TEV_IDC_WALL_EDIT_THICKNESS = 20100,
  TEV_IDC_WALL_EDIT_HEIGHT = 20110,
  TEV_IDC_WALL_EDIT_COLOR = 20120,
  TEV_IDC_WALL_EDIT_PLASTER_NONE = 20130,
  TEV_IDC_WALL_EDIT_PLASTER_ALL = 20140,
  TEV_IDC_WALL_EDIT_PLASTER_PLASTERED = 20150,
  TEV_IDC_WALL_EDIT_PLASTER_THICKNESS = 20160,
};

// The part of a wall that stays where it is when its angle or length
// changes.
enum TevWallFixedPart : int32_t {
  TEV_WALL_FIXED_START = 0,
  TEV_WALL_FIXED_END = 1,
  TEV_WALL_FIXED_MIDDLE = 2,
};

// A picked wall: by handle, with its angle and length when picked.
struct TevWallEditRecord {
  int32_t fixedPart = TEV_WALL_FIXED_MIDDLE;
  int32_t wall = 0;
  double angle = 0;   // degrees; follows an angle change
  double length = 0;  // metres; a length change leaves it
};

class CTevWallEditDialog : public CTevDialog {
 public:
  // The records belong to the mode; the dialog updates their angles.
  CTevWallEditDialog(CTevGraphWindow& window, std::vector<TevWallEditRecord>& records);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  // A value box: its apply box, its edit, what it takes and the value
  // shown at the start.
  struct ValueBox {
    int apply, edit;
    TevNumberRange range = {};
    double start = 0;
    bool on = false;
  };
  TEV_WALL_ENTITY* WallOf(const TevWallEditRecord& record) const;
  void ToggleValue(ValueBox& box);
  void ToggleColour();
  void ToggleHatch();
  void ChooseColour();
  void ChooseHatch();
  void ChoosePlasterAll();
  // Checks the one plaster radio.
  void ShowPlasterChoice(int id);
  // Reads the ticked values; false when a box was refused.
  bool ReadValues();
  // The changes OK makes to one wall, noted in the edit before they are made.
  void ApplyTo(TevEditTransaction& edit, TevWallEditRecord& record, TEV_WALL_ENTITY& wall);
  void SetWallAngle(TevEditTransaction& edit, TevWallEditRecord& record, double degrees);
  void SetWallLength(TevEditTransaction& edit, TevWallEditRecord& record, double metres);
  void SetWallThickness(TEV_WALL_ENTITY& wall, double metres);
  void SetWallPlaster(TEV_WALL_ENTITY& wall, double metres);
  void PlaceNodes(TevEditTransaction& edit, TEV_WALL_ENTITY& wall, double length, double radians,
                  int32_t fixedPart);
  int PlasterChoice() const;

  CTevGraphWindow& view_;
  std::vector<TevWallEditRecord>& records_;
  ValueBox* Box(int id);

  ValueBox angle_{TEV_IDC_WALL_EDIT_APPLY_ANGLE, TEV_IDC_WALL_EDIT_ANGLE};
  // A length within the drawing, not below zero (zero leaves the ends
  // alone); a thickness and a height more than zero and no further than
  // the analyses take.
  ValueBox length_{TEV_IDC_WALL_EDIT_APPLY_LENGTH, TEV_IDC_WALL_EDIT_LENGTH, {0, TEV_DRAWING_RANGE}};
  static constexpr TevNumberRange kSizeRange = TevSizeRange(TEV_MODEL_SIZE_LIMIT);
  ValueBox thickness_{TEV_IDC_WALL_EDIT_APPLY_THICKNESS, TEV_IDC_WALL_EDIT_THICKNESS, kSizeRange};
  ValueBox height_{TEV_IDC_WALL_EDIT_APPLY_HEIGHT, TEV_IDC_WALL_EDIT_HEIGHT, kSizeRange};
  ValueBox plaster_{TEV_IDC_WALL_EDIT_APPLY_PLASTER, TEV_IDC_WALL_EDIT_PLASTER_THICKNESS};
  std::array<CTevEdit, 5> edits_;
  CTevColorButton colourButton_;
  CTevPatternButton patternButton_;
  bool colourOn_ = false, hatchOn_ = false;
  int32_t startColour_ = 0, startPattern_ = 0, startHatchColour_ = 0, startHatchBackground_ = 0;
  int32_t colour_ = 0, pattern_ = 0, hatchColour_ = 0, hatchBackground_ = 0;
  uint8_t lastPlaster_ = 0;  // 1: no plaster, 0: the plastered walls only
  double values_[5] = {};    // angle, length, thickness, height, plaster as read
};
