// Merging cut outlines: rectangles side by side, overlapping, nested and
// apart, and the cut-polygon list that merges only classes below none.
#include "output/cut_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cut_outline_test {
namespace {

std::vector<GeoPoint2> Rectangle(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

double Area(const std::vector<GeoPoint2>& ring) {
  double a = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint2& p = ring[i];
    const GeoPoint2& q = ring[(i + 1) % ring.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) / 2;
}

bool Holds(const std::vector<GeoPoint2>& ring, const GeoPoint2& p) {
  for (const GeoPoint2& q : ring)
    if (GeoPointsEqual2(p, q)) return true;
  return false;
}

TEST(PolygonMergerTest, RectanglesUniteWhenTheyTouchOrOverlap) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> a, b;
    bool merged;
    double area;                     // of A afterwards
    std::vector<GeoPoint2> corners;  // A's corners afterwards (all of them)
  };
  const Case cases[] = {
      {"side by side: the shared edge goes", Rectangle(0, 0, 1, 1), Rectangle(1, 0, 2, 1), true, 2,
       {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}},
      {"overlapping squares: eight corners", Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), true, 7,
       {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}, {0, 2}}},
      {"a smaller one inside", Rectangle(0, 0, 3, 3), Rectangle(1, 1, 2, 2), true, 9,
       {{0, 0}, {3, 0}, {3, 3}, {0, 3}}},
      {"inside a larger one", Rectangle(1, 1, 2, 2), Rectangle(0, 0, 3, 3), true, 9,
       {{0, 0}, {3, 0}, {3, 3}, {0, 3}}},
      {"apart: two outlines, A unchanged", Rectangle(0, 0, 1, 1), Rectangle(2, 0, 3, 1), false, 1,
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"a cross of two bars", Rectangle(0, 1, 3, 2), Rectangle(1, 0, 2, 3), true, 5,
       {{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TevFaceModelCutPolygon a{c.a, TEV_SECTION_CLASS_CONCRETE};
    TevFaceModelCutPolygon b{c.b, TEV_SECTION_CLASS_CONCRETE};
    TEV_POLYGON_MERGER merger(a, b);
    EXPECT_EQ(merger.Merge(), c.merged);
    EXPECT_EQ(merger.Replaced(), c.merged);
    EXPECT_EQ(a.hatchClass, TEV_SECTION_CLASS_CONCRETE);
    EXPECT_NEAR(Area(a.points), c.area, 1e-12);
    ASSERT_EQ(a.points.size(), c.corners.size());
    for (const GeoPoint2& p : c.corners) EXPECT_TRUE(Holds(a.points, p)) << p.x << ", " << p.y;
    if (!c.merged) {
      EXPECT_EQ(a.points.size(), c.a.size());
      for (size_t i = 0; i < c.a.size(); ++i) EXPECT_TRUE(GeoPointsEqual2(a.points[i], c.a[i]));
    }
  }
}

TEST(PolygonMergerTest, TooFewPointsNeverMerge) {
  TevFaceModelCutPolygon a{{{0, 0}, {1, 0}}, TEV_SECTION_CLASS_CONCRETE};
  TevFaceModelCutPolygon b{Rectangle(0, 0, 1, 1), TEV_SECTION_CLASS_CONCRETE};
  EXPECT_FALSE(TEV_POLYGON_MERGER(a, b).Merge());
  EXPECT_FALSE(TEV_POLYGON_MERGER(b, a).Merge());
  EXPECT_EQ(b.points.size(), 4u);
}

TEST(CutPolygonListTest, ConcreteMergesWhileWallsAndOpeningsStayApart) {
  std::vector<TevFaceModelCutPolygon> list;
  // A slab and the beam under it (concrete), a third concrete part apart,
  // then a beam bridging them: everything concrete ends as one outline.
  TevAddCutPolygon(list, {Rectangle(0, 2.8, 6, 3), TEV_SECTION_CLASS_CONCRETE});
  TevAddCutPolygon(list, {Rectangle(10, 2.8, 12, 3), TEV_SECTION_CLASS_CONCRETE});
  ASSERT_EQ(list.size(), 2u);
  TevAddCutPolygon(list, {Rectangle(5, 2.3, 11, 2.8), TEV_SECTION_CLASS_CONCRETE});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(Area(list[0].points), 6 * 0.2 + 2 * 0.2 + 6 * 0.5, 1e-12);
  // Walls and doors are not merged, even where they touch.
  TevAddCutPolygon(list, {Rectangle(0, 0, 0.2, 2.8), TEV_SECTION_CLASS_WALL});
  TevAddCutPolygon(list, {Rectangle(0.2, 0, 0.4, 2.8), TEV_SECTION_CLASS_WALL});
  TevAddCutPolygon(list, {Rectangle(0, 0, 1, 2), TEV_SECTION_CLASS_NONE});
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1].hatchClass, TEV_SECTION_CLASS_WALL);
  EXPECT_EQ(list[3].hatchClass, TEV_SECTION_CLASS_NONE);
}

TEST(CutOutlineBuilderTest, AnEdgeWhoseEndsBothMeetTwoOthersIsLeftOut) {
  TevFaceModelObject object;
  object.hatchClass = TEV_SECTION_CLASS_WALL;
  // A unit square in the plane y = 0 and a bar across its middle whose
  // ends each meet two edges of the square's split sides.
  auto p = [](double x, double z) { return GeoPoint3{x, 0, z}; };
  object.cutEdges = {{p(0, 0), p(1, 0)},     {p(1, 0), p(1, 0.5)}, {p(1, 0.5), p(1, 1)}, {p(1, 1), p(0, 1)},
                     {p(0, 1), p(0, 0.5)},   {p(0, 0.5), p(0, 0)}, {p(0, 0.5), p(1, 0.5)}};
  TEV_CUT_OUTLINE_BUILDER(object).Run();
  ASSERT_EQ(object.cutPolygons.size(), 1u);
  EXPECT_EQ(object.cutPolygons[0].hatchClass, TEV_SECTION_CLASS_WALL);
  EXPECT_NEAR(Area(object.cutPolygons[0].points), 1, 1e-12);
  EXPECT_EQ(object.cutPolygons[0].points.size(), 6u);
}

}  // namespace
}  // namespace cut_outline_test
