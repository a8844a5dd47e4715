#pragma once
// What the coordinate input bar has fixed for a drawing window: the X, Y,
// L (length) and A (angle) values typed and locked, the local switches and
// the reference point they are measured from. Each drawing window keeps one,
// so switching windows shows the other window's locks; the cursor tracking
// of the modes reads it to bind the cursor point.
#include "core/geometry2d.h"

enum TevInputBox : int { TEV_INPUT_X, TEV_INPUT_Y, TEV_INPUT_L, TEV_INPUT_A, TEV_INPUT_BOXES };

// Through the keyboard at most two boxes are locked at a time.
constexpr int TEV_MAX_INPUT_LOCKS = 2;

struct TevInputLocks {
  bool locked[TEV_INPUT_BOXES] = {};
  // Metres for X, Y and L (centimetres typed are stored in metres), degrees for A.
  double value[TEV_INPUT_BOXES] = {};
  bool localX = false, localY = false;  // X (Y) measured from the reference point
  int lockedCount = 0;
  bool parallelReference = false, perpendicularReference = false;
  GeoPoint2 reference{0, 0};
  double axisAngle = 0;  // the local axis angle A is measured from, degrees
  bool centimetres = false;
};

// After a mode ends: X, Y and L unlocked; A stays locked only while a
// parallel or perpendicular reference holds it.
void TevResetInputLocks(TevInputLocks& locks);

// The cursor point bound by the locks: a locked X or Y replaces its
// coordinate, a locked L keeps the point that far from the reference, a
// locked A on the ray from the reference at that angle. Unlocked
// coordinates follow the cursor.
GeoPoint2 TevApplyInputLocks(const TevInputLocks& locks, const GeoPoint2& cursor);
