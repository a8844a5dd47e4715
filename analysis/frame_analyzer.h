#pragma once
// The building's load-bearing skeleton as one 3D frame: every column,
// panel and beam of the stories becomes a member between two analysis
// nodes. Each floor is rigid in its plane with three equations of its own
// (the translations of the plan origin and the rotation about the
// vertical); every node carries the three out-of-plane equations (u_z and
// the rotations about x and y). A column whose top is free (UPPER_NODE_FREE)
// or a column split where a beam frames in between floors has its own
// three lateral equations. Beams end at the column faces: the pieces from
// the nodes to the faces are rigid.
//
// The analyzer lives for one operation (analysis, condensation, export):
// BuildModel once, then the sections, the matrices and the solution.
// Members point to entities of the lent drawings and own nothing of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/band_solver.h"
#include "analysis/matrix.h"
#include "core/geometry2d.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TEV_NODE;
class TevProject;
class TEV_FRAME_ANALYZER;

// Marks a length, area or angle not set yet.
constexpr double TEV_FRAME_UNSET = -1234567890.0;
// Added to a panel's handle for its vertical member's key.
constexpr int32_t TEV_FRAME_PANEL_KEY = 500000000;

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
  TEV_ENTITY* entity = nullptr;
  int32_t key = 0;
  int32_t number = 0;
  // Beams: the rigid zones from the nodes' analysis points to the flexible
  // length. Columns and panels: end i holds the section centroid.
  double endI[2] = {0, 0};
  double endJ[2] = {0, 0};
  double cosine = TEV_FRAME_UNSET, sine = TEV_FRAME_UNSET;
  double area = TEV_FRAME_UNSET, length = TEV_FRAME_UNSET;
  double torsion = 0, i1 = 0, i2 = 0;
  uint8_t kind = 222;  // 0 beam, 1 column
  uint8_t subkind = 222;
  double elevation = 0;  // a beam's ELEVATION
  uint8_t wholeEndJ = 1, wholeEndI = 1;
  int32_t storyIndex = -1;  // the story of the entity's drawing in the project's order
  // A beam's vertical-load end values as the frame stage uses them: the
  // entity's stored sets corrected for its end fixity (dead Mi, Mj, Ri, Rj,
  // then live). The entity keeps what the load stage wrote, so a second
  // frame stage starts from the same values.
  double endLoads[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  bool IsBeam() const { return kind == 0; }
};

struct TevFrameLevel {
  int32_t restrainedAbove = 0, nodesAbove = 0;
  int32_t lowestId = 2147483000, highestId = 0;
  int32_t restrained = 0, nodes = 0;
};

// What the frame model takes from the design side: section properties,
// principal angles and the concrete strengths, handed to the analyzer at
// construction (design/frame_sections.h has the design's); a frame
// without them has no sections.
struct TevFrameSections {
  std::function<double(const TEV_COLUMN_ENTITY&)> columnPrincipalAngle;
  // That of the column a column-like panel stands for in a story of the
  // given height.
  std::function<double(const TEV_BEAM_ENTITY&, double storyHeight)> panelPrincipalAngle;
  // I1 (about the axis along the angle), I2, A of a polygon.
  std::function<void(const std::vector<GeoPoint2>&, double angle, double* i1, double* i2, double* area)> polygon;
  // I1 and A of a beam's T-, L- or rectangular section.
  std::function<void(const TEV_BEAM_ENTITY&, double bw, double span, double h, double* i1, double* area)> beam;
  // fck (kgf/cm²) of the column, beam and panel concrete.
  std::function<double()> columnFck, beamFck, panelFck;
};
// A beam that frames into a wall in its plane or spans less than three
// times its depth: its inertia is reduced (the principal angle of a wall-like
// column from the sections).
bool TevBeamFramesIntoWall(TEV_BEAM_ENTITY& beam, const TevFrameSections& sections);

enum class TevExportResult { Written, NoModel, Failed };

// Text of the mechanism the frame analysis refuses.
constexpr int TEV_STR_FRAME_MECHANISM = 29981;
// The frame's results the analysis refuses to store, being infinite or not
// numbers.
constexpr int TEV_STR_FRAME_NOT_FINITE = 29970;
// The earthquake forces of stories without weight are not computed.
constexpr int TEV_STR_NO_STORY_WEIGHT = 29982;
// The progress window of the end forces and the design.
constexpr int TEV_STR_DESIGN_TITLE = 23430;      // "Betonarme hesabı"
constexpr int TEV_STR_END_FORCES_LINE = 23460;   // "Uç kuvvetleri hesaplanıyor."

// The fixed-end values (Mi, Mj, Ri, Rj) of a span L fixed at both ends: a
// load P (downward positive) at a from end i, and a uniform load w over the
// whole span; added into set.
void TevAddPointLoadFixedEnds(double p, double a, double length, double set[4]);
void TevAddUniformLoadFixedEnds(double w, double length, double set[4]);
// The set of a span fixed at both ends turned into that of the span with
// the end fixity factors gi, gj (1 fixed, 0 pinned) over its flexible length.
void TevAdjustEndValuesForFixity(double gi, double gj, double length, double set[4]);

// Equivalent static earthquake: the period, the spectrum coefficient and
// the base shear of one direction, and each story's force.
struct TevEquivalentStatic {
  double period = 0, spectrum = 0, baseShear = 0;
  bool weightless = false;  // no story weight: every force 0
  std::vector<double> forces;  // the stories', in the project's order
  bool finite = true;          // false: the base shear or a force is not a number, none stored
};

// What the frame stage calls after the end forces: the member design and
// the code checks; and what the design marks once the solution is known to
// be stored, before the first result goes in (the continuity of the
// columns, which the end forces' minimum base shear and the design read).
// Handed to the analyzer at construction by the frame stage
// (stages/design_stages.h); an analyzer without them stores the end forces
// alone.
struct TevFrameDesignPasses {
  std::function<void(TEV_FRAME_ANALYZER&)> beforeResults;
  std::function<void(TEV_FRAME_ANALYZER&)> designMembers;
  std::function<void(TEV_FRAME_ANALYZER&)> codeChecks;
  std::function<void(TEV_FRAME_ANALYZER&)> torsionCheck;
};

class TEV_FRAME_ANALYZER {
 public:
  TEV_FRAME_ANALYZER(uint8_t storyLastOrder, TevFrameSections sections, TevFrameDesignPasses passes = {});
  ~TEV_FRAME_ANALYZER();
  TEV_FRAME_ANALYZER(const TEV_FRAME_ANALYZER&) = delete;
  TEV_FRAME_ANALYZER& operator=(const TEV_FRAME_ANALYZER&) = delete;

  // -- the model (frame_model_build.cpp)
  // Nodes, members, level table and equations from the stories (the top
  // first; a story without a drawing is left out); 0 when there are no
  // nodes.
  int BuildModel(const std::vector<TevStoryDrawing>& stories);
  // -- numbering and lookups (frame_analyzer.cpp)
  // Node array and level table from the node list, then the equations.
  void FinishModel();
  void NumberDofs();
  void ComputeBandWidth();
  TevFrameNode* FindOrAddNode(double x, double y, double z);
  TevFrameMember* FindOrAddMember(int32_t key);
  TevFrameMember* FindMember(int32_t nodeI, int32_t nodeJ);
  TevFrameNode* FindNodeAtLevel(int32_t level, int32_t kind, double x, double y);
  TevFrameNode* GetNode(int32_t id);
  // The floor's equations (u_x, u_y, rotation about z) of a level.
  void GetStoryDofs(int32_t level, int32_t* x, int32_t* y, int32_t* rotation) const;
  // Equation of a node's slot (0 u_x ... 5 rotation about z); 0 restrained.
  int32_t Equation(int32_t nodeId, int slot) const { return equations_[static_cast<size_t>(nodeId) * 6 + slot]; }
  // Splits member m at level z; the new upper part.
  TevFrameMember* SplitMember(TevFrameMember& m, double z);

  // -- stiffness and solution (frame_assembly.cpp)
  void PrepareBeamSections();
  std::unique_ptr<TEV_MATRIX> MemberStiffness(const TevFrameMember& member) const;
  void ApplyRigidZones(TEV_MATRIX& k, const TevFrameMember& member) const;
  void AssembleMember(TEV_MATRIX& k, const TevFrameMember& member);
  // The band (equations x half band + 1) and load matrices, zero; false
  // when the memory is not there.
  bool MakeMatrices();
  // Every member into the band.
  void AssembleAll();
  // Solves the band with the loads; the frame's policy finds mechanisms.
  TevBandResult SolveBanded(TevBandProgress* progress = nullptr);
  bool ReduceForCondensation(int32_t storyCount, TevBandProgress* progress = nullptr);
  // The lateral stiffness condensed onto the floors, n x n upper band
  // form, row a for level n - a + 1; needs the story-last order.
  bool CondenseStoryStiffness(const std::vector<TevStoryDrawing>& stories, int32_t n,
                              std::unique_ptr<TEV_MATRIX>* kx, std::unique_ptr<TEV_MATRIX>* ky);

  // -- loads and end forces (frame_loads.cpp)
  // Equivalent static forces of X and then Y into the stories of the
  // project; needs no model.
  // False, storing nothing, when a force of either direction is not a
  // number.
  static bool AnalyzeEarthquakeStatic(TevProject& project, TevEquivalentStatic results[2] = nullptr);
  // direction 1 X, 0 Y; stored only when finite.
  static TevEquivalentStatic EquivalentStaticForces(TevProject& project, int direction);
  // Builds the model and writes the fixed-end values of every ordinary beam.
  void ComputeBeamFixedEndForces(const std::vector<TevStoryDrawing>& stories);
  // The member's end values corrected for its end fixity (endLoads).
  void AdjustForEndFixity(TevFrameMember& member);
  void FillStoryLoads();
  void AddMemberWeights(const TevFrameMember& member);
  void AddBeamLoads(const TevFrameMember& member);
  void StoreStoryDisplacements();
  // Member end forces of load column c (1..18) in local axes, end i then j.
  void MemberEndForces(const TevFrameMember& member, int32_t column, double out[12], double factorX = 1,
                       double factorY = 1);
  // The same with the member's stiffness, rigid zones applied, made once
  // for all its load columns.
  void MemberEndForces(const TevFrameMember& member, TEV_MATRIX& stiffness, int32_t column, double out[12],
                       double factorX, double factorY);
  void SubtractBeamLoads(int32_t column, const TevFrameMember& member, double forces[12]) const;
  void StoreMemberResults();
  // -- the frame stage (frame_run.cpp)
  // The whole stage; false when nothing was stored (no model, or a
  // mechanism, a member whose stiffness or a solution that is not finite,
  // told through the policy). What the model's build writes into panels
  // (their fixed-end values) is put back when nothing is stored.
  bool Analyze(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories);
  // The model and its beams' sections alone; false when there are no nodes.
  bool PrepareModel(const std::vector<TevStoryDrawing>& stories);
  // Model, sections, matrices, loads and assembly; false when there is
  // nothing to solve or no memory for the band, or when a member's
  // stiffness is not finite (left in unfiniteMember).
  bool BuildAndAssemble(const std::vector<TevStoryDrawing>& stories);
  // That, then the solution; nothing is stored.
  TevBandResult SolveOnly(const std::vector<TevStoryDrawing>& stories);
  // The member design handed in, after the end forces are stored (nothing
  // when none was).
  void DesignMembers();
  const TevFrameSections& Sections() const { return sections_; }

  // -- the exports (frame_export.cpp), on a fresh analyzer of order 0
  // Builds the model, writes "frame.3d" in the folder and starts the
  // viewer on it without waiting (a program that cannot start shows
  // 23300; the file stays). False when there is no model or the file
  // cannot be written.
  bool ExportFrame3d(const std::vector<TevStoryDrawing>& stories, const std::string& folder);
  // The SAP90 input file of the stories' frame (all of the project's, the
  // top first; those without a drawing give their floor's master joint
  // only) to path. Without a model the file is empty (NoModel); Failed when
  // it cannot be written.
  TevExportResult ExportSap90(const TevProject& project, const std::vector<TevStoryDrawing>& stories,
                              const std::string& path);

  // The stories BuildModel was given (the project's order, the top first).
  std::vector<TevStoryDrawing> storyDrawings;
  std::vector<std::unique_ptr<TevFrameNode>> nodes;
  std::vector<std::unique_ptr<TevFrameMember>> members;
  std::unique_ptr<TEV_MATRIX> loadMatrix;
  std::unique_ptr<TEV_MATRIX> bandMatrix;
  std::vector<TevFrameLevel> levels;  // the top level first
  uint8_t storyLastOrder;
  int32_t halfBand = 0;
  int32_t loadColumns = 18;
  int32_t equationCount = 0;
  int32_t nextNodeId = 0;
  int32_t nextMemberNumber = 1;
  double storyElevation = 0;
  int32_t storyLevel = 0;
  double storyHeight = 0;
  int32_t levelTopBound = 0;
  int32_t levelBottomBound = 0;
  // The member BuildAndAssemble found with a stiffness that is not finite.
  const TevFrameMember* unfiniteMember = nullptr;
  // Set by Analyze when it refused what it found and told why; false
  // beside nothing stored means there was nothing to analyse.
  bool refused = false;

 private:
  TevFrameSections sections_;
  TevFrameDesignPasses passes_;
  std::vector<int32_t> equations_;
  // Members by key, filled by FindOrAddMember (a linear search of a large
  // frame's members grows with their square).
  std::unordered_map<int32_t, TevFrameMember*> memberByKey_;
  std::vector<TevFrameNode*> nodeArray_;
  int32_t LevelRecord(int32_t level) const { return levelTopBound - 1 - level; }
  void AddColumn(TEV_COLUMN_ENTITY& column, double x, double y, int storyIndex);
  // The vertical member of a panel's chain (called for its first member).
  void AddPanel(TEV_BEAM_ENTITY& panel, int storyIndex);
  TevFrameMember& AddBeam(TEV_BEAM_ENTITY& beam, int storyIndex);
  void AddBeamsAtColumn(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node, const TevFrameMember& column,
                        const TEV_COLUMN_ENTITY& entity, int storyIndex);
  void AddBeamsAtBeamNode(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node, int storyIndex);
  void SplitColumnsAtBeams(const std::vector<TevStoryDrawing>& stories);
};
