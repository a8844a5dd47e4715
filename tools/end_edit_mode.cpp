/*
 * Runs the two-click move of a member's end as a small state machine on pointCount: 0 while a
 * member is awaited, 1 while its end follows the cursor. FirstPoint opens the edit and hides the
 * member, Track and SwitchAlignment reshape it under an inverting feedback, and NextPoint either
 * refuses the point and leaves the drag running or hands a node to Commit. Until then the end
 * moves in coordinates only; its node id changes in Commit. Commit and Cancel both close the edit
 * and clear member_.
 */
#include "tools/end_edit_mode.h"

#include <algorithm>
#include <cmath>

#include "core/prompt_line.h"
#include "model/column_ties.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/entity_registry.h"
#include "model/entity_relations.h"
#include "model/member_end_offsets.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "model/unique_entity.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "tools/drag_hiding.h"
#include "view/graph_window.h"
#include "view/member_space_cycle.h"
#include "view/mode_factory.h"

// Walks the codes of every registered kind and keeps those with endOffsets, each once, in registry
// order. FirstPoint limits its pick to this list.
std::vector<int> TevEndEditTypeCodes() {
  std::vector<int> codes;
  for (const TevKindRecord* kind : TevEntityKinds())
    for (const TevKindCode& code : kind->codes)
      if (code.endOffsets && std::find(codes.begin(), codes.end(), code.typeCode) == codes.end())
        codes.push_back(code.typeCode);
  return codes;
}

// The type code alone does not settle it: the entity must also have a joinable node side. The null
// checks on nodes 0 and 1 let the later steps rely on both ends.
bool TevEndEditable(TEV_ENTITY& entity) {
  TevEntityOnNodes* on = entity.OnNodes();
  if (!TevKindFact(entity, &TevKindCode::endOffsets, false) || !on || !on->Joinable()) return false;
  // A damaged file may hold a member whose end node is gone: it has no end
  // to move.
  return entity.PointCount() >= 2 && entity.GetNode(0) && entity.GetNode(1);
}

namespace {

// Which face the member's reference line runs along, as the space bar
// steps it; a later match wins, so a member of no width counts as upper.
int EndEditAlignmentOf(double offset, double width) {
  // The tolerance is absolute plus relative, so it grows with the width. With width 0.2, an offset
  // of 0.2 gives lower, 0.1 middle and 0 upper; 0.05 matches none and stays unset.
  constexpr double e = 1e-7;
  int alignment = TEV_MEMBER_REFERENCE_UNSET;
  if (std::fabs(offset - width) <= e + e * std::fabs(width)) alignment = TEV_MEMBER_REFERENCE_LOWER;
  if (std::fabs(offset - 0.5 * width) <= e + e * std::fabs(0.5 * width)) alignment = TEV_MEMBER_REFERENCE_MIDDLE;
  if (std::fabs(offset) <= e) alignment = TEV_MEMBER_REFERENCE_UPPER;
  return alignment;
}

}  // namespace

TEV_END_EDIT::TEV_END_EDIT(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_END_EDIT_CURSOR;
  commandId = TEV_CMD_END_EDIT;
  inputConstrained = true;
  nodeCaptureAllowed = false;  // until a member is picked
}

TEV_END_EDIT::~TEV_END_EDIT() = default;

void TEV_END_EDIT::Begin() {
  pointCount = 0;
  member_ = nullptr;
  TevShowPrompt(TEV_STR_PICK_END_EDIT);
}

void TEV_END_EDIT::FirstPoint() {
  CTevGraphWindow& window = *View();
  TEV_ENTITY* picked = window.PickEntityAt(current, TevEndEditTypeCodes());
  if (!picked || !TevEndEditable(*picked)) {
    TevShowPrompt(TEV_STR_BAD_END_EDIT);
    return;
  }
  // The slabs on a member are bounded by its ends.
  if (TevCountSlabChildren(*picked) > 0) {
    window.UserPolicy().Tell({TEV_STR_MEMBER_HAS_SLABS, {}, TevNoticeKind::kWarning});
    return;
  }
  member_ = picked;
  double d0 = std::hypot(current.x - member_->X[0], current.y - member_->Y[0]);
  double d1 = std::hypot(current.x - member_->X[1], current.y - member_->Y[1]);
  // End 0 is taken only when it is nearer by more than the tolerance. Distances 2 and 5 give end
  // 0; 3 and 3 give end 1.
  end_ = d1 - (1e-7 + 1e-7 * d1) > d0 ? 0 : 1;
  savedEnd_ = {member_->X[end_], member_->Y[end_]};
  savedOffset_ = member_->delta;
  alignment_ = EndEditAlignmentOf(member_->delta, member_->thickness);
  // Noted before anything changes: a cancel puts back every byte, the
  // nodes the clicks make included, and the commit is one step.
  edit_ = std::make_unique<TevEditTransaction>(window.Drawing(), TEV_STR_UNDO_END_EDIT);
  edit_->Change(*member_);
  // Hiding follows Change, so the state recorded for a cancel is the one from before the hidden
  // flag was set.
  TevHideForDrag(window, {member_});
  feedbackDrawn_ = false;
  pointCount = 1;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  FreeTempArrays();
  TevShowPrompt(TEV_STR_NEW_END_POINT);
}

void TEV_END_EDIT::Track() {
  if (pointCount == 0 || !member_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // Inverting the same shape twice restores the screen, so the old shape must be drawn again
  // before the end moves. Moving first would leave the old outline behind and invert a new one.
  if (feedbackDrawn_) DrawFeedback();
  member_->SetPointXY(end_, current.x, current.y);
  DrawFeedback();
  feedbackDrawn_ = true;
  screen.EndDraw();
}

void TEV_END_EDIT::NextPoint() {
  if (pointCount == 0 || !member_) return;
  TevDrawing& drawing = View()->Drawing();
  // Compares coordinates, since the moving end still carries its old node id here. A refusal
  // returns with pointCount still 1, so another click can follow.
  if (GeoPointsEqual2({member_->X[0], member_->Y[0]}, {member_->X[1], member_->Y[1]})) {
    TevShowPrompt(TEV_STR_END_POINTS_EQUAL);
    return;
  }
  if (TevFindDuplicateEntity(*member_, drawing)) {
    TevShowPrompt(TEV_STR_SAME_PLACE_TAKEN);
    return;
  }
  // Kept because tying the end to a column can change its offset; the refusals below put these
  // values back so the drag goes on from the former state.
  double dx = 0, dy = 0;
  TevGetMemberEndOffset(*member_, end_, &dx, &dy);
  int32_t column = TevTieEndToColumn(*member_, end_);
  // Zero means no column was found. If the fixed end stands on node 15 and the column's node is
  // also 15, both ends would share it, though their coordinates may differ.
  if (column != 0 && column == member_->nodeIds[1 - end_]) {
    TevShowPrompt(TEV_STR_END_POINTS_EQUAL);
    TevSetMemberEndOffset(*member_, end_, dx, dy);
    return;
  }
  TEV_NODE* node = column ? drawing.GetNodeById(column) : drawing.FindOrAddNode(current.x, current.y);
  if (!node) return;
  if (node == member_->GetNode(1 - end_)) {
    // The other end's node reached with an offset: the member would
    // stand on one node.
    TevShowPrompt(TEV_STR_END_POINTS_EQUAL);
    TevSetMemberEndOffset(*member_, end_, dx, dy);
    return;
  }
  View()->Screen().BeginDraw();
  // The inverted shape has to come off while the member is still being dragged, before Commit
  // unhides it and updates it from its nodes.
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  pointCount = 0;
  Commit(*node);
}

void TEV_END_EDIT::SplitSnapped(TEV_NODE& node) {
  TevDrawing& drawing = View()->Drawing();
  // The three snap arrays run in parallel: entity, its handle and the node number noted with it.
  // Looking up the handle and comparing pointers comes before the entity is dereferenced, so a
  // stale pointer is never followed.
  for (size_t i = 0; i < snapSplitEntities.size(); ++i) {
    TEV_ENTITY* entity = snapSplitEntities[i];
    // An entity or node gone since the snap is passed by.
    if (drawing.GetEntityById(snapSplitHandles[i]) != entity || drawing.GetNodeById(snapSplitNumbers[i]) != &node)
      continue;
    if (entity == member_ || entity->typeCode != member_->typeCode) continue;
    // The split is recorded in the run's own edit, so it is undone together with the moved end.
    edit_->SplitAtNode(*entity, node, View()->UserPolicy());
  }
  FreeTempArrays();
}

void TEV_END_EDIT::Commit(TEV_NODE& node) {
  // Detaching from the old node comes first, because GetNode finds it through the id that the next
  // line overwrites. The splits need member_ for its type and edit_ still open, so both are
  // released last.
  if (TEV_NODE* old = member_->GetNode(end_)) old->Detach(member_);
  member_->nodeIds[end_] = node.number;
  node.Attach(member_);
  SplitSnapped(node);
  member_->SetStateFlags(TEV_STATE_HIDDEN, false);
  if (TevEntityOnNodes* on = member_->OnNodes()) on->UpdateFromNodes();
  edit_->Commit();
  edit_.reset();
  member_ = nullptr;
  finished = true;
}

void TEV_END_EDIT::OnChar(int ch) {
  switch (ch) {
    case 3:
      Cancel();
      finished = true;
      break;
    case ' ': SwitchAlignment(); break;
    default: OnLetterKey(ch); break;
  }
}

void TEV_END_EDIT::SwitchAlignment() {
  if (pointCount == 0 || !member_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  // The feedback is erased before delta changes, as the shape depends on it. The cycle also
  // advances alignment_, which the next press starts from.
  member_->delta = TevCycleMemberReference(&alignment_, member_->thickness);
  DrawFeedback();
  feedbackDrawn_ = true;
  screen.EndDraw();
}

void TEV_END_EDIT::Cancel() {
  if (member_) {
    View()->Screen().BeginDraw();
    // Must run before member_ is cleared, since DrawFeedback does nothing without a member.
    if (feedbackDrawn_ && pointCount > 0) DrawFeedback();
    View()->Screen().EndDraw();
    // The step's copies put back the member, its end, offset and nodes.
    member_ = nullptr;
    if (edit_) edit_->Cancel();
    edit_.reset();
  }
  feedbackDrawn_ = false;
  pointCount = 0;
  FreeTempArrays();
  finished = true;
}

void TEV_END_EDIT::DrawFeedback() {
  if (!member_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  TevDrawDraggedGeometry(View()->Output(), {member_});
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_END_EDIT::RedrawFeedback() {
  // Draws once and leaves feedbackDrawn_ alone: this suits a screen from which the shape was
  // wiped, while over a visible shape it would erase it.
  if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}

TEV_ENTITY* TEV_END_EDIT::PickEntityUnderCursor() {
  TEV_ENTITY* entity = TEV_BASE_MODE::PickEntityUnderCursor();
  // Clears the shared field, not just the result, so that later readers do not find the dragged
  // member there either.
  if (entity && entity == member_) entityUnderCursor = nullptr;
  return entityUnderCursor;
}

void TevRegisterEndEditMode() {
  TevRegisterModeClass("TEV_END_EDIT", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_END_EDIT>(&window, keyword);
  });
}
