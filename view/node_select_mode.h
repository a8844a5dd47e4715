#pragma once
// Picks the nodes that the node-moving commands move: a click toggles the
// node under it, a box toggles every node inside. A right click gives the
// command its nodes back; a right click while a box is drawn drops them.
#include "view/base_mode.h"

class TEV_NODE;

enum : int {
  TEV_NODE_SELECT_CURSOR = 24460,
  TEV_STR_PICK_NODES = 20650,  // "Düğüm noktalarını seçin."
  TEV_STR_NODES_FOUND = 21260,  // "%d düğüm noktası bulundu."
};

class TEV_NODE_SELECT_MODE : public TEV_BASE_MODE {
 public:
  TEV_NODE_SELECT_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void RightButton() override;
  void Cancel() override;

 private:
  // Unhighlights a selected node, selects another with its position saved.
  void Toggle(TEV_NODE* node);
  // Ends the mode and hands its point to the command under it.
  void Finish();
};
