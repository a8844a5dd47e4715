/*
 * Keeps the entities of a list whose type belongs to one node list, in list order, with a tally
 * per type code. The change notices update both only if the index was current before the change;
 * otherwise Entities rebuilds them from the list.
 */
#include "model/node_list_index.h"

#include <algorithm>

#include "model/entity.h"
#include "model/node.h"

bool TevNodeListIndex::Listed(int typeCode) const { return TEV_NODE::ListIndexOf(typeCode) == nodeList_; }

bool TevNodeListIndex::Tally(const TEV_ENTITY& entity, int by) {
  auto [it, added] = types_.try_emplace(entity.typeCode);
  // The answer is stored at a type's first sight, for KindsChanged to compare later.
  if (added) it->second.listed = Listed(entity.typeCode);
  it->second.count += by;
  return it->second.listed;
}

void TevNodeListIndex::Appended(TEV_ENTITY* entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  if (Tally(*entity, 1)) entities_.push_back(entity);
  seen_ = list_->changes;
}

void TevNodeListIndex::Inserted(TEV_ENTITY* entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  if (Tally(*entity, 1)) {
    auto later = [](uint32_t order, const TEV_ENTITY* e) { return order < e->order; };
    // Relies on entity->order being set already: among orders 1, 4, 7, a 5 goes before the 7.
    entities_.insert(std::upper_bound(entities_.begin(), entities_.end(), entity->order, later), entity);
  }
  seen_ = list_->changes;
}

void TevNodeListIndex::Removed(TEV_ENTITY* entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  // Entities leave mostly near the tail (an undo of the newest).
  if (Tally(*entity, -1)) {
    auto it = std::find(entities_.rbegin(), entities_.rend(), entity);
    // A reverse iterator's base lies one past its element, hence the step before erasing.
    if (it != entities_.rend()) entities_.erase(std::next(it).base());
  }
  seen_ = list_->changes;
}

bool TevNodeListIndex::KindsChanged() const {
  for (const auto& [typeCode, tally] : types_)
    if (tally.count > 0 && tally.listed != Listed(typeCode)) return true;
  return false;
}

void TevNodeListIndex::Rebuild() {
  entities_.clear();
  types_.clear();
  for (TevListNode* n = list_->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    if (Tally(*entity, 1)) entities_.push_back(entity);
  }
  seen_ = list_->changes;
  valid_ = true;
}

const std::vector<TEV_ENTITY*>& TevNodeListIndex::Entities() {
  if (!Current(list_->changes) || KindsChanged()) Rebuild();
  return entities_;
}
