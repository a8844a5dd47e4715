#include "tests/app/window_manager/window_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

void TevSettle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

namespace {

bool RootNamesManager() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

}  // namespace

TevWindowManager::TevWindowManager(const QString& program) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(program, {});
  if (!process_.waitForStarted(5000)) return;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000 && !managing_) {
    QThread::msleep(100);
    managing_ = process_.state() == QProcess::Running && RootNamesManager();
  }
}

TevWindowManager::~TevWindowManager() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(2000);
}

QString TevMapState(const QWidget& widget) {
  if (!widget.internalWinId()) return {};
  QProcess xwininfo;
  xwininfo.start("xwininfo", {"-id", QString::number(widget.internalWinId())});
  if (!xwininfo.waitForFinished(5000)) return {};
  QRegularExpressionMatch match =
      QRegularExpression("Map State: (\\w+)").match(QString::fromLocal8Bit(xwininfo.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1) : QString();
}
