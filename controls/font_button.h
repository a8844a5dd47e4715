#pragma once
// The font button of the text settings: an owner-drawn button that writes
// the font's face name in that very font, shrunk to fit the button. A click
// opens the font settings dialog; a confirmed choice becomes the button's
// font.
#include "core/log_font.h"
#include "platform/dialog_window.h"

class CTevFontButton : public TevOwnerDraw {
 public:
  CTevFontButton() = default;

  // Takes over the dialog's owner-drawn button.
  void Attach(TevDialogWindow& dialog, int id);

  // The font shown and edited; the owning dialog fills it before the
  // dialog is shown and reads it after OK. Drawing sets its height to the
  // sample height and its width and escapement to 0, so callers keep the
  // text height in a setting of their own.
  TevLogFont m_font;

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  // A release inside after a press opens the font settings dialog on a
  // copy of the font; OK copies its font back.
  void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) override;

 private:
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
  bool pressed_ = false;
};
