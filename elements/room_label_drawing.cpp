// The room label in plan: its lines, the placing feedback, grips, picking
// and extents.
#include <algorithm>
#include <cmath>

#include "core/geo_intersect.h"
#include "core/point_projection.h"
#include "elements/room_label_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "view/text_record.h"

namespace {

// The feedback rectangle is this many name heights wide: an estimate, the
// texts are not measured while the mouse moves.
constexpr double kRoomFeedbackWidthFactor = 5;

// Keeps a coordinate within plus or minus TEV_FAR_AWAY, so one wild value cannot stretch the box
// without limit.
double ClampRoomCoordinate(double v) { return std::clamp(v, -TEV_FAR_AWAY, TEV_FAR_AWAY); }

// The four sides of a box, counter-clockwise from the lower left corner.
void RoomBoxSides(const GeoBox& b, GeoSegment2 (&sides)[4]) {
  GeoPoint2 c[4] = {{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}};
  // The modulo closes the ring: side 3 runs from c[3] back to c[0].
  for (int i = 0; i < 4; ++i) sides[i] = {c[i], c[(i + 1) % 4]};
}

// Compares the outlines only, up to 16 pairs of segments, and stops at the first crossing. A box
// lying wholly inside the polygon, or round it, crosses nothing and gives false.
bool RoomBoxMeets(const GeoBox& b, const GeoSegment2 (&polygon)[4]) {
  GeoSegment2 sides[4];
  RoomBoxSides(b, sides);
  GeoPoint2 at;
  for (const GeoSegment2& side : sides)
    for (const GeoSegment2& edge : polygon)
      if (GeoCrossSegments(side, edge, &at)) return true;
  return false;
}

}  // namespace

void TEV_SARCHI_TEXT_ENTITY::DrawLine(TevDrawingView& out, const std::string& text, const GeoPoint2& at,
                                      int32_t layerIndex, int32_t colour, double height, const TevLogFont& font) {
  out.SelectLayer(layerIndex);
  TevTextRecord record;
  // Initialised first, so the fields not set below hold defined values. The record borrows the
  // characters of text, which must outlive the draw call.
  TevInitTextRecord(&record);
  record.x = at.x;
  record.y = at.y;
  record.color = colour;
  record.text = text.c_str();
  record.height = height;
  record.font = font;
  out.DrawTextRecord(record);
}

void TEV_SARCHI_TEXT_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  DrawLine(out, roomName, namePoint, nameLayer, nameColor, nameHeight, nameFont);
  DrawLine(out, areaText, areaPoint, areaLayer, areaColor, areaHeight, areaFont);
  if (coveringShown) DrawLine(out, coveringName, coveringPoint, areaLayer, areaColor, areaHeight, areaFont);
}

// Works from the heights alone, so it needs no placed lines. With name height 0.3, area height
// 0.2, gap 0.1 and the covering shown, the rectangle is 0.9 high and 1.5 wide.
void TEV_SARCHI_TEXT_ENTITY::DrawGeometry(TevDrawingView& out) {
  GeoPoint2 p = LabelPoint();
  double h = nameHeight + areaHeight + lineGap;
  if (coveringShown) h += areaHeight + lineGap;
  double w = kRoomFeedbackWidthFactor * nameHeight;
  bool left = alignment == TEV_ROOM_ALIGN_ABOVE_LEFT || alignment == TEV_ROOM_ALIGN_BELOW_LEFT;
  bool above = alignment == TEV_ROOM_ALIGN_ABOVE_RIGHT || alignment == TEV_ROOM_ALIGN_ABOVE_LEFT;
  double x1 = left ? p.x - w : p.x;
  // Matches PlaceLines: above the point the area line stands on it and only the covering hangs
  // below, so those heights give y from p.y - 0.3 to p.y + 0.6. Below the point the whole block
  // hangs down, from p.y - 0.9 to p.y.
  double y1 = above ? p.y - (coveringShown ? areaHeight + lineGap : 0) : p.y - h;
  GeoSegment2 sides[4];
  RoomBoxSides(GeoBox{x1, y1, x1 + w, y1 + h}, sides);
  for (const GeoSegment2& s : sides) out.DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y);
}

void TEV_SARCHI_TEXT_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  double xs[4] = {box.x1, box.x2, box.x2, box.x1};
  double ys[4] = {box.y1, box.y1, box.y2, box.y2};
  for (int i = 0; i < 4; ++i) DrawGrip(out, {xs[i], ys[i]});
}

// -- picking and extents

bool TEV_SARCHI_TEXT_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // Every line's box is the name height high.
  auto lineBox = [&](const GeoPoint2& at, double width) {
    return GeoBox{at.x, at.y, at.x + width, at.y + nameHeight};
  };
  if (RoomBoxMeets(lineBox(namePoint, nameWidth), sides)) return true;
  if (RoomBoxMeets(lineBox(areaPoint, areaWidth), sides)) return true;
  return coveringShown && RoomBoxMeets(lineBox(coveringPoint, coveringWidth), sides);
}

bool TEV_SARCHI_TEXT_ENTITY::HitTest(const GeoPoint2& point, double) { return BoxContains(point); }

// Zero inside the box, otherwise the distance to its nearest side. The result never exceeds
// TEV_FAR_AWAY, the starting value.
double TEV_SARCHI_TEXT_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (HitTest(point, 0)) return 0;
  GeoSegment2 sides[4];
  RoomBoxSides(box, sides);
  double best = TEV_FAR_AWAY;
  for (const GeoSegment2& s : sides) best = std::fmin(best, TevPointSegmentDistance(point, s));
  return best;
}

// Reads the line places and widths, so UpdateTexts must have run after the last change. The name
// is the top line and the area or covering the bottom one, all starting at the same x, so these
// two bound the block. BlockWidth counts a hidden covering too, which can make the box wider than
// the visible lines.
void TEV_SARCHI_TEXT_ENTITY::ComputeExtents() {
  double lowest = coveringShown ? coveringPoint.y : areaPoint.y;
  box.x1 = ClampRoomCoordinate(areaPoint.x);
  box.y1 = ClampRoomCoordinate(lowest);
  box.x2 = ClampRoomCoordinate(areaPoint.x + BlockWidth());
  box.y2 = ClampRoomCoordinate(namePoint.y + nameHeight);
  GrowDrawingExtents();
}
