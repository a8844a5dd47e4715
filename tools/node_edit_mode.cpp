/*
 * Carries a group of nodes through one drag, from the selection command to a commit or a cancel.
 * Begin hands over to the selection, Refresh judges what came back, and BeginDrag then opens
 * edit_, which PlaceNodes and CommitDrag rely on: CommitDrag uses it without a null test. nodes_,
 * numbers_ and starts_ are filled together and share their index. The numbers matter once nodes
 * split, merge or are put back, because the pointers may then be stale. CommitDrag, Cancel and the
 * closing right click all leave through ReleaseNodes.
 */
#include "tools/node_edit_mode.h"

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/node.h"
#include "model/node_references.h"
#include "model/undo_action.h"
#include "model/unique_entity.h"
#include "platform/canvas.h"
#include "tools/drag_hiding.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kNodeSelectionCommand = 1211;  // "@NODESEL", over the mode

}  // namespace

TEV_NODE_EDIT_MODE::TEV_NODE_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword, int command, int cursor)
    : TEV_BASE_MODE(view, keyword) {
  commandId = command;
  cursorId = cursor;
  inputConstrained = true;
  nodeCaptureAllowed = true;
}

TEV_NODE_EDIT_MODE::~TEV_NODE_EDIT_MODE() = default;

void TEV_NODE_EDIT_MODE::Begin() {
  rightArmed_ = false;
  firstRefresh_ = true;
  pointCount = 0;
  feedbackDrawn_ = false;
  ShowPickPrompt();
  CTevGraphWindow& window = *View();
  if (TevModeFrame* frame = window.Modes().Frame()) frame->StartCommand(kNodeSelectionCommand);
  else window.Modes().Start(TevCreateCommandMode(kNodeSelectionCommand, window));
}

void TEV_NODE_EDIT_MODE::Refresh() {
  TEV_BASE_MODE::Refresh();
  if (firstRefresh_) {
    firstRefresh_ = false;
    // The comma rebuilds the lists first, so the emptiness test, which alone decides the branch,
    // sees what the selection command left.
    if (View()->RebuildSelectionLists(), View()->SelectedNodes().empty()) {
      finished = true;
      ClearPickedPoints();
      return;
    }
    // Begin has cleared rightArmed_ and pointCount, so this call only sets the flag.
    RightButton();  // armed: the next right click ends the mode
  }
  if (pointCount == 0) TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
}

void TEV_NODE_EDIT_MODE::RightButton() {
  // While points are pending a right click does nothing here, so it can neither end the mode with
  // an edit open nor arm the button.
  if (pointCount > 0) return;
  if (!rightArmed_) {
    rightArmed_ = true;
    return;
  }
  finished = true;
  ClearPickedPoints();
  ReleaseNodes();
}

void TEV_NODE_EDIT_MODE::BeginDrag() {
  CTevGraphWindow& window = *View();
  TevDrawing& drawing = window.Drawing();
  window.RebuildSelectionLists();
  nodes_ = window.SelectedNodes();
  numbers_.clear();
  starts_.clear();
  followers_.clear();
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_NODE_EDIT);
  // Everything on the nodes is noted before anything changes: the entities
  // that stay behind are re-pointed at the commit, the slabs' references
  // with them, and the slabs on the members follow them.
  std::vector<TEV_ENTITY*> noted;
  for (TEV_NODE* node : nodes_) {
    edit_->Touch(*node);
    node->AppendAttached(noted);
    node->AppendFollowing(followers_);
  }
  // The list grows inside the loop. The count fixed beforehand limits the walk to the entities
  // attached to the nodes, so only their direct children are added: 3 entities with 2 children
  // each give 9 entries. Access is by index because push_back may move the storage and would
  // invalidate iterators.
  for (size_t i = 0, count = noted.size(); i < count; ++i)
    for (int c = 0; c < static_cast<int>(noted[i]->children.size()); ++c)
      if (TEV_ENTITY* child = noted[i]->GetChild(c)) noted.push_back(child);
  // These entities know their nodes by number and need not be attached to them, so the whole
  // drawing is searched. The break keeps one that refers to two moved nodes from being added twice
  // by this search.
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    auto* references = dynamic_cast<TevNodeReferences*>(entity);
    if (!references) continue;
    for (TEV_NODE* node : nodes_)
      if (references->RefersToNode(node->number)) {
        noted.push_back(entity);
        break;
      }
  }
  edit_->Change(noted);
  for (TEV_NODE* node : nodes_) {
    numbers_.push_back(node->number);
    starts_.push_back({node->x, node->y});
    node->SavePosition();
    AddPickedPoint(node->x, node->y);
    node->active = 0;  // out of the capture while it moves
  }
  TevHideForDrag(window, followers_);
  feedbackDrawn_ = false;
}

// Places are computed from the starts, not from where the nodes stand now, so repeated calls
// during a drag do not add up: a start at x = 10 shifted by 5 and then by 7 ends at 17, not 22.
// Followers are updated in a second loop, since one may rest on several moved nodes and must read
// them all in their new places.
void TEV_NODE_EDIT_MODE::PlaceNodes(const std::function<GeoPoint2(const GeoPoint2&)>& place) {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    GeoPoint2 p = place(starts_[i]);
    nodes_[i]->SetPosition(p.x, p.y);
  }
  for (TEV_ENTITY* entity : followers_)
    if (TevEntityOnNodes* on = entity->OnNodes()) on->UpdateFromNodes();
}

bool TEV_NODE_EDIT_MODE::CommitDrag() {
  // All nodes are checked before anything is altered, so a refusal leaves the edit, the hidden
  // followers and the feedback ready for the drag to go on.
  for (TEV_NODE* node : nodes_)
    if (!TevNodeMoveValid(*node)) {
      TevShowPrompt(TEV_STR_SAME_PLACE_TAKEN);
      return false;
    }
  View()->Screen().BeginDraw();
  // The inverted lines go away only when redrawn exactly as they were, so this comes before nodes
  // are split or merged.
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  TevDrawing& drawing = View()->Drawing();
  // Every node leaves what stays behind first, so a node landing where
  // another left takes over what that one left there.
  for (TEV_NODE* node : nodes_) {
    node->active = 1;
    if (TEV_NODE* left = node->SplitFixedAttached(true, false)) drawing.AddNode(left);
  }
  // A node merged into an earlier one is gone: known by its number.
  for (int32_t number : numbers_)
    if (TEV_NODE* node = drawing.GetNodeById(number)) edit_->MergeCoincidentNodes(*node);
  for (TEV_ENTITY* entity : followers_) entity->SetStateFlags(TEV_STATE_HIDDEN, false);
  followers_.clear();
  edit_->Commit();
  edit_.reset();
  pointCount = 0;
  ReleaseNodes();
  ClearPickedPoints();
  finished = true;
  return true;
}

void TEV_NODE_EDIT_MODE::ReleaseNodes() {
  CTevGraphWindow& window = *View();
  TevDrawing& drawing = window.Drawing();
  window.Screen().BeginDraw();
  // By number: a cancel or a merge replaced or freed some of them.
  std::vector<int32_t> numbers = numbers_;
  // numbers_ is empty when the mode ends before a drag, so the selected nodes are added. A number
  // listed twice does no harm: the second visit sets active again and tests the selected flag
  // afresh.
  for (TEV_NODE* node : window.SelectedNodes()) numbers.push_back(node->number);
  for (int32_t number : numbers)
    if (TEV_NODE* node = drawing.GetNodeById(number)) {
      node->active = 1;
      if (node->selected) node->Unhighlight(window.Output());
    }
  window.Screen().EndDraw();
  window.RebuildSelectionLists();
  nodes_.clear();
  numbers_.clear();
  starts_.clear();
}

void TEV_NODE_EDIT_MODE::Cancel() {
  if (pointCount > 0) {
    View()->Screen().BeginDraw();
    if (feedbackDrawn_) DrawFeedback();
    View()->Screen().EndDraw();
  }
  feedbackDrawn_ = false;
  pointCount = 0;
  // The step's copies put back every node and entity as they were.
  followers_.clear();
  // There is no edit when cancelled before a drag. ReleaseNodes has to come after the restore, as
  // it looks the nodes up by number and must reach those now in the drawing.
  if (edit_) edit_->Cancel();
  edit_.reset();
  ReleaseNodes();
  ClearPickedPoints();
  finished = true;
}

void TEV_NODE_EDIT_MODE::DrawFollowers() { TevDrawDraggedGeometry(View()->Output(), followers_); }

void TEV_NODE_EDIT_MODE::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The former raster mode is put back afterwards, or later drawing would be inverted too.
  // feedbackDrawn_ is not touched here; the callers keep it in step with the screen.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  DrawLines();
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_NODE_EDIT_MODE::RedrawFeedback() {
  if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}
