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
// tolerance comparison of a step: 16 times the widest tolerance of a
// pseudo-direction (which can reach 720 when the start counts as 360 more).
const double kClearlyAbove = 16.0 * GeoTol(720.0);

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

// A direction that grows with the true angle of (dx, dy) over the whole
// turn, from -2 to 2, without trigonometry; exact on the axes.
double PolarKey(double dx, double dy) {
  double sum = std::fabs(dx) + std::fabs(dy);
  if (sum == 0.0) return -3.0;
  double t = dx / sum;  // from 1 (east) to -1 (west)
  return dy >= 0.0 ? 1.0 - t : t - 1.0;
}

// The wrap over the candidates c (the start first). The candidates are
// numbered by their rank in polar order round a centre (in their own order
// without one) and their points kept in that order in a scratch array of
// the caller; at and pos follow the plain wrap's swaps: at[position] is the
// rank of the candidate there, pos the reverse.
class HullWalk {
 public:
  HullWalk(const std::vector<GeoPoint2>& c, GeoPoint2* scratch)
      : m_(static_cast<int>(c.size())), point_(scratch) {
    bool round = FindCentre(c);
    SortRound(c, round);
    if (round) MarkHull();
  }

  // Walks the hull; returns its vertex count.
  int Walk() {
    int k = 1;
    previous_ = 0.0;
    current_ = point_[at_[0]];
    while (k < m_) {
      int best = Step(k);
      if (best <= 0) break;
      Swap(k, best);
      ++k;
    }
    return k;
  }

  // The index in c of the candidate at a position of the array.
  int At(int position) const { return round_[at_[position]].index; }

 private:
  struct Polar {
    double key;
    int index;
  };
  struct Seen {
    int position;
    double angle, distance;
  };

  // A point strictly inside the hull: the centre of the start, the
  // candidate farthest from it and the one farthest from their line.
  bool FindCentre(const std::vector<GeoPoint2>& c) {
    const GeoPoint2& a = c[0];
    int far = 0;
    double farthest = 0.0;
    for (int i = 1; i < m_; ++i) {
      double dx = c[i].x - a.x, dy = c[i].y - a.y;
      if (dx * dx + dy * dy > farthest) farthest = dx * dx + dy * dy, far = i;
    }
    int side = 0;
    double widest = 0.0;
    for (int i = 1; i < m_; ++i) {
      double w = std::fabs(Cross(a, c[far], c[i]));
      if (w > widest) widest = w, side = i;
    }
    if (far == 0 || side == 0 || widest <= 1e-9 * farthest) return false;
    centre_ = {(a.x + c[far].x + c[side].x) / 3.0, (a.y + c[far].y + c[side].y) / 3.0};
    return true;
  }

  // The candidates in polar order round the centre, nearer first on one
  // ray; without a centre in their own order.
  void SortRound(const std::vector<GeoPoint2>& c, bool round) {
    round_.reserve(m_);
    for (int i = 0; i < m_; ++i)
      round_.push_back({round ? PolarKey(c[i].x - centre_.x, c[i].y - centre_.y) : 0.0, i});
    auto distance = [&](int i) {
      double dx = c[i].x - centre_.x, dy = c[i].y - centre_.y;
      return dx * dx + dy * dy;
    };
    if (round) {
      std::sort(round_.begin(), round_.end(), [&](const Polar& a, const Polar& b) {
        return a.key != b.key ? a.key < b.key : distance(a.index) < distance(b.index);
      });
    }
    at_.resize(m_);
    pos_.resize(m_);
    for (int r = 0; r < m_; ++r) {
      int i = round_[r].index;
      point_[r] = c[i];
      at_[i] = r;
      pos_[r] = i;
    }
  }

  // The exact hull vertices, by Graham's scan from the lowest, rightmost
  // candidate.
  void MarkHull() {
    int low = 0;
    for (int r = 1; r < m_; ++r) {
      const GeoPoint2& p = point_[r];
      if (p.y < point_[low].y || (p.y == point_[low].y && p.x > point_[low].x)) low = r;
    }
    std::vector<int> stack{low};
    for (int step = 1; step <= m_; ++step) {
      int r = (low + step) % m_;
      while (stack.size() >= 2 &&
             Cross(point_[stack[stack.size() - 2]], point_[stack.back()], point_[r]) <= 0.0)
        stack.pop_back();
      if (r != low) stack.push_back(r);
    }
    onHull_.assign(m_, 0);
    for (int r : stack) onHull_[r] = 1;
  }

  void Swap(int k, int best) {
    std::swap(at_[k], at_[best]);
    pos_[at_[k]] = k;
    pos_[at_[best]] = best;
    current_ = point_[at_[k]];
  }

  // The position the plain wrap would take at step k (0: back at the
  // start, -1: none).
  int Step(int k) {
    int best = -1;
    double bestAngle = 360.0;
    double bestDistance = kFar;
    if (k > 1) {
      GeoPseudoDegrees(current_, point_[at_[0]], &bestAngle, &bestDistance);
      if (GeoIsZero(bestAngle) || GeoTolBelow(bestAngle, previous_)) bestAngle += 360.0;
      best = 0;
    }
    Gather(k, bestAngle);
    for (const Seen& s : seen_) {
      if (GeoTolBelow(s.angle, previous_)) continue;
      if (GeoTolBelow(s.angle, bestAngle) ||
          (GeoTolEqual(s.angle, bestAngle) && GeoTolBelow(s.distance, bestDistance))) {
        best = s.position;
        bestAngle = s.angle;
        bestDistance = s.distance;
      }
    }
    if (best > 0) previous_ = bestAngle;
    return best;
  }

  // seen_: the candidates from position k on that can matter at this step,
  // other than those equal to the current vertex, in array order.
  void Gather(int k, double smallest) {
    seen_.clear();
    if (onHull_.empty()) {
      for (int j = k; j < m_; ++j) Look(k, j, point_[at_[j]]);
      return;
    }
    int from = at_[k - 1];
    for (int step = 1; step < m_; ++step) {
      int r = from + step < m_ ? from + step : from + step - m_;
      if (pos_[r] < k) continue;
      const Seen* s = Look(k, pos_[r], point_[r]);
      if (!s || GeoTolBelow(s->angle, previous_)) continue;
      smallest = std::min(smallest, s->angle);
      if (onHull_[r] && s->angle > smallest + kClearlyAbove && CentreOnTheLeft(point_[r])) break;
    }
    std::sort(seen_.begin(), seen_.end(),
              [](const Seen& a, const Seen& b) { return a.position < b.position; });
  }

  // Notes the candidate at a position with its direction as the wrap
  // weighs it; null for one equal to the current vertex, which is skipped.
  const Seen* Look(int k, int position, const GeoPoint2& p) {
    if (GeoPointsEqual2(p, current_)) return nullptr;
    Seen s{position, 0.0, 0.0};
    GeoPseudoDegrees(current_, p, &s.angle, &s.distance);
    if (k > 1 && GeoIsZero(s.angle)) s.angle = 360.0;
    seen_.push_back(s);
    return &seen_.back();
  }

  bool CentreOnTheLeft(const GeoPoint2& q) const {
    const GeoPoint2& v = current_;
    double cross = Cross(v, q, centre_);
    double qx = q.x - v.x, qy = q.y - v.y, ox = centre_.x - v.x, oy = centre_.y - v.y;
    return cross > 0.0 && cross * cross > 1e-18 * (qx * qx + qy * qy) * (ox * ox + oy * oy);
  }

  int m_;
  GeoPoint2 centre_{0.0, 0.0};
  GeoPoint2* point_;            // by rank
  std::vector<Polar> round_;    // by rank: the index in c
  std::vector<char> onHull_;    // by rank; empty without a centre
  std::vector<int> at_, pos_;
  std::vector<Seen> seen_;
  GeoPoint2 current_{0.0, 0.0};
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
    // The input is held in candidates and interior now: the array serves
    // the walk as scratch until the result is written.
    HullWalk walk(candidates, points);
    int k = walk.Walk();
    int m = static_cast<int>(candidates.size());
    GeoPoint2* out = points;
    for (int j = 0; j < k; ++j) *out++ = candidates[walk.At(j)];
    out = std::copy(interior.begin(), interior.end(), out);
    for (int j = k; j < m; ++j) *out++ = candidates[walk.At(j)];
    *hullCount = k;
    return GEO_OK;
  } catch (const std::bad_alloc&) {
    return GEO_ERR_NO_MEMORY;
  }
}
