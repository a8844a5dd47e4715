#pragma once
// The reference band solve of the tests: LAPACK's band Cholesky (dpbsv)
// through its Fortran symbol. The program's upper half band (row i holds
// K(i, i .. i + b - 1)) is, read column by column, LAPACK's lower band
// storage with kd = b - 1, so the block goes in as it stands.
#include <vector>

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                       double* b, const int* ldb, int* info);

// Solves in place: band is the program's n x b half band, overwritten by
// its factor; columns holds the m load columns one after another (n
// values each), overwritten by the solutions. The LAPACK info.
inline int TevLapackBandSolveInPlace(double* band, int n, int b, double* columns, int m) {
  const char lower = 'L';
  const int kd = b - 1;
  int info = 0;
  dpbsv_(&lower, &n, &kd, &m, band, &b, columns, &n, &info);
  return info;
}

// Loads row-major n x m as the program keeps them, column by column and back.
inline std::vector<double> TevLoadColumns(const std::vector<double>& loads, int n, int m) {
  std::vector<double> columns(static_cast<size_t>(n) * m);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < m; ++c) columns[static_cast<size_t>(c) * n + i] = loads[static_cast<size_t>(i) * m + c];
  return columns;
}

// Solves in place; loads are row-major n x m as the program keeps them.
// The LAPACK info (0 when the matrix was positive definite).
inline int TevLapackBandSolve(std::vector<double> band, int n, int b, std::vector<double>& loads, int m) {
  std::vector<double> columns = TevLoadColumns(loads, n, m);
  const int info = TevLapackBandSolveInPlace(band.data(), n, b, columns.data(), m);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < m; ++c) loads[static_cast<size_t>(i) * m + c] = columns[static_cast<size_t>(c) * n + i];
  return info;
}
