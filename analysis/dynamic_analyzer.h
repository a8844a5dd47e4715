#pragma once
// The response spectrum analysis of the stories: the building reduced to
// one lateral freedom per story and direction (the story stiffness
// condensed from the 3D frame, the story masses W / g on the diagonal),
// its modes found one after another by inverse iteration at a growing
// shift, and per mode the period, spectrum value, participation and story
// forces, combined over the modes. The results go into the modal records
// of the stories and the project.
//
// One analyzer serves X and then Y and lives for one earthquake stage; its
// progress window stays open while it lives. Escape between two shifts
// asks whether to stop: Yes ends the search with the modes found, and the
// records are sized to those modes.
//
// The count of eigenvalues below a shift (the negative pivots of its
// factor) keeps the modes in order: once the shift search can no longer
// reach the next mode within its passes, each mode left is isolated by
// bisection on that count and iterated beside its eigenvalue. A mode that
// is still not found (the pair has fewer, or the search ran out of
// shifts) is told, and the records and the combined forces hold the modes
// found before it.
//
// The counts tell two eigenvalues apart only so far: by 1e-9 of their size
// and by the round-off of the factor and of a Rayleigh quotient, a few
// units of the last place of the pair's largest eigenvalue, which is what
// sets it on a tall building (its first eigenvalue some 1e-10 of its
// largest at 1,000 stories). Eigenvalues closer than that are one to the
// search: the modes of such a cluster (a repeated period) are told apart
// by their shapes, each kept clear of those found before it.
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/matrix.h"
#include "analysis/symmetric_tridiagonal.h"

// Texts of the modal analysis.
constexpr int TEV_STR_MODAL_TITLE = 23400;      // "Dinamik analiz"
constexpr int TEV_STR_MODAL_MODE_X = 23360;     // "%d. mod X yönü için gerekli hesaplar yapılıyor."
constexpr int TEV_STR_MODAL_MODE_Y = 23370;
constexpr int TEV_STR_MODAL_PASS_LONG = 23380;  // "Geçiş = %d, Epsilon = %f, Bulunan = %f"
constexpr int TEV_STR_MODAL_PASS = 23390;       // "Geçiş = %d"
constexpr int TEV_STR_MODAL_STOP = 21750;       // "İşlemden Vazgeçilsin mi ?"
constexpr int TEV_STR_MODAL_MODE_LOST = 29984;   // one mode, the last, not found
constexpr int TEV_STR_MODAL_MODES_LOST = 29985;  // modes from one to the last not found
constexpr int TEV_STR_MODAL_NO_MODE = 29986;     // nothing found, nothing stored

// The cross-correlation of modes k and l (0-based) of the periods.
double TevModalCorrelation(const std::vector<double>& periods, int k, int l);

class TEV_FRAME_ANALYZER;

class TEV_DYNAMIC_ANALYZER {
 public:
  // Condenses the frame, built with its sections and numbered in the
  // story-last order (its levels 1..n the project's stories, the top n),
  // to its story stiffness.
  TEV_DYNAMIC_ANALYZER(TevAnalysisContext& context, TEV_FRAME_ANALYZER& frame, bool oneMode);
  // With the story stiffness given: n x n upper band form, the top story
  // first (n the project's story count).
  TEV_DYNAMIC_ANALYZER(TevAnalysisContext& context, bool oneMode, std::unique_ptr<TEV_MATRIX> kx,
                       std::unique_ptr<TEV_MATRIX> ky);
  ~TEV_DYNAMIC_ANALYZER();
  TEV_DYNAMIC_ANALYZER(const TEV_DYNAMIC_ANALYZER&) = delete;
  TEV_DYNAMIC_ANALYZER& operator=(const TEV_DYNAMIC_ANALYZER&) = delete;

  // The analysis of one direction (0 X, 1 Y), stored into the records of
  // that direction. False when nothing was stored: no stiffness, the user
  // stopped an earlier direction, or the modes or masses came out infinite,
  // not numbers or without stiffness (Unfinite).
  bool Analyze(int direction);
  bool Unfinite() const { return unfinite_; }

  int32_t ModeCount() const { return modes_; }
  // Modes the last Analyze found: fewer than ModeCount when stopped, when
  // the search ran out of shifts or when the pair has fewer modes (a story
  // without mass has none).
  int32_t ModesFound() const { return found_; }
  bool Stopped() const { return stopped_; }

  // The convergence tolerance of the iteration (the setting's by default).
  double tolerance;
  // Shifts tried after the first mode before the search gives up, and the
  // passes of an iteration that does not move on (the unshifted one, and
  // one beside an isolated eigenvalue): the search has no end of its own
  // when a mode cannot be reached (a zero step never moves the shift).
  int32_t maxShifts;
  int32_t maxFirstPasses = 100000;

 private:
  void Setup();
  void BuildMasses();
  // The iterate of the inverse iteration: x as the search sees it and, on
  // the tridiagonal form, the same vector in that form's basis.
  struct Iterate {
    std::vector<double> x, basis;
  };
  // Reduces the pair of the direction once for the shifted solves (see
  // tridiagonal_).
  void ReducePair();
  // The band of a shifted matrix: its width and K - sigma M reduced in it.
  int32_t ShiftedWidth() const { return tridiagonal_ ? 2 : band_; }
  void FactorShifted(double sigma, TEV_MATRIX* a);
  // The iterate with x given (its basis form computed on the tridiagonal
  // form).
  Iterate IterateOf(const std::vector<double>& x) const;
  // z := (K - sigma M)^-1 M x of the iterate through the factor, and the
  // same vector in the reduced basis (tridiagonal form only); work is an
  // n x 1 block.
  void SolveShifted(TEV_MATRIX& a, const Iterate& iterate, TEV_MATRIX& work, std::vector<double>* z,
                    std::vector<double>* basis) const;
  // How an inverse iteration runs: the passes after its first it may take
  // before it gives up, and the modes (found vectors) it keeps clear of.
  struct IterationRule {
    int32_t passes;
    const std::vector<std::vector<double>>* clearOf = nullptr;
  };
  // Inverse iteration at shift sigma; true when converged, the eigenvalue
  // and the vector (length 1, first component positive) returned. below,
  // when given, gets the number of eigenvalues under sigma.
  bool InverseIteration(double sigma, const IterationRule& rule, double* eigenvalue, std::vector<double>* vector,
                        int32_t* below = nullptr);
  // The number of eigenvalues of the pair under sigma: the negative pivots
  // of K - sigma M (the same inertia on the tridiagonal form).
  int32_t CountBelow(double sigma);
  // Above every eigenvalue of the pair.
  double UpperBound();
  // Gershgorin's bound on the largest eigenvalue: of T on the tridiagonal
  // form, else of M^-1/2 K M^-1/2 over the stories with mass.
  double PairScale() const;
  // How far apart two eigenvalues about lambda must lie for the counts to
  // tell them apart (see the opening note).
  double Margin(double lambda) const;
  // x Kx / x Mx.
  double Rayleigh(const std::vector<double>& x);
  // The modes accepted so far, in order: eigenvalues, the refined vectors
  // (length 1) and the shapes with the top story at 1.
  struct FoundModes {
    std::vector<double> eigenvalues;
    std::vector<std::vector<double>> vectors, shapes;
  };
  // The pair refined and kept as the next mode; false (nothing kept) when
  // it is not the next one by the count of eigenvalues below, or when it
  // is (nearly) made of modes found with the same eigenvalue (its twins):
  // otherwise it is made again from what it holds across them.
  bool Accept(int direction, double lambda, const std::vector<double>& vector, FoundModes* found);
  // Escape since the last look and Yes to the question: the search stops.
  bool StopAsked();
  // The search by growing shifts from the first mode. False when it can
  // no longer reach the next mode in order (the modes left are then found
  // apart); true when it ended with every mode, a stop or its last shift.
  bool SearchShifts(int direction, int32_t modesThere, FoundModes* found);
  // The modes the shift search left, in order, up to the first that cannot
  // be found.
  void FindRemainingModes(int direction, FoundModes* found);
  // Mode j (from 1) apart from the shift search: its eigenvalue bracketed
  // above lo by the counts below, halved down to a shift beside it, and
  // the iteration there kept clear of the modes found. Where the bracket
  // closes on more than one eigenvalue (a repeated one) the shift stands
  // back from them (see ClusterDistance).
  bool FindMode(int32_t j, double lo, const std::vector<std::vector<double>>& clearOf, double* eigenvalue,
                std::vector<double>* vector);
  // How far below a repeated eigenvalue its iteration shifts: a solve
  // beside it turns the iterate anywhere among its modes by round-off, by
  // about the pair's largest eigenvalue in units of the last place over the
  // distance, which must stay well under the tolerance.
  double ClusterDistance() const;
  // The modes found whose eigenvalue the counts do not tell from lambda.
  std::vector<std::vector<double>> TwinsOf(double lambda, const FoundModes& found) const;
  // Tells the user which of the modes asked were not found.
  void TellModesLost(int direction, int32_t found);
  // The accepted pair refined by Rayleigh quotient iteration: the search
  // stops at the tolerance (six passes at a shift reach about 1e-6), the
  // quotient of a vector that close is exact to about its square. Kept
  // only when it stays on the same mode with a smaller residual. Kept clear
  // of the twins given: beside a repeated eigenvalue each solve would turn
  // it anywhere among that eigenvalue's modes.
  void Polish(double* eigenvalue, std::vector<double>* vector,
              const std::vector<std::vector<double>>* twins = nullptr);
  // |K x - lambda M x| / |M x| of the direction's stiffness.
  double Residual(double lambda, const std::vector<double>& x);
  // A mode's shape scaled to unit generalised mass, with sqrt(M*) and its
  // participation factor.
  struct NormalisedMode {
    double sqrtGeneralisedMass, participation;
    std::vector<double> shape;
  };
  NormalisedMode NormalizeMode(const std::vector<double>& shape) const;
  // Periods and normalised modes, then the forces into the records.
  void StoreResults(int direction, const std::vector<double>& eigenvalues,
                    const std::vector<std::vector<double>>& shapes);
  // The spectrum, base shear and story forces of every mode and their
  // combination, into the project's summary and the stories' records.
  void ComputeModeForces(int direction, const std::vector<double>& eigenvalues,
                         const std::vector<std::vector<double>>& shapes, const std::vector<double>& periods,
                         const std::vector<NormalisedMode>& modes);

  TevAnalysisContext& context_;
  bool oneMode_;
  int32_t n_ = 0;
  int32_t modes_ = 0;
  int32_t found_ = 0;
  int32_t passes_ = 0;
  // PairScale of the direction (see Margin and ClusterDistance).
  double pairScale_ = 0;
  bool stopped_ = false;
  bool unfinite_ = false;
  int direction_ = 0;
  // The columns of the direction's stiffness (upper band form) that hold
  // anything: the shifted matrix is reduced and solved on these alone. A
  // factor keeps the zeros of its band's far end, so the wider band would
  // only subtract zeros: the values are those of the full width.
  int32_t band_ = 0;
  // With every story carrying mass, K - sigma M = M^1/2 (K' - sigma) M^1/2
  // with K' = M^-1/2 K M^-1/2 = Q T Qᵀ: the pair is reduced once to the
  // tridiagonal T, each shift then factorises T - sigma alone, and a
  // vector goes back to the stories through toStories_ = M^-1/2 Q. The
  // same iteration on the same pair, differing only in round-off; a narrow
  // band (a shear building) solves faster as it is and keeps its band.
  bool tridiagonal_ = false;
  TevTridiagonalForm form_;
  std::vector<double> toStories_;  // n x n, row by row
  std::vector<double> startBasis_;  // (1, ..., 1) in the basis of T
  std::unique_ptr<TEV_MATRIX> kx_, ky_;
  std::vector<double> weights_;  // W per story, basements as the masses count them
  std::vector<double> masses_;   // diagonal mass per story (DOF)
};
