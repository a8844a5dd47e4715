#pragma once
// The clock of the automatic save, run by the main frame's 100 ms timer:
// ticks since the frame was made and the tick of the last due check.
class TevAutoSaveClock {
 public:
  static constexpr int kTicksPerMinute = 600;
  // Pushes the next check out of reach while a save runs.
  static constexpr int kSaveGuard = 100000;

  // Counts one tick. True when a save is due now: a project is open, the
  // interval in minutes has passed since the last check and saving is on.
  // A due check with saving off restarts the clock; without a project the
  // clock does not restart, so a project opened later is saved at its
  // first due tick. An interval below 1 counts as saving off.
  bool Tick(bool projectOpen, bool enabled, int minutes);

  void BeginSave() { last_ = ticks_ + kSaveGuard; }
  // After a save, or when saving is switched on: the next save comes one
  // whole interval later.
  void Restart() { last_ = ticks_; }

  int Ticks() const { return ticks_; }
  int LastSave() const { return last_; }

 private:
  int ticks_ = 0;
  int last_ = 0;
};
