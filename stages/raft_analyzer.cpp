/*
 * Analyses a story's raft foundation as slabs resting on a grid of foundation beams. The slabs are
 * first analysed under adjusted loads, so that the beams have point loads to carry; the beams then
 * become elements with shared nodes, whose stiffness is gathered in a band matrix and solved for
 * all load cases. End forces go back to the foundations, which are designed in passes, and last
 * the slabs are analysed and designed as plates. Run keeps this order, as each step reads what the
 * one before left in the entities or in this object. With summaryOnly it merely turns stored end
 * shears into slab loads.
 */
#include "stages/raft_analyzer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "analysis/band_solver.h"
#include "analysis/foundation_analyzer.h"
#include "analysis/slab_analyzer.h"
#include "analysis/slab_mesh.h"
#include "core/geometry2d.h"
#include "core/messages.h"
#include "design/beam_span_forces.h"
#include "design/design_flags.h"
#include "design/foundation_beam_design.h"
#include "design/foundation_beam_rebar.h"
#include "design/materials.h"
#include "design/section_properties.h"
#include "design/slab_strip_design.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/slab_analysis.h"
#include "stages/slab_plate_stage.h"
#include "stages/stage_band_progress.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"

namespace raft_analyzer {

// Both the relative and the absolute part of the comparisons below, and the smallest length or
// area that is still divided by.
constexpr double kTiny = 1e-7;
// A stored position is a float: -1e-7 comes back a little below it.
constexpr double kFloatSlack = 1e-12;

TEV_FOUNDATION_ENTITY* AsFoundation(TEV_ENTITY* e) {
  return e && e->typeCode == TEV_TYPE_FOUNDATION ? dynamic_cast<TEV_FOUNDATION_ENTITY*>(e) : nullptr;
}

bool IsRaftSlab(const TEV_ENTITY* e) {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(e);
  return slab && slab->typeCode == TEV_TYPE_SLAB && slab->IsRaft();
}

// The allowance grows with b: near 0 it is 1e-7, at 100 it is about 1e-5.
bool Same(double a, double b) { return std::fabs(a - b) <= kTiny * std::fabs(b) + kTiny; }

bool SamePoint(const GeoPoint2& a, const GeoPoint2& b) { return Same(a.x, b.x) && Same(a.y, b.y); }

// Halves away from zero, as the loads are stored.
int32_t RoundAway(double value) {
  return static_cast<int32_t>(value > 0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5));
}

// The ends of a bounding member.
bool Ends(const TEV_ENTITY& e, GeoPoint2* a, GeoPoint2* b) {
  // False leaves both points as they were, so a caller must test the result unless it has already
  // sorted such members out.
  if (e.PointCount() < 2) return false;
  *a = {e.X[0], e.Y[0]};
  *b = {e.X[1], e.Y[1]};
  return true;
}

bool IsPanelAt(const TevDrawing& drawing, int32_t handle) {
  auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(drawing.GetEntityById(handle));
  return beam && beam->typeCode == TEV_TYPE_BEAM && beam->IsPanel();
}

// Panels (beams of subtype 17) attached to the node.
int PanelsAt(const TevDrawing& drawing, const TEV_NODE& node) {
  int count = 0;
  for (int32_t handle : node.ListedHandles(TEV_NODE_BEAMS))
    if (IsPanelAt(drawing, handle)) ++count;
  return count;
}

// The local x (across), y (along) and z (vertical) of the member: rows of
// the rotation applied to every triple.
void Rotation(const TevRaftElement& e, double r[3][3]) {
  // The member runs along its local y. At a plan angle of 0 the rows give local y = global x and
  // local x = minus global y. Rows take global to local; the transposed matrix goes back.
  const double s = e.sine, c = e.cosine;
  const double rows[3][3] = {{s, -c, 0}, {c, s, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = rows[i][j];
}

// The local fixed-end vector of case 5 (dead) or 6 (live); zero otherwise.
void FixedEndVector(const TevRaftElement& e, int loadCase, double f[12]) {
  for (int i = 0; i < 12; ++i) f[i] = 0;
  if (loadCase != 5 && loadCase != 6) return;
  // The four stored values are start moment, end moment, start shear and end shear, while the
  // vector wants the vertical direction at 2 and 8 and the bending rotation at 3 and 9.
  const double* set = loadCase == 5 ? e.dead : e.live;
  f[2] = set[2];
  f[3] = set[0];
  f[8] = set[3];
  f[9] = set[1];
}

void Announce(TevAnalysisProgress* progress, const std::string& storyName, const TEV_ENTITY& member) {
  if (!progress) return;
  std::string line;
  TevFormatStringId(line, TEV_STR_FOUNDATION_DESIGN_LINE, storyName.c_str(), member.entityId.c_str());
  progress->SetLine(0, line);
}

bool HasFoundationParent(const TEV_SLAB_ENTITY& slab) {
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i)
    if (AsFoundation(slab.GetParent(i))) return true;
  return false;
}

}  // namespace raft_analyzer

namespace rfa = raft_analyzer;

bool TevIsRaftFoundation(const TEV_FOUNDATION_ENTITY& foundation, bool neighbours) {
  auto carriesRaft = [](const TEV_ENTITY& f) {
    for (int i = 0; i < static_cast<int>(f.children.size()); ++i)
      if (rfa::IsRaftSlab(f.GetChild(i))) return true;
    return false;
  };
  if (carriesRaft(foundation)) return true;
  if (!neighbours || !foundation.drawing) return false;
  // Looks one node further and no more: the neighbours are asked for raft slabs of their own, not
  // for their neighbours, so a beam two nodes away from the raft is not drawn in.
  for (int end = 0; end < 2 && end < static_cast<int>(foundation.nodeIds.size()); ++end) {
    const TEV_NODE* node = foundation.drawing->GetNodeById(foundation.nodeIds[end]);
    if (!node) continue;
    for (int32_t handle : node->ListedHandles(TEV_NODE_FOUNDATIONS)) {
      TEV_FOUNDATION_ENTITY* other = rfa::AsFoundation(foundation.drawing->GetEntityById(handle));
      if (other && other != &foundation && carriesRaft(*other)) return true;
    }
  }
  return false;
}

// Measures the slab between the axes of its foundations and raft edges, by joining one corner per
// member into a ring. The parents must be listed in their order around the slab. The result also
// replaces slab.area, so whoever needs the slab's own area has to call ComputeArea afterwards.
double TevRaftSlabBeamArea(TEV_SLAB_ENTITY& slab) {
  std::vector<const TEV_ENTITY*> members;
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    const TEV_ENTITY* p = slab.GetParent(i);
    GeoPoint2 a, b;
    if (p && (p->typeCode == TEV_TYPE_FOUNDATION || p->typeCode == TEV_TYPE_RAFT_EDGE) && rfa::Ends(*p, &a, &b))
      members.push_back(p);
  }
  std::vector<GeoPoint2> polygon;
  const size_t count = members.size();
  for (size_t i = 0; i < count; ++i) {
    GeoPoint2 a, b, c, d;
    rfa::Ends(*members[i], &a, &b);
    rfa::Ends(*members[(i + 1) % count], &c, &d);
    // The end the next member goes on from.
    const double fromA = std::min(GeoDistance2(a, c), GeoDistance2(a, d));
    const double fromB = std::min(GeoDistance2(b, c), GeoDistance2(b, d));
    // For a member from (0,0) to (4,0) followed by one from (4,0) to (4,3), the distances are 4
    // from a and 0 from b, so b becomes the corner.
    const GeoPoint2 point = fromA < fromB ? a : b;
    // Members that continue each other can offer the same corner twice; it enters the ring once.
    const bool known = std::any_of(polygon.begin(), polygon.end(),
                                   [&](const GeoPoint2& q) { return rfa::SamePoint(point, q); });
    if (!known) polygon.push_back(point);
  }
  slab.area = std::fabs(GeoRingTwiceArea(polygon.data(), polygon.size())) / 2;
  return slab.area;
}

// The story, project, progress and policy may each be null. Without a story there are no slabs or
// elements, without a project the design envelope and the shear design are left out, without
// progress nothing is shown, and without a policy a local TevFixedAnswers takes its place.
TEV_RAFT_ANALYZER::TEV_RAFT_ANALYZER(const TevStructSettings& structSettings, TevDrawing* story,
                                     const TevProject* project, TevAnalysisProgress* progress, std::string storyName,
                                     TevUserPolicy* policy)
    : settings(structSettings),
      storyWindow(story),
      project_(project),
      progress_(progress),
      storyName_(std::move(storyName)),
      policy_(policy) {}

TEV_RAFT_ANALYZER::~TEV_RAFT_ANALYZER() = default;

std::vector<TEV_SLAB_ENTITY*> TEV_RAFT_ANALYZER::RaftSlabs() const {
  std::vector<TEV_SLAB_ENTITY*> slabs;
  if (!storyWindow) return slabs;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(storyWindow->Entities()))
    if (rfa::IsRaftSlab(slab)) slabs.push_back(slab);
  return slabs;
}

std::vector<TEV_SLAB_ENTITY*> TEV_RAFT_ANALYZER::SupportedRaftSlabs() {
  std::vector<TEV_SLAB_ENTITY*> slabs;
  for (TEV_SLAB_ENTITY* slab : RaftSlabs()) {
    if (rfa::HasFoundationParent(*slab)) {
      slabs.push_back(slab);
      continue;
    }
    // Free on every edge, its plate would float: left out, and said once.
    if (toldUnsupported_) continue;
    std::string text;
    TevFormatStringId(text, TEV_STR_RAFT_SLAB_UNSUPPORTED, storyName_.c_str(), slab->entityId.c_str());
    if (progress_) progress_->Prompt(text);
  }
  // Set after the loop, so the first call names each unsupported slab, while the later call from
  // AnalyzeRaftSlabs leaves them out in silence.
  toldUnsupported_ = true;
  return slabs;
}

// Works from the end shears already in the foundations' result tables, so an analysis must have
// stored them before. The shears, spread over the area between the axes, become the slab's dead
// and live load.
void TEV_RAFT_ANALYZER::SummarizeSoilPressure() {
  const double unitWeight =
      TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight);
  for (TEV_SLAB_ENTITY* slab : RaftSlabs()) {
    double sumG = 0, sumQ = 0;
    for (int i = 0; i < static_cast<int>(slab->parents.size()); ++i) {
      TEV_FOUNDATION_ENTITY* p = rfa::AsFoundation(slab->GetParent(i));
      if (!p) continue;
      // Each slab on the foundation takes its share of the end shears.
      const int shared = std::max(1, TevCountSlabChildren(*p));
      sumG += (std::fabs(p->GetResult(0, 4)) + std::fabs(p->GetResult(3, 4))) / shared;
      sumQ += (std::fabs(p->GetResult(0, 5)) + std::fabs(p->GetResult(3, 5))) / shared;
    }
    const double area = TevRaftSlabBeamArea(*slab);
    // A slab with no area between its axes keeps its own weight alone.
    const double spread = area > rfa::kTiny ? 1 / area : 0;
    // With a unit weight of 2.5, a thickness of 0.5, a shear sum of 200 and an area of 50 this is
    // 1000 * (1.25 + 4) = 5250. The live load has no part from the slab's own weight.
    slab->deadLoad = rfa::RoundAway(1000 * (unitWeight * slab->thickness + sumG * spread));
    slab->liveLoad = rfa::RoundAway(1000 * sumQ * spread);
    slab->FormatParameters(settings);
  }
  if (storyWindow) storyWindow->NoteContentChanged();
}

// Raises or lowers the slab loads so that the total over the slab's own area equals the stored
// load over the area between the axes. RestoreSlabLoads must follow, as the entities themselves
// are changed.
void TEV_RAFT_ANALYZER::ScaleSlabLoads() {
  savedLoads.clear();
  for (TEV_SLAB_ENTITY* slab : SupportedRaftSlabs()) {
    const double between = TevRaftSlabBeamArea(*slab);
    // Needed after the call above, which left the area between the axes in slab->area.
    slab->ComputeArea();
    const double own = slab->area;
    // Saved before the size test, because AnalyzeSlabLoads takes its slabs from this list and an
    // unscaled slab belongs there too.
    savedLoads.push_back({slab->deadLoad, slab->liveLoad, slab});
    if (own <= rfa::kTiny) continue;
    // A load of 5000 with 48 between the axes and 40 of its own becomes 6000; fractions are cut
    // off.
    slab->deadLoad = static_cast<int32_t>(std::trunc(slab->deadLoad * between / own));
    slab->liveLoad = static_cast<int32_t>(std::trunc(slab->liveLoad * between / own));
  }
}

bool TEV_RAFT_ANALYZER::AnalyzeSlabLoads() {
  if (!storyWindow) return true;
  // Keeps the point loads of the story's foundations, which are then emptied so that loads from an
  // earlier run do not add up. When a slab fails, all of them are put back, not just those around
  // that slab.
  std::vector<std::pair<TEV_FOUNDATION_ENTITY*, std::vector<TevPointLoad>>> former;
  for (TEV_ENTITY* e : TevEntities(storyWindow->Entities()))
    if (TEV_FOUNDATION_ENTITY* f = rfa::AsFoundation(e)) {
      former.emplace_back(f, std::vector<TevPointLoad>(f->pointLoads.begin(), f->pointLoads.end()));
      f->pointLoads.clear();
    }
  TevFixedAnswers nobody;
  TevUserPolicy& policy = policy_ ? *policy_ : nobody;
  const std::vector<const TEV_LOAD_ENTITY*> storyLoads = TevPlacedLoads(*storyWindow);
  for (const SavedLoads& saved : savedLoads)
    if (TevAnalyseSlab(settings, policy, *saved.slab, &storyLoads) == TevSlabAnalysisOutcome::Failed) {
      for (const auto& [foundation, loads] : former) foundation->pointLoads.assign(loads.begin(), loads.end());
      return false;
    }
  return true;
}

// Gives the slabs their stored loads again and empties the list. Run calls it before looking at
// the outcome, so a failed slab analysis does not leave scaled loads behind.
void TEV_RAFT_ANALYZER::RestoreSlabLoads() {
  for (const SavedLoads& saved : savedLoads) {
    saved.slab->deadLoad = saved.g;
    saved.slab->liveLoad = saved.q;
  }
  savedLoads.clear();
}

void TEV_RAFT_ANALYZER::BuildElements() {
  if (!storyWindow) return;
  for (TEV_ENTITY* e : TevEntities(storyWindow->Entities()))
    if (TEV_FOUNDATION_ENTITY* f = rfa::AsFoundation(e); f && TevIsRaftFoundation(*f, true)) AddElement(*f);
}

// Reads the foundation's point loads, so it has to come after the slab analysis. The element keeps
// a plain pointer to the foundation, through which the results go back.
void TEV_RAFT_ANALYZER::AddElement(TEV_FOUNDATION_ENTITY& foundation) {
  auto element = std::make_unique<TevRaftElement>();
  TevRaftElement& e = *element;
  e.entity = &foundation;
  for (int end = 0; end < 2; ++end) {
    const TEV_NODE* node = storyWindow && static_cast<int>(foundation.nodeIds.size()) > end
                               ? storyWindow->GetNodeById(foundation.nodeIds[end])
                               : nullptr;
    // The story's node is preferred, so that beams meeting there get the same point; the
    // foundation's own coordinates are the fallback, and the origin the last resort.
    GeoPoint2 point{0, 0};
    if (node)
      point = {node->x, node->y};
    else if (foundation.PointCount() > end)
      point = {foundation.X[end], foundation.Y[end]};
    (end == 0 ? e.startPoint : e.endPoint) = point;
  }
  e.id = nextElementId++;
  e.underPanel = TevPanelChainBetweenNodes(foundation) ? 1 : 0;
  e.length = GeoDistance2(e.startPoint, e.endPoint);
  const TevTSection section = TevTBeamSectionProps(foundation, foundation.thickness, e.length, foundation.height);
  e.area = section.area;
  e.inertia = section.inertia;
  // The torsion constant of a square with the same area. The zero below makes the plan bending
  // part of ElementMatrix return without adding anything.
  e.torsion = 0.141 * e.area * e.area;
  e.lateralInertia = 0;
  const double angle = foundation.planAngle * 0.01745329252;
  e.sine = std::sin(angle), e.cosine = std::cos(angle);
  const double L = e.length;
  if (L > rfa::kTiny)
    for (const TevPointLoad& load : foundation.pointLoads) {
      const double a = load.position;
      // Loads off the beam are skipped, with a small allowance at both ends for positions stored
      // in lower precision.
      if (a < -rfa::kTiny - rfa::kFloatSlack || a > L + rfa::kTiny * std::fabs(L) + rfa::kTiny) continue;
      const double b = L - a, P = load.value;
      // Fixed-end moments and shears of a single load. For P = 12 at a = 2 on L = 6 the moments
      // are 10.67 and -5.33 and the shears 8.89 and 3.11, which add up to 12 again.
      const double ms = P * a * b * b / (L * L), me = -P * a * a * b / (L * L);
      const double vs = P * b / L + (ms + me) / L, ve = P * a / L - (ms + me) / L;
      // Kind 0 is dead load; all other kinds count as live.
      double* set = load.kind == 0 ? e.dead : e.live;
      set[0] += ms, set[1] += me, set[2] += vs, set[3] += ve;
    }
  elementList.push_back(std::move(element));
}

// Beams are connected solely by getting the same node here, so ends within the tolerance share
// their equations. The list owns the nodes through unique pointers, so the returned address stays
// valid while the list grows.
TevRaftNode* TEV_RAFT_ANALYZER::FindOrAddNode(double x, double y) {
  for (const auto& node : nodeList)
    if (rfa::Same(x, node->point.x) && rfa::Same(y, node->point.y)) return node.get();
  auto node = std::make_unique<TevRaftNode>();
  node->id = nextNodeId++;
  node->point = {x, y};
  nodeList.push_back(std::move(node));
  return nodeList.back().get();
}

void TEV_RAFT_ANALYZER::BuildNodes() {
  for (const auto& e : elementList) {
    e->start = FindOrAddNode(e->startPoint.x, e->startPoint.y);
    e->end = FindOrAddNode(e->endPoint.x, e->endPoint.y);
  }
  elementCount = static_cast<int32_t>(elementList.size());
  nodeCount = static_cast<int32_t>(nodeList.size());
}

// Gives a node its own equations for the two rotations about x and y, and for the vertical
// movement unless it is supported. An equation number of 0 means the direction is held. Both
// translations in plan and the rotation about z use the same shared numbers at each node.
void TEV_RAFT_ANALYZER::NumberNode(TevRaftNode& node) {
  const TEV_NODE* story = storyWindow ? storyWindow->FindNodeAt(node.point.x, node.point.y) : nullptr;
  const bool supported = story && (story->CountColumns() > 0 || rfa::PanelsAt(*storyWindow, *story) > 0);
  node.equations[3] = equationCounter++;
  node.equations[4] = equationCounter++;
  // A column or panel holds the node up.
  if (!supported) node.equations[2] = equationCounter++;
  node.equations[0] = sharedEquations[0];
  node.equations[1] = sharedEquations[1];
  node.equations[5] = sharedEquations[2];
}

void TEV_RAFT_ANALYZER::NumberEquations() {
  for (const auto& node : nodeList) NumberNode(*node);
  // While numbering, the counter is the next free number; from here on it is the last one given,
  // which sizes the matrices and the solution.
  equationCounter -= 1;
}

void TEV_RAFT_ANALYZER::ElementEquations(const TevRaftElement& element, int32_t out[12]) const {
  for (int i = 0; i < 6; ++i) {
    out[i] = element.start ? element.start->equations[i] : 0;
    out[6 + i] = element.end ? element.end->equations[i] : 0;
  }
}

// The band must hold the widest spread of equations within one element. An element using equations
// 4 to 9 needs 9 - 4 + 1 = 6 columns. Zeros are left out, since a held direction has no row.
void TEV_RAFT_ANALYZER::ComputeHalfBand() {
  int32_t widest = 0;
  for (const auto& e : elementList) {
    int32_t q[12];
    ElementEquations(*e, q);
    int32_t low = INT32_MAX, high = 0;
    for (int32_t v : q)
      if (v != 0) low = std::min(low, v), high = std::max(high, v);
    if (high > 0) widest = std::max(widest, high - low);
  }
  halfBand = widest + 1;
}

std::unique_ptr<TEV_MATRIX> TEV_RAFT_ANALYZER::ElementMatrix(const TevRaftElement& e) const {
  auto global = std::make_unique<TEV_MATRIX>(12, 12, false);
  const double L = e.length;
  // A beam without length would divide by zero, so its matrix is returned before any stiffness is
  // filled in.
  if (!(L > rfa::kTiny) || global->Failed()) return global;
  const double fck = TevFoundationConcreteFck(settings);
  const double E = (10270 * std::sqrt(fck) + 140000) * 10;
  const double G = 0.43478260869565216 * E;
  double k[12][12] = {};
  // Along y: axial force and torsion.
  const double axial = E * e.area / L, twist = G * e.torsion / L;
  k[1][1] = k[7][7] = axial, k[1][7] = k[7][1] = -axial;
  k[4][4] = k[10][10] = twist, k[4][10] = k[10][4] = -twist;
  // Vertical bending, with shear: z translation (2, 8) and rotation about x
  // (3, 9), the rotation being dz/dy.
  auto bend = [&](double inertia, int t1, int r1, int t2, int r2, double sign) {
    if (!(inertia > 0) || !(e.area > 0)) return;
    // phi brings in the shear deformation. At phi = 0 the terms are the usual 12EI/L^3, 6EI/L^2,
    // 4EI/L and 2EI/L; a short, deep beam has a larger phi and becomes softer. The sign turns the
    // coupling terms round for the plan direction, where the rotation is defined as minus the
    // slope.
    const double phi = 33.12 * inertia / (e.area * L * L);
    const double c = E * inertia / (1 + phi);
    const double kt = 12 * c / (L * L * L), kr = 6 * c / (L * L) * sign;
    const double own = (4 + phi) * c / L, far = (2 - phi) * c / L;
    k[t1][t1] = k[t2][t2] = kt, k[t1][t2] = k[t2][t1] = -kt;
    k[t1][r1] = k[r1][t1] = kr, k[t1][r2] = k[r2][t1] = kr;
    k[t2][r1] = k[r1][t2] = -kr, k[t2][r2] = k[r2][t2] = -kr;
    k[r1][r1] = k[r2][r2] = own, k[r1][r2] = k[r2][r1] = far;
  };
  bend(e.inertia, 2, 3, 8, 9, 1);
  // In plan: x translation with rotation about z (-dx/dy); no inertia.
  bend(e.lateralInertia, 0, 5, 6, 11, -1);
  double r[3][3];
  rfa::Rotation(e, r);
  // T^T k T, T the rotation on every triple.
  double kt[12][12] = {};
  // The rotation acts on each group of three by itself, so three products per term are enough:
  // first k times T here, then the transposed T times that in the next loop.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double sum = 0;
      const int block = j / 3 * 3;
      for (int m = 0; m < 3; ++m) sum += k[i][block + m] * r[m][j % 3];
      kt[i][j] = sum;
    }
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double sum = 0;
      const int block = i / 3 * 3;
      for (int m = 0; m < 3; ++m) sum += r[m][i % 3] * kt[block + m][j];
      *global->At0(i, j) = sum;
    }
  return global;
}

// Adds the dead loads to column 5 and the live loads to column 6, turned from the member's axes to
// the global ones. Parts in held directions go straight into the support and are dropped.
void TEV_RAFT_ANALYZER::AddElementLoads(const TevRaftElement& element) {
  int32_t q[12];
  ElementEquations(element, q);
  double r[3][3];
  rfa::Rotation(element, r);
  for (int c = 5; c <= 6; ++c) {
    double local[12];
    rfa::FixedEndVector(element, c, local);
    for (int i = 0; i < 12; ++i) {
      if (q[i] == 0) continue;
      const int block = i / 3 * 3;
      double value = 0;
      for (int m = 0; m < 3; ++m) value += r[m][i % 3] * local[block + m];
      *loads->At(q[i], c) += value;
    }
  }
}

void TEV_RAFT_ANALYZER::AssembleElement(TEV_MATRIX& matrix, const TevRaftElement& element) {
  int32_t q[12];
  ElementEquations(element, q);
  // The matrix is symmetric, so just the half from the diagonal up is stored, with the diagonal in
  // column 1. Equations 4 and 7 meet in row 4, column 7 - 4 + 1 = 4; the mirrored pair is skipped.
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      if (q[i] != 0 && q[j] != 0 && q[j] >= q[i]) *stiffness->At(q[i], q[j] - q[i] + 1) += *matrix.At0(i, j);
}

// The solver works in place: before this call the load matrix holds the loads, afterwards the
// displacements that LocalForces reads. Loads therefore cannot be added any more.
bool TEV_RAFT_ANALYZER::Solve() { return TevSolveBand(*stiffness, *loads, equationCounter, halfBand, loadCaseCount).ok; }

// Multiplies the global stiffness by the end displacements, with 0 for held directions, turns the
// product into the member's axes and takes off the fixed-end loads that AddElementLoads had put on
// the nodes. Needs a solved system.
void TEV_RAFT_ANALYZER::LocalForces(const TevRaftElement& element, int loadCase, double forces[12]) const {
  int32_t q[12];
  ElementEquations(element, q);
  double d[12];
  for (int i = 0; i < 12; ++i) d[i] = q[i] == 0 ? 0 : *loads->At(q[i], loadCase);
  const std::unique_ptr<TEV_MATRIX> k = ElementMatrix(element);
  double global[12];
  for (int i = 0; i < 12; ++i) {
    global[i] = 0;
    for (int j = 0; j < 12; ++j) global[i] += *k->At0(i, j) * d[j];
  }
  double r[3][3];
  rfa::Rotation(element, r);
  double fixed[12];
  rfa::FixedEndVector(element, loadCase, fixed);
  for (int i = 0; i < 12; ++i) {
    const int block = i / 3 * 3;
    double value = 0;
    for (int m = 0; m < 3; ++m) value += r[i % 3][m] * global[block + m];
    forces[i] = value - fixed[i];
  }
}

void TEV_RAFT_ANALYZER::StoreResults() {
  for (int c = 1; c <= loadCaseCount; ++c)
    for (const auto& e : elementList) {
      double f[12];
      LocalForces(*e, c, f);
      TEV_FOUNDATION_ENTITY* foundation = e->entity;
      // Under a panel the beam's bending moments are stored as 0 at both ends; shears and torsion
      // are kept. The signs at the two ends differ because the element's directions are turned
      // into the result table's.
      const bool panel = e->underPanel != 0;
      TevStoreFoundationResult(foundation, f[2], 0, c);
      TevStoreFoundationResult(foundation, panel ? 0 : -f[3], 1, c);
      TevStoreFoundationResult(foundation, f[4], 2, c);
      TevStoreFoundationResult(foundation, -f[8], 3, c);
      TevStoreFoundationResult(foundation, panel ? 0 : f[9], 4, c);
      TevStoreFoundationResult(foundation, -f[10], 5, c);
    }
}

void TEV_RAFT_ANALYZER::DesignFoundationBeams() {
  if (progress_) {
    progress_->Open(TEV_STR_FOUNDATION_TITLE);
    std::string line;
    progress_->SetLine(0, TevLoadStringId(line, TEV_STR_FOUNDATION_GRID_LINE));
  }
  // A pass is finished for all beams before the next begins. The second collects extremes along a
  // chain of beams, so the first must have filled them for the neighbours as well, and the bar
  // runs of the fourth follow the bars chosen in the third.
  for (int pass = 1; pass <= 4; ++pass)
    for (const auto& e : elementList) {
      TEV_FOUNDATION_ENTITY& f = *e->entity;
      if (pass > 1) rfa::Announce(progress_, storyName_, f);
      switch (pass) {
        case 1:
          TevFoundationBeamSpanMoments(f);
          if (project_) TevDesignFoundationEnvelope(settings, *project_, f, f.designExtremes, -1.7e200);
          break;
        case 2:
          TevCollectFoundationChainExtremes(f);
          TevFoundationBeamSpanMoments(f);
          if (project_) TevDesignFoundationEnvelope(settings, *project_, f, f.designExtremes, -1.7e200);
          break;
        case 3:
          // Locked reinforcement is kept, while the design steps below still run on it.
          if (!(f.stateFlags & TEV_STATE_REBAR_LOCKED)) f.rebar.Clear();
          TevDesignFoundationBeam(settings, f);
          TevDesignFoundationBeamBarsA(settings, f);
          TevDesignFoundationBeamBarsB(settings, f);
          break;
        default:
          TevDesignFoundationBeamBarRunsA(settings, f);
          TevDesignFoundationBeamBarRunsB(settings, f);
          if (project_) TevDesignFoundationBeamShear(settings, f, *project_);
          break;
      }
    }
  if (progress_) progress_->Close();
}

// One failed slab does not stop the others: it is reported, gets no strip design and turns the
// overall result to false. The support bars come after the loop, when the strips of the slabs that
// succeeded are in place.
bool TEV_RAFT_ANALYZER::AnalyzeRaftSlabs() {
  const std::vector<TEV_SLAB_ENTITY*> slabs = SupportedRaftSlabs();
  TevFixedAnswers nobody;
  TevUserPolicy& policy = policy_ ? *policy_ : nobody;
  bool analysed = true;
  const double fck = TevSlabConcreteFck(settings);
  std::optional<TevStageBandProgress> band;
  if (progress_) band.emplace(*progress_);
  for (TEV_SLAB_ENTITY* slab : slabs) {
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(settings, mesh, false, fck, band ? &*band : nullptr);
    if (analyzer.Run()) {
      TevDesignSlabStrips(settings, *slab);
    } else {
      analyzer.TellFailure(policy);
      analysed = false;
    }
    // The window shows the mesh with the support codes of this run.
    TevDrawingHost* host = storyWindow ? storyWindow->Host() : nullptr;
    if (host && !mesh.nodes.empty() && TevSlabMeshDrawingOn(settings)) {
      std::vector<int> codes;
      for (const TevSlabMeshNode& node : mesh.nodes) codes.push_back(analyzer.NodeSupportCode(node));
      // The overlay may be drawn after this loop has freed the mesh and the analyzer is gone, so
      // it holds its own copy of the mesh and the codes read out beforehand.
      host->AddAnalysisOverlay([copy = mesh, codes = std::move(codes)](TevDrawingView& out) {
        TevDrawSlabMesh(out, copy, codes);
      });
    }
    mesh.Free();
  }
  TevDesignSlabSupportBars(settings, policy, slabs);
  return analysed;
}

// Nodes must exist before they can be numbered, and the numbering fixes both matrix sizes. False
// without refused means that no solution was tried; a solver that gives up sets refused, which the
// caller reports.
bool TEV_RAFT_ANALYZER::AnalyzeBeamGrid() {
  BuildNodes();
  if (elementList.empty()) return false;
  NumberEquations();
  ComputeHalfBand();
  loads = std::make_unique<TEV_MATRIX>(equationCounter, loadCaseCount);
  stiffness = std::make_unique<TEV_MATRIX>(equationCounter, halfBand);
  if (loads->Failed() || stiffness->Failed()) return false;
  for (const auto& e : elementList) {
    const std::unique_ptr<TEV_MATRIX> k = ElementMatrix(*e);
    AddElementLoads(*e);
    AssembleElement(*k, *e);
  }
  refused = !Solve();
  return !refused;
}

bool TEV_RAFT_ANALYZER::Run(bool summaryOnly) {
  if (summaryOnly) {
    SummarizeSoilPressure();
    return true;
  }
  ScaleSlabLoads();
  slabFailed = !AnalyzeSlabLoads();
  RestoreSlabLoads();
  // The beams would stand on the loads of the slabs that got through.
  if (slabFailed) return false;
  BuildElements();
  // A story without raft beams ends here as a success, because nothing was refused.
  if (!AnalyzeBeamGrid()) return !refused;
  StoreResults();
  DesignFoundationBeams();
  // Runs on the stored slab loads, not on the scaled ones, which were put back above.
  slabFailed = !AnalyzeRaftSlabs();
  return !slabFailed;
}

// A story without a drawing has nothing to analyse and counts as done. The message for a refused
// solution is given here, since the analyzer itself just sets the flag.
bool TevRunRaftAnalysis(TevAnalysisContext& context, const TevStoryDrawing& story, bool summaryOnly) {
  if (!story.drawing) return true;
  TEV_RAFT_ANALYZER raft(context.settings, story.drawing, &context.project, &context.progress,
                         story.story ? story.story->Name() : std::string(), &context.policy);
  const bool done = raft.Run(summaryOnly);
  if (raft.refused) TevTellUnfiniteResults(context, nullptr, story.story);
  return done;
}
