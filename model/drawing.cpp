/*
 * Keeps a drawing's entity and node lists in step with the indexes, extents, selection and change
 * notes that depend on them. An entity joins or leaves through the handle index, which changes the
 * list; the other indexes are then told, the content version rises and a note is added. The
 * version and the list's change count must be read before the list changes, because the notes and
 * indexes are handed the earlier values. Nodes are found by position within a tolerance, so
 * coincident ones can be shared or merged.
 */
#include "model/drawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/geo_tolerance.h"
#include "model/drawing_host.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_list.h"

namespace {

// Equal within 1e-7 + 1e-7 |reference| per coordinate.
bool SamePlace(double x, double y, double refX, double refY) {
  // The tolerance follows the reference, so swapping the points can change the answer at the
  // limit. At a reference of 20 it is 0.0000021.
  return std::fabs(x - refX) <= GeoTol(refX) && std::fabs(y - refY) <= GeoTol(refY);
}

int32_t HandleOf(const void* item) { return static_cast<const TEV_ENTITY*>(item)->handle; }

// Notes kept at most; a reader further behind reads the list again, which
// costs less than these.
constexpr size_t kMaxContentNotes = size_t(1) << 16;

}  // namespace

// Members are initialised in the order the class declares them, so document_ and nodes_ must stay
// declared ahead of the indexes that take their lists.
TevDrawing::TevDrawing(TevProjectCounters* counters)
    : counters_(counters ? counters : &ownCounters_), document_(DxfCreateDocument()),
      nodes_(ListCreate()), entityIndex_(document_->entities, &HandleOf), nodeIndex_(nodes_),
      columnIndex_(document_->entities, TEV_NODE_COLUMNS), axisIndex_(document_->entities, TEV_NODE_AXES),
      entityPlaces_(document_->entities), extents_(document_->entities),
      undo_(std::make_unique<TevUndoList>(this)) {
  TevCreateDefaultLayers(layers_);
  for (int32_t& counter : namingCounters_) counter = 1;
  // The default contour of 22 by 16 with margins of 4 gives a border from (-4, -4) to (26, 20).
  UpdateBorderRectangle();
}

TevDrawing::~TevDrawing() {
  std::vector<TevDrawingListener*> listeners;
  // Swapped out first, so a listener that removes itself while being told does not alter the
  // vector walked here.
  listeners.swap(listeners_);
  for (TevDrawingListener* listener : listeners) listener->OnDrawingGone(*this);
  undo_->Clear();
  Clear();
  ListDestroy(nodes_);
  DxfDestroyDocument(document_);
}

void TevDrawing::Clear() {
  selection_.Clear(false);  // everything goes: nothing to draw
  TevList* entities = Entities();
  // The items leave by the list routines, not RemoveEntity, so no single departure is noted. The
  // rise in version at the end leaves the notes behind, and their readers start over from the
  // list.
  while (ListCount(entities) > 0)
    delete static_cast<TEV_ENTITY*>(ListRemove(entities, TEV_LIST_HEAD, TEV_LIST_HEAD));
  while (ListCount(nodes_) > 0)
    delete static_cast<TEV_NODE*>(ListRemove(nodes_, TEV_LIST_HEAD, TEV_LIST_HEAD));
  selection_.TrustList();
  NoteContentChanged();
}

TEV_ENTITY* TevDrawing::GetEntityById(int32_t handle) const {
  TevListNode* n = entityIndex_.Find(handle);
  return n ? static_cast<TEV_ENTITY*>(n->item) : nullptr;
}

TEV_NODE* TevDrawing::GetNodeById(int32_t number) const { return nodeIndex_.ByNumber(number); }

int TevDrawing::PlaceOfNode(const TEV_NODE& node) const {
  // A search brings the orders up to date after changes behind the index.
  nodeIndex_.First(node.x, node.y, 0, 0, [](const TEV_NODE&) { return false; });
  int count = ListCount(nodes_);
  // A node outside the list, or one behind another node of the same number, fails this test and is
  // looked for by the walk below.
  if (count > 0 && GetNodeById(node.number) == &node) {
    auto first = [this] { return static_cast<TEV_NODE*>(nodes_->head->item)->order; };
    auto last = [this] { return static_cast<TEV_NODE*>(nodes_->tail->item)->order; };
    // A removal left a gap: the list is numbered again once, not walked
    // for every node an edit records after it.
    if (last() - first() != static_cast<uint32_t>(count - 1)) nodeIndex_.Renumber();
    // With four nodes of orders 5 to 8, 8 - 5 equals 4 - 1, so order 7 is place 2. The orders are
    // read afresh after numbering; if gaps remain, the walk decides.
    if (last() - first() == static_cast<uint32_t>(count - 1)) return static_cast<int>(node.order - first());
  }
  int place = 0;
  for (const TevListNode* n = nodes_->head; n; n = n->next, ++place)
    if (n->item == &node) return place;
  return -1;
}

TEV_NODE* TevDrawing::FindOrAddNode(double x, double y) {
  // The tolerance of FindNodeAt: a node found there is the one attached to.
  auto here = [x, y](const TEV_NODE& node) { return node.active && SamePlace(node.x, node.y, x, y); };
  if (TEV_NODE* node = nodeIndex_.First(x, y, GeoTol(x), GeoTol(y), here)) return node;
  // An inactive node at the spot does not count, so the new node may lie on top of one.
  auto* node = new TEV_NODE(this, x, y);
  node->AssignId();
  AddNode(node);
  return node;
}

void TevDrawing::AddEntity(TEV_ENTITY* entity) {
  selection_.CatchUp();
  // Both are read before the append: Note compares the version with that of the last note, and the
  // indexes are handed the change count as it stood.
  uint64_t version = ContentVersion();
  uint32_t changes = Entities()->changes;
  bool added = entityIndex_.Append(entity);
  if (added) {
    columnIndex_.Appended(entity, changes), axisIndex_.Appended(entity, changes);
    entityPlaces_.Appended(*entity, changes), extents_.Appended(*entity, changes);
  }
  selection_.TrustList();
  NoteContentChanged();
  // If the append failed, the version has still risen without a note, which the next Note sees as
  // a gap.
  if (added) Note(TevContentNote::Joined, *entity, entity->order, version);
}

void TevDrawing::InsertEntity(int place, TEV_ENTITY* entity) {
  if (place >= ListCount(Entities())) return AddEntity(entity);
  selection_.CatchUp();
  // The places first: the node before the place is found through them,
  // and the column and axis lists keep their order by the orders.
  entityPlaces_.CatchUp();
  // Place 3 needs the node at place 2; place 0 has none before it, and null stands for the head of
  // the list.
  TevListNode* before = place > 0 ? entityPlaces_.NodeAt(place - 1) : nullptr;
  uint64_t version = ContentVersion();
  uint32_t changes = Entities()->changes;
  TevListNode* node = entityIndex_.InsertAfter(before, entity);
  if (node) {
    entityPlaces_.Inserted(*node, changes);
    columnIndex_.Inserted(entity, changes), axisIndex_.Inserted(entity, changes);
    // The extents do not depend on the place in the list, so an insertion counts as an append.
    extents_.Appended(*entity, changes);
  }
  selection_.TrustList();
  NoteContentChanged();
  if (node) Note(TevContentNote::Joined, *entity, entity->order, version);
}

bool TevDrawing::RemoveEntity(TEV_ENTITY* entity) {
  selection_.CatchUp();
  // Asked while the entity is still in the list; its order below is likewise read before the
  // removal, for the note.
  bool selected = selection_.Contains(entity);
  uint64_t version = ContentVersion();
  uint32_t changes = Entities()->changes;
  uint32_t order = entity->order;
  if (!entityIndex_.Remove(entity)) return false;
  columnIndex_.Removed(entity, changes), axisIndex_.Removed(entity, changes);
  entityPlaces_.Removed(*entity, changes), extents_.Removed(*entity, changes);
  selection_.TrustList();
  NoteContentChanged();
  Note(TevContentNote::Left, *entity, order, version);
  // Told after the entity left, so listeners see the drawing without it.
  if (selected) selection_.Remove(entity, false);
  return true;
}

void TevDrawing::NoteMeasured(const TEV_ENTITY& entity) {
  // Read before the rise, or every measurement would look like a change that went unnoted.
  uint64_t version = ContentVersion();
  NoteContentChanged();
  Note(TevContentNote::Measured, entity, entity.order, version);
}

void TevDrawing::Note(TevContentNote::Kind kind, const TEV_ENTITY& entity, uint32_t order, uint64_t versionBefore) {
  // A change went unnoted before this one: a number is left out, so no
  // reader from before it takes the notes after it for all that changed.
  bool gap = versionBefore != notedVersion_;
  if (gap || notes_.size() >= kMaxContentNotes) {
    // With 3 notes from number 10 and a gap, the start becomes 14: a reader that had reached 13 is
    // refused and reads the list again. When only the limit is reached, no number is skipped, so a
    // reader that is up to date carries on with the new note.
    notesStart_ += notes_.size() + (gap ? 1 : 0);
    notes_.clear();
  }
  notes_.push_back({&entity, order, kind});
  // Read back rather than counted up by one, since an entity that joins raises both the list's
  // change count and contentVersion_.
  notedVersion_ = ContentVersion();
}

std::optional<std::span<const TevContentNote>> TevDrawing::ContentNotesSince(uint64_t first) const {
  // With notes 14 to 16 kept, asking from 15 gives two, and from 17 an empty span, meaning nothing
  // new, not none. The span points into notes_, so it must not be used after another note is
  // added.
  if (notedVersion_ != ContentVersion() || first < notesStart_ || first > ContentNotesEnd()) return std::nullopt;
  return std::span<const TevContentNote>(notes_).subspan(first - notesStart_);
}

bool TevDrawing::AddNode(TEV_NODE* node) { return nodeIndex_.Append(node); }

bool TevDrawing::RemoveNode(TEV_NODE* node) { return nodeIndex_.Remove(node); }

void TevDrawing::NodeMoved(TEV_NODE* node, double oldX, double oldY) {
  nodeIndex_.Moved(node, oldX, oldY);
}

template <class Unwanted>
int TevDrawing::FreeNodesWhere(Unwanted unwanted) {
  int removed = 0;
  for (TevListNode* n = nodes_->head; n;) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    // Moves on before the removal, which takes this list node away. A node that could not be taken
    // out is not freed either.
    n = n->next;
    if (!unwanted(*node) || !RemoveNode(node)) continue;
    delete node;
    ++removed;
  }
  return removed;
}

int TevDrawing::PurgeFreeNodes() {
  return FreeNodesWhere([](TEV_NODE& node) {
    node.PurgeMissing();
    // A node with a defining entity stays even when nothing is attached to it.
    return node.CountAttached() == 0 && !node.firstDefining && !node.secondDefining;
  });
}

void TevDrawing::NoteHandle(int32_t handle) {
  // With the counter at 10, handle 25 raises it to 26 and handle 5 changes nothing. INT32_MAX is
  // left out because adding one would overflow.
  if (handle >= counters_->nextHandle && handle < INT32_MAX) counters_->nextHandle = handle + 1;
}

void TevDrawing::NoteNodeNumber(int32_t number) {
  if (number >= counters_->nextNodeNumber && number < INT32_MAX) counters_->nextNodeNumber = number + 1;
}

namespace {

// The header's extents: the box widened by 1.003 about its centre, and z
// widened the same way from its untouched far values.
void WriteExtents(DxfHeader* h, const GeoBox& box) {
  constexpr double kFar = 1.7e200;
  h->extentsMin = {box.x1, box.y1, kFar};
  h->extentsMax = {box.x2, box.y2, -kFar};
  // A side from 0 to 100 has centre 50 and half 50, and becomes -0.15 to 100.15. An inverted pair
  // has a negative half, so it stays inverted and moves further out.
  auto widen = [](double& max, double& min) {
    double centre = (max + min) / 2, half = (max - min) / 2;
    max = centre + 1.003 * half;
    min = centre - 1.003 * half;
  };
  widen(h->extentsMax.x, h->extentsMin.x);
  widen(h->extentsMax.y, h->extentsMin.y);
  widen(h->extentsMax.z, h->extentsMin.z);
}

}  // namespace

void TevDrawing::UpdateExtents() { WriteExtents(document_->header, extents_.Box()); }

void TevDrawing::MeasureExtents() { WriteExtents(document_->header, extents_.MeasureAll()); }

void TevDrawing::EntityMeasured(const TEV_ENTITY& entity) {
  // An entity being built, or one gone from the list, counts for nothing.
  if (extents_.Known() && GetEntityById(entity.handle) == &entity) extents_.Measured(entity);
  const GeoBox& box = entity.box;
  DxfHeader* h = document_->header;
  // The header only grows here, to the bare box without the 1.003 widening; UpdateExtents can
  // shrink it again. Inverted extents give way to the first box measured.
  if (box.x2 - h->extentsMax.x > GeoTol(h->extentsMax.x)) h->extentsMax.x = box.x2;
  if (box.y2 - h->extentsMax.y > GeoTol(h->extentsMax.y)) h->extentsMax.y = box.y2;
  if (h->extentsMin.x - box.x1 > GeoTol(h->extentsMin.x)) h->extentsMin.x = box.x1;
  if (h->extentsMin.y - box.y1 > GeoTol(h->extentsMin.y)) h->extentsMin.y = box.y1;
}

int TevDrawing::PlaceOfEntity(const TEV_ENTITY& entity) const {
  if (GetEntityById(entity.handle) == &entity) return entityPlaces_.PlaceOf(entity);
  // Not in the list, or behind an earlier entity of its handle.
  int place = 0;
  for (const TevListNode* n = Entities()->head; n; n = n->next, ++place)
    if (n->item == &entity) return place;
  return -1;
}

TEV_NODE* TevDrawing::FindNodeAt(double x, double y) const {
  // Inactive nodes count here, unlike in FindOrAddNode.
  auto here = [x, y](const TEV_NODE& node) { return SamePlace(node.x, node.y, x, y); };
  return nodeIndex_.First(x, y, GeoTol(x), GeoTol(y), here);
}

std::vector<TEV_NODE*> TevDrawing::NodesNear(double x, double y, double rx, double ry) const {
  std::vector<TEV_NODE*> near;
  NodesNear(x, y, rx, ry, &near);
  return near;
}

void TevDrawing::NodesNear(double x, double y, double rx, double ry, std::vector<TEV_NODE*>* near) const {
  // The limits are inclusive and form a rectangle, so a node exactly at (x + rx, y + ry) is found.
  auto inside = [=](const TEV_NODE& node) { return std::fabs(node.x - x) <= rx && std::fabs(node.y - y) <= ry; };
  nodeIndex_.All(x, y, rx, ry, inside, near);
}

TEV_NODE* TevDrawing::MergeCoincidentNodes(TEV_NODE* node) {
  double x = node->x, y = node->y;
  auto other = [node, x, y](const TEV_NODE& o) { return &o != node && SamePlace(o.x, o.y, x, y); };
  for (TEV_NODE* coincident : nodeIndex_.All(x, y, GeoTol(x), GeoTol(y), other)) {
    // The attachments move while both nodes still exist. Should the removal then fail, the other
    // node stays in the list, so it must not be freed.
    TransferNodeAttachments(node, coincident);
    if (!RemoveNode(coincident)) continue;
    delete coincident;
  }
  return node;
}

void TevDrawing::TransferNodeAttachments(TEV_NODE* node, TEV_NODE* other) {
  for (int index : {1, 2, 3, 4, 6, 5, 0}) {
    for (int32_t handle : other->HandlesCopy(index)) {  // node may be other
      TEV_ENTITY* entity = GetEntityById(handle);
      if (!entity) continue;
      // The entity names its nodes by number and the node lists its entities, so both sides have
      // to change together.
      other->ReplaceNodeIdIn(entity, *node);
      node->Attach(entity);
    }
  }
  // A node without defining entities does not take a crossing's away.
  if (other->firstDefining || other->secondDefining) {
    // Both are copied even if one is null, so the node never pairs a defining entity of its own
    // with one of the other's.
    node->firstDefining = other->firstDefining;
    node->secondDefining = other->secondDefining;
  }
}

void TevDrawing::ToggleWorkingMode() {
  if (host_) {
    // The host takes over the whole switch; the counter is not touched here as well.
    host_->ToggleWorkingMode(*this);
    return;
  }
  counters_->workingMode =
      counters_->workingMode == TEV_MODE_ARCHITECTURAL ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL;
}

void TevDrawing::Regenerate() {
  if (host_) host_->Regenerate(*this);
}

void TevDrawing::UpdateBorderRectangle() {
  // Without points there is no box, and the border stays as it was.
  if (contour_.empty()) return;
  double minX = contour_[0].x, maxX = minX, minY = contour_[0].y, maxY = minY;
  for (const GeoPoint2& p : contour_) {
    // An extreme moves only when a point passes it by more than the tolerance: with maxX at 22, a
    // point at 22.000001 leaves it alone.
    if (minX - p.x > GeoTol(p.x)) minX = p.x;
    if (p.x - maxX > GeoTol(maxX)) maxX = p.x;
    if (minY - p.y > GeoTol(p.y)) minY = p.y;
    if (p.y - maxY > GeoTol(maxY)) maxY = p.y;
  }
  // The corners run from the smallest x and largest y down, across and up again; users of
  // BorderPoints get them in this order.
  border_[0] = {minX - margins_.left, maxY + margins_.top};
  border_[1] = {minX - margins_.left, minY - margins_.bottom};
  border_[2] = {maxX + margins_.right, minY - margins_.bottom};
  border_[3] = {maxX + margins_.right, maxY + margins_.top};
}

TevDrawingState TevDrawing::State() const {
  TevDrawingState state{contour_, margins_, {}};
  std::copy(std::begin(border_), std::end(border_), state.border.begin());
  return state;
}

void TevDrawing::SetState(const TevDrawingState& state) {
  contour_ = state.contour;
  margins_ = state.margins;
  // Copied, not worked out again: an empty contour, for one, could not give its border back.
  std::copy(state.border.begin(), state.border.end(), std::begin(border_));
}

TevEditTransaction* TevDrawing::WatchNodes(TevEditTransaction* edit) {
  TevEditTransaction* before = nodeWatcher_;
  // One edit watches at a time, so an inner edit has to put the outer one back or the outer misses
  // later changes.
  nodeWatcher_ = edit;
  return before;
}

void TevDrawing::NodeWillChange(TEV_NODE& node) {
  if (nodeWatcher_) nodeWatcher_->Touch(node);
}

const TevStructSettings& TevDrawing::StructuralSettings() const {
  return structuralSettings_ ? *structuralSettings_ : TevSS();
}

TevDrawingSettingsLoan::TevDrawingSettingsLoan(TevDrawing& drawing, const TevStructSettings& settings)
    : drawing_(drawing), previous_(drawing.structuralSettings_) {
  // Only the address is kept, so the settings must outlive the loan. Nested loans must end in
  // reverse order, since each puts back the pointer it found.
  drawing.structuralSettings_ = &settings;
}

TevDrawingSettingsLoan::~TevDrawingSettingsLoan() { drawing_.structuralSettings_ = previous_; }
