/*
 * Swallows user input for the whole application while a hold is on. Hold counts its callers and
 * installs the event filter for the first one only. The filter lets through events that are not
 * input and those meant for the active modal widget; it stops the rest, but passes keys to the key
 * state first.
 */
#include "platform/qt/qt_input_hold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_key_state.h"

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

bool IsKey(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// Input for a modal box the task opened goes through: to its widgets and
// to its window (and the popups it opens), which get the input, and the
// close that answering it makes, before any widget.
bool InModalWindow(QObject* watched) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget == modal || modal->isAncestorOf(widget);
  if (auto* window = qobject_cast<QWindow*>(watched)) {
    QWindow* own = modal->windowHandle();
    // Climbs by transient parent where there is one, else by parent, so a popup opened from the
    // modal box is traced back to it. With no native window for the box, the loop does not run.
    for (QWindow* w = window; own && w; w = w->transientParent() ? w->transientParent() : w->parent())
      if (w == own) return true;
  }
  return false;
}

}  // namespace

TevQtInputHold::~TevQtInputHold() {
  if (depth_ > 0 && qApp) qApp->removeEventFilter(this);
}

void TevQtInputHold::Hold(bool hold) {
  if (!qApp) return;
  if (hold) {
    // Two Hold(true) calls need two Hold(false) calls: depth goes 1, 2, 1, 0, and the filter
    // leaves at 0. A surplus Hold(false) is ignored.
    if (depth_++ == 0) qApp->installEventFilter(this);
  } else if (depth_ > 0 && --depth_ == 0) {
    qApp->removeEventFilter(this);
  }
}

bool TevQtInputHold::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  if (!IsUserInput(type) || InModalWindow(watched)) return QObject::eventFilter(watched, event);
  // Qt runs the newest filter first and stops at true, so a key state installed earlier would miss
  // this key unless told here.
  if (IsKey(type))
    if (auto* keys = dynamic_cast<TevQtKeyState*>(&TevKeys())) keys->Observe(event);
  return true;
}
