// The convex hull of a point set (declared in geo_polygon.h).
//
// The hull is the gift wrap described there: from the lowest point, each
// step takes the candidate with the smallest pseudo-direction not below the
// previous edge's, the nearest on ties, in the order the candidates stand
// in the array. Scanning every candidate at every step costs n times h, so
// each step looks only at the candidates that can matter, and otherwise
// follows the plain wrap step by step, swaps included:
//
// The candidates are sorted by their polar angle round a point o strictly
// inside the hull, and the exact hull vertices among them are marked. From
// the current vertex v a step scans the candidates in that polar order. Once
// it passes an exact hull vertex q with o on the left of v->q, every point
// further round lies on the left of v->q as well, so its direction from v
// is above q's. When q's direction is clearly above the smallest seen so
// far (by many tolerances), nothing further round can win or change which
// one wins, and the scan stops. The candidates seen are then weighed in
// their array order exactly as the plain wrap weighs them.
//
// A set without three clearly non-collinear points has no such o; its steps
// then scan every remaining candidate, as the plain wrap does.
#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <utility>
#include <vector>

#include "core/geo_polygon.h"
#include "core/geo_tolerance.h"

namespace {

constexpr double kFar = 1.7e200;
// A direction this far above the smallest one is out of reach of every
// tolerance comparison of a step: 64 times the widest tolerance of a
// pseudo-direction (which can reach 720 when the start counts as 360 more).
const double kClearlyAbove = 64.0 * GeoTol(720.0);

struct Extremes {
  int rightmost, lowest, leftmost, topmost;
};

Extremes FindExtremes(const GeoPoint2* points, int count) {
  Extremes e{0, 0, 0, 0};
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

double Cross(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether p lies inside the quadrilateral of the extremes as
// GeoPointInPolygon tells. Points far from its edges are told by their
// sides alone; the point test itself decides the rest.
class QuadTest {
 public:
  explicit QuadTest(const GeoPoint2 (&quad)[4]) : quad_(quad) {
    double extent = 0.0;
    for (const GeoPoint2& q : quad) extent = std::max({extent, std::fabs(q.x), std::fabs(q.y)});
    margin_ = 1e-5 * (1.0 + extent);
    for (int i = 0; i < 4; ++i) {
      const GeoPoint2& a = quad[i];
      const GeoPoint2& b = quad[(i + 1) % 4];
      length_[i] = std::hypot(b.x - a.x, b.y - a.y);
      // Only a clearly convex, counter-clockwise quadrilateral is told by sides.
      if (Cross(a, b, quad[(i + 2) % 4]) <= margin_ * length_[i]) convex_ = false;
    }
  }

  bool Inside(const GeoPoint2& p) {
    if (convex_) {
      bool inside = true;
      for (int i = 0; i < 4; ++i) {
        double side = Cross(quad_[i], quad_[(i + 1) % 4], p);
        if (side < -margin_ * length_[i]) return false;
        if (side <= margin_ * length_[i]) inside = false;
      }
      if (inside) return true;
    }
    return GeoPointInPolygon(p, quad_, 4, &start_) != 0;
  }

 private:
  const GeoPoint2* quad_;
  double length_[4] = {};
  double margin_ = 0.0;
  bool convex_ = true;
  int start_ = 0;
};

// The wrap over the candidates c (the start first). pos and at follow the
// plain wrap's swaps: at[position] is a candidate's index in c, pos the
// reverse.
class HullWalk {
 public:
  explicit HullWalk(const std::vector<GeoPoint2>& c) : c_(c), m_(static_cast<int>(c.size())) {
    at_.resize(m_);
    std::iota(at_.begin(), at_.end(), 0);
    pos_ = at_;
    if (FindCentre()) SortRound();
  }

  // Walks the hull; returns its vertex count. at() then gives the order.
  int Walk() {
    int k = 1;
    previous_ = 0.0;
    while (k < m_) {
      int best = Step(k);
      if (best <= 0) break;
      Swap(k, best);
      ++k;
    }
    return k;
  }

  const std::vector<int>& At() const { return at_; }

 private:
  // A point strictly inside the hull: the centre of the start, the
  // candidate farthest from it and the one farthest from their line.
  bool FindCentre() {
    const GeoPoint2& a = c_[0];
    int far = 0;
    double farthest = 0.0;
    for (int i = 1; i < m_; ++i) {
      double d = std::hypot(c_[i].x - a.x, c_[i].y - a.y);
      if (d > farthest) farthest = d, far = i;
    }
    int side = 0;
    double widest = 0.0;
    for (int i = 1; i < m_; ++i) {
      double w = std::fabs(Cross(a, c_[far], c_[i]));
      if (w > widest) widest = w, side = i;
    }
    if (far == 0 || side == 0 || widest <= 1e-9 * farthest * farthest) return false;
    centre_ = {(a.x + c_[far].x + c_[side].x) / 3.0, (a.y + c_[far].y + c_[side].y) / 3.0};
    return true;
  }

  // The candidates by polar angle round the centre (nearer first on one
  // ray), and the exact hull vertices among them by Graham's scan from the
  // lowest, rightmost candidate.
  void SortRound() {
    std::vector<double> angle(m_), distance(m_);
    for (int i = 0; i < m_; ++i) {
      double dx = c_[i].x - centre_.x, dy = c_[i].y - centre_.y;
      angle[i] = std::atan2(dy, dx);
      distance[i] = dx * dx + dy * dy;
    }
    round_.resize(m_);
    std::iota(round_.begin(), round_.end(), 0);
    std::sort(round_.begin(), round_.end(), [&](int a, int b) {
      return angle[a] != angle[b] ? angle[a] < angle[b] : distance[a] < distance[b];
    });
    rank_.resize(m_);
    for (int r = 0; r < m_; ++r) rank_[round_[r]] = r;

    int low = 0;
    for (int i = 1; i < m_; ++i) {
      if (c_[i].y < c_[low].y || (c_[i].y == c_[low].y && c_[i].x > c_[low].x)) low = i;
    }
    std::vector<int> stack{low};
    for (int step = 1; step <= m_; ++step) {
      int i = round_[(rank_[low] + step) % m_];
      while (stack.size() >= 2 && Cross(c_[stack[stack.size() - 2]], c_[stack.back()], c_[i]) <= 0.0)
        stack.pop_back();
      if (i != low) stack.push_back(i);
    }
    onHull_.assign(m_, false);
    for (int i : stack) onHull_[i] = true;
  }

  void Swap(int k, int best) {
    std::swap(at_[k], at_[best]);
    pos_[at_[k]] = k;
    pos_[at_[best]] = best;
  }

  // The direction from the current vertex as the wrap weighs it.
  double Direction(int k, const GeoPoint2& current, const GeoPoint2& p, double* distance) const {
    double angle = 0.0;
    GeoPseudoDegrees(current, p, &angle, distance);
    if (k > 1 && GeoIsZero(angle)) angle = 360.0;
    return angle;
  }

  // The position the plain wrap would take at step k (0: back at the
  // start, -1: none).
  int Step(int k) {
    const GeoPoint2 current = c_[at_[k - 1]];
    int best = -1;
    double bestAngle = 360.0;
    double bestDistance = kFar;
    if (k > 1) {
      GeoPseudoDegrees(current, c_[at_[0]], &bestAngle, &bestDistance);
      if (GeoIsZero(bestAngle) || GeoTolBelow(bestAngle, previous_)) bestAngle += 360.0;
      best = 0;
    }
    Gather(k, current, bestAngle);
    for (int j : seen_) {
      if (GeoPointsEqual2(c_[at_[j]], current)) continue;
      double distance = 0.0;
      double angle = Direction(k, current, c_[at_[j]], &distance);
      if (GeoTolBelow(angle, previous_)) continue;
      if (GeoTolBelow(angle, bestAngle) ||
          (GeoTolEqual(angle, bestAngle) && GeoTolBelow(distance, bestDistance))) {
        best = j;
        bestAngle = angle;
        bestDistance = distance;
      }
    }
    if (best > 0) previous_ = bestAngle;
    return best;
  }

  // seen_: the positions from k on that can matter at this step, in array
  // order.
  void Gather(int k, const GeoPoint2& current, double smallest) {
    seen_.clear();
    if (round_.empty()) {
      for (int j = k; j < m_; ++j) seen_.push_back(j);
      return;
    }
    int from = rank_[at_[k - 1]];
    for (int step = 1; step < m_; ++step) {
      int i = round_[(from + step) % m_];
      const GeoPoint2& p = c_[i];
      if (pos_[i] < k || GeoPointsEqual2(p, current)) continue;
      seen_.push_back(pos_[i]);
      double distance = 0.0;
      double angle = Direction(k, current, p, &distance);
      if (GeoTolBelow(angle, previous_)) continue;
      smallest = std::min(smallest, angle);
      if (onHull_[i] && angle > smallest + kClearlyAbove && CentreOnTheLeft(current, p)) break;
    }
    std::sort(seen_.begin(), seen_.end());
  }

  bool CentreOnTheLeft(const GeoPoint2& v, const GeoPoint2& q) const {
    double reach = std::hypot(q.x - v.x, q.y - v.y) * std::hypot(centre_.x - v.x, centre_.y - v.y);
    return Cross(v, q, centre_) > 1e-9 * reach;
  }

  const std::vector<GeoPoint2>& c_;
  int m_;
  std::vector<int> at_, pos_;
  GeoPoint2 centre_{0.0, 0.0};
  std::vector<int> round_, rank_;  // polar order round the centre, empty without one
  std::vector<bool> onHull_;
  std::vector<int> seen_;
  double previous_ = 0.0;
};

}  // namespace

int GeoConvexHull(GeoPoint2* points, int count, int* hullCount) {
  if (!points || count < 3) return GEO_ERR_HULL_POINTS;
  try {
    std::vector<GeoPoint2> candidates;
    std::vector<GeoPoint2> interior;
    candidates.reserve(count);
    Extremes e = FindExtremes(points, count);
    const GeoPoint2& right = points[e.rightmost];
    const GeoPoint2& low = points[e.lowest];
    const GeoPoint2& left = points[e.leftmost];
    const GeoPoint2& top = points[e.topmost];
    bool quadrilateral = !GeoPointsEqual2(right, top) && !GeoPointsEqual2(right, low) &&
                         !GeoPointsEqual2(top, left) && !GeoPointsEqual2(low, left);
    if (quadrilateral) {
      // Points inside the quadrilateral of the extremes cannot be on the
      // hull; they are set aside before the wrap.
      const GeoPoint2 quad[4] = {low, right, top, left};
      QuadTest inQuad(quad);
      candidates.assign(quad, quad + 4);
      for (int i = 0; i < count; ++i) {
        if (i == e.lowest || i == e.rightmost || i == e.topmost || i == e.leftmost) continue;
        if (inQuad.Inside(points[i])) interior.push_back(points[i]);
        else candidates.push_back(points[i]);
      }
    } else {
      candidates.push_back(low);
      for (int i = 0; i < count; ++i) {
        if (i != e.lowest) candidates.push_back(points[i]);
      }
    }
    HullWalk walk(candidates);
    int k = walk.Walk();
    const std::vector<int>& order = walk.At();
    GeoPoint2* out = points;
    for (int j = 0; j < k; ++j) *out++ = candidates[order[j]];
    out = std::copy(interior.begin(), interior.end(), out);
    for (size_t j = k; j < order.size(); ++j) *out++ = candidates[order[j]];
    *hullCount = k;
    return GEO_OK;
  } catch (const std::bad_alloc&) {
    return GEO_ERR_NO_MEMORY;
  }
}
