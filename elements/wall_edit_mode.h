#pragma once
// Editing walls together ("WALLEDIT"): each click picks a wall, or unpicks
// one picked before, and fixes by the clicked third which part of it stays
// when its angle or length changes; the right click opens the wall
// parameters dialog on the picked walls and ends the mode.
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "elements/wall_edit_dialog.h"
#include "view/base_mode.h"

// The part a click at the point fixes on the segment p0-p1: the middle
// third, the start's or the end's (a later match wins). A point near no
// third (off the axis by the thirds' ends) fixes the middle.
int32_t TevWallFixedPartAt(const GeoPoint2& p0, const GeoPoint2& p1, const GeoPoint2& click);

class TEV_WALL_EDIT_MODE final : public TEV_BASE_MODE {
 public:
  TEV_WALL_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_WALL_EDIT_MODE() override;

  void Begin() override;
  void FirstPoint() override;  // the pick
  void Track() override {}
  void NextPoint() override {}
  void RightButton() override;  // the dialog, then the end
  void Cancel() override;
  void DrawFeedback() override {}

  const std::vector<TevWallEditRecord>& Records() const { return records_; }

 private:
  // A click picks the wall under it or unpicks it, and fixes its part.
  void OnPick();
  // The right click: the dialog on the picked walls, then the end.
  void OnFinish();
  void Forget();

  std::vector<TevWallEditRecord> records_;
};

// Registers the mode with the mode factory (command 1094).
void TevRegisterWallEditMode();
