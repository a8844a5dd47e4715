#pragma once
// Membership and positional access on TevList that leave the list's own
// cursor where it is (removal moves it only off a removed node).
#include "core/list.h"

// Removes every node that holds item; the item itself is not freed. A
// cursor on a removed node moves to the next remaining node after it (the
// head when there is none). Returns the number of nodes removed.
int TevListRemoveData(TevList* list, const void* item);

// The item at a 0-based index; null when the index is negative or not below
// the count.
void* ListGetAt(const TevList* list, int index);

// True when some node holds item.
bool TevListContains(const TevList* list, const void* item);
