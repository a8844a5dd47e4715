#pragma once
// Drawing a roof plane with the mouse ("RFPLN", "RFPLN SETTINGS" with the
// settings dialog first): two clicks give the reference line, the next
// ones the polygon, and a click near the polygon's first corner closes it
// and records the plane, on nodes at all its points, as one undo step. The
// angle is the settings bar box's. F9 takes back the last corner.
#include <memory>
#include <string>
#include <vector>

#include "view/base_mode.h"

class CTevTextGadget;

class TEV_DRAW_ROOF_PLANE final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_ROOF_PLANE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_ROOF_PLANE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void LocalUndo() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void FillSettingsBar() override;
  // The angle box's edits: text that is no number is refused and the box
  // shows the angle in force again.
  void OnCommand(int command) override;

  const std::vector<GeoPoint2>& PendingPolygon() const { return polygon_; }

 private:
  double NextAngle();
  void Close();
  void Restart();

  std::shared_ptr<CTevTextGadget> label_;
  GeoPoint2 referenceStart_{0, 0};
  GeoSegment2 reference_{};
  GeoPoint2 previous_{0, 0};
  // Where the rubber band ends as drawn: the erase draws it there again,
  // wherever the mouse went since.
  GeoPoint2 bandEnd_{0, 0};
  std::vector<GeoPoint2> polygon_;
};

// Registers the roof plane drawing mode with the mode factory (commands
// 1174 and 1175).
void TevRegisterRoofPlaneDrawMode();
