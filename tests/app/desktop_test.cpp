/*
 * Runs the whole program inside a test and drives its commands. SetUp loads the resources and puts
 * the test's user interface in place; Start or one of the window helpers then creates the program
 * in the test's own folder, and TearDown stops it and resets the global settings. Commands go
 * through Trigger or ChooseFromMenu, while hooks on the user interface answer the file and modal
 * dialogs they open. Everything that uses the frame or its window needs Start to have succeeded.
 */
#include "tests/app/desktop_test.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

#include "app/program_registration.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "tests/app/desktop_input.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

// Defined here and not in the header, because the unique_ptr member needs the full CTevNorvaApp
// type to destroy it.
TevDesktopTest::TevDesktopTest() = default;
TevDesktopTest::~TevDesktopTest() = default;

void TevDesktopTest::TearDownTestSuite() { TevEndTestApplication(); }

// The folder and the previous user interface are remembered before the test can change them, so
// TearDown can put both back.
void TevDesktopTest::SetUp() {
  TevStartTestApplication();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  savedDirectory_ = std::filesystem::current_path();
  previous_ = TevSetUI(&ui_);
}

// The program stops first, while its user interface is still the active one. The settings are
// reset last, when nothing of the program can write to them any more.
void TevDesktopTest::TearDown() {
  Stop();
  TevSetUI(previous_);
  std::filesystem::current_path(savedDirectory_);
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
  TevPens().Reset();
}

void TevDesktopTest::Start() {
  app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
  ASSERT_TRUE(app_->InitInstance(factory_, TEV_SW_SHOWNORMAL));
  frame_ = app_->MainFrame();
  window_ = dynamic_cast<TevQtFrameWindow*>(&frame_->Window());
  ASSERT_TRUE(window_);
  QApplication::processEvents();
}

// Does nothing when no program was started or it was stopped before, so a test may call it itself
// ahead of TearDown.
void TevDesktopTest::Stop() {
  if (app_) app_->ExitInstance();
  app_.reset();
}

void TevDesktopTest::StartInFrame() {
  Start();
  // The opening window's timer steps are called directly, so the test does not wait for real time
  // to pass.
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
}

CTevGraphWindow* TevDesktopTest::OpenStoryInFrame(TevProject& project) {
  StartInFrame();
  TevStory& story = *project.GetStory(0);
  if (!story.OpenWindow(true)) return nullptr;
  return app_->StoryWindows()->WindowOf(story);
}

// Needs the opening window run through and the program registered before the new project command.
// Each missing piece gives null, which the tests check with an ASSERT.
CTevGraphWindow* TevDesktopTest::NewProjectWindow(const std::function<void()>& settings) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterProgram();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  if (settings) settings();
  Trigger(TEV_CMD_NEW_PROJECT);
  TevProject* project = frame_->CurrentProject();
  if (!project) return nullptr;
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project->GetStory(0));
  if (!graph) return nullptr;
  // Set directly on the window, so each test starts from the same aids: clicks are not caught by
  // nodes and the grid step is 1 both ways.
  graph->Aids().lockToNodes = 0;
  graph->Aids().gridX = graph->Aids().gridY = 1;
  Trigger(1021);  // snap to the grid, as the user turns it on
  return graph;
}

void TevDesktopTest::Trigger(int command) {
  // States are brought up to date first, otherwise the enabled check could judge the situation
  // before the last action. A failed ASSERT returns from Trigger only, and the calling test goes
  // on.
  window_->UpdateCommandStates();
  QAction* action = window_->Action(command);
  ASSERT_NE(action, nullptr) << command << " is on no menu or bar";
  ASSERT_TRUE(action->isEnabled()) << command;
  action->trigger();
  QApplication::processEvents();
}

void TevDesktopTest::ChooseFiles(const std::filesystem::path& path) {
  // The path is copied into the hook because the dialog opens later, after this call has returned.
  ui_.SetFileDialogHook([path = path.string()](QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(QString::fromStdString(path));
    // The accept of QFileDialog is protected, so it is called through QDialog, where it is public;
    // being virtual, it still runs the file dialog's own version.
    static_cast<QDialog&>(dialog).accept();
  });
}

CTevGraphWindow* TevDesktopTest::SaveAndReopenFirstStory(const std::string& name) {
  ChooseFiles(dir_.Path() / name);
  Trigger(TEV_CMD_SAVE_PROJECT);
  // Taken off right after the save, so a later file dialog is not answered with this path.
  ui_.SetFileDialogHook(nullptr);
  TevProject* project = frame_->CurrentProject();
  if (!project) return nullptr;
  TevStory& story = *project->GetStory(0);
  // Dropping the drawing makes OpenWindow read it back. Entity and window pointers from before are
  // no longer to be used.
  story.DropDrawing();
  if (!story.OpenWindow(true)) return nullptr;
  return app_->StoryWindows()->WindowOf(story);
}

void TevDesktopTest::AnswerDialogs(std::map<int, std::function<void(TevQtDialogWindow&)>> scripts) {
  // Replaces all earlier scripts. They live in the fixture because the hook runs long after this
  // call.
  dialogScripts_ = std::move(scripts);
  ui_.SetModalHook([this](TevDialogWindow& w) {
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    dialog.show();
    QApplication::processEvents();
    auto script = dialogScripts_.find(w.TemplateId());
    if (script == dialogScripts_.end()) {
      ADD_FAILURE() << "unexpected dialog " << w.TemplateId();
      w.EndDialog(TEV_IDCANCEL);
      return;
    }
    // The script runs to its end inside the hook. A dialog it leaves open is cancelled, so the
    // command that opened it can return.
    script->second(dialog);
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
}

void TevDesktopTest::ChooseFromMenu(int command) { TevChooseFromMenu(window_->menuBar(), command); }

std::vector<QAction*> TevDesktopTest::CommandButtons(int bar) {
  std::vector<QAction*> buttons;
  for (QAction* action : window_->ToolBar(bar)->actions())
    if (!qobject_cast<QWidgetAction*>(action)) buttons.push_back(action);
  return buttons;
}
