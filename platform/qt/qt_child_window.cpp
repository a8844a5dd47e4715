#include "platform/qt/qt_child_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_user_interface.h"

TevQtChildWindow::TevQtChildWindow(QMdiArea* area, TevChildHandler& handler,
                                   const std::string& title)
    : handler_(handler) {
  auto* content = new QWidget;
  // The drawing area: white until a drawing window paints it.
  content->setAutoFillBackground(true);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content->setPalette(palette);
  content->setFocusPolicy(Qt::StrongFocus);
  content->setMinimumSize(120, 80);
  window_ = area->addSubWindow(content);
  window_->setAttribute(Qt::WA_DeleteOnClose);
  window_->setWindowTitle(QString::fromStdString(title));
  window_->installEventFilter(this);
}

TevQtChildWindow::~TevQtChildWindow() {
  if (!window_) return;
  window_->removeEventFilter(this);
  delete window_.data();
}

void TevQtChildWindow::SetTitle(const std::string& title) {
  if (window_) window_->setWindowTitle(QString::fromStdString(title));
}

std::string TevQtChildWindow::Title() const {
  return window_ ? window_->windowTitle().toStdString() : std::string();
}

void TevQtChildWindow::Close() {
  if (IsOpen()) window_->close();
}

bool TevQtChildWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the filter also sees the events of a window being
  // destroyed, and reading the guarded pointer then casts a half-gone object.
  if (event->type() == QEvent::Close && watched == window_ && !closed_) {
    if (!handler_.OnClose()) {
      event->ignore();
      return true;
    }
    closed_ = true;
  }
  return QObject::eventFilter(watched, event);
}

void TevQtChildWindow::Activate() {
  if (!IsOpen()) return;
  window_->mdiArea()->setActiveSubWindow(window_);
  // The keys go to the window's content: the MDI area leaves them with
  // the sub-window itself once its first content made way for a drawing
  // surface, and a new story's plan heard no key until it was clicked.
  if (window_->widget()) window_->widget()->setFocus(Qt::OtherFocusReason);
  if (activated_) activated_();
}

bool TevQtChildWindow::IsMaximized() const { return window_ && window_->isMaximized(); }

QSize TevQtChildWindow::FrameExtra() const {
  if (!window_ || !window_->widget()) return QSize();
  QMargins m = window_->contentsMargins();
  return QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TevQtChildWindow::SetFixedClientSize(int width, int height) {
  fixed_ = width > 0 && height > 0 ? QSize(width, height) : QSize();
  if (!window_) return;
  if (fixed_.isEmpty()) {
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return;
  }
  // At the size of what it holds, not maximised as the window before it
  // (a maximised window has no frame to measure) nor at the size a window
  // of its title last had, as far as the area has room; moved back in
  // where that is.
  if (window_->isMaximized()) window_->showNormal();
  window_->setMaximumSize(fixed_ + FrameExtra());
  if (!window_->mdiArea()) return;
  QSize room = window_->mdiArea()->maximumViewportSize();
  QSize size = (fixed_ + FrameExtra()).boundedTo(room);
  QRect shown = window_->geometry();
  QPoint at(std::clamp(shown.x(), 0, std::max(0, room.width() - size.width())),
            std::clamp(shown.y(), 0, std::max(0, room.height() - size.height())));
  window_->setGeometry(QRect(at, size));
}

void TevQtChildWindow::PlaceInCorner(int clientWidth, int clientHeight, bool inFront) {
  if (!IsOpen()) return;
  if (window_->isMaximized()) window_->showNormal();
  if (inFront) {
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window_->show();  // a window shows again after its flags change
  }
  QSize size(std::max(clientWidth, 1), std::max(clientHeight, 1));
  size += FrameExtra();
  if (QMdiArea* area = window_->mdiArea()) size = size.boundedTo(area->maximumViewportSize());
  window_->setGeometry(QRect(QPoint(0, 0), size));
}

TevRect TevQtChildWindow::MaximumRect() const {
  if (fixed_.isEmpty()) return {};
  QSize outer = fixed_ + FrameExtra();
  return {0, 0, outer.width(), outer.height()};
}

void TevQtChildWindow::Focus() {
  if (IsOpen() && window_->widget()) window_->widget()->setFocus();
}

TevWindowHandle TevQtChildWindow::Handle() const {
  return TevQtUserInterface::Handle(window_ ? window_.data() : nullptr);
}

TevWindowHost* TevQtChildWindow::AttachSurface(TevSurfaceHandler& handler) {
  if (!IsOpen()) return nullptr;
  auto* surface = new TevQtDrawingSurface(handler);
  QWidget* old = window_->widget();
  window_->setWidget(surface);
  if (old && old != surface) old->deleteLater();
  surface->setFocusPolicy(Qt::StrongFocus);
  return surface;
}
