#pragma once
// The edit a mode that draws members between nodes (walls, slab edges,
// beams, continuous foundations) keeps open from before its first click:
// the nodes the clicks make go into it, the members the clicks snapped onto
// are split there inside it, and each finished group of members closes it
// as one undo step and opens the next. Cancelling puts the drawing back as
// it was before the first click, nodes included.
#include <functional>
#include <memory>

#include "core/geometry2d.h"

class TEV_BASE_MODE;
class TEV_ENTITY;
class TevEditTransaction;

// Which snapped entities a mode splits; an empty filter takes every one
// (the classes that split nothing leave it whole).
using TevSnapSplitFilter = std::function<bool(const TEV_ENTITY&)>;

class TevMemberDrawEdit {
 public:
  explicit TevMemberDrawEdit(TEV_BASE_MODE& mode);
  ~TevMemberDrawEdit();
  TevMemberDrawEdit(const TevMemberDrawEdit&) = delete;
  TevMemberDrawEdit& operator=(const TevMemberDrawEdit&) = delete;

  // A fresh edit on the mode's drawing; an open one is cancelled first.
  void Open();
  TevEditTransaction& Edit() { return *edit_; }
  // Splits every entity the mode's midpoint and nearest snaps recorded,
  // that the filter takes and that is still in the drawing with its node
  // (an undo in between may have taken either away), at that node by its
  // class's split. Questions go to the window's policy. The mode's snap
  // lists are emptied.
  void SplitSnapped(const TevSnapSplitFilter& takes = {});
  // Records the edit as one undo step, repaints what it touched, tells the
  // program the drawing changed when anything was, and opens the next edit.
  // The box touched, inverted when nothing was.
  GeoBox Settle();
  // Forgets the snaps, puts back what the edit changed, repaints there and
  // opens the next edit.
  void Drop();

 private:
  TEV_BASE_MODE& mode_;
  std::unique_ptr<TevEditTransaction> edit_;
};
