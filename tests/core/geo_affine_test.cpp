/*
 * Checks GeoAffine2, the plane map made of shifts, turns, mirrors and scalings chained with Then.
 * Maps are first compared with hand-worked results within a tolerance, then asked what they do
 * through Turns, TurnsDirections, Mirrors, Scale and Turn. The last two tests compare bits
 * instead, so that whole turns, quarter turns and shifts add no rounding of their own.
 */
#include "core/geo_affine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/core/geo_expect.h"

namespace {

// Compares the stored bytes, which is stricter than ==: 0.0 and -0.0 are equal as numbers but
// differ here.
bool BitsEqual(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each map worked out by hand on one point, one direction and one offset.
TEST(GeoAffine2, MapsPointsDirectionsAndOffsets) {
  // a.Then(b) applies a first, and the table holds both orders. Shifting (1, 0) by (1, 2) gives
  // (2, 2), which a quarter turn about the origin takes to (-2, 2); turning first gives (0, 1),
  // then the shift gives (1, 3).
  struct Case {
    const char* what;
    GeoAffine2 map;
    GeoPoint2 point, expected;
    // Degrees, not folded into 0 to 360: a half turn takes 10 to 190, and a clockwise quarter turn
    // takes 0 to -90.
    double angle, expectedAngle;
    // An offset is a difference of two points, so it turns, mirrors and scales but ignores shifts
    // and centres: the shift by (2, -1) leaves (1, 2) as it is.
    GeoPoint2 offset, expectedOffset;
  } cases[] = {
      {"a shift", GeoAffine2::Translation(2, -1), {1, 1}, {3, 0}, 30, 30, {1, 2}, {1, 2}},
      {"a quarter turn about (1, 1)", GeoAffine2::Rotation(90, {1, 1}), {3, 1}, {1, 3}, 30, 120, {1, 0}, {0, 1}},
      {"a half turn", GeoAffine2::Rotation(180, {0, 0}), {2, 3}, {-2, -3}, 10, 190, {1, 2}, {-1, -2}},
      {"a clockwise quarter turn", GeoAffine2::Rotation(-90, {0, 0}), {1, 0}, {0, -1}, 0, -90, {0, 1}, {1, 0}},
      {"a third of a right angle", GeoAffine2::Rotation(30, {0, 0}), {2, 0}, {1.7320508075688772, 1}, 0, 30,
       {0, 2}, {-1, 1.7320508075688772}},
      {"a mirror across y = x", GeoAffine2::Mirror({0, 0}, {1, 1}), {2, 0}, {0, 2}, 0, 90, {0, 3}, {3, 0}},
      {"a mirror across x = 1", GeoAffine2::Mirror({1, 0}, {1, 5}), {3, 2}, {-1, 2}, 30, 150, {1, 1}, {-1, 1}},
      {"a mirror across y = -2, drawn leftwards", GeoAffine2::Mirror({4, -2}, {0, -2}), {1, 1}, {1, -5}, 90, -90,
       {2, 1}, {2, -1}},
      {"twice the size about (1, 1)", GeoAffine2::Scaling(2, {1, 1}), {2, 3}, {3, 5}, 45, 45, {1, 0}, {2, 0}},
      {"a shift, then a quarter turn", GeoAffine2::Translation(1, 2).Then(GeoAffine2::Rotation(90, {0, 0})),
       {1, 0}, {-2, 2}, 0, 90, {1, 0}, {0, 1}},
      {"a quarter turn, then a shift", GeoAffine2::Rotation(90, {0, 0}).Then(GeoAffine2::Translation(1, 2)),
       {1, 0}, {1, 3}, 0, 90, {1, 0}, {0, 1}},
      {"a mirror across x, then a quarter turn",
       GeoAffine2::Mirror({0, 0}, {1, 0}).Then(GeoAffine2::Rotation(90, {0, 0})),
       {2, 1}, {1, 2}, 30, 60, {0, 1}, {1, 0}},
      {"a quarter turn, then a mirror across x",
       GeoAffine2::Rotation(90, {0, 0}).Then(GeoAffine2::Mirror({0, 0}, {1, 0})),
       {2, 1}, {-1, -2}, 30, -120, {0, 1}, {-1, 0}},
      {"twice the size, then turned about another centre",
       GeoAffine2::Scaling(2, {1, 0}).Then(GeoAffine2::Rotation(90, {3, 0})), {2, 0}, {3, 0}, 0, 90, {1, 0}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectPointNear(c.map.Apply(c.point), c.expected.x, c.expected.y, 1e-9);
    EXPECT_NEAR(c.map.ApplyToAngle(c.angle), c.expectedAngle, 1e-9);
    ExpectPointNear(c.map.ApplyToVector(c.offset), c.expectedOffset.x, c.expectedOffset.y, 1e-9);
    // The overload that changes x and y in place must agree with the one that returns a point.
    double x = c.point.x, y = c.point.y;
    c.map.Apply(&x, &y);
    ExpectPointNear({x, y}, c.expected.x, c.expected.y, 1e-9);
  }
}

TEST(GeoAffine2, SaysWhatItDoes) {
  EXPECT_FALSE(GeoAffine2::Translation(3, 4).Turns());
  EXPECT_TRUE(GeoAffine2::Rotation(10, {0, 0}).Turns());
  // So small a turn counts as none for points but still counts for directions, which is why there
  // are two questions to ask.
  EXPECT_FALSE(GeoAffine2::Rotation(1e-9, {5, 5}).Turns());
  EXPECT_TRUE(GeoAffine2::Rotation(1e-9, {5, 5}).TurnsDirections());
  EXPECT_FALSE(GeoAffine2::Translation(1, 0).TurnsDirections());
  EXPECT_TRUE(GeoAffine2::Mirror({0, 0}, {1, 0}).TurnsDirections());
  EXPECT_TRUE(GeoAffine2::Mirror({0, 0}, {0, 1}).Mirrors());
  // The second mirror undoes the handedness of the first, so a pair no longer mirrors.
  EXPECT_FALSE(GeoAffine2::Mirror({0, 0}, {0, 1}).Then(GeoAffine2::Mirror({2, 0}, {2, 1})).Mirrors());
  // Scales multiply whatever their centres are: 3 * 0.5 = 1.5, exact in binary, so plain equality
  // will do.
  EXPECT_EQ(GeoAffine2::Scaling(3, {0, 0}).Then(GeoAffine2::Scaling(0.5, {1, 1})).Scale(), 1.5);
  EXPECT_EQ(GeoAffine2::Scaling(2, {0, 0}).ApplyToLength(1.25), 2.5);
  // The turn is stored without its whole turns: -450 + 360 = -90.
  EXPECT_EQ(GeoAffine2::Rotation(-450, {0, 0}).Turn(), -90);
  // Two mirrors across parallel lines two apart shift by four.
  GeoAffine2 twice = GeoAffine2::Mirror({0, 0}, {0, 1}).Then(GeoAffine2::Mirror({2, 0}, {2, 1}));
  EXPECT_FALSE(twice.Turns());
  // Mirrored across x = 0, (1, 7) goes to (-1, 7); mirrored across x = 2, that goes to (5, 7).
  ExpectPointNear(twice.Apply({1, 7}), 5, 7, 1e-12);
  EXPECT_NEAR(twice.ApplyToAngle(33), 33, 1e-12);
  // No scale below zero, no mirror across a point.
  EXPECT_FALSE(GeoAffine2::Scaling(-1, {0, 0}).Turns());
  EXPECT_FALSE(GeoAffine2::Mirror({1, 1}, {1, 1}).Turns());
}

// Stored coordinates come back bit for bit from the turns that ought to
// leave them: no rounded sine creeps into a whole or quarter turn.
TEST(GeoAffine2, WholeAndQuarterTurnsAreExact) {
  // These decimals have no exact binary form, so merely subtracting the centre and adding it back
  // could change the last bits.
  const GeoPoint2 centre{0.3, -7.1};
  const std::vector<GeoPoint2> points = {{0.1, 0.7}, {-12.25, 3.3}, {1e6 + 0.1, -1e-3}};
  // The third map reaches 360 by adding 90, 90 and 180, so chained turns must collapse to nothing
  // just as a single 360 does.
  const GeoAffine2 whole[] = {
      GeoAffine2::Rotation(360, centre),
      GeoAffine2::Rotation(-720, centre),
      GeoAffine2::Rotation(90, centre).Then(GeoAffine2::Rotation(90, centre)).Then(GeoAffine2::Rotation(180, centre)),
  };
  for (const GeoAffine2& map : whole) {
    EXPECT_FALSE(map.Turns());
    EXPECT_EQ(map.Turn(), 0);
    for (const GeoPoint2& p : points) {
      GeoPoint2 q = map.Apply(p);
      EXPECT_TRUE(BitsEqual(q.x, p.x) && BitsEqual(q.y, p.y)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(BitsEqual(map.ApplyToAngle(123.4), 123.4));
  }
  // Quarter turns of points whose differences from the centre are exact.
  GeoPoint2 p{4.5, 2.25};
  const GeoPoint2 start = p;
  for (int i = 0; i < 4; ++i) {
    // The first turn takes the difference (4, 2) to (-2, 4), which gives (-1.5, 4.25) once the
    // centre is added back.
    p = GeoAffine2::Rotation(90, {0.5, 0.25}).Apply(p);
    if (i == 0) {
      EXPECT_TRUE(BitsEqual(p.x, -1.5) && BitsEqual(p.y, 4.25));
    }
  }
  EXPECT_TRUE(BitsEqual(p.x, start.x) && BitsEqual(p.y, start.y));
}

// What the entities stored before any map was there: x += dx, and the
// points GeoRotatePoint2 gave.
TEST(GeoAffine2, ShiftsAndTurnsGiveTheBitsTheyAlwaysGave) {
  const std::vector<GeoPoint2> points = {{0.1, 0.7}, {-12.25, 3.3}, {1e6 + 0.1, -1e-3}, {-0.0, 5}};
  for (const GeoPoint2& p : points) {
    GeoPoint2 moved = GeoAffine2::Translation(0.2, -0.3).Apply(p);
    EXPECT_TRUE(BitsEqual(moved.x, p.x + 0.2) && BitsEqual(moved.y, p.y + -0.3));
    // The last angle is too small for Turns to report, yet the result must still match
    // GeoRotatePoint2 bit for bit.
    for (double angle : {37.5, -12.0, 179.9, 1e-9}) {
      GeoPoint2 turned = GeoAffine2::Rotation(angle, {0.3, -7.1}).Apply(p), expected;
      GeoRotatePoint2(angle, {0.3, -7.1}, p, &expected);
      EXPECT_TRUE(BitsEqual(turned.x, expected.x) && BitsEqual(turned.y, expected.y)) << angle;
    }
  }
  // A shift leaves a direction's bits alone, even a negative zero's.
  EXPECT_TRUE(BitsEqual(GeoAffine2::Translation(1, 2).ApplyToAngle(-0.0), -0.0));
  // A turn too small to move a point still turns a direction.
  EXPECT_EQ(GeoAffine2::Rotation(1e-9, {0, 0}).ApplyToAngle(20), 20 + 1e-9);
}

}  // namespace
