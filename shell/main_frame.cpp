/*
 * Builds the program's frame window and serves the events that window sends back. Create sets up
 * commands, bars, panes and text sinks in an order where later steps rely on earlier ones, and the
 * destructor takes the sinks away again. Child windows and live 3D views are kept as plain
 * pointers the frame does not own, so a walk that may close one runs over a copy and looks each
 * entry up before using it. A refused close is reported through the shared closeCancelled_ flag,
 * which stops both the walk and the shutdown. The timer drives the automatic save, and idle work
 * redraws the 3D views after a drawing change.
 */
#include "shell/main_frame.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "controls/customisation_file.h"
#include "controls/input_menu_dialog.h"
#include "controls/text_gadget.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "core/native_path.h"
#include "core/user_data_directory.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"
#include "model/camera_pose.h"
#include "model/general_settings.h"
#include "model/project.h"
#include "model/program_settings.h"
#include "platform/file_dialog_folders.h"
#include "platform/resource_script.h"
#include "scene/camera_view.h"
#include "shell/hidden_prompt.h"
#include "shell/quiet_messages.h"
#include "shell/input_bar.h"
#include "shell/mdi_child.h"
#include "shell/norva_app.h"
#include "shell/settings_file.h"
#include "shell/shell_project.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

namespace {

constexpr int kMainMenu = 100;
constexpr int kMainKeys = 100;
// The titles the bars show while they float.
struct TitledBar {
  int bar;
  int title;
};
constexpr TitledBar kTitledBars[] = {{TEV_BAR_STANDARD, 29900}, {TEV_BAR_DRAWING, 29901},
                                     {TEV_BAR_MODE, 29902},     {TEV_BAR_SETTINGS, 29903},
                                     {TEV_BAR_USER, 29904},     {TEV_BAR_INPUT, 29905}};

// Every text the frame puts into the prompt line or the entity pane passes through here, so none
// goes over the limit the two share.
std::string Limited(const std::string& text) { return TevUtf8Truncate(text, TEV_PROMPT_MAX); }

// True when the folder is there after the call.
bool MakeFolder(const std::string& folder) {
  std::error_code ec;
  // The result is not used because create_directories also returns false for a folder that already
  // exists. The is_directory test decides instead, and it fails too when a plain file has that
  // name. With the error code passed, a file system failure gives false and no exception.
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

}  // namespace

// The input bar sends its buttons to the frame as commands; Enter and
// Escape in its boxes belong to the boxes, never to the bar.
class CTevMainFrame::InputBarHandler final : public TevDialogHandler {
 public:
  explicit InputBarHandler(CTevMainFrame& frame) : frame_(frame) {}
  void OnCommand(TevDialogWindow&, int id, int notification) override {
    if (notification != TEV_BN_CLICKED) return;
    // The input dialog is asked first; a button it does not take runs as an ordinary frame
    // command, by way of the active child and the two tables.
    if (!frame_.InputDialog().OnCommand(id)) frame_.OnCommand(id);
  }
  void OnOK(TevDialogWindow&) override {}
  void OnCancel(TevDialogWindow&) override {}

 private:
  CTevMainFrame& frame_;
};

// The handler only stores the reference, so it can be given a frame that is still being built.
// window_ stays null until Create.
CTevMainFrame::CTevMainFrame(CTevNorvaApp& app)
    : app_(app),
      inputBarHandler_(std::make_unique<InputBarHandler>(*this)),
      inputDialog_(std::make_unique<CTevInputDialog>()) {}

CTevMainFrame::~CTevMainFrame() {
  inputDialog_->Detach();
  // Create installs the prompt, entity and file dialog callbacks only once it has a window, and
  // their lambdas hold this frame. Left in place, they would call into a destroyed object.
  if (window_) {
    TevSetPromptSink(nullptr);
    TevSetEntityInfoSink(nullptr);
    TevSetCameraViewOpener(nullptr);
    TevSetFileDialogFolders({});
  }
  // Children that outlive the frame must not reach back into it.
  for (CTevMDIChild* child : std::vector<CTevMDIChild*>(children_)) RemoveChild(child);
}

bool CTevMainFrame::Create(TevWindowFactory& factory) {
  window_ = factory.CreateFrame(*this);
  if (!window_) return false;
  if (const TevMenu* menu = TevRes().FindMenu(kMainMenu))
    window_->SetMenu(*menu, TevRes().FindAccelerators(kMainKeys));
  AddOwnCommands();
  AddFileCommands();
  AddRenderCommands();
  AddDrawCommands();

  // The sets must be filled before SetDrawingToolbar below copies one of them to the bar.
  InitToolbarTables();
  CreateControlBars();
  SetDrawingToolbar(TEV_SET_NO_PROJECT);
  CreateStandardToolbar();
  LoadCustomToolbars();
  window_->SetBarBitmap(TEV_BAR_MODE, TEV_BITMAP_MODE_BAR, 36, 22, 30, 16);
  SetupModeBar();
  // The panes go into entries SetupModeBar has just laid out. Counting from 0, these are the
  // button, a gap of 10, the entity place of 120, a gap of 10 and the prompt place of 600.
  window_->CreatePane(TEV_BAR_MODE, 2, TEV_PANE_ENTITY);
  window_->CreatePane(TEV_BAR_MODE, 4, TEV_PANE_PROMPT);
  // The stored layout is applied once all the bars exist. The settings bar is hidden after it, so
  // it starts hidden whatever the stored layout says.
  window_->RestoreBarLayout(TevUserFileToRead(TEV_BAR_PROFILE_FILE), TEV_BAR_PROFILE_SECTION);
  HideSettingsBar();
  // Prompt texts of the whole program come to the prompt line.
  TevSetPromptSink([this](const std::string& text) { SetPromptText(text); });
  TevSetEntityInfoSink([this](const std::string& text) { SetEntityInfoText(text); });
  TevSetFileDialogFolders({[this] { return FileDialogFolder(); },
                           [this](const std::string& path) { FileChosen(path); }});
  clock_ = TevAutoSaveClock();
  window_->StartTimer(TEV_FRAME_TIMER_PERIOD);
  UpdateTitle();
  return true;
}

void CTevMainFrame::AddOwnCommands() {
  // The state rule of the arrangement commands: it asks the window itself for an active child, not
  // the frame's activeChild_.
  auto withChild = [this](int) {
    return TevCommandTable::Enabled(window_->ActiveChild() != nullptr);
  };
  commands_.Add(TEV_CMD_SHOW_ALL_TOOLBARS, TevCommandTable::Runs([this] { ShowAllToolbars(); }));
  commands_.Add(TEV_CMD_CLOSE_ALL, TevCommandTable::Runs([this] { CloseAllWindows(); }));
  commands_.Add(TEV_CMD_EXIT, TevCommandTable::Runs([this] { window_->Close(); }));
  // The input bar's switches and menu, also reached from the menus.
  for (int command : {TEV_CMD_LOCAL_Y, TEV_CMD_USER_MENU, TEV_CMD_LOCAL_X})
    commands_.Add(command, [this](int c) { return OnInputBarCommand(c); });
  const std::pair<int, int> arrangements[] = {{TEV_CMD_CASCADE, TEV_ARRANGE_CASCADE},
                                              {TEV_CMD_TILE, TEV_ARRANGE_TILE},
                                              {TEV_CMD_ARRANGE_ICONS, TEV_ARRANGE_ICONS}};
  for (const auto& arrangement : arrangements) {
    // Copied so that the lambda holds the value: the array is local and gone by the time the
    // command runs.
    int how = arrangement.second;
    commands_.Add(arrangement.first, TevCommandTable::Runs([this, how] { window_->ArrangeChildren(how); }),
                  withChild);
  }
}

bool CTevMainFrame::OnInputBarCommand(int command) {
  // The dialog's answer is dropped and true returned, so the command counts as served even if the
  // dialog did nothing with it.
  inputDialog_->OnCommand(command);
  return true;
}

TevCommandState CTevMainFrame::NeedsProject() const {
  return TevCommandTable::Enabled(app_.Project() != nullptr);
}

std::string CTevMainFrame::BarTitle(int bar) const {
  for (const TitledBar& titled : kTitledBars)
    if (titled.bar == bar) return TevRes().String(titled.title);
  return std::string();
}

// Bars.

void CTevMainFrame::InitToolbarTables() {
  for (int set = 0; set < TEV_BUTTON_SET_COUNT; ++set) buttonSets_[set] = TevButtonSetEntries(set);
}

void CTevMainFrame::CreateControlBars() {
  TevFrameWindow& w = *window_;
  w.CreateBar({TEV_BAR_USER, TEV_DOCK_ANY, BarTitle(TEV_BAR_USER)});
  w.CreateBar({TEV_BAR_INPUT, TEV_DOCK_NONE, BarTitle(TEV_BAR_INPUT)});
  if (const TevDialogTemplate* dialog = TevRes().FindDialog(TEV_BAR_INPUT))
    inputBar_ = w.SetBarDialog(TEV_BAR_INPUT, *dialog, *inputBarHandler_);
  // Without the dialog template inputBar_ stays null and the input dialog is not created on a
  // window, but its command sink below is set all the same.
  if (inputBar_) inputDialog_->Create(*inputBar_, app_.ProgramDirectory() + "/" + TEV_CUSTOMISATION_FILE);
  inputDialog_->SetCommandSink([this](int command) {
    // The user menu command skips the direct call and takes the full route through OnCommand,
    // where the active child may take it first; the frame's table then brings it back to the input
    // dialog. Other commands reach the frame only when the dialog does not take them.
    if (command == TEV_CMD_USER_MENU || !inputDialog_->OnCommand(command)) OnCommand(command);
  });
  w.CreateBar({TEV_BAR_STANDARD, TEV_DOCK_ANY, BarTitle(TEV_BAR_STANDARD)});
  w.CreateBar({TEV_BAR_DRAWING, TEV_DOCK_ANY, BarTitle(TEV_BAR_DRAWING)});
  w.CreateBar({TEV_BAR_MODE, TEV_DOCK_TOP | TEV_DOCK_BOTTOM, BarTitle(TEV_BAR_MODE)});
  w.CreateBar({TEV_BAR_SETTINGS, TEV_DOCK_NONE, BarTitle(TEV_BAR_SETTINGS)});

  w.SetBarBitmap(TEV_BAR_SETTINGS, TEV_BITMAP_TOOLBAR, 26, 26, 20, 20);
  w.SetBarBitmap(TEV_BAR_USER, TEV_BITMAP_TOOLBAR, 26, 26, 20, 20);
  w.FloatBar(TEV_BAR_INPUT, 250, 250);
  w.DockBar(TEV_BAR_STANDARD, TEV_DOCK_TOP, false);
  // The drawing toolbar takes a row of its own below the standard toolbar.
  w.DockBar(TEV_BAR_DRAWING, TEV_DOCK_TOP, true);
  w.DockBar(TEV_BAR_MODE, TEV_DOCK_BOTTOM, false);
  w.SetBarBitmap(TEV_BAR_DRAWING, TEV_BITMAP_TOOLBAR, 26, 26, 20, 20);
  w.DockBar(TEV_BAR_USER, TEV_DOCK_TOP, false);
}

void CTevMainFrame::CreateStandardToolbar() {
  window_->SetBarBitmap(TEV_BAR_STANDARD, TEV_BITMAP_TOOLBAR, 26, 26, 20, 20);
  window_->SetBarButtons(TEV_BAR_STANDARD, TevStandardToolbarEntries());
}

void CTevMainFrame::SetupModeBar() {
  // The button shows picture 1 in working mode 1, and picture 0 in the other mode or without a
  // project.
  const TevShellProject* project = app_.Project();
  TEV_GADGET button{TEV_CMD_WORKING_MODE, TEV_GADGET_BUTTON,
                    project && project->WorkingMode() == 1 ? 1 : 0};
  // Entries 2 and 4 are the places of the entity pane and the prompt line.
  window_->SetBarButtons(TEV_BAR_MODE, {button, TevSeparatorGadget(10), TevSeparatorGadget(120),
                                        TevSeparatorGadget(10), TevSeparatorGadget(600)});
}

void CTevMainFrame::SetDrawingToolbar(int set) {
  // A number outside the table changes nothing: the bar keeps its buttons and currentSet_ its
  // value.
  if (set < 0 || set >= TEV_BUTTON_SET_COUNT) return;
  // A copy, so that cutting it to the maximum leaves the stored set whole.
  std::vector<TEV_GADGET> entries = buttonSets_[set];
  if (entries.size() > TEV_BUTTON_SET_MAX) entries.resize(TEV_BUTTON_SET_MAX);
  window_->SetBarButtons(TEV_BAR_DRAWING, entries);
  currentSet_ = set;
  ShowDrawingToolbar();
}

// Adds the mode's buttons to a copy of the current set. The stored set stays as it was, so a later
// SetDrawingToolbar with the same number takes the mode's buttons off again.
void CTevMainFrame::ShowModeButtons(const std::vector<TevModeButton>& buttons) {
  if (currentSet_ < 0 || currentSet_ >= TEV_BUTTON_SET_COUNT) return;
  std::vector<TEV_GADGET> entries = buttonSets_[currentSet_];
  // The cut comes before the mode's buttons are added, so they are not lost to a full set; the bar
  // can then hold more than TEV_BUTTON_SET_MAX entries.
  if (entries.size() > TEV_BUTTON_SET_MAX) entries.resize(TEV_BUTTON_SET_MAX);
  for (const TevModeButton& button : buttons)
    entries.push_back({button.command, TEV_GADGET_BUTTON, button.image});
  window_->SetBarButtons(TEV_BAR_DRAWING, entries);
  ShowDrawingToolbar();
}

void CTevMainFrame::ShowDrawingToolbar() { window_->ShowBar(TEV_BAR_DRAWING, true); }

void CTevMainFrame::HideSettingsBar() {
  window_->ClearBarControls(TEV_BAR_SETTINGS);
  window_->SetBarButtons(TEV_BAR_SETTINGS, {TevSeparatorGadget(10)});
  window_->ShowBar(TEV_BAR_SETTINGS, false);
}

// Only the first call floats the bar at its starting place. Later calls just clear the controls
// and leave the bar where it is. Showing it is a separate step, ShowSettingsBar.
void CTevMainFrame::PrepareSettingsBar() {
  if (settingsBarNeverShown_) {
    window_->FloatBar(TEV_BAR_SETTINGS, 250, 150);
    settingsBarNeverShown_ = false;
  } else {
    window_->ClearBarControls(TEV_BAR_SETTINGS);
  }
}

void CTevMainFrame::ShowSettingsBar() { window_->ShowBar(TEV_BAR_SETTINGS, true); }

// Lays out one separator per width, in order, as room for controls: widths 40 and 80 give entry 0
// of 40 and entry 1 of 80.
void CTevMainFrame::SetSettingsBarPlaces(const std::vector<int>& widths) {
  window_->ClearBarControls(TEV_BAR_SETTINGS);
  std::vector<TEV_GADGET> places;
  for (int width : widths) places.push_back(TevSeparatorGadget(width));
  window_->SetBarButtons(TEV_BAR_SETTINGS, places);
}

void CTevMainFrame::SetSettingsBarButtons(const std::vector<TEV_GADGET>& buttons) {
  window_->ClearBarControls(TEV_BAR_SETTINGS);
  window_->SetBarButtons(TEV_BAR_SETTINGS, buttons);
}

void CTevMainFrame::AddSettingsBarControl(const TevBarControl& control) {
  // A text gadget repaints on the bar whenever the mode changes its text.
  if (auto* gadget = dynamic_cast<CTevTextGadget*>(control.drawer.get())) {
    // The repaint can run long after this call, when the control reference may be gone, so the
    // lambda keeps its own copy of the id.
    int id = control.id;
    gadget->SetRepaint([this, id] { window_->SetBarControlText(id, {}); });
  }
  window_->AddBarControl(TEV_BAR_SETTINGS, control);
}

std::string CTevMainFrame::SettingsBarText(int id) const { return window_->BarControlText(id); }

void CTevMainFrame::SetSettingsBarText(int id, const std::string& text) { window_->SetBarControlText(id, text); }

void CTevMainFrame::LoadCustomToolbars() {
  window_->SetBarButtons(TEV_BAR_USER, TevUserToolbarEntries(TevCustomisationPath()));
  window_->ShowBar(TEV_BAR_USER, true);
}

void CTevMainFrame::ShowAllToolbars() {
  // The settings bar is left out on purpose of this list, since its content is set up and cleared
  // through the calls for the mode settings.
  for (int bar : {TEV_BAR_INPUT, TEV_BAR_STANDARD, TEV_BAR_DRAWING, TEV_BAR_MODE, TEV_BAR_USER})
    window_->ShowBar(bar, true);
}

// Prompt line and entity pane.

void CTevMainFrame::SetPrompt(int stringId) {
  if (TevHiddenPromptWanted(TevGS())) {
    std::string hidden = TevHiddenPromptText();
    TevRect screen = window_->ScreenRect();
    // The text height follows the screen height: 1080 gives 1080 * 1.3333333333 / 28 = 51.4, cut
    // to 51.
    window_->DrawScreenText(hidden, static_cast<int>(screen.Height() * 1.3333333333 / 28));
    window_->SetPaneText(TEV_PANE_PROMPT, Limited(hidden));
    return;
  }
  window_->SetPaneText(TEV_PANE_PROMPT, Limited(TevRes().String(stringId)));
}

void CTevMainFrame::SetPromptText(const std::string& text) {
  // The hidden prompt replaces texts from the sink as well, but only in the pane; drawing on the
  // screen is left to SetPrompt.
  bool hidden = TevHiddenPromptWanted(TevGS());
  window_->SetPaneText(TEV_PANE_PROMPT, Limited(hidden ? TevHiddenPromptText() : text));
}

void CTevMainFrame::SetEntityInfoText(const std::string& text) {
  window_->SetPaneText(TEV_PANE_ENTITY, Limited(text));
}

std::string CTevMainFrame::PromptText() const { return window_->PaneText(TEV_PANE_PROMPT); }

std::string CTevMainFrame::EntityInfoText() const { return window_->PaneText(TEV_PANE_ENTITY); }

void CTevMainFrame::UpdateTitle() {
  std::string title = TEV_APP_TITLE;
  if (const TevShellProject* project = app_.Project()) {
    title += " - ";
    std::string path = project->Path();
    size_t separator = TevLastSeparator(path);
    // A project "Ev" at "D:/is/ev.prj" adds " - ev.prj - Ev" to the program title. A path without
    // a separator adds only " - Ev", leaving the file name out.
    if (separator != std::string::npos) title += path.substr(separator + 1) + " - ";
    title += project->Name();
  }
  window_->SetTitle(title);
}

// Child windows.

void CTevMainFrame::AddChild(CTevMDIChild* child) { children_.push_back(child); }

void CTevMainFrame::RemoveChild(CTevMDIChild* child) {
  std::erase(children_, child);
  // Commands and their states are sent through activeChild_ without a look in children_, so a
  // pointer left here would be called after the child is gone.
  if (activeChild_ == child) activeChild_ = nullptr;
  if (activeDrawing_ == child) activeDrawing_ = nullptr;
}

void CTevMainFrame::CloseAllWindows() {
  // Reset first, so that a refusal from an earlier close does not stop this one.
  closeCancelled_ = false;
  // The frame's own list, never the active child: a window that is not
  // active, or an activation that does not move on, is not skipped.
  for (CTevMDIChild* child : std::vector<CTevMDIChild*>(children_)) {
    // Closing one window may take others off the list. The lookup compares only the pointer value,
    // so an entry of the copy whose child is already gone is not dereferenced.
    if (std::find(children_.begin(), children_.end(), child) == children_.end()) continue;
    if (!child->Window() || !child->Window()->IsOpen()) continue;
    // The child may be gone after this call, so the test further down searches the list again
    // before it touches the child.
    child->Window()->Close();
    if (closeCancelled_) return;
    // A window that neither closed nor refused stops the walk as a refusal.
    if (std::find(children_.begin(), children_.end(), child) != children_.end() &&
        child->Window() && child->Window()->IsOpen()) {
      closeCancelled_ = true;
      return;
    }
  }
}

void CTevMainFrame::BindInputBar(CTevGraphWindow* window) {
  // The window shown before lets go of the bar first, so that two windows do not both hold it.
  // Binding the same window again skips this step, and a null window just leaves the bar unbound.
  if (CTevGraphWindow* old = inputDialog_->Active(); old && old != window) old->Input().SetInputBar(nullptr);
  inputDialog_->Bind(window);
  if (window) window->Input().SetInputBar(inputDialog_.get());
}

void CTevMainFrame::UnbindInputBar(CTevGraphWindow* window) {
  // A window the bar no longer shows must not unbind it, or it would cut off the window bound
  // since.
  if (inputDialog_->Active() != window) return;
  window->Input().SetInputBar(nullptr);
  inputDialog_->Bind(nullptr);
}

void CTevMainFrame::FocusActiveDrawing() {
  if (activeDrawing_ && activeDrawing_->Window()) activeDrawing_->Window()->Focus();
}

// Window events.

// A command goes to the active child, then to the frame's table, then to
// the application's; its state is decided in the same order.
bool CTevMainFrame::OnCommand(int command) {
  if (activeChild_ && activeChild_->OnCommand(command)) return true;
  if (commands_.Dispatch(command)) return true;
  return app_.Commands().Dispatch(command);
}

TevCommandState CTevMainFrame::CommandState(int command) {
  TevCommandState state;
  // A state decided by the child is final: neither the tables nor the check mark below are applied
  // to it.
  if (activeChild_ && activeChild_->CommandState(command, &state)) return state;
  state = commands_.Has(command) ? commands_.State(command) : app_.Commands().State(command);
  // The command of the running main or transparent mode shows checked.
  if (const CTevGraphWindow* window = ActiveGraphWindow()) {
    const TEV_BASE_MODE* main = window->Modes().Main();
    const TEV_BASE_MODE* over = window->Modes().Transparent();
    // The default main mode does not count as running, so its command gets no check mark from
    // here.
    bool running = (main && main != window->Modes().Default() && main->commandId == command) ||
                   (over && over->commandId == command);
    // Only commands from 1000 to 1500 are checked this way; a running mode with command 1501
    // leaves its item unchecked.
    if (running && command >= 1000 && command <= 1500) state.checked = true;
  }
  return state;
}

void CTevMainFrame::OnTimer() {
  TevByteView aids = TevGS().DrawingAids();
  if (clock_.Tick(app_.Project() != nullptr, aids.Flag(TevDrawingAidsSettings::AutoSave),
                  aids.Int(TevDrawingAidsSettings::AutoSaveMinutes)))
    AutoSave();
}

// Saves a copy by pointing the project at the AUTOSAVE folder, running the ordinary save command
// and then putting the path back. The project is used without a test, so one must be open.
void CTevMainFrame::AutoSave() {
  TevShellProject* project = app_.Project();
  std::string path = project->Path();
  size_t separator = TevLastSeparator(path);
  // "D:/is/ev.prj" is saved as "ev.prj" in the AUTOSAVE folder. A path without a separator, such
  // as the empty one, takes the unnamed project's file name.
  std::string name = separator == std::string::npos ? TevRes().String(TEV_STR_UNNAMED_PROJECT_FILE)
                                                     : path.substr(separator + 1);
  clock_.BeginSave();
  SetPrompt(TEV_STR_AUTO_SAVE);
  std::string failure;
  std::string folder = TevUserDataDirectory() + "/AUTOSAVE";
  if (MakeFolder(folder)) {
    project->SetPath(folder + "/" + name);
    // Raised only around the save, so that code reached from it can tell an automatic save from
    // the user's own through AutoSaveRunning.
    autoSaveRunning_ = true;
    // Nobody is there to answer a box: a failure goes to the prompt line.
    failure = TevQuietly([this] { commands_.Dispatch(TEV_CMD_SAVE_PROJECT); });
    autoSaveRunning_ = false;
    // The path must be back before the story file names are made again, or they would be made
    // while the project still points at the AUTOSAVE folder.
    project->SetPath(path);
    // The story records go back to the project's own files.
    if (TevProject* own = CurrentProject()) own->MakeStoryFileNames();
  } else {
    TevFormatStringId(failure, TEV_STR_FILE_NOT_WRITTEN, folder.c_str());
  }
  if (!failure.empty()) SetPromptText(failure);
  // Restarted after a failure too, so a folder that cannot be written is not tried again at the
  // very next tick.
  clock_.Restart();
}

bool CTevMainFrame::OnClose() {
  // Only a project whose records match its story files on disk is written
  // without asking: one whose drawings were changed and not saved is left
  // as the user last saved it.
  TevShellProject* open = app_.Project();
  // Taken before the windows close, because the questions asked on the way may save changes or let
  // them go.
  bool consistent = open && open->MatchesStoryFiles();
  CloseProjectWindows();
  // Nothing has been written or released by this function yet, so after a refusal the frame
  // carries on with its project, timer and settings.
  if (closeCancelled_) return false;
  // The project is fetched again instead of using the earlier pointer, which may no longer be
  // valid after the close.
  if (TevShellProject* project = app_.Project(); project && consistent) project->WriteProjectFile();
  closeCancelled_ = false;
  app_.WriteSettingsFile(TEV_SETTINGS_FILE_NAME, true, false);
  app_.FreeCaches();
  // Comes after the project file is written, since the frame reaches the project only through the
  // application.
  app_.SetProject(nullptr);
  window_->StopTimer();
  window_->SaveBarLayout(TevUserFileToWrite(TEV_BAR_PROFILE_FILE), TEV_BAR_PROFILE_SECTION);
  return true;
}

void CTevMainFrame::OnIdle() { app_.OnIdle(); }

void CTevMainFrame::OnDrawingChanged(const TevDrawingChange&) {
  // Only marks the change. Rendering waits for OnIdleWork, so ten changes before the next idle
  // work cost each live view one rendering, not ten.
  drawingChanged_ = true;
  if (window_) window_->UpdateCommandStates();
}

void CTevMainFrame::OnIdleWork() {
  if (!drawingChanged_) return;
  // A view may close while another renders.
  for (TevCameraWindow* view : std::vector<TevCameraWindow*>(liveViews_))
    if (std::find(liveViews_.begin(), liveViews_.end(), view) != liveViews_.end()) view->Regenerate(1);
  // Cleared after the walk, so a change reported while the views render does not by itself ask for
  // another round.
  drawingChanged_ = false;
}

void CTevMainFrame::AddLiveView(TevCameraWindow* view) {
  // Null and repeated entries are kept out, so a view renders once per round.
  if (view && std::find(liveViews_.begin(), liveViews_.end(), view) == liveViews_.end()) liveViews_.push_back(view);
}

void CTevMainFrame::RemoveLiveView(TevCameraWindow* view) { std::erase(liveViews_, view); }

void CTevMainFrame::OnModifierKey(int virtualKey, bool down) {
  app_.PreTranslateKey(virtualKey, down);
}

void CTevMainFrame::OnBarRightClick(int bar) {
  // The user toolbar edits the toolbar definitions, the input bar the
  // definitions of its custom menu.
  if (bar == TEV_BAR_USER) {
    CTevInputMenuDialog dialog(window_->Handle(), TEV_CUSTOM_KIND_TOOLBAR);
    // The user toolbar is built again only after OK; on any other result it stays as it is.
    if (dialog.RunModal() == TEV_IDOK) LoadCustomToolbars();
  } else if (bar == TEV_BAR_INPUT) {
    inputDialog_->CustomiseMenu();
  }
}
