#pragma once
// The dense matrix and vector of doubles every analysis keeps its
// stiffness, loads, displacements and mode shapes in. One contiguous block,
// row by row; the accessors compute an address and check nothing, since the
// solvers call them in their innermost loops. A band matrix keeps one
// equation per row with the diagonal in column 1.
//
// A block that could not be had leaves data null and error set: the
// analysis that asked must test Failed() and stop with its message before
// it writes an element.
#include <cstdint>
#include <string>

class TEV_MATRIX {
 public:
  // rows x columns zeros, addressed from 1 (oneBased) or from 0.
  TEV_MATRIX(int32_t rows, int32_t columns, bool oneBased = true);
  ~TEV_MATRIX();
  TEV_MATRIX(const TEV_MATRIX&) = delete;
  TEV_MATRIX& operator=(const TEV_MATRIX&) = delete;

  double* At(int32_t i, int32_t j) { return data + (static_cast<int64_t>(i - 1) * columns + (j - 1)); }
  double* At0(int32_t i, int32_t j) { return data + (static_cast<int64_t>(i) * columns + j); }
  // The first element of row i counted from 1.
  double* Row(int32_t i) { return data + static_cast<int64_t>(i - 1) * columns; }
  // Every element set to value, through At or At0 as the base says.
  void Fill(double value);
  bool Failed() const { return error != 0; }
  // True when the leading rows x columns block holds no infinity and no
  // NaN (a block that is not there holds none).
  bool Finite(int32_t rowCount, int32_t columnCount) const;
  // A text dump "[i][j] = %9.6f" per element, an empty line after each row.
  // False when the file cannot be written.
  bool Dump(const std::string& path) const;

  double* data = nullptr;
  int32_t columns;
  int32_t rows;
  uint8_t error = 0;
  uint8_t oneBased;
};

class TEV_VECTOR {
 public:
  explicit TEV_VECTOR(int32_t count, bool oneBased = true);
  ~TEV_VECTOR();
  TEV_VECTOR(const TEV_VECTOR&) = delete;
  TEV_VECTOR& operator=(const TEV_VECTOR&) = delete;

  double* At(int32_t i) { return data + (i - 1); }
  double* At0(int32_t i) { return data + i; }
  void Fill(double value);
  // Copies this vector's elements into the front of other, which holds at
  // least as many; nothing when either block is missing.
  void CopyTo(TEV_VECTOR& other) const;
  bool Failed() const { return error != 0; }

  double* data = nullptr;
  int32_t count;
  uint8_t error = 0;
  uint8_t oneBased;
};

// The cells of a member result table as a caller-owned block of 4-byte
// floats: cleared or copied rows x columns cells; the number handled.
int TevClearInts(float* cells, int rows, int columns);
int TevCopyInts(const float* source, float* destination, int rows, int columns);
