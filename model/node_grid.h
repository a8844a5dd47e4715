#pragma once
// The nodes of a drawing by position: a hash of square cells a millimetre
// wide, in which a search looks at every cell its tolerance box touches.
// Each node carries its place in the drawing's node list (TEV_NODE::order),
// so among several nodes within the tolerance the search returns the one a
// walk of the list would have met first.
//
// A millimetre spans the relative tolerance (1e-7 + 1e-7 |v|) of
// coordinates up to 10 km, so searches there touch at most four cells, and
// mostly one.
// Where the tolerance box would touch more cells than kMaxCells (very large
// coordinates, or none at all), Near reports that it cannot answer and the
// caller walks the list instead.
//
// The cells lie in one flat table, so the grid takes no heap block per node.
#include <cmath>
#include <cstdint>

#include "model/flat_multi_table.h"
#include "model/node.h"

class TevNodeGrid {
 public:
  void Clear();
  // Adds a node as the last in list order; false when the orders ran out
  // and the grid must be rebuilt from the list.
  bool Add(TEV_NODE* node);
  // Takes out a node at its present position; false when it is not there
  // (moved behind the grid's back) and the grid must be rebuilt.
  bool Remove(TEV_NODE* node);
  // Numbers the list's nodes 1, 2, ... again: a removal leaves a gap.
  void Renumber(TevList* nodes);
  // Moves an indexed node's entry from its old position to its present one;
  // nothing for a node the grid does not hold.
  void Moved(TEV_NODE* node, double oldX, double oldY);

  // Calls visit(node) for every node within rx, ry of (x, y) per coordinate
  // (and perhaps a few more); false, visiting nothing, when the box touches
  // too many cells.
  template <class Visit>
  bool Near(double x, double y, double rx, double ry, Visit visit) const;

 private:
  static constexpr double kCellsPerMetre = 1e3;
  static constexpr double kMaxCell = 1e9;  // cells either side of the origin
  static constexpr int64_t kFar = -1;      // beyond the grid, or not a number
  static constexpr int64_t kSpan = 2 * static_cast<int64_t>(kMaxCell) + 1;
  static constexpr int64_t kMaxCells = 64;

  // The cell number of a coordinate; false beyond the grid. Inline and
  // without a call to floor: every search and add takes several.
  static bool CellOf(double v, int64_t* cell) {
    // Whole millimetres lie in the middle of their cells, so a search about
    // one touches a single cell.
    double c = v * kCellsPerMetre + 0.5;
    if (!(std::fabs(c) < kMaxCell)) return false;  // also a NaN
    auto whole = static_cast<int64_t>(c);          // towards zero
    *cell = whole > c ? whole - 1 : whole;
    return true;
  }
  static int64_t Key(int64_t cx, int64_t cy) { return (cx + kSpan / 2) * kSpan + (cy + kSpan / 2); }
  static int64_t KeyOf(double x, double y);

  TevFlatMultiTable<int64_t, TEV_NODE*> cells_;
  uint32_t lastOrder_ = 0;
};

template <class Visit>
bool TevNodeGrid::Near(double x, double y, double rx, double ry, Visit visit) const {
  // Widened so rounding in the caller's comparison cannot reach past the box.
  double wx = rx * 1.01 + std::fabs(x) * 1e-15, wy = ry * 1.01 + std::fabs(y) * 1e-15;
  int64_t x1, x2, y1, y2;
  if (!CellOf(x - wx, &x1) || !CellOf(x + wx, &x2) || !CellOf(y - wy, &y1) || !CellOf(y + wy, &y2))
    return false;
  if ((x2 - x1 + 1) * (y2 - y1 + 1) > kMaxCells) return false;
  for (int64_t cx = x1; cx <= x2; ++cx) {
    for (int64_t cy = y1; cy <= y2; ++cy) {
      cells_.ForEach(Key(cx, cy), visit);
    }
  }
  return true;
}
