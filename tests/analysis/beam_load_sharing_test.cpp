// Equal beams under the same slab layout share their slab loads: a beam
// 2 cm longer still counts as equal, a layout seen from the other end
// mirrors the positions, a beam between two slabs maps both sources, wall
// loads survive the copy, and a beam of a ribbed slab takes no part.
#include "analysis/beam_load_sharing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "elements/slab_entity.h"
#include "structure/load_entity.h"
#include "tests/structure/story_fixture.h"

namespace beam_load_sharing_test {

class BeamLoadSharing : public StoryFixture {
 protected:
  TEV_SLAB_ENTITY* SlabOn(TEV_BEAM_ENTITY* beam, double x1, double y1, double x2, double y2) {
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), x1, y1, x2, y2, {beam});
    slab->thickness = 0.12;
    slab->deadLoad = 600;
    slab->liveLoad = 200;
    return slab;
  }
  void PointLoad(double x, double y) {
    auto* load = new TEV_LOAD_ENTITY(&Drawing(), TEV_LOAD_POINT);
    load->SetPointXY(0, x, y);
    load->g = 100;
    load->AssignHandle();
    Drawing().AddEntity(load);
  }
  static TevPointLoad Load(float position, float value, int32_t source) {
    TevPointLoad p;
    p.position = position;
    p.value = value;
    p.source = source;
    return p;
  }
  static std::vector<TevPointLoad> Sorted(const TEV_BEAM_ENTITY& beam) {
    std::vector<TevPointLoad> loads(beam.pointLoads.begin(), beam.pointLoads.end());
    std::sort(loads.begin(), loads.end(), [](const TevPointLoad& p, const TevPointLoad& q) {
      return p.position < q.position || (p.position == q.position && p.value < q.value);
    });
    return loads;
  }
};

}  // namespace beam_load_sharing_test

using namespace beam_load_sharing_test;

TEST_F(BeamLoadSharing, EqualBeamsTakeTheEarlierBeamsSlabLoads) {
  struct Case {
    const char* name;
    double lengthB;
    bool mirrored;  // B's slab load stands at the other end
    bool ribbed;    // B's slab is ribbed
    bool shared;
  };
  const Case cases[] = {
      {"5.00 and 5.02", 5.02, false, false, true},
      {"mirrored", 5.0, true, false, true},
      {"ribbed", 5.0, false, true, false},
      {"too long", 5.1, false, false, false},
  };
  double x0 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEV_BEAM_ENTITY* a = Beam(x0, 0, x0 + 5, 0);
    TEV_SLAB_ENTITY* slabA = SlabOn(a, x0, 0, x0 + 5, 4);
    PointLoad(x0 + 1, 2);
    const double xb = x0 + 10;
    TEV_BEAM_ENTITY* b = Beam(xb, 0, xb + c.lengthB, 0);
    TEV_SLAB_ENTITY* slabB = SlabOn(b, xb, 0, xb + c.lengthB, 4);
    if (c.ribbed) slabB->constructionType = TEV_SLAB_RIBBED;
    PointLoad(c.mirrored ? xb + c.lengthB - 1 : xb + 1, 2);
    x0 += 30;
    a->pointLoads.assign({Load(1.0f, -2.0f, slabA->handle), Load(2.5f, -3.0f, slabA->handle), Load(4, -7, 0)});
    b->pointLoads.assign({Load(1.0f, -9.0f, slabB->handle), Load(3.0f, -1.5f, 0)});
    TevShareLoadsBetweenBeams(Drawing());
    const std::vector<TevPointLoad> loads = Sorted(*b);
    if (!c.shared) {
      ASSERT_EQ(loads.size(), 2u);
      EXPECT_FLOAT_EQ(loads[0].value, -9.0f);
      continue;
    }
    // A's two slab loads, renamed to B's slab; B's wall load stays, its
    // old slab load goes; A's wall load is not copied.
    ASSERT_EQ(loads.size(), 3u);
    const float first = c.mirrored ? static_cast<float>(c.lengthB - 2.5) : 1.0f;
    const float second = c.mirrored ? static_cast<float>(c.lengthB - 1.0) : 2.5f;
    std::vector<TevPointLoad> slabLoads;
    for (const TevPointLoad& p : loads)
      if (p.source == 0) {
        EXPECT_FLOAT_EQ(p.value, -1.5f);
      } else {
        EXPECT_EQ(p.source, slabB->handle);
        slabLoads.push_back(p);
      }
    ASSERT_EQ(slabLoads.size(), 2u);
    EXPECT_NEAR(slabLoads[0].position, first, 1e-5);
    EXPECT_FLOAT_EQ(slabLoads[0].value, c.mirrored ? -3.0f : -2.0f);
    EXPECT_NEAR(slabLoads[1].position, second, 1e-5);
    EXPECT_FLOAT_EQ(slabLoads[1].value, c.mirrored ? -2.0f : -3.0f);
  }
}

TEST_F(BeamLoadSharing, ABeamBetweenTwoSlabsMapsBothSources) {
  TEV_BEAM_ENTITY* a = Beam(0, 0, 5, 0);
  TEV_SLAB_ENTITY* aAbove = SlabOn(a, 0, 0, 5, 4);
  TEV_SLAB_ENTITY* aBelow = SlabOn(a, 0, -3, 5, 0);
  TEV_BEAM_ENTITY* b = Beam(10, 0, 15, 0);
  TEV_SLAB_ENTITY* bAbove = SlabOn(b, 10, 0, 15, 4);
  TEV_SLAB_ENTITY* bBelow = SlabOn(b, 10, -3, 15, 0);
  a->pointLoads.assign({Load(1, -1, aAbove->handle), Load(2, -2, aBelow->handle)});
  TevShareLoadsBetweenBeams(Drawing());
  ASSERT_EQ(b->pointLoads.size(), 2u);
  // Whichever pair matched last, the two loads go to B's two slabs.
  EXPECT_NE(b->pointLoads[0].source, b->pointLoads[1].source);
  for (const TevPointLoad& p : b->pointLoads)
    EXPECT_TRUE(p.source == bAbove->handle || p.source == bBelow->handle) << p.source;
  // The mapping on its own: the matched slab, else B's other one.
  EXPECT_EQ(TevMapLoadSource(*b, aAbove->handle, aAbove->handle, bAbove->handle), bAbove->handle);
  EXPECT_EQ(TevMapLoadSource(*b, aBelow->handle, aAbove->handle, bAbove->handle), bBelow->handle);
  TEV_BEAM_ENTITY* lone = Beam(20, 0, 25, 0);
  EXPECT_EQ(TevMapLoadSource(*lone, 7, 8, 9), -1) << "no other slab";
}
