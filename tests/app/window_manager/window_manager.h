#pragma once
// What the tests under a real window manager share: the manager started on
// the test command's display for a test's duration, waits for the program
// and the manager to answer each other, and what the X server says of a
// window.
//
// The manager takes every window on the display, other tests' too, so these
// tests run while no other test does (SERIAL in CMake). A manager found on
// the display before ours starts is taken for such an overlap and fails the
// test. Ours has taken the display once the root window names a live
// manager and openbox's process id there is its own: the name a manager
// that has ended leaves on the root (the server keeps it while any client
// stays connected), or another's, is not ours.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QWindow>
#include <functional>
#include <set>
#include <string>

class QWidget;

// What a test under the manager lacks, to skip it with ("" when nothing):
// the test command's display, openbox (its path in *openbox) and, when
// asked, xwininfo.
std::string TevWindowManagerMissing(QString* openbox, bool needsXwininfo = false);

// Lets the program and the window manager answer each other for a while.
void TevSettle(int milliseconds);
// Lets them answer each other until the condition holds, for at most that
// long; whether it held.
bool TevWaitFor(const std::function<bool()>& condition, int milliseconds);

// A window manager started on the display for the test's duration.
class TevWindowManager {
 public:
  explicit TevWindowManager(const QString& program);
  ~TevWindowManager();
  TevWindowManager(const TevWindowManager&) = delete;
  TevWindowManager& operator=(const TevWindowManager&) = delete;
  // It has taken the display, and no other manager was there before it.
  bool Managing() const { return managing_; }
  // Why it does not manage ("" when it does).
  QString Failure() const { return failure_; }

 private:
  QProcess process_;
  bool managing_ = false;
  QString failure_;
};

// The windows the manager has taken, as the root window lists them (those
// of the program's top-level widgets are their internalWinId).
std::set<WId> TevManagedWindows();
// The whole screen once it stays the same while the program and the
// manager answer each other for a moment: what they drew in answer to each
// other's last steps is on it. A null image when it keeps changing for
// that long.
QImage TevStillScreen(int milliseconds);
// Qt has the top-level widget's window on the screen: the manager mapped it.
bool TevOnScreen(const QWidget& widget);
// The X server's word on a top-level widget's window: "IsViewable",
// "IsUnMapped" or "IsUnviewable" ("" when the widget has no window or
// xwininfo cannot tell).
QString TevMapState(const QWidget& widget);
// Where the X server has a top-level widget's window on the screen, which
// the manager decides (an empty rectangle when xwininfo cannot tell).
QRect TevScreenPlace(const QWidget& widget);
