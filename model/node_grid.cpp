#include "model/node_grid.h"

#include "core/list.h"

void TevNodeGrid::Clear() {
  cells_.Clear();
  lastOrder_ = 0;
}

int64_t TevNodeGrid::KeyOf(double x, double y) {
  int64_t cx, cy;
  return CellOf(x, &cx) && CellOf(y, &cy) ? Key(cx, cy) : kFar;
}

bool TevNodeGrid::Add(TEV_NODE* node) {
  if (lastOrder_ == UINT32_MAX) return false;
  node->order = ++lastOrder_;
  cells_.Insert(KeyOf(node->x, node->y), node);
  return true;
}

bool TevNodeGrid::Remove(TEV_NODE* node) { return cells_.Erase(KeyOf(node->x, node->y), node); }

void TevNodeGrid::Moved(TEV_NODE* node, double oldX, double oldY) {
  int64_t from = KeyOf(oldX, oldY), to = KeyOf(node->x, node->y);
  if (from != to && cells_.Erase(from, node)) cells_.Insert(to, node);
}

void TevNodeGrid::Renumber(TevList* nodes) {
  lastOrder_ = 0;
  for (TevListNode* n = nodes->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->order = ++lastOrder_;
}
