#include "model/entity_points.h"

#include <algorithm>

#include "model/entity.h"

std::vector<GeoPoint2> TEV_ENTITY::PlanPoints() const {
  std::vector<GeoPoint2> points(std::min(X.size(), Y.size()));
  for (size_t i = 0; i < points.size(); ++i) points[i] = {X[i], Y[i]};
  return points;
}

std::vector<GeoPoint2> TevGetEntityPoints(const TEV_ENTITY& entity) { return entity.PlanPoints(); }
