// How a dimension lays out its value texts and draws its rows: lines,
// ticks, extension lines, axis strokes and texts, all through the drawing
// view, so the screen, the printer, DXF output and the line target get the
// same; and the selection-window test over the same lines.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "annotation/dimension_entity.h"
#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "platform/font_service.h"
#include "view/text_record.h"

namespace {

constexpr double kDimDrawRadians = 0.017453292519943295;
// Beyond this many decimals a double shows nothing more.
constexpr int kDimMostDecimals = 15;
// The value threshold of each decimal count: 10 to the minus count.
constexpr double kDimPowersOfTen[kDimMostDecimals + 1] = {1,     1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                                          1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

GeoPoint2 DimUnit(double degrees) {
  return {std::cos(degrees * kDimDrawRadians), std::sin(degrees * kDimDrawRadians)};
}

// The direction must have length 1 for k to be a distance; a negative k goes backwards.
GeoPoint2 DimAlong(const GeoPoint2& p, const GeoPoint2& u, double k) { return {p.x + u.x * k, p.y + u.y * k}; }

// The foot of p on the infinite line of the segment.
GeoPoint2 DimFoot(const GeoPoint2& p, const GeoSegment2& line, const GeoPoint2& u) {
  // The dot product gives the distance along the line, so u must be its unit direction. For a line
  // from (1, 0) along (1, 0) and p at (4, 3), t is 3 and the foot is (4, 0).
  double t = (p.x - line.p1.x) * u.x + (p.y - line.p1.y) * u.y;
  return DimAlong(line.p1, u, t);
}

}  // namespace

// Borrows the point list of the dimension, so a plan is good only while that list stays in place.
struct TEV_DIMENSION_ENTITY::RowPlan {
  int row;
  const std::vector<GeoPoint2>* points;
};

// The order here is the order in which rows stack away from the dimension line. Draw and
// IntersectsPolygon count their positions in the same order, and a change in one alone would part
// the texts from their lines. An axis row without points takes up no position.
std::vector<TEV_DIMENSION_ENTITY::RowPlan> TEV_DIMENSION_ENTITY::EnabledRows() const {
  std::vector<RowPlan> rows;
  if (RowOn(TEV_DIM_ROW_DETAIL)) rows.push_back({TEV_DIM_ROW_DETAIL, &detail});
  if (RowOn(TEV_DIM_ROW_AXIS) && !axis.empty()) rows.push_back({TEV_DIM_ROW_AXIS, &axis});
  if (RowOn(TEV_DIM_ROW_WALL_TOTAL)) rows.push_back({TEV_DIM_ROW_WALL_TOTAL, &wallTotal});
  if (RowOn(TEV_DIM_ROW_TOTAL)) rows.push_back({TEV_DIM_ROW_TOTAL, &total});
  return rows;
}

// Writes the value without a terminating zero and returns its length; 0 means that the value is
// too small to show.
size_t TEV_DIMENSION_ENTITY::ValueChars(double d, char* out) const {
  int digits = std::clamp(decimals, 0, kDimMostDecimals);
  // The threshold is in metres. With one decimal in centimetres it is 0.1 * 0.01 = 0.001, with two
  // decimals in metres 0.01.
  double threshold = kDimPowersOfTen[digits] * (centimetres ? 0.01 : 1.0);
  // Written as a negated comparison so that a NaN also yields no text.
  if (!(std::fabs(d) > threshold)) return 0;
  size_t length = TevFormatFixed(centimetres ? d * 100 : d, digits, out);
  // Centimetres lose their trailing zeros; metres keep them.
  if (centimetres && std::memchr(out, '.', length)) {
    while (length > 1 && out[length - 1] == '0') --length;
    // Drops the point once all decimals are gone: 1.25 with one decimal goes from 125.0 to 125.
    // Without a point in the text the zeros are left alone, so 100 stays 100.
    if (length > 1 && out[length - 1] == '.') --length;
  }
  return length;
}

std::string TEV_DIMENSION_ENTITY::ValueText(double d) const {
  char text[TEV_FIXED_TEXT_SIZE];
  // The arguments are evaluated before the string is built, so the buffer is filled by the time it
  // is read.
  return std::string(text, ValueChars(d, text));
}

// Position 0 is the dimension line itself, and textSide gives the side further rows go to. With
// spacing 0.5 and textSide -1, position 2 lies 1.0 against the across direction.
GeoSegment2 TEV_DIMENSION_ENTITY::RowLineAt(int position) const {
  const GeoPoint2& across = Across();
  double k = position * rowSpacing * textSide;
  return {DimAlong(P(0), across, k), DimAlong(P(1), across, k)};
}

// Both directions are kept until planAngle changes and are renewed together, which saves the sines
// and cosines on each call.
const GeoPoint2& TEV_DIMENSION_ENTITY::Unit() const {
  if (unitAngle_ != planAngle) unit_ = DimUnit(planAngle), across_ = DimUnit(planAngle + 90), unitAngle_ = planAngle;
  return unit_;
}

const GeoPoint2& TEV_DIMENSION_ENTITY::Across() const {
  // Called for its effect: it renews across_ when the angle has changed.
  Unit();
  return across_;
}

// Remembers the width of each gap's text by row and index, valid while the distance is exactly the
// same. LayoutRows empties the store when the look of the texts changes.
double TEV_DIMENSION_ENTITY::GapTextWidth(int row, size_t gap, double d) {
  std::vector<MeasuredGap>& known = measured_[row];
  if (gap < known.size() && known[gap].gap == d) return known[gap].width;
  // One character more than the formatted text needs, for the terminating zero that ValueChars
  // does not write.
  char text[TEV_FIXED_TEXT_SIZE + 1];
  size_t length = ValueChars(d, text);
  text[length] = '\0';
  double w = length == 0 ? 0 : TevTextWidth(font, textHeight, text, planAngle, -1);
  // New slots hold NaN, which equals nothing, so a slot not yet measured cannot pass for a known
  // width, not even at distance 0.
  if (gap >= known.size()) known.resize(gap + 1, {std::nan(""), 0});
  known[gap] = {d, w};
  return w;
}

void TEV_DIMENSION_ENTITY::BuildRows() { LayoutRows(ParentEntities()); }

void TEV_DIMENSION_ENTITY::LayoutRows(const std::vector<TEV_ENTITY*>& bodies) {
  // Rows that are switched off are cleared too, so they keep no anchors from an earlier layout.
  for (auto& anchors : anchors_) anchors.clear();
  // The stored widths hold only for these settings. The fonts' generation is among them, so a
  // change there has the texts measured anew.
  MeasuredLook look{decimals, centimetres, textHeight, font, TevFontsGeneration()};
  if (!(look == measuredLook_)) {
    for (auto& known : measured_) known.clear();
    measuredLook_ = look;
  }
  std::vector<RowPlan> rows = EnabledRows();
  int position = 0;
  for (const RowPlan& plan : rows)
    LayoutRowTexts(*plan.points, RowLineAt(position++), plan.row, static_cast<int>(rows.size()), bodies);
}

bool TEV_DIMENSION_ENTITY::OnAParent(const std::vector<TEV_ENTITY*>& bodies, const GeoPoint2& p) {
  // On the measured body itself: no pick aperture, which would lay the
  // texts out by the zoom; a wall within GEO_EPS of its outline.
  for (TEV_ENTITY* parent : bodies) {
    // The body lies inside its box: the far ones are passed over cheaply.
    const GeoBox& b = parent->box;
    // The box is widened by the same GEO_EPS as the wall test below; a tighter box would turn away
    // points which that test accepts.
    if (p.x < b.x1 - GEO_EPS || p.x > b.x2 + GEO_EPS || p.y < b.y1 - GEO_EPS || p.y > b.y2 + GEO_EPS) continue;
    bool wall = parent->typeCode == TEV_TYPE_WALL || parent->typeCode == TEV_TYPE_WALL_SLAB_EDGE;
    if (wall ? parent->DistanceTo(p) <= GEO_EPS : parent->HitTest(p, 0)) return true;
  }
  return false;
}

void TEV_DIMENSION_ENTITY::LayoutRowTexts(const std::vector<GeoPoint2>& points, const GeoSegment2& line, int row,
                                          int enabled, const std::vector<TEV_ENTITY*>& bodies) {
  // Finds the starting point of each gap's text. The text is centred on its gap unless the middle
  // of the gap falls on a parent body; then the last gap's text moves beyond its far end and the
  // others move before their near end.
  std::vector<GeoPoint2>& anchors = anchors_[row];
  // A row of fewer than two points has no gap and so no anchor.
  if (points.size() < 2) return;
  GeoPoint2 u = Unit(), across = Across();
  double h = textHeight, g = textGap;
  // Distance from the line to the foot of the text. With height 0.2 and gap 0.05 it is 0.05 above
  // the line by default, -0.1 for position 2, which centres the height on the line, and -0.25 for
  // position 3, below it.
  double shift = textPosition == 2 ? -0.5 * h : textPosition == 3 ? -(g + h) : g;
  // With several rows a crowded text steps away from the side where the rows stack, so it does not
  // run into them. A single row steps to the side its text is already on.
  GeoPoint2 step = enabled > 1 ? GeoPoint2{-textSide * across.x, -textSide * across.y}
                   : textPosition == 3 ? GeoPoint2{-across.x, -across.y} : across;
  std::vector<double> widths;
  widths.reserve(points.size());
  anchors.reserve(points.size());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    GeoPoint2 a = DimFoot(points[i], line, u), b = DimFoot(points[i + 1], line, u);
    double w = GapTextWidth(row, i, GeoDistance2(a, b));
    GeoPoint2 as = DimAlong(a, across, shift), bs = DimAlong(b, across, shift);
    GeoPoint2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    GeoPoint2 anchor;
    // The anchor is where the text starts, hence half its width back from the middle: a gap from 0
    // to 1 with a text 0.4 wide starts at 0.3.
    if (!OnAParent(bodies, middle)) anchor = DimAlong({(as.x + bs.x) / 2, (as.y + bs.y) / 2}, u, -0.5 * w);
    else if (i + 2 == points.size()) anchor = DimAlong(bs, u, displacedDistance);
    else anchor = DimAlong(as, u, -(displacedDistance + w));
    // Brought back onto the line, so that the test below sees only the position along it. A text
    // 0.4 wide over a gap of 0.2 starts 0.1 before the gap and fails the test.
    GeoPoint2 start = DimAlong(anchor, across, -shift);
    if (!GeoPointInSegmentBox({a, b}, start) && (i > 0 || typeCode == TEV_TYPE_OUTER_DIMENSION)) {
      // Stepped off the line until it stands on no earlier text of the row.
      for (size_t tries = 0; tries <= anchors.size(); ++tries) {
        // Only the starting point is tested, against the base line of each earlier text over its
        // width. The bound on the tries ends the search even if no free place is found.
        bool onEarlier = false;
        for (size_t e = 0; e < anchors.size() && !onEarlier; ++e)
          onEarlier = GeoPointOnSegment({anchors[e], DimAlong(anchors[e], u, widths[e])}, anchor);
        if (!onEarlier) break;
        // One step is a text height and a gap, enough to clear one line of text.
        anchor = DimAlong(anchor, step, h + g);
      }
    }
    // Each gap adds exactly one anchor and one width, even when its value is too small to show, so
    // index i stays the gap between points i and i + 1.
    anchors.push_back(anchor);
    widths.push_back(w);
  }
}

// -- drawing

void TEV_DIMENSION_ENTITY::DrawTick(TevDrawingView& out, const GeoPoint2& p) const {
  // The size is the full width of the tick, so strokes and circles reach half of it from the
  // point.
  double s = tickSize;
  GeoPoint2 u = Unit(), across = Across();
  auto stroke = [&out, &p, s](const GeoPoint2& dir) {
    GeoPoint2 a = DimAlong(p, dir, -0.5 * s), b = DimAlong(p, dir, 0.5 * s);
    out.DrawWorldLine(a.x, a.y, b.x, b.y);
  };
  switch (tickStyle) {
    case TEV_DIM_TICK_CROSSED_CIRCLE:
      out.DrawWorldCircle(p.x, p.y, 0.5 * s);
      stroke(u);
      stroke(across);
      break;
    case TEV_DIM_TICK_DOT: {
      // Filled by concentric circles a pixel apart.
      double sx0, sy0, sx1, sy1;
      // The scale is measured by mapping two points one unit apart, so it follows the current
      // view.
      out.WorldToScreen(p.x, p.y, &sx0, &sy0);
      out.WorldToScreen(p.x + 1, p.y, &sx1, &sy1);
      double pixelsPerMetre = std::hypot(sx1 - sx0, sy1 - sy0);
      // The radius in whole pixels: size 0.25 at 100 pixels per metre gives 12 circles, of radius
      // 0.12 down to 0.01. A dot of less than one pixel in radius draws nothing.
      int n = static_cast<int>(0.5 * s * pixelsPerMetre);
      for (int k = n; k >= 1; --k) out.DrawWorldCircle(p.x, p.y, k / pixelsPerMetre);
      break;
    }
    case TEV_DIM_TICK_CIRCLE: out.DrawWorldCircle(p.x, p.y, 0.5 * s); break;
    case TEV_DIM_TICK_SLASH: stroke(DimUnit(planAngle + 45)); break;
    default: break;
  }
}

void TEV_DIMENSION_ENTITY::DrawAxisStroke(TevDrawingView& out, const GeoPoint2& p) const {
  GeoPoint2 across = Across();
  GeoPoint2 a = DimAlong(p, across, -overshoot), b = DimAlong(p, across, overshoot);
  out.DrawWorldLine(a.x, a.y, b.x, b.y);
}

bool TEV_DIMENSION_ENTITY::ExtensionLines(const std::vector<GeoPoint2>& points, const GeoSegment2& line,
                                          const GeoSegment2* sides, TevDrawingView* out) const {
  // Serves both drawing and picking with one geometry. Given sides it only tests and returns true
  // at the first hit; otherwise it draws to out and returns false.
  if (extensionMode == 0 || points.size() < 2) return false;
  GeoPoint2 u = Unit();
  for (const GeoPoint2& p : points) {
    GeoPoint2 q = DimFoot(p, line, u);
    // Points from the dimension line towards the measured point, so positive distances run to the
    // point and negative ones beyond the line.
    GeoPoint2 w = DimUnit(TevLineAngle(q.x, q.y, p.x, p.y));
    double length = GeoDistance2(q, p);
    GeoSegment2 s;
    // Mode 1 is a short stroke centred on the line, mode 2 a stub of fixed length, and mode 3 runs
    // up to extensionGap short of the point. In mode 3, length 1.0, gap 0.2 and overshoot 0.1 give
    // a line from -0.1 to 0.8; a point no farther than the gap gets none, as its line would have
    // nowhere to go.
    if (extensionMode == 1) s = {DimAlong(q, w, -0.5 * tickSize), DimAlong(q, w, 0.5 * tickSize)};
    else if (extensionMode == 2) s = {DimAlong(q, w, -overshoot), DimAlong(q, w, extensionGap)};
    else if (extensionMode == 3 && !GeoTolAtMost(length, extensionGap))
      s = {DimAlong(q, w, -overshoot), DimAlong(q, w, length - extensionGap)};
    else continue;
    if (sides) {
      if (TevIntersectSegmentBox(s, sides)) return true;
    } else if (out) {
      out->DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y);
    }
  }
  return false;
}

void TEV_DIMENSION_ENTITY::DrawRowTexts(TevDrawingView& out, const std::vector<GeoPoint2>& points,
                                        const GeoSegment2& line, int row) const {
  // Uses the anchors of the last layout, so BuildRows or LayoutRows must have run after the points
  // changed. A gap without an anchor is not drawn.
  const std::vector<GeoPoint2>& anchors = anchors_[row];
  GeoPoint2 u = Unit();
  for (size_t i = 0; i + 1 < points.size() && i < anchors.size(); ++i) {
    std::string text = ValueText(GeoDistance2(DimFoot(points[i], line, u), DimFoot(points[i + 1], line, u)));
    if (text.empty()) continue;
    TevTextRecord record;
    TevInitTextRecord(&record);
    record.color = textColor;
    record.x = anchors[i].x;
    record.y = anchors[i].y;
    // The record only points at the text, so it must be drawn before this pass of the loop ends.
    record.text = text.c_str();
    record.angle = planAngle;
    record.height = textHeight;
    record.font = font;
    out.DrawTextRecord(record);
  }
}

// Starts lineExtension inwards from the end, across from the first row to half an overshoot past
// the last. Three rows at spacing 0.5 with overshoot 0.2 give a length of 2 * 0.5 + 0.1 = 1.1 on
// the side of textSide.
GeoSegment2 TEV_DIMENSION_ENTITY::OuterExtensionLine(int end, int rows) const {
  GeoPoint2 u = Unit(), across = Across();
  GeoPoint2 from = end == 0 ? DimAlong(P(0), u, lineExtension) : DimAlong(P(1), u, -lineExtension);
  return {from, DimAlong(from, across, ((rows - 1) * rowSpacing + 0.5 * overshoot) * textSide)};
}

void TEV_DIMENSION_ENTITY::Draw(TevDrawingView& out) {
  // Without a drawing there is no working mode to compare, so nothing is drawn.
  if (!drawing || notAllowedWorkingMode == drawing->WorkingMode()) return;
  out.SelectLayer(layer);
  out.SelectLineType(nullptr);
  out.SelectPen(color);
  GeoPoint2 u = Unit();
  // Counts the rows drawn so far and so places the next one; it must rise in step with
  // EnabledRows, from which the text anchors were laid out.
  int position = 0;
  auto drawLine = [&out](const GeoSegment2& s) { out.DrawWorldLine(s.p1.x, s.p1.y, s.p2.x, s.p2.y); };
  auto ticks = [&](const std::vector<GeoPoint2>& points, const GeoSegment2& line) {
    for (const GeoPoint2& p : points) DrawTick(out, DimFoot(p, line, u));
  };
  if (RowOn(TEV_DIM_ROW_DETAIL)) {
    GeoSegment2 line = RowLineAt(position);
    drawLine(line);
    ExtensionLines(detail, line, nullptr, &out);
    out.SelectPen(tickColor);
    if (detail.size() > 1) ticks(detail, line);
    DrawRowTexts(out, detail, line, TEV_DIM_ROW_DETAIL);
    ++position;
  }
  if (RowOn(TEV_DIM_ROW_AXIS) && !axis.empty()) {
    GeoSegment2 line = RowLineAt(position);
    // The row before may have left the tick pen selected, so each further row picks its line
    // colour again.
    out.SelectPen(color);
    drawLine(line);
    // Only the row on the dimension line itself draws extension lines; rows farther out would
    // repeat them.
    if (position == 0) ExtensionLines(axis, line, nullptr, &out);
    for (const GeoPoint2& p : axis) DrawAxisStroke(out, DimFoot(p, line, u));
    out.SelectPen(tickColor);
    ticks(axis, line);
    // These two ticks stand where OuterExtensionLine crosses the row, lineExtension inwards from
    // each end.
    DrawTick(out, DimAlong(line.p1, u, lineExtension));
    DrawTick(out, DimAlong(line.p2, u, -lineExtension));
    DrawRowTexts(out, axis, line, TEV_DIM_ROW_AXIS);
    ++position;
  }
  if (RowOn(TEV_DIM_ROW_WALL_TOTAL)) {
    GeoSegment2 line = RowLineAt(position);
    out.SelectPen(color);
    drawLine(line);
    if (position == 0) ExtensionLines(wallTotal, line, nullptr, &out);
    for (const GeoPoint2& p : wallTotal) {
      GeoPoint2 q = DimFoot(p, line, u);
      // Tick and stroke have different colours, so the pen changes twice for each point.
      out.SelectPen(tickColor);
      DrawTick(out, q);
      out.SelectPen(color);
      DrawAxisStroke(out, q);
    }
    DrawRowTexts(out, wallTotal, line, TEV_DIM_ROW_WALL_TOTAL);
    ++position;
  }
  if (RowOn(TEV_DIM_ROW_TOTAL)) {
    GeoSegment2 line = RowLineAt(position);
    out.SelectPen(color);
    drawLine(line);
    if (position == 0) ExtensionLines(total, line, nullptr, &out);
    out.SelectPen(tickColor);
    ticks(total, line);
    DrawRowTexts(out, total, line, TEV_DIM_ROW_TOTAL);
    ++position;
  }
  out.SelectPen(color);
  // The lines at the two ends tie stacked rows together, so a single row has none.
  if (typeCode == TEV_TYPE_OUTER_DIMENSION && position > 1)
    for (int end = 0; end < 2; ++end) drawLine(OuterExtensionLine(end, position));
}

bool TEV_DIMENSION_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // Also the position of the next row, as in Draw. Texts, ticks and axis strokes are not tested,
  // so a window that touches only those does not catch the dimension.
  int tested = 0;
  if (RowOn(TEV_DIM_ROW_DETAIL)) {
    GeoSegment2 line = RowLineAt(0);
    if (TevIntersectSegmentBox(line, sides) || ExtensionLines(detail, line, sides)) return true;
    ++tested;
  }
  for (int row = TEV_DIM_ROW_AXIS; row <= TEV_DIM_ROW_TOTAL; ++row) {
    if (!RowOn(row) || (row == TEV_DIM_ROW_AXIS && axis.empty())) continue;
    GeoSegment2 line = RowLineAt(tested);
    if (tested > 0 && ExtensionLines(detail, line, sides)) return true;
    if (TevIntersectSegmentBox(line, sides)) return true;
    ++tested;
  }
  if (typeCode != TEV_TYPE_OUTER_DIMENSION || tested <= 1) return false;
  for (int end = 0; end < 2; ++end) {
    GeoSegment2 outer = OuterExtensionLine(end, tested);
    if (TevIntersectSegmentBox(outer, sides) || ExtensionLines(detail, outer, sides)) return true;
  }
  return false;
}

// -- markers of a free dimension's picked points, in screen pixels

void TEV_DIMENSION_ENTITY::DrawMarker(TevDrawingView& out, const GeoPoint2& p, int colorIndex) const {
  // The cross has a fixed size in pixels at any zoom. Rounding to whole pixels lets a later call
  // in the background colour cover the same pixels, as long as the view has not moved.
  double sx, sy;
  out.WorldToScreen(p.x, p.y, &sx, &sy);
  int x = static_cast<int>(std::lround(sx)), y = static_cast<int>(std::lround(sy));
  out.SelectPen(colorIndex);
  const int across[4] = {x - 5, y, x + 6, y};
  const int down[4] = {x, y - 5, x, y + 6};
  out.DrawScreenPolyline(across, 2);
  out.DrawScreenPolyline(down, 2);
}

void TEV_DIMENSION_ENTITY::DrawLastPointMarker(TevDrawingView& out) {
  if (!detail.empty()) DrawMarker(out, detail.back(), color);
}

void TEV_DIMENSION_ENTITY::EraseLastPointMarker(TevDrawingView& out) {
  // Paints over the cross instead of inverting it, so whatever lay beneath is not brought back by
  // this call.
  if (!detail.empty()) DrawMarker(out, detail.back(), out.BackgroundColor());
}

void TEV_DIMENSION_ENTITY::EraseAllPointMarkers(TevDrawingView& out) {
  for (const GeoPoint2& p : detail) DrawMarker(out, p, out.BackgroundColor());
}
