/*
 * Allocates, fills, checks and dumps the zeroed blocks of doubles behind the matrix and vector
 * types. Allocation does not throw: the constructors turn a missing block or a negative size into
 * the error flag, and the methods here skip a null block. Copying is deleted in both types, so
 * each block has one owner and is freed once.
 */
#include "analysis/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Null (no throw) when the count is impossible or the memory is not there.
double* ZeroBlock(int64_t count) {
  if (count < 0 || static_cast<uint64_t>(count) > SIZE_MAX / sizeof(double)) return nullptr;
  // An empty block is also null, so the constructors look at the count to tell it from a failed
  // allocation.
  if (count == 0) return nullptr;
  double* block = new (std::nothrow) double[static_cast<size_t>(count)];
  if (block) std::fill(block, block + count, 0.0);
  return block;
}

}  // namespace

TEV_MATRIX::TEV_MATRIX(int32_t rowCount, int32_t columnCount, bool base)
    : columns(columnCount), rows(rowCount), oneBased(base ? 1 : 0) {
  // Multiplied in 64 bits: 50000 x 50000 is 2.5e9, more than an int32_t holds.
  int64_t count = static_cast<int64_t>(rows) * columns;
  data = ZeroBlock(count);
  // The signs are tested separately because two negative sizes have a positive product: -2 x -3
  // gives a block of 6.
  error = (count != 0 && !data) || rows < 0 || columns < 0 ? 1 : 0;
}

TEV_MATRIX::~TEV_MATRIX() {
  delete[] data;
  data = nullptr;
}

void TEV_MATRIX::Fill(double value) {
  if (!data) return;
  if (oneBased) {
    for (int32_t i = 1; i <= rows; ++i)
      for (int32_t j = 1; j <= columns; ++j) *At(i, j) = value;
  } else {
    for (int32_t i = 0; i < rows; ++i)
      for (int32_t j = 0; j < columns; ++j) *At0(i, j) = value;
  }
}

bool TEV_MATRIX::Finite(int32_t rowCount, int32_t columnCount) const {
  if (!data) return true;
  rowCount = std::clamp(rowCount, 0, rows);
  columnCount = std::clamp(columnCount, 0, columns);
  for (int32_t i = 0; i < rowCount; ++i) {
    // The step from row to row is the full column count, even when fewer columns are checked.
    const double* row = data + static_cast<int64_t>(i) * columns;
    for (int32_t j = 0; j < columnCount; ++j)
      if (!std::isfinite(row[j])) return false;
  }
  return true;
}

bool TEV_MATRIX::Dump(const std::string& path) const {
  // The old dump goes first, so a failed open does not leave it to be taken for the new one.
  std::remove(path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  for (int32_t i = 1; i <= rows && data; ++i) {
    // The printed indices start at 1 whatever base the matrix has.
    for (int32_t j = 1; j <= columns; ++j)
      std::fprintf(file, "[%d][%d] = %9.6f\n", i, j, data[static_cast<int64_t>(i - 1) * columns + (j - 1)]);
    std::fprintf(file, "\n");
  }
  return std::fclose(file) == 0;
}

TEV_VECTOR::TEV_VECTOR(int32_t n, bool base) : count(n), oneBased(base ? 1 : 0) {
  data = ZeroBlock(count);
  error = (count != 0 && !data) || count < 0 ? 1 : 0;
}

TEV_VECTOR::~TEV_VECTOR() {
  delete[] data;
  data = nullptr;
}

void TEV_VECTOR::Fill(double value) {
  if (!data) return;
  if (oneBased) {
    for (int32_t i = 1; i <= count; ++i) *At(i) = value;
  } else {
    for (int32_t i = 0; i < count; ++i) *At0(i) = value;
  }
}

void TEV_VECTOR::CopyTo(TEV_VECTOR& other) const {
  if (!data || !other.data) return;
  for (int32_t i = 0; i < count; ++i) other.data[i] = data[i];
}

int TevClearInts(float* cells, int rows, int columns) {
  int n = rows * columns;
  for (int i = 0; i < n; ++i) cells[i] = 0.0f;
  return n;
}

int TevCopyInts(const float* source, float* destination, int rows, int columns) {
  int n = rows * columns;
  // A negative count would become a huge size_t, so it copies nothing; it is still returned as it
  // is.
  std::memcpy(destination, source, sizeof(float) * static_cast<size_t>(n > 0 ? n : 0));
  return n;
}
