#include "shell/auto_save_clock.h"

bool TevAutoSaveClock::Tick(bool projectOpen, bool enabled, int minutes) {
  ++ticks_;
  // In 64 bits: a settings file may bring any interval.
  long long due = static_cast<long long>(last_) + static_cast<long long>(kTicksPerMinute) * minutes;
  if (!projectOpen || ticks_ < due) return false;
  if (!enabled) {
    last_ = ticks_;
    return false;
  }
  return true;
}
