#pragma once
// Holds back the user's input while a long task runs inside a command: an
// application-wide event filter that swallows mouse, wheel, key, shortcut
// and close input of every window but an application-modal one (the
// question a task asks), after handing the keys to the key state, so the
// task still sees Escape. Holds nest.
#include <QObject>

class TevQtInputHold final : public QObject {
 public:
  TevQtInputHold() = default;
  ~TevQtInputHold() override;

  void Hold(bool hold);
  bool Holding() const { return depth_ > 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int depth_ = 0;
};
