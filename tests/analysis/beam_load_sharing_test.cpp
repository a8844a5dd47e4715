// Equal beams under the same slab layout share their slab loads: a beam
// 2 cm longer still counts as equal, a layout seen from the other end
// mirrors the positions, a beam between two slabs maps both sources, wall
// loads survive the copy, and a beam of a ribbed slab takes no part.
#include "analysis/beam_load_sharing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "core/geo_tolerance.h"
#include "elements/slab_entity.h"
#include "model/entity_walk.h"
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

namespace beam_load_sharing_test {

// The pass as first written: every later beam of equal length is compared
// with every earlier one, each comparison making the later beam's polygons
// afresh, and each match copies at once.
void ShareOverEveryPair(TevDrawing& drawing) {
  std::vector<TEV_BEAM_ENTITY*> beams;
  for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing.Entities())) {
    bool ribs = false;
    for (int i = 0; i < static_cast<int>(beam->children.size()); ++i)
      if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(beam->GetChild(i)); slab && slab->typeCode == TEV_TYPE_SLAB)
        ribs = ribs || slab->constructionType != TEV_SLAB_PLAIN;
    if (beam->typeCode == TEV_TYPE_BEAM && !ribs) beams.push_back(beam);
  }
  auto length = [](const TEV_BEAM_ENTITY& b) { return std::hypot(b.X[1] - b.X[0], b.Y[1] - b.Y[0]); };
  for (size_t i = 0; i < beams.size(); ++i) {
    TEV_BEAM_ENTITY& a = *beams[i];
    const TevLoadPolygon a0 = TevBeamLoadPolygons(a, 0), a1 = TevBeamLoadPolygons(a, 1);
    for (size_t j = i + 1; j < beams.size(); ++j) {
      TEV_BEAM_ENTITY& b = *beams[j];
      if (!GeoNearlyEqual(length(a), length(b), 0.005)) continue;
      bool reversed = false;
      int32_t slabOfA = 0, slabOfB = 0;
      if (TevBeamsLoadAlike(a, b, a0, a1, &reversed, &slabOfA, &slabOfB))
        TevCopyBeamPointLoads(a, b, length(b), reversed, slabOfA, slabOfB);
    }
  }
}

std::vector<std::vector<TevPointLoad>> LoadsOf(const std::vector<TEV_BEAM_ENTITY*>& beams) {
  std::vector<std::vector<TevPointLoad>> loads;
  for (const TEV_BEAM_ENTITY* beam : beams) loads.emplace_back(beam->pointLoads.begin(), beam->pointLoads.end());
  return loads;
}

}  // namespace beam_load_sharing_test

// A random plan of about 400 beams: bays of a few widths (two of them
// within the length tolerance), some ribbed, slab loads of two kinds,
// point loads placed at random, lone beams with no slab, and beams listed
// in random order. The pass gives every beam the loads the pair loop
// gives, bit for bit and in the same order.
TEST_F(BeamLoadSharing, ARandomPlanSharesAsThePairLoopDoes) {
  std::mt19937 random(20261218);
  auto pick = [&](std::initializer_list<double> values) {
    return *(values.begin() + std::uniform_int_distribution<size_t>(0, values.size() - 1)(random));
  };
  const int nx = 14, ny = 13;
  std::vector<double> xs{0}, ys{0};
  for (int i = 0; i < nx; ++i) xs.push_back(xs.back() + pick({4.0, 5.0, 5.02, 6.0}));
  for (int j = 0; j < ny; ++j) ys.push_back(ys.back() + pick({4.0, 5.0}));
  struct Edge {
    double x0, y0, x1, y1;
  };
  std::vector<Edge> edges;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i < nx; ++i) edges.push_back({xs[i], ys[j], xs[i + 1], ys[j]});
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j < ny; ++j) edges.push_back({xs[i], ys[j], xs[i], ys[j + 1]});
  for (int k = 0; k < 12; ++k) edges.push_back({-100.0 - 10 * k, 0, -100.0 - 10 * k + pick({4.0, 5.0}), 0});
  std::shuffle(edges.begin(), edges.end(), random);
  std::map<std::pair<double, double>, TEV_BEAM_ENTITY*> horizontal, vertical;  // by start point
  std::vector<TEV_BEAM_ENTITY*> beams;
  for (const Edge& e : edges) {
    TEV_BEAM_ENTITY* beam = Beam(e.x0, e.y0, e.x1, e.y1);
    beams.push_back(beam);
    (e.y0 == e.y1 ? horizontal : vertical)[{e.x0, e.y0}] = beam;
  }
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      std::vector<TEV_ENTITY*> supports{horizontal[{xs[i], ys[j]}], horizontal[{xs[i], ys[j + 1]}],
                                        vertical[{xs[i], ys[j]}], vertical[{xs[i + 1], ys[j]}]};
      TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), xs[i], ys[j], xs[i + 1], ys[j + 1], supports);
      slab->thickness = 0.12;
      slab->deadLoad = static_cast<float>(pick({600.0, 650.0}));
      slab->liveLoad = 200;
      if (std::uniform_int_distribution<int>(0, 19)(random) == 0) slab->constructionType = TEV_SLAB_RIBBED;
      if (std::uniform_int_distribution<int>(0, 3)(random) == 0)
        PointLoad(xs[i] + pick({1.0, 3.0}), ys[j] + pick({1.0, 2.0}));
    }
  for (TEV_BEAM_ENTITY* beam : beams) {
    std::vector<int32_t> sources{0, beam->handle};
    for (int i = 0; i < static_cast<int>(beam->children.size()); ++i)
      if (TEV_ENTITY* child = beam->GetChild(i); child && child->typeCode == TEV_TYPE_SLAB)
        sources.push_back(child->handle);
    std::uniform_int_distribution<size_t> source(0, sources.size() - 1);
    std::uniform_real_distribution<float> value(-9, -1), position(0, 4);
    const int count = std::uniform_int_distribution<int>(0, 4)(random);
    for (int k = 0; k < count; ++k) beam->pointLoads.push_back(Load(position(random), value(random), sources[source(random)]));
  }
  const std::vector<std::vector<TevPointLoad>> before = LoadsOf(beams);

  ShareOverEveryPair(Drawing());
  const std::vector<std::vector<TevPointLoad>> expected = LoadsOf(beams);
  for (size_t k = 0; k < beams.size(); ++k) beams[k]->pointLoads.assign(before[k].begin(), before[k].end());
  TevShareLoadsBetweenBeams(Drawing());
  const std::vector<std::vector<TevPointLoad>> shared = LoadsOf(beams);

  int changed = 0;
  for (size_t k = 0; k < beams.size(); ++k) {
    SCOPED_TRACE(k);
    changed += expected[k].size() != before[k].size() ||
               !std::equal(expected[k].begin(), expected[k].end(), before[k].begin(),
                           [](const TevPointLoad& p, const TevPointLoad& q) { return std::memcmp(&p, &q, sizeof p) == 0; });
    ASSERT_EQ(shared[k].size(), expected[k].size());
    for (size_t m = 0; m < expected[k].size(); ++m)
      EXPECT_EQ(std::memcmp(&shared[k][m], &expected[k][m], sizeof(TevPointLoad)), 0) << m;
  }
  EXPECT_GT(changed, 100) << "the plan shares loads between many beams";
}
