#pragma once
// An index beside one of a drawing's lists, from a key (an entity's handle,
// a node's number) to the list node of the first item in list order that
// holds it, so lookups and removals need no walk of the list. Items added
// through the index go to the tail.
//
// The index notices when someone changed the list without it (the list's
// change count moved) and rebuilds itself on its next use. A key changed in
// place on an item of the list is noticed when a lookup or removal meets
// it; a lookup of the new key does not find the item until then, so keys
// are set before an item joins the list.
//
// The entries lie in one flat table, so the index takes no heap block per
// item.
#include <cstdint>

#include "core/list.h"
#include "model/flat_multi_table.h"

class TevKeyedListIndex {
 public:
  using KeyOf = int32_t (*)(const void* item);
  TevKeyedListIndex(TevList* list, KeyOf keyOf);

  // The list node of the first item with the key, or null.
  TevListNode* Find(int32_t key);
  // Appends the item at the tail of the list; false, nothing changed, when
  // memory is exhausted.
  bool Append(void* item);
  // Links the item in after the anchor (before the head for null); its list
  // node, or null, nothing changed, when memory is exhausted.
  TevListNode* InsertAfter(TevListNode* anchor, void* item);
  // Takes the item out of the list (not freed); false when it is not there.
  bool Remove(void* item);
  // Takes out an item whose list node is known, e.g. while walking.
  void RemoveNode(TevListNode* node);
  // True when the list changed behind the index since it last looked.
  bool Stale() const { return !valid_ || seen_ != list_->changes; }

 private:
  void Sync() {
    if (Stale()) Rebuild();
  }
  void Rebuild();
  // Indexes a node that is last in list order among those of its key.
  void Index(TevListNode* node);
  // Forgets a node about to leave the list.
  void Unindex(TevListNode* node);
  TevListNode* Search(const void* item) const;

  TevList* list_;
  KeyOf keyOf_;
  TevFlatMultiTable<int32_t, TevListNode*> first_;  // one entry per key
  int32_t shadowed_ = 0;  // items whose key an earlier item already holds
  uint32_t seen_ = 0;     // the list's change count the index matches
  bool valid_ = false;
};
