/*
 * Tracks which keys are down, and which were pressed since last asked about, by watching the
 * application's events. Observe turns key events into virtual keys and updates the sets under a
 * mutex; IsDown and PressedSinceLastQuery read them under the same mutex. The object is the
 * program's key state while it lives and puts the previous one back at the end.
 */
#include "platform/qt/qt_key_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/qt/qt_virtual_keys.h"

TevQtKeyState::TevQtKeyState() : previous_(TevSetKeyState(this)) {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->installEventFilter(this);
}

TevQtKeyState::~TevQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->removeEventFilter(this);
  TevSetKeyState(previous_);
}

bool TevQtKeyState::IsDown(int virtualKey) const {
  {
    // The lock covers only the set and is released before Qt is asked below.
    std::lock_guard lock(mutex_);
    if (down_.count(virtualKey)) return true;
  }
  // Modifiers and mouse buttons can only be queried from a GUI application; without one, only
  // recorded keys count.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  switch (virtualKey) {
    case TEV_VK_SHIFT: return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    case TEV_VK_CONTROL: return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    case TEV_VK_MENU: return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    case TEV_VK_LBUTTON: return QGuiApplication::mouseButtons() & Qt::LeftButton;
    case TEV_VK_RBUTTON: return QGuiApplication::mouseButtons() & Qt::RightButton;
    case TEV_VK_MBUTTON: return QGuiApplication::mouseButtons() & Qt::MiddleButton;
    default: return false;
  }
}

bool TevQtKeyState::PressedSinceLastQuery(int virtualKey) {
  std::lock_guard lock(mutex_);
  // Erasing makes each press count once: a second query gives false until the key is pressed
  // again. A key already released is still reported.
  return pressed_.erase(virtualKey) != 0;
}

bool TevQtKeyState::eventFilter(QObject* watched, QEvent* event) {
  Observe(event);
  return QObject::eventFilter(watched, event);
}

void TevQtKeyState::Observe(QEvent* event) {
  switch (event->type()) {
    // A key bound to a shortcut is offered as ShortcutOverride and may
    // never arrive as a press. A press seen twice changes nothing.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Repeats from a held key are skipped, so holding it down does not count as new presses.
      if (key->isAutoRepeat()) break;
      int vk = TevVirtualKeyFromQt(key->key(), key->modifiers() & Qt::KeypadModifier);
      if (event->type() != QEvent::KeyRelease) KeyPressed(vk, key->nativeScanCode());
      else KeyReleased(vk, key->nativeScanCode());
      break;
    }
    case QEvent::ApplicationDeactivate: {
      // Releases while another program has the focus never reach us.
      std::lock_guard lock(mutex_);
      // Only the held keys are forgotten; pressed_ stays, so an earlier press can still be
      // queried.
      down_.clear();
      byScanCode_.clear();
      break;
    }
    default: break;
  }
}

void TevQtKeyState::KeyPressed(int virtualKey, unsigned scanCode) {
  if (virtualKey == 0) return;
  std::lock_guard lock(mutex_);
  down_.insert(virtualKey);
  pressed_.insert(virtualKey);
  if (scanCode != 0) byScanCode_[scanCode] = virtualKey;
}

void TevQtKeyState::KeyReleased(int virtualKey, unsigned scanCode) {
  std::lock_guard lock(mutex_);
  // The same physical key may translate differently on release, say when Shift changed in between.
  // If scan code 10 was pressed as key 49, its release clears 49 whatever it translates to now.
  // Scan code 0 means none is known, and then the translated key is used.
  if (auto held = byScanCode_.find(scanCode); scanCode != 0 && held != byScanCode_.end()) {
    virtualKey = held->second;
    byScanCode_.erase(held);
  }
  if (virtualKey != 0) down_.erase(virtualKey);
}
