#pragma once
// Doubly linked list of untyped item pointers with one built-in cursor. Every
// collection of the model is one of these. The list never owns its items:
// whoever puts an item in frees it, and empties the list before destroying
// it. Seeking next from the tail and previous from the head wraps round, so
// a non-empty list always has a current item and loops count ListCount items
// instead of waiting for a null.
#include <cstddef>
#include <cstdint>

struct TevListNode {
  void* item;
  TevListNode* previous;  // null at the head
  TevListNode* next;      // null at the tail
};

struct TevList {
  TevListNode* head;    // null when empty
  TevListNode* tail;    // null when empty
  TevListNode* cursor;  // null exactly when empty
  std::int32_t count;
  // Rises with every insertion and removal (wrapping round), so an index
  // kept beside the list can tell that someone else changed it.
  std::uint32_t changes;
  // Rises with every removal only: pointers to items kept beside the list
  // stay valid while it has not moved, for the list's owner frees an item
  // only after taking it out.
  std::uint32_t removals;
};

// Places for the where / which / then arguments.
enum : int {
  TEV_LIST_HEAD = 0,
  TEV_LIST_TAIL = 1,
  TEV_LIST_NEXT = 2,
  TEV_LIST_PREVIOUS = 3,
  TEV_LIST_CURRENT = 4,  // ListRemove only: the cursor node itself
};

// Result codes.
constexpr int TEV_LIST_NOT_EMPTY = 8;   // ListDestroy refused a list with nodes
constexpr int TEV_LIST_BAD_KIND = 9;    // ListDestroyAll: unknown kind or refused destroy

// A new empty list, or null when memory is exhausted.
TevList* ListCreate();

// Frees an empty list (a null list is accepted) and returns 0. A list that
// still holds nodes is reported in a box and left as it is; returns 8.
int ListDestroy(TevList* list);

int ListCount(const TevList* list);

// Moves the cursor (head, tail, next wrapping to the head, previous wrapping
// to the tail); an empty list or an unknown place changes nothing. Returns
// the list so the call can be nested.
TevList* ListSeek(TevList* list, int where);

// Moves like ListSeek and reports the move made: 0 head (also next wrapping
// to the head), 1 tail (also previous wrapping to the tail), 2 next,
// 3 previous. An empty list gives 1; an unknown place is returned unmoved.
// Visiting every item once from the cursor: step with 2 while the result is 2.
int ListStep(TevList* list, int where);

// The cursor's item, null for an empty list.
void* ListCurrent(const TevList* list);

// Links a new node for item before the head (0), after the tail (1, and any
// unknown place), after the cursor (2) or before it (3); into an empty list
// as its only node. The new node becomes the cursor. Returns 1, or 0 with the
// list unchanged when no node could be allocated.
int ListInsert(TevList* list, int where, void* item);

// Unlinks the head (0), the tail (1), the node after the cursor (2), the node
// before it (3) or the cursor node (any other value) and returns its item;
// null, changing nothing, when there is no such node. The cursor then goes,
// seen from where it stood, to the head (0), the tail (1), the node after it
// (2, the head when none) or the node before it (3, the tail when none); for a
// removed cursor its former neighbours count. Any other then leaves the
// cursor where it is, or puts it on the head when the cursor was removed.
void* ListRemove(TevList* list, int which, int then);

// Unlinks a node known to be in the list and returns its item, without
// walking the list. A cursor on it moves to the node after it (the head when
// none); any other cursor stays.
void* ListRemoveNode(TevList* list, TevListNode* node);

// Unlinks a node known to be in the list as ListRemoveNode does (the cursor
// moves the same way, the removal is counted) but keeps the node: its owner
// links it again with ListAttachNode or frees it with ListFreeDetachedNode.
void ListDetachNode(TevList* list, TevListNode* node);
// Links a detached node after anchor, or before the head for a null anchor,
// and counts the insertion; the cursor stays (on the node in an empty list).
void ListAttachNode(TevList* list, TevListNode* anchor, TevListNode* node);
// Frees a detached node; its item is the caller's.
void ListFreeDetachedNode(TevListNode* node);
// Record kinds ListDestroyAll can free: plain heap blocks without
// destructors, made with ListNewPlainRecord. 62 is GeoNumberedPoint.
bool ListIsPlainKind(int kind);

// A zeroed heap block for a record of one of the plain kinds, or null.
void* ListNewPlainRecord(std::size_t size);

// Frees every item of a list of a plain kind, then the list. Returns 0, or 9
// for an unknown kind (nothing freed) or a refused destroy.
int ListDestroyAll(TevList* list, int kind);
