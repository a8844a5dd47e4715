// The settings menu commands open their dialogs: the project's and the pen
// widths with a project open, the drawing window's and the preferences with
// a drawing window active (these as one-shot modes of the window); the
// preferences reopen on the tab used last.
#include "shell/settings_commands.h"

#include <gtest/gtest.h>

#include "controls/tab_control.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/layer_settings_dialog.h"
#include "shell/limits_settings_dialog.h"
#include "shell/main_frame.h"
#include "shell/open_project.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/preferences_dialog.h"
#include "shell/project_settings_dialog.h"
#include "shell/story_settings_dialog.h"
#include "tests/shell/shell_fixture.h"
#include "view/drawing_aids_dialog.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {

// A command id with the id of the dialog it must open; Expect fails if another dialog, or none,
// appears.
struct CommandCase {
  int command;
  int dialog;
};
// These need only an open project, those in the next table an active drawing window as well. A new
// settings command is covered by adding its pair to the table that fits.
const CommandCase kProjectCommands[] = {{TEV_CMD_PROJECT_SETTINGS, TEV_DLG_PROJECT_SETTINGS},
                                        {TEV_CMD_STORY_SETTINGS, TEV_DLG_STORY_SETTINGS},
                                        {TEV_CMD_PEN_THICKNESS, TEV_DLG_PEN_THICKNESS}};
const CommandCase kWindowCommands[] = {{TEV_CMD_PREFERENCES, TEV_DLG_PREFERENCES},
                                       {TEV_CMD_DRAWING_LIMITS, TEV_DLG_LIMITS},
                                       {TEV_CMD_LAYER_SETTINGS, TEV_DLG_LAYER_SETTINGS},
                                       {TEV_CMD_DRAWING_AIDS_DIALOG, TEV_DLG_DRAWING_AIDS}};

// Starts the application without a project, so a test can see the commands disabled first and then
// open what they need.
class SettingsCommands : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    frame_ = app_->MainFrame();
    TevRegisterSmallModes();
  }
  void TearDown() override {
    // The mode classes were registered by SetUp and are taken out again, so the next test's SetUp
    // registers them afresh.
    TevUnregisterModeClass("TEV_SMALL_MODES");
    ShellTest::TearDown();
  }
  bool Enabled(int command) { return frame_->CommandState(command).enabled; }
  // A project whose ground story's window is open and active.
  CTevGraphWindow& OpenWindow() {
    auto open = std::make_unique<TevOpenProject>(std::make_unique<TevProject>("Ev"));
    // Taken before the move: only the owning pointer changes hands, so the reference stays good
    // for as long as the application keeps the project.
    TevProject& project = open->Project();
    app_->SetProject(std::move(open));
    EXPECT_TRUE(project.GetStory(0)->OpenWindow(false));
    return *app_->StoryWindows()->WindowOf(*project.GetStory(0));
  }
  // Runs the command, expecting its dialog, which is cancelled.
  void Expect(const CommandCase& c) {
    // Queued before the command, since OnCommand returns only after the dialog has been closed.
    ui_.ExpectDialog(c.dialog, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
    EXPECT_TRUE(frame_->OnCommand(c.command)) << c.command;
  }

  CTevMainFrame* frame_ = nullptr;
};

}  // namespace

TEST_F(SettingsCommands, EachCommandOpensItsDialogWhenItsSubjectIsThere) {
  // Nothing is open yet, so both tables have to be disabled.
  for (const CommandCase& c : kProjectCommands) EXPECT_FALSE(Enabled(c.command)) << c.command;
  for (const CommandCase& c : kWindowCommands) EXPECT_FALSE(Enabled(c.command)) << c.command;

  auto open = std::make_unique<TevOpenProject>(std::make_unique<TevProject>("Ev"));
  TevProject& project = open->Project();
  app_->SetProject(std::move(open));
  ASSERT_TRUE(project.GetStory(0)->OpenWindow(false));
  for (const CommandCase& c : kProjectCommands) {
    EXPECT_TRUE(Enabled(c.command));
    Expect(c);
  }
  for (const CommandCase& c : kWindowCommands) {
    // Asked again before each command, so one that left its mode or dialog behind would show up at
    // the next.
    EXPECT_TRUE(Enabled(c.command));
    Expect(c);
  }
  // Closes the project here, while the mode classes are still registered; TearDown removes them
  // before the base class cleans up.
  app_->SetProject(nullptr);
}

TEST_F(SettingsCommands, PreferencesReopenOnTheTabUsedLast) {
  OpenWindow();
  ui_.ExpectDialog(TEV_DLG_PREFERENCES, [](TevMemoryDialogWindow& w) {
    EXPECT_TRUE(w.IsItemVisible(TEV_IDC_PREF_BACKGROUND));
    w.ClickItem(TEV_IDCANCEL);
  });
  frame_->OnCommand(TEV_CMD_PREFERENCES);
  // Slot 1 holds the preferences' page. Writing it directly takes the place of a click on the tab:
  // page 0 shows the background control, page 1 the node colour.
  app_->tabPages[1] = 1;
  ui_.ExpectDialog(TEV_DLG_PREFERENCES, [](TevMemoryDialogWindow& w) {
    EXPECT_FALSE(w.IsItemVisible(TEV_IDC_PREF_BACKGROUND));
    EXPECT_TRUE(w.IsItemVisible(TEV_IDC_PREF_NODE_COLOR));
    w.ClickItem(TEV_IDCANCEL);
  });
  frame_->OnCommand(TEV_CMD_PREFERENCES);
  // The dialog was cancelled, yet the page is still 1: the tab is remembered apart from the
  // settings themselves.
  EXPECT_EQ(app_->tabPages[1], 1);
  app_->SetProject(nullptr);
}

TEST_F(SettingsCommands, PreferencesReachTheOpenWindowsOnlyWhenAsked) {
  auto open = std::make_unique<TevOpenProject>(std::make_unique<TevProject>("Ev"));
  TevProject& project = open->Project();
  app_->SetProject(std::move(open));
  ASSERT_TRUE(project.GetStory(0)->OpenWindow(false));
  CTevGraphWindow& window = *app_->StoryWindows()->WindowOf(*project.GetStory(0));
  int before = window.Aids().pickAperture;
  // The two runs type different distances. Without the check box, 12 is confirmed and the window
  // keeps its former aperture; with it, 13 arrives in the window. A 12 turning up late could not
  // pass for the 13.
  for (bool apply : {false, true}) {
    ui_.ExpectDialog(TEV_DLG_PREFERENCES, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_PREF_PICK_DISTANCE, apply ? "13" : "12");
      w.SetCheck(TEV_IDC_PREF_APPLY_TO_WINDOWS, apply ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      w.ClickItem(TEV_IDOK);
    });
    frame_->OnCommand(TEV_CMD_PREFERENCES);
    EXPECT_EQ(window.Aids().pickAperture, apply ? 13 : before) << apply;
  }
  app_->SetProject(nullptr);
}
