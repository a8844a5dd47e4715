#pragma once
// The lookups of a drawing's node list: by number (TevKeyedListIndex) and
// by position (TevNodeGrid), each kept up to date by the drawing's adds,
// removals and moves and rebuilt when the list changed behind them. The
// position searches return what a walk of the list in order returned: the
// first node, or all of them in list order.
//
// By position there are two grids: millimetre cells for the searches at a
// point (within the tolerance), and metre cells, built on the first wider
// search (the node capture about the cursor) and kept from then on. A box
// too wide for both is answered by a walk of the list.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/list.h"
#include "model/keyed_list_index.h"
#include "model/node.h"
#include "model/node_grid.h"

class TevNodeIndex {
 public:
  explicit TevNodeIndex(TevList* nodes);

  TEV_NODE* ByNumber(int32_t number);
  bool Append(TEV_NODE* node);
  bool Remove(TEV_NODE* node);
  void Moved(TEV_NODE* node, double oldX, double oldY);
  // The nodes' orders run 1, 2, ... in list order again: a removal leaves
  // a gap.
  void Renumber();

  // The first node in list order within rx, ry of (x, y) for which match
  // holds, or null. match decides; the box only narrows the search, so it
  // must hold every node match accepts.
  template <class Match>
  TEV_NODE* First(double x, double y, double rx, double ry, Match match);
  // Every such node, in list order, into found (emptied first).
  template <class Match>
  void All(double x, double y, double rx, double ry, Match match, std::vector<TEV_NODE*>* found);
  template <class Match>
  std::vector<TEV_NODE*> All(double x, double y, double rx, double ry, Match match) {
    std::vector<TEV_NODE*> found;
    All(x, y, rx, ry, match, &found);
    return found;
  }

 private:
  void SyncGrid();
  bool GridCurrent() const { return gridValid_ && gridSeen_ == nodes_->changes; }
  // The metre grid, built from the list when it is not yet; call after
  // SyncGrid.
  const TevNodeGrid& WideGrid();
  // Visits the nodes within the box through the finer grid that can
  // answer; false when neither can.
  template <class Visit>
  bool Near(double x, double y, double rx, double ry, Visit visit) {
    return grid_.Near(x, y, rx, ry, visit) || WideGrid().Near(x, y, rx, ry, visit);
  }

  TevList* nodes_;
  TevKeyedListIndex numbers_;
  TevNodeGrid grid_{1e3, 64};
  TevNodeGrid wide_{1, 256};
  uint32_t gridSeen_ = 0;
  uint32_t lastOrder_ = 0;
  bool gridValid_ = false;
  bool wideValid_ = false;
};

template <class Match>
TEV_NODE* TevNodeIndex::First(double x, double y, double rx, double ry, Match match) {
  SyncGrid();
  TEV_NODE* first = nullptr;
  auto earlier = [&](TEV_NODE* node) {
    if ((!first || node->order < first->order) && match(*node)) first = node;
  };
  if (Near(x, y, rx, ry, earlier)) return first;
  for (TevListNode* n = nodes_->head; n; n = n->next)
    if (match(*static_cast<TEV_NODE*>(n->item))) return static_cast<TEV_NODE*>(n->item);
  return nullptr;
}

template <class Match>
void TevNodeIndex::All(double x, double y, double rx, double ry, Match match, std::vector<TEV_NODE*>* found) {
  SyncGrid();
  found->clear();
  auto keep = [&](TEV_NODE* node) {
    if (match(*node)) found->push_back(node);
  };
  if (Near(x, y, rx, ry, keep)) {
    auto listOrder = [](const TEV_NODE* a, const TEV_NODE* b) { return a->order < b->order; };
    std::sort(found->begin(), found->end(), listOrder);
    return;
  }
  for (TevListNode* n = nodes_->head; n; n = n->next) keep(static_cast<TEV_NODE*>(n->item));
}
