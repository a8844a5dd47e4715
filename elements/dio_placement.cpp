// Where a door or window sits in its wall: its two points from the
// placement rule, its extents, and the hole it cuts in the wall's plan.
#include <cmath>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "elements/dio_entity.h"
#include "elements/wall_entity.h"

namespace {

struct DioFrame {
  GeoPoint2 d;  // along the wall
  GeoPoint2 r;  // to its right
};

DioFrame DioFrameAt(double degrees) {
  double a = degrees * GEO_DEG_TO_RAD;
  return {{std::cos(a), std::sin(a)}, {std::sin(a), -std::cos(a)}};
}

GeoPoint2 DioAlong(const GeoPoint2& p, const GeoPoint2& v, double k) { return {p.x + k * v.x, p.y + k * v.y}; }

GeoPoint2 DioMidpoint(const GeoPoint2& a, const GeoPoint2& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The outline point of the wall each DISTANCEBY measures on, at the start
// and at the end.
constexpr int kDioStartPoint[3] = {0, 1, 2};
constexpr int kDioEndPoint[3] = {3, 4, 5};

int DioRuleIndex(int32_t value) { return value >= 0 && value <= 2 ? value : 0; }

}  // namespace

double TEV_DIO_ENTITY::AxisFromLeftFace(double wallThickness) const {
  switch (snap) {
    case TEV_DIO_SNAP_MIDDLE: return wallThickness / 2;
    case TEV_DIO_SNAP_RIGHT: return wallThickness - thickness / 2;
    default: return thickness / 2;
  }
}

void TEV_DIO_ENTITY::Band(double w, double leftReach, std::array<GeoPoint2, 4>& c) const {
  // From the wall's direction rather than P0 -> P1, so that an opening of
  // no width still has its sides.
  DioFrame f = DioFrameAt(planAngle);
  GeoPoint2 p0{X[0], Y[0]}, p1{X[1], Y[1]};
  c[0] = DioAlong(p0, f.r, -leftReach);
  c[1] = DioAlong(p0, f.r, w - leftReach);
  c[2] = DioAlong(p1, f.r, w - leftReach);
  c[3] = DioAlong(p1, f.r, -leftReach);
}

std::array<GeoPoint2, 4> TEV_DIO_ENTITY::OwnCorners() const {
  std::array<GeoPoint2, 4> c;
  Band(thickness, thickness / 2, c);
  return c;
}

std::array<GeoPoint2, 4> TEV_DIO_ENTITY::JambCorners() const {
  double wallThickness = HostThickness();
  std::array<GeoPoint2, 4> c;
  Band(wallThickness, AxisFromLeftFace(wallThickness), c);
  return c;
}

void TEV_DIO_ENTITY::ComputePlacement() {
  TEV_WALL_ENTITY* wall = HostWall();
  if (!wall) return;
  int by = DioRuleIndex(distanceBy);
  GeoPoint2 start = wall->GetOutlinePoint(kDioStartPoint[by]), end = wall->GetOutlinePoint(kDioEndPoint[by]);
  DioFrame f = DioFrameAt(planAngle);
  double from, to;  // along d from the reference point
  GeoPoint2 ref;
  switch (distanceFrom) {
    case TEV_DIO_FROM_START: ref = start, from = distance, to = distance + width; break;
    case TEV_DIO_FROM_END: ref = end, from = -(distance + width), to = -distance; break;
    default: ref = DioMidpoint(start, end), from = distance - width / 2, to = distance + width / 2; break;
  }
  // The reference line lies this far right of the left face.
  double T = wall->thickness, U = wall->delta;
  const double lineFromLeftFace[3] = {0, T, U};
  double v = AxisFromLeftFace(T) - lineFromLeftFace[by];
  GeoPoint2 p0 = DioAlong(DioAlong(ref, f.d, from), f.r, v);
  GeoPoint2 p1 = DioAlong(DioAlong(ref, f.d, to), f.r, v);
  SetPointXY(0, p0.x, p0.y);
  SetPointXY(1, p1.x, p1.y);
}

void TEV_DIO_ENTITY::ComputeExtents() {
  double w = thickness, o = thickness / 2;
  if (labelShown) {
    w = thickness + labelLength1 + labelLength2 + labelRadius;
    o = thickness / 2 + (labelDirection ? labelLength1 + labelRadius : labelLength2);
  }
  std::array<GeoPoint2, 4> c;
  Band(w, o, c);
  GeoBox b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const GeoPoint2& p : c) {
    if (GeoTolBelow(p.x, b.x1)) b.x1 = p.x;
    if (GeoTolAbove(p.x, b.x2)) b.x2 = p.x;
    if (GeoTolBelow(p.y, b.y1)) b.y1 = p.y;
    if (GeoTolAbove(p.y, b.y2)) b.y2 = p.y;
  }
  box = b;
  GrowDrawingExtents();
}

void TEV_DIO_ENTITY::CutHostWall() {
  TEV_WALL_ENTITY* wall = HostWall();
  if (!wall) return;
  double T = wall->thickness, U = wall->delta;
  // Three wall thicknesses wide, reaching past both faces whatever the
  // opening's place across the wall.
  std::array<GeoPoint2, 4> clip;
  Band(3 * T, U + T, clip);
  TEV_ENTITY::ClipOutlines(clip.data(), 4, wall->outline);
  TEV_ENTITY::ClipOutlines(clip.data(), 4, wall->plasterEdges);
  std::array<GeoPoint2, 4> c = JambCorners();
  TevListAddSegment(wall->outline, c[0].x, c[0].y, c[1].x, c[1].y, TEV_DIO_JAMB_SIDE);
  TevListAddSegment(wall->outline, c[2].x, c[2].y, c[3].x, c[3].y, TEV_DIO_JAMB_SIDE);
  if (!(wall->optionFlags & TEV_OPT_PLASTER)) return;
  // The plaster turns into the opening along both jambs.
  DioFrame f = DioFrameAt(planAngle);
  double pt = wall->plasterThick;
  const double out[4] = {-pt, pt, pt, -pt};  // along r: left corners go left
  for (int i = 0; i < 4; ++i) {
    GeoPoint2 q = DioAlong(c[i], f.r, out[i]);
    TevListAddSegment(wall->plasterEdges, c[i].x, c[i].y, q.x, q.y, TEV_DIO_JAMB_SIDE);
  }
}
