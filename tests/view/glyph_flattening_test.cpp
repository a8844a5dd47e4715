// Glyph contours cut into chords: every point of a quadratic or cubic piece
// lies within the tolerance of the lines, the lines end on the pieces and
// close the contour, placed as the caller places the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/glyph_flattening.h"

namespace {

struct Segment {
  GeoPoint2 p1, p2;
};

double DistanceToSegment(const GeoPoint2& p, const Segment& s) {
  double dx = s.p2.x - s.p1.x, dy = s.p2.y - s.p1.y, squared = dx * dx + dy * dy;
  double t = squared > 0 ? std::clamp(((p.x - s.p1.x) * dx + (p.y - s.p1.y) * dy) / squared, 0.0, 1.0) : 0;
  return std::hypot(p.x - s.p1.x - t * dx, p.y - s.p1.y - t * dy);
}

double DistanceToLines(const GeoPoint2& p, const std::vector<Segment>& lines) {
  double nearest = INFINITY;
  for (const Segment& s : lines) nearest = std::min(nearest, DistanceToSegment(p, s));
  return nearest;
}

// Points along the Bézier piece of the given points, by its definition.
std::vector<GeoPoint2> Sampled(const std::vector<GeoPoint2>& p) {
  std::vector<GeoPoint2> points;
  for (int k = 0; k <= 2000; ++k) {
    double t = k / 2000.0, s = 1 - t;
    std::vector<double> w = p.size() == 3 ? std::vector<double>{s * s, 2 * s * t, t * t}
                                          : std::vector<double>{s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    GeoPoint2 q{0, 0};
    for (size_t i = 0; i < p.size(); ++i) q.x += w[i] * p[i].x, q.y += w[i] * p[i].y;
    points.push_back(q);
  }
  return points;
}

TEST(GlyphFlattening, ChordsStayWithinTheToleranceOfEachPieceAndEndOnIt) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2> piece;  // start, control points, end; the contour closes with a line
    double tolerance;
  };
  const Case cases[] = {
      {"a shallow quadratic", {{0, 0}, {50, 4}, {100, 0}}, 0.5},
      {"a sharp quadratic", {{0, 0}, {50, 400}, {100, 0}}, 0.5},
      {"a quarter round as a cubic", {{100, 0}, {100, 55.23}, {55.23, 100}, {0, 100}}, 0.1},
      {"an S cubic", {{0, 0}, {120, 0}, {-20, 100}, {100, 100}}, 0.05},
      {"a looping cubic", {{0, 0}, {200, 100}, {-100, 100}, {100, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevOutlineContour contour;
    for (size_t i = 0; i + 1 < c.piece.size(); ++i) contour.push_back({c.piece[i].x, c.piece[i].y, i > 0});
    contour.push_back({c.piece.back().x, c.piece.back().y});
    // Placed three times as large and moved: the tolerance holds where
    // the lines land.
    auto place = [](const TevOutlinePoint& p) { return GeoPoint2{3 * p.x + 7, 3 * p.y - 2}; };
    std::vector<Segment> lines;
    TevFlattenContour(contour, place, c.tolerance, [&](const GeoPoint2& a, const GeoPoint2& b) { lines.push_back({a, b}); });
    ASSERT_GE(lines.size(), 2u);
    std::vector<GeoPoint2> placed;
    for (const GeoPoint2& p : c.piece) placed.push_back({3 * p.x + 7, 3 * p.y - 2});
    std::vector<GeoPoint2> curve = Sampled(placed);
    double farthest = 0;
    for (const GeoPoint2& p : curve) farthest = std::max(farthest, DistanceToLines(p, lines));
    EXPECT_LE(farthest, c.tolerance * (1 + 1e-9)) << "a point of the curve strays from the lines";
    std::vector<Segment> sampled{{placed.back(), placed.front()}};  // the closing line
    for (size_t k = 1; k < curve.size(); ++k) sampled.push_back({curve[k - 1], curve[k]});
    for (const Segment& s : lines) {
      EXPECT_LE(DistanceToLines(s.p1, sampled), c.tolerance / 20) << "a line starts off the contour";
      EXPECT_LE(DistanceToLines(s.p2, sampled), c.tolerance / 20) << "a line ends off the contour";
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      const GeoPoint2& next = lines[(i + 1) % lines.size()].p1;
      EXPECT_TRUE(lines[i].p2.x == next.x && lines[i].p2.y == next.y) << "line " << i << " does not lead on";
    }
  }
}

}  // namespace
