/*
 * Gives each test the program's resources with the test dialogs added and a temporary program
 * directory, then puts the saved resources, directory and pen table defaults back, since all three
 * are shared.
 */
#include "tests/controls/controls_fixture.h"

#include "core/program_directory.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/control_test_dialogs.h"

void ControlsTest::SetUp() {
  saved_ = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  ASSERT_TRUE(TevAddControlTestDialogs(&error)) << error;
  savedDirectory_ = TevProgramDirectory();
  TevSetProgramDirectory(dir_.Path().string());
}

void ControlsTest::TearDown() {
  TevSetResources(saved_);
  TevSetProgramDirectory(savedDirectory_);
  TevPens().Reset();
}
