#pragma once
// The base plate of one continuous foundation, across it from one outer
// edge to the other, as plate-bending rectangles on Winkler soil in four
// bands (lower overhang, two half stems, upper overhang) and five node
// lines, driven by the grid's displacements along the axis. Nothing loads
// the plate: the axis line is held at the grid's settlement and rotations
// and the other lines follow it. The deflections of every line, station
// and load case go to the foundation's result arrays, case 5 with the
// settlement under the foundation's own weight and fill added.
//
// Every node has w, ∂w/∂x along the foundation and −∂w/∂y across it (y to
// the upper side). The two outer and the two inner lines are numbered
// before the axis, so the held equations come last and the free ones are
// found by back substitution alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/matrix.h"
#include "model/structural_settings.h"

class TEV_FOUNDATION_ENTITY;
struct TevGridMember;

// One plate element: its sides, thickness and the first equations of its
// four corners ((A, i), (A, i + 1), (B, i + 1), (B, i)).
struct TevStripPlateElement {
  double a = 0, b = 0, t = 0;
  int32_t corners[4] = {0, 0, 0, 0};
};

class TEV_FOUNDATION_PLATE_ANALYZER {
 public:
  // The member's piece count, load cases and foundation; the soil modulus
  // and unit weights from the structural settings handed in.
  TEV_FOUNDATION_PLATE_ANALYZER(const TevStructSettings& settings, TevGridMember& member);
  ~TEV_FOUNDATION_PLATE_ANALYZER();
  TEV_FOUNDATION_PLATE_ANALYZER(const TEV_FOUNDATION_PLATE_ANALYZER&) = delete;
  TEV_FOUNDATION_PLATE_ANALYZER& operator=(const TEV_FOUNDATION_PLATE_ANALYZER&) = delete;

  // Elements, the held axis, assembly, solution and the stored results.
  void Run();

  void BuildElements();
  void PrescribeAxis();
  // The element matrix of the element's a, b and t, soil included.
  void ElementStiffness(const TevStripPlateElement& element);
  void Assemble();
  void Solve();
  void StoreResults();

  // The first equation (1-based) of node line 0 to 4 over n pieces.
  static int32_t LineStart(int line, int32_t n);
  // The bending part (row, column from 1) of a rectangle with sides a
  // along and b across, per E t³ / (180 (1 − ν²)).
  static double Bending(int row, int column, double a, double b, double nu);
  // The soil part (row, column from 1) per k a b / 2450.
  static double Soil(int row, int column, double a, double b);
  // The uniform settlement of case 5 under the foundation's weight and
  // fill; none without soil stiffness.
  double DeadLoadSettlement() const;

  int32_t lineStart[5] = {0, 0, 0, 0, 0};
  TevGridMember* member = nullptr;
  double a = 0, b = 0, t = 0;
  double E = 3.0e7, nu = 0.2, ks = 2000;
  double concreteWeight = 2.5, fillWeight = 2.1;
  int32_t halfBand = 0;
  TEV_FOUNDATION_ENTITY* foundation = nullptr;
  double elementMatrix[13][13] = {};  // one-based
  std::unique_ptr<TEV_MATRIX> displacements;  // equations x load cases
  std::unique_ptr<TEV_MATRIX> stiffness;      // equations x half band
  int32_t equationCount = 0, elementCount = 0, loadCaseCount = 0, pieceCount = 0;
  std::vector<TevStripPlateElement> elements;
};
