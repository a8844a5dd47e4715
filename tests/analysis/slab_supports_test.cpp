// How far a slab's points lie from what carries them, and the support a
// boundary node stands on (the nearest of its edge members, the columns at
// their ends and its holes): the same far from the plan origin as at it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/slab_analyzer.h"
#include "analysis/support_distance.h"
#include "elements/slab_entity.h"
#include "model/regeneration.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "tests/elements/slab_hole_child.h"
#include "tests/structure/placed_members.h"
#include "tests/structure/story_fixture.h"

namespace slab_supports_test {

using SlabSupports = StoryFixture;

// A beam 4 m along x from a 0.4 column, a slab along its upper face (0.125
// above its axis). At 8.4e6 m the drawing's tolerance is 0.84 m, which
// would take a point 0.3 m past the column's side for one on it.
TEST_F(SlabSupports, FarFromTheOriginTheNearestSupportIsTheOneNearestAtTheOrigin) {
  const GeoPoint2 places[] = {{0, 0}, {4194304, 4194304}, {-8388608, 8388608}};
  for (const GeoPoint2& at : places) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    TevDrawing& d = Drawing();
    TEV_COLUMN_ENTITY* column = TevPlaceColumn(d, at.x, at.y);
    TEV_BEAM_ENTITY* beam = TevPlaceBeam(d, at.x, at.y, at.x + 4, at.y);
    TevRegenerateStory(d);
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(d, at.x, at.y + 0.125, at.x + 4, at.y + 3, {beam});
    slab->ComputeExtents();
    const struct {
      double x, y;
      TEV_ENTITY* support;
    } points[] = {
        {0.1, 0.15, column},  // over the column
        {0.5, 0.2, beam},     // 0.3 past the column's side, 0.075 off the beam's face
        {2, 0.125, beam},     // on the beam's face
        {0.25, 0.45, column}, // 0.05 past the column's side, 0.325 off the beam's face
    };
    for (const auto& p : points)
      EXPECT_EQ(TevNearestSlabSupport(*slab, {at.x + p.x, at.y + p.y}), p.support) << p.x << ", " << p.y;
  }
}

// Each kind that carries a slab, and a hole, round a 4 x 3 slab: a beam
// along its lower edge from a column, a continuous foundation with its
// projections along its left edge, a raft edge along its upper edge, a
// hole inside. Each point's distance to each of them is the same far from
// the plan origin as at it, to 1e-9 m and what the coordinates keep
// there: half a last place, 9e-10 m at 8.4e6 m, for each point and corner.
TEST_F(SlabSupports, EachKindMeasuresFarFromTheOriginAsAtIt) {
  const auto Build = [this](const GeoPoint2& at) {
    TevDrawing& d = Drawing();
    std::vector<TEV_ENTITY*> supports = {TevPlaceColumn(d, at.x, at.y), TevPlaceBeam(d, at.x, at.y, at.x + 4, at.y),
                                         TevPlaceStripFoundation(d, at.x, at.y, at.x, at.y + 3, 0.8)};
    auto* edge = new TEV_FOUNDATION_ENTITY(&d, TEV_TYPE_RAFT_EDGE);
    edge->SetPointXY(0, at.x, at.y + 3);
    edge->SetPointXY(1, at.x + 4, at.y + 3);
    edge->AssignHandle();
    edge->AddToDrawing(&d);
    edge->RebuildOutline();
    supports.push_back(edge);
    TevRegenerateStory(d);
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(d, at.x, at.y, at.x + 4, at.y + 3, {supports[1], supports[2], edge});
    slab->ComputeExtents();
    supports.push_back(
        TevAddSlabHole(d, *slab, {{at.x + 2, at.y + 1}, {at.x + 3, at.y + 1}, {at.x + 3, at.y + 2}, {at.x + 2, at.y + 2}}));
    return std::make_pair(slab, supports);
  };
  const GeoPoint2 offsets[] = {{0.1, 0.15}, {0.5, 0.2}, {0.25, 0.45}, {2, 0.125}, {4.3, 0.1},  {0.6, 1.5},
                               {0.9, 1.5},  {2, 2.9},   {4.2, 3},     {2.5, 1.5}, {1.7, 1.25}, {3.05, 2.1}};
  const auto [nearSlab, nearSupports] = Build({0, 0});
  // At the origin, by hand: the 0.4 column about (0, 0), the beam's band
  // 0.125 each side of y = 0, the foundation's footprint 0.65 each side of
  // x = 0, the raft edge on y = 3, the hole's edges round 2..3 x 1..2.
  const struct {
    size_t support;
    GeoPoint2 at;
    double distance;
  } byHand[] = {
      {0, {0.1, 0.15}, 0},    {0, {0.5, 0.2}, 0.3},  {0, {0.25, 0.45}, std::hypot(0.05, 0.25)},
      {1, {0.5, 0.2}, 0.075}, {1, {2, 0.125}, 0},    {2, {0.6, 1.5}, 0},
      {2, {0.9, 1.5}, 0.25},  {3, {2, 2.9}, 0.1},    {3, {4.2, 3}, 0.2},
      {4, {2.5, 1.5}, 0.5},   {4, {1.7, 1.25}, 0.3}, {4, {3.05, 2.1}, std::hypot(0.05, 0.1)},
  };
  for (const auto& h : byHand)
    EXPECT_NEAR(TevSupportDistance(*nearSupports[h.support], h.at, {0, 0}), h.distance, 1e-9)
        << "support " << h.support << " at " << h.at.x << ", " << h.at.y;
  const GeoPoint2 places[] = {{4194304, 4194304}, {-8388608, 8388608}, {500000.25, 4500000.5}};
  for (const GeoPoint2& at : places) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    const auto [farSlab, farSupports] = Build(at);
    const GeoPoint2 nearOrigin = TevSlabOrigin(*nearSlab), farOrigin = TevSlabOrigin(*farSlab);
    EXPECT_EQ(nearOrigin.x, 0);
    EXPECT_EQ(nearOrigin.y, 0);
    const double kept = 4 * (std::nextafter(std::fabs(at.y), INFINITY) - std::fabs(at.y));
    for (size_t k = 0; k < nearSupports.size(); ++k)
      for (const GeoPoint2& o : offsets) {
        const double near = TevSupportDistance(*nearSupports[k], o, nearOrigin);
        const double far = TevSupportDistance(*farSupports[k], {at.x + o.x, at.y + o.y}, farOrigin);
        EXPECT_NEAR(far, near, 1e-9 + kept) << "support " << k << " at " << o.x << ", " << o.y;
        // Near the origin the distance is the entity's own.
        EXPECT_EQ(near, nearSupports[k]->DistanceTo(o)) << "support " << k << " at " << o.x << ", " << o.y;
      }
  }
}

}  // namespace slab_supports_test
