#pragma once
// A drawing window and the widget that shows it. The window is plain C++
// and asks the widget through TevWindowHost for what only a widget has
// (its client size, repaints, scroll bars, cursor, focus, title, timers, a
// canvas outside a paint); the widget hands the window its events through
// TevSurfaceHandler, already turned into window-style arguments. A window
// without a widget has no host and works all the same, showing nothing.
#include <string>

#include "platform/rect.h"

class TevCanvas;

// Mouse button and modifier bits of the mouse handlers.
enum : int {
  TEV_MK_LBUTTON = 0x0001,
  TEV_MK_RBUTTON = 0x0002,
  TEV_MK_SHIFT = 0x0004,
  TEV_MK_CONTROL = 0x0008,
  TEV_MK_MBUTTON = 0x0010,
};

class TevWindowHost {
 public:
  virtual ~TevWindowHost() = default;
  // The client area, (0, 0) at its upper-left corner.
  virtual TevRect ClientRect() const = 0;
  // The whole client area is painted again soon (OnPaint).
  virtual void Invalidate() = 0;
  // Moves the pixels of the client area by (dx, dy); the strip uncovered
  // waits for the next paint.
  virtual void ScrollContents(int dx, int dy) = 0;
  // The thumbs of the two scroll bars, both ranging 0 to 100.
  virtual void SetScrollPositions(int horizontal, int vertical) = 0;
  // The scroll bars shown (as they are at first) or not: a picture shown
  // whole has no use for them. A host without bars ignores it.
  virtual void ShowScrollBars(bool shown) { (void)shown; }
  // The cursor over the client area, by resource number.
  virtual void SetCursorShape(int resource) = 0;
  // Puts the mouse pointer on a client pixel. A host without a pointer
  // of its own (in memory) ignores it.
  virtual void MoveCursor(int, int) {}
  virtual void SetFocus() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Ticks every period milliseconds reach OnTimer with the id.
  virtual void StartTimer(int id, int milliseconds) = 0;
  virtual void StopTimer(int id) = 0;
  // A canvas on the window outside a paint run, shown as drawn, until
  // EndCanvas; null when the window cannot be drawn on now.
  virtual TevCanvas* BeginCanvas() = 0;
  virtual void EndCanvas() = 0;
  // The window goes: no more of its events are passed on.
  virtual void DetachHandler() = 0;
};

class TevSurfaceHandler {
 public:
  virtual ~TevSurfaceHandler() = default;
  // Paints the whole client area on the canvas.
  virtual void OnPaint(TevCanvas& canvas) = 0;
  // The background before a paint (the background colour).
  virtual void OnEraseBackground(TevCanvas& canvas) = 0;
  virtual void OnSize(int width, int height) = 0;
  // Pixel positions in the client area; keys: TEV_MK_* bits.
  virtual void OnMouseMove(int keys, int x, int y) = 0;
  virtual void OnLButtonDown(int keys, int x, int y) = 0;
  virtual void OnLButtonUp(int keys, int x, int y) = 0;
  virtual void OnRButtonDown(int keys, int x, int y) = 0;
  // Virtual key codes (platform/key_state.h).
  virtual void OnKeyDown(int virtualKey) = 0;
  virtual void OnKeyUp(int virtualKey) = 0;
  // The character a key press typed (13 Enter, 27 Escape, 3 Ctrl+C), after
  // its key-down; keys that type nothing give none.
  virtual void OnChar(int ch) { (void)ch; }
  virtual void OnTimer(int id) = 0;
  // Scroll bar codes (TEV_SB_*) and the thumb's position for the thumb codes.
  virtual void OnHScroll(int code, int position) = 0;
  virtual void OnVScroll(int code, int position) = 0;
};
