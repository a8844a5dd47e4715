/*
 * Solves the foundations and tie beams of one story as a grid of beams on elastic soil and writes
 * section forces and settlements back to the foundations. Run leads: BuildModel cuts members into
 * pieces and gathers column and panel loads at the nodes, IndexModel renumbers the nodes for a
 * narrow band, Assemble fills the stiffness and the loads, and Solve turns the loads into
 * displacements in place. AnalyzeStrip and StoreResults then read these. The steps share the node
 * ids and the matrices of the element handled last, so their order is fixed.
 */
#include "analysis/foundation_analyzer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "analysis/analysis_context.h"
#include "analysis/column_foot_forces.h"
#include "core/messages.h"
#include "core/polygon_offset.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/member_axes.h"

namespace foundation_analyzer {

// Coordinates are in metres, so points count as one when they differ by at most 0.1 micrometre
// along each axis.
constexpr double kTolerance = 1e-7;

bool SamePoint(const GeoPoint2& a, const GeoPoint2& b) {
  return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance;
}

double Distance(const GeoPoint2& a, const GeoPoint2& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The column's area centroid; the mean of its points when it has no area.
GeoPoint2 Centroid(const std::vector<GeoPoint2>& points) {
  GeoPoint2 c{0, 0};
  if (TevPolygonCentroid(points.data(), static_cast<int>(points.size()), &c.x, &c.y) == TEV_CENTROID_OK) return c;
  for (const GeoPoint2& p : points)
    c.x += p.x / static_cast<double>(points.size()), c.y += p.y / static_cast<double>(points.size());
  return c;
}

// The foot of p on the line through the segment, from the differences
// alone: whether it lies ahead of the first end or behind it must not hang
// on a tolerance that grows with the distance from the plan's origin.
GeoPoint2 Project(const GeoSegment2& line, GeoPoint2 p) {
  const double dx = line.p2.x - line.p1.x, dy = line.p2.y - line.p1.y;
  const double squared = dx * dx + dy * dy;
  // A line without length has no direction to project on.
  if (squared <= 0) return line.p1;
  // The parameter is 0 at p1 and 1 at p2 and is not clamped, so a foot may lie outside the
  // segment. For (0, 0) to (4, 0) and p = (1, 2) it is 4 / 16 = 0.25, giving (1, 0).
  const double t = ((p.x - line.p1.x) * dx + (p.y - line.p1.y) * dy) / squared;
  return {line.p1.x + t * dx, line.p1.y + t * dy};
}

TEV_COLUMN_ENTITY* FirstColumnAt(const TevDrawing& drawing, int32_t nodeId) {
  TEV_NODE* node = nodeId > 0 ? drawing.GetNodeById(nodeId) : nullptr;
  if (!node) return nullptr;
  // The first listed handle that leads to a column wins; handles of other or vanished entities are
  // passed over.
  for (int32_t handle : node->ListedHandles(TEV_NODE_COLUMNS))
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(drawing.GetEntityById(handle))) return column;
  return nullptr;
}

TEV_FOUNDATION_ENTITY* AsFoundation(TEV_ENTITY* entity) {
  if (!entity || entity->typeCode != TEV_TYPE_FOUNDATION) return nullptr;
  return dynamic_cast<TEV_FOUNDATION_ENTITY*>(entity);
}

bool IsPanel(const TEV_ENTITY* entity) {
  auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(entity);
  return beam && beam->typeCode == TEV_TYPE_BEAM && beam->IsPanel();
}

// A missing end gives 0, which the callers treat as no node.
int32_t NodeIdOf(const TEV_ENTITY& entity, int end) {
  return static_cast<int>(entity.nodeIds.size()) > end ? entity.nodeIds[end] : 0;
}

}  // namespace foundation_analyzer

namespace fga = foundation_analyzer;

void TevGridNode::MakeLoads() {
  // Sized only once: a later call for the same node, as from the panel loads, must keep what is
  // already summed there.
  if (vertical.empty()) {
    vertical.assign(TEV_GRID_CASES, 0.0);
    momentX.assign(TEV_GRID_CASES, 0.0);
    momentY.assign(TEV_GRID_CASES, 0.0);
  }
  loaded = 1;
}

void TevStoreFoundationResult(TEV_ENTITY* entity, double value, int row, int loadCase) {
  // Load cases count from 1 here and from 0 in the entity; anything but a foundation is ignored.
  if (TEV_FOUNDATION_ENTITY* foundation = fga::AsFoundation(entity)) foundation->SetResult(row, loadCase - 1, value);
}

bool TevHasSlabChild(const TEV_ENTITY& entity) { return TevCountSlabChildren(entity) > 0; }

bool TevPanelChainBetweenNodes(const TEV_ENTITY& member) {
  const TevDrawing* drawing = member.drawing;
  const int32_t first = fga::NodeIdOf(member, 0), second = fga::NodeIdOf(member, 1);
  if (!drawing || first <= 0 || second <= 0) return false;
  for (TEV_ENTITY* e : TevEntities(drawing->Entities())) {
    // Direction counts: a chain running from the second node to the first is not found.
    if (!fga::IsPanel(e) || fga::NodeIdOf(*e, 0) != first) continue;
    TEV_ENTITY* last = TevChainLast(e);
    if (last && fga::NodeIdOf(*last, 1) == second) return true;
  }
  return false;
}

void TevAddPanelLoadToNode(const TEV_BEAM_ENTITY& panel, int n, TevGridNode* node, int cases, int position,
                           double pieceLength, bool earthquake) {
  // With n = 4 pieces of 0.5 there are 5 nodes and the lever is 4. Nodes 1 and 2 get minus a
  // quarter of the moment, 4 and 5 plus a quarter, node 3 nothing, so the vertical shares cancel.
  const int count = n + 1;
  const double lever = 2.0 * n * pieceLength;
  const double sign = position <= count / 2 ? -1.0 : 1.0;
  // Only an odd count has a middle node; with an even one every node takes
  // its share, or the moment would leave a net vertical force.
  const bool middle = count % 2 == 1 && position == (count + 1) / 2;
  node->MakeLoads();
  for (int i = 0; i < cases && i < TEV_GRID_CASES; ++i) {
    // The first four cases are the earthquake ones and stay untouched when the run has no
    // earthquake.
    if (i < 4 && !earthquake) continue;
    // Added to what the node holds, since a column may have loaded it before; the value is shared
    // equally by all n + 1 nodes with its sign turned.
    node->vertical[i] -= panel.results.GetResult(1, i) / count;
    if (!middle && lever > 0) node->vertical[i] += sign * (panel.results.GetResult(3, i) / lever);
  }
}

TEV_FOUNDATION_ANALYZER::TEV_FOUNDATION_ANALYZER(const TevStructSettings& structSettings, TevDrawing* story,
                                                 TevFoundationGridHooks gridHooks)
    : settings(structSettings), storyWindow(story), hooks(std::move(gridHooks)) {
  const TevByteView materials = TevStructSubView(settings, TevStructSub::kMaterials);
  // At least one piece, because SplitMember divides by this number.
  pieceSetting_ =
      std::max(1, TevStructSubView(settings, TevStructSub::kFoundationBeam).Int(TevFoundationBeamDesign::kDesign80));
  earthquake_ = materials.Byte(TevMaterials::kRunFlag308) != 0;
  soilModulus_ = materials.Double(TevMaterials::kAnalysis240);
  concreteWeight_ = materials.Double(TevMaterials::kConcreteUnitWeight);
  fillWeight_ = materials.Double(TevMaterials::kMaterial160);
}

TEV_FOUNDATION_ANALYZER::~TEV_FOUNDATION_ANALYZER() = default;

TevGridNode* TEV_FOUNDATION_ANALYZER::NewNode() {
  // The list holds pointers, so node addresses handed out stay valid while it grows.
  nodeList.push_back(std::make_unique<TevGridNode>());
  nodeList.back()->id = nextNodeId++;
  return nodeList.back().get();
}

TevGridNode* TEV_FOUNDATION_ANALYZER::FindOrAddNode(const GeoPoint2& point, bool create) {
  // Cells of 1 mm: a point within the tolerance of another lies in its
  // cell or a neighbouring one. The first node made wins, as in a walk of
  // the list.
  constexpr double kCell = 1e-3;
  // Floor, not a plain cast: -0.0004 belongs to cell -1, and a cast would put it into cell 0 and
  // make that cell twice as wide.
  const int64_t cx = static_cast<int64_t>(std::floor(point.x / kCell));
  const int64_t cy = static_cast<int64_t>(std::floor(point.y / kCell));
  TevGridNode* found = nullptr;
  for (int64_t i = cx - 1; i <= cx + 1; ++i)
    for (int64_t j = cy - 1; j <= cy + 1; ++j) {
      auto it = cells_.find({i, j});
      if (it == cells_.end()) continue;
      // Several nodes can lie within the tolerance of one point, so all nine cells are searched
      // for the lowest id.
      for (TevGridNode* node : it->second)
        if (fga::SamePoint(node->point, point) && (!found || node->id < found->id)) found = node;
    }
  if (found || !create) return found;
  TevGridNode* node = NewNode();
  node->point = point;
  cells_[{cx, cy}].push_back(node);
  return node;
}

TevGridNode* TEV_FOUNDATION_ANALYZER::FindNodeById(int32_t id) const {
  // The table is filled by IndexModel; until then, as while the panel loads are added, the list is
  // walked instead.
  if (id >= 1 && id < static_cast<int32_t>(nodes.size())) return nodes[id];
  for (const auto& node : nodeList)
    if (node->id == id) return node.get();
  return nullptr;
}

void TEV_FOUNDATION_ANALYZER::BuildModel() {
  if (!storyWindow) return;
  panelChains_.clear();
  // The chain ends must be known before the first member is added, since SplitMember looks its
  // panel up among them.
  for (TEV_ENTITY* e : TevEntities(storyWindow->Entities()))
    if (fga::IsPanel(e)) {
      TEV_ENTITY* last = TevChainLast(e);
      panelChains_.insert({fga::NodeIdOf(*e, 0), last ? fga::NodeIdOf(*last, 1) : 0});
    }
  for (TEV_ENTITY* e : TevEntities(storyWindow->Entities()))
    if (e->typeCode == TEV_TYPE_FOUNDATION || e->typeCode == TEV_TYPE_TIE_BEAM) AddMember(e);
  // Panels come last: they need the members' pieces, and a node they had loaded first would be
  // skipped by AddColumnLoads.
  for (TEV_ENTITY* e : TevEntities(storyWindow->Entities()))
    if (fga::IsPanel(e)) AddPanelLoads(*static_cast<TEV_BEAM_ENTITY*>(e));
}

void TEV_FOUNDATION_ANALYZER::AddMember(TEV_ENTITY* entity) {
  const bool tieBeam = entity->typeCode == TEV_TYPE_TIE_BEAM;
  if (tieBeam) {
    auto* tie = dynamic_cast<TEV_BEAM_ENTITY*>(entity);
    if (!tie) return;
    // Called before the dummy flag is read, so the flag counts as it stands after the design; a
    // dummy tie beam adds nothing to the grid.
    if (hooks.designTieBeam) hooks.designTieBeam(*tie);
    if (tie->optionFlags & TEV_OPT_DUMMY) return;
  }
  TEV_COLUMN_ENTITY* columns[2] = {nullptr, nullptr};
  if (storyWindow)
    for (int end = 0; end < 2; ++end) columns[end] = fga::FirstColumnAt(*storyWindow, fga::NodeIdOf(*entity, end));

  const GeoSegment2 axis = TevMemberCentreLine(*entity);
  GeoSegment2 segment = axis;
  TevGridNode* ends[2];
  for (int end = 0; end < 2; ++end) {
    const GeoPoint2 axisEnd = end == 0 ? axis.p1 : axis.p2;
    TEV_COLUMN_ENTITY* column = columns[end];
    // Members that meet at one column share the node at its centroid, even where their axes miss
    // that point; without a column the axis end serves.
    const GeoPoint2 at = column ? fga::Centroid(column->PlanPoints()) : axisEnd;
    ends[end] = FindOrAddNode(at, true);
    if (!column) continue;
    // Only foundations bring in column loads; a column that tie beams alone reach gives none.
    if (!tieBeam) AddColumnLoads(ends[end], *column);
    GeoPoint2 back, ahead;
    // The flexible part runs from face to face: an axis from 0 to 5 with columns 0.4 deep centred
    // on its ends leaves 0.2 to 4.8.
    if (TevOutlineExtentAlong(*column, axis, &back, &ahead)) {
      if (end == 0) segment.p1 = fga::Project(axis, ahead);
      else segment.p2 = fga::Project(axis, back);
    }
  }
  // Column faces that meet (or cross) leave no flexible part: the whole
  // axis is cut instead.
  const double dx = axis.p2.x - axis.p1.x, dy = axis.p2.y - axis.p1.y;
  // The sign tells whether the faces still follow each other along the axis: faces at 0.6 and 0.4
  // on an axis of length 1 give -0.2.
  const double along = (segment.p2.x - segment.p1.x) * dx + (segment.p2.y - segment.p1.y) * dy;
  if (fga::SamePoint(segment.p1, segment.p2) || along <= 0) segment = axis;
  SplitMember(ends[0], ends[1], segment, entity);
}

// Pieces are numbered 1 to n from the start; -1 is the stretch from the start node to the segment
// and -2 the one from the segment to the end node. StoreResults picks the member's ends by these
// numbers. A segment from 0.2 to 4.8 with n = 4 gives pieces of 1.15.
void TEV_FOUNDATION_ANALYZER::SplitMember(TevGridNode* start, TevGridNode* end, GeoSegment2 segment,
                                          TEV_ENTITY* entity) {
  members.push_back(std::make_unique<TevGridMember>());
  TevGridMember* member = members.back().get();
  member->n = pieceSetting_;
  member->entity = entity;
  // The story's panel chains, gathered once (TevPanelChainBetweenNodes
  // walks the whole list each time).
  const std::pair<int32_t, int32_t> ends{fga::NodeIdOf(*entity, 0), fga::NodeIdOf(*entity, 1)};
  // The chain must run in the same node order as the foundation; a tie beam is never marked.
  member->underPanel = fga::AsFoundation(entity) && ends.first > 0 && ends.second > 0 && panelChains_.count(ends) ? 1 : 0;
  member->slabChild = fga::AsFoundation(entity) && TevHasSlabChild(*entity) ? 1 : 0;
  member->minimumMoment = 1.7e200;
  const int n = member->n;
  const double dx = (segment.p2.x - segment.p1.x) / n, dy = (segment.p2.y - segment.p1.y) / n;
  for (int k = 1; k <= n; ++k) {
    // The last point is the segment end itself, free of rounding.
    const GeoPoint2 a{segment.p1.x + (k - 1) * dx, segment.p1.y + (k - 1) * dy};
    const GeoPoint2 b = k == n ? segment.p2 : GeoPoint2{segment.p1.x + k * dx, segment.p1.y + k * dy};
    // Pieces too short to have two distinct nodes are left out, so the list can hold fewer than n
    // while the numbers stay those of k.
    if (fga::SamePoint(a, b)) continue;
    member->pieces.push_back(AddElement(member, a, b, k));
    member->pieceLength = fga::Distance(a, b);
  }
  // Without a column the node is the segment end itself and no end piece arises.
  if (!fga::SamePoint(start->point, segment.p1)) AddElement(member, start->point, segment.p1, -1);
  if (!fga::SamePoint(segment.p2, end->point)) AddElement(member, segment.p2, end->point, -2);
}

TevGridElement* TEV_FOUNDATION_ANALYZER::AddElement(TevGridMember* member, const GeoPoint2& a, const GeoPoint2& b,
                                                    int32_t piece) {
  auto element = std::make_unique<TevGridElement>();
  // Neighbouring pieces get joined here: the end of one and the start of the next find the same
  // node.
  element->startId = FindOrAddNode(a, true)->id;
  element->endId = FindOrAddNode(b, true)->id;
  element->piece = piece;
  element->member = member;
  TEV_ENTITY* entity = member->entity;
  if (TEV_FOUNDATION_ENTITY* f = fga::AsFoundation(entity)) {
    element->kind = 2;
    // Section sizes are kept in centimetres from here on, while coordinates and line loads stay in
    // metres; ElementMatrices converts back by powers of ten.
    element->height = 100 * f->height;
    element->width = 100 * f->thickness;
    const double footprint = f->thickness + f->upperThickness + f->underThickness;
    // Under a slab only the stem's width bears on the soil here; otherwise both flanges count too.
    element->soilWidth = member->slabChild ? element->width : 100 * footprint;
    // Stem plus two flanges, each with the mean of its two heights: a stem 0.8 x 0.4 and flanges
    // 0.3 wide and 0.3 high give 0.32 + 0.09 + 0.09 = 0.5.
    const double concrete = f->height * f->thickness + 0.5 * (f->upperH1 + f->upperH2) * f->upperThickness +
                            0.5 * (f->underH1 + f->underH2) * f->underThickness;
    // Fill takes what the concrete leaves of the footprint's block: with footprint 1, height 0.8,
    // elevation 0 and concrete 0.5 it is 0.3.
    element->lineLoad = concreteWeight_ * concrete + fillWeight_ * (footprint * (f->height - f->elevation) - concrete);
  } else if (auto* tie = dynamic_cast<TEV_BEAM_ENTITY*>(entity)) {
    element->kind = 1;
    element->height = 100 * tie->height;
    element->width = element->soilWidth = 100 * tie->thickness;
    element->lineLoad = tie->height * tie->thickness * concreteWeight_;
  }
  elementList.push_back(std::move(element));
  return elementList.back().get();
}

void TEV_FOUNDATION_ANALYZER::AddColumnLoads(TevGridNode* node, const TEV_COLUMN_ENTITY& column) {
  // A column where several foundations meet must bring its forces only once.
  if (node->loaded) return;
  node->MakeLoads();
  const double degrees = hooks.columnAngle ? hooks.columnAngle(column) : column.planAngle;
  for (int i = 0; i < TEV_GRID_CASES; ++i) {
    if (i < 4 && !earthquake_) continue;
    const TevColumnFootForces foot = TevColumnFoot(column, i, degrees);
    node->vertical[i] = foot.down;
    node->momentX[i] = foot.aboutX;
    node->momentY[i] = foot.aboutY;
  }
}

void TEV_FOUNDATION_ANALYZER::AddPanelLoads(TEV_BEAM_ENTITY& panel) {
  // The chain is loaded once, through its first panel; the later ones return here.
  if (TevChainFirst(&panel) != &panel) return;
  TEV_ENTITY* last = TevChainLast(&panel);
  const int32_t first = fga::NodeIdOf(panel, 0), second = last ? fga::NodeIdOf(*last, 1) : 0;
  if (first <= 0 || second <= 0) return;
  for (const auto& member : members) {
    TEV_FOUNDATION_ENTITY* f = fga::AsFoundation(member->entity);
    if (!f || fga::NodeIdOf(*f, 0) != first || fga::NodeIdOf(*f, 1) != second) continue;
    // The pieces really made, not the setting, so the shares add up to the whole load.
    const int n = static_cast<int>(member->pieces.size());
    for (int k = 1; k <= n; ++k) {
      const TevGridElement* piece = member->pieces[k - 1];
      TevGridNode* a = FindNodeById(piece->startId);
      TevGridNode* b = FindNodeById(piece->endId);
      const double length = fga::Distance(a->point, b->point);
      TevAddPanelLoadToNode(panel, n, a, loadCaseCount, k, length, earthquake_);
      // Each piece loads its start node; the last one loads its end node too, so n pieces serve n
      // + 1 nodes once each.
      if (k == n) TevAddPanelLoadToNode(panel, n, b, loadCaseCount, n + 1, length, earthquake_);
    }
    return;
  }
}

void TEV_FOUNDATION_ANALYZER::IndexModel() {
  const size_t count = nodeList.size();
  // Creation ids are 1..count in list order.
  std::vector<std::vector<int32_t>> adjacent(count + 1);
  for (const auto& e : elementList) {
    // An element that begins and ends in one node gives it no neighbour.
    if (e->startId == e->endId) continue;
    adjacent[e->startId].push_back(e->endId);
    adjacent[e->endId].push_back(e->startId);
  }
  // Duplicates go, so that a list's size is the node's number of distinct neighbours, its degree.
  for (auto& list : adjacent) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  // Reverse Cuthill-McKee: each component from a node of least degree,
  // neighbours by rising degree; the order reversed.
  std::vector<int32_t> order;
  order.reserve(count);
  std::vector<uint8_t> seen(count + 1, 0);
  std::vector<int32_t> byDegree;
  byDegree.reserve(count);
  for (const auto& node : nodeList) byDegree.push_back(node->id);
  std::stable_sort(byDegree.begin(), byDegree.end(),
                   [&](int32_t a, int32_t b) { return adjacent[a].size() < adjacent[b].size(); });
  // Going through all nodes as possible roots reaches every separate part of the grid, each from
  // its node of least degree.
  for (int32_t root : byDegree) {
    if (seen[root]) continue;
    std::deque<int32_t> queue{root};
    seen[root] = 1;
    while (!queue.empty()) {
      const int32_t v = queue.front();
      queue.pop_front();
      order.push_back(v);
      std::vector<int32_t> next;
      // Marked on entering the queue, not on leaving it, or a node with two queued neighbours
      // would be ordered twice.
      for (int32_t w : adjacent[v])
        if (!seen[w]) seen[w] = 1, next.push_back(w);
      std::stable_sort(next.begin(), next.end(),
                       [&](int32_t a, int32_t b) { return adjacent[a].size() < adjacent[b].size(); });
      queue.insert(queue.end(), next.begin(), next.end());
    }
  }
  std::reverse(order.begin(), order.end());
  std::vector<int32_t> newId(count + 1, 0);
  // Position in the order becomes the new id: an order of 3, 1, 2 makes node 3 the first, node 1
  // the second and node 2 the third.
  for (size_t i = 0; i < order.size(); ++i) newId[order[i]] = static_cast<int32_t>(i + 1);
  nodes.assign(count + 1, nullptr);
  loadedNodeCount = 0;
  for (const auto& node : nodeList) {
    // Nodes here and elements below must pass through the same table, exactly once, or elements
    // would point at wrong nodes. Entry 0 of the table of nodes stays null.
    node->id = newId[node->id];
    nodes[node->id] = node.get();
    if (node->loaded) ++loadedNodeCount;
  }
  elements.clear();
  for (const auto& e : elementList) {
    e->startId = newId[e->startId];
    e->endId = newId[e->endId];
    elements.push_back(e.get());
  }
  nodeCount = static_cast<int32_t>(count);
  elementCount = static_cast<int32_t>(elements.size());
}

// Leaves K in the element's own axes, the rotation T, both offsets and the held-end forces in the
// analyzer. At each end the order is settlement, twist, bending. Node ids must be the final ones,
// since the offsets and the node table rest on them.
void TEV_FOUNDATION_ANALYZER::ElementMatrices(const TevGridElement& element) {
  // A tie beam gets almost no soil rather than none, because the closed form divides by terms that
  // vanish with it.
  const double ks = element.kind == 1 ? 1e-10 : soilModulus_;
  startOffset = 3 * element.startId - 3;
  endOffset = 3 * element.endId - 3;
  const bool underPanel = element.member && element.member->underPanel;
  double h = element.height;
  const double b = element.width;
  // A panel above stiffens the beam as if it were three times as high. The soil factor below is
  // divided by 3 again, so a height of 80 gives 0.025 * 240 / 3 = 2 with or without a panel.
  if (underPanel) h *= 3;
  double small = std::min(h, b), large = std::max(h, b);
  if (element.kind == 1) small = b, large = h;
  const double r = small > 0 ? large / small : 1;
  // Torsion factor of a rectangle by its side ratio: about 0.1406 for a square, rising toward 1/3
  // for a thin strip.
  const double beta = (2.370592 * r * r - 2.486211 * r + 0.826518) / (7.111777 * r * r - 3.057824 * r + 1);
  const double j = beta * small * small * small * large;
  const double e = (10270 * std::sqrt(hooks.concreteFck) + 140000) * 10;
  const double g = 0.43478260869565216 * e;
  // The factor 1e-8 turns cm^4 into m^4: a 40 x 80 section has 1706667 cm^4, or 0.01707 m^4.
  const double ei = e * (b * h * h * h / 12) * 1e-8;
  const double gj = g * j * 1e-8;
  double f = element.kind == 1 ? 1.0 : 0.025 * h;
  if (underPanel) f /= 3;
  const double kb = f * ks * element.soilWidth;
  // Fourth root of k / (4 EI), the usual characteristic of a beam on elastic soil, per metre; 0.01
  // brings the soil width from centimetres to metres.
  const double lambda = std::pow(kb * 0.01 * 0.25 / ei, 0.25);
  const TevGridNode* a = nodes[element.startId];
  const TevGridNode* z = nodes[element.endId];
  const double length = fga::Distance(a->point, z->point);
  const double u = lambda * length;
  const double s = std::sin(u), c = std::cos(u), sh = std::sinh(u), ch = std::cosh(u);
  // The denominator is 0 for an element without length; the entries then stop being finite and
  // Assemble refuses the element.
  const double d = 2 * ei * lambda / (s * s - sh * sh);
  for (auto& row : K)
    for (double& v : row) v = 0;
  // Only entries on and above the diagonal are set; the loop further down mirrors them.
  K[1][1] = K[4][4] = -2 * d * lambda * lambda * (s * c + sh * ch);
  K[1][3] = -d * lambda * (s * s + sh * sh);
  K[4][6] = -K[1][3];
  K[1][4] = 2 * d * lambda * lambda * (s * ch + sh * c);
  K[1][6] = -2 * d * lambda * sh * s;
  K[3][3] = K[6][6] = d * (s * c - sh * ch);
  K[3][4] = 2 * d * lambda * sh * s;
  K[3][6] = d * (sh * c - s * ch);
  // The soil resists twisting over its width as well, with width squared / 12; 1e-6 converts the
  // three width factors from centimetres.
  const double mu = std::sqrt(kb * element.soilWidth * element.soilWidth / 12 * 1e-6 / gj);
  // With hardly any hold by the soil the element is a plain bar in torsion, GJ / length, and the
  // quotients of vanishing terms are avoided.
  if (mu < 1e-6) {
    K[2][2] = K[5][5] = gj / length;
    K[2][5] = -gj / length;
  } else if (mu > 10) {
    // The ends no longer feel each other: over 1 m, tanh(10) is practically 1 and 1 / sinh(10)
    // about 0.00009. This also keeps sinh from overflowing.
    K[2][2] = K[5][5] = mu * gj;
    K[2][5] = 0;
  } else {
    K[2][2] = K[5][5] = mu * gj / std::tanh(mu * length);
    K[2][5] = -mu * gj / std::sinh(mu * length);
  }
  for (int i = 1; i <= 6; ++i)
    for (int k = 1; k < i; ++k) K[i][k] = K[k][i];
  for (auto& row : T)
    for (double& v : row) v = 0;
  // Vertical displacement is the same in both systems; only the two rotations turn. For an element
  // along y, cx = 0 and cy = 1, so its twist is the global third component.
  const double cx = (z->point.x - a->point.x) / length, cy = (z->point.y - a->point.y) / length;
  T[1][1] = T[4][4] = 1;
  T[2][2] = T[3][3] = T[5][5] = T[6][6] = cx;
  T[2][3] = T[5][6] = cy;
  T[3][2] = T[6][5] = -cy;
  // End forces of the uniform line load with both ends held. As the soil's hold fades they tend to
  // the familiar q L / 2 and q L^2 / 12. StoreResults is what uses them.
  fixedShear = -element.lineLoad * (ch - c) / (lambda * (sh + s));
  fixedMoment = -element.lineLoad * (sh - s) / (2 * lambda * lambda * (sh + s));
}

void TEV_FOUNDATION_ANALYZER::AssembleElement() {
  const int32_t offsets[2] = {startOffset, endOffset};
  for (int p = 0; p < 2; ++p)
    for (int q = 0; q < 2; ++q)
      for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) {
          const int32_t row = offsets[p] + i, column = offsets[q] + k;
          // The matrix is symmetric, so only the band from the diagonal upward is stored, with the
          // diagonal in column 1: row 4, column 6 goes to band 3. Entries below the diagonal are
          // dropped.
          const int32_t band = column - row + 1;
          if (band >= 1 && band <= halfBand) *stiffness->At(row, band) += K[3 * p + i][3 * q + k];
        }
}

bool TEV_FOUNDATION_ANALYZER::Assemble() {
  int32_t widest = 0;
  for (const TevGridElement* e : elements) widest = std::max(widest, std::abs(e->startId - e->endId));
  // Three unknowns per node: with neighbours at most 2 ids apart the band is 9 wide. The numbering
  // by IndexModel keeps this small.
  halfBand = 3 * (widest + 1);
  stiffness = std::make_unique<TEV_MATRIX>(3 * nodeCount, halfBand);
  loads = std::make_unique<TEV_MATRIX>(3 * nodeCount, loadCaseCount);
  if (stiffness->Failed() || loads->Failed()) return false;
  for (int32_t i = 1; i <= nodeCount; ++i) {
    const TevGridNode* node = nodes[i];
    // A node without loads has empty vectors, which must not be indexed.
    if (!node->loaded) continue;
    for (int c = 1; c <= loadCaseCount; ++c) {
      *loads->At(3 * i - 2, c) = node->vertical[c - 1];
      *loads->At(3 * i - 1, c) = node->momentX[c - 1];
      *loads->At(3 * i, c) = node->momentY[c - 1];
    }
  }
  for (const TevGridElement* e : elements) {
    // K is turned into global axes as the transpose of T times K times T. The first product goes
    // to KT because K is still being read; the second may then overwrite K.
    ElementMatrices(*e);
    for (int i = 1; i <= 6; ++i)
      for (int k = 1; k <= 6; ++k) {
        double sum = 0;
        for (int m = 1; m <= 6; ++m) sum += K[i][m] * T[m][k];
        KT[i][k] = sum;
      }
    bool finite = true;
    for (int i = 1; i <= 6; ++i)
      for (int k = 1; k <= 6; ++k) {
        double sum = 0;
        for (int m = 1; m <= 6; ++m) sum += T[m][i] * KT[m][k];
        K[i][k] = sum;
        finite = finite && std::isfinite(sum);
      }
    // A soil or a length no element can take (a soil modulus of 0 makes
    // the closed form 0 / 0).
    if (!finite) {
      refused = true;
      // Kept so the caller can name the member at fault; for an element without a member it is
      // null.
      refusedMember = e->member ? e->member->entity : nullptr;
      return false;
    }
    AssembleElement();
  }
  return true;
}

// Eliminates in the band without exchanging rows, for all load cases at once. Afterwards the loads
// hold the displacements and the stiffness holds multipliers, so another solution needs a new
// Assemble.
void TEV_FOUNDATION_ANALYZER::Solve() {
  const int32_t n = 3 * nodeCount, b = halfBand, m = loadCaseCount;
  TEV_MATRIX& a = *stiffness;
  TEV_MATRIX& p = *loads;
  for (int32_t i = 1; i <= n; ++i) {
    double* row = a.Row(i);
    // An unknown that nothing holds would divide by zero; a pivot of 1 lets the elimination go on.
    if (std::fabs(row[0]) <= 1e-7) row[0] = 1.0;
    const double pivot = row[0];
    double* pi = p.Row(i);
    // The band is cut off at the matrix's edge: with n = 9 and b = 6, row 7 has only 3 entries.
    const int32_t last = std::min(b, n - i + 1);
    for (int32_t j = 2; j <= last; ++j) {
      const double c = row[j - 1] / pivot;
      if (std::fabs(c) > 1e-24) {
        const int32_t target = i + j - 1;
        double* t = a.Row(target);
        // The target row starts at its own diagonal, hence the shift by j: for i = 1 and j = 2,
        // entry k = 3 of row 1 meets the second entry of row 2.
        for (int32_t k = j; k <= last; ++k) t[k - j] -= c * row[k - 1];
        double* pt = p.Row(target);
        for (int32_t q = 0; q < m; ++q) pt[q] -= c * pi[q];
      }
      // Stored only after the update, which still reads the old entry at k = j.
      row[j - 1] = c;
    }
    // Divided last, as the rows below needed the undivided loads.
    for (int32_t q = 0; q < m; ++q) pi[q] /= pivot;
  }
  // Back substitution; the last row is final already, so it starts one above.
  for (int32_t i = n - 1; i >= 1; --i) {
    const double* row = a.Row(i);
    double* pi = p.Row(i);
    const int32_t last = std::min(b, n - i + 1);
    for (int32_t j = 2; j <= last; ++j) {
      const double* x = p.Row(i + j - 1);
      const double c = row[j - 1];
      for (int32_t q = 0; q < m; ++q) pi[q] -= c * x[q];
    }
  }
}

void TEV_FOUNDATION_ANALYZER::StoreResults() {
  std::vector<double> minimum(members.size() * TEV_GRID_CASES, 1.7e200);
  std::map<const TevGridMember*, size_t> memberIndex;
  for (size_t i = 0; i < members.size(); ++i) memberIndex[members[i].get()] = i;
  // Flexible pieces first: for a foundation under a raft slab the values at
  // the column centres (end pieces) then replace those at the faces.
  for (int sweep = 0; sweep < 2; ++sweep)
    for (const TevGridElement* e : elements) {
      // Both kinds of piece write the same result rows, so the order of the sweeps decides which
      // values remain.
      if ((e->piece > 0) != (sweep == 0)) continue;
      TevGridMember* member = e->member;
      TEV_FOUNDATION_ENTITY* foundation = fga::AsFoundation(member->entity);
      if (!foundation) continue;
      // Without a slab the values at the column faces stand, and the end pieces are not evaluated.
      if (e->piece < 0 && !member->slabChild) continue;
      // Reckoned anew, because Assemble left K in global axes and with the values of another
      // element.
      ElementMatrices(*e);
      const size_t index = memberIndex.at(member);
      for (int c = 1; c <= loadCaseCount; ++c) {
        // Case 5 is the dead load, the only one in which the member's own weight acts.
        const double q = c == 5 ? fixedShear : 0, mm = c == 5 ? fixedMoment : 0;
        double d[7], u[7], f[7];
        for (int i = 1; i <= 3; ++i) {
          d[i] = *loads->At(startOffset + i, c);
          d[3 + i] = *loads->At(endOffset + i, c);
        }
        for (int i = 1; i <= 6; ++i) {
          u[i] = 0;
          for (int k = 1; k <= 6; ++k) u[i] += T[i][k] * d[k];
        }
        for (int i = 1; i <= 6; ++i) {
          f[i] = 0;
          for (int k = 1; k <= 6; ++k) f[i] += K[i][k] * u[k];
        }
        // The two ends take opposite signs, so both describe the same section force: if nothing
        // loads the piece in between, f[1] = -5 and f[4] = 5 give a shear of 5 at either end.
        const double startShear = q - f[1], startMoment = f[3] - mm, startTorsion = -f[2];
        const double endShear = f[4] - q, endMoment = -f[6] - mm, endTorsion = f[5];
        if (e->piece > 0) {
          // The minimum covers both ends of all flexible pieces, but not the end pieces inside the
          // columns.
          double& low = minimum[index * TEV_GRID_CASES + (c - 1)];
          low = std::min({low, startMoment, endMoment});
        }
        if (e->piece == 1 || e->piece == -1) {
          TevStoreFoundationResult(foundation, startShear, 0, c);
          TevStoreFoundationResult(foundation, startMoment, 1, c);
          TevStoreFoundationResult(foundation, startTorsion, 2, c);
        }
        // Not an alternative to the block above: a member cut into a single piece fills both ends
        // from it.
        if (e->piece == member->n || e->piece == -2) {
          TevStoreFoundationResult(foundation, endShear, 3, c);
          TevStoreFoundationResult(foundation, endMoment, 4, c);
          TevStoreFoundationResult(foundation, endTorsion, 5, c);
        }
      }
    }
  for (size_t i = 0; i < members.size(); ++i) {
    TevGridMember& member = *members[i];
    // A member without pieces still has the starting value 1.7e200, which must not be stored as a
    // moment.
    if (!fga::AsFoundation(member.entity) || member.pieces.empty()) continue;
    for (int c = 1; c <= loadCaseCount; ++c) {
      member.minimumMoment = minimum[i * TEV_GRID_CASES + (c - 1)];
      TevStoreFoundationResult(member.entity, member.minimumMoment, 6, c);
    }
  }
}

void TEV_FOUNDATION_ANALYZER::AnalyzeStrip(TevGridMember& member) {
  TEV_FOUNDATION_ENTITY* f = fga::AsFoundation(member.entity);
  if (!f || member.pieces.empty()) return;
  const int n = static_cast<int>(member.pieces.size());
  member.caseCount = TEV_GRID_CASES;
  member.nodeCount = n + 1;
  member.displacements = std::make_unique<TEV_MATRIX>(3 * (n + 1), TEV_GRID_CASES);
  // This is the factor 0.025 * h by which ElementMatrices scaled the soil modulus, with h in
  // metres: a height of 0.8 gives 2.
  const double scale = 2.5 * f->height;
  // The start of the first piece and then the end of each one, n + 1 nodes in order along the
  // axis.
  std::vector<int32_t> ids{member.pieces[0]->startId};
  for (const TevGridElement* piece : member.pieces) ids.push_back(piece->endId);
  for (int c = 1; c <= TEV_GRID_CASES; ++c)
    for (int k = 0; k <= n; ++k)
      for (int i = 1; i <= 3; ++i)
        *member.displacements->At(3 * k + i, c) = *loads->At(3 * ids[k] - 3 + i, c) * scale;
  member.lowerOverhang = f->underThickness;
  member.halfStem[0] = member.halfStem[1] = f->thickness * 0.5;
  member.upperOverhang = f->upperThickness;
  member.lowerMeanHeight = (f->underH1 + f->underH2) * 0.5;
  member.stemMeanHeight[0] = member.stemMeanHeight[1] = (f->underH2 + f->upperH2) * 0.5;
  member.upperMeanHeight = (f->upperH1 + f->upperH2) * 0.5;
  // With a hook the strip is handed over complete, and filling the foundation's result arrays is
  // left to it.
  if (hooks.plateAnalysis) {
    hooks.plateAnalysis(member);
    return;
  }
  // Without the flange plate analysis the section stays straight across:
  // the settlement at an offset to the left of the axis is w - t y, with t
  // the twist about the axis.
  const GeoPoint2 a = nodes[ids.front()]->point, z = nodes[ids.back()]->point;
  const double length = fga::Distance(a, z);
  // A strip without length is taken to lie along x, so nothing is divided by 0.
  const double cx = length > 0 ? (z.x - a.x) / length : 1, cy = length > 0 ? (z.y - a.y) / length : 0;
  const double half = f->thickness * 0.5;
  // Rows 0 to 4: lower edge, lower stem face, upper stem face, upper edge, axis.
  const double offsets[5] = {-(half + f->underThickness), -half, half, half + f->upperThickness, 0};
  f->resultArrays.Resize(n + 1);
  for (int c = 0; c < TEV_GRID_CASES; ++c)
    for (int k = 0; k <= n; ++k) {
      const double w = *member.displacements->At(3 * k + 1, c + 1);
      const double twist = cx * *member.displacements->At(3 * k + 2, c + 1) +
                           cy * *member.displacements->At(3 * k + 3, c + 1);
      // With w = 0.010, twist 0.002 and an offset of 0.5 to the left, the settlement is 0.009; the
      // axis row, offset 0, is w itself.
      for (int row = 0; row < 5; ++row) f->resultArrays.Array(row, c)[k] = w - twist * offsets[row];
    }
}

bool TEV_FOUNDATION_ANALYZER::Run() {
  refused = false;
  refusedMember = nullptr;
  BuildModel();
  IndexModel();
  // Nothing loaded means nothing to solve, which is no failure; an empty model ends here too. The
  // progress window is not open yet.
  if (loadedNodeCount == 0) return true;
  TevAnalysisProgress* progress = hooks.progress;
  if (progress) {
    progress->Open(TEV_STR_FOUNDATION_TITLE);
    std::string line;
    progress->SetLine(0, TevLoadStringId(line, TEV_STR_FOUNDATION_GRID_LINE));
  }
  // Nothing is stored from a solution that is not one.
  const bool assembled = Assemble();
  if (assembled) {
    Solve();
    // Assemble tested the elements; this catches a solution that overflowed or broke down during
    // elimination.
    refused = !loads->Finite(3 * nodeCount, loadCaseCount);
  }
  if (assembled && !refused) {
    for (const auto& member : members)
      if (fga::AsFoundation(member->entity)) AnalyzeStrip(*member);
    StoreResults();
    // The design comes after both the strips and the section forces are in the foundations.
    if (hooks.design) hooks.design(*this);
  }
  if (progress) progress->Close();
  return !refused;
}
