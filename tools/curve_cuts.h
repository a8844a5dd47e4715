#pragma once
// Where the trim, extend and break tools cut a line, arc or circle, as
// plain geometry on its curve (model/entity_intersect.h): the pieces that
// stay, or the lengthened curve. Lines are segments; arcs run
// counter-clockwise from start to end in degrees (the end may lie below
// the start for an arc through 0); a circle is an arc curve's centre and
// radius. Pieces are made by the caller (view/curve_pieces.h).
#include <vector>

#include "core/geometry2d.h"
#include "model/entity_intersect.h"

// The pieces left when the span under the pick is cut out between the
// cutting points around it (the object's own ends bound a line or arc).
// False, no pieces, when no span holds the pick: no cutting point, or a
// circle cut fewer than twice. A pick exactly on a cutting point takes the
// span that follows it. A piece of no length is left out: a line cut at
// its end keeps no stub there.
bool TevTrimCurve(const TevCurve& object, const std::vector<GeoPoint2>& cuts, const GeoPoint2& pick,
                  std::vector<TevCurve>* pieces);

// A line reaches at each end the nearest extension point beyond that end
// (an end without one stays), wherever the pick lies on it; an arc moves
// the end nearer the pick to the nearest point on that side. False when
// nothing is reached (no point, or no point on the arc's side).
bool TevExtendCurve(const TevCurve& object, const std::vector<GeoPoint2>& points, const GeoPoint2& pick,
                    TevCurve* extended);

enum class TevBreakResult {
  Broken,             // the pieces replace the object
  Unchanged,          // the points cover it whole, or meet at one of its ends
  SamePointOnCircle,  // two equal points cannot break a circle
};
// The pieces left when the part between the two points is taken out: of a
// line the part between their feet (clamped to its ends), of an arc or
// circle the counter-clockwise part from the first point's direction to
// the second's (clamped to an arc's ends). Two equal points split a line
// or an arc in two.
TevBreakResult TevBreakCurve(const TevCurve& object, const GeoPoint2& first, const GeoPoint2& second,
                             std::vector<TevCurve>* pieces);
