#pragma once
// The building's load-bearing skeleton as one plain 3D frame: nodes,
// members between two of them with their section properties, rigid end
// zones and end loads, and the levels the nodes stand on. Each floor is
// rigid in its plane with three equations of its own (the translations of
// the plan origin and the rotation about the vertical); every node carries
// the three out-of-plane equations (u_z and the rotations about x and y). A
// node with ownLateral set (a free column top, or where a column is split
// because a beam frames in between floors) has its own three lateral
// equations. A beam's pieces from its nodes to the flexible length are
// rigid.
//
// The analyzer knows nothing of what the frame was built from: a builder
// fills the nodes and members (stages/frame_builder.h builds them from the
// stories' drawings; a test may fill them in code), then FinishModel
// numbers the equations; the matrices, the assembly, the solution, the
// floor stiffness condensation and the members' end forces follow. A
// member keeps the index its builder gave it (source) and the analyzer
// never reads it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/matrix.h"
#include "core/geometry2d.h"

// Marks a length, area or angle not set yet.
constexpr double TEV_FRAME_UNSET = -1234567890.0;

// Node kinds.
enum : int32_t {
  TEV_FRAME_NODE_BASE = 0,         // restrained
  TEV_FRAME_NODE_TOP = 1,          // top of a column or panel
  TEV_FRAME_NODE_BEAM = 3,         // beams meet without a column
  TEV_FRAME_NODE_COLUMN_FOOT = 4,  // a column's foot that carries beams of the story below
};
// Member subkinds.
enum : uint8_t {
  TEV_FRAME_ORDINARY = 100,
  TEV_FRAME_PANEL_BEAM = 101,
  TEV_FRAME_PANEL_COLUMN = 102,
};

struct TevFrameNode {
  int32_t id = 0;
  double x = 0, y = 0, z = 0;  // plan point and absolute level
  int32_t level = -10000;
  double dx = 0, dy = 0;  // plan point to analysis point
  int32_t kind = TEV_FRAME_NODE_BASE;
  uint8_t ownLateral = 0;
  GeoPoint2 Analysis() const { return {x + dx, y + dy}; }
};

struct TevFrameMember {
  int32_t nodeI = -55, nodeJ = -55;
  // What the member was built from, as its builder numbers it (-1 none).
  int32_t source = -1;
  int32_t key = 0;
  int32_t number = 0;
  // Beams: the rigid zones from the nodes' analysis points to the flexible
  // length. Columns and panels: end i holds the section centroid.
  double endI[2] = {0, 0};
  double endJ[2] = {0, 0};
  double cosine = TEV_FRAME_UNSET, sine = TEV_FRAME_UNSET;
  double area = TEV_FRAME_UNSET, length = TEV_FRAME_UNSET;
  double torsion = 0, i1 = 0, i2 = 0;
  double modulus = 0;             // E, t/m²
  double gammaI = 1, gammaJ = 1;  // a beam's end fixity, 1 fixed, 0 pinned
  uint8_t kind = 222;  // 0 beam, 1 column
  uint8_t subkind = 222;
  double elevation = 0;  // a beam's elevation below its story's top
  uint8_t wholeEndJ = 1, wholeEndI = 1;
  int32_t storyIndex = -1;  // the story of the member, as its builder numbers them
  // An ordinary beam's vertical-load end values of its span fixed at both
  // ends (dead Mi, Mj, Ri, Rj, then live), as built; endLoads holds them
  // corrected for the end fixity (AdjustForEndFixity).
  double fixedEnds[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  double endLoads[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // A column's or panel's own weight and the vertical loads a panel's top
  // carries (dead, live), t, downward positive; put on the top of its
  // highest part.
  double weight = 0;
  double topLoads[2] = {0, 0};
  bool IsBeam() const { return kind == 0; }
};

struct TevFrameLevel {
  int32_t restrainedAbove = 0, nodesAbove = 0;
  int32_t lowestId = 2147483000, highestId = 0;
  int32_t restrained = 0, nodes = 0;
};

// The lateral loads of one floor: per load column (1..18 at 0..17) the
// force along x, along y and the moment about the vertical at the plan
// origin. Columns 5 and 6 hold the vertical loads and are not written.
struct TevFrameFloorLoads {
  int32_t level = 0;
  double x[18] = {}, y[18] = {}, rotation[18] = {};
};

// The fixed-end values (Mi, Mj, Ri, Rj) of a span L fixed at both ends: a
// load P (downward positive) at a from end i, and a uniform load w over the
// whole span; added into set.
void TevAddPointLoadFixedEnds(double p, double a, double length, double set[4]);
void TevAddUniformLoadFixedEnds(double w, double length, double set[4]);
// The set of a span fixed at both ends turned into that of the span with
// the end fixity factors gi, gj (1 fixed, 0 pinned) over its flexible length.
void TevAdjustEndValuesForFixity(double gi, double gj, double length, double set[4]);

class TEV_FRAME_ANALYZER {
 public:
  // storyLastOrder 0 numbers each level's floor equations before its
  // nodes'; 1 numbers every floor's last (the condensation needs that).
  // shearDeformation adds the members' shear deformation.
  explicit TEV_FRAME_ANALYZER(uint8_t storyLastOrder, bool shearDeformation = false);
  ~TEV_FRAME_ANALYZER();
  TEV_FRAME_ANALYZER(const TEV_FRAME_ANALYZER&) = delete;
  TEV_FRAME_ANALYZER& operator=(const TEV_FRAME_ANALYZER&) = delete;

  // -- building and numbering (frame_analyzer.cpp)
  TevFrameNode* FindOrAddNode(double x, double y, double z);
  // The first member of the key: the parts a split adds later keep it.
  TevFrameMember* FindOrAddMember(int32_t key);
  TevFrameMember* FindMember(int32_t nodeI, int32_t nodeJ);
  TevFrameNode* FindNodeAtLevel(int32_t level, int32_t kind, double x, double y);
  TevFrameNode* GetNode(int32_t id);
  const TevFrameNode* GetNode(int32_t id) const;
  // Splits member m at level z; the new upper part.
  TevFrameMember* SplitMember(TevFrameMember& m, double z);
  // Node array and level table from the node list, then the equations.
  void FinishModel();
  void NumberDofs();
  void ComputeBandWidth();
  // The floor's equations (u_x, u_y, rotation about z) of a level.
  void GetStoryDofs(int32_t level, int32_t* x, int32_t* y, int32_t* rotation) const;
  // Equation of a node's slot (0 u_x ... 5 rotation about z); 0 restrained.
  int32_t Equation(int32_t nodeId, int slot) const { return equations_[static_cast<size_t>(nodeId) * 6 + slot]; }
  // A beam's flexible length between its rigid zones, into its length;
  // false when a node is missing.
  bool MeasureBeam(TevFrameMember& member) const;

  // -- stiffness and solution (frame_assembly.cpp)
  std::unique_ptr<TEV_MATRIX> MemberStiffness(const TevFrameMember& member) const;
  void ApplyRigidZones(TEV_MATRIX& k, const TevFrameMember& member) const;
  void AssembleMember(TEV_MATRIX& k, const TevFrameMember& member);
  // The band (equations x half band + 1) and load matrices, zero; false
  // when the memory is not there.
  bool MakeMatrices();
  // Every member into the band, without loads.
  void AssembleAll();
  // Solves the band with the loads; the frame's policy finds mechanisms.
  TevBandResult SolveBanded(TevBandProgress* progress = nullptr);
  bool ReduceForCondensation(int32_t storyCount, TevBandProgress* progress = nullptr);
  // The lateral stiffness of a numbered model in the story-last order
  // condensed onto the floors of levels 1..n, n x n upper band form, row a
  // for level n - a + 1. False without nodes or memory.
  bool CondenseStoryStiffness(int32_t n, std::unique_ptr<TEV_MATRIX>* kx, std::unique_ptr<TEV_MATRIX>* ky);

  // -- loads and end forces (frame_loads.cpp)
  // The member's end values corrected for its end fixity (endLoads).
  void AdjustForEndFixity(TevFrameMember& member);
  // The floors' lateral loads into the load matrix.
  void PutFloorLoads();
  void AddMemberWeights(const TevFrameMember& member);
  void AddBeamLoads(const TevFrameMember& member);
  // Member end forces of load column c (1..18) in local axes, end i then j;
  // the earthquake columns 1, 2 and 3, 4 times their factors.
  void MemberEndForces(const TevFrameMember& member, int32_t column, double out[12], double factorX = 1,
                       double factorY = 1);
  // The same with the member's stiffness, rigid zones applied, made once
  // for all its load columns.
  void MemberEndForces(const TevFrameMember& member, TEV_MATRIX& stiffness, int32_t column, double out[12],
                       double factorX, double factorY);
  void SubtractBeamLoads(int32_t column, const TevFrameMember& member, double forces[12]) const;

  // -- the solve of a built model (frame_run.cpp)
  // Matrices, floor loads, end fixity, member loads and weights and the
  // assembly; false when there is nothing to solve or no memory for the
  // band, or when a member's stiffness is not finite (left in
  // unfiniteMember).
  bool Assemble();
  // That, then the solution (not ok when it could not assemble).
  TevBandResult SolveOnly();

  std::vector<std::unique_ptr<TevFrameNode>> nodes;
  std::vector<std::unique_ptr<TevFrameMember>> members;
  std::vector<TevFrameFloorLoads> floorLoads;
  // The plan point the floors turn about: their equations, a column's
  // centroid and the floor loads' moments are taken about it. A point near
  // the building keeps the digits of one far from the plan origin (the
  // products of its coordinates would take them).
  GeoPoint2 floorOrigin{0, 0};
  std::unique_ptr<TEV_MATRIX> loadMatrix;
  std::unique_ptr<TEV_MATRIX> bandMatrix;
  std::vector<TevFrameLevel> levels;  // the top level first
  uint8_t storyLastOrder;
  bool shearDeformation;
  int32_t halfBand = 0;
  int32_t loadColumns = 18;
  int32_t equationCount = 0;
  int32_t nextNodeId = 0;
  int32_t nextMemberNumber = 1;
  int32_t levelTopBound = 0;
  int32_t levelBottomBound = 0;
  // The member Assemble found with a stiffness that is not finite.
  const TevFrameMember* unfiniteMember = nullptr;

 private:
  std::vector<int32_t> equations_;
  // Members by key, filled by FindOrAddMember (a linear search of a large
  // frame's members grows with their square).
  std::unordered_map<int32_t, TevFrameMember*> memberByKey_;
  std::vector<TevFrameNode*> nodeArray_;
  int32_t LevelRecord(int32_t level) const { return levelTopBound - 1 - level; }
};
