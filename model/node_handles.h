#pragma once
// The handles of a node's seven lists, kept in one array, list after list,
// with the end of each list. A free node holds no block at all; a node with
// a few entities holds one small block from the pool (core/block_pool.h).
// Linked lists cost a link per handle and 32 bytes per list even when empty,
// which with hundreds of thousands of nodes was most of a node's memory.
//
// Positions are counted within a list. A span from List stays good until
// the node's handles next change: walks that change them take a copy.
#include <cstdint>
#include <span>

class TevNodeHandles {
 public:
  static constexpr int kLists = 7;

  TevNodeHandles() = default;
  ~TevNodeHandles() { Clear(); }
  TevNodeHandles(const TevNodeHandles&) = delete;
  TevNodeHandles& operator=(const TevNodeHandles&) = delete;

  std::span<const int32_t> List(int index) const { return {data_ + Begin(index), data_ + ends_[index]}; }
  int Count(int index) const { return static_cast<int>(ends_[index] - Begin(index)); }
  int Total() const { return static_cast<int>(ends_[kLists - 1]); }
  // The position of the handle's first occurrence in the list, or -1.
  int Find(int index, int32_t handle) const;

  // Puts the handle at the position of the list (0 to Count); false, nothing
  // changed, when memory is exhausted.
  bool Insert(int index, int position, int32_t handle);
  bool Append(int index, int32_t handle) { return Insert(index, Count(index), handle); }
  void Erase(int index, int position);
  // Keeps in the list the handles for which keep(handle) holds, in order.
  template <class Keep>
  void Filter(int index, Keep keep);
  void ClearList(int index) { Filter(index, [](int32_t) { return false; }); }
  // Empties every list and gives the block back.
  void Clear();
  // Takes the other's lists; false, with these emptied, when memory is
  // exhausted.
  bool CopyFrom(const TevNodeHandles& other);

 private:
  uint32_t Begin(int index) const { return index == 0 ? 0 : ends_[index - 1]; }
  bool Grow(uint32_t total);
  // Closes a gap of count slots at the position (an absolute one).
  void CloseGap(uint32_t at, uint32_t count, int index);

  int32_t* data_ = nullptr;
  uint32_t capacity_ = 0;
  uint32_t ends_[kLists] = {};
};

template <class Keep>
void TevNodeHandles::Filter(int index, Keep keep) {
  uint32_t from = Begin(index), to = from;
  for (uint32_t i = from; i < ends_[index]; ++i)
    if (keep(data_[i])) data_[to++] = data_[i];
  CloseGap(to, ends_[index] - to, index);
}
