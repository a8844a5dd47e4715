// Where the ribs of a waffle slab cross the other family: on a rectangle
// the crossings of one rib by hand, pieces that end on a rib or a hair
// from it, and on a rectangle, an L turned off
// the axes and a comb (several pieces on one line) with families not
// square to each other, the same points in the same order as testing the
// rib against every piece of the other family.
#include "analysis/rib_crossings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/geo_intersect.h"
#include "elements/slab_entity.h"
#include "elements/slab_rib_axes.h"
#include "tests/structure/story_fixture.h"

namespace rib_crossings_test {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The line through the point in the direction (degrees): a x + b y + c = 0.
GeoLine2 LineThrough(const GeoPoint2& at, double degrees) {
  const double a = -std::sin(degrees * kDegree), b = std::cos(degrees * kDegree);
  return {a, b, -(a * at.x + b * at.y)};
}

class RibCrossings : public StoryFixture {
 protected:
  // A waffle slab on the outline: family 0 0.15 wide every 0.6 m, the
  // first axis 0.375 from its line; family 1 0.2 wide every 0.7 m, the
  // first 0.3 from its line.
  TEV_SLAB_ENTITY* Waffle(const std::vector<GeoPoint2>& outline, const GeoLine2& line0, const GeoLine2& line1) {
    auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_FLOOR);
    slab->AssignHandle();
    Drawing().AddEntity(slab);
    slab->AddPoints(static_cast<int>(outline.size()));
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) slab->SetPointXY(i, outline[i].x, outline[i].y);
    slab->ComputeExtents();
    slab->workType = 1;
    slab->constructionType = TEV_SLAB_WAFFLE;
    slab->referenceLines[0] = line0;
    slab->referenceLines[1] = line1;
    auto& r = slab->ribDoubles;
    r[TEV_WAFFLE_D1A] = 0.3, r[TEV_WAFFLE_D2A] = 0.45, r[TEV_WAFFLE_WA] = 0.15;
    r[TEV_WAFFLE_D1B] = 0.2, r[TEV_WAFFLE_D2B] = 0.5, r[TEV_WAFFLE_WB] = 0.2;
    r[TEV_WAFFLE_H] = 0.3;
    return slab;
  }
  static std::vector<GeoPoint2> Turned(std::vector<GeoPoint2> points, double degrees, const GeoPoint2& shift) {
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    for (GeoPoint2& p : points) p = {shift.x + c * p.x - s * p.y, shift.y + s * p.x + c * p.y};
    return points;
  }
};

}  // namespace rib_crossings_test

using rib_crossings_test::LineThrough;
using rib_crossings_test::RibCrossings;

// A 5 x 4 m rectangle, family 0 along x from y = 0 (axes at y = 0.375,
// 0.975, ..., 3.975) and family 1 along y from x = 0 (axes at x = 0.3,
// 1.0, ..., 4.5).
TEST_F(RibCrossings, ARibOfARectangleCrossesEveryRibOfTheOtherFamily) {
  TEV_SLAB_ENTITY* slab = Waffle({{0, 0}, {5, 0}, {5, 4}, {0, 4}}, {0, 1, 0}, {1, 0, 0});
  const std::vector<TevRibAxis> across = TevRibAxes(*slab, 1);
  const TevRibCrossings crossings(across, slab->referenceLines[1], slab->referenceLines[0]);
  std::vector<GeoPoint2> points;
  crossings.Along({{0, 0.975}, {5, 0.975}}, &points);
  std::sort(points.begin(), points.end(), [](const GeoPoint2& a, const GeoPoint2& b) { return a.x < b.x; });
  ASSERT_EQ(points.size(), 7u);  // 0.3 + 0.7 k up to 4.5
  for (size_t k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(points[k].x, 0.3 + 0.7 * static_cast<double>(k), 1e-9) << k;
    EXPECT_NEAR(points[k].y, 0.975, 1e-9) << k;
  }
  // A piece ending short of the ribs beside it crosses none.
  points.clear();
  crossings.Along({{0.35, 2}, {0.95, 2}}, &points);
  EXPECT_TRUE(points.empty());
}

// A rib along y = 1 from x = 0 to 5 against pieces along y given by hand.
// A crossing counts where it lies on both within 1e-7 of their lengths
// before their start and 2e-7 beyond their end: pieces that end on the
// rib, a hair short of it or start a hair past it, and one a hair beyond
// the rib's end, are crossed; one 1 mm short and one 1 m beyond are not.
// The crossings come in the pieces' order.
TEST(RibCrossingEnds, PiecesEndingOnTheRibOrAHairFromItAreCrossed) {
  const std::vector<TevRibAxis> pieces{
      {{{5 + 1e-8, 0}, {5 + 1e-8, 2}}},  // a hair beyond the rib's end: t = 1 + 2e-9
      {{{1, -1}, {1, 1 - 1e-3}}},        // 1 mm short
      {{{2, -1}, {2, 1}}},                // ends on the rib
      {{{6, 0}, {6, 2}}},                 // 1 m beyond the rib's end
      {{{3, -1}, {3, 1 - 1e-8}}},         // a hair short: s = 1 + 5e-9
      {{{4, 1 + 1e-8}, {4, 3}}},          // starts a hair past: s = -5e-9
  };
  const TevRibCrossings crossings(pieces, {1, 0, 0}, {0, 1, 0});
  std::vector<GeoPoint2> points;
  crossings.Along({{0, 1}, {5, 1}}, &points);
  const double xs[] = {5 + 1e-8, 2, 3, 4};
  ASSERT_EQ(points.size(), std::size(xs));
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, xs[i], 1e-12) << i;
    EXPECT_NEAR(points[i].y, 1, 1e-12) << i;
  }
}

TEST_F(RibCrossings, TheSameCrossingsAsTestingEveryPair) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> outline;
    GeoLine2 line0, line1;
  };
  const GeoPoint2 origin{100, 50};
  const std::vector<GeoPoint2> l{{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 7}, {0, 7}};
  // Three teeth 2 wide rising 4 m from a 2 m back: lines along x cut thrice.
  const std::vector<GeoPoint2> comb{{0, 0}, {10, 0}, {10, 6}, {8, 6}, {8, 2}, {6, 2},
                                    {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
  const Case cases[] = {
      {"rectangle", {{0, 0}, {5, 0}, {5, 4}, {0, 4}}, {0, 1, 0}, {1, 0, 0}},
      {"L turned 25 degrees, families 70 degrees apart", RibCrossings::Turned(l, 25, origin),
       LineThrough(origin, 25), LineThrough(origin, 95)},
      {"comb, families 60 degrees apart", comb, LineThrough({0, 0}, 0), LineThrough({0, 0}, 60)},
  };
  for (const Case& c : cases) {
    TEV_SLAB_ENTITY* slab = Waffle(c.outline, c.line0, c.line1);
    const std::vector<TevRibAxis> axes[2] = {TevRibAxes(*slab, 0), TevRibAxes(*slab, 1)};
    ASSERT_FALSE(axes[0].empty()) << c.what;
    ASSERT_FALSE(axes[1].empty()) << c.what;
    size_t total = 0;
    for (int k = 0; k < 2; ++k) {
      const TevRibCrossings crossings(axes[1 - k], slab->referenceLines[1 - k], slab->referenceLines[k]);
      for (size_t i = 0; i < axes[k].size(); ++i) {
        const GeoSegment2& piece = axes[k][i].segment;
        std::vector<GeoPoint2> every;
        for (const TevRibAxis& other : axes[1 - k]) {
          GeoPoint2 p;
          if (GeoCrossSegments(piece, other.segment, &p)) every.push_back(p);
        }
        std::vector<GeoPoint2> found;
        crossings.Along(piece, &found);
        const std::string where =
            std::string(c.what) + ", family " + std::to_string(k) + ", piece " + std::to_string(i);
        ASSERT_EQ(found.size(), every.size()) << where;
        for (size_t j = 0; j < every.size(); ++j) {
          EXPECT_EQ(found[j].x, every[j].x) << where;
          EXPECT_EQ(found[j].y, every[j].y) << where;
        }
        total += every.size();
      }
    }
    EXPECT_GT(total, 0u) << c.what;
  }
}
