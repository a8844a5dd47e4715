// Generated symmetric positive definite band systems (n equations, half
// band b with the diagonal, 18 load columns) solved by the analyses' band
// elimination and, beside it, by LAPACK's band Cholesky on one thread. The
// goal: the elimination within 3x of LAPACK. Both solve in place; the
// system is copied in before each pass with the clock stopped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/matrix.h"
#include "tests/analysis/lapack_band.h"

namespace {

constexpr int kLoads = 18;

struct System {
  std::vector<double> band;
  std::vector<double> loads;
};

System Generate(int n, int b) {
  std::mt19937_64 random(static_cast<uint64_t>(n) * 1000 + b);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  System s;
  s.band.assign(static_cast<size_t>(n) * b, 0.0);
  std::vector<double> sum(n, 0.0);
  for (int i = 0; i < n; ++i)
    for (int k = 1; k < b && i + k < n; ++k) {
      const double v = entry(random);
      s.band[static_cast<size_t>(i) * b + k] = v;
      sum[i] += std::fabs(v), sum[i + k] += std::fabs(v);
    }
  for (int i = 0; i < n; ++i) s.band[static_cast<size_t>(i) * b] = sum[i] + 1.0;
  s.loads.resize(static_cast<size_t>(n) * kLoads);
  for (double& v : s.loads) v = entry(random);
  return s;
}

void BandElimination(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), b = static_cast<int>(state.range(1));
  const System s = Generate(n, b);
  TEV_MATRIX a(n, b), p(n, kLoads);
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(s.band.begin(), s.band.end(), a.data);
    std::copy(s.loads.begin(), s.loads.end(), p.data);
    state.ResumeTiming();
    TevSolveBand(a, p, n, b, kLoads);
    benchmark::DoNotOptimize(p.data[0]);
  }
}

// LAPACK on the band as the program keeps it. Its loads are column by
// column where ours are row by row: that layout is made once, before the
// clock, and each pass copies the band and the loads back outside the
// clock, as ours does.
void LapackBandCholesky(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), b = static_cast<int>(state.range(1));
  const System s = Generate(n, b);
  const std::vector<double> columns = TevLoadColumns(s.loads, n, kLoads);
  std::vector<double> band(s.band.size()), solved(columns.size());
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(s.band.begin(), s.band.end(), band.begin());
    std::copy(columns.begin(), columns.end(), solved.begin());
    state.ResumeTiming();
    if (TevLapackBandSolveInPlace(band.data(), n, b, solved.data(), kLoads) != 0)
      state.SkipWithError("dpbsv failed");
    benchmark::DoNotOptimize(solved[0]);
  }
}

void Sizes(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond);
  for (int n : {10000, 100000})
    for (int b : {50, 300}) bench->Args({n, b});
}

}  // namespace

BENCHMARK(BandElimination)->Apply(Sizes);
BENCHMARK(LapackBandCholesky)->Apply(Sizes);
