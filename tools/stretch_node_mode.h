#pragma once
// Command 1088 (Ctrl+M, Ctrl with the keypad's minus): moves a group of
// nodes by one displacement. The nodes come from the node selection; then
// a base point, and the nodes follow the cursor by the vector from it, with
// what follows them stretching along live, until the click that ends it.
#include <string>

#include "tools/node_edit_mode.h"

enum : int {
  TEV_CMD_STRETCH_NODE = 1088,
  TEV_STRETCH_NODE_CURSOR = 24270,
  TEV_STR_PICK_NODES_TO_STRETCH = 20720,  // "Konumu değiştirilecek düğüm noktasını seçin."
  TEV_STR_NEW_NODE_PLACES = 23050,        // "Düğüm noktalarının yeni konumlarını belirleyin."
};

class TEV_STRETCH_NODE : public TEV_NODE_EDIT_MODE {
 public:
  TEV_STRETCH_NODE(CTevGraphWindow* view, const std::string& keyword);

  // The base point: the nodes move from now on.
  void FirstPoint() override;
  void Track() override;
  // The base point's new place, unless refused.
  void NextPoint() override;

 protected:
  void ShowPickPrompt() override;
  void DrawLines() override;

 private:
  GeoPoint2 base_{0, 0}, rubber_{0, 0};
};

void TevRegisterStretchNodeMode();
