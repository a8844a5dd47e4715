#pragma once
// A dense symmetric matrix reduced by Householder reflections to the
// tridiagonal T = Qᵀ A Q, Q orthogonal. A shifted solve of T costs a pass
// down its two diagonals where one of A costs a full elimination, so an
// inverse iteration that tries many shifts on the same matrix reduces it
// once and carries its vectors back through Q.
#include <cstdint>
#include <vector>

struct TevTridiagonalForm {
  int32_t n = 0;
  std::vector<double> diagonal;     // T(i, i), n values
  std::vector<double> offDiagonal;  // T(i, i + 1), n - 1 values
  std::vector<double> q;            // Q row by row, n x n
};

// a: the symmetric matrix row by row, n x n (both halves). False when n < 1
// or the block does not hold n x n values.
bool TevTridiagonalise(std::vector<double> a, int32_t n, TevTridiagonalForm* form);
