#pragma once
// The colour button of the settings dialogs: an owner-drawn button that
// shows a swatch of its colour index. A click opens the colour palette
// beside it; a Shift+click edits the pen width of the colour instead.
#include <cstdint>

#include "platform/dialog_window.h"

// The screen colour of a colour index (0 to 500) from the colour table.
TevColor TevIndexColor(int32_t colour);

// A rectangle as drawn with a one-pixel pen and a brush: filled with fill,
// its outermost pixels in frame.
void TevFrameColorRect(TevCanvas& canvas, const TevRect& rect, TevColor frame, TevColor fill);

class CTevColorButton : public TevOwnerDraw {
 public:
  CTevColorButton() = default;

  // Takes over the dialog's owner-drawn button.
  void AttachToDlgItem(TevDialogWindow& dialog, int id);
  // Stores the colour index and repaints the button.
  void SetColor(int32_t colour);
  void GetColor(int32_t* colour) const { *colour = colour_; }
  // 1: a click opens the palette; 0: it does not (the dialog handles the
  // colour itself).
  void SetMode(uint8_t mode) { pickerEnabled_ = mode; }

  // The raised or pressed face and, inset by 3 pixels (1 more right and
  // down while pressed), the colour framed in black.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) override { OnClick(dialog, mouse); }
  // The release after a press: with Shift it edits the pen width; inside
  // the button it opens the palette, and a colour chosen there becomes the
  // button's.
  void OnClick(TevDialogWindow& dialog, const TevMouse& mouse);

  bool Pressed() const { return pressed_; }

 private:
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
  bool pressed_ = false;
  int32_t colour_ = 7;
  uint8_t pickerEnabled_ = 1;
};
