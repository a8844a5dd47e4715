#include "model/entity_points.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/entity.h"

namespace {

class PointEntity : public TEV_ENTITY {
 public:
  explicit PointEntity(int points) : TEV_ENTITY(nullptr, points) {}
  TEV_ENTITY* Clone() const override { return new PointEntity(PointCount()); }
};

// A kind whose plan points are not its stored points, as a column's
// section corners are not its node point.
class BoxEntity : public PointEntity {
 public:
  BoxEntity() : PointEntity(1) {}
  std::vector<GeoPoint2> PlanPoints() const override {
    return {{X[0] - 1, Y[0] - 1}, {X[0] + 1, Y[0] - 1}, {X[0] + 1, Y[0] + 1}, {X[0] - 1, Y[0] + 1}};
  }
};

bool Same(const std::vector<GeoPoint2>& a, const std::vector<GeoPoint2>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST(EntityPoints, BaseGivesItsPointsInOrder) {
  PointEntity entity(3);
  entity.SetPoint(0, 1, 2, 9);
  entity.SetPoint(1, -3, 4, 9);
  entity.SetPoint(2, 5.5, -6, 9);
  EXPECT_TRUE(Same(TevGetEntityPoints(entity), {{1, 2}, {-3, 4}, {5.5, -6}}));
  EXPECT_TRUE(TevGetEntityPoints(PointEntity(0)).empty());
}

TEST(EntityPoints, KindsGiveTheirOwn) {
  BoxEntity box;
  box.SetPointXY(0, 10, 20);
  const TEV_ENTITY& entity = box;
  EXPECT_TRUE(Same(TevGetEntityPoints(entity), {{9, 19}, {11, 19}, {11, 21}, {9, 21}}));
}

}  // namespace
