/*
 * Checks moving the sides of a polygon by a distance, and finding its centroid. The ring version
 * rewrites the points in place, turns them clockwise and starts from the lower left corner, so the
 * expected rings are written in that order. The segment version keeps its order, and its sign
 * works the other way for the counter-clockwise input used here. Centroid results come back
 * through two outputs next to a status code.
 */
#include "core/polygon_offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/core/polygon_rings.h"

namespace {

// ---- offsets ----------------------------------------------------------------------

TEST(TevOffsetPointPolygonTest, Cases) {
  struct Case {
    const char* name;
    Ring in;
    double distance;
    Ring out;
  };
  const Ring ccwSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A positive distance grows the ring whichever way the input runs. The tiny distance moves
  // nothing, but the ring is still reordered. At the straight vertex (1, 0) both edges lie on one
  // line and give no crossing point, so it is expected to shift squarely to (1, -0.5).
  const Case cases[] = {
      {"square grows", ccwSquare, 0.1, {{-0.1, -0.1}, {-0.1, 1.1}, {1.1, 1.1}, {1.1, -0.1}}},
      {"square shrinks", ccwSquare, -0.1, {{0.1, 0.1}, {0.1, 0.9}, {0.9, 0.9}, {0.9, 0.1}}},
      {"clockwise input, rotated start", {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, 0.5,
       {{-0.5, -0.5}, {-0.5, 1.5}, {1.5, 1.5}, {1.5, -0.5}}},
      {"tiny distance only orients", ccwSquare, 5e-8, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"straight vertex keeps its place along the edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},
       0.5, {{-0.5, -0.5}, {-0.5, 2.5}, {2.5, 2.5}, {2.5, -0.5}, {1, -0.5}}},
      {"concave L grows", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0.1,
       {{-0.1, -0.1}, {-0.1, 2.1}, {1.1, 2.1}, {1.1, 1.1}, {2.1, 1.1}, {2.1, -0.1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ring ring = c.in;
    TevOffsetPointPolygon(ring.data(), int(ring.size()), c.distance);
    ExpectRing(ring, c.out);
  }
}

// Every offset vertex lies at the distance from the lines of both edges that
// meet there.
TEST(TevOffsetPointPolygonTest, TriangleCornersKeepTheDistance) {
  // The inscribed circle has radius (3 + 4 - 5) / 2 = 1, so shrinking by 0.5 still leaves a
  // triangle.
  const Ring triangle = {{0, 0}, {4, 0}, {0, 3}};
  for (double d : {0.5, -0.5}) {
    SCOPED_TRACE(d);
    Ring ring = triangle;
    TevOffsetPointPolygon(ring.data(), 3, d);
    // Clockwise from the lowest point: (0, 0), (0, 3), (4, 0).
    const Ring original = {{0, 0}, {0, 3}, {4, 0}};
    for (int i = 0; i < 3; ++i) {
      const GeoPoint2& p = ring[i];
      // Vertex i ends edge (i + 2) % 3 and begins edge i; vertex 0 belongs to edges 2 and 0.
      for (int edge : {(i + 2) % 3, i}) {
        const GeoPoint2& a = original[edge];
        const GeoPoint2& b = original[(edge + 1) % 3];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        // Signed distance, positive to the left, which is outside on a clockwise ring. For the
        // edge (0, 0) to (0, 3) and p.x = -0.5 it is 3 * 0.5 / 3 = 0.5.
        double left = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
        EXPECT_NEAR(left, d, 1e-9) << "vertex " << i << " edge " << edge;
      }
    }
  }
}

TEST(TevOffsetPolygonTest, CounterClockwiseSegmentsMoveInwards) {
  std::vector<GeoSegment2> segments = {
      {{0, 0}, {2, 0}}, {{2, 0}, {2, 2}}, {{2, 2}, {0, 2}}, {{0, 2}, {0, 0}}};
  TevOffsetPolygon(segments.data(), 4, 0.5);
  // Neighbouring segments must still share their corners: the second end of segment i is the first
  // end of segment i + 1, wrapping round at the last.
  const Ring corners = {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectPointNear(segments[i].p1, corners[i].x, corners[i].y);
    ExpectPointNear(segments[i].p2, corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
  }
  TevOffsetPolygon(segments.data(), 4, 1e-8);  // below the tolerance: unchanged
  ExpectPointNear(segments[0].p1, 0.5, 0.5, 0);
}

TEST(TevOffsetPointPolygonTest, FewerThanThreePointsUnchanged) {
  // Starting with the higher point shows that the ring is not reordered either.
  Ring two = {{1, 1}, {0, 0}};
  TevOffsetPointPolygon(two.data(), 2, 1.0);
  ExpectRing(two, {{1, 1}, {0, 0}}, 0);
}

// ---- centroid -----------------------------------------------------------------------

TEST(TevPolygonCentroidTest, Cases) {
  struct Case {
    const char* name;
    Ring ring;
    double x, y;
  };
  // The L is a 2 by 1 block centred at (1, 0.5) plus a unit block at (0.5, 1.5), so x = (2 * 1 + 1
  // * 0.5) / 3 = 2.5 / 3. Near 1e7 neighbouring doubles are about 1.9e-9 apart, so there the 1e-9
  // tolerance demands the exact value.
  const Case cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 1},
      {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1, 1},
      {"triangle", {{0, 0}, {3, 0}, {0, 3}}, 1, 1},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2.5 / 3, 2.5 / 3},
      {"far from the origin", {{1e7, 1e7}, {1e7 + 2, 1e7}, {1e7 + 2, 1e7 + 2}, {1e7, 1e7 + 2}},
       1e7 + 1, 1e7 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double x = -1, y = -1;
    ASSERT_EQ(TevPolygonCentroid(c.ring.data(), int(c.ring.size()), &x, &y), TEV_CENTROID_OK);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
}

TEST(TevPolygonCentroidTest, NoAreaIsRefusedNotDividedByZero) {
  const Ring collinear = {{0, 0}, {1, 1}, {2, 2}};
  const Ring twice = {{0, 0}, {1, 0}, {0, 0}};
  double x = -1, y = -1;
  EXPECT_EQ(TevPolygonCentroid(collinear.data(), 3, &x, &y), TEV_CENTROID_DEGENERATE);
  EXPECT_EQ(TevPolygonCentroid(twice.data(), 3, &x, &y), TEV_CENTROID_DEGENERATE);
  EXPECT_EQ(TevPolygonCentroid(collinear.data(), 2, &x, &y), TEV_CENTROID_DEGENERATE);
  // A refused polygon leaves both outputs as the caller set them.
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

}  // namespace
