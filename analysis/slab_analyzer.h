#pragma once
// One slab bent as a thin elastic plate on its mesh (analysis/slab_mesh.h):
// the 12-freedom non-conforming rectangular element (w, ∂w/∂x, −∂w/∂y at
// each corner), the slab's own dead and live loads and the load entities
// lying on it, both cases solved in one banded elimination. Two runs share
// the solution:
// - RunForRaft (the load stage, restraint on): the support reactions go to
//   the beams, panels, walls-as-members and continuous foundations that
//   carry the slab, as point loads naming the slab;
// - Run (the slab stage): factored corner moments per element (Moments())
//   sampled onto the slab's reinforcement strips; the design takes them
//   from there;
// - ShowForces (the slab force command): the same moments handed to the
//   force view (analysis/slab_force_view.h).
// Lengths in m, forces in t, moments in t·m/m; slab loads given in kg are
// multiplied by 0.001. Positive Mx, My sag (tension at the bottom).
//
// A slab whose mesh holds no element with two free freedoms, or fewer than
// two equations, is a mesh failure, and the load-transfer run asks the
// load stage to stop after the story (the analysis abort flag). A run that
// failed tells nobody itself: its caller tells the user through the policy
// it was handed (TellFailure), the text naming the story and the slab, the
// slab selected.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_ENTITY;
class TEV_LOAD_ENTITY;
class TEV_MATRIX;
class TEV_SLAB_ENTITY;
class TEV_SLAB_MESH;
class TevBandProgress;
class TevSlabForceView;
class TevUserPolicy;
struct TevSlabMeshNode;

constexpr int TEV_STR_SLAB_MESH_FAILED = 22280;  // "%s %s döşemesi için mesh oluşturulamadı !..."

// Factored moments of one element: its box and, per corner in element
// order, a spare value, Mx and My.
struct TevSlabElementMoments {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::array<std::array<double, 3>, 4> corners{};
  double MeanMx() const { return (corners[0][1] + corners[1][1] + corners[2][1] + corners[3][1]) / 4; }
  double MeanMy() const { return (corners[0][2] + corners[1][2] + corners[2][2] + corners[3][2]) / 4; }
};

// The entity nearest to the point among the slab's parents, the first
// column at each end node of a parent and the slab's holes, measured about
// the slab's local origin (analysis/support_distance.h); null when the slab
// has none.
TEV_ENTITY* TevNearestSlabSupport(TEV_SLAB_ENTITY& slab, const GeoPoint2& at);

// Support codes of a node.
enum : int { TEV_SLAB_NODE_FIXED = 0, TEV_SLAB_NODE_PINNED = 1, TEV_SLAB_NODE_FREE = 2 };

class TEV_SLAB_ANALYZER {
 public:
  // The settings give the load factors of the element moments; fck of the
  // slab concrete (kgf/cm²) gives E; the restraint flag keeps
  // only deflections free and fixes every supported edge node. With a
  // progress the elimination is shown: the reduction without a text over
  // equations - 1 steps, then the displacements under their own text.
  TEV_SLAB_ANALYZER(const TevStructSettings& settings, TEV_SLAB_MESH& mesh, bool restraint, double fck,
                    TevBandProgress* progress = nullptr);
  ~TEV_SLAB_ANALYZER();
  TEV_SLAB_ANALYZER(const TEV_SLAB_ANALYZER&) = delete;
  TEV_SLAB_ANALYZER& operator=(const TEV_SLAB_ANALYZER&) = delete;

  // Each false on a mesh failure or displacements that are not numbers
  // (told by TellFailure, as the header says).
  bool RunForRaft();
  bool Run();
  // Solves and keeps the factored element moments, for a view.
  bool ComputeMoments();
  // The view run: a force view that takes over the factored element
  // moments; null on a mesh failure.
  std::unique_ptr<TevSlabForceView> ShowForces();

  // The design run in two halves, for running many slabs at once. Prepare
  // reads the slab's supports and the story's loads (other entities: one
  // slab at a time); false on a mesh failure, told by TellMeshFailure.
  // FinishRun solves, keeps the moments and samples them onto the strips,
  // touching only this slab and the analyzer, so the slabs' FinishRun may
  // run on several threads; its results are those of Run.
  bool Prepare();
  bool FinishRun();
  // The story's loads as TevPlacedLoads gives them, gathered once by a
  // caller that analyses many slabs of the story; without them Prepare
  // gathers them itself. They must outlive the analyzer's runs.
  void UseStoryLoads(const std::vector<const TEV_LOAD_ENTITY*>* loads) { storyLoads_ = loads; }
  void TellMeshFailure(TevUserPolicy& policy);
  // FinishRun (or a solve) found displacements that are not numbers: it
  // kept nothing. Told, the slab selected, by TellUnfinite.
  bool Unfinite() const { return unfinite_; }
  void TellUnfinite(TevUserPolicy& policy);
  // Tells why the last run failed, if it did.
  void TellFailure(TevUserPolicy& policy);

  // The support code of the node and the entity that decided it (null when
  // the search found none; the node is then taken as pinned).
  int NodeSupportCode(const TevSlabMeshNode& node, TEV_ENTITY** support = nullptr) const;
  // The solved deflection of the node in case 1 (dead) or 2 (live); 0 for
  // a fixed one or before a solution.
  double Deflection(int32_t node, int loadCase) const;
  const std::vector<TevSlabElementMoments>& Moments() const { return moments_; }
  std::vector<TevSlabElementMoments> TakeMoments() { return std::move(moments_); }
  // Boundary nodes whose support search found no entity in the last run.
  int UnsupportedNodes() const { return unsupportedNodes_; }
  // The load handed to the members in the last load transfer, case 1
  // (dead) or 2 (live), downward positive.
  double TransferredLoad(int loadCase) const { return transferred_[loadCase == 1 ? 0 : 1]; }
  int32_t Equations() const { return equations_; }
  int32_t HalfBand() const { return halfBand_; }
  double ElementDeadLoad() const { return elementDead_; }
  double ElementLiveLoad() const { return elementLive_; }
  // The element stiffness (row, column from 1) for side a, E t³ and ν.
  static double Stiffness(int row, int column, double a, double et3, double nu);

 private:
  bool Solve();
  bool SolvePrepared();
  void NumberEquations();
  bool ComputeHalfBand();
  void Assemble(TEV_MATRIX& band, TEV_MATRIX& loads);
  double ElementLoad(int32_t origin, int loadCase) const;
  void ElementFreedoms(int32_t origin, int32_t freedoms[12]) const;
  void ElementDisplacements(int32_t origin, int loadCase, double u[12]) const;
  void TransferReactions();
  void DistributeNodeReaction(const TevSlabMeshNode& node, double value, int loadCase);
  void ComputeElementMoments();
  void SampleStrips();

  const TevStructSettings& settings_;
  TEV_SLAB_MESH& mesh_;
  TEV_SLAB_ENTITY* slab_;
  double a_;
  double e_;
  double t_;
  double nu_ = 0.2;
  bool restraint_;
  TevBandProgress* progress_;
  std::array<std::array<double, 12>, 12> k_{};
  std::array<double, 12> loadFactors_{};
  double elementDead_ = 0, elementLive_ = 0;
  std::unique_ptr<TEV_MATRIX> displacements_;  // (equations + 1) x 2
  int32_t equations_ = 0;
  int32_t halfBand_ = 0;
  std::vector<int32_t> origins_;
  std::vector<const TEV_LOAD_ENTITY*> loads_;
  const std::vector<const TEV_LOAD_ENTITY*>* storyLoads_ = nullptr;
  std::vector<TevSlabElementMoments> moments_;
  int unsupportedNodes_ = 0;
  bool unfinite_ = false;
  bool meshFailed_ = false;
  double transferred_[2] = {0, 0};
};
