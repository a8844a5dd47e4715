/*
 * Clears the lock flags only; the typed values stay in place.
 */
#include "view/input_locks.h"

void TevResetInputLocks(TevInputLocks& locks, bool referenceHoldsAngle) {
  locks.locked[TEV_INPUT_X] = locks.locked[TEV_INPUT_Y] = locks.locked[TEV_INPUT_L] = false;
  // A true flag leaves the angle lock as it was and never sets it.
  if (!referenceHoldsAngle) locks.locked[TEV_INPUT_A] = false;
}
