#include "model/undo_list.h"

#include <algorithm>
#include <new>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/undo_action.h"

namespace {

constexpr int TEV_STR_NOTHING_TO_UNDO = 21780;
constexpr int TEV_STR_NOTHING_TO_REDO = 21790;
constexpr int TEV_STR_LAST_NOT_UNDO = 21800;

void GrowBox(GeoBox& box, const GeoBox& more) {
  if (more.x1 > more.x2) return;
  box = box.x1 > box.x2 ? more
                        : GeoBox{std::min(box.x1, more.x1), std::min(box.y1, more.y1), std::max(box.x2, more.x2),
                                 std::max(box.y2, more.y2)};
}

}  // namespace

TevUndoList::TevUndoList(TevDrawing* drawing) : drawing_(drawing) {}

TevUndoList::~TevUndoList() { Clear(); }

void TevUndoList::Push(std::unique_ptr<TEV_ACTION_BASE> action) {
  if (!action) return;
  // An action pushed over undone ones would leave them unreachable behind
  // the new position: they go first.
  if (position_ < Size()) DiscardRedo();
  action->drawing = drawing_;
  try {
    actions_.push_back(std::move(action));
    serials_.push_back(0);  // Group gives it its step's serial
  } catch (const std::bad_alloc&) {
    // Out of memory: the history goes, the drawing stays as it is.
    Clear();
    return;
  }
  position_ = Size();
}

void TevUndoList::Group(int n) {
  n = std::clamp(n, 0, position_);
  for (int i = 1; i <= n; ++i) actions_[position_ - i]->place = n - i;
  // Even a step of no actions changed the drawing: the state it leaves
  // is one no save has seen.
  uint64_t serial = ++lastSerial_;
  if (n == 0) SetState(serial);
  for (int i = 1; i <= n; ++i) serials_[static_cast<size_t>(position_ - i)] = serial;
  ++changes_;
}

void TevUndoList::SetState(uint64_t serial) {
  if (position_ == 0) {
    base_ = serial;
    return;
  }
  // The last done step stands for the state: all its actions take it.
  int i = position_;
  do serials_[static_cast<size_t>(--i)] = serial;
  while (i > 0 && actions_[static_cast<size_t>(i)]->place != 0);
}

void TevUndoList::RecordStep(std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions) {
  DiscardRedo();
  int pushed = 0;
  for (auto& action : actions) {
    if (!action) continue;
    Push(std::move(action));
    ++pushed;
  }
  Group(pushed);
}

void TevUndoList::DiscardRedo() {
  if (position_ == 0) {
    Clear();
    return;
  }
  // Newest first, as they were undone.
  while (Size() > position_) actions_.pop_back();
  serials_.resize(actions_.size());
}

GeoBox TevUndoList::Undo() {
  GeoBox touched{1, 1, 0, 0};
  if (position_ == 0) {
    TevShowPrompt(TEV_STR_NOTHING_TO_UNDO);
    return touched;
  }
  DiscardRedo();
  TevDrawingChangeGroup told(*drawing_, TevChangeCause::Undo);
  bool changed = false;
  while (position_ > 0) {
    TEV_ACTION_BASE* action = actions_[--position_].get();
    action->Undo();
    GrowBox(touched, action->Touched());
    changed = changed || action->ChangesDrawing();
    if (action->place == 0) break;
  }
  --changes_;
  if (changed) TellStepChange(touched);
  return touched;
}

GeoBox TevUndoList::Redo() {
  GeoBox touched{1, 1, 0, 0};
  if (actions_.empty()) {
    TevShowPrompt(TEV_STR_NOTHING_TO_REDO);
    return touched;
  }
  if (position_ == Size()) {
    TevShowPrompt(TEV_STR_LAST_NOT_UNDO);
    return touched;
  }
  TevDrawingChangeGroup told(*drawing_, TevChangeCause::Redo);
  bool changed = false;
  do {
    actions_[position_]->Redo();
    GrowBox(touched, actions_[position_]->Touched());
    changed = changed || actions_[position_]->ChangesDrawing();
    ++position_;
  } while (position_ < Size() && actions_[position_]->place != 0);
  ++changes_;
  if (changed) TellStepChange(touched);
  return touched;
}

// Joins what the step's actions told: an action that says neither what
// it touched nor where leaves the whole drawing to be shown again.
void TevUndoList::TellStepChange(const GeoBox& touched) {
  TevDrawingChange change;
  change.Grow(touched);
  change.whole = touched.x1 > touched.x2;
  drawing_->TellChange(std::move(change));
}

void TevUndoList::Clear() {
  base_ = State();
  while (!actions_.empty()) actions_.pop_back();
  serials_.clear();
  position_ = 0;
  changes_ = 0;
}
