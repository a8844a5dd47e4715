#pragma once
// The key state on the desktop. It watches every key event the application
// dispatches, through an application-wide event filter, and asks the
// platform for the modifier keys and mouse buttons directly. Whoever runs
// the program makes one after the application object; it installs itself
// for its lifetime.
//
// Key events reach it only while events are dispatched: a long computation
// that polls for Escape must let the event loop run between its steps.
#include <QObject>
#include <map>
#include <mutex>
#include <set>

#include "platform/key_state.h"

class TevQtKeyState final : public QObject, public TevKeyState {
  Q_OBJECT

 public:
  TevQtKeyState();
  ~TevQtKeyState() override;

  bool IsDown(int virtualKey) const override;
  bool PressedSinceLastQuery(int virtualKey) override;
  // Takes note of a key event (press, release, deactivation); the filter
  // calls it, and so does whoever swallows events before it.
  void Observe(QEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeyPressed(int virtualKey, unsigned scanCode);
  void KeyReleased(int virtualKey, unsigned scanCode);

  mutable std::mutex mutex_;  // computations may poll from another thread
  std::set<int> down_;
  std::set<int> pressed_;
  // The key each held scan code went down as, so a release is matched to
  // its press even when Shift changed the key's meaning in between.
  std::map<unsigned, int> byScanCode_;
  TevKeyState* previous_;
};
