#pragma once
// Command 1208 ("EXTEND"): lines and arcs lengthened to a set of boundary
// objects (lines, circles, arcs) chosen first. A clicked line reaches at
// each end the nearest boundary beyond that end, boundary lines taken as
// infinite lines; a boundary crossing it between its ends counts for
// nothing. A clicked arc moves the end nearer the click round its circle
// to the nearest boundary on that side. Circles have no end to move. The
// run is one undo step, "Uzatma geri alındı." (tools/cutting_set_mode.h).
#include <string>

#include "tools/cutting_set_mode.h"

enum : int {
  TEV_CMD_EXTEND = 1208,
  TEV_STR_UNDO_EXTEND = 3580,
  TEV_STR_PICK_BOUNDARIES = 22560,        // "Sınır objelerini seçin."
  TEV_STR_PICK_OBJECT_TO_EXTEND = 22570,  // "Uzatılacak objeyi seçin."
};

class TEV_EXTEND_MODE : public TEV_CUTTING_SET_MODE {
 public:
  TEV_EXTEND_MODE(CTevGraphWindow* view, const std::string& keyword);

  // The object lengthened to the boundaries; false, nothing changed, when
  // it reaches none.
  bool ExtendObject(TEV_ENTITY& object, const GeoPoint2& pick);

 protected:
  bool WorkOn(TEV_ENTITY& object, const GeoPoint2& pick) override { return ExtendObject(object, pick); }
};

// Makes command 1208 start the mode.
void TevRegisterExtendMode();
