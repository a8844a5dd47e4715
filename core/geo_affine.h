#pragma once
// A map of the plan that keeps shapes: a shift, a turn about a centre, a
// mirror across a line and a uniform scale about a centre, and any chain of
// them. Entities take one (TEV_ENTITY::Transform) for every way they are
// carried, so a new way of carrying them is a new map, not a new operation
// of every kind.
//
// The map is p' = c + s R(turn) F (p - c) + t: F mirrors across the x axis
// when the map mirrors, R turns counter-clockwise by turn degrees, s scales
// about the pivot c, t shifts. A direction turns by turn degrees and, under
// a mirror, runs the other way round (ApplyToAngle).
//
// Exactness, which the entities' stored bytes rely on:
// - a shift alone adds its offsets, as x += dx would;
// - a turn gives the bits GeoRotatePoint2 gives, but a whole number of
//   quarter turns is exact (no rounded sine), a whole turn is no turn at
//   all, and a turn within 1e-7 degrees leaves points where they are (while
//   ApplyToAngle still adds it);
// - angles are turned by adding, never normalised here, and a map that
//   turns no direction leaves them as they are.
#include "core/geometry2d.h"

class GeoAffine2 {
 public:
  // The identity.
  GeoAffine2() = default;

  static GeoAffine2 Translation(double dx, double dy);
  // Counter-clockwise by degrees about centre.
  static GeoAffine2 Rotation(double degrees, const GeoPoint2& centre);
  // Across the line through a and b; the identity for equal points.
  static GeoAffine2 Mirror(const GeoPoint2& a, const GeoPoint2& b);
  // About centre by a factor above zero; the identity for any other.
  static GeoAffine2 Scaling(double factor, const GeoPoint2& centre);

  // This map first, then next.
  GeoAffine2 Then(const GeoAffine2& next) const;

  GeoPoint2 Apply(const GeoPoint2& p) const;
  void Apply(double* x, double* y) const;
  // A difference of two points (an offset, a direction vector): turned,
  // mirrored and scaled, never shifted.
  GeoPoint2 ApplyToVector(const GeoPoint2& v) const;
  // A direction in degrees: turn + degrees, or turn - degrees under a
  // mirror; not normalised.
  double ApplyToAngle(double degrees) const;
  double ApplyToLength(double length) const { return length * scale_; }

  // Points move other than by a shift (a turn beyond 1e-7 degrees, a
  // mirror or a scale): directions and sizes may have changed.
  bool Turns() const { return linear_; }
  // Directions change: any turn at all (one too small to move a point
  // too), or a mirror.
  bool TurnsDirections() const { return turn_ != 0 || mirror_; }
  bool Mirrors() const { return mirror_; }
  double Scale() const { return scale_; }
  // Degrees in (-360, 360).
  double Turn() const { return turn_; }

 private:
  // The matrix s R(turn) F from the turn, scale and mirror.
  void SetLinear();

  double turn_ = 0;
  double scale_ = 1;
  bool mirror_ = false;
  GeoPoint2 pivot_{0, 0};
  GeoPoint2 shift_{0, 0};
  // A shift is added even where it is zero (as x += 0 would); a turn alone
  // adds none.
  bool shifts_ = false;
  bool linear_ = false;  // the matrix below moves points
  double m00_ = 1, m01_ = 0, m10_ = 0, m11_ = 1;
};
