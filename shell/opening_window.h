#pragma once
// The splash window of the start: the splash picture in a black border of
// five pixels, centred on the screen. It holds the mouse and closes at its
// 81st tick of 50 ms, or at the first tick after a click; any other close
// request before then is ignored. A question asked while it shows counts as
// a click, and the close that comes with it is let through.
#include <memory>

#include "platform/frame_window.h"

class CTevOpeningWindow final : public TevSplashHandler {
 public:
  static constexpr int kTimerPeriod = 50;
  static constexpr int kLastTick = 80;
  static constexpr int kBorder = 5;
  static constexpr int kPicture = 22742;

  // Loads the picture: the window is the picture and its border.
  explicit CTevOpeningWindow(TevWindowFactory& factory);

  // Shows the window centred on the screen, starts its timer and takes the
  // mouse. Without a picture there is nothing to show and no window.
  void Create();

  void OnTimer() override;
  void OnLButtonDown() override;
  bool OnClose() override;

  bool IsOpen() const { return window_ && window_->IsOpen(); }
  int Ticks() const { return ticks_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TevSplashWindow& Window() const { return *window_; }

 private:
  std::unique_ptr<TevSplashWindow> window_;
  int width_ = 0, height_ = 0;
  int ticks_ = 0;
};
