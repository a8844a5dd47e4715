// The frame analysis of drawn buildings, each beside its floor:
// - the frame stage (model, sections, loads, assembly, solution, floor
//   displacements and every member's end forces into its table) of 30
//   stories of 10 x 10 bays, beside the band solve of the same assembled
//   system alone. Goal: within 1.5x of the solve; and its part before the
//   solve (model, stiffness and assembly) within 0.5x of it.
// - the same band solve with its row updates shared by every core. Goal:
//   within 0.4x of the one-thread solve, with the same bits. CHOLMOD's
//   one-thread solve of the same system (analysis, factorisation and the
//   same load columns), where it is installed, is a floor to know rather
//   than a goal.
// - the modal stage (the frame condensed to its story stiffness, then the
//   mode search and story forces of X and Y) of 60 stories of 2 x 2 bays,
//   beside the condensation alone. Goal: within 1.2x of the condensation;
//   LAPACK's generalised eigen solver (dsygv) on the same condensed pair
//   shows what the eigen search itself is worth, beside the search of one
//   direction on that pair. The search steps its shift by the first
//   eigenvalue, and the fourth mode of this building lies near 150 steps
//   out, whatever the plan, while the condensation grows with the plan:
//   the dense 60 x 60 pair is reduced once to a tridiagonal form, so a
//   step factorises only that.
// - the modal stage of 1,000 stories of 2 x 2 columns, and the search of
//   both directions alone on its condensed pair, whose periods must be
//   dsygv's on the same pair within 1e-6 (the first eigenvalue lies some
//   1e-10 of the pair's largest). One pass each: the condensation takes
//   most of a minute and 1.5 GB, the search a second or two.
// Every story is the grid of bench/drawing: a 0.4 x 0.4 column on each node
// 5 m apart and a 0.25 x 0.5 beam along each edge, 3 m high.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#ifdef TEV_HAVE_CHOLMOD
#include <cholmod.h>
#endif
#ifdef _OPENMP
#include <omp.h>
#endif

#include "analysis/band_solver.h"
#include "analysis/dynamic_analyzer.h"
#include "analysis/frame_analyzer.h"
#include "bench/drawing/beam_grid.h"
#include "core/parallel_for.h"
#include "design/frame_sections.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "stages/analysis_driver.h"
#include "stages/design_stages.h"
#include "stages/frame_builder.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* b, const int* ldb, double* w, double* work, const int* lwork, int* info);

namespace {

namespace P = TevStoryParameter;

// A building of equal framed stories with its drawings, its story weights
// and earthquake forces set, and its beams' fixed-end values written.
struct Building {
  TevProject project{"bench"};
  std::vector<std::unique_ptr<TevDrawing>> drawings;
  std::vector<TevStoryDrawing> stories;
  TevFixedAnswers answers;
  TevSilentProgress progress;
  TevOpenStoryDrawings lender;
  TevAnalysisContext context{project, answers, progress, lender, TevSS()};
};

Building& Framed(int storyCount, int bays) {
  static std::map<std::pair<int, int>, std::unique_ptr<Building>> made;
  std::unique_ptr<Building>& building = made[{storyCount, bays}];
  if (building) return *building;
  building = std::make_unique<Building>();
  TevProject& project = building->project;
  while (project.StoryCount() < storyCount) project.InsertStory(0);
  for (int i = 0; i < storyCount; ++i) {
    TevStory& story = *project.GetStory(i);
    story.SetHeight(3);
    for (double& p : story.parameters) p = 0;
    story.parameters[P::kDeadWeight] = 10.0 * (bays + 1) * (bays + 1);
    story.parameters[P::kQuakeForceX] = story.parameters[P::kQuakeForceY] = 1.0 + storyCount - i;
    story.parameters[P::kLargestX] = story.parameters[P::kLargestY] = 5.0 * bays;
    story.parameters[P::kCentreX] = story.parameters[P::kCentreY] = 2.5 * bays;
  }
  project.UpdateElevations();
  for (int i = 0; i < storyCount; ++i) {
    building->drawings.push_back(TevBenchBeamGrid(2 * (bays + 1) * bays, &project.Counters()));
    TevRegenerateStory(*building->drawings.back());
    building->stories.push_back({project.GetStory(i), building->drawings.back().get()});
  }
  TevComputeBeamFixedEndForces(building->stories, TevDesignFrameSections(TevSS()), TevSS());
  return *building;
}

constexpr int kFrameStories = 30, kFrameBays = 10;
constexpr int kModalStories = 60, kModalBays = 2;
constexpr int kTallStories = 1000, kTallBays = 1;

void FrameStage(benchmark::State& state) {
  Building& building = Framed(kFrameStories, kFrameBays);
  int32_t equations = 0, halfBand = 0;
  for (auto _ : state) {
    // The sections and strengths come from the design; its passes after
    // the end forces are not what is measured, so none is handed in.
    TevStoryFrame frame(0, TevDesignFrameSections(TevSS()), building.context.settings);
    if (!TevAnalyzeFrame(building.context, frame, building.stories)) state.SkipWithError("the frame was not analysed");
    equations = frame.model.equationCount, halfBand = frame.model.halfBand;
  }
  state.counters["equations"] = equations;
  state.counters["half_band"] = halfBand;
}
BENCHMARK(FrameStage)->Unit(benchmark::kMillisecond)->Iterations(3);

// The model, sections, loads, member stiffness and assembly of the stage,
// everything before its solve. Goal: within 0.5x of the band solve.
void FrameModelAndAssembly(benchmark::State& state) {
  Building& building = Framed(kFrameStories, kFrameBays);
  for (auto _ : state) {
    TevStoryFrame frame(0, TevDesignFrameSections(TevSS()), TevSS());
    if (!TevBuildAndAssembleFrame(frame, building.stories)) state.SkipWithError("no memory for the band");
    benchmark::DoNotOptimize(frame.model.bandMatrix->data);
  }
}
BENCHMARK(FrameModelAndAssembly)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same system as the stage solves, assembled once; each pass solves a
// fresh copy of it on the threads given (0 every core). A shared solve must
// give the displacements of one thread bit for bit.
void SolveAssembledFrame(benchmark::State& state, int threads) {
  Building& building = Framed(kFrameStories, kFrameBays);
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  if (!TevBuildAndAssembleFrame(built, building.stories)) return state.SkipWithError("no memory for the band");
  TEV_FRAME_ANALYZER& frame = built.model;
  const int32_t n = frame.equationCount, b = frame.halfBand, m = frame.loadColumns;
  const std::vector<double> band(frame.bandMatrix->data,
                                 frame.bandMatrix->data + int64_t{n} * frame.bandMatrix->columns);
  const std::vector<double> loads(frame.loadMatrix->data,
                                  frame.loadMatrix->data + int64_t{n} * frame.loadMatrix->columns);
  TevBandPolicy policy;
  policy.findMechanism = true;
  std::vector<double> expected;
  if (threads != 1) {
    TevSolveBand(*frame.bandMatrix, *frame.loadMatrix, n, b, m, policy);
    expected.assign(frame.loadMatrix->data, frame.loadMatrix->data + loads.size());
  }
  policy.threads = threads;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(band.begin(), band.end(), frame.bandMatrix->data);
    std::copy(loads.begin(), loads.end(), frame.loadMatrix->data);
    state.ResumeTiming();
    const TevBandResult result = TevSolveBand(*frame.bandMatrix, *frame.loadMatrix, n, b, m, policy);
    if (!result.ok || result.mechanismEquation) state.SkipWithError("the system did not solve");
  }
  if (!expected.empty() && !std::equal(expected.begin(), expected.end(), frame.loadMatrix->data))
    state.SkipWithError("the shared solve differs from the one-thread solve");
  state.counters["equations"] = n;
  state.counters["half_band"] = b;
  state.counters["threads"] = threads > 0 ? threads : static_cast<double>(TevCoreCount());
}

void FrameBandSolveAlone(benchmark::State& state) { SolveAssembledFrame(state, 1); }
BENCHMARK(FrameBandSolveAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

// The goal: every core (0) within 0.4x of the one-thread solve above.
void FrameBandSolveAllCores(benchmark::State& state) { SolveAssembledFrame(state, static_cast<int>(state.range(0))); }
BENCHMARK(FrameBandSolveAllCores)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(2)->Arg(4)->Arg(0);

#ifdef TEV_HAVE_CHOLMOD
// CHOLMOD on the same assembled system as the band solve alone: its ordering
// and analysis, its supernodal Cholesky and the solve of the same load
// columns, all inside the clock, as our solve does all its work inside its
// clock. The matrix and the loads are put in CHOLMOD's forms once, before
// the clock, as ours copies its system in with the clock stopped; each
// pass's factor and solution are freed with the clock stopped. Its
// displacements must be ours, so that both did the same work.
void FrameCholmodSolve(benchmark::State& state) {
  Building& building = Framed(kFrameStories, kFrameBays);
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  if (!TevBuildAndAssembleFrame(built, building.stories)) return state.SkipWithError("no memory for the band");
  TEV_FRAME_ANALYZER& frame = built.model;
  const int32_t n = frame.equationCount, b = frame.halfBand, m = frame.loadColumns;
#ifdef _OPENMP
  // One thread, as the band solve alone.
  const int threads = omp_get_max_threads();
  omp_set_num_threads(1);
#endif
  cholmod_common common;
  cholmod_start(&common);
  int64_t entries = 0;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t k = 1; k <= b && i + k - 1 <= n; ++k) entries += *frame.bandMatrix->At(i, k) != 0;
  // The upper triangle, entry (i, i + k - 1) of row i's band.
  cholmod_triplet* triplet = cholmod_allocate_triplet(n, n, static_cast<size_t>(entries), 1, CHOLMOD_REAL, &common);
  auto* rows = static_cast<int*>(triplet->i);
  auto* columns = static_cast<int*>(triplet->j);
  auto* values = static_cast<double*>(triplet->x);
  size_t t = 0;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t k = 1; k <= b && i + k - 1 <= n; ++k)
      if (const double v = *frame.bandMatrix->At(i, k); v != 0) {
        rows[t] = i - 1, columns[t] = i + k - 2, values[t] = v;
        ++t;
      }
  triplet->nnz = t;
  cholmod_sparse* matrix = cholmod_triplet_to_sparse(triplet, t, &common);
  // The load columns one after another, as CHOLMOD keeps a dense block.
  cholmod_dense* loads = cholmod_allocate_dense(n, m, n, CHOLMOD_REAL, &common);
  auto* load = static_cast<double*>(loads->x);
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t c = 1; c <= m; ++c) load[static_cast<size_t>(c - 1) * n + (i - 1)] = *frame.loadMatrix->At(i, c);
  cholmod_dense* solution = nullptr;
  for (auto _ : state) {
    cholmod_factor* factor = cholmod_analyze(matrix, &common);
    if (!factor || !cholmod_factorize(matrix, factor, &common)) state.SkipWithError("CHOLMOD did not factorise");
    cholmod_dense* solved = factor ? cholmod_solve(CHOLMOD_A, factor, loads, &common) : nullptr;
    state.PauseTiming();
    cholmod_free_factor(&factor, &common);
    cholmod_free_dense(&solution, &common);
    solution = solved;
    state.ResumeTiming();
  }
  if (common.status == CHOLMOD_NOT_POSDEF) state.SkipWithError("the matrix holds equations without stiffness");
  // Our displacements of the same system, to hold CHOLMOD's against.
  if (!TevSolveBand(*frame.bandMatrix, *frame.loadMatrix, n, b, m).ok) state.SkipWithError("the system did not solve");
  double largest = 0, difference = 0;
  for (int32_t i = 1; solution && i <= n; ++i)
    for (int32_t c = 1; c <= m; ++c) {
      const double ours = *frame.loadMatrix->At(i, c);
      largest = std::max(largest, std::fabs(ours));
      difference = std::max(difference, std::fabs(ours - static_cast<double*>(solution->x)[(c - 1) * n + (i - 1)]));
    }
  if (!solution || difference > 1e-6 * largest) state.SkipWithError("CHOLMOD's displacements are not ours");
  state.counters["equations"] = n;
  state.counters["entries"] = static_cast<double>(t);
  state.counters["difference"] = largest > 0 ? difference / largest : 0;
  cholmod_free_dense(&solution, &common);
  cholmod_free_dense(&loads, &common);
  cholmod_free_sparse(&matrix, &common);
  cholmod_free_triplet(&triplet, &common);
  cholmod_finish(&common);
#ifdef _OPENMP
  omp_set_num_threads(threads);
#endif
}
BENCHMARK(FrameCholmodSolve)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

std::unique_ptr<TEV_MATRIX> CopyOf(const TEV_MATRIX& from) {
  auto to = std::make_unique<TEV_MATRIX>(from.rows, from.columns);
  std::copy(from.data, from.data + int64_t{from.rows} * from.columns, to->data);
  return to;
}

// The modal stage of the framed building of the stories and bays given.
void MeasureModalStage(benchmark::State& state, int storyCount, int bays) {
  Building& building = Framed(storyCount, bays);
  int32_t modes = 0;
  for (auto _ : state) {
    TevStoryFrame frame(1, TevDesignFrameSections(TevSS()), building.context.settings);
    TevPrepareFrameModel(frame, building.stories);
    TEV_DYNAMIC_ANALYZER analyzer(building.context, frame.model, false);
    if (!analyzer.Analyze(0) || !analyzer.Analyze(1)) state.SkipWithError("the modes were not found");
    modes = analyzer.ModesFound();
  }
  state.counters["modes"] = modes;
}

void ModalStage(benchmark::State& state) { MeasureModalStage(state, kModalStories, kModalBays); }
BENCHMARK(ModalStage)->Unit(benchmark::kMillisecond);

void ModalCondensationAlone(benchmark::State& state) {
  Building& building = Framed(kModalStories, kModalBays);
  for (auto _ : state) {
    std::unique_ptr<TEV_MATRIX> kx, ky;
    if (!TevCondenseStoryStiffness(building.stories, TevDesignFrameSections(TevSS()), TevSS(), kModalStories, &kx, &ky))
      state.SkipWithError("no story stiffness");
    benchmark::DoNotOptimize(kx.get());
  }
}
BENCHMARK(ModalCondensationAlone)->Unit(benchmark::kMillisecond);

void ModalLapackOnTheCondensedPair(benchmark::State& state) {
  Building& building = Framed(kModalStories, kModalBays);
  std::unique_ptr<TEV_MATRIX> kx, ky;
  if (!TevCondenseStoryStiffness(building.stories, TevDesignFrameSections(TevSS()), TevSS(), kModalStories, &kx, &ky))
    return state.SkipWithError("no story stiffness");
  // The lowest story stands on its restrained feet with a floor of its
  // own, so every story carries stiffness and mass.
  const int n = kModalStories, itype = 1, lwork = 64 * kModalStories;
  std::vector<double> a(n * n), b(n * n), w(n), work(lwork);
  for (auto _ : state) {
    std::fill(b.begin(), b.end(), 0.0);
    for (int i = 0; i < n; ++i) {
      for (int j = i; j < n; ++j) a[i + j * n] = a[j + i * n] = *kx->At(i + 1, j - i + 1);
      b[i + i * n] = building.project.GetStory(i)->Weight() / 9.81;
    }
    int info = 0;
    dsygv_(&itype, "V", "U", &n, a.data(), &n, b.data(), &n, w.data(), work.data(), &lwork, &info);
    if (info != 0) state.SkipWithError("dsygv failed");
    benchmark::DoNotOptimize(w.data());
  }
}
BENCHMARK(ModalLapackOnTheCondensedPair)->Unit(benchmark::kMicrosecond);

// The mode search of X alone on the same condensed pair as LAPACK above:
// what the stage spends beyond the condensation, one direction of it.
void ModalSearchOnTheCondensedPair(benchmark::State& state) {
  Building& building = Framed(kModalStories, kModalBays);
  std::unique_ptr<TEV_MATRIX> kx, ky;
  if (!TevCondenseStoryStiffness(building.stories, TevDesignFrameSections(TevSS()), TevSS(), kModalStories, &kx, &ky))
    return state.SkipWithError("no story stiffness");
  for (auto _ : state) {
    TEV_DYNAMIC_ANALYZER analyzer(building.context, false, CopyOf(*kx), CopyOf(*ky));
    if (!analyzer.Analyze(0)) state.SkipWithError("the modes were not found");
  }
}
BENCHMARK(ModalSearchOnTheCondensedPair)->Unit(benchmark::kMicrosecond);

void TallModalStage(benchmark::State& state) { MeasureModalStage(state, kTallStories, kTallBays); }
BENCHMARK(TallModalStage)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each direction's periods against dsygv's on its condensed pair, the
// largest relative difference as a counter.
void TallModalSearchOnTheCondensedPair(benchmark::State& state) {
  Building& building = Framed(kTallStories, kTallBays);
  std::unique_ptr<TEV_MATRIX> kx, ky;
  if (!TevCondenseStoryStiffness(building.stories, TevDesignFrameSections(TevSS()), TevSS(), kTallStories, &kx, &ky))
    return state.SkipWithError("no story stiffness");
  const int n = kTallStories, itype = 1, lwork = 64 * kTallStories;
  std::vector<double> lapack[2];
  for (int direction : {0, 1}) {
    TEV_MATRIX& k = direction == 0 ? *kx : *ky;
    // Column-major n x n.
    auto at = [n](int i, int j) { return i + static_cast<size_t>(j) * n; };
    std::vector<double> a(at(0, n)), b(at(0, n), 0.0), work(lwork);
    lapack[direction].resize(n);
    for (int i = 0; i < n; ++i) {
      for (int j = i; j < n; ++j) a[at(i, j)] = a[at(j, i)] = *k.At(i + 1, j - i + 1);
      b[at(i, i)] = building.project.GetStory(i)->Weight() / 9.81;
    }
    int info = 0;
    dsygv_(&itype, "N", "U", &n, a.data(), &n, b.data(), &n, lapack[direction].data(), work.data(), &lwork, &info);
    if (info != 0) return state.SkipWithError("dsygv failed");
  }
  double worst = 0;
  for (auto _ : state) {
    TEV_DYNAMIC_ANALYZER analyzer(building.context, false, CopyOf(*kx), CopyOf(*ky));
    for (int direction : {0, 1}) {
      if (!analyzer.Analyze(direction) || analyzer.ModesFound() != analyzer.ModeCount())
        state.SkipWithError("the modes were not found");
      const TEV_MODAL_SUMMARY& summary = direction == 0 ? building.project.modalX : building.project.modalY;
      for (int mode = 0; mode < summary.modeCount; ++mode) {
        const double period = 6.283185308 / std::sqrt(lapack[direction][mode]);
        worst = std::max(worst, std::fabs(summary.period[mode] / period - 1));
      }
    }
  }
  if (worst > 1e-6) state.SkipWithError("a period is not dsygv's");
  state.counters["period_difference"] = worst;
}
BENCHMARK(TallModalSearchOnTheCondensedPair)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
