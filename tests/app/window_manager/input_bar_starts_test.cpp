// The floating input bar under a real window manager, start after start:
// its window is on the screen at every start, and "Toolbarları göster"
// brings it back even when the manager took it off the screen while Qt
// still believes it shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QScreen>
#include <X11/Xlib.h>
#include <filesystem>
#include <memory>

#include "model/general_settings.h"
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

class InputBarStarts : public testing::Test {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void SetUp() override {
    const std::string missing = TevWindowManagerMissing(&program_, true);
    if (!missing.empty()) GTEST_SKIP() << missing;
    TevStartTestApplication();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void TearDown() override {
    Stop();
    TevSetUI(previous_);
    std::filesystem::current_path(savedDirectory_);
    TevGS().ResetAll();
  }

  // Starts the program as main does, its splash gone; the input bar.
  QDockWidget* Start() {
    app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
    if (!app_->InitInstance(factory_, TEV_SW_SHOWNORMAL)) return nullptr;
    for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
    frame_ = dynamic_cast<TevQtFrameWindow*>(&app_->MainFrame()->Window());
    return frame_ ? frame_->Dock(TEV_BAR_INPUT) : nullptr;
  }
  // Closes the frame as the user does (the bars' places are written for
  // the next start), then ends the program.
  void Stop() {
    if (!app_) return;
    if (frame_ && frame_->IsOpen()) frame_->Close();
    app_->ExitInstance();
    app_.reset();
    frame_ = nullptr;
    TevSettle(100);
  }

  QString program_;
  TevTempFolder dir_;
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = TevSetUI(&ui_);
  TevQtWindowFactory factory_{&ui_};
  std::unique_ptr<CTevNorvaApp> app_;
  TevQtFrameWindow* frame_ = nullptr;
  std::filesystem::path savedDirectory_ = std::filesystem::current_path();
};

// The bar was missing at some starts: its window unmapped while Qt took it
// for shown. Every start of a row shows it, to Qt and to the X server.
TEST_F(InputBarStarts, AppearsAtEveryStartUnderOpenboxScreenshot) {
  TevWindowManager manager(program_);
  ASSERT_TRUE(manager.Managing()) << manager.Failure().toStdString();
  constexpr int kStarts = 20;
  int shown = 0;
  for (int start = 1; start <= kStarts; ++start) {
    SCOPED_TRACE(start);
    QDockWidget* bar = Start();
    ASSERT_NE(bar, nullptr);
    TevWaitFor([bar] { return TevOnScreen(*bar); }, 3000);
    TevSettle(200);  // the manager is done with the new windows
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(TevOnScreen(*bar)) << "Qt's window is exposed";
    EXPECT_EQ(TevMapState(*bar).toStdString(), "IsViewable");
    shown += TevOnScreen(*bar) && TevMapState(*bar) == "IsViewable";
    if (start == kStarts)
      TevSaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "input_bar_every_start.png");
    Stop();
  }
  EXPECT_EQ(shown, kStarts);
}

// The manager takes the bar's window off the screen behind Qt's back (as
// it did when it lost the race): "Toolbarları göster" maps it again.
TEST_F(InputBarStarts, ShowAllBarsBringsBackABarTheManagerUnmappedScreenshot) {
  TevWindowManager manager(program_);
  ASSERT_TRUE(manager.Managing()) << manager.Failure().toStdString();
  QDockWidget* bar = Start();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(TevWaitFor([bar] { return TevOnScreen(*bar); }, 3000));
  TevSettle(200);

  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XUnmapWindow(display, static_cast<Window>(bar->internalWinId()));
  XFlush(display);
  XCloseDisplay(display);
  ASSERT_TRUE(TevWaitFor([bar] { return !TevOnScreen(*bar); }, 3000));
  TevSettle(200);
  ASSERT_TRUE(bar->isVisible()) << "Qt still believes it shown";
  ASSERT_NE(TevMapState(*bar).toStdString(), "IsViewable");

  ASSERT_TRUE(app_->MainFrame()->OnCommand(TEV_CMD_SHOW_ALL_TOOLBARS));
  EXPECT_TRUE(TevWaitFor([bar] { return TevOnScreen(*bar); }, 3000));
  TevSettle(200);
  EXPECT_EQ(TevMapState(*bar).toStdString(), "IsViewable");
  EXPECT_TRUE(bar->isVisible());
}

}  // namespace
