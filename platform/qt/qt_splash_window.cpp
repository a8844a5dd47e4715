#include "platform/qt/qt_splash_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_pictures.h"

TevQtSplashWindow::TevQtSplashWindow(TevSplashHandler& handler, int picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      handler_(handler), picture_(TevQtPicture(picture)) {
  setObjectName("TevSplash");
  connect(&timer_, &QTimer::timeout, this, [this] { handler_.OnTimer(); });
}

void TevQtSplashWindow::Create(const TevRect& rect) {
  setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  open_ = true;
  // Kept invisible until its first paint reached the screen: under a
  // window manager a mapped window shows as a black block until then.
  setWindowOpacity(0.0);
  show();
  QElapsedTimer waited;
  waited.start();
  while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  repaint();
  setWindowOpacity(1.0);
}

void TevQtSplashWindow::Move(int x, int y) { move(x, y); }

TevRect TevQtSplashWindow::WindowRect() const {
  QRect r = frameGeometry();
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TevRect TevQtSplashWindow::ScreenRect() const {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  QRect r = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TevQtSplashWindow::CaptureMouse() {
  if (!isVisible()) return;
  grabMouse();
  captured_ = true;
}

void TevQtSplashWindow::ReleaseMouse() {
  if (captured_) releaseMouse();
  captured_ = false;
}

bool TevQtSplashWindow::event(QEvent* event) {
  // A modal window (a question asked while the picture still shows) blocks
  // this one: above everything the picture would hide the question, its
  // hold on the mouse would take the clicks meant for the question, and a
  // blocked window does not even hear them to end. The user is answering
  // the program now, as after a click on the picture.
  if (event->type() == QEvent::WindowBlocked && open_) {
    ReleaseMouse();
    handler_.OnLButtonDown();
    close();
  }
  return QWidget::event(event);
}

void TevQtSplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.drawPixmap(5, 5, picture_);
}

void TevQtSplashWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) handler_.OnLButtonDown();
}

void TevQtSplashWindow::closeEvent(QCloseEvent* event) {
  if (!open_ || !handler_.OnClose()) {
    event->ignore();
    return;
  }
  ReleaseMouse();
  timer_.stop();
  open_ = false;
  event->accept();
}
