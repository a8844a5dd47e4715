#pragma once
// A hash table from integer keys to non-null pointers, kept in one flat
// array (open addressing, linear probing): it takes no heap block per entry,
// which for the drawing's indexes of hundreds of thousands of entities and
// nodes is most of what they cost. A key may be held by several entries;
// the caller decides whether it allows that.
//
// Entries are placed Robin Hood fashion (one further from its home slot
// goes before one nearer to it), so a search ends early and probes stay
// short even with the table seven eighths full; entries taken out are
// closed up by shifting their followers back, so no tombstones build up.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Keys are spread by Fibonacci hashing in runs of sixteen: keys taken one
// after another from a counter (handles, node numbers) stay side by side
// within a run, so walks in counter order read nearby slots, while the
// runs land far apart. Each key in a slot of its own laid the live keys of
// a drawing whose counter had run past the table's size in one solid block
// that every newer key folded onto probed through to its end.
template <class Key, class Value>
class TevFlatMultiTable {
 public:
  void Clear() {
    slots_.clear();
    slots_.shrink_to_fit();
    size_ = 0;
  }
  // Room for count entries without growing.
  void Reserve(size_t count) {
    if (count > Capacity() * kMaxLoad / kLoadScale) Resize(BucketsFor(count));
  }
  size_t Size() const { return size_; }

  // Adds an entry; an entry with the same key may exist already.
  void Insert(Key key, Value value) {
    Reserve(size_ + 1);
    Place(key, value);
  }

  // Adds an entry unless one with the key exists; false then.
  bool InsertFirst(Key key, Value value) {
    if (Find(key)) return false;
    Insert(key, value);
    return true;
  }

  // The value of an entry with the key (the first one met), or null; the
  // pointer stays good until the table next changes.
  Value* Find(Key key) {
    Value* found = nullptr;
    Probe(key, [&](Slot& slot) {
      found = &slot.value;
      return false;
    });
    return found;
  }

  // Calls visit(value) for every entry with the key.
  template <class Visit>
  void ForEach(Key key, Visit visit) const {
    const_cast<TevFlatMultiTable*>(this)->Probe(key, [&](Slot& slot) {
      visit(slot.value);
      return true;
    });
  }

  // Takes out the entry of the key holding the value; false when none does.
  bool Erase(Key key, Value value) {
    size_t at = SIZE_MAX;
    Probe(key, [&](Slot& slot) {
      if (slot.value != value) return true;
      at = static_cast<size_t>(&slot - slots_.data());
      return false;
    });
    if (at == SIZE_MAX) return false;
    EraseAt(at);
    return true;
  }

 private:
  struct Slot {
    Key key;
    Value value;  // null for an empty slot
  };
  // Filled to at most seven eighths: linear probing stays short there and a
  // table right after growing is still over four tenths full.
  static constexpr size_t kMaxLoad = 7, kLoadScale = 8;

  size_t Capacity() const { return slots_.size(); }
  size_t Mask() const { return slots_.size() - 1; }
  static size_t BucketsFor(size_t count) {
    return std::bit_ceil(std::max<size_t>(8, count * kLoadScale / kMaxLoad + 1));
  }
  size_t Home(Key key) const {
    // The run's place from the top bits of the product, where nearby runs
    // lie far apart; the key's place within its run.
    auto k = static_cast<uint64_t>(key);
    return (static_cast<size_t>(((k >> 4) * 0x9E3779B97F4A7C15ull) >> shift_) + (k & 15)) & Mask();
  }
  size_t Distance(size_t i) const { return (i - Home(slots_[i].key)) & Mask(); }

  void Place(Key key, Value value) {
    size_t mask = Mask();
    Slot carried{key, value};
    for (size_t i = Home(key), distance = 0;; i = (i + 1) & mask, ++distance) {
      if (!slots_[i].value) {
        slots_[i] = carried;
        break;
      }
      size_t theirs = Distance(i);
      if (theirs < distance) {
        std::swap(carried, slots_[i]);
        distance = theirs;
      }
    }
    ++size_;
  }

  // Calls step(slot) for every entry with the key until it returns false.
  template <class Step>
  void Probe(Key key, Step step) {
    if (slots_.empty()) return;
    size_t mask = Mask();
    // Past an entry nearer its home than the key would be, the key is not.
    for (size_t i = Home(key), distance = 0; slots_[i].value && Distance(i) >= distance;
         i = (i + 1) & mask, ++distance)
      if (slots_[i].key == key && !step(slots_[i])) return;
  }

  void EraseAt(size_t hole) {
    size_t mask = Mask();
    for (size_t i = (hole + 1) & mask; slots_[i].value && Distance(i) > 0; i = (i + 1) & mask) {
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = Slot{};
    --size_;
  }

  void Resize(size_t buckets) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(buckets));
    shift_ = 64 - std::countr_zero(buckets);
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.value) Place(slot.key, slot.value);
  }

  std::vector<Slot> slots_;
  size_t size_ = 0;
  int shift_ = 64;
};
