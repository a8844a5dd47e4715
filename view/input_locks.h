#pragma once
// The coordinate input bar as the drawing window sees it: the X, Y, L
// (length) and A (angle) values typed and locked, and the local switches.
// Each drawing window keeps one, so switching windows shows the other
// window's locks; the input bar's boxes point at the active window's, and
// the window's cursor tracking binds the cursor point by them. The window
// reaches the bar's boxes through TevInputBarLink; a window without a bar
// keeps its own locks and shows its readouts nowhere.

enum TevInputBox : int { TEV_INPUT_X, TEV_INPUT_Y, TEV_INPUT_L, TEV_INPUT_A, TEV_INPUT_BOXES };

// Through the keyboard at most two boxes are locked at a time.
constexpr int TEV_MAX_INPUT_LOCKS = 2;

struct TevInputLocks {
  bool locked[TEV_INPUT_BOXES] = {};
  // As typed: X, Y and L in the bar's unit (centimetres with the flag),
  // A in degrees.
  double value[TEV_INPUT_BOXES] = {};
  bool localX = false, localY = false;  // X (Y) measured from the reference point
  bool centimetres = false;
  // A reference taken from an entity or two points keeps the angle locked.
  bool parallelReference = false, perpendicularReference = false;

  int LockedCount() const {
    int n = 0;
    for (bool on : locked) n += on ? 1 : 0;
    return n;
  }
  // A locked length or coordinate in metres.
  double Metres(int box) const { return centimetres ? value[box] * 0.01 : value[box]; }
};

// After a mode ends: X, Y and L unlocked; A stays locked only while a
// parallel or perpendicular reference holds it.
void TevResetInputLocks(TevInputLocks& locks, bool referenceHoldsAngle);

class TevInputBarLink {
 public:
  virtual ~TevInputBarLink() = default;
  // The box shows the value (already in the bar's unit).
  virtual void ShowReadout(int box, double value) = 0;
  // The keyboard focus goes into the box, blanked first when asked.
  virtual void FocusBox(int box, bool blank) = 0;
  // Whether the keyboard focus is in one of the four boxes (the readouts
  // then stay as typed).
  virtual bool HasFocus() const = 0;
  // The mouse is back in the drawing: the keyboard leaves the box for it.
  virtual void ReturnKeyboard() {}
  // The locks were reset by the window (after a click, at a mode's end).
  virtual void LocksReset() {}
};
