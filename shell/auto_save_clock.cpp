#include "shell/auto_save_clock.h"

bool TevAutoSaveClock::Tick(bool projectOpen, bool enabled, int minutes) {
  ++ticks_;
  // In 64 bits: a settings file may bring any interval.
  long long due = static_cast<long long>(last_) + static_cast<long long>(kTicksPerMinute) * minutes;
  if (!projectOpen || ticks_ < due) return false;
  // An interval below a minute is never stored by the preferences (they
  // switch saving off then); one a file brings is taken as off, not as a
  // save on every tick.
  if (!enabled || minutes < 1) {
    last_ = ticks_;
    return false;
  }
  return true;
}
