/*
 * Sizes, reads, writes and fills a fixed grid of double arrays that share one length. Resize sets
 * the count and every array together, and Read works on a second object that replaces this one
 * only once complete.
 */
#include "structure/result_arrays.h"

#include <algorithm>

#include "model/binary_file.h"

void TEV_RESULT_ARRAYS::Resize(int32_t n) {
  count_ = std::max<int32_t>(n, 0);
  for (std::vector<double>& array : arrays_) array.assign(static_cast<size_t>(count_), 0.0);
}

bool TEV_RESULT_ARRAYS::Read(TEV_FILE& file) {
  // One station takes 8 * 5 * 14 = 560 bytes, so a count of 10 needs 5600. Checking this before
  // Resize keeps a damaged count from claiming a huge amount of memory.
  constexpr size_t kStationBytes = sizeof(double) * TEV_RESULT_ARRAY_ROWS * TEV_RESULT_ARRAY_COLUMNS;
  int32_t n = 0;
  if (!file.ReadCount(n, kStationBytes)) return false;
  TEV_RESULT_ARRAYS read;
  read.Resize(n);
  for (std::vector<double>& array : read.arrays_)
    if (!file.ReadDoubles(array.data(), array.size())) return false;
  *this = std::move(read);
  return true;
}

bool TEV_RESULT_ARRAYS::Write(TEV_FILE& file) const {
  if (!file.WriteInt(count_)) return false;
  for (const std::vector<double>& array : arrays_)
    if (!file.WriteDoubles(array.data(), array.size())) return false;
  return true;
}

void TEV_RESULT_ARRAYS::Copy(const TEV_RESULT_ARRAYS& source, TEV_RESULT_ARRAYS* destination) {
  if (destination != &source) *destination = source;
}

void TevFieldIO<TEV_RESULT_ARRAYS>::Fill(TEV_RESULT_ARRAYS& arrays, int seed) {
  arrays.Resize(2);
  for (int row = 0; row < TEV_RESULT_ARRAY_ROWS; ++row)
    for (int column = 0; column < TEV_RESULT_ARRAY_COLUMNS; ++column) {
      double* values = arrays.Array(row, column);
      values[0] = seed + 0.5 * row;
      values[1] = -seed - 0.25 * column;
    }
}
