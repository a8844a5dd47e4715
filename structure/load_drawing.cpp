// The load in plan: its arrows, the G and Q texts above them, its extents
// with the texts, picking by the arrow or the texts, and the window test.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/point_projection.h"
#include "core/segment_clip.h"
#include "core/text_record.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "structure/load_entity.h"
#include "view/text_record.h"

namespace {

constexpr double kLoadTextHeight = 0.3;
constexpr double kLoadGAbove = 0.45;  // the G text over the Q text
constexpr double kLoadLabelUp = 0.6, kLoadLabelRight = 0.1;
// Covers both texts: G starts 0.45 above Q and is 0.3 high, 0.75 together. Change it along with
// those two.
constexpr double kLoadLabelHeight = 0.75;
constexpr double kArrowShaft = 0.6, kArrowHead = 0.2, kHangingShaft = 0.4;

// Keeps at most six decimals, so 0.0000004 prints as zero. The buffer is sized for %f, which
// writes over 300 digits for the largest doubles.
std::string LoadValueText(double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  std::string text = buffer;
  TevTrimNumberText(text);
  return text;
}

std::string LoadText(const char* part, double value, const char* unit) {
  return std::string(part) + "=" + LoadValueText(value) + " " + unit;
}

// An arrow hanging below the line at (x, y), its tip down.
void DrawHangingArrow(TevDrawingView& view, double x, double y) {
  // For y = 2 the tip is at 1.6 and the barbs end at 1.8, 0.2 to either side.
  double tip = y - kHangingShaft;
  view.DrawWorldLine(x, y, x, tip);
  view.DrawWorldLine(x, tip, x - kArrowHead, tip + kArrowHead);
  view.DrawWorldLine(x, tip, x + kArrowHead, tip + kArrowHead);
}

void DrawLoadText(TevDrawingView& view, const std::string& text, double x, double y, int32_t color) {
  TevTextRecord record;
  // Initialise first: it sets up the whole record, and the lines below replace only what a load
  // label needs.
  TevInitTextRecord(&record);
  record.x = x;
  record.y = y;
  record.text = text.c_str();
  record.height = kLoadTextHeight;
  record.color = color;
  record.angle = 0;
  view.DrawTextRecord(record);
}

// Zero inside the box or on its edge, otherwise the distance to the nearest side or corner. For a
// box from (0,0) to (2,1) and the point (5,5), dx is 3 and dy is 4, giving 5.
double BoxDistance(const GeoBox& box, const GeoPoint2& p) {
  double dx = std::max({box.x1 - p.x, 0.0, p.x - box.x2});
  double dy = std::max({box.y1 - p.y, 0.0, p.y - box.y2});
  return std::hypot(dx, dy);
}

}  // namespace

void TEV_LOAD_ENTITY::FormatLabel(std::string* gText, std::string* qText) const {
  const char* unit = IsLine() ? "kg/m" : "kg";
  *gText = LoadText("G", g, unit);
  *qText = LoadText("Q", q, unit);
}

// A line load is labelled from its midpoint: (0,0)-(4,0) puts the Q text at (2.1, 0.6). A point
// load is labelled from its own point.
GeoPoint2 TEV_LOAD_ENTITY::LabelPlace() const {
  GeoPoint2 at{X[0], Y[0]};
  if (IsLine() && PointCount() >= 2) at = {(X[0] + X[1]) / 2, (Y[0] + Y[1]) / 2};
  return {at.x + kLoadLabelRight, at.y + kLoadLabelUp};
}

GeoBox TEV_LOAD_ENTITY::LabelBox() const {
  std::string gText, qText;
  FormatLabel(&gText, &qText);
  // Measures with the font of a freshly initialised record and the height DrawLoadText uses. The
  // two must stay alike, or picking and extents no longer match the drawn texts.
  TevTextRecord record;
  TevInitTextRecord(&record);
  double width = std::max(TevTextWidth(record.font, kLoadTextHeight, gText.c_str(), 0, -1),
                          TevTextWidth(record.font, kLoadTextHeight, qText.c_str(), 0, -1));
  GeoPoint2 at = LabelPlace();
  return {at.x, at.y, at.x + width, at.y + kLoadLabelHeight};
}

GeoSegment2 TEV_LOAD_ENTITY::MainSegment() const {
  if (IsLine() && PointCount() >= 2) return {{X[0], Y[0]}, {X[1], Y[1]}};
  // Leaves out the arrow's barbs, so distances are measured to the shaft only.
  return {{X[0], Y[0]}, {X[0], Y[0] + kArrowShaft}};
}

void TEV_LOAD_ENTITY::Draw(TevDrawingView& out) {
  if (!drawing || notAllowedWorkingMode == drawing->WorkingMode()) return;
  out.SelectLayer(layer);
  out.SelectLineType(nullptr);
  out.SelectPen(color);
  // DrawGeometry sets no layer, line type or pen of its own, so these are selected before it; the
  // texts carry their colour in their record.
  DrawGeometry(out);
  std::string gText, qText;
  FormatLabel(&gText, &qText);
  GeoPoint2 at = LabelPlace();
  DrawLoadText(out, qText, at.x, at.y, color);
  DrawLoadText(out, gText, at.x, at.y + kLoadGAbove, color);
}

void TEV_LOAD_ENTITY::DrawGeometry(TevDrawingView& out) {
  double x = X[0], y = Y[0];
  // A line load that lacks its second point is drawn as a point load, so X[1] isn't read. The
  // arrow stands on the point with its tip down.
  if (!IsLine() || PointCount() < 2) {
    out.DrawWorldLine(x, y, x, y + kArrowShaft);
    out.DrawWorldLine(x, y, x + kArrowHead, y + kArrowHead);
    out.DrawWorldLine(x, y, x - kArrowHead, y + kArrowHead);
    return;
  }
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
  DrawHangingArrow(out, X[0], Y[0]);
  DrawHangingArrow(out, X[1], Y[1]);
  DrawHangingArrow(out, (X[0] + X[1]) / 2, (Y[0] + Y[1]) / 2);
}

void TEV_LOAD_ENTITY::DrawGrips(TevDrawingView& out) {
  // Relies on a line load having both points, which EnsurePoints and the check in Load provide.
  if (!HiddenInWorkingMode() && Selected()) DrawPolygonGrips(out, X.data(), Y.data(), IsLine() ? 2 : 1);
}

void TEV_LOAD_ENTITY::ComputeExtents() {
  if (IsLine() && PointCount() >= 2) {
    // The arrows hang below the line and their barbs reach 0.2 sideways, so the box grows down and
    // to the sides but not upwards.
    box = {std::min(X[0], X[1]) - kArrowHead, std::min(Y[0], Y[1]) - kHangingShaft,
           std::max(X[0], X[1]) + kArrowHead, std::max(Y[0], Y[1])};
  } else {
    box = {X[0] - kArrowHead, Y[0], X[0] + kArrowHead, Y[0] + kArrowShaft};
  }
  GeoBox label = LabelBox();
  box = {std::min(box.x1, label.x1), std::min(box.y1, label.y1), std::max(box.x2, label.x2),
         std::max(box.y2, label.y2)};
  // Comes last, when the box already holds both the arrows and the label.
  GrowDrawingExtents();
}

// A point anywhere in the label box is at distance 0, so HitTest picks the load by its texts as
// well as by its line.
double TEV_LOAD_ENTITY::DistanceTo(const GeoPoint2& point) {
  return std::min(TevPointSegmentDistance(point, MainSegment()), BoxDistance(LabelBox(), point));
}

bool TEV_LOAD_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + GeoTol(aperture);
}

// Tests the four edges of the thickened line against the window's sides. c holds the corners as x,
// y pairs, so corner i is at 2i and 2i + 1, and for i = 3 the next corner wraps to 0. Point loads
// answer false.
bool TEV_LOAD_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  if (!IsLine() || PointCount() < 2) return false;
  double c[8];
  TevThickLineOutline(X[0], Y[0], X[1], Y[1], thickness, delta, c);
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    if (TevIntersectSegmentBox({{c[2 * i], c[2 * i + 1]}, {c[2 * j], c[2 * j + 1]}}, sides)) return true;
  }
  return false;
}
