#pragma once
// A window of the frame's child area on the desktop: a QMdiSubWindow whose
// close requests go to the handler first.
#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>

#include "platform/frame_window.h"

class QMdiArea;
class QMdiSubWindow;

class TevQtChildWindow final : public QObject, public TevChildWindow {
 public:
  // Makes the window in the area, not yet shown.
  TevQtChildWindow(QMdiArea* area, TevChildHandler& handler, const std::string& title);
  // A window still open is closed without asking.
  ~TevQtChildWindow() override;

  void SetTitle(const std::string& title) override;
  std::string Title() const override;
  void Close() override;
  bool IsOpen() const override { return window_ && !closed_; }
  void Activate() override;
  bool IsMaximized() const override;
  void SetFixedClientSize(int width, int height) override;
  void PlaceInCorner(int clientWidth, int clientHeight, bool inFront) override;
  TevRect MaximumRect() const override;
  void Focus() override;
  TevWindowHandle Handle() const override;
  TevWindowHost* AttachSurface(TevSurfaceHandler& handler) override;

  QMdiSubWindow* SubWindow() const { return window_; }
  // Called after Activate made the window the area's current one.
  void OnActivated(std::function<void()> activated) { activated_ = std::move(activated); }
  TevChildHandler& Handler() const { return handler_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize FrameExtra() const;

  QPointer<QMdiSubWindow> window_;
  TevChildHandler& handler_;
  std::function<void()> activated_;
  QSize fixed_;
  bool closed_ = false;
};
