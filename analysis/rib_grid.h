#pragma once
// A plane grid of T-ribs as the rib analyses solve it: joints in plan with
// a deflection (when not carried) and two slopes, ribs between them with
// bending by Timoshenko theory (shear factor φ = 33.12 I / (A L²), that is
// 12 E/G × 1.2 with G = E / 2.3), torsion G J / L, and a dead and a live
// uniform load each, given as their end values. The deflection is measured
// along the loads. Equations follow the joint order; both load cases are
// solved in one banded elimination (analysis/band_solver.h).
//
// The rib-grid load transfer, the joist analysis of ribbed slabs and the
// waffle grid build their own grids on this one.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/geometry2d.h"

class TEV_MATRIX;
class TEV_SLAB_ENTITY;
class TevBandProgress;

// What the rib analyses take from the design: E of the slab concrete
// (t/m²), the concrete unit weight (t/m³) and the T-section of a rib with
// the slab as its flange (web width, span and height in m; area in m² and
// inertia in m⁴).
struct TevRibMaterials {
  double modulus = 0;
  double unitWeight = 2.5;
  std::function<void(const TEV_SLAB_ENTITY& slab, double bw, double span, double h, double* area, double* inertia)>
      section;
};
// E = (10270 √fck + 140000) × 10 t/m², fck in kgf/cm².
double TevRibConcreteModulus(double fck);

// The end values of a rib (a uniform load's fixed-end actions, or the end
// forces of a solution): the vertical force and the bending moment at the
// start and at the end, in the rib's axes.
struct TevRibEndValues {
  double vStart = 0, mStart = 0, vEnd = 0, mEnd = 0;
};

// The fixed-end actions of a uniform load w over L: V = w L / 2 at both
// ends, M = +w L² / 12 at the start and −w L² / 12 at the end.
TevRibEndValues TevUniformRibLoad(double w, double length);

struct TevGridJoint {
  GeoPoint2 at;
  bool carried = false;                // no deflection: a support holds it
  std::array<int32_t, 3> equations{};  // deflection, slope along x, slope along y; 0 none
};

struct TevGridRib {
  int32_t start = 0, end = 0;          // joint indices
  double area = 0, torsion = 0, inertia = 0;
  double length = 0, cx = 1, cy = 0;   // direction cosine and sine in plan
  std::array<TevRibEndValues, 2> loads;  // dead, live
};

class TevRibGrid {
 public:
  // E of the concrete in t/m²; G = E / 2.3.
  explicit TevRibGrid(double modulus);
  ~TevRibGrid();
  TevRibGrid(const TevRibGrid&) = delete;
  TevRibGrid& operator=(const TevRibGrid&) = delete;

  // The joint at the point (x and y within 1e-7 absolute plus relative),
  // or a new one appended; *added tells which.
  int32_t JointAt(const GeoPoint2& at, bool* added = nullptr);
  // Appends a rib between two joints; its length and direction come from
  // their positions.
  int32_t AddRib(int32_t start, int32_t end, double area, double torsion, double inertia);

  // Numbers the equations joint by joint (a deflection for a joint not
  // carried, then both slopes) and finds the half band; false when there
  // is no equation. The joints are taken in a sweep along the longer side
  // of the grid's extent, so that the band spans one row of joints across
  // the shorter side whatever order the ribs were laid in (the solution
  // does not depend on the order).
  bool Number();
  // The band stiffness (equations x half band) and the loads (equations x
  // 2), both from 1 and zero on entry, of the numbered grid.
  void Assemble(TEV_MATRIX& band, TEV_MATRIX& loads) const;
  // Assembles and solves both cases; false when the matrices cannot be had.
  bool Solve(TevBandProgress* progress = nullptr);
  // The rib's end forces for load case 0 (dead) or 1 (live): stiffness
  // times its solved displacements less its fixed-end actions.
  TevRibEndValues EndForces(int32_t rib, int loadCase) const;
  // The deflection of a joint, 0 for a carried one or before a solution.
  double Deflection(int32_t joint, int loadCase) const;

  // The rib's 6 x 6 stiffness in its own axes (deflection, bending slope,
  // twist at each end).
  void LocalStiffness(const TevGridRib& rib, double k[6][6]) const;

  std::vector<TevGridJoint> joints;
  std::vector<TevGridRib> ribs;
  double e = 0, g = 0;
  int32_t equations = 0;
  int32_t halfBand = 0;

 private:
  void RibEquations(const TevGridRib& rib, int32_t eq[6]) const;
  void RibDisplacements(const TevGridRib& rib, int loadCase, double u[6]) const;

  std::unique_ptr<TEV_MATRIX> displacements_;
  std::unordered_map<int64_t, std::vector<int32_t>> cells_;
};
