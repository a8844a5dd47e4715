/*
 * Moves all the widths in one call; Load fills a local array first, so failure leaves widths_
 * unchanged.
 */
#include "model/pen_table.h"

#include "model/binary_file.h"

bool TevPenTable::Load(TEV_FILE& file) {
  std::array<double, kCount> read;
  if (!file.ReadDoubles(read.data(), read.size())) return false;
  widths_ = read;
  return true;
}

bool TevPenTable::Save(TEV_FILE& file) const {
  return file.WriteDoubles(widths_.data(), widths_.size());
}
