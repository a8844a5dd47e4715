#pragma once
// A vector for the model's many small objects. TevInlineVector<T, N> keeps
// up to N items inside itself and moves them to one block of the block pool
// beyond that, so an entity's two points or two nodes cost no block of
// their own. With N = 0 it is a single pointer, null while nothing was ever
// stored, and the block carries the size and capacity: for lists that are
// usually empty.
//
// It offers the part of std::vector the model uses, with plain pointers as
// iterators, for items that copy as plain bytes (numbers, handles).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/block_pool.h"

namespace tev_inline {

// Room for at least wanted items in a pool block that begins with
// headerBytes: the block's rounding to 8 bytes is given to the items.
template <class T>
std::uint32_t UsableCapacity(std::size_t headerBytes, std::uint64_t wanted) {
  if (wanted > UINT32_MAX) throw std::length_error("TevInlineVector");  // before it can wrap
  std::uint64_t bytes = (headerBytes + wanted * sizeof(T) + 7) / 8 * 8;
  std::uint64_t capacity = (bytes - headerBytes) / sizeof(T);
  if (capacity > UINT32_MAX) throw std::length_error("TevInlineVector");
  return static_cast<std::uint32_t>(capacity);
}

// Out of line: inlined, GCC's bounds warnings take a copy into a spilled
// block for one into the inline items.
template <class T>
[[gnu::noinline]] void CopyItems(T* to, const T* from, std::size_t count) {
  if (count) std::memmove(to, from, count * sizeof(T));
}

// Copies a range that may lie in the destination's own items when it is
// contiguous, as the vector's own iterators are.
template <class T, std::forward_iterator It>
void CopyRange(T* to, It first, It last) {
  if constexpr (std::contiguous_iterator<It> && std::is_same_v<std::iter_value_t<It>, T>)
    CopyItems(to, std::to_address(first), static_cast<std::size_t>(last - first));
  else
    std::copy(first, last, to);
}

// Items inside up to N, in a pool block beyond. The inline items and the
// block's address share their bytes.
template <class T, std::uint32_t N>
class InlineStore {
 public:
  InlineStore() {}
  InlineStore(const InlineStore&) = delete;
  InlineStore& operator=(const InlineStore&) = delete;
  ~InlineStore() { Free(); }

  T* Items() { return Spilled() ? heap_ : items_; }
  const T* Items() const { return Spilled() ? heap_ : items_; }
  std::uint32_t Size() const { return size_; }
  std::uint32_t Capacity() const { return capacity_; }
  void SetSize(std::uint32_t size) { size_ = size; }

  // Moves the items to room for at least capacity of them (never fewer
  // than the size): inside when they fit.
  void Reallocate(std::uint64_t wanted) {
    wanted = std::max<std::uint64_t>(wanted, size_);
    std::uint32_t capacity = wanted <= N ? N : UsableCapacity<T>(0, wanted);
    if (capacity == capacity_) return;
    T* old = Items();
    bool wasSpilled = Spilled();
    std::uint32_t oldCapacity = capacity_;
    if (capacity == N) {
      CopyItems(items_, old, size_);  // overwrites heap_, kept in old
    } else {
      T* block = static_cast<T*>(TevPoolAllocate(std::size_t{capacity} * sizeof(T)));
      CopyItems(block, old, size_);
      heap_ = block;
    }
    capacity_ = capacity;
    if (wasSpilled) TevPoolRelease(old, std::size_t{oldCapacity} * sizeof(T));
  }

  // Takes other's items and leaves it empty.
  void TakeFrom(InlineStore& other) {
    Free();
    if (other.Spilled()) {
      heap_ = other.heap_;
    } else {
      CopyItems(items_, other.items_, other.size_);
    }
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.size_ = 0;
    other.capacity_ = N;
  }

  void Free() {
    if (Spilled()) TevPoolRelease(heap_, std::size_t{capacity_} * sizeof(T));
    size_ = 0;
    capacity_ = N;
  }

 private:
  bool Spilled() const { return capacity_ > N; }

  union {
    T items_[N];
    T* heap_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
};

// Nothing inside: a pointer to a pool block holding size, capacity and
// the items, null until the first item.
template <class T>
class BlockStore {
 public:
  BlockStore() = default;
  BlockStore(const BlockStore&) = delete;
  BlockStore& operator=(const BlockStore&) = delete;
  ~BlockStore() { Free(); }

  T* Items() { return head_ ? ItemsOf(head_) : nullptr; }
  const T* Items() const { return head_ ? ItemsOf(head_) : nullptr; }
  std::uint32_t Size() const { return head_ ? head_->size : 0; }
  std::uint32_t Capacity() const { return head_ ? head_->capacity : 0; }
  void SetSize(std::uint32_t size) {
    if (head_) head_->size = size;
  }

  void Reallocate(std::uint64_t wanted) {
    std::uint32_t size = Size();
    wanted = std::max<std::uint64_t>(wanted, size);
    std::uint32_t capacity = wanted == 0 ? 0 : UsableCapacity<T>(kItemsAt, wanted);
    if (capacity == Capacity()) return;
    // The new block first: should it fail, the items stay where they are.
    Head* made = capacity > 0 ? new (TevPoolAllocate(BlockBytes(capacity))) Head{size, capacity} : nullptr;
    Head* old = std::exchange(head_, made);
    if (old && made) CopyItems(ItemsOf(made), ItemsOf(old), size);
    if (old) TevPoolRelease(old, BlockBytes(old->capacity));
  }

  void TakeFrom(BlockStore& other) {
    Free();
    head_ = other.head_;
    other.head_ = nullptr;
  }

  void Free() {
    if (head_) TevPoolRelease(head_, BlockBytes(head_->capacity));
    head_ = nullptr;
  }

 private:
  struct Head {
    std::uint32_t size;
    std::uint32_t capacity;
  };
  static constexpr std::size_t kItemsAt = (sizeof(Head) + alignof(T) - 1) / alignof(T) * alignof(T);

  static std::size_t BlockBytes(std::uint32_t capacity) { return kItemsAt + std::size_t{capacity} * sizeof(T); }
  static T* ItemsOf(Head* head) { return reinterpret_cast<T*>(reinterpret_cast<char*>(head) + kItemsAt); }
  static const T* ItemsOf(const Head* head) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(head) + kItemsAt);
  }

  Head* head_ = nullptr;
};

}  // namespace tev_inline

template <class T, std::uint32_t N>
class TevInlineVector {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "items are copied as plain bytes");

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  TevInlineVector() = default;
  explicit TevInlineVector(size_type count, const T& value = T()) { assign(count, value); }
  template <std::forward_iterator It>
  TevInlineVector(It first, It last) {
    assign(first, last);
  }
  TevInlineVector(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
  TevInlineVector(const TevInlineVector& other) { assign(other.begin(), other.end()); }
  TevInlineVector(TevInlineVector&& other) noexcept { store_.TakeFrom(other.store_); }
  explicit TevInlineVector(const std::vector<T>& items) { assign(items.begin(), items.end()); }

  TevInlineVector& operator=(const TevInlineVector& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  TevInlineVector& operator=(TevInlineVector&& other) noexcept {
    if (this != &other) store_.TakeFrom(other.store_);
    return *this;
  }
  TevInlineVector& operator=(std::initializer_list<T> items) {
    assign(items.begin(), items.end());
    return *this;
  }
  TevInlineVector& operator=(const std::vector<T>& items) {
    assign(items.begin(), items.end());
    return *this;
  }

  size_type size() const { return store_.Size(); }
  bool empty() const { return store_.Size() == 0; }
  size_type capacity() const { return store_.Capacity(); }

  T* data() { return store_.Items(); }
  const T* data() const { return store_.Items(); }
  T& operator[](size_type i) { return data()[i]; }
  const T& operator[](size_type i) const { return data()[i]; }
  T& at(size_type i) {
    if (i >= size()) throw std::out_of_range("TevInlineVector");
    return data()[i];
  }
  const T& at(size_type i) const {
    if (i >= size()) throw std::out_of_range("TevInlineVector");
    return data()[i];
  }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size() - 1]; }
  const T& back() const { return data()[size() - 1]; }

  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  void reserve(size_type wanted) {
    if (wanted > capacity()) store_.Reallocate(wanted);
  }
  // Back inside when the items fit there; an empty vector of N = 0 lets
  // its block go.
  void shrink_to_fit() { store_.Reallocate(size()); }

  void clear() { store_.SetSize(0); }

  void resize(size_type count, const T& value = T()) {
    T fill = value;  // value may be one of the items
    if (count > capacity()) Grow(count);
    std::uint32_t size = store_.Size();
    if (count > size) std::fill(data() + size, data() + count, fill);
    store_.SetSize(static_cast<std::uint32_t>(count));
  }

  void push_back(const T& value) {
    T item = value;  // value may be one of the items
    if (size() == capacity()) Grow(size() + 1);
    data()[size()] = item;
    store_.SetSize(store_.Size() + 1);
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
    return back();
  }
  void pop_back() { store_.SetSize(store_.Size() - 1); }

  void assign(size_type count, const T& value) {
    T fill = value;
    if (count > capacity()) {
      clear();
      store_.Reallocate(count);
    }
    std::fill(data(), data() + count, fill);
    store_.SetSize(static_cast<std::uint32_t>(count));
  }
  template <std::forward_iterator It>
  void assign(It first, It last) {
    auto count = static_cast<size_type>(std::distance(first, last));
    if (count > capacity()) {
      // The range may lie in the old items: fill a new vector before
      // letting them go.
      TevInlineVector fresh;
      fresh.store_.Reallocate(count);
      tev_inline::CopyRange(fresh.data(), first, last);
      fresh.store_.SetSize(static_cast<std::uint32_t>(count));
      store_.TakeFrom(fresh.store_);
      return;
    }
    tev_inline::CopyRange(data(), first, last);
    store_.SetSize(static_cast<std::uint32_t>(count));
  }
  void assign(std::initializer_list<T> items) { assign(items.begin(), items.end()); }

  iterator insert(const_iterator at, const T& value) { return insert(at, 1, value); }
  iterator insert(const_iterator at, size_type count, const T& value) {
    T fill = value;  // value may be one of the items
    size_type index = OpenGap(at, count);
    std::fill(data() + index, data() + index + count, fill);
    return data() + index;
  }
  template <std::forward_iterator It>
  iterator insert(const_iterator at, It first, It last) {
    // The range may lie in the items themselves: copy it out first.
    std::vector<T> items(first, last);
    size_type index = OpenGap(at, items.size());
    std::copy(items.begin(), items.end(), data() + index);
    return data() + index;
  }
  iterator insert(const_iterator at, std::initializer_list<T> items) {
    return insert(at, items.begin(), items.end());
  }

  iterator erase(const_iterator at) { return erase(at, at + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    auto index = static_cast<size_type>(first - begin());
    auto count = static_cast<size_type>(last - first);
    tev_inline::CopyItems(data() + index, data() + index + count, size() - index - count);
    store_.SetSize(static_cast<std::uint32_t>(size() - count));
    return data() + index;
  }

  friend bool operator==(const TevInlineVector& a, const TevInlineVector& b) { return Equal(a, b); }
  friend bool operator==(const TevInlineVector& a, const std::vector<T>& b) { return Equal(a, b); }

 private:
  template <class Items>
  static bool Equal(const TevInlineVector& a, const Items& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

  // Room for count items, growing geometrically so that repeated appends
  // stay linear.
  void Grow(size_type count) {
    std::uint64_t doubled = std::min<std::uint64_t>(std::uint64_t{capacity()} * 2, UINT32_MAX);
    store_.Reallocate(std::max<std::uint64_t>(count, doubled));
  }

  // Moves the items from at on by count places; returns at's index.
  size_type OpenGap(const_iterator at, size_type count) {
    auto index = static_cast<size_type>(at - begin());
    size_type size = this->size();
    if (size + count > capacity()) Grow(size + count);
    tev_inline::CopyItems(data() + index + count, data() + index, size - index);
    store_.SetSize(static_cast<std::uint32_t>(size + count));
    return index;
  }

  std::conditional_t<N == 0, tev_inline::BlockStore<T>, tev_inline::InlineStore<T, N>> store_;
};
