#pragma once
// Drawing a roof with the mouse ("ROOF", "ROOF SETTINGS" with the settings
// dialog first): a closed polygon of eave edges, counter-clockwise, each
// edge taking the slope the settings bar's box shows when its end is
// clicked. A click near the first corner closes the polygon exactly on it
// and records the generated roof as one undo step. F9 takes back the last
// edge.
#include <memory>
#include <string>

#include "stairs_roofs/roof_outline_mode.h"

class TEV_ROOF_ENTITY;

class TEV_DRAW_ROOF final : public TEV_ROOF_OUTLINE_MODE {
 public:
  TEV_DRAW_ROOF(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_ROOF() override;

  void Begin() override;
  void FirstPoint() override;
  void NextPoint() override;
  void Cancel() override;
  void LocalUndo() override;
  void DrawFeedback() override;

  // The roof in the making, or null.
  const TEV_ROOF_ENTITY* PendingRoof() const { return roof_.get(); }

 private:
  bool RetracesAnEdge(const GeoPoint2& end) const;
  bool EnoughCorners() const;
  void Close(double slope);

  std::unique_ptr<TEV_ROOF_ENTITY> roof_;
  GeoPoint2 first_{0, 0};
};

// Registers the roof drawing mode and the roof split with the mode factory
// (commands 1095, 1151 and 1182).
void TevRegisterRoofModes();
