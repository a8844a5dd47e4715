#pragma once
// A push button that tells its dialog when it is pressed and when it is
// let go, not only when it is clicked: the dialog's handler hears command
// code 400 with the button's id at the press and 401 at the release (the
// library dialog turns its preview while an arrow is held).
#include <string>

#include "platform/dialog_window.h"

enum : int {
  TEV_BN_PRESSED = 400,
  TEV_BN_RELEASED = 401,
};

class CTevButton : public TevOwnerDraw {
 public:
  // Draws the dialog's owner-drawn button with its text; handler hears
  // the press and the release.
  void Attach(TevDialogWindow& dialog, int id, TevDialogHandler& handler);
  int Id() const { return id_; }

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) override;

 private:
  TevDialogHandler* handler_ = nullptr;
  int id_ = 0;
  std::string text_;
};
