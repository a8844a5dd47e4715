// The wall in plan: plaster, hatch and body in that order, so the body's
// lines lie over the hatch; the rubber band of the modes and the grips.
#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"

// The drawing pointer is tested before its working mode is read, so a wall without a drawing shows
// no plaster.
bool TEV_WALL_ENTITY::PlasterShown() const {
  return (optionFlags & TEV_OPT_PLASTER) && drawing && notAllowedWorkingMode != drawing->WorkingMode() &&
         !GeoIsZero(plasterThick);
}

bool TEV_WALL_ENTITY::HatchShown() const {
  return hatchPattern != TEV_HATCH_NONE && drawing && drawing->WorkingMode() != TEV_MODE_FORMWORK &&
         !GeoIsZero(thickness);
}

// Plaster pieces are all drawn, while body pieces are drawn only where their flag is set. Pen and
// layer are selected again for the body because the plaster may have changed them.
void TEV_WALL_ENTITY::Draw(TevDrawingView& out) {
  out.SelectLineType(nullptr);
  if (PlasterShown()) {
    out.SelectPen(plasterColor);
    out.SelectLayer(plasterLayer);
    EachPiece(true, [&](const TevSegmentRecord& p) { out.DrawWorldLine(p.x1, p.y1, p.x2, p.y2); });
  }
  if (HatchShown()) {
    TevHatchFill fill{hatchPattern, hatchColor, hatchBackground, hatchLayer};
    for (const auto& polygon : fillPolygons) out.FillHatchPolygon(polygon.data(), 6, fill);
  }
  out.SelectPen(color);
  out.SelectLayer(layer);
  EachPiece(false, [&](const TevSegmentRecord& p) {
    if (p.flag) out.DrawWorldLine(p.x1, p.y1, p.x2, p.y2);
  });
}

// Selects no pen or layer, so the caller's settings apply, such as the inverting raster mode of
// the wall drawing mode. A slab edge is reduced to its single reference segment.
void TEV_WALL_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  if (IsSlabEdge()) {
    out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
    return;
  }
  std::array<GeoPoint2, 4> c = Rectangle(false);
  // The remainder closes the outline: side 3 runs from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i) out.DrawWorldLine(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y);
}

void TEV_WALL_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  std::array<GeoPoint2, 4> c = Rectangle(false);
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = c[i].x, ys[i] = c[i].y;
  DrawPolygonGrips(out, xs, ys, 4);
}
