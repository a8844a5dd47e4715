#pragma once
// Dialogs run on the desktop in tests: the program's resources and
// pictures, a Qt user interface, a program folder of the test's own, and
// each modal dialog shown and handed to the next step the test queued (a
// dialog a step leaves open is cancelled).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tev_dialog.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_user_interface.h"
#include "tests/support/temp_folder.h"

class QtDialogSteps : public testing::Test {
 protected:
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;
  // Runs the dialog, checks it when asked, keeps its picture under the
  // name in the build folder and cancels it.
  void Shoot(CTevDialog& dialog, const std::string& name, std::function<void(TevQtDialogWindow&)> check = {});

  TevQtUserInterface ui_;
  TevUserInterface* previous_ = nullptr;
  TevTempFolder dir_;
  std::string savedDirectory_;
  std::vector<std::function<void(TevQtDialogWindow&)>> steps_;
};
