#pragma once
// Placing a stair with the mouse ("STAIR", and "STAIR SETTINGS" with the
// stair settings dialog first): the template of the type the settings
// name follows the cursor; S picks the next reference corner, X and Y
// mirror it, and a click places the stair with its edges as one undo step.
// A spiral takes two clicks, its centre and then its placement; Enter
// between them lets the mouse turn its start.
#include <string>

#include "stairs_roofs/stair_placement.h"
#include "stairs_roofs/stair_template.h"
#include "view/base_mode.h"

enum : int {
  TEV_CMD_STAIR = 1114,
  TEV_CMD_STAIR_EDIT = 1115,
  TEV_CMD_STAIR_SETTINGS = 1116,
  TEV_STAIR_CURSOR = 24370,
  TEV_STR_STAIR_PLACE = 22090,  // "Merdivenin yerleştirileceği noktayı verin."
};

class TEV_DRAW_STAIR final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_STAIR(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // What a click now would place, and the template it shows.
  const TevStairPlacement& Placement() const { return placement_; }
  const TevStairTemplate& Template() const { return template_; }
  bool Spiral() const { return spiral_; }
  int PlacementState() const { return pointCount; }

 private:
  void BuildTemplate();
  void DrawSpiral();

  TevStairPlacement placement_;
  TevStairTemplate template_;
  int type_ = 0;  // the stair type the settings name, 0 for none
  bool spiral_ = false;
  bool angleFollowsMouse_ = false;
  double spiralAngle_ = 0, spiralWidth_ = 0, innerRadius_ = 0, walkRadius_ = 0;
  double storyLanding_ = 0;  // the story landing's depth, 0 when it is off
  GeoPoint2 shown_{0, 0};    // where the preview stands as drawn
};

// Registers the stair modes with the mode factory (commands 1114 to 1116).
void TevRegisterStairModes();
