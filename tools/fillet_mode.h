#pragma once
// Commands 1312 ("FILLET") and 1314 ("FILLET SETTINGS", the settings
// dialog first): two lines, arcs or circles picked; an arc of the fillet
// radius of the settings joins them, tangent to both, and the lines and
// arcs are cut or lengthened to its tangent points (circles stay). With
// radius 0 the objects are only brought to their common point. Where an
// arc or a circle takes part and the radius is not 0 (two circles
// excepted) the user chooses among the arcs that fit with a third click,
// the candidate under the cursor shown as it moves. One fillet per
// command, one undo step ("Fillet geri alındı."); a fillet that cannot be
// made changes nothing and ends the mode.
#include <string>

#include "tools/corner_mode.h"
#include "tools/fillet_curves.h"

enum : int {
  TEV_CMD_FILLET = 1312,
  TEV_CMD_FILLET_SETTINGS = 1314,
  TEV_STR_UNDO_FILLET = 3980,
};

class TEV_FILLET_MODE : public TEV_CORNER_MODE {
 public:
  TEV_FILLET_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  // With the third click awaited: the fillet for the cursor, previewed.
  void Track() override;
  // The pieces the objects would become and the fillet arc, inverted.
  void DrawFeedback() override;

  TevFilletPair Pair() const { return pair_; }
  double Radius() const { return radius_; }
  // The fillet as last computed.
  const TevCurveFillet& Fillet() const { return fillet_; }

 protected:
  void OnPair() override;
  void OnThirdClick() override;

 private:
  // The fillet with the point choosing the candidate; on failure its
  // prompt shown and false.
  bool Compute(const GeoPoint2& point);
  void Commit();

  TevFilletPair pair_ = TevFilletPair::None;
  double radius_ = 0;
  TevCurve firstCurve_, secondCurve_;  // the objects as picked, in the pair's order
  TevCurveFillet fillet_;
};

// Makes commands 1312 and 1314 start the mode.
void TevRegisterFilletMode();
