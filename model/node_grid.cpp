/*
 * Files nodes under one number built from the cells of both coordinates.
 */
#include "model/node_grid.h"

void TevNodeGrid::Clear() { cells_.Clear(); }

int64_t TevNodeGrid::KeyOf(double x, double y) const {
  int64_t cx, cy;
  // kFar cannot equal a real key: cell numbers are never below -1e9, so Key never falls below 0.
  return CellOf(x, &cx) && CellOf(y, &cy) ? Key(cx, cy) : kFar;
}

void TevNodeGrid::Add(TEV_NODE* node) { cells_.Insert(KeyOf(node->x, node->y), node); }

bool TevNodeGrid::Remove(TEV_NODE* node) { return cells_.Erase(KeyOf(node->x, node->y), node); }

void TevNodeGrid::Moved(TEV_NODE* node, double oldX, double oldY) {
  int64_t from = KeyOf(oldX, oldY), to = KeyOf(node->x, node->y);
  if (from != to && cells_.Erase(from, node)) cells_.Insert(to, node);
}
