// The program started under a real window manager on the test display:
// the floating input bar is a tool window of the frame and stays above it
// once the user brings the frame to the front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "tests/app/test_application.h"
#include "tests/support/temp_folder.h"

namespace {

// Lets the program and the window manager answer each other for a while.
void Settle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

// A window manager started on the display for the test's duration.
class WindowManager {
 public:
  explicit WindowManager(const QString& program) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, {});
    if (!process_.waitForStarted(5000)) return;
    // It has taken the display once it names itself on the root window.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && !managing_) {
      QThread::msleep(100);
      managing_ = process_.state() == QProcess::Running && RootNamesManager();
    }
  }
  ~WindowManager() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(2000);
  }
  bool Managing() const { return managing_; }

 private:
  static bool RootNamesManager() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
  }
  QProcess process_;
  bool managing_ = false;
};

// The share of the bar's own pixels that the screen shows where the bar is.
double ShareShown(const QImage& screen, const QRect& place, const QImage& own) {
  int same = 0, all = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) {
      QPoint at = place.topLeft() + QPoint(x, y);
      if (!screen.rect().contains(at)) continue;
      ++all;
      QRgb a = screen.pixel(at), b = own.pixel(x, y);
      same += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 24;
    }
  return all ? static_cast<double>(same) / all : 0;
}

class InputBarUnderWindowManager : public testing::Test {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void TearDown() override {
    if (app_) app_->ExitInstance();
    app_.reset();
    TevSetUI(previous_);
    std::filesystem::current_path(savedDirectory_);
    TevGS().ResetAll();
  }

  TevTempFolder dir_;
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = TevSetUI(&ui_);
  TevQtWindowFactory factory_{&ui_};
  std::unique_ptr<CTevNorvaApp> app_;
  std::filesystem::path savedDirectory_ = std::filesystem::current_path();
};

TEST_F(InputBarUnderWindowManager, StaysAboveTheFrameUnderOpenboxScreenshot) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs the test command's display (xvfb-run)";
  QString program = QStandardPaths::findExecutable("openbox");
  if (program.isEmpty()) GTEST_SKIP() << "openbox is not installed";
  TevStartTestApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  WindowManager manager(program);
  ASSERT_TRUE(manager.Managing()) << "openbox did not take the display";
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;

  // Started as the program starts: the frame maximised, the bar floating.
  app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
  ASSERT_TRUE(app_->InitInstance(factory_, TEV_SW_SHOWNORMAL));
  auto* frame = dynamic_cast<TevQtFrameWindow*>(&app_->MainFrame()->Window());
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  Settle(1500);
  // The user clicks the frame, which comes to the front.
  frame->raise();
  frame->activateWindow();
  Settle(1000);

  QDockWidget* bar = frame->Dock(TEV_BAR_INPUT);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->windowType(), Qt::Tool);
  ASSERT_NE(bar->windowHandle(), nullptr);
  EXPECT_EQ(bar->windowHandle()->transientParent(), frame->windowHandle()) << "a tool window of the frame";

  QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  QImage own = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  TevSaveScreenshot(screen, "input_bar_on_top.png");
  EXPECT_GT(ShareShown(screen, QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()), own), 0.9)
      << "the bar shows over the frame";
}

}  // namespace
