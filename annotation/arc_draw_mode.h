#pragma once
// Drawing one arc with the mouse, by its centre, a point giving radius and
// start angle and a direction giving the end angle ("ARC NORM"), or through
// three points: its two ends and then a point it passes through ("ARC 3P").
// Nothing is refused: collinear points keep the last arc that fitted.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_ARC_ENTITY;
class TevMemberDrawEdit;

class TEV_DRAW_ARC final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_ARC(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_ARC() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  bool CentreWay() const { return centreWay_; }
  // The arc in the rubber band, or null.
  const TEV_ARC_ENTITY* PendingArc() const { return arc_.get(); }

 private:
  void StartByCentre();
  void StartThroughPoints();
  void FixRadius();
  void FixEndAngle();
  void SecondPointOnArc();
  void ThirdPointOnArc();
  // A plus at a picked point in the selection colour, left until the
  // window is painted again.
  void DrawMarker(const GeoPoint2& point);
  void Commit();

  // The edit of the arc, open from before its first click, so that a
  // cancel takes the nodes its clicks made.
  std::unique_ptr<TevMemberDrawEdit> edit_;
  std::unique_ptr<TEV_ARC_ENTITY> arc_;
  bool centreWay_ = true;
  GeoPoint2 first_{0, 0};
  GeoPoint2 second_{0, 0};
};

// Registers the arc drawing mode with the mode factory (commands 1006 and
// 1219).
void TevRegisterArcDrawMode();
