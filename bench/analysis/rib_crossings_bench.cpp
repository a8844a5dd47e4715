// The crossing search of a waffle slab's two rib families (as the load
// and slab stages run it: the index built, then every rib of each family
// asks for its crossings with the other) on a U-shaped floor round a
// court: arms 3 m wide, the U D m across, ribs square to each other on a
// common spacing s. Most pairs of ribs never meet (a rib of one arm and a
// rib of the other): the crossings grow as D / s², the pairs as D² / s².
//
// Two ranges: D = 20 to 160 m at s = 0.5 m, where the crossings double
// with D and the pairs quadruple, and s = 1 m to 0.125 m at D = 40 m.
// Beside the search, the floor: the pair test on exactly the pairs that
// cross, the work no search can do without; and the test of every pair,
// the way it was done before. The goal: the search within 4x of its floor
// at every size and spacing, so that it grows with the crossings as the
// floor does, while every pair grows with the pairs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/rib_crossings.h"
#include "core/geo_intersect.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "elements/slab_rib_axes.h"
#include "model/drawing.h"

namespace {

constexpr double kArm = 3;

struct Floor {
  std::unique_ptr<TevDrawing> drawing = std::make_unique<TevDrawing>();
  TEV_SLAB_ENTITY* slab = nullptr;
  std::vector<TevRibAxis> axes[2];
};

// The U of the size with ribs 0.1 wide every s, the first axes s / 2 from
// the outline's corner.
Floor UFloor(double size, double spacing) {
  TevRegisterElementKinds();
  Floor floor;
  const std::vector<GeoPoint2> outline{{0, 0},        {size, 0},        {size, size}, {size - kArm, size},
                                       {size - kArm, kArm}, {kArm, kArm}, {kArm, size}, {0, size}};
  auto* slab = new TEV_SLAB_ENTITY(floor.drawing.get(), TEV_SLAB_FLOOR);
  slab->AssignHandle();
  floor.drawing->AddEntity(slab);
  slab->AddPoints(static_cast<int>(outline.size()));
  for (int i = 0; i < static_cast<int>(outline.size()); ++i) slab->SetPointXY(i, outline[i].x, outline[i].y);
  slab->ComputeExtents();
  slab->workType = 1;
  slab->constructionType = TEV_SLAB_WAFFLE;
  slab->referenceLines[0] = {0, 1, 0};
  slab->referenceLines[1] = {1, 0, 0};
  auto& r = slab->ribDoubles;
  r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.1;
  r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = spacing / 2 - 0.05;
  r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = spacing - 0.1;
  r[TEV_WAFFLE_H] = 0.3;
  floor.slab = slab;
  floor.axes[0] = TevRibAxes(*slab, 0);
  floor.axes[1] = TevRibAxes(*slab, 1);
  return floor;
}

Floor FloorOf(const benchmark::State& state) {
  return UFloor(static_cast<double>(state.range(0)), static_cast<double>(state.range(1)) / 1000);
}

void Count(benchmark::State& state, const Floor& floor, int64_t crossings) {
  state.counters["crossings"] = static_cast<double>(crossings);
  state.counters["pairs"] = static_cast<double>(floor.axes[0].size() * floor.axes[1].size());
}

void BM_RibCrossingSearch(benchmark::State& state) {
  const Floor floor = FloorOf(state);
  const TEV_SLAB_ENTITY& slab = *floor.slab;
  int64_t crossings = 0;
  std::vector<GeoPoint2> points;
  for (auto _ : state) {
    crossings = 0;
    for (int k = 0; k < 2; ++k) {
      const TevRibCrossings others(floor.axes[1 - k], slab.referenceLines[1 - k], slab.referenceLines[k]);
      for (const TevRibAxis& axis : floor.axes[k]) {
        points.clear();
        others.Along(axis.segment, &points);
        crossings += static_cast<int64_t>(points.size());
      }
    }
    benchmark::DoNotOptimize(points.data());
  }
  Count(state, floor, crossings);
}

// The pairs that cross, found before the clock, tested alone.
void BM_RibCrossingFloor(benchmark::State& state) {
  const Floor floor = FloorOf(state);
  struct Piece {
    const GeoSegment2* segment;
    std::vector<const GeoSegment2*> crossed;
  };
  std::vector<Piece> pieces;
  for (int k = 0; k < 2; ++k)
    for (const TevRibAxis& axis : floor.axes[k]) {
      Piece piece{&axis.segment, {}};
      for (const TevRibAxis& other : floor.axes[1 - k]) {
        GeoPoint2 p;
        if (GeoCrossSegments(axis.segment, other.segment, &p)) piece.crossed.push_back(&other.segment);
      }
      pieces.push_back(std::move(piece));
    }
  int64_t crossings = 0;
  std::vector<GeoPoint2> points;
  for (auto _ : state) {
    crossings = 0;
    for (const Piece& piece : pieces) {
      points.clear();
      for (const GeoSegment2* other : piece.crossed) {
        GeoPoint2 p;
        if (GeoCrossSegments(*piece.segment, *other, &p)) points.push_back(p);
      }
      crossings += static_cast<int64_t>(points.size());
    }
    benchmark::DoNotOptimize(points.data());
  }
  Count(state, floor, crossings);
}

void BM_RibCrossingEveryPair(benchmark::State& state) {
  const Floor floor = FloorOf(state);
  int64_t crossings = 0;
  std::vector<GeoPoint2> points;
  for (auto _ : state) {
    crossings = 0;
    for (int k = 0; k < 2; ++k)
      for (const TevRibAxis& axis : floor.axes[k]) {
        points.clear();
        for (const TevRibAxis& other : floor.axes[1 - k]) {
          GeoPoint2 p;
          if (GeoCrossSegments(axis.segment, other.segment, &p)) points.push_back(p);
        }
        crossings += static_cast<int64_t>(points.size());
      }
    benchmark::DoNotOptimize(points.data());
  }
  Count(state, floor, crossings);
}

// {D in m, s in mm}.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t size : {20, 40, 80, 160}) b->Args({size, 500});
  for (int64_t spacing : {1000, 250, 125}) b->Args({40, spacing});
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_RibCrossingSearch)->Apply(Sizes);
BENCHMARK(BM_RibCrossingFloor)->Apply(Sizes);
BENCHMARK(BM_RibCrossingEveryPair)->Apply(Sizes);
