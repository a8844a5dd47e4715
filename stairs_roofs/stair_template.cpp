/*
 * Builds a stair outline from the stored dimensions: each type gives its sides as vectors between
 * neighbouring corners, with its edges, kinds and flights listed by corner or edge number. The
 * vectors are then walked from the chosen reference corner, which puts that corner at the origin.
 * Mirroring only changes signs, so the corner numbers stay valid for the edges in every variant.
 */
#include "stairs_roofs/stair_template.h"

#include "model/general_settings.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"

TevStairTemplate TevStairTemplateOf(TevByteView settings, int type, int choice, bool mirrorX, bool mirrorY) {
  using S = TevStairSettings;
  auto dim = [&](int i) { return settings.Double(S::TypeDimensions + 8 * i); };
  TevStairTemplate t;
  std::vector<GeoPoint2> vectors;
  double d = 0;
  if (type == TEV_STAIR_STRAIGHT) {
    double W = dim(0), L = dim(1);
    d = dim(TEV_STAIR_DIM_STRAIGHT_STORY_LANDING);
    vectors = {{W, 0}, {0, L}, {-W, 0}, {0, -L}};
    t.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    t.kinds = {TEV_STAIR_EDGE_START, TEV_STAIR_EDGE_SIDE, TEV_STAIR_EDGE_END, TEV_STAIR_EDGE_OTHER_SIDE};
    t.flights = {0, 0, 0, 0};
    t.referenceCorners = {0, 1, 2, 3};
  } else if (type == TEV_STAIR_WINDERS || type == TEV_STAIR_LANDING) {
    int base = type == TEV_STAIR_WINDERS ? TEV_STAIR_DIM_WINDERS_WIDTH : TEV_STAIR_DIM_LANDING_WIDTH;
    double W = dim(base), L = dim(base + 1), v = dim(base + 2), u = dim(base + 3);
    d = dim(type == TEV_STAIR_WINDERS ? TEV_STAIR_DIM_WINDERS_STORY_LANDING : TEV_STAIR_DIM_LANDING_STORY_LANDING);
    // With corner 0 at the origin the walk gives (W, 0), (W, L), (W+u, L), (W+u, 0), (2W+u, 0) and
    // so on: two flights W wide with a well of width u between them, and a turn v deep beyond
    // them.
    vectors = {{W, 0}, {0, L}, {u, 0}, {0, -L}, {W, 0}, {0, L}, {0, v}, {-(2 * W + u), 0}, {0, -v}, {0, -L}};
    for (int i = 0; i < 10; ++i) t.edges.push_back({i, (i + 1) % 10});
    t.edges.push_back({2, 9});
    t.edges.push_back({6, 3});
    constexpr int F = TEV_STAIR_FLIGHT_TURN, N = TEV_STAIR_FLIGHT_LANDING;
    if (type == TEV_STAIR_WINDERS) {
      t.kinds = {100, 101, 101, 103, 102, 101, 103, 103, 103, 103, 102, 100};
      t.flights = {0, 0, F, 1, 1, 1, F, F, F, 0, 0, 1};
    } else {
      t.kinds = {100, 101, 120, 103, 102, 101, 120, 120, 120, 103, 102, 100};
      t.flights = {0, 0, N, 1, 1, 1, N, N, N, 0, 0, 1};
    }
    t.referenceCorners = {0, 5, 7, 8};
  } else {
    return t;
  }
  if (mirrorX)
    for (GeoPoint2& v : vectors) v.y = -v.y;
  int n = static_cast<int>(vectors.size());
  int count = static_cast<int>(t.referenceCorners.size());
  // Wraps negative choices too: with four corners, -1 gives 3 and 5 gives 1.
  int pick = ((choice % count) + count) % count;
  int k = t.referenceCorners[pick];
  t.corners.assign(n, {0, 0});
  // Takes n - 1 steps, since the last side only leads back to corner k, already at zero.
  for (int step = 0, i = k; step < n - 1; ++step, i = (i + 1) % n)
    t.corners[(i + 1) % n] = {t.corners[i].x + vectors[i].x, t.corners[i].y + vectors[i].y};
  if (settings.Flag(S::StoryLanding) && pick < 2)
    for (GeoPoint2& c : t.corners) c.y += mirrorX ? -d : d;
  if (mirrorY)
    for (GeoPoint2& c : t.corners) c.x = -c.x;
  return t;
}
