#pragma once
// The continuous foundations and tie beams of one story as one grid of
// beams on elastic (Winkler) soil, loaded by the forces the frame run left
// at the feet of the columns and panels. Every member is cut into the
// piece count of the settings between the column faces at its ends, with
// an end piece of its own section from each column centre to the face.
// Three displacements per node (settlement, rotations about global X and
// Y); the element is the closed form of a beam on elastic soil with the
// soil's rotational restraint against twist. Tie beams rest on almost no
// soil (1e-10).
//
// Results go to the continuous foundations only: end forces of the first
// and last flexible pieces (rows 0 to 5 of the 7 x 14 table; the column
// centres' values instead for a foundation under a raft slab), the least
// piece moment in row 6, and the settlements along the strip for the
// flange plate analysis. Case 5 (dead load) adds the fixed-end forces of
// the self weight and fill; the line loads load no grid node.
//
// Design and the flange plate analysis live above this layer: the caller
// hands them in as hooks (TevFoundationGridHooks), with the structural
// settings the grid reads its soil, weights and piece count from.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "analysis/matrix.h"
#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TEV_FOUNDATION_ANALYZER;
class TevAnalysisProgress;
class TevDrawing;
struct TevGridMember;

constexpr int TEV_GRID_CASES = 14;
// Texts of the foundation stage.
constexpr int TEV_STR_FOUNDATION_DESIGN_LINE = 23500;  // "%s, %s temel kirişi için donatılar hesaplanıyor."
constexpr int TEV_STR_FOUNDATION_TITLE = 23510;        // "Hesap Yapılıyor."
constexpr int TEV_STR_FOUNDATION_GRID_LINE = 23520;    // "Sürekli Temel Hesabı"

struct TevGridNode {
  int32_t id = 0;  // equations 3 id - 2 (settlement), 3 id - 1 (about X), 3 id (about Y)
  GeoPoint2 point{0, 0};
  // Per load case; empty until the node is loaded.
  std::vector<double> vertical, momentX, momentY;
  uint8_t loaded = 0;
  // The three arrays zero-filled when missing; the node counts as loaded.
  void MakeLoads();
};

struct TevGridElement {
  int32_t startId = 0, endId = 0;
  double soilWidth = 0;  // cm
  double lineLoad = 0;   // t/m: self weight and fill
  double height = 0;     // cm
  double width = 0;      // cm
  uint8_t kind = 0;      // 2 continuous foundation, 1 tie beam
  int32_t piece = 0;     // 1..n flexible, -1 end piece at the start, -2 at the end
  TevGridMember* member = nullptr;
};

struct TevGridMember {
  int32_t n = 0;                         // piece count
  std::vector<TevGridElement*> pieces;   // flexible pieces from the start
  TEV_ENTITY* entity = nullptr;
  int32_t caseCount = 0;
  int32_t nodeCount = 0;
  // 3 (n + 1) x 14, one-based: settlement, rotation about X, about Y of
  // each strip node from the start, times 2.5 x HEIGHT.
  std::unique_ptr<TEV_MATRIX> displacements;
  double lowerOverhang = 0;
  double halfStem[2] = {0, 0};
  double upperOverhang = 0;
  double lowerMeanHeight = 0;
  double stemMeanHeight[2] = {0, 0};
  double upperMeanHeight = 0;
  double pieceLength = 0;
  double minimumMoment = 1.7e200;
  uint8_t underPanel = 0;
  uint8_t slabChild = 0;  // a continuous foundation under a raft slab
};

// What the layers above give the grid.
struct TevFoundationGridHooks {
  // fck of the foundation concrete, kgf/cm².
  double concreteFck = 0;
  // The column's principal angle in degrees; the plan angle when absent.
  std::function<double(const TEV_COLUMN_ENTITY&)> columnAngle;
  // A tie beam's bars, chosen while the model is built.
  std::function<void(TEV_BEAM_ENTITY&)> designTieBeam;
  // The flange plate analysis of a strip; when absent the strip's own
  // settlement and twist give the station results across it.
  std::function<void(TevGridMember&)> plateAnalysis;
  // The four design passes, with the progress window still open.
  std::function<void(TEV_FOUNDATION_ANALYZER&)> design;
  TevAnalysisProgress* progress = nullptr;
};

class TEV_FOUNDATION_ANALYZER {
 public:
  TEV_FOUNDATION_ANALYZER(const TevStructSettings& settings, TevDrawing* story, TevFoundationGridHooks hooks = {});
  ~TEV_FOUNDATION_ANALYZER();
  TEV_FOUNDATION_ANALYZER(const TEV_FOUNDATION_ANALYZER&) = delete;
  TEV_FOUNDATION_ANALYZER& operator=(const TEV_FOUNDATION_ANALYZER&) = delete;

  // Model, solution, results and design of the story. False when it
  // refused its results, having stored none: an element's stiffness or the
  // solution came out infinite or not a number (refusedMember names the
  // member of the element, null for the solution). What the model's build
  // chose for the tie beams stays.
  bool Run();

  // -- model
  void BuildModel();
  void AddMember(TEV_ENTITY* entity);
  void SplitMember(TevGridNode* start, TevGridNode* end, GeoSegment2 segment, TEV_ENTITY* entity);
  TevGridElement* AddElement(TevGridMember* member, const GeoPoint2& a, const GeoPoint2& b, int32_t piece);
  TevGridNode* FindOrAddNode(const GeoPoint2& point, bool create);
  TevGridNode* NewNode();
  TevGridNode* FindNodeById(int32_t id) const;
  // Nodes numbered by reverse Cuthill-McKee (a narrow band), then kept by
  // id; elements in creation order; loaded nodes counted.
  void IndexModel();
  void AddColumnLoads(TevGridNode* node, const TEV_COLUMN_ENTITY& column);
  void AddPanelLoads(TEV_BEAM_ENTITY& panel);

  // -- element and solution
  void ElementMatrices(const TevGridElement& element);
  void AssembleElement();
  void Solve();
  // Half band and the two matrices, loads and stiffness assembled; false
  // when the memory is not there or an element's stiffness is not finite
  // (its member left in refusedMember).
  bool Assemble();
  // The end forces of every case into the foundations' tables.
  void StoreResults();
  void AnalyzeStrip(TevGridMember& member);

  bool EarthquakeIncluded() const { return earthquake_; }

  // The settings of the run, for the design passes too.
  const TevStructSettings& settings;
  std::vector<std::unique_ptr<TevGridNode>> nodeList;
  std::vector<std::unique_ptr<TevGridElement>> elementList;
  std::vector<TevGridNode*> nodes;        // by id, entry 0 empty
  std::vector<TevGridElement*> elements;  // creation order
  std::vector<std::unique_ptr<TevGridMember>> members;
  TevDrawing* storyWindow = nullptr;
  int32_t loadedNodeCount = 0;
  int32_t nodeCount = 0;
  int32_t loadCaseCount = TEV_GRID_CASES;
  int32_t elementCount = 0;
  int32_t nextNodeId = 1;
  int32_t startOffset = 0, endOffset = 0;
  double fixedShear = 0, fixedMoment = 0;
  double K[7][7] = {};
  double T[7][7] = {};
  double KT[7][7] = {};
  double work1[7] = {}, work2[7] = {};
  int32_t halfBand = 0;
  std::unique_ptr<TEV_MATRIX> stiffness;
  std::unique_ptr<TEV_MATRIX> loads;
  TevFoundationGridHooks hooks;
  bool refused = false;
  TEV_ENTITY* refusedMember = nullptr;

 private:
  // Nodes by a coarse cell of their point, for FindOrAddNode.
  std::map<std::pair<int64_t, int64_t>, std::vector<TevGridNode*>> cells_;
  // (first node, last node) of every panel chain of the story.
  std::set<std::pair<int32_t, int32_t>> panelChains_;
  bool earthquake_ = true;
  int32_t pieceSetting_ = 6;
  double soilModulus_ = 2000;
  double concreteWeight_ = 2.5, fillWeight_ = 2.1;
};

// Writes into a continuous foundation's table only; the case counts from 1.
void TevStoreFoundationResult(TEV_ENTITY* entity, double value, int row, int loadCase);
// A panel chain of the story runs from the member's first node to its
// second.
bool TevPanelChainBetweenNodes(const TEV_ENTITY& member);
bool TevHasSlabChild(const TEV_ENTITY& entity);
// A panel's share at node position p (1..n + 1) of a chain over n pieces
// of length a: row 1 / (n + 1), and ∓ row 3 / (2 n a) (none at the middle).
void TevAddPanelLoadToNode(const TEV_BEAM_ENTITY& panel, int n, TevGridNode* node, int cases, int position,
                           double pieceLength, bool earthquake);
