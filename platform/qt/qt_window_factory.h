#pragma once
// Makes the program's top-level windows on the desktop.
#include "platform/frame_window.h"

class TevQtUserInterface;

class TevQtWindowFactory final : public TevWindowFactory {
 public:
  // With a user interface, the frame made becomes its main window.
  explicit TevQtWindowFactory(TevQtUserInterface* ui = nullptr) : ui_(ui) {}
  std::unique_ptr<TevFrameWindow> CreateFrame(TevFrameHandler& handler) override;
  std::unique_ptr<TevSplashWindow> CreateSplash(TevSplashHandler& handler, int picture) override;

 private:
  TevQtUserInterface* ui_;
};
