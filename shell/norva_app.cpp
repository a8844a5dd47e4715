/*
 * Builds the program-wide state, installs it for the model and takes it down again. The
 * constructor sets the defaults, installs the caches and reads the settings file, which can supply
 * the working folder. InitInstance then enters that folder and makes the frame, the objects that
 * manage its windows, and the splash. ExitInstance drops the windows, and the destructor calls it
 * before it uninstalls the caches. Idle work and modifier keys do nothing while there is no frame.
 */
#include "shell/norva_app.h"

#include <filesystem>
#include <system_error>

#include "controls/texture_select_dialog.h"
#include "core/line_types.h"
#include "core/native_path.h"
#include "core/program_directory.h"
#include "core/user_data_directory.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/copy_buffer.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "platform/resource_script.h"
#include "platform/user_interface.h"
#include "shell/about_dialog.h"
#include "shell/command_table.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/analysis_commands.h"
#include "shell/settings_commands.h"
#include "shell/mdi_child.h"
#include "shell/opening_window.h"
#include "shell/plot_command.h"
#include "shell/settings_file.h"
#include "shell/shell_project.h"
#include "shell/story_window_shell.h"
#include "view/story_windows.h"

namespace {

CTevNorvaApp* g_app = nullptr;

std::string CurrentDirectory() {
  std::error_code ec;
  std::filesystem::path current = std::filesystem::current_path(ec);
  // A directory that cannot be read gives an empty string, and InitInstance changes no folder for
  // an empty one.
  return ec ? std::string() : current.string();
}

}  // namespace

CTevNorvaApp* TevApp() { return g_app; }

CTevNorvaApp::CTevNorvaApp(const std::string& programDirectory) {
  // Set before the rest of the constructor runs, so TevApp already answers with this object in
  // whatever the calls below reach.
  g_app = this;
  TevProgramDocument();
  TevGS().ResetAll();
  TevBuildStructSettings(TevSS());
  TevSetProgramDirectory(programDirectory);
  programDirectory_ = TevProgramDirectory();
  colors_ = TevBuildColorTable();
  TevSetDioSymbols(&dioSymbols_);
  TevSetTextureCache(&textures_);
  TevSetTextureCacheClear(TevClearTextureCache);
  TevSetLibraryCache(&libraryObjects_);
  TevComplexMaterialListInit(materials_);
  TevInstallComplexMaterials(&materials_);
  TevPens().Reset();
  // Comes last so that values from the file land on top of the defaults set above; reading earlier
  // would let the resets wipe them.
  ReadSettingsFile(TEV_SETTINGS_FILE_NAME, true, false);
}

CTevNorvaApp::~CTevNorvaApp() {
  // The windows go first, while the caches and materials are still installed.
  ExitInstance();
  // Each installed pointer is cleared only if it still names this object's own member, so one that
  // was installed later by another owner stays in place.
  if (TevInstalledDioSymbols() == &dioSymbols_) TevSetDioSymbols(nullptr);
  if (TevInstalledTextureCache() == &textures_) {
    TevSetTextureCache(nullptr);
    TevSetTextureCacheClear(nullptr);
  }
  if (TevInstalledLibraryCache() == &libraryObjects_) TevSetLibraryCache(nullptr);
  if (TevComplexMaterials() == &materials_) TevInstallComplexMaterials(nullptr);
  TevComplexMaterialListFree(materials_);
  if (g_app == this) g_app = nullptr;
}

bool CTevNorvaApp::InitInstance(TevWindowFactory& factory, int showCommand) {
  if (!workingFolder_.empty()) {
    std::error_code ec;
    // The error code keeps a folder that cannot be entered from throwing; the start then goes on
    // in the current directory.
    std::filesystem::current_path(TevNativePath(workingFolder_), ec);
  }
  if (showCommand != TEV_SW_HIDE && showCommand != TEV_SW_SHOWMINNOACTIVE)
    showCommand = TEV_SW_SHOWMAXIMIZED;

  frame_ = std::make_unique<CTevMainFrame>(*this);
  if (!frame_->Create(factory)) {
    // Leaves MainFrame null after a failure, which OnIdle, PreTranslateKey and OnAbout check for.
    frame_.reset();
    return false;
  }
  AddCommands(commands_);
  frame_->SetWorkingModeName(0, LoadResStringTo(TEV_STR_ARCHITECTURAL_PLAN));
  frame_->SetWorkingModeName(1, LoadResStringTo(TEV_STR_FORMWORK_PLAN));
  frame_->Window().Show(showCommand);
  frame_->Window().UpdateCommandStates();
  // The shell is made before storyWindows_, which receives a plain pointer to it; ExitInstance
  // drops the two in the opposite order.
  windowShell_ = std::make_unique<CTevStoryWindowShell>(*frame_);
  storyWindows_ = std::make_unique<TevStoryWindows>();
  storyWindows_->SetShell(windowShell_.get());
  documentWindows_ = std::make_unique<CTevDocumentWindows>(*frame_);
  TevInstallPlotCommand(&printView_);

  splash_ = std::make_unique<CTevOpeningWindow>(factory);
  splash_->Create();
  return true;
}

void CTevNorvaApp::ExitInstance() {
  // The destructor calls this too, so it can run twice, or after an InitInstance that failed;
  // resetting a pointer that is already empty does nothing.
  TevInstallPlotCommand(nullptr);
  splash_.reset();
  // The windows go while the frame that shows them is still there.
  documentWindows_.reset();
  storyWindows_.reset();
  windowShell_.reset();
  frame_.reset();
}

void CTevNorvaApp::AddCommands(TevCommandTable& commands) {
  commands.Add(TEV_CMD_HELP_CONTENTS, TevCommandTable::Runs([this] { OnHelpContents(); }));
  commands.Add(TEV_CMD_ABOUT, TevCommandTable::Runs([this] { OnAbout(); }));
  TevAddSettingsCommands(commands, *this);
  TevAddAnalysisCommands(commands, *this);
}

void CTevNorvaApp::OnIdle() {
  if (!frame_) return;
  frame_->Window().UpdateCommandStates();
  frame_->OnIdleWork();
}

void CTevNorvaApp::PreTranslateKey(int virtualKey, bool down) {
  constexpr int kShift = 16, kControl = 17;
  if (virtualKey != kShift && virtualKey != kControl) return;
  if (frame_ && frame_->ActiveChild()) frame_->ActiveChild()->OnModifierKey(virtualKey, down);
}

bool CTevNorvaApp::ReadSettingsFile(const std::string& name, bool inProgramDirectory,
                                    bool report) {
  std::string path = inProgramDirectory ? TevUserFileToRead(name) : name;
  return TevReadSettingsFile(path, report, &workingFolder_);
}

bool CTevNorvaApp::WriteSettingsFile(const std::string& name, bool inProgramDirectory, bool report) {
  // The folder the file dialogs were left in is where the next start opens them.
  workingFolder_ = CurrentDirectory();
  std::string path = inProgramDirectory ? TevUserFileToWrite(name) : name;
  return TevWriteSettingsFile(path, workingFolder_, report);
}

void CTevNorvaApp::OnHelpContents() {
  std::string path = TevResolvePath(programDirectory_ + "\\" + TEV_HELP_FILE);
  std::error_code ec;
  // With the error code a failed lookup does not throw but counts as a missing file and ends in
  // the message below.
  if (std::filesystem::is_regular_file(path, ec)) {
    TevUI().ShowHelp(path);
    return;
  }
  std::string text;
  TevFormatStringId(text, TEV_STR_HELP_MISSING, path.c_str());
  TevMessageBoxText(text, TEV_MB_OK | TEV_MB_ICONINFORMATION);
}

void CTevNorvaApp::OnAbout() {
  CTevNorvaAboutDlg about(frame_ ? frame_->Window().Handle() : nullptr);
  about.RunModal();
}

void CTevNorvaApp::FreeCaches() {
  dioSymbols_.Clear();
  textures_.Clear();
  libraryObjects_.Clear();
  TevProgramCopyBuffer().Clear();
}

void CTevNorvaApp::SetProject(std::unique_ptr<TevShellProject> project) {
  // The project held before is destroyed here, so pointers obtained from Project end with this
  // call; a null argument leaves no project open.
  project_ = std::move(project);
}

std::string CTevNorvaApp::LoadResString(int id) {
  return TevUtf8Truncate(TevRes().String(id), 511);
}

std::string CTevNorvaApp::LoadResStringTo(int id) {
  return TevUtf8Truncate(TevRes().String(id), 255);
}
