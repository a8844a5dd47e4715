// The input bar's locks: how they bind the cursor point, and what is left
// of them after a mode ends.
#include "view/input_locks.h"

#include <gtest/gtest.h>

TEST(InputLocks, LockedValuesBindTheCursorPoint) {
  struct Case {
    const char* what;
    bool x, y, l, a, localX;
    double vx, vy, vl, va;
    GeoPoint2 expected;
  };
  // Reference (1, 1), cursor (4, 5).
  const Case cases[] = {
      {"nothing locked", false, false, false, false, false, 0, 0, 0, 0, {4, 5}},
      {"x", true, false, false, false, false, 2.5, 0, 0, 0, {2.5, 5}},
      {"local x", true, false, false, false, true, 2.5, 0, 0, 0, {3.5, 5}},
      {"x and y", true, true, false, false, false, 2, 3, 0, 0, {2, 3}},
      {"length and angle", false, false, true, true, false, 0, 0, 2, 90, {1, 3}},
      {"length alone keeps the direction", false, false, true, false, false, 0, 0, 10, 0, {7, 9}},
      {"angle alone projects onto the ray", false, false, false, true, false, 0, 0, 0, 0, {4, 1}},
      {"x and angle meet", true, false, false, true, false, 3, 0, 0, 45, {3, 3}},
      {"x and length on the cursor's side", true, false, true, false, false, 4, 0, 5, 0, {4, 5}},
  };
  for (const Case& c : cases) {
    TevInputLocks locks;
    locks.reference = {1, 1};
    locks.locked[TEV_INPUT_X] = c.x;
    locks.locked[TEV_INPUT_Y] = c.y;
    locks.locked[TEV_INPUT_L] = c.l;
    locks.locked[TEV_INPUT_A] = c.a;
    locks.localX = c.localX;
    locks.value[TEV_INPUT_X] = c.vx;
    locks.value[TEV_INPUT_Y] = c.vy;
    locks.value[TEV_INPUT_L] = c.vl;
    locks.value[TEV_INPUT_A] = c.va;
    GeoPoint2 p = TevApplyInputLocks(locks, {4, 5});
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.what;
  }
}

TEST(InputLocks, AResetKeepsTheAngleOnlyForAReference) {
  struct Case {
    bool parallel, angleLocked;
    bool angleAfter;
    int countAfter;
  };
  const Case cases[] = {{false, true, false, 0}, {true, true, true, 1}, {true, false, false, 0}};
  for (const Case& c : cases) {
    TevInputLocks locks;
    locks.locked[TEV_INPUT_X] = locks.locked[TEV_INPUT_L] = true;
    locks.locked[TEV_INPUT_A] = c.angleLocked;
    locks.lockedCount = 2;
    locks.parallelReference = c.parallel;
    TevResetInputLocks(locks);
    EXPECT_FALSE(locks.locked[TEV_INPUT_X] || locks.locked[TEV_INPUT_Y] || locks.locked[TEV_INPUT_L]);
    EXPECT_EQ(locks.locked[TEV_INPUT_A], c.angleAfter) << c.parallel << c.angleLocked;
    EXPECT_EQ(locks.lockedCount, c.countAfter) << c.parallel << c.angleLocked;
  }
}
