/*
 * Turns a laid-out stair into plain faces and passes them one by one to a sink. Stair picks the
 * parts by stair type, while the spiral's steps and railings are asked for directly. Start, end
 * and side lines are looked up among the stair's edges, and the lines between them come from its
 * step lines; a part whose lines are missing is left out without an error. Heights are counted in
 * risers from the level a part starts at, with the riser R_ and the slab thickness T_ shared by
 * the parts.
 */
#include "stairs_roofs/stair_3d_builder.h"

#include <cmath>
#include <utility>

#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_geometry.h"

namespace {

// A handrail band is this thick.
constexpr double kBand = 0.0001;

GeoPoint3 At(const GeoPoint2& p, double z) { return {p.x, p.y, z}; }

// Whether p lies on the segment a-b, within what the layout's arithmetic
// leaves.
bool OnSegment(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  double length = TevStairDistance(a, b);
  // The tolerance grows with the segment, 0.000101 for a length of 100, and serves both as a
  // distance and as slack on the fraction t.
  double tolerance = 1e-6 * (1 + length);
  if (length <= 0) return TevStairDistance(p, a) <= tolerance;
  double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length);
  if (t < -tolerance || t > 1 + tolerance) return false;
  GeoPoint2 foot = TevStairAdd(a, {b.x - a.x, b.y - a.y}, t);
  return TevStairDistance(p, foot) <= tolerance;
}

}  // namespace

void TevStairFaceSink::Quad(const GeoPoint2& p1, const GeoPoint2& p2, double low, double high, TevStairPaint paint) {
  Face({At(p1, low), At(p2, low), At(p2, high), At(p1, high)}, paint);
}

// The stair and the sink are kept by reference and must outlive this object; the riser and slab
// thickness are copied and do not follow later changes to the stair.
TevStairSolids::TevStairSolids(const TEV_STAIR_ENTITY& stair, TevStairFaceSink& sink, bool render, bool lines)
    : stair_(stair), sink_(sink), render_(render), lines_(lines), R_(stair.riser), T_(stair.slabThickness) {}

const TEV_STAIR_EDGE_ENTITY* TevStairSolids::EdgeOf(int kind, int flight) const {
  for (const TEV_STAIR_EDGE_ENTITY* e : stair_.Edges())
    if (e->edgeKind == kind && e->flight == flight) return e;
  return nullptr;
}

bool TevStairSolids::LineOf(int kind, int flight, Line* line) const {
  const TEV_STAIR_EDGE_ENTITY* e = EdgeOf(kind, flight);
  // On failure *line stays as it was, so callers give up before reading it.
  if (!e || e->PointCount() < 2) return false;
  *line = {{e->X[0], e->Y[0]}, {e->X[1], e->Y[1]}};
  return true;
}

// -- straight flights, the half landing and the winders

void TevStairSolids::Stair() {
  const std::vector<int32_t>& counts = stair_.treadCounts;
  if (counts.empty()) return;
  switch (stair_.stairType) {
    case TEV_STAIR_STRAIGHT:
      Flight(0, 0, stair_.stepLines, counts[0]);
      if (render_) Railings(0, 0, stair_.stepLines, counts[0]);
      break;
    case TEV_STAIR_LANDING: {
      if (counts.size() < 2) return;
      // The landing lies at the top of the first flight and the second flight counts its risers
      // from there: 10 treads of 17 put the landing at 170 and the next tread at 187.
      double zL = counts[0] * R_;
      Flight(0, 0, stair_.stepLines, counts[0]);
      Flight(1, zL, stair_.secondStepLines, counts[1]);
      HalfLanding(zL);
      if (render_) {
        Railings(0, 0, stair_.stepLines, counts[0]);
        Railings(1, zL, stair_.secondStepLines, counts[1]);
      }
      break;
    }
    case TEV_STAIR_WINDERS:
      Winders();
      if (render_) Railings(2, 0, stair_.stepLines, counts[0]);
      break;
    default: break;
  }
}

void TevStairSolids::Flight(int f, double z0, const std::vector<GeoSegment2>& L, int n) {
  Line S, E;
  // n treads need n - 1 lines between the start and end lines. With n = 3, a riser of 17 and z0 =
  // 0 the treads lie at 17, 34 and 51, parted by L[0] and L[1].
  if (n < 2 || static_cast<int>(L.size()) < n - 1) return;
  if (!LineOf(TEV_STAIR_EDGE_START, f, &S) || !LineOf(TEV_STAIR_EDGE_END, f, &E)) return;
  bool second = f == 1;
  double top = z0 + n * R_;
  // The second flight stands on the half landing: in sections its first
  // riser starts on the landing's top.
  if (!lines_) sink_.Quad(S.a, S.b, second && !render_ ? z0 : z0 - T_, z0 + R_);
  // The two flights pair their points differently: S.b faces L[0].p2 in flight 1, but S.a does in
  // flight 0. The wrong order would make the tread's outline cross itself.
  if (second)
    sink_.Face({At(S.a, z0 + R_), At(S.b, z0 + R_), At(L[0].p2, z0 + R_), At(L[0].p1, z0 + R_)}, TevStairPaint::Stair);
  else
    sink_.Face({At(S.b, z0 + R_), At(S.a, z0 + R_), At(L[0].p2, z0 + R_), At(L[0].p1, z0 + R_)}, TevStairPaint::Stair);
  for (int k = 0; k <= n - 2; ++k) {
    double zk = z0 + (k + 1) * R_;
    if (!lines_) sink_.Quad(L[k].p1, L[k].p2, zk, zk + R_);
    if (k < n - 2)
      sink_.Face({At(L[k].p1, zk + R_), At(L[k].p2, zk + R_), At(L[k + 1].p2, zk + R_), At(L[k + 1].p1, zk + R_)},
                 TevStairPaint::Stair);
  }
  const GeoSegment2& last = L[n - 2];
  if (second)
    sink_.Face({At(last.p1, top), At(last.p2, top), At(E.a, top), At(E.b, top)}, TevStairPaint::Stair);
  else
    sink_.Face({At(last.p1, top), At(last.p2, top), At(E.b, top), At(E.a, top)}, TevStairPaint::Stair);
  // The underside is one sloping face, T_ below the start level at S and T_ below the top at E;
  // S.b is joined to E.a in both flights.
  sink_.Face({At(S.a, z0 - T_), At(S.b, z0 - T_), At(E.a, top - T_), At(E.b, top - T_)}, TevStairPaint::Stair);
  sink_.Quad(E.a, E.b, top - T_, top);
  FlightSide(TEV_STAIR_EDGE_SIDE, f, z0, L, n);
  FlightSide(TEV_STAIR_EDGE_OTHER_SIDE, f, z0, L, n);
}

// Builds the saw-toothed side of a flight as one face of 2n + 2 points. With n = 3, a riser of 17,
// a slab of 15 and z0 = 0 the heights run -15, 17 at the start, 17, 34 and 34, 51 at the step
// lines, and 51, 36 at the end.
void TevStairSolids::FlightSide(int kind, int f, double z0, const std::vector<GeoSegment2>& L, int n) {
  Line side, S, E;
  if (!LineOf(kind, f, &side) || !LineOf(TEV_STAIR_EDGE_START, f, &S) || !LineOf(TEV_STAIR_EDGE_END, f, &E)) return;
  auto onSide = [&](const GeoPoint2& p) { return OnSegment(p, side.a, side.b); };
  GeoPoint2 s = onSide(S.a) ? S.a : S.b;
  // L[0] alone decides which end of the step lines touches this side, so all the lines must run
  // the same way.
  bool first = onSide(L[0].p1);
  GeoPoint2 e = onSide(E.a) ? E.a : E.b;
  std::vector<GeoPoint3> v;
  v.reserve(2 * n + 2);
  v.push_back(At(s, z0 - T_));
  v.push_back(At(s, z0 + R_));
  for (int k = 0; k <= n - 2; ++k) {
    const GeoPoint2& p = first ? L[k].p1 : L[k].p2;
    v.push_back(At(p, z0 + (k + 1) * R_));
    v.push_back(At(p, z0 + (k + 2) * R_));
  }
  v.push_back(At(e, z0 + n * R_));
  v.push_back(At(e, z0 + n * R_ - T_));
  sink_.Face(std::move(v), TevStairPaint::Stair);
}

void TevStairSolids::HalfLanding(double zL) {
  // Two of the landing's edges are taken by their position in the stair's edge list, so a layout
  // that reorders the edges breaks this.
  const TEV_STAIR_EDGE_ENTITY* a = stair_.EdgeAt(6);
  const TEV_STAIR_EDGE_ENTITY* b = stair_.EdgeAt(8);
  Line C, D;
  if (!a || !b || !LineOf(TEV_STAIR_EDGE_END, 0, &C) || !LineOf(TEV_STAIR_EDGE_START, 1, &D)) return;
  GeoPoint2 A0{a->X[0], a->Y[0]}, A1{a->X[1], a->Y[1]}, B0{b->X[0], b->Y[0]}, B1{b->X[1], b->Y[1]};
  double low = zL - T_;
  sink_.Quad(A1, B0, low, zL);
  sink_.Quad(A0, A1, low, zL);
  sink_.Quad(B0, B1, low, zL);
  sink_.Quad(C.a, C.b, low, zL);
  sink_.Quad(C.b, D.a, low, zL);
  sink_.Quad(D.a, D.b, low, zL);
  const GeoPoint2 ring[6] = {A0, A1, B0, B1, C.a, D.b};
  for (double z : {zL, low}) {
    std::vector<GeoPoint3> v;
    for (const GeoPoint2& p : ring) v.push_back(At(p, z));
    sink_.Face(std::move(v), TevStairPaint::Stair);
  }
}

void TevStairSolids::Winders() {
  const std::vector<GeoSegment2>& L = stair_.stepLines;
  int n = stair_.treadCounts[0];
  Line S, E;
  if (n < 2 || static_cast<int>(L.size()) < n - 1) return;
  if (!LineOf(TEV_STAIR_EDGE_START, 0, &S) || !LineOf(TEV_STAIR_EDGE_END, 1, &E)) return;
  // The diagonal the two underside triangles share is never drawn.
  static const std::vector<uint8_t> kFirstTriangle = {0, 0, 1}, kSecondTriangle = {1, 0, 0};
  sink_.Quad(S.a, S.b, -T_, R_);
  // Q is the line the next step starts from, u the underside's height there and z the next tread's
  // height. With a riser of 17 and a slab of 15 the first step has its tread at 17 and an
  // underside rising from -15 to 2, the second a tread at 34 and an underside from 2 to 19.
  Line Q = S;
  double u = -T_, z = R_;
  // One step from Q to the line (a, b) whose tread lies at z: the tread,
  // the underside in two triangles and the two sides.
  auto step = [&](const GeoPoint2& a, const GeoPoint2& b, double z) {
    sink_.Face({At(Q.a, z), At(Q.b, z), At(b, z), At(a, z)}, TevStairPaint::Stair);
    // Neighbouring step lines need not be parallel, so the four underside corners may not share a
    // plane and two triangles are used. The masks also hide the edges along Q and along the new
    // line, leaving the two outer edges drawn.
    sink_.Face({At(Q.a, u), At(Q.b, u), At(b, z - T_)}, TevStairPaint::Stair, &kFirstTriangle);
    sink_.Face({At(Q.a, u), At(b, z - T_), At(a, z - T_)}, TevStairPaint::Stair, &kSecondTriangle);
    sink_.Face({At(Q.b, z), At(b, z), At(b, z - T_), At(Q.b, u)}, TevStairPaint::Stair);
    sink_.Face({At(Q.a, z), At(a, z), At(a, z - T_), At(Q.a, u)}, TevStairPaint::Stair);
  };
  for (int k = 0; k <= n - 2; ++k) {
    sink_.Quad(L[k].p1, L[k].p2, z, z + R_);
    step(L[k].p1, L[k].p2, z);
    // Q and u move on only after step has read them; with Q moved earlier the tread would shrink
    // to nothing.
    Q = {L[k].p1, L[k].p2};
    u = z - T_;
    z += R_;
  }
  double zn = n * R_;
  sink_.Quad(E.a, E.b, zn - T_, zn);
  // The end line runs the other way round: its second point meets the
  // lines' first.
  step(E.b, E.a, zn);
}

// -- the spiral

void TevStairSolids::Spiral() {
  const std::vector<GeoSegment2>& lines = stair_.spiralLines;
  int c = stair_.spiralStepCount;
  if (c <= 0 || static_cast<int>(lines.size()) < c + 1) return;
  for (int i = 0; i < c; ++i) {
    double s = (i + 1) * R_;
    // The underside drops by r from back to front, and half a riser on the first step keeps its
    // front at 0 instead of one riser below. With a riser of 18, step 0 has its top at 18, front
    // at 0 and back at 9; step 2 has 54, 18 and 36.
    double r = i == 0 ? R_ / 2 : R_;
    const GeoPoint2 &I0 = lines[i].p1, &O0 = lines[i].p2, &I1 = lines[i + 1].p1, &O1 = lines[i + 1].p2;
    double front = s - 2 * r, back = s - r;
    sink_.Face({At(I0, front), At(O0, front), At(O1, back)}, TevStairPaint::Step);
    sink_.Face({At(I1, back), At(O1, back), At(I0, front)}, TevStairPaint::Step);
    sink_.Face({At(I0, s), At(O0, s), At(O1, s), At(I1, s)}, TevStairPaint::Step);
    sink_.Quad(I0, O0, front, s);
    sink_.Quad(I1, O1, back, s);
    for (bool inner : {true, false}) {
      const GeoPoint2& p0 = inner ? I0 : O0;
      const GeoPoint2& p1 = inner ? I1 : O1;
      sink_.Face({At(p0, s), At(p1, s), At(p0, front)}, TevStairPaint::Step);
      sink_.Face({At(p1, s), At(p1, back), At(p0, front)}, TevStairPaint::Step);
    }
  }
}

void TevStairSolids::SpiralRailing(bool inner) {
  if (!(inner ? stair_.innerRailing : stair_.outerRailing)) return;
  const std::vector<GeoSegment2>& lines = stair_.spiralLines;
  int c = stair_.spiralStepCount;
  // Each rail needs the square of the following step as well, so a single step gets no railing,
  // and square(c - 1) reads line c.
  if (c <= 1 || static_cast<int>(lines.size()) < c + 1) return;
  double w = stair_.railingWidth, h = stair_.railingHeight;
  GeoPoint2 centre = stair_.PointCount() > 0 ? stair_.Point(0) : GeoPoint2{0, 0};
  auto pointOf = [&](int j) { return inner ? lines[j].p1 : lines[j].p2; };
  // The square of the post on the chord of step j, moved half a post
  // toward the centre.
  auto square = [&](int j, GeoPoint2 (&q)[4]) {
    GeoPoint2 a = pointOf(j), b = pointOf(j + 1);
    double phi = TevStairDirection(a, b);
    GeoPoint2 m = TevStairMid(a, b);
    GeoPoint2 k = TevStairAdd(m, TevStairAlong(m, centre), w / 2);
    GeoPoint2 u = TevStairUnit(phi), n = TevStairUnit(phi + 90);
    q[0] = TevStairAdd(k, {n.x - u.x, n.y - u.y}, w / 2);
    q[1] = TevStairAdd(k, {u.x + n.x, u.y + n.y}, w / 2);
    q[2] = TevStairAdd(k, {u.x - n.x, u.y - n.y}, w / 2);
    q[3] = TevStairAdd(k, {u.x + n.x, u.y + n.y}, -w / 2);
  };
  for (int i = 1; i <= c - 1; ++i) {
    GeoPoint2 q[4], r[4];
    square(i - 1, q);
    square(i, r);
    // The post stands on the tread of step i - 1 and the rail climbs one riser to the next: a
    // riser of 18 and a height of 90 give, for i = 1, a foot at 18 and rail ends at 108 and 126.
    double z = i * R_ + h, zr = (i + 1) * R_ + h;
    for (int j = 0; j < 4; ++j) sink_.Quad(q[j], q[(j + 1) % 4], i * R_, z, TevStairPaint::Railing);
    GeoPoint3 Q[4] = {At(q[0], z + kBand), At(q[1], z + kBand), At(q[2], z), At(q[3], z)};
    GeoPoint3 P[4] = {At(r[0], zr + kBand), At(r[1], zr + kBand), At(r[2], zr), At(r[3], zr)};
    sink_.Face({Q[0], P[0], P[3], Q[3]}, TevStairPaint::Railing);
    sink_.Face({Q[0], P[0], P[1], Q[1]}, TevStairPaint::Railing);
    sink_.Face({Q[1], P[1], P[2], Q[2]}, TevStairPaint::Railing);
    sink_.Face({Q[2], P[2], P[3], Q[3]}, TevStairPaint::Railing);
  }
}

// -- railings of the flights

void TevStairSolids::Railings(int which, double z0, const std::vector<GeoSegment2>& lines, int n) {
  if (n < 2 || static_cast<int>(lines.size()) < n - 1) return;
  if (stair_.innerRailing) RailingSide(which, true, z0, lines, n);
  if (stair_.outerRailing) RailingSide(which, false, z0, lines, n);
}

// The given corner becomes c[0] and the post spreads from it along phi and phi + 90, so the angle
// decides on which side of the corner it stands. The corners go back to the caller, which fastens
// the handrail to them.
void TevStairSolids::Post(const GeoPoint2& corner, double phi, double foot, GeoPoint2 (&c)[4]) {
  double w = stair_.railingWidth, top = foot + stair_.railingHeight;
  GeoPoint2 u = TevStairUnit(phi), v = TevStairUnit(phi + 90);
  c[0] = corner;
  c[1] = TevStairAdd(c[0], u, w);
  c[2] = TevStairAdd(c[1], v, w);
  c[3] = TevStairAdd(c[0], v, w);
  sink_.Face({At(c[0], top), At(c[1], top), At(c[2], top), At(c[3], top)}, TevStairPaint::Railing);
  sink_.Quad(c[0], c[3], foot, top, TevStairPaint::Railing);
  sink_.Quad(c[1], c[2], foot, top, TevStairPaint::Railing);
  sink_.Quad(c[0], c[1], foot, top, TevStairPaint::Railing);
  sink_.Quad(c[2], c[3], foot, top, TevStairPaint::Railing);
}

void TevStairSolids::RailingSide(int which, bool inner, double z0, const std::vector<GeoSegment2>& L, int n) {
  Line S;
  int flight = which == 1 ? 1 : 0;
  if (!LineOf(TEV_STAIR_EDGE_START, flight, &S)) return;
  bool mirrored = stair_.mirrored != 0, leftRight = stair_.mirroredLeftRight != 0;
  // The angle of the post at a line's first (atA) or second end, from the
  // line's direction from its second end to its first.
  auto stepPhi = [&](double theta, bool atA) {
    // Either end's angle makes the post spread inward along its line, and both ends to the same
    // side of it. For which = 0, not mirrored and theta 0, the first end takes 90 and the second
    // 0, and both posts lie toward 90; mirroring moves them to the other side.
    switch (which) {
      case 0: return mirrored ? (atA ? theta - 180 : theta - 90) : (atA ? theta + 90 : theta);
      case 1: return mirrored ? (atA ? theta - 270 : theta) : (atA ? theta + 180 : theta + 270);
      default: return mirrored ? (atA ? theta + 90 : theta) : (atA ? theta + 180 : theta + 270);
    }
  };
  // The start line: its second end carries the inner railing.
  GeoPoint2 startEnd = inner ? S.b : S.a;
  double startPhi;
  double theta = TevStairDirection(S.b, S.a);
  if (which == 2) {
    startPhi = stepPhi(theta, !inner);
  } else {
    // The folding below brings the heading under 180, so 270 becomes 90 and the sense of the start
    // line is dropped; a first flight mirrored left to right is turned back half a circle
    // beforehand, so 90 becomes -90.
    if (leftRight && which == 0) theta -= 180;
    while (theta >= 180) theta -= 180;
    if (which == 0)
      startPhi = mirrored ? (inner ? theta - 180 : theta - 90) : (inner ? theta + 90 : theta);
    else if (!mirrored)
      startPhi = leftRight ? (inner ? theta + 90 : theta) : (inner ? theta + 270 : theta - 180);
    else
      startPhi = leftRight ? (inner ? theta + 180 : theta - 90) : (inner ? theta : theta - 270);
  }
  // Of the step lines, the first flight's first ends carry the inner
  // railing; the other flights' their second.
  bool innerAtA = which == 0;
  bool atA = inner ? innerAtA : !innerAtA;
  double h = stair_.railingHeight;
  // The top edge of a post that lies on its line: c0-c1 when the post's
  // first side runs along the line, else c3-c0.
  auto topEdge = [&](const GeoPoint2 (&c)[4], double phi, const GeoPoint2& a, const GeoPoint2& b, double top,
                     GeoPoint3* e1, GeoPoint3* e2) {
    GeoPoint2 u = TevStairUnit(phi), d = TevStairAlong(a, b);
    bool along = std::fabs(u.x * d.y - u.y * d.x) < 1e-6;
    *e1 = At(along ? c[0] : c[3], top);
    *e2 = At(along ? c[1] : c[0], top);
  };
  GeoPoint2 c[4];
  // The first post stands on the first tread and the post at L[k] on the tread beyond that line:
  // with a riser of 17 and z0 = 0 the feet are at 17, 34, 51.
  double foot = z0 + R_;
  Post(startEnd, startPhi, foot, c);
  GeoPoint3 e1, e2;
  topEdge(c, startPhi, S.a, S.b, foot + h, &e1, &e2);
  for (int k = 0; k <= n - 2; ++k) {
    const GeoPoint2& end = atA ? L[k].p1 : L[k].p2;
    double phi = stepPhi(TevStairDirection(L[k].p2, L[k].p1), atA);
    double kFoot = z0 + (k + 2) * R_;
    Post(end, phi, kFoot, c);
    GeoPoint3 f1, f2;
    topEdge(c, phi, L[k].p1, L[k].p2, kFoot + h, &f1, &f2);
    GeoPoint3 e1u{e1.x, e1.y, e1.z + kBand}, e2u{e2.x, e2.y, e2.z + kBand};
    GeoPoint3 f1u{f1.x, f1.y, f1.z + kBand}, f2u{f2.x, f2.y, f2.z + kBand};
    sink_.Face({e2, e1, f1, f2}, TevStairPaint::Railing);
    sink_.Face({e2u, e1u, f1u, f2u}, TevStairPaint::Railing);
    sink_.Face({e2, e2u, f2u, f2}, TevStairPaint::Railing);
    sink_.Face({e1u, e1, f1, f1u}, TevStairPaint::Railing);
    // This post's top edge is where the next rail begins, so n posts are joined by n - 1 rails.
    e1 = f1;
    e2 = f2;
  }
}
