/*
 * Undoes and redoes a creation, an erasure and an object edit by handing entities over: release()
 * and AddEntity on the way in, TakeOut and then a unique_ptr on the way out. Creation and erasure
 * find their entities by handle when taking them out and empty held_ when putting them back. An
 * object edit keeps a version between calls and trades it for the drawing's. Each step notes boxes
 * in touched_, shows a prompt and regenerates, the first two actions only with regenerate_ set.
 */
#include "model/entity_actions.h"

#include <algorithm>

#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"

namespace {

// Takes the entity out of the drawing's list; its selection leaves with it.
bool TakeOut(TevDrawing* drawing, TEV_ENTITY* entity) { return drawing->RemoveEntity(entity); }

// The window repaints what the actions touched: the entities' boxes.
void TakeInBox(GeoBox& box, const TEV_ENTITY& entity) {
  box.x1 = std::min(box.x1, entity.box.x1), box.y1 = std::min(box.y1, entity.box.y1);
  box.x2 = std::max(box.x2, entity.box.x2), box.y2 = std::max(box.y2, entity.box.y2);
}

constexpr GeoBox kNothing{1, 1, 0, 0};

}  // namespace

// -- creation

TEV_CREATE_ACTION::TEV_CREATE_ACTION(TEV_ENTITY* entity, bool regenerate)
    : TEV_ACTION_BASE(entity->drawing), handle_(entity->handle), typeCode_(entity->typeCode),
      regenerate_(regenerate) {}

void TEV_CREATE_ACTION::ShowText(int id) const {
  std::string text;
  TevLoadStringId(text, id);
  TevShowPromptText(text + " - " + TevEntityTypeName(typeCode_));
}

void TEV_CREATE_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  out_ = true;
  touched_ = kNothing;
  // An undo that finds held_ filled looks nothing up, so the entity already kept is not replaced.
  if (TEV_ENTITY* entity = drawing && !held_ ? drawing->GetEntityById(handle_) : nullptr) {
    touched_ = entity->box;
    entity->DetachFromNodes();
    if (TakeOut(drawing, entity)) {
      held_.reset(entity);
      // The object under this handle may have been exchanged since the constructor read its type,
      // and the prompt below names the type.
      typeCode_ = entity->typeCode;
    }
  }
  ShowText(TEV_STR_UNDO_CREATE);
  if (regenerate_) RegenerateDrawing();
}

void TEV_CREATE_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  out_ = false;
  touched_ = kNothing;
  if (held_) {
    TEV_ENTITY* entity = held_.release();
    entity->OnAdded();
    drawing->AddEntity(entity);
    touched_ = entity->box;
  }
  ShowText(TEV_STR_UNDO_CREATE + TEV_STR_REDO_OFFSET);
  if (regenerate_) RegenerateDrawing();
}

// -- erasure

TEV_ERASE_ACTION::TEV_ERASE_ACTION(TevDrawing* owner, const std::vector<TEV_ENTITY*>& erased,
                                   bool regenerate)
    : TEV_ACTION_BASE(owner), regenerate_(regenerate) {
  for (TEV_ENTITY* entity : erased) {
    if (!entity) continue;
    handles_.push_back(entity->handle);
    held_.emplace_back(entity);
  }
}

void TEV_ERASE_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  in_ = true;
  std::vector<TEV_ENTITY*> back;
  for (auto& entity : held_) {
    back.push_back(entity.release());
    drawing->AddEntity(back.back());
  }
  // release() left null pointers here. Redo takes entities out only when held_ is empty, so they
  // must go.
  held_.clear();
  touched_ = kNothing;
  // By now the whole group is in the list, before the first OnAdded runs.
  for (TEV_ENTITY* entity : back) {
    entity->OnAdded();
    TakeInBox(touched_, *entity);
  }
  TevShowPrompt(TEV_STR_UNDO_ERASE);
  if (regenerate_) RegenerateDrawing();
}

void TEV_ERASE_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  in_ = false;
  std::vector<TEV_ENTITY*> going;
  if (held_.empty()) {
    for (int32_t handle : handles_)
      if (TEV_ENTITY* entity = drawing->GetEntityById(handle)) going.push_back(entity);
  }
  touched_ = kNothing;
  for (TEV_ENTITY* entity : going) {
    TakeInBox(touched_, *entity);
    entity->DetachFromNodes();
  }
  // A second pass, so that each entity is measured and detached while the whole group is still
  // listed. One that RemoveEntity refuses stays the drawing's and is not held.
  for (TEV_ENTITY* entity : going)
    if (TakeOut(drawing, entity)) held_.emplace_back(entity);
  TevShowPrompt(TEV_STR_UNDO_ERASE + TEV_STR_REDO_OFFSET);
  if (regenerate_) RegenerateDrawing();
}

// -- object edit

TEV_OBJECT_EDIT_ACTION::TEV_OBJECT_EDIT_ACTION(TevDrawing* owner, const std::vector<TEV_ENTITY*>& copies)
    : TEV_ACTION_BASE(owner) {
  for (TEV_ENTITY* copy : copies)
    if (copy) versions_.emplace_back(copy);
}

// With handle 7, the drawing's B moves into the slot and the slot's A into the drawing; the next
// call finds A under 7 and swaps back. B leaves first, so that the two never share the list.
void TEV_OBJECT_EDIT_ACTION::Exchange() {
  touched_ = kNothing;
  for (auto& version : versions_) {
    TEV_ENTITY* current = drawing->GetEntityById(version->handle);
    if (!current || !TakeOut(drawing, current)) continue;  // its entity is gone: keep ours
    TEV_ENTITY* stored = version.release();
    drawing->AddEntity(stored);
    stored->OnRestored();
    version.reset(current);
    TakeInBox(touched_, *current);
  }
}

// Adds to the boxes Exchange gathered, so it must run after it.
void TEV_OBJECT_EDIT_ACTION::RegenerateAndMeasure() {
  RegenerateDrawing();
  for (auto& version : versions_)
    if (TEV_ENTITY* live = drawing->GetEntityById(version->handle)) TakeInBox(touched_, *live);
}

void TEV_OBJECT_EDIT_ACTION::Undo() {
  TEV_ACTION_BASE::Undo();
  Exchange();
  TevShowPrompt(TEV_STR_UNDO_OBJECT_EDIT);
  RegenerateAndMeasure();
}

void TEV_OBJECT_EDIT_ACTION::Redo() {
  TEV_ACTION_BASE::Redo();
  Exchange();
  RegenerateAndMeasure();
  TevShowPrompt(TEV_STR_UNDO_OBJECT_EDIT + TEV_STR_REDO_OFFSET);
}
