#pragma once
// Command 1089 (Ctrl+R, Ctrl+F3): turns a group of nodes about a centre.
// The nodes come from the node selection; then the centre, a base
// direction and the final click: between the last two the nodes turn with
// the cursor about the centre, by the angle it swept since the base
// direction, and what follows them turns along live. Space switches the
// input bar between coordinates from the centre and coordinates along the
// base direction.
#include <string>

#include "tools/node_edit_mode.h"

enum : int {
  TEV_CMD_ROTATE_NODE = 1089,
  TEV_ROTATE_NODE_CURSOR = 24230,
  TEV_STR_PICK_NODES_TO_ROTATE = 20710,  // "Döndürülecek düğüm noktasını seçin."
  TEV_STR_FINISH_NODE_ROTATION = 23250,  // "Düğüm noktalarını döndürme işlemini bitirin."
};

class TEV_ROTATE_NODE : public TEV_NODE_EDIT_MODE {
 public:
  TEV_ROTATE_NODE(CTevGraphWindow* view, const std::string& keyword);

  // The centre.
  void FirstPoint() override;
  // The rubber line to the base direction, then the live turn.
  void Track() override;
  // The base direction, then the end of the turn.
  void NextPoint() override;
  void OnChar(int ch) override;

  // The turn so far, degrees counter-clockwise.
  double Turn() const { return turn_; }
  bool LocalCoordinates() const { return localCoordinates_; }

 protected:
  void ShowPickPrompt() override;
  void DrawLines() override;

 private:
  GeoPoint2 centre_{0, 0}, basePoint_{0, 0}, cursor_{0, 0};
  double startAngle_ = 0;      // from the base point to the centre
  double referenceAngle_ = 0;  // from the centre to the base point
  double turn_ = 0;
  bool localCoordinates_ = false;
};

void TevRegisterRotateNodeMode();
