// The door or window in plan: its symbol lines, its label, the placing
// feedback, grips and picking.
#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "core/number_text.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "elements/dio_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "view/text_record.h"

namespace {

// Leader angles in this range would give figures upside down; the bounds
// carry the tolerance the labels were always drawn with.
constexpr double kDioUprightFrom = 90.0000091;
constexpr double kDioUprightTo = 270.0000271;

double DioAngle360(double degrees) {
  double a = std::fmod(degrees, 360.0);
  return a < 0 ? a + 360.0 : a;
}

GeoPoint2 DioOffset(const GeoPoint2& p, const GeoPoint2& n, double k) { return {p.x + k * n.x, p.y + k * n.y}; }

}  // namespace

int TEV_DIO_ENTITY::LabelFigure(double metres) { return TevLabelCentimetres(metres); }

void TEV_DIO_ENTITY::UprightFigures(double angle, double* textAngle, int32_t* align) {
  // Taken round into [0, 360) first: a leader at -135 degrees reads as
  // upside down as one at 225.
  double a = DioAngle360(angle);
  *textAngle = a;
  *align = TEV_ALIGN_LEFT;
  if (a > kDioUprightFrom && a <= kDioUprightTo) {
    *textAngle = DioAngle360(a + 180);
    *align = TEV_ALIGN_RIGHT;
  }
}

void TEV_DIO_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  out.SelectPen(color);
  out.SelectLayer(layer);
  for (const GeoSegment2& s : symbolLines) out.DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y);
  DrawLabel(out, false);
}

void TEV_DIO_ENTITY::DrawGeometry(TevDrawingView& out) {
  if ((stateFlags & TEV_STATE_HIDDEN) || HiddenInWorkingMode()) return;
  out.SelectLayer(layer);
  for (const GeoSegment2& s : symbolLines) out.DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y);
  DrawLabel(out, true);
}

void TEV_DIO_ENTITY::DrawLabel(TevDrawingView& out, bool geometryOnly) {
  if (!labelShown) return;
  out.SelectPen(labelColor);
  double a = planAngle + (labelDirection ? -90 : 90);
  GeoPoint2 n{std::cos(a * GEO_DEG_TO_RAD), std::sin(a * GEO_DEG_TO_RAD)};
  GeoPoint2 c{(X[0] + X[1]) / 2, (Y[0] + Y[1]) / 2};
  GeoPoint2 lead = DioOffset(c, n, labelLength2), q = DioOffset(c, n, -labelLength1);
  out.SelectLayer(labelLineLayer);
  out.DrawWorldLine(lead.x, lead.y, q.x, q.y);
  double radius = labelRadius / 2;
  GeoPoint2 k = DioOffset(q, n, -radius);
  out.SelectLayer(labelCircleLayer);
  out.DrawWorldCircle(k.x, k.y, radius);
  if (geometryOnly) return;
  double x0, y0, x1, y1;
  out.WorldToScreen(k.x, k.y, &x0, &y0);
  out.WorldToScreen(k.x + radius, k.y, &x1, &y1);
  if (!(std::hypot(x1 - x0, y1 - y0) >= 1)) return;  // under a pixel, or no size at all: too small to read

  TevTextRecord id;
  TevInitTextRecord(&id);
  id.x = k.x, id.y = k.y;
  id.text = entityId.c_str();
  id.height = radius;
  // Across the leader, turned upright as the figures are: a label on the
  // far side of a wall drawn left to right would read upside down.
  int32_t unused;
  UprightFigures(a + 90, &id.angle, &unused);
  id.color = labelColor;
  id.font = labelFont;
  TevAdjustTextRecord(&id);
  out.DrawTextRecord(id);

  out.SelectLayer(labelLineLayer);
  GeoPoint2 f = DioOffset(c, n, thickness / 2 + labelTextDistance);
  double textAngle;
  int32_t align;
  UprightFigures(a, &textAngle, &align);
  char widthText[16], heightText[16];
  std::snprintf(widthText, sizeof widthText, "%d", LabelFigure(width));
  std::snprintf(heightText, sizeof heightText, "%d", LabelFigure(height));
  // The width stands the gap above the line through the point, the height
  // hangs the gap below it.
  const struct {
    const char* text;
    int32_t vertical;
  } figures[2] = {{widthText, TEV_ALIGN_BASELINE}, {heightText, TEV_ALIGN_TOP}};
  for (const auto& figure : figures) {
    TevTextRecord r;
    TevInitTextRecord(&r);
    r.x = f.x, r.y = f.y;
    r.text = figure.text;
    r.angle = textAngle;
    r.horizontalAlign = align;
    r.verticalAlign = figure.vertical;
    r.height = labelTextHeight;
    r.offset = labelTextVertical;
    r.color = labelColor;
    r.font = labelFont;
    out.DrawTextRecord(r);
  }
}

void TEV_DIO_ENTITY::DrawGrips(TevDrawingView& out) {
  if (HiddenInWorkingMode() || !Selected()) return;
  std::array<GeoPoint2, 4> c = OwnCorners();
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = c[i].x, ys[i] = c[i].y;
  DrawPolygonGrips(out, xs, ys, 4);
}

// -- picking

double TEV_DIO_ENTITY::DistanceTo(const GeoPoint2& point) {
  std::array<GeoPoint2, 4> c;
  Band(1.4 * thickness, 0.7 * thickness, c);
  if (TevPointInPolygon(point, c.data(), 4)) return 0;
  double best = TEV_FAR_AWAY;
  for (const GeoSegment2& s : symbolLines) best = std::fmin(best, TevPointSegmentDistance(point, s));
  return best;
}

bool TEV_DIO_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + 1e-7 + 1e-7 * std::fabs(aperture);
}
