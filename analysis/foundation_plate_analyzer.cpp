/*
 * Finds how the base plate bends across a foundation when its middle line is made to follow
 * displacements the grid has already computed. Run takes the steps in order: four bands of
 * rectangles are laid out, the grid's values are written into the middle line's equations, the
 * element matrices are summed into one symmetric band, and a partial reduction with back
 * substitution gives the other lines. The steps share the matrices and the numbering in lineStart,
 * so the elements must exist before assembly and the middle line must be filled before the
 * solution.
 */
#include "analysis/foundation_plate_analyzer.h"

#include <algorithm>
#include <cmath>

#include "analysis/band_solver.h"
#include "analysis/foundation_analyzer.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"

namespace foundation_plate_analyzer {

// At or below this a width counts as zero and the soil modulus as absent, which also keeps
// DeadLoadSettlement from dividing by it.
constexpr double kTiny = 1e-7;

// Upper triangle of the rectangle's bending matrix, row by row.
double BendingUpper(int i, int j, double a, double b, double n) {
  const double a2 = a * a, a3 = a2 * a, b2 = b * b, b3 = b2 * b, ab = a * b;
  const double diagW = 60 * b / a3 + (42 - 12 * n) / ab + 60 * a / b3;
  const double diagX = 20 * b / a + (4 - 4 * n) * a / b;
  const double diagY = (4 - 4 * n) * b / a + 20 * a / b;
  // The key is row times 100 plus column, so 104 couples w of corners 1 and 2. With a = b = 1 and
  // n = 0.2 the w terms of row 1 are 159.6, -69.6, -20.4 and -69.6; they sum to zero, as an even
  // settlement bends nothing.
  switch (i * 100 + j) {
    case 101: return diagW;
    case 102: return 30 * b / a2 + (3 + 12 * n) / b;
    case 103: return (-3 - 12 * n) / a - 30 * a / b2;
    case 104: return -60 * b / a3 + (-42 + 12 * n) / ab + 30 * a / b3;
    case 105: return 30 * b / a2 + (3 - 3 * n) / b;
    case 106: return (3 + 12 * n) / a - 15 * a / b2;
    case 107: return -30 * b / a3 + (42 - 12 * n) / ab - 30 * a / b3;
    case 108: return 15 * b / a2 + (-3 + 3 * n) / b;
    case 109: return (3 - 3 * n) / a - 15 * a / b2;
    case 110: return 30 * b / a3 + (-42 + 12 * n) / ab - 60 * a / b3;
    case 111: return 15 * b / a2 + (-3 - 12 * n) / b;
    case 112: return (-3 + 3 * n) / a - 30 * a / b2;
    case 202: return diagX;
    case 203: return -15 * n;
    case 204: return -30 * b / a2 + (-3 + 3 * n) / b;
    case 205: return 10 * b / a + (-1 + n) * a / b;
    case 207: return -15 * b / a2 + (3 - 3 * n) / b;
    case 208: return 5 * b / a + (1 - n) * a / b;
    case 210: return 15 * b / a2 + (-3 - 12 * n) / b;
    case 211: return 10 * b / a + (-4 + 4 * n) * a / b;
    case 303: return diagY;
    case 304: return (3 + 12 * n) / a - 15 * a / b2;
    case 306: return (-4 + 4 * n) * b / a + 10 * a / b;
    case 307: return (-3 + 3 * n) / a + 15 * a / b2;
    case 309: return (1 - n) * b / a + 5 * a / b;
    case 310: return (3 - 3 * n) / a + 30 * a / b2;
    case 312: return (-1 + n) * b / a + 10 * a / b;
    case 404: return diagW;
    case 405: return -30 * b / a2 + (-3 - 12 * n) / b;
    case 406: return (-3 - 12 * n) / a - 30 * a / b2;
    case 407: return 30 * b / a3 + (-42 + 12 * n) / ab - 60 * a / b3;
    case 408: return -15 * b / a2 + (3 + 12 * n) / b;
    case 409: return (-3 + 3 * n) / a - 30 * a / b2;
    case 410: return -30 * b / a3 + (42 - 12 * n) / ab - 30 * a / b3;
    case 411: return -15 * b / a2 + (3 - 3 * n) / b;
    case 412: return (3 - 3 * n) / a - 15 * a / b2;
    case 505: return diagX;
    case 506: return 15 * n;
    case 507: return -15 * b / a2 + (3 + 12 * n) / b;
    case 508: return 10 * b / a + (-4 + 4 * n) * a / b;
    case 510: return 15 * b / a2 + (-3 + 3 * n) / b;
    case 511: return 5 * b / a + (1 - n) * a / b;
    case 606: return diagY;
    case 607: return (3 - 3 * n) / a + 30 * a / b2;
    case 609: return (-1 + n) * b / a + 10 * a / b;
    case 610: return (-3 + 3 * n) / a + 15 * a / b2;
    case 612: return (1 - n) * b / a + 5 * a / b;
    case 707: return diagW;
    case 708: return -30 * b / a2 + (-3 - 12 * n) / b;
    case 709: return (3 + 12 * n) / a + 30 * a / b2;
    case 710: return -60 * b / a3 + (-42 + 12 * n) / ab + 30 * a / b3;
    case 711: return -30 * b / a2 + (-3 + 3 * n) / b;
    case 712: return (-3 - 12 * n) / a + 15 * a / b2;
    case 808: return diagX;
    case 809: return -15 * n;
    case 810: return 30 * b / a2 + (3 - 3 * n) / b;
    case 811: return 10 * b / a + (-1 + n) * a / b;
    case 909: return diagY;
    case 910: return (-3 - 12 * n) / a + 15 * a / b2;
    case 912: return (-4 + 4 * n) * b / a + 10 * a / b;
    case 1010: return diagW;
    case 1011: return 30 * b / a2 + (3 + 12 * n) / b;
    case 1012: return (3 + 12 * n) / a + 30 * a / b2;
    case 1111: return diagX;
    case 1112: return 15 * n;
    case 1212: return diagY;
    // Within the triangle this serves unlike rotations at different corners, such as 206 or 305,
    // which do not couple in bending.
    default: return 0;
  }
}

// Upper triangle of the soil matrix, with the keys and corner order of BendingUpper. Two
// deflections give a plain number, a deflection and a rotation one side length, two rotations a
// product of two, so one common factor fits all entries.
double SoilUpper(int i, int j, double a, double b) {
  const double a2 = a * a, b2 = b * b, ab = a * b;
  switch (i * 100 + j) {
    case 101: case 404: case 707: case 1010: return 338;
    case 102: return 46 * a;
    case 103: return -46 * b;
    case 104: case 110: case 407: case 710: return 116;
    case 105: return -16 * a;
    case 106: return -28 * b;
    case 107: case 410: return 40;
    case 108: return -8 * a;
    case 109: return 8 * b;
    case 111: return 28 * a;
    case 112: return 16 * b;
    case 202: case 505: case 808: case 1111: return 8 * a2;
    case 203: return -6 * ab;
    case 204: return 16 * a;
    case 205: case 208: case 511: case 811: return -2 * a2;
    case 206: return -2 * ab;
    case 207: return 8 * a;
    case 209: case 212: return 2 * ab;
    case 210: return 28 * a;
    case 211: case 508: return 6 * a2;
    case 303: case 606: case 909: case 1212: return 8 * b2;
    case 304: return -28 * b;
    case 305: case 308: case 608: case 911: return 2 * ab;
    case 306: case 912: return 6 * b2;
    case 307: return -8 * b;
    case 309: case 312: case 609: case 612: return -2 * b2;
    case 310: return -16 * b;
    case 311: case 509: case 512: case 611: case 812: return -2 * ab;
    case 405: return -46 * a;
    case 406: return -46 * b;
    case 408: return -28 * a;
    case 409: return 16 * b;
    case 411: return 8 * a;
    case 412: return 8 * b;
    case 506: case 1112: return 6 * ab;
    case 507: return -28 * a;
    case 510: return -8 * a;
    case 607: return -16 * b;
    case 610: return -8 * b;
    case 708: return -46 * a;
    case 709: return 46 * b;
    case 711: return 16 * a;
    case 712: return 28 * b;
    case 809: return -6 * ab;
    case 810: return -16 * a;
    case 910: return 28 * b;
    case 1011: return 46 * a;
    case 1012: return 46 * b;
    // All 78 pairs of the triangle have a case above, so only a key outside it gets here; Soil
    // therefore swaps the indices first.
    default: return 0;
  }
}

}  // namespace foundation_plate_analyzer

namespace fpa = foundation_plate_analyzer;

// The matrix is symmetric and only row <= column is tabulated, so (4, 1) is read from case 104.
double TEV_FOUNDATION_PLATE_ANALYZER::Bending(int row, int column, double a, double b, double nu) {
  return row <= column ? fpa::BendingUpper(row, column, a, b, nu) : fpa::BendingUpper(column, row, a, b, nu);
}

double TEV_FOUNDATION_PLATE_ANALYZER::Soil(int row, int column, double a, double b) {
  return row <= column ? fpa::SoilUpper(row, column, a, b) : fpa::SoilUpper(column, row, a, b);
}

int32_t TEV_FOUNDATION_PLATE_ANALYZER::LineStart(int line, int32_t n) {
  // Outer and inner lines first, the axis last.
  static constexpr int32_t kBlock[5] = {0, 1, 4, 2, 3};
  return 3 * (n + 1) * kBlock[line] + 1;
}

// Keeps a pointer to the grid member, which must outlive this object. The cast leaves foundation
// null for an entity of another kind; the axis is then taken at angle zero and no results are
// stored.
TEV_FOUNDATION_PLATE_ANALYZER::TEV_FOUNDATION_PLATE_ANALYZER(const TevStructSettings& settings,
                                                             TevGridMember& gridMember)
    : member(&gridMember),
      ks(TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kAnalysis240)),
      concreteWeight(TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight)),
      fillWeight(TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kMaterial160)),
      foundation(dynamic_cast<TEV_FOUNDATION_ENTITY*>(gridMember.entity)),
      loadCaseCount(gridMember.caseCount),
      // The stations the grid filled: a piece of no length is never made.
      pieceCount(gridMember.nodeCount > 1    ? gridMember.nodeCount - 1
                 : gridMember.pieces.empty() ? gridMember.n
                                             : static_cast<int32_t>(gridMember.pieces.size())) {
  for (int line = 0; line < 5; ++line) lineStart[line] = LineStart(line, pieceCount);
  halfBand = 9 * (pieceCount + 1) + 6;
  equationCount = 15 * (pieceCount + 1);
  elementCount = 4 * pieceCount;
}

TEV_FOUNDATION_PLATE_ANALYZER::~TEV_FOUNDATION_PLATE_ANALYZER() = default;

void TEV_FOUNDATION_PLATE_ANALYZER::BuildElements() {
  elements.clear();
  elements.reserve(static_cast<size_t>(elementCount));
  const double widths[4] = {member->lowerOverhang, member->halfStem[0], member->halfStem[1], member->upperOverhang};
  const double heights[4] = {member->lowerMeanHeight, member->stemMeanHeight[0], member->stemMeanHeight[1],
                             member->upperMeanHeight};
  for (int band = 0; band < 4; ++band) {
    const int lineA = band, lineB = band + 1;
    for (int32_t i = 0; i < pieceCount; ++i) {
      TevStripPlateElement e;
      e.a = member->pieceLength;
      e.b = widths[band], e.t = heights[band];
      // A band of no width stays in the system, barely stiff.
      if (std::fabs(e.b) <= fpa::kTiny) e.b = 0.01, e.t = 0.001;
      // The corners run round the rectangle because the element tables count their unknowns that
      // way: 1 to 3 at station i on line A, 10 to 12 back at station i on line B.
      e.corners[0] = lineStart[lineA] + 3 * i;
      e.corners[1] = lineStart[lineA] + 3 * (i + 1);
      e.corners[2] = lineStart[lineB] + 3 * (i + 1);
      e.corners[3] = lineStart[lineB] + 3 * i;
      elements.push_back(e);
    }
  }
}

// Turns the grid's two rotations through the plan angle and writes them with w as known values,
// which Solve reads. At angle 0 the plate's second and third unknowns are t3 and t2; at 90 degrees
// they are -t2 and t3.
void TEV_FOUNDATION_PLATE_ANALYZER::PrescribeAxis() {
  const double phi = (foundation ? foundation->planAngle : 0) * 0.01745329252;
  const double c = std::cos(phi), s = std::sin(phi);
  TEV_MATRIX& grid = *member->displacements;
  for (int32_t lc = 1; lc <= loadCaseCount; ++lc)
    for (int32_t k = 0; k <= pieceCount; ++k) {
      const double w = *grid.At(3 * k + 1, lc), t2 = *grid.At(3 * k + 2, lc), t3 = *grid.At(3 * k + 3, lc);
      const int32_t e = lineStart[2] + 3 * k;
      *displacements->At(e, lc) = w;
      *displacements->At(e + 1, lc) = t3 * c - t2 * s;
      *displacements->At(e + 2, lc) = t2 * c + t3 * s;
    }
}

// Overwrites the previous element's matrix, so Assemble must add each one in before asking for the
// next.
void TEV_FOUNDATION_PLATE_ANALYZER::ElementStiffness(const TevStripPlateElement& element) {
  a = element.a, b = element.b, t = element.t;
  // This is the plate rigidity E t³ / (12 (1 − ν²)) divided by 15. For t = 0.5 and the default E
  // and nu it is 3750000 / 172.8, about 21701.
  const double bending = E * t * t * t / (180 * (1 - nu * nu));
  const double soil = std::fabs(10 * ks) <= fpa::kTiny ? 0 : 10 * ks * a * b / 2450;
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) elementMatrix[i][j] = bending * Bending(i, j, a, b, nu) + soil * Soil(i, j, a, b);
}

void TEV_FOUNDATION_PLATE_ANALYZER::Assemble() {
  for (const TevStripPlateElement& element : elements) {
    ElementStiffness(element);
    int32_t equation[13];
    for (int corner = 0; corner < 4; ++corner)
      for (int f = 0; f < 3; ++f) equation[1 + 3 * corner + f] = element.corners[corner] + f;
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j)
        if (equation[j] >= equation[i])
          *stiffness->At(equation[i], equation[j] - equation[i] + 1) += elementMatrix[i][j];
  }
}

void TEV_FOUNDATION_PLATE_ANALYZER::Solve() {
  // The 12 (n + 1) equations ahead of the axis are free; only these are reduced.
  const int32_t free = lineStart[2] - 1;
  TevReduceBandLeading(*stiffness, equationCount, halfBand, free);
  // No load on a free equation: each is the held values carried back
  // through the reduced multipliers.
  for (int32_t row = free; row >= 1; --row) {
    const double* multipliers = stiffness->Row(row);
    // Stops at the last equation as well as at the band's edge. With n = 10, row 132 has only 33
    // equations after it, so last is 34 and not 105.
    const int32_t last = std::min(halfBand, equationCount - row + 1);
    for (int32_t lc = 1; lc <= loadCaseCount; ++lc) {
      double x = 0;
      // Index 0 of the row is the diagonal, so the sum starts at k = 2.
      for (int32_t k = 2; k <= last; ++k) x -= multipliers[k - 1] * *displacements->At(row + k - 1, lc);
      *displacements->At(row, lc) = x;
    }
  }
}

double TEV_FOUNDATION_PLATE_ANALYZER::DeadLoadSettlement() const {
  if (!foundation || std::fabs(ks) <= fpa::kTiny) return 0;
  const TEV_FOUNDATION_ENTITY& f = *foundation;
  const double width = f.thickness + f.upperThickness + f.underThickness;
  // The stem is a rectangle and each overhang a trapezoid. A stem 0.5 by 1 with two overhangs 0.6
  // wide and 0.3 and 0.5 high gives 0.5 + 0.24 + 0.24 = 0.98.
  const double concrete = f.thickness * f.height + 0.5 * f.upperThickness * (f.upperH1 + f.upperH2) +
                          0.5 * f.underThickness * (f.underH1 + f.underH2);
  return ((width * (f.height - f.elevation) - concrete) * fillWeight + concrete * concreteWeight) / ks;
}

// Stores only the deflection, the first of the three unknowns at a station. Load cases beyond the
// columns of the result arrays are dropped.
void TEV_FOUNDATION_PLATE_ANALYZER::StoreResults() {
  if (!foundation) return;
  TEV_RESULT_ARRAYS& arrays = foundation->resultArrays;
  arrays.Resize(pieceCount + 1);
  const double s0 = DeadLoadSettlement();
  // Rows in equation order: lower edge, lower stem face, upper stem face,
  // upper edge, axis.
  static constexpr int kLineOfRow[TEV_RESULT_ARRAY_ROWS] = {0, 1, 3, 4, 2};
  for (int32_t lc = 1; lc <= std::min(loadCaseCount, TEV_RESULT_ARRAY_COLUMNS); ++lc)
    for (int row = 0; row < TEV_RESULT_ARRAY_ROWS; ++row) {
      // Cases count from 1, array columns from 0. The settlement s0 goes into the stored copy
      // alone; displacements keep the plain solution.
      double* values = arrays.Array(row, lc - 1);
      for (int32_t k = 0; k <= pieceCount; ++k)
        values[k] = *displacements->At(lineStart[kLineOfRow[row]] + 3 * k, lc) + (lc == 5 ? s0 : 0);
    }
}

void TEV_FOUNDATION_PLATE_ANALYZER::Run() {
  if (!member || !member->displacements || pieceCount < 1 || loadCaseCount < 1) return;
  // PrescribeAxis reads three rows for each of the n + 1 stations and a column per load case, so a
  // smaller grid matrix would be read past its end.
  if (member->displacements->rows < 3 * (pieceCount + 1) || member->displacements->columns < loadCaseCount) return;
  // Both matrices are made anew for each run, since Assemble adds to what it finds.
  displacements = std::make_unique<TEV_MATRIX>(equationCount, loadCaseCount);
  stiffness = std::make_unique<TEV_MATRIX>(equationCount, halfBand);
  if (displacements->Failed() || stiffness->Failed()) return;
  BuildElements();
  PrescribeAxis();
  Assemble();
  Solve();
  StoreResults();
}
