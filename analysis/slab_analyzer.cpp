/*
 * Bends one slab as a plate of equal square elements and passes the result on. Prepare turns the
 * supports into equation numbers and fills the shared element matrix, load factors, element
 * origins and area loads; SolvePrepared assembles and solves from that state, so it must come
 * second. The solved displacements are then read back element by element. The load stage turns
 * them into nodal reactions on the slab's members, while the other runs turn them into factored
 * corner moments, handed to a view or sampled onto the reinforcement strips. A matrix column is a
 * load case: 1 dead, 2 live.
 */
#include "analysis/slab_analyzer.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_context.h"
#include "analysis/band_solver.h"
#include "analysis/matrix.h"
#include "analysis/slab_force_view.h"
#include "analysis/slab_mesh.h"
#include "analysis/slab_strip_neighbours.h"
#include "analysis/support_distance.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "elements/slab_entity.h"
#include "model/analysis_abort.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/story.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"

namespace slab_analyzer {


// One entry of a table: (c0 + c1 ν) a^p.
struct Coef {
  // Example for {162, -12, -2} with a = 0.5 and ν = 0.2: (162 - 2.4) x 0.5^-2 = 159.6 x 4 = 638.4.
  // In the stiffness table the power follows the freedoms paired: -2 for two deflections, -1 for a
  // deflection with a rotation, 0 for two rotations.
  double c0, c1;
  int p;
};

// The element stiffness of the square element, upper triangle by rows,
// before the factor E t³ / (180 (1 − ν²)).
constexpr Coef kStiffness[78] = {
    // row 1
    {162, -12, -2}, {33, 12, -1}, {-33, -12, -1}, {-72, 12, -2}, {33, -3, -1}, {-12, 12, -1},
    {-18, -12, -2}, {12, 3, -1}, {-12, -3, -1}, {-72, 12, -2}, {12, -12, -1}, {-33, 3, -1},
    // row 2
    {24, -4, 0}, {0, -15, 0}, {-33, 3, -1}, {9, 1, 0}, {0, 0, 0}, {-12, -3, -1}, {6, -1, 0}, {0, 0, 0},
    {12, -12, -1}, {6, 4, 0}, {0, 0, 0},
    // row 3
    {24, -4, 0}, {-12, 12, -1}, {0, 0, 0}, {6, 4, 0}, {12, 3, -1}, {0, 0, 0}, {6, -1, 0}, {33, -3, -1},
    {0, 0, 0}, {9, 1, 0},
    // row 4
    {162, -12, -2}, {-33, -12, -1}, {-33, -12, -1}, {-72, 12, -2}, {-12, 12, -1}, {-33, 3, -1},
    {-18, -12, -2}, {-12, -3, -1}, {-12, -3, -1},
    // row 5
    {24, -4, 0}, {0, 15, 0}, {-12, 12, -1}, {6, 4, 0}, {0, 0, 0}, {12, 3, -1}, {6, -1, 0}, {0, 0, 0},
    // row 6
    {24, -4, 0}, {33, -3, -1}, {0, 0, 0}, {9, 1, 0}, {12, 3, -1}, {0, 0, 0}, {6, -1, 0},
    // row 7
    {162, -12, -2}, {-33, -12, -1}, {33, 12, -1}, {-72, 12, -2}, {-33, 3, -1}, {12, -12, -1},
    // row 8
    {24, -4, 0}, {0, -15, 0}, {33, -3, -1}, {9, 1, 0}, {0, 0, 0},
    // row 9
    {24, -4, 0}, {12, -12, -1}, {0, 0, 0}, {6, 4, 0},
    // row 10
    {162, -12, -2}, {33, 12, -1}, {33, 12, -1},
    // row 11
    {24, -4, 0}, {0, 15, 0},
    // row 12
    {24, -4, 0},
};

// Corner moments from the element displacements, times D / a²: Mx and My
// at the origin, right, upper-right and upper corners.
constexpr Coef kMoments[8][12] = {
    {{6, 6, 0}, {4, 0, 1}, {0, -4, 1}, {-6, 0, 0}, {2, 0, 1}, {}, {}, {}, {}, {0, -6, 0}, {}, {0, -2, 1}},
    {{6, 6, 0}, {0, 4, 1}, {-4, 0, 1}, {0, -6, 0}, {0, 2, 1}, {}, {}, {}, {}, {-6, 0, 0}, {}, {-2, 0, 1}},
    {{-6, 0, 0}, {-2, 0, 1}, {}, {6, 6, 0}, {-4, 0, 1}, {0, -4, 1}, {0, -6, 0}, {}, {0, -2, 1}, {}, {}, {}},
    {{0, -6, 0}, {0, -2, 1}, {}, {6, 6, 0}, {0, -4, 1}, {-4, 0, 1}, {-6, 0, 0}, {}, {-2, 0, 1}, {}, {}, {}},
    {{}, {}, {}, {0, -6, 0}, {}, {0, 2, 1}, {6, 6, 0}, {-4, 0, 1}, {0, 4, 1}, {-6, 0, 0}, {-2, 0, 1}, {}},
    {{}, {}, {}, {-6, 0, 0}, {}, {2, 0, 1}, {6, 6, 0}, {0, -4, 1}, {4, 0, 1}, {0, -6, 0}, {0, -2, 1}, {}},
    {{0, -6, 0}, {}, {0, 2, 1}, {}, {}, {}, {-6, 0, 0}, {2, 0, 1}, {}, {6, 6, 0}, {4, 0, 1}, {0, 4, 1}},
    {{-6, 0, 0}, {}, {2, 0, 1}, {}, {}, {}, {0, -6, 0}, {0, 2, 1}, {}, {6, 6, 0}, {0, 4, 1}, {4, 0, 1}},
};

// An empty table entry has both coefficients and the power zero, so it yields 0 x a^0 = 0 and
// drops out of the sums.
double Value(const Coef& c, double a, double nu) { return (c.c0 + c.c1 * nu) * std::pow(a, c.p); }

// The bracket is in kgf/cm² and the factor 10 turns it into t/m². For fck = 250 it is 10270 x
// 15.81 + 140000, about 302400, so E is about 3.02 million t/m². A negative fck counts as zero,
// which keeps the square root defined.
double SlabModulus(double fck) { return (10270 * std::sqrt(std::max(fck, 0.0)) + 140000) * 10; }

// The length of the line load's segment inside the element's square: the
// spread of its crossings with the four edges along the dominant axis.
double LineLengthInElement(const GeoSegment2& load, double x, double y, double a) {
  // Corners run round the square, so edge e joins corner e to the next one and the modulo closes
  // the last edge back to the first corner.
  const GeoPoint2 c[4] = {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}};
  std::vector<GeoPoint2> hits;
  for (int e = 0; e < 4; ++e) {
    GeoPoint2 p;
    if (GeoCrossSegments(load, {c[e], c[(e + 1) % 4]}, &p)) hits.push_back(p);
  }
  if (hits.size() < 2) return 0;
  const bool alongX = std::fabs(load.p2.x - load.p1.x) >= std::fabs(load.p2.y - load.p1.y);
  // Only the two extreme crossings count, so a load through a corner that meets two edges at the
  // same point does not disturb the length. Sorting along the dominant axis keeps the order
  // meaningful for a load parallel to x or y.
  std::sort(hits.begin(), hits.end(),
            [alongX](const GeoPoint2& p, const GeoPoint2& q) { return alongX ? p.x < q.x : p.y < q.y; });
  return GeoDistance2(hits.front(), hits.back());
}

}  // namespace slab_analyzer

using namespace slab_analyzer;

TEV_ENTITY* TevNearestSlabSupport(TEV_SLAB_ENTITY& slab, const GeoPoint2& at) {
  const GeoPoint2 origin = TevSlabOrigin(slab);
  TEV_ENTITY* best = nullptr;
  double bestDistance = 1.7e200;
  auto offer = [&](TEV_ENTITY* candidate) {
    if (!candidate) return;
    const double d = TevSupportDistance(*candidate, at, origin);
    // A later candidate must be nearer by more than the tolerance, so ties go to the one offered
    // first. A parent therefore wins over the column at its end when both are equally near, and a
    // hole, offered last, loses ties to both.
    if (d < bestDistance - GeoTol(bestDistance)) best = candidate, bestDistance = d;
  };
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    TEV_ENTITY* parent = slab.GetParent(i);
    if (!parent) continue;
    offer(parent);
    // Columns are looked up by handle in the parent's drawing, so a parent without one is offered
    // alone.
    for (int n = 0; n < 2 && parent->drawing; ++n) {
      const TEV_NODE* end = parent->GetNode(n);
      if (!end) continue;
      const std::vector<int32_t> columns = end->HandlesCopy(TEV_NODE_COLUMNS);
      if (!columns.empty()) offer(parent->drawing->GetEntityById(columns.front()));
    }
  }
  for (int i = 0; i < static_cast<int>(slab.children.size()); ++i) {
    TEV_ENTITY* child = slab.GetChild(i);
    if (child && child->typeCode == TEV_TYPE_SLAB_HOLE) offer(child);
  }
  return best;
}

// Row and column count from 1, and the swap uses the matrix's symmetry because only the upper
// triangle is tabulated. Example: (4, 3) becomes (3, 4); rows 1 and 2 hold 12 + 11 = 23 entries,
// plus 4 - 3 gives index 24, the entry {-12, 12, -1}.
double TEV_SLAB_ANALYZER::Stiffness(int row, int column, double a, double et3, double nu) {
  if (row > column) std::swap(row, column);
  // Row r starts after the rows above it: 12 + 11 + ... entries.
  int index = 0;
  for (int r = 1; r < row; ++r) index += 13 - r;
  index += column - row;
  return et3 / (180 * (1 - nu * nu)) * Value(kStiffness[index], a, nu);
}

// The element side and the slab thickness are copied here, so later changes to either are not seen
// by this analyzer. The mesh and the settings are held by reference and must outlive it. A mesh
// without a slab is accepted at this point and turned down by Prepare.
TEV_SLAB_ANALYZER::TEV_SLAB_ANALYZER(const TevStructSettings& settings, TEV_SLAB_MESH& mesh, bool restraint, double fck,
                                     TevBandProgress* progress)
    : settings_(settings),
      mesh_(mesh),
      slab_(mesh.slab),
      a_(mesh.a),
      e_(SlabModulus(fck)),
      t_(mesh.slab ? mesh.slab->thickness : 0),
      restraint_(restraint),
      progress_(progress) {}

// Defined here because the header only declares TEV_MATRIX, and the unique_ptr needs the complete
// type to delete it.
TEV_SLAB_ANALYZER::~TEV_SLAB_ANALYZER() = default;

// The order of the tests decides the result: interior nodes are free without any search, then free
// edges, then the restraint flag, and only after that the kind of member. Moving the restraint
// test up would clamp the edges of holes.
int TEV_SLAB_ANALYZER::NodeSupportCode(const TevSlabMeshNode& node, TEV_ENTITY** support) const {
  if (support) *support = nullptr;
  if (!TEV_SLAB_MESH::IsBoundaryNode(node)) return TEV_SLAB_NODE_FREE;
  TEV_ENTITY* best = TevNearestSlabSupport(*slab_, {node.x, node.y});
  if (support) *support = best;
  // Nothing carries the node: pinned, so the plate still stands on its edge.
  if (!best) return restraint_ ? TEV_SLAB_NODE_FIXED : TEV_SLAB_NODE_PINNED;
  const int type = best->typeCode;
  if (type == TEV_TYPE_SLAB_HOLE || type == TEV_TYPE_BEAM_SLAB_EDGE || type == TEV_TYPE_RAFT_EDGE)
    return TEV_SLAB_NODE_FREE;
  if (restraint_) return TEV_SLAB_NODE_FIXED;
  if (type == TEV_TYPE_COLUMN) return TEV_SLAB_NODE_FIXED;
  // Reached only without restraint. A nearest support that is neither beam nor foundation holds
  // nothing here, so the node stays free.
  if (type != TEV_TYPE_BEAM && type != TEV_TYPE_FOUNDATION) return TEV_SLAB_NODE_FREE;
  // An edge member is a clamp where a strip of kind 2 ends on it or where
  // it carries a neighbour slab at this slab's level.
  for (const TevSlabRebarLine& strip : slab_->rebarLines)
    if (strip.Kind() == 2 &&
        (TevStripSupportAtStart(*slab_, strip) == best || TevStripSupportAtEnd(*slab_, strip) == best))
      return TEV_SLAB_NODE_FIXED;
  for (int i = 0; i < static_cast<int>(best->children.size()); ++i) {
    TEV_ENTITY* child = best->GetChild(i);
    if (child && child != slab_ && child->typeCode == TEV_TYPE_SLAB &&
        std::fabs(child->elevation - slab_->elevation) <= GeoTol(slab_->elevation))
      return TEV_SLAB_NODE_FIXED;
  }
  return TEV_SLAB_NODE_PINNED;
}

// Equation 0 marks a held freedom; real numbers start at 1 and follow the mesh's node order, which
// therefore sets the band width. Example without restraint: a fixed, a pinned and a free node in
// that order get (0,0,0), (0,1,2) and (3,4,5). With restraint a free node gets its deflection
// only.
void TEV_SLAB_ANALYZER::NumberEquations() {
  int32_t next = 0;
  unsupportedNodes_ = 0;
  for (TevSlabMeshNode& node : mesh_.nodes) {
    TEV_ENTITY* support = nullptr;
    const int code = NodeSupportCode(node, &support);
    // The boundary test is needed as well, because the support comes back null for interior nodes
    // too.
    if (TEV_SLAB_MESH::IsBoundaryNode(node) && !support) ++unsupportedNodes_;
    int32_t* e = node.equations;
    e[0] = e[1] = e[2] = 0;
    if (code == TEV_SLAB_NODE_PINNED) {
      e[1] = ++next;
      e[2] = ++next;
    } else if (code == TEV_SLAB_NODE_FREE) {
      e[0] = ++next;
      if (!restraint_) {
        e[1] = ++next;
        e[2] = ++next;
      }
    }
  }
  equations_ = next;
}

// The order, three freedoms per corner in mesh corner order, must match the rows of the stiffness
// and moment tables and of the load factors.
void TEV_SLAB_ANALYZER::ElementFreedoms(int32_t origin, int32_t freedoms[12]) const {
  int32_t corners[4];
  mesh_.ElementCorners(origin, corners);
  for (int c = 0; c < 4; ++c)
    for (int f = 0; f < 3; ++f) freedoms[3 * c + f] = mesh_.nodes[corners[c]].equations[f];
}

// Also refills the element origins that assembly, reactions and moments walk later. The half band
// counts the diagonal: if the widest element spans equations 4 to 21, it is 21 - 4 + 1 = 18.
bool TEV_SLAB_ANALYZER::ComputeHalfBand() {
  origins_ = mesh_.ElementOrigins();
  int32_t widest = 0;
  for (int32_t origin : origins_) {
    int32_t f[12];
    ElementFreedoms(origin, f);
    int32_t low = INT32_MAX, high = 0;
    for (int32_t e : f)
      if (e != 0) low = std::min(low, e), high = std::max(high, e);
    // An element with every freedom held leaves high at 0 and low at INT32_MAX, so it must not
    // enter the difference.
    if (high > 0) widest = std::max(widest, high - low);
  }
  if (widest < 1 || equations_ < 2) return false;
  halfBand_ = widest + 1;
  return true;
}

// Returns the whole load on the element in tonnes, not a pressure: its share of the area load plus
// the entities lying on it. Assembly and the reactions both call it, so they see the same load and
// the two stay in balance.
double TEV_SLAB_ANALYZER::ElementLoad(int32_t origin, int loadCase) const {
  const TevSlabMeshNode& o = mesh_.nodes[origin];
  const double x = o.x, y = o.y;
  double p = loadCase == 1 ? elementDead_ : elementLive_;
  for (const TEV_LOAD_ENTITY* load : loads_) {
    const double value = 0.001 * (loadCase == 1 ? load->g : load->q);
    if (!load->IsLine()) {
      // A point on a shared edge belongs to the element above or right of
      // it; the edges' tolerances are those of the mesh's local origin.
      const double px = load->X[0] - mesh_.origin.x, py = load->Y[0] - mesh_.origin.y;
      const double lx = x - mesh_.origin.x, ly = y - mesh_.origin.y;
      if (px >= lx - GeoTol(lx) && px < lx + a_ - GeoTol(lx + a_) && py >= ly - GeoTol(ly) &&
          py < ly + a_ - GeoTol(ly + a_))
        p += value;
    } else if (load->PointCount() >= 2) {
      // A line load is an intensity per metre, so its length inside the element makes it a weight:
      // 500 kg/m over 0.5 m adds 0.25 t.
      p += value * LineLengthInElement({{load->X[0], load->Y[0]}, {load->X[1], load->Y[1]}}, x, y, a_);
    }
  }
  return p;
}

void TEV_SLAB_ANALYZER::Assemble(TEV_MATRIX& band, TEV_MATRIX& loads) {
  for (int32_t origin : origins_) {
    int32_t f[12];
    ElementFreedoms(origin, f);
    for (int c = 1; c <= 2; ++c) {
      const double p = ElementLoad(origin, c);
      for (int i = 0; i < 12; ++i)
        if (f[i] != 0) *loads.At(f[i], c) += p * loadFactors_[i];
    }
    for (int i = 0; i < 12; ++i) {
      if (f[i] == 0) continue;
      // Band storage keeps the upper triangle only: the row is the equation and the column its
      // distance from the diagonal plus one. Equations 5 and 9 meet at (5, 5), and a diagonal term
      // sits in column 1. Since f[i] is at least 1 here, the comparison also leaves out held
      // freedoms, whose number is 0.
      for (int j = 0; j < 12; ++j)
        if (f[j] >= f[i]) *band.At(f[i], f[j] - f[i] + 1) += k_[i][j];
    }
  }
}

// Old results and failure flags go first, so a run that stops early leaves nothing from the one
// before. The order below matters: equations must be numbered before the half band is measured,
// and the half band fills the origins that the load share divides by.
bool TEV_SLAB_ANALYZER::Prepare() {
  displacements_.reset();
  moments_.clear();
  meshFailed_ = unfinite_ = false;
  if (!slab_ || !(a_ > 0)) return false;
  const double et3 = e_ * t_ * t_ * t_;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) k_[i][j] = Stiffness(i + 1, j + 1, a_, et3, nu_);
  // The nodal loads equal to a uniform load: a quarter of the total on each deflection and total x
  // a / 24 on each rotation, with signs mirrored from corner to corner. With 4 t and a = 0.5 each
  // corner takes 1 t and rotation terms of ±0.083 t·m.
  const double q = a_ / 24;
  loadFactors_ = {0.25, q, -q, 0.25, -q, -q, 0.25, -q, q, 0.25, q, q};
  // The story's loads, gathered once for every element.
  loads_.clear();
  if (storyLoads_)
    loads_ = *storyLoads_;
  else if (slab_->drawing)
    loads_ = TevPlacedLoads(*slab_->drawing);
  NumberEquations();
  if (!ComputeHalfBand()) return false;
  // The meshed area carries the slab's whole load.
  slab_->ComputeArea();
  // The share is the slab area divided by the number of elements. A slab of 20.6 m² meshed by 80
  // elements of side 0.5 covers only 20 m², so each element carries 0.2575 m² instead of 0.25. The
  // area cannot be zero here, since the half band check needs at least one element.
  const double meshArea = static_cast<double>(origins_.size()) * a_ * a_;
  const double share = slab_->area * a_ * a_ / meshArea;
  elementDead_ = 0.001 * slab_->deadLoad * share;
  elementLive_ = 0.001 * slab_->liveLoad * share;
  return true;
}

// Needs a successful Prepare. The solver leaves the displacements in the load matrix, which is why
// that matrix is kept as the result while the band is dropped.
bool TEV_SLAB_ANALYZER::SolvePrepared() {
  TEV_MATRIX band(equations_, halfBand_);
  auto loads = std::make_unique<TEV_MATRIX>(equations_ + 1, 2);
  if (band.Failed() || loads->Failed()) return false;
  Assemble(band, *loads);
  TevBandPolicy policy;
  policy.reduceTextId = TEV_BAND_NO_TEXT;  // a slab reduces in a moment: no text of its own
  policy.progress = progress_;
  // Displacements that are not numbers are no solution: nothing is kept.
  unfinite_ = !TevSolveBand(band, *loads, equations_, halfBand_, 2, policy).finite;
  if (unfinite_) return false;
  displacements_ = std::move(loads);
  return true;
}

// Prepare only returns false; the mesh failure flag is set here. A caller that runs Prepare itself
// has to act on its return value, because TellFailure would find no flag.
bool TEV_SLAB_ANALYZER::Solve() {
  if (!Prepare()) {
    meshFailed_ = true;
    return false;
  }
  return SolvePrepared();
}

double TEV_SLAB_ANALYZER::Deflection(int32_t node, int loadCase) const {
  if (!displacements_ || node < 0 || node >= static_cast<int32_t>(mesh_.nodes.size())) return 0;
  const int32_t e = mesh_.nodes[node].equations[0];
  return e == 0 ? 0 : *displacements_->At(e, loadCase);
}

// Needs a solution: unlike Deflection, it does not check for one. Held freedoms read as zero.
void TEV_SLAB_ANALYZER::ElementDisplacements(int32_t origin, int loadCase, double u[12]) const {
  int32_t f[12];
  ElementFreedoms(origin, f);
  for (int i = 0; i < 12; ++i) u[i] = f[i] == 0 ? 0 : *displacements_->At(f[i], loadCase);
}

void TEV_SLAB_ANALYZER::TellMeshFailure(TevUserPolicy& policy) {
  std::string story;
  if (slab_ && slab_->drawing && slab_->drawing->Story()) story = slab_->drawing->Story()->Name();
  TevNotice notice;
  notice.textId = TEV_STR_SLAB_MESH_FAILED;
  TevFormatStringId(notice.text, TEV_STR_SLAB_MESH_FAILED, story.c_str(), slab_ ? slab_->entityId.str().c_str() : "");
  if (slab_) slab_->Select();
  policy.Tell(notice);
}

void TEV_SLAB_ANALYZER::TellUnfinite(TevUserPolicy& policy) {
  std::string story;
  if (slab_ && slab_->drawing && slab_->drawing->Story()) story = slab_->drawing->Story()->Name();
  TevNotice notice;
  notice.textId = TEV_STR_MEMBER_NOT_FINITE;
  notice.kind = TevNoticeKind::kError;
  // The arguments go slab first and story second, the reverse of the mesh failure text.
  TevFormatStringId(notice.text, TEV_STR_MEMBER_NOT_FINITE, slab_ ? slab_->entityId.str().c_str() : "",
                    story.c_str());
  if (slab_) slab_->Select();
  policy.Tell(notice);
}

// At most one flag is set, as Prepare clears both and the solution is not tried after a mesh
// failure.
void TEV_SLAB_ANALYZER::TellFailure(TevUserPolicy& policy) {
  if (meshFailed_)
    TellMeshFailure(policy);
  else if (unfinite_)
    TellUnfinite(policy);
}

bool TEV_SLAB_ANALYZER::RunForRaft() {
  if (!Solve()) {
    TevSetAnalysisAbort(true);
    return false;
  }
  TransferReactions();
  return true;
}

// Each element's nodal force is its stiffness times displacements minus its own nodal load, taken
// on the deflection row of each corner. With all freedoms held and p = 4 t, f is -1 t per corner.
// A node shared by several elements is handed over once per element. At a free edge node these
// parts sum to zero apart from rounding, because the solved equation there demands it.
void TEV_SLAB_ANALYZER::TransferReactions() {
  transferred_[0] = transferred_[1] = 0;
  for (int32_t origin : origins_) {
    int32_t corners[4];
    mesh_.ElementCorners(origin, corners);
    for (int c = 1; c <= 2; ++c) {
      double u[12];
      ElementDisplacements(origin, c, u);
      const double p = ElementLoad(origin, c);
      for (int corner = 0; corner < 4; ++corner) {
        const int row = 3 * corner;
        double f = -p * loadFactors_[row];
        for (int j = 0; j < 12; ++j) f += k_[row][j] * u[j];
        DistributeNodeReaction(mesh_.nodes[corners[corner]], f, c);
      }
    }
  }
}

// Splits one nodal force evenly among the parents that are equally near. At a corner with two
// beams at the same distance, a value of -1.2 t gives each 0.6 t downward. With no parent left
// after the columns are skipped, nothing is handed over.
void TEV_SLAB_ANALYZER::DistributeNodeReaction(const TevSlabMeshNode& node, double value, int loadCase) {
  if (!TEV_SLAB_MESH::IsBoundaryNode(node)) return;
  const GeoPoint2 at{node.x, node.y}, origin = TevSlabOrigin(*slab_);
  std::vector<std::pair<TEV_ENTITY*, double>> members;
  double nearest = 1.7e200;
  for (int i = 0; i < static_cast<int>(slab_->parents.size()); ++i) {
    TEV_ENTITY* parent = slab_->GetParent(i);
    // Columns and column-like panels take their share through the beams.
    if (!parent || TevStructuralKind(settings_, *parent) == TEV_TYPE_COLUMN) continue;
    const double d = TevSupportDistance(*parent, at, origin);
    members.push_back({parent, d});
    nearest = std::min(nearest, d);
  }
  int count = 0;
  // Counting needs a second pass, since the nearest distance is known only after every parent has
  // been measured.
  for (const auto& [member, d] : members)
    if (d <= nearest + GeoTol(nearest)) ++count;
  if (count == 0) return;
  // The member takes the plate's push on it, a downward load.
  const double share = -value / count;
  const uint8_t kind = loadCase == 1 ? 0 : 1;
  for (const auto& [member, d] : members) {
    if (d > nearest + GeoTol(nearest)) continue;
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(member); beam && member->typeCode == TEV_TYPE_BEAM) {
      GeoSegment2 span;
      // The total grows only when the member accepts the load, so it reports what was really
      // handed over.
      if (beam->GetSegment(&span) && beam->AddPointLoad(node.x, node.y, share, slab_->handle, kind, span))
        transferred_[loadCase - 1] += share;
    } else if (auto* foundation = dynamic_cast<TEV_FOUNDATION_ENTITY*>(member);
               foundation && member->typeCode == TEV_TYPE_FOUNDATION) {
      if (foundation->AddPointLoad(node.x, node.y, share, slab_->handle, kind)) transferred_[loadCase - 1] += share;
    }
  }
}

// The plate stiffness is D = E t³ / (12 (1 - ν²)). With E = 3,000,000, t = 0.12 and ν = 0.2 it is
// 5184 / 11.52 = 450 t·m, and a = 0.5 makes the scale 450 / 0.25 = 1800.
void TEV_SLAB_ANALYZER::ComputeElementMoments() {
  moments_.clear();
  moments_.reserve(origins_.size());
  const double d = e_ * t_ * t_ * t_ / (12 * (1 - nu_ * nu_));
  const double scale = d / (a_ * a_);
  const TevByteView materials = TevStructSubView(settings_, TevStructSub::kMaterials);
  const double factors[2] = {materials.Double(TevMaterials::kDeadLoadFactor),
                             materials.Double(TevMaterials::kLiveLoadFactor)};
  // The elements are equal squares, so one evaluated table serves them all.
  double s[8][12];
  for (int r = 0; r < 8; ++r)
    for (int j = 0; j < 12; ++j) s[r][j] = Value(kMoments[r][j], a_, nu_);
  for (int32_t origin : origins_) {
    const TevSlabMeshNode& o = mesh_.nodes[origin];
    TevSlabElementMoments record;
    record.x1 = o.x, record.y1 = o.y, record.x2 = o.x + a_, record.y2 = o.y + a_;
    for (int c = 1; c <= 2; ++c) {
      double u[12];
      ElementDisplacements(origin, c, u);
      for (int corner = 0; corner < 4; ++corner)
        for (int m = 0; m < 2; ++m) {
          double v = 0;
          for (int j = 0; j < 12; ++j) v += s[2 * corner + m][j] * u[j];
          // Both cases add into the same zero-initialised record, leaving dead and live moments
          // factored and summed. Slot 0 is not written; Mx goes to slot 1 and My to slot 2.
          record.corners[corner][1 + m] += factors[c - 1] * scale * v;
        }
    }
    moments_.push_back(record);
  }
}

bool TEV_SLAB_ANALYZER::ComputeMoments() {
  if (!Solve()) return false;
  ComputeElementMoments();
  return true;
}

std::unique_ptr<TevSlabForceView> TEV_SLAB_ANALYZER::ShowForces() {
  if (!ComputeMoments()) return nullptr;
  // The moments are moved into the view, so Moments() is empty afterwards.
  return std::make_unique<TevSlabForceView>(*slab_, a_, TakeMoments());
}

bool TEV_SLAB_ANALYZER::Run() {
  // Cleared before solving, so a failed run leaves no samples behind and a good one does not merge
  // with old ones.
  for (TevSlabRebarLine& strip : slab_->rebarLines) strip.triples.clear();
  if (!ComputeMoments()) return false;
  SampleStrips();
  return true;
}

// Same steps as Run, but it relies on a Prepare that returned true and does not repeat it.
bool TEV_SLAB_ANALYZER::FinishRun() {
  for (TevSlabRebarLine& strip : slab_->rebarLines) strip.triples.clear();
  if (!SolvePrepared()) return false;
  ComputeElementMoments();
  SampleStrips();
  return true;
}

// Gives each strip samples of moment, distance along the strip and distance off its axis, one
// element centre at a time. Samples are stored in the order met, not sorted along the strip.
void TEV_SLAB_ANALYZER::SampleStrips() {
  for (const TevSlabElementMoments& m : moments_) {
    const GeoPoint2 centre{(m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2};
    const double mx = m.MeanMx(), my = m.MeanMy();
    for (TevSlabRebarLine& strip : slab_->rebarLines) {
      const GeoSegment2 axis = strip.Segment();
      const double dx = axis.p2.x - axis.p1.x, dy = axis.p2.y - axis.p1.y;
      const double length2 = dx * dx + dy * dy;
      // A strip of zero length projects everything onto its start point, which avoids dividing by
      // zero.
      double t = length2 > 0 ? ((centre.x - axis.p1.x) * dx + (centre.y - axis.p1.y) * dy) / length2 : 0;
      const GeoPoint2 onLine{axis.p1.x + t * dx, axis.p1.y + t * dy};
      // The projection is clamped only after onLine is taken: nearness is judged against the strip
      // itself, while the sample's position and offset are measured on its extended axis.
      t = std::clamp(t, 0.0, 1.0);
      const GeoPoint2 onSegment{axis.p1.x + t * dx, axis.p1.y + t * dy};
      // A strip gathers the elements of a band one metre wide.
      if (GeoDistance2(centre, onSegment) >= 0.49999985) continue;
      const GeoLine2 line = strip.Line();
      const double moment = std::fabs(line.a) * my + std::fabs(line.b) * mx;
      const double s = GeoDistance2(axis.p1, onLine);
      const double h = GeoDistance2(centre, onLine);
      // Two element rows can fall inside the band at the same position. With centres 0.1 m and 0.4
      // m off the axis, the nearer row's moment is kept; on a tie the first one met stays.
      auto same = std::find_if(strip.triples.begin(), strip.triples.end(),
                               [s](const TevTriple& sample) { return std::fabs(sample.y - s) <= GeoTol(sample.y); });
      if (same == strip.triples.end())
        strip.triples.push_back({moment, s, h});
      else if (same->z - GeoTol(same->z) > h)
        *same = {moment, s, h};
    }
  }
}
