/*
 * Shows the progress of a running task in one owner-drawn area. The task sets the phase fields,
 * then calls Step, SetPosition or SetTextId; these store their value and go through Refresh, which
 * requests a repaint and lets pending events run. DrawItem works out the bar's length afresh from
 * phase and position. Input is held from construction to destruction.
 */
#include "controls/status_dialog.h"

#include "core/log_font.h"
#include "core/messages.h"
#include "platform/key_state.h"
#include "platform/system_colors.h"
#include "platform/user_interface.h"

namespace {

constexpr TevColor kBarBlue = TevArgb(0, 0, 255);
constexpr TevColor kStatusShadow = TevArgb(128, 128, 128);

}  // namespace

CTevStatusDialog::CTevStatusDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_STATUS) {
  TevUI().HoldInput(true);
}

CTevStatusDialog::~CTevStatusDialog() {
  // The window may outlive this object, so it must stop using it as a drawer.
  if (TevDialogWindow* window = Window()) window->SetItemDrawer(TEV_IDC_STATUS_AREA, nullptr);
  TevUI().HoldInput(false);
}

void CTevStatusDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevRect area = window.ItemRect(TEV_IDC_STATUS_AREA);
  bar_ = {1, 1, area.Width() - 1, area.Height() - 1};
  window.SetItemDrawer(TEV_IDC_STATUS_AREA, this);
}

void CTevStatusDialog::SetTextId(int stringId) {
  TevLoadStringId(text_, stringId);
  Refresh();
}

void CTevStatusDialog::Step(int n) { SetPosition(position_ + n); }

void CTevStatusDialog::SetPosition(int position) {
  position_ = position;
  Refresh();
}

int CTevStatusDialog::BarEnd() const {
  if (phaseCount <= 0 || stepsInPhase <= 0) return bar_.left;  // nothing to show yet
  // Phases take equal shares: with 2 phases of 10 steps, phase 1 at position 5 gives 0.5 + 0.25,
  // so a bar_.right of 200 ends at 150.
  double done = static_cast<double>(currentPhase) / phaseCount +
                static_cast<double>(position_) / (static_cast<double>(phaseCount) * stepsInPhase);
  return static_cast<int>(bar_.right * done);
}

void CTevStatusDialog::Refresh() {
  if (TevDialogWindow* window = Window()) window->RedrawItem(TEV_IDC_STATUS_AREA);
  TevUI().ProcessTaskEvents();
}

void CTevStatusDialog::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  // The whole box is painted each time, so a shorter text leaves nothing
  // of a longer one behind.
  canvas.FillRect(client, TEV_COLOR_BUTTON_FACE);
  if (!text_.empty()) {
    // A third of the bar rectangle's height: an area 60 pixels high gives bar_ 1 to 59, d 19 and a
    // font height of -20.
    int d = std::abs(bar_.top - bar_.bottom) / 3;
    TevLogFont font;
    TevInitLogFont(&font);
    TevCanvasFont canvasFont = TevCanvasFontOf(font);
    canvasFont.height = -static_cast<int>(d * 1.3333333333 - 5);
    canvas.DrawText(2, 7, text_, canvasFont, kStatusShadow, TEV_TEXT_LEFT | TEV_TEXT_TOP);
    canvas.DrawText(1, 6, text_, canvasFont, TEV_COLOR_BLACK, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  }
  int end = BarEnd();
  if (end > bar_.left) canvas.FillRect({bar_.left, bar_.bottom / 2 + 5, end, bar_.bottom}, kBarBlue);
}

bool TevAskStopTask() {
  // Events go first so that an Escape still waiting to be handled counts in this check.
  TevUI().ProcessTaskEvents();
  if (!TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE)) return false;
  return TevMessageBoxId(TEV_STR_STOP_TASK, TEV_MB_YESNO | TEV_MB_ICONQUESTION) == TEV_IDYES;
}
