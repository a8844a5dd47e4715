/*
 * Orders member pointers in place by repeated selection, first the names with digits, then the
 * rest, keeping chains together. The constructor marks as followers the members whose predecessor
 * is also in the span, and only unmarked ones are chosen as heads. Each chosen head is swapped to
 * the next free position, and PlaceChain then pulls its chain in behind it. Without a neighbour
 * function every member is a head.
 */
#include "model/entity_sort.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/number_text.h"
#include "model/entity.h"

namespace {

bool HoldsDigit(const std::string& name) {
  return name.find_first_of("0123456789") != std::string::npos;
}

class NameSorter {
 public:
  NameSorter(std::span<TEV_ENTITY*> items, const TevChainNeighbour* neighbour)
      : items_(items), neighbour_(neighbour) {
    if (!neighbour_) return;
    std::unordered_set<const TEV_ENTITY*> present(items.begin(), items.end());
    for (TEV_ENTITY* item : items) {
      TEV_ENTITY* before = (*neighbour_)(0, item);
      // A member that precedes itself is not marked, or it could never be chosen as a head.
      if (before && before != item && present.count(before)) followers_.insert(item);
    }
  }

  void Sort() {
    size_t next = 0;
    // Numbered pass: each smaller number found is exchanged into place.
    while (next < items_.size()) {
      bool found = false;
      int best = 0;
      for (size_t j = next; j < items_.size(); ++j) {
        const std::string& name = items_[j]->entityId;
        if (!IsHead(items_[j]) || !HoldsDigit(name)) continue;
        int number = TevParseFirstNumber(name);
        // found guards best, whose starting 0 is no real number. For B3, B1, B2 the first step
        // takes 3, then swaps in 1, giving B1, B3, B2.
        if (!found || number < best) {
          std::swap(items_[next], items_[j]);
          best = number;
          found = true;
        }
      }
      if (!found) break;
      next = PlaceChain(next);
    }
    // Name pass over the rest, byte by byte.
    while (next < items_.size()) {
      bool found = false;
      for (size_t j = next; j < items_.size(); ++j) {
        if (!IsHead(items_[j])) continue;
        // The best name so far already sits at next, so it is compared there directly. Upper case
        // sorts before lower case.
        if (!found || items_[j]->entityId < items_[next]->entityId) {
          std::swap(items_[next], items_[j]);
          found = true;
        }
      }
      // Only followers are left, such as the members of a ring.
      if (!found) break;
      next = PlaceChain(next);
    }
  }

 private:
  bool IsHead(const TEV_ENTITY* item) const { return !followers_.count(item); }

  // Pulls the chain of the member at head directly behind it; returns the
  // first position after the chain.
  size_t PlaceChain(size_t head) {
    size_t next = head + 1;
    if (!neighbour_) return next;
    for (TEV_ENTITY* member = (*neighbour_)(1, items_[head]); member;
         member = (*neighbour_)(1, member)) {
      // Only members not yet placed are taken, so a ring ends the walk.
      auto found = std::find(items_.begin() + static_cast<std::ptrdiff_t>(next), items_.end(), member);
      if (found == items_.end()) break;
      // With A, X, C, B and the chain A-B-C, B swaps with X, C is already in place, and 3 is
      // returned.
      std::swap(items_[next++], *found);
    }
    return next;
  }

  std::span<TEV_ENTITY*> items_;
  const TevChainNeighbour* neighbour_;
  std::unordered_set<const TEV_ENTITY*> followers_;
};

}  // namespace

void TevSortByName(std::span<TEV_ENTITY*> entities) { NameSorter(entities, nullptr).Sort(); }

void TevSortBeamsByName(std::span<TEV_ENTITY*> beams, const TevChainNeighbour& neighbour) {
  NameSorter(beams, &neighbour).Sort();
}

void TevSortFoundationsByName(std::span<TEV_ENTITY*> foundations,
                              const TevChainNeighbour& neighbour) {
  NameSorter(foundations, &neighbour).Sort();
}
