#pragma once
// A bounding volume hierarchy the ray caster searches through: a binary
// tree of boxes over numbered items (a scene's groups, a large group's
// faces), built once, read by many threads at once. It is an index only:
// it hands out the items whose boxes a stretch of a line passes through,
// nearest box first, and the caller still tests each item by its own
// rules. So the boxes must hold everything an item's test can accept,
// rounding included; TevRayFaceReach gives such a box for a face.
#include <cstdint>
#include <vector>

#include "core/geometry3d.h"

struct TevRayFace;

struct TevRayBox {
  double lo[3] = {0, 0, 0};
  double hi[3] = {0, 0, 0};
};

// A line from origin along d, ready for the box tests; an axis the line
// (almost) does not move along is flat: its coordinate stays the
// origin's.
struct TevRayLine {
  TevRayLine(const GeoPoint3& origin, const GeoVector3& d);
  double origin[3];
  double inverse[3];
  bool flat[3];
  bool negative[3];
};

class TevRayBoxTree {
 public:
  // Items up to this many share a leaf.
  static constexpr uint32_t kLeafItems = 4;

  // Builds over the boxes; item i is boxes[i]. Items may share a box or
  // hold infinite boxes (those are met by every line).
  void Build(const std::vector<TevRayBox>& boxes);
  bool Empty() const { return nodes_.empty(); }

  // Calls visit(item) for every item whose box the line meets between
  // parameters 0 and limit() (both included), boxes nearer the line's
  // origin first; limit() is read again before each box, so a caller that
  // finds a nearer hit stops the far ones.
  template <typename Limit, typename Visit>
  void Search(const TevRayLine& line, Limit limit, Visit visit) const;

  // Finds the lowest-numbered item for which visit(item) is true among
  // those whose boxes the line meets between 0 and limit: items are
  // visited in rising order within a leaf and subtrees by their lowest
  // item, and none at or above one found already. Returns it, or
  // kNoItem.
  static constexpr uint32_t kNoItem = 0xFFFFFFFFu;
  template <typename Visit>
  uint32_t First(const TevRayLine& line, double limit, Visit visit) const;

  // Whether the line meets the box between 0 and limit, and where it
  // enters it.
  static bool Meets(const TevRayBox& box, const TevRayLine& line, double limit, double* enter);

 private:
  struct Node {
    TevRayBox box;
    uint32_t first = 0;   // a leaf's first item in items_
    uint32_t count = 0;   // a leaf's items; 0 for an inner node
    uint32_t second = 0;  // an inner node's second child; the first follows it
    uint32_t lowest = 0;  // the lowest item under it
  };
  uint32_t BuildNode(const std::vector<TevRayBox>& boxes, std::vector<double>& centres, uint32_t first,
                     uint32_t last, int depth);

  std::vector<Node> nodes_;
  std::vector<uint32_t> items_;
};

// A box holding every point the ray caster's face test accepts on the
// face: within the face's projected box on the two kept axes, on its plane
// on the third, widened by pad for the rounding of the hit point.
TevRayBox TevRayFaceReach(const TevRayFace& face, double pad);

template <typename Limit, typename Visit>
void TevRayBoxTree::Search(const TevRayLine& line, Limit limit, Visit visit) const {
  if (nodes_.empty()) return;
  struct Entry {
    uint32_t node;
    double enter;
  };
  // The tree is at most 64 levels deep and the nearer child is taken
  // first, so the stack holds at most one node a level.
  Entry stack[66];
  int top = 0;
  double enter = 0;
  if (!Meets(nodes_[0].box, line, limit(), &enter)) return;
  stack[top++] = {0, enter};
  while (top > 0) {
    const Entry entry = stack[--top];
    const double reach = limit();
    if (entry.enter > reach) continue;
    const Node& node = nodes_[entry.node];
    if (node.count != 0) {
      for (uint32_t i = 0; i < node.count; ++i) visit(items_[node.first + i]);
      continue;
    }
    const uint32_t a = entry.node + 1, b = node.second;
    double enterA = 0, enterB = 0;
    const bool meetsA = Meets(nodes_[a].box, line, reach, &enterA);
    const bool meetsB = Meets(nodes_[b].box, line, reach, &enterB);
    if (meetsA && meetsB) {
      if (enterA <= enterB) {
        stack[top++] = {b, enterB};
        stack[top++] = {a, enterA};
      } else {
        stack[top++] = {a, enterA};
        stack[top++] = {b, enterB};
      }
    } else if (meetsA) {
      stack[top++] = {a, enterA};
    } else if (meetsB) {
      stack[top++] = {b, enterB};
    }
  }
}

template <typename Visit>
uint32_t TevRayBoxTree::First(const TevRayLine& line, double limit, Visit visit) const {
  uint32_t found = kNoItem;
  if (nodes_.empty()) return found;
  double enter = 0;
  if (!Meets(nodes_[0].box, line, limit, &enter)) return found;
  uint32_t stack[66];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    if (node.lowest >= found) continue;
    if (node.count != 0) {
      // A leaf's items are in rising order.
      for (uint32_t i = 0; i < node.count; ++i) {
        const uint32_t item = items_[node.first + i];
        if (item >= found) break;
        if (visit(item)) {
          found = item;
          break;
        }
      }
      continue;
    }
    const uint32_t a = static_cast<uint32_t>(&node - nodes_.data()) + 1, b = node.second;
    const bool meetsA = Meets(nodes_[a].box, line, limit, &enter);
    const bool meetsB = Meets(nodes_[b].box, line, limit, &enter);
    // The subtree of the lower items is taken first.
    const bool aFirst = nodes_[a].lowest <= nodes_[b].lowest;
    if (meetsA && meetsB) {
      stack[top++] = aFirst ? b : a;
      stack[top++] = aFirst ? a : b;
    } else if (meetsA) {
      stack[top++] = a;
    } else if (meetsB) {
      stack[top++] = b;
    }
  }
  return found;
}
