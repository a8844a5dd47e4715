/*
 * Checks the polygon routines: the reversed copy of a point list, the pseudo-angle, the normal
 * form of a ring, convexity, point in polygon and the convex hull. Most tests run tables of small
 * rings with hand-worked results. The star and the random clouds are too large for that, so their
 * results are checked by properties, with SignedArea giving the orientation. The normal form and
 * the hull rearrange the array they are given, so table rows are copied first and the originals
 * stay available for comparison.
 */
#include "core/geo_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/core/polygon_rings.h"

namespace {

// Half the sum of cross products of neighbouring vertices, positive for a counter-clockwise ring.
// The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and gives 1. An empty ring gives 0.
double SignedArea(const Ring& ring) {
  double sum = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint2& a = ring[i];
    // The remainder joins the last vertex back to the first; without this closing edge the sum
    // would depend on where the ring starts.
    const GeoPoint2& b = ring[(i + 1) % ring.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

// ---- numbered points and the reversed copy --------------------------------

TEST(GeoNumberedPointTest, NewRecordIsZeroedAndFreedByKind62) {
  TevList* list = ListCreate();
  for (int i = 0; i < 3; ++i) {
    GeoNumberedPoint* p = GeoNewNumberedPoint();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->number, 0);
    EXPECT_EQ(p->point.x, 0.0);
    EXPECT_EQ(p->point.y, 0.0);
    p->number = i;
    p->point = {double(i), double(10 * i)};
    ListInsert(list, TEV_LIST_TAIL, p);
  }
  // The points were handed to the list and are released through it, so the kind passed here has to
  // match the records it holds.
  EXPECT_EQ(ListDestroyAll(list, GEO_NUMBERED_POINT_KIND), 0);
}

TEST(GeoNumberedPointTest, CopyListReversedKeepsFirstAndStaysInBounds) {
  TevList* list = ListCreate();
  for (int i = 0; i < 4; ++i) {
    GeoNumberedPoint* p = GeoNewNumberedPoint();
    p->number = i;
    p->point = {double(i), 0};
    ListInsert(list, TEV_LIST_TAIL, p);
  }
  Ring ring = {{9, 9}, {-1, -1}, {-1, -1}, {-1, -1}};
  // Slot 0 is left alone and the list is read from its tail into slots 1 to 3. Item 0 finds no
  // room and is dropped.
  GeoCopyListReversed(ring.data(), 4, list);
  ExpectRing(ring, {{9, 9}, {3, 0}, {2, 0}, {1, 0}});

  // A list shorter than the array writes only what it holds, never wrapping.
  Ring longer(7, GeoPoint2{-1, -1});
  // Four items fill slots 1 to 4, and slots 5 and 6 keep their old values. The same list serves
  // both calls, so copying must not consume it.
  GeoCopyListReversed(longer.data(), 7, list);
  ExpectRing(longer, {{-1, -1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {-1, -1}, {-1, -1}});
  EXPECT_EQ(ListDestroyAll(list, GEO_NUMBERED_POINT_KIND), 0);
}

// ---- pseudo-degrees -------------------------------------------------------------

TEST(GeoPseudoDegreesTest, GrowsWithTheAngleRoundTheCircle) {
  struct Case {
    GeoPoint2 to;
    double angle;
  };
  // The angle is exact on the axes and diagonals and merely ordered in between: (2, 1) gives 90 *
  // 1 / (2 + 1) = 30, while the true angle is about 26.6 degrees. Coincident points give angle 0.
  const Case cases[] = {
      {{1, 0}, 0},     {{1, 1}, 45},     {{0, 1}, 90},    {{-1, 1}, 135}, {{-1, 0}, 180},
      {{-1, -1}, 225}, {{0, -1}, 270},   {{1, -1}, 315},  {{0, 0}, 0},    {{2, 1}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    double angle = -1, distance = -1;
    // Measuring from (5, 5) shows that the difference of the two points counts, not the position
    // of the second.
    EXPECT_DOUBLE_EQ(GeoPseudoDegrees({5, 5}, {5 + c.to.x, 5 + c.to.y}, &angle, &distance),
                     c.angle);
    EXPECT_DOUBLE_EQ(angle, c.angle);
    // The distance comes back squared.
    EXPECT_DOUBLE_EQ(distance, c.to.x * c.to.x + c.to.y * c.to.y);
  }
  // Monotonic in the true angle on a fine sweep.
  double last = -1;
  // The sweep ends at 359.9 degrees, before the angle would drop back to 0.
  for (int step = 0; step < 3600; ++step) {
    double a = step * 0.1 * GEO_DEG_TO_RAD;
    double angle, distance;
    GeoPseudoDegrees({0, 0}, {std::cos(a), std::sin(a)}, &angle, &distance);
    EXPECT_GT(angle, last) << step;
    EXPECT_LT(angle, 360.0);
    last = angle;
  }
}

// ---- normal form -----------------------------------------------------------------

TEST(GeoNormalizePolygonTest, SquareInBothOrientations) {
  // The normal form starts at the lowest vertex, the leftmost one if several are equally low, and
  // then runs in the asked direction. Turning a ring round keeps that first vertex and reverses
  // the rest, as the second call shows.
  Ring ring = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // clockwise
  ASSERT_EQ(GeoNormalizePolygon(GEO_POLYGON_CCW, ring.data(), 4), GEO_OK);
  ExpectRing(ring, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  ASSERT_EQ(GeoNormalizePolygon(GEO_POLYGON_CW, ring.data(), 4), GEO_OK);
  ExpectRing(ring, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Already in the asked form: nothing moves.
  ASSERT_EQ(GeoNormalizePolygon(GEO_POLYGON_CW, ring.data(), 4), GEO_OK);
  ExpectRing(ring, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

TEST(GeoNormalizePolygonTest, Cases) {
  struct Case {
    const char* name;
    int type;
    Ring in, out;
  };
  // The first triangle has signed area -3, so it is reversed behind its first vertex. In the tie
  // row (0, 0) stands at indices 1 and 3. Starting from 3 makes (1, 1) the next vertex, whereas
  // starting from 1 would make it (2, 2).
  const Case cases[] = {
      {"rotate only keeps the orientation", GEO_POLYGON_ROTATE,
       {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"clockwise triangle by its area", GEO_POLYGON_CCW,
       {{0, 0}, {0, 2}, {3, 0}}, {{0, 0}, {3, 0}, {0, 2}}},
      {"counter-clockwise triangle stays", GEO_POLYGON_CCW,
       {{3, 0}, {0, 2}, {0, 0}}, {{0, 0}, {3, 0}, {0, 2}}},
      {"triangle made clockwise", GEO_POLYGON_CW,
       {{0, 0}, {3, 0}, {0, 2}}, {{0, 0}, {0, 2}, {3, 0}}},
      {"lowest leftmost starts", GEO_POLYGON_ROTATE,
       {{2, 0}, {3, 2}, {1, 3}, {0, 0}}, {{0, 0}, {2, 0}, {3, 2}, {1, 3}}},
      {"heights within tolerance count as equal", GEO_POLYGON_ROTATE,
       {{2, 5e-8}, {3, 2}, {1, 3}, {0, 0}}, {{0, 0}, {2, 5e-8}, {3, 2}, {1, 3}}},
      {"concave L made counter-clockwise", GEO_POLYGON_CCW,
       {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}},
       {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"exact tie: the later vertex wins", GEO_POLYGON_ROTATE,
       {{1, 1}, {0, 0}, {2, 2}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ring ring = c.in;
    ASSERT_EQ(GeoNormalizePolygon(c.type, ring.data(), int(ring.size())), GEO_OK);
    ExpectRing(ring, c.out);
  }
}

TEST(GeoNormalizePolygonTest, RefusesUnknownTypeAndSurvivesShortRings) {
  Ring ring = {{1, 1}, {0, 0}, {2, 0}};
  EXPECT_EQ(GeoNormalizePolygon(3, ring.data(), 3), GEO_ERR_POLYGON_TYPE);
  EXPECT_EQ(GeoNormalizePolygon(-1, ring.data(), 3), GEO_ERR_POLYGON_TYPE);
  // A refused type must leave the ring as it was, not half rotated.
  ExpectRing(ring, {{1, 1}, {0, 0}, {2, 0}});
  // Two points have no orientation but are still rotated to start at the lower one. An empty ring
  // succeeds without the null array being read.
  Ring two = {{1, 1}, {0, 0}};
  EXPECT_EQ(GeoNormalizePolygon(GEO_POLYGON_CW, two.data(), 2), GEO_OK);
  ExpectRing(two, {{0, 0}, {1, 1}});
  EXPECT_EQ(GeoNormalizePolygon(GEO_POLYGON_CW, nullptr, 0), GEO_OK);
}

TEST(GeoNormalizePolygonTest, OrientationMatchesTheSignedArea) {
  // A star with 50 tips, each rotation of the start and both orientations.
  Ring star;
  for (int i = 0; i < 100; ++i) {
    // The extra 0.01 radians breaks a tie: without it two tips would be equally low, at 266.4 and
    // 273.6 degrees, and the starting vertex would be ambiguous.
    double a = i * GEO_TWO_PI / 100 + 0.01;
    // The inner vertices turn against the ring's direction, so an orientation read from an
    // arbitrary corner would be wrong for half of them.
    double r = i % 2 ? 3.0 : 10.0;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  for (bool reversed : {false, true}) {
    Ring ring = star;
    if (reversed) std::reverse(ring.begin(), ring.end());
    // Neither orientation has its lowest vertex in front after this shift, so the routine has to
    // rotate the ring as well as settle its direction.
    std::rotate(ring.begin(), ring.begin() + 37, ring.end());
    ASSERT_EQ(GeoNormalizePolygon(GEO_POLYGON_CCW, ring.data(), 100), GEO_OK);
    EXPECT_GT(SignedArea(ring), 0);
    // The first vertex must be a lowest one; the exact comparison works because the tips next to
    // it are clearly higher.
    for (const GeoPoint2& p : ring) EXPECT_GE(p.y, ring[0].y);
    ASSERT_EQ(GeoNormalizePolygon(GEO_POLYGON_CW, ring.data(), 100), GEO_OK);
    EXPECT_LT(SignedArea(ring), 0);
  }
}

// ---- convexity -----------------------------------------------------------------

TEST(GeoPolygonConvexityTest, Cases) {
  struct Case {
    const char* name;
    Ring ring;
    int kind;
  };
  // What matters is whether the turns agree, not which way they go, so both squares are convex. In
  // the L the corner (1, 1) turns against the others. A straight vertex does not disturb the
  // verdict, but a ring made of nothing else is degenerate.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, GEO_POLYGON_CONVEX},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, GEO_POLYGON_CONVEX},
      {"L hexagon", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, GEO_POLYGON_CONCAVE},
      {"three collinear points", {{0, 0}, {1, 1}, {2, 2}}, GEO_POLYGON_DEGENERATE},
      {"square with a straight vertex", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},
       GEO_POLYGON_CONVEX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int kind = -1;
    ASSERT_EQ(GeoPolygonConvexity(c.ring.data(), int(c.ring.size()), &kind), GEO_OK);
    EXPECT_EQ(kind, c.kind);
  }
  int kind = -1;
  Ring two = {{0, 0}, {1, 0}};
  EXPECT_EQ(GeoPolygonConvexity(two.data(), 2, &kind), GEO_ERR_CONVEXITY_POINTS);
  // A refused call must not store a kind.
  EXPECT_EQ(kind, -1);
}

// ---- point in polygon -------------------------------------------------------

TEST(GeoPointInPolygonTest, Cases) {
  for (const InsideCase& c : kInsideCases) {
    SCOPED_TRACE(c.name);
    const Ring& ring = *c.ring;
    // The start index is optional, and a null pointer must give the same answer as a supplied one.
    EXPECT_EQ(GeoPointInPolygon(c.p, ring.data(), int(ring.size()), nullptr), int(c.inside));
    ForEachStartAndWay(ring, [&c](const Ring& turned) {
      // The index belongs to one particular ring, so it begins at 0 again for each turned copy.
      int start = 0;
      EXPECT_EQ(GeoPointInPolygon(c.p, turned.data(), int(turned.size()), &start),
                int(c.inside));
    });
  }
}

TEST(GeoPointInPolygonTest, StartIndexIsFoundOnceAndReused) {
  Ring ring = {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}};
  int start = 0;
  EXPECT_EQ(GeoPointInPolygon({1, 1}, ring.data(), 5, &start), 1);
  // Index 2 is (3, 1), the rightmost vertex. The caller keeps the index and passes it back for
  // later points in the same ring.
  EXPECT_EQ(start, 2);
  EXPECT_EQ(GeoPointInPolygon({2.5, 1}, ring.data(), 5, &start), 1);
  EXPECT_EQ(start, 2);
  int bad = 99;  // out of range: found again rather than read past the array
  EXPECT_EQ(GeoPointInPolygon({1, 1}, ring.data(), 5, &bad), 1);
  EXPECT_EQ(bad, 2);
}

TEST(GeoPointInPolygonTest, DegenerateInputIsOutside) {
  Ring two = {{0, 0}, {1, 1}};
  EXPECT_EQ(GeoPointInPolygon({0.5, 0.5}, two.data(), 2, nullptr), 0);
  // The ring encloses no area, so even a point lying on its edge counts as outside.
  Ring flat = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(GeoPointInPolygon({0.5, 0}, flat.data(), 3, nullptr), 0);
}

// ---- convex hull --------------------------------------------------------------

struct HullCase {
  const char* name;
  Ring points;
  Ring hull;
};

TEST(GeoConvexHullTest, Cases) {
  // The hull runs counter-clockwise from the lowest point, the rightmost one on a tie, whereas the
  // normal form above takes the leftmost. Points on an edge are kept: (2, 0) closes the triangle's
  // hull after (0, 0), and a cloud on one line is returned whole, ordered from the start outwards.
  // Duplicates are not repeated, so seven points give a hull of four.
  const HullCase cases[] = {
      {"square and its centre",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}},
       {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {"collinear points nearest first", {{3, 3}, {0, 0}, {2, 2}, {1, 1}},
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"horizontal line", {{2, 0}, {0, 0}, {1, 0}}, {{2, 0}, {1, 0}, {0, 0}}},
      {"triangle with a point on an edge", {{0, 0}, {4, 0}, {0, 4}, {2, 0}},
       {{4, 0}, {0, 4}, {0, 0}, {2, 0}}},
      {"diamond with interior points",
       {{0.5, 0.8}, {1, 0}, {2, 1}, {1.1, 0.9}, {1, 2}, {0, 1}, {0.9, 1.4}},
       {{1, 0}, {2, 1}, {1, 2}, {0, 1}}},
      {"duplicates collapse", {{0, 0}, {2, 0}, {0, 0}, {2, 2}, {2, 2}, {0, 2}, {2, 0}},
       {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {"point outside the quadrilateral of extremes",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {11, 5}, {5, 5}},
       {{10, 0}, {11, 5}, {10, 10}, {0, 10}, {0, 0}}},
  };
  for (const HullCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ring points = c.points;
    int k = -1;
    ASSERT_EQ(GeoConvexHull(points.data(), int(points.size()), &k), GEO_OK);
    // The hull occupies the first k slots, and the points left out stay behind it.
    ExpectRing(Ring(points.begin(), points.begin() + k), c.hull);
    // The array is a permutation of the input.
    Ring sortedIn = c.points, sortedOut = points;
    auto less = [](const GeoPoint2& a, const GeoPoint2& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    };
    std::sort(sortedIn.begin(), sortedIn.end(), less);
    std::sort(sortedOut.begin(), sortedOut.end(), less);
    ExpectRing(sortedOut, sortedIn, 0);
  }
}

TEST(GeoConvexHullTest, InteriorPointsFollowTheHull) {
  Ring points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}};
  int k = 0;
  ASSERT_EQ(GeoConvexHull(points.data(), 5, &k), GEO_OK);
  ASSERT_EQ(k, 4);
  ExpectPointNear(points[4], 0.5, 0.5);
}

TEST(GeoConvexHullTest, RefusesFewerThanThreePoints) {
  Ring two = {{0, 0}, {1, 0}};
  int k = -1;
  EXPECT_EQ(GeoConvexHull(two.data(), 2, &k), GEO_ERR_HULL_POINTS);
  // The count is not written when the input is refused.
  EXPECT_EQ(k, -1);
}

// The wrap must stop when it comes back to the start: an interior point
// seen from the last hull vertex beyond the closing edge's direction is not a
// hull vertex.
TEST(GeoConvexHullTest, WrapEndsAtTheStart) {
  // At x = 5 the closing edge from (0, 1.76) to (10, 0) has height 0.88, so (5, 1.0) is just
  // inside. Seen from (0, 1.76) its slope is -0.152 against -0.176 for the start, so it comes next
  // in angle after the start.
  Ring points = {{10, 0}, {12, 4}, {0, 5}, {0, 1.76}, {5, 1.0}, {6, 3}};
  int k = 0;
  ASSERT_EQ(GeoConvexHull(points.data(), int(points.size()), &k), GEO_OK);
  ExpectRing(Ring(points.begin(), points.begin() + k), {{10, 0}, {12, 4}, {0, 5}, {0, 1.76}});
}

TEST(GeoConvexHullTest, RandomCloudsGiveAConvexRingHoldingEveryPoint) {
  // A fixed seed and a generator of its own give the test the same clouds on each run. Unsigned
  // overflow wraps by definition, and the low bits, which repeat quickly, are shifted out. Values
  // run from 0 to 99.999 in steps of 0.001.
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % 100000) / 1000.0;
  };
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    Ring cloud;
    // Braces evaluate from left to right, so x takes the first number and y the second on any
    // compiler.
    for (int i = 0; i < 60; ++i) cloud.push_back({next(), next()});
    // The hull reorders its array, so the cloud is kept apart for the check below.
    Ring points = cloud;
    int k = 0;
    ASSERT_EQ(GeoConvexHull(points.data(), int(points.size()), &k), GEO_OK);
    ASSERT_GE(k, 3);
    Ring hull(points.begin(), points.begin() + k);
    EXPECT_GT(SignedArea(hull), 0);
    for (int i = 0; i < k; ++i) {
      const GeoPoint2& a = hull[i];
      const GeoPoint2& b = hull[(i + 1) % k];
      for (const GeoPoint2& p : cloud) {
        // Twice the signed area of the triangle a, b, p, and not negative when p is on the edge or
        // to its left. Hull vertices belong to the cloud too, so passing for all edges also proves
        // the ring convex.
        double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // The small allowance covers rounding for points that lie on an edge.
        EXPECT_GE(cross, -1e-9) << "edge " << i;
      }
    }
  }
}

}  // namespace
