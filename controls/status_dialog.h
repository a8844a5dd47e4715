#pragma once
// The progress box of a long computation: a caption-less box with a step
// text and a blue bar that advances through the task's phases and the
// steps of each phase. The task makes it, shows it modeless, updates it
// between its steps and deletes it at its end; while it exists the desktop
// holds back every input but the keys (so no command starts inside the
// task, and Escape is still seen by TevAskStopTask).
#include <string>

#include "core/tev_dialog.h"
#include "platform/owner_draw.h"

constexpr int TEV_DLG_STATUS = 10440;
constexpr int TEV_IDC_STATUS_AREA = 100;  // the owner-drawn client area
constexpr int TEV_STR_STOP_TASK = 21750;  // "İşlemden Vazgeçilsin mi ?"

class CTevStatusDialog final : public CTevDialog, private TevOwnerDraw {
 public:
  explicit CTevStatusDialog(TevWindowHandle parent);
  ~CTevStatusDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  // A new step text from the string table, painted at once.
  void SetTextId(int stringId);
  const std::string& Text() const { return text_; }
  // Moves the bar on by n steps of the current phase.
  void Step(int n);
  void SetPosition(int position);
  int Position() const { return position_; }
  // The right end of the filled part of the bar, in client pixels.
  int BarEnd() const;
  const TevRect& BarRect() const { return bar_; }

  // Set by the task directly; the position goes back to 0 when a phase
  // begins. steps must be above 0 before the bar is drawn.
  int phaseCount = 1;
  int currentPhase = 0;
  int stepsInPhase = 0;

 private:
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  void Refresh();

  int position_ = 0;
  TevRect bar_{};
  std::string text_;
};

// Asks whether to stop the task when Escape was pressed since the last
// check (string 21750, Yes and No); true when the user said Yes. Lets the
// desktop paint and see keys first.
bool TevAskStopTask();
