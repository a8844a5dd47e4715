#pragma once
// Placing a section level mark ("SELEV", or "SELEV SETTINGS" with the
// section mark settings first): the first click fixes the point whose
// height the mark shows and the mark is shown there; Space moves the mark
// along its level line (placements 0, 1, 2, round again), "S" turns the
// level line to the other side, and a second click anywhere places it in
// one undo step. A right click before leaves nothing.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_ELEVATION_ENTITY;

enum : int {
  TEV_CMD_SECTION_LEVEL = 1101,
  TEV_CMD_SECTION_LEVEL_SETTINGS = 1102,
};

class TEV_DRAW_ELEVATION final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_ELEVATION(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_ELEVATION() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override {}
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  const TEV_ELEVATION_ENTITY* Pending() const { return mark_.get(); }

 private:
  std::unique_ptr<TEV_ELEVATION_ENTITY> mark_;
};

void TevRegisterElevationDrawMode();
