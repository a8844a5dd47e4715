#pragma once
// A uniform grid over a plane region that files items by their boxes, so a
// box or a point finds the few items near it instead of every one. Items
// outside the region are filed in its border cells.
#include <algorithm>
#include <cmath>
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
  // Hands the visitor every id filed in the cells the box touches, in no
  // set order: an id filed in several of them comes once for each.
  template <typename Visit>
  void ForEachNear(const GeoBox& box, Visit visit) const {
    Span span = Cover(box);
    for (int r = span.row1; r <= span.row2; ++r)
      for (int c = span.column1; c <= span.column2; ++c)
        for (int32_t id : cells_[static_cast<size_t>(r) * columns_ + c]) visit(id);
  }
  // The ids filed in the cell of the point.
  const std::vector<int32_t>& At(const GeoPoint2& p) const;

 private:
  // The columns and rows of the cells a box touches.
  struct Span {
    int column1, row1, column2, row2;
  };
  Span Cover(const GeoBox& box) const { return {Column(box.x1), Row(box.y1), Column(box.x2), Row(box.y2)}; }
  void Extent(double* width, double* height) const;
  void Divide(double cellWidth, double cellHeight);
  // Inline: every query asks them for each box.
  int Column(double x) const {
    double c = std::floor((x - region_.x1) / cellWidth_);
    return static_cast<int>(std::clamp(std::isfinite(c) ? c : 0.0, 0.0, columns_ - 1.0));
  }
  int Row(double y) const {
    double r = std::floor((y - region_.y1) / cellHeight_);
    return static_cast<int>(std::clamp(std::isfinite(r) ? r : 0.0, 0.0, rows_ - 1.0));
  }

  GeoBox region_;
  int columns_ = 1, rows_ = 1;
  double cellWidth_ = 1, cellHeight_ = 1;
  std::vector<std::vector<int32_t>> cells_;
  std::vector<uint32_t> stamps_;  // per id: the query that last saw it
  uint32_t stamp_ = 0;
};
