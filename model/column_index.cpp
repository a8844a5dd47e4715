/*
 * Keeps the columns in step with the entity list by comparing change counts. Appended and Removed
 * adjust the cached vector only while it is current; otherwise they leave it stale, and Columns
 * rebuilds it from the list.
 */
#include "model/column_index.h"

#include <algorithm>

#include "model/entity.h"
#include "model/node.h"

namespace {

bool IsColumnType(int typeCode) { return TEV_NODE::ListIndexOf(typeCode) == TEV_NODE_COLUMNS; }

}  // namespace

bool TevColumnIndex::Tally(const TEV_ENTITY& entity, int by) {
  // The column flag is set only when a type is first tallied, which lets KindsChanged compare it
  // with the registry's present answer.
  auto [it, added] = types_.try_emplace(entity.typeCode);
  if (added) it->second.column = IsColumnType(entity.typeCode);
  it->second.count += by;
  return it->second.column;
}

void TevColumnIndex::Appended(TEV_ENTITY* entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  if (Tally(*entity, 1)) columns_.push_back(entity);
  seen_ = list_->changes;
}

void TevColumnIndex::Removed(TEV_ENTITY* entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  // Columns leave mostly near the tail (an undo of the newest).
  if (Tally(*entity, -1)) {
    auto it = std::find(columns_.rbegin(), columns_.rend(), entity);
    // A reverse iterator's base is one element further on, so it is advanced first to erase the
    // element found.
    if (it != columns_.rend()) columns_.erase(std::next(it).base());
  }
  seen_ = list_->changes;
}

bool TevColumnIndex::KindsChanged() const {
  for (const auto& [typeCode, tally] : types_)
    if (tally.count > 0 && tally.column != IsColumnType(typeCode)) return true;
  return false;
}

void TevColumnIndex::Rebuild() {
  columns_.clear();
  types_.clear();
  for (TevListNode* n = list_->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    if (Tally(*entity, 1)) columns_.push_back(entity);
  }
  seen_ = list_->changes;
  valid_ = true;
}

const std::vector<TEV_ENTITY*>& TevColumnIndex::Columns() {
  if (!Current(list_->changes) || KindsChanged()) Rebuild();
  return columns_;
}
