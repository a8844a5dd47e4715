/*
 * Runs the splash window on a tick count: Create starts the timer and captures the mouse, a click
 * moves the count to its last value, and OnTimer undoes both before it closes the window.
 */
#include "shell/opening_window.h"

CTevOpeningWindow::CTevOpeningWindow(TevWindowFactory& factory)
    : window_(factory.CreateSplash(*this, kPicture)) {
  if (!window_) return;
  // The border counts on both sides: a picture 400 pixels wide gives a window 410 wide.
  width_ = window_->PictureWidth() + 2 * kBorder;
  height_ = window_->PictureHeight() + 2 * kBorder;
}

void CTevOpeningWindow::Create() {
  if (!window_ || window_->PictureWidth() <= 0 || window_->PictureHeight() <= 0) return;
  window_->Create({0, 0, width_, height_});
  window_->StartTimer(kTimerPeriod);
  window_->CaptureMouse();
  TevRect screen = window_->ScreenRect();
  TevRect rect = window_->WindowRect();
  window_->Move((screen.Width() - rect.Width()) / 2, (screen.Height() - rect.Height()) / 2);
}

void CTevOpeningWindow::OnTimer() {
  if (ticks_ == kLastTick) {
    window_->ReleaseMouse();
    window_->StopTimer();
    window_->Close();
    return;
  }
  ++ticks_;
}

void CTevOpeningWindow::OnLButtonDown() { ticks_ = kLastTick; }

// Lets OnTimer's own Close through, since the count has reached 80 by then.
bool CTevOpeningWindow::OnClose() { return ticks_ >= kLastTick; }
