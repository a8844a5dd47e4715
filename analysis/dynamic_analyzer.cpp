#include "analysis/dynamic_analyzer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "analysis/band_solver.h"
#include "analysis/frame_analyzer.h"
#include "analysis/seismic_parameters.h"
#include "core/messages.h"
#include "model/project.h"
#include "model/seismic.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"

namespace {

constexpr double kInverseG = 0.1019367991845056;  // 1 / 9.81
constexpr double kTwoPi = 6.283185308;
// A shift that has not converged within six passes is dropped and the
// search moves on.
constexpr int32_t kShiftPasses = 5;
// A bracket this narrow puts the shift so close to its eigenvalue that each
// pass gains some eight digits over a neighbour a tenth away.
constexpr double kIsolation = 1e-9;
// The round-off of the counts below a shift and of a Rayleigh quotient, in
// units of the pair's largest eigenvalue: 0.7 to 2.3 units of the last
// place measured on 150 to 1,000 stories, taken with room.
constexpr double kCountRoundOff = 32 * DBL_EPSILON;
// A vector holding less than this across the modes it is kept clear of is
// one of them (round-off gives it the rest).
constexpr double kOwnPart = 1e-4;
// A repeated eigenvalue's shift stands back so that the round-off turning
// the iterate among its modes stays this far under the tolerance.
constexpr double kClusterTurn = 1e-2;

const TevByteView ModalMaterials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}
int32_t ModalStoryLimit(const TevStructSettings& settings) {
  return ModalMaterials(settings).Int(TevMaterials::kEquivalentLoadStoryLimit);
}

// y = K x, K symmetric in the upper band form of n rows.
void BandProduct(TEV_MATRIX& k, int32_t n, const std::vector<double>& x, std::vector<double>* y) {
  y->assign(n, 0);
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t d = 1; d <= n - i + 1; ++d) {
      const double value = *k.At(i, d);
      if (value == 0) continue;
      const int32_t j = i + d - 1;
      (*y)[i - 1] += value * x[j - 1];
      if (j != i) (*y)[j - 1] += value * x[i - 1];
    }
}

// a · b over n entries in several running sums (two lanes each where the
// processor has them): each pass of the search takes one of these a story,
// and a single sum would wait on every addition.
double Dot(const double* a, const double* b, int32_t n) {
  int32_t j = 0;
  double sum = 0;
#ifdef __SSE2__
  __m128d s0 = _mm_setzero_pd(), s1 = _mm_setzero_pd();
  for (; j + 4 <= n; j += 4) {
    s0 = _mm_add_pd(s0, _mm_mul_pd(_mm_loadu_pd(a + j), _mm_loadu_pd(b + j)));
    s1 = _mm_add_pd(s1, _mm_mul_pd(_mm_loadu_pd(a + j + 2), _mm_loadu_pd(b + j + 2)));
  }
  double lanes[2];
  _mm_storeu_pd(lanes, _mm_add_pd(s0, s1));
  sum = lanes[0] + lanes[1];
#endif
  double s2 = 0, s3 = 0;
  for (; j + 2 <= n; j += 2) s2 += a[j] * b[j], s3 += a[j + 1] * b[j + 1];
  for (; j < n; ++j) s2 += a[j] * b[j];
  return sum + (s2 + s3);
}

// The last column of the upper band form with a non-zero entry (1 at least).
int32_t UsedBand(TEV_MATRIX& k, int32_t n) {
  int32_t used = 1;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t d = n - i + 1; d > used; --d)
      if (*k.At(i, d) != 0) {
        used = d;
        break;
      }
  return used;
}

// The negative pivots of a reduced band: by the inertia of K - sigma M, the
// eigenvalues below sigma. A pivot the elimination passed over counts as
// none.
int32_t NegativePivots(TEV_MATRIX& a, int32_t n) {
  int32_t count = 0;
  for (int32_t i = 1; i <= n; ++i) count += *a.At(i, 1) < -TEV_BAND_EPS;
  return count;
}

// x less its parts along the given vectors, each taken M-orthogonally (the
// modes are M-orthogonal to each other).
void ClearOf(const std::vector<std::vector<double>>& vectors, const std::vector<double>& masses,
             std::vector<double>* x) {
  for (const std::vector<double>& v : vectors) {
    double along = 0, own = 0;
    for (size_t i = 0; i < v.size(); ++i) along += v[i] * masses[i] * (*x)[i], own += v[i] * masses[i] * v[i];
    if (!(own > 0)) continue;
    for (size_t i = 0; i < v.size(); ++i) (*x)[i] -= along / own * v[i];
  }
}

// sqrt(x M x).
double MassNorm(const std::vector<double>& x, const std::vector<double>& masses) {
  double sum = 0;
  for (size_t i = 0; i < x.size(); ++i) sum += masses[i] * x[i] * x[i];
  return std::sqrt(sum);
}

// x less its parts along the modes given, taken twice so that the round-off
// of the first pass is taken too; false when less than kOwnPart of x is
// left (x lies among them). What is left has length 1, its first component
// positive.
bool KeepClearOf(const std::vector<std::vector<double>>& modes, const std::vector<double>& masses,
                 std::vector<double>* x) {
  const double whole = MassNorm(*x, masses);
  ClearOf(modes, masses, x);
  ClearOf(modes, masses, x);
  if (!(MassNorm(*x, masses) > kOwnPart * whole)) return false;
  double c = 0;
  for (double value : *x) c += value * value;
  c = std::sqrt(c);
  if ((*x)[0] < 0) c = -c;
  for (double& value : *x) value /= c;
  return true;
}

// a := the first b columns of k less sigma times the masses on the diagonal.
void ShiftedStiffness(TEV_MATRIX& k, int32_t n, int32_t b, double sigma, const std::vector<double>& masses,
                      TEV_MATRIX* a) {
  for (int32_t i = 1; i <= n; ++i) {
    const double* from = k.At(i, 1);
    double* to = a->At(i, 1);
    for (int32_t d = 0; d < b; ++d) to[d] = from[d];
    to[0] -= sigma * masses[i - 1];
  }
}

}  // namespace

double TevModalCorrelation(const std::vector<double>& periods, int k, int l) {
  const double r = periods[l] / periods[k];
  if (r == 1) return 1;
  return 0.02 * r / ((1 + r) * ((1 - r) * (1 - r) + 0.01 * r));
}

TEV_DYNAMIC_ANALYZER::TEV_DYNAMIC_ANALYZER(TevAnalysisContext& context, TEV_FRAME_ANALYZER& frame, bool oneMode)
    : context_(context), oneMode_(oneMode) {
  Setup();
  if (!frame.CondenseStoryStiffness(n_, &kx_, &ky_)) kx_.reset(), ky_.reset();
}

TEV_DYNAMIC_ANALYZER::TEV_DYNAMIC_ANALYZER(TevAnalysisContext& context, bool oneMode, std::unique_ptr<TEV_MATRIX> kx,
                                           std::unique_ptr<TEV_MATRIX> ky)
    : context_(context), oneMode_(oneMode), kx_(std::move(kx)), ky_(std::move(ky)) {
  Setup();
}

TEV_DYNAMIC_ANALYZER::~TEV_DYNAMIC_ANALYZER() { context_.progress.Close(); }

void TEV_DYNAMIC_ANALYZER::Setup() {
  TevProject& project = context_.project;
  n_ = project.StoryCount();
  int32_t m = ModalMaterials(context_.settings).Int(TevMaterials::kModeCount);
  if (m < 3 && n_ > 3) m = 3;
  int32_t above = 0;
  for (int i = 0; i < n_; ++i) above += project.GetStory(i)->Number() > ModalStoryLimit(context_.settings);
  if (above < m) m = above;
  if (m <= 0) m = 1;
  if (oneMode_) m = 1;
  modes_ = m;
  tolerance = ModalMaterials(context_.settings).Double(TevMaterials::kAnalysis232);
  maxShifts = 1000 * m;
  context_.progress.Open(TEV_STR_MODAL_TITLE);
}

void TEV_DYNAMIC_ANALYZER::BuildMasses() {
  TevProject& project = context_.project;
  const bool allWithin = TevLowestStoryWithinLimit(context_.settings, project);
  const int32_t limit = ModalStoryLimit(context_.settings);
  weights_.assign(n_, 0);
  masses_.assign(n_, 0);
  for (int j = 0; j < n_; ++j) {
    const TevStory* story = project.GetStory(j);
    double w = story->Weight();
    if (story->Number() <= limit) w *= allWithin ? 1e-5 : 0;
    weights_[j] = w;
    masses_[j] = w * kInverseG;
  }
}

void TEV_DYNAMIC_ANALYZER::ReducePair() {
  tridiagonal_ = false;
  startBasis_.clear();
  for (double m : masses_)
    if (!(m > 0)) return;  // a story without mass has no M^-1/2
  // A shift's factor of the band costs about n b² / 2 and each of its
  // passes 2 n b; on T the factor is nothing and a pass costs the n² of
  // the way back to the stories. Some seven passes go to a shift.
  const int64_t n = n_, b = band_;
  if (b * b / 2 + 14 * b <= 7 * n) return;
  TEV_MATRIX& k = direction_ == 0 ? *kx_ : *ky_;
  std::vector<double> scale(n_), scaled(static_cast<size_t>(n_) * n_, 0.0);
  for (int32_t i = 0; i < n_; ++i) scale[i] = 1 / std::sqrt(masses_[i]);
  for (int32_t i = 1; i <= n_; ++i)
    for (int32_t d = 1; d <= band_ && i + d - 1 <= n_; ++d) {
      const int32_t j = i + d - 1;
      const double value = *k.At(i, d) * scale[i - 1] * scale[j - 1];
      scaled[static_cast<size_t>(i - 1) * n_ + (j - 1)] = scaled[static_cast<size_t>(j - 1) * n_ + (i - 1)] = value;
    }
  if (!TevTridiagonalise(std::move(scaled), n_, &form_)) return;
  toStories_ = form_.q;
  for (int32_t i = 0; i < n_; ++i)
    for (int32_t j = 0; j < n_; ++j) toStories_[static_cast<size_t>(i) * n_ + j] *= scale[i];
  tridiagonal_ = true;
  startBasis_ = IterateOf(std::vector<double>(n_, 1.0)).basis;
}

void TEV_DYNAMIC_ANALYZER::FactorShifted(double sigma, TEV_MATRIX* a) {
  if (tridiagonal_) {
    for (int32_t i = 1; i <= n_; ++i) {
      *a->At(i, 1) = form_.diagonal[i - 1] - sigma;
      *a->At(i, 2) = i < n_ ? form_.offDiagonal[i - 1] : 0;
    }
  } else {
    ShiftedStiffness(direction_ == 0 ? *kx_ : *ky_, n_, band_, sigma, masses_, a);
  }
  TEV_MATRIX none(1, 1);
  TevSolveBand(*a, none, n_, ShiftedWidth(), 0);
}

TEV_DYNAMIC_ANALYZER::Iterate TEV_DYNAMIC_ANALYZER::IterateOf(const std::vector<double>& x) const {
  Iterate iterate{x, {}};
  if (!tridiagonal_) return iterate;
  // Qᵀ M^1/2 x = (M^-1/2 Q)ᵀ M x.
  iterate.basis.assign(n_, 0.0);
  for (int32_t i = 0; i < n_; ++i) {
    const double mx = masses_[i] * x[i];
    const double* row = toStories_.data() + static_cast<size_t>(i) * n_;
    for (int32_t j = 0; j < n_; ++j) iterate.basis[j] += row[j] * mx;
  }
  return iterate;
}

void TEV_DYNAMIC_ANALYZER::SolveShifted(TEV_MATRIX& a, const Iterate& iterate, TEV_MATRIX& work,
                                        std::vector<double>* z, std::vector<double>* basis) const {
  z->assign(n_, 0.0);
  if (!tridiagonal_) {
    // The mass matrix is diagonal: M x is a scaling.
    for (int32_t i = 1; i <= n_; ++i) *work.At(i, 1) = masses_[i - 1] * iterate.x[i - 1];
    TevSolveReducedBand(a, work, n_, band_, 1);
    for (int32_t i = 1; i <= n_; ++i) (*z)[i - 1] = *work.At(i, 1);
    return;
  }
  // (T - sigma) w = Qᵀ M^1/2 x, z = M^-1/2 Q w.
  for (int32_t i = 1; i <= n_; ++i) *work.At(i, 1) = iterate.basis[i - 1];
  TevSolveReducedBand(a, work, n_, 2, 1);
  basis->assign(work.data, work.data + n_);
  for (int32_t i = 0; i < n_; ++i) (*z)[i] = Dot(toStories_.data() + static_cast<size_t>(i) * n_, basis->data(), n_);
}

bool TEV_DYNAMIC_ANALYZER::InverseIteration(double sigma, const IterationRule& rule, double* eigenvalue,
                                            std::vector<double>* vector, int32_t* below) {
  TEV_MATRIX a(n_, ShiftedWidth());
  TEV_MATRIX work(n_, 1);
  if (a.Failed() || work.Failed()) return false;
  FactorShifted(sigma, &a);
  if (below) *below = NegativePivots(a, n_);
  Iterate iterate{std::vector<double>(n_, 1.0), startBasis_};
  std::vector<double> z, basis;
  int32_t passes = 0;
  std::string text;
  for (;;) {
    SolveShifted(a, iterate, work, &z, &basis);
    if (rule.clearOf) {
      ClearOf(*rule.clearOf, masses_, &z);
      if (tridiagonal_) basis = IterateOf(z).basis;
    }
    double c = 0;
    for (double value : z) c += value * value;
    c = std::sqrt(std::fabs(c));
    if (z[0] < 0) c = -c;
    if (c == 0 || !std::isfinite(c)) return false;
    bool converged = true;
    for (int32_t i = 0; i < n_; ++i) {
      z[i] /= c;
      const double change = std::fabs(z[i] - iterate.x[i]);
      ++passes_;
      if (passes_ % 2000 == 0) {
        TevFormatStringId(text, TEV_STR_MODAL_PASS_LONG, passes_, tolerance, change);
        context_.progress.SetLine(1, text);
      }
      if (passes_ % 129 == 0) {
        TevFormatStringId(text, TEV_STR_MODAL_PASS, passes_);
        context_.progress.SetLine(2, text);
      }
      if (!(change < tolerance)) converged = false;
    }
    if (converged) {
      *eigenvalue = 1 / c + sigma;
      *vector = z;
      return true;
    }
    // The next x is z; in the basis of T that is w / c.
    iterate.x.swap(z);
    for (double& value : basis) value /= c;
    iterate.basis.swap(basis);
    if (++passes > rule.passes) return false;
  }
}

int32_t TEV_DYNAMIC_ANALYZER::CountBelow(double sigma) {
  TEV_MATRIX a(n_, ShiftedWidth());
  if (a.Failed()) return 0;
  FactorShifted(sigma, &a);
  return NegativePivots(a, n_);
}

double TEV_DYNAMIC_ANALYZER::UpperBound() {
  // λ_max is at most the trace of M^-1/2 K M^-1/2, n times its largest
  // K_ii / m_i; stories without mass only lower it. Twice that for round-off.
  TEV_MATRIX& k = direction_ == 0 ? *kx_ : *ky_;
  double most = 0;
  for (int32_t i = 1; i <= n_; ++i)
    if (masses_[i - 1] > 0) most = std::max(most, *k.At(i, 1) / masses_[i - 1]);
  return 2.0 * n_ * most;
}

double TEV_DYNAMIC_ANALYZER::PairScale() const {
  double most = 0;
  if (tridiagonal_) {
    for (int32_t i = 0; i < n_; ++i) {
      double row = std::fabs(form_.diagonal[i]);
      if (i > 0) row += std::fabs(form_.offDiagonal[i - 1]);
      if (i + 1 < n_) row += std::fabs(form_.offDiagonal[i]);
      most = std::max(most, row);
    }
    return most;
  }
  TEV_MATRIX& k = direction_ == 0 ? *kx_ : *ky_;
  std::vector<double> rows(n_, 0.0);
  for (int32_t i = 1; i <= n_; ++i)
    for (int32_t d = 1; d <= band_ && i + d - 1 <= n_; ++d) {
      const int32_t j = i + d - 1;
      if (!(masses_[i - 1] > 0 && masses_[j - 1] > 0)) continue;
      const double value = std::fabs(*k.At(i, d)) / std::sqrt(masses_[i - 1] * masses_[j - 1]);
      rows[i - 1] += value;
      if (j != i) rows[j - 1] += value;
    }
  for (double row : rows) most = std::max(most, row);
  return most;
}

double TEV_DYNAMIC_ANALYZER::Margin(double lambda) const {
  return std::max(kIsolation * std::fabs(lambda), kCountRoundOff * pairScale_);
}

double TEV_DYNAMIC_ANALYZER::ClusterDistance() const {
  return tolerance > 0 ? DBL_EPSILON * pairScale_ / (kClusterTurn * tolerance) : 0;
}

std::vector<std::vector<double>> TEV_DYNAMIC_ANALYZER::TwinsOf(double lambda, const FoundModes& found) const {
  std::vector<std::vector<double>> twins;
  for (size_t k = 0; k < found.eigenvalues.size(); ++k)
    if (std::fabs(found.eigenvalues[k] - lambda) <= Margin(lambda)) twins.push_back(found.vectors[k]);
  return twins;
}

double TEV_DYNAMIC_ANALYZER::Rayleigh(const std::vector<double>& x) {
  std::vector<double> kx;
  BandProduct(direction_ == 0 ? *kx_ : *ky_, n_, x, &kx);
  double num = 0, den = 0;
  for (int32_t i = 0; i < n_; ++i) num += x[i] * kx[i], den += masses_[i] * x[i] * x[i];
  return den > 0 ? num / den : NAN;
}

double TEV_DYNAMIC_ANALYZER::Residual(double lambda, const std::vector<double>& x) {
  std::vector<double> kx;
  BandProduct(direction_ == 0 ? *kx_ : *ky_, n_, x, &kx);
  double r = 0, m = 0;
  for (int32_t i = 0; i < n_; ++i) {
    const double mx = masses_[i] * x[i];
    r += (kx[i] - lambda * mx) * (kx[i] - lambda * mx);
    m += mx * mx;
  }
  return m > 0 ? std::sqrt(r / m) : HUGE_VAL;
}

void TEV_DYNAMIC_ANALYZER::Polish(double* eigenvalue, std::vector<double>* vector,
                                  const std::vector<std::vector<double>>* twins) {
  std::vector<double> x(*vector), z, basis;
  double mu = Rayleigh(x);
  for (int pass = 0; pass < 3 && std::isfinite(mu); ++pass) {
    TEV_MATRIX a(n_, ShiftedWidth()), work(n_, 1);
    if (a.Failed() || work.Failed()) return;
    FactorShifted(mu, &a);
    SolveShifted(a, IterateOf(x), work, &z, &basis);
    if (twins) {
      ClearOf(*twins, masses_, &z);
      ClearOf(*twins, masses_, &z);
    }
    double c = 0;
    for (double value : z) c += value * value;
    c = std::sqrt(c);
    if (z[0] < 0) c = -c;
    if (c == 0 || !std::isfinite(c)) break;
    for (int32_t i = 0; i < n_; ++i) x[i] = z[i] / c;
    const double next = Rayleigh(x);
    const bool settled = std::fabs(next - mu) <= 1e-15 * std::fabs(next);
    mu = next;
    if (settled) break;
  }
  if (!std::isfinite(mu)) return;
  // Kept only when it is the same mode, found more closely.
  double cross = 0, own = 0, theirs = 0;
  for (int32_t i = 0; i < n_; ++i) {
    cross += masses_[i] * x[i] * (*vector)[i];
    own += masses_[i] * x[i] * x[i];
    theirs += masses_[i] * (*vector)[i] * (*vector)[i];
  }
  if (!(std::fabs(cross) > 0.9 * std::sqrt(own * theirs))) return;
  if (!(Residual(mu, x) <= Residual(*eigenvalue, *vector))) return;
  *eigenvalue = mu;
  *vector = x;
}

bool TEV_DYNAMIC_ANALYZER::Accept(int direction, double lambda, const std::vector<double>& vector,
                                  FoundModes* found) {
  // The search goes on from what it found; the mode is kept refined.
  std::vector<double> shape(vector);
  Polish(&lambda, &shape);
  // A mode of a repeated eigenvalue some of whose modes are found: the
  // vector may hold any of them, and a solve beside that eigenvalue turns
  // it among them. What it holds across them is refined clear of them.
  const std::vector<std::vector<double>> twins = TwinsOf(Rayleigh(shape), *found);
  if (!twins.empty()) {
    shape = vector;
    if (!KeepClearOf(twins, masses_, &shape)) return false;
    lambda = Rayleigh(shape);
    Polish(&lambda, &shape, &twins);
  }
  // The next mode has as many eigenvalues below it as modes were found and
  // itself among those just above it (a double one beside its twin). A loose
  // tolerance can hand over a vector that refines to a mode found already.
  const int32_t k = static_cast<int32_t>(found->eigenvalues.size());
  const double margin = Margin(lambda);
  if (!(CountBelow(lambda - margin) <= k && CountBelow(lambda + margin) > k)) return false;
  found->eigenvalues.push_back(lambda);
  found->vectors.push_back(shape);
  // The shape with the top story at 1.
  const double top = shape[0];
  for (double& value : shape) value = top != 0 ? value / top : 0;
  found->shapes.push_back(shape);
  passes_ = 0;
  std::string text;
  TevFormatStringId(text, direction == 0 ? TEV_STR_MODAL_MODE_X : TEV_STR_MODAL_MODE_Y,
                    static_cast<int>(found->eigenvalues.size()));
  context_.progress.SetLine(0, text);
  return true;
}

bool TEV_DYNAMIC_ANALYZER::StopAsked() {
  if (!context_.progress.EscapePressed()) return false;
  TevQuestion question;
  question.textId = TEV_STR_MODAL_STOP;
  return context_.policy.Ask(question);
}

bool TEV_DYNAMIC_ANALYZER::SearchShifts(int direction, int32_t modesThere, FoundModes* found) {
  double lambda = 0;
  std::vector<double> v;
  if (!InverseIteration(0, {maxFirstPasses}, &lambda, &v)) return false;
  lambda = std::fabs(lambda);
  if (!Accept(direction, lambda, v, found)) return false;
  const double step = lambda;
  double last = lambda, sigma = 0;
  // A press before the search does not count.
  context_.progress.EscapePressed();
  int32_t shifts = 0;
  while (static_cast<int32_t>(found->eigenvalues.size()) < modes_ && !stopped_) {
    if (++shifts > maxShifts) return true;
    sigma += step;
    if (StopAsked()) stopped_ = true;
    const int32_t k = static_cast<int32_t>(found->eigenvalues.size());
    int32_t below = 0;
    const bool converged = InverseIteration(sigma, {kShiftPasses}, &lambda, &v, &below);
    // Past the eigenvalue after the next: that one is nearer every shift
    // from here on.
    if (below >= k + 2) return false;
    if (converged && std::fabs(last - lambda) > step) {
      // Not the next mode (one below it is not found yet, or it is one found).
      if (!Accept(direction, lambda, v, found)) return false;
      last = std::fabs(lambda);
    } else if (below >= modesThere) {
      // Above every eigenvalue: a farther shift only converges more slowly.
      return false;
    }
  }
  return true;
}

void TEV_DYNAMIC_ANALYZER::FindRemainingModes(int direction, FoundModes* found) {
  for (int32_t j = static_cast<int32_t>(found->eigenvalues.size()) + 1; j <= modes_; ++j) {
    if (StopAsked()) {
      stopped_ = true;
      return;
    }
    double lambda = 0;
    std::vector<double> v;
    // Just under the last mode found, so that a twin of it is still above.
    const double last = found->eigenvalues.empty() ? 0 : found->eigenvalues.back();
    const double lo = last - kIsolation * std::fabs(last);
    if (!FindMode(j, lo, found->vectors, &lambda, &v) || !Accept(direction, lambda, v, found)) return;
  }
}

bool TEV_DYNAMIC_ANALYZER::FindMode(int32_t j, double lo, const std::vector<std::vector<double>>& clearOf,
                                    double* eigenvalue, std::vector<double>* vector) {
  double hi = UpperBound();
  if (!(hi > lo)) return false;
  int32_t belowLo = CountBelow(lo), belowHi = CountBelow(hi);
  if (belowLo >= j || belowHi < j) return false;
  // Eigenvalue j stays above lo and at or below hi.
  while (hi - lo > kIsolation * hi) {
    const double mid = (lo + hi) / 2;
    const int32_t below = CountBelow(mid);
    if (below >= j) {
      hi = mid, belowHi = below;
    } else {
      lo = mid, belowLo = below;
    }
  }
  double sigma = (lo + hi) / 2;
  if (belowHi - belowLo > 1) sigma = lo - std::max(hi - lo, ClusterDistance());
  return InverseIteration(sigma, {maxFirstPasses, &clearOf}, eigenvalue, vector);
}

void TEV_DYNAMIC_ANALYZER::TellModesLost(int direction, int32_t found) {
  const char* axis = direction == 0 ? "X" : "Y";
  TevNotice notice;
  notice.kind = TevNoticeKind::kWarning;
  if (found == 0) {
    notice.textId = TEV_STR_MODAL_NO_MODE;
    notice.kind = TevNoticeKind::kError;
    TevFormatStringId(notice.text, TEV_STR_MODAL_NO_MODE, axis);
  } else if (found + 1 == modes_) {
    notice.textId = TEV_STR_MODAL_MODE_LOST;
    TevFormatStringId(notice.text, TEV_STR_MODAL_MODE_LOST, axis, found + 1, modes_, found);
  } else {
    notice.textId = TEV_STR_MODAL_MODES_LOST;
    TevFormatStringId(notice.text, TEV_STR_MODAL_MODES_LOST, axis, found + 1, modes_, modes_ - found, modes_, found);
  }
  context_.policy.Tell(notice);
}

bool TEV_DYNAMIC_ANALYZER::Analyze(int direction) {
  found_ = 0;
  unfinite_ = false;
  if (stopped_) return false;
  if (!kx_ || !ky_ || n_ < 1) {
    // No stiffness to find a mode of.
    TellModesLost(direction, 0);
    return false;
  }
  direction_ = direction;
  passes_ = 0;
  BuildMasses();
  band_ = UsedBand(direction == 0 ? *kx_ : *ky_, n_);
  ReducePair();
  pairScale_ = PairScale();
  FoundModes found;
  if (!SearchShifts(direction, CountBelow(UpperBound()), &found) && !stopped_) FindRemainingModes(direction, &found);
  found_ = static_cast<int32_t>(found.eigenvalues.size());
  // The records are written as they are reckoned: what they are reckoned
  // from must be numbers, and no mode may be without stiffness (its period
  // would be infinite).
  unfinite_ = !std::all_of(masses_.begin(), masses_.end(), [](double m) { return std::isfinite(m); });
  for (size_t k = 0; k < found.eigenvalues.size() && !unfinite_; ++k)
    unfinite_ = !std::isfinite(found.eigenvalues[k]) || found.eigenvalues[k] == 0 ||
                !std::all_of(found.shapes[k].begin(), found.shapes[k].end(), [](double v) { return std::isfinite(v); });
  if (unfinite_) return false;
  // A stop is the user's own: the modes it leaves are not told.
  if (found_ < modes_ && !stopped_) TellModesLost(direction, found_);
  if (found_ == 0) return false;
  StoreResults(direction, found.eigenvalues, found.shapes);
  return true;
}

TEV_DYNAMIC_ANALYZER::NormalisedMode TEV_DYNAMIC_ANALYZER::NormalizeMode(const std::vector<double>& shape) const {
  NormalisedMode mode{0, 0, shape};
  double mass = 0;
  for (int i = 0; i < n_; ++i) mass += shape[i] * shape[i] * masses_[i];
  mode.sqrtGeneralisedMass = std::sqrt(mass);
  for (int i = 0; i < n_; ++i) {
    mode.shape[i] = mode.sqrtGeneralisedMass > 0 ? shape[i] / mode.sqrtGeneralisedMass : 0;
    mode.participation += mode.shape[i] * masses_[i];
  }
  return mode;
}

void TEV_DYNAMIC_ANALYZER::StoreResults(int direction, const std::vector<double>& eigenvalues,
                                        const std::vector<std::vector<double>>& shapes) {
  const int m = static_cast<int>(eigenvalues.size());
  std::vector<double> periods(m);
  std::vector<NormalisedMode> modes;
  for (int k = 0; k < m; ++k) {
    periods[k] = kTwoPi / std::sqrt(std::fabs(eigenvalues[k]));
    modes.push_back(NormalizeMode(shapes[k]));
  }
  ComputeModeForces(direction, eigenvalues, shapes, periods, modes);
}

void TEV_DYNAMIC_ANALYZER::ComputeModeForces(int direction, const std::vector<double>& eigenvalues,
                                             const std::vector<std::vector<double>>& shapes,
                                             const std::vector<double>& periods,
                                             const std::vector<NormalisedMode>& modes) {
  TevProject& project = context_.project;
  const int m = static_cast<int>(eigenvalues.size());
  // The equivalent static distribution beside the modes.
  double ta = 0, tb = 0;
  TevSoilPeriods(context_.settings, &ta, &tb);
  const int32_t limit = ModalStoryLimit(context_.settings);
  double w = 0, hn = 0, wh = 0;
  std::vector<double> level(n_, 0), storyWeight(n_, 0);
  for (int j = 0; j < n_; ++j) {
    const TevStory* story = project.GetStory(j);
    level[j] = story->HeightAboveBase(context_.settings);
    if (story->Number() <= limit) continue;
    storyWeight[j] = story->Weight();
    w += storyWeight[j];
    hn += story->Height();
    wh += storyWeight[j] * level[j];
  }
  const double r = TevSettingsProduct(context_.settings);
  auto ra = [&](double t) { return t <= ta && ta > 0 ? 1.5 + (r - 1.5) * t / ta : r; };
  double t1 = m > 0 ? periods[0] : 0;
  if (oneMode_) {
    const double empirical = 0.07 * std::pow(hn, 0.75);
    if (empirical > 1.0) t1 = 1.3 * empirical;
  }
  const double ao = TevSeismicZoneCoefficient(ModalMaterials(context_.settings).Int(TevMaterials::kSeismicZone));
  const double importance = ModalMaterials(context_.settings).Double(TevMaterials::kQuake176);
  double vt = w * ao * importance * TevSpectrumCoefficient(context_.settings, t1) / ra(t1);
  vt = std::max(vt, 0.1 * ao * importance * w);
  double topForce = std::min(0.07 * t1 * vt, 0.2 * vt);
  if (hn < 25.0) topForce = 0;

  TEV_MODAL_SUMMARY& summary = direction == 0 ? project.modalX : project.modalY;
  summary.Resize(m);
  std::vector<double> spectrum(m), acceleration(m), reduction(m);
  for (int k = 0; k < m; ++k) {
    spectrum[k] = TevSpectrumCoefficient(context_.settings, periods[k]);
    acceleration[k] = ao * importance * spectrum[k] * 9.81;
    reduction[k] = ra(periods[k]);
    summary.period[k] = periods[k];
    summary.spectrumCoefficient[k] = spectrum[k];
    summary.eigenvalue[k] = eigenvalues[k];
    summary.sqrtGeneralisedMass[k] = modes[k].sqrtGeneralisedMass;
    summary.participationFactor[k] = modes[k].participation;
  }
  const bool share = std::fabs(wh) > 1e-7;
  for (int j = 0; j < n_; ++j) {
    TevStory* story = project.GetStory(j);
    TEV_STORY_MODAL_RESULTS& record = direction == 0 ? story->modalX : story->modalY;
    record.Resize(m);
    double equivalent = share ? level[j] * storyWeight[j] * (vt - topForce) / wh : 0;
    if (j == 0) equivalent += topForce;
    record.equivalentStaticForce = equivalent;
    std::vector<double> forces(m);
    for (int k = 0; k < m; ++k) {
      const double gamma = modes[k].participation, phi = modes[k].shape[j];
      const double s = gamma * masses_[j] * phi;
      const double baseShear = gamma * gamma * acceleration[k] / reduction[k];
      double f = share ? std::fabs(level[j] * storyWeight[j] * baseShear / wh) : 0;
      if (s * acceleration[k] < 0) f = -f;
      forces[k] = f;
      record.s[k] = s;
      record.unreducedForce[k] = f * reduction[k];
      record.reducedAcceleration[k] = s * acceleration[k] / reduction[k];
      record.storyForce[k] = f;
      record.shape[k] = shapes[k][j];
      record.normalisedShape[k] = phi;
      record.participationShape[k] = gamma * phi;
    }
    double combined = 0;
    for (int k = 0; k < m; ++k)
      for (int l = 0; l < m; ++l) combined += forces[k] * TevModalCorrelation(periods, k, l) * forces[l];
    record.combinedModalForce = std::sqrt(std::max(combined, 0.0));
  }
}
