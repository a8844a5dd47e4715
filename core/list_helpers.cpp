/*
 * Walks a TevList by its node links and compares the stored pointers, not what they point to;
 * removal borrows the cursor to name the node to unlink, then sets it again.
 */
#include "core/list_helpers.h"

int TevListRemoveData(TevList* list, const void* item) {
  if (!list || !list->cursor) return 0;
  // Chosen before any node is unlinked: with A, X, X, B and the cursor on the first X, keep ends
  // on B.
  TevListNode* keep = list->cursor;
  while (keep && keep->item == item) keep = keep->next;
  int removed = 0;
  for (TevListNode* node = list->head; node;) {
    TevListNode* next = node->next;
    if (node->item == item) {
      list->cursor = node;
      ListRemove(list, TEV_LIST_CURRENT, TEV_LIST_CURRENT);
      ++removed;
    }
    node = next;
  }
  list->cursor = keep ? keep : list->head;
  return removed;
}

void* ListGetAt(const TevList* list, int index) {
  if (!list || index < 0 || index >= list->count) return nullptr;
  const TevListNode* node = list->head;
  for (int i = 0; i < index && node; ++i) node = node->next;
  return node ? node->item : nullptr;
}

bool TevListContains(const TevList* list, const void* item) {
  if (!list) return false;
  for (const TevListNode* node = list->head; node; node = node->next)
    if (node->item == item) return true;
  return false;
}
