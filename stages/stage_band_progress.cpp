/*
 * Turns a solver phase's step count into whole percent, touching the window's second line just
 * when that percent changes; Begin must precede Step, as it sets the total and clears the count.
 */
#include "stages/stage_band_progress.h"

#include <algorithm>
#include <string>

#include "core/messages.h"

void TevStageBandProgress::Begin(int textId, int64_t steps) {
  progress_.Open(textId);
  std::string text;
  progress_.SetLine(0, TevLoadStringId(text, textId));
  steps_ = steps, done_ = 0, shown_ = -1;
  Show();
}

void TevStageBandProgress::Step() {
  ++done_;
  Show();
}

void TevStageBandProgress::End() { progress_.Close(); }

void TevStageBandProgress::Show() {
  // A phase of no steps reads 100, and surplus steps stay there; 1 of 3 gives 33.
  const int percent = steps_ > 0 ? static_cast<int>(100 * std::min(done_, steps_) / steps_) : 100;
  if (percent == shown_) return;
  shown_ = percent;
  progress_.SetLine(1, "%" + std::to_string(percent));
}
