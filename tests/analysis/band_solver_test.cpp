// The banded elimination: the hand-solved 2 x 2 system, one equation,
// random positive definite band systems against LAPACK's band Cholesky,
// equations without stiffness and load columns without load, the
// mechanism an analysis may ask to hear of, the progress it shows, and the
// static condensation of the leading equations.
#include "analysis/band_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/matrix.h"
#include "core/parallel_for.h"
#include "tests/analysis/lapack_band.h"
#include "tests/support/narrowed_affinity.h"

namespace band_solver_test {

// Row-major upper half band n x b from rows of entries.
void FillBand(TEV_MATRIX& m, const std::vector<std::vector<double>>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) *m.At(static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
}

// A diagonally dominant symmetric band: positive definite.
std::vector<double> RandomBand(int n, int b, std::mt19937_64& random) {
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  std::vector<double> band(static_cast<size_t>(n) * b, 0.0);
  std::vector<double> rowSum(n, 0.0);
  for (int i = 0; i < n; ++i)
    for (int k = 1; k < b && i + k < n; ++k) {
      const double v = entry(random);
      band[static_cast<size_t>(i) * b + k] = v;
      rowSum[i] += std::fabs(v);
      rowSum[i + k] += std::fabs(v);
    }
  for (int i = 0; i < n; ++i) band[static_cast<size_t>(i) * b] = rowSum[i] + 0.5 + std::fabs(entry(random));
  return band;
}

// n, half band b (with the diagonal).
struct BandCase {
  int n;
  int b;
};

struct BandProgressLog : TevBandProgress {
  void Begin(int textId, int64_t steps) override { log += "begin " + std::to_string(textId) + " " + std::to_string(steps) + ";"; }
  void Step() override { ++steps; }
  void End() override { log += "end " + std::to_string(steps) + ";"; }
  std::string log;
  int64_t steps = 0;
};

}  // namespace band_solver_test

using namespace band_solver_test;

TEST(BandSolver, TwoByTwoGivesTheHandSolution) {
  TEV_MATRIX a(2, 2), p(2, 1);
  FillBand(a, {{4, 1}, {3, 0}});
  FillBand(p, {{1}, {2}});
  ASSERT_TRUE(TevSolveBand(a, p, 2, 2, 1).ok);
  EXPECT_NEAR(*p.At(1, 1), 1.0 / 11.0, 1e-15);
  EXPECT_NEAR(*p.At(2, 1), 7.0 / 11.0, 1e-15);
  EXPECT_DOUBLE_EQ(*a.At(1, 2), 0.25);  // the multiplier replaces the entry
  EXPECT_DOUBLE_EQ(*a.At(2, 1), 2.75);  // 3 - 0.25 x 1
}

TEST(BandSolver, OneEquationDividesOnlyByAPivot) {
  for (double pivot : {4.0, 0.0, 1e-25}) {
    TEV_MATRIX a(1, 3), p(1, 2);
    FillBand(a, {{pivot, 7, 7}});
    FillBand(p, {{2, -6}});
    BandProgressLog progress;
    ASSERT_TRUE(TevSolveBand(a, p, 1, 3, 2, {.progress = &progress}).ok);
    const double scale = pivot > 1e-24 ? pivot : 1.0;
    EXPECT_DOUBLE_EQ(*p.At(1, 1), 2 / scale) << pivot;
    EXPECT_DOUBLE_EQ(*p.At(1, 2), -6 / scale) << pivot;
    EXPECT_EQ(progress.log, "begin 22400 0;end 0;begin 22410 0;end 0;");
  }
}

TEST(BandSolver, MatchesLapackBandCholeskyOnRandomSystems) {
  std::mt19937_64 random(71);
  std::uniform_real_distribution<double> load(-10.0, 10.0);
  const int m = 18;
  for (BandCase c : {BandCase{50, 2}, {50, 50}, {120, 60}, {333, 7}, {2000, 60}, {2000, 2}, {61, 60}}) {
    std::vector<double> band = RandomBand(c.n, c.b, random);
    std::vector<double> loads(static_cast<size_t>(c.n) * m);
    for (double& v : loads) v = load(random);
    std::vector<double> expected = loads;
    ASSERT_EQ(TevLapackBandSolve(band, c.n, c.b, expected, m), 0);

    TEV_MATRIX a(c.n, c.b), p(c.n, m);
    std::copy(band.begin(), band.end(), a.data);
    std::copy(loads.begin(), loads.end(), p.data);
    ASSERT_TRUE(TevSolveBand(a, p, c.n, c.b, m).ok);
    double worst = 0;
    for (size_t i = 0; i < loads.size(); ++i)
      worst = std::max(worst, std::fabs(p.data[i] - expected[i]) / std::max(1.0, std::fabs(expected[i])));
    EXPECT_LT(worst, 1e-10) << "n " << c.n << " b " << c.b;
  }
}

TEST(BandSolver, EquationWithoutStiffnessKeepsItsLoadAndDisturbsNothing) {
  // Three springs in a chain (K = [[2,-1,0],[-1,2,-1],[0,-1,1]]) and the same
  // chain with an empty equation put second; both take a load column and
  // an all-zero one.
  TEV_MATRIX plain(3, 2), plainLoads(3, 2);
  FillBand(plain, {{2, -1}, {2, -1}, {1, 0}});
  FillBand(plainLoads, {{1, 0}, {0, 0}, {1, 0}});
  ASSERT_TRUE(TevSolveBand(plain, plainLoads, 3, 2, 2).ok);
  // Hand solution of K x = (1, 0, 1): x = (2, 3, 4).
  EXPECT_NEAR(*plainLoads.At(1, 1), 2, 1e-14);
  EXPECT_NEAR(*plainLoads.At(2, 1), 3, 1e-14);
  EXPECT_NEAR(*plainLoads.At(3, 1), 4, 1e-14);

  TEV_MATRIX holed(4, 3), holedLoads(4, 2);
  FillBand(holed, {{2, 0, -1}, {0, 0, 0}, {2, -1, 0}, {1, 0, 0}});
  FillBand(holedLoads, {{1, 0}, {5, 0}, {0, 0}, {1, 0}});
  TevBandResult result = TevSolveBand(holed, holedLoads, 4, 3, 2, {.findMechanism = true});
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.mechanismEquation, 0);  // an empty equation is no mechanism
  EXPECT_EQ(*holedLoads.At(1, 1), *plainLoads.At(1, 1));
  EXPECT_EQ(*holedLoads.At(2, 1), 5);
  EXPECT_EQ(*holedLoads.At(3, 1), *plainLoads.At(2, 1));
  EXPECT_EQ(*holedLoads.At(4, 1), *plainLoads.At(3, 1));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(*holedLoads.At(i, 2), 0.0) << i;
  // A multiplier too small to use is stored all the same.
  TEV_MATRIX tiny(2, 2), tinyLoads(2, 1);
  FillBand(tiny, {{1, 1e-30}, {1, 0}});
  FillBand(tinyLoads, {{1}, {1}});
  TevSolveBand(tiny, tinyLoads, 2, 2, 1);
  EXPECT_EQ(*tiny.At(1, 2), 1e-30);
  EXPECT_EQ(*tiny.At(2, 1), 1.0);
}

TEST(BandSolver, FindsAMechanismOnlyWhenAsked) {
  // A free spring between two equations: the second pivot is 1 - 1 = 0
  // against its diagonal of 1.
  for (bool ask : {true, false}) {
    TEV_MATRIX a(3, 2), p(3, 1);
    FillBand(a, {{5, 0}, {1, -1}, {1, 0}});
    FillBand(p, {{5}, {1}, {-1}});
    TevBandResult result = TevSolveBand(a, p, 3, 2, 1, {.findMechanism = ask});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.mechanismEquation, ask ? 3 : 0);
    EXPECT_TRUE(std::isfinite(*p.At(1, 1)));
  }
}

TEST(BandSolver, DisplacementsThatAreNotNumbersAreNoSolution) {
  // The chain of three springs above, K x = (1, 0, 1) with x = (2, 3, 4),
  // spoilt one entry at a time; a second load column stays clean.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double stiffness;  // the second diagonal, 2 as it stands
    double load;       // the third load, 1 as it stands
    bool finite;
  } cases[] = {
      {"as it stands", 2, 1, true},
      {"a stiffness of no number", nan, 1, false},
      {"a load of no number", 2, nan, false},
      {"an infinite load", 2, inf, false},
      // x = (2, 3, 4) times 1e308: the last overflows.
      {"a load the solution overflows", 2, 1e308, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_MATRIX a(3, 2), p(3, 2);
    FillBand(a, {{2, -1}, {c.stiffness, -1}, {1, 0}});
    const double first = c.load == 1e308 ? 1e308 : 1;
    FillBand(p, {{first, 0}, {0, 0}, {c.load, 0}});
    const TevBandResult result = TevSolveBand(a, p, 3, 2, 2);
    EXPECT_EQ(result.finite, c.finite);
    EXPECT_EQ(result.ok, c.finite);
    if (c.finite) {
      EXPECT_NEAR(*p.At(2, 1), 3, 1e-14);
    }
  }
}

TEST(BandSolver, RefusesMatricesSmallerThanTheSystem) {
  TEV_MATRIX a(3, 2), p(3, 1), narrow(3, 1), shortLoads(2, 1);
  EXPECT_FALSE(TevSolveBand(narrow, p, 3, 2, 1).ok);
  EXPECT_FALSE(TevSolveBand(a, shortLoads, 3, 2, 1).ok);
  EXPECT_FALSE(TevSolveBand(a, p, 3, 2, 2).ok);
  EXPECT_FALSE(TevReduceBandLeading(a, 3, 2, 4));
}

TEST(BandSolver, ProgressStepsOncePerEquation) {
  TEV_MATRIX a(4, 2), p(4, 3);
  FillBand(a, {{2, -1}, {2, -1}, {2, -1}, {1, 0}});
  BandProgressLog progress;
  TevSolveBand(a, p, 4, 2, 3, {.progress = &progress});
  EXPECT_EQ(progress.log, "begin 22400 3;end 3;begin 22410 12;end 15;");
}

TEST(BandSolver, LeadingReductionCondensesOntoTheTrailingEquations) {
  // Three unit springs in series, fixed at the start: condensed onto the
  // free end the stiffness is 1/3; onto the last two, the series pair of
  // the first two springs (1/2) beside the third.
  TEV_MATRIX one(3, 2);
  FillBand(one, {{2, -1}, {2, -1}, {1, 0}});
  BandProgressLog progress;
  ASSERT_TRUE(TevReduceBandLeading(one, 3, 2, 2, 24920, &progress));
  EXPECT_NEAR(*one.At(3, 1), 1.0 / 3.0, 1e-15);
  EXPECT_EQ(progress.log, "begin 24920 2;end 2;");

  TEV_MATRIX two(3, 2);
  FillBand(two, {{2, -1}, {2, -1}, {1, 0}});
  ASSERT_TRUE(TevReduceBandLeading(two, 3, 2, 1));
  EXPECT_NEAR(*two.At(2, 1), 1.5, 1e-15);
  EXPECT_NEAR(*two.At(2, 2), -1.0, 1e-15);
  EXPECT_NEAR(*two.At(3, 1), 1.0, 1e-15);
}

// The row updates of one pivot step shared by threads: every entry takes
// the same operations in the same order, so the factor and the solution are
// bit for bit those of one thread, a mechanism is found at the same
// equation and the progress steps as often. An equation without stiffness
// (its row and column zero) and a singular pair take the skipping paths.
TEST(BandSolver, SharedThreadsGiveTheBitsOfOneThread) {
  std::mt19937_64 random(1971);
  std::uniform_real_distribution<double> load(-10.0, 10.0);
  const int m = 18;
  for (BandCase c : {BandCase{600, 48}, {1200, 60}, {700, 130}}) {
    std::vector<double> band = RandomBand(c.n, c.b, random);
    // Equation 100 carries nothing; equations 300 and 301 hold only a
    // pair that is singular (a mechanism there).
    for (int k = 0; k < c.b; ++k) band[static_cast<size_t>(99) * c.b + k] = 0;
    for (int i = 0; i < 99; ++i)
      if (99 - i < c.b) band[static_cast<size_t>(i) * c.b + (99 - i)] = 0;
    for (int row : {299, 300}) {
      for (int k = 0; k < c.b; ++k) band[static_cast<size_t>(row) * c.b + k] = 0;
      for (int i = 0; i < row; ++i)
        if (row - i < c.b) band[static_cast<size_t>(i) * c.b + (row - i)] = 0;
    }
    band[static_cast<size_t>(299) * c.b] = band[static_cast<size_t>(300) * c.b] = 2;
    band[static_cast<size_t>(299) * c.b + 1] = -2;
    std::vector<double> loads(static_cast<size_t>(c.n) * m);
    for (double& v : loads) v = load(random);

    struct Run {
      std::vector<double> band, loads;
      TevBandResult result;
      BandProgressLog progress;
    };
    auto solve = [&](int threads) {
      Run run;
      TEV_MATRIX a(c.n, c.b), p(c.n, m);
      std::copy(band.begin(), band.end(), a.data);
      std::copy(loads.begin(), loads.end(), p.data);
      run.result = TevSolveBand(a, p, c.n, c.b, m, {.findMechanism = true, .progress = &run.progress, .threads = threads});
      run.band.assign(a.data, a.data + band.size());
      run.loads.assign(p.data, p.data + loads.size());
      return run;
    };
    const Run one = solve(1);
    EXPECT_EQ(one.result.mechanismEquation, 301) << "n " << c.n;
    for (int threads : {2, 3, 5}) {
      const Run shared = solve(threads);
      EXPECT_EQ(shared.result.mechanismEquation, one.result.mechanismEquation);
      EXPECT_EQ(shared.progress.log, one.progress.log);
      EXPECT_EQ(std::memcmp(shared.band.data(), one.band.data(), band.size() * sizeof(double)), 0)
          << "n " << c.n << " b " << c.b << " threads " << threads;
      EXPECT_EQ(std::memcmp(shared.loads.data(), one.loads.data(), loads.size() * sizeof(double)), 0)
          << "n " << c.n << " b " << c.b << " threads " << threads;
    }
  }
}

// With no thread count asked for, the elimination takes one thread per
// processor the process may use, not per processor of the machine: under a
// mask narrowed to three (one on a smaller machine) it runs on that many,
// with the bits of one thread.
TEST(BandSolver, EveryProcessorMeansEveryProcessorOfTheMask) {
  std::mt19937_64 random(2026);
  const BandCase c{900, 64};
  const int m = 4;
  const std::vector<double> band = RandomBand(c.n, c.b, random);
  std::vector<double> loads(static_cast<size_t>(c.n) * m);
  std::uniform_real_distribution<double> load(-10.0, 10.0);
  for (double& v : loads) v = load(random);
  auto solve = [&](int threads, TevBandResult* result) {
    TEV_MATRIX a(c.n, c.b), p(c.n, m);
    std::copy(band.begin(), band.end(), a.data);
    std::copy(loads.begin(), loads.end(), p.data);
    *result = TevSolveBand(a, p, c.n, c.b, m, {.threads = threads});
    return std::vector<double>(p.data, p.data + loads.size());
  };
  TevBandResult one, narrowed;
  const std::vector<double> expected = solve(1, &one);
  const int wanted = TevCoreCount() > 3 ? 3 : 1;
  {
    TevNarrowedAffinity mask(wanted);
    ASSERT_TRUE(mask.Narrowed());
    EXPECT_EQ(static_cast<int>(TevCoreCount()), wanted);
    const std::vector<double> shared = solve(0, &narrowed);
    EXPECT_EQ(narrowed.threads, wanted);
    EXPECT_EQ(std::memcmp(shared.data(), expected.data(), expected.size() * sizeof(double)), 0);
  }
  EXPECT_EQ(one.threads, 1);
}
