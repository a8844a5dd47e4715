#pragma once
// Placing a label ("LABEL", or "LABEL SETTINGS" with the label settings
// first): three clicks give the pointed-at spot, the elbow and the end of
// the leader, a rubber band following the mouse from the last point, then
// the one-line input takes the text. The label joins the drawing in one
// undo step only when the text is confirmed; cancelling the input or a
// right click before it leaves nothing.
#include <memory>
#include <string>

#include "view/base_mode.h"

class TEV_LABEL_ENTITY;

enum : int {
  TEV_CMD_LABEL = 1172,
  TEV_CMD_LABEL_SETTINGS = 1173,
};

// The most characters the text input takes.
constexpr size_t TEV_LABEL_INPUT_CHARS = 198;

class TEV_DRAW_LABEL final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_LABEL(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_LABEL() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;

  // The label being placed (not in the drawing yet), or null.
  const TEV_LABEL_ENTITY* Pending() const { return label_.get(); }

 private:
  void Finish();

  std::unique_ptr<TEV_LABEL_ENTITY> label_;
  GeoPoint2 first_{TEV_NO_POINT, TEV_NO_POINT};
  GeoPoint2 last_{TEV_NO_POINT, TEV_NO_POINT};
};

// Registers the mode with the mode factory (commands 1172 and 1173).
void TevRegisterLabelDrawMode();

