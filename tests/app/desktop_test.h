#pragma once
// The fixture of the desktop tests: the program started as main starts it,
// with its Qt frame, in a folder of its own, and every program-wide setting
// put back after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_gl_context.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "tests/support/temp_folder.h"

class CTevGraphWindow;
class CTevMainFrame;
class CTevNorvaApp;
class QAction;
class TevProject;
class TevQtDialogWindow;
class TevQtFrameWindow;
class TevUserInterface;

class TevDesktopTest : public testing::Test {
 protected:
  TevDesktopTest();
  ~TevDesktopTest() override;
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Starts as main does: the state object, then the windows.
  void Start();
  void Stop();
  // The program started and its frame shown at a desktop's size.
  void StartInFrame();
  // The program started and its frame at a desktop's size, with the
  // project's first story open in a window of the frame.
  CTevGraphWindow* OpenStoryInFrame(TevProject& project);
  // The program started as main starts it, every kind and mode registered,
  // and a new project's story window in the frame at a desktop's size, a
  // metre grid snapped to and no capture to nodes. The settings step runs
  // once the program has read its settings, before the project is made.
  CTevGraphWindow* NewProjectWindow(const std::function<void()>& settings = {});
  // The command's menu item or button, as the user chooses it.
  void Trigger(int command);
  // The command from its menu, as the user picks it: the menu is shown
  // first, so its items' states are current.
  void ChooseFromMenu(int command);
  // The file dialogs of the commands that follow choose the path and
  // accept it, until the hook is taken off (ui_.SetFileDialogHook(nullptr)).
  void ChooseFiles(const std::filesystem::path& path);
  // Saves the current project as the name in the test's folder, through the
  // save command's file dialog, then closes its first story's window and
  // opens it again from what was saved: that window, or null.
  CTevGraphWindow* SaveAndReopenFirstStory(const std::string& name);
  // Each modal dialog that opens from now on is shown and run by the script
  // of its template; a dialog without one fails the test and is cancelled,
  // and one a script leaves open is cancelled. ui_.SetModalHook(nullptr)
  // ends it.
  void AnswerDialogs(std::map<int, std::function<void(TevQtDialogWindow&)>> scripts);
  // The buttons of a toolbar that stand for commands.
  std::vector<QAction*> CommandButtons(int bar);

  TevTempFolder dir_;
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = nullptr;
  TevQtWindowFactory factory_{&ui_};
  // OpenGL frames for the 3D windows, as the program has them.
  TevQtGlService openGl_;
  std::unique_ptr<CTevNorvaApp> app_;
  CTevMainFrame* frame_ = nullptr;
  TevQtFrameWindow* window_ = nullptr;
  std::filesystem::path savedDirectory_;
  std::map<int, std::function<void(TevQtDialogWindow&)>> dialogScripts_;
};
