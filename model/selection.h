#pragma once
// The entities selected in a drawing. It holds only entities of the
// drawing's list: one that leaves the list (erased, taken back by an undo,
// the drawing cleared) leaves the selection with it, and a change made to
// the list behind the drawing's back is noticed on the next use, so no
// entry ever names an entity that is gone. Each change tells the listeners
// once, with the entities that joined and left and the box around them;
// the window draws the change from it. An entity joining is in when the
// listeners hear; one leaving is still in until they have heard, since
// the kinds draw their grips only while selected and the window takes
// them off.
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TevDrawing;

struct TevSelectionChange {
  std::vector<TEV_ENTITY*> added;    // in the order given
  std::vector<TEV_ENTITY*> removed;  // in the order given, or list order for a clear
  GeoBox box{0, 0, 0, 0};            // around the boxes of every entity named
  // False for a mark that nothing shows: a dependent marked to go along
  // with an erase, an entity leaving the drawing.
  bool redraw = true;
};

class TevSelection {
 public:
  using Listener = std::function<void(const TevSelectionChange&)>;

  explicit TevSelection(TevDrawing& drawing);
  TevSelection(const TevSelection&) = delete;
  TevSelection& operator=(const TevSelection&) = delete;

  // False, nothing told, when the entity is already selected or not in
  // the drawing's list (or already not selected, for Remove).
  bool Add(TEV_ENTITY* entity, bool redraw = true);
  bool Remove(TEV_ENTITY* entity, bool redraw = true);
  void Clear(bool redraw = true);
  int Count() const;
  bool Contains(const TEV_ENTITY* entity) const;
  // The selected entities in the drawing's list order.
  std::vector<TEV_ENTITY*> InListOrder() const;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // -- the drawing's part, around its own changes to the list
  // Before a change: drops entries whose entity left the list behind the
  // drawing's back.
  void CatchUp() const;
  // After a change the drawing made itself: the list is as the entries say.
  void TrustList() const;

 private:
  bool InList(const TEV_ENTITY* entity) const;
  void Tell(TevSelectionChange change);

  TevDrawing& drawing_;
  mutable std::unordered_set<const TEV_ENTITY*> members_;
  mutable uint32_t seenChanges_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
};
