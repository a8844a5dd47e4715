// What is left of the input bar's locks after a mode ends. How the locks
// bind the cursor point is the window's cursor tracking
// (input_routing_test.cpp).
#include "view/input_locks.h"

#include <gtest/gtest.h>

TEST(InputLocks, AResetKeepsTheAngleOnlyForAReference) {
  struct Case {
    bool referenceHolds, angleLocked;
    bool angleAfter;
    int countAfter;
  };
  const Case cases[] = {{false, true, false, 0}, {true, true, true, 1}, {true, false, false, 0}};
  for (const Case& c : cases) {
    TevInputLocks locks;
    locks.locked[TEV_INPUT_X] = locks.locked[TEV_INPUT_L] = true;
    locks.locked[TEV_INPUT_A] = c.angleLocked;
    TevResetInputLocks(locks, c.referenceHolds);
    EXPECT_FALSE(locks.locked[TEV_INPUT_X] || locks.locked[TEV_INPUT_Y] || locks.locked[TEV_INPUT_L]);
    EXPECT_EQ(locks.locked[TEV_INPUT_A], c.angleAfter) << c.referenceHolds << c.angleLocked;
    EXPECT_EQ(locks.LockedCount(), c.countAfter) << c.referenceHolds << c.angleLocked;
  }
}
