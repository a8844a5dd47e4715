#include "model/undo_list.h"

#include <algorithm>

#include "core/prompt_line.h"
#include "model/undo_action.h"

namespace {

constexpr int TEV_STR_NOTHING_TO_UNDO = 21780;
constexpr int TEV_STR_NOTHING_TO_REDO = 21790;
constexpr int TEV_STR_LAST_NOT_UNDO = 21800;

}  // namespace

TevUndoList::TevUndoList(TevDrawing* drawing) : drawing_(drawing) {}

TevUndoList::~TevUndoList() { Clear(); }

void TevUndoList::Push(std::unique_ptr<TEV_ACTION_BASE> action) {
  if (!action) return;
  // An action pushed over undone ones would leave them unreachable behind
  // the new position: they go first.
  if (position_ < Size()) DiscardRedo();
  action->drawing = drawing_;
  actions_.push_back(std::move(action));
  position_ = Size();
}

void TevUndoList::Group(int n) {
  n = std::clamp(n, 0, position_);
  for (int i = 1; i <= n; ++i) actions_[position_ - i]->place = n - i;
  ++changes_;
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
}

void TevUndoList::Undo() {
  if (position_ == 0) {
    TevShowPrompt(TEV_STR_NOTHING_TO_UNDO);
    return;
  }
  DiscardRedo();
  while (position_ > 0) {
    TEV_ACTION_BASE* action = actions_[--position_].get();
    action->Undo();
    if (action->place == 0) break;
  }
  --changes_;
}

void TevUndoList::Redo() {
  if (actions_.empty()) {
    TevShowPrompt(TEV_STR_NOTHING_TO_REDO);
    return;
  }
  if (position_ == Size()) {
    TevShowPrompt(TEV_STR_LAST_NOT_UNDO);
    return;
  }
  do {
    actions_[position_]->Redo();
    ++position_;
  } while (position_ < Size() && actions_[position_]->place != 0);
  ++changes_;
}

void TevUndoList::Clear() {
  while (!actions_.empty()) actions_.pop_back();
  position_ = 0;
  // The counter restarts, but a drawing changed since its save stays
  // changed: no later count can meet the saved one again.
  saved_ = IsModified() ? -1 : 0;
  changes_ = 0;
}
