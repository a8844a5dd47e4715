#include "model/keyed_list_index.h"

TevKeyedListIndex::TevKeyedListIndex(TevList* list, KeyOf keyOf) : list_(list), keyOf_(keyOf) {}

TevListNode* TevKeyedListIndex::Find(int32_t key) {
  Sync();
  auto it = first_.find(key);
  if (it == first_.end()) return nullptr;
  if (keyOf_(it->second->item) == key) return it->second;
  Rebuild();  // the item's key changed in place
  it = first_.find(key);
  return it == first_.end() ? nullptr : it->second;
}

bool TevKeyedListIndex::Append(void* item) {
  Sync();
  if (!ListInsert(list_, TEV_LIST_TAIL, item)) return false;
  Index(list_->tail);
  seen_ = list_->changes;
  return true;
}

bool TevKeyedListIndex::Remove(void* item) {
  Sync();
  auto it = first_.find(keyOf_(item));
  TevListNode* node = it != first_.end() && it->second->item == item ? it->second : Search(item);
  if (!node) return false;
  RemoveNode(node);
  return true;
}

void TevKeyedListIndex::RemoveNode(TevListNode* node) {
  Sync();
  Unindex(node);
  ListRemoveNode(list_, node);
  seen_ = list_->changes;
}

void TevKeyedListIndex::Rebuild() {
  first_.clear();
  shadowed_ = 0;
  first_.reserve(static_cast<size_t>(ListCount(list_)));
  for (TevListNode* n = list_->head; n; n = n->next) Index(n);
  seen_ = list_->changes;
  valid_ = true;
}

void TevKeyedListIndex::Index(TevListNode* node) {
  if (!first_.try_emplace(keyOf_(node->item), node).second) ++shadowed_;
}

void TevKeyedListIndex::Unindex(TevListNode* node) {
  int32_t key = keyOf_(node->item);
  auto it = first_.find(key);
  if (it == first_.end() || it->second != node) {
    // A later holder of a shared key, or an item whose key changed in place:
    // only a rebuild tells which, and it keeps no pointer to the node.
    valid_ = false;
    return;
  }
  if (shadowed_ == 0) {
    first_.erase(it);
    return;
  }
  // The next holder of the key, if any, lies further down the list.
  for (TevListNode* n = node->next; n; n = n->next) {
    if (keyOf_(n->item) == key) {
      it->second = n;
      --shadowed_;
      return;
    }
  }
  first_.erase(it);
}

TevListNode* TevKeyedListIndex::Search(const void* item) const {
  for (TevListNode* n = list_->head; n; n = n->next)
    if (n->item == item) return n;
  return nullptr;
}
