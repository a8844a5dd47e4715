#pragma once
// The widget's events for a drawing window (TevSurfaceHandler): paints go
// to the window's painting, sizes and scroll bars to its viewport, and
// mouse moves, clicks, keys, characters and timer ticks to the current mode
// of its mode stack (view/mode_stack.h).
//
// A mouse point is turned into world metres through the viewport and
// tracked: the grid, the input bar's locks (view/input_locks.h), ortho
// (Shift, or the drawing aids' switch) and the length and angle
// constraints bind it, relative to the reference point and the local axis;
// the bound point goes to the mode's move and to the input bar's readouts.
// A move is captured (the mode's SnapPoint, through the window's snapper)
// before it is tracked; a click is tracked first and captured once after,
// so a node beside a grid line or the ortho axis takes it, and the mode's
// click applies the object snap. A resting mouse names the entity under it
// (the hover pick).
//
// The router keeps the capture switches too (lock to nodes, advanced
// capture with Ctrl, ortho) and the cursor shape shown on the widget.
#include <vector>

#include "core/geometry2d.h"
#include "platform/canvas.h"
#include "platform/window_host.h"
#include "view/input_locks.h"

class CTevGraphWindow;

constexpr int TEV_GRAPH_TIMER_ID = 1000;
constexpr int TEV_GRAPH_TIMER_PERIOD = 100;
constexpr int TEV_GRAPH_CURSOR = 24020;

class TevInputRouter final : public TevSurfaceHandler {
 public:
  explicit TevInputRouter(CTevGraphWindow& window);

  // The widget, or null: the router starts its timer and cursor on it.
  void SetHost(TevWindowHost* host);

  // -- TevSurfaceHandler
  void OnPaint(TevCanvas& canvas) override;
  void OnEraseBackground(TevCanvas& canvas) override;
  void OnSize(int width, int height) override;
  void OnMouseMove(int keys, int x, int y) override;
  void OnLButtonDown(int keys, int x, int y) override;
  void OnLButtonUp(int, int, int) override {}
  void OnRButtonDown(int keys, int x, int y) override;
  void OnChar(int ch) override;
  void OnKeyDown(int virtualKey) override;
  void OnKeyUp(int virtualKey) override;
  void OnTimer(int id) override;
  void OnHScroll(int code, int position) override;
  void OnVScroll(int code, int position) override;

  // Grid snap, the input bar's locks, ortho and the length and angle
  // constraints applied to a point, which then feeds the mode's move and
  // the bar's readouts.
  void TrackCursor(GeoPoint2* point);
  // The last point tracked.
  const GeoPoint2& CursorPoint() const { return cursor_; }
  void SetCursorResource(int resource);
  int CursorResource() const { return cursorResource_; }

  TevInputLocks& InputLocks() { return locks_; }
  const TevInputLocks& InputLocks() const { return locks_; }
  // Called whenever the window ends its finished modes: X, Y and L
  // unlocked, A kept while a parallel or perpendicular reference holds it.
  void ResetInputLocks();
  // Tracks the last mouse position again under the locks just typed and
  // puts the mouse pointer on the point.
  void ApplyInputLocks();
  void SetInputBar(TevInputBarLink* bar) { inputBar_ = bar; }
  TevInputBarLink* InputBar() const { return inputBar_; }

  // The point ortho and the input bar measure from.
  const GeoPoint2& ReferencePoint() const { return reference_; }
  void SetReferencePoint(const GeoPoint2& point) { reference_ = point; }
  double LocalAxisAngle() const { return localAngle_; }
  void SetLocalAxisAngle(double degrees) { localAngle_ = degrees; }
  // A main mode started and has no point yet: the typed length and angle
  // wait for its first point.
  bool AwaitingFirstPoint() const { return awaitingFirstPoint_; }
  void SetAwaitingFirstPoint(bool on) { awaitingFirstPoint_ = on; }

  bool ShiftHeld() const { return shiftHeld_; }
  // The selection box crosses (Shift held while it is drawn).
  bool Crossing() const { return crossing_; }
  bool AdvancedCapture() const { return advancedCapture_; }
  void SetAdvancedCapture(bool on) { advancedCapture_ = on; }
  bool LockToNodes() const;
  // Shift and Ctrl as the key-state service sees them, wherever the
  // focus is: a change since the last look reaches the router as the
  // key's own down or up.
  void FollowModifierKeys();

  // The capture switches as commands (ortho, lock to nodes, advanced
  // capture) and the mode's local undo; false for other commands.
  bool OnCaptureCommand(int command);
  // Whether the command is one of those, and its check mark.
  bool CaptureCommandState(int command, bool* checked) const;

 private:
  void ConstrainToInput(GeoPoint2* q);
  void ShowReadouts(const GeoPoint2& p, const GeoPoint2& q);
  void HoverPick();
  // The world point of a client pixel, as the mouse gives it.
  GeoPoint2 WorldPoint(int x, int y) const;

  CTevGraphWindow& window_;
  TevWindowHost* host_ = nullptr;
  TevInputLocks locks_;
  TevInputBarLink* inputBar_ = nullptr;
  GeoPoint2 cursor_{0, 0};
  GeoPoint2 reference_{0, 0};
  double localAngle_ = 0;
  bool awaitingFirstPoint_ = false;
  bool shiftHeld_ = false, ctrlHeld_ = false, crossing_ = false, advancedCapture_ = false;
  int heldKey_ = 0, heldRepeats_ = 0;  // the key last down and its downs in a row
  int cursorResource_ = 0;
  int ticks_ = 0, lastMoveTick_ = 0, moves_ = 0;
  TevPoint mousePixel_{0, 0};
};
