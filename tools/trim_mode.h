#pragma once
// Command 1207 ("TRIM"): lines, circles and arcs cut back to a set of
// cutting objects chosen first. Each click on a line, circle or arc takes
// out the span under the click between the cutting points around it (a
// line's or arc's own ends bound it); what is left stays as new lines or
// arcs in the look of the old one. A circle needs two cutting points, a
// piece sweeping less than a hundredth of a degree is not made. The run is
// one undo step, "Trim geri alındı." (tools/cutting_set_mode.h).
#include <string>

#include "tools/cutting_set_mode.h"

enum : int {
  TEV_CMD_TRIM = 1207,
  TEV_STR_UNDO_TRIM = 3560,
  TEV_STR_PICK_CUTTING_OBJECTS = 22530,  // "Kesecek objeleri seçin."
  TEV_STR_PICK_OBJECT_TO_CUT = 22540,    // "Kesilecek objeyi seçin."
};

class TEV_TRIM_MODE : public TEV_CUTTING_SET_MODE {
 public:
  TEV_TRIM_MODE(CTevGraphWindow* view, const std::string& keyword);

  // The object cut where the pick lies against the cutting set; false,
  // nothing changed, when no span holds the pick.
  bool TrimObject(TEV_ENTITY& object, const GeoPoint2& pick);

 protected:
  bool WorkOn(TEV_ENTITY& object, const GeoPoint2& pick) override { return TrimObject(object, pick); }
};

// Makes command 1207 start the mode.
void TevRegisterTrimMode();
