#pragma once
// The fillet of pairs with a circle or an arc: every arc of the radius
// that touches both (the candidates), the one nearest the user's point
// that the objects can be cut to without a kink, and the objects cut to
// its tangent points; with radius 0 the objects are only brought to a
// common point. Plain geometry: the fillet mode (tools/fillet_mode.h)
// makes the entities. Arcs are in degrees, counter-clockwise from start
// to end; circles are GeoArc centres and radii.
#include <vector>

#include "core/geometry2d.h"
#include "model/entity_intersect.h"

// The kinds of pairs, with the order the pair is put in: a circle before
// an arc or a line, a line before an arc; two of a kind in pick order.
enum class TevFilletPair {
  None = 0,
  Circles = 1,
  Arcs = 2,
  Lines = 3,
  CircleArc = 4,
  CircleLine = 5,
  LineArc = 6,
};
// The pair of two curve shapes; sets swap when the picks must change
// places to put the pair in its order.
TevFilletPair TevFilletPairOf(TevCurve::Shape first, TevCurve::Shape second, bool* swap);

enum : int {
  TEV_STR_FILLET_NO_FIT = 24370,     // "Fillet yarıçapı ile uygun birleştirim yapılamadı."
  TEV_STR_FILLET_NO_MEETING = 24380,  // "Sıfır olan fillet yarıçapı ile uygun birleştirim yapılamadı."
};

// Arcs of radius r touching both circles once each, per centre the arc
// from the touching point on the first to that on the second and its twin
// with the ends exchanged. Centres come from the distances (R1 ± r, R2 ±
// r) in the sign order (+,−), (−,+), (−,−), (+,+); a pair of distance
// circles that only touch gives one centre, never a pair of near copies.
std::vector<GeoArc> TevFilletCircleCandidates(const GeoArc& first, const GeoArc& second, double r);
// Arcs of radius r touching the circle and the line's infinite line: per
// centre the arc from the touching point on the circle to the foot on the
// line, and its twin.
std::vector<GeoArc> TevFilletLineCandidates(const GeoArc& circle, const GeoSegment2& line, double r);

// Cuts the arc piece to the fillet where it touches the fillet's start
// (atStart) or end, keeping the part that runs on from the fillet without
// a kink. False when nothing of the arc would be left.
bool TevTrimArcToFillet(GeoArc* arc, const GeoArc& fillet, bool atStart);
// Cuts or lengthens the line piece to the fillet's tangent point at its
// end (atEnd) or start: the piece from the tangent point to the line end
// on the side the fillet turns away from. False when neither end fits.
bool TevTrimLineToFillet(GeoSegment2* line, const GeoArc& fillet, bool atEnd);

// What the fillet of a pair makes: the pieces the objects become (a
// circle stays as it is), the fillet arc when there is one, whether the
// chosen candidate was one as built (startsAtFirst) and whether the user
// chooses the candidate with a third click.
struct TevCurveFillet {
  TevCurve first, second;
  bool hasArc = false;
  GeoArc arc{};
  bool startsAtFirst = true;
  bool thirdClick = false;
};
// The fillet of the pair (in its order, TevFilletPairOf) with the picks of
// its two objects, choosing among the candidates with the point. False on
// failure with *prompt the message to show, 0 for none.
bool TevFilletCurves(TevFilletPair pair, const TevCurve& first, const TevCurve& second, const GeoPoint2& firstPick,
                     const GeoPoint2& secondPick, const GeoPoint2& point, double radius, TevCurveFillet* out,
                     int* prompt);
