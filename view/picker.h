#pragma once
// What lies under the cursor: the entity a click or a resting mouse means,
// and the node a node edit takes. The drawing window owns one over its
// drawing and its entity index; modes reach it through the window
// (CTevGraphWindow::PickEntityAt and PickNodeAt pass the window's pick
// aperture, in world units).
//
// Both picks look only near the point, through the drawing's indexes (the
// entity index by boxes, the node index by position), and give what a walk
// of the whole list in order gave:
// - an entity is a candidate when it is shown (not hidden in the working
//   mode, its layer on, not carried by a move), its box widened by the
//   aperture holds the point strictly, and it lies within the aperture;
//   the highest pick priority (TevEntityKindGroup) wins however near the
//   others are, among equals the nearest, and a tie (within the tolerance
//   of the distance) goes to the later in list order;
// - a node is a candidate when something attached to it can move (not all
//   of it fixed) and it lies within the aperture; the nearest wins, and an
//   exact tie goes to the later in list order.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
class TevEntityIndex;

class TevPicker {
 public:
  TevPicker(TevDrawing& drawing, TevEntityIndex& index) : drawing_(drawing), index_(index) {}

  // Shown, so it may be picked or selected: not hidden in the working mode
  // and on a layer that is on.
  bool Pickable(const TEV_ENTITY& entity) const;
  // The entity under the point; typeCodes, when given, are the only types
  // looked at. Null when none lies within the aperture.
  TEV_ENTITY* EntityAt(const GeoPoint2& point, double aperture, const std::vector<int>& typeCodes = {});
  TEV_NODE* NodeAt(const GeoPoint2& point, double aperture);

 private:
  TevDrawing& drawing_;
  TevEntityIndex& index_;
  std::vector<TEV_NODE*> near_;  // kept between picks: no allocation per pick
};
