#include "core/geo_affine.h"

#include <cmath>

#include "core/angles.h"

namespace {

// Degrees brought into (-360, 360); a whole turn is none (and never -0).
double WithinATurn(double degrees) {
  double turn = std::fmod(degrees, 360.0);
  return turn == 0 ? 0.0 : turn;
}

}  // namespace

GeoAffine2 GeoAffine2::Translation(double dx, double dy) {
  GeoAffine2 map;
  map.shift_ = {dx, dy};
  map.shifts_ = true;
  return map;
}

GeoAffine2 GeoAffine2::Rotation(double degrees, const GeoPoint2& centre) {
  GeoAffine2 map;
  map.turn_ = WithinATurn(degrees);
  map.pivot_ = centre;
  map.SetLinear();
  return map;
}

GeoAffine2 GeoAffine2::Mirror(const GeoPoint2& a, const GeoPoint2& b) {
  GeoAffine2 map;
  if (GeoPointsEqual2(a, b)) return map;
  // Across a line of direction phi: turn by 2 phi after mirroring across x.
  map.turn_ = WithinATurn(2 * TevLineAngle(a.x, a.y, b.x, b.y));
  map.mirror_ = true;
  map.pivot_ = a;
  map.SetLinear();
  return map;
}

GeoAffine2 GeoAffine2::Scaling(double factor, const GeoPoint2& centre) {
  GeoAffine2 map;
  if (!(factor > 0)) return map;
  map.scale_ = factor;
  map.pivot_ = centre;
  map.SetLinear();
  return map;
}

void GeoAffine2::SetLinear() {
  linear_ = mirror_ || scale_ != 1 || !GeoIsZero(turn_);
  if (!linear_) {
    m00_ = m11_ = 1;
    m01_ = m10_ = 0;
    return;
  }
  double c, s;
  const double quarters = turn_ / 90.0;
  if (quarters == std::floor(quarters)) {
    static constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    const int k = (static_cast<int>(quarters) % 4 + 4) % 4;
    c = kCos[k], s = kSin[k];
  } else {
    // As GeoRotatePoint2 turns, so a turn gives the bits it always gave.
    const double radians = turn_ * GEO_DEG_TO_RAD;
    c = std::cos(radians), s = std::sin(radians);
  }
  // s R(turn) F: F negates y before the turn.
  m00_ = scale_ * c;
  m10_ = scale_ * s;
  m01_ = mirror_ ? scale_ * s : -(scale_ * s);
  m11_ = mirror_ ? -(scale_ * c) : scale_ * c;
}

GeoAffine2 GeoAffine2::Then(const GeoAffine2& next) const {
  GeoAffine2 map;
  map.scale_ = scale_ * next.scale_;
  map.mirror_ = mirror_ != next.mirror_;
  // A mirror after a turn undoes the turn's sense: F R(a) = R(-a) F.
  map.turn_ = WithinATurn(next.turn_ + (next.mirror_ ? -turn_ : turn_));
  map.pivot_ = pivot_;
  map.SetLinear();
  // The pivot goes where both maps take it.
  const GeoPoint2 there = next.Apply(Apply(pivot_));
  map.shift_ = {there.x - pivot_.x, there.y - pivot_.y};
  map.shifts_ = shifts_ || next.shifts_ || map.shift_.x != 0 || map.shift_.y != 0;
  return map;
}

GeoPoint2 GeoAffine2::Apply(const GeoPoint2& p) const {
  if (!linear_) return shifts_ ? GeoPoint2{p.x + shift_.x, p.y + shift_.y} : p;
  const double dx = p.x - pivot_.x, dy = p.y - pivot_.y;
  GeoPoint2 q{pivot_.x + m00_ * dx + m01_ * dy, pivot_.y + m10_ * dx + m11_ * dy};
  if (shifts_) q.x += shift_.x, q.y += shift_.y;
  return q;
}

void GeoAffine2::Apply(double* x, double* y) const {
  const GeoPoint2 q = Apply(GeoPoint2{*x, *y});
  *x = q.x;
  *y = q.y;
}

GeoPoint2 GeoAffine2::ApplyToVector(const GeoPoint2& v) const {
  if (!linear_) return v;
  return {m00_ * v.x + m01_ * v.y, m10_ * v.x + m11_ * v.y};
}

double GeoAffine2::ApplyToAngle(double degrees) const {
  if (!TurnsDirections()) return degrees;
  return mirror_ ? turn_ - degrees : degrees + turn_;
}
