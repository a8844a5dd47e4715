#pragma once
// The coordinate input bar's four boxes as the drawing windows see them:
// the cursor's readouts shown there and the focus put there by the letter
// keys. The bar's own editing (locks, typed values, the user menu) lives
// with the bar.
#include "view/input_locks.h"

class CTevMainFrame;

class CTevInputBarReadouts final : public TevInputBarLink {
 public:
  explicit CTevInputBarReadouts(CTevMainFrame& frame) : frame_(frame) {}

  // "%5.3f", as the boxes show every value.
  void ShowReadout(int box, double value) override;
  void FocusBox(int box, bool blank) override;
  bool HasFocus() const override { return false; }

  // The edit box of each of the bar's boxes.
  static int BoxControl(int box);

 private:
  CTevMainFrame& frame_;
};
