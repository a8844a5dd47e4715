/*
 * Computes fillets for pairs with a circle or an arc, working on copies of the curves. With a real
 * radius it first builds candidate arcs from the centres that lie at the right distance from both
 * objects, then picks the one nearest a point whose cuts succeed, and finally cuts the pieces to
 * it. With radius 0 it finds where the curves meet and cuts or lengthens them to that point.
 * Candidates come in twins, and the even or odd index tells through all the steps which object the
 * arc starts at.
 */
#include "tools/fillet_curves.h"

#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_projection.h"

namespace {

// Starting value for the best distance in ChooseCandidate, large enough that the first candidate
// that can be cut replaces it.
constexpr double kFilletFar = 1.7e200;

double FilletDegrees(const GeoPoint2& from, const GeoPoint2& to) { return TevLineAngle(from.x, from.y, to.x, to.y); }
double FilletWrap(double degrees) { return GeoWrapAngle(degrees, 360.0, 0.0, 360.0); }
double FilletDistance(const GeoPoint2& a, const GeoPoint2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
GeoPoint2 FilletCentre(const GeoArc& arc) { return {arc.cx, arc.cy}; }
GeoPoint2 FilletPointAt(const GeoArc& arc, double degrees) {
  return {arc.cx + arc.radius * std::cos(degrees * GEO_DEG_TO_RAD), arc.cy + arc.radius * std::sin(degrees * GEO_DEG_TO_RAD)};
}
bool SameDirection(double a, double b) { return TevAngleDifference(a, b) <= GeoTol(b); }

// Adds two arcs that complete each other to a full circle: touching points at 0 and 90 degrees
// give 0 to 90 and then 90 to 0, a sweep of 270. The as-built arc always lands on an even index
// and its twin on the odd one after it; ChooseCandidate and TevFilletCurves read this parity, so
// arcs must only be added in such pairs.
void AddCandidatePair(const GeoPoint2& centre, double r, const GeoPoint2& first, const GeoPoint2& second,
                      std::vector<GeoArc>* candidates) {
  const double start = FilletDegrees(centre, first), end = FilletDegrees(centre, second);
  candidates->push_back({centre.x, centre.y, r, GEO_ARC_DEGREES, start, end});
  candidates->push_back({centre.x, centre.y, r, GEO_ARC_DEGREES, end, start});
}

// Where the circles of radii d1 about a and d2 about b meet, measured
// along and across the line of centres: circles that only touch, within a
// hair either way, meet once, on that line.
int DistanceCirclesMeet(const GeoPoint2& a, double d1, const GeoPoint2& b, double d2, GeoPoint2 out[2]) {
  const double dx = b.x - a.x, dy = b.y - a.y, D = std::hypot(dx, dy);
  // Circles about the same centre have no line of centres, and D is a divisor below.
  if (D <= GEO_EPS) return 0;
  const double ux = dx / D, uy = dy / D;
  // m is the signed way from a along the line of centres to the common chord, h2 the square of
  // half the chord. With a at (0,0), b at (6,0) and both radii 5, m is 3 and h2 is 16, so the
  // points are (3,4) and (3,-4).
  const double m = (D * D + d1 * d1 - d2 * d2) / (2 * D);
  const double h2 = d1 * d1 - m * m;
  const double touching = GEO_EPS * (1 + d1);
  if (h2 < -touching) return 0;
  if (h2 <= touching) {
    // The sign of m tells on which side of a the circles touch. With d1 = 1, d2 = 3 and centres 2
    // apart, m is -1: the smaller circle touches the larger from inside, on the side away from b.
    out[0] = {a.x + d1 * ux * (m < 0 ? -1 : 1), a.y + d1 * uy * (m < 0 ? -1 : 1)};
    return 1;
  }
  const double h = std::sqrt(h2);
  out[0] = {a.x + m * ux - h * uy, a.y + m * uy + h * ux};
  out[1] = {a.x + m * ux + h * uy, a.y + m * uy - h * ux};
  return 2;
}

// The one point where the fillet circle touches the circle; false when it
// meets it twice or not at all.
bool TouchesOnce(const GeoArc& fillet, const GeoArc& circle, GeoPoint2* touch) {
  GeoPoint2 p1, p2;
  int count = 0;
  GeoIntersectCircles(fillet, circle, &p1, &p2, &count);
  // Rounding can split one touching point into two that coincide within tolerance; they count as
  // one.
  if (count == 2 && GeoPointsEqual2(p1, p2)) count = 1;
  if (count != 1) return false;
  *touch = p1;
  return true;
}

// From P to the candidate: to its circle when P's direction lies in its
// sweep, else to its nearer end.
double DistanceToArc(const GeoArc& arc, const GeoPoint2& p) {
  const GeoPoint2 centre = FilletCentre(arc);
  if (TevAngleInArcEx(arc.start, arc.end, FilletDegrees(centre, p)))
    return std::fabs(FilletDistance(centre, p) - arc.radius);
  return std::min(FilletDistance(p, FilletPointAt(arc, arc.start)), FilletDistance(p, FilletPointAt(arc, arc.end)));
}

// Cuts the pieces to the candidate at the ends its flag gives; false when
// a piece cannot be cut to it.
bool CutToCandidate(TevFilletPair pair, const GeoArc& fillet, bool asBuilt, TevCurve* first, TevCurve* second) {
  // An as-built arc runs from the first object to the second, so the first is cut at its start and
  // the second at its end; the twin exchanges the two. The last argument means the start for
  // TevTrimArcToFillet but the end for TevTrimLineToFillet.
  switch (pair) {
    case TevFilletPair::Circles: return true;
    case TevFilletPair::Arcs:
      return TevTrimArcToFillet(&first->arc, fillet, asBuilt) && TevTrimArcToFillet(&second->arc, fillet, !asBuilt);
    case TevFilletPair::CircleArc: return TevTrimArcToFillet(&second->arc, fillet, !asBuilt);
    case TevFilletPair::CircleLine: return TevTrimLineToFillet(&second->segment, fillet, asBuilt);
    // These candidates are built from the arc to the line, although the line is the pair's first
    // object. An as-built one therefore starts at the arc and ends at the line, and both calls
    // take asBuilt unchanged.
    case TevFilletPair::LineArc:
      return TevTrimArcToFillet(&second->arc, fillet, asBuilt) && TevTrimLineToFillet(&first->segment, fillet, asBuilt);
    default: return false;
  }
}

// The candidate nearest the point that the pieces can be cut to; -1 for
// none.
int ChooseCandidate(TevFilletPair pair, const std::vector<GeoArc>& candidates, const TevCurve& first,
                    const TevCurve& second, const GeoPoint2& point) {
  double best = kFilletFar;
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const double d = DistanceToArc(candidates[i], point);
    // A later candidate must be nearer by more than the tolerance, so among equals the earlier one
    // stays and the choice depends on the order in which they were built.
    if (!(d + GeoTol(d) < best)) continue;
    // The cut is tried on fresh copies, as a failed trial may already have changed one piece.
    TevCurve a = first, b = second;
    if (!CutToCandidate(pair, candidates[i], i % 2 == 0, &a, &b)) continue;
    best = d;
    chosen = i;
  }
  return chosen;
}

// The nearest point of the arc or circle; false for a point at its centre.
bool SnapToCurve(const TevCurve& curve, GeoPoint2* p) {
  const GeoArc& arc = curve.arc;
  const double d = FilletDistance(FilletCentre(arc), *p);
  // A point at the centre has no direction to follow outwards, and d is a divisor below.
  if (d <= GEO_EPS) return false;
  const GeoPoint2 onCircle{arc.cx + (p->x - arc.cx) * arc.radius / d, arc.cy + (p->y - arc.cy) * arc.radius / d};
  // A full circle takes the point as it is; on an arc it counts only within the sweep, otherwise
  // the nearer end is taken.
  if (curve.shape != TevCurve::Shape::Arc || TevAngleInArcEx(arc.start, arc.end, FilletDegrees(FilletCentre(arc), *p))) {
    *p = onCircle;
    return true;
  }
  const GeoPoint2 s = FilletPointAt(arc, arc.start), e = FilletPointAt(arc, arc.end);
  *p = FilletDistance(*p, s) <= FilletDistance(*p, e) ? s : e;
  return true;
}

// The projection can fall beyond the ends of the line; then the nearer end stands in for it.
GeoPoint2 SnapToSegment(const GeoSegment2& line, GeoPoint2 p) {
  TevProjectPointOnSegment(&p, line);
  if (GeoPointInSegmentBox(line, p)) return p;
  return FilletDistance(p, line.p1) <= FilletDistance(p, line.p2) ? line.p1 : line.p2;
}

// The arc cut at the point's angle: the end that leaves the pick's part
// moves there; a point beyond the arc lengthens it at its nearer end.
bool CutArcAtPoint(GeoArc* arc, double angle, const GeoPoint2& pick) {
  const double p = FilletDegrees(FilletCentre(*arc), pick);
  if (TevAngleInArcEx(arc->start, arc->end, angle)) {
    // With an arc from 0 to 180 cut at 90 and the pick at 120, the pick lies between 90 and 180,
    // so the start moves to 90 and that half is kept.
    if (TevAngleInArcEx(angle, arc->end, p)) arc->start = angle;
    else arc->end = angle;
  } else if (TevAngleDifference(angle, arc->start) < TevAngleDifference(angle, arc->end)) {
    arc->start = angle;
  } else {
    arc->end = angle;
  }
  // Equal start and end would leave an arc without a clear sweep, so this counts as failure.
  return !SameDirection(arc->start, arc->end);
}

// The line cut at the point, keeping the part on the pick's side.
bool CutLineAtPoint(GeoSegment2* line, const GeoPoint2& x, const GeoPoint2& pick) {
  // Both parts start at x, which may lie beyond the line: for a line from 0 to 10 cut at 15 with
  // the pick at 4, the part from 15 to 0 holds the pick and the line is lengthened. If neither
  // part is found to hold the pick, the longer one is kept.
  const GeoSegment2 towardsFirst{x, line->p1}, towardsSecond{x, line->p2};
  const bool firstHasLength = !GeoPointsEqual2(x, line->p1), secondHasLength = !GeoPointsEqual2(x, line->p2);
  if (firstHasLength && GeoPointOnSegment(towardsFirst, pick)) *line = towardsFirst;
  else if (secondHasLength && GeoPointOnSegment(towardsSecond, pick)) *line = towardsSecond;
  else if (firstHasLength || secondHasLength)
    *line = FilletDistance(x, line->p1) >= FilletDistance(x, line->p2) ? towardsFirst : towardsSecond;
  else return false;
  return true;
}

bool MeetArcs(TevFilletPair pair, TevCurveFillet* out, GeoPoint2 firstPick, GeoPoint2 secondPick, int* prompt) {
  // A pick at the centre of its circle fails here with no prompt set.
  if (!SnapToCurve(out->first, &firstPick) || !SnapToCurve(out->second, &secondPick)) return false;
  GeoPoint2 p1, p2;
  int count = 0;
  GeoIntersectCircles(out->first.arc, out->second.arc, &p1, &p2, &count);
  if (count == 0) {
    *prompt = TEV_STR_FILLET_NO_MEETING;
    return false;
  }
  GeoPoint2 x = p1;
  if (count == 2) {
    // The meeting point with the smaller root of summed squares of its distances to both picks
    // wins: 3 and 4 give 5, which beats 6 and 8 with 10. A tie keeps p1.
    const double d1 = std::hypot(FilletDistance(p1, firstPick), FilletDistance(p1, secondPick));
    const double d2 = std::hypot(FilletDistance(p2, firstPick), FilletDistance(p2, secondPick));
    if (GeoTolBelow(d2, d1)) x = p2;
  }
  // Only a pair of two arcs has its first piece cut; in the other pair that comes here the first
  // is a circle and stays whole.
  if (pair == TevFilletPair::Arcs &&
      !CutArcAtPoint(&out->first.arc, FilletDegrees(FilletCentre(out->first.arc), x), firstPick))
    return false;
  return CutArcAtPoint(&out->second.arc, FilletDegrees(FilletCentre(out->second.arc), x), secondPick);
}

bool MeetLine(TevFilletPair pair, TevCurveFillet* out, GeoPoint2 firstPick, GeoPoint2 secondPick, int* prompt) {
  // The line and the circle or arc, whichever order the pair has them in.
  const bool lineFirst = pair == TevFilletPair::LineArc;
  // References into out, so the cuts below go straight into the result.
  TevCurve& line = lineFirst ? out->first : out->second;
  TevCurve& curve = lineFirst ? out->second : out->first;
  GeoPoint2 linePick = SnapToSegment(line.segment, lineFirst ? firstPick : secondPick);
  GeoPoint2 curvePick = lineFirst ? secondPick : firstPick;
  // A circle is not cut, so its pick is never used and needs no snapping.
  if (pair == TevFilletPair::LineArc && !SnapToCurve(curve, &curvePick)) return false;
  GeoRay2 ray;
  GeoPoint2 p1, p2;
  int count = 0;
  // A line too short to give a ray leaves count at 0 and ends in the same message as curves that
  // do not meet.
  if (GeoRayThroughPoints(line.segment.p1, line.segment.p2, &ray) == GEO_OK)
    GeoIntersectCircleRay(curve.arc, ray, &p1, &p2, &count);
  if (count == 0) {
    *prompt = TEV_STR_FILLET_NO_MEETING;
    return false;
  }
  GeoPoint2 x = p1;
  // Only the pick on the line decides between two meeting points; the pick on the arc serves later
  // to choose the part of the arc that stays.
  if (count == 2 && GeoTolBelow(FilletDistance(p2, linePick), FilletDistance(p1, linePick))) x = p2;
  if (!CutLineAtPoint(&line.segment, x, linePick)) return false;
  if (pair == TevFilletPair::LineArc)
    return CutArcAtPoint(&curve.arc, FilletDegrees(FilletCentre(curve.arc), x), curvePick);
  return true;
}

}  // namespace

TevFilletPair TevFilletPairOf(TevCurve::Shape first, TevCurve::Shape second, bool* swap) {
  using S = TevCurve::Shape;
  *swap = false;
  // Two of a kind keep their pick order, so swap stays false.
  if (first == second)
    return first == S::Circle ? TevFilletPair::Circles : first == S::Arc ? TevFilletPair::Arcs : TevFilletPair::Lines;
  auto has = [&](S s) { return first == s || second == s; };
  if (has(S::Circle)) {
    *swap = second == S::Circle;
    return has(S::Arc) ? TevFilletPair::CircleArc : TevFilletPair::CircleLine;
  }
  *swap = first == S::Arc;
  // Only a line with an arc is left here, and the line has to lead.
  return TevFilletPair::LineArc;
}

std::vector<GeoArc> TevFilletCircleCandidates(const GeoArc& first, const GeoArc& second, double r) {
  std::vector<GeoArc> candidates;
  const GeoPoint2 a = FilletCentre(first), b = FilletCentre(second);
  constexpr int kSigns[4][2] = {{1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
  for (const auto& sign : kSigns) {
    // A fillet outside a circle has its centre at R + r, one inside at R - r: 12 or 8 for R = 10
    // and r = 2. The absolute value covers a fillet that encloses the circle, at distance 3 for R
    // = 2 and r = 5.
    const double d1 = std::fabs(first.radius + sign[0] * r), d2 = std::fabs(second.radius + sign[1] * r);
    if (d1 <= GEO_EPS || d2 <= GEO_EPS) continue;  // the fillet would be concentric with a circle
    GeoPoint2 centres[2];
    const int found = DistanceCirclesMeet(a, d1, b, d2, centres);
    for (int i = 0; i < found; ++i) {
      const GeoArc fillet{centres[i].x, centres[i].y, r, GEO_ARC_DEGREES, 0, 0};
      // Each centre is checked against the real circles, and one whose arc does not touch both
      // exactly once is dropped.
      GeoPoint2 t1, t2;
      if (TouchesOnce(fillet, first, &t1) && TouchesOnce(fillet, second, &t2))
        AddCandidatePair(centres[i], r, t1, t2, &candidates);
    }
  }
  return candidates;
}

std::vector<GeoArc> TevFilletLineCandidates(const GeoArc& circle, const GeoSegment2& line, double r) {
  std::vector<GeoArc> candidates;
  const double dx = line.p2.x - line.p1.x, dy = line.p2.y - line.p1.y, length = std::hypot(dx, dy);
  if (length <= GEO_EPS) return candidates;
  const double nx = -dy / length, ny = dx / length;
  const GeoPoint2 c = FilletCentre(circle);
  std::vector<double> radii{circle.radius + r};
  // The fillet can lie inside the circle only when its radius is smaller; otherwise just the outer
  // distance is tried.
  if (GeoTolBelow(r, circle.radius)) radii.push_back(circle.radius - r);
  for (const double side : {1.0, -1.0}) {
    // The centres lie on the two parallels at distance r from the line. For a line along the x
    // axis and r = 2 these are y = 2 and y = -2, and taking the same offset back gives the foot at
    // y = 0.
    const GeoRay2 offset{line.p1.x + side * r * nx, line.p1.y + side * r * ny, dx, dy};
    for (const double radius : radii) {
      GeoPoint2 p[2];
      int count = 0;
      GeoIntersectCircleRay({c.x, c.y, radius, GEO_ARC_DEGREES, 0, 0}, offset, &p[0], &p[1], &count);
      for (int i = 0; i < count; ++i) {
        const double d = FilletDistance(c, p[i]);
        // Scales the way from the circle's centre to the fillet's centre to the circle's radius:
        // by 5/7 for R = 5 and r = 2 outside, by 5/3 inside. d is one of the radii above and so
        // not zero.
        const GeoPoint2 touch{c.x + (p[i].x - c.x) * circle.radius / d, c.y + (p[i].y - c.y) * circle.radius / d};
        const GeoPoint2 foot{p[i].x - side * r * nx, p[i].y - side * r * ny};
        AddCandidatePair(p[i], r, touch, foot, &candidates);
      }
    }
  }
  return candidates;
}

bool TevTrimArcToFillet(GeoArc* arc, const GeoArc& fillet, bool atStart) {
  const double phi = atStart ? fillet.start : fillet.end;
  const GeoPoint2 t = FilletPointAt(fillet, phi);
  // Seen from both centres in the same direction, the touching point joins two curves that turn
  // the same way, so the arc must end where the fillet starts, or start where it ends. Otherwise
  // the arc's centre sees the point from the opposite side and the other end moves: a fillet start
  // at 270 gives 450, wrapped to 90.
  if (SameDirection(FilletDegrees(FilletCentre(*arc), t), phi)) {
    (atStart ? arc->end : arc->start) = phi;  // the fillet inside the arc's circle
  } else {
    (atStart ? arc->start : arc->end) = FilletWrap(phi + 180);
  }
  return !SameDirection(arc->start, arc->end);
}

bool TevTrimLineToFillet(GeoSegment2* line, const GeoArc& fillet, bool atEnd) {
  const double at = atEnd ? fillet.end : fillet.start;
  const GeoPoint2 t = FilletPointAt(fillet, at);
  // A quarter turn on the side where the fillet, carried on along its tangent, leaves the touching
  // point. For a centre at (0,0), radius 1 and an end at 0 degrees the sector is 0 to 90: a line
  // end at (1,5) is seen at about 79 degrees and fits, one at (1,-5) would double back and does
  // not.
  const double from = FilletWrap(atEnd ? at : at - 90), to = FilletWrap(atEnd ? at + 90 : at);
  const GeoPoint2 centre = FilletCentre(fillet);
  auto inSector = [&](const GeoPoint2& p) { return TevAngleInArcEx(from, to, FilletDegrees(centre, p)); };
  GeoPoint2 ends[2] = {line->p1, line->p2};
  // Puts the farther end first, so that when both ends lie on the right side the longer piece is
  // kept.
  if (GeoTolAbove(FilletDistance(t, ends[1]), FilletDistance(t, ends[0]))) std::swap(ends[0], ends[1]);
  for (const GeoPoint2& end : ends) {
    if (GeoPointsEqual2(t, end) || !inSector(t) || !inSector(end)) continue;
    *line = {t, end};
    return true;
  }
  return false;
}

bool TevFilletCurves(TevFilletPair pair, const TevCurve& first, const TevCurve& second, const GeoPoint2& firstPick,
                     const GeoPoint2& secondPick, const GeoPoint2& point, double radius, TevCurveFillet* out,
                     int* prompt) {
  *prompt = 0;
  *out = {};
  // Set before anything can fail, so that on an early failure out still holds the uncut objects.
  out->first = first;
  out->second = second;
  // The sign of the radius is dropped.
  const double r = std::fabs(radius);
  if (r <= GEO_EPS) {
    switch (pair) {
      case TevFilletPair::Arcs:
      case TevFilletPair::CircleArc: return MeetArcs(pair, out, firstPick, secondPick, prompt);
      case TevFilletPair::CircleLine:
      case TevFilletPair::LineArc: return MeetLine(pair, out, firstPick, secondPick, prompt);
      // Two circles have no ends to bring together, so radius 0 can do nothing for them.
      default: *prompt = TEV_STR_FILLET_NO_MEETING; return false;
    }
  }
  std::vector<GeoArc> candidates;
  switch (pair) {
    case TevFilletPair::Circles:
    case TevFilletPair::Arcs:
    case TevFilletPair::CircleArc: candidates = TevFilletCircleCandidates(first.arc, second.arc, r); break;
    case TevFilletPair::CircleLine: candidates = TevFilletLineCandidates(first.arc, second.segment, r); break;
    case TevFilletPair::LineArc: candidates = TevFilletLineCandidates(second.arc, first.segment, r); break;
    default: return false;
  }
  if (candidates.empty()) {
    // Two circles without a candidate fail silently, the prompt staying 0.
    if (pair != TevFilletPair::Circles) *prompt = TEV_STR_FILLET_NO_FIT;
    return false;
  }
  // Two circles are settled by the point of this one call, as nothing of them is cut.
  out->thirdClick = pair != TevFilletPair::Circles;
  const int chosen = ChooseCandidate(pair, candidates, first, second, point);
  // Candidates exist but none can be cut to; thirdClick is already set and the prompt stays 0.
  if (chosen < 0) return false;
  out->startsAtFirst = chosen % 2 == 0;
  out->hasArc = true;
  out->arc = candidates[chosen];
  // ChooseCandidate cut only its own copies; the same cut is now made on the pieces in out.
  if (!CutToCandidate(pair, out->arc, out->startsAtFirst, &out->first, &out->second)) {
    *prompt = TEV_STR_FILLET_NO_FIT;
    return false;
  }
  return true;
}
