#pragma once
// What the shell's tests share: a program directory of their own, the
// program's resources, a scripted user interface, windows in memory, and a
// project that only answers what the shell asks of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/memory_frame_window.h"
#include "platform/resource_script.h"
#include "shell/norva_app.h"
#include "shell/shell_project.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

class FakeProject final : public TevShellProject {
 public:
  int mode = 0;
  std::string path;
  std::string name = "EV";
  int* fileWrites = nullptr;  // counts writes of the project file; outlives the project

  int WorkingMode() const override { return mode; }
  void ToggleWorkingMode() override { mode = 1 - mode; }
  std::string Path() const override { return path; }
  void SetPath(const std::string& p) override { path = p; }
  std::string Name() const override { return name; }
  void WriteProjectFile() override {
    if (fileWrites) ++*fileWrites;
  }
  bool matches = true;
  bool MatchesStoryFiles() const override { return matches; }
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The application of the test's program directory.
  CTevNorvaApp& MakeApp();
  // The application with its windows, started as the program starts it.
  CTevNorvaApp& StartApp(int showCommand = TEV_SW_SHOWNORMAL);
  TevMemoryFrameWindow& FrameWindow() { return *factory_.Frame(); }
  // Puts a project in place; the application owns it.
  FakeProject& OpenProject();

  TevTempFolder dir_;
  TevScriptedUserInterface ui_;
  TevMemoryWindowFactory factory_;
  std::unique_ptr<CTevNorvaApp> app_;

 private:
  std::filesystem::path savedDirectory_;
  TevResources savedResources_;
};

// The application started with its frame, and the frame's timer at hand.
class FrameShellTest : public ShellTest {
 protected:
  void SetUp() override;

  // Runs the frame's 100 ms tick that many times.
  void Ticks(int count);
  static void SetAutoSave(bool on, int minutes);

  CTevMainFrame* frame_ = nullptr;
};
