#include "analysis/symmetric_tridiagonal.h"

#include <cmath>

bool TevTridiagonalise(std::vector<double> a, int32_t n, TevTridiagonalForm* form) {
  if (n < 1 || a.size() != static_cast<size_t>(n) * n) return false;
  const size_t stride = static_cast<size_t>(n);
  auto at = [&a, stride](int32_t i, int32_t j) -> double& { return a[i * stride + j]; };
  // Reflector k, I - beta u uᵀ, acts on rows and columns k + 1 .. n - 1.
  std::vector<std::vector<double>> reflectors(n > 2 ? n - 2 : 0);
  std::vector<double> betas(reflectors.size(), 0.0);
  form->n = n;
  form->diagonal.assign(n, 0.0);
  form->offDiagonal.assign(n > 1 ? n - 1 : 0, 0.0);
  std::vector<double> p(n), w(n);
  for (int32_t k = 0; k + 2 < n; ++k) {
    double norm = 0;
    for (int32_t i = k + 1; i < n; ++i) norm += at(i, k) * at(i, k);
    norm = std::sqrt(norm);
    std::vector<double>& u = reflectors[k];
    u.assign(n, 0.0);
    if (norm == 0) continue;  // the column is reduced already
    // alpha takes the sign that keeps u's first entry from cancelling.
    const double alpha = at(k + 1, k) > 0 ? -norm : norm;
    for (int32_t i = k + 1; i < n; ++i) u[i] = at(i, k);
    u[k + 1] -= alpha;
    double uu = 0;
    for (int32_t i = k + 1; i < n; ++i) uu += u[i] * u[i];
    const double beta = 2 / uu;
    betas[k] = beta;
    // A22 := H A22 H = A22 - u wᵀ - w uᵀ with p = beta A22 u and
    // w = p - (beta uᵀp / 2) u.
    double up = 0;
    for (int32_t i = k + 1; i < n; ++i) {
      double sum = 0;
      for (int32_t j = k + 1; j < n; ++j) sum += at(i, j) * u[j];
      p[i] = beta * sum;
      up += u[i] * p[i];
    }
    const double half = beta * up / 2;
    for (int32_t i = k + 1; i < n; ++i) w[i] = p[i] - half * u[i];
    for (int32_t i = k + 1; i < n; ++i)
      for (int32_t j = k + 1; j < n; ++j) at(i, j) -= u[i] * w[j] + w[i] * u[j];
    at(k + 1, k) = at(k, k + 1) = alpha;
    for (int32_t i = k + 2; i < n; ++i) at(i, k) = at(k, i) = 0;
  }
  for (int32_t i = 0; i < n; ++i) form->diagonal[i] = at(i, i);
  for (int32_t i = 0; i + 1 < n; ++i) form->offDiagonal[i] = at(i + 1, i);
  // Q = H0 H1 ... built from the last reflector back, each acting on
  // the rows it turns.
  form->q.assign(stride * stride, 0.0);
  for (int32_t i = 0; i < n; ++i) form->q[i * stride + i] = 1;
  for (int32_t k = static_cast<int32_t>(reflectors.size()) - 1; k >= 0; --k) {
    const std::vector<double>& u = reflectors[k];
    if (betas[k] == 0) continue;
    // Q := Q - beta u (uᵀ Q) over the rows it turns, row by row.
    std::vector<double>& s = p;
    for (int32_t j = k + 1; j < n; ++j) s[j] = 0;
    for (int32_t i = k + 1; i < n; ++i) {
      const double* row = form->q.data() + i * stride;
      for (int32_t j = k + 1; j < n; ++j) s[j] += u[i] * row[j];
    }
    for (int32_t i = k + 1; i < n; ++i) {
      double* row = form->q.data() + i * stride;
      const double factor = betas[k] * u[i];
      for (int32_t j = k + 1; j < n; ++j) row[j] -= factor * s[j];
    }
  }
  return true;
}
