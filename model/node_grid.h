#pragma once
// The nodes of a drawing by position: a hash of square cells, in which a
// search looks at every cell its box touches. The grid does not order what
// it finds: each node carries its place in the drawing's node list
// (TEV_NODE::order, which the node index numbers), so the caller can tell
// which one a walk of the list would have met first.
//
// The drawing keeps two: cells a millimetre wide, which span the relative
// tolerance (1e-7 + 1e-7 |v|) of coordinates up to 10 km, so a search for
// a node at a point touches at most four cells, and mostly one; and cells a
// metre wide for the searches about the cursor, a few pixels wide.
// Where a box would touch more cells than the grid's limit (very large
// coordinates, a wide box, or none at all), Near reports that it cannot
// answer and the caller looks elsewhere.
//
// The cells lie in one flat table, so the grid takes no heap block per node.
#include <cmath>
#include <cstdint>

#include "model/flat_multi_table.h"
#include "model/node.h"

class TevNodeGrid {
 public:
  // cellsPerMetre: the cells along a metre; maxCells: the most cells a
  // search looks at before it gives up.
  TevNodeGrid(double cellsPerMetre, int64_t maxCells) : cellsPerMetre_(cellsPerMetre), maxCells_(maxCells) {}
  void Clear();
  // Adds a node at its present position.
  void Add(TEV_NODE* node);
  // Takes out a node at its present position; false when it is not there
  // (moved behind the grid's back) and the grid must be rebuilt.
  bool Remove(TEV_NODE* node);
  // Moves an indexed node's entry from its old position to its present one;
  // nothing for a node the grid does not hold.
  void Moved(TEV_NODE* node, double oldX, double oldY);

  // Calls visit(node) for every node within rx, ry of (x, y) per coordinate
  // (and perhaps a few more), in no particular order; false, visiting
  // nothing, when the box touches too many cells.
  template <class Visit>
  bool Near(double x, double y, double rx, double ry, Visit visit) const;

 private:
  static constexpr double kMaxCell = 1e9;  // cells either side of the origin
  static constexpr int64_t kFar = -1;      // beyond the grid, or not a number
  static constexpr int64_t kSpan = 2 * static_cast<int64_t>(kMaxCell) + 1;

  // The cell number of a coordinate; false beyond the grid. Inline and
  // without a call to floor: every search and add takes several.
  bool CellOf(double v, int64_t* cell) const {
    // Whole cell widths (millimetres, metres) lie in the middle of their
    // cells, so a search about one touches a single cell.
    double c = v * cellsPerMetre_ + 0.5;
    if (!(std::fabs(c) < kMaxCell)) return false;  // also a NaN
    auto whole = static_cast<int64_t>(c);          // towards zero
    *cell = whole > c ? whole - 1 : whole;
    return true;
  }
  static int64_t Key(int64_t cx, int64_t cy) { return (cx + kSpan / 2) * kSpan + (cy + kSpan / 2); }
  int64_t KeyOf(double x, double y) const;

  double cellsPerMetre_;
  int64_t maxCells_;
  TevFlatMultiTable<int64_t, TEV_NODE*> cells_;
};

template <class Visit>
bool TevNodeGrid::Near(double x, double y, double rx, double ry, Visit visit) const {
  // Widened so rounding in the caller's comparison cannot reach past the box.
  double wx = rx * 1.01 + std::fabs(x) * 1e-15, wy = ry * 1.01 + std::fabs(y) * 1e-15;
  int64_t x1, x2, y1, y2;
  if (!CellOf(x - wx, &x1) || !CellOf(x + wx, &x2) || !CellOf(y - wy, &y1) || !CellOf(y + wy, &y2))
    return false;
  if ((x2 - x1 + 1) * (y2 - y1 + 1) > maxCells_) return false;
  for (int64_t cx = x1; cx <= x2; ++cx) {
    for (int64_t cy = y1; cy <= y2; ++cy) {
      cells_.ForEach(Key(cx, cy), visit);
    }
  }
  return true;
}
