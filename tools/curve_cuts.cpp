/*
 * Computes what is left of a line, circle or arc after a trim or break, and how far a line or arc
 * reaches after an extension. The three public functions choose a helper by the curve's shape; the
 * helpers work on geometry alone and hand back new curves, leaving any change of a drawing to the
 * caller. The trims and the line extension share one method: gather the points without duplicates,
 * sort them along the curve and find the span that holds a given point. Angles are in degrees, and
 * arcs run from start to end with rising angle, possibly through 0.
 */
#include "tools/curve_cuts.h"

#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/curve_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_projection.h"
#include "core/point_sort.h"
#include "view/curve_pieces.h"

namespace {

constexpr double kCutDegreesToRadians = 0.01745329252;

GeoPoint2 CutPointAt(const GeoArc& arc, double degrees) {
  const double a = degrees * kCutDegreesToRadians;
  return {arc.cx + arc.radius * std::cos(a), arc.cy + arc.radius * std::sin(a)};
}

double CutAngleOf(const GeoArc& arc, const GeoPoint2& p) { return TevLineAngle(arc.cx, arc.cy, p.x, p.y); }

// The direction of a break point from the centre; 0 for a point on it.
double BreakAngleOf(const GeoArc& arc, const GeoPoint2& p) {
  if (GeoTolEqual(p.x, arc.cx) && GeoTolEqual(p.y, arc.cy)) return 0;
  return CutAngleOf(arc, p);
}

int CountOf(const std::vector<GeoPoint2>& points) { return static_cast<int>(points.size()); }

// Removes the span under the pick. On a line from x = 0 to 10 with cuts at 3 and 7 and a pick at
// 5, the span 3 to 7 goes, and the pieces from 0 to 3 and from 10 to 7 remain.
bool TrimLine(const GeoSegment2& line, const std::vector<GeoPoint2>& cuts, GeoPoint2 pick,
              std::vector<TevCurve>* pieces) {
  std::vector<GeoPoint2> points{line.p1, line.p2};
  for (const GeoPoint2& p : cuts) TevAddUniquePoint(p, points);
  const int count = CountOf(points);
  // Only the line's own ends are there: no cut was given, or each one fell on an end and was
  // dropped as a duplicate.
  if (count == 2) return false;
  TevSortPoints(points.data(), count);
  const GeoPoint2 first = points.front(), last = points.back();
  // The pick is rarely exactly on the line, and the box of a level or upright span has no
  // thickness, so the pick is projected before the box test.
  TevProjectPointOnSegment(&pick, line);
  int found = -1;
  // Of two spans meeting at a pick on a cutting point, the later wins.
  for (int i = 0; i + 1 < count; ++i)
    if (GeoPointInSegmentBox({points[i], points[i + 1]}, pick)) found = i;
  if (found < 0) return false;
  const GeoPoint2 a = points[found], b = points[found + 1];
  // A span that reaches an end of the line leaves no piece on that side. At least one piece
  // remains, because with three or more points a span cannot reach both ends.
  if (!GeoPointsEqual2(a, first)) pieces->push_back(TevLinePiece(first, a));
  if (!GeoPointsEqual2(b, last)) pieces->push_back(TevLinePiece(last, b));
  return true;
}

bool TrimCircle(const GeoArc& circle, const std::vector<GeoPoint2>& cuts, const GeoPoint2& pick,
                std::vector<TevCurve>* pieces) {
  std::vector<GeoPoint2> points;
  for (const GeoPoint2& p : cuts) TevAddUniquePoint(p, points);
  const int count = CountOf(points);
  if (count < 2) return false;  // a tangent or one crossing cannot cut a circle
  const GeoPoint2 centre{circle.cx, circle.cy};
  // Once sorted by angle, neighbouring points bound the spans, and the index modulo count closes
  // the ring from the last point back to the first. With points at 30, 120 and 250 and a pick at
  // 60, the span 30 to 120 goes and one arc from 120 through 0 to 30 remains.
  TevSortPointsByAngle(centre, points.data(), count);
  const double a = CutAngleOf(circle, pick);
  int found = -1;
  for (int i = 0; i < count; ++i)
    if (TevAngleInArcEx(CutAngleOf(circle, points[i]), CutAngleOf(circle, points[(i + 1) % count]), a)) found = i;
  if (found < 0) return false;
  // The circle less the span picked: from the point after it round to the
  // point before it.
  pieces->push_back(TevArcPiece(circle, CutAngleOf(circle, points[(found + 1) % count]),
                             CutAngleOf(circle, points[found])));
  return true;
}

bool TrimArc(const GeoArc& arc, const std::vector<GeoPoint2>& cuts, const GeoPoint2& pick,
             std::vector<TevCurve>* pieces) {
  const GeoPoint2 s = CutPointAt(arc, arc.start), e = CutPointAt(arc, arc.end);
  // The arc's ends join the cuts, so the outermost spans are bounded as well. For an arc from 0 to
  // 180 cut at 60 and 120, a pick at 90 leaves 0 to 60 and 120 to 180.
  std::vector<GeoPoint2> points{s, e};
  for (const GeoPoint2& p : cuts) TevAddUniquePoint(p, points);
  const int count = CountOf(points);
  if (count == 2) return false;
  TevSortPointsByAngle({arc.cx, arc.cy}, points.data(), count);
  const double a = CutAngleOf(arc, pick);
  int found = -1;
  for (int i = 0; i < count; ++i) {
    // The span from the end round to the start is the arc's gap: a pick
    // beside an end that falls into it takes nothing.
    if (GeoPointsEqual2(points[i], e) && GeoPointsEqual2(points[(i + 1) % count], s)) continue;
    if (TevAngleInArcEx(CutAngleOf(arc, points[i]), CutAngleOf(arc, points[(i + 1) % count]), a)) found = i;
  }
  if (found < 0) return false;
  const GeoPoint2 from = points[found], to = points[(found + 1) % count];
  // The outer ends reuse arc.start and arc.end as stored, so an end that is not cut does not drift
  // through a conversion to a point and back.
  if (!GeoPointsEqual2(from, s)) pieces->push_back(TevArcPiece(arc, arc.start, CutAngleOf(arc, from)));
  if (!GeoPointsEqual2(to, e)) pieces->push_back(TevArcPiece(arc, CutAngleOf(arc, to), arc.end));
  return true;
}

// Moves both ends in one call, each to the next reached point beyond it; an end with none stays.
// For a line from x = 2 to 4 with points at 0, 9 and 12, the sorted list is 0, 2, 4, 9, 12, and
// the result runs from 0 to 9.
bool ExtendLine(const GeoSegment2& line, const std::vector<GeoPoint2>& reached, TevCurve* extended) {
  std::vector<GeoPoint2> points{line.p1, line.p2};
  for (const GeoPoint2& p : reached) TevAddUniquePoint(p, points);
  const int count = CountOf(points);
  if (count == 2) return false;
  TevSortPoints(points.data(), count);
  // The middle of the old line lies within it, so it identifies the span to grow outwards from.
  const GeoPoint2 middle{(line.p1.x + line.p2.x) / 2, (line.p1.y + line.p2.y) / 2};
  int lo = -1;
  for (int i = 0; i + 1 < count; ++i)
    if (GeoPointInSegmentBox({points[i], points[i + 1]}, middle)) lo = i;
  if (lo < 0) return false;
  int hi = lo + 1;
  // The index checks here and below keep an end in place when no point lies beyond it.
  if (lo > 0) --lo;
  if (hi < count - 1) ++hi;
  *extended = TevLinePiece(points[lo], points[hi]);
  return true;
}

bool ExtendArc(const GeoArc& arc, const std::vector<GeoPoint2>& reached, const GeoPoint2& pick,
               TevCurve* extended) {
  if (reached.empty()) return false;
  const double a = CutAngleOf(arc, pick);
  // The end nearer to the pick by angle moves, and a tie moves the start. For an arc from 40 to
  // 130 picked at 50, the differences are 80 to the end and 10 to the start, so the start moves.
  const bool startMoves = TevAngleDifference(a, arc.end) >= TevAngleDifference(a, arc.start);
  const GeoPoint2 s = CutPointAt(arc, arc.start), e = CutPointAt(arc, arc.end);
  const double nearAngle = CutAngleOf(arc, startMoves ? s : e), farAngle = CutAngleOf(arc, startMoves ? e : s);
  double best = 0, bestDifference = 0;
  bool any = false;
  for (const GeoPoint2& p : reached) {
    const double ap = CutAngleOf(arc, p);
    const double toNear = TevAngleDifference(ap, nearAngle);
    if (toNear > TevAngleDifference(ap, farAngle)) continue;  // on the other end's side
    // The closest point to the moving end wins. With the start at 40 and points at 20 and 10, the
    // differences are 20 and 30, so the arc now starts at 20.
    if (!any || toNear < bestDifference) best = ap, bestDifference = toNear, any = true;
  }
  if (!any) return false;
  *extended = startMoves ? TevArcPiece(arc, best, arc.end) : TevArcPiece(arc, arc.start, best);
  return true;
}

// Along the line from a to b: a coordinate to compare, x unless upright.
double AlongLine(const GeoPoint2& p, bool upright) { return upright ? p.y : p.x; }

TevBreakResult BreakLine(const GeoSegment2& line, GeoPoint2 q1, GeoPoint2 q2, std::vector<TevCurve>* pieces) {
  const bool upright = GeoTolEqual(line.p1.x, line.p2.x);
  GeoPoint2 a = line.p1, b = line.p2;
  // From here on a is the lower end in the compared coordinate, which the clamping and the
  // ordering of the two break points rely on.
  if (upright ? b.y < a.y : b.x < a.x) std::swap(a, b);
  const GeoSegment2 ab{a, b};
  for (GeoPoint2* q : {&q1, &q2}) {
    TevProjectPointOnSegment(q, ab);
    // A break point beyond an end is pulled back to that end. On a line from x = 0 to 10, clicks
    // at 4 and 12 become 4 and 10, and only the piece from 0 to 4 remains.
    if (GeoTolBelow(AlongLine(*q, upright), AlongLine(a, upright))) *q = a;
    if (GeoTolAbove(AlongLine(*q, upright), AlongLine(b, upright))) *q = b;
  }
  if (AlongLine(q2, upright) < AlongLine(q1, upright)) std::swap(q1, q2);
  // Both clicks on one inner point split the line there without a gap; on an end there is nothing
  // to split.
  if (GeoPointsEqual2(q1, q2)) {
    if (GeoPointsEqual2(q1, a) || GeoPointsEqual2(q1, b)) return TevBreakResult::Unchanged;
    pieces->push_back(TevLinePiece(a, q1));
    pieces->push_back(TevLinePiece(q1, b));
    return TevBreakResult::Broken;
  }
  if (!GeoPointsEqual2(q1, a)) pieces->push_back(TevLinePiece(a, q1));
  if (!GeoPointsEqual2(q2, b)) pieces->push_back(TevLinePiece(b, q2));
  // Break points on both ends would remove the whole line; no piece is made then and the line
  // counts as unchanged. The test needs pieces to be empty on entry, or older entries would pass
  // for a break.
  return pieces->empty() ? TevBreakResult::Unchanged : TevBreakResult::Broken;
}

TevBreakResult BreakCircle(const GeoArc& circle, const GeoPoint2& p1, const GeoPoint2& p2,
                           std::vector<TevCurve>* pieces) {
  const double a1 = BreakAngleOf(circle, p1), a2 = BreakAngleOf(circle, p2);
  if (GeoTolEqual(a1, a2)) return TevBreakResult::SamePointOnCircle;
  // The order of the clicks matters: the part from the first round to the second goes. Clicks at
  // 30 and then 100 leave the arc from 100 through 0 to 30; in the other order, 30 to 100 is left.
  pieces->push_back(TevArcPiece(circle, a2, a1));
  return TevBreakResult::Broken;
}

// Strictly between lo and hi, with the tolerance.
bool StrictlyBetween(double v, double lo, double hi) { return GeoTolAbove(v, lo) && GeoTolBelow(v, hi); }

TevBreakResult BreakArc(const GeoArc& arc, const GeoPoint2& p1, const GeoPoint2& p2, std::vector<TevCurve>* pieces) {
  const double s = arc.start, e = arc.end;
  double a1 = BreakAngleOf(arc, p1), a2 = BreakAngleOf(arc, p2);
  // An end above the start means the arc does not pass through 0, so plain comparison orders the
  // angles. For an arc from 30 to 120, clicks at 60 and 200 become 60 and 120, which leaves 30 to
  // 60.
  if (GeoTolAbove(e, s)) {
    if (a2 < a1) std::swap(a1, a2);
    if (GeoTolAtMost(a1, s) || GeoTolAtLeast(a1, e)) a1 = s;
    if (GeoTolAtMost(a2, s) || GeoTolAtLeast(a2, e)) a2 = e;
  } else {
    // Through 0: the first point in the gap goes to the start, the second
    // to the end; then the two are ordered along the arc from its start.
    if (StrictlyBetween(a1, e, s)) a1 = s;
    if (StrictlyBetween(a2, e, s)) a2 = e;
    // Measures from the start, so that angles past 0 come after those before it. On an arc from
    // 300 to 60, 330 gives 30 and 20 gives 80; the pieces kept are 300 to 330 and 20 to 60.
    auto along = [s](double angle) { return GeoTolAtLeast(angle, s) ? angle - s : angle + 360.0 - s; };
    if (along(a2) < along(a1)) std::swap(a1, a2);
  }
  // As for a line, one inner point splits the arc into two that touch, and a point on an end
  // changes nothing.
  if (GeoTolEqual(a1, a2)) {
    if (GeoTolEqual(a1, s) || GeoTolEqual(a1, e)) return TevBreakResult::Unchanged;
    pieces->push_back(TevArcPiece(arc, s, a1));
    pieces->push_back(TevArcPiece(arc, a1, e));
    return TevBreakResult::Broken;
  }
  if (!GeoTolEqual(a1, s)) pieces->push_back(TevArcPiece(arc, s, a1));
  if (!GeoTolEqual(a2, e)) pieces->push_back(TevArcPiece(arc, a2, e));
  return pieces->empty() ? TevBreakResult::Unchanged : TevBreakResult::Broken;
}

}  // namespace

// Pieces are appended, not put in place of what the vector holds. When the result is false the
// vector is as it was, since each helper refuses before its first push.
bool TevTrimCurve(const TevCurve& object, const std::vector<GeoPoint2>& cuts, const GeoPoint2& pick,
                  std::vector<TevCurve>* pieces) {
  switch (object.shape) {
    case TevCurve::Shape::Segment: return TrimLine(object.segment, cuts, pick, pieces);
    case TevCurve::Shape::Circle: return TrimCircle(object.arc, cuts, pick, pieces);
    case TevCurve::Shape::Arc: return TrimArc(object.arc, cuts, pick, pieces);
  }
  return false;
}

// The pick matters only for an arc, where it chooses the end to move. extended is written on
// success alone, so the caller must not read it after false.
bool TevExtendCurve(const TevCurve& object, const std::vector<GeoPoint2>& points, const GeoPoint2& pick,
                    TevCurve* extended) {
  switch (object.shape) {
    case TevCurve::Shape::Segment: return ExtendLine(object.segment, points, extended);
    case TevCurve::Shape::Arc: return ExtendArc(object.arc, points, pick, extended);
    case TevCurve::Shape::Circle: return false;  // a circle has no end to move
  }
  return false;
}

// Only a circle can answer SamePointOnCircle: two equal points split a line or an arc in two, but
// give a circle no span to remove. Pass pieces empty, as the line and arc cases judge their result
// by it.
TevBreakResult TevBreakCurve(const TevCurve& object, const GeoPoint2& first, const GeoPoint2& second,
                             std::vector<TevCurve>* pieces) {
  switch (object.shape) {
    case TevCurve::Shape::Segment: return BreakLine(object.segment, first, second, pieces);
    case TevCurve::Shape::Circle: return BreakCircle(object.arc, first, second, pieces);
    case TevCurve::Shape::Arc: return BreakArc(object.arc, first, second, pieces);
  }
  return TevBreakResult::Unchanged;
}
