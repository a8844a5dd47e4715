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
  lastOrder_ = 0;
  for (TevListNode* n = nodes_->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    node->order = ++lastOrder_;
    grid_.Add(node);
  }
  // The metre grid waits for the next wide search.
  wide_.Clear();
  wideValid_ = false;
  gridSeen_ = nodes_->changes;
  gridValid_ = true;
}

const TevNodeGrid& TevNodeIndex::WideGrid() {
  if (!wideValid_) {
    for (TevListNode* n = nodes_->head; n; n = n->next) wide_.Add(static_cast<TEV_NODE*>(n->item));
    wideValid_ = true;
  }
  return wide_;
}

bool TevNodeIndex::Append(TEV_NODE* node) {
  SyncGrid();
  if (!numbers_.Append(node)) return false;
  gridSeen_ = nodes_->changes;
  if (lastOrder_ == UINT32_MAX) {  // only after four billion adds
    gridValid_ = false;
    return true;
  }
  node->order = ++lastOrder_;
  grid_.Add(node);
  if (wideValid_) wide_.Add(node);
  return true;
}

bool TevNodeIndex::Remove(TEV_NODE* node) {
  SyncGrid();
  if (!numbers_.Remove(node)) return false;
  // Not where the grid has it: it moved behind the grid's back.
  gridValid_ = grid_.Remove(node) && (!wideValid_ || wide_.Remove(node));
  // The tail gone (an undo taking back what an edit appended), the next
  // append follows the new tail, so the orders stay without a gap and the
  // places of the next edit's nodes need no walk of the list.
  if (node->order == lastOrder_) lastOrder_ = nodes_->tail ? static_cast<TEV_NODE*>(nodes_->tail->item)->order : 0;
  node->order = 0;
  gridSeen_ = nodes_->changes;
  return true;
}

void TevNodeIndex::Moved(TEV_NODE* node, double oldX, double oldY) {
  if (!GridCurrent()) return;
  grid_.Moved(node, oldX, oldY);
  if (wideValid_) wide_.Moved(node, oldX, oldY);
}

void TevNodeIndex::Renumber() {
  if (!GridCurrent()) {
    SyncGrid();  // a rebuild numbers them anew
    return;
  }
  lastOrder_ = 0;
  for (TevListNode* n = nodes_->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->order = ++lastOrder_;
}
