#pragma once
// The undo history of a drawing: an ordered list of undo actions grouped
// into steps. Actions before the position are done; those after it are the
// one step undone last, which Redo can do again. A change counter rises
// with every recorded or redone step and falls with every undo.
//
// Whether the drawing differs from what was saved is told by serials, not
// by the counter: every recorded step takes a serial no later step takes
// again, the drawing's state is the serial of its last done step, and a
// save remembers that state. A counter could come back to the saved value
// by another path (undo, then record something else) and hide an edit.
//
// A step is recorded only through RecordStep: the edit transactions and the
// window's view history both come this one way in.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry2d.h"

class TEV_ACTION_BASE;
class TevDrawing;

class TevUndoList {
 public:
  explicit TevUndoList(TevDrawing* drawing);
  ~TevUndoList();
  TevUndoList(const TevUndoList&) = delete;
  TevUndoList& operator=(const TevUndoList&) = delete;

  // Discards what waits for a redo, takes the actions (they belong to this
  // list's drawing from now on) and makes them one step, in their order;
  // counts one change, even for a step of no actions.
  void RecordStep(std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions);
  // Deletes the undone actions; with nothing done, clears the whole list.
  void DiscardRedo();
  // Undoes the last done step (prompt 21780 when there is none); the step
  // undone before it is discarded first. Both give the box the step's
  // actions touched (TEV_ACTION_BASE::Touched), and the drawing's
  // listeners hear of the step once, unless it changed the view alone.
  GeoBox Undo();
  // Redoes the step undone last (prompt 21790 with an empty history, 21800
  // when nothing is undone).
  GeoBox Redo();
  // Deletes every action; the change counter restarts at 0. The drawing
  // itself does not change, so it stays modified when it was.
  void Clear();

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ != Size(); }
  int Position() const { return position_; }
  int Size() const { return static_cast<int>(actions_.size()); }
  TEV_ACTION_BASE* At(int index) const { return actions_[index].get(); }
  int ChangeCounter() const { return changes_; }
  // The drawing differs from its file: a step done or undone since the
  // save, or results an analysis wrote beside the history.
  bool IsModified() const { return State() != saved_ || unsavedResults_; }
  void MarkSaved() {
    saved_ = State();
    unsavedResults_ = false;
  }
  // An analysis wrote into the drawing without a step (a change of cause
  // Results): no undo takes it back, only the next save makes it saved.
  void NoteResults() { unsavedResults_ = true; }

 private:
  void Push(std::unique_ptr<TEV_ACTION_BASE> action);
  // Makes the last n pushed actions one step and counts one change.
  void Group(int n);
  // The serial of the drawing as it stands: its last done step's, or the
  // base's with nothing done.
  uint64_t State() const { return position_ > 0 ? serials_[static_cast<size_t>(position_ - 1)] : base_; }
  void SetState(uint64_t serial);
  void TellStepChange(const GeoBox& touched);

  TevDrawing* drawing_;
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions_;
  std::vector<uint64_t> serials_;  // the serial of each action's step
  int position_ = 0;
  int changes_ = 0;
  uint64_t base_ = 0;       // the state with no step done
  uint64_t saved_ = 0;      // the state last saved
  uint64_t lastSerial_ = 0;  // the last serial given out
  bool unsavedResults_ = false;
};
