// The column in plan: plaster, hatch, outline, labels and direction mark
// in that order; the plaster ring it is drawn from, picking and grips.
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/polygon_offset.h"
#include "core/segment_clip.h"
#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "structure/column_entity.h"
#include "view/text_record.h"

namespace {

// The ring stands just clear of the outline even for the thinnest plaster.
constexpr double kPlasterClearance = 0.0001;
// How far the direction mark reaches beyond the section, and its head.
constexpr double kMarkReach = 0.2, kHeadBack = 0.08, kHeadHalfWidth = 0.06;

}  // namespace

// All conditions must hold together: the option, a drawing in architectural mode and a thickness
// that is not zero. The sign of the thickness does not matter here.
bool TEV_COLUMN_ENTITY::PlasterShown() const {
  return (optionFlags & TEV_OPT_PLASTER) && drawing && drawing->WorkingMode() == TEV_MODE_ARCHITECTURAL &&
         std::fabs(plasterThickness) > GEO_EPS;
}

// Labels belong to formwork mode and plaster to architectural mode, so one plan does not show
// both.
bool TEV_COLUMN_ENTITY::LabelsShown() const { return drawing && drawing->WorkingMode() == TEV_MODE_FORMWORK; }

std::array<GeoSegment2, 3> TEV_COLUMN_ENTITY::DirectionMark() const {
  const double a = planAngle * GEO_DEG_TO_RAD, c = std::cos(a), s = std::sin(a);
  // The distance from the origin to the right edge, plus the overhang. A length of 0.60 with a
  // DELTAX of 0.20 leaves 0.40 and gives a reach of 0.60.
  const double reach = xLength - deltaX + kMarkReach;
  const GeoPoint2 tip{origin.x + reach * c, origin.y + reach * s};
  // (-back, +-half) in the column's own axes.
  auto head = [&](double side) {
    // Turns the head's offset by the plan angle. At angle 0 with the tip at (0.60, 0), the two
    // ends lie at (0.52, 0.06) and (0.52, -0.06).
    return GeoPoint2{tip.x - kHeadBack * c - side * kHeadHalfWidth * s, tip.y - kHeadBack * s + side * kHeadHalfWidth * c};
  };
  return {GeoSegment2{origin, tip}, GeoSegment2{tip, head(1)}, GeoSegment2{tip, head(-1)}};
}

void TEV_COLUMN_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Outline) return;
  // Over the ring and edges already there: a column built again takes no
  // memory.
  TevSegmentRefill edges(plasterEdges);
  TevGetEntityPoints(*this, plasterRing);
  if (plasterRing.size() < 3) return;
  // Moves the ring's points in place, so from here on plasterRing is the plaster's outer line and
  // no longer the section. A thickness of 0.02 offsets it by 0.0201.
  TevOffsetPointPolygon(plasterRing.data(), static_cast<int>(plasterRing.size()),
                        plasterThickness + kPlasterClearance);
  const size_t n = plasterRing.size();
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last point to the first, which closes the ring without storing a point
    // twice.
    const GeoPoint2 &a = plasterRing[i], &b = plasterRing[(i + 1) % n];
    edges.Put(a.x, a.y, b.x, b.y, 0);
  }
}

// Draws the name and, if shown, the size. The name's colour is passed in so that DrawNameErased
// can paint the same text in the background colour.
void TEV_COLUMN_ENTITY::DrawLabels(TevDrawingView& out, int32_t nameColour) {
  if (!LabelsShown()) return;
  // Kept in a local because the label table refers to it and the text record takes its characters
  // while the loop runs.
  const std::string size = SizeLabel();
  struct Label {
    bool shown;
    int32_t layer;
    const std::string& text;
    GeoPoint2 at;
    const TevLogFont& font;
    double height;
    int32_t color;
  } labels[] = {{true, nameLayer, entityId, namePosition, nameFont, nameHeight, nameColour},
                {SizeLabelShown(), sizeLayer, size, sizePosition, sizeFont, sizeHeight, sizeColor}};
  for (const Label& label : labels) {
    if (!label.shown) continue;
    TevTextRecord record;
    TevInitTextRecord(&record);
    record.x = label.at.x;
    record.y = label.at.y;
    record.font = label.font;
    record.height = label.height;
    record.color = label.color;
    record.text = label.text.c_str();
    record.horizontalAlign = TEV_ALIGN_LEFT;
    record.verticalAlign = TEV_ALIGN_BASELINE;
    out.SelectLayer(label.layer);
    out.DrawTextRecord(record);
  }
}

void TEV_COLUMN_ENTITY::Draw(TevDrawingView& out) { DrawPlan(out, nameColor); }

void TEV_COLUMN_ENTITY::DrawNameErased(TevDrawingView& out) { DrawPlan(out, out.BackgroundColor()); }

// Paints from back to front, so the fill must come before the outline and the labels or it would
// cover them. A column without a drawing or without points draws nothing.
void TEV_COLUMN_ENTITY::DrawPlan(TevDrawingView& out, int32_t nameColour) {
  if (!drawing || PointCount() == 0) return;
  out.SelectLineType(nullptr);
  if (PlasterShown()) {
    out.SelectPen(plasterColor);
    out.SelectLayer(plasterLayer);
    for (TevListNode* n = plasterEdges->head; n; n = n->next) {
      auto* piece = static_cast<const TevSegmentRecord*>(n->item);
      out.DrawWorldLine(piece->x1, piece->y1, piece->x2, piece->y2);
    }
  }
  const std::vector<GeoPoint2> ring = TevGetEntityPoints(*this);
  TevHatchFill fill{hatchPattern, hatchColor, hatchBackground, hatchLayer};
  // During a transfer the fill keeps its own colours and layer even when that layer is off.
  if (!drawing->LayerOn(hatchLayer) && !out.Transferring()) {
    // With its hatch switched off the section is still filled, in the
    // background colour, so what lies under the column stays hidden.
    const int background = out.BackgroundColor();
    fill = {hatchPattern, background, background, -1};
  }
  out.FillHatchPolygon(ring.data(), static_cast<int>(ring.size()), fill);
  out.SelectPen(columnColor);
  out.SelectLayer(layer);
  DrawGeometry(out);
  DrawLabels(out, nameColour);
  // The mark is an aid on the screen and stays out of prints and transfers.
  if (out.DirectionMarks() && !out.Printing() && !out.Transferring()) {
    out.SelectPen(out.DirectionMarkColor());
    for (const GeoSegment2& e : DirectionMark()) out.DrawWorldLine(e.p1.x, e.p1.y, e.p2.x, e.p2.y);
  }
}

// Picks no pen, layer or raster mode, so the caller's apply; the placing mode relies on this for
// its inverted feedback. The hidden state is tested here and suppresses just the outline.
void TEV_COLUMN_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  const int n = PointCount();
  for (int i = 0; i < n; ++i) out.DrawWorldLine(X[i], Y[i], X[(i + 1) % n], Y[(i + 1) % n]);
}

void TEV_COLUMN_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected() || PointCount() == 0) return;
  // The corners and the middle of every side.
  std::vector<double> xs, ys;
  const int n = PointCount();
  // Corners and side middles alternate, so a rectangle yields eight grips, with each middle right
  // after the corner its side starts from.
  for (int i = 0; i < n; ++i) {
    xs.push_back(X[i]);
    ys.push_back(Y[i]);
    xs.push_back((X[i] + X[(i + 1) % n]) / 2);
    ys.push_back((Y[i] + Y[(i + 1) % n]) / 2);
  }
  DrawPolygonGrips(out, xs.data(), ys.data(), static_cast<int>(xs.size()));
}

double TEV_COLUMN_ENTITY::DistanceTo(const GeoPoint2& point) { return DistanceAbout(point, {0, 0}); }

// Gives 0 inside the section, otherwise the distance to the nearest edge. Point and outline are
// both taken about the same origin, so they stay comparable.
double TEV_COLUMN_ENTITY::DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin) {
  if (columnType != TEV_COLUMN_RECTANGULAR && columnType != TEV_COLUMN_POLYGON) return 0;
  const GeoPoint2 p = GeoAbout(point, origin);
  // The box is tested with the point as given, not the one about the origin. It spares the polygon
  // test for points that cannot be inside.
  if (BoxContains(point)) {
    std::vector<GeoPoint2> ring = TevGetEntityPoints(*this);
    for (GeoPoint2& corner : ring) corner = GeoAbout(corner, origin);
    if (TevPointInPolygon(p, ring.data(), static_cast<int>(ring.size()))) return 0;
  }
  // Remains the result when the column has no edges.
  double best = TEV_FAR_AWAY;
  for (const GeoSegment2& edge : TevGetEntityEdges(*this))
    best = std::min(best, TevPointSegmentDistance(p, GeoAbout(edge, origin)));
  return best;
}

// Looks at the outline's edges one by one and stops at the first that meets the box.
bool TEV_COLUMN_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  for (const GeoSegment2& edge : TevGetEntityEdges(*this))
    if (TevIntersectSegmentBox(edge, sides)) return true;
  return false;
}

// The second argument is ignored: a point just outside the outline is no hit, however near it
// lies.
bool TEV_COLUMN_ENTITY::HitTest(const GeoPoint2& point, double) {
  if (!BoxContains(point)) return false;
  const std::vector<GeoPoint2> ring = TevGetEntityPoints(*this);
  return TevPointInPolygon(point, ring.data(), static_cast<int>(ring.size()));
}
