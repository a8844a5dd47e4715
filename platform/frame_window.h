#pragma once
// The program's main window and the windows inside it as the shell sees
// them: a frame with a menu bar, toolbars, floating bars, text panes and an
// area of child windows. Plain C++: the desktop builds them with Qt widgets
// (platform/qt/qt_frame_window.h), tests keep them in memory
// (platform/memory_frame_window.h). The shell's objects are the handlers:
// they hear of commands, the timer, closing and activation, and drive the
// windows through these operations.
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_window.h"
#include "platform/owner_draw.h"
#include "platform/resource_script.h"
#include "platform/window_host.h"

// One toolbar entry: a button of a command, or a separator of some pixels.
struct TEV_GADGET {
  int command = 0;  // the command a button sends; 0 for a separator
  int style = 0;    // TEV_GADGET_BUTTON or TEV_GADGET_SEPARATOR
  int image = 0;    // a button's picture in the bar's bitmap; a separator's width
  bool operator==(const TEV_GADGET&) const = default;
};

enum : int { TEV_GADGET_BUTTON = 0, TEV_GADGET_SEPARATOR = 1 };

// A control a mode puts on a bar over one of its separator entries, as
// wide as that separator: a label it draws itself, or a drop-down combo box
// whose edits and choices reach the frame's handler as command `id`.
enum : int { TEV_BAR_CONTROL_GADGET = 0, TEV_BAR_CONTROL_COMBO = 1 };
struct TevBarControl {
  int kind = TEV_BAR_CONTROL_GADGET;
  int id = 0;
  int place = 0;                       // the separator entry it covers
  std::shared_ptr<TevOwnerDraw> drawer;  // a gadget's painter
  std::vector<std::string> items;      // a combo's list
  std::string text;                    // a combo's edit text
  int dropHeight = 0;                  // how deep a combo's list opens, in pixels
  std::string tip;                     // tool tip
};

inline TevBarControl TevBarGadget(int id, int place, std::shared_ptr<TevOwnerDraw> drawer) {
  TevBarControl control;
  control.id = id;
  control.place = place;
  control.drawer = std::move(drawer);
  return control;
}

inline TevBarControl TevBarCombo(int id, int place, std::vector<std::string> items, std::string text,
                                 int dropHeight, std::string tip = {}) {
  TevBarControl control;
  control.kind = TEV_BAR_CONTROL_COMBO;
  control.id = id;
  control.place = place;
  control.items = std::move(items);
  control.text = std::move(text);
  control.dropHeight = dropHeight;
  control.tip = std::move(tip);
  return control;
}

// Sides of the frame a bar docks at, as bits.
enum : int {
  TEV_DOCK_NONE = 0,
  TEV_DOCK_TOP = 1,
  TEV_DOCK_BOTTOM = 2,
  TEV_DOCK_LEFT = 4,
  TEV_DOCK_RIGHT = 8,
  TEV_DOCK_ANY = 15,
};

// How a window is first shown (the show commands the program is started with).
enum : int {
  TEV_SW_HIDE = 0,
  TEV_SW_SHOWNORMAL = 1,
  TEV_SW_SHOWMINIMIZED = 2,
  TEV_SW_SHOWMAXIMIZED = 3,
  TEV_SW_SHOWMINNOACTIVE = 7,
};

// Ways to arrange the child windows.
enum : int { TEV_ARRANGE_CASCADE = 0, TEV_ARRANGE_TILE = 1, TEV_ARRANGE_ICONS = 2 };

// The state of a command's menu items and buttons.
struct TevCommandState {
  bool enabled = false;
  bool checked = false;  // the menu item shows a check mark, the button stays down
  bool setText = false;  // the menu item takes text instead of its own
  std::string text;
};

// A bar of the frame.
struct TevBarSpec {
  int id = 0;
  int allowedSides = TEV_DOCK_ANY;  // TEV_DOCK_NONE: the bar only floats
  std::string title;                // shown while it floats
};

class TevChildHandler {
 public:
  virtual ~TevChildHandler() = default;
  // The child became the active one.
  virtual void OnActivate() {}
  // Asked to close; true lets the window close.
  virtual bool OnClose() { return true; }
};

// A window inside the frame's child area.
class TevChildWindow {
 public:
  virtual ~TevChildWindow() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() const = 0;
  // Closes as the user would: the handler may refuse.
  virtual void Close() = 0;
  // False once the window closed.
  virtual bool IsOpen() const = 0;
  virtual void Activate() = 0;
  virtual bool IsMaximized() const = 0;
  // Holds the client area at most at this size (0 x 0: no limit) and sizes
  // the window, shown normal, to it as far as the frame has room; maximised
  // again, it is as large as that plus its frame.
  virtual void SetFixedClientSize(int width, int height) = 0;
  // Shown normal with a client area of that size (as far as the frame has
  // room) in the corner of the frame's child area; kept in front of the
  // other windows, even of the active one, when inFront.
  virtual void PlaceInCorner(int clientWidth, int clientHeight, bool inFront) = 0;
  // The outer size the window may reach, frame included (0 without limit).
  virtual TevRect MaximumRect() const = 0;
  virtual void Focus() = 0;
  virtual TevWindowHandle Handle() const = 0;
  // Makes the client area a drawing surface whose events go to the
  // handler; its services, or null where there is no screen to draw on.
  virtual TevWindowHost* AttachSurface(TevSurfaceHandler& handler) {
    (void)handler;
    return nullptr;
  }
};

class TevFrameHandler {
 public:
  virtual ~TevFrameHandler() = default;
  // A menu item, a button or a key chose the command; false when nobody
  // handled it.
  virtual bool OnCommand(int command) = 0;
  virtual TevCommandState CommandState(int command) = 0;
  // The frame's timer ticked.
  virtual void OnTimer() = 0;
  // The user asked to close the frame; true lets it close.
  virtual bool OnClose() = 0;
  // Nothing waits in the event queue: the time to refresh command states.
  virtual void OnIdle() {}
  // Shift (16) or Ctrl (17) went down or up, wherever the keyboard focus is.
  virtual void OnModifierKey(int virtualKey, bool down) { (void)virtualKey, (void)down; }
  // The child whose handler this is became active.
  virtual void OnChildActivated(TevChildHandler& child) { (void)child; }
  // The user clicked a bar with the right mouse button.
  virtual void OnBarRightClick(int bar) { (void)bar; }
};

class TevFrameWindow {
 public:
  virtual ~TevFrameWindow() = default;

  // The menu bar from a menu resource and the keys of an accelerator table.
  // Every command has one action, shared by the menus, toolbars and keys.
  virtual void SetMenu(const TevMenu& menu, const TevAcceleratorTable* keys) = 0;
  // True when the command has an action: a menu item, a key or a button.
  virtual bool HasCommand(int command) const = 0;

  // Toolbars. Pictures come from a bitmap resource: image i of bitmap 105
  // is the picture of command 1000 + i, image i of bitmap 103 the working
  // mode picture i.
  virtual void CreateBar(const TevBarSpec& spec) = 0;
  virtual void SetBarBitmap(int bar, int bitmap, int buttonWidth, int buttonHeight,
                            int imageWidth, int imageHeight) = 0;
  virtual void SetBarButtons(int bar, const std::vector<TEV_GADGET>& entries) = 0;
  virtual std::vector<TEV_GADGET> BarButtons(int bar) const = 0;
  // Places a mode's control; nothing when the place is no separator or the
  // id is taken.
  virtual void AddBarControl(int bar, const TevBarControl& control) = 0;
  // A combo's edit text; a gadget is repainted.
  virtual void SetBarControlText(int id, const std::string& text) = 0;
  virtual std::string BarControlText(int id) const = 0;
  // Removes the controls that modes placed on the bar.
  virtual void ClearBarControls(int bar) = 0;
  virtual void ShowBar(int bar, bool show) = 0;
  virtual bool IsBarVisible(int bar) const = 0;
  // Docks the bar at one side, in a row of its own when newRow is set.
  virtual void DockBar(int bar, int side, bool newRow) = 0;
  virtual void FloatBar(int bar, int x, int y) = 0;
  virtual bool IsBarFloating(int bar) const = 0;
  // A bar laid out from a dialog template (the input bar); null when the
  // bar does not exist.
  virtual TevDialogWindow* SetBarDialog(int bar, const TevDialogTemplate& dialog,
                                        TevDialogHandler& handler) = 0;

  // A text pane in the place of separator entry `index` of the bar, as
  // wide as that separator.
  virtual void CreatePane(int bar, int index, int paneId) = 0;
  virtual void SetPaneText(int paneId, const std::string& text) = 0;
  virtual std::string PaneText(int paneId) const = 0;

  // The bars' places, kept in a profile file under a section name.
  virtual bool SaveBarLayout(const std::string& profile, const std::string& section) = 0;
  virtual bool RestoreBarLayout(const std::string& profile, const std::string& section) = 0;

  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Title() const = 0;
  virtual void Show(int showCommand) = 0;
  // Asks the handler for the state of every command now.
  virtual void UpdateCommandStates() = 0;
  // The state the command's menu item and buttons show.
  virtual TevCommandState ShownState(int command) const = 0;
  // Acts as a click of the command's menu item or button.
  virtual void TriggerCommand(int command) = 0;

  virtual void StartTimer(int milliseconds) = 0;
  virtual void StopTimer() = 0;
  virtual bool TimerRunning() const = 0;

  // Child windows.
  virtual std::unique_ptr<TevChildWindow> CreateChild(TevChildHandler& handler,
                                                      const std::string& title,
                                                      bool maximised) = 0;
  // The handler of the active child window, or null.
  virtual TevChildHandler* ActiveChild() const = 0;
  virtual void ActivateNextChild() = 0;
  virtual void ArrangeChildren(int how) = 0;

  // Writes text straight onto the screen in red, centred, its baseline at
  // half the screen height; it lasts until the frame repaints.
  virtual void DrawScreenText(const std::string& text, int height) = 0;
  virtual TevRect ScreenRect() const = 0;

  // Closes as the user would: the handler may refuse.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual TevWindowHandle Handle() const = 0;
};

class TevSplashHandler {
 public:
  virtual ~TevSplashHandler() = default;
  virtual void OnTimer() = 0;
  virtual void OnLButtonDown() = 0;
  // Asked to close; true lets the window close.
  virtual bool OnClose() = 0;
};

// A borderless topmost window that shows a picture. A modal window that
// comes up while it shows (a question) must be seen and take the mouse: the
// splash window then gives up the mouse and its handler hears a click and a
// close request.
class TevSplashWindow {
 public:
  virtual ~TevSplashWindow() = default;
  virtual int PictureWidth() const = 0;
  virtual int PictureHeight() const = 0;
  // Shows the window at the rectangle: black, the picture at (5, 5).
  virtual void Create(const TevRect& rect) = 0;
  virtual void Move(int x, int y) = 0;
  virtual TevRect WindowRect() const = 0;
  virtual TevRect ScreenRect() const = 0;
  virtual void StartTimer(int milliseconds) = 0;
  virtual void StopTimer() = 0;
  // Every click, wherever it is, comes to the window until released.
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // Closes as a close request would: the handler may refuse.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

// Makes the top-level windows.
class TevWindowFactory {
 public:
  virtual ~TevWindowFactory() = default;
  // The frame, not yet shown; it becomes the program's main window.
  virtual std::unique_ptr<TevFrameWindow> CreateFrame(TevFrameHandler& handler) = 0;
  // A splash window of the picture with that resource number, not yet shown.
  virtual std::unique_ptr<TevSplashWindow> CreateSplash(TevSplashHandler& handler,
                                                        int picture) = 0;
};
