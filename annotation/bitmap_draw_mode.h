#pragma once
// Placing a bitmap ("BMP", or "BMP SETTINGS" with the bitmap settings
// dialog first): the rectangle of the settings' size follows the cursor by
// its lower left corner and a click drops it there, its picture read, in
// one undo step. A right click leaves nothing.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_BITMAP_ENTITY;

enum : int {
  TEV_CMD_BMP = 1189,
  TEV_CMD_BMP_SETTINGS = 1190,
};

class TEV_DRAW_BMP final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_BMP(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_BMP() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The bitmap being placed (not in the drawing yet), or null.
  TEV_BITMAP_ENTITY* Pending() const { return bitmap_.get(); }

 private:
  std::unique_ptr<TEV_BITMAP_ENTITY> bitmap_;
};

// Registers the mode with the mode factory (commands 1189 and 1190).
void TevRegisterBitmapDrawMode();
