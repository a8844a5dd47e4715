#pragma once
// Commands 1313 ("CHAMFER") and 1315 ("CHAMFER SETTINGS", the settings
// dialog first): two lines picked; both brought to their corner, cut back
// from it by the two chamfer distances of the settings and joined by a
// chamfer line in the first line's look (none when the two cut points
// coincide). One chamfer per command, one undo step ("Chamfer geri
// alındı."). Parallel lines (24390) or a distance not shorter than its
// line (24400) change nothing and end the mode.
#include <string>

#include "tools/corner_mode.h"

enum : int {
  TEV_CMD_CHAMFER = 1313,
  TEV_CMD_CHAMFER_SETTINGS = 1315,
  TEV_STR_UNDO_CHAMFER = 4000,
  TEV_STR_LINES_PARALLEL = 24390,      // "Çizgiler paralel."
  TEV_STR_CHAMFER_TOO_LONG = 24400,    // "Chamfer uzaklığı çizgiden uzun."
};

class TEV_CHAMFER_MODE : public TEV_CORNER_MODE {
 public:
  TEV_CHAMFER_MODE(CTevGraphWindow* view, const std::string& keyword);

 protected:
  void OnPair() override;
};

// Makes commands 1313 and 1315 start the mode.
void TevRegisterChamferMode();
