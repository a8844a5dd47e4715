#pragma once
// Drawing one circle with the mouse ("CIRCLE"): its centre, then a point on
// it. A second click on the centre is refused.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_CIRCLE_ENTITY;
class TevMemberDrawEdit;

class TEV_DRAW_CIRCLE final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_CIRCLE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_CIRCLE() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The circle in the rubber band, or null.
  const TEV_CIRCLE_ENTITY* PendingCircle() const { return circle_.get(); }

 private:
  // The edit of the circle, open from before its first click, so that a
  // cancel takes the centre's node.
  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_CIRCLE_ENTITY> circle_;
};

// Registers the circle drawing mode with the mode factory (command 1005).
void TevRegisterCircleDrawMode();
