// The frame's file commands: projects, general drawings, pictures, settings
// files and keyword files. Paths come from TevChooseFile, and the folder of
// a file chosen in any dialog becomes the current one.
//
// Opening a project first finishes a save a kill broke off (the project's
// own load does), then reads the project and its settings aside
// (model/stored_settings.h), closes the old project under the settings
// still in force and only then takes both. A project is saved with its
// story files by one routine (view/project_save.h), shared with the close
// question; an unnamed project takes its name only when the save succeeds.
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/messages.h"
#include "core/native_path.h"
#include "core/prompt_line.h"
#include "model/general_settings.h"
#include "model/gpd_project_file.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/stored_settings.h"
#include "platform/file_dialog_folders.h"
#include "platform/user_interface.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/norva_app.h"
#include "shell/open_project.h"
#include "shell/shell_project.h"
#include "shell/toolbar_sets.h"
#include "view/graph_window.h"
#include "view/message_box_policy.h"
#include "view/project_save.h"

namespace {

constexpr int kUnnamedProject = 21610;  // "İSİMSİZ PROJE"
constexpr int kSettingsLoaded = 22830;  // "Ayarlar %s \nDosyasından yüklendi."
constexpr int kSaveQuestion = 21590;    // "%s \n Kaydedilsin mi?"
// The structural text import: a command of the frame that no menu item,
// button or key carries, so it has no tool tip either.
constexpr int kImportStructuralText = 1325;

struct FileDialog {
  bool save;
  const char* extension;
  int filter;
  int title;
};

constexpr FileDialog kOpenProject{false, "PRJ", 21460, 21490};
constexpr FileDialog kSaveProject{true, "PRJ", 21460, 21500};
constexpr FileDialog kOpenGeneralDrawing{false, "", 21420, 21480};
constexpr FileDialog kOpenBmp{false, "BMP", 21520, 21680};
constexpr FileDialog kOpenSettings{false, "SET", 21840, 21850};
constexpr FileDialog kSaveSettings{true, "SET", 21840, 21860};
constexpr FileDialog kOpenGpd{false, "GPD", 24100, 24120};
constexpr FileDialog kSaveGpd{true, "GPD", 24100, 24110};

// False when cancelled. The dialog opens where every file dialog does
// (FileDialogFolder).
bool Ask(const FileDialog& dialog, std::string* path) {
  TevFileDialogSpec spec;
  spec.save = dialog.save;
  TevLoadStringId(spec.title, dialog.title);
  TevLoadStringId(spec.filter, dialog.filter);
  spec.defaultExtension = dialog.extension;
  return TevChooseFile(spec, path);
}

}  // namespace

TevProject* CTevMainFrame::CurrentProject() const {
  auto* open = dynamic_cast<TevOpenProject*>(app_.Project());
  return open ? &open->Project() : nullptr;
}

std::string CTevMainFrame::FileDialogFolder() const {
  if (const TevShellProject* project = app_.Project()) {
    std::string path = project->Path();
    size_t separator = TevLastSeparator(path);
    if (separator != std::string::npos) return path.substr(0, separator);
  }
  // The current folder is the last one a file was chosen in, or the one the
  // settings file kept; but at a first start it is the program's own.
  std::error_code ec;
  std::filesystem::path current = std::filesystem::current_path(ec);
  if (ec || std::filesystem::equivalent(current, app_.ProgramDirectory(), ec)) return {};
  return current.string();
}

// The folder of the chosen file becomes the current one, which the
// settings file keeps as the working folder at exit.
void CTevMainFrame::FileChosen(const std::string& path) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::current_path(folder, ec);
}

bool CTevMainFrame::ChildMaximised() const {
  auto* active = dynamic_cast<CTevMDIChild*>(window_->ActiveChild());
  return active && active->Window() && active->Window()->IsMaximized();
}

void CTevMainFrame::AddFileCommands() {
  struct Entry {
    int command;
    std::function<void()> action;
    bool needsProject;
  };
  const Entry entries[] = {
      {TEV_CMD_NEW_PROJECT, [this] { OnNewProject(); }, false},
      {TEV_CMD_LOAD_PROJECT, [this] { OnLoadProject(); }, false},
      {TEV_CMD_CLOSE_PROJECT, [this] { OnCloseProject(); }, true},
      {TEV_CMD_SAVE_PROJECT, [this] { OnSaveProject(); }, true},
      {TEV_CMD_SAVE_PROJECT_AS, [this] { OnSaveProjectAs(); }, true},
      {TEV_CMD_OPEN_ALL_STORIES, [this] { OnOpenAllStories(); }, true},
      {TEV_CMD_NEW_GENERAL_DRAWING, [this] { OnNewGeneralDrawing(); }, false},
      {TEV_CMD_LOAD_GENERAL_DRAWING, [this] { OnLoadGeneralDrawing(); }, false},
      {TEV_CMD_LOAD_BMP, [this] { OnLoadBmp(); }, false},
      {TEV_CMD_LOAD_SETTINGS, [this] { OnLoadSettings(); }, false},
      {TEV_CMD_SAVE_SETTINGS, [this] { OnSaveSettings(); }, false},
      {TEV_CMD_LOAD_GPD, [this] { OnLoadGpd(); }, false},
      {TEV_CMD_SAVE_GPD, [this] { OnSaveGpd(); }, true},
      {kImportStructuralText, [this] { OnImportStructuralText(); }, false},
  };
  for (const Entry& entry : entries) {
    TevCommandTable::StateRule rule;
    if (entry.needsProject) rule = [this](int) { return NeedsProject(); };
    commands_.Add(entry.command, TevCommandTable::Runs(entry.action), rule);
  }
}

// -- projects

void CTevMainFrame::OnNewProject() {
  CloseProjectWindows();
  if (closeCancelled_) return;
  StartNewProject();
  if (TevProject* project = CurrentProject())
    if (TevStory* ground = project->GetStory(0)) ground->OpenWindow(true);
  SetupModeBar();
  UpdateTitle();
  SetDrawingToolbar(TEV_SET_STORY_PLAN);
  closeCancelled_ = false;
}

void CTevMainFrame::StartNewProject() {
  std::string name;
  TevLoadStringId(name, kUnnamedProject);
  // The old project goes with the replacement; its windows are closed.
  app_.SetProject(std::make_unique<TevOpenProject>(std::make_unique<TevProject>(name)));
  TevShowPromptText("");
  openDrawingWindows_ = 0;
  TevGeneralSettings& settings = TevGS();
  for (TevByteView record : {settings.Light(), settings.Camera()}) {
    record.SetInt(TevLightSettings::NextNumber, 1);
    record.SetInt(TevLightSettings::SecondCounter, 1);
  }
}

void CTevMainFrame::OnLoadProject() {
  std::string path;
  if (Ask(kOpenProject, &path)) LoadProjectFile(path, true);
  TevShowPromptText("");
}

bool CTevMainFrame::LoadProjectFile(const std::string& path, bool openBaseStory) {
  // Read aside: neither the open project nor the settings in force change
  // until the file read cleanly and the old project has closed.
  auto read = std::make_unique<TevProject>("");
  TevStoredSettings settings;
  if (!read->Load(path, TevMessageBoxes(), &settings)) return false;  // reported by the read
  if (app_.Project()) {
    OnCloseProject();
    if (app_.Project()) return false;  // a window refused: the old project stays
  }
  settings.Apply();
  TevProject* project = read.get();
  app_.SetProject(std::make_unique<TevOpenProject>(std::move(read)));
  int base = project->BaseStoryIndex();
  if (openBaseStory && base >= 0 && base < project->StoryCount())
    project->GetStory(base)->OpenWindow(true);
  SetDrawingToolbar(TEV_SET_STORY_PLAN);
  SetupModeBar();
  UpdateTitle();
  if (project->WorkingMode() == TEV_MODE_FORMWORK) {
    // Entered again, so that the open windows take the formwork view.
    project->Counters().workingMode = TEV_MODE_ARCHITECTURAL;
    project->SetFormworkMode();
    SetupModeBar();
  }
  return true;
}

void CTevMainFrame::OnCloseProject() {
  CloseProjectWindows();
  if (closeCancelled_) return;
  app_.SetProject(nullptr);
  ProjectClosed();
}

void CTevMainFrame::CloseProjectWindows() {
  CloseAllWindows();
  if (!closeCancelled_) QuerySaveProject();
}

bool CTevMainFrame::QuerySaveProject() {
  // The window questions cover what is seen; the project's own records and
  // the stories an analysis wrote into while they were closed are kept
  // loaded, unseen, and would go with the project unasked.
  TevShellProject* open = app_.Project();
  if (!open || open->MatchesStoryFiles()) return true;
  std::string text;
  TevFormatStringId(text, kSaveQuestion, open->Name().c_str());
  switch (TevMessageBoxText(text, TEV_MB_YESNOCANCEL | TEV_MB_ICONQUESTION)) {
    case TEV_IDYES:
      closeCancelled_ = false;
      if (OnSaveProject() && !closeCancelled_) return true;
      closeCancelled_ = true;
      return false;
    case TEV_IDNO:
      return true;
    default:
      closeCancelled_ = true;
      return false;
  }
}

void CTevMainFrame::ProjectClosed() {
  // No mode is left to prompt for anything.
  TevShowPromptText("");
  SetupModeBar();
  SetDrawingToolbar(TEV_SET_NO_PROJECT);
  UpdateTitle();
  closeCancelled_ = false;
}

bool CTevMainFrame::OnSaveProject() {
  TevProject* project = CurrentProject();
  if (!project) return false;
  bool cancelled = false;
  bool saved = TevSaveProjectWithStories(*project, &cancelled, autoSaveRunning_);
  if (cancelled) closeCancelled_ = true;
  // A first save names the project; an automatic one puts its path back.
  if (!autoSaveRunning_) UpdateTitle();
  return saved;
}

bool CTevMainFrame::OnSaveProjectAs() {
  TevProject* project = CurrentProject();
  std::string path;
  if (!project || !Ask(kSaveProject, &path)) return false;
  std::string previous = project->FilePath();
  project->SetFilePath(path);
  bool cancelled = false;
  bool saved = TevSaveProjectWithStories(*project, &cancelled, false);
  if (!saved) {
    // Nothing is under the new name: the project keeps its old files.
    project->SetFilePath(previous);
    project->MakeStoryFileNames();
  }
  UpdateTitle();
  return saved;
}

void CTevMainFrame::OnOpenAllStories() {
  TevProject* project = CurrentProject();
  if (!project) return;
  for (int i = 0; i < project->StoryCount(); ++i) project->GetStory(i)->OpenWindow(false);
}

// -- general drawings and pictures

CTevGraphWindow* CTevMainFrame::NewGeneralDrawingWindow(const std::string& title) {
  CTevDocumentWindows* windows = app_.DocumentWindows();
  return windows ? windows->NewGeneralDrawing(title, ChildMaximised()) : nullptr;
}

void CTevMainFrame::OnNewGeneralDrawing() { NewGeneralDrawingWindow("2D"); }

void CTevMainFrame::OnLoadGeneralDrawing() {
  std::string path;
  CTevDocumentWindows* windows = app_.DocumentWindows();
  if (windows && Ask(kOpenGeneralDrawing, &path))
    windows->OpenGeneralDrawing(path, ChildMaximised());
}

void CTevMainFrame::OnLoadBmp() {
  std::string path;
  CTevDocumentWindows* windows = app_.DocumentWindows();
  if (windows && Ask(kOpenBmp, &path)) windows->OpenPicture(path, ChildMaximised());
}

// -- settings and keyword files

void CTevMainFrame::OnLoadSettings() {
  std::string path;
  if (!Ask(kOpenSettings, &path) || !app_.ReadSettingsFile(path, false, true)) return;
  std::string text;
  TevFormatStringId(text, kSettingsLoaded, path.c_str());
  TevMessageBoxText(text, TEV_MB_OK | TEV_MB_ICONINFORMATION);
}

void CTevMainFrame::OnSaveSettings() {
  std::string path;
  if (Ask(kSaveSettings, &path)) app_.WriteSettingsFile(path, false, true);
}

void CTevMainFrame::OnLoadGpd() {
  std::string path;
  if (!Ask(kOpenGpd, &path)) return;
  if (app_.Project()) {
    OnCloseProject();
    if (app_.Project()) return;
  }
  StartNewProject();
  SetupModeBar();
  SetDrawingToolbar(TEV_SET_STORY_PLAN);
  if (TevProject* project = CurrentProject()) TevLoadGpdFile(path, *project, TevMessageBoxes());  // reports a bad file
  UpdateTitle();
}

void CTevMainFrame::OnSaveGpd() {
  std::string path;
  TevProject* project = CurrentProject();
  if (project && Ask(kSaveGpd, &path)) TevSaveGpdFile(*project, path, TevMessageBoxes());  // reports a failure
}
