#include "analysis/band_solver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/matrix.h"

namespace {

// A mechanism leaves a pivot that is round-off of its original diagonal.
constexpr double kMechanismRatio = 1e-12;

class PhaseProgress {
 public:
  PhaseProgress(TevBandProgress* progress, int textId, int64_t steps) : progress_(progress) {
    if (progress_) progress_->Begin(textId, steps);
  }
  ~PhaseProgress() {
    if (progress_) progress_->End();
  }
  void Step() {
    if (progress_) progress_->Step();
  }

 private:
  TevBandProgress* progress_;
};

bool Fits(const TEV_MATRIX& m, int32_t rows, int32_t columns) {
  return m.data && m.rows >= rows && m.columns >= columns;
}

// Eliminates pivot row g (1-based) from the rows below it.
inline void EliminateRow(double* a, int64_t stride, int32_t n, int32_t b, int32_t g) {
  const int32_t w = std::min(b, n - g + 1);
  double* row = a + (g - 1) * stride;
  const double p = row[0];
  if (std::fabs(p) <= TEV_BAND_EPS || w < 2) return;
  for (int32_t j = 2; j <= w; ++j) {
    // row[j - 1 + k - 1] for k >= 1 is still stiffness: entry j is
    // replaced only after its own loop.
    const double c = row[j - 1] / p;
    if (std::fabs(c) > TEV_BAND_EPS) {
      double* target = a + (g + j - 2) * stride;
      const double* source = row + (j - 1);
      const int32_t count = w - j + 1;
      for (int32_t k = 0; k < count; ++k) target[k] -= c * source[k];
    }
    row[j - 1] = c;
  }
}

}  // namespace

TevBandResult TevSolveBand(TEV_MATRIX& matrix, TEV_MATRIX& loads, int32_t n, int32_t b, int32_t m,
                           const TevBandPolicy& policy) {
  TevBandResult result;
  if (n < 1) return result;
  if (b < 1 || m < 0 || !Fits(matrix, n, b) || (m > 0 && !Fits(loads, n, m))) {
    result.ok = false;
    return result;
  }
  double* a = matrix.data;
  const int64_t sa = matrix.columns;

  std::vector<double> diagonal;
  if (policy.findMechanism) {
    diagonal.resize(n);
    for (int32_t i = 0; i < n; ++i) diagonal[i] = a[i * sa];
  }
  auto checkPivot = [&](int32_t g) {
    if (!policy.findMechanism || result.mechanismEquation) return;
    const double original = diagonal[g - 1];
    if (original > TEV_BAND_EPS && a[(g - 1) * sa] <= kMechanismRatio * original) result.mechanismEquation = g;
  };

  {
    PhaseProgress progress(policy.progress, policy.reduceTextId, n - 1);
    for (int32_t g = 1; g <= n - 1; ++g) {
      progress.Step();
      checkPivot(g);
      EliminateRow(a, sa, n, b, g);
    }
    checkPivot(n);
  }

  TevSolveReducedBand(matrix, loads, n, b, m, policy.progress, policy.loadTextId);
  return result;
}

bool TevReduceBandLeading(TEV_MATRIX& matrix, int32_t n, int32_t b, int32_t pivots, int textId,
                          TevBandProgress* progressSink) {
  if (n < 1 || b < 1 || pivots < 0 || pivots > n || !Fits(matrix, n, b)) return false;
  PhaseProgress progress(progressSink, textId, pivots);
  for (int32_t g = 1; g <= pivots; ++g) {
    progress.Step();
    EliminateRow(matrix.data, matrix.columns, n, b, g);
  }
  return true;
}

bool TevSolveReducedBand(const TEV_MATRIX& matrix, TEV_MATRIX& loads, int32_t n, int32_t b, int32_t m,
                         TevBandProgress* progressSink, int textId) {
  if (n < 1) return true;
  if (b < 1 || m < 0 || !Fits(matrix, n, b) || (m > 0 && !Fits(loads, n, m))) return false;
  const double* a = matrix.data;
  const int64_t sa = matrix.columns;
  double* p = loads.data;
  const int64_t sp = loads.columns;
  PhaseProgress progress(progressSink, textId, static_cast<int64_t>(n - 1) * (m + 1));
  // Each load column is reduced on its own; walking the equations outside
  // and the columns inside changes no operation of any column.
  for (int32_t h = 1; h <= n - 1; ++h) {
    const int32_t w = std::min(b, n - h + 1);
    const double* row = a + (h - 1) * sa;
    const double pivot = row[0];
    const bool divide = std::fabs(pivot) > TEV_BAND_EPS;
    double* load = p + (h - 1) * sp;
    for (int32_t c = 0; c < m; ++c) {
      progress.Step();
      const double t = load[c];
      if (std::fabs(t) <= TEV_BAND_EPS) continue;
      if (divide) load[c] = t / pivot;
      for (int32_t k = 2; k <= w; ++k) load[(k - 1) * sp + c] -= t * row[k - 1];
    }
  }
  const double last = a[(n - 1) * sa];
  if (std::fabs(last) > TEV_BAND_EPS)
    for (int32_t c = 0; c < m; ++c) p[(n - 1) * sp + c] /= last;

  for (int32_t e = n - 1; e >= 1; --e) {
    progress.Step();
    const int32_t w = std::min(b, n - e + 1);
    const double* row = a + (e - 1) * sa;
    double* load = p + (e - 1) * sp;
    for (int32_t k = 2; k <= w; ++k) {
      const double factor = row[k - 1];
      if (std::fabs(factor) <= TEV_BAND_EPS) continue;
      const double* below = load + (k - 1) * sp;
      for (int32_t c = 0; c < m; ++c) load[c] -= factor * below[c];
    }
  }
  return true;
}
