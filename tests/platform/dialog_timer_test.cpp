// Dialog timers without a screen: a test ticks them by hand, so nothing
// waits for time to pass.
#include <gtest/gtest.h>

#include <vector>

#include "platform/memory_dialog_window.h"
#include "platform/resource_script.h"

namespace {

TevDialogTemplate TimerTestTemplate() {
  TevDialogTemplate dialog;
  dialog.id = 700;
  dialog.cx = 100, dialog.cy = 60;
  return dialog;
}

// Notes each tick; on the tick of killOn it kills that timer and starts
// startOnKill in its place.
struct TimerTestHandler : TevDialogHandler {
  std::vector<int> ticks;
  // No test sets a timer with id 0, so by default no tick kills anything.
  int killOn = 0;
  int startOnKill = 0;
  void OnTimer(TevDialogWindow& window, int id) override {
    // Noted before the check, so the tick that kills its own timer is listed too.
    ticks.push_back(id);
    if (id != killOn) return;
    window.KillTimer(id);
    // With 0 nothing is started in place of the killed timer.
    if (startOnKill) window.SetTimer(startOnKill, 100);
  }
};

TEST(MemoryDialogTimer, TicksReachTheHandlerByIdUntilKilled) {
  TimerTestHandler handler;
  TevMemoryDialogWindow window(TimerTestTemplate(), handler);
  window.TickTimers();
  EXPECT_TRUE(handler.ticks.empty()) << "no timer set, no tick";

  window.SetTimer(7, 500);
  window.SetTimer(3, 250);
  EXPECT_EQ(window.TimerPeriod(7), 500);
  EXPECT_EQ(window.TimerPeriod(4), 0);
  window.TickTimers();
  window.TickTimers();
  // Each call ticks every set timer once, whatever its period: 250 and 500 come equally often. The
  // order is by id, so 3 precedes 7 though it was set later.
  EXPECT_EQ(handler.ticks, (std::vector<int>{3, 7, 3, 7}));

  window.SetTimer(7, 100);
  EXPECT_EQ(window.TimerPeriod(7), 100) << "setting a running timer again takes the new period";
  window.KillTimer(3);
  window.KillTimer(42);  // never set: nothing happens
  handler.ticks.clear();
  window.TickTimers();
  EXPECT_EQ(handler.ticks, (std::vector<int>{7}));
  EXPECT_EQ(window.TimerPeriod(3), 0);
}

TEST(MemoryDialogTimer, ATickMayKillAndSetTimers) {
  TimerTestHandler handler;
  handler.killOn = 1;
  handler.startOnKill = 9;
  TevMemoryDialogWindow window(TimerTestTemplate(), handler);
  window.SetTimer(1, 500);
  window.SetTimer(2, 500);
  window.TickTimers();
  // Timer 1 kills itself and starts 9, yet 2 still gets its tick in the same round. The next round
  // has 2 and 9, which gives the full list 1, 2, 2, 9.
  EXPECT_EQ(handler.ticks, (std::vector<int>{1, 2})) << "a timer set within a tick waits for the next";
  window.TickTimers();
  EXPECT_EQ(handler.ticks, (std::vector<int>{1, 2, 2, 9}));
}

TEST(MemoryDialogTimer, EndingTheDialogStopsItsTimers) {
  TimerTestHandler handler;
  TevMemoryDialogWindow window(TimerTestTemplate(), handler);
  window.SetTimer(1, 500);
  window.EndDialog(TEV_IDOK);
  // Set after the end, this timer must not tick either, so the empty list covers both it and the
  // one that was running.
  window.SetTimer(2, 500);
  window.TickTimers();
  EXPECT_TRUE(handler.ticks.empty());
  EXPECT_EQ(window.TimerPeriod(1), 0);
}

}  // namespace
