/*
 * Edits seven lists packed end to end in one block, each beginning where the one before it ends.
 * Insert and CloseGap shift everything behind the spot, later lists included, then adjust the ends
 * from the edited list on. Grow swaps in a larger block before anything is shifted.
 */
#include "model/node_handles.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "core/block_pool.h"

int TevNodeHandles::Find(int index, int32_t handle) const {
  std::span<const int32_t> list = List(index);
  auto found = std::find(list.begin(), list.end(), handle);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool TevNodeHandles::Grow(uint32_t total) {
  if (total <= capacity_) return true;
  // Most nodes join two to four entities: room for four first, then double.
  uint64_t wanted = std::max<uint64_t>({4, uint64_t{capacity_} * 2, total});
  // Nothing has been changed yet, so failing here or in the allocation leaves the lists intact.
  if (wanted > UINT32_MAX / sizeof(int32_t)) return false;
  int32_t* grown;
  try {
    grown = static_cast<int32_t*>(TevPoolAllocate(wanted * sizeof(int32_t)));
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (data_) std::memcpy(grown, data_, ends_[kLists - 1] * sizeof(int32_t));
  // capacity_ must still hold the old block's size here.
  TevPoolRelease(data_, capacity_ * sizeof(int32_t));
  data_ = grown;
  capacity_ = static_cast<uint32_t>(wanted);
  return true;
}

bool TevNodeHandles::Insert(int index, int position, int32_t handle) {
  uint32_t total = ends_[kLists - 1];
  // At UINT32_MAX, total + 1 would wrap to 0 and Grow would report room that is not there.
  if (total == UINT32_MAX || !Grow(total + 1)) return false;
  uint32_t at = Begin(index) + static_cast<uint32_t>(position);
  std::memmove(data_ + at + 1, data_ + at, (total - at) * sizeof(int32_t));
  data_[at] = handle;
  // Ends 2, 3, 3 become 2, 4, 4 after an insert into list 1.
  for (int i = index; i < kLists; ++i) ++ends_[i];
  return true;
}

void TevNodeHandles::Erase(int index, int position) {
  CloseGap(Begin(index) + static_cast<uint32_t>(position), 1, index);
}

void TevNodeHandles::CloseGap(uint32_t at, uint32_t count, int index) {
  if (count == 0) return;
  uint32_t total = ends_[kLists - 1];
  std::memmove(data_ + at, data_ + at + count, (total - at - count) * sizeof(int32_t));
  for (int i = index; i < kLists; ++i) ends_[i] -= count;
}

void TevNodeHandles::Clear() {
  TevPoolRelease(data_, capacity_ * sizeof(int32_t));
  data_ = nullptr;
  capacity_ = 0;
  std::fill(std::begin(ends_), std::end(ends_), 0u);
}

bool TevNodeHandles::CopyFrom(const TevNodeHandles& other) {
  // Clear would otherwise empty the source before it is copied.
  if (&other == this) return true;
  Clear();
  uint32_t total = other.ends_[kLists - 1];
  if (total == 0) return true;
  if (!Grow(total)) return false;
  std::memcpy(data_, other.data_, total * sizeof(int32_t));
  std::copy(std::begin(other.ends_), std::end(other.ends_), ends_);
  return true;
}
