#pragma once
// The change event of a drawing. Each commit, cancel, undo and redo of an
// edit, and each whole regeneration, tells the drawing's listeners once,
// after the drawing stands as it left it: the box it touched and the
// entities and nodes it touched, added and erased. The window measures
// its extents, updates its entity index and repaints from it; the shell
// marks its drawings changed and asks the command states again. Nobody
// else repaints or notifies after an edit.
//
// An edit that touched nothing (a commit or cancel of an empty step, an
// undo or redo with nothing to take back or give again, or of a step that
// changed the view alone) tells nothing.
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"

class TevDrawing;

enum class TevChangeCause {
  Commit,
  Cancel,
  Undo,
  Redo,
  Regeneration,  // the whole drawing rebuilt
  Interim,       // an open edit shows what it touched so far
  Results,       // an analysis wrote its results: no undo step; unsaved until the next save
};

struct TevDrawingChange {
  TevDrawing* drawing = nullptr;
  TevChangeCause cause = TevChangeCause::Commit;
  // Around both sides of what changed; inverted where nothing has a box.
  GeoBox box{1, 1, 0, 0};
  std::vector<int32_t> changed;  // entities in the drawing before and after
  std::vector<int32_t> added;    // entities in the drawing after only
  std::vector<int32_t> erased;   // entities in the drawing before only
  std::vector<int32_t> nodes;    // node numbers touched
  // Anything may have changed: a whole regeneration, or an undo action
  // that does not say what it touched.
  bool whole = false;

  bool Empty() const;
  // Widens the box by more; an inverted box adds nothing.
  void Grow(const GeoBox& more);
  // Takes in what the other touched; the cause stays.
  void Merge(const TevDrawingChange& other);
  // Names the entity by whether it stood in the drawing before and stands
  // there after: changed, added or erased (neither: nothing).
  void NoteEntity(int32_t handle, bool before, bool after);
};

class TevDrawingListener {
 public:
  virtual void OnDrawingChanged(const TevDrawingChange& change) = 0;
  // The drawing is being destroyed: a listener that keeps it lets it go
  // (and need not remove itself).
  virtual void OnDrawingGone(TevDrawing& drawing) { (void)drawing; }

 protected:
  ~TevDrawingListener() = default;
};

// Gathers every change told inside it into one event of its cause, told
// when the outermost group ends (a commit that regenerates the whole
// drawing, an undo step of several actions).
class TevDrawingChangeGroup {
 public:
  TevDrawingChangeGroup(TevDrawing& drawing, TevChangeCause cause);
  ~TevDrawingChangeGroup();
  TevDrawingChangeGroup(const TevDrawingChangeGroup&) = delete;
  TevDrawingChangeGroup& operator=(const TevDrawingChangeGroup&) = delete;

 private:
  TevDrawing& drawing_;
};
