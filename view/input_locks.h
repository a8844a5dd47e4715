#pragma once
// The coordinate input bar as the drawing window's input routing sees it:
// the four locks with their values, the local-coordinate switches and the
// unit, which bind the tracked point; and the bar's boxes, which show the
// cursor's readouts and take the focus at a letter key. The bar fills the
// locks and answers through TevInputBarLink; a window without a bar keeps
// its own locks (all off) and shows its readouts nowhere.

// The bar's four boxes.
enum : int { TEV_INPUT_X, TEV_INPUT_Y, TEV_INPUT_LENGTH, TEV_INPUT_ANGLE, TEV_INPUT_BOX_COUNT };

struct TevInputLocks {
  bool locked[TEV_INPUT_BOX_COUNT] = {};
  double value[TEV_INPUT_BOX_COUNT] = {};  // metres (centimetres with the flag) and degrees
  bool localX = false, localY = false;     // X and Y measured from the reference point
  bool centimetres = false;
  // A reference taken from an entity or two points keeps the angle locked.
  bool parallelReference = false, perpendicularReference = false;

  int LockedCount() const {
    int n = 0;
    for (bool on : locked) n += on ? 1 : 0;
    return n;
  }
  // A length or coordinate as typed, in metres.
  double Metres(int box) const { return centimetres ? value[box] * 0.01 : value[box]; }
  // Unlocks the boxes; the angle stays locked while a reference is on.
  void Reset() {
    bool keepAngle = parallelReference || perpendicularReference;
    for (int box = 0; box < TEV_INPUT_BOX_COUNT; ++box)
      if (box != TEV_INPUT_ANGLE || !keepAngle) locked[box] = false;
  }
};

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
  // The locks were reset by the window (after a click, at a mode's end).
  virtual void LocksReset() {}
};
