/*
 * Derives centres and a mean radius from outline points it only reads; the radius builds on the
 * vertex centre, whose check for an empty outline also guards the division there.
 */
#include "core/entity_outline.h"

#include "core/polygon_offset.h"

int TevEntityCentroid(const TevEntityOutline& entity, double* x, double* y) {
  return TevPolygonCentroid(entity.points, entity.count, x, y);
}

int TevEntityVertexCentre(const TevEntityOutline& entity, GeoPoint2* out) {
  if (!entity.points || entity.count < 1) return TEV_CENTROID_DEGENERATE;
  double x = 0.0;
  double y = 0.0;
  // Repeated points count each time, so a closing point equal to the first pulls the average
  // towards it.
  for (int i = 0; i < entity.count; ++i) {
    x += entity.points[i].x;
    y += entity.points[i].y;
  }
  *out = {x / entity.count, y / entity.count};
  return TEV_CENTROID_OK;
}

double TevEntityMeanRadius(const TevEntityOutline& entity) {
  GeoPoint2 centre;
  if (TevEntityVertexCentre(entity, &centre) != TEV_CENTROID_OK) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < entity.count; ++i) sum += GeoDistance2(centre, entity.points[i]);
  return sum / entity.count;
}
