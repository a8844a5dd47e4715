#pragma once
// The undo history of a drawing: an ordered list of undo actions grouped
// into steps. Actions before the position are done; those after it are the
// one step undone last, which Redo can do again. A change counter rises
// with every recorded or redone step and falls with every undo, so the
// drawing knows whether it differs from what was saved.
//
// Recording a step: DiscardRedo, one Push per action, then Group with the
// number pushed (RecordStep does all three).
#include <memory>
#include <vector>

class TEV_ACTION_BASE;
class TevDrawing;

class TevUndoList {
 public:
  explicit TevUndoList(TevDrawing* drawing);
  ~TevUndoList();
  TevUndoList(const TevUndoList&) = delete;
  TevUndoList& operator=(const TevUndoList&) = delete;

  // Takes the action; it belongs to this list's drawing from now on. Undone
  // actions still waiting for a redo are discarded first.
  void Push(std::unique_ptr<TEV_ACTION_BASE> action);
  // Makes the last n pushed actions one step and counts one change.
  void Group(int n);
  void RecordStep(std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions);
  // Deletes the undone actions; with nothing done, clears the whole list.
  void DiscardRedo();
  // Undoes the last done step (prompt 21780 when there is none); the step
  // undone before it is discarded first.
  void Undo();
  // Redoes the step undone last (prompt 21790 with an empty history, 21800
  // when nothing is undone).
  void Redo();
  // Deletes every action; the change counter restarts at 0, and the
  // drawing stays modified when it was.
  void Clear();

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ != Size(); }
  int Position() const { return position_; }
  int Size() const { return static_cast<int>(actions_.size()); }
  TEV_ACTION_BASE* At(int index) const { return actions_[index].get(); }
  int ChangeCounter() const { return changes_; }
  bool IsModified() const { return changes_ != saved_; }
  void MarkSaved() { saved_ = changes_; }

 private:
  TevDrawing* drawing_;
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions_;
  int position_ = 0;
  int changes_ = 0;
  int saved_ = 0;
};
