#pragma once
// The widget of a drawing window on the desktop: a backing picture the
// window paints into (through a Qt canvas), shown as it is, with the two
// scroll bars beside it. It turns Qt's events into the window's own
// (pixel positions, virtual keys, scroll codes, timer ids) and answers the
// window's requests as its TevWindowHost.
#include <QImage>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/window_host.h"

class QPainter;
class QScrollBar;
class QTimer;
class TevQtCanvas;

class TevQtDrawingSurface final : public QWidget, public TevWindowHost {
 public:
  explicit TevQtDrawingSurface(TevSurfaceHandler& handler, QWidget* parent = nullptr);
  ~TevQtDrawingSurface() override;

  TevRect ClientRect() const override;
  void Invalidate() override;
  void ScrollContents(int dx, int dy) override;
  void SetScrollPositions(int horizontal, int vertical) override;
  void ShowScrollBars(bool shown) override;
  void SetCursorShape(int resource) override;
  void MoveCursor(int x, int y) override;
  void SetFocus() override;
  void SetTitle(const std::string& title) override;
  void StartTimer(int id, int milliseconds) override;
  void StopTimer(int id) override;
  TevCanvas* BeginCanvas() override;
  void EndCanvas() override;
  void DetachHandler() override;

  // The picture as last painted (for screenshots and tests).
  const QImage& Backing() const { return backing_; }
  // Paints the backing picture now when a repaint is pending.
  void PaintIfNeeded();

 private:
  class Area;
  void RebuildBacking();

  // Null once the window went; events then go nowhere.
  TevSurfaceHandler* handler_;
  Area* area_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  QImage backing_;
  bool dirty_ = true;
  bool settingScroll_ = false;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<TevQtCanvas> canvas_;
  std::map<int, QTimer*> timers_;
};
