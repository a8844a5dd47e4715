#include "shell/auto_save_clock.h"

#include <gtest/gtest.h>

namespace {

// The tick at which the first save is due, or 0 when none is within `limit`.
int FirstDue(bool project, bool enabled, int minutes, int limit) {
  TevAutoSaveClock clock;
  for (int i = 0; i < limit; ++i)
    if (clock.Tick(project, enabled, minutes)) return clock.Ticks();
  return 0;
}

TEST(AutoSaveClock, FirstSaveComesOneIntervalAfterTheStart) {
  struct Case {
    bool project, enabled;
    int minutes, due;
  } cases[] = {
      // An interval below a minute (only a file brings one) is off, not
      // a save on every tick.
      {true, true, 4, 2400}, {true, true, 1, 600},  {true, true, 0, 0},   {true, true, -3, 0},
      {false, true, 4, 0},   {true, false, 4, 0},   {true, true, 2000000, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstDue(c.project, c.enabled, c.minutes, 5000), c.due)
        << c.project << c.enabled << " " << c.minutes;
}

TEST(AutoSaveClock, GuardAndRestart) {
  TevAutoSaveClock clock;
  for (int i = 0; i < 2399; ++i) ASSERT_FALSE(clock.Tick(true, true, 4));
  ASSERT_TRUE(clock.Tick(true, true, 4));
  clock.BeginSave();
  EXPECT_EQ(clock.LastSave(), 2400 + TevAutoSaveClock::kSaveGuard);
  EXPECT_FALSE(clock.Tick(true, true, 1)) << "no check fires while a save runs";
  clock.Restart();
  EXPECT_EQ(clock.LastSave(), 2401);

  // Saving off: each due check restarts the clock.
  for (int i = 0; i < 600; ++i) ASSERT_FALSE(clock.Tick(true, false, 1));
  EXPECT_EQ(clock.LastSave(), 3001);
}

}  // namespace
