/*
 * Finds where a picked line meets an entity and, in a separate call, draws the distances between
 * points as a block. The two share no state: crossings go back to the caller, which passes the
 * full point list to the builder. There the points are sorted, the first and last fix a base line,
 * and every point is dropped square onto it. Ticks, lines and values all come from these feet, so
 * how far a point lay off the base line does not show in a value.
 */
#include "annotation/cross_dimension.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "annotation/block_entity.h"
#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/point_sort.h"
#include "core/segment_record.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"

namespace {

constexpr double kCrossRadiansPerDegree = 0.017453292519943295;
constexpr int kCrossMostDecimals = 15;

// The point's foot on the infinite line through a and b.
GeoPoint2 CrossFoot(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  // With a (0,0) and b (10,0), the point (4,1) gives t = 40 / 100 = 0.4 and the foot (4,0). When a
  // and b coincide there is no direction to divide by, and a itself is the foot.
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  if (length2 == 0) return a;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  return {a.x + t * dx, a.y + t * dy};
}

// Centimetres or metres with the decimals asked, always without trailing
// zeros.
std::string CrossValueText(double d, int decimals, bool centimetres) {
  char out[TEV_FIXED_TEXT_SIZE];
  size_t length = TevFormatFixed(centimetres ? d * 100 : d, std::clamp(decimals, 0, kCrossMostDecimals), out);
  std::string text(out, length);
  TevTrimNumberText(text);
  return text;
}

}  // namespace

std::vector<GeoPoint2> TevCrossDimensionCrossings(TEV_ENTITY& entity, const GeoSegment2& line) {
  std::vector<GeoPoint2> out;
  GeoPoint2 p;
  if (entity.typeCode == TEV_TYPE_LINE || entity.typeCode == TEV_TYPE_AXIS) {
    GeoSegment2 segment;
    if (entity.GetSegment(&segment) && GeoCrossSegments(line, segment, &p)) out.push_back(p);
    return out;
  }
  // Each face is tested alone, so a line through a whole wall gives a point per face it crosses,
  // in outline order; the builder's sort puts them in place.
  if (entity.typeCode == TEV_TYPE_WALL && entity.outline)
    for (const TevListNode* n = entity.outline->head; n; n = n->next) {
      const auto* face = static_cast<const TevSegmentRecord*>(n->item);
      if (GeoCrossSegments(line, {{face->x1, face->y1}, {face->x2, face->y2}}, &p)) out.push_back(p);
    }
  return out;
}

TEV_BLOCK_ENTITY* TevBuildCrossDimension(TevDrawing& drawing, std::vector<GeoPoint2> points, TevByteView s) {
  using S = TevDimensionSettings;
  const bool detail = s.Flag(S::DetailRow), total = s.Flag(S::TotalRow);
  // Checked before front() and back(), which need a point to be there, and before the block is
  // allocated, so a refusal leaves nothing to free.
  if (points.size() < 2 || (!detail && !total)) return nullptr;
  TevSortPoints(points.data(), static_cast<int>(points.size()));
  // Copies, not references: the loop below overwrites points, and each foot has to be measured
  // against the same line.
  const GeoPoint2 first = points.front(), last = points.back();
  for (GeoPoint2& p : points) p = CrossFoot(p, first, last);

  double a = TevLineAngle(first.x, first.y, last.x, last.y);
  // A base line pointing left is turned by half a circle so that its texts do not stand upside
  // down: 150 degrees becomes 330.
  if (a > GEO_90_ABOVE && a <= GEO_270_ABOVE) a += 180;
  TevNormalizeAngle(&a);
  const double r = a * kCrossRadiansPerDegree;
  const GeoPoint2 along{std::cos(r), std::sin(r)};
  // A quarter turn clockwise from along: at angle 0 it is (0,-1), which puts the total row below
  // the detail row by the row spacing.
  const GeoPoint2 right{std::cos(r - 90 * kCrossRadiansPerDegree), std::sin(r - 90 * kCrossRadiansPerDegree)};
  const GeoPoint2& p0 = points.front();
  const GeoPoint2& pn = points.back();

  const double extension = s.Double(S::LineExtension), spacing = s.Double(S::RowSpacing);
  const double tick = 0.5 * s.Double(S::TickSize), gap = s.Double(S::TextGap), height = s.Double(S::TextHeight);
  const int lineColor = s.Int(S::LineColor), tickColor = s.Int(S::TickColor), textColor = s.Int(S::TextColor);
  const int decimals = s.Int(S::Decimals);
  const bool centimetres = s.Flag(S::Centimetres);
  const std::string face = s.Font(S::TextFont).faceName;

  auto* block = new TEV_BLOCK_ENTITY(&drawing);
  // The detail line's ends, reaching past the outer points.
  const GeoPoint2 start{p0.x - extension * along.x, p0.y - extension * along.y};
  const GeoPoint2 end{pn.x + extension * along.x, pn.y + extension * along.y};
  if (detail) block->AddLine(start.x, start.y, end.x, end.y, lineColor);
  const GeoPoint2 shift{spacing * right.x, spacing * right.y};
  if (total) {
    block->AddSymbol(p0.x + shift.x, p0.y + shift.y, tick, tickColor);
    block->AddSymbol(pn.x + shift.x, pn.y + shift.y, tick, tickColor);
    block->AddLine(start.x + shift.x, start.y + shift.y, end.x + shift.x, end.y + shift.y, lineColor);
  }
  if (detail)
    for (const GeoPoint2& p : points) block->AddSymbol(p.x, p.y, tick, tickColor);

  // The distance is taken between the feet themselves; offset moves only the text, so the total's
  // value can sit on its shifted row.
  auto value = [&](const GeoPoint2& from, const GeoPoint2& to, const GeoPoint2& offset) {
    const double d = std::hypot(to.x - from.x, to.y - from.y);
    // Crossings on one place (two faces meeting on the line) have no gap
    // to name.
    if (d <= 1e-7) return;
    block->AddText(CrossValueText(d, decimals, centimetres), (from.x + to.x) / 2 + offset.x,
                   (from.y + to.y) / 2 + offset.y, height, face, a, textColor, TEV_ALIGN_CENTRE, TEV_ALIGN_BASELINE);
    // Acts on the text added last, so it has to follow its own AddText directly.
    block->OffsetLastText(gap);
  };
  if (total) value(p0, pn, shift);
  if (detail)
    for (size_t i = 1; i < points.size(); ++i) value(points[i - 1], points[i], {0, 0});
  // Comes after the last line, tick and text, so that the extents take in all of them.
  block->ComputeExtents();
  return block;
}
