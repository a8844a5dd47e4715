// The Householder reduction to a tridiagonal form: for random symmetric
// matrices of several sizes, a diagonal one and one tridiagonal already,
// Q is orthogonal, Q T Qᵀ gives the matrix back, and T has the matrix's
// eigenvalues as LAPACK's symmetric eigen solver finds them.
#include "analysis/symmetric_tridiagonal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace symmetric_tridiagonal_test {

// Ascending eigenvalues of a symmetric n x n matrix (row by row).
std::vector<double> Eigenvalues(std::vector<double> a, int n) {
  std::vector<double> w(n);
  const int lwork = std::max(1, 3 * n);
  std::vector<double> work(lwork);
  int info = 0;
  dsyev_("N", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  EXPECT_EQ(info, 0);
  return w;
}

std::vector<double> RandomSymmetric(int n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> entry(-5.0, 5.0);
  std::vector<double> a(static_cast<size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j) a[i * n + j] = a[j * n + i] = entry(random);
  return a;
}

}  // namespace symmetric_tridiagonal_test

TEST(SymmetricTridiagonal, ReducesWithAnOrthogonalBasisAndKeepsTheEigenvalues) {
  using namespace symmetric_tridiagonal_test;
  std::mt19937_64 random(71);
  struct Case {
    std::string name;
    int n;
    std::vector<double> a;
  };
  std::vector<Case> cases;
  for (int n : {1, 2, 3, 7, 60}) cases.push_back({"random " + std::to_string(n), n, RandomSymmetric(n, random)});
  // Columns with nothing below the diagonal leave nothing to reflect.
  cases.push_back({"diagonal", 4, {3, 0, 0, 0, 0, -1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 5}});
  cases.push_back({"tridiagonal", 4, {2, -1, 0, 0, -1, 2, -1, 0, 0, -1, 2, -1, 0, 0, -1, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = c.n;
    TevTridiagonalForm form;
    ASSERT_TRUE(TevTridiagonalise(c.a, n, &form));
    ASSERT_EQ(form.diagonal.size(), static_cast<size_t>(n));
    ASSERT_EQ(form.offDiagonal.size(), static_cast<size_t>(n - 1));
    double scale = 0;
    for (double v : c.a) scale = std::max(scale, std::fabs(v));
    std::vector<double> t(static_cast<size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) {
      t[i * n + i] = form.diagonal[i];
      if (i + 1 < n) t[i * n + i + 1] = t[(i + 1) * n + i] = form.offDiagonal[i];
    }
    double orthogonality = 0, reconstruction = 0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double qtq = 0, qtqt = 0;
        for (int k = 0; k < n; ++k) {
          qtq += form.q[k * n + i] * form.q[k * n + j];
          for (int l = 0; l < n; ++l) qtqt += form.q[i * n + k] * t[k * n + l] * form.q[j * n + l];
        }
        orthogonality = std::max(orthogonality, std::fabs(qtq - (i == j ? 1 : 0)));
        reconstruction = std::max(reconstruction, std::fabs(qtqt - c.a[i * n + j]));
      }
    EXPECT_LT(orthogonality, 1e-13 * n);
    EXPECT_LT(reconstruction, 1e-13 * n * scale);
    const std::vector<double> expected = Eigenvalues(c.a, n), found = Eigenvalues(t, n);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(found[i], expected[i], 1e-12 * n * scale) << i;
  }
}

TEST(SymmetricTridiagonal, RefusesABlockOfTheWrongSize) {
  TevTridiagonalForm form;
  EXPECT_FALSE(TevTridiagonalise({1, 2, 3}, 2, &form));
  EXPECT_FALSE(TevTridiagonalise({}, 0, &form));
}
