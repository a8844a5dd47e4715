/*
 * Checks the rotation of plane points and the change into and out of a local frame given by an
 * origin and an angle in degrees. Going in subtracts the origin and turns by minus the angle;
 * coming out turns by the angle and then adds the origin.
 */
#include "core/local_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/core/geo_expect.h"

namespace {

struct RotateCase {
  double angle;
  GeoPoint2 in, out;
};

TEST(TevRotateVectorTest, CounterClockwiseInDegrees) {
  const RotateCase cases[] = {
      {90, {1, 0}, {0, 1}},
      {-90, {1, 0}, {0, -1}},
      {180, {2, 3}, {-2, -3}},
      {30, {2, 0}, {std::sqrt(3.0), 1}},
      {450, {0, 1}, {-1, 0}},
      {0, {4, -5}, {4, -5}},
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(c.angle);
    GeoPoint2 out;
    EXPECT_EQ(TevRotateVector(c.angle, c.in, &out), &out);
    ExpectPointNear(out, c.out.x, c.out.y, 1e-9);
    // Both results must be worked out before either is stored. For (1, 0) at 90 degrees, a y
    // computed from the new x of 0 would give (0, 0), not (0, 1).
    GeoPoint2 inPlace = c.in;  // output may be the input
    TevRotateVector(c.angle, inPlace, &inPlace);
    ExpectPointNear(inPlace, c.out.x, c.out.y, 1e-9);
  }
}

TEST(TevRotateVectorTest, UsesTheRoundedRadianFactor) {
  // 90 x 0.01745329252 overshoots pi/2 by about 5.1e-12, so x is that much
  // below zero rather than the 6e-17 of the library's pi.
  GeoPoint2 out;
  TevRotateVector(90, {1, 0}, &out);
  EXPECT_DOUBLE_EQ(out.x, std::cos(90 * 0.01745329252));
  EXPECT_LT(out.x, -5e-12);
}

TEST(TevRotatePointAboutTest, AboutACentreInPlace) {
  GeoPoint2 p{2, 1};
  // The offset (1, 0) from the centre turns into (0, 1), which gives (1, 2).
  TevRotatePointAbout(90, {1, 1}, &p);
  ExpectPointNear(p, 1, 2);
  GeoPoint2 q{2.5, -7.25};
  TevRotatePointAbout(5e-8, {1, 1}, &q);  // within eps: unchanged exactly
  // The turn would shift q by only about 7e-9, so a tolerance of 0 is needed to show that it was
  // skipped.
  ExpectPointNear(q, 2.5, -7.25, 0);
}

TEST(TevLocalFrameTest, IntoAndOutOfAFrame) {
  GeoPoint2 p{1, 0};
  // (1, 0) turns into (0, 1), and adding the origin gives (10, 21).
  TevPointFromLocalFrame(10, 20, 90, &p);
  ExpectPointNear(p, 10, 21);
  TevPointToLocalFrame(10, 20, 90, &p);
  ExpectPointNear(p, 1, 0);

  GeoPoint2 q{13, 24};
  TevPointToLocalFrame(10, 20, 30, &q);  // (3, 4) turned by -30 degrees
  double c = std::cos(30 * GEO_DEG_TO_RAD), s = std::sin(30 * GEO_DEG_TO_RAD);
  ExpectPointNear(q, 3 * c + 4 * s, 4 * c - 3 * s);
}

TEST(TevLocalFrameTest, ToAndFromAreInverses) {
  for (double angle : {0.0, 17.5, 90.0, 200.0, -33.0, 359.9}) {
    for (GeoPoint2 origin : {GeoPoint2{0, 0}, GeoPoint2{-12.5, 1e4}}) {
      SCOPED_TRACE(::testing::Message() << angle << " at " << origin.x << ", " << origin.y);
      const GeoPoint2 start{3.25, -8.5};
      GeoPoint2 p = start;
      TevPointToLocalFrame(origin.x, origin.y, angle, &p);
      TevPointFromLocalFrame(origin.x, origin.y, angle, &p);
      ExpectPointNear(p, start.x, start.y, 1e-9);
    }
  }
}

TEST(TevToLocalFrameTest, EveryPointOfTheArray) {
  std::vector<GeoPoint2> points{{5, 5}, {6, 5}, {5, 7}};
  // (6, 5) lies at (1, 0) from the origin, and a turn by -90 degrees makes that (0, -1).
  TevToLocalFrame(3, points.data(), 90, {5, 5});
  ExpectPointNear(points[0], 0, 0);
  ExpectPointNear(points[1], 0, -1);
  ExpectPointNear(points[2], 2, 0);

  // The origin may be one of the points: later points still use the
  // original origin.
  std::vector<GeoPoint2> ring{{5, 5}, {6, 5}, {5, 7}};
  // ring[0] itself becomes (0, 0). An origin read again after that would turn (6, 5) into (5, -6).
  TevToLocalFrame(3, ring.data(), 90, ring[0]);
  ExpectPointNear(ring[1], 0, -1);
  ExpectPointNear(ring[2], 2, 0);

  TevToLocalFrame(0, ring.data(), 90, {1, 1});
  TevToLocalFrame(-3, ring.data(), 90, {1, 1});
  TevToLocalFrame(3, nullptr, 90, {1, 1});
  ExpectPointNear(ring[2], 2, 0);
}

}  // namespace
