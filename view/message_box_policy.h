#pragma once
// The desktop's answer to the model's questions: each question and notice
// is a message box over the main window, as the program always asked.
#include "model/user_policy.h"

class TevMessageBoxPolicy final : public TevUserPolicy {
 public:
  bool Ask(const TevQuestion& question) override;
  void Tell(const TevNotice& notice) override;
};

// The one the desktop's modes and commands pass; it holds no state.
TevUserPolicy& TevMessageBoxes();
