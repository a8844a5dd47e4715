// The modal analysis against closed forms and LAPACK: shear buildings of
// two and three equal stories fed as story stiffness matrices (eigenvalues,
// periods, top-normalised shapes, effective masses), the condensed
// stiffness of a drawn two-story frame against dsygv, the correlation of
// equal periods, the stop question (Yes keeps the modes found and leaves
// the other direction's records, No goes on), the cap on the shift search
// and stories without weight; tolerances the shift search cannot meet,
// modes it would take out of order or twice, and the notice of modes that
// are not found.
#include "analysis/dynamic_analyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/frame_sections.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "stages/frame_builder.h"
#include "structure/structure_kinds.h"
#include "tests/design/expect_relative.h"
#include "tests/structure/placed_members.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/temp_folder.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* b, const int* ldb, double* w, double* work, const int* lwork, int* info);

namespace dynamic_analyzer_test {

namespace P = TevStoryParameter;

TevByteView ModalSettings() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

// Escape pressed at the given polls (counted from 1).
class ScriptedProgress : public TevAnalysisProgress {
 public:
  void Open(int titleId) override { titles.push_back(titleId); }
  void SetLine(int line, const std::string& text) override { lines.push_back(std::to_string(line) + ":" + text); }
  void Close() override { ++closed; }
  bool EscapePressed() override {
    ++polls;
    return std::find(pressAt.begin(), pressAt.end(), polls) != pressAt.end();
  }
  std::vector<int> pressAt;
  int polls = 0, closed = 0;
  std::vector<int> titles;
  std::vector<std::string> lines;
};

// A shear building of n equal stories, the top first: k on each story.
std::unique_ptr<TEV_MATRIX> ShearBuilding(int n, double k) {
  auto band = std::make_unique<TEV_MATRIX>(n, n);
  for (int i = 1; i <= n; ++i) {
    *band->At(i, 1) = i == 1 ? k : 2 * k;
    if (i < n) *band->At(i, 2) = -k;
  }
  return band;
}

class ModalAnalysis : public ::testing::Test {
 protected:
  ModalAnalysis() : saved_(TevSS()), project_("Modal") {}
  ~ModalAnalysis() override { TevSS() = saved_; }

  // n stories of weight w (t) and height h above the ground story.
  void Stories(int n, double w, double h = 3) {
    while (project_.StoryCount() < n) project_.InsertStory(0);
    for (int i = 0; i < n; ++i) {
      TevStory* story = project_.GetStory(i);
      story->SetHeight(h);
      for (double& p : story->parameters) p = 0;
      story->parameters[P::kDeadWeight] = w;
    }
    project_.UpdateElevations();
  }
  std::unique_ptr<TEV_DYNAMIC_ANALYZER> Analyzer(int n, double k, bool oneMode = false) {
    auto analyzer = std::make_unique<TEV_DYNAMIC_ANALYZER>(context_, oneMode, ShearBuilding(n, k), ShearBuilding(n, k));
    // Six shifted passes from the best shift reach a change of about 1e-6
    // (1e-7 with two stories), never 1e-10: with a tighter tolerance the
    // modes after the first are found apart from the shift search. What is
    // found is refined to round-off.
    analyzer->tolerance = 1e-6;
    return analyzer;
  }

  TevStructSettings saved_;
  TevProject project_;
  TevFixedAnswers answers_;
  ScriptedProgress progress_;
  TevOpenStoryDrawings drawings_;
  TevAnalysisContext context_{project_, answers_, progress_, drawings_, TevSS()};
};

}  // namespace dynamic_analyzer_test

using dynamic_analyzer_test::ModalSettings;
using dynamic_analyzer_test::ShearBuilding;
using dynamic_analyzer_test::ModalAnalysis;
namespace P = TevStoryParameter;

TEST_F(ModalAnalysis, ShearBuildingsMatchTheirClosedForms) {
  struct Case {
    int n;
    std::vector<double> lambdaOverKm;  // eigenvalues / (k / m)
  };
  const double k = 1000, w = 100, m = w / 9.81;
  // n equal stories on a fixed base: 4 sin²((2j - 1) π / (2 (2n + 1))).
  auto shear = [](int n, int modes) {
    std::vector<double> values;
    for (int j = 1; j <= modes; ++j) {
      const double s = std::sin((2 * j - 1) * 3.14159265358979323846 / (2 * (2 * n + 1)));
      values.push_back(4 * s * s);
    }
    return values;
  };
  // The small buildings go through the tridiagonal form of their pair, the
  // 60 stories (one neighbour a story, four modes) through their band.
  const Case cases[] = {
      {2, {(3 - std::sqrt(5.0)) / 2, (3 + std::sqrt(5.0)) / 2}},
      {3, {0.19806226419516, 1.55495813208737, 3.24697960371747}},
      {60, shear(60, 4)},
  };
  for (const Case& c : cases) {
    Stories(c.n, w);
    auto analyzer = Analyzer(c.n, k);
    const int modes = static_cast<int>(c.lambdaOverKm.size());
    ASSERT_TRUE(analyzer->Analyze(0)) << c.n;
    ASSERT_EQ(analyzer->ModesFound(), modes);
    ASSERT_EQ(project_.modalX.modeCount, modes);
    for (int mode = 0; mode < modes; ++mode) {
      const double lambda = c.lambdaOverKm[mode] * k / m;
      const std::string what = std::to_string(c.n) + " stories, mode " + std::to_string(mode + 1);
      TevExpectRelative(project_.modalX.eigenvalue[mode], lambda, what + " eigenvalue", 1e-10);
      // 2π as the periods take it: 6.283185308.
      TevExpectRelative(project_.modalX.period[mode], 6.283185308 / std::sqrt(lambda), what + " period", 1e-10);
    }
  }
}

TEST_F(ModalAnalysis, TwoStoriesShapesPeriodsAndEffectiveMasses) {
  Stories(2, 100);
  auto analyzer = Analyzer(2, 1000);
  analyzer->tolerance = 1e-7;
  ASSERT_TRUE(analyzer->Analyze(0));
  const TEV_MODAL_SUMMARY& summary = project_.modalX;
  ASSERT_EQ(summary.modeCount, 2);
  TevExpectRelative(summary.period[0], 1.02644, "T1", 1e-5);
  TevExpectRelative(summary.period[1], 0.39206, "T2", 1e-5);
  const double golden = (std::sqrt(5.0) - 1) / 2;
  const TevStory& top = *project_.GetStory(0);
  const TevStory& bottom = *project_.GetStory(1);
  ASSERT_EQ(top.modalX.modeCount, 2);
  TevExpectRelative(top.modalX.shape[0], 1, "top, mode 1");
  TevExpectRelative(bottom.modalX.shape[0], golden, "bottom, mode 1", 1e-10);
  TevExpectRelative(top.modalX.shape[1], 1, "top, mode 2");
  TevExpectRelative(bottom.modalX.shape[1], -1 - golden, "bottom, mode 2", 1e-10);
  // Effective mass Γ² of the total mass: 1/2 + 1/√5 and 1/2 - 1/√5.
  const double total = 200 / 9.81;
  const double g1 = summary.participationFactor[0], g2 = summary.participationFactor[1];
  TevExpectRelative(g1 * g1 / total, 0.5 + 1 / std::sqrt(5.0), "mode 1 effective mass", 1e-10);
  TevExpectRelative(g2 * g2 / total, 0.5 - 1 / std::sqrt(5.0), "mode 2 effective mass", 1e-10);
  // The mass-normalised shape is the top-normalised one over sqrt(M*).
  for (int mode = 0; mode < 2; ++mode)
    TevExpectRelative(bottom.modalX.normalisedShape[mode] * summary.sqrtGeneralisedMass[mode],
                      bottom.modalX.shape[mode], "normalised " + std::to_string(mode));
  // The other direction was not analysed.
  EXPECT_EQ(project_.modalY.modeCount, 0);
  EXPECT_EQ(progress_.titles, std::vector<int>{TEV_STR_MODAL_TITLE});
}

// Tolerances tighter than six passes at the best shift reach: every mode is
// still found, in order, and nobody is told of a loss. Periods of n equal
// stories (k = 1000 t/m, W = 100 t, m = W / g) from the closed form
// T_j = pi / (sin((2j - 1) pi / (4n + 2)) sqrt(k g / W)), sqrt(98.1) = 9.904544:
// two stories sin(pi/10) = 0.309017, sin(3pi/10) = 0.809017 give 1.026439 and
// 0.392065 s; three stories sin(pi/14) = 0.222521, sin(3pi/14) = 0.623490,
// sin(5pi/14) = 0.900969 give 1.425425, 0.508728 and 0.352051 s.
TEST_F(ModalAnalysis, TightTolerancesFindEveryMode) {
  struct Case {
    int n;
    std::vector<double> periods;
  };
  const Case cases[] = {{2, {1.026439, 0.392065}}, {3, {1.425425, 0.508728, 0.352051}}};
  for (const Case& c : cases)
    for (double tolerance : {1e-6, 1e-7, 1e-8}) {
      const std::string what = std::to_string(c.n) + " stories at " + std::to_string(tolerance);
      Stories(c.n, 100);
      auto analyzer = Analyzer(c.n, 1000);
      analyzer->tolerance = tolerance;
      ASSERT_TRUE(analyzer->Analyze(0)) << what;
      ASSERT_EQ(analyzer->ModesFound(), c.n) << what;
      ASSERT_EQ(project_.modalX.modeCount, c.n) << what;
      for (int mode = 0; mode < c.n; ++mode)
        EXPECT_NEAR(project_.modalX.period[mode], c.periods[mode], 5e-7) << what << ", mode " << mode + 1;
      for (int i = 0; i < c.n; ++i) EXPECT_EQ(project_.GetStory(i)->modalX.modeCount, c.n) << what;
      EXPECT_TRUE(answers_.Notices().empty()) << what;
    }
}

// Chosen eigenvalues on the turned axes of Q = I - 2/3 (1 1 1)(1 1 1)ᵀ,
// K = Q diag(λ) Q with unit masses (W = g), so the modes are Q's columns.
// 1, 2.5, 10.01: the shifts 2 to 9 (steps of λ1 = 1) reach neither 2.5 nor
// 10.01 within their passes, the shift 10 reaches 10.01 at once; the second
// mode is still 2.5. 1, 4.5, 4.5: a double mode gives two shapes, at right
// angles through M, not one twice.
TEST_F(ModalAnalysis, ModesComeInTheOrderOfTheirEigenvalues) {
  const std::vector<std::vector<double>> cases = {{1, 2.5, 10.01}, {1, 4.5, 4.5}};
  for (const std::vector<double>& lambda : cases) {
    auto turned = [&lambda]() {
      auto k = std::make_unique<TEV_MATRIX>(3, 3);
      auto q = [](int i, int j) { return (i == j ? 1.0 : 0.0) - 2.0 / 3; };
      for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
          double sum = 0;
          for (int m = 0; m < 3; ++m) sum += q(i, m) * lambda[m] * q(j, m);
          *k->At(i + 1, j - i + 1) = sum;
        }
      return k;
    };
    const std::string what = "third eigenvalue " + std::to_string(lambda[2]);
    Stories(3, 9.81);
    TevFixedAnswers answers;
    TevAnalysisContext context{project_, answers, progress_, drawings_, TevSS()};
    TEV_DYNAMIC_ANALYZER analyzer(context, false, turned(), turned());
    analyzer.tolerance = 1e-6;
    ASSERT_TRUE(analyzer.Analyze(0)) << what;
    ASSERT_EQ(analyzer.ModesFound(), 3) << what;
    const double mass = 9.81 * 0.1019367991845056;
    for (int mode = 0; mode < 3; ++mode)
      TevExpectRelative(project_.modalX.eigenvalue[mode], lambda[mode] / mass,
                        what + ", mode " + std::to_string(mode + 1), 1e-10);
    for (int k = 0; k < 3; ++k)
      for (int l = k + 1; l < 3; ++l) {
        double cross = 0;
        for (int i = 0; i < 3; ++i)
          cross += project_.GetStory(i)->modalX.normalisedShape[k] * mass * project_.GetStory(i)->modalX.normalisedShape[l];
        EXPECT_NEAR(cross, 0, 1e-9) << what << ", modes " << k + 1 << " and " << l + 1;
      }
    EXPECT_TRUE(answers.Notices().empty()) << what;
  }
}

namespace dynamic_analyzer_test {

// LAPACK's modes of the pair (K, M), K a full n x n matrix row by row and M
// the diagonal masses: the eigenvalues rising, each vector (a column of n)
// of unit generalised mass.
struct LapackModes {
  std::vector<double> eigenvalues, vectors;
};
LapackModes LapackPair(const std::vector<double>& k, const std::vector<double>& masses) {
  const int n = static_cast<int>(masses.size()), itype = 1, lwork = 64 * n;
  LapackModes modes{std::vector<double>(n), k};
  std::vector<double> b(static_cast<size_t>(n) * n, 0), work(lwork);
  for (int i = 0; i < n; ++i) b[i + i * n] = masses[i];
  int info = 0;
  dsygv_(&itype, "V", "U", &n, modes.vectors.data(), &n, b.data(), &n, modes.eigenvalues.data(), work.data(), &lwork,
         &info);
  EXPECT_EQ(info, 0);
  return modes;
}

// The upper band form of a full symmetric matrix given row by row.
std::unique_ptr<TEV_MATRIX> BandOf(const std::vector<double>& k, int n) {
  auto band = std::make_unique<TEV_MATRIX>(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j) *band->At(i + 1, j - i + 1) = k[static_cast<size_t>(i) * n + j];
  return band;
}

}  // namespace dynamic_analyzer_test

// Periods that repeat: three stories whose pair has one simple and one
// double eigenvalue. K = 1000 (5I - J) (J all ones) with equal story masses
// m has 2000 / m on (1, 1, 1) and 5000 / m on every shape across it; W =
// 100 t gives T = 2π / sqrt(2000 x 9.81 / 100) = 0.448570 s and
// 2π / sqrt(5000 x 9.81 / 100) = 0.283701 s twice. The same spectrum on
// turned axes, K = Q diag(2000, 5000, 5000) Qᵀ with the orthogonal
// Q = (1/3) [1 2 2; 2 1 -2; 2 -2 1], takes (1, 1, 1), where the search
// starts, off every mode; on uneven masses (80, 100 and 120 t) it is
// D Q diag(...) Qᵀ D with D = diag(sqrt(W / 100)), which keeps the periods
// of 100 t. And the double eigenvalue split by 1e-7. At every tolerance the
// settings allow, every mode is found, each shape lies in LAPACK's
// eigenspace of its eigenvalue (dsygv on the same pair) and the shapes are
// mass-orthogonal.
TEST_F(ModalAnalysis, RepeatedPeriodsGiveEveryModeMassOrthogonal) {
  const std::vector<double> q = {1 / 3.0, 2 / 3.0, 2 / 3.0, 2 / 3.0, 1 / 3.0, -2 / 3.0, 2 / 3.0, -2 / 3.0, 1 / 3.0};
  // D Q diag(values) Qᵀ D, D = diag(sqrt(W / reference)).
  auto turned = [&q](const std::vector<double>& values, const std::vector<double>& weights, double reference) {
    std::vector<double> k(9);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double sum = 0;
        for (int l = 0; l < 3; ++l) sum += q[i * 3 + l] * values[l] * q[j * 3 + l];
        k[i * 3 + j] = std::sqrt(weights[i] / reference * weights[j] / reference) * sum;
      }
    return k;
  };
  const std::vector<double> fiveIMinusJ = {4000, -1000, -1000, -1000, 4000, -1000, -1000, -1000, 4000};
  const std::vector<double> unit = {9.81, 9.81, 9.81}, equal = {100, 100, 100}, uneven = {80, 100, 120};
  const std::vector<double> repeated = {2000, 5000, 5000}, split = {2000, 5000, 5000 * (1 + 1e-7)};
  const std::vector<double> periods = {0.448570, 0.283701, 0.283701};
  struct Case {
    std::string what;
    std::vector<double> k, weights;
    std::vector<double> periods;  // by hand, where given
  };
  const Case cases[] = {
      {"5I - J, unit masses", fiveIMinusJ, unit, {}},
      {"5I - J, 100 t", fiveIMinusJ, equal, periods},
      {"turned, unit masses", turned(repeated, unit, 9.81), unit, {}},
      {"turned, 100 t", turned(repeated, equal, 100), equal, periods},
      {"turned, 80 to 120 t", turned(repeated, uneven, 100), uneven, periods},
      {"nearly repeated, unit masses", turned(split, unit, 9.81), unit, {}},
      {"nearly repeated, 80 to 120 t", turned(split, uneven, 100), uneven, {}},
  };
  const std::pair<double, const char*> tolerances[] = {{1e-6, "1e-6"}, {1e-7, "1e-7"}, {1e-8, "1e-8"}};
  for (const Case& c : cases)
    for (const auto& [tolerance, named] : tolerances) {
      const std::string what = c.what + " at " + named;
      Stories(3, 0);
      std::vector<double> masses;
      for (int i = 0; i < 3; ++i) {
        project_.GetStory(i)->parameters[P::kDeadWeight] = c.weights[i];
        masses.push_back(c.weights[i] * 0.1019367991845056);
      }
      const dynamic_analyzer_test::LapackModes lapack = dynamic_analyzer_test::LapackPair(c.k, masses);
      TevFixedAnswers answers;
      TevAnalysisContext context{project_, answers, progress_, drawings_, TevSS()};
      TEV_DYNAMIC_ANALYZER analyzer(context, false, dynamic_analyzer_test::BandOf(c.k, 3),
                                    dynamic_analyzer_test::BandOf(c.k, 3));
      analyzer.tolerance = tolerance;
      EXPECT_TRUE(analyzer.Analyze(0)) << what;
      EXPECT_TRUE(answers.Notices().empty()) << what;
      EXPECT_EQ(analyzer.ModesFound(), 3) << what;
      if (project_.modalX.modeCount != 3 || project_.GetStory(0)->modalX.modeCount != 3) {
        ADD_FAILURE() << what << ": " << project_.modalX.modeCount << " modes stored";
        continue;
      }
      auto shape = [this](int mode) {
        std::vector<double> phi;
        for (int i = 0; i < 3; ++i) phi.push_back(project_.GetStory(i)->modalX.normalisedShape[mode]);
        return phi;
      };
      for (int mode = 0; mode < 3; ++mode) {
        const std::string which = what + ", mode " + std::to_string(mode + 1);
        const double lambda = lapack.eigenvalues[mode];
        EXPECT_NEAR(project_.modalX.eigenvalue[mode], lambda, 1e-10 * lambda) << which;
        if (!c.periods.empty()) {
          EXPECT_NEAR(project_.modalX.period[mode], c.periods[mode], 5e-7) << which;
        }
        // Its parts along LAPACK's modes of the same eigenvalue make up the
        // whole shape (unit generalised mass both).
        const std::vector<double> phi = shape(mode);
        double within = 0;
        for (int l = 0; l < 3; ++l) {
          if (std::fabs(lapack.eigenvalues[l] - lambda) > 1e-9 * lambda) continue;
          double along = 0;
          for (int i = 0; i < 3; ++i) along += lapack.vectors[l * 3 + i] * masses[i] * phi[i];
          within += along * along;
        }
        EXPECT_NEAR(within, 1, 1e-9) << which;
        for (int other = mode + 1; other < 3; ++other) {
          const std::vector<double> psi = shape(other);
          double cross = 0;
          for (int i = 0; i < 3; ++i) cross += phi[i] * masses[i] * psi[i];
          EXPECT_NEAR(cross, 0, 1e-9) << which << " against mode " << other + 1;
        }
      }
    }
}

// A mode that is not there (a story without weight has none) or that the
// search runs out of shifts for is told by number, in the program's texts;
// the records and the combined story forces hold the modes found. Stopping
// is the user's own choice: the modes it leaves are not told.
TEST_F(ModalAnalysis, ModesNotFoundAreToldUnlessStopped) {
  const TevResources saved = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  struct Case {
    int stories;
    bool weightlessTop;
    int maxShifts;
    bool stop;
    int direction, found;
    std::string text;  // empty: nothing told
  };
  const Case cases[] = {
      {2, true, 0, false, 0, 1,
       "X yönü için 2. mod bulunamadı (istenen 2 mod); kat deprem kuvvetleri bulunan 1 mod ile birleştirildi."},
      {3, false, 3, false, 1, 1,
       "Y yönü için 2. moddan 3. moda kadar 2 mod bulunamadı (istenen 3 mod); kat deprem kuvvetleri bulunan 1 mod ile "
       "birleştirildi."},
      {3, false, 0, true, 0, 1, ""},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.stories) + " stories, direction " + std::to_string(c.direction);
    TevFixedAnswers answers;
    dynamic_analyzer_test::ScriptedProgress progress;
    if (c.stop) {
      progress.pressAt = {2};  // the first poll is the look before the search
      answers.Script({true});
    }
    TevAnalysisContext context{project_, answers, progress, drawings_, TevSS()};
    Stories(c.stories, 100);
    if (c.weightlessTop) project_.GetStory(0)->parameters[P::kDeadWeight] = 0;
    TEV_DYNAMIC_ANALYZER analyzer(context, false, ShearBuilding(c.stories, 1000), ShearBuilding(c.stories, 1000));
    analyzer.tolerance = 1e-6;
    if (c.maxShifts > 0) analyzer.maxShifts = c.maxShifts;
    ASSERT_TRUE(analyzer.Analyze(c.direction)) << what;
    EXPECT_EQ(analyzer.ModesFound(), c.found) << what;
    if (c.text.empty()) {
      EXPECT_TRUE(answers.Notices().empty()) << what;
    } else {
      ASSERT_EQ(answers.Notices().size(), 1u) << what;
      EXPECT_EQ(answers.Notices()[0].text, c.text);
      EXPECT_EQ(answers.Notices()[0].kind, TevNoticeKind::kWarning);
    }
    const TEV_MODAL_SUMMARY& summary = c.direction == 0 ? project_.modalX : project_.modalY;
    EXPECT_EQ(summary.modeCount, c.found) << what;
    // One mode combines to its own force: sqrt(F ρ F) with ρ = 1.
    for (int i = 0; i < c.stories; ++i) {
      const TevStory& story = *project_.GetStory(i);
      const TEV_STORY_MODAL_RESULTS& record = c.direction == 0 ? story.modalX : story.modalY;
      ASSERT_EQ(record.modeCount, c.found) << what;
      EXPECT_DOUBLE_EQ(record.combinedModalForce, std::fabs(record.storyForce[0])) << what;
    }
  }
  TevSetResources(saved);
}

// Without a story stiffness (a frame that could not be condensed) no mode
// can be found: told as none found, in the program's text, and nothing
// stored.
TEST_F(ModalAnalysis, NoStiffnessIsToldAsNoModeFound) {
  const TevResources saved = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  Stories(2, 100);
  TevFixedAnswers answers;
  TevAnalysisContext context{project_, answers, progress_, drawings_, TevSS()};
  TEV_DYNAMIC_ANALYZER analyzer(context, false, nullptr, nullptr);
  EXPECT_FALSE(analyzer.Analyze(1));
  EXPECT_EQ(analyzer.ModesFound(), 0);
  ASSERT_EQ(answers.Notices().size(), 1u);
  EXPECT_EQ(answers.Notices()[0].textId, TEV_STR_MODAL_NO_MODE);
  EXPECT_EQ(answers.Notices()[0].kind, TevNoticeKind::kError);
  EXPECT_EQ(answers.Notices()[0].text, "Y yönü için hiçbir mod bulunamadı; dinamik analiz sonuçları kaydedilmedi.");
  EXPECT_EQ(project_.modalY.modeCount, 0);
  TevSetResources(saved);
}

TEST_F(ModalAnalysis, StoryForcesFollowTheSpectrumAndCombine) {
  // Zone 1 (Ao 0.4), I 1, R 8, soil class 4 (Ta 0.2, Tb 0.9), 2 stories of
  // 3 m: no top force below 25 m.
  Stories(2, 100);
  auto analyzer = Analyzer(2, 1000);
  ASSERT_TRUE(analyzer->Analyze(0));
  const TEV_MODAL_SUMMARY& summary = project_.modalX;
  const double t1 = summary.period[0];
  const double s1 = 2.5 * std::pow(0.9 / t1, 0.8);
  TevExpectRelative(summary.spectrumCoefficient[0], s1, "S(T1)");
  // Vt = W Ao I S / R = 200 x 0.4 x S / 8, not below 0.1 Ao I W = 8.
  const double vt = std::max(200 * 0.4 * s1 / 8, 8.0);
  const TevStory& top = *project_.GetStory(0);
  const TevStory& bottom = *project_.GetStory(1);
  // H_j W_j / Σ W H: 6 x 100 / 900 and 3 x 100 / 900.
  TevExpectRelative(top.modalX.equivalentStaticForce, vt * 2 / 3, "top equivalent");
  TevExpectRelative(bottom.modalX.equivalentStaticForce, vt / 3, "bottom equivalent");
  for (const TevStory* story : {&top, &bottom}) {
    double sum = 0;
    for (int k = 0; k < 2; ++k)
      for (int l = 0; l < 2; ++l) {
        const double r = summary.period[l] / summary.period[k];
        const double rho = k == l ? 1 : 0.02 * r / ((1 + r) * ((1 - r) * (1 - r) + 0.01 * r));
        sum += story->modalX.storyForce[k] * rho * story->modalX.storyForce[l];
      }
    TevExpectRelative(story->modalX.combinedModalForce, std::sqrt(sum), "combined");
  }
  // F_jk = |H_j W_j V_k / Σ W H| with V_k = Γ² A / Ra: A = Ao I S 9.81.
  const double g1 = summary.participationFactor[0];
  const double v1 = g1 * g1 * 0.4 * s1 * 9.81 / 8;
  TevExpectRelative(std::fabs(top.modalX.storyForce[0]), 600 * v1 / 900, "top, mode 1");
  TevExpectRelative(top.modalX.unreducedForce[0], top.modalX.storyForce[0] * 8, "unreduced");
}

TEST(ModalCorrelation, EqualPeriodsCorrelateFully) {
  const std::vector<double> periods = {1.0, 1.0, 0.5};
  EXPECT_EQ(TevModalCorrelation(periods, 0, 1), 1);
  // r = 0.5: 0.02 x 0.5 / (1.5 x (0.25 + 0.005)).
  TevExpectRelative(TevModalCorrelation(periods, 0, 2), 0.01 / (1.5 * 0.255), "r = 0.5");
}

TEST_F(ModalAnalysis, YesToTheStopQuestionKeepsTheModesFound) {
  Stories(3, 100);
  project_.modalY.Resize(2);
  project_.modalY.period[0] = 9;
  auto analyzer = Analyzer(3, 1000);
  progress_.pressAt = {1, 2};  // the first poll is the look before the search: it does not count
  answers_.Script({true});
  ASSERT_TRUE(analyzer->Analyze(0));
  ASSERT_EQ(answers_.Questions().size(), 1u);
  EXPECT_EQ(answers_.Questions()[0].textId, TEV_STR_MODAL_STOP);
  EXPECT_TRUE(analyzer->Stopped());
  ASSERT_EQ(analyzer->ModesFound(), 1);
  EXPECT_EQ(project_.modalX.modeCount, 1);
  EXPECT_EQ(project_.GetStory(2)->modalX.modeCount, 1);
  EXPECT_EQ(project_.GetStory(2)->modalX.s.size(), 1u);
  EXPECT_FALSE(analyzer->Analyze(1)) << "a stopped analysis leaves the other direction";
  EXPECT_EQ(project_.modalY.modeCount, 2);
  EXPECT_EQ(project_.modalY.period[0], 9);
}

TEST_F(ModalAnalysis, NoToTheStopQuestionGoesOn) {
  Stories(3, 100);
  auto analyzer = Analyzer(3, 1000);
  progress_.pressAt = {2};
  answers_.Script({false});
  ASSERT_TRUE(analyzer->Analyze(0));
  EXPECT_EQ(answers_.Questions().size(), 1u);
  EXPECT_EQ(analyzer->ModesFound(), 3);
  EXPECT_TRUE(analyzer->Analyze(1));
  EXPECT_EQ(project_.modalY.modeCount, 3);
}

TEST_F(ModalAnalysis, ShiftSearchEndsAtItsCap) {
  Stories(3, 100);
  auto analyzer = Analyzer(3, 1000);
  // λ2 lies 7.85 λ1 out: three shifts of λ1 do not reach it.
  analyzer->maxShifts = 3;
  ASSERT_TRUE(analyzer->Analyze(0));
  EXPECT_EQ(analyzer->ModesFound(), 1);
  EXPECT_EQ(project_.modalX.modeCount, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(project_.GetStory(i)->modalX.modeCount, 1);
}

TEST_F(ModalAnalysis, ModeCountFollowsTheSettingsAndTheStoryLimit) {
  struct Case {
    int stories, setting, limit;
    bool oneMode;
    int expected;
  };
  const Case cases[] = {
      {3, 4, -1, false, 3},   // only three stories above the limit
      {5, 2, -1, false, 3},   // at least 3 for more than 3 stories
      {5, 4, 1, false, 3},    // stories 2, 3 and 4 above the limit
      {5, 4, -1, true, 1},    // one mode
      {2, 0, 5, false, 1},    // nothing above the limit: still one
      {5, 4, -1, false, 4},   // the setting itself
  };
  // The largest count of support bars lies beside the mode count; it
  // counts for nothing here.
  ModalSettings().SetInt(TevMaterials::kSupportBarCount, 1);
  for (const Case& c : cases) {
    Stories(c.stories, 100);
    ModalSettings().SetInt(TevMaterials::kModeCount, c.setting);
    ModalSettings().SetInt(TevMaterials::kEquivalentLoadStoryLimit, c.limit);
    TEV_DYNAMIC_ANALYZER analyzer(context_, c.oneMode, ShearBuilding(c.stories, 1000), ShearBuilding(c.stories, 1000));
    EXPECT_EQ(analyzer.ModeCount(), c.expected) << c.stories << " " << c.setting << " " << c.limit;
  }
}

TEST_F(ModalAnalysis, WeightlessBuildingStoresNothing) {
  Stories(2, 0);
  auto analyzer = Analyzer(2, 1000);
  EXPECT_FALSE(analyzer->Analyze(0));
  EXPECT_EQ(project_.modalX.modeCount, 0);
}

TEST_F(ModalAnalysis, WeightlessStoryCarriesNoForce) {
  Stories(2, 100);
  project_.GetStory(0)->parameters[P::kDeadWeight] = 0;
  auto analyzer = Analyzer(2, 1000);
  ASSERT_TRUE(analyzer->Analyze(0));
  const TevStory& top = *project_.GetStory(0);
  EXPECT_EQ(top.modalX.equivalentStaticForce, 0);
  for (int k = 0; k < analyzer->ModesFound(); ++k) {
    EXPECT_EQ(top.modalX.storyForce[k], 0);
    EXPECT_TRUE(std::isfinite(project_.modalX.period[k]));
  }
}

namespace dynamic_analyzer_test {

class CondensedFrame : public StoryFixture {
 protected:
  CondensedFrame() : saved_(TevSS()) {
    for (int i = 0; i < 3; ++i) Story(i).SetHeight(3);
    project_.UpdateElevations();
  }
  ~CondensedFrame() override { TevSS() = saved_; }
  TevStructSettings saved_;
};

}  // namespace dynamic_analyzer_test

using dynamic_analyzer_test::CondensedFrame;

TEST_F(CondensedFrame, EigenvaluesMatchLapackOnTheCondensedStiffness) {
  // Columns on the two upper stories, beams framing them.
  for (int story : {0, 1}) {
    for (double x : {0.0, 5.0}) Column(x, 0, 0.4, 0.5, story);
    TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0, story);
    beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.5, beam->gammaI = beam->gammaJ = 1;
    beam->RebuildOutline();
    Regenerate(story);
  }
  for (int i = 0; i < 3; ++i) {
    for (double& p : Story(i).parameters) p = 0;
    Story(i).parameters[P::kDeadWeight] = i == 2 ? 0 : 40;
  }
  ModalSettings().SetInt(TevMaterials::kEquivalentLoadStoryLimit, 0);  // the ground story is the basement
  std::vector<TevStoryDrawing> stories = {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}, {&Story(2), nullptr}};
  std::unique_ptr<TEV_MATRIX> kx, ky;
  ASSERT_TRUE(TevCondenseStoryStiffness(stories, TevDesignFrameSections(TevSS()), TevSS(), 3, &kx, &ky));
  // LAPACK on the two stories that carry mass: K and M, column-major full.
  const int n = 2;
  std::vector<double> a(4), b(4, 0), w(2), work(64);
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j) a[i + j * n] = a[j + i * n] = *kx->At(i + 1, j - i + 1);
  b[0] = b[3] = 40 / 9.81;
  const int itype = 1, lwork = 64;
  int info = 0;
  dsygv_(&itype, "N", "U", &n, a.data(), &n, b.data(), &n, w.data(), work.data(), &lwork, &info);
  ASSERT_EQ(info, 0);
  TevFixedAnswers answers;
  dynamic_analyzer_test::ScriptedProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers, progress, drawings, TevSS()};
  // The ground story has no floor of its own: its row stays empty and its
  // mass 0, so the search sees the two upper stories.
  auto kyCopy = std::make_unique<TEV_MATRIX>(3, 3);
  for (int i = 1; i <= 3; ++i)
    for (int d = 1; d <= 3; ++d) *kyCopy->At(i, d) = *ky->At(i, d);
  TEV_DYNAMIC_ANALYZER analyzer(context, false, std::move(kx), std::move(kyCopy));
  // The search's own tolerance: each shift is allowed a few passes, which a
  // tighter one can outrun before the second mode (found apart then); the
  // accepted modes are refined to the full precision checked below.
  analyzer.tolerance = 1e-6;
  ASSERT_EQ(analyzer.ModeCount(), 2);
  ASSERT_TRUE(analyzer.Analyze(0));
  ASSERT_EQ(analyzer.ModesFound(), 2);
  TevExpectRelative(project_.modalX.eigenvalue[0], w[0], "first eigenvalue", 1e-10);
  TevExpectRelative(project_.modalX.eigenvalue[1], w[1], "second eigenvalue", 1e-10);
}

// Three framed stories, each carrying mass: the condensed pair is dense,
// so the search works on its tridiagonal form; the eigenvalues and the
// top-normalised shapes of all three modes are LAPACK's.
TEST_F(CondensedFrame, EveryStoryWithMassMatchesLapackOnTheCondensedPair) {
  for (int story : {0, 1, 2}) {
    for (double x : {0.0, 5.0}) Column(x, 0, 0.4, 0.5, story);
    TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0, story);
    beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.5, beam->gammaI = beam->gammaJ = 1;
    beam->RebuildOutline();
    Regenerate(story);
  }
  const double weights[3] = {30, 40, 50};
  for (int i = 0; i < 3; ++i) {
    for (double& p : Story(i).parameters) p = 0;
    Story(i).parameters[P::kDeadWeight] = weights[i];
  }
  ModalSettings().SetInt(TevMaterials::kEquivalentLoadStoryLimit, -1);
  ModalSettings().SetInt(TevMaterials::kModeCount, 4);
  std::vector<TevStoryDrawing> stories = {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}, {&Story(2), &Drawing(2)}};
  std::unique_ptr<TEV_MATRIX> kx, ky;
  ASSERT_TRUE(TevCondenseStoryStiffness(stories, TevDesignFrameSections(TevSS()), TevSS(), 3, &kx, &ky));
  ASSERT_NE(*kx->At(1, 3), 0) << "the condensed pair couples the top story to the lowest";
  const int n = 3;
  std::vector<double> a(9), b(9, 0), w(3), work(64);
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) a[i + j * n] = a[j + i * n] = *kx->At(i + 1, j - i + 1);
    b[i + i * n] = weights[i] / 9.81;
  }
  const int itype = 1, lwork = 64;
  int info = 0;
  dsygv_(&itype, "V", "U", &n, a.data(), &n, b.data(), &n, w.data(), work.data(), &lwork, &info);
  ASSERT_EQ(info, 0);
  TevFixedAnswers answers;
  dynamic_analyzer_test::ScriptedProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers, progress, drawings, TevSS()};
  TEV_DYNAMIC_ANALYZER analyzer(context, false, std::move(kx), std::move(ky));
  analyzer.tolerance = 1e-6;
  ASSERT_EQ(analyzer.ModeCount(), 3);
  ASSERT_TRUE(analyzer.Analyze(0));
  ASSERT_EQ(analyzer.ModesFound(), 3);
  for (int mode = 0; mode < 3; ++mode) {
    const std::string what = "mode " + std::to_string(mode + 1);
    TevExpectRelative(project_.modalX.eigenvalue[mode], w[mode], what + " eigenvalue", 1e-10);
    // LAPACK's vector (column mode) with the top story at 1.
    for (int i = 1; i < n; ++i)
      EXPECT_NEAR(Story(i).modalX.shape[mode], a[i + mode * n] / a[mode * n], 1e-8) << what << ", story " << i;
  }
}

namespace dynamic_analyzer_test {

// A tall building without windows: n stories of 3 m, each 2 x 2 columns
// (0.4 x 0.4, 5 m apart) with a 0.25 x 0.5 beam between each two, 40 t a
// story.
struct TallFrame {
  explicit TallFrame(int n) {
    TevRegisterStructureKinds();
    while (project.StoryCount() < n) project.InsertStory(0);
    for (int i = 0; i < n; ++i) {
      TevStory& story = *project.GetStory(i);
      story.SetHeight(3);
      for (double& p : story.parameters) p = 0;
      story.parameters[P::kDeadWeight] = 40;
      auto drawing = std::make_unique<TevDrawing>(&project.Counters());
      const double xs[4] = {0, 5, 5, 0}, ys[4] = {0, 0, 5, 5};
      for (int c = 0; c < 4; ++c) TevPlaceColumn(*drawing, xs[c], ys[c]);
      for (int c = 0; c < 4; ++c) TevPlaceBeam(*drawing, xs[c], ys[c], xs[(c + 1) % 4], ys[(c + 1) % 4]);
      TevRegenerateStory(*drawing);
      stories.push_back({&story, drawing.get()});
      drawings.push_back(std::move(drawing));
    }
    project.UpdateElevations();
  }
  TevProject project{"Kule"};
  std::vector<std::unique_ptr<TevDrawing>> drawings;
  std::vector<TevStoryDrawing> stories;
};

std::unique_ptr<TEV_MATRIX> CopyOf(const TEV_MATRIX& from) {
  auto to = std::make_unique<TEV_MATRIX>(from.rows, from.columns);
  std::copy(from.data, from.data + static_cast<size_t>(from.rows) * from.columns, to->data);
  return to;
}

}  // namespace dynamic_analyzer_test

// Tall buildings: the first eigenvalue of the condensed pair is some 1e-8
// of its largest at 300 stories, so the round-off of the counts below a
// shift (the pair's largest eigenvalue in units of the last place) is more
// than 1e-9 of it. The first mode was refused as not the first, and no
// mode was found at all. Each direction's periods against dsygv on the
// same condensed stiffness and masses, at the settings' own tolerance. The
// 1,000 stories of the same frame are measured in
// bench/analysis/frame_stage_bench.cpp.
TEST(TallBuilding, PeriodsMatchLapackOnTheCondensedPair) {
  const TevStructSettings saved = TevSS();
  TevBuildStructSettings(TevSS());
  for (int n : {150, 300}) {
    dynamic_analyzer_test::TallFrame building(n);
    std::unique_ptr<TEV_MATRIX> kx, ky;
    ASSERT_TRUE(TevCondenseStoryStiffness(building.stories, TevDesignFrameSections(TevSS()), TevSS(), n, &kx, &ky));
    TevFixedAnswers answers;
    dynamic_analyzer_test::ScriptedProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{building.project, answers, progress, drawings, TevSS()};
    TEV_DYNAMIC_ANALYZER analyzer(context, false, dynamic_analyzer_test::CopyOf(*kx),
                                  dynamic_analyzer_test::CopyOf(*ky));
    ASSERT_EQ(analyzer.ModeCount(), 4);
    for (int direction : {0, 1}) {
      const std::string what = std::to_string(n) + " stories, direction " + std::to_string(direction);
      TEV_MATRIX& k = direction == 0 ? *kx : *ky;
      std::vector<double> full(static_cast<size_t>(n) * n), masses(n, 40 * 0.1019367991845056);
      for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
          full[static_cast<size_t>(i) * n + j] = full[static_cast<size_t>(j) * n + i] = *k.At(i + 1, j - i + 1);
      const dynamic_analyzer_test::LapackModes lapack = dynamic_analyzer_test::LapackPair(full, masses);
      EXPECT_TRUE(analyzer.Analyze(direction)) << what;
      EXPECT_EQ(analyzer.ModesFound(), 4) << what;
      const TEV_MODAL_SUMMARY& summary = direction == 0 ? building.project.modalX : building.project.modalY;
      ASSERT_EQ(summary.modeCount, 4) << what;
      for (int mode = 0; mode < 4; ++mode) {
        const double period = 6.283185308 / std::sqrt(lapack.eigenvalues[mode]);
        EXPECT_NEAR(summary.period[mode], period, 1e-6 * period) << what << ", mode " << mode + 1;
      }
      const TevStory& top = *building.project.GetStory(0);
      EXPECT_GT((direction == 0 ? top.modalX : top.modalY).combinedModalForce, 0) << what;
    }
    EXPECT_TRUE(answers.Notices().empty()) << n;
  }
  TevSS() = saved;
}

TEST_F(ModalAnalysis, RecordsSurviveSaveAndReopenByteForByte) {
  Stories(3, 100);
  auto analyzer = Analyzer(3, 1000);
  ASSERT_TRUE(analyzer->Analyze(0));
  ASSERT_TRUE(analyzer->Analyze(1));
  TevTempFolder folder;
  ASSERT_TRUE(project_.Save(folder / "MODAL.PRJ", false, answers_));
  TevProject loaded("x");
  ASSERT_TRUE(loaded.Load(folder / "MODAL.PRJ", answers_));
  ASSERT_EQ(loaded.StoryCount(), 3);
  EXPECT_EQ(loaded.modalX.eigenvalue, project_.modalX.eigenvalue);
  EXPECT_EQ(loaded.modalY.period, project_.modalY.period);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loaded.GetStory(i)->modalX.modeCount, 3);
    EXPECT_EQ(loaded.GetStory(i)->modalX.storyForce, project_.GetStory(i)->modalX.storyForce);
    EXPECT_EQ(loaded.GetStory(i)->modalY.combinedModalForce, project_.GetStory(i)->modalY.combinedModalForce);
  }
  ASSERT_TRUE(loaded.Save(folder / "AGAIN.PRJ", false, answers_));
  EXPECT_EQ(TevTempFolder::Read(folder / "AGAIN.PRJ"), TevTempFolder::Read(folder / "MODAL.PRJ"));
}
