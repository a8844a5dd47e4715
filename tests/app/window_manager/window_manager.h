#pragma once
// What the tests under a real window manager share: the manager started on
// the test command's display for a test's duration, time for the program
// and the manager to answer each other, and what the X server says of a
// window.
#include <QProcess>
#include <QString>

class QWidget;

// Lets the program and the window manager answer each other for a while.
void TevSettle(int milliseconds);

// A window manager started on the display for the test's duration.
class TevWindowManager {
 public:
  explicit TevWindowManager(const QString& program);
  ~TevWindowManager();
  TevWindowManager(const TevWindowManager&) = delete;
  TevWindowManager& operator=(const TevWindowManager&) = delete;
  // It has taken the display: it names itself on the root window.
  bool Managing() const { return managing_; }

 private:
  QProcess process_;
  bool managing_ = false;
};

// The X server's word on a top-level widget's window: "IsViewable",
// "IsUnMapped" or "IsUnviewable" ("" when the widget has no window or
// xwininfo cannot tell).
QString TevMapState(const QWidget& widget);
