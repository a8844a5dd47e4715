// The axis on the plan: outside and inside parts, labels, the info text,
// the quick outline, grips, picking and the information lines.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/point_in_polygon.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "structure/axis_entity.h"
#include "view/text_record.h"

namespace {
constexpr int kAxisStrStart = 12010, kAxisStrEnd = 12020, kAxisStrDelta = 12030, kAxisStrAngle = 12040,
              kAxisStrLabel = 12150;
constexpr double kAxisRadians = 0.01745329252;

// Whole pixels of a world length at the view's zoom, at most a billion; 0
// for a length of nothing or of no number.
int AxisLengthInPixels(const TevDrawingView& view, double length) {
  // The negated comparison also sends a NaN length here, since every ordered comparison with NaN
  // is false.
  if (!(std::fabs(length) > GEO_EPS)) return 0;
  double x0, y0, x1, y1;
  view.WorldToScreen(0, 0, &x0, &y0);
  view.WorldToScreen(length, 0, &x1, &y1);
  double pixels = std::hypot(x1 - x0, y1 - y0);
  // NaN is caught and the cap applied before the cast, because converting NaN or a value beyond
  // the range of int is undefined.
  return std::isnan(pixels) ? 0 : static_cast<int>(std::min(pixels, 1e9));
}

bool AxisAngleNear(double angle, std::initializer_list<double> references) {
  for (double r : references)
    if (GeoTolEqual(angle, r)) return true;
  return false;
}
}  // namespace

std::string TEV_AXIS_ENTITY::InfoText() const {
  double value;
  if (AxisAngleNear(planAngle, {90, 270})) value = X[0];
  else if (AxisAngleNear(planAngle, {0, 180, 360})) value = Y[0];
  else return {};
  return std::to_string(TevLabelCentimetres(value));
}

void TEV_AXIS_ENTITY::Draw(TevDrawingView& out) { DrawPlan(out, labelTextColor); }

void TEV_AXIS_ENTITY::DrawNameErased(TevDrawingView& out) { DrawPlan(out, out.BackgroundColor()); }

// With fewer than two contour crossings innerStart and innerEnd both equal P0, so the first outer
// line has no length and the second covers the whole axis in the outer style.
void TEV_AXIS_ENTITY::DrawPlan(TevDrawingView& out, int32_t nameColour) {
  out.SelectLayer(layer);
  out.SelectLineType(lineOut);
  out.SelectPen(colorOut);
  out.DrawEntityLine(X[0], Y[0], innerStart.x, innerStart.y);
  out.DrawEntityLine(innerEnd.x, innerEnd.y, X[1], Y[1]);
  if (innerLineShown) {
    out.SelectLayer(innerLineLayer);
    out.SelectPen(colorIn);
    out.SelectLineType(lineIn);
    out.DrawEntityLine(innerStart.x, innerStart.y, innerEnd.x, innerEnd.y);
  }
  // Drops the axis's own line type before the label circles and texts are drawn.
  out.SelectLineType(nullptr);
  if (leftLabelShown) DrawLabel(out, LabelCentre(0), labelRadius, nameColour);
  if (rightLabelShown) DrawLabel(out, LabelCentre(1), labelRadius, nameColour);
  if (infoTextShown && !InfoText().empty()) {
    // With planAngle 90 and infoDistance 0.15 the text lands at about (X[0], Y[0] + 0.15).
    const double a = planAngle * kAxisRadians;
    DrawInfoText(out, {X[0] + infoDistance * std::cos(a), Y[0] + infoDistance * std::sin(a)}, infoTextHeight);
  }
}

void TEV_AXIS_ENTITY::DrawLabel(TevDrawingView& view, const GeoPoint2& centre, double radius, int32_t nameColour,
                                bool outlineOnly) const {
  view.SelectLayer(circleLayer);
  // A radius of less than one pixel truncates to 0, which skips both the circle and the name.
  if (AxisLengthInPixels(view, radius) == 0) return;
  view.SelectPen(labelColor);
  view.DrawWorldCircle(centre.x, centre.y, radius);
  if (outlineOnly) return;
  view.SelectLayer(labelTextLayer);
  // Kept in a local so that the pointer handed to the record stays valid until the text is drawn.
  const std::string name = entityId.c_str();
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.x = centre.x;
  record.y = centre.y;
  record.text = name.c_str();
  record.angle = horizontalLabelText ? 0 : planAngle;
  record.height = labelRadius;
  record.font = labelFont;
  record.color = nameColour;
  TevAdjustTextRecord(&record);
  view.DrawTextRecord(record);
}

void TEV_AXIS_ENTITY::DrawInfoText(TevDrawingView& view, const GeoPoint2& position, double height) {
  const std::string text = InfoText();
  if (AxisLengthInPixels(view, height) == 0) return;
  view.SelectLayer(infoTextLayer);
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.x = position.x;
  record.y = position.y;
  record.text = text.c_str();
  record.angle = planAngle;
  record.height = height;
  record.font = infoFont;
  record.color = infoTextColor;
  view.DrawTextRecord(record);
}

void TEV_AXIS_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
  // The colour passed has no effect here, because outlineOnly returns before the name is drawn.
  DrawLabel(out, LabelCentre(0), labelRadius, labelTextColor, true);
  DrawLabel(out, LabelCentre(1), labelRadius, labelTextColor, true);
}

void TEV_AXIS_ENTITY::DrawGrips(TevDrawingView& out) {
  if (Selected()) DrawPolygonGrips(out, X.data(), Y.data(), 2);
}

bool TEV_AXIS_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  if (!BoxContains(point)) return false;
  for (int end = 0; end < 2; ++end) {
    const GeoPoint2 c = LabelCentre(end);
    // Picks the rim, not the disc: with labelRadius 0.2 and aperture 0.05 a point 0.17 from the
    // centre hits, while the centre itself, 0.2 off the rim, misses.
    if (std::fabs(std::hypot(point.x - c.x, point.y - c.y) - labelRadius) < aperture) return true;
  }
  // The band reaches half an aperture to either side and ends flush with P0 and P1: at angle 0 and
  // aperture 0.1, nx is 0 and ny is 0.05. planAngle must agree with the points, or the band is
  // skewed.
  const double a = planAngle * kAxisRadians, half = aperture / 2;
  const double nx = -std::sin(a) * half, ny = std::cos(a) * half;
  const GeoPoint2 band[4] = {
      {X[0] + nx, Y[0] + ny}, {X[1] + nx, Y[1] + ny}, {X[1] - nx, Y[1] - ny}, {X[0] - nx, Y[0] - ny}};
  return TevPointInPolygon(point, band, 4);
}

void TEV_AXIS_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  // Captures line by reference, so each call appends what the format call just before it left
  // there.
  auto add = [&] { TevEditAppendLine(text, line); };
  TevFormatStringId(line, kAxisStrStart, X[0], Y[0]);
  add();
  TevFormatStringId(line, kAxisStrEnd, X[1], Y[1]);
  add();
  TevFormatStringId(line, kAxisStrDelta, X[1] - X[0], Y[1] - Y[0]);
  add();
  TevFormatStringId(line, kAxisStrAngle, planAngle);
  add();
  TevFormatStringId(line, kAxisStrLabel, entityId.c_str());
  add();
}
