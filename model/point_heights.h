#pragma once
// The heights (Z) of an entity's points. Plans are almost wholly flat, so
// while every height is +0.0 the entity keeps none: one null pointer. The
// first other height (-0.0 too, and a NaN a file held: what is read is
// written back bit for bit) makes a pool block of one height per point.
//
// The count of points is the entity's; the heights follow it through
// Resize. A read gives 0 for every point while none are kept.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/inline_vector.h"

class TevPointHeights {
 public:
  // Whether the height would be kept: anything but +0.0.
  static bool Kept(double z) { return std::bit_cast<std::uint64_t>(z) != 0; }

  // Height of point i; 0 while none are kept.
  double operator[](std::size_t i) const { return heights_.empty() ? 0.0 : heights_[i]; }
  // Sets the height of point i of count points.
  void Set(std::size_t i, double z, std::size_t count) {
    if (heights_.empty()) {
      if (!Kept(z)) return;
      heights_.assign(count, 0.0);
    }
    heights_[i] = z;
  }
  // Takes the heights of count points; none kept when all are +0.0.
  void Assign(const double* zs, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      if (Kept(zs[i])) {
        heights_.assign(zs, zs + count);
        return;
      }
    Flatten();
  }
  // Follows the entity's count of points; new points stand at height 0.
  void Resize(std::size_t count) {
    if (count == 0) return Flatten();
    if (!heights_.empty()) heights_.resize(count, 0.0);
  }
  void Swap(std::size_t i, std::size_t j) {
    if (!heights_.empty()) std::swap(heights_[i], heights_[j]);
  }
  // Every height 0, none kept.
  void Flatten() {
    heights_.clear();
    heights_.shrink_to_fit();
  }

  // The kept heights, one per point, or none while all are +0.0.
  bool empty() const { return heights_.empty(); }
  const double* data() const { return heights_.data(); }
  const double* begin() const { return heights_.begin(); }
  const double* end() const { return heights_.end(); }

  friend bool operator==(const TevPointHeights& a, const TevPointHeights& b) { return a.heights_ == b.heights_; }
  friend bool operator==(const TevPointHeights& a, const std::vector<double>& b) { return a.heights_ == b; }

 private:
  TevInlineVector<double, 0> heights_;
};
