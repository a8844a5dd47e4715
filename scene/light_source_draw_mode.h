#pragma once
// Placing a light or a camera with the mouse ("LS POINT", "LS DIRECTED",
// "LS CONE", "LS CAMERA"; "LS SETTINGS" and "LS CSET" run the light or the
// camera settings first and go on as "LS POINT" and "LS CAMERA"). A point
// light stands where it is clicked; the others are shown at the first
// click and placed at the second, keeping the direction of their settings
// unless Enter let the mouse turn them (Enter again holds the direction).
// Each placing is one undo step and moves the kind's number on.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_LIGHT_SOURCE_ENTITY;

enum : int {
  TEV_CMD_LIGHT_POINT = 1218,
  TEV_CMD_LIGHT_DIRECTED = 1146,
  TEV_CMD_LIGHT_SPOT = 1147,
  TEV_CMD_CAMERA = 1148,
  TEV_CMD_LIGHT_SETTINGS = 1149,
  TEV_CMD_CAMERA_SETTINGS = 1150,
};

class TEV_DRAW_LIGHT_SOURCE final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_LIGHT_SOURCE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_LIGHT_SOURCE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The light waiting for its place, or null.
  const TEV_LIGHT_SOURCE_ENTITY* Pending() const { return pending_.get(); }
  int Kind() const { return kind_; }
  bool TrackingDirection() const { return tracking_; }

 private:
  std::unique_ptr<TEV_LIGHT_SOURCE_ENTITY> pending_;
  int kind_ = 1;
  bool tracking_ = false;
};

// Registers the mode class with the mode factory.
void TevRegisterLightSourceDrawMode();
