#pragma once
// Dialogs as the program's code sees them: a window built from a dialog
// template of the resources, whose controls are reached by their ids, and a
// handler that reacts to what happens in it. Plain C++; the desktop builds
// the window with Qt widgets, tests with TevMemoryDialogWindow.
#include <string>

#include "platform/edit_filter.h"
#include "platform/list_controls.h"
#include "platform/owner_draw.h"
#include "platform/rect.h"
#include "platform/table_control.h"
#include "platform/user_interface.h"

// Notification codes passed with OnCommand.
enum : int {
  TEV_BN_CLICKED = 0,
  TEV_LBN_SELCHANGE = 1,   // list box and combo box selection changed
  TEV_LBN_DBLCLK = 2,
  TEV_CBN_EDITCHANGE = 5,  // the edit part of a combo box changed
  TEV_EN_CHANGE = 0x300,   // edit text changed
};

// Check box states.
enum : int { TEV_BST_UNCHECKED = 0, TEV_BST_CHECKED = 1, TEV_BST_INDETERMINATE = 2 };

// Scroll codes passed with OnVScroll / OnHScroll.
enum : int {
  TEV_SB_LINEUP = 0,
  TEV_SB_LINEDOWN = 1,
  TEV_SB_PAGEUP = 2,
  TEV_SB_PAGEDOWN = 3,
  TEV_SB_THUMBPOSITION = 4,
  TEV_SB_THUMBTRACK = 5,
  TEV_SB_TOP = 6,
  TEV_SB_BOTTOM = 7,
  TEV_SB_ENDSCROLL = 8,
};

class TevDialogWindow {
 public:
  virtual ~TevDialogWindow() = default;

  virtual int TemplateId() const = 0;
  virtual bool HasItem(int id) const = 0;

  virtual std::string ItemText(int id) const = 0;
  virtual void SetItemText(int id, const std::string& text) = 0;
  // Limits an edit control to maxChars characters (0: no limit).
  virtual void LimitText(int id, int maxChars) = 0;

  virtual int CheckState(int id) const = 0;
  virtual void SetCheck(int id, int state) = 0;

  virtual bool IsItemEnabled(int id) const = 0;
  virtual void EnableItem(int id, bool enable) = 0;
  virtual bool IsItemVisible(int id) const = 0;
  virtual void ShowItem(int id, bool show) = 0;
  virtual void FocusItem(int id) = 0;

  // The list box or combo box of that id; null for another kind of control.
  virtual TevListBox* ListBox(int id) = 0;
  virtual TevComboBox* ComboBox(int id) = 0;
  // The table of cells of that id (a grid control); null for another kind.
  virtual TevTableControl* Table(int id) {
    (void)id;
    return nullptr;
  }

  // Scroll-bar controls.
  virtual int ScrollPos(int id) const = 0;
  virtual void SetScrollPos(int id, int pos) = 0;
  virtual void ScrollRange(int id, int* minimum, int* maximum) const = 0;
  virtual void SetScrollRange(int id, int minimum, int maximum) = 0;

  // Rectangles in screen pixels.
  virtual TevRect WindowRect() const = 0;
  virtual TevRect ItemRect(int id) const = 0;
  virtual void MoveWindow(const TevRect& rect) = 0;
  virtual TevRect ScreenRect() const = 0;

  virtual void SetTitle(const std::string& title) = 0;

  // Ends a modal run (or closes a modeless dialog) with this result.
  virtual void EndDialog(int result) = 0;
  virtual bool Ended() const = 0;
  virtual int Result() const = 0;

  // Acts as a click of a button by the user: the handler's OnCommand runs.
  virtual void ClickItem(int id) = 0;

  // Turns a push button into a picture button that shows the picture
  // resource `released`, and `pressed` while it is held down. When either
  // picture is missing the button draws nothing but still works.
  virtual void SetButtonPictures(int id, int released, int pressed) = 0;

  virtual TevWindowHandle Handle() const = 0;

  // Owner-drawn buttons: the drawer paints the control and hears its mouse
  // from now on (null gives the control back its plain look). The drawer
  // must outlive the window or be detached first.
  virtual void SetItemDrawer(int id, TevOwnerDraw* drawer) = 0;
  // Paints the control again at once.
  virtual void RedrawItem(int id) = 0;
  // Edit boxes: the filter hears their keys from now on (null: none). It
  // must outlive the window or be detached first.
  virtual void SetItemKeyFilter(int id, TevEditKeyFilter* filter) = 0;
  // An edit box's background in a colour of its own, or (own false) the
  // system's window colour again.
  virtual void SetItemBackground(int id, bool own, TevColor color) = 0;
  // Moves a control to a rectangle in screen pixels, keeping its place in
  // the tab order.
  virtual void MoveItem(int id, const TevRect& rect) = 0;

  // The dialog as a whole takes input or not (while a dialog it opened runs).
  virtual void EnableWindow(bool enable) = 0;
  virtual bool IsWindowEnabled() const = 0;
  // The dialog shrunk to its title in the task bar, out of the way of a
  // long run it started, or shown again.
  virtual void MinimizeWindow(bool minimize) = 0;
  virtual bool IsWindowMinimized() const = 0;
  // Makes the dialog the active window with the keyboard focus.
  virtual void FocusWindow() = 0;

  // Every period milliseconds the handler's OnTimer hears the id, until
  // the timer is killed or the dialog ends. Setting a running id again
  // restarts it with the new period.
  virtual void SetTimer(int id, int milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
};

class TevDialogHandler {
 public:
  virtual ~TevDialogHandler() = default;

  // The controls exist and are filled from the template; set them up here.
  virtual void OnInitDialog(TevDialogWindow& window) { (void)window; }
  // A button click, an edit change, a list or combo selection change. The
  // base ends the dialog for OK (1) and Cancel (2) clicks.
  virtual void OnCommand(TevDialogWindow& window, int id, int notification);
  virtual void OnOK(TevDialogWindow& window) { window.EndDialog(TEV_IDOK); }
  virtual void OnCancel(TevDialogWindow& window) { window.EndDialog(TEV_IDCANCEL); }
  // A scroll bar of the dialog moved (code as above, position for tracking).
  virtual void OnVScroll(TevDialogWindow& window, int code, int pos, int id) {
    (void)window, (void)code, (void)pos, (void)id;
  }
  virtual void OnHScroll(TevDialogWindow& window, int code, int pos, int id) {
    (void)window, (void)code, (void)pos, (void)id;
  }
  // A tick of a timer the dialog set (SetTimer).
  virtual void OnTimer(TevDialogWindow& window, int id) { (void)window, (void)id; }
  // A mouse button pressed on the dialog's face, not on a control that
  // takes the mouse itself (right: the right button).
  virtual void OnFaceClick(TevDialogWindow& window, bool right) { (void)window, (void)right; }
};
