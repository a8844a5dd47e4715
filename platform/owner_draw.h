#pragma once
// Controls the program draws itself: an owner-drawn button of a dialog
// template hands its painting and its mouse to a TevOwnerDraw (the colour,
// font and tab controls, the colour palette). The same code paints on the
// desktop and on any other canvas, and hears the mouse from the desktop or
// from a test that drives the dialog in memory.
#include "platform/canvas.h"

class TevDialogWindow;

// A mouse event on an owner-drawn control: the point in the control's
// client pixels and whether Shift was held.
struct TevMouse {
  int x = 0, y = 0;
  bool shift = false;
};

class TevOwnerDraw {
 public:
  virtual ~TevOwnerDraw() = default;

  // Paints the control's client area (from 0, 0). selected: the button is
  // held down; focus: it has the keyboard focus.
  virtual void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) = 0;

  // Mouse events, each heard after the button's own handling: a press
  // shows the button held down; a release inside after a press on it is a
  // click (the dialog hears TEV_BN_CLICKED); a double click is handled as
  // a press. The dialog may be ended by these handlers.
  virtual void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) {
    (void)dialog, (void)mouse;
  }
  virtual void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) {
    (void)dialog, (void)mouse;
  }
  virtual void OnLButtonDblClk(TevDialogWindow& dialog, const TevMouse& mouse) {
    (void)dialog, (void)mouse;
  }
  virtual void OnRButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) {
    (void)dialog, (void)mouse;
  }
  // The mouse moved over the control, a button held or not.
  virtual void OnMouseMove(TevDialogWindow& dialog, const TevMouse& mouse) {
    (void)dialog, (void)mouse;
  }
  // The cursor shown while the mouse is over the control, by resource
  // number, asked after every mouse event; 0 for the control's own.
  virtual int CursorShape() const { return 0; }
};
