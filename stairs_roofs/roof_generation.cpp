#include "stairs_roofs/roof_generation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_polygon.h"
#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/polygon_offset.h"

namespace {

constexpr double kDegree = 0.01745329252;
// The far line closing an open face lies this far inside its eave.
constexpr double kFar = 100;
// The height a corner line parallel to the far plane ends at.
constexpr double kNoFarHeight = 1000;
constexpr double kFarAway = 1.7e200;

bool Agree(double a, double b) { return GeoTolEqual(a, b); }

bool AgreePlan(const GeoPoint3& a, const GeoPoint3& b) { return Agree(a.x, b.x) && Agree(a.y, b.y); }

double Distance3(const GeoPoint3& a, const GeoPoint3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

bool FinitePoint(const GeoPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The plane through three points scaled to a unit normal; false when the
// points give none.
bool UnitPlane(const GeoPoint3& p1, const GeoPoint3& p2, const GeoPoint3& p3, GeoPlane* out) {
  GeoPlane plane{};
  if (GeoPlaneThroughPoints(p1, p2, p3, &plane) != 0) return false;
  if (GeoNormalizePlane(&plane) != 0) return false;
  if (!std::isfinite(plane.a) || !std::isfinite(plane.b) || !std::isfinite(plane.c) || !std::isfinite(plane.d))
    return false;
  *out = plane;
  return true;
}

// -- step 1: the eave overhang

void EavesOnDrawnEdges(std::vector<TevRoofEdge>& edges) {
  for (TevRoofEdge& e : edges) {
    e.eave.start = {e.drawn.p1.x, e.drawn.p1.y, 0};
    e.eave.end = {e.drawn.p2.x, e.drawn.p2.y, 0};
  }
}

bool EaveSegmentFinite(const GeoSegment2& s) {
  return std::isfinite(s.p1.x) && std::isfinite(s.p1.y) && std::isfinite(s.p2.x) && std::isfinite(s.p2.y);
}

void ApplyEaveOffset(std::vector<TevRoofEdge>& edges, double offset) {
  const int n = static_cast<int>(edges.size());
  if (std::fabs(offset) <= GEO_EPS || n == 0) {
    EavesOnDrawnEdges(edges);
    return;
  }
  // The footprint reversed, so that left of each segment is outside a
  // counter-clockwise roof.
  std::vector<GeoSegment2> reversed(n);
  for (int k = 0; k < n; ++k) {
    const GeoSegment2& d = edges[n - 1 - k].drawn;
    reversed[k] = {d.p2, d.p1};
  }
  TevOffsetPolygon(reversed.data(), n, offset);
  // Corners so far out that their crossings overflow would be saved as no
  // numbers, which the file refuses: such a roof keeps its drawn edges.
  for (const GeoSegment2& r : reversed)
    if (!EaveSegmentFinite(r)) {
      EavesOnDrawnEdges(edges);
      return;
    }
  for (int i = 0; i < n; ++i) {
    const GeoSegment2& r = reversed[n - 1 - i];
    edges[i].eave.start = {r.p2.x, r.p2.y, 0};
    edges[i].eave.end = {r.p1.x, r.p1.y, 0};
  }
}

// -- step 3: the roof planes

void ComputePlane(TevRoofEdge& e) {
  const GeoPoint3& s = e.eave.start;
  const GeoPoint3& t = e.eave.end;
  double a = TevLineAngle(s.x, s.y, t.x, t.y) + 90;
  if (a >= 360) a -= 360;
  e.eaveMid = {(s.x + t.x) / 2, (s.y + t.y) / 2, 0};
  e.slopeReference = {e.eaveMid.x + kFar * std::cos(a * kDegree), e.eaveMid.y + kFar * std::sin(a * kDegree),
                      kFar * std::tan(e.slope * kDegree)};
  e.planeValid = FinitePoint(e.slopeReference) && UnitPlane(s, t, e.slopeReference, &e.plane);
}

// -- step 4: the first faces

// The corner line of edge e with its neighbour o; near tells which end of
// e the corner should be at where the planes give no common line.
GeoLine3 CornerLine(const TevRoofEdge& e, const TevRoofEdge& o, bool atStart) {
  GeoLine3 line{};
  if (!o.planeValid || GeoIntersectPlanes(e.plane, o.plane, &line) != 1) {
    GeoPoint3 c = atStart ? e.eave.start : e.eave.end;
    if (AgreePlan(e.eave.start, o.eave.start) || AgreePlan(e.eave.start, o.eave.end)) c = e.eave.start;
    if (AgreePlan(e.eave.end, o.eave.start) || AgreePlan(e.eave.end, o.eave.end)) c = e.eave.end;
    double a = (TevLineAngle(e.eave.start.x, e.eave.start.y, e.eave.end.x, e.eave.end.y) + 90) * kDegree;
    line = {c, {kFar * std::cos(a), kFar * std::sin(a), kFar * std::tan(e.slope * kDegree)}};
  }
  GeoNormalizeLine3(&line);
  return line;
}

// Where the two corner lines of a face meet. Both lie in the face's plane,
// so they meet unless parallel; taken as the nearest points of the two
// lines, since corner lines of a gable run parallel in plan and a crossing
// in plan finds nothing there.
bool CornersMeet(const GeoLine3& a, const GeoLine3& b, GeoPoint3* out) {
  const GeoVector3& u = a.direction;
  const GeoVector3& v = b.direction;
  GeoVector3 w{a.point.x - b.point.x, a.point.y - b.point.y, a.point.z - b.point.z};
  double uu = u.x * u.x + u.y * u.y + u.z * u.z;
  double uv = u.x * v.x + u.y * v.y + u.z * v.z;
  double vv = v.x * v.x + v.y * v.y + v.z * v.z;
  double uw = u.x * w.x + u.y * w.y + u.z * w.z;
  double vw = v.x * w.x + v.y * w.y + v.z * w.z;
  double denominator = uu * vv - uv * uv;
  if (denominator <= GEO_EPS * GEO_EPS * uu * vv) return false;  // parallel
  double s = (uv * vw - vv * uw) / denominator;
  double t = (uu * vw - uv * uw) / denominator;
  GeoPoint3 p{a.point.x + s * u.x, a.point.y + s * u.y, a.point.z + s * u.z};
  GeoPoint3 q{b.point.x + t * v.x, b.point.y + t * v.y, b.point.z + t * v.z};
  if (!FinitePoint(p) || Distance3(p, q) > 1e-6 * (1 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z))) return false;
  *out = p;
  return true;
}

// The hip's vertical plane; false for a hip of no plan length.
bool HipPlane(const TevRoofLine& hip, GeoPlane* out) {
  GeoPoint3 p1{hip.start.x, hip.start.y, hip.start.z + 50};
  GeoPoint3 p2{hip.end.x, hip.end.y, hip.end.z + 50};
  GeoPoint3 p3{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2 + 50};
  if (AgreePlan(hip.start, hip.end)) return false;
  return UnitPlane(p1, p2, p3, out);
}

void BuildFace(TevRoofEdge& e, const TevRoofEdge& previous, const TevRoofEdge& next) {
  e.startCorner = CornerLine(e, previous, true);
  e.endCorner = CornerLine(e, next, false);
  const GeoPoint3& s = e.eave.start;
  const GeoPoint3& t = e.eave.end;
  GeoPoint3 x{};
  e.lines.push_back({s, t, true});
  if (CornersMeet(e.startCorner, e.endCorner, &x) && x.z > GEO_EPS) {
    e.lines.push_back({s, x, true});
    e.lines.push_back({t, x, true});
    e.faceKind = 1;
  } else {
    // Open: closed by the vertical plane parallel to the eave far inside it.
    double b = TevLineAngle(s.x, s.y, t.x, t.y) * kDegree;
    GeoPoint2 d{kFar * std::cos(b), kFar * std::sin(b)};
    const GeoPoint3& r = e.slopeReference;
    GeoPlane far{};
    bool farValid = UnitPlane({r.x + d.x, r.y + d.y, 0}, {r.x - d.x, r.y - d.y, 0}, r, &far);
    GeoPoint3 a{s.x, s.y, kNoFarHeight};
    GeoPoint3 c{t.x, t.y, kNoFarHeight};
    GeoPoint3 hit{};
    if (farValid && GeoLine3PlaneIntersection(e.startCorner, far, &hit) == 1 && FinitePoint(hit)) a = hit;
    if (farValid && GeoLine3PlaneIntersection(e.endCorner, far, &hit) == 1 && FinitePoint(hit)) c = hit;
    e.lines.push_back({s, a, true});
    e.lines.push_back({t, c, true});
  }
  e.startHipCopy = e.lines[TEV_ROOF_START_HIP];
  e.endHipCopy = e.lines[TEV_ROOF_END_HIP];
  e.startHipPlaneValid = HipPlane(e.startHipCopy, &e.startHipPlane);
  e.endHipPlaneValid = HipPlane(e.endHipCopy, &e.endHipPlane);
}

// -- step 5: the ridges

// The key the candidates are sorted by: x along a ridge running in x,
// else y.
int SortAxis(const GeoPoint3& p0, const GeoPoint3& p1) {
  double a = TevLineAngle(p0.x, p0.y, p1.x, p1.y);
  bool alongX = std::fabs(a) <= 1e-7 || std::fabs(a - 180) <= 1.81e-5 || std::fabs(a - 360) <= 3.61e-5;
  return alongX ? 0 : 1;
}

double Key(const GeoPoint3& p, int axis) { return axis == 0 ? p.x : p.y; }

// The lowest and highest along the key; the last of equal ones wins.
void LowHigh(const GeoPoint3* p, int count, int axis, int* lo, int* hi) {
  double m = kFarAway;
  double M = -kFarAway;
  *lo = 0;
  *hi = 0;
  for (int i = 0; i < count; ++i) {
    double k = Key(p[i], axis);
    if (k <= m + GeoTol(m)) *lo = i, m = k;
  }
  for (int i = 0; i < count; ++i) {
    double k = Key(p[i], axis);
    if (k >= M - GeoTol(M)) *hi = i, M = k;
  }
}

// An edge's first face in plan, put into the polygon routine's standard
// order once, with its box widened by more than the inside test's
// tolerance: a point outside the box is never strictly inside the face.
struct FirstFace {
  GeoPoint2 polygon[4];
  int count = 0;
  GeoBox box{};
  bool searched = false;  // a plane and a first face to meet others with
  bool triangle = false;
  GeoPoint3 apex{0, 0, 0};  // where a triangle's hips meet
};

// Two triangles with one apex: all four hip planes hold the vertical
// through it, and so does the planes' common line, so every candidate
// collapses into that point. Agreement far inside the shortest ridge kept,
// at the rounding of two apexes found from different corner lines.
bool ShareApex(const FirstFace& a, const FirstFace& b) {
  auto close = [](double u, double v) { return std::fabs(u - v) <= 1e-9 + 1e-9 * std::fabs(v); };
  return a.triangle && b.triangle && close(a.apex.x, b.apex.x) && close(a.apex.y, b.apex.y) &&
         close(a.apex.z, b.apex.z);
}

FirstFace FirstFaceOf(const TevRoofEdge& e) {
  FirstFace f;
  f.searched = e.planeValid && e.lines.size() >= 3;
  if (!f.searched) return f;
  f.polygon[0] = TevRoofPlan(e.eave.start);
  f.polygon[1] = TevRoofPlan(e.eave.end);
  f.polygon[2] = TevRoofPlan(e.endHipCopy.end);
  f.polygon[3] = TevRoofPlan(e.startHipCopy.end);
  f.count = e.faceKind == 1 ? 3 : 4;
  f.triangle = e.faceKind == 1;
  f.apex = e.endHipCopy.end;
  GeoNormalizePolygon(GEO_POLYGON_CW, f.polygon, f.count);
  f.box = {f.polygon[0].x, f.polygon[0].y, f.polygon[0].x, f.polygon[0].y};
  for (int k = 1; k < f.count; ++k) {
    f.box.x1 = std::min(f.box.x1, f.polygon[k].x);
    f.box.y1 = std::min(f.box.y1, f.polygon[k].y);
    f.box.x2 = std::max(f.box.x2, f.polygon[k].x);
    f.box.y2 = std::max(f.box.y2, f.polygon[k].y);
  }
  auto widen = [](double v) { return 1e-6 + 1e-6 * std::fabs(v); };
  f.box.x1 -= widen(f.box.x1), f.box.y1 -= widen(f.box.y1);
  f.box.x2 += widen(f.box.x2), f.box.y2 += widen(f.box.y2);
  return f;
}

bool BoxesMeet(const GeoBox& a, const GeoBox& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool InsideFirstFace(const GeoPoint2& p, const FirstFace& f) {
  return TevPointInPolygon(p, f.polygon, f.count) && !TevPointOnPolygonEdge(p, f.polygon, f.count);
}

GeoSegment2 PlanSegment(const TevRoofLine& l) { return {TevRoofPlan(l.start), TevRoofPlan(l.end)}; }

void TrimAndHide(TevRoofEdge& e, size_t r) {
  for (int hipIndex : {TEV_ROOF_START_HIP, TEV_ROOF_END_HIP}) {
    TevRoofLine& hip = e.lines[hipIndex];
    GeoSegment2 before = PlanSegment(hip);
    if (GeoPointOnSegment(before, TevRoofPlan(e.lines[r].start))) hip.end = e.lines[r].start;
    if (GeoPointOnSegment(before, TevRoofPlan(e.lines[r].end))) hip.end = e.lines[r].end;
  }
  TevRoofLine& ridge = e.lines[r];
  GeoSegment2 toEave{TevRoofPlan(e.eaveMid),
                     {(ridge.start.x + ridge.end.x) * 0.5, (ridge.start.y + ridge.end.y) * 0.5}};
  for (size_t k = TEV_ROOF_FIRST_RIDGE; k < e.lines.size(); ++k) {
    if (k == r) continue;
    TevRoofLine& other = e.lines[k];
    GeoPoint2 crossing{};
    if (GeoCrossSegments(PlanSegment(other), toEave, &crossing)) ridge.visible = false;
    if (GeoPointOnSegment(toEave, TevRoofPlan(other.start))) ridge.visible = false;
    if (GeoPointOnSegment(toEave, TevRoofPlan(other.end))) ridge.visible = false;
    bool same = AgreePlan(ridge.start, other.start) && AgreePlan(ridge.end, other.end);
    bool reversed = AgreePlan(ridge.start, other.end) && AgreePlan(ridge.end, other.start);
    if (same || reversed) ridge.visible = true, other.visible = false;
  }
}

// The candidates of a ridge through the points, as the two split routines
// give them; the count of segments.
int SplitCandidates(const GeoPoint3* p, int count, GeoSegment3 (&out)[3]);

// The ridge of edge e with edge o from the points where their common line
// meets the hip planes (e's end and start hip, o's start and end hip, those
// that exist): the longest candidate inside both first faces, appended to
// e's lines.
void AddRidge(TevRoofEdge& e, const FirstFace& ef, const FirstFace& of, const GeoPoint3* points, int count) {
  GeoSegment3 candidates[3];
  int n = SplitCandidates(points, count, candidates);
  const GeoSegment3* choice = nullptr;
  double chosenLength = 0;
  for (int k = 0; k < n; ++k) {
    const GeoSegment3& c = candidates[k];
    GeoPoint2 mid{(c.p1.x + c.p2.x) * 0.5, (c.p1.y + c.p2.y) * 0.5};
    bool inE = InsideFirstFace(mid, ef);
    bool inO = InsideFirstFace(mid, of);
    if (!inE || !inO) continue;
    double length = Distance3(c.p1, c.p2);
    if (!choice || length > chosenLength + GeoTol(chosenLength)) choice = &c, chosenLength = length;
  }
  if (choice && chosenLength > GEO_EPS) e.lines.push_back({choice->p1, choice->p2, true});
}

// True when the points where the line meets the hip planes lie so close
// together that no candidate between two of them can be kept (or fewer
// than two exist): their parameters t = -v / s along the line compared by
// cross products rather than divided out, a quarter of the shortest kept
// ridge apart at most, far beyond the rounding of the points themselves.
// Anything not a number is never too close.
bool PointsTooClose(const GeoLine3& l, const GeoPlane* const (&hips)[4]) {
  const GeoVector3& d = l.direction;
  const GeoPoint3& p = l.point;
  double s[4], v[4];
  int count = 0;
  for (const GeoPlane* hip : hips) {
    if (!hip) continue;
    double along = hip->a * d.x + hip->b * d.y + hip->c * d.z;
    if (GeoIsZero(along)) continue;
    s[count] = along;
    v[count++] = (hip->a * p.x + hip->b * p.y + hip->c * p.z) + hip->d;
  }
  if (count < 2) return true;
  const double reach = 0.25 * GEO_EPS;
  const double dd = d.x * d.x + d.y * d.y + d.z * d.z;
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b) {
      // |t_a - t_b| |d| <= reach, squared and multiplied through by s_a s_b.
      double apart = v[b] * s[a] - v[a] * s[b];
      double scale = s[a] * s[b];
      if (!(apart * apart * dd <= reach * reach * scale * scale)) return false;
    }
  return true;
}

// Every edge against every edge that is not its neighbour, each pair once:
// the two planes' common line is the same line both ways round (its
// direction reversed), so it meets the four hip planes in the same points,
// taken in reverse order for the second edge. Pairs whose first faces lie
// apart, and pairs whose points lie too close together to give a ridge
// longer than the shortest kept (triangles sharing their apex, as all of a
// regular polygon's do), are passed by without splitting.
void AddRidgeLines(std::vector<TevRoofEdge>& edges) {
  const size_t n = edges.size();
  std::vector<FirstFace> faces(n);
  for (size_t i = 0; i < n; ++i) faces[i] = FirstFaceOf(edges[i]);
  for (size_t i = 0; i < n; ++i) {
    if (!faces[i].searched) continue;
    TevRoofEdge& e = edges[i];
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours round the end of the list
      if (!faces[j].searched || !BoxesMeet(faces[i].box, faces[j].box) || ShareApex(faces[i], faces[j])) continue;
      TevRoofEdge& o = edges[j];
      GeoLine3 l{};
      if (GeoIntersectPlanes(e.plane, o.plane, &l) != 1) continue;
      const GeoPlane* hips[4] = {e.endHipPlaneValid ? &e.endHipPlane : nullptr,
                                 e.startHipPlaneValid ? &e.startHipPlane : nullptr,
                                 o.startHipPlaneValid ? &o.startHipPlane : nullptr,
                                 o.endHipPlaneValid ? &o.endHipPlane : nullptr};
      if (PointsTooClose(l, hips)) continue;
      GeoPoint3 points[4];
      int count = 0;
      for (const GeoPlane* hip : hips) {
        GeoPoint3 p{};
        if (hip && GeoLine3PlaneIntersection(l, *hip, &p) == 1 && FinitePoint(p)) points[count++] = p;
      }
      if (count < 2) continue;
      AddRidge(e, faces[i], faces[j], points, count);
      GeoPoint3 reversed[4];
      for (int k = 0; k < count; ++k) reversed[k] = points[count - 1 - k];
      AddRidge(o, faces[j], faces[i], reversed, count);
    }
  }
  for (TevRoofEdge& e : edges)
    for (size_t r = TEV_ROOF_FIRST_RIDGE; r < e.lines.size(); ++r) TrimAndHide(e, r);
}

int SplitCandidates(const GeoPoint3* p, int count, GeoSegment3 (&out)[3]) {
  if (count == 2) {
    out[0] = {p[0], p[1]};
    return 1;
  }
  int axis = SortAxis(p[0], p[1]);
  int lo = 0, hi = 0;
  LowHigh(p, count, axis, &lo, &hi);
  if (count == 3) {
    int mid = 0;
    for (int i = 0; i < 3; ++i)
      if (i != lo && i != hi) mid = i;
    out[0] = {p[lo], p[mid]};
    out[1] = {p[mid], p[hi]};
    return 2;
  }
  int near = -1;
  double best = kFarAway;
  for (int i = 0; i < 4; ++i) {
    if (i == lo || i == hi) continue;
    double d = Distance3(p[i], p[lo]);
    if (near < 0 || d <= best + GeoTol(best)) near = i, best = d;
  }
  int rest = -1;
  for (int i = 0; i < 4; ++i)
    if (i != lo && i != hi && i != near) rest = i;
  if (near < 0 || rest < 0) {
    // lo and hi fell on one point: all four agree along the key.
    near = lo == 0 ? 1 : 0;
    rest = 3 - near == lo ? 2 : 3 - near;
  }
  out[0] = {p[lo], p[near]};
  out[1] = {p[near], p[rest]};
  out[2] = {p[rest], p[hi]};
  return 3;
}

bool RingPointsEqual(const GeoPoint3& a, const GeoPoint3& b) {
  auto close = [](double u, double v) { return std::fabs(u - v) <= 0.001 + 0.001 * std::fabs(v); };
  return close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z);
}

}  // namespace

TevRoofEdge TevMakeRoofEdge(const GeoSegment2& segment, double slope) {
  TevRoofEdge e;
  e.eave = {{segment.p1.x, segment.p1.y, 0}, {segment.p2.x, segment.p2.y, 0}, true};
  e.drawn = segment;
  e.slope = slope;
  return e;
}

std::vector<GeoSegment3> TevRoofSplitFourPoints(const GeoPoint3 (&p)[4]) {
  GeoSegment3 out[3];
  int n = SplitCandidates(p, 4, out);
  return {out, out + n};
}

std::vector<GeoSegment3> TevRoofSplitThreePoints(const GeoPoint3 (&p)[3]) {
  GeoSegment3 out[3];
  int n = SplitCandidates(p, 3, out);
  return {out, out + n};
}

void TevGenerateRoof(std::vector<TevRoofEdge>& edges, double offset, std::vector<GeoPoint2>* corners) {
  for (TevRoofEdge& e : edges) {
    e.lines.clear();
    e.faceKind = 0;
    e.startHipPlaneValid = e.endHipPlaneValid = false;
  }
  ApplyEaveOffset(edges, offset);
  if (corners) {
    corners->clear();
    for (const TevRoofEdge& e : edges) corners->push_back(TevRoofPlan(e.eave.start));
  }
  for (TevRoofEdge& e : edges) ComputePlane(e);
  const size_t n = edges.size();
  if (n < 3) return;
  for (size_t i = 0; i < n; ++i)
    if (edges[i].planeValid) BuildFace(edges[i], edges[(i + n - 1) % n], edges[(i + 1) % n]);
  AddRidgeLines(edges);
}

bool TevRoofFaceRing(const TevRoofEdge& edge, std::vector<GeoPoint3>* ring) {
  ring->clear();
  const std::vector<TevRoofLine>& lines = edge.lines;
  if (lines.size() < 3) return false;
  const GeoPoint3 start = lines[TEV_ROOF_EAVE_LINE].start;
  GeoPoint3 current = start;
  GeoPoint3 previous = lines[TEV_ROOF_EAVE_LINE].end;
  size_t last = TEV_ROOF_EAVE_LINE;
  for (size_t step = 0; step < 2 * lines.size(); ++step) {
    bool moved = false;
    for (size_t k = 0; k < lines.size() && !moved; ++k) {
      if (k == last) continue;
      const TevRoofLine& l = lines[k];
      if (RingPointsEqual(l.start, current) && !RingPointsEqual(l.start, previous)) {
        previous = l.start;
        current = l.end;
        moved = true;
      } else if (RingPointsEqual(l.end, current) && !RingPointsEqual(l.end, previous)) {
        previous = l.end;
        current = l.start;
        moved = true;
      }
      if (moved) last = k;
    }
    if (!moved) break;
    ring->push_back(current);
    if (RingPointsEqual(current, start)) return true;
  }
  ring->clear();
  return false;
}
