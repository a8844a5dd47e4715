#pragma once
// Drawing a roof plane with the mouse ("RFPLN", "RFPLN SETTINGS" with the
// settings dialog first): two clicks give the reference line, the next
// ones the polygon, and a click near the polygon's first corner closes it
// and records the plane, on nodes at all its points, as one undo step. The
// angle is the settings bar box's. F9 takes back the last corner.
#include <memory>
#include <string>
#include <vector>

#include "stairs_roofs/roof_outline_mode.h"

class TEV_DRAW_ROOF_PLANE final : public TEV_ROOF_OUTLINE_MODE {
 public:
  TEV_DRAW_ROOF_PLANE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_ROOF_PLANE() override;

  void Begin() override;
  void FirstPoint() override;
  void NextPoint() override;
  void Cancel() override;
  void LocalUndo() override;
  void DrawFeedback() override;

  const std::vector<GeoPoint2>& PendingPolygon() const { return polygon_; }

 private:
  void Close();
  void Restart();

  GeoPoint2 referenceStart_{0, 0};
  GeoSegment2 reference_{};
  std::vector<GeoPoint2> polygon_;
};

// Registers the roof plane drawing mode with the mode factory (commands
// 1174 and 1175).
void TevRegisterRoofPlaneDrawMode();
