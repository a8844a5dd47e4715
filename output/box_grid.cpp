/*
 * Sorts ids into a uniform grid of cells over a region, so a search reads a few cells instead of
 * every box. Both constructors size the cells through Divide, Add enters an id in each cell its
 * box covers, and Near collects the ids around a box once each, in ascending order.
 */
#include "output/box_grid.h"

#include <algorithm>
#include <cmath>

TevBoxGrid::TevBoxGrid(const GeoBox& region, size_t expected) : region_(region) {
  double width, height;
  Extent(&width, &height);
  double cells = std::clamp(static_cast<double>(expected), 1.0, 1048576.0);
  // Square cells, about one per expected box: a 100 by 50 region expecting 50 gives side 10, so 10
  // columns and 5 rows.
  double side = std::sqrt(width * height / cells);
  Divide(side, side);
}

TevBoxGrid::TevBoxGrid(const GeoBox& region, double cellWidth, double cellHeight) : region_(region) {
  Divide(cellWidth, cellHeight);
}

void TevBoxGrid::Extent(double* width, double* height) const {
  *width = std::max(region_.x2 - region_.x1, 1e-9);
  *height = std::max(region_.y2 - region_.y1, 1e-9);
  if (!std::isfinite(*width) || !std::isfinite(*height)) *width = *height = 1;
}

void TevBoxGrid::Divide(double cellWidth, double cellHeight) {
  double width, height;
  Extent(&width, &height);
  if (!(cellWidth > 0)) cellWidth = width;  // none, or not a number
  if (!(cellHeight > 0)) cellHeight = height;
  double columns = std::clamp(std::ceil(width / std::max(cellWidth, width / 4096)), 1.0, 4096.0);
  double rows = std::clamp(std::ceil(height / std::max(cellHeight, height / 4096)), 1.0, 4096.0);
  // About a million cells at most: coarser both ways, keeping their shape.
  double shrink = std::sqrt(std::max(columns * rows / 1048576.0, 1.0));
  // 4096 by 4096 cells shrink by 4 each way, to 1024 by 1024.
  columns_ = static_cast<int>(std::max(1.0, std::floor(columns / shrink)));
  rows_ = static_cast<int>(std::max(1.0, std::floor(rows / shrink)));
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;
  cells_.resize(static_cast<size_t>(columns_) * rows_);
}

void TevBoxGrid::Add(int32_t id, const GeoBox& box) {
  Span span = Cover(box);
  for (int r = span.row1; r <= span.row2; ++r)
    for (int c = span.column1; c <= span.column2; ++c) cells_[static_cast<size_t>(r) * columns_ + c].push_back(id);
  // Ids index the stamps directly, so they must not be negative, and the largest one sets the
  // memory used.
  if (static_cast<size_t>(id) >= stamps_.size()) stamps_.resize(static_cast<size_t>(id) + 1, 0);
}

void TevBoxGrid::Near(const GeoBox& box, std::vector<int32_t>* out) {
  out->clear();
  // A new stamp outdates the marks of earlier searches without clearing them.
  ++stamp_;
  ForEachNear(box, [&](int32_t id) {
    if (stamps_[id] != stamp_) stamps_[id] = stamp_, out->push_back(id);
  });
  std::sort(out->begin(), out->end());
}

const std::vector<int32_t>& TevBoxGrid::At(const GeoPoint2& p) const {
  return cells_[static_cast<size_t>(Row(p.y)) * columns_ + Column(p.x)];
}
