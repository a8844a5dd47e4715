#pragma once
// One single footing as a rectangular plate on elastic (Winkler) soil: a
// fixed 16 x 10 mesh of the 12-freedom non-conforming rectangular plate
// element (w, ∂w/∂x, −∂w/∂y at each corner) with the soil's consistent
// spring matrix, loaded by the column's foot forces and, in the dead load
// case, by the footing's weight and the fill above it. The plate lies in
// the footing's own axes (turned by PLANANGLE) with its origin at the
// centre of the inner rectangle INLLC-INURC. Metres and tonnes.
//
// The plate and the soil enter with their own moduli (E in t/m², ks in
// t/m³), so the solved w is the physical settlement: the value stored in
// the footing's result table and shown. Scaling the soil alone (10 ks) and
// reading 10 w would leave a flexible footing ten times too soft against
// its soil.
//
// The column's axial force is shared by the mesh nodes inside the inner
// rectangle; a column smaller than one mesh cell with no node inside gives
// it to the node nearest its centroid, which also takes the moments, turned
// from the section's principal axes into the footing's: the moment about
// +y on ∂w/∂x, the one about +x on −∂w/∂y (w down). A column whose
// centroid lies outside the footing is not analysed.
//
// Design() stores the settlements at twelve perimeter points into the
// footing's 12 x 14 table and hands the footing to the design hook (design
// and checks live above this layer); ShowDisplacements() leaves the solved
// matrix for the displacement view.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_COLUMN_ENTITY;
class TEV_MATRIX;
class TEV_SINGULAR_FOUNDATION_ENTITY;
class TevBandProgress;

constexpr int TEV_FOOTING_CASES = 14;

class TEV_SINGULAR_FOUNDATION_ANALYZER {
 public:
  static constexpr int32_t kNx = 16, kNy = 10;

  // The settings give the soil, the weights and the load switches; fck of
  // the single-footing concrete (kgf/cm²) gives E. `columnAngle`
  // gives the principal angle (degrees) of the column's section, whose axes
  // the frame's foot moments are about; the column's plan angle when absent.
  TEV_SINGULAR_FOUNDATION_ANALYZER(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY* footing,
                                   double fck, std::function<double(const TEV_COLUMN_ENTITY&)> columnAngle = {});
  ~TEV_SINGULAR_FOUNDATION_ANALYZER();
  TEV_SINGULAR_FOUNDATION_ANALYZER(const TEV_SINGULAR_FOUNDATION_ANALYZER&) = delete;
  TEV_SINGULAR_FOUNDATION_ANALYZER& operator=(const TEV_SINGULAR_FOUNDATION_ANALYZER&) = delete;

  // Geometry, mesh, loads, matrices and solution; false (nothing solved)
  // for a footing without a column or without area.
  bool Analyze(TevBandProgress* progress = nullptr);
  // Analysis, the twelve settlements into the result table, then the hook
  // (design, bars and checks); the load matrix is freed. False when the
  // footing could not be analysed (nothing written).
  bool Design(const std::function<void(TEV_SINGULAR_FOUNDATION_ENTITY&)>& design,
              TevBandProgress* progress = nullptr);
  // Analysis; the solved matrix is then the caller's (TakeDisplacements).
  bool ShowDisplacements(TevBandProgress* progress = nullptr);
  std::unique_ptr<TEV_MATRIX> TakeDisplacements();

  // -- steps
  bool SetUpGeometry();
  // Plan point into footing axes: turned by -PLANANGLE about the inner
  // centre, then taken relative to it.
  void ToFootingAxes(const GeoPoint2& plan, double* x, double* y) const;
  void SetUpMesh();
  GeoPoint2 NodePoint(int32_t i, int32_t j) const { return {x3 + i * dx, y3 + j * dy}; }
  // First of the node's three equations, from 1.
  int32_t NodeEquations(int32_t i, int32_t j) const { return 3 * (j * (nx + 1) + i) + 1; }
  // The twelve equations of element (i, j), nodes (i, j), (i+1, j),
  // (i+1, j+1), (i, j+1).
  void ElementEquations(int32_t i, int32_t j, int32_t eq[12]) const;
  bool BuildLoads();
  void ElementMatrix();
  bool Assemble();
  bool Solve(TevBandProgress* progress);
  // The node nearest (x, y): the nodes walked j-major, the first met kept
  // on ties.
  void NearestNode(double x, double y, int32_t* i, int32_t* j) const;
  // The settlement of that node under case c (1..14).
  double SettlementNear(double x, double y, int loadCase) const;
  // The settlement of node (i, j) under case c (1..14).
  double Settlement(int32_t i, int32_t j, int loadCase) const;

  // The plate element for sides a x b (upper triangle filled too), the
  // soil's spring matrix for modulus k and the nodal loads of a unit
  // pressure, in the element's equation order.
  static void PlateStiffness(double a, double b, double e, double t, double nu, double k[12][12]);
  static void SoilStiffness(double a, double b, double ks, double k[12][12]);
  static void UnitLoadVector(double a, double b, double f[12]);

  TEV_SINGULAR_FOUNDATION_ENTITY* footing = nullptr;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inner rectangle
  double x3 = 0, y3 = 0, x4 = 0, y4 = 0;  // plate
  double innerLength = 0, innerWidth = 0;
  double length = 0, width = 0;  // y4 - y3, x4 - x3
  double dx = 0, dy = 0;
  int32_t nx = kNx, ny = kNy;
  int32_t innerNodeCount = 0;
  GeoPoint2 innerCentre{0, 0};
  std::unique_ptr<TEV_MATRIX> loads;  // N x 14; displacements after Solve
  double E = 0, t = 0, nu = 0.2;
  int32_t halfBand = 0;
  double element[12][12] = {};
  double elementLoad[12] = {};
  std::unique_ptr<TEV_MATRIX> stiffness;
  int32_t equationCount = 0;
  int32_t elementCount = 0;
  int32_t loadCaseCount = TEV_FOOTING_CASES;
  // The node (i, j) that took the moments, and whether it took the axial
  // force too (no node inside the inner rectangle).
  int32_t momentNodeI = 0, momentNodeJ = 0;
  bool axialAtNearest = false;

  // The subgrade modulus the soil springs were built with, t/m³.
  double SoilModulus() const { return ks_; }

 private:
  const TevStructSettings& settings_;
  double ks_ = 2000;
  double angle_ = 0;  // radians
  std::function<double(const TEV_COLUMN_ENTITY&)> columnAngle_;
};

// Result rows 0..11: the plate corners and the points where the column
// faces' lines meet the plate edges, around the plate.
GeoPoint2 TevFootingResultPoint(const TEV_SINGULAR_FOUNDATION_ANALYZER& analyzer, int row);
