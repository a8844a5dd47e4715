/*
 * Gives each shell test its own application and puts back what the tests share: the working
 * directory, the resources, the settings and the pens. SetUp saves the first two before loading
 * the program's resources, and TearDown destroys the application before restoring anything it may
 * still use. OpenProject needs MakeApp or StartApp first.
 */
#include "tests/shell/shell_fixture.h"

#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "shell/main_frame.h"

void ShellTest::SetUp() {
  savedDirectory_ = std::filesystem::current_path();
  savedResources_ = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
}

void ShellTest::TearDown() {
  app_.reset();
  std::filesystem::current_path(savedDirectory_);
  TevSetResources(savedResources_);
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
  TevPens().Reset();
}

CTevNorvaApp& ShellTest::MakeApp() {
  // The old application must be gone before the new one is built; assigning alone would let both
  // exist for a moment.
  app_.reset();
  app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
  return *app_;
}

CTevNorvaApp& ShellTest::StartApp(int showCommand) {
  MakeApp();
  EXPECT_TRUE(app_->InitInstance(factory_, showCommand));
  return *app_;
}

FakeProject& ShellTest::OpenProject() {
  auto project = std::make_unique<FakeProject>();
  // The reference is taken before the move, since the pointer is empty afterwards. It stays good
  // only while the application keeps this project.
  FakeProject& ref = *project;
  app_->SetProject(std::move(project));
  return ref;
}

void FrameShellTest::SetUp() {
  ShellTest::SetUp();
  StartApp();
  frame_ = app_->MainFrame();
  ASSERT_TRUE(frame_);
}

void FrameShellTest::Ticks(int count) {
  for (int i = 0; i < count; ++i) frame_->OnTimer();
}

void FrameShellTest::SetAutoSave(bool on, int minutes) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::AutoSave, on);
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::AutoSaveMinutes, minutes);
}
