/*
 * Brings the program up and down around a test: SetUp readies the application and its resources,
 * StartProgram, which SetUp leaves to the test, starts the manager and then the program, and
 * TearDown ends the two in the opposite order.
 */
#include "tests/app/window_manager/program_under_manager.h"

#include <QGuiApplication>
#include <string>

#include "app/program_registration.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/opening_window.h"
#include "tests/app/test_application.h"

void TevProgramUnderManager::TearDownTestSuite() { TevEndTestApplication(); }

void TevProgramUnderManager::SetUp() {
  const std::string missing = TevWindowManagerMissing(&program_);
  if (!missing.empty()) GTEST_SKIP() << missing;
  TevStartTestApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
}

// Runs after a skip or a failed start too, so app_ and manager_ may still be null.
void TevProgramUnderManager::TearDown() {
  if (app_) app_->ExitInstance();
  app_.reset();
  // The manager still runs here and can deal with the program's closed windows before it is
  // stopped.
  TevSettle(100);
  manager_.reset();
  TevSetUI(previous_);
  std::filesystem::current_path(savedDirectory_);
  TevGS().ResetAll();
}

// A failed ASSERT leaves only this function, so frame_ may still be null when the test goes on.
void TevProgramUnderManager::StartProgram() {
  manager_ = std::make_unique<TevWindowManager>(program_);
  ASSERT_TRUE(manager_->Managing()) << manager_->Failure().toStdString();
  ASSERT_TRUE(hand_.Ready()) << "the X server offers XTest";
  TevRegisterProgram();
  app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
  ASSERT_TRUE(app_->InitInstance(factory_, TEV_SW_SHOWNORMAL));
  Initialised();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  frame_ = dynamic_cast<TevQtFrameWindow*>(&app_->MainFrame()->Window());
  ASSERT_NE(frame_, nullptr);
  ASSERT_TRUE(TevWaitFor([this] { return TevOnScreen(*frame_); }, 10000));
}
