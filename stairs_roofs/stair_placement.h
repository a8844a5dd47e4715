#pragma once
// Places a new stair of the current stair settings in a drawing as the
// stair drawing mode does on its click, for the mode and for scripted
// placement: its nodes found or made at the template's corners, its edges,
// and the stair laid out, all recorded in the given edit.
#include "core/geometry2d.h"

class TEV_STAIR_ENTITY;
class TevDrawing;
class TevEditTransaction;

struct TevStairPlacement {
  GeoPoint2 at{0, 0};      // the placement point; the spiral's centre
  int referenceCorner = 0;  // the choice among the template's reference corners
  bool mirrorX = false;     // mirrored about the x axis (key X)
  bool mirrorY = false;     // mirrored about the y axis (key Y)
  double startAngle = 0;    // the spiral's start, degrees
};

// The new stair, or null when the settings name no type it can place.
TEV_STAIR_ENTITY* TevPlaceStair(TevEditTransaction& edit, const TevStairPlacement& placement);
