// The story nodes at the crossings of axes. Only the axes are walked: a
// story holds far more walls than axes. A crossing that still lies at the
// node it had keeps that node, so a relink of an unchanged grid searches
// none of the story's nodes, and reads the nodes it holds through the
// pointers the last relink left instead of looking each up by number.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/node.h"
#include "structure/axis_entity.h"

namespace {
// The drawing's axes, through its index of them: never a walk of the
// story's other entities.
std::vector<TEV_AXIS_ENTITY*> AxesOfDrawing(const TevDrawing& drawing) {
  std::vector<TEV_AXIS_ENTITY*> axes;
  axes.reserve(drawing.Axes().size());
  for (TEV_ENTITY* entity : drawing.Axes())
    if (auto* axis = dynamic_cast<TEV_AXIS_ENTITY*>(entity)) axes.push_back(axis);
  return axes;
}

constexpr size_t kAxisNoPlace = static_cast<size_t>(-1);

// The place in previous of the node of the last relink at p: the one after
// the last reused, or the one after that (a crossing gone); kAxisNoPlace
// when neither lies there. Advances next past it.
size_t AxisPreviousPlaceAt(const std::vector<TEV_NODE*>& previous, size_t& next, const GeoPoint2& p) {
  for (size_t k = next; k < previous.size() && k < next + 2; ++k) {
    const TEV_NODE& node = *previous[k];
    if (node.active && GeoTolEqual(node.x, p.x) && GeoTolEqual(node.y, p.y)) {
      next = k + 1;
      return k;
    }
  }
  return kAxisNoPlace;
}

// The place of a node found by its position among the nodes the axis
// still holds, or kAxisNoPlace; the lookup is made on first need.
size_t AxisHeldPlaceOf(const std::vector<TEV_NODE*>& previous, std::unordered_map<const TEV_NODE*, size_t>& places,
                       const TEV_NODE* node) {
  if (places.empty())
    for (size_t k = 0; k < previous.size(); ++k) places.emplace(previous[k], k);
  auto found = places.find(node);
  return found == places.end() ? kAxisNoPlace : found->second;
}

// Whether the boxes of two axis lines meet; a cheap test before the
// crossing's division.
bool AxisBoxesMeet(const TevAxisLine& a, const TevAxisLine& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

struct AxisCrossing {
  const TevAxisLine* other;
  GeoPoint2 point;
};

// Nodes are read in the order of the crossings; asking for the ones a few
// crossings ahead hides the wait for memory in a large story.
constexpr size_t kAxisReadAhead = 8;
inline void AxisPrefetch(const std::vector<TEV_NODE*>& nodes, size_t k) {
  if (k < nodes.size()) __builtin_prefetch(nodes[k]);
}
}  // namespace

std::vector<TevAxisLine> TevAxisLinesOf(const std::vector<TEV_AXIS_ENTITY*>& axes) {
  std::vector<TevAxisLine> lines;
  lines.reserve(axes.size());
  for (TEV_AXIS_ENTITY* axis : axes) {
    TevAxisLine line{axis, {}, 0, 0, 0, 0};
    axis->GetSegment(&line.segment);
    const GeoPoint2& a = line.segment.p1;
    const GeoPoint2& b = line.segment.p2;
    // The crossing test accepts a crossing a small part of either length
    // beyond an end: widen generously, the test itself decides.
    double margin = 1e-6 * (1 + std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
    line.left = std::min(a.x, b.x) - margin, line.right = std::max(a.x, b.x) + margin;
    line.bottom = std::min(a.y, b.y) - margin, line.top = std::max(a.y, b.y) + margin;
    lines.push_back(line);
  }
  return lines;
}

void TEV_AXIS_ENTITY::RelinkNodes() {
  if (!drawing) return;
  RelinkAgainst(TevAxisLinesOf(AxesOfDrawing(*drawing)));
}

const std::vector<TEV_NODE*>& TEV_AXIS_ENTITY::HeldNodes(std::vector<TEV_NODE*>& found) const {
  const TevList* list = drawing->Nodes();
  const HeldNodeCache& cache = heldNodes_;
  auto current = [&] {
    if (cache.list != list || cache.removals != list->removals || cache.nodes.size() != nodeIds.size()) return false;
    // The nodes are alive, and each must still carry the number the axis
    // lists at its place (an undo may have put another state into one).
    // Reading the numbers also brings the nodes into the cache, all at
    // once, before the relink reads them one by one.
    bool same = true;
    for (size_t k = 0; k < cache.nodes.size(); ++k) {
      __builtin_prefetch(&cache.nodes[k]->x);  // what is read may span two lines
      same &= cache.nodes[k]->number == nodeIds[k];
    }
    return same;
  };
  if (current()) return cache.nodes;
  found.reserve(nodeIds.size());
  for (int i = 0; i < static_cast<int>(nodeIds.size()); ++i)
    if (TEV_NODE* node = GetNode(i)) found.push_back(node);
  return found;
}

void TEV_AXIS_ENTITY::RelinkAgainst(const std::vector<TevAxisLine>& lines, const TEV_AXIS_ENTITY* after) {
  if (!drawing) return;
  // The crossings first, from the lines alone; then the nodes, read ahead.
  GeoSegment2 own;
  GetSegment(&own);
  const TevAxisLine self = TevAxisLinesOf({this}).front();
  std::vector<AxisCrossing> crossings;
  const std::vector<TEV_NODE*> none;
  const std::vector<TEV_NODE*>& upcoming = after ? after->heldNodes_.nodes : none;
  size_t ahead = 0;
  for (const TevAxisLine& other : lines) {
    // The next axis's nodes are asked for while this one's crossings are
    // worked out, a few at a time, so its relink finds them at hand. A
    // prefetch of a node freed since reads nothing and faults nothing.
    if (ahead < upcoming.size()) {
      __builtin_prefetch(&upcoming[ahead]->x);
      __builtin_prefetch(&upcoming[ahead]->active);
      ++ahead;
    }
    GeoPoint2 p;
    if (other.axis != this && AxisBoxesMeet(self, other) && GeoCrossSegments(own, other.segment, &p))
      crossings.push_back({&other, p});
  }
  // The axis stays on the nodes of the old crossings still crossed and
  // leaves the others at the end.
  std::vector<TEV_NODE*> found;
  const std::vector<TEV_NODE*>& previous = HeldNodes(found);
  for (size_t k = 0; k < kAxisReadAhead; ++k) AxisPrefetch(previous, k);
  std::vector<char> kept(previous.size(), 0);
  std::unordered_map<const TEV_NODE*, size_t> places;
  std::vector<int32_t> numbers;
  std::vector<TEV_NODE*> nodes;
  numbers.reserve(crossings.size()), nodes.reserve(crossings.size());
  size_t next = 0;
  for (const AxisCrossing& crossing : crossings) {
    AxisPrefetch(previous, next + kAxisReadAhead);
    const int32_t otherHandle = crossing.other->axis->handle;
    size_t k = AxisPreviousPlaceAt(previous, next, crossing.point);
    TEV_NODE* node = k != kAxisNoPlace ? previous[k] : drawing->FindOrAddNode(crossing.point.x, crossing.point.y);
    if (!node) continue;
    // A node found by its position may be one the axis still holds.
    if (k == kAxisNoPlace && node->Holds(handle)) k = AxisHeldPlaceOf(previous, places, node);
    if (k != kAxisNoPlace) {
      if (!kept[k]) kept[k] = 1, numbers.push_back(node->number), nodes.push_back(node);
    } else if (!node->Holds(handle)) {
      // Not AddNode: its search of the node ids grows with the square of
      // an axis's crossings. A node holds the axis once: where three axes meet.
      numbers.push_back(node->number), nodes.push_back(node);
      node->Attach(this);
    }
    // A node already named by the two axes, in either order, stays as it
    // is: nothing for an open edit to record.
    bool named = (node->firstDefining == handle && node->secondDefining == otherHandle) ||
                 (node->firstDefining == otherHandle && node->secondDefining == handle);
    if (named) continue;
    node->ClearDefiningEntities();  // records the node in an open edit
    node->firstDefining = handle;
    node->secondDefining = otherHandle;
  }
  // A node listed twice stays when kept at its other place.
  std::unordered_set<int32_t> keptNumbers;
  for (size_t k = 0; k < previous.size(); ++k) {
    if (kept[k]) continue;
    if (keptNumbers.empty()) keptNumbers.insert(numbers.begin(), numbers.end());
    if (!keptNumbers.count(previous[k]->number)) previous[k]->Detach(this);
  }
  nodeIds = std::move(numbers);
  heldNodes_.nodes = std::move(nodes);
  heldNodes_.list = drawing->Nodes();
  heldNodes_.removals = drawing->Nodes()->removals;
}

void TevRelinkAxes(TevDrawing& drawing) {
  const std::vector<TevAxisLine> lines = TevAxisLinesOf(AxesOfDrawing(drawing));
  for (size_t k = 0; k < lines.size(); ++k)
    lines[k].axis->RelinkAgainst(lines, k + 1 < lines.size() ? lines[k + 1].axis : nullptr);
}
