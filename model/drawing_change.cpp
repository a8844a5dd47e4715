// The change event: the drawing's listeners, and the groups that make
// one event of what a commit, cancel, undo or redo tells on its way.
#include "model/drawing_change.h"

#include <algorithm>

#include "model/drawing.h"
#include "model/undo_list.h"

bool TevDrawingChange::Empty() const {
  // Only x decides whether the box is inverted: the initial {1, 1, 0, 0} is, while a single point,
  // with x1 equal to x2, counts as touched.
  return !whole && box.x1 > box.x2 && changed.empty() && added.empty() && erased.empty() && nodes.empty();
}

void TevDrawingChange::Grow(const GeoBox& more) {
  if (more.x1 > more.x2) return;
  // An inverted box is replaced, not widened: growing {1, 1, 0, 0} by {5, 5, 7, 7} through min and
  // max would give {1, 1, 7, 7}.
  box = box.x1 > box.x2 ? more
                        : GeoBox{std::min(box.x1, more.x1), std::min(box.y1, more.y1), std::max(box.x2, more.x2),
                                 std::max(box.y2, more.y2)};
}

// The lists are joined as they are, so a handle told twice stands in them twice.
void TevDrawingChange::Merge(const TevDrawingChange& other) {
  Grow(other.box);
  changed.insert(changed.end(), other.changed.begin(), other.changed.end());
  added.insert(added.end(), other.added.begin(), other.added.end());
  erased.insert(erased.end(), other.erased.begin(), other.erased.end());
  nodes.insert(nodes.end(), other.nodes.begin(), other.nodes.end());
  whole = whole || other.whole;
}

void TevDrawingChange::NoteEntity(int32_t handle, bool before, bool after) {
  if (before && after) changed.push_back(handle);
  else if (after) added.push_back(handle);
  else if (before) erased.push_back(handle);
}

TevDrawingChangeGroup::TevDrawingChangeGroup(TevDrawing& drawing, TevChangeCause cause) : drawing_(drawing) {
  // A nested group only raises the count; a regeneration group inside a commit group is told as
  // the commit.
  if (drawing_.changeGroups_++ == 0) {
    drawing_.groupCause_ = cause;
    drawing_.gathered_.reset();
  }
}

TevDrawingChangeGroup::~TevDrawingChangeGroup() {
  // The count drops before the telling: with a count still above 0, TellChange would gather the
  // change again instead of passing it on.
  if (--drawing_.changeGroups_ > 0 || !drawing_.gathered_) return;
  TevDrawingChange change = std::move(*drawing_.gathered_);
  drawing_.gathered_.reset();
  change.cause = drawing_.groupCause_;
  drawing_.TellChange(std::move(change));
}

void TevDrawing::AddListener(TevDrawingListener* listener) {
  // Registering twice has no effect, so a listener hears an event once.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void TevDrawing::RemoveListener(TevDrawingListener* listener) { std::erase(listeners_, listener); }

void TevDrawing::TellChange(TevDrawingChange change) {
  if (change.Empty()) return;
  change.drawing = this;
  // Noted before any gathering, because the group's cause later replaces this one.
  if (change.cause == TevChangeCause::Results) undo_->NoteResults();
  if (changeGroups_ > 0) {
    if (gathered_) gathered_->Merge(change);
    else gathered_ = std::move(change);
    return;
  }
  // A listener may remove itself or another while it hears.
  std::vector<TevDrawingListener*> told = listeners_;
  // The loop runs over a copy and looks each listener up again, so one removed meanwhile is
  // skipped and one added meanwhile waits for the next event.
  for (TevDrawingListener* listener : told)
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
      listener->OnDrawingChanged(change);
}
