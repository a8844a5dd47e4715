#pragma once
// The twin protocol of the trim and extend tools: the user first chooses a
// set of lines, circles and arcs (the cutting objects, the boundaries),
// confirms it with a right click, then clicks objects one after another,
// each worked on against the set. The whole run is one edit, committed as
// one undo step when the run ends (a right click, the cancel character, or
// another command); a run with no change is a step too. A run ended while
// the set is being chosen opens no edit and records nothing. An object of
// the set that is worked on leaves the set, and what replaces it does not
// join it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "view/base_mode.h"

class TevEditTransaction;

enum : int {
  TEV_CUTTING_SET_CURSOR = 24100,
  TEV_STR_NO_INTERSECTION = 22550,  // "Kesişim noktası bulunamadı."
};

class TEV_CUTTING_SET_MODE : public TEV_BASE_MODE {
 public:
  ~TEV_CUTTING_SET_MODE() override;

  // The set is chosen among lines, circles and arcs.
  void Begin() override;
  // The set confirmed, the run's edit opens; an empty set ends the mode.
  void OnSelectionDone() override;
  // The object of the worked kinds under the click, worked on; nothing
  // under it is ignored.
  void FirstPoint() override;
  void Track() override {}
  // The end of the run: the set deselected, the unused nodes purged, the
  // edit committed.
  void Cancel() override;

  // The objects of the set still in the drawing, in the order chosen.
  std::vector<TEV_ENTITY*> CuttingSet() const;

 protected:
  // message: the undo text of the run's step; prompts: the choice of the
  // set and the clicks after it; worked: the type codes clicked objects
  // are picked among.
  TEV_CUTTING_SET_MODE(CTevGraphWindow* view, const std::string& keyword, int command, int message,
                       int choosePrompt, int workPrompt, std::vector<int> worked);
  // Works on the object picked at the point: true when it was replaced.
  virtual bool WorkOn(TEV_ENTITY& object, const GeoPoint2& pick) = 0;
  // The set less the object of the handle, which is being replaced.
  void LeaveSet(int32_t handle);
  TevEditTransaction& Edit() { return *edit_; }

 private:
  int message_, choosePrompt_, workPrompt_;
  std::vector<int> worked_;
  std::vector<int32_t> set_;  // handles, in the order chosen
  // The set's entities (null where gone) as the list stood at the change
  // count seen: each click reads the set, and looking its handles up again
  // in a large drawing's table costs more than the intersections.
  bool SetLooksCurrent() const;
  mutable std::vector<TEV_ENTITY*> setEntities_;
  mutable uint32_t setSeen_ = 0;
  mutable bool setKnown_ = false;
  std::unique_ptr<TevEditTransaction> edit_;
};
