/*
 * Checks where lines, circles and arcs meet, both as drawn and with the first shape extended. The
 * routines under test append points to the caller's vector, and a table runs one routine per row
 * on a fresh vector. Points are rounded and sorted before comparison, so neither tiny errors nor
 * the order of discovery counts. Separate tests cover the dropping of repeated points and the arc
 * pair routine that returns its points through pointers.
 */
#include "core/curve_intersect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

GeoSegment2 Seg(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y2}}; }
GeoArc Circle(double cx, double cy, double r) { return {cx, cy, r, GEO_ARC_DEGREES, 0, 0}; }
GeoArc Arc(double cx, double cy, double r, double start, double end) {
  return {cx, cy, r, GEO_ARC_DEGREES, start, end};
}

// CurvePoints rounded and sorted, so expectations need not know the order found.
std::vector<std::pair<double, double>> Rounded(const std::vector<GeoPoint2>& points) {
  // Six decimals remove the calculation error, which allows exact comparison with the expected
  // numbers. Adding 0.0 turns a -0.0 into 0.0; the two compare equal, but a failure message prints
  // more clearly.
  std::vector<std::pair<double, double>> out;
  for (const GeoPoint2& p : points)
    out.emplace_back(std::round(p.x * 1e6) / 1e6 + 0.0, std::round(p.y * 1e6) / 1e6 + 0.0);
  std::sort(out.begin(), out.end());
  return out;
}

using CurvePoints = std::vector<std::pair<double, double>>;
// Rounded just as the results are, so both sides arrive at the same double.
const double kS = std::round(std::sqrt(0.75) * 1e6) / 1e6;  // sin 60

struct Case {
  std::string what;
  // Holds the call with its shapes already filled in, so routines with different parameter types
  // fit in one table.
  std::function<void(std::vector<GeoPoint2>&)> run;
  CurvePoints expected;
};

// For the extending routines the first shape is lengthened and the second counts as drawn; a
// crossing already on the first shape as drawn is dropped. The arc from 0 to 90 degrees and the
// line x = 0.5 show it: their circle crossings lie at 60 and 300 degrees, 60 is on the arc
// already, and so (0.5, -sin 60) alone remains. Overlapping arcs of one circle give no points, as
// they share a stretch and not single crossings.
TEST(CurveIntersect, PairsAsDrawnAndExtended) {
  const Case cases[] = {
      {"lines meeting at a common end point give it once",
       [](auto& p) { TevIntersectLineLine(Seg(0, 0, 1, 0), Seg(1, 0, 1, 1), p); }, {{1, 0}}},
      {"parallel lines", [](auto& p) { TevIntersectLineLine(Seg(0, 0, 1, 0), Seg(0, 1, 1, 1), p); }, {}},
      {"line through a circle's centre",
       [](auto& p) { TevIntersectLineCircle(Seg(-2, 0, 2, 0), Circle(0, 0, 1), p); }, {{-1, 0}, {1, 0}}},
      {"line tangent to a circle",
       [](auto& p) { TevIntersectLineCircle(Seg(-2, 1, 2, 1), Circle(0, 0, 1), p); }, {{0, 1}}},
      {"line ending inside a circle",
       [](auto& p) { TevIntersectLineCircle(Seg(-0.5, 0, 0.5, 0), Circle(0, 0, 1), p); }, {}},
      {"line and arc: only the point within the sweep",
       [](auto& p) { TevIntersectLineArc(Seg(-2, 0.5, 2, 0.5), Arc(0, 0, 1, 0, 90), p); }, {{kS, 0.5}}},
      {"line crossing an arc's circle outside its sweep",
       [](auto& p) { TevIntersectLineArc(Seg(-0.5, -2, -0.5, 2), Arc(0, 0, 1, 0, 90), p); }, {}},
      {"two circles", [](auto& p) { TevIntersectCircleCircle(Circle(0, 0, 1), Circle(1, 0, 1), p); },
       {{0.5, -kS}, {0.5, kS}}},
      {"circle crossing an arc at its start angle keeps it",
       [](auto& p) { TevIntersectCircleArc(Circle(1, -1, 1), Arc(0, 0, 1, 0, 90), p); }, {{1, 0}}},
      {"two arcs of one circle",
       [](auto& p) { TevIntersectArcArc(Arc(0, 0, 1, 0, 90), Arc(0, 0, 1, 45, 180), p); }, {}},
      {"arcs through zero degrees",
       [](auto& p) { TevIntersectArcArc(Arc(0, 0, 1, 300, 60), Arc(1, 0, 1, 90, 270), p); },
       {{0.5, -kS}, {0.5, kS}}},
      {"extended line meets a line beyond its end",
       [](auto& p) { TevExtendLineLine(Seg(0, 0, 1, 0), Seg(3, -1, 3, 1), p); }, {{3, 0}}},
      {"extended line behind its start",
       [](auto& p) { TevExtendLineLine(Seg(0, 0, 1, 0), Seg(-3, -1, -3, 1), p); }, {{-3, 0}}},
      {"a line that already crosses gives no point",
       [](auto& p) { TevExtendLineLine(Seg(0, 0, 5, 0), Seg(3, -1, 3, 1), p); }, {}},
      {"extended line and circle",
       [](auto& p) { TevExtendLineCircle(Seg(0, 0, 1, 0), Circle(5, 0, 1), p); }, {{4, 0}, {6, 0}}},
      {"extended line and arc: the arc's own sweep still counts",
       [](auto& p) { TevExtendLineArc(Seg(0, 0, 1, 0), Arc(5, 0, 1, 90, 270), p); }, {{4, 0}}},
      {"extended arc meets a line outside its sweep",
       [](auto& p) { TevExtendArcLine(Arc(0, 0, 1, 0, 90), Seg(-0.5, -2, -0.5, 2), p); },
       {{-0.5, -kS}, {-0.5, kS}}},
      {"extended arc drops the crossing on the arc as drawn",
       [](auto& p) { TevExtendArcLine(Arc(0, 0, 1, 0, 90), Seg(0.5, -2, 0.5, 2), p); }, {{0.5, -kS}}},
      {"extended arc and circle",
       [](auto& p) { TevExtendArcCircle(Arc(0, 0, 1, 90, 180), Circle(1, 0, 1), p); },
       {{0.5, -kS}, {0.5, kS}}},
      {"extended arc and arc",
       [](auto& p) { TevExtendArcArc(Arc(0, 0, 1, 90, 180), Arc(1, 0, 1, 90, 180), p); }, {{0.5, kS}}},
  };
  for (const Case& c : cases) {
    std::vector<GeoPoint2> points;
    c.run(points);
    EXPECT_EQ(Rounded(points), c.expected) << c.what;
  }
}

// An offset of 0.5e-7 in both coordinates counts as the same point, while 2e-7 in x makes a new
// one. The circle then adds (-1, 0) and (1, 0), and running it again adds nothing, which leaves
// four.
TEST(CurveIntersect, PointsAreCollectedWithoutRepeats) {
  std::vector<GeoPoint2> points = {{1, 1}};
  TevAddUniquePoint({1 + 0.5e-7, 1 - 0.5e-7}, points);
  EXPECT_EQ(points.size(), 1u);
  TevAddUniquePoint({1 + 2e-7, 1}, points);
  EXPECT_EQ(points.size(), 2u);
  // Routines append behind what the caller already holds.
  TevIntersectLineCircle(Seg(-2, 0, 2, 0), Circle(0, 0, 1), points);
  TevIntersectLineCircle(Seg(-2, 0, 2, 0), Circle(0, 0, 1), points);
  EXPECT_EQ(points.size(), 4u);
}

TEST(CurveIntersect, ArcPairCountsOnlyKeptPoints) {
  // The 9s and the -1 are values no right answer has, so an output left unwritten is noticed.
  GeoPoint2 p1{9, 9}, p2{9, 9};
  int count = -1;
  // The circles meet at (0.5, +-sin 60); the first arc sweeps only the lower
  // one, whichever of the two the circles give first.
  GeoArc lower = Arc(0, 0, 1, 270, 359);
  // The crossings lie at 60 and 300 degrees on the first arc, and its sweep from 270 to 359 keeps
  // the second of these. The kept point must land in p1 even if the circles yield it as their
  // second.
  EXPECT_EQ(TevIntersectArcs(lower, TevCircleAsArc(Circle(1, 0, 1)), &p1, &p2, &count), 1);
  EXPECT_EQ(count, 1);
  EXPECT_NEAR(p1.y, -std::sqrt(0.75), 1e-9) << "a single point is always the first";
  // Identical arcs overlap along their whole length, which counts as no points.
  EXPECT_EQ(TevIntersectArcs(Arc(0, 0, 1, 0, 90), Arc(0, 0, 1, 0, 90), &p1, &p2, &count), 0);
  EXPECT_EQ(count, 0);
}

}  // namespace
