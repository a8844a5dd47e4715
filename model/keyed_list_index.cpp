#include "model/keyed_list_index.h"

TevKeyedListIndex::TevKeyedListIndex(TevList* list, KeyOf keyOf) : list_(list), keyOf_(keyOf) {}

TevListNode* TevKeyedListIndex::Find(int32_t key) {
  Sync();
  TevListNode** found = first_.Find(key);
  if (!found) return nullptr;
  if (keyOf_((*found)->item) == key) return *found;
  Rebuild();  // the item's key changed in place
  found = first_.Find(key);
  return found ? *found : nullptr;
}

bool TevKeyedListIndex::Append(void* item) {
  Sync();
  first_.Reserve(first_.Size() + 1);  // a failed growth changes nothing
  if (!ListInsert(list_, TEV_LIST_TAIL, item)) return false;
  Index(list_->tail);
  seen_ = list_->changes;
  return true;
}

TevListNode* TevKeyedListIndex::InsertAfter(TevListNode* anchor, void* item) {
  Sync();
  first_.Reserve(first_.Size() + 1);
  if (anchor) list_->cursor = anchor;
  if (!ListInsert(list_, anchor ? TEV_LIST_NEXT : TEV_LIST_HEAD, item)) return nullptr;
  TevListNode* node = list_->cursor;
  // A key held already: which holder comes first takes a walk to tell.
  if (first_.Find(keyOf_(item))) valid_ = false;
  else Index(node);
  seen_ = list_->changes;
  return node;
}

bool TevKeyedListIndex::Remove(void* item) {
  Sync();
  TevListNode** found = first_.Find(keyOf_(item));
  TevListNode* node = found && (*found)->item == item ? *found : Search(item);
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
  valid_ = false;  // until it is whole, should a growth fail
  first_.Clear();
  shadowed_ = 0;
  first_.Reserve(static_cast<size_t>(ListCount(list_)));
  for (TevListNode* n = list_->head; n; n = n->next) Index(n);
  seen_ = list_->changes;
  valid_ = true;
}

void TevKeyedListIndex::Index(TevListNode* node) {
  if (!first_.InsertFirst(keyOf_(node->item), node)) ++shadowed_;
}

void TevKeyedListIndex::Unindex(TevListNode* node) {
  int32_t key = keyOf_(node->item);
  TevListNode** found = first_.Find(key);
  if (!found || *found != node) {
    // A later holder of a shared key, or an item whose key changed in place:
    // only a rebuild tells which, and it keeps no pointer to the node.
    valid_ = false;
    return;
  }
  if (shadowed_ == 0) {
    first_.Erase(key, node);
    return;
  }
  // The next holder of the key lies further down the list, but a later item
  // whose key changed in place would look like one while its entry stands
  // under its old key: the walk that finds it is a rebuild anyway.
  valid_ = false;
}

TevListNode* TevKeyedListIndex::Search(const void* item) const {
  for (TevListNode* n = list_->head; n; n = n->next)
    if (n->item == item) return n;
  return nullptr;
}
