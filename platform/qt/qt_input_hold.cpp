#include "platform/qt/qt_input_hold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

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

// Input for a modal box the task opened goes through.
bool InModalWindow(QObject* watched) {
  QWidget* modal = QApplication::activeModalWidget();
  auto* widget = qobject_cast<QWidget*>(watched);
  return modal && widget && (widget == modal || modal->isAncestorOf(widget));
}

}  // namespace

TevQtInputHold::~TevQtInputHold() {
  if (depth_ > 0 && qApp) qApp->removeEventFilter(this);
}

void TevQtInputHold::Hold(bool hold) {
  if (!qApp) return;
  if (hold) {
    if (depth_++ == 0) qApp->installEventFilter(this);
  } else if (depth_ > 0 && --depth_ == 0) {
    qApp->removeEventFilter(this);
  }
}

bool TevQtInputHold::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  if (!IsUserInput(type) || InModalWindow(watched)) return QObject::eventFilter(watched, event);
  if (IsKey(type))
    if (auto* keys = dynamic_cast<TevQtKeyState*>(&TevKeys())) keys->Observe(event);
  return true;
}
