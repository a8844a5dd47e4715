#pragma once
// The program's resources with two dialogs of the tests' own: one that
// holds a colour button and a font button, and a tall dialog of three pages
// for the tab strip; the user interface scripted, the pen table and the
// program directory put back after each test.
#include <gtest/gtest.h>

#include <string>

#include "platform/resource_script.h"
#include "tests/support/control_test_dialogs.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"


class ControlsTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TevScriptedUserInterface ui_;
  TevResources saved_;
  TevTempFolder dir_;
  std::string savedDirectory_;
};
