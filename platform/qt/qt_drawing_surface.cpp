/*
 * Keeps a picture in memory that a handler draws, shows it in a child widget, and passes mouse,
 * keyboard, scroll bar and timer input back to that handler. Drawing is put off: invalidating only
 * sets a dirty flag, and the handler is asked to paint when the widget is next shown or a canvas
 * is opened. Between BeginCanvas and EndCanvas the handler may also draw straight onto the
 * picture, and repainting waits until then. After DetachHandler the handler pointer is null, so
 * each event path tests it first.
 */
#include "platform/qt/qt_drawing_surface.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "platform/dialog_window.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_cursors.h"
#include "platform/qt/qt_virtual_keys.h"

namespace {

// The flags add up: the left button held with Shift gives TEV_MK_LBUTTON | TEV_MK_SHIFT.
int Keys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  int keys = 0;
  if (buttons & Qt::LeftButton) keys |= TEV_MK_LBUTTON;
  if (buttons & Qt::RightButton) keys |= TEV_MK_RBUTTON;
  if (buttons & Qt::MiddleButton) keys |= TEV_MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) keys |= TEV_MK_SHIFT;
  if (modifiers & Qt::ControlModifier) keys |= TEV_MK_CONTROL;
  return keys;
}

// The character a key press types: its text's first character, and for
// Ctrl with a letter the control code (Ctrl+C is 3) that some platforms
// leave out of the text.
int TypedCharacter(const QKeyEvent& e) {
  if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
    return e.key() - Qt::Key_A + 1;
  switch (e.key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  QString text = e.text();
  if (text.isEmpty()) return 0;
  // Going through UCS-4 joins a surrogate pair into one character. The test below drops control
  // codes and 127, which is the text of Delete on some platforms.
  char32_t c = text.toUcs4().value(0);
  return c >= 32 && c != 127 ? static_cast<int>(c) : 0;
}

}  // namespace

// The client area: shows the backing picture and passes the input on.
class TevQtDrawingSurface::Area final : public QWidget {
 public:
  Area(TevQtDrawingSurface& surface) : QWidget(&surface), surface_(surface) {
    // Qt need not clear the background first, because the picture covers the whole area; this
    // avoids flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setMinimumSize(120, 80);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    surface_.PaintIfNeeded();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.backing_);
  }
  void resizeEvent(QResizeEvent*) override {
    // The new picture must exist before OnSize, since the handler may draw from there. The repaint
    // is asked for last, so it uses whatever the handler set for the new size.
    surface_.RebuildBacking();
    if (surface_.handler_) surface_.handler_->OnSize(width(), height());
    surface_.Invalidate();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    if (surface_.handler_) surface_.handler_->OnMouseMove(Keys(e->buttons(), e->modifiers()), p.x(), p.y());
  }
  void mousePressEvent(QMouseEvent* e) override {
    TevSurfaceHandler* h = surface_.handler_;
    if (!h) return;
    QPoint p = e->position().toPoint();
    int keys = Keys(e->buttons(), e->modifiers());
    // Qt's default double-click handling calls this method too, so the second press of a double
    // click arrives as another button down.
    if (e->button() == Qt::LeftButton) h->OnLButtonDown(keys, p.x(), p.y());
    else if (e->button() == Qt::RightButton) h->OnRButtonDown(keys, p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    TevSurfaceHandler* h = surface_.handler_;
    if (!h || e->button() != Qt::LeftButton) return;
    QPoint p = e->position().toPoint();
    // Qt leaves the released button out of buttons(), so TEV_MK_LBUTTON is not set here.
    h->OnLButtonUp(Keys(e->buttons(), e->modifiers()), p.x(), p.y());
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Qt gives one event where the window wants two: the key went down,
    // then (when the key types something) the character.
    int key = TevVirtualKeyFromQt(e->key(), e->modifiers() & Qt::KeypadModifier);
    if (key && surface_.handler_) surface_.handler_->OnKeyDown(key);
    int ch = TypedCharacter(*e);
    // The handler is tested again because OnKeyDown may have detached it.
    if (ch && surface_.handler_) surface_.handler_->OnChar(ch);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    int key = TevVirtualKeyFromQt(e->key(), e->modifiers() & Qt::KeypadModifier);
    // A held key repeats its key down, but the releases Qt makes up between repeats are dropped,
    // so the handler gets one key up at the end.
    if (key && !e->isAutoRepeat() && surface_.handler_) surface_.handler_->OnKeyUp(key);
  }

 private:
  TevQtDrawingSurface& surface_;
};

TevQtDrawingSurface::TevQtDrawingSurface(TevSurfaceHandler& handler, QWidget* parent)
    : QWidget(parent), handler_(&handler) {
  area_ = new Area(*this);
  horizontal_ = new QScrollBar(Qt::Horizontal, this);
  vertical_ = new QScrollBar(Qt::Vertical, this);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(area_, 0, 0);
  layout->addWidget(vertical_, 0, 1);
  layout->addWidget(horizontal_, 1, 0);
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    bar->setRange(0, 100);
    bar->setValue(50);
    bar->setPageStep(10);
    bool h = bar == horizontal_;
    auto send = [this, h](int code, int position) {
      // Nothing is sent while SetScrollPositions moves the bars, or after the handler is detached.
      if (settingScroll_ || !handler_) return;
      if (h) handler_->OnHScroll(code, position);
      else handler_->OnVScroll(code, position);
    };
    connect(bar, &QScrollBar::actionTriggered, this, [bar, send](int action) {
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: send(TEV_SB_LINEDOWN, 0); break;
        case QAbstractSlider::SliderSingleStepSub: send(TEV_SB_LINEUP, 0); break;
        case QAbstractSlider::SliderPageStepAdd: send(TEV_SB_PAGEDOWN, 0); break;
        case QAbstractSlider::SliderPageStepSub: send(TEV_SB_PAGEUP, 0); break;
        // Qt emits actionTriggered before value() changes, so the dragged place must be read from
        // sliderPosition().
        case QAbstractSlider::SliderMove: send(TEV_SB_THUMBTRACK, bar->sliderPosition()); break;
        default: return;
      }
      // Our handler keeps the position; the bar only shows it.
      if (action != QAbstractSlider::SliderMove) send(TEV_SB_ENDSCROLL, 0);
    });
    // A drag sends a thumb track for each move and its end only on release; a click on an arrow
    // sends its line code and the end at once.
    connect(bar, &QScrollBar::sliderReleased, this, [send] { send(TEV_SB_ENDSCROLL, 0); });
  }
  setFocusProxy(area_);
}

TevQtDrawingSurface::~TevQtDrawingSurface() {
  // The canvas draws through the painter and the painter on the picture, so they go in that order.
  canvas_.reset();
  painter_.reset();
}

TevRect TevQtDrawingSurface::ClientRect() const { return {0, 0, area_->width(), area_->height()}; }

// Closes any open canvas, so a pointer from BeginCanvas is no longer valid after a resize. The
// size is at least 1 by 1, which keeps the picture from being null when the area is empty.
void TevQtDrawingSurface::RebuildBacking() {
  canvas_.reset();
  painter_.reset();
  QSize size = area_->size().expandedTo(QSize(1, 1));
  if (backing_.size() != size) backing_ = QImage(size, QImage::Format_RGB32);
  dirty_ = true;
}

// Several calls before the next paint lead to a single OnPaint.
void TevQtDrawingSurface::Invalidate() {
  dirty_ = true;
  area_->update();
}

void TevQtDrawingSurface::PaintIfNeeded() {
  if (!dirty_ || painter_ || !handler_) return;  // the window is drawing on it: later
  if (backing_.isNull()) RebuildBacking();
  // Cleared before OnPaint, so an Invalidate made during painting is kept for the next round.
  dirty_ = false;
  QPainter painter(&backing_);
  TevQtCanvas canvas(painter);
  handler_->OnPaint(canvas);
}

// With dx = -10 the picture moves 10 pixels left and a white strip 10 wide opens at the right. The
// dirty flag stays as it was, so filling that strip is up to the caller.
void TevQtDrawingSurface::ScrollContents(int dx, int dy) {
  if (backing_.isNull()) return;
  QImage moved(backing_.size(), backing_.format());
  moved.fill(Qt::white);
  {
    QPainter painter(&moved);
    painter.drawImage(dx, dy, backing_);
  }
  backing_ = moved;
  area_->update();
}

void TevQtDrawingSurface::ShowScrollBars(bool shown) {
  horizontal_->setVisible(shown);
  vertical_->setVisible(shown);
}

// Values outside the bars' range of 0 to 100 are clamped by Qt.
void TevQtDrawingSurface::SetScrollPositions(int horizontal, int vertical) {
  settingScroll_ = true;
  horizontal_->setValue(horizontal);
  vertical_->setValue(vertical);
  settingScroll_ = false;
}

void TevQtDrawingSurface::SetCursorShape(int resource) { area_->setCursor(TevQtCursor(resource)); }

void TevQtDrawingSurface::MoveCursor(int x, int y) { QCursor::setPos(area_->mapToGlobal(QPoint(x, y))); }

void TevQtDrawingSurface::SetFocus() {
  // The keyboard may be in another top-level window of the program (the
  // floating input bar): the frame becomes the active window again.
  if (QWidget* top = window(); top->isVisible() && !top->isActiveWindow()) top->activateWindow();
  area_->setFocus(Qt::OtherFocusReason);
}

// Goes up the parents to the nearest MDI subwindow; with none above, the title is ignored.
void TevQtDrawingSurface::SetTitle(const std::string& title) {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
      sub->setWindowTitle(QString::fromStdString(title));
      return;
    }
  }
}

// Starting an id again reuses its timer and restarts it with the new interval. It repeats until
// stopped.
void TevQtDrawingSurface::StartTimer(int id, int milliseconds) {
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, id] {
      if (handler_) handler_->OnTimer(id);
    });
  }
  timer->start(milliseconds);
}

void TevQtDrawingSurface::StopTimer(int id) {
  auto found = timers_.find(id);
  if (found != timers_.end()) found->second->stop();
}

// Pending painting is done first, so that it does not later cover what the caller draws. A second
// call before EndCanvas returns the same canvas, and one EndCanvas closes it. The surface keeps
// ownership.
TevCanvas* TevQtDrawingSurface::BeginCanvas() {
  PaintIfNeeded();
  if (backing_.isNull()) return nullptr;
  if (!canvas_) {
    painter_ = std::make_unique<QPainter>(&backing_);
    canvas_ = std::make_unique<TevQtCanvas>(*painter_);
  }
  return canvas_.get();
}

void TevQtDrawingSurface::EndCanvas() {
  canvas_.reset();
  painter_.reset();
  // Shows the drawing, and also runs any repaint that was held back while the canvas was open.
  area_->update();
}

void TevQtDrawingSurface::DetachHandler() {
  handler_ = nullptr;
  for (auto& [id, timer] : timers_) timer->stop();
  EndCanvas();
}
