// The mode search of the modal analysis on a shear building of 60 equal
// stories (its story stiffness fed directly, four modes) beside LAPACK's
// generalised symmetric eigen solver (dsygv) on the same stiffness and
// mass pair: the floor it is measured against. Goal: within 1.2x of it.
// The search is meant to be negligible beside the frame's condensation
// that precedes it. A shear building's stiffness has one neighbour a story:
// the search reduces and solves only the band columns that hold anything.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/dynamic_analyzer.h"
#include "analysis/matrix.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* b, const int* ldb, double* w, double* work, const int* lwork, int* info);

namespace {

constexpr int kStories = 60;
constexpr double kStiffness = 20000, kWeight = 400;

std::unique_ptr<TEV_MATRIX> ShearBuilding() {
  auto band = std::make_unique<TEV_MATRIX>(kStories, kStories);
  for (int i = 1; i <= kStories; ++i) {
    *band->At(i, 1) = i == 1 ? kStiffness : 2 * kStiffness;
    if (i < kStories) *band->At(i, 2) = -kStiffness;
  }
  return band;
}

void ModeSearch(benchmark::State& state) {
  TevProject project("bench");
  while (project.StoryCount() < kStories) project.InsertStory(0);
  for (int i = 0; i < kStories; ++i) {
    for (double& p : project.GetStory(i)->parameters) p = 0;
    project.GetStory(i)->parameters[TevStoryParameter::kDeadWeight] = kWeight;
  }
  project.UpdateElevations();
  TevFixedAnswers answers;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project, answers, progress, drawings, TevSS()};
  for (auto _ : state) {
    TEV_DYNAMIC_ANALYZER analyzer(context, false, ShearBuilding(), ShearBuilding());
    benchmark::DoNotOptimize(analyzer.Analyze(0));
  }
}
BENCHMARK(ModeSearch)->Unit(benchmark::kMicrosecond);

void LapackGeneralisedEigen(benchmark::State& state) {
  const int n = kStories, itype = 1, lwork = 64 * kStories;
  std::vector<double> a(n * n), b(n * n), w(n), work(lwork);
  for (auto _ : state) {
    std::fill(a.begin(), a.end(), 0.0);
    std::fill(b.begin(), b.end(), 0.0);
    for (int i = 0; i < n; ++i) {
      a[i + i * n] = i == 0 ? kStiffness : 2 * kStiffness;
      if (i + 1 < n) a[i + (i + 1) * n] = a[i + 1 + i * n] = -kStiffness;
      b[i + i * n] = kWeight / 9.81;
    }
    int info = 0;
    dsygv_(&itype, "V", "U", &n, a.data(), &n, b.data(), &n, w.data(), work.data(), &lwork, &info);
    benchmark::DoNotOptimize(w.data());
  }
}
BENCHMARK(LapackGeneralisedEigen)->Unit(benchmark::kMicrosecond);

}  // namespace
