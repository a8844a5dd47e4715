#pragma once
// The program started as main starts it, under a window manager of the
// test's own, with the user's hand at the X server: the fixture of the
// tests that work the program's windows as a user does. A test skips when
// the display, openbox or XTest is missing.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>

#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "shell/norva_app.h"
#include "tests/app/window_manager/window_manager.h"
#include "tests/app/window_manager/x_hand.h"
#include "tests/support/temp_folder.h"

class TevQtFrameWindow;

class TevProgramUnderManager : public testing::Test {
 protected:
  static void TearDownTestSuite();
  // The test's application with the program's resources.
  void SetUp() override;
  // The program ended, the manager stopped, the settings as at the start.
  void TearDown() override;
  // The manager takes the display and the program starts with its frame
  // on the screen (frame_).
  void StartProgram();
  // What a test sets up once the program is initialised, before its
  // windows show.
  virtual void Initialised() {}

  QString program_;
  TevTempFolder dir_;
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = TevSetUI(&ui_);
  TevQtWindowFactory factory_{&ui_};
  std::unique_ptr<TevWindowManager> manager_;
  std::unique_ptr<CTevNorvaApp> app_;
  TevQtFrameWindow* frame_ = nullptr;
  TevXHand hand_;
  std::filesystem::path savedDirectory_ = std::filesystem::current_path();
};
