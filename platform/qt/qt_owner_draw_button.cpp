#include "platform/qt/qt_owner_draw_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_cursors.h"

namespace {

TevMouse MouseOf(const QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  return {p.x(), p.y(), (event->modifiers() & Qt::ShiftModifier) != 0};
}

}  // namespace

TevQtOwnerDrawButton::TevQtOwnerDrawButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {}

void TevQtOwnerDrawButton::SetDrawer(TevOwnerDraw* drawer, TevDialogWindow* dialog) {
  drawer_ = drawer;
  dialog_ = dialog;
  // The drawer paints every pixel; a repaint keeps what was there before,
  // so a drawer may paint over its last picture without clearing it.
  setAttribute(Qt::WA_OpaquePaintEvent, drawer != nullptr);
  // Drawers follow the mouse without a button held, too.
  setMouseTracking(drawer != nullptr);
  ShowDrawerCursor();
  update();
}

void TevQtOwnerDrawButton::paintEvent(QPaintEvent* event) {
  if (!drawer_) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  TevQtCanvas canvas(painter);
  drawer_->DrawItem(canvas, {0, 0, width(), height()}, isDown(), hasFocus());
}

void TevQtOwnerDrawButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (drawer_) drawer_->OnRButtonDown(*dialog_, MouseOf(event));
    ShowDrawerCursor();
    return;
  }
  QPushButton::mousePressEvent(event);
  if (drawer_ && event->button() == Qt::LeftButton) drawer_->OnLButtonDown(*dialog_, MouseOf(event));
  ShowDrawerCursor();
}

void TevQtOwnerDrawButton::mouseReleaseEvent(QMouseEvent* event) {
  // The click may close the dialog and with it this button.
  QPointer<TevQtOwnerDrawButton> alive(this);
  QPushButton::mouseReleaseEvent(event);
  if (alive && drawer_ && event->button() == Qt::LeftButton)
    drawer_->OnLButtonUp(*dialog_, MouseOf(event));
  if (alive) ShowDrawerCursor();
}

void TevQtOwnerDrawButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!drawer_ || event->button() != Qt::LeftButton) {
    QPushButton::mouseDoubleClickEvent(event);
    return;
  }
  // Held down as by a press, but the drawer hears a double click.
  QPushButton::mousePressEvent(event);
  drawer_->OnLButtonDblClk(*dialog_, MouseOf(event));
  ShowDrawerCursor();
}

void TevQtOwnerDrawButton::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  if (drawer_) drawer_->OnMouseMove(*dialog_, MouseOf(event));
  ShowDrawerCursor();
}

void TevQtOwnerDrawButton::ShowDrawerCursor() {
  int shape = drawer_ ? drawer_->CursorShape() : 0;
  if (shape == 0) unsetCursor();
  else setCursor(TevQtCursor(shape));
}
