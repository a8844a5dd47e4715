#pragma once
// Raft foundations of one story: raft slabs (slabs of subtype 16) bounded
// by continuous foundations that act as the raft's beams, taken as a floor
// turned over. The soil pressure loads the slabs, the slabs hand their
// reactions to the beams as point loads, the beams form a grid standing on
// the columns and panels over them, and last the slabs are analysed and
// reinforced themselves. Two runs:
// - the summary, at the end of the foundation stage after the grid
//   analysis: each raft slab's G and Q (kg/m², whole numbers, halves away
//   from zero) become its own weight plus the grid's end shears of the
//   foundations round it, each shared among that foundation's slabs,
//   spread over the area between the foundation axes;
// - the full analysis, in the raft stage: the slabs' loads scaled to their
//   own smaller area for the transfer and put back after it, the beam grid
//   (six freedoms a node, the in-plan three shared by all nodes and left
//   unloaded, so they solve to zero) solved for cases 5 and 6, its end
//   forces stored and the beams designed in four passes, then the slabs.
// Plan lengths in m, forces in t.
//
// A raft slab with no continuous foundation among its parents has nothing
// to stand on: the full analysis leaves it out and names it on the prompt
// line. A raft slab whose analysis fails (a mesh that cannot be made) is
// told through the policy and stops the full analysis: the foundations
// keep their former point loads and results.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/matrix.h"
#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_ENTITY;
class TEV_FOUNDATION_ENTITY;
class TEV_SLAB_ENTITY;
class TevAnalysisProgress;
class TevDrawing;
class TevProject;
class TevUserPolicy;

// Texts of the raft analysis.
constexpr int TEV_STR_RAFT_SLAB_UNSUPPORTED = 29940;  // a raft slab on no continuous foundation

struct TevRaftNode {
  int32_t id = 0;
  GeoPoint2 point{0, 0};
  // x, y, vertical translation, rotation about x, y, the vertical; 0 held.
  int32_t equations[6] = {0, 0, 0, 0, 0, 0};
};

struct TevRaftElement {
  TevRaftNode* start = nullptr;
  TevRaftNode* end = nullptr;
  TEV_FOUNDATION_ENTITY* entity = nullptr;
  GeoPoint2 startPoint{0, 0}, endPoint{0, 0};
  // Start moment, end moment, start shear, end shear of the point loads.
  double dead[4] = {0, 0, 0, 0};
  double live[4] = {0, 0, 0, 0};
  int32_t id = 0;
  double area = 0;
  double torsion = 0;  // J = 0.141 A²
  double inertia = 0;  // vertical bending
  double lateralInertia = 0;
  double length = 0;
  double sine = 0, cosine = 1;
  uint8_t underPanel = 0;
};

// True when the foundation carries a raft slab; with neighbours, also when
// another continuous foundation at one of its two nodes does.
bool TevIsRaftFoundation(const TEV_FOUNDATION_ENTITY& foundation, bool neighbours);
// The area between the axes of the slab's bounding members, walked in
// order; stored into the slab's area.
double TevRaftSlabBeamArea(TEV_SLAB_ENTITY& slab);

class TEV_RAFT_ANALYZER {
 public:
  // The settings give the soil, the weights and the design's materials;
  // the project and progress serve the beam design, the progress shows
  // the prompt line and the policy tells the slabs' failures; any may be
  // absent.
  TEV_RAFT_ANALYZER(const TevStructSettings& settings, TevDrawing* storyWindow, const TevProject* project = nullptr,
                    TevAnalysisProgress* progress = nullptr, std::string storyName = {},
                    TevUserPolicy* policy = nullptr);
  ~TEV_RAFT_ANALYZER();
  TEV_RAFT_ANALYZER(const TEV_RAFT_ANALYZER&) = delete;
  TEV_RAFT_ANALYZER& operator=(const TEV_RAFT_ANALYZER&) = delete;

  // The summary when summaryOnly, else the full analysis; false when the
  // beam grid refused its results or a raft slab's analysis failed.
  bool Run(bool summaryOnly);

  void SummarizeSoilPressure();
  void ScaleSlabLoads();
  // False when a slab's transfer failed (told): the foundations' point
  // loads are put back as they were.
  bool AnalyzeSlabLoads();
  void RestoreSlabLoads();
  void BuildElements();
  void AddElement(TEV_FOUNDATION_ENTITY& foundation);
  void BuildNodes();
  TevRaftNode* FindOrAddNode(double x, double y);
  void NumberEquations();
  void NumberNode(TevRaftNode& node);
  void ComputeHalfBand();
  // The element's twelve equations: start node, then end node.
  void ElementEquations(const TevRaftElement& element, int32_t out[12]) const;
  // Global axes, zero-based 12 x 12.
  std::unique_ptr<TEV_MATRIX> ElementMatrix(const TevRaftElement& element) const;
  void AddElementLoads(const TevRaftElement& element);
  void AssembleElement(TEV_MATRIX& matrix, const TevRaftElement& element);
  // False when a displacement came out infinite or not a number.
  bool Solve();
  void StoreResults();
  // The global end forces turned to the element's axes, less the fixed-end
  // values of cases 5 and 6.
  void LocalForces(const TevRaftElement& element, int loadCase, double forces[12]) const;
  void DesignFoundationBeams();
  // False when a slab's design run failed (told).
  bool AnalyzeRaftSlabs();
  // Numbering, band, matrices, assembly and solution of the beam grid
  // built from the foundations' point loads; false when there is no beam,
  // or when the solution is not finite (refused set: nothing of the grid
  // is stored).
  bool AnalyzeBeamGrid();
  bool refused = false;
  bool slabFailed = false;

  // The raft slabs of the story that stand on a continuous foundation; the
  // others are named on the prompt line once.
  std::vector<TEV_SLAB_ENTITY*> SupportedRaftSlabs();

  std::vector<std::unique_ptr<TevRaftNode>> nodeList;
  std::vector<std::unique_ptr<TevRaftElement>> elementList;
  int32_t nextElementId = 1;
  int32_t nextNodeId = 1;
  int32_t elementCount = 0;
  int32_t nodeCount = 0;
  int32_t equationCounter = 4;
  int32_t halfBand = 0;
  std::unique_ptr<TEV_MATRIX> loads;      // N x 14, the displacements after solving
  std::unique_ptr<TEV_MATRIX> stiffness;  // N x half band
  int32_t loadCaseCount = 14;
  int32_t sharedEquations[3] = {1, 2, 3};
  struct SavedLoads {
    int32_t g = 0, q = 0;
    TEV_SLAB_ENTITY* slab = nullptr;
  };
  std::vector<SavedLoads> savedLoads;
  const TevStructSettings& settings;
  TevDrawing* storyWindow = nullptr;

 private:
  std::vector<TEV_SLAB_ENTITY*> RaftSlabs() const;
  const TevProject* project_;
  TevAnalysisProgress* progress_;
  std::string storyName_;
  TevUserPolicy* policy_;
  bool toldUnsupported_ = false;
};

struct TevAnalysisContext;
struct TevStoryDrawing;
// The raft summary (summaryOnly, at the end of the foundation stage) or the
// raft stage of one story; false when the beam grid refused its results or
// a raft slab's analysis failed, told through the context.
bool TevRunRaftAnalysis(TevAnalysisContext& context, const TevStoryDrawing& story, bool summaryOnly);
