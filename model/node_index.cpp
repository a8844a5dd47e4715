#include "model/node_index.h"

#include "model/node.h"

namespace {

int32_t NumberOf(const void* item) { return static_cast<const TEV_NODE*>(item)->number; }

}  // namespace

TevNodeIndex::TevNodeIndex(TevList* nodes) : nodes_(nodes), numbers_(nodes, &NumberOf) {}

TEV_NODE* TevNodeIndex::ByNumber(int32_t number) {
  TevListNode* n = numbers_.Find(number);
  return n ? static_cast<TEV_NODE*>(n->item) : nullptr;
}

void TevNodeIndex::SyncGrid() {
  if (GridCurrent()) return;
  grid_.Clear();
  for (TevListNode* n = nodes_->head; n; n = n->next) grid_.Add(static_cast<TEV_NODE*>(n->item));
  gridSeen_ = nodes_->changes;
  gridValid_ = true;
}

bool TevNodeIndex::Append(TEV_NODE* node) {
  SyncGrid();
  if (!numbers_.Append(node)) return false;
  gridValid_ = grid_.Add(node);  // orders run out only after four billion adds
  gridSeen_ = nodes_->changes;
  return true;
}

bool TevNodeIndex::Remove(TEV_NODE* node) {
  SyncGrid();
  if (!numbers_.Remove(node)) return false;
  gridValid_ = grid_.Remove(node);  // else it moved behind the grid's back
  node->order = 0;
  gridSeen_ = nodes_->changes;
  return true;
}

void TevNodeIndex::Moved(TEV_NODE* node, double oldX, double oldY) {
  if (GridCurrent()) grid_.Moved(node, oldX, oldY);
}

void TevNodeIndex::Renumber() {
  if (!GridCurrent()) SyncGrid();  // a rebuild numbers them anew
  else grid_.Renumber(nodes_);
}
