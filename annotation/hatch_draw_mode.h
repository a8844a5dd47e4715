#pragma once
// Drawing a hatch ("HATCH", "HATCH USER", "HATCH BITMAP", "HATCH
// SETTINGS"): a first click on a slab hatches the slab at once, holes and
// library objects left out; a first click elsewhere starts a polygon that
// each click extends and a click within the pick aperture of its first
// point closes once it has three points. Each hatch is one undo step, and
// the mode ends. F9 takes back the last point. A hatch still being drawn
// when the mode ends goes with the mode's open edit.
#include <cstdint>
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_HATCH_ENTITY;
class TevEditTransaction;

class TEV_DRAW_HATCH final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_HATCH(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_HATCH() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void LocalUndo() override;

  // The kind the new hatch gets (1, 22 or 23).
  int Kind() const { return kind_; }
  // The polygon in the making, or null.
  const TEV_HATCH_ENTITY* PendingHatch() const { return hatch_.get(); }

 private:
  void Close();

  std::unique_ptr<TevEditTransaction> edit_;
  std::unique_ptr<TEV_HATCH_ENTITY> hatch_;
  GeoPoint2 start_{0, 0};
  int kind_ = 1;
};

// Registers the mode with the mode factory (commands 1104 to 1107).
void TevRegisterHatchDrawMode();
