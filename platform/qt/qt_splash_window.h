#pragma once
// The splash window on the desktop: a borderless topmost window, black,
// with the picture at (5, 5). A modal window that comes up while it shows
// ends it as a click does.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "platform/frame_window.h"

class TevQtSplashWindow final : public QWidget, public TevSplashWindow {
 public:
  TevQtSplashWindow(TevSplashHandler& handler, int picture);

  int PictureWidth() const override { return picture_.width(); }
  int PictureHeight() const override { return picture_.height(); }
  void Create(const TevRect& rect) override;
  void Move(int x, int y) override;
  TevRect WindowRect() const override;
  TevRect ScreenRect() const override;
  void StartTimer(int milliseconds) override { timer_.start(milliseconds); }
  void StopTimer() override { timer_.stop(); }
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void Close() override { close(); }
  bool IsOpen() const override { return open_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TevSplashHandler& handler_;
  QPixmap picture_;
  QTimer timer_;
  bool open_ = false;
  bool captured_ = false;
};
