// The story nodes at the crossings of axes. Only the axes are walked: a
// story holds far more walls than axes. A crossing that still lies at the
// node it had keeps that node, so a relink of an unchanged grid searches
// none of the story's nodes.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "structure/axis_entity.h"

namespace {
// The axes of the last walk of a drawing's entity list, kept while the list
// is unchanged: a regeneration relinks every axis, and each relink would
// walk the whole list again. Every axis it holds clears it when freed, so it
// never holds a freed axis.
struct AxisListCache {
  const TevDrawing* drawing = nullptr;
  const TevList* list = nullptr;
  uint32_t changes = 0;
  std::vector<TEV_AXIS_ENTITY*> axes;
};
AxisListCache& TheAxisListCache() {
  static AxisListCache cache;
  return cache;
}

std::vector<TEV_AXIS_ENTITY*> AxesOfDrawing(const TevDrawing& drawing) {
  std::vector<TEV_AXIS_ENTITY*> axes;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    if (entity->typeCode == TEV_TYPE_AXIS)
      if (auto* axis = dynamic_cast<TEV_AXIS_ENTITY*>(entity)) axes.push_back(axis);
  }
  return axes;
}

// The drawing's axes for a relink of one of them, from the cache while the
// entity list has not changed since it was filled.
const std::vector<TEV_AXIS_ENTITY*>& CachedAxesOf(const TevDrawing& drawing) {
  AxisListCache& cache = TheAxisListCache();
  const TevList* list = drawing.Entities();
  if (cache.drawing != &drawing || cache.list != list || cache.changes != list->changes || cache.axes.empty()) {
    cache.axes = AxesOfDrawing(drawing);
    cache.drawing = &drawing, cache.list = list, cache.changes = list->changes;
  }
  return cache.axes;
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
}  // namespace

void TevForgetAxisList() { TheAxisListCache() = AxisListCache{}; }

void TEV_AXIS_ENTITY::RelinkNodes() {
  if (!drawing) return;
  RelinkAgainst(CachedAxesOf(*drawing));
}

void TEV_AXIS_ENTITY::RelinkAgainst(const std::vector<TEV_AXIS_ENTITY*>& axes) {
  // The axis stays on the nodes of the old crossings still crossed and
  // leaves the others at the end.
  std::vector<TEV_NODE*> previous;
  previous.reserve(nodeIds.size());
  for (int i = 0; i < static_cast<int>(nodeIds.size()); ++i)
    if (TEV_NODE* node = GetNode(i)) previous.push_back(node);
  std::vector<char> kept(previous.size(), 0);
  std::unordered_map<const TEV_NODE*, size_t> places;
  std::vector<int32_t> numbers;
  size_t next = 0;
  GeoSegment2 own;
  if (drawing) GetSegment(&own);
  for (TEV_AXIS_ENTITY* other : axes) {
    if (!drawing || other == this) continue;
    GeoSegment2 theirs;
    GeoPoint2 p;
    other->GetSegment(&theirs);
    if (!GeoCrossSegments(own, theirs, &p)) continue;
    size_t k = AxisPreviousPlaceAt(previous, next, p);
    TEV_NODE* node = k != kAxisNoPlace ? previous[k] : drawing->FindOrAddNode(p.x, p.y);
    if (!node) continue;
    // A node found by its position may be one the axis still holds.
    if (k == kAxisNoPlace && node->Holds(handle)) k = AxisHeldPlaceOf(previous, places, node);
    if (k != kAxisNoPlace) {
      if (!kept[k]) kept[k] = 1, numbers.push_back(node->number);
    } else if (!node->Holds(handle)) {
      // Not AddNode: its search of the node ids grows with the square of
      // an axis's crossings. A node holds the axis once: where three axes meet.
      numbers.push_back(node->number);
      node->Attach(this);
    }
    node->ClearDefiningEntities();  // records the node in an open edit
    node->firstDefining = handle;
    node->secondDefining = other->handle;
  }
  // A node listed twice stays when kept at its other place.
  std::unordered_set<int32_t> keptNumbers;
  for (size_t k = 0; k < previous.size(); ++k) {
    if (kept[k]) continue;
    if (keptNumbers.empty()) keptNumbers.insert(numbers.begin(), numbers.end());
    if (!keptNumbers.count(previous[k]->number)) previous[k]->Detach(this);
  }
  nodeIds = std::move(numbers);
}

void TevRelinkAxes(TevDrawing& drawing) {
  const std::vector<TEV_AXIS_ENTITY*> axes = AxesOfDrawing(drawing);
  for (TEV_AXIS_ENTITY* axis : axes) axis->RelinkAgainst(axes);
}
