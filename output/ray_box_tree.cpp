#include "output/ray_box_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "output/ray_scene.h"

TevRayLine::TevRayLine(const GeoPoint3& o, const GeoVector3& d) {
  const double along[3] = {d.x, d.y, d.z};
  origin[0] = o.x, origin[1] = o.y, origin[2] = o.z;
  for (int i = 0; i < 3; ++i) {
    // Below 1e-300 the line moves less than 1e-99 over the longest
    // stretch searched (1.5e200), far within the boxes' margins; a
    // direction that is not a number leaves every axis unbounded.
    flat[i] = std::fabs(along[i]) < 1e-300;
    inverse[i] = flat[i] ? 0 : 1 / along[i];
    negative[i] = inverse[i] < 0;
  }
}

bool TevRayBoxTree::Meets(const TevRayBox& box, const TevRayLine& line, double limit, double* enter) {
  double lo = 0, hi = limit;
  for (int i = 0; i < 3; ++i) {
    if (line.flat[i]) {
      if (line.origin[i] < box.lo[i] || line.origin[i] > box.hi[i]) return false;
      continue;
    }
    double a = (box.lo[i] - line.origin[i]) * line.inverse[i];
    double b = (box.hi[i] - line.origin[i]) * line.inverse[i];
    if (line.negative[i]) std::swap(a, b);
    // A bound that is not a number bounds nothing.
    if (a > lo) lo = a;
    if (b < hi) hi = b;
  }
  *enter = lo;
  return lo <= hi;
}

void TevRayBoxTree::Build(const std::vector<TevRayBox>& boxes) {
  nodes_.clear();
  items_.resize(boxes.size());
  std::iota(items_.begin(), items_.end(), 0u);
  if (boxes.empty()) return;
  // Each item's centre, three a box; an unbounded axis centres at 0.
  std::vector<double> centres(3 * boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i)
    for (int a = 0; a < 3; ++a) {
      double c = 0.5 * boxes[i].lo[a] + 0.5 * boxes[i].hi[a];
      centres[3 * i + a] = std::isfinite(c) ? c : 0;
    }
  nodes_.reserve(2 * boxes.size() / kLeafItems + 1);
  BuildNode(boxes, centres, 0, static_cast<uint32_t>(boxes.size()), 0);
}

// Splits at the median of the centres along the axis they spread most on:
// halves keep the depth below 64 for any count that fits the indexes.
uint32_t TevRayBoxTree::BuildNode(const std::vector<TevRayBox>& boxes, std::vector<double>& centres,
                                  uint32_t first, uint32_t last, int depth) {
  const uint32_t at = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  TevRayBox box;
  double lowCentre[3], highCentre[3];
  for (int a = 0; a < 3; ++a) {
    box.lo[a] = lowCentre[a] = std::numeric_limits<double>::infinity();
    box.hi[a] = highCentre[a] = -std::numeric_limits<double>::infinity();
  }
  for (uint32_t k = first; k < last; ++k) {
    const uint32_t i = items_[k];
    for (int a = 0; a < 3; ++a) {
      box.lo[a] = std::min(box.lo[a], boxes[i].lo[a]);
      box.hi[a] = std::max(box.hi[a], boxes[i].hi[a]);
      lowCentre[a] = std::min(lowCentre[a], centres[3 * i + a]);
      highCentre[a] = std::max(highCentre[a], centres[3 * i + a]);
    }
  }
  nodes_[at].box = box;
  if (last - first <= kLeafItems || depth >= 60) {
    std::sort(items_.begin() + first, items_.begin() + last);
    nodes_[at].first = first;
    nodes_[at].count = last - first;
    nodes_[at].lowest = items_[first];
    return at;
  }
  int axis = 0;
  for (int a = 1; a < 3; ++a)
    if (highCentre[a] - lowCentre[a] > highCentre[axis] - lowCentre[axis]) axis = a;
  const uint32_t middle = first + (last - first) / 2;
  std::nth_element(items_.begin() + first, items_.begin() + middle, items_.begin() + last,
                   [&](uint32_t p, uint32_t q) {
                     const double cp = centres[3 * p + axis], cq = centres[3 * q + axis];
                     return cp < cq || (cp == cq && p < q);
                   });
  BuildNode(boxes, centres, first, middle, depth + 1);
  const uint32_t second = BuildNode(boxes, centres, middle, last, depth + 1);
  nodes_[at].second = second;
  nodes_[at].lowest = std::min(nodes_[at + 1].lowest, nodes_[second].lowest);
  return at;
}

TevRayBox TevRayFaceReach(const TevRayFace& f, double pad) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // The kept axes (u, v) and the dropped one (w) of the face's projection.
  static const int kKept[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  const int w = f.axis, u = kKept[w][0], v = kKept[w][1];
  const double normal[3] = {f.plane.a, f.plane.b, f.plane.c};
  TevRayBox box;
  box.lo[u] = f.box[0], box.hi[u] = f.box[2];
  box.lo[v] = f.box[1], box.hi[v] = f.box[3];
  box.lo[w] = kInfinity, box.hi[w] = -kInfinity;
  for (int k = 0; k < 4; ++k) {
    const double pu = k & 1 ? f.box[2] : f.box[0], pv = k & 2 ? f.box[3] : f.box[1];
    const double pw = -(normal[u] * pu + normal[v] * pv + f.plane.d) / normal[w];
    box.lo[w] = std::min(box.lo[w], pw);
    box.hi[w] = std::max(box.hi[w], pw);
  }
  double largest = 0;
  for (int a = 0; a < 3; ++a) largest = std::max({largest, std::fabs(box.lo[a]), std::fabs(box.hi[a])});
  const double margin = pad + 1e-8 * largest;
  for (int a = 0; a < 3; ++a) {
    box.lo[a] -= margin, box.hi[a] += margin;
    // Whatever cannot be bounded is not bounded.
    if (!(box.lo[a] > -kInfinity) || !(box.lo[a] <= box.hi[a])) box.lo[a] = -kInfinity;
    if (!(box.hi[a] < kInfinity) || !(box.lo[a] <= box.hi[a])) box.hi[a] = kInfinity;
  }
  return box;
}
