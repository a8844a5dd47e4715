/*
 * Passes readouts and focus requests on to the frame's input bar, which is fetched anew at each
 * call. With no bar, or with a box index out of range, a request does nothing.
 */
#include "shell/input_bar_readouts.h"

#include <cstdio>

#include "platform/dialog_window.h"
#include "shell/main_frame.h"

int CTevInputBarReadouts::BoxControl(int box) {
  // In box order X, Y, L, A. The 0 for an index out of range serves the callers as their sign to
  // stop.
  static constexpr int kControls[TEV_INPUT_BOX_COUNT] = {12101, 12104, 12102, 12103};
  return box >= 0 && box < TEV_INPUT_BOX_COUNT ? kControls[box] : 0;
}

void CTevInputBarReadouts::ShowReadout(int box, double value) {
  TevDialogWindow* bar = frame_.InputBar();
  if (!bar || !BoxControl(box)) return;
  char text[64];
  std::snprintf(text, sizeof text, "%5.3f", value);
  bar->SetItemText(BoxControl(box), text);
}

void CTevInputBarReadouts::FocusBox(int box, bool blank) {
  TevDialogWindow* bar = frame_.InputBar();
  if (!bar || !BoxControl(box)) return;
  if (blank) bar->SetItemText(BoxControl(box), "");
  bar->FocusItem(BoxControl(box));
}
