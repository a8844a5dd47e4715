#pragma once
// The one banded elimination every analysis ends in: K x = P with K
// symmetric and stored as its upper half band (row i holds K(i, i) in
// column 1 and K(i, i + k - 1) in column k), several load columns at once.
// Gauss elimination row by row leaves the pivots on the diagonal and the
// multipliers K(i, j) / K(i, i) in place of the entries; the load columns
// are reduced after the matrix and a common back substitution turns them
// into displacements.
//
// A pivot not above 1e-24 is passed over: its row stays as it is, its load
// is not divided and the solution goes on (equations kept free of
// stiffness, such as the story equations of an empty level, end with the
// load they were given and disturb nothing). What an analysis does beyond
// that (its progress texts, a mechanism it refuses) is its policy.
#include <cstdint>

class TEV_MATRIX;

// A pivot whose absolute value is not above this counts as zero.
constexpr double TEV_BAND_EPS = 1e-24;

// A phase shown without a text.
constexpr int TEV_BAND_NO_TEXT = 0;

// Progress of the elimination, once per equation.
class TevBandProgress {
 public:
  virtual ~TevBandProgress() = default;
  // A new phase: the text (a string id, or TEV_BAND_NO_TEXT) and the
  // number of steps.
  virtual void Begin(int textId, int64_t steps) = 0;
  virtual void Step() = 0;
  virtual void End() = 0;
};

// What one analysis asks of the elimination.
struct TevBandPolicy {
  int reduceTextId = 22400;  // "Denklem sistemi indirgeniyor."
  int loadTextId = 22410;    // "Deplasmanlar hesaplanıyor."
  // Reports the first equation with stiffness of its own whose pivot
  // vanished against it (below 1e-12 of its original diagonal): the
  // structure is a mechanism there. Costs one copy of the diagonal.
  bool findMechanism = false;
  TevBandProgress* progress = nullptr;  // null: no progress shown
  // Threads sharing the elimination's row updates (1: this thread alone;
  // 0: one per processor the process may use). The rows a pivot step updates are independent and
  // each entry takes the same operations in the same order, so the result
  // is bit for bit that of one thread. Small systems stay on one thread.
  int threads = 1;
};

struct TevBandResult {
  // False when the matrices do not fit n, b, m, or when a displacement came
  // out infinite or not a number (finite false): nothing to store.
  bool ok = true;
  bool finite = true;
  int32_t mechanismEquation = 0;  // 1-based; 0 when none was found
  int threads = 1;                // the threads the reduction ran on
};

// Solves in place: a is n x (at least b) with b the half band including the
// diagonal, loads is n x (at least m); both addressed from 1. Afterwards a
// holds the factor and loads the displacements.
TevBandResult TevSolveBand(TEV_MATRIX& a, TEV_MATRIX& loads, int32_t n, int32_t b, int32_t m,
                           const TevBandPolicy& policy = {});

// Phase 2 alone: the load columns reduced and substituted back on a matrix
// TevSolveBand (or a call with no load columns) has reduced already, so one
// reduction serves many right-hand sides. False when the blocks do not fit.
bool TevSolveReducedBand(const TEV_MATRIX& a, TEV_MATRIX& loads, int32_t n, int32_t b, int32_t m,
                         TevBandProgress* progress = nullptr, int textId = 22410);

// Phase 1 alone for the pivot equations 1 .. pivots, each row's width
// counted against the whole matrix, so the trailing equations take the
// eliminations and end holding the stiffness condensed onto them.
bool TevReduceBandLeading(TEV_MATRIX& a, int32_t n, int32_t b, int32_t pivots, int textId = 24920,
                          TevBandProgress* progress = nullptr);
