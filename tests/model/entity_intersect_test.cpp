/*
 * The tests count the points that TevIntersect and TevIntersectExtended append for pairs of lines,
 * arcs and circles. The plain call gives the same count in either order, while the extended one
 * continues its first entity beyond its ends, so there the order matters. The fixture owns the
 * entities and hands out references to them.
 */
#include "model/entity_intersect.h"

#include <gtest/gtest.h>

#include <memory>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "tests/model/model_doubles.h"

namespace {

// An arc or circle as its kind will give it.
class CurveStandIn : public TEV_ENTITY {
 public:
  CurveStandIn(TevDrawing* drawing, int code, GeoArc arc) : TEV_ENTITY(drawing, 0), arc_(arc) {
    InitType(code);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  // Every type code other than the circle's is reported as an arc.
  bool GetCurve(TevCurve* curve) override {
    curve->shape = typeCode == TEV_TYPE_CIRCLE ? TevCurve::Shape::Circle : TevCurve::Shape::Arc;
    curve->arc = arc_;
    return true;
  }

 private:
  GeoArc arc_;
};

class EntityIntersectTest : public ::testing::Test {
 protected:
  // The reference stays good as more entities are added, since a growing vector moves the pointers
  // and not the entities.
  TEV_LINE_ENTITY& Line(double x1, double y1, double x2, double y2) {
    auto line = std::make_unique<TEV_LINE_ENTITY>(&drawing_);
    line->SetPointXY(0, x1, y1);
    line->SetPointXY(1, x2, y2);
    owned_.push_back(std::move(line));
    return static_cast<TEV_LINE_ENTITY&>(*owned_.back());
  }
  TEV_ENTITY& Curve(int code, double cx, double cy, double r, double start = 0, double end = 0) {
    owned_.push_back(std::make_unique<CurveStandIn>(&drawing_, code,
                                                     GeoArc{cx, cy, r, GEO_ARC_DEGREES, start, end}));
    return *owned_.back();
  }
  // Starts from an empty vector each time, because points already in it would change what the
  // extended call adds.
  static size_t Count(TEV_ENTITY& a, TEV_ENTITY& b, bool extended) {
    std::vector<GeoPoint2> points;
    (extended ? TevIntersectExtended : TevIntersect)(a, b, points);
    return points.size();
  }

  TevDrawing drawing_;
  // Declared after the drawing, so the entities are destroyed while it still exists.
  std::vector<std::unique_ptr<TEV_ENTITY>> owned_;
};

TEST_F(EntityIntersectTest, DispatchesOnTheKindsInEitherOrder) {
  TEV_ENTITY& line = Line(-2, 0.5, 2, 0.5);
  TEV_ENTITY& circle = Curve(TEV_TYPE_CIRCLE, 0, 0, 1);
  TEV_ENTITY& arc = Curve(TEV_TYPE_ARC, 0, 0, 1, 0, 90);
  TEV_ENTITY& other = Curve(TEV_TYPE_CIRCLE, 1, 0, 1);
  // The line y = 0.5 cuts the unit circle at x = -0.866 and 0.866, and the arc from 0 to 90
  // degrees keeps only the second. The two circles cross at (0.5, 0.866) and (0.5, -0.866), of
  // which the arc keeps the upper one.
  struct Case {
    TEV_ENTITY *a, *b;
    size_t points;
  } cases[] = {{&line, &circle, 2}, {&line, &arc, 1}, {&circle, &other, 2}, {&arc, &other, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Count(*c.a, *c.b, false), c.points);
    EXPECT_EQ(Count(*c.b, *c.a, false), c.points) << "the other order";
  }
  std::vector<GeoPoint2> ab, ba;
  TevIntersect(line, arc, ab);
  TevIntersect(arc, line, ba);
  ASSERT_EQ(ab.size(), 1u);
  EXPECT_DOUBLE_EQ(ab[0].x, ba[0].x);
}

TEST_F(EntityIntersectTest, OtherKindsAndCirclesToExtendAddNothing) {
  TEV_ENTITY& line = Line(0, 0, 1, 0);
  TestMember wall(&drawing_, TEV_TYPE_WALL);  // has a segment, but is no line
  wall.SetPointXY(1, 0, 5);
  TEV_ENTITY& circle = Curve(TEV_TYPE_CIRCLE, 5, 0, 1);
  EXPECT_EQ(Count(line, wall, false), 0u);
  EXPECT_EQ(Count(line, wall, true), 0u);
  EXPECT_EQ(Count(circle, line, true), 0u) << "a circle has no ends to extend";
  // The line ends at x = 1 but is extended here, so it reaches the circle at x = 4 and x = 6.
  EXPECT_EQ(Count(line, circle, true), 2u);
  // An arc kind that offers no curve record takes no part.
  TestMember fakeArc(&drawing_, TEV_TYPE_ARC);
  EXPECT_EQ(Count(line, fakeArc, false), 0u);
}

TEST_F(EntityIntersectTest, ExtendingFindsOnlyWhatLiesBeyondTheEntity) {
  TEV_ENTITY& arc = Curve(TEV_TYPE_ARC, 0, 0, 1, 0, 90);
  TEV_ENTITY& line = Line(-0.5, -2, -0.5, 2);  // meets the arc's circle outside its sweep
  // The line x = -0.5 cuts the full circle at 120 and 240 degrees, both outside the sweep of 0 to
  // 90.
  EXPECT_EQ(Count(arc, line, false), 0u);
  EXPECT_EQ(Count(arc, line, true), 2u);
  // The upper of the two points is put in beforehand, so only the lower one is added; without the
  // duplicate check there would be three.
  std::vector<GeoPoint2> points = {{-0.5, std::sqrt(0.75)}};
  TevIntersectExtended(arc, line, points);
  EXPECT_EQ(points.size(), 2u) << "a point the caller already has is not added again";
}

}  // namespace
