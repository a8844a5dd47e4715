/*
 * Lets the user toggle nodes in and out of the selection while another command waits under this
 * mode. A click that hits a node toggles it at once; a click on empty ground starts a rubber-band
 * box, which the next point closes. Each way of ending goes through Finish, which hands the last
 * point to the main mode and leaves the deletion of this mode to the mode stack.
 */
#include "view/node_select_mode.h"

#include <algorithm>
#include <string>

#include "core/list.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/node.h"
#include "view/graph_window.h"
#include "view/zoom_modes.h"

TEV_NODE_SELECT_MODE::TEV_NODE_SELECT_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_NODE_SELECT_CURSOR;
  orthogonalAllowed = false;
  nodeCaptureAllowed = true;
  typeFilter = 1;  // node points
}

void TEV_NODE_SELECT_MODE::Begin() {
  TevShowPrompt(TEV_STR_PICK_NODES);
  if (TEV_BASE_MODE* main = View()->Modes().Main()) familyCommand = main->familyCommand;
}

// The position is saved at each selection, so a node taken out and picked again carries the
// position it had at the later pick.
void TEV_NODE_SELECT_MODE::Toggle(TEV_NODE* node) {
  if (node->selected) {
    node->Unhighlight(View()->Output());
  } else {
    node->Select(View()->Output());
    node->SavePosition();
  }
}

void TEV_NODE_SELECT_MODE::FirstPoint() {
  if (TEV_NODE* node = View()->PickNodeAt(current)) {
    Toggle(node);
    return;
  }
  TevRubberBandFirst(*this);
}

void TEV_NODE_SELECT_MODE::Track() { TevRubberBandTrack(*this); }

void TEV_NODE_SELECT_MODE::NextPoint() {
  DrawFeedbackIf(!feedbackHidden);
  pointCount = 0;
  // The corners may come in any order: (5,1) and (2,4) give min (2,1) and max (5,4). The test
  // below is strict, so a node at x = 5 stays out.
  GeoPoint2 min{std::min(boxFirst.x, current.x), std::min(boxFirst.y, current.y)};
  GeoPoint2 max{std::max(boxFirst.x, current.x), std::max(boxFirst.y, current.y)};
  int toggled = 0;
  for (TevListNode* n = View()->Drawing().Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (node->x > min.x && node->x < max.x && node->y > min.y && node->y < max.y) {
      Toggle(node);
      ++toggled;
    }
  }
  std::string text;
  TevFormatStringId(text, TEV_STR_NODES_FOUND, toggled);
  TevShowPromptText(text);
}

void TEV_NODE_SELECT_MODE::Finish() {
  // Only a box in progress has feedback to draw here, so pointCount must be read before it is
  // reset.
  DrawFeedbackIf(!feedbackHidden && pointCount > 0);
  pointCount = 0;
  finished = true;
  if (TEV_BASE_MODE* main = View()->Modes().Main()) main->current = current;
}

void TEV_NODE_SELECT_MODE::RightButton() { Finish(); }

// Drops the whole selection, then ends as a right click does, so the main mode still receives the
// point.
void TEV_NODE_SELECT_MODE::Cancel() {
  View()->RebuildSelectionLists();
  View()->ClearSelection();
  Finish();
}
