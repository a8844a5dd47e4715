#pragma once
// A user-interface service for headless tests. It answers message boxes
// from a queue the test fills and records every box it was shown; a box the
// test did not expect fails the test. Installed for its lifetime.
#include <deque>
#include <string>
#include <vector>

#include "platform/user_interface.h"

class TevScriptedUserInterface final : public TevUserInterface {
 public:
  struct Box {
    TevWindowHandle owner;
    std::string text;
    std::string caption;
    unsigned style;
  };

  TevScriptedUserInterface();
  ~TevScriptedUserInterface() override;  // fails the test if answers are left over

  // Queues the answer to the next box.
  void ExpectBox(int answer);

  int MessageBox(TevWindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override;
  void Beep(unsigned iconStyle) override;
  TevWindowHandle MainWindow() const override { return mainWindow_; }

  void SetMainWindow(TevWindowHandle window) { mainWindow_ = window; }
  const std::vector<Box>& Boxes() const { return boxes_; }
  const std::vector<unsigned>& Beeps() const { return beeps_; }

 private:
  TevUserInterface* previous_;
  TevWindowHandle mainWindow_ = nullptr;
  std::deque<int> answers_;
  std::vector<Box> boxes_;
  std::vector<unsigned> beeps_;
};
