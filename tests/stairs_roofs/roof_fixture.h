#pragma once
// Roofs built from footprints given as corner lists, and their faces read
// back in plan.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/drawing.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_generation.h"

inline const double kTan30 = std::tan(30 * 3.14159265358979323846 / 180);

// Edges from consecutive corners (the last back to the first), all of one
// slope, generated with the overhang.
inline std::vector<TevRoofEdge> RoofOver(const std::vector<GeoPoint2>& corners, double slope, double offset = 0) {
  std::vector<TevRoofEdge> edges;
  for (size_t i = 0; i < corners.size(); ++i)
    edges.push_back(TevMakeRoofEdge({corners[i], corners[(i + 1) % corners.size()]}, slope));
  TevGenerateRoof(edges, offset, nullptr);
  return edges;
}

inline TEV_ROOF_ENTITY* RoofEntityOver(TevDrawing* drawing, const std::vector<GeoPoint2>& corners, double slope) {
  auto* roof = new TEV_ROOF_ENTITY(drawing);
  for (size_t i = 0; i < corners.size(); ++i) {
    const GeoPoint2& a = corners[i];
    const GeoPoint2& b = corners[(i + 1) % corners.size()];
    roof->AddEdge(a.x, a.y, b.x, b.y, slope);
  }
  roof->Generate();
  return roof;
}

inline std::vector<GeoPoint2> Rectangle10x6() { return {{0, 0}, {10, 0}, {10, 6}, {0, 6}}; }

inline std::vector<GeoPoint2> LShape() { return {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}; }

inline void ExpectRing(const TevRoofEdge& edge, const std::vector<GeoPoint3>& expected) {
  std::vector<GeoPoint3> ring;
  ASSERT_TRUE(TevRoofFaceRing(edge, &ring));
  ASSERT_EQ(ring.size(), expected.size());
  for (size_t k = 0; k < ring.size(); ++k) {
    SCOPED_TRACE("ring point " + std::to_string(k));
    EXPECT_NEAR(ring[k].x, expected[k].x, 1e-9);
    EXPECT_NEAR(ring[k].y, expected[k].y, 1e-9);
    EXPECT_NEAR(ring[k].z, expected[k].z, 1e-9);
  }
}

// Whether a visible line of any edge runs between the two plan points,
// either way.
inline bool ShowsInPlan(const std::vector<TevRoofEdge>& edges, GeoPoint2 a, GeoPoint2 b) {
  auto at = [](const GeoPoint3& p, GeoPoint2 q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; };
  for (const TevRoofEdge& e : edges)
    for (const TevRoofLine& l : e.lines)
      if (l.visible && ((at(l.start, a) && at(l.end, b)) || (at(l.start, b) && at(l.end, a)))) return true;
  return false;
}
