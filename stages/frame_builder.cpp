/*
 * Turns the stories' columns, panels and beams into the nodes and members of a space frame, and
 * prepares that frame for solving. The builder takes the stories from the highest level down,
 * panels before plan nodes, then splits columns at beams that meet them between their ends. Beam
 * sections and floor loads follow, because they need the finished geometry and the floor origin.
 * Members lead back to their entities through an index into the frame's entity list. The same
 * preparation serves the banded solution, the beams' fixed-end forces and the condensed story
 * stiffness.
 */
#include "stages/frame_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/frame_member_stiffness.h"
#include "analysis/story_loads.h"
#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geometry2d.h"
#include "core/list.h"
#include "core/point_projection.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/seismic.h"
#include "model/story.h"
#include "model/structural_counts.h"
#include "model/structural_kind.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_axes.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"
#include "structure/point_loads.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The tolerance grows with the level: around b = 3 two levels are the same when they differ by at
// most 4e-7.
bool NearLevel(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

// The centroid of a closed outline (the last point not repeated); the
// mean of the points when it has no area.
GeoPoint2 Centroid(const std::vector<GeoPoint2>& points) {
  const size_t n = points.size();
  GeoPoint2 centroid;
  if (std::fabs(GeoRingTwiceArea(points.data(), n, &centroid)) > 1e-15) return centroid;
  GeoPoint2 mean{0, 0};
  for (const GeoPoint2& p : points) mean.x += p.x / static_cast<double>(n), mean.y += p.y / static_cast<double>(n);
  return mean;
}

// Handles that no longer lead to a column are passed over; null means the node carries none.
TEV_COLUMN_ENTITY* FirstColumn(const TEV_NODE& node) {
  if (!node.drawing) return nullptr;
  for (int32_t handle : node.ListedHandles(TEV_NODE_COLUMNS))
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(node.drawing->GetEntityById(handle))) return column;
  return nullptr;
}

// Beams (type 5) and the panels that are not column-like, in the node's order.
std::vector<TEV_BEAM_ENTITY*> BeamLike(const TevStructSettings& settings, const TEV_NODE& node) {
  std::vector<TEV_BEAM_ENTITY*> found;
  if (!node.drawing) return found;
  for (int32_t handle : node.HandlesCopy(TEV_NODE_BEAMS)) {
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(node.drawing->GetEntityById(handle));
    if (!beam || beam->typeCode != TEV_TYPE_BEAM) continue;
    // A column-like panel is left out because it stands in the frame as a vertical member alone,
    // made by AddPanel. Other panels appear twice, as that vertical member and as a beam.
    if (beam->IsPanel() && TevPanelIsColumnLike(settings, *beam, TevChainAxisLength(*beam))) continue;
    if (!beam->IsPanel() && beam->subtype != TEV_BEAM_SUBTYPE_BEAM) continue;
    found.push_back(beam);
  }
  return found;
}

// The foot is taken on the unbounded line, so it may lie past the ends: for the line (0,0)-(4,0)
// and p = (6,2), t is 24 / 16 = 1.5 and the foot is (6,0). A line without length gives its first
// point.
GeoPoint2 Foot(const GeoSegment2& line, const GeoPoint2& p) {
  const double dx = line.p2.x - line.p1.x, dy = line.p2.y - line.p1.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 <= 0) return line.p1;
  const double t = ((p.x - line.p1.x) * dx + (p.y - line.p1.y) * dy) / length2;
  return {line.p1.x + t * dx, line.p1.y + t * dy};
}

// Accepts null, as the cast of a null pointer is null; the callers pass looked-up entities without
// testing them.
bool IsPanelEntity(const TEV_ENTITY* entity) {
  auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(entity);
  return beam && beam->typeCode == TEV_TYPE_BEAM && beam->IsPanel();
}

// Every panel at the node, column-like ones too, in the node's order.
std::vector<TEV_BEAM_ENTITY*> PanelsAt(const TEV_NODE& node) {
  std::vector<TEV_BEAM_ENTITY*> found;
  if (!node.drawing) return found;
  for (int32_t handle : node.HandlesCopy(TEV_NODE_BEAMS)) {
    TEV_ENTITY* entity = node.drawing->GetEntityById(handle);
    if (IsPanelEntity(entity)) found.push_back(static_cast<TEV_BEAM_ENTITY*>(entity));
  }
  return found;
}

// A panel's chain from the first point of its first member to the second
// point of its last: the wall the vertical member stands for.
GeoSegment2 PanelChainLine(const TEV_BEAM_ENTITY& panel) {
  const TevChainEnds ends = TevMemberChainEnds(panel);
  return {{ends.first->X[0], ends.first->Y[0]}, {ends.last->X[1], ends.last->Y[1]}};
}

GeoPoint2 Middle(const GeoSegment2& line) { return {(line.p1.x + line.p2.x) / 2, (line.p1.y + line.p2.y) / 2}; }

// Where beams meeting without a column are analysed: the middle of the
// largest panel there, else the foot on the one beam or the mean crossing
// of every pair of centre lines.
GeoPoint2 BeamNodePoint(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node) {
  const GeoPoint2 plan{node.x, node.y};
  TEV_BEAM_ENTITY* largest = nullptr;
  double largestSize = -1;
  for (TEV_BEAM_ENTITY* panel : PanelsAt(node)) {
    // Size is the plan area of the panel; among equals the first in the node's order stays.
    const double size = TevEntitySpan(*panel) * panel->thickness;
    if (size > largestSize) largest = panel, largestSize = size;
  }
  if (largest) return Middle(TevMemberCentreLine(*largest));
  std::vector<GeoSegment2> lines;
  // Panels need no test further on: any panel found at the node has already settled the point
  // above. At most 151 lines are kept, which bounds the pair loop below.
  for (TEV_BEAM_ENTITY* beam : beams)
    if (!beam->IsPanel() && lines.size() < 151) lines.push_back(TevMemberCentreLine(*beam));
  // Without a single line there is nothing to project on, and the plan point itself serves.
  if (lines.empty()) return plan;
  if (lines.size() == 1) return Foot(lines[0], plan);
  GeoPoint2 sum{0, 0};
  int pairs = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    for (size_t j = i + 1; j < lines.size(); ++j) {
      const GeoSegment2& a = lines[i];
      const GeoSegment2& b = lines[j];
      const double adx = a.p2.x - a.p1.x, ady = a.p2.y - a.p1.y;
      const double bdx = b.p2.x - b.p1.x, bdy = b.p2.y - b.p1.y;
      // The cross product of the two directions. It is compared with the product of their lengths,
      // so the test for parallel lines does not depend on how long the beams are.
      const double det = adx * bdy - ady * bdx;
      GeoPoint2 p;
      if (std::fabs(det) <= 1e-12 * std::hypot(adx, ady) * std::hypot(bdx, bdy)) {
        // Parallel lines have no crossing, so the pair contributes the middle between the feet of
        // the plan point on both. For two beams in one line this is the foot itself.
        const GeoPoint2 fa = Foot(a, plan), fb = Foot(b, plan);
        p = {(fa.x + fb.x) / 2, (fa.y + fb.y) / 2};
      } else {
        // The crossing as a fraction along a: with a from (0,0) to (4,0) and b from (1,-1) to
        // (1,1), det is 8, t is 2 / 8 = 0.25 and the point is (1,0).
        const double t = ((b.p1.x - a.p1.x) * bdy - (b.p1.y - a.p1.y) * bdx) / det;
        p = {a.p1.x + t * adx, a.p1.y + t * ady};
      }
      sum.x += p.x, sum.y += p.y, ++pairs;
    }
  // At least two lines remain here, so pairs is never zero. Three beams give three crossings, each
  // weighing a third.
  return {sum.x / pairs, sum.y / pairs};
}

double ChainLength(TEV_ENTITY& beam) {
  GeoSegment2 axis;
  if (!TevChainAxis(beam, &axis)) return 0;
  return std::hypot(axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y);
}

// A beam that frames into a wall in its plane or spans less than three
// times its depth: its inertia is reduced (the principal angle of a
// wall-like column from the sections).
bool BeamFramesIntoWall(TEV_BEAM_ENTITY& beam, const TevFrameSections& sections, const TevStructSettings& settings) {
  // A beam with a console at either end keeps its full inertia, however short it is.
  if (beam.optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE)) return false;
  const double h = beam.height;
  const double lc = ChainLength(beam);
  // The small allowance keeps a span of exactly three depths out: with h = 0.5 a chain of 1.5 does
  // not count as short, one of 1.4 does.
  if (3 * h - 1e-7 * (1 + 3 * h) > lc) return true;
  const double tolerance = 1e-7 * (1 + std::fabs(beam.planAngle));
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = beam.GetNode(end);
    if (!node || !node->drawing) continue;
    for (int32_t handle : node->HandlesCopy(TEV_NODE_BEAMS)) {
      auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(node->drawing->GetEntityById(handle));
      // Only panels acting as walls count here; a column-like one does not stiffen the beam's end
      // in this sense.
      if (!panel || !panel->IsPanel() || TevPanelIsColumnLike(settings, *panel, TevChainAxisLength(*panel))) continue;
      if (std::fabs(panel->planAngle - beam.planAngle) <= tolerance) return true;
    }
    for (int32_t handle : node->HandlesCopy(TEV_NODE_COLUMNS)) {
      auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(node->drawing->GetEntityById(handle));
      if (!column) continue;
      if (TevColumnIsWallLike(settings, *column) && sections.columnPrincipalAngle) {
        // The direction compared with the beam lies at right angles to the principal angle, just
        // as AddPanel turns a wall panel's angle by 90 degrees from its plan angle. It is folded
        // before the comparison so that both angles are in the same range.
        double angle = sections.columnPrincipalAngle(*column) + 90;
        TevFoldAngle(&angle);
        if (std::fabs(angle - beam.planAngle) <= tolerance) return true;
      }
      break;  // the first column only
    }
  }
  return false;
}

// The local origin of the nodes' plan extents.
GeoPoint2 FloorOrigin(const TEV_FRAME_ANALYZER& model) {
  // Needs at least one node; BuildModel returns before this call when there is none.
  double x1 = model.nodes.front()->x, x2 = x1, y1 = model.nodes.front()->y, y2 = y1;
  for (const auto& node : model.nodes) {
    x1 = std::min(x1, node->x), x2 = std::max(x2, node->x);
    y1 = std::min(y1, node->y), y2 = std::max(y2, node->y);
  }
  return GeoLocalOrigin(x1, y1, x2, y2);
}

TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

// The build of one frame: the stories one after another, the state of the
// story at hand, and the entities' source indexes.
class Builder {
 public:
  explicit Builder(TevStoryFrame& frame) : frame_(frame), model_(frame.model) {}
  int BuildModel(const std::vector<TevStoryDrawing>& stories);

 private:
  bool Setting(TevSubRecord sub, size_t offset) const { return TevStructSubView(frame_.settings, sub).Flag(offset); }
  double UnitWeight() const { return Materials(frame_.settings).Double(TevMaterials::kConcreteUnitWeight); }
  int32_t Source(TEV_ENTITY& entity);
  void AddColumn(TEV_COLUMN_ENTITY& column, double x, double y, int storyIndex);
  // The vertical member of a panel's chain (called for its first member).
  void AddPanel(TEV_BEAM_ENTITY& panel, int storyIndex);
  TevFrameMember& AddBeam(TEV_BEAM_ENTITY& beam, int storyIndex);
  void AddBeamsAtColumn(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node, const TevFrameMember& column,
                        const TEV_COLUMN_ENTITY& entity, int storyIndex);
  void AddBeamsAtBeamNode(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node, int storyIndex);
  void SplitColumnsAtBeams(const std::vector<TevStoryDrawing>& stories);
  // Each member's concrete modulus, of the beam, panel or column concrete.
  void GiveModuli();

  TevStoryFrame& frame_;
  TEV_FRAME_ANALYZER& model_;
  // Index of each entity in the frame's entity list, so that an entity met again is not listed
  // twice.
  std::unordered_map<const TEV_ENTITY*, int32_t> sources_;
  // Elevation, level and height of the story being built. The Add functions read them, so
  // BuildModel sets all three before it adds anything of a story.
  double storyElevation_ = 0;
  int32_t storyLevel_ = 0;
  double storyHeight_ = 0;
};

// The position is taken before the entity is appended, so it is the index the entity is about to
// get. A wall panel's vertical member and its beam share one index this way.
int32_t Builder::Source(TEV_ENTITY& entity) {
  const auto [found, added] = sources_.try_emplace(&entity, static_cast<int32_t>(frame_.entities.size()));
  if (added) frame_.entities.push_back(&entity);
  return found->second;
}

// Runs after the columns are split, so that the parts get a modulus too. A panel's beam counts as
// a beam and takes the beam concrete; the panel concrete goes to the vertical members alone. A
// missing strength function counts as strength 0.
void Builder::GiveModuli() {
  const TevFrameSections& sections = frame_.sections;
  auto modulus = [](const std::function<double()>& strength) { return TevConcreteModulus(strength ? strength() : 0); };
  const double beam = modulus(sections.beamFck), panel = modulus(sections.panelFck);
  const double column = modulus(sections.columnFck);
  for (auto& member : model_.members)
    member->modulus = member->IsBeam() ? beam : member->subkind == TEV_FRAME_PANEL_COLUMN ? panel : column;
}

void Builder::AddColumn(TEV_COLUMN_ENTITY& column, double x, double y, int storyIndex) {
  const double height = column.GetHeight(storyHeight_);
  // A column's foot in the story above may be this same point. The node then changes from a foot
  // to a top and takes the lower story's level, which works because the upper story was built
  // first.
  TevFrameNode* top = model_.FindOrAddNode(x, y, storyElevation_ + column.elevation + height);
  if (column.optionFlags & TEV_OPT_UPPER_NODE_FREE) top->ownLateral = 1;
  top->kind = TEV_FRAME_NODE_TOP;
  top->level = storyLevel_;
  TevFrameMember* member = model_.FindOrAddMember(column.handle);
  member->kind = 1;
  member->subkind = TEV_FRAME_ORDINARY;
  member->storyIndex = storyIndex;

  const std::vector<GeoPoint2> outline = column.PlanPoints();
  const GeoPoint2 c = Centroid(outline);
  const TevFrameSections& sections = frame_.sections;
  const double angle = sections.columnPrincipalAngle ? sections.columnPrincipalAngle(column) : column.planAngle;
  if (sections.polygon) sections.polygon(outline, angle, &member->i1, &member->i2, &member->area);
  // The torsion constant of a square section: side 0.5 has area 0.25 and gets 0.141 * 0.0625 =
  // 0.0088. It uses the area just computed, so it has to follow the polygon call.
  if (Setting(TevStructSub::kColumn, TevColumnDesign::kFlag48)) member->torsion = 0.141 * member->area * member->area;
  // A tiny inertia rather than zero leaves the wall-like column almost no bending stiffness about
  // its second axis.
  if (TevColumnIsWallLike(frame_.settings, column) && Setting(TevStructSub::kMaterials, TevMaterials::kAnalysis292)) member->i2 = 1e-6;
  // The node stays at the plan point and carries the way to the section's centroid as an offset.
  // The foot gets the same offset below, which keeps the member's axis vertical.
  top->dx = c.x - x, top->dy = c.y - y;
  // For a vertical member this is the centroid in plan coordinates, whereas a beam's end vectors
  // are measured from the analysis point of its node.
  member->endI[0] = c.x, member->endI[1] = c.y;
  member->nodeJ = top->id;
  const double dx = top->dx, dy = top->dy;
  TevFrameNode* bottom = model_.FindOrAddNode(x, y, storyElevation_ + column.elevation);
  bottom->kind = TEV_FRAME_NODE_BASE;
  bottom->level = storyLevel_;
  bottom->dx = dx, bottom->dy = dy;
  member->nodeI = bottom->id;
  member->source = Source(column);
  member->length = height;
  member->weight = TevEntityNetArea(column) * UnitWeight();
  member->cosine = std::cos(angle * kDegree);
  member->sine = std::sin(angle * kDegree);
}

void Builder::AddPanel(TEV_BEAM_ENTITY& panel, int storyIndex) {
  // Cleared for column-like panels as well, so that values of an earlier build cannot stay behind.
  // The first four numbers take loads of kind 0, the last four those of the other kinds.
  for (int i = 0; i < 8; ++i) panel.fixedEnd[i] = 0;
  const double chain = TevChainAxisLength(panel);
  const bool columnLike = TevPanelIsColumnLike(frame_.settings, panel, chain);
  if (!columnLike) {
    // The point loads of the whole chain on one span fixed at both ends.
    std::vector<const TEV_ENTITY*> pieces;
    double length = 0;
    for (const TEV_ENTITY* m = &panel; m; m = TevNextMemberAt(1, m)) {
      if (!pieces.empty() && m == &panel) break;  // a closed ring of panels
      pieces.push_back(m);
      length += TevEntitySpan(*m);
    }
    double walked = 0;
    for (const TEV_ENTITY* m : pieces) {
      if (auto* piece = dynamic_cast<const TEV_BEAM_ENTITY*>(m))
        for (const TevPointLoad& load : piece->pointLoads) {
          // Positions are turned into distances from the start of the chain: after a first piece
          // of length 4, a load at 1 on the second piece, 3 long, acts at 5 on a span of 7.
          const double a = walked + load.position;
          // Loads off the chain are dropped, with 1e-7 allowed at either end for rounding; a chain
          // without length takes none.
          if (length <= 0 || a < -1e-7 || length - a < -1e-7) continue;
          // The list keeps a downward load with its sign turned.
          TevAddPointLoadFixedEnds(-load.value, a, length, panel.fixedEnd.data() + (load.kind == 0 ? 0 : 4));
        }
      walked += TevEntitySpan(*m);
    }
  }
  const GeoSegment2 line = PanelChainLine(panel);
  const GeoPoint2 mid = Middle(line);
  const TevFrameSections& sections = frame_.sections;
  // A wall panel's section is turned by 90 degrees from its plan direction; a column-like panel
  // takes its principal angle when the sections supply one, else its plan angle.
  double angle = panel.planAngle + 90;
  if (columnLike) angle = sections.panelPrincipalAngle ? sections.panelPrincipalAngle(panel, storyHeight_) : panel.planAngle;

  TevFrameNode* top = model_.FindOrAddNode(mid.x, mid.y, storyElevation_ + panel.elevation + panel.height);
  top->kind = TEV_FRAME_NODE_TOP;
  top->level = storyLevel_;
  // The added constant keeps this vertical member apart from the panel's beam, which AddBeam files
  // under the plain handle. Without it the two would be one member.
  TevFrameMember* member = model_.FindOrAddMember(panel.handle + TEV_FRAME_PANEL_KEY);
  member->kind = 1;
  member->subkind = TEV_FRAME_PANEL_COLUMN;
  member->storyIndex = storyIndex;
  const std::array<GeoPoint2, 4> band = TevThickLineBand(line.p1, line.p2, panel.thickness, panel.delta);
  const std::vector<GeoPoint2> outline(band.begin(), band.end());
  const GeoPoint2 c = Centroid(outline);
  if (sections.polygon) sections.polygon(outline, angle, &member->i1, &member->i2, &member->area);
  // A wall keeps next to no stiffness about its second axis, and this must come after the polygon
  // call, which writes i2.
  if (!columnLike) member->i2 = 1e-6;
  top->dx = c.x - mid.x, top->dy = c.y - mid.y;
  member->endI[0] = c.x, member->endI[1] = c.y;
  member->nodeJ = top->id;
  const double dx = top->dx, dy = top->dy;
  TevFrameNode* bottom = model_.FindOrAddNode(mid.x, mid.y, storyElevation_ + panel.elevation);
  bottom->kind = TEV_FRAME_NODE_BASE;
  bottom->level = storyLevel_;
  bottom->dx = dx, bottom->dy = dy;
  member->nodeI = bottom->id;
  member->source = Source(panel);
  member->length = panel.height;
  member->weight = chain * panel.thickness * panel.height * UnitWeight();
  member->topLoads[0] = member->topLoads[1] = 0;
  if (!columnLike) {
    // One total for each load group, taken by size without regard to sign: entries of 30 and -20
    // give 50. A column-like panel keeps the zeros set above.
    member->topLoads[0] = std::fabs(panel.fixedEnd[2]) + std::fabs(panel.fixedEnd[3]);
    member->topLoads[1] = std::fabs(panel.fixedEnd[6]) + std::fabs(panel.fixedEnd[7]);
  }
  member->cosine = std::cos(angle * kDegree);
  member->sine = std::sin(angle * kDegree);
}

TevFrameMember& Builder::AddBeam(TEV_BEAM_ENTITY& beam, int storyIndex) {
  // A beam is met at each of its two nodes and found again by its handle. Both visits write the
  // same values here, and the caller then fills in the one end that belongs to its node.
  TevFrameMember* member = model_.FindOrAddMember(beam.handle);
  member->kind = 0;
  member->subkind = beam.IsPanel() ? TEV_FRAME_PANEL_BEAM : TEV_FRAME_ORDINARY;
  member->elevation = beam.elevation;
  member->source = Source(beam);
  member->gammaI = beam.gammaI, member->gammaJ = beam.gammaJ;
  // A copy, so a panel's fixed-end values must already be written; BuildModel sees to that by
  // adding the panels first.
  for (int i = 0; i < 8; ++i) member->fixedEnds[i] = beam.fixedEnd[i];
  member->cosine = std::cos(beam.planAngle * kDegree);
  member->sine = std::sin(beam.planAngle * kDegree);
  member->storyIndex = storyIndex;
  return *member;
}

void Builder::AddBeamsAtColumn(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node,
                                          const TevFrameMember& column, const TEV_COLUMN_ENTITY& entity,
                                          int storyIndex) {
  TevFrameNode* r = model_.GetNode(column.nodeJ);
  // The beams join at the column's top unless that lies more than one level up: for a story at
  // level 2, tops at level 2 or 3 are used, while one at level 4 sends the beams to the foot.
  if (r->level > storyLevel_ + 1) r = model_.GetNode(column.nodeI);
  // A foot that carries beams is marked apart from a plain base. A top keeps its kind.
  if (r->kind == TEV_FRAME_NODE_BASE) r->kind = TEV_FRAME_NODE_COLUMN_FOOT;
  const std::vector<GeoPoint2> outline = entity.PlanPoints();
  std::vector<GeoSegment2> edges;
  // The modulo closes the outline, with the last edge running back to the first point.
  for (size_t i = 0; i < outline.size(); ++i) edges.push_back({outline[i], outline[(i + 1) % outline.size()]});
  const GeoPoint2 analysis = r->Analysis();
  for (TEV_BEAM_ENTITY* beam : beams) {
    TevFrameMember& member = AddBeam(*beam, storyIndex);
    GeoSegment2 line = TevMemberCentreLine(*beam);
    // The node at hand decides which end is filled; the other end is set when its own node is
    // visited, perhaps with a different kind of joint.
    if (beam->GetNode(0) == &node) {
      TevSnapMemberEndToOutline(edges.data(), static_cast<int>(edges.size()), &line, 0, analysis);
      member.nodeI = r->id;
      // The stiff stretch from the analysis point to where the beam begins: with the analysis
      // point at x = 2 and the snapped end at 2.25 it is 0.25 along x.
      member.endI[0] = line.p1.x - analysis.x, member.endI[1] = line.p1.y - analysis.y;
    } else {
      TevSnapMemberEndToOutline(edges.data(), static_cast<int>(edges.size()), &line, 1, analysis);
      member.nodeJ = r->id;
      member.endJ[0] = line.p2.x - analysis.x, member.endJ[1] = line.p2.y - analysis.y;
    }
  }
}

void Builder::AddBeamsAtBeamNode(const std::vector<TEV_BEAM_ENTITY*>& beams, const TEV_NODE& node,
                                            int storyIndex) {
  const GeoPoint2 p = BeamNodePoint(beams, node);
  // Such a node lies at the top of the story, whatever the elevations of the beams that meet
  // there.
  TevFrameNode* s = model_.FindOrAddNode(node.x, node.y, storyElevation_ + storyHeight_);
  s->kind = TEV_FRAME_NODE_BEAM;
  s->level = storyLevel_;
  // With this offset the analysis point of the node is p, from which the end vectors below are
  // measured.
  s->dx = p.x - node.x, s->dy = p.y - node.y;
  for (TEV_BEAM_ENTITY* beam : beams) {
    TevFrameMember& member = AddBeam(*beam, storyIndex);
    GeoSegment2 axis = TevMemberCentreLine(*beam);
    TevMemberAxis(*beam, &axis);
    const bool first = beam->GetNode(0) == &node;
    if (first) {
      member.nodeI = s->id;
      member.endI[0] = axis.p1.x - p.x, member.endI[1] = axis.p1.y - p.y;
    } else {
      member.nodeJ = s->id;
      member.endJ[0] = axis.p2.x - p.x, member.endJ[1] = axis.p2.y - p.y;
    }
    // Panels stay joined to the beam node, while an ordinary beam may be moved to a panel's top
    // below.
    if (beam->IsPanel()) continue;
    // An ordinary beam ends at the top of the panel nearest its direction.
    TEV_BEAM_ENTITY* nearest = nullptr;
    // Larger than any angle difference, so the first panel that qualifies is taken.
    double nearestDifference = 1.7e200;
    for (TEV_BEAM_ENTITY* panel : PanelsAt(node)) {
      // A panel with the same two end points, in the same order, lies along the beam itself and is
      // not taken as its support.
      if (GeoPointsEqual2({panel->X[0], panel->Y[0]}, {beam->X[0], beam->Y[0]}) &&
          GeoPointsEqual2({panel->X[1], panel->Y[1]}, {beam->X[1], beam->Y[1]}))
        continue;
      const double difference = TevAngleDifference(panel->planAngle, beam->planAngle);
      if (difference < nearestDifference) nearest = panel, nearestDifference = difference;
    }
    if (!nearest) continue;
    const GeoPoint2 mid = Middle(PanelChainLine(*nearest));
    // The point is computed as in AddPanel, so that the top made there is found with its offset
    // already set. This is another reason for adding the story's panels before its nodes.
    TevFrameNode* top = model_.FindOrAddNode(mid.x, mid.y, storyElevation_ + nearest->elevation + nearest->height);
    const GeoPoint2 end = first ? axis.p1 : axis.p2;
    double* vector = first ? member.endI : member.endJ;
    (first ? member.nodeI : member.nodeJ) = top->id;
    // Replaces the vector to the beam node by one from the panel top's analysis point: an end at x
    // = 5, a middle at 3 and an offset of 0.1 leave 1.9.
    vector[0] = end.x - mid.x - top->dx, vector[1] = end.y - mid.y - top->dy;
  }
}

int Builder::BuildModel(const std::vector<TevStoryDrawing>& stories) {
  frame_.stories = stories;
  const int32_t count = static_cast<int32_t>(stories.size());
  for (int32_t index = 0; index < count; ++index) {
    const TevStoryDrawing& entry = stories[index];
    // A story left out here still uses up its level, because levels come from the position in the
    // list.
    if (!entry.drawing || !entry.story) continue;
    storyElevation_ = entry.story->Elevation();
    storyHeight_ = entry.story->Height();
    // The first story of the list is the highest: three stories get levels 3, 2 and 1.
    // TevFillStoryLoads numbers its floors by the same rule, and the two must stay in step.
    storyLevel_ = count - index;
    TevList* entities = entry.drawing->Entities();
    for (TevListNode* item = entities ? entities->head : nullptr; item; item = item->next) {
      auto* entity = static_cast<TEV_ENTITY*>(item->item);
      // One vertical member stands for a whole chain of panels, so only the chain's first member
      // makes one.
      if (IsPanelEntity(entity) && TevChainFirst(entity) == entity)
        AddPanel(*static_cast<TEV_BEAM_ENTITY*>(entity), index);
    }
    TevList* list = entry.drawing->Nodes();
    for (TevListNode* item = list ? list->head : nullptr; item; item = item->next) {
      auto* node = static_cast<TEV_NODE*>(item->item);
      if (!node) continue;
      TEV_COLUMN_ENTITY* column = FirstColumn(*node);
      // Added before the beams, which need its top node to join.
      if (column) AddColumn(*column, node->x, node->y, index);
      const std::vector<TEV_BEAM_ENTITY*> beams = BeamLike(frame_.settings, *node);
      if (beams.empty()) continue;
      if (column) {
        // Finds the member AddColumn has just made for this handle.
        AddBeamsAtColumn(beams, *node, *model_.FindOrAddMember(column->handle), *column, index);
        continue;
      }
      // With no column in this story, the beams may join one that stands on the point from above.
      // The levels asked for are higher than the present one and already built, as the stories run
      // downwards.
      TevFrameNode* p = model_.FindNodeAtLevel(storyLevel_ + 1, TEV_FRAME_NODE_BASE, node->x, node->y);
      TevFrameNode* q = model_.FindNodeAtLevel(storyLevel_ + 2, TEV_FRAME_NODE_TOP, node->x, node->y);
      TevFrameMember* above = p && q ? model_.FindMember(p->id, q->id) : nullptr;
      auto* aboveColumn = above ? dynamic_cast<TEV_COLUMN_ENTITY*>(frame_.Entity(*above)) : nullptr;
      if (aboveColumn)
        AddBeamsAtColumn(beams, *node, *above, *aboveColumn, index);
      else
        AddBeamsAtBeamNode(beams, *node, index);
    }
  }
  // Zero tells the caller that there is nothing to analyse; the floor origin below could not be
  // formed without a node.
  if (model_.nodes.empty()) return 0;
  model_.floorOrigin = FloorOrigin(model_);
  // Splitting adds nodes and members, so it has to come before the model is finished and before
  // the moduli are handed out.
  SplitColumnsAtBeams(stories);
  model_.FinishModel();
  GiveModuli();
  return 1;
}

void Builder::SplitColumnsAtBeams(const std::vector<TevStoryDrawing>& stories) {
  // Taken before any split, so the loop does not run on into column parts added on the way.
  const size_t beamCount = model_.members.size();
  for (size_t b = 0; b < beamCount; ++b) {
    TevFrameMember* beamMember = model_.members[b].get();
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(frame_.Entity(*beamMember));
    if (!beamMember->IsBeam() || !beam || beamMember->storyIndex < 0) continue;
    TEV_COLUMN_ENTITY* ends[2] = {nullptr, nullptr};
    bool level = true;
    for (int end = 0; end < 2; ++end) {
      TEV_NODE* node = beam->GetNode(end);
      ends[end] = node ? FirstColumn(*node) : nullptr;
      // One end off its column's upper level is enough for both ends to be looked up again below.
      if (ends[end] && !NearLevel(beam->elevation, ends[end]->upperElevation)) level = false;
    }
    if (level) continue;
    const TevStory* story = stories[beamMember->storyIndex].story;
    // A beam's elevation counts from the top of its story: with the story at 3, its height 3 and
    // the beam at -1.2, z is 4.8.
    const double z = beam->elevation + story->Elevation() + story->Height();
    for (int end = 0; end < 2; ++end) {
      if (!ends[end]) continue;
      TevFrameNode* found = nullptr;
      for (size_t m = 0; m < model_.members.size() && !found; ++m) {
        TevFrameMember* part = model_.members[m].get();
        // A column already split may have several members under its handle, so the search goes
        // over the members rather than stopping at the first match by key.
        if (part->key != ends[end]->handle || part->IsBeam()) continue;
        TevFrameNode* ni = model_.GetNode(part->nodeI);
        TevFrameNode* nj = model_.GetNode(part->nodeJ);
        // An existing node at the beam's level is used as it is, so two beams meeting a column at
        // the same level share one joint. A split is made only when z lies strictly between the
        // ends, and the new part's lower node is then the joint.
        if (NearLevel(nj->z, z)) found = nj;
        else if (NearLevel(ni->z, z)) found = ni;
        else if (ni->z < z - 1e-7 * (1 + std::fabs(z)) && nj->z > z + 1e-7 * (1 + std::fabs(z)))
          found = model_.GetNode(model_.SplitMember(*part, z)->nodeI);
      }
      // The beam's level is not within the column, and this end keeps the node it had.
      if (!found) continue;
      // The member list may have grown: reach the beam again by index.
      beamMember = model_.members[b].get();
      (end == 0 ? beamMember->nodeI : beamMember->nodeJ) = found->id;
    }
  }
}

}  // namespace

TevStoryFrame::TevStoryFrame(uint8_t storyLastOrder, TevFrameSections frameSections,
                             const TevStructSettings& structSettings)
    : sections(std::move(frameSections)),
      settings(structSettings),
      model(storyLastOrder, Materials(structSettings).Flag(TevMaterials::kAnalysisFlag265)) {}

// Null for a member without a source index; callers cast the result and have to test it.
TEV_ENTITY* TevStoryFrame::Entity(const TevFrameMember& member) const {
  const bool built = member.source >= 0 && member.source < static_cast<int32_t>(entities.size());
  return built ? entities[member.source] : nullptr;
}

// Null when the member belongs to no story of the list, and also possible for an entry that has no
// story.
TevStory* TevStoryFrame::StoryOf(const TevFrameMember& member) const {
  return member.storyIndex >= 0 && member.storyIndex < static_cast<int32_t>(stories.size())
             ? stories[member.storyIndex].story
             : nullptr;
}

int TevBuildFrameModel(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories) {
  return Builder(frame).BuildModel(stories);
}

void TevPrepareBeamSections(TevStoryFrame& frame) {
  const TevFrameSections& sections = frame.sections;
  const bool torsion = TevStructSubView(frame.settings, TevStructSub::kBeam).Flag(TevBeamDesign::kFlag76);
  for (auto& member : frame.model.members) {
    if (!member->IsBeam()) continue;
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(frame.Entity(*member));
    // Measuring comes first because the section call below uses the member's length. A beam that
    // cannot be measured keeps its section values as they are.
    if (!beam || !frame.model.MeasureBeam(*member)) continue;
    // A panel's beam counts with half the wall's thickness: a wall of 0.30 enters as 0.15.
    const double width = beam->IsPanel() ? beam->thickness / 2 : beam->thickness;
    const double h = beam->height;
    member->i2 = 0;
    if (sections.beam) sections.beam(*beam, width, member->length, h, &member->i1, &member->area);
    if (torsion) member->torsion = 0.141 * member->area * member->area;
    if (BeamFramesIntoWall(*beam, sections, frame.settings)) {
      const double lc = ChainLength(*beam);
      // The reduction for deep beams and beams in line with a wall: with h = 1 and lc = 2 the
      // divisor is 1 + 3 * 0.25 = 1.75, which leaves 0.2 / 1.75, about 11 percent of the inertia.
      member->i1 = 0.2 * member->i1 / (1 + 3 * (h / lc) * (h / lc));
    }
  }
}

// False only when the stories gave no node at all. The beam sections are prepared after the build
// because splitting may have moved beam ends.
bool TevPrepareFrameModel(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories) {
  if (!TevBuildFrameModel(frame, stories)) return false;
  TevPrepareBeamSections(frame);
  return true;
}

void TevFillStoryLoads(TevStoryFrame& frame) {
  namespace P = TevStoryParameter;
  const TevByteView materials = Materials(frame.settings);
  const int32_t count = static_cast<int32_t>(frame.stories.size());
  const double ao = TevSeismicZoneCoefficient(materials.Int(TevMaterials::kSeismicZone));
  const double importance = materials.Double(TevMaterials::kQuake176);
  const int32_t limit = materials.Int(TevMaterials::kEquivalentLoadStoryLimit);
  // Emptied first so that filling the same frame again does not double its floors.
  frame.model.floorLoads.clear();
  for (int32_t index = 0; index < count; ++index) {
    const TevStory* story = frame.stories[index].story;
    if (!story) continue;
    TevFrameFloorLoads floor;
    floor.level = count - index;
    const double* p = story->parameters;
    // The accidental eccentricity is 5 percent of the floor's extent: a floor from x = 0 to 20 has
    // ex = 1.
    const double ex = 0.05 * (p[P::kLargestX] - p[P::kSmallestX]);
    const double ey = 0.05 * (p[P::kLargestY] - p[P::kSmallestY]);
    // The moments are taken about the point the floors turn about.
    const GeoPoint2 o = frame.model.floorOrigin;
    const double xc = p[P::kCentreX] - o.x, yc = p[P::kCentreY] - o.y;
    const double fx = story->EarthquakeForceX(), fy = story->EarthquakeForceY();
    // The equivalent static load applies up to the story limit and is zero above it. With ao =
    // 0.4, importance 1 and a weight of 300 it is 0.4 * 300 * 2 / 3 = 80.
    const double b = story->Number() > limit ? 0 : ao * importance * story->Weight() * 2.0 / 3.0;
    // X cases: the floor moment of a force along x at y = yc ± ey; Y cases
    // at x = xc ± ex.
    auto along = [&floor](int column, double f, bool inX, double arm) {
      // Load cases are numbered from 1 and stored from 0. A force along x at distance y turns the
      // floor by -y f, one along y at distance x by x f: fx = 100 with yc = 4 and ey = 0.5 gives
      // -450 in case 1 and -350 in case 2.
      floor.x[column - 1] = inX ? f : 0;
      floor.y[column - 1] = inX ? 0 : f;
      floor.rotation[column - 1] = inX ? -arm * f : arm * f;
    };
    along(1, fx, true, yc + ey), along(2, fx, true, yc - ey);
    along(3, fy, false, xc + ex), along(4, fy, false, xc - ex);
    along(7, p[P::kWindX], true, yc + ey), along(8, p[P::kWindX], true, yc - ey);
    along(9, p[P::kWindY], false, xc + ex), along(10, p[P::kWindY], false, xc - ex);
    // Earth pressure has its own arms and no added eccentricity. The first two cases act along x
    // and the last two along y, so the origin's y or x is taken off the arm to match.
    for (int k = 0; k < 4; ++k)
      along(11 + k, p[P::kEarthPressure + k], k < 2, p[P::kEarthPressureArm + k] - (k < 2 ? o.y : o.x));
    along(15, b, true, yc + ey), along(16, b, true, yc - ey);
    along(17, b, false, xc + ex), along(18, b, false, xc - ex);
    frame.model.floorLoads.push_back(floor);
  }
}

// The loads come after the build because their moments are taken about the floor origin it sets.
bool TevBuildAndAssembleFrame(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories) {
  if (!TevPrepareFrameModel(frame, stories)) return false;
  TevFillStoryLoads(frame);
  return frame.model.Assemble();
}

TevBandResult TevSolveFrame(TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories) {
  TevBandResult result;
  // Set at once, so that a frame that could not be built or assembled comes back as not ok. The
  // caller tells the reasons apart by the model's equation count.
  result.ok = false;
  if (!TevBuildAndAssembleFrame(frame, stories)) return result;
  return frame.model.SolveBanded();
}

void TevComputeBeamFixedEndForces(const std::vector<TevStoryDrawing>& stories, const TevFrameSections& sections,
                                  const TevStructSettings& settings) {
  // This frame serves only to find the beams; the results are written to the beam entities. Its
  // build also rewrites the panels' fixed-end values.
  TevStoryFrame frame(0, sections, settings);
  if (!TevPrepareFrameModel(frame, stories)) return;
  const bool wallLoads = TevWallLoadsGivenOnBeams(settings);
  for (auto& member : frame.model.members) {
    // Panels are passed over in both their forms, since AddPanel has already given them their
    // values.
    if (member->kind != 0 || member->subkind != TEV_FRAME_ORDINARY) continue;
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(frame.Entity(*member));
    GeoSegment2 axis;
    if (!beam || !beam->GetSegment(&axis)) continue;
    const double length = std::hypot(axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y);
    // The load functions add to what is there, so a second run without this would double the
    // forces.
    for (int i = 0; i < 8; ++i) beam->fixedEnd[i] = 0;
    // Such a beam keeps zeros; the division by the length below would fail for it.
    if (length <= 0) continue;
    for (const TevPointLoad& load : beam->pointLoads) {
      const double a = load.position;
      if (a < -1e-7 || length - a < -1e-7) continue;
      // The list keeps a downward load with its sign turned.
      TevAddPointLoadFixedEnds(-load.value, a, length, beam->fixedEnd.data() + (load.kind == 0 ? 0 : 4));
    }
    // The beam's own weight spread over its span: 18 over a length of 6 is 3, and a wall load of
    // 500 adds 0.5 when the settings give wall loads on beams. It goes into the first four values,
    // together with the point loads of kind 0.
    double w = TevEntityWeight(settings, *beam) / length;
    if (wallLoads) w += beam->wallLoad * 0.001;
    TevAddUniformLoadFixedEnds(w, length, beam->fixedEnd.data());
  }
}

bool TevCondenseStoryStiffness(const std::vector<TevStoryDrawing>& stories, const TevFrameSections& sections,
                               const TevStructSettings& settings, int32_t n, std::unique_ptr<TEV_MATRIX>* kx,
                               std::unique_ptr<TEV_MATRIX>* ky) {
  // Order 1 numbers the floors' equations last, as the condensation needs; the other frames built
  // here use order 0.
  TevStoryFrame frame(1, sections, settings);
  return TevPrepareFrameModel(frame, stories) && frame.model.CondenseStoryStiffness(n, kx, ky);
}
