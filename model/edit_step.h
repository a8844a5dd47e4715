#pragma once
// One edit of a drawing as the states before and after of what it touched:
// entities by handle, nodes by number, each with its place in its list,
// the drawing's own state (contour, axis border) when it changed, and what
// it changed beside the drawing.
// Apply puts one side in the drawing and regenerates around what it
// touched; the first run, a cancel, the undo and the redo all go through
// it, so none of them takes a path of its own. Change says what bringing
// a side in did, for the drawing's change event.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "model/drawing_change.h"

class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
struct TevDrawingState;

enum : int { TEV_EDIT_BEFORE = 0, TEV_EDIT_AFTER = 1 };

// A copy of an entity for the edit records: made by its Clone, with the
// drawing's naming counters left as they were. A record is no new entity,
// though a door's Clone, as a new door, takes the next name.
TEV_ENTITY* TevRecordCopy(const TEV_ENTITY& entity, TevDrawing& drawing);

// Copies, places and boxes by side; a side without a copy is one where the
// object is not in the drawing (its place is then -1).
template <class T>
struct TevEditRecord {
  int32_t key = 0;
  int place[2] = {-1, -1};
  std::unique_ptr<T> copy[2];
  GeoBox box[2] = {};
};

// An entity's name on each side, for an edit that renamed it and changed
// nothing else of it: a name is no geometry, so the step keeps the two
// names rather than copies, and bringing a side in sets the name and
// rebuilds only what the entity derives from it (its labels), never the
// members around it. The edit renaming it rebuilt its labels at once.
struct TevNameRecord {
  int32_t key = 0;
  std::string name[2];
  GeoBox box[2] = {};
  bool standing[2] = {true, true};  // in the drawing on the side (not erased by another change)
};

class TevEditStep {
 public:
  // placed: the side standing in the drawing now.
  TevEditStep(TevDrawing& drawing, int placed);
  ~TevEditStep();

  // Brings the side into the drawing unless it stands there already, then
  // regenerates around the touched nodes and entities; the box of both
  // sides of everything touched, empty (inverted) when nothing has a box.
  GeoBox Apply(int side);
  // Regenerates around what was touched so far, the drawing holding the
  // side placed, and records nothing: an open edit's interim result. The
  // box of the sides copied and of what stands now.
  GeoBox Refresh();
  // Copies the side as the drawing holds it now: the objects, their places
  // and boxes.
  void Capture(int side);
  // Keeps the drawing's own state as the side's.
  void CaptureState(int side);
  bool Empty() const {
    return entities.empty() && nodes.empty() && names.empty() && !state[TEV_EDIT_BEFORE] && outside.empty();
  }
  // The box of both sides of everything touched; inverted when empty.
  GeoBox Box() const;
  // What the step did when the side came in (both sides captured): the
  // entities on both sides changed, those only on it added, those only on
  // the other erased; every node touched. Its cause is the undo's or the
  // redo's, which a change group around it makes the commit's or cancel's.
  TevDrawingChange Change(int side) const;

  std::vector<TevEditRecord<TEV_ENTITY>> entities;
  std::vector<TevEditRecord<TEV_NODE>> nodes;
  // Brought in after the entities, so a name outlives a copy of its entity
  // that some other change of the same edit noted.
  std::vector<TevNameRecord> names;
  // The drawing's own state on each side, only when the edit noted it; with
  // the box of its contour and border there.
  std::unique_ptr<TevDrawingState> state[2];
  GeoBox stateBox[2] = {};
  // What the edit changed beside the drawing (the project's sections): each
  // brings its side in after the drawing's objects.
  std::vector<std::function<void(int side)>> outside;

 private:
  void PlaceEntities(int side);
  void PlaceNodes(int side);
  void PlaceNames(int side);
  void Regenerate();

  TevDrawing& drawing_;
  int placed_;
};
