/*
 * Undoes and redoes node moves and member end moves by working on the drawing as it stands,
 * finding nodes by position and entities by handle. A node edit handles its records in two passes,
 * first detaching or splitting at the positions found, then placing nodes, merging coincident ones
 * and purging. An end edit uses one exchange for both directions, so Undo and Redo must alternate.
 * Both finish by regenerating the drawing.
 */
#include "model/node_actions.h"

#include <algorithm>
#include <utility>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/member_end_offsets.h"
#include "model/node_references.h"

namespace {

bool Names(const TEV_ENTITY& entity, int32_t node) {
  return std::find(entity.nodeIds.begin(), entity.nodeIds.end(), node) != entity.nodeIds.end();
}

// Slabs that name the node by number outside their node list follow it.
void RepointSlabs(TevDrawing* drawing, int32_t from, int32_t to) {
  // These references are not in the node's handle lists, so the whole entity list is searched.
  for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    auto* slab = dynamic_cast<TevNodeReferences*>(entity);
    if (slab && slab->RefersToNode(from)) slab->ReplaceNodeReference(from, to);
  }
}

// Merges each node, by number: an earlier merge may have freed a later one.
void MergeAll(TevDrawing* drawing, const std::vector<int32_t>& numbers) {
  for (int32_t number : numbers)
    if (TEV_NODE* node = drawing->GetNodeById(number)) drawing->MergeCoincidentNodes(node);
}

}  // namespace

// -- node edit

TEV_NODE_EDIT_ACTION::TEV_NODE_EDIT_ACTION(TevDrawing* owner, std::vector<TevNodeEditRecord> records)
    : TEV_ACTION_BASE(owner), records_(std::move(records)) {
  for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind)
    follows_[kind] = TevNodeFollows(kind) ? 1 : 0;
}

void TEV_NODE_EDIT_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  if (!drawing) return;
  std::vector<TEV_NODE*> copies;
  for (const TevNodeEditRecord& record : records_) {
    if (!record.before) continue;
    // A clone is used so the record stays intact for a later undo. It needs a fresh number because
    // the moved node may still carry the recorded one; drawing is set first, as AssignId does
    // nothing without it.
    TEV_NODE* copy = record.before->Clone();
    copy->drawing = drawing;
    copy->AssignId();
    TEV_NODE* now = drawing->FindOrAddNode(record.x, record.y);
    for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i) {
      for (int32_t handle : copy->ListedHandles(i)) {
        TEV_ENTITY* entity = drawing->GetEntityById(handle);
        // Passes over entities since deleted and those that no longer name the edited node, such
        // as members left behind on a split node.
        if (!entity || !Names(*entity, now->number)) continue;
        now->Detach(entity);
        now->ReplaceNodeIdIn(entity, *copy);
      }
    }
    RepointSlabs(drawing, now->number, copy->number);
    copies.push_back(copy);
  }
  std::vector<int32_t> numbers;
  // Copies are added after the records are done; otherwise a later record edited to a restored
  // position could find the copy instead of the edited node.
  for (TEV_NODE* copy : copies) {
    // A copy the drawing does not take is still owned here.
    if (!drawing->AddNode(copy)) {
      delete copy;
      continue;
    }
    numbers.push_back(copy->number);
  }
  MergeAll(drawing, numbers);
  drawing->PurgeUnusedNodes();
  RegenerateDrawing();
  TevShowPrompt(TEV_STR_UNDO_NODE_EDIT);
}

void TEV_NODE_EDIT_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  if (!drawing) return;
  // The switches of the edit, for the moment.
  bool current[TevDrawingAidsSettings::NodeFollowKindCount];
  // SplitFixedAttached reads the global switches, so the recorded ones are put in force until the
  // loop at the end restores the current ones. A return in between would leave the user's settings
  // changed.
  for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) {
    current[kind] = TevNodeFollows(kind);
    TevSetNodeFollows(kind, follows_[kind] != 0);
  }
  std::vector<std::pair<TEV_NODE*, const TevNodeEditRecord*>> moving;
  std::vector<TEV_NODE*> splits;
  // Nodes are found before the first one moves. If A goes from 0, 0 to 5, 0 and B from 5, 0 to 9,
  // 0, moving A at once would put two nodes where B is looked up.
  for (const TevNodeEditRecord& record : records_) {
    TEV_NODE* node = record.before ? drawing->FindNodeAt(record.before->x, record.before->y) : nullptr;
    if (!node) continue;
    if (TEV_NODE* split = node->SplitFixedAttached(false, false)) splits.push_back(split);
    moving.emplace_back(node, &record);
  }
  std::vector<int32_t> numbers;
  for (auto [node, record] : moving) {
    node->SetPosition(record->x, record->y);
    numbers.push_back(node->number);
  }
  // Added once the moving nodes have left the positions where the splits stand.
  for (TEV_NODE* split : splits)
    if (!drawing->AddNode(split)) delete split;
  MergeAll(drawing, numbers);
  drawing->PurgeUnusedNodes();
  RegenerateDrawing();
  TevShowPrompt(TEV_STR_UNDO_NODE_EDIT + TEV_STR_REDO_OFFSET);
  for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind)
    TevSetNodeFollows(kind, current[kind]);
}

// -- end edit

TEV_END_EDIT_ACTION::TEV_END_EDIT_ACTION(TevDrawing* owner, int32_t handle, const GeoPoint2& oldEnd,
                                         const GeoPoint2& newEnd, double delta, double offsetX,
                                         double offsetY)
    : TEV_ACTION_BASE(owner), handle_(handle), oldEnd_(oldEnd), newEnd_(newEnd), delta_(delta),
      offsetX_(offsetX), offsetY_(offsetY) {}

// Exchanges values instead of setting them: with 5 stored and 8 on the member, an undo leaves 5 on
// the member and 8 stored for the redo. A missing member or one with fewer than two nodes changes
// nothing.
void TEV_END_EDIT_ACTION::MoveEnd(const GeoPoint2& from, const GeoPoint2& to) {
  TEV_ENTITY* member = drawing ? drawing->GetEntityById(handle_) : nullptr;
  if (!member || member->nodeIds.size() < 2) return;
  TEV_NODE* fromNode = drawing->FindOrAddNode(from.x, from.y);
  TEV_NODE* toNode = drawing->FindOrAddNode(to.x, to.y);
  // If the first node is not the one at from, the end is taken to be the second.
  int end = member->nodeIds[0] == fromNode->number ? 0 : 1;
  fromNode->Detach(member);
  // Written before Attach, which reads nodeIds to find the member's direction at the new node.
  member->nodeIds[end] = toNode->number;
  toNode->Attach(member);
  std::swap(member->delta, delta_);
  if (auto* offsets = dynamic_cast<TevMemberEndOffsets*>(member)) {
    double dx, dy;
    offsets->GetEndOffset(end, &dx, &dy);
    offsets->SetEndOffset(end, offsetX_, offsetY_);
    offsetX_ = dx;
    offsetY_ = dy;
  }
}

void TEV_END_EDIT_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  MoveEnd(newEnd_, oldEnd_);
  TevShowPrompt(TEV_STR_UNDO_END_EDIT);
  // MoveEnd changes node numbers, not points, so the member reads its points again before the
  // regeneration.
  if (TEV_ENTITY* member = drawing ? drawing->GetEntityById(handle_) : nullptr) member->UpdateFromNodes();
  RegenerateDrawing();
}

void TEV_END_EDIT_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  MoveEnd(oldEnd_, newEnd_);
  TevShowPrompt(TEV_STR_UNDO_END_EDIT + TEV_STR_REDO_OFFSET);
  if (TEV_ENTITY* member = drawing ? drawing->GetEntityById(handle_) : nullptr) member->UpdateFromNodes();
  RegenerateDrawing();
}
