#pragma once
// The program's main frame: the menu bar, the five bars and the input bar,
// the prompt line and the entity pane, the area of child windows, and the
// one command table through which every menu item, button and key runs.
// Plain C++ behind TevFrameWindow: the desktop draws it with Qt, tests keep
// it in memory.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing_change.h"
#include "platform/frame_window.h"
#include "shell/auto_save_clock.h"
#include "shell/command_table.h"
#include "shell/toolbar_sets.h"
#include "view/mode_frame.h"

class CTevGraphWindow;
class CTevInputDialog;
class CTevMDIChild;
class CTevRenderChild;
class CTevNorvaApp;
class TevUserPolicy;
class TevCameraWindow;
class TevProject;

// Bars, their pictures and panes.
enum : int {
  TEV_BAR_STANDARD = 10001,
  TEV_BAR_DRAWING = 10002,
  TEV_BAR_MODE = 10003,
  TEV_BAR_SETTINGS = 10004,
  TEV_BAR_USER = 10005,
  TEV_BAR_INPUT = 10180,  // laid out from the dialog template of that number
  TEV_BITMAP_MODE_BAR = 103,
  TEV_BITMAP_TOOLBAR = 105,
  TEV_PANE_ENTITY = 111,
  TEV_PANE_PROMPT = 112,
};

// Commands the frame serves itself.
enum : int {
  TEV_CMD_SHOW_ALL_TOOLBARS = 1181,
  TEV_CMD_WORKING_MODE = 1103,
  TEV_CMD_NEW_PROJECT = 1067,
  TEV_CMD_LOAD_PROJECT = 1068,
  TEV_CMD_CLOSE_PROJECT = 1069,
  TEV_CMD_SAVE_PROJECT = 1070,
  TEV_CMD_SAVE_PROJECT_AS = 1071,
  TEV_CMD_LOAD_GENERAL_DRAWING = 1072,
  TEV_CMD_OPEN_ALL_STORIES = 1134,
  TEV_CMD_LOAD_BMP = 1152,
  TEV_CMD_LOAD_SETTINGS = 1156,
  TEV_CMD_SAVE_SETTINGS = 1157,
  TEV_CMD_NEW_GENERAL_DRAWING = 1276,
  TEV_CMD_LOAD_GPD = 1301,
  TEV_CMD_SAVE_GPD = 1302,
  TEV_CMD_CLOSE_ALL = 12465,
  TEV_CMD_ARRANGE_ICONS = 57649,
  TEV_CMD_CASCADE = 57650,
  TEV_CMD_TILE = 57652,
  TEV_CMD_EXIT = 57665,
};

// Texts.
enum : int {
  TEV_STR_AUTO_SAVE = 20910,        // "Otomatik kayıt !"
  TEV_STR_UNNAMED_PROJECT_FILE = 20920,  // "isimsiz.prj"
  TEV_STR_ARCHITECTURAL_PLAN = 22780,    // "Mimari Plan"
  TEV_STR_FORMWORK_PLAN = 22790,         // "Kalıp Planı"
};

constexpr size_t TEV_PROMPT_MAX = 256;  // characters the prompt line and entity pane hold
constexpr int TEV_FRAME_TIMER_PERIOD = 100;
// The bars' places are kept in this profile of the program directory.
constexpr const char* TEV_BAR_PROFILE_FILE = "norvabar.ini";
constexpr const char* TEV_BAR_PROFILE_SECTION = "General";

class CTevMainFrame final : public TevFrameHandler, public TevModeFrame, public TevDrawingListener {
 public:
  explicit CTevMainFrame(CTevNorvaApp& app);
  ~CTevMainFrame() override;
  CTevMainFrame(const CTevMainFrame&) = delete;
  CTevMainFrame& operator=(const CTevMainFrame&) = delete;

  // Makes the window with its menu, bars, panes and timer; false when the
  // window cannot be made.
  bool Create(TevWindowFactory& factory);
  TevFrameWindow& Window() const { return *window_; }

  // Bars.
  void InitToolbarTables();
  void CreateControlBars();
  void CreateStandardToolbar();
  void SetupModeBar();
  void SetDrawingToolbar(int set);
  void ShowDrawingToolbar();
  void HideSettingsBar() override;
  void PrepareSettingsBar() override;
  void ShowSettingsBar() override;
  void SetSettingsBarPlaces(const std::vector<int>& widths) override;
  void SetSettingsBarButtons(const std::vector<TEV_GADGET>& buttons) override;
  void AddSettingsBarControl(const TevBarControl& control) override;
  std::string SettingsBarText(int id) const override;
  void SetSettingsBarText(int id, const std::string& text) override;
  // The drawing toolbar: the current set, then the running mode's buttons.
  void ShowModeButtons(const std::vector<TevModeButton>& buttons) override;
  // A mode starts a command (the repeat of the last one) as its menu item
  // would.
  void StartCommand(int command) override { OnDrawCommand(command); }
  void RunPrimitiveObjectSettings() override;
  bool RunSettingsDialog(int command, CTevGraphWindow& window) override;
  bool OnProjectCommandWithoutWindow(int command);
  CTevGraphWindow* OpenGeneralDrawing(const std::string& title) override { return NewGeneralDrawingWindow(title); }
  void ShowAllToolbars();
  // The user toolbar from the active toolbar definition of the
  // customisation file.
  void LoadCustomToolbars();
  const std::vector<TEV_GADGET>& ButtonSet(int set) const { return buttonSets_.at(set); }
  int CurrentButtonSet() const { return currentSet_; }
  // The input bar's window; null when its template is missing.
  TevDialogWindow* InputBar() const { return inputBar_; }
  // The input bar's boxes, bound to the active drawing window's locks.
  CTevInputDialog& InputDialog() { return *inputDialog_; }
  // The drawing window the input bar shows (null: none); a window that
  // goes lets the bar fall back to its placeholders.
  void BindInputBar(CTevGraphWindow* window);
  void UnbindInputBar(CTevGraphWindow* window);

  // Prompt line and entity pane.
  void SetPrompt(int stringId);
  void SetPromptText(const std::string& text);
  void SetEntityInfoText(const std::string& text);
  std::string PromptText() const;
  std::string EntityInfoText() const;

  void UpdateTitle();
  // Closes every child window of the frame's list, in its order, until
  // one refuses (close cancelled).
  void CloseAllWindows();
  // Closes every child window, then asks about what of the project is
  // still unsaved (its own records, stories kept loaded unseen); close
  // cancelled when the user refuses either.
  void CloseProjectWindows();

  // File commands. Each file dialog that is cancelled leaves everything
  // as it was; a window that refuses to close stops the command.
  void OnNewProject();
  void OnLoadProject();
  // Reads the file aside, closes the open project (its questions answered
  // under the settings still in force), then takes the new project and its
  // settings; a cancelled close or a bad file keeps the old project and
  // settings. False when the new project was not taken.
  bool LoadProjectFile(const std::string& path, bool openBaseStory);
  void OnCloseProject();
  // Save (1070) and save as (1071): false when cancelled or not written
  // (reported; nothing marked saved; the path of a failed save as kept).
  bool OnSaveProject();
  bool OnSaveProjectAs();
  // 1325, which no menu carries: after the question, a new project built
  // from the structural text files of the program directory, each story
  // one undo step. ImportStructuralText asks and tells through the policy;
  // false when nothing was imported.
  void OnImportStructuralText();
  bool ImportStructuralText(TevUserPolicy& policy);
  void OnNewGeneralDrawing();
  // A new empty general drawing window shown in the frame; null when its
  // window could not be made.
  CTevGraphWindow* NewGeneralDrawingWindow(const std::string& title);
  void OnLoadGeneralDrawing();
  void OnOpenAllStories();
  void OnLoadBmp();
  // The render settings for the kind; on "Görüntüle" the perspective line
  // view (1120) or the OpenGL view (1316): the building seen from the
  // camera chosen in a new 3D window linked to it. Null when nothing was
  // rendered (the settings told why when there is no camera).
  CTevRenderChild* OnRenderCommand(int kind);
  void OnLoadSettings();
  void OnSaveSettings();
  void OnLoadGpd();
  void OnSaveGpd();
  // Where the file dialogs open: the project's folder, else the folder of
  // the last file chosen; empty (the desktop's choice) at a first start.
  std::string FileDialogFolder() const;
  // Every file dialog's choice: its folder becomes the current one.
  void FileChosen(const std::string& path);
  // The open project as the model holds it; null without one.
  TevProject* CurrentProject() const;
  // The frame hears of the changes of every drawing its windows show
  // (story windows, shown or not, and general drawings): the drawings are
  // marked changed and the commands' states (undo, redo, save) asked again
  // at once. The title carries no changed marker.
  void OnDrawingChanged(const TevDrawingChange& change) override;
  // The idle work: once a drawing changed, the live 3D windows render
  // again and the mark is cleared.
  void OnIdleWork();
  // The 3D windows rendered again at idle time after a change; the
  // frame does not own them, and one that closes takes itself off.
  void AddLiveView(TevCameraWindow* view);
  void RemoveLiveView(TevCameraWindow* view);
  // Gives the keyboard focus to the active drawing window, if any.
  void FocusActiveDrawing();

  // The command table: the frame's own commands and the application's;
  // the kind folders and the tools add theirs.
  TevCommandTable& Commands() { return commands_; }
  const TevCommandTable& Commands() const { return commands_; }
  // Enabled while a project is open.
  TevCommandState NeedsProject() const;

  // -- drawing, switch and mode-bar commands (draw_commands.cpp)
  // A drawing or editing command for the active drawing window: its mode
  // is started there and the command handed to the main mode. False
  // without an active drawing window.
  bool OnDrawCommand(int command);
  // Makes and installs the command's mode in the window; a command whose
  // mode is not available yet says so and changes nothing.
  void StartMode(CTevGraphWindow& window, int command);
  // The snap and grid switches; false without an active drawing window.
  bool OnToggleCommand(int command);
  // A control of the mode settings bar changed: the main mode hears it.
  void OnModeControl(int control);
  // Leaves every story window idle, then switches the working mode.
  void OnWorkingMode();
  // The drawing window of the frame's active drawing child, or null.
  CTevGraphWindow* ActiveGraphWindow() const;

  // -- command states (command_states.cpp), one per rule
  TevCommandState OnUpdateNeedsProject() const { return NeedsProject(); }
  TevCommandState OnUpdateDrawingCommand() const;
  TevCommandState OnUpdatePlanCommand() const;
  TevCommandState OnUpdateArchitecturalCommand() const;
  TevCommandState OnUpdateFormworkCommand() const;
  TevCommandState OnUpdateGeneralDrawingCommand() const;
  TevCommandState OnUpdateSelectionCommand() const;
  TevCommandState OnUpdateWorkingMode() const;

  // Child windows.
  CTevMDIChild* ActiveChild() const { return activeChild_; }
  void SetActiveChild(CTevMDIChild* child) { activeChild_ = child; }
  CTevMDIChild* ActiveDrawingWindow() const { return activeDrawing_; }
  void SetActiveDrawingWindow(CTevMDIChild* window) { activeDrawing_ = window; }
  const std::vector<CTevMDIChild*>& Children() const { return children_; }
  void AddChild(CTevMDIChild* child);
  // Removes every entry of the child.
  void RemoveChild(CTevMDIChild* child);
  int OpenDrawingWindows() const { return openDrawingWindows_; }
  void SetOpenDrawingWindows(int count) { openDrawingWindows_ = count; }

  // Flags other parts set and test. The drawing-changed mark is set by
  // every change of a drawing and by a drawing window that closes.
  bool DrawingChanged() const { return drawingChanged_; }
  void SetDrawingChanged(bool changed) { drawingChanged_ = changed; }
  bool CloseCancelled() const { return closeCancelled_; }
  void SetCloseCancelled(bool cancelled) { closeCancelled_ = cancelled; }
  bool AutoSaveRunning() const { return autoSaveRunning_; }

  // The names of the two working modes (strings 22780 and 22790).
  const std::string& WorkingModeName(int mode) const { return modeNames_.at(mode); }
  void SetWorkingModeName(int mode, const std::string& name) { modeNames_.at(mode) = name; }

  TevAutoSaveClock& AutoSaveClock() { return clock_; }
  // The last print area on the paper in whole millimetres, as the page
  // mapping leaves it: left, bottom, right, top, paper width and height.
  std::array<int, 6>& PageGeometry() { return pageGeometry_; }
  bool SettingsBarNeverShown() const { return settingsBarNeverShown_; }

  // Window events.
  bool OnCommand(int command) override;
  TevCommandState CommandState(int command) override;
  // The 100 ms tick: the automatic save when it is due.
  void OnTimer() override;
  // Shutdown: false when a window refused to close.
  bool OnClose() override;
  void OnIdle() override;
  void OnModifierKey(int virtualKey, bool down) override;
  // A right click on the user toolbar or the input bar opens the
  // customisation of its definitions.
  void OnBarRightClick(int bar) override;

 private:
  class InputBarHandler;
  void AddOwnCommands();
  // 1178, 1179 and 1180: the input bar's local switches and its menu.
  bool OnInputBarCommand(int command);
  void AddFileCommands();
  void AddRenderCommands();
  void AddDrawCommands();
  // The kind of the active child, or -1 without one.
  int ActiveKind() const;
  void AutoSave();
  // The steps of a new project after the windows closed.
  void StartNewProject();
  // The frame's state without a project.
  void ProjectClosed();
  // Yes saves the project with its stories, No lets the changes go; false
  // (close cancelled) on Cancel or a save that did not happen.
  bool QuerySaveProject();
  bool ChildMaximised() const;
  std::string BarTitle(int bar) const;

  CTevNorvaApp& app_;
  std::unique_ptr<TevFrameWindow> window_;
  std::unique_ptr<InputBarHandler> inputBarHandler_;
  TevDialogWindow* inputBar_ = nullptr;
  std::unique_ptr<CTevInputDialog> inputDialog_;
  TevCommandTable commands_;

  CTevMDIChild* activeChild_ = nullptr;
  CTevMDIChild* activeDrawing_ = nullptr;
  std::vector<CTevMDIChild*> children_;
  int openDrawingWindows_ = 0;
  bool settingsBarNeverShown_ = true;
  std::array<std::vector<TEV_GADGET>, TEV_BUTTON_SET_COUNT> buttonSets_;
  int currentSet_ = TEV_NO_BUTTON_SET;
  TevAutoSaveClock clock_;
  bool autoSaveRunning_ = false;
  bool closeCancelled_ = false;
  bool drawingChanged_ = false;
  std::vector<TevCameraWindow*> liveViews_;
  std::array<std::string, 2> modeNames_;
  std::array<int, 6> pageGeometry_{};
};
