#pragma once
// Where a point a mode gets is pulled to: node capture at every mouse move
// and click, and the object snaps at a click. The drawing window owns one
// over its drawing and its entity index; it holds the four object-snap
// switches and, in the formwork plan, the node points of the story below.
// Modes ask it through TEV_BASE_MODE::SnapPoint and ApplyObjectSnap
// (view/node_capture.cpp), which add what is the mode's: whether it
// captures at all, the points it collected, its type filter, and the
// cursor. The window captures at every mouse move (before the grid, the
// input bar's locks and ortho bind the point) and once at every click
// (after them, so a node beside a grid line or the ortho axis takes the
// click); the mode's click applies the object snap and captures nothing.
//
// Node capture (Capture), r the capture radius, a distance d counting as
// within r when d <= r + GeoTol(r):
// 1. the nearest visible node within r. The nodes near the point come from
//    the drawing's node index and are measured in list order; one becomes
//    the best when d <= best + GeoTol(best). So among equally near nodes the
//    last in list order wins, and since the tolerance chains, a node a hair
//    farther that comes later wins too: the answer is the one a walk of the
//    whole list gives;
// 2. with no node, the nearest reference point, the same way;
// 3. with neither, the nearest point the mode collected, the same way;
// 4. with nothing yet and column corners asked for, the nearest corner of a
//    column (strictly nearer replaces, so the first of equally near ones
//    stays) when strictly within r; columns of the skipped type give none;
// 5. the origin, when within r and no farther (with tolerance) than what
//    steps 1 to 3 found: it wins over an equally near node and over any
//    column corner.
//
// Object snaps (ObjectSnap), for the entity under the cursor at a click:
// the first switch on, in the order midpoint, intersection, nearest, end
// point. Midpoint, nearest and end point are the entity's own; they find or
// make a node at the point, which the click lands on. Intersection takes
// the crossing with another entity (those whose box meets the entity's,
// through the entity index) nearest the point, within five pick apertures.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
class TevEntityIndex;

// The object snaps; at most one is on.
enum : int { TEV_SNAP_MIDPOINT, TEV_SNAP_INTERSECTION, TEV_SNAP_ENDPOINT, TEV_SNAP_NEAREST, TEV_SNAP_COUNT };

// What a mode adds to a node capture.
struct TevCaptureAsk {
  double radius = 0;
  const std::vector<GeoPoint2>* collected = nullptr;  // the mode's own points, or none
  bool columnCorners = false;                         // the advanced capture
  int skipType = 0;                                   // columns of this type code give no corners
};

// Where a node capture puts the point.
struct TevCapture {
  GeoPoint2 point;            // the raw point when nothing lies within the radius
  bool found = false;         // a node, reference point, collected point or column corner (steps 1 to 4)
  bool columnCorner = false;  // a column corner, and the origin did not take over
  bool origin = false;        // the origin won
};

// What the object snap on does with a click's point.
struct TevObjectSnap {
  bool moved = false;        // the point goes to point
  GeoPoint2 point;
  TEV_NODE* node = nullptr;  // the node found or made there, by the entity's own snaps
  bool split = false;        // the entity is to be split at the node (midpoint, nearest)
};

class TevSnapper {
 public:
  TevSnapper(TevDrawing& drawing, TevEntityIndex& index) : drawing_(drawing), index_(index) {}

  // -- the object-snap switches
  bool On(int snap) const { return snap >= 0 && snap < TEV_SNAP_COUNT && on_[snap]; }
  bool AnyOn() const;
  // Flips one snap and shows its new state; switching one on switches the
  // others off.
  void Toggle(int snap);

  // In the formwork plan, the node points of the story below.
  std::vector<GeoPoint2>& ReferencePoints() { return referencePoints_; }

  // -- node capture
  TevCapture Capture(const GeoPoint2& raw, const TevCaptureAsk& ask);
  // The column corner nearest the point, when strictly within the radius.
  bool ColumnCorner(const GeoPoint2& raw, double radius, int skipType, GeoPoint2* corner) const;
  // How many captures ran: a click runs one.
  int Captures() const { return captures_; }

  // -- object snaps
  // A snap that finds nothing says so on the prompt line (the intersection
  // only when there is an entity).
  TevObjectSnap ObjectSnap(TEV_ENTITY* entity, const GeoPoint2& point, double aperture);
  // The crossing of the entity with another one nearest the point, when
  // within five apertures.
  bool Intersection(TEV_ENTITY& entity, const GeoPoint2& point, double aperture, GeoPoint2* crossing);

 private:
  bool NearestNode(const GeoPoint2& raw, double radius, double* best, GeoPoint2* found);
  // The entity's own snap of the kind (midpoint, nearest, end point) at
  // the point, and the node it found or made there.
  bool EntitySnap(TEV_ENTITY& entity, int snap, double aperture, GeoPoint2* point, TEV_NODE** node);

  TevDrawing& drawing_;
  TevEntityIndex& index_;
  bool on_[TEV_SNAP_COUNT] = {};
  std::vector<GeoPoint2> referencePoints_;
  int captures_ = 0;
  // Kept between calls: no allocation at a mouse move.
  std::vector<TEV_NODE*> near_;
  std::vector<GeoPoint2> crossings_;
};
