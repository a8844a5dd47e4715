#pragma once
// The bounding box of the free annotation marks (labels, level marks,
// section marks, bitmaps): grown point by point past the tolerance, and
// its four corners as the grips of a selected mark.
#include "core/geo_tolerance.h"
#include "core/geometry2d.h"
#include "model/entity.h"

// Takes a coordinate into the box only when it lies outside by more than
// 1e-7 + 1e-7 |current|.
inline void TevWidenMarkBox(GeoBox& box, const GeoPoint2& p) {
  if (GeoTolBelow(p.x, box.x1)) box.x1 = p.x;
  if (GeoTolBelow(p.y, box.y1)) box.y1 = p.y;
  if (GeoTolBelow(box.x2, p.x)) box.x2 = p.x;
  if (GeoTolBelow(box.y2, p.y)) box.y2 = p.y;
}

inline void TevDrawMarkBoxGrips(TevDrawingView& out, const GeoBox& box) {
  TEV_ENTITY::DrawGrip(out, {box.x1, box.y1});
  TEV_ENTITY::DrawGrip(out, {box.x2, box.y1});
  TEV_ENTITY::DrawGrip(out, {box.x2, box.y2});
  TEV_ENTITY::DrawGrip(out, {box.x1, box.y2});
}
