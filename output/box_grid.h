#pragma once
// A uniform grid over a plane region that files items by their boxes, so a
// box or a point finds the few items near it instead of every one. Items
// outside the region are filed in its border cells.
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"

class TevBoxGrid {
 public:
  // A grid over the region with about one cell per expected item.
  TevBoxGrid(const GeoBox& region, size_t expected);
  // A grid over the region with cells of about the given size, as many as
  // fit up to 4,096 a side and about a million in all.
  TevBoxGrid(const GeoBox& region, double cellWidth, double cellHeight);
  void Add(int32_t id, const GeoBox& box);
  // The ids filed in the cells the box touches, each once, ascending.
  void Near(const GeoBox& box, std::vector<int32_t>* out);
  // The ids filed in the cell of the point.
  const std::vector<int32_t>& At(const GeoPoint2& p) const;

 private:
  void Extent(double* width, double* height) const;
  void Divide(double cellWidth, double cellHeight);
  int Column(double x) const;
  int Row(double y) const;

  GeoBox region_;
  int columns_ = 1, rows_ = 1;
  double cellWidth_ = 1, cellHeight_ = 1;
  std::vector<std::vector<int32_t>> cells_;
  std::vector<uint32_t> stamps_;  // per id: the query that last saw it
  uint32_t stamp_ = 0;
};
