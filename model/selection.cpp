#include "model/selection.h"

#include <algorithm>

#include "core/list.h"
#include "core/list_helpers.h"
#include "model/drawing.h"
#include "model/entity.h"

namespace {

GeoBox SelectionChangeBox(const std::vector<TEV_ENTITY*>& first, const std::vector<TEV_ENTITY*>& second) {
  GeoBox box{TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (const auto* list : {&first, &second})
    for (const TEV_ENTITY* e : *list) {
      box.x1 = std::min(box.x1, e->box.x1);
      box.y1 = std::min(box.y1, e->box.y1);
      box.x2 = std::max(box.x2, e->box.x2);
      box.y2 = std::max(box.y2, e->box.y2);
    }
  return box;
}

}  // namespace

TevSelection::TevSelection(TevDrawing& drawing) : drawing_(drawing) {}

bool TevSelection::InList(const TEV_ENTITY* entity) const {
  // The handle index answers for the first holder of a handle; another
  // holder of the same handle is looked for in the list.
  if (entity->drawing != &drawing_) return false;
  return drawing_.GetEntityById(entity->handle) == entity || TevListContains(drawing_.Entities(), entity);
}

bool TevSelection::Add(TEV_ENTITY* entity, bool redraw) {
  CatchUp();
  if (!entity || members_.count(entity) || !InList(entity)) return false;
  members_.insert(entity);
  Tell({{entity}, {}, {}, redraw});
  return true;
}

bool TevSelection::Remove(TEV_ENTITY* entity, bool redraw) {
  CatchUp();
  if (!members_.count(entity)) return false;
  Tell({{}, {entity}, {}, redraw});
  members_.erase(entity);
  return true;
}

void TevSelection::Clear(bool redraw) {
  std::vector<TEV_ENTITY*> removed = InListOrder();
  if (!removed.empty()) Tell({{}, std::move(removed), {}, redraw});
  members_.clear();
}

int TevSelection::Count() const {
  CatchUp();
  return static_cast<int>(members_.size());
}

bool TevSelection::Contains(const TEV_ENTITY* entity) const {
  CatchUp();
  return members_.count(entity) != 0;
}

std::vector<TEV_ENTITY*> TevSelection::InListOrder() const {
  CatchUp();
  std::vector<TEV_ENTITY*> entities;
  if (members_.empty()) return entities;
  entities.reserve(members_.size());
  // A few among many (a cutting set in a large story) are put in order by
  // their places, without a walk of the list; many are met on a walk.
  if (members_.size() * 16 < static_cast<size_t>(ListCount(drawing_.Entities()))) {
    std::vector<std::pair<int, TEV_ENTITY*>> placed;
    placed.reserve(members_.size());
    // One out of the list is left out, as the walk leaves it.
    for (const TEV_ENTITY* e : members_)
      if (int place = drawing_.PlaceOfEntity(*e); place >= 0) placed.emplace_back(place, const_cast<TEV_ENTITY*>(e));
    std::sort(placed.begin(), placed.end());
    for (const auto& [place, e] : placed) entities.push_back(e);
    return entities;
  }
  for (TevListNode* n = drawing_.Entities()->head; n && entities.size() < members_.size(); n = n->next)
    if (members_.count(static_cast<TEV_ENTITY*>(n->item))) entities.push_back(static_cast<TEV_ENTITY*>(n->item));
  return entities;
}

int TevSelection::AddListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void TevSelection::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void TevSelection::CatchUp() const {
  if (drawing_.Entities()->changes == seenChanges_) return;
  // Keeps only what is still in the list; nothing is told, since the
  // entities that left may be gone.
  std::unordered_set<const TEV_ENTITY*> kept;
  if (!members_.empty())
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next)
      if (members_.count(static_cast<const TEV_ENTITY*>(n->item))) kept.insert(static_cast<const TEV_ENTITY*>(n->item));
  members_ = std::move(kept);
  TrustList();
}

void TevSelection::TrustList() const { seenChanges_ = drawing_.Entities()->changes; }

void TevSelection::Tell(TevSelectionChange change) {
  change.box = SelectionChangeBox(change.added, change.removed);
  // A copy: a listener may come or go while the others hear.
  std::vector<std::pair<int, Listener>> listeners = listeners_;
  for (const auto& entry : listeners) entry.second(change);
}
