#include "analysis/band_solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "analysis/matrix.h"
#include "core/parallel_for.h"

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

// target[k] -= c * source[k] for k < count; the two never overlap. Two at a
// time where the processor has them: each entry takes the same product and
// difference as one at a time.
inline void SubtractScaled(double* target, const double* source, double c, int32_t count) {
  int32_t k = 0;
#ifdef __SSE2__
  const __m128d scale = _mm_set1_pd(c);
  for (; k + 2 <= count; k += 2)
    _mm_storeu_pd(target + k, _mm_sub_pd(_mm_loadu_pd(target + k), _mm_mul_pd(scale, _mm_loadu_pd(source + k))));
#endif
  for (; k < count; ++k) target[k] -= c * source[k];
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
      SubtractScaled(a + (g + j - 2) * stride, row + (j - 1), c, w - j + 1);
    }
    row[j - 1] = c;
  }
}

// Below these the threads' meeting at every pivot costs more than they share.
constexpr int32_t kParallelMinBand = 48;
constexpr int32_t kParallelMinEquations = 512;

// Pivot q's update of row r (q < r), as EliminateRow makes it.
inline void ApplyPivot(double* a, int64_t stride, int32_t n, int32_t b, int32_t q, int32_t r) {
  const int32_t w = std::min(b, n - q + 1);
  const int32_t j = r - q + 1;  // row r is the pivot row's entry j
  if (w < 2 || j > w) return;
  const double* row = a + (q - 1) * stride;
  const double p = row[0];
  if (std::fabs(p) <= TEV_BAND_EPS) return;
  const double c = row[j - 1] / p;
  if (std::fabs(c) <= TEV_BAND_EPS) return;
  SubtractScaled(a + (r - 1) * stride, row + (j - 1), c, w - j + 1);
}

inline void StoreMultipliers(double* a, int64_t stride, int32_t n, int32_t b, int32_t g) {
  const int32_t w = std::min(b, n - g + 1);
  double* row = a + (g - 1) * stride;
  const double p = row[0];
  if (std::fabs(p) <= TEV_BAND_EPS || w < 2) return;
  for (int32_t j = 2; j <= w; ++j) row[j - 1] /= p;
}

// Waits a little by spinning, since a block's rows take microseconds, then
// gives the processor away: on a loaded machine a waiter must not hold a
// core the thread it waits for needs.
template <class Ready>
void AwaitReady(Ready ready) {
  for (int spins = 0; !ready(); ++spins)
    if (spins > 64) std::this_thread::yield();
}

// Pivots 1 .. n - 1 in blocks of kBlock: this thread (the caller's)
// eliminates a block's pivots from the block's own rows, running
// beforeStep(g) before each, and publishes the block; then every thread
// takes the rows below the block that those pivots reach, a few at a time
// from the block's counter, each row by itself with the pivots in order.
// A row counts the blocks applied to it, and a block takes a row only after
// the block before: every entry so takes the same operations in the same
// order as in EliminateRow, whichever thread takes its row. The next block
// waits only for its own rows, so it starts while the rows further down
// are still taking the block before, and a thread the system holds back
// delays only the rows it holds. A pivot row keeps its stiffness until
// every row of its block's reach is done; then it takes its multipliers.
template <class BeforeStep>
void EliminateShared(double* a, int64_t stride, int32_t n, int32_t b, int threads, BeforeStep beforeStep) {
  constexpr int32_t kBlock = 32;
  constexpr int32_t kRowsATake = 4;
  const int32_t blocks = (n - 1 + kBlock - 1) / kBlock;
  auto first = [](int32_t k) { return 1 + k * kBlock; };
  auto last = [n](int32_t k) { return std::min(n - 1, k * kBlock + kBlock); };
  auto rowsBelow = [&](int32_t k) { return std::min(n, last(k) + b - 1) - last(k); };
  struct Counters {
    std::atomic<int32_t> next{0}, done{0};
  };
  std::vector<Counters> counters(static_cast<size_t>(blocks));
  // The next block each row takes: at first the block of the first pivot
  // that reaches it.
  std::vector<std::atomic<int32_t>> applied(static_cast<size_t>(n) + 1);
  for (int32_t r = 1; r <= n; ++r) applied[r].store((std::max(1, r - b + 1) - 1) / kBlock, std::memory_order_relaxed);
  std::atomic<int32_t> published{0};  // blocks open to every thread
  // Takes rows of block k until none is left.
  auto share = [&](int32_t k) {
    const int32_t g = first(k), end = last(k), count = rowsBelow(k);
    Counters& c = counters[k];
    for (;;) {
      const int32_t from = c.next.fetch_add(kRowsATake, std::memory_order_relaxed);
      if (from >= count) return;
      const int32_t to = std::min(count, from + kRowsATake);
      for (int32_t r = end + 1 + from; r <= end + to; ++r) {
        AwaitReady([&] { return applied[r].load(std::memory_order_acquire) == k; });
        for (int32_t q = std::max(g, r - b + 1); q <= end; ++q) ApplyPivot(a, stride, n, b, q, r);
        applied[r].store(k + 1, std::memory_order_release);
      }
      c.done.fetch_add(to - from, std::memory_order_acq_rel);
    }
  };
  auto helper = [&]() {
    for (int32_t k = 0; k < blocks; ++k) {
      AwaitReady([&] { return published.load(std::memory_order_acquire) > k; });
      share(k);
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) helpers.emplace_back(helper);
  int32_t stored = 0;  // blocks whose pivot rows hold their multipliers
  // The multipliers of the blocks before limit whose rows are done (all
  // of them, waiting, with wait).
  auto storeMultipliers = [&](int32_t limit, bool wait) {
    for (; stored < limit; ++stored) {
      auto finished = [&] { return counters[stored].done.load(std::memory_order_acquire) == rowsBelow(stored); };
      if (wait) AwaitReady(finished);
      else if (!finished()) return;
      for (int32_t q = first(stored); q <= last(stored); ++q) StoreMultipliers(a, stride, n, b, q);
    }
  };
  for (int32_t k = 0; k < blocks; ++k) {
    const int32_t g = first(k), end = last(k);
    for (int32_t r = g; r <= end; ++r) AwaitReady([&] { return applied[r].load(std::memory_order_acquire) == k; });
    storeMultipliers(k, false);
    for (int32_t q = g; q <= end; ++q) {
      beforeStep(q);
      for (int32_t r = q + 1; r <= end && r - q < b; ++r) ApplyPivot(a, stride, n, b, q, r);
    }
    published.store(k + 1, std::memory_order_release);
    share(k);
  }
  storeMultipliers(blocks, true);
  for (std::thread& t : helpers) t.join();
}

int ThreadsFor(const TevBandPolicy& policy, int32_t n, int32_t b) {
  int threads = policy.threads;
  if (threads <= 0) threads = static_cast<int>(TevCoreCount());
  if (b < kParallelMinBand || n < kParallelMinEquations) return 1;
  return std::min(threads, static_cast<int>(b - 1));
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
    const int threads = ThreadsFor(policy, n, b);
    result.threads = threads;
    if (threads > 1) {
      EliminateShared(a, sa, n, b, threads, [&](int32_t g) {
        progress.Step();
        checkPivot(g);
      });
    } else {
      for (int32_t g = 1; g <= n - 1; ++g) {
        progress.Step();
        checkPivot(g);
        EliminateRow(a, sa, n, b, g);
      }
    }
    checkPivot(n);
  }

  TevSolveReducedBand(matrix, loads, n, b, m, policy.progress, policy.loadTextId);
  // A stiffness or load that was not a number, or an overflow, leaves no
  // displacement an analysis may store.
  if (m > 0 && !loads.Finite(n, m)) result.ok = result.finite = false;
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
      if (sp == 1) {
        SubtractScaled(load + 1, row + 1, t, w - 1);  // one column: the rows below lie side by side
        continue;
      }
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
    if (m == 1) {
      // One column: the value stays in a register through its subtractions,
      // taken in the same order, rather than going to memory and back at
      // each of them.
      double value = load[0];
      for (int32_t k = 2; k <= w; ++k) {
        const double factor = row[k - 1];
        if (std::fabs(factor) <= TEV_BAND_EPS) continue;
        value -= factor * load[(k - 1) * sp];
      }
      load[0] = value;
      continue;
    }
    for (int32_t k = 2; k <= w; ++k) {
      const double factor = row[k - 1];
      if (std::fabs(factor) <= TEV_BAND_EPS) continue;
      const double* below = load + (k - 1) * sp;
      for (int32_t c = 0; c < m; ++c) load[c] -= factor * below[c];
    }
  }
  return true;
}
