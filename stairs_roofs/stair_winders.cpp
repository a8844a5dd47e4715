// The layout of the winder stair (type 101): two flights side by side
// whose walking line turns round the well on an arc. Its steps are spread
// evenly along that whole line; their inner ends walk along the well's
// side, its arc and the other side, balanced about the turn, and each step
// runs on through its walking point to the outer boundary.
#include <algorithm>
#include <cmath>

#include "core/geo_intersect.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_geometry.h"
#include "stairs_roofs/stair_layout.h"

namespace {

// A path of a straight piece, an arc and a straight piece, walked by
// length; beyond either end it runs on along the end piece.
struct StairTurnPath {
  GeoPoint2 a0, a1;  // first piece
  GeoPoint2 centre;
  double radius = 0, angle0 = 0, sense = 1, sweep = 0;  // the arc from a1, degrees
  GeoPoint2 c0, c1;  // last piece

  double FirstLength() const { return TevStairDistance(a0, a1); }
  double ArcLength() const { return radius * sweep * TEV_STAIR_DEGREE; }
  double Length() const { return FirstLength() + ArcLength() + TevStairDistance(c0, c1); }
  GeoPoint2 At(double d) const {
    double first = FirstLength();
    if (d <= first) return TevStairAdd(a0, TevStairAlong(a0, a1), d);
    d -= first;
    double arc = ArcLength();
    if (d <= arc && radius > 0) {
      GeoPoint2 u = TevStairUnit(angle0 + sense * (d / radius) / TEV_STAIR_DEGREE);
      return TevStairAdd(centre, u, radius);
    }
    return TevStairAdd(c0, TevStairAlong(c0, c1), d - arc);
  }
};

// The arc of the turn about the crossing of the bisectors at two corners,
// touching the line a-b (first foot) and the line c-d (second foot): the
// first foot's angle ends it and the second's starts it, the other way
// round when mirrored.
bool StairTurnArc(const GeoPoint2& corner1, double bisector1, const GeoPoint2& corner2, double bisector2,
                  const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c, const GeoPoint2& d, bool mirrored,
                  GeoArc* arc, GeoPoint2* firstFoot, GeoPoint2* secondFoot) {
  GeoPoint2 centre;
  if (!TevStairCrossLines(corner1, TevStairAdd(corner1, TevStairUnit(bisector1), 1), corner2,
                          TevStairAdd(corner2, TevStairUnit(bisector2), 1), &centre))
    return false;
  *firstFoot = TevStairFoot(centre, a, b);
  *secondFoot = TevStairFoot(centre, c, d);
  double first = TevStairDirection(centre, *firstFoot), second = TevStairDirection(centre, *secondFoot);
  *arc = {centre.x, centre.y, TevStairDistance(centre, *firstFoot), GEO_ARC_DEGREES, mirrored ? first : second,
          mirrored ? second : first};
  return true;
}

// Where the ray from the inner point through the walking point first
// meets a segment, or the arc; false when nothing lies ahead.
struct StairOuterCut {
  GeoPoint2 from, through;
  bool found = false;
  GeoPoint2 best{0, 0};
  double bestDistance = 0;

  void Offer(const GeoPoint2& at) {
    GeoPoint2 dir = TevStairAlong(from, through);
    double ahead = (at.x - from.x) * dir.x + (at.y - from.y) * dir.y;
    if (ahead <= 1e-9) return;
    if (!found || ahead < bestDistance) found = true, best = at, bestDistance = ahead;
  }
  void Segment(const GeoPoint2& a, const GeoPoint2& b, bool whole) {
    GeoPoint2 at;
    if (!TevStairCrossLines(from, through, a, b, &at)) return;
    double length = TevStairDistance(a, b);
    double t = length > 0 ? ((at.x - a.x) * (b.x - a.x) + (at.y - a.y) * (b.y - a.y)) / (length * length) : 0;
    if (whole || (t >= -1e-7 && t <= 1 + 1e-7)) Offer(at);
  }
  void Arc(const GeoArc& arc) {
    GeoLine2 line;
    if (GeoLineThroughPoints(from, through, &line) != 0) return;
    GeoPoint2 p1, p2;
    int count = 0;
    GeoIntersectArcLine(arc, line, &p1, &p2, &count);
    if (count > 0) Offer(p1);
    if (count > 1) Offer(p2);
  }
};

}  // namespace

void TEV_STAIR_ENTITY::LayOutWinders(const std::vector<TEV_STAIR_EDGE_ENTITY*>&) {
  if (PointCount() < 10 || parents.size() < 12) return;
  TEV_STAIR_EDGE_ENTITY* e[12];
  for (int i = 0; i < 12; ++i)
    if (!(e[i] = EdgeAt(i))) return;
  GeoPoint2 P[10];
  for (int i = 0; i < 10; ++i) P[i] = Point(i);
  bool mirror = mirrored != 0;

  // 1. The inner arc round the well.
  GeoPoint2 innerFoot1, innerFoot2;
  if (!StairTurnArc(P[2], TevStairBisector(P[2], P[1], P[3]), P[3], TevStairBisector(P[3], P[2], P[4]), P[1], P[2],
                    P[3], P[4], mirror, &turn.inner, &innerFoot1, &innerFoot2))
    return;
  // 2. The walking lines of the two flights, both along the well's side.
  GeoSegment2 walk0{}, walk1{};
  if (!WalkingSegment(e[1], e[0], e[10], &walk0) || !WalkingSegment(e[3], e[11], e[4], &walk1)) return;
  // 3. The walking line's arc.
  GeoPoint2 shift = TevStairUnit(TevStairDirection(P[2], P[3]) + (mirror ? -90 : 90));
  GeoPoint2 w0 = TevStairAdd(P[2], shift, walkOffset), w1 = TevStairAdd(P[3], shift, walkOffset);
  GeoPoint2 I1, I2, walkFoot0, walkFoot1;
  if (!TevStairCrossLines(w0, w1, walk0.p1, walk0.p2, &I1) || !TevStairCrossLines(w0, w1, walk1.p1, walk1.p2, &I2))
    return;
  if (!StairTurnArc(I1, TevStairBisector(I1, walk0.p1, I2), I2, TevStairBisector(I2, I1, walk1.p2), walk0.p1,
                    walk0.p2, walk1.p1, walk1.p2, mirror, &turn.walk, &walkFoot0, &walkFoot1))
    return;
  // 4. The outer arc.
  GeoPoint2 outerFoot0, outerFoot1;
  if (!StairTurnArc(P[7], TevStairBisector(P[7], P[6], P[8]), P[8], TevStairBisector(P[8], P[7], P[9]), P[8], P[9],
                    P[6], P[7], mirror, &turn.outer, &outerFoot0, &outerFoot1))
    return;
  // 5. The edges the turn takes the place of.
  e[1]->SetPointXY(1, innerFoot1.x, innerFoot1.y);
  e[3]->SetPointXY(0, innerFoot2.x, innerFoot2.y);
  if (!quadrilateral) {
    e[5]->SetPointXY(1, outerFoot1.x, outerFoot1.y);
    e[9]->SetPointXY(0, outerFoot0.x, outerFoot0.y);
  }
  for (int i : {1, 3, 5, 9}) e[i]->ComputeExtents();
  for (int i : {6, 7, 8}) e[i]->drawn = quadrilateral != 0;
  for (int i : {2, 10, 11}) e[i]->drawn = false;
  walk0.p2 = walkFoot0;
  walk1.p1 = walkFoot1;
  walkSegments = {walk0, walk1};

  // 6. The treads along the whole walking line.
  double sense = mirror ? 1 : -1;
  StairTurnPath walkPath{walk0.p1, walk0.p2, {turn.walk.cx, turn.walk.cy}, turn.walk.radius,
                         TevStairDirection({turn.walk.cx, turn.walk.cy}, walkFoot0), sense,
                         TevStairSweep(turn.walk.start, turn.walk.end), walk1.p1, walk1.p2};
  double L = walkPath.Length();
  int n = TevStairTurnTreads(L, tread);
  treadCounts = {n};
  walkLength = L;
  if (n == 0) {
    riser = rise;
    return;
  }
  double t = L / n;
  tread = t;
  int s = winderStart, end = n - winderEnd + 2;

  // 7 and 8. Walking points every tread; inner points along the inner path.
  StairTurnPath innerPath{P[1], innerFoot1, {turn.inner.cx, turn.inner.cy}, turn.inner.radius,
                          TevStairDirection({turn.inner.cx, turn.inner.cy}, innerFoot1), sense,
                          TevStairSweep(turn.inner.start, turn.inner.end), innerFoot2, P[4]};
  double H = innerPath.Length();
  std::vector<double> innerAt(n - 1);
  for (int i = 0; i < n - 1; ++i) innerAt[i] = (i + 1) * t * H / L;  // lines no rule reaches
  auto set = [&](long i, double at) {
    if (i >= 0 && i <= n - 2) innerAt[i] = at;
  };
  for (long i = 0; i <= std::min<long>(static_cast<long>(s) - 3, n - 2); ++i) set(i, (i + 1) * t);
  for (long i = n - 2; i >= std::max<long>(static_cast<long>(end) - 1, 0); --i) set(i, H - (n - 1 - i) * t);
  double D = H - (s - 2) * t - (winderEnd - 2) * t;
  bool fits = true;
  std::vector<double> w = TevStairWinderWidths(end - s, t, D, &fits);
  if (!fits) layoutWarning = TEV_STR_STAIR_BAD;
  if (!w.empty()) {
    int count = (end - s) / 2;
    double middle = (s - 2) * t + D / 2;
    long k = (static_cast<long>(s) + end) / 2 - 2;
    double at = middle - w[0];
    for (int j = 0; j <= count; ++j) {
      if (j > 0) at -= w[j];
      set(k - j, at);
    }
    long k1 = (static_cast<long>(s) + end) % 2 != 0 ? k + 1 : k;
    at = middle + w[0];
    for (int j = 0; j <= count; ++j) {
      if (j > 0) at += w[j];
      set(k1 + j, at);
    }
  }
  // 9. Each line from its inner point on through its walking point to the
  // outer boundary.
  stepLines.assign(n - 1, GeoSegment2{});
  for (int i = 0; i < n - 1; ++i) {
    GeoPoint2 walkPoint = walkPath.At((i + 1) * t), inner = innerPath.At(innerAt[i]);
    StairOuterCut cut{inner, walkPoint};
    cut.Segment(e[5]->Start(), e[5]->End(), false);
    cut.Segment(e[9]->Start(), e[9]->End(), false);
    if (quadrilateral)
      for (int j : {6, 7, 8}) cut.Segment(e[j]->Start(), e[j]->End(), false);
    else
      cut.Arc(turn.outer);
    if (!cut.found) {
      cut.Segment(e[5]->Start(), e[5]->End(), true);
      cut.Segment(e[9]->Start(), e[9]->End(), true);
    }
    stepLines[i] = {cut.found ? cut.best : walkPoint, inner};
  }
  // 10. Whether the inner arc can reconcile the two flights.
  double A = TevStairDistance(P[1], P[2]) - s * t, C = TevStairDistance(P[3], P[4]) - winderEnd * t;
  double gap = std::fabs(A - C);
  if (gap - 1e-7 - 1e-7 * gap > turn.inner.radius * std::fabs(turn.inner.end - turn.inner.start) * TEV_STAIR_DEGREE)
    layoutWarning = TEV_STR_STAIR_NOT_BUILT;
  // 11.
  double q = walkLength / tread;
  riser = std::fabs(q) > 1e-7 ? rise / q : rise;
}
