#pragma once
// Straight members along a curve: an arc or a circle drawn as a chain of
// walls, beams or panels. The arc and circle entities hand their geometry
// here with the caller's edit, which makes the undo step and regenerates
// around the members; the caller deselects the curve, which stays.
#include <functional>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TevEditTransaction;

// The drawing window's commands that turn the selected arcs and circles
// into members. The record of the kind they make names its command
// (TevKindCode::convertCommand), so the window needs no kind of its own.
enum : int {
  TEV_CMD_CONVERT_TO_WALLS = 1160,
  TEV_CMD_CONVERT_TO_BEAMS = 1161,
  TEV_CMD_CONVERT_TO_PANELS = 1162,
};

// n members (kind 2 wall, 5 beam, 17 panel, with the current settings of
// the kind) from the arc's start angle to its end angle (degrees), end to
// end on shared nodes, added through the edit. Returns how many were
// made: 0, with nothing changed, for
// n < 1, a radius of no length or a kind that cannot be made.
int TevArcToMembers(const GeoArc& arc, TevEditTransaction& edit, int n, int kind);

// A closed chain of n members around the circle, the last one running back
// to the first point. Refused (0) below three members, which could not
// close a chain.
int TevCircleToMembers(const GeoPoint2& centre, double radius, TevEditTransaction& edit, int n, int kind);

// Makes n members of the kind (2 walls, 5 beams, 17 panels) along a
// selected arc or circle through the edit, which makes the whole
// conversion one undo step; the conversion of the curve kinds puts it in
// place.
using TevCurveToMembers = std::function<void(TevEditTransaction& edit, TEV_ENTITY& curve, int kind, int n)>;
void TevSetCurveToMembers(TevCurveToMembers converter);
