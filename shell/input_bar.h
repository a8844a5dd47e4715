#pragma once
// The coordinate input bar: the X, Y, L and A boxes on the frame's floating
// bar (template 10180), the local X and Y switches and the user's own menu.
// Enter in a box locks its value (a decimal comma reads as the point; a box
// that holds no number, or a coordinate or length beyond the drawing's
// range, is refused with a message and keeps the focus); a locked box binds
// the cursor point of the active drawing window until it is unlocked, and
// shows red. The boxes
// own no values: they point at the active drawing window's locks, or at
// placeholders of the bar's own while no drawing window is active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_window.h"
#include "platform/resource_script.h"
#include "view/input_locks.h"

class CTevGraphWindow;
class CTevInputDialog;

enum : int {
  TEV_IDC_INPUT_X = 12101,
  TEV_IDC_INPUT_L = 12102,
  TEV_IDC_INPUT_A = 12103,
  TEV_IDC_INPUT_Y = 12104,
  TEV_CMD_LOCAL_Y = 1178,
  TEV_CMD_USER_MENU = 1179,
  TEV_CMD_LOCAL_X = 1180,
  // The entry of the user menu that opens its customisation; no command of
  // the frame's table.
  TEV_CMD_CUSTOMISE_USER_MENU = 1399,
};

constexpr int TEV_STR_CUSTOMISE_USER_MENU = 24021;  // "Özel menüyü düzenle..."

// A locked box's background.
constexpr TevColor TEV_LOCKED_BOX_COLOR = 0xFF0000;

// One of the four boxes.
class CTevLockableEdit final : public TevEditKeyFilter {
 public:
  CTevLockableEdit(CTevInputDialog& bar, int box) : bar_(bar), box_(box) {}

  // Points the box at a lock flag and a value (null: its own spare ones).
  void Bind(bool* lock, double* value);
  bool Locked() const { return *lock_; }
  double Value() const { return *value_; }
  // Shows a value as "%5.3f"; Clear blanks the box (13 blanks).
  void SetDouble(double value);
  void Clear();
  // The box's colour after its lock changed.
  void Repaint();

  void OnKeyDown(TevEditBox& box, int key, const std::function<void()>& process) override;
  void OnChar(TevEditBox& box, int character, const std::function<void()>& process) override;

 private:
  CTevInputDialog& bar_;
  int box_;
  bool spareLock_ = false;
  double spareValue_ = 0;
  bool* lock_ = &spareLock_;
  double* value_ = &spareValue_;
};

class CTevInputDialog final : public TevInputBarLink {
 public:
  CTevInputDialog();
  CTevInputDialog(const CTevInputDialog&) = delete;
  CTevInputDialog& operator=(const CTevInputDialog&) = delete;

  // Takes over the bar's dialog window: its four edit boxes get their
  // filters. menuFile is the customisation file the user menu is read from.
  void Create(TevDialogWindow& window, const std::string& menuFile);
  void Detach();
  TevDialogWindow* Window() const { return window_; }

  // The drawing window whose locks the boxes show (null: the placeholders).
  void Bind(CTevGraphWindow* window);
  CTevGraphWindow* Active() const { return active_; }
  // The locks the boxes act on: the active window's or the placeholders.
  TevInputLocks& Locks();

  // The switches 1180 and 1178: flip the active window's local X (Y) and
  // give it the focus; nothing without an active window.
  void ToggleLocalX();
  void ToggleLocalY();
  // The commands of the bar's own buttons; false for another command.
  bool OnCommand(int command);

  // The user menu at the button's top-right corner; the command chosen goes
  // to the sink (the customisation entry opens the customisation), then
  // the focus back to the drawing window.
  void ShowSpecialMenu();
  // What the button shows: the user menu, then the customisation entry
  // (alone when there is no user menu).
  std::vector<TevMenuItem> ShownMenu() const;
  // The customisation of the menu definitions (template 13570); the user
  // menu is built again after OK.
  void CustomiseMenu();
  void SetCommandSink(std::function<void(int)> sink) { commandSink_ = std::move(sink); }
  // Rebuilds the user menu from the customisation file's active menu
  // definition.
  void BuildMenus();
  const std::vector<TevMenuItem>& UserMenu() const { return userMenu_; }

  // What the active window asks of the boxes: the readouts of an unlocked
  // box (the window computes them, in the bar's unit), the focus into a box
  // at a letter key, whether the user is typing in one (set when the focus
  // went into a box, cleared when it goes back to the drawing), and the
  // keyboard back to the drawing when the mouse moves in it.
  void ShowReadout(int box, double value) override;
  void FocusBox(int box, bool blank) override;
  bool HasFocus() const override { return typing_; }
  void ReturnKeyboard() override { FocusDrawing(); }
  void LocksReset() override { Refresh(); }
  // Every box's colour from its lock, and the switches from the flags.
  void Refresh();

  CTevLockableEdit& Box(int box) { return *boxes_[static_cast<size_t>(box)]; }
  static int BoxId(int box);

 private:
  friend class CTevLockableEdit;
  // The letter commands of the boxes: X, Y, L, A move to their box, G
  // switches local coordinates.
  void LetterCommand(int letter);
  void FocusDrawing();

  TevDialogWindow* window_ = nullptr;
  CTevGraphWindow* active_ = nullptr;
  TevInputLocks placeholders_;
  std::vector<std::unique_ptr<CTevLockableEdit>> boxes_;
  std::vector<TevMenuItem> userMenu_;
  std::string menuFile_;
  std::function<void(int)> commandSink_;
  bool typing_ = false;
};
