#pragma once
// Placing one axis with the mouse. Two clicks give its line, or one click
// a 5 m horizontal or vertical one (Space cycles the three ways); the axis
// is then shown with the window's next automatic name, which may be
// retyped (at most 3 characters), and a click or Enter confirms it as one
// undo step, after which every axis relinks its crossing nodes and the
// mode ends. An axis on the line of an existing one is dropped silently.
// With no point, Enter (or the settings bar's button) proposes an axis
// parallel to the window's last one at the offset in the settings bar's
// box. "SETTINGS" runs the axis settings dialog first.
#include <memory>
#include <string>

#include "core/geometry2d.h"
#include "view/base_mode.h"

class TEV_AXIS_ENTITY;
class TevEditTransaction;

// The ways of drawing an axis.
enum : int {
  TEV_AXIS_DRAW_FREE = 0,        // two clicks
  TEV_AXIS_DRAW_HORIZONTAL = 1,  // one click, 5 m along +x
  TEV_AXIS_DRAW_VERTICAL = 2,    // one click, 5 m along +y
};

enum : int {
  TEV_CMD_AXIS = 1041,
  TEV_CMD_AXIS_SETTINGS = 1060,
  TEV_CMD_AXIS_OFFSET = 1000,  // the settings bar's button
  TEV_AXIS_BAR_OFFSET = 15000,  // the offset box
};

class TEV_DRAW_AXIS final : public TEV_BASE_MODE {
 public:
  TEV_DRAW_AXIS(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DRAW_AXIS() override;

  void Begin() override;
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void Cancel() override;
  void DrawFeedback() override;
  void AddModeButtons() override;
  void FillSettingsBar() override;
  void OnCommand(int command) override;

  // The axis being placed, or null.
  TEV_AXIS_ENTITY* PendingAxis() const { return tempAxis_.get(); }
  int DrawMethod() const { return drawMethod_; }
  bool NameEdited() const { return nameEdited_; }
  const std::string& OffsetText() const { return offsetText_; }

 private:
  void ShowAxis();
  void Confirm();
  void DropDuplicate();
  void TypeName(int ch);
  void ShowNamePrompt();
  // Draws the pending axis, its label text in the background colour first
  // when eraseLabel is set.
  void DrawPending(bool eraseLabel);
  void TypeOffset(int ch);
  void CycleMethod();
  void ReadOffset();
  void OffsetAxis();
  void RunSettingsDialog();
  void AssignAutoName();
  void Forget();

  std::unique_ptr<TevEditTransaction> edit_;
  std::unique_ptr<TEV_AXIS_ENTITY> tempAxis_;
  GeoPoint2 firstPoint_{0, 0}, lastPoint_{0, 0};
  std::string offsetText_;  // the offset box's text, as the mode last saw it
  int drawMethod_ = TEV_AXIS_DRAW_FREE;
  bool nameEdited_ = false;
  bool replaceOffsetText_ = true;
};

// Registers the mode with the mode factory (commands 1041 and 1060).
void TevRegisterAxisDrawMode();
