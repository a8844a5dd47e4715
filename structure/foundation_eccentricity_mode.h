#pragma once
// Setting the eccentricity of continuous foundations: the user selects
// foundations and gives a line by two points; each selected foundation's
// axis ends move from their nodes perpendicularly onto that line, so its
// axis lies on the line while it stays on its nodes. One undo step takes
// the whole change back.
#include <string>
#include <vector>

#include "view/base_mode.h"

class TEV_SET_FOUND_DISPS final : public TEV_BASE_MODE {
 public:
  TEV_SET_FOUND_DISPS(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void OnSelectionDone() override;

  // The foundations the selection ended with, in the drawing's order.
  const std::vector<TEV_ENTITY*>& Chosen() const { return chosen_; }

 private:
  // The second point: every chosen foundation goes onto the line A-B.
  void MoveOntoLine();

  std::vector<TEV_ENTITY*> chosen_;
  GeoPoint2 first_{0, 0};   // A
  GeoPoint2 second_{0, 0};  // B
};

// The end offsets that put a member's axis ends, from nodes n0 and n1, on
// the feet of their perpendiculars onto the line through a and b (a != b).
struct TevFoundationEndShift {
  GeoPoint2 delta[2];
};
TevFoundationEndShift TevFoundationShiftOntoLine(const GeoPoint2& n0, const GeoPoint2& n1, const GeoPoint2& a,
                                                 const GeoPoint2& b);

// Registers the mode with the mode factory (command 1284).
void TevRegisterFoundationEccentricityMode();
