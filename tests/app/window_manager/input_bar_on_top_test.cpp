// The program started under a real window manager on the test display:
// the floating input bar is a tool window of the frame and stays above it
// once the user brings the frame to the front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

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
#include "tests/app/window_manager/window_manager.h"
#include "tests/support/temp_folder.h"

namespace {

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
  QString program;
  const std::string missing = TevWindowManagerMissing(&program);
  if (!missing.empty()) GTEST_SKIP() << missing;
  TevStartTestApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  TevWindowManager manager(program);
  ASSERT_TRUE(manager.Managing()) << manager.Failure().toStdString();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;

  // Started as the program starts: the frame maximised, the bar floating.
  app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
  ASSERT_TRUE(app_->InitInstance(factory_, TEV_SW_SHOWNORMAL));
  auto* frame = dynamic_cast<TevQtFrameWindow*>(&app_->MainFrame()->Window());
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  QDockWidget* bar = frame->Dock(TEV_BAR_INPUT);
  ASSERT_NE(bar, nullptr);
  // Under load the manager lags behind the program: a wait of a fixed time
  // may end before it has taken the splash off the screen and put the
  // frame and the bar on it.
  const std::set<WId> windows{frame->internalWinId(), bar->internalWinId()};
  ASSERT_TRUE(TevWaitFor([&] { return TevOnScreen(*frame) && TevOnScreen(*bar) && TevManagedWindows() == windows; },
                         10000))
      << "the manager shows the frame and the bar alone";
  // The user clicks the frame, which comes to the front.
  frame->raise();
  frame->activateWindow();
  ASSERT_TRUE(TevWaitFor([frame] { return frame->isActiveWindow(); }, 10000)) << "the manager activates the frame";

  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->windowType(), Qt::Tool);
  ASSERT_NE(bar->windowHandle(), nullptr);
  EXPECT_EQ(bar->windowHandle()->transientParent(), frame->windowHandle()) << "a tool window of the frame";

  // Where the bar is, the X server tells: under load Qt's own idea of it,
  // taken from the manager's notices, was seen at the screen's corner while
  // the bar stood at its place.
  QRect place = TevScreenPlace(*bar);
  ASSERT_FALSE(place.isEmpty());
  QImage screen = TevStillScreen(10000);
  ASSERT_FALSE(screen.isNull()) << "the screen keeps changing";
  QImage own = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  TevSaveScreenshot(screen, "input_bar_on_top.png");
  EXPECT_GT(ShareShown(screen, place, own), 0.9) << "the bar shows over the frame";
}

}  // namespace
