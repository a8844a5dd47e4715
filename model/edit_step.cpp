#include "model/edit_step.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/node.h"
#include "model/regeneration.h"

namespace {

// Links the items in at their places, given in ascending order (each place
// counting the items linked before it), in one walk of the list: an undo
// of thousands of nodes must not walk the list for each.
void InsertAtPlaces(TevList* list, const std::vector<std::pair<int, void*>>& items) {
  TevListNode* at = nullptr;  // the link at index
  int index = -1;
  for (const auto& [place, item] : items) {
    if (place <= 0 || !list->head) {
      ListInsert(list, TEV_LIST_HEAD, item);
      at = list->head, index = 0;
      continue;
    }
    if (!at) at = list->head, index = 0;
    while (index < place - 1 && at->next) at = at->next, ++index;
    list->cursor = at;
    ListInsert(list, TEV_LIST_NEXT, item);
    at = list->cursor, ++index;
  }
}

// The records with a copy of the side, by their places there.
template <class T>
std::vector<TevEditRecord<T>*> ByPlace(std::vector<TevEditRecord<T>>& records, int side) {
  std::vector<TevEditRecord<T>*> out;
  for (auto& r : records)
    if (r.copy[side]) out.push_back(&r);
  std::sort(out.begin(), out.end(), [side](auto* a, auto* b) { return a->place[side] < b->place[side]; });
  return out;
}

void Grow(GeoBox& box, const GeoBox& more) {
  box.x1 = std::min(box.x1, more.x1), box.y1 = std::min(box.y1, more.y1);
  box.x2 = std::max(box.x2, more.x2), box.y2 = std::max(box.y2, more.y2);
}

// The window draws the contour and the border: both are repainted.
GeoBox StateBox(const TevDrawingState& state) {
  GeoBox box{1e300, 1e300, -1e300, -1e300};
  for (const GeoPoint2& p : state.contour) Grow(box, {p.x, p.y, p.x, p.y});
  for (const GeoPoint2& p : state.border) Grow(box, {p.x, p.y, p.x, p.y});
  return box;
}

}  // namespace

TEV_ENTITY* TevRecordCopy(const TEV_ENTITY& entity, TevDrawing& drawing) {
  int32_t counters[TEV_NAME_COUNTER_COUNT];
  for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) counters[i] = drawing.NamingCounter(i);
  TEV_ENTITY* copy = entity.Clone();
  for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) drawing.SetNamingCounter(i, counters[i]);
  return copy;
}

TevEditStep::TevEditStep(TevDrawing& drawing, int placed) : drawing_(drawing), placed_(placed) {}

TevEditStep::~TevEditStep() = default;

GeoBox TevEditStep::Apply(int side) {
  if (placed_ != side) {
    // The state first: the entities regenerate from it.
    if (state[side]) drawing_.SetState(*state[side]);
    PlaceEntities(side);
    PlaceNodes(side);
    PlaceNames(side);
    for (const auto& bring : outside) bring(side);
    placed_ = side;
  }
  Regenerate();
  for (auto& r : entities)
    if (TEV_ENTITY* live = r.copy[side] ? drawing_.GetEntityById(r.key) : nullptr) r.box[side] = live->box;
  return Box();
}

GeoBox TevEditStep::Refresh() {
  Regenerate();
  GeoBox box = Box();
  for (const auto& r : entities)
    if (TEV_ENTITY* live = drawing_.GetEntityById(r.key)) Grow(box, live->box);
  for (const auto& r : nodes)
    if (TEV_NODE* live = drawing_.GetNodeById(r.key)) Grow(box, {live->x, live->y, live->x, live->y});
  return box;
}

void TevEditStep::PlaceEntities(int side) {
  for (auto& r : entities) {
    if (!r.copy[1 - side]) continue;
    TEV_ENTITY* live = drawing_.GetEntityById(r.key);
    if (live && drawing_.RemoveEntity(live)) delete live;
  }
  // In ascending places, each counting those put back before it; the
  // drawing finds each place and keeps its indexes without a walk, so an
  // undo costs what it touched, not what the drawing holds.
  for (auto* r : ByPlace(entities, side)) drawing_.InsertEntity(r->place[side], TevRecordCopy(*r->copy[side], drawing_));
}

void TevEditStep::PlaceNodes(int side) {
  for (auto& r : nodes) {
    if (!r.copy[1 - side] || r.copy[side]) continue;
    TEV_NODE* live = drawing_.GetNodeById(r.key);
    if (!live || !drawing_.RemoveNode(live)) continue;
    delete live;
  }
  // Every lookup before the first node is linked in behind the index's
  // back, which would make each later lookup rebuild it.
  std::vector<std::pair<int, void*>> back;
  for (auto* r : ByPlace(nodes, side)) {
    if (TEV_NODE* live = r->copy[1 - side] ? drawing_.GetNodeById(r->key) : nullptr) {
      live->CopyStateFrom(*r->copy[side]);
      continue;
    }
    back.emplace_back(r->place[side], r->copy[side]->Clone());
  }
  InsertAtPlaces(drawing_.Nodes(), back);
}

void TevEditStep::PlaceNames(int side) {
  for (auto& r : names) {
    TEV_ENTITY* live = drawing_.GetEntityById(r.key);
    r.standing[side] = live != nullptr;
    if (!live) continue;  // erased by another change of the edit
    live->SetEntityId(r.name[side]);
    live->Regenerate();
    live->ComputeExtents();
    r.box[side] = live->box;
  }
}

void TevEditStep::Regenerate() {
  std::vector<int32_t> numbers, handles;
  for (const auto& r : nodes) numbers.push_back(r.key);
  for (const auto& r : entities) handles.push_back(r.key);
  if (numbers.empty() && handles.empty()) return;  // names alone reach no member around
  TevRegenerateAround(drawing_, numbers, handles);
}

void TevEditStep::Capture(int side) {
  // Places through the drawing's indexes: what the edit erased is not
  // looked for down the whole list.
  for (auto& r : entities) {
    TEV_ENTITY* live = drawing_.GetEntityById(r.key);
    r.place[side] = live ? drawing_.PlaceOfEntity(*live) : -1;
    r.copy[side].reset(live ? TevRecordCopy(*live, drawing_) : nullptr);
    if (live) r.box[side] = live->box;
  }
  // A node on both sides takes the other side's state where it stands
  // (PlaceNodes), so only the places of nodes on one side are looked for.
  for (auto& r : nodes) {
    TEV_NODE* live = drawing_.GetNodeById(r.key);
    r.place[side] = !live ? -1 : !r.copy[1 - side] ? drawing_.PlaceOfNode(*live) : r.place[1 - side];
    r.copy[side].reset(live ? live->Clone() : nullptr);
    if (live) r.box[side] = {live->x, live->y, live->x, live->y};
  }
  if (state[1 - side]) CaptureState(side);
  for (auto& r : names) {
    TEV_ENTITY* live = drawing_.GetEntityById(r.key);
    r.standing[side] = live != nullptr;
    if (live) r.name[side] = live->entityId.str(), r.box[side] = live->box;
  }
}

void TevEditStep::CaptureState(int side) {
  state[side] = std::make_unique<TevDrawingState>(drawing_.State());
  stateBox[side] = StateBox(*state[side]);
}

GeoBox TevEditStep::Box() const {
  GeoBox box{1e300, 1e300, -1e300, -1e300};
  for (int side : {TEV_EDIT_BEFORE, TEV_EDIT_AFTER})
    if (state[side]) Grow(box, stateBox[side]);
  for (const auto& r : entities)
    for (int side : {TEV_EDIT_BEFORE, TEV_EDIT_AFTER})
      if (r.copy[side]) Grow(box, r.box[side]);
  for (const auto& r : nodes)
    for (int side : {TEV_EDIT_BEFORE, TEV_EDIT_AFTER})
      if (r.copy[side]) Grow(box, r.box[side]);
  for (const auto& r : names)
    for (int side : {TEV_EDIT_BEFORE, TEV_EDIT_AFTER})
      if (r.standing[side]) Grow(box, r.box[side]);
  return box;
}

TevDrawingChange TevEditStep::Change(int side) const {
  TevDrawingChange change;
  change.cause = side == TEV_EDIT_AFTER ? TevChangeCause::Redo : TevChangeCause::Undo;
  change.Grow(Box());
  for (const auto& r : entities) change.NoteEntity(r.key, r.copy[1 - side] != nullptr, r.copy[side] != nullptr);
  // A name of an entity copied whole is told with the copy.
  std::unordered_set<int32_t> copied;
  if (!names.empty())
    for (const auto& r : entities) copied.insert(r.key);
  for (const auto& r : names)
    if (r.standing[side] && !copied.count(r.key)) change.NoteEntity(r.key, true, true);
  for (const auto& r : nodes)
    if (r.copy[TEV_EDIT_BEFORE] || r.copy[TEV_EDIT_AFTER]) change.nodes.push_back(r.key);
  return change;
}
