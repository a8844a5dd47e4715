#include "core/segment_clip.h"

#include <cmath>

#include "core/geo_intersect.h"
#include "core/plane_checks.h"

bool TevSegmentsCrossInterior(const GeoSegment2& s, const GeoSegment2& t, GeoPoint2* out,
                              bool* flagA, bool* flagB) {
  *flagA = false;
  *flagB = false;
  const GeoPoint2& a = s.p1;
  const GeoPoint2& b = s.p2;
  const GeoPoint2& c = t.p1;
  const GeoPoint2& d = t.p2;
  double det = (d.x - c.x) * (b.y - a.y) - (d.y - c.y) * (b.x - a.x);
  if (std::fabs(det) <= GEO_EPS) return false;
  double u = ((d.x - c.x) * (c.y - a.y) - (d.y - c.y) * (c.x - a.x)) / det;
  double v = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / det;
  *flagA = GeoParamInside(u) && GeoParamOnSegment(v);
  *flagB = GeoParamInside(v) && GeoParamOnSegment(u);
  if (!*flagA && !*flagB) return false;
  *out = {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
  return true;
}

bool TevSegmentsCrossNotAtEnds(const GeoSegment2& s, const GeoSegment2& t, GeoPoint2* out) {
  GeoPoint2 p;
  if (!GeoCrossSegments(s, t, &p)) return false;
  if (GeoPointsEqual2(s.p1, t.p1) || GeoPointsEqual2(s.p1, t.p2) ||
      GeoPointsEqual2(s.p2, t.p1) || GeoPointsEqual2(s.p2, t.p2)) {
    return false;
  }
  *out = p;
  return true;
}

bool TevIntersectSegmentBox(const GeoSegment2& segment, const GeoSegment2* quad) {
  GeoPoint2 p;
  for (int i = 0; i < 4; ++i) {
    if (GeoCrossSegments(segment, quad[i], &p)) return true;
  }
  return false;
}

bool TevCurveCrossesQuad(const GeoArc& arc, const GeoSegment2* quad) {
  GeoPoint2 p1, p2;
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    if (GeoIntersectArcSegment(arc, quad[i], &p1, &p2, &count)) return true;
  }
  return false;
}

namespace {

// The box edges in the order the clipping and line tests try them; the even
// ones are horizontal.
void BoxEdges(const GeoBox& box, GeoSegment2 edges[4]) {
  edges[0] = {{box.x1, box.y1}, {box.x2, box.y1}};  // bottom
  edges[1] = {{box.x2, box.y1}, {box.x2, box.y2}};  // right
  edges[2] = {{box.x1, box.y2}, {box.x2, box.y2}};  // top
  edges[3] = {{box.x1, box.y1}, {box.x1, box.y2}};  // left
}

// Parameter of v between from and to; a zero-length range gives 0 at its
// point and -1 elsewhere.
double RangeParam(double v, double from, double to) {
  double along = to - from;
  if (std::fabs(along) > GEO_EPS) return (v - from) / along;
  return std::fabs(v - from) <= GEO_EPS ? 0.0 : -1.0;
}

// Crossing of p-q with an axis-parallel box edge. The crossing takes the
// edge's fixed coordinate exactly.
bool CrossBoxEdge(const GeoPoint2& p, const GeoPoint2& q, const GeoSegment2& edge,
                  bool horizontal, GeoPoint2* out) {
  double across = horizontal ? q.y - p.y : q.x - p.x;
  if (std::fabs(across) <= GEO_EPS) return false;
  double fixed = horizontal ? edge.p1.y : edge.p1.x;
  double t = (fixed - (horizontal ? p.y : p.x)) / across;
  if (!GeoParamOnSegment(t)) return false;
  if (horizontal) {
    double x = p.x + t * (q.x - p.x);
    if (!GeoParamOnSegment(RangeParam(x, edge.p1.x, edge.p2.x))) return false;
    *out = {x, fixed};
  } else {
    double y = p.y + t * (q.y - p.y);
    if (!GeoParamOnSegment(RangeParam(y, edge.p1.y, edge.p2.y))) return false;
    *out = {fixed, y};
  }
  return true;
}

// The clipping shared by the box and the screen: ends inside first, then
// edge crossings until two points are found. A crossing equal to the point
// already found (a corner met by two edges, or an end lying on an edge) is
// not taken a second time, so the far crossing is not missed; it makes a
// zero-length piece only when nothing else is found.
template <class Inside>
bool ClipToBox(const GeoBox& box, Inside inside, GeoPoint2* p, GeoPoint2* q) {
  GeoPoint2 slots[2];
  int filled = 0;
  if (inside(*p)) slots[filled++] = *p;
  if (inside(*q)) slots[filled++] = *q;
  if (filled == 2) return true;
  GeoSegment2 edges[4];
  BoxEdges(box, edges);
  bool repeated = false;
  for (int i = 0; i < 4 && filled < 2; ++i) {
    GeoPoint2 x;
    if (!CrossBoxEdge(*p, *q, edges[i], i % 2 == 0, &x)) continue;
    if (filled == 1 && GeoPointsEqual2(slots[0], x)) repeated = true;
    else slots[filled++] = x;
  }
  if (filled == 1 && repeated) slots[filled++] = slots[0];
  if (filled < 2) return false;
  *p = slots[0];
  *q = slots[1];
  return true;
}

// Truncation to a pixel, clamped first: converting a double beyond the
// integer range is undefined. Values that are not numbers land outside.
int ToPixel(double v) {
  constexpr double kLimit = 2e9;
  if (!(v > -kLimit)) return -static_cast<int>(kLimit);
  if (v > kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(v);
}

}  // namespace

bool TevLineMeetsBox(const GeoBox& box, const GeoLine2& line, GeoPoint2* out) {
  GeoSegment2 edges[4];
  BoxEdges(box, edges);
  for (const GeoSegment2& edge : edges) {
    if (GeoIntersectLineSegment(line, edge, out)) return true;
  }
  return false;
}

bool TevClipSegmentToBox(const GeoBox& box, GeoSegment2* segment) {
  auto inside = [&box](const GeoPoint2& p) { return TevPointInBox(box, p); };
  return ClipToBox(box, inside, &segment->p1, &segment->p2);
}

bool TevClipScreenSegment(double* x1, double* y1, double* x2, double* y2,
                          const TevScreenArea& area) {
  if (area.printing) return true;
  auto inside = [&area](const GeoPoint2& p) {
    return TevPointInSize(area.width, area.height, ToPixel(p.x), ToPixel(p.y));
  };
  GeoBox client{0.0, 0.0, double(area.width), double(area.height)};
  GeoPoint2 p{*x1, *y1};
  GeoPoint2 q{*x2, *y2};
  if (!ClipToBox(client, inside, &p, &q)) return false;
  *x1 = p.x;
  *y1 = p.y;
  *x2 = q.x;
  *y2 = q.y;
  return true;
}
