/*
 * Links pool-allocated nodes into a doubly linked list whose cursor, count and change counters are
 * updated along with the links. Small helpers rewire the neighbours and leave the bookkeeping to
 * their callers. Removal runs in a fixed order: unlink the node, move the cursor with the links
 * the node still holds, then count the removal and give the node back. Detaching follows the same
 * order but keeps the node for a later attach.
 */
#include "core/list.h"

#include <cstdlib>
#include <new>

#include "core/block_pool.h"
#include "platform/user_interface.h"

TevList* ListCreate() { return new (std::nothrow) TevList{}; }

int ListDestroy(TevList* list) {
  if (!list) return 0;
  if (list->count > 0 || list->head) {
    // A developer's alarm, not a user message: the text is deliberately not
    // in the string table.
    TevUI().Beep(TEV_MB_ICONWARNING);
    TevUI().MessageBox(nullptr, "TEVNORVA Internal debug error 100", "Please report", TEV_MB_OK);
    return TEV_LIST_NOT_EMPTY;
  }
  delete list;
  return 0;
}

int ListCount(const TevList* list) { return list ? list->count : 0; }

namespace {

// The node a seek to where would land on, or null for an unknown place.
TevListNode* SeekTarget(const TevList& list, int where) {
  // Next and previous read the cursor unchecked: both callers return first when it is null.
  switch (where) {
    case TEV_LIST_HEAD: return list.head;
    case TEV_LIST_TAIL: return list.tail;
    case TEV_LIST_NEXT: return list.cursor->next ? list.cursor->next : list.head;
    case TEV_LIST_PREVIOUS: return list.cursor->previous ? list.cursor->previous : list.tail;
    default: return nullptr;
  }
}

}  // namespace

TevList* ListSeek(TevList* list, int where) {
  if (!list || !list->cursor) return list;
  if (TevListNode* target = SeekTarget(*list, where)) list->cursor = target;
  return list;
}

int ListStep(TevList* list, int where) {
  if (!list || !list->cursor) return TEV_LIST_TAIL;
  TevListNode* target = SeekTarget(*list, where);
  if (!target) return where;
  int move = where;
  // A wrap is reported as the place it lands on: with items A, B, C and the cursor on C, next
  // moves to A and returns 0, which ends a loop that steps while the result is 2.
  if (where == TEV_LIST_NEXT && !list->cursor->next) move = TEV_LIST_HEAD;
  if (where == TEV_LIST_PREVIOUS && !list->cursor->previous) move = TEV_LIST_TAIL;
  list->cursor = target;
  return move;
}

void* ListCurrent(const TevList* list) {
  return list && list->cursor ? list->cursor->item : nullptr;
}

namespace {

// The anchor's old neighbour is linked to the node before anchor->next is overwritten, as that is
// the only way to reach it. Count, changes and cursor are left to the caller.
void LinkAfter(TevList& list, TevListNode* anchor, TevListNode* node) {
  node->previous = anchor;
  node->next = anchor->next;
  if (anchor->next) anchor->next->previous = node;
  else list.tail = node;
  anchor->next = node;
}

void LinkBefore(TevList& list, TevListNode* anchor, TevListNode* node) {
  node->next = anchor;
  node->previous = anchor->previous;
  if (anchor->previous) anchor->previous->next = node;
  else list.head = node;
  anchor->previous = node;
}

// The node's own links stay as they were; the callers read them afterwards to place the cursor.
void Unlink(TevList& list, TevListNode* node) {
  if (node->previous) node->previous->next = node->next;
  else list.head = node->next;
  if (node->next) node->next->previous = node->previous;
  else list.tail = node->previous;
}

// Frees an unlinked node and counts the removal; returns its item.
void* Release(TevList& list, TevListNode* node) {
  // Read before the node's memory goes back to the pool.
  void* item = node->item;
  TevPoolRelease(node, sizeof(TevListNode));
  ++list.changes;
  ++list.removals;
  if (--list.count <= 0) list.head = list.tail = list.cursor = nullptr, list.count = 0;
  return item;
}

}  // namespace

int ListInsert(TevList* list, int where, void* item) {
  if (!list) return 0;
  // Links come from the pool: a list costs no heap block per item.
  TevListNode* node;
  // The node is allocated before any link is touched, so a failure leaves the list as it was.
  try {
    node = new (TevPoolAllocate(sizeof(TevListNode))) TevListNode{item, nullptr, nullptr};
  } catch (const std::bad_alloc&) {
    return 0;
  }
  // An empty list has no cursor to link beside, so where is not looked at.
  if (!list->head) {
    list->head = list->tail = node;
  } else {
    switch (where) {
      case TEV_LIST_HEAD: LinkBefore(*list, list->head, node); break;
      case TEV_LIST_NEXT: LinkAfter(*list, list->cursor, node); break;
      case TEV_LIST_PREVIOUS: LinkBefore(*list, list->cursor, node); break;
      default: LinkAfter(*list, list->tail, node); break;
    }
  }
  list->cursor = node;
  ++list->count;
  ++list->changes;
  return 1;
}

void* ListRemove(TevList* list, int which, int then) {
  if (!list || !list->cursor) return nullptr;
  TevListNode* cursor = list->cursor;
  TevListNode* victim = nullptr;
  switch (which) {
    case TEV_LIST_HEAD: victim = list->head; break;
    case TEV_LIST_TAIL: victim = list->tail; break;
    case TEV_LIST_NEXT: victim = cursor->next; break;
    case TEV_LIST_PREVIOUS: victim = cursor->previous; break;
    default: victim = cursor; break;
  }
  if (!victim) return nullptr;

  // Unlinking comes before the neighbours are read. With A, B, C, the cursor on A and both
  // arguments next, B goes first, so the cursor's next is already C and the cursor never lands on
  // the released node.
  Unlink(*list, victim);
  // The cursor's neighbours after the unlink; a removed cursor keeps its old
  // links, which are exactly its former neighbours.
  TevListNode* before = cursor->previous;
  TevListNode* after = cursor->next;
  switch (then) {
    case TEV_LIST_HEAD: list->cursor = list->head; break;
    case TEV_LIST_TAIL: list->cursor = list->tail; break;
    case TEV_LIST_NEXT: list->cursor = after ? after : list->head; break;
    case TEV_LIST_PREVIOUS: list->cursor = before ? before : list->tail; break;
    default: if (victim == cursor) list->cursor = list->head; break;
  }

  return Release(*list, victim);
}

void* ListRemoveNode(TevList* list, TevListNode* node) {
  if (!list || !node) return nullptr;
  Unlink(*list, node);
  // The unlinked node still knows its old next. If it was the only node, head is already null and
  // so the cursor becomes null too.
  if (list->cursor == node) list->cursor = node->next ? node->next : list->head;
  return Release(*list, node);
}

void ListDetachNode(TevList* list, TevListNode* node) {
  if (!list || !node) return;
  Unlink(*list, node);
  if (list->cursor == node) list->cursor = node->next ? node->next : list->head;
  ++list->changes;
  ++list->removals;
  if (--list->count <= 0) list->head = list->tail = list->cursor = nullptr, list->count = 0;
  // Cleared last, because the cursor's move above reads node->next.
  node->previous = node->next = nullptr;
}

void ListAttachNode(TevList* list, TevListNode* anchor, TevListNode* node) {
  if (!list || !node) return;
  node->previous = node->next = nullptr;
  if (!list->head) {
    // An empty list takes the node whatever the anchor is, and this is the one case where
    // attaching sets the cursor.
    list->head = list->tail = list->cursor = node;
  } else if (anchor) {
    LinkAfter(*list, anchor, node);
  } else {
    LinkBefore(*list, list->head, node);
  }
  ++list->count;
  ++list->changes;
}

void ListFreeDetachedNode(TevListNode* node) {
  if (node) TevPoolRelease(node, sizeof(TevListNode));
}

bool ListIsPlainKind(int kind) {
  switch (kind) {
    case 50: case 51: case 62: case 63: case 81: case 82: return true;
    default: return false;
  }
}

// Comes from calloc because ListDestroyAll hands each item to std::free.
void* ListNewPlainRecord(std::size_t size) { return std::calloc(1, size); }

int ListDestroyAll(TevList* list, int kind) {
  // The kind is checked before the first item is freed, so a refused list comes back whole. A null
  // list of a plain kind counts as empty and gives 0.
  if (!ListIsPlainKind(kind)) return TEV_LIST_BAD_KIND;
  while (ListCount(list) > 0) std::free(ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD));
  return ListDestroy(list) == 0 ? 0 : TEV_LIST_BAD_KIND;
}
