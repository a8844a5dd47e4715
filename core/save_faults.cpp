/*
 * Lets a chosen save step fail on a chosen call, and words step failures for messages.
 * TevFailSaveStepAt arms a countdown per step, and TevSaveStepFails counts it down and answers
 * whether this call fails.
 */
#include "core/save_faults.h"

#include <array>
#include <atomic>
#include <cstring>

namespace {

// Remove must stay the highest step, or a later one would index past the array.
constexpr size_t kSteps = static_cast<size_t>(TevSaveStep::Remove) + 1;

// Calls left until the armed failure of each step; 0: none armed.
std::array<std::atomic<int>, kSteps>& Countdowns() {
  static std::array<std::atomic<int>, kSteps> countdowns{};
  return countdowns;
}

std::atomic<void (*)(TevSaveStep)> watcher{nullptr};

}  // namespace

std::string TevSaveStepText(TevSaveStep step) {
  switch (step) {
    case TevSaveStep::Open: return "açma";
    case TevSaveStep::Unnamed: return "geçici dosya açma";
    case TevSaveStep::Write: return "yazma";
    case TevSaveStep::Sync: return "diske eşitleme";
    case TevSaveStep::Rename: return "yeniden adlandırma";
    case TevSaveStep::Remove: return "silme";
    case TevSaveStep::None: break;
  }
  return std::string();
}

std::string TevSaveFailureText(TevSaveStep step, int error) {
  return "(" + TevSaveStepText(step) + ": " + std::strerror(error) + ")";
}

void TevFailSaveStepAt(TevSaveStep step, int n) {
  Countdowns()[static_cast<size_t>(step)] = n > 0 ? n : 0;
}

void TevClearSaveFaults() {
  for (auto& countdown : Countdowns()) countdown = 0;
}

void TevWatchSaveSteps(void (*watch)(TevSaveStep)) { watcher = watch; }

bool TevSaveStepFails(TevSaveStep step) {
  if (auto watch = watcher.load()) watch(step);
  std::atomic<int>& countdown = Countdowns()[static_cast<size_t>(step)];
  int left = countdown.load();
  // Only armed countdowns move; the one that reaches zero fails its call.
  while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
  }
  // left is the count before this call's decrement. Armed with 3, the calls see 3, 2 and 1; the
  // third fails and later ones pass. The exchange lets only one thread take the 1.
  return left == 1;
}
