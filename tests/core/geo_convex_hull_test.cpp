// The hull must come out exactly as the plain gift wrap gives it: the same
// vertices in the same order from the same start, collinear boundary points
// kept as the wrap keeps them, and the rest of the array in the same order.
// The plain wrap lives here only, as the reference.
#include "core/geo_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "core/geo_tolerance.h"

namespace {

using HullPoints = std::vector<GeoPoint2>;

// ---- the reference: the quadratic gift wrap ----------------------------------

constexpr double kFar = 1.7e200;

// Indices rather than points, so that ReferenceHull can pass over exactly these entries and still
// treat their copies as ordinary points.
struct Extremes {
  int rightmost, lowest, leftmost, topmost;
};

// Ties are broken so that rightmost and leftmost take the higher point, lowest and topmost the one
// further right. On a unit square (1, 1) is then both rightmost and topmost, and ReferenceHull
// makes no quadrilateral.
Extremes FindExtremes(const GeoPoint2* points, int count) {
  Extremes e{0, 0, 0, 0};
  // Each seed is far worse than a real coordinate, so the first point replaces all four.
  GeoPoint2 right{-kFar, -kFar}, low{-kFar, kFar}, left{kFar, -kFar}, top{-kFar, -kFar};
  for (int i = 0; i < count; ++i) {
    const GeoPoint2& p = points[i];
    if (GeoTolAbove(p.x, right.x) || (GeoTolEqual(p.x, right.x) && GeoTolAbove(p.y, right.y))) {
      right = p;
      e.rightmost = i;
    }
    if (GeoTolBelow(p.y, low.y) || (GeoTolEqual(p.y, low.y) && GeoTolAbove(p.x, low.x))) {
      low = p;
      e.lowest = i;
    }
    if (GeoTolBelow(p.x, left.x) || (GeoTolEqual(p.x, left.x) && GeoTolAbove(p.y, left.y))) {
      left = p;
      e.leftmost = i;
    }
    if (GeoTolAbove(p.y, top.y) || (GeoTolEqual(p.y, top.y) && GeoTolAbove(p.x, top.x))) {
      top = p;
      e.topmost = i;
    }
  }
  return e;
}

// Wraps counter-clockwise from c[0], which must already be the lowest point. Entries before k are
// hull vertices in order, the rest are still open; each round swaps the next vertex into c[k].
// Returns the number of vertices.
int GiftWrap(std::vector<GeoPoint2>& c) {
  int m = static_cast<int>(c.size());
  int k = 1;
  double previous = 0.0;
  while (k < m) {
    const GeoPoint2 current = c[k - 1];
    int best = -1;
    double bestAngle = 360.0;
    double bestDistance = kFar;
    // From the second vertex on, the start competes as well. If no other point beats it, the hull
    // is closed.
    if (k > 1) {
      GeoPseudoDegrees(current, c[0], &bestAngle, &bestDistance);
      // A way back to the start that points along +x, or below the last edge's angle, lies beyond
      // the full turn. On a unit square begun at (1, 0), the last vertex (0, 0) sees the start at
      // angle 0, which becomes 360 and so does not count as turning back.
      if (GeoIsZero(bestAngle) || GeoTolBelow(bestAngle, previous)) bestAngle += 360.0;
      best = 0;
    }
    for (int j = k; j < m; ++j) {
      // A copy of the current vertex has no direction. It is never chosen from here and stays
      // among the open points.
      if (GeoPointsEqual2(c[j], current)) continue;
      double angle = 0.0;
      double distance = 0.0;
      GeoPseudoDegrees(current, c[j], &angle, &distance);
      // Once the wrap has left the start, +x means the end of the turn, not its beginning.
      if (k > 1 && GeoIsZero(angle)) angle = 360.0;
      // Edge angles may not fall along a convex hull. An equal angle is let through, so that
      // further points on the same edge can follow.
      if (GeoTolBelow(angle, previous)) continue;
      // Of points in the same direction the nearest wins, so points along an edge are taken one by
      // one in walking order and kept as vertices.
      if (GeoTolBelow(angle, bestAngle) ||
          (GeoTolEqual(angle, bestAngle) && GeoTolBelow(distance, bestDistance))) {
        best = j;
        bestAngle = angle;
        bestDistance = distance;
      }
    }
    // 0 means that the start closed the hull, -1 that all open points are copies of the first one.
    if (best <= 0) break;
    // The displaced point moves to the place the vertex came from. These swaps fix the order of
    // the points left over, which the comparison checks too.
    std::swap(c[k], c[best]);
    previous = bestAngle;
    ++k;
  }
  return k;
}

// Rewrites points in place: first the hull, then the points dropped early, then what the wrap left
// over. On refusal neither the array nor hullCount is touched.
int ReferenceHull(GeoPoint2* points, int count, int* hullCount) {
  if (!points || count < 3) return GEO_ERR_HULL_POINTS;
  std::vector<GeoPoint2> candidates;
  std::vector<GeoPoint2> interior;
  Extremes e = FindExtremes(points, count);
  const GeoPoint2& right = points[e.rightmost];
  const GeoPoint2& low = points[e.lowest];
  const GeoPoint2& left = points[e.leftmost];
  const GeoPoint2& top = points[e.topmost];
  // Neighbouring extremes must differ, or the four points enclose no proper quadrilateral and
  // every point goes to the wrap.
  bool quadrilateral = !GeoPointsEqual2(right, top) && !GeoPointsEqual2(right, low) &&
                       !GeoPointsEqual2(top, left) && !GeoPointsEqual2(low, left);
  if (quadrilateral) {
    // Counter-clockwise from the lowest point, which thereby becomes candidates[0], the start
    // GiftWrap needs.
    const GeoPoint2 quad[4] = {low, right, top, left};
    // Declared outside the loop, so GeoPointInPolygon is handed the same variable for every point.
    int quadStart = 0;
    candidates.assign(quad, quad + 4);
    for (int i = 0; i < count; ++i) {
      // The four corners are already candidates; testing them again would store them twice.
      if (i == e.lowest || i == e.rightmost || i == e.topmost || i == e.leftmost) continue;
      if (GeoPointInPolygon(points[i], quad, 4, &quadStart)) interior.push_back(points[i]);
      else candidates.push_back(points[i]);
    }
  } else {
    // Without a quadrilateral the lowest point still has to come first; the others keep their
    // input order.
    candidates.push_back(low);
    for (int i = 0; i < count; ++i) {
      if (i != e.lowest) candidates.push_back(points[i]);
    }
  }
  int k = GiftWrap(candidates);
  // Right, low, left and top refer into this array, so it may be overwritten only now that they
  // are no longer needed. Candidates and interior hold copies and together have exactly count
  // entries.
  GeoPoint2* out = std::copy(candidates.begin(), candidates.begin() + k, points);
  out = std::copy(interior.begin(), interior.end(), out);
  std::copy(candidates.begin() + k, candidates.end(), out);
  *hullCount = k;
  return GEO_OK;
}

// ---- comparison ---------------------------------------------------------------

bool SameBits(const GeoPoint2& a, const GeoPoint2& b) {
  return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0;
}

// Runs both hulls on the same points and compares every entry of the array.
void ExpectSameAsGiftWrap(const HullPoints& input) {
  // Both functions reorder their array, so each gets its own copy.
  HullPoints expected = input, actual = input;
  // If both refuse the input and leave these alone they still agree; a count set by one side only
  // shows up.
  int expectedCount = -1, actualCount = -1;
  int n = static_cast<int>(input.size());
  ASSERT_EQ(GeoConvexHull(actual.data(), n, &actualCount),
            ReferenceHull(expected.data(), n, &expectedCount));
  ASSERT_EQ(actualCount, expectedCount);
  for (int i = 0; i < n; ++i) {
    ASSERT_TRUE(SameBits(actual[i], expected[i]))
        << "entry " << i << " of " << n << " (hull " << expectedCount << "): (" << actual[i].x
        << ", " << actual[i].y << ") instead of (" << expected[i].x << ", " << expected[i].y << ")";
  }
}

// The generator is passed in so that the seed decides the points. Sets that ignore it are the same
// for each seed.
struct SetCase {
  const char* name;
  std::function<HullPoints(std::mt19937&)> make;
};

HullPoints Circle(int n, double radius, GeoPoint2 centre, double turn = 0.0) {
  HullPoints p;
  for (int i = 0; i < n; ++i) {
    double a = turn + i * GEO_TWO_PI / n;
    p.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return p;
}

HullPoints Uniform(std::mt19937& random, int n, double low, double high) {
  std::uniform_real_distribution<double> d(low, high);
  HullPoints p;
  // Braced values are evaluated from left to right, so x is drawn before y and a seed gives the
  // same points each time.
  for (int i = 0; i < n; ++i) p.push_back({d(random), d(random)});
  return p;
}

// A small span forces copies and collinear points: a span of 2 has 25 positions, so 400 points
// repeat most of them many times.
HullPoints Integers(std::mt19937& random, int n, int span) {
  std::uniform_int_distribution<int> d(-span, span);
  HullPoints p;
  for (int i = 0; i < n; ++i) p.push_back({double(d(random)), double(d(random))});
  return p;
}

HullPoints Line(std::mt19937& random, int n, GeoPoint2 from, GeoPoint2 step, bool shuffled) {
  HullPoints p;
  // Multiplied out from the first point rather than summed, so rounding does not pile up along the
  // line.
  for (int i = 0; i < n; ++i) p.push_back({from.x + i * step.x, from.y + i * step.y});
  if (shuffled) std::shuffle(p.begin(), p.end(), random);
  return p;
}

HullPoints Grid(int columns, int rows, double spacing) {
  HullPoints p;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) p.push_back({i * spacing, j * spacing});
  return p;
}

HullPoints WithCopies(std::mt19937& random, HullPoints p, int copies) {
  // The range is fixed before anything is added, so copies are drawn from the original points. p
  // must not be empty, or size() - 1 wraps round.
  std::uniform_int_distribution<size_t> pick(0, p.size() - 1);
  for (int i = 0; i < copies; ++i) p.push_back(p[pick(random)]);
  std::shuffle(p.begin(), p.end(), random);
  return p;
}

HullPoints Shuffled(std::mt19937& random, HullPoints p) {
  std::shuffle(p.begin(), p.end(), random);
  return p;
}

const SetCase kSets[] = {
    {"uniform cloud", [](std::mt19937& r) { return Uniform(r, 500, -100, 100); }},
    {"small uniform cloud", [](std::mt19937& r) { return Uniform(r, 7, 0, 1); }},
    {"cloud far from the origin", [](std::mt19937& r) { return Uniform(r, 400, 1e5, 1e5 + 50); }},
    {"integer cloud", [](std::mt19937& r) { return Integers(r, 300, 6); }},
    {"dense integer cloud", [](std::mt19937& r) { return Integers(r, 400, 2); }},
    {"cloud with copies", [](std::mt19937& r) { return WithCopies(r, Uniform(r, 60, 0, 10), 60); }},
    {"every point twice", [](std::mt19937& r) {
       HullPoints p = Uniform(r, 40, 0, 10);
       HullPoints twice = p;
       twice.insert(twice.end(), p.begin(), p.end());
       return Shuffled(r, twice);
     }},
    {"one point many times", [](std::mt19937&) { return HullPoints(9, GeoPoint2{2.5, -1}); }},
    {"two points many times", [](std::mt19937& r) {
       HullPoints p(6, GeoPoint2{0, 0});
       p.insert(p.end(), 6, GeoPoint2{3, 1});
       return Shuffled(r, p);
     }},
    {"horizontal line", [](std::mt19937& r) { return Line(r, 40, {-3, 2}, {0.5, 0}, true); }},
    {"vertical line", [](std::mt19937& r) { return Line(r, 40, {1, -7}, {0, 0.25}, true); }},
    {"diagonal line", [](std::mt19937& r) { return Line(r, 50, {0, 0}, {1, 1}, true); }},
    {"steep line in order", [](std::mt19937& r) { return Line(r, 30, {4, 9}, {-0.5, 3}, false); }},
    {"falling line with copies",
     [](std::mt19937& r) { return WithCopies(r, Line(r, 25, {0, 10}, {2, -1}, false), 15); }},
    {"circle", [](std::mt19937&) { return Circle(720, 50, {3, -4}); }},
    {"circle turned", [](std::mt19937& r) { return Shuffled(r, Circle(1000, 1e3, {0, 0}, 0.1234)); }},
    {"large circle far out", [](std::mt19937&) { return Circle(2000, 1e4, {1e6, 2e6}, 0.7); }},
    {"circle with its inside",
     [](std::mt19937& r) {
       HullPoints p = Circle(300, 10, {0, 0}, 0.3);
       HullPoints inside = Uniform(r, 300, -7, 7);
       p.insert(p.end(), inside.begin(), inside.end());
       return Shuffled(r, p);
     }},
    {"circle of integer points",
     [](std::mt19937& r) {
       HullPoints p;
       // Rounding puts many of the 500 points on the same position and leaves short straight runs
       // along the rim.
       for (GeoPoint2 q : Circle(500, 40, {0, 0}, 0.05)) p.push_back({std::round(q.x), std::round(q.y)});
       return Shuffled(r, p);
     }},
    {"grid in order", [](std::mt19937&) { return Grid(20, 15, 1); }},
    {"grid shuffled", [](std::mt19937& r) { return Shuffled(r, Grid(12, 12, 0.5)); }},
    {"grid of one row pair", [](std::mt19937& r) { return Shuffled(r, Grid(30, 2, 3)); }},
    {"grid with copies", [](std::mt19937& r) { return WithCopies(r, Grid(8, 9, 2), 40); }},
    {"square with points on its edges",
     [](std::mt19937& r) {
       HullPoints p;
       // Each corner is produced twice, once by each of the two edges that meet there, so the set
       // has copies as well as collinear points.
       for (int i = 0; i <= 10; ++i) {
         p.push_back({double(i), 0});
         p.push_back({double(i), 10});
         p.push_back({0, double(i)});
         p.push_back({10, double(i)});
       }
       return Shuffled(r, p);
     }},
    {"triangle with points on its edges",
     [](std::mt19937& r) {
       HullPoints p;
       for (int i = 0; i <= 12; ++i) {
         p.push_back({double(i), 0});
         p.push_back({12.0 - i, double(i)});
         p.push_back({0, double(i)});
       }
       return Shuffled(r, p);
     }},
    {"thin sliver", [](std::mt19937& r) {
       HullPoints p = Line(r, 60, {0, 0}, {1, 0.5}, true);
       // One unit below the line point (30, 15), which makes the hull a very flat triangle with
       // many points on its long side.
       p.push_back({30, 14});
       return Shuffled(r, p);
     }},
};

TEST(GeoConvexHullSameAsGiftWrapTest, PointSets) {
  for (const SetCase& c : kSets) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      // A fresh generator for each set and seed, so a failure depends only on the pair named in
      // the trace.
      std::mt19937 random(seed);
      ExpectSameAsGiftWrap(c.make(random));
      // A failed ASSERT leaves only ExpectSameAsGiftWrap, so the loop has to stop itself.
      if (HasFatalFailure()) return;
    }
  }
}

// Many small random sets reach the corner cases: few points, several on one
// line through the start, extremes that coincide.
TEST(GeoConvexHullSameAsGiftWrapTest, ManySmallIntegerSets) {
  std::mt19937 random(77);
  // Three is the smallest count the hull accepts.
  std::uniform_int_distribution<int> size(3, 12);
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE(round);
    ExpectSameAsGiftWrap(Integers(random, size(random), 2));
    if (HasFatalFailure()) return;
  }
}

// Coordinates a little apart, within and just beyond the tolerance of
// point equality.
TEST(GeoConvexHullSameAsGiftWrapTest, NearlyEqualPoints) {
  const double offsets[] = {0.0, 5e-8, 1e-7, 3e-7, 1e-6};
  for (double offset : offsets) {
    SCOPED_TRACE(offset);
    // The same seed for each offset gives the same 40 points in the same shuffle, so the offset
    // alone differs between rounds.
    std::mt19937 random(5);
    HullPoints p = Uniform(random, 40, 0, 10);
    // Taken before the loop, since p grows while its first 40 points are read; every third one
    // gets a shifted twin.
    size_t base = p.size();
    for (size_t i = 0; i < base; i += 3) p.push_back({p[i].x + offset, p[i].y - offset});
    ExpectSameAsGiftWrap(Shuffled(random, p));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
