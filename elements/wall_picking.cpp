// Picking a wall and snapping to it: the distance from a point, the hit
// test within the pick aperture, and the midpoint and nearest-point snaps on
// the axis.
#include <cmath>

#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"

double TEV_WALL_ENTITY::DistanceTo(const GeoPoint2& point) {
  std::array<GeoPoint2, 4> outer = Rectangle(true);
  if (TevPointInPolygon(point, outer.data(), 4)) return 0;
  // The smallest distance to the body's pieces, then the plaster's; a tie
  // keeps the later piece.
  double best = TEV_FAR_AWAY;
  auto nearer = [&](const TevSegmentRecord& piece) {
    double d = TevPointSegmentDistance(point, {{piece.x1, piece.y1}, {piece.x2, piece.y2}});
    if (d <= best + GeoTol(best)) best = d;
  };
  EachPiece(false, nearer);
  EachPiece(true, nearer);
  return best;
}

bool TEV_WALL_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + GeoTol(aperture);
}

bool TEV_WALL_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  if (kind == TevSnapKind::Midpoint) *point = {(X[0] + X[1]) * 0.5, (Y[0] + Y[1]) * 0.5};
  else if (kind == TevSnapKind::Nearest) TevSnapAlongAxis({{X[0], Y[0]}, {X[1], Y[1]}}, point);
  else return false;
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}
