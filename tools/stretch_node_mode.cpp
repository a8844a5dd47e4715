/*
 * Moves picked nodes by the vector between two clicks. FirstPoint takes the base point and starts
 * the drag at once, Track places the nodes and redraws the rubber line, and NextPoint asks the
 * inherited CommitDrag to finish. As feedback is erased by drawing it again, each redraw must come
 * before the points change.
 */
#include "tools/stretch_node_mode.h"

#include "core/prompt_line.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_STRETCH_NODE::TEV_STRETCH_NODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_NODE_EDIT_MODE(view, keyword, TEV_CMD_STRETCH_NODE, TEV_STRETCH_NODE_CURSOR) {}

void TEV_STRETCH_NODE::ShowPickPrompt() { TevShowPrompt(TEV_STR_PICK_NODES_TO_STRETCH); }

void TEV_STRETCH_NODE::FirstPoint() {
  CTevGraphWindow& window = *View();
  pointCount = 1;
  base_ = rubber_ = current;
  window.Input().SetReferencePoint(base_);
  BeginDrag();
  window.Screen().BeginDraw();
  DrawFeedback();
  feedbackDrawn_ = true;
  window.Screen().EndDraw();
  TevShowPrompt(TEV_STR_NEW_NODE_PLACES);
}

void TEV_STRETCH_NODE::Track() {
  if (pointCount == 0) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Uses the old rubber_ and node places, so it has to run before both are changed below.
  if (feedbackDrawn_) DrawFeedback();
  rubber_ = current;
  // From the nodes' starts: the end is displaced by exactly the vector
  // from the base point to the click.
  double dx = current.x - base_.x, dy = current.y - base_.y;
  // With a base at (10, 10) and the cursor at (25, 14), a node that started at (100, 0) goes to
  // (115, 4), whatever moves came between.
  PlaceNodes([dx, dy](const GeoPoint2& start) { return GeoPoint2{start.x + dx, start.y + dy}; });
  DrawFeedback();
  feedbackDrawn_ = true;
  window.Screen().EndDraw();
}

void TEV_STRETCH_NODE::NextPoint() {
  if (pointCount == 0) return;
  CommitDrag();  // refused: the move goes on
}

void TEV_STRETCH_NODE::DrawLines() {
  // Until the first click base_ and rubber_ hold no points of this drag.
  if (pointCount == 0) return;
  DrawFollowers();
  View()->Screen().DrawWorldLine(base_.x, base_.y, rubber_.x, rubber_.y);
}

void TevRegisterStretchNodeMode() {
  TevRegisterModeClass("TEV_STRETCH_NODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_STRETCH_NODE>(&window, keyword);
  });
}
