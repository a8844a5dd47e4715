// The column in plan: plaster, hatch, outline and direction mark in that
// order; the plaster ring it is drawn from, picking and grips.
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/polygon_offset.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "structure/column_entity.h"

namespace {

// The ring stands just clear of the outline even for the thinnest plaster.
constexpr double kPlasterClearance = 0.0001;
// How far the direction mark reaches beyond the section, and its head.
constexpr double kMarkReach = 0.2, kHeadBack = 0.08, kHeadHalfWidth = 0.06;

}  // namespace

bool TEV_COLUMN_ENTITY::PlasterShown() const {
  return (optionFlags & TEV_OPT_PLASTER) && drawing && drawing->WorkingMode() == TEV_MODE_ARCHITECTURAL &&
         std::fabs(plasterThickness) > GEO_EPS;
}

bool TEV_COLUMN_ENTITY::LabelsShown() const { return drawing && drawing->WorkingMode() == TEV_MODE_FORMWORK; }

std::array<GeoSegment2, 3> TEV_COLUMN_ENTITY::DirectionMark() const {
  const double a = planAngle * GEO_DEG_TO_RAD, c = std::cos(a), s = std::sin(a);
  const double reach = xLength - deltaX + kMarkReach;
  const GeoPoint2 tip{origin.x + reach * c, origin.y + reach * s};
  // (-back, +-half) in the column's own axes.
  auto head = [&](double side) {
    return GeoPoint2{tip.x - kHeadBack * c - side * kHeadHalfWidth * s, tip.y - kHeadBack * s + side * kHeadHalfWidth * c};
  };
  return {GeoSegment2{origin, tip}, GeoSegment2{tip, head(1)}, GeoSegment2{tip, head(-1)}};
}

void TEV_COLUMN_ENTITY::RebuildOutline() {
  plasterEdges.clear();
  std::vector<GeoPoint2> ring;
  for (int i = 0; i < PointCount(); ++i) ring.push_back({X[i], Y[i]});
  if (ring.size() < 3) return;
  TevOffsetPointPolygon(ring.data(), static_cast<int>(ring.size()), plasterThickness + kPlasterClearance);
  for (size_t i = 0; i < ring.size(); ++i) plasterEdges.push_back({ring[i], ring[(i + 1) % ring.size()]});
}

void TEV_COLUMN_ENTITY::Draw() {
  TevDrawingView* view = drawing ? drawing->View() : nullptr;
  if (!view || PointCount() == 0) return;
  view->SelectLineType(nullptr);
  if (PlasterShown()) {
    view->SelectPen(plasterColor);
    view->SelectLayer(plasterLayer);
    for (const GeoSegment2& e : plasterEdges) view->DrawWorldLine(e.p1.x, e.p1.y, e.p2.x, e.p2.y);
  }
  std::vector<GeoPoint2> ring;
  for (int i = 0; i < PointCount(); ++i) ring.push_back({X[i], Y[i]});
  view->FillHatchPolygon(ring.data(), static_cast<int>(ring.size()),
                         TevHatchFill{hatchPattern, hatchColor, hatchBackground, hatchLayer});
  view->SelectPen(columnColor);
  view->SelectLayer(layer);
  DrawGeometry();
  // The labels need the window's text output, which the view does not
  // offer yet; their texts and places are kept up to date all the same.
  if (view->State().directionMarks && !view->Printing()) {
    view->SelectPen(view->State().directionMarkColor);
    for (const GeoSegment2& e : DirectionMark()) view->DrawWorldLine(e.p1.x, e.p1.y, e.p2.x, e.p2.y);
  }
}

void TEV_COLUMN_ENTITY::DrawGeometry() {
  TevDrawingView* view = drawing ? drawing->View() : nullptr;
  if (!view || (stateFlags & TEV_STATE_HIDDEN)) return;
  const int n = PointCount();
  for (int i = 0; i < n; ++i) view->DrawWorldLine(X[i], Y[i], X[(i + 1) % n], Y[(i + 1) % n]);
}

void TEV_COLUMN_ENTITY::DrawGrips() {
  if (!Selected() || PointCount() == 0) return;
  // The corners and the middle of every side.
  std::vector<double> xs, ys;
  const int n = PointCount();
  for (int i = 0; i < n; ++i) {
    xs.push_back(X[i]);
    ys.push_back(Y[i]);
    xs.push_back((X[i] + X[(i + 1) % n]) / 2);
    ys.push_back((Y[i] + Y[(i + 1) % n]) / 2);
  }
  DrawPolygonGrips(xs.data(), ys.data(), static_cast<int>(xs.size()));
}

void TEV_COLUMN_ENTITY::Erase() {
  TevDrawingView* view = drawing ? drawing->View() : nullptr;
  if (!view) return;
  const int background = view->State().backgroundColor;
  int32_t* colours[] = {&color, &plasterColor, &sizeColor, &nameColor, &columnColor, &hatchColor, &hatchBackground,
                        &view->State().directionMarkColor};
  int32_t saved[std::size(colours)];
  for (size_t i = 0; i < std::size(colours); ++i) saved[i] = *colours[i], *colours[i] = background;
  Draw();
  for (size_t i = 0; i < std::size(colours); ++i) *colours[i] = saved[i];
}

bool TEV_COLUMN_ENTITY::HitTest(const GeoPoint2& point) {
  if (!BoxContains(point)) return false;
  std::vector<GeoPoint2> ring;
  for (int i = 0; i < PointCount(); ++i) ring.push_back({X[i], Y[i]});
  return TevPointInPolygon(point, ring.data(), static_cast<int>(ring.size()));
}
