// The slab in plan: its outline segments, rib lines, label and
// reinforcement lines; the label's drag feedback, the grips and picking.
#include <cmath>
#include <string>
#include <vector>

#include "core/geo_intersect.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/node.h"
#include "view/text_record.h"

namespace {

// Points of the label's feedback circle in pixels.
constexpr int kSlabFeedbackCirclePoints = 36;

// The record holds a bare pointer into the caller's string, so the text has to outlive the draw
// call. A temporary argument does, as it lasts until the whole call statement ends.
void DrawSlabText(TevDrawingView& view, const TEV_SLAB_ENTITY& slab, const std::string& text, const GeoPoint2& at,
                  int32_t color, double height) {
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.color = color;
  record.x = at.x;
  record.y = at.y;
  record.text = text.c_str();
  record.height = height;
  record.font = slab.font;
  view.DrawTextRecord(record);
}

void DrawSlabSegment(TevDrawingView& view, const GeoSegment2& s) { view.DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y); }

// A typical rib stands out in the parameter colour on the screen only: a
// print or the lines handed to another drawing keep the rib colour.
void DrawSlabRibLines(TevDrawingView& view, const TEV_SLAB_ENTITY& slab) {
  bool waffle = slab.constructionType == TEV_SLAB_WAFFLE;
  if (slab.constructionType != TEV_SLAB_RIBBED && !waffle) return;
  int ribColor = slab.ribInts[waffle ? TEV_WAFFLE_COLOR : TEV_RIB_COLOR];
  bool highlightTypical = !view.Printing() && !view.Transferring();
  // A waffle slab has ribs in two directions, one list for each; a ribbed slab uses the first list
  // only.
  for (int k = 0; k < (waffle ? 2 : 1); ++k)
    for (const TevRibLine& rib : slab.ribLines[k]) {
      view.SelectPen(rib.typical && highlightTypical ? slab.parameterColor : ribColor);
      DrawSlabSegment(view, rib.segment);
    }
}

// Numbers follow the order of the list, starting at 1, so taking out a line renumbers those after
// it. Each number stands at the line's second end, at twice the label's text height.
void DrawSlabRebarLines(TevDrawingView& view, const TEV_SLAB_ENTITY& slab) {
  view.SelectPen(slab.color);
  int number = 1;
  for (const TevSlabRebarLine& line : slab.rebarLines) {
    GeoSegment2 s = line.Segment();
    DrawSlabSegment(view, s);
    DrawSlabText(view, slab, std::to_string(number++), s.p2, slab.color, 2 * slab.textHeight);
  }
}

// A closed polyline of pixel points.
void DrawSlabPixelLoop(TevDrawingView& view, std::vector<int> xy) {
  // The points come in as a copy, so closing the loop leaves the caller's list alone. At least one
  // x, y pair is needed; four corners, 8 numbers, become 10 and are drawn as 5 points.
  xy.push_back(xy[0]);
  xy.push_back(xy[1]);
  view.DrawScreenPolyline(xy.data(), static_cast<int>(xy.size() / 2));
}

}  // namespace

void TEV_SLAB_ENTITY::Draw(TevDrawingView& out) { DrawPlan(out, nameColor); }

// Repeats the whole plan drawing with only the name in the background colour, so the name is
// painted out while outline and circle are drawn again.
void TEV_SLAB_ENTITY::DrawNameErased(TevDrawingView& out) { DrawPlan(out, out.BackgroundColor()); }

void TEV_SLAB_ENTITY::DrawPlan(TevDrawingView& out, int32_t nameColour) {
  if (!drawing || workType != drawing->WorkingMode()) return;
  out.SelectLineType(nullptr);
  out.SelectPen(color);
  out.SelectLayer(lineLayer);
  for (const GeoSegment2& s : outlineSegments) DrawSlabSegment(out, s);
  DrawSlabRibLines(out, *this);
  GeoPoint2 centre;
  // Without its anchor the label has no place: none of it is drawn.
  if (IsStructural() && LabelCentre(&centre)) {
    double r = diameter * 0.5;
    out.SelectLayer(circleLayer);
    out.SelectPen(circleColor);
    out.DrawWorldLine(centre.x - r, centre.y, centre.x + r, centre.y);
    out.DrawWorldCircle(centre.x, centre.y, r);
    out.SelectLayer(nameLayer);
    DrawSlabText(out, *this, entityId.str(), namePoint, nameColour, textHeight);
    out.SelectLayer(parameterLayer);
    DrawSlabText(out, *this, thicknessText, thicknessPoint, parameterColor, textHeight);
    DrawSlabText(out, *this, deadLoadText, deadLoadPoint, parameterColor, textHeight);
    DrawSlabText(out, *this, liveLoadText, liveLoadPoint, parameterColor, textHeight);
  }
  // Stands outside the label's block, so these lines are drawn even when the label has no anchor.
  if (rebarLineDisplay != 0) DrawSlabRebarLines(out, *this);
}

// The circle and a box where the texts will go: below the circle for
// layout 0, beside it for layout 1.
void TEV_SLAB_ENTITY::DrawGeometry(TevDrawingView& out) {
  GeoPoint2 centre;
  if ((stateFlags & TEV_STATE_HIDDEN) || !IsStructural() || !LabelCentre(&centre)) return;
  double r = diameter * 0.5, sx, sy, ex, ey;
  out.WorldToScreen(centre.x, centre.y, &sx, &sy);
  out.WorldToScreen(centre.x + r, centre.y, &ex, &ey);
  // The radius in pixels, taken as the distance between two converted points, so it also holds if
  // the view is turned.
  int w = static_cast<int>(std::hypot(ex - sx, ey - sy));
  int x = static_cast<int>(sx), y = static_cast<int>(sy);
  std::vector<int> circle;
  // 36 points lie 10 degrees apart; point 9, for example, is at 90 degrees.
  for (int i = 0; i < kSlabFeedbackCirclePoints; ++i) {
    double a = 6.283185307179586 * i / kSlabFeedbackCirclePoints;
    circle.push_back(x + static_cast<int>(std::lround(w * std::cos(a))));
    circle.push_back(y + static_cast<int>(std::lround(w * std::sin(a))));
  }
  DrawSlabPixelLoop(out, circle);
  // With the centre at (100, 100) and w = 20, layout 0 gives a box from x 58 to 138 and y 140 to
  // 180, and layout 1 one from x 82 to 162 and y 80 to 120.
  int column = labelLayout == 0 ? x - w / 10 : x + 11 * w / 10;
  int top = labelLayout == 0 ? y + 2 * w : y - w;
  int bottom = labelLayout == 0 ? y + 4 * w : y + w;
  DrawSlabPixelLoop(out, {column - 2 * w, top, column + 2 * w, top, column + 2 * w, bottom, column - 2 * w, bottom});
}

void TEV_SLAB_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!drawing || workType != drawing->WorkingMode() || !Selected()) return;
  const int n = PointCount();
  // Each edge gives its first corner and its two third points; its far corner comes with the next
  // edge, and the modulo closes the ring. An edge from (0,0) to (9,0) has grips at x = 0, 3 and 6.
  for (int i = 0; i < n; ++i) {
    GeoPoint2 p{X[i], Y[i]}, q{X[(i + 1) % n], Y[(i + 1) % n]};
    DrawGrip(out, p);
    DrawGrip(out, {p.x + (q.x - p.x) / 3, p.y + (q.y - p.y) / 3});
    DrawGrip(out, {p.x + 2 * (q.x - p.x) / 3, p.y + 2 * (q.y - p.y) / 3});
  }
}

// The whole inside of the outline counts as a hit, so the pick aperture is not used.
bool TEV_SLAB_ENTITY::HitTest(const GeoPoint2& point, double) {
  std::vector<GeoPoint2> outline = PlanPoints();
  return TevPointInPolygon(point, outline.data(), static_cast<int>(outline.size()));
}

// Zero inside the slab, otherwise the distance to the nearest edge. A slab without points gives
// TEV_FAR_AWAY.
double TEV_SLAB_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (HitTest(point, 0)) return 0;
  double best = TEV_FAR_AWAY;
  const int n = PointCount();
  for (int i = 0; i < n; ++i) {
    double d = TevPointSegmentDistance(point, {{X[i], Y[i]}, {X[(i + 1) % n], Y[(i + 1) % n]}});
    if (d < best) best = d;
  }
  return best;
}

// Plain slabs keep no outline segments: their members are what is picked
// by a window.
bool TEV_SLAB_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // Filled by the crossing test but not read. Only crossings count: a window lying wholly inside
  // the outline, or wholly round it, gives false.
  GeoPoint2 crossing;
  for (const GeoSegment2& s : outlineSegments)
    for (const GeoSegment2& side : sides)
      if (GeoCrossSegments(s, side, &crossing)) return true;
  return false;
}
