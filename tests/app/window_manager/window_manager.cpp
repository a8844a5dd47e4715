#include "tests/app/window_manager/window_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

std::string TevWindowManagerMissing(QString* openbox, bool needsXwininfo) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "needs the test command's display (xvfb-run)";
  *openbox = QStandardPaths::findExecutable("openbox");
  if (openbox->isEmpty()) return "openbox is not installed";
  if (needsXwininfo && QStandardPaths::findExecutable("xwininfo").isEmpty()) return "xwininfo is not installed";
  return "";
}

void TevSettle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

bool TevWaitFor(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds) return false;
    TevSettle(20);
  }
  return true;
}

namespace {

// What a tool of the X server prints; "" when it fails.
QString Ask(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(5000) || process.exitCode() != 0) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window a window's _NET_SUPPORTING_WM_CHECK names; "" when none.
QString CheckWindow(const QStringList& window) {
  QString said = Ask("xprop", window + QStringList{"_NET_SUPPORTING_WM_CHECK"});
  QRegularExpressionMatch match = QRegularExpression("window id # (0x[0-9a-f]+)").match(said);
  return match.hasMatch() ? match.captured(1) : QString();
}

// A manager runs on the display: the window the root names as the
// manager's names itself too. A manager that ended leaves the root naming
// a window that is gone.
bool LiveManager() {
  QString window = CheckWindow({"-root"});
  return !window.isEmpty() && CheckWindow({"-id", window}) == window;
}

// The process that says on the root window it manages the display (openbox
// writes its id there, and takes it away when it ends); 0 when none does.
qint64 ManagerProcess() {
  QRegularExpressionMatch match = QRegularExpression("= (\\d+)").match(Ask("xprop", {"-root", "_OPENBOX_PID"}));
  return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

int Field(const QString& text, const QString& name) {
  QRegularExpressionMatch match = QRegularExpression(name + ":\\s+(-?\\d+)").match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString WindowInfo(const QWidget& widget) {
  if (!widget.internalWinId()) return {};
  return Ask("xwininfo", {"-id", QString::number(widget.internalWinId())});
}

QImage GrabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

}  // namespace

TevWindowManager::TevWindowManager(const QString& program) {
  if (LiveManager()) {
    failure_ = "another window manager runs on the display: the tests under a manager must run alone";
    return;
  }
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(program, {});
  if (!process_.waitForStarted(5000)) {
    failure_ = program + " did not start";
    return;
  }
  QElapsedTimer clock;
  clock.start();
  // Waiting for it to finish notices when it ends, as it does when it finds
  // another manager there.
  while (clock.elapsed() < 10000 && !managing_ && !process_.waitForFinished(100))
    managing_ = ManagerProcess() == process_.processId() && LiveManager();
  if (managing_) return;
  failure_ = process_.state() == QProcess::NotRunning ? program + " ended: another window manager runs on the display"
                                                      : program + " did not take the display";
}

TevWindowManager::~TevWindowManager() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(2000);
}

std::set<WId> TevManagedWindows() {
  std::set<WId> windows;
  QString list = Ask("xprop", {"-root", "_NET_CLIENT_LIST"});
  QRegularExpressionMatchIterator ids = QRegularExpression("0x[0-9a-f]+").globalMatch(list);
  while (ids.hasNext()) windows.insert(ids.next().captured(0).toULongLong(nullptr, 16));
  return windows;
}

QImage TevStillScreen(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // Each grab asks the X server, so the events it sent before are in Qt's
  // queue for the settle that follows.
  QImage last = GrabScreen();
  while (clock.elapsed() < milliseconds) {
    TevSettle(100);
    QImage now = GrabScreen();
    if (now == last) return now;
    last = now;
  }
  return {};
}

bool TevOnScreen(const QWidget& widget) { return widget.windowHandle() && widget.windowHandle()->isExposed(); }

QString TevMapState(const QWidget& widget) {
  QRegularExpressionMatch match = QRegularExpression("Map State: (\\w+)").match(WindowInfo(widget));
  return match.hasMatch() ? match.captured(1) : QString();
}

QRect TevScreenPlace(const QWidget& widget) {
  QString info = WindowInfo(widget);
  if (info.isEmpty()) return {};
  return {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"), Field(info, "Width"),
          Field(info, "Height")};
}
