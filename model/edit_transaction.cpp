#include "model/edit_transaction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/edit_step.h"
#include "model/edit_step_action.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/node.h"
#include "model/undo_list.h"

namespace {

// What an edit that touched nothing reports.
constexpr GeoBox kNoBox{1e300, 1e300, -1e300, -1e300};

}  // namespace

TevEditTransaction::TevEditTransaction(TevDrawing& drawing, int message)
    : drawing_(drawing), message_(message),
      step_(std::make_unique<TevEditStep>(drawing, TEV_EDIT_AFTER)),
      firstNewHandle_(drawing.Counters().nextHandle), firstNewNode_(drawing.Counters().nextNodeNumber) {
  outerWatcher_ = drawing.WatchNodes(this);
}

TevEditTransaction::~TevEditTransaction() {
  if (Open()) Cancel();
}

int TevEditTransaction::StartPlace(int now, const std::vector<int>& gone) const {
  for (int place : gone)
    if (place <= now) ++now;
  return now;
}

void TevEditTransaction::NoteGone(std::vector<int>& gone, int place) {
  if (place >= 0) gone.insert(std::upper_bound(gone.begin(), gone.end(), place), place);
}

void TevEditTransaction::NoteGone(std::vector<int>& gone, std::vector<int> places) {
  std::erase_if(places, [](int place) { return place < 0; });
  std::sort(places.begin(), places.end());
  size_t middle = gone.size();
  gone.insert(gone.end(), places.begin(), places.end());
  std::inplace_merge(gone.begin(), gone.begin() + static_cast<std::ptrdiff_t>(middle), gone.end());
}

void TevEditTransaction::Touch(TEV_NODE& node) {
  if (!step_ || nodeRecords_.count(node.number)) return;
  // A copy of a node of the drawing (an undo record's) is not the node.
  if (node.number < firstNewNode_ && drawing_.GetNodeById(node.number) != &node) return;
  nodeRecords_[node.number] = step_->nodes.size();
  TevEditRecord<TEV_NODE>& r = step_->nodes.emplace_back();
  r.key = node.number;
  int now = node.number < firstNewNode_ ? drawing_.PlaceOfNode(node) : -1;
  if (now < 0) return;  // made by this edit: not there before
  r.place[TEV_EDIT_BEFORE] = StartPlace(now, goneNodes_);
  r.copy[TEV_EDIT_BEFORE].reset(node.Clone());
  r.box[TEV_EDIT_BEFORE] = {node.x, node.y, node.x, node.y};
}

void TevEditTransaction::Change(TEV_ENTITY& entity) {
  bool recorded = !step_ || entityRecords_.count(entity.handle);
  ChangeAt(entity, recorded || entity.handle >= firstNewHandle_ ? -1 : drawing_.PlaceOfEntity(entity));
}

void TevEditTransaction::Change(std::span<TEV_ENTITY* const> entities) {
  for (TEV_ENTITY* entity : entities)
    if (entity) Change(*entity);
}

void TevEditTransaction::ChangeAt(TEV_ENTITY& entity, int now) {
  for (int32_t number : entity.nodeIds)
    if (TEV_NODE* node = drawing_.GetNodeById(number)) Touch(*node);
  if (!step_ || entityRecords_.count(entity.handle)) return;
  entityRecords_[entity.handle] = step_->entities.size();
  TevEditRecord<TEV_ENTITY>& r = step_->entities.emplace_back();
  r.key = entity.handle;
  if (now < 0) return;  // added by this edit
  r.place[TEV_EDIT_BEFORE] = StartPlace(now, goneEntities_);
  r.copy[TEV_EDIT_BEFORE].reset(TevRecordCopy(entity, drawing_));
  r.box[TEV_EDIT_BEFORE] = entity.box;
}

void TevEditTransaction::Rename(TEV_ENTITY& entity, const std::string& name) {
  // An entity added by this edit or copied whole has its name in its copies.
  bool copied = !step_ || entityRecords_.count(entity.handle) || entity.handle >= firstNewHandle_ ||
                drawing_.GetEntityById(entity.handle) != &entity;
  TevNameRecord* r = nullptr;
  if (!copied) {
    if (const size_t* at = nameRecords_.Find(entity.handle)) {
      r = &step_->names[*at - 1];
    } else {
      r = &step_->names.emplace_back();
      nameRecords_.Insert(entity.handle, step_->names.size());
      r->key = entity.handle;
      r->name[TEV_EDIT_BEFORE] = entity.entityId.str();
      r->box[TEV_EDIT_BEFORE] = entity.box;
    }
  }
  entity.SetEntityId(name);
  if (!r) return;
  // The labels built from the name, as the step builds them on each side.
  entity.Regenerate();
  entity.ComputeExtents();
  r->name[TEV_EDIT_AFTER] = entity.entityId.str();  // as kept, cut to its room
  r->box[TEV_EDIT_AFTER] = entity.box;
}

void TevEditTransaction::ChangeDrawingState() {
  if (!step_) return;
  if (!step_->state[TEV_EDIT_BEFORE]) step_->CaptureState(TEV_EDIT_BEFORE);
  // The axes stretch to the border and stop at the contour. A copy: the
  // index may be built again while they are noted.
  std::vector<TEV_ENTITY*> axes = drawing_.Axes();
  Change(axes);
}

void TevEditTransaction::ChangeOutside(std::function<void(int side)> bring) {
  if (step_ && bring) step_->outside.push_back(std::move(bring));
}

void TevEditTransaction::Add(TEV_ENTITY* entity) {
  Change(*entity);
  drawing_.AddEntity(entity);
  if (TevEntityOnNodes* on = entity->OnNodes()) on->AttachToNodes();
}

void TevEditTransaction::Replace(TEV_ENTITY& entity, TEV_ENTITY* after) {
  Change(entity);
  Change(*after);
  int place = drawing_.PlaceOfEntity(entity);
  if (TevEntityOnNodes* on = entity.OnNodes()) on->DetachFromNodes();
  drawing_.RemoveEntity(&entity);
  delete &entity;
  drawing_.InsertEntity(place, after);
  if (TevEntityOnNodes* on = after->OnNodes()) on->AttachToNodes();
}

void TevEditTransaction::Erase(TEV_ENTITY& entity) {
  Change(entity);
  // Taken off, it leaves the lists of its parents and children (a door its
  // wall's): they are noted first, in one walk of the list.
  std::vector<TEV_ENTITY*> related;
  for (const auto* handles : {&entity.parents, &entity.children})
    for (int32_t handle : *handles)
      if (TEV_ENTITY* other = drawing_.GetEntityById(handle); other && !entityRecords_.count(handle))
        related.push_back(other);
  if (!related.empty()) Change(related);
  // The links to it go in the same step: a link to nothing would be
  // written with them and dropped when the file is read back.
  for (const auto* handles : {&entity.parents, &entity.children})
    for (int32_t handle : *handles)
      if (TEV_ENTITY* other = drawing_.GetEntityById(handle); other && other != &entity) {
        other->RemoveChild(&entity);
        other->RemoveParent(&entity);
      }
  auto it = entityRecords_.find(entity.handle);
  if (it != entityRecords_.end())
    NoteGone(goneEntities_, step_->entities[it->second].place[TEV_EDIT_BEFORE]);
  if (TevEntityOnNodes* on = entity.OnNodes()) on->DetachFromNodes();
  drawing_.RemoveEntity(&entity);
  delete &entity;
}

void TevEditTransaction::MoveNode(TEV_NODE& node, double x, double y) {
  Touch(node);
  node.SetPosition(x, y);
}

TEV_ENTITY* TevEditTransaction::SplitAtNode(TEV_ENTITY& member, TEV_NODE& node, TevUserPolicy& policy) {
  Change(member);
  Touch(node);
  TevEntityOnNodes* on = member.OnNodes();
  return on ? on->SplitAtNode(&node, policy) : nullptr;
}

int TevEditTransaction::PurgeUnusedNodes() {
  std::vector<TEV_NODE*> unused;
  for (TevListNode* n = drawing_.Nodes()->head; n; n = n->next)
    if (static_cast<TEV_NODE*>(n->item)->IsOrphan()) unused.push_back(static_cast<TEV_NODE*>(n->item));
  // Every place is read while the list is whole: a removal would make
  // each later lookup of a place walk the list.
  for (TEV_NODE* node : unused) Touch(*node);
  std::vector<int> places;
  for (TEV_NODE* node : unused) places.push_back(step_->nodes[nodeRecords_[node->number]].place[TEV_EDIT_BEFORE]);
  NoteGone(goneNodes_, std::move(places));
  for (TEV_NODE* node : unused) {
    drawing_.RemoveNode(node);
    delete node;
  }
  return static_cast<int>(unused.size());
}

int TevEditTransaction::MergeCoincidentNodes(TEV_NODE& node) {
  double x = node.x, y = node.y;
  std::vector<TEV_NODE*> others;
  for (TEV_NODE* near : drawing_.NodesNear(x, y, GeoTol(x), GeoTol(y)))
    if (near != &node && std::fabs(near->x - x) <= GeoTol(x) && std::fabs(near->y - y) <= GeoTol(y))
      others.push_back(near);
  if (others.empty()) return 0;
  if (!step_) {
    drawing_.MergeCoincidentNodes(&node);
    return static_cast<int>(others.size());
  }
  Touch(node);
  std::vector<TEV_ENTITY*> moved;
  for (TEV_NODE* other : others) {
    Touch(*other);
    other->AppendAttached(moved);
  }
  Change(moved);
  std::vector<int> places;
  for (TEV_NODE* other : others)
    if (other->number < firstNewNode_) places.push_back(step_->nodes[nodeRecords_[other->number]].place[TEV_EDIT_BEFORE]);
  NoteGone(goneNodes_, std::move(places));
  drawing_.MergeCoincidentNodes(&node);
  return static_cast<int>(others.size());
}

// What other code added is at the tails of the lists, with handles and
// numbers taken since the start.
void TevEditTransaction::NoteNew() {
  for (TevListNode* n = drawing_.Entities()->tail; n; n = n->previous) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    if (entity->handle < firstNewHandle_) break;
    Change(*entity);
  }
  for (TevListNode* n = drawing_.Nodes()->tail; n; n = n->previous) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (node->number < firstNewNode_) break;
    Touch(*node);
  }
}

std::unique_ptr<TevEditStep> TevEditTransaction::Close() {
  NoteNew();
  if (step_) {
    // Closed out of order, the newer edit goes on watching.
    TevEditTransaction* watching = drawing_.WatchNodes(outerWatcher_);
    if (watching != this) drawing_.WatchNodes(watching);
  }
  entityRecords_.clear();
  nodeRecords_.clear();
  nameRecords_.Clear();
  return std::move(step_);
}

// The window shows the interim result from the change event, as it
// shows a commit.
GeoBox TevEditTransaction::Refresh() {
  if (!step_) return kNoBox;
  NoteNew();
  GeoBox box = step_->Refresh();
  TevDrawingChange change;
  change.cause = TevChangeCause::Interim;
  change.Grow(box);
  for (const TevEditRecord<TEV_ENTITY>& r : step_->entities)
    change.NoteEntity(r.key, r.copy[TEV_EDIT_BEFORE] != nullptr, drawing_.GetEntityById(r.key) != nullptr);
  for (const TevEditRecord<TEV_NODE>& r : step_->nodes) change.nodes.push_back(r.key);
  drawing_.TellChange(std::move(change));
  return box;
}

// The listeners hear once the step is on the undo list, so what they ask
// of it (whether an undo is there) is already true.
GeoBox TevEditTransaction::Commit() {
  std::unique_ptr<TevEditStep> step = Close();
  if (!step || (step->Empty() && !recordEmpty_)) return kNoBox;
  TevDrawingChangeGroup told(drawing_, TevChangeCause::Commit);
  step->Apply(TEV_EDIT_AFTER);
  step->Capture(TEV_EDIT_AFTER);
  GeoBox box = step->Box();
  drawing_.TellChange(step->Change(TEV_EDIT_AFTER));
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions;
  actions.push_back(std::make_unique<TEV_EDIT_STEP_ACTION>(&drawing_, std::move(step), message_));
  drawing_.UndoList().RecordStep(std::move(actions));
  return box;
}

void TevEditTransaction::Abandon() { Close(); }

GeoBox TevEditTransaction::Cancel() {
  std::unique_ptr<TevEditStep> step = Close();
  if (!step || step->Empty()) return kNoBox;
  TevDrawingChangeGroup told(drawing_, TevChangeCause::Cancel);
  step->Capture(TEV_EDIT_AFTER);
  GeoBox box = step->Apply(TEV_EDIT_BEFORE);
  drawing_.TellChange(step->Change(TEV_EDIT_BEFORE));
  return box;
}
