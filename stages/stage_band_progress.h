#pragma once
// A banded elimination's progress shown in a stage's progress window: each
// phase opens the window under the phase's text, repeats the text on the
// first line and counts its steps on the second in whole percent.
#include <cstdint>

#include "analysis/band_solver.h"
#include "stages/analysis_driver.h"

class TevStageBandProgress final : public TevBandProgress {
 public:
  explicit TevStageBandProgress(TevAnalysisProgress& progress) : progress_(progress) {}
  void Begin(int textId, int64_t steps) override;
  void Step() override;
  void End() override;

 private:
  void Show();

  TevAnalysisProgress& progress_;
  int64_t steps_ = 0, done_ = 0;
  int shown_ = -1;
};
