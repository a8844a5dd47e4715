// The corner geometry of the chamfer and the fillet on the figures of the
// tools' drawings: what the lines, arcs and circles become and the fillet
// arc, each to 1e-5; arcs counter-clockwise from start to end in degrees.
// Lines are compared without their direction, which the tools do not
// promise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/fillet_curves.h"
#include "tools/line_corner.h"

namespace fillet_geometry_test {

// Checks the corner routines against worked figures, mostly from tables whose rows hold the input,
// the expected outcome and, where something is made, the expected geometry. Small builders turn
// coordinates into segments, arcs and curves, the routine fills a fresh result for each row, and
// the comparers below judge it within this tolerance. The outcome is asserted before the geometry,
// so a wrong one ends the whole test at the row named in the trace. The last two tests sweep tiny
// gaps around tangency instead, with tolerances of their own.
constexpr double kTol = 1e-5;

GeoSegment2 Seg(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y1}}; }
// The unit goes in before the angles, so callers give centre, radius, start and end only.
// ArcOf(11, 1, 1, 270, 0) is the quarter circle from (11, 0) round to (12, 1).
GeoArc ArcOf(double cx, double cy, double r, double start, double end) { return {cx, cy, r, GEO_ARC_DEGREES, start, end}; }

// A NaN on either side makes this comparison false, so a result that is not a number fails
// wherever it is compared.
bool Near(double a, double b) { return std::fabs(a - b) <= kTol; }
bool NearPoint(const GeoPoint2& a, const GeoPoint2& b) { return Near(a.x, b.x) && Near(a.y, b.y); }
// Both ends must match in the same pairing, straight or swapped: (11,0)-(0,0) equals (0,0)-(11,0),
// but one end matching twice is not enough.
bool SameLine(const GeoSegment2& a, const GeoSegment2& b) {
  return (NearPoint(a.p1, b.p1) && NearPoint(a.p2, b.p2)) || (NearPoint(a.p1, b.p2) && NearPoint(a.p2, b.p1));
}
// Angles compared across the 0/360 seam.
bool NearAngle(double a, double b) {
  // The remainder removes whole turns first, so 270 and -90, which differ by 360, give 0.
  const double d = std::fmod(std::fabs(a - b), 360.0);
  // Takes the shorter way round: 359.999999 against 0 leaves d = 359.999999, and 360 - d is about
  // 0.000001, within the tolerance.
  return std::min(d, 360.0 - d) <= kTol;
}
// Start and end are not interchangeable here, unlike the ends of a line: 270 to 90 and 90 to 270
// are the two opposite halves of one circle. Since whole turns drop out, a circle written 0 to 0
// also equals one written 0 to 360.
bool SameArc(const GeoArc& a, const GeoArc& b) {
  return Near(a.cx, b.cx) && Near(a.cy, b.cy) && Near(a.radius, b.radius) && NearAngle(a.start, b.start) &&
         NearAngle(a.end, b.end);
}
std::string Text(const GeoSegment2& s) {
  return "(" + std::to_string(s.p1.x) + "," + std::to_string(s.p1.y) + ")-(" + std::to_string(s.p2.x) + "," +
         std::to_string(s.p2.y) + ")";
}
std::string Text(const GeoArc& a) {
  return "about (" + std::to_string(a.cx) + "," + std::to_string(a.cy) + ") r " + std::to_string(a.radius) + " from " +
         std::to_string(a.start) + " to " + std::to_string(a.end);
}

TevCurve LineCurve(const GeoSegment2& s) {
  TevCurve c;
  c.shape = TevCurve::Shape::Segment;
  c.segment = s;
  return c;
}
TevCurve ArcCurve(const GeoArc& a) {
  TevCurve c;
  c.shape = TevCurve::Shape::Arc;
  c.arc = a;
  return c;
}
TevCurve CircleCurve(double cx, double cy, double r) {
  TevCurve c;
  c.shape = TevCurve::Shape::Circle;
  // A circle travels in the arc member with both angles 0; the shape, not the angles, tells it
  // from an arc. The expected circles are built here too, so a returned circle must have angles
  // equal to 0 up to whole turns.
  c.arc = {cx, cy, r, GEO_ARC_DEGREES, 0, 0};
  return c;
}

TEST(ChamferGeometry, TheCornerIsCutBackByTheTwoDistances) {
  // In the first row the lines, extended, meet at (12, 0). Going back 1 along each towards its
  // pick gives (11, 0) and (12, 1). In the crossing row the corner is (5, 0), and the picks at (8,
  // 0) and (5, -3) keep the right and the lower piece, cut at (6, 0) and (5, -2).
  const struct {
    const char* name;
    GeoSegment2 a, b;
    GeoPoint2 pickA, pickB;
    double d1, d2;
    TevChamferOutcome outcome;
    // Rows that make nothing stop at the outcome and leave these empty. Both too-long rows test
    // the exact limit: from the corner (12, 0) the pieces measure 12 and 10, and a distance equal
    // to the piece is already refused.
    GeoSegment2 first = {}, second = {};
    GeoPoint2 p1 = {}, p2 = {};
  } cases[] = {
      {"distances 1 and 1", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 1, 1, TevChamferOutcome::Made,
       Seg(11, 0, 0, 0), Seg(12, 1, 12, 10), {11, 0}, {12, 1}},
      {"distances 2 and 0.5", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 2, 0.5, TevChamferOutcome::Made,
       Seg(10, 0, 0, 0), Seg(12, 0.5, 12, 10), {10, 0}, {12, 0.5}},
      {"distances 0: both at the corner", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 0, 0,
       TevChamferOutcome::Made, Seg(12, 0, 0, 0), Seg(12, 0, 12, 10), {12, 0}, {12, 0}},
      {"a line below the corner is lengthened up to it", Seg(0, 0, 10, 0), Seg(12, -2, 12, -10), {5, 0}, {12, -5}, 1,
       1, TevChamferOutcome::Made, Seg(11, 0, 0, 0), Seg(12, -1, 12, -10), {11, 0}, {12, -1}},
      {"crossing lines keep the picked sides", Seg(0, 0, 10, 0), Seg(5, -5, 5, 5), {8, 0}, {5, -3}, 1, 2,
       TevChamferOutcome::Made, Seg(6, 0, 10, 0), Seg(5, -2, 5, -5), {6, 0}, {5, -2}},
      {"a distance as long as its piece", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 12, 1,
       TevChamferOutcome::TooLong},
      {"the second distance too long", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 1, 10,
       TevChamferOutcome::TooLong},
      {"parallel lines", Seg(0, 0, 10, 0), Seg(0, 2, 10, 2), {5, 0}, {5, 2}, 1, 1, TevChamferOutcome::Parallel},
      {"parallel lines drawn the other way", Seg(0, 0, 10, 0), Seg(10, 2, 0, 2), {5, 0}, {5, 2}, 1, 1,
       TevChamferOutcome::Parallel},
      {"parallel upright lines", Seg(0, 0, 0, 10), Seg(3, 10, 3, 0), {0, 5}, {3, 5}, 1, 1,
       TevChamferOutcome::Parallel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TevChamfer out;
    ASSERT_EQ(TevChamferLines(c.a, c.b, c.pickA, c.pickB, c.d1, c.d2, &out), c.outcome);
    if (c.outcome != TevChamferOutcome::Made) continue;
    EXPECT_TRUE(SameLine(out.first, c.first)) << Text(out.first);
    EXPECT_TRUE(SameLine(out.second, c.second)) << Text(out.second);
    // The cut points are tied to their lines by order: the first lies on the first line, the
    // second on the second, so swapped points fail although swapped line ends pass.
    EXPECT_TRUE(NearPoint(out.firstPoint, c.p1));
    EXPECT_TRUE(NearPoint(out.secondPoint, c.p2));
  }
}

TEST(FilletGeometry, TwoLinesAreRoundedByAnArcOnTheBisector) {
  const struct {
    const char* name;
    GeoSegment2 a, b;
    GeoPoint2 pickA, pickB;
    // The tangent points lie r / tan(half the angle) from the corner. At the right angle that is r
    // itself, so radius 13 overruns the pieces of 12 and 10. For the sharp pair the angle is
    // 26.565051 degrees, which gives 1 / 0.236068 = 4.236068, the centre's x; the arc starts at 90
    // + 26.565051 on the sloping line.
    double r;
    TevLineFilletOutcome outcome;
    GeoSegment2 first = {}, second = {};
    // Stays false for radius 0, where the two lines simply meet at the corner and there is no arc
    // to compare.
    bool hasArc = false;
    GeoArc arc = {};
    // Set to false in the sharp-angle row, which gives only the arc; without it the empty segments
    // would be compared with the real result.
    bool linesGiven = true;
  } cases[] = {
      {"radius 1 at a corner the lines do not reach", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 1,
       TevLineFilletOutcome::Made, Seg(0, 0, 11, 0), Seg(12, 1, 12, 10), true, ArcOf(11, 1, 1, 270, 0)},
      {"radius 0 brings both to the corner", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5}, 0,
       TevLineFilletOutcome::Made, Seg(0, 0, 12, 0), Seg(12, 0, 12, 10), false, {}},
      {"crossing lines picked left and above", Seg(0, 0, 10, 0), Seg(5, -5, 5, 5), {2, 0}, {5, 3}, 1,
       TevLineFilletOutcome::Made, Seg(0, 0, 4, 0), Seg(5, 1, 5, 5), true, ArcOf(4, 1, 1, 270, 0)},
      {"crossing lines picked right and below", Seg(0, 0, 10, 0), Seg(5, -5, 5, 5), {8, 0}, {5, -3}, 1,
       TevLineFilletOutcome::Made, Seg(6, 0, 10, 0), Seg(5, -5, 5, -1), true, ArcOf(6, -1, 1, 90, 180)},
      {"lines from one point at a sharp angle", Seg(0, 0, 10, 0), Seg(0, 0, 10, 5), {9, 0}, {9, 4.5}, 1,
       TevLineFilletOutcome::Made, {}, {}, true, ArcOf(4.236068, 1, 1, 116.565051, 270), false},
      {"a radius whose tangent points lie beyond the lines", Seg(0, 0, 10, 0), Seg(12, 2, 12, 10), {5, 0}, {12, 5},
       13, TevLineFilletOutcome::NoFit},
      {"parallel lines", Seg(0, 0, 10, 0), Seg(0, 2, 10, 2), {5, 0}, {5, 2}, 1, TevLineFilletOutcome::Parallel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TevLineFillet out;
    ASSERT_EQ(TevFilletLines(c.a, c.b, c.pickA, c.pickB, c.r, &out), c.outcome);
    if (c.outcome != TevLineFilletOutcome::Made) continue;
    if (c.linesGiven) {
      EXPECT_TRUE(SameLine(out.first, c.first)) << Text(out.first);
      EXPECT_TRUE(SameLine(out.second, c.second)) << Text(out.second);
    }
    ASSERT_EQ(out.hasArc, c.hasArc);
    if (c.hasArc) {
      EXPECT_TRUE(SameArc(out.arc, c.arc)) << Text(out.arc);
    }
  }
}

// Pairs with an arc or a circle, in the pair's order (a circle first, a
// line before an arc), the point choosing among the candidates.
TEST(FilletGeometry, CurvesAreJoinedByTheCandidateNearestThePoint) {
  using P = TevFilletPair;
  // For radius 1 the fillet's centre is 2 + 1 = 3 from both centres, so it lies at x = 2.5 and y =
  // sqrt(9 - 6.25) = 1.658312. Seen from the first centre that is at 33.55731 degrees, from the
  // second at 146.44269, and the fillet's own angles are these plus 180.
  const TevCurve circleA = CircleCurve(0, 0, 2), circleB = CircleCurve(5, 0, 2);
  // With radius 0 these two do not meet, as their centres are 5 apart and the radii add up to 4.
  // The crossing rows use a centre at x = 3 instead: they meet at x = 1.5, at acos(0.75) =
  // 41.409622 degrees on the first arc.
  const TevCurve upperA = ArcCurve(ArcOf(0, 0, 2, 0, 180)), upperB = ArcCurve(ArcOf(5, 0, 2, 0, 180));
  // The line at y = 3 is 1 above this circle, just the width of a fillet of radius 0.5, so the one
  // centre is (0, 2.5). The line at y = 1 crosses at x = 1.732051 either side, at 30 degrees on
  // the right.
  const TevCurve circle = CircleCurve(0, 0, 2);
  const struct {
    const char* name;
    P pair;
    TevCurve a, b;
    // With a radius, the point chooses the side: the line picked at (3, 3) keeps its left piece
    // when the point is at x = 1.5 and its right piece when it is at -1.5. The short line ending
    // at x = -1 gives one result for both points, as it has to be lengthened to x = 0. With radius
    // 0 the pick's side is kept.
    GeoPoint2 pickA, pickB, point;
    double r;
    bool ok;
    // The string's id expected with a refusal, 0 for none. A made fillet expects 0, and so do
    // circles too far apart, so 0 alone does not mean success.
    int prompt;
    TevCurve first = {}, second = {};
    bool hasArc = false;
    GeoArc arc = {};
    // Expected true where a fillet arc is made and a line or an arc is cut or lengthened for it;
    // false for two circles, which stay whole, and for radius 0. Refused rows do not check it.
    bool thirdClick = false;
  } cases[] = {
      {"two circles: the arc between them, the circles stay", P::Circles, circleA, circleB, {-2, 0}, {2.5, 0.5},
       {2.5, 0.5}, 1, true, 0, circleA, circleB, true, ArcOf(2.5, 1.658312, 1, 213.55731, 326.44269), false},
      {"two upper half arcs, the point between them below", P::Arcs, upperA, upperB, {0, 2}, {5, 2}, {2.5, 0.8}, 1,
       true, 0, ArcCurve(ArcOf(0, 0, 2, 33.55731, 180)), ArcCurve(ArcOf(5, 0, 2, 0, 146.44269)), true,
       ArcOf(2.5, 1.658312, 1, 213.55731, 326.44269), true},
      {"two upper half arcs, the point above them", P::Arcs, upperA, upperB, {0, 2}, {5, 2}, {2.5, 2.5}, 1, true, 0,
       ArcCurve(ArcOf(0, 0, 2, 0, 33.55731)), ArcCurve(ArcOf(5, 0, 2, 146.44269, 180)), true,
       ArcOf(2.5, 1.658312, 1, 326.44269, 213.55731), true},
      {"a circle and a line over it, the point to the right", P::CircleLine, circle,
       LineCurve(Seg(-5, 3, 5, 3)), {0, 2}, {3, 3}, {1.5, 2.6}, 0.5, true, 0, circle, LineCurve(Seg(-5, 3, 0, 3)),
       true, ArcOf(0, 2.5, 0.5, 270, 90), true},
      {"a circle and a line over it, the point to the left", P::CircleLine, circle,
       LineCurve(Seg(-5, 3, 5, 3)), {0, 2}, {3, 3}, {-1.5, 2.6}, 0.5, true, 0, circle, LineCurve(Seg(0, 3, 5, 3)),
       true, ArcOf(0, 2.5, 0.5, 90, 270), true},
      {"a short line is lengthened whatever the point", P::CircleLine, circle, LineCurve(Seg(-5, 3, -1, 3)),
       {0, 2}, {-3, 3}, {1.5, 2.6}, 0.5, true, 0, circle, LineCurve(Seg(-5, 3, 0, 3)), true,
       ArcOf(0, 2.5, 0.5, 270, 90), true},
      {"a short line is lengthened, the point on the other side", P::CircleLine, circle,
       LineCurve(Seg(-5, 3, -1, 3)), {0, 2}, {-3, 3}, {-1.5, 2.6}, 0.5, true, 0, circle,
       LineCurve(Seg(-5, 3, 0, 3)), true, ArcOf(0, 2.5, 0.5, 270, 90), true},
      {"a line and the upper half arc under it", P::LineArc, LineCurve(Seg(-5, 3, 5, 3)), upperA, {3, 3}, {0, 2},
       {1.5, 2.6}, 0.5, true, 0, LineCurve(Seg(-5, 3, 0, 3)), ArcCurve(ArcOf(0, 0, 2, 90, 180)), true,
       ArcOf(0, 2.5, 0.5, 270, 90), true},
      {"two half arcs with radius 0 meet where they cross", P::Arcs, ArcCurve(ArcOf(0, 0, 2, 0, 180)),
       ArcCurve(ArcOf(3, 0, 2, 0, 180)), {-1.5, 1.3}, {4.5, 1.3}, {4.5, 1.3}, 0, true, 0,
       ArcCurve(ArcOf(0, 0, 2, 41.409622, 180)), ArcCurve(ArcOf(3, 0, 2, 0, 138.590378)), false, {}, false},
      {"a line through a circle with radius 0 is cut on the pick's side", P::CircleLine, circle,
       LineCurve(Seg(-5, 1, 5, 1)), {0, 2}, {4, 1}, {4, 1}, 0, true, 0, circle,
       LineCurve(Seg(1.732051, 1, 5, 1)), false, {}, false},
      {"a line short of a circle with radius 0 is lengthened to it", P::CircleLine, circle,
       LineCurve(Seg(-5, 1, -3, 1)), {0, 2}, {-4, 1}, {-4, 1}, 0, true, 0, circle,
       LineCurve(Seg(-1.732051, 1, -5, 1)), false, {}, false},
      {"an arc short of the crossing with radius 0 is lengthened to it", P::Arcs, ArcCurve(ArcOf(0, 0, 2, 0, 30)),
       ArcCurve(ArcOf(3, 0, 2, 0, 180)), {1.93185, 0.51764}, {4.5, 1.3}, {4.5, 1.3}, 0, true, 0,
       ArcCurve(ArcOf(0, 0, 2, 0, 41.409622)), ArcCurve(ArcOf(3, 0, 2, 0, 138.590378)), false, {}, false},
      {"a line and an arc with radius 0 meet where the pick's side crosses", P::LineArc,
       LineCurve(Seg(-5, 1, 5, 1)), upperA, {4, 1}, {0, 2}, {0, 2}, 0, true, 0, LineCurve(Seg(1.732051, 1, 5, 1)),
       ArcCurve(ArcOf(0, 0, 2, 30, 180)), false, {}, false},
      {"two circles with radius 0", P::Circles, circleA, circleB, {-2, 0}, {7, 0}, {7, 0}, 0, false,
       TEV_STR_FILLET_NO_MEETING},
      {"arcs apart with radius 0", P::Arcs, upperA, upperB, {0, 2}, {5, 2}, {5, 2}, 0, false,
       TEV_STR_FILLET_NO_MEETING},
      {"a line off the circle with radius 0", P::CircleLine, circle, LineCurve(Seg(-5, 3, 5, 3)), {0, 2}, {3, 3},
       {3, 3}, 0, false, TEV_STR_FILLET_NO_MEETING},
      {"arcs too far apart for the radius", P::Arcs, upperA, ArcCurve(ArcOf(20, 0, 2, 0, 180)), {0, 2}, {20, 2},
       {10, 1}, 1, false, TEV_STR_FILLET_NO_FIT},
      {"circles too far apart for the radius: no word", P::Circles, circleA, CircleCurve(20, 0, 2), {-2, 0},
       {18, 0}, {10, 1}, 1, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TevCurveFillet out;
    // Starts at a value no row expects, so a call that leaves the prompt unwritten fails, even
    // where 0 is wanted.
    int prompt = -1;
    ASSERT_EQ(TevFilletCurves(c.pair, c.a, c.b, c.pickA, c.pickB, c.point, c.r, &out, &prompt), c.ok);
    EXPECT_EQ(prompt, c.prompt);
    if (!c.ok) continue;
    for (const auto& [got, wanted] : {std::pair{out.first, c.first}, std::pair{out.second, c.second}}) {
      // The shape comes first, since it decides which member holds the result; comparing the other
      // one would say nothing about the curve.
      ASSERT_EQ(got.shape, wanted.shape);
      if (got.shape == TevCurve::Shape::Segment) {
        EXPECT_TRUE(SameLine(got.segment, wanted.segment)) << Text(got.segment);
      } else {
        EXPECT_TRUE(SameArc(got.arc, wanted.arc)) << Text(got.arc);
      }
    }
    ASSERT_EQ(out.hasArc, c.hasArc);
    if (c.hasArc) {
      EXPECT_TRUE(SameArc(out.arc, c.arc)) << Text(out.arc);
    }
    EXPECT_EQ(out.thirdClick, c.thirdClick);
  }
}

// The arc that continues the fillet without a kink: a fillet outside the
// arc's circle turns the arc's kept end half a turn from the fillet's, one
// inside keeps the same direction.
TEST(FilletGeometry, AnArcIsCutWhereItRunsOnFromTheFillet) {
  const struct {
    const char* name;
    GeoArc arc, fillet;
    // Tells which end of the fillet the arc must join. Outside, the start at 213.55731 maps to
    // 33.55731 on the arc and becomes its start. Inside, 90 stays 90, and since both run the same
    // way there, the arc must end where the fillet starts.
    bool atStart;
    // In the last row the arc's end would move to 90, where it already starts, so nothing is left
    // and the call must refuse.
    bool ok;
    GeoArc after = {};
  } cases[] = {
      {"outside, at the fillet's start: the arc's start moves", ArcOf(0, 0, 2, 0, 180),
       ArcOf(2.5, 1.658312, 1, 213.55731, 326.44269), true, true, ArcOf(0, 0, 2, 33.55731, 180)},
      {"outside, at the fillet's end: the arc's end moves", ArcOf(5, 0, 2, 0, 180),
       ArcOf(2.5, 1.658312, 1, 213.55731, 326.44269), false, true, ArcOf(5, 0, 2, 0, 146.44269)},
      // A fillet of radius 1 inside the circle of radius 3, touching it
      // at 90 degrees.
      {"inside, at the fillet's start: the arc's end moves", ArcOf(0, 0, 3, 0, 180), ArcOf(0, 2, 1, 90, 200), true,
       true, ArcOf(0, 0, 3, 0, 90)},
      {"inside, at the fillet's end: the arc's start moves", ArcOf(0, 0, 3, 0, 180), ArcOf(0, 2, 1, 300, 90), false,
       true, ArcOf(0, 0, 3, 90, 180)},
      {"nothing left of the arc", ArcOf(0, 0, 3, 90, 180), ArcOf(0, 2, 1, 90, 200), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The trim works in place, so it gets a copy and the table's row stays as written.
    GeoArc arc = c.arc;
    ASSERT_EQ(TevTrimArcToFillet(&arc, c.fillet, c.atStart), c.ok);
    if (c.ok) {
      EXPECT_TRUE(SameArc(arc, c.after)) << Text(arc);
    }
  }
}

// Circles whose centres lie within a hair of r1 + r2 + 2r apart: the
// fillet circle between them touches both on the line of centres. One
// centre (the arc and its twin), never two near copies nor a number that
// is none; a millimetre further apart, none.
TEST(FilletGeometry, NearlyTangentCirclesGiveOneCentreOrNoneAndNoNaN) {
  const double r = 0.5;
  // Grown by r, the circles have radii 1.5 and 2 and touch at a distance of 3.5. At a gap of -1e-9
  // they cross at two points about 4e-5 either side of the line of centres, which the 1e-6
  // tolerance below would reject; at a positive gap they miss by a hair.
  for (const double gap : {-1e-9, -1e-10, 0.0, 1e-10, 1e-9}) {
    for (const double angle : {0.0, 30.0, 90.0, 217.0}) {
      SCOPED_TRACE("gap " + std::to_string(gap) + " at " + std::to_string(angle));
      const double d = 1 + 1.5 + 2 * r + gap, a = angle * 3.14159265358979323846 / 180;
      const GeoArc c1{1, 2, 1, GEO_ARC_DEGREES, 0, 0}, c2{1 + d * std::cos(a), 2 + d * std::sin(a), 1.5, GEO_ARC_DEGREES, 0, 0};
      const std::vector<GeoArc> candidates = TevFilletCircleCandidates(c1, c2, r);
      ASSERT_LE(candidates.size(), 2u);
      EXPECT_EQ(candidates.size(), 2u) << "one centre: the arc and its twin";
      for (const GeoArc& k : candidates) {
        // Radius and angles are not compared with any figure here, so this is the only check on
        // them.
        for (double v : {k.cx, k.cy, k.radius, k.start, k.end}) EXPECT_TRUE(std::isfinite(v));
        // The centre on the line of centres, 1 + r from the first.
        EXPECT_NEAR(k.cx, 1 + 1.5 * std::cos(a), 1e-6);
        EXPECT_NEAR(k.cy, 2 + 1.5 * std::sin(a), 1e-6);
      }
      // Stretches the vector between the centres by (d + 0.001) / d, which keeps the direction and
      // makes the distance d + 0.001. That outweighs even the most negative gap, so no fillet
      // circle can touch both.
      const GeoArc far{c1.cx + (c2.cx - c1.cx) * (d + 1e-3) / d, c1.cy + (c2.cy - c1.cy) * (d + 1e-3) / d, 1.5,
                       GEO_ARC_DEGREES, 0, 0};
      EXPECT_TRUE(TevFilletCircleCandidates(c1, far, r).empty());
      TevCurveFillet out;
      int prompt = 0;
      TevCurve a1 = CircleCurve(c1.cx, c1.cy, 1), a2 = CircleCurve(c2.cx, c2.cy, 1.5);
      // Either answer is accepted this close to tangency; only when a fillet is made must its arc
      // be finite.
      if (TevFilletCurves(TevFilletPair::Circles, a1, a2, {0, 2}, {c2.cx, c2.cy + 1.5}, {c2.cx, c2.cy + 1.5}, r, &out,
                          &prompt)) {
        for (double v : {out.arc.cx, out.arc.cy, out.arc.start, out.arc.end}) EXPECT_TRUE(std::isfinite(v));
      }
    }
  }
}

// A line within a hair of 2r from the circle: the line moved by r only
// touches the circle grown by r, and the centres stay finite, at the touch.
TEST(FilletGeometry, ALineNearlyTangentToTheGrownCircleGivesFiniteCandidates) {
  for (const double gap : {-1e-9, 0.0, 1e-9}) {
    SCOPED_TRACE(gap);
    const std::vector<GeoArc> candidates =
        TevFilletLineCandidates({0, 0, 2, GEO_ARC_DEGREES, 0, 0}, Seg(-5, 3 + gap, 5, 3 + gap), 0.5);
    for (const GeoArc& k : candidates) {
      for (double v : {k.cx, k.cy, k.start, k.end}) EXPECT_TRUE(std::isfinite(v));
      // Looser than in y because the crossing is so flat: at a gap of -1e-9 the moved line cuts
      // the grown circle of radius 2.5 at x = sqrt(5e-9), about 7e-5 either side, while y hardly
      // changes.
      EXPECT_NEAR(k.cx, 0, 1e-3);
      EXPECT_NEAR(k.cy, 2.5, 1e-6);
    }
  }
}

}  // namespace fillet_geometry_test
