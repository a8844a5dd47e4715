// The continuous foundation in plan: projections, stem outline and labels
// in that order; the label texts and anchors, the rubber band, the grips,
// picking and snapping on the axis.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/two_node_member.h"
#include "structure/foundation_entity.h"
#include "view/text_record.h"

namespace {

using FoundationQuad = std::array<GeoPoint2, 4>;

// A band along the axis, width w of which g lies on the left: corners 0
// start left, 1 start right, 2 end right, 3 end left. A zero-length axis
// takes the direction 90 degrees, so no corner is NaN.
FoundationQuad FoundationAxisBand(const TEV_FOUNDATION_ENTITY& f, double w, double g) {
  double xs[4], ys[4];
  TevThickLineCorners(f.X[0], f.Y[0], f.X[1], f.Y[1], w, g, xs, ys);
  return {GeoPoint2{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
}

FoundationQuad FoundationStem(const TEV_FOUNDATION_ENTITY& f) { return FoundationAxisBand(f, f.thickness, f.delta); }

// The whole width, projections included: the foundation's place in plan.
FoundationQuad FoundationFootprint(const TEV_FOUNDATION_ENTITY& f) {
  return FoundationAxisBand(f, f.thickness + f.upperThickness + f.underThickness, f.delta + f.upperThickness);
}

bool FoundationStrictlyInside(const GeoPoint2& p, const FoundationQuad& quad) {
  return TevPointInPolygon(p, quad.data(), 4) && !TevPointOnPolygonEdge(p, quad.data(), 4);
}

// The outline as it stands before any join: the projections' outer and
// cap edges, then the stem's four sides.
std::vector<GeoSegment2> FoundationUnjoinedEdges(const TEV_FOUNDATION_ENTITY& f) {
  std::vector<GeoSegment2> edges;
  FoundationQuad stem = FoundationStem(f), foot = FoundationFootprint(f);
  if (std::fabs(f.upperThickness) > GEO_EPS) {
    edges.push_back({foot[0], stem[0]});
    edges.push_back({stem[3], foot[3]});
    edges.push_back({foot[3], foot[0]});
  }
  if (std::fabs(f.underThickness) > GEO_EPS) {
    edges.push_back({stem[1], foot[1]});
    edges.push_back({foot[1], foot[2]});
    edges.push_back({foot[2], stem[2]});
  }
  for (int i = 0; i < 4; ++i) edges.push_back({stem[i], stem[(i + 1) % 4]});
  return edges;
}

// Label texts live in fixed fields: cut at a character boundary.
std::string FoundationLabelField(const std::string& text) {
  char field[TEV_FOUNDATION_LABEL_BYTES + 1];
  TevCopyUtf8Bounded(field, sizeof field, text);
  return field;
}

void DrawFoundationLabel(TevDrawingView& view, const std::string& text, const GeoPoint2& at, const TevLogFont& font,
                         double height, int32_t color, int32_t layer, double angle) {
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.color = color;
  record.x = at.x;
  record.y = at.y;
  record.text = text.c_str();
  record.angle = angle;
  record.height = height;
  record.font = font;
  view.SelectLayer(layer);
  view.DrawTextRecord(record);
}

}  // namespace

// -- drawing

void TEV_FOUNDATION_ENTITY::Draw(TevDrawingView& out) { DrawPlan(out, false); }

void TEV_FOUNDATION_ENTITY::DrawLabelsErased(TevDrawingView& out) { DrawPlan(out, true); }

void TEV_FOUNDATION_ENTITY::DrawPlan(TevDrawingView& out, bool labelsErased) {
  if (!drawing || notAllowedWorkingMode == drawing->WorkingMode()) return;
  out.SelectLineType(nullptr);
  if (!IsRaftEdge()) DrawProjection(out);
  out.SelectPen(stemColor);
  out.SelectLayer(layer);
  for (TevListNode* n = outline->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    if (e->flag) out.DrawWorldLine(e->x1, e->y1, e->x2, e->y2);
  }
  if (IsRaftEdge()) return;
  const int32_t nameColour = labelsErased ? out.BackgroundColor() : nameColor;
  const int32_t sizeColour = labelsErased ? out.BackgroundColor() : sizeColor;
  // The combined text stands where the name would, in the name's style.
  if (combined) {
    DrawFoundationLabel(out, combinedText, namePosition, nameFont, nameHeight, nameColour, nameLayer, planAngle);
    return;
  }
  DrawFoundationLabel(out, entityId.str(), namePosition, nameFont, nameHeight, nameColour, nameLayer, planAngle);
  DrawFoundationLabel(out, sizeText, sizePosition, sizeFont, sizeHeight, sizeColour, sizeLayer, planAngle);
}

void TEV_FOUNDATION_ENTITY::DrawProjection(TevDrawingView& view) {
  view.SelectLayer(projectionLayer);
  view.SelectPen(projectionColor);
  for (TevListNode* n = projections->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    view.DrawWorldLine(e->x1, e->y1, e->x2, e->y2);
  }
}

void TEV_FOUNDATION_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  if (IsRaftEdge()) {
    out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
    return;
  }
  // Built aside: rebuilding the stored lists here would drop the joins of
  // a foundation that stays in the story.
  for (const GeoSegment2& e : FoundationUnjoinedEdges(*this)) out.DrawWorldLine(e.p1.x, e.p1.y, e.p2.x, e.p2.y);
}

void TEV_FOUNDATION_ENTITY::DrawGrips(TevDrawingView& out) {
  if (HiddenInWorkingMode() || !Selected()) return;
  FoundationQuad c = FoundationFootprint(*this);
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = c[i].x, ys[i] = c[i].y;
  DrawPolygonGrips(out, xs, ys, 4);
}

// -- picking and snapping

void TEV_FOUNDATION_ENTITY::ComputeExtents() { TevSetMemberBox(*this, FoundationFootprint(*this)); }

double TEV_FOUNDATION_ENTITY::DistanceTo(const GeoPoint2& point) { return DistanceAbout(point, {0, 0}); }

double TEV_FOUNDATION_ENTITY::DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin) {
  const GeoPoint2 p = GeoAbout(point, origin);
  // A raft slab edge has no width: its outline is its axis, whatever the
  // tie beams cut from the pieces.
  if (IsRaftEdge()) return TevPointSegmentDistance(p, GeoAbout(GeoSegment2{{X[0], Y[0]}, {X[1], Y[1]}}, origin));
  FoundationQuad footprint = FoundationFootprint(*this);
  for (GeoPoint2& corner : footprint) corner = GeoAbout(corner, origin);
  if (FoundationStrictlyInside(p, footprint)) return 0;
  double best = TEV_FAR_AWAY;
  for (const TevList* list : {static_cast<const TevList*>(outline), static_cast<const TevList*>(projections)}) {
    for (TevListNode* n = list->head; n; n = n->next) {
      auto* e = static_cast<const TevSegmentRecord*>(n->item);
      best = std::fmin(best, TevPointSegmentDistance(p, GeoAbout(GeoSegment2{{e->x1, e->y1}, {e->x2, e->y2}}, origin)));
    }
  }
  return best;
}

bool TEV_FOUNDATION_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  if (IsRaftEdge()) return DistanceTo(point) <= aperture + GeoTol(aperture);
  return BoxContains(point) && FoundationStrictlyInside(point, FoundationFootprint(*this));
}

bool TEV_FOUNDATION_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  if (kind == TevSnapKind::Midpoint) *point = {(X[0] + X[1]) * 0.5, (Y[0] + Y[1]) * 0.5};
  else if (kind == TevSnapKind::Nearest) TevSnapAlongAxis({{X[0], Y[0]}, {X[1], Y[1]}}, point);
  else return false;
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

// -- labels

double TEV_FOUNDATION_ENTITY::BuildLabelTexts() {
  int stem = TevLabelCentimetres(thickness), whole = TevLabelCentimetres(height);
  int width = TevLabelCentimetres(upperThickness + underThickness + thickness);
  sizeText = FoundationLabelField(std::to_string(stem) + "/" + std::to_string(whole) + "/" + std::to_string(width));
  combinedText = FoundationLabelField(entityId.str() + " " + sizeText);
  return combined ? TevTextWidth(nameFont, nameHeight, combinedText.c_str(), planAngle, -1)
                  : TevTextWidth(sizeFont, sizeHeight, sizeText.c_str(), planAngle, -1);
}

void TEV_FOUNDATION_ENTITY::PlaceLabels() {
  double width = BuildLabelTexts();
  // The stem corners before any join: upper and lower at the start, at the end.
  FoundationQuad stem = FoundationStem(*this);
  const GeoPoint2 &upperStart = stem[0], &lowerStart = stem[1], &lowerEnd = stem[2], &upperEnd = stem[3];
  double a = planAngle * GEO_DEG_TO_RAD, c = std::cos(a), s = std::sin(a);
  // An offset along and across the axis, from a corner.
  auto place = [&](const GeoPoint2& corner, double along, double across) {
    return GeoPoint2{corner.x + along * c - across * s, corner.y + along * s + across * c};
  };
  // A label at the end ends its offset before the corner.
  double back = -(width + sizeOffset.x);
  if (combined) {
    switch (combinedCorner) {
      case 0: namePosition = place(upperStart, nameOffset.x, nameOffset.y); break;
      case 1: namePosition = place(lowerStart, nameOffset.x, nameOffset.y); break;
      case 2: namePosition = place(upperEnd, back, sizeOffset.y); break;
      case 3: namePosition = place(lowerEnd, back, sizeOffset.y); break;
      default: break;
    }
    return;
  }
  namePosition = place(nameAbove ? upperStart : lowerStart, nameOffset.x, nameOffset.y);
  sizePosition = place(sizeAbove ? upperEnd : lowerEnd, back, sizeOffset.y);
}
