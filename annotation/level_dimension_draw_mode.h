#pragma once
// Placing a level mark ("LDIM", or "LDIM SETTINGS" with the level mark
// settings first): one click places it, hung on the slab under the click
// (or the slab of the hatch under it) and showing that slab's level, or on
// a node at the click when there is no slab; one undo step.
#include <string>

#include "view/base_mode.h"

enum : int {
  TEV_CMD_LEVEL_MARK = 1110,
  TEV_CMD_LEVEL_MARK_SETTINGS = 1111,
};

class TEV_DRAW_LEVEL_DIMENSION final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_LEVEL_DIMENSION(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_LEVEL_DIMENSION() override;

  void Begin() override;
  void FirstPoint() override;
  void Cancel() override;
  void AddModeButtons() override;
};

void TevRegisterLevelDimensionDrawMode();
