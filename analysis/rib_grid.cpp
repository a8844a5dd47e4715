/*
 * Analyses a plane grid of ribs by the stiffness method, with a deflection and two slopes at each
 * joint and two load cases solved together. Joints come first, then the ribs between them; Number
 * gives out the equations, Solve assembles and solves the band, and EndForces and Deflection read
 * the result. The equation numbers link these steps, with 0 marking a deflection that is held.
 * Joints, ribs or carried flags changed after Number need a new Number and Solve, since results
 * are looked up by those numbers.
 */
#include "analysis/rib_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "analysis/band_solver.h"
#include "analysis/matrix.h"
#include "analysis/rib_geometry.h"
#include "core/geo_tolerance.h"

namespace rib_grid {

// Joints are found through cells this wide; a match lies within a
// neighbouring cell.
constexpr double kCell = 1e-4;

// Floor keeps the cells equally wide across zero: -0.00005 falls in cell -1, where a plain cast
// would put it in cell 0 with the positive values.
int64_t CellIndex(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }

// Far from the plan origin the cell numbers reach 1e11: the key wraps
// round (unsigned arithmetic) instead of overflowing. Two cells that share
// a key only share a list; each joint in it is still compared.
int64_t CellKey(int64_t ix, int64_t iy) {
  return static_cast<int64_t>(static_cast<uint64_t>(ix) * 2147483647ULL + static_cast<uint64_t>(iy));
}

// Global (deflection, slope x, slope y) to the rib's (deflection, bending
// slope, twist) at one end.
void ToLocal(const TevGridRib& rib, const double* global, double* local) {
  local[0] = global[0];
  // For a rib along y (cx = 0, cy = 1) the bending slope is the global slope y and the twist is
  // minus the global slope x.
  local[1] = rib.cx * global[1] + rib.cy * global[2];
  local[2] = -rib.cy * global[1] + rib.cx * global[2];
}

// The transpose of ToLocal, which is also its inverse as long as (cx, cy) is a unit vector.
// Assemble relies on it for stiffness rows, stiffness columns and loads alike.
void ToGlobal(const TevGridRib& rib, const double* local, double* global) {
  global[0] = local[0];
  global[1] = rib.cx * local[1] - rib.cy * local[2];
  global[2] = rib.cy * local[1] + rib.cx * local[2];
}

}  // namespace rib_grid

using namespace rib_grid;

double TevRibConcreteModulus(double fck) { return (10270 * std::sqrt(std::max(fck, 0.0)) + 140000) * 10; }

// The end values of a rib with both ends fixed: w = 12 over a length of 5 gives 30 and 25 at the
// start, 30 and -25 at the end. The opposite moment signs must match the slope order in
// LocalStiffness, because EndForces subtracts these values from its product.
TevRibEndValues TevUniformRibLoad(double w, double length) {
  return {w * length / 2, w * length * length / 12, w * length / 2, -w * length * length / 12};
}

TevRibGrid::TevRibGrid(double modulus) : e(modulus), g(modulus / 2.3) {}

TevRibGrid::~TevRibGrid() = default;

int32_t TevRibGrid::JointAt(const GeoPoint2& at, bool* added) {
  const int64_t ix = CellIndex(at.x), iy = CellIndex(at.y);
  // A joint is listed under its own cell only, so a point just across a cell border is found by
  // looking at the neighbours too.
  for (int64_t dx = -1; dx <= 1; ++dx)
    for (int64_t dy = -1; dy <= 1; ++dy) {
      auto found = cells_.find(CellKey(ix + dx, iy + dy));
      if (found == cells_.end()) continue;
      for (int32_t j : found->second)
        if (TevRibSamePoint(at, joints[j].at)) {
          if (added) *added = false;
          return j;
        }
    }
  const int32_t index = static_cast<int32_t>(joints.size());
  joints.push_back({at, false, {}});
  cells_[CellKey(ix, iy)].push_back(index);
  if (added) *added = true;
  return index;
}

// Both joints must already exist, as the indices are not checked. The returned index is the one
// EndForces takes.
int32_t TevRibGrid::AddRib(int32_t start, int32_t end, double area, double torsion, double inertia) {
  TevGridRib rib;
  rib.start = start, rib.end = end;
  rib.area = area, rib.torsion = torsion, rib.inertia = inertia;
  const GeoPoint2 a = joints[start].at, b = joints[end].at;
  rib.length = std::hypot(b.x - a.x, b.y - a.y);
  // A rib of zero length gets no direction here, and LocalStiffness gives it no stiffness.
  if (rib.length > 0) rib.cx = (b.x - a.x) / rib.length, rib.cy = (b.y - a.y) / rib.length;
  ribs.push_back(rib);
  return static_cast<int32_t>(ribs.size()) - 1;
}

bool TevRibGrid::Number() {
  double low[2] = {1.7e200, 1.7e200}, high[2] = {-1.7e200, -1.7e200};
  for (const TevGridJoint& joint : joints) {
    low[0] = std::min(low[0], joint.at.x), high[0] = std::max(high[0], joint.at.x);
    low[1] = std::min(low[1], joint.at.y), high[1] = std::max(high[1], joint.at.y);
  }
  // Numbering sweeps along the longer side of the grid, so joints joined by a rib get close
  // numbers and the band stays narrow.
  const bool alongX = high[0] - low[0] >= high[1] - low[1];
  std::vector<int32_t> order(joints.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    const GeoPoint2 p = joints[a].at, q = joints[b].at;
    const double pa = alongX ? p.x : p.y, qa = alongX ? q.x : q.y;
    // Joints level with each other within the tolerance count as one row and are ordered across
    // it; rounding noise would otherwise scatter their numbers.
    if (!GeoTolEqual(pa, qa)) return pa < qa;
    return (alongX ? p.y : p.x) < (alongX ? q.y : q.x);
  });
  int32_t next = 0;
  for (int32_t index : order) {
    TevGridJoint& joint = joints[index];
    // A carried joint keeps its two slopes and loses its deflection: if it comes first it gets 0,
    // 1, 2 and a free joint after it 3, 4, 5.
    joint.equations[0] = joint.carried ? 0 : ++next;
    joint.equations[1] = ++next;
    joint.equations[2] = ++next;
  }
  equations = next;
  int32_t widest = 0;
  for (const TevGridRib& rib : ribs) {
    int32_t eq[6];
    RibEquations(rib, eq);
    int32_t low = INT32_MAX, high = 0;
    for (int32_t n : eq)
      if (n != 0) low = std::min(low, n), high = std::max(high, n);
    if (high > 0) widest = std::max(widest, high - low);
  }
  // One more for the diagonal: a rib with equations 1 to 5 needs 5 columns.
  halfBand = widest + 1;
  return equations > 0;
}

void TevRibGrid::RibEquations(const TevGridRib& rib, int32_t eq[6]) const {
  for (int i = 0; i < 3; ++i) {
    eq[i] = joints[rib.start].equations[i];
    eq[3 + i] = joints[rib.end].equations[i];
  }
}

void TevRibGrid::LocalStiffness(const TevGridRib& rib, double k[6][6]) const {
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) k[i][j] = 0;
  const double l = rib.length;
  // Written this way round, the test also stops a NaN length. The matrix is already zero, so such
  // a rib adds nothing.
  if (!(l > 0)) return;
  const double phi = rib.area > 0 ? 33.12 * rib.inertia / (rib.area * l * l) : 0;
  // Beta lowers the bending terms for shear, most for short, deep ribs. Without an area it is 1
  // and the slope terms are the usual 4EI/l and 2EI/l; at 0.5 they fall to 2.5EI/l and 0.5EI/l.
  const double beta = 1 / (1 + phi);
  const double ei = e * rib.inertia;
  const double kww = 12 * beta * ei / (l * l * l), kwt = 6 * beta * ei / (l * l);
  const double near = (3 * beta + 1) * ei / l, far = (3 * beta - 1) * ei / l;
  const double twist = g * rib.torsion / l;
  // Order: deflection, bending slope, twist at the start, then the end.
  k[0][0] = kww, k[0][1] = kwt, k[0][3] = -kww, k[0][4] = kwt;
  k[1][1] = near, k[1][3] = -kwt, k[1][4] = far;
  k[3][3] = kww, k[3][4] = -kwt;
  k[4][4] = near;
  k[2][2] = k[5][5] = twist, k[2][5] = -twist;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < i; ++j) k[i][j] = k[j][i];
}

bool TevRibGrid::Solve(TevBandProgress* progress) {
  // Dropped before anything can fail, so after a failed solve the displacements read as 0 and not
  // as those of an earlier run.
  displacements_.reset();
  if (equations < 1) return false;
  TEV_MATRIX band(equations, halfBand);
  auto loads = std::make_unique<TEV_MATRIX>(equations, 2);
  if (band.Failed() || loads->Failed()) return false;
  Assemble(band, *loads);
  TevBandPolicy policy;
  policy.progress = progress;
  if (!TevSolveBand(band, *loads, equations, halfBand, 2, policy).ok) return false;
  // The load matrix is kept as the displacements, one column per load case, because the solver
  // leaves its solution in place of the loads.
  displacements_ = std::move(loads);
  return true;
}

void TevRibGrid::Assemble(TEV_MATRIX& band, TEV_MATRIX& loads) const {
  for (const TevGridRib& rib : ribs) {
    int32_t eq[6];
    RibEquations(rib, eq);
    double local[6][6], global[6][6];
    LocalStiffness(rib, local);
    // T^T k T, T the block rotation of each end.
    double kt[6][6];
    // The product k T comes first, one row and one rib end at a time: turning a row with ToGlobal
    // is the same as multiplying it by T from the right.
    for (int i = 0; i < 6; ++i)
      for (int end = 0; end < 2; ++end) {
        double row[3] = {local[i][3 * end], local[i][3 * end + 1], local[i][3 * end + 2]}, out[3];
        ToGlobal(rib, row, out);
        for (int c = 0; c < 3; ++c) kt[i][3 * end + c] = out[c];
      }
    for (int j = 0; j < 6; ++j)
      for (int end = 0; end < 2; ++end) {
        double column[3] = {kt[3 * end][j], kt[3 * end + 1][j], kt[3 * end + 2][j]}, out[3];
        ToGlobal(rib, column, out);
        for (int r = 0; r < 3; ++r) global[3 * end + r][j] = out[r];
      }
    for (int i = 0; i < 6; ++i) {
      if (eq[i] == 0) continue;
      // Only the upper half is stored, with the diagonal in column 1: equations 3 and 5 meet in
      // row 3, column 3. The test also drops held deflections, whose number 0 is below eq[i].
      for (int j = 0; j < 6; ++j)
        if (eq[j] >= eq[i]) *band.At(eq[i], eq[j] - eq[i] + 1) += global[i][j];
    }
    for (int c = 0; c < 2; ++c) {
      const TevRibEndValues& f = rib.loads[c];
      const double ends[2][3] = {{f.vStart, f.mStart, 0}, {f.vEnd, f.mEnd, 0}};
      for (int end = 0; end < 2; ++end) {
        double out[3];
        ToGlobal(rib, ends[end], out);
        for (int r = 0; r < 3; ++r)
          if (eq[3 * end + r] != 0) *loads.At(eq[3 * end + r], c + 1) += out[r];
      }
    }
  }
}

void TevRibGrid::RibDisplacements(const TevGridRib& rib, int loadCase, double u[6]) const {
  int32_t eq[6];
  RibEquations(rib, eq);
  for (int i = 0; i < 6; ++i) u[i] = eq[i] == 0 || !displacements_ ? 0 : *displacements_->At(eq[i], loadCase + 1);
}

// The stiffness times the end displacements, less the rib's own fixed-end loads. Where the
// displacements are all zero, the result is those loads with their signs turned. The twisting
// moments f[2] and f[5] are not returned.
TevRibEndValues TevRibGrid::EndForces(int32_t index, int loadCase) const {
  const TevGridRib& rib = ribs[index];
  double u[6], local[6], k[6][6];
  RibDisplacements(rib, loadCase, u);
  ToLocal(rib, u, local);
  ToLocal(rib, u + 3, local + 3);
  LocalStiffness(rib, k);
  double f[6];
  for (int i = 0; i < 6; ++i) {
    f[i] = 0;
    for (int j = 0; j < 6; ++j) f[i] += k[i][j] * local[j];
  }
  const TevRibEndValues& fixed = rib.loads[loadCase];
  return {f[0] - fixed.vStart, f[1] - fixed.mStart, f[3] - fixed.vEnd, f[4] - fixed.mEnd};
}

double TevRibGrid::Deflection(int32_t joint, int loadCase) const {
  const int32_t eq = joints[joint].equations[0];
  // Load cases count from 0 here and the matrix columns from 1. A carried joint gives 0, and so
  // does a grid that has not been solved.
  return eq == 0 || !displacements_ ? 0 : *displacements_->At(eq, loadCase + 1);
}
