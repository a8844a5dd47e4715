/*
 * Turns keys typed in the four boxes into locks on the active drawing window, and shows that
 * window's readouts and locks. Bind points each box at one flag and one value of the window's
 * locks; a box writes through these pointers, repaints itself and has the window apply the locks.
 * Keys arrive in the boxes' filters, which hand letters and focus changes back to the bar.
 * Window-bound work is skipped until Create has supplied the dialog window and again after Detach.
 */
#include "shell/input_bar.h"

#include <cstdio>

#include "controls/customisation_file.h"
#include "controls/input_menu_dialog.h"
#include "core/messages.h"
#include "core/tev_dialog.h"
#include "core/typed_number.h"
#include "platform/popup_menu.h"
#include "view/graph_window.h"

namespace {

// Indexed by box in the order X, Y, L, A, which is not the order of the ids: Y has 12104, after
// A's 12103.
constexpr int kBoxIds[TEV_INPUT_BOXES] = {TEV_IDC_INPUT_X, TEV_IDC_INPUT_Y, TEV_IDC_INPUT_L, TEV_IDC_INPUT_A};

bool IsDigitKey(int key) { return key >= '0' && key <= '9'; }

}  // namespace

// -- the boxes

void CTevLockableEdit::Bind(bool* lock, double* value) {
  // The spare members stand in for null, so lock_ and value_ can be followed without a test.
  lock_ = lock ? lock : &spareLock_;
  value_ = value ? value : &spareValue_;
}

void CTevLockableEdit::SetDouble(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.3f", value);
  if (bar_.window_) bar_.window_->SetItemText(CTevInputDialog::BoxId(box_), text);
}

void CTevLockableEdit::Clear() {
  if (bar_.window_) bar_.window_->SetItemText(CTevInputDialog::BoxId(box_), std::string(13, ' '));
}

void CTevLockableEdit::Repaint() {
  if (bar_.window_) bar_.window_->SetItemBackground(CTevInputDialog::BoxId(box_), *lock_, TEV_LOCKED_BOX_COLOR);
}

void CTevLockableEdit::OnKeyDown(TevEditBox& box, int key, const std::function<void()>& process) {
  // The edit box handles the key first, so the text read below is the text after it.
  process();
  if (!bar_.active_) return;
  TevInputLocks& locks = bar_.Locks();
  if (key == TEV_VK_RETURN) {
    // The limit stops new locks only: with the maximum reached, Enter in a locked box still goes
    // on and unlocks it.
    if (locks.LockedCount() >= TEV_MAX_INPUT_LOCKS && !*lock_) return;  // a third lock is refused
    if (!*lock_) {
      // Kept as typed: the window takes centimetres to metres where it binds.
      // A letter command blanked the box and the typing followed the
      // blanks: they are no part of the number.
      std::string line = box.Text();
      // A box of blanks alone finds no other character, and min turns that result into the full
      // length, so the line becomes empty.
      line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
      // Reads up to the line feed and at most 15 characters: "2.5" followed by a line feed gives
      // "2.5".
      line = line.substr(0, std::min(line.find('\n'), size_t{15}));
      TevTypedNumber read = TevReadTypedNumber(line);
      if (!read.IsNumber()) {
        // Nothing is locked; the user mends the box where the focus stays.
        TevMessageBoxId(TEV_STR_NOT_A_NUMBER, TEV_MB_OK | TEV_MB_ICONERROR);
        bar_.FocusBox(box_, false);
        return;
      }
      // A coordinate or length the drawing cannot hold locks nothing: the
      // point would be drawn somewhere else, or overflow what draws it.
      TevNumberRange range;
      // The limits follow the unit of the typed value, so in centimetres they are a hundred times
      // the metre figures. The A box is exempt from the range below.
      if (locks.centimetres) range = {-TEV_DRAWING_RANGE * 100, TEV_DRAWING_RANGE * 100};
      if (box_ != TEV_INPUT_A && !range.Holds(read.value)) {
        TevMessageBoxText(TevRangeMessage(range), TEV_MB_OK | TEV_MB_ICONERROR);
        bar_.FocusBox(box_, false);
        return;
      }
      *value_ = read.value;
    }
    *lock_ = !*lock_;
    // Flag and value are both set by now; the repaint reads the flag, and the window applies the
    // locks before it gets the focus back.
    Repaint();
    bar_.active_->Input().ApplyInputLocks();
    bar_.FocusDrawing();
    return;
  }
  // A digit typed into a locked box must unlock it here, because OnChar swallows number characters
  // while the lock stands.
  bool edits = key == TEV_VK_BACK || key == TEV_VK_INSERT || key == TEV_VK_DELETE || IsDigitKey(key);
  if (edits && *lock_) {
    *lock_ = false;
    Repaint();
  }
}

// Command letters work in either case and never reach the edit box, so they leave no text in it.
// Backspace arrives as a character too and has to be let through with the digits.
void CTevLockableEdit::OnChar(TevEditBox&, int character, const std::function<void()>& process) {
  int upper = character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
  if (upper == 'X' || upper == 'Y' || upper == 'L' || upper == 'A' || upper == 'G') {
    bar_.LetterCommand(upper);
    return;
  }
  bool number = character == TEV_VK_BACK || character == '-' || character == '.' || character == ',' ||
                IsDigitKey(character);
  if (number && !*lock_) process();  // anything else is swallowed
}

// -- the bar

CTevInputDialog::CTevInputDialog() {
  for (int box = 0; box < TEV_INPUT_BOXES; ++box) boxes_.push_back(std::make_unique<CTevLockableEdit>(*this, box));
  // The boxes must exist first, since Bind points every one of them at the placeholders.
  Bind(nullptr);
}

int CTevInputDialog::BoxId(int box) { return kBoxIds[box]; }

void CTevInputDialog::Create(TevDialogWindow& window, const std::string& menuFile) {
  window_ = &window;
  menuFile_ = menuFile;
  for (int box = 0; box < TEV_INPUT_BOXES; ++box) window.SetItemKeyFilter(kBoxIds[box], boxes_[box].get());
  BuildMenus();
  Refresh();
}

// The window was given plain pointers to the boxes as its key filters; they are withdrawn before
// the window is forgotten.
void CTevInputDialog::Detach() {
  if (window_)
    for (int id : kBoxIds) window_->SetItemKeyFilter(id, nullptr);
  window_ = nullptr;
}

TevInputLocks& CTevInputDialog::Locks() { return active_ ? active_->Input().InputLocks() : placeholders_; }

void CTevInputDialog::Bind(CTevGraphWindow* window) {
  // Set before Locks() is asked, because that picks the window's locks or the placeholders by
  // active_. The boxes keep pointers into those locks, so the bar must be bound elsewhere before
  // the drawing window goes.
  active_ = window;
  TevInputLocks& locks = Locks();
  for (int box = 0; box < TEV_INPUT_BOXES; ++box) boxes_[box]->Bind(&locks.locked[box], &locks.value[box]);
  // Without a drawing the readouts would tell of one that is gone: the
  // boxes are empty, as before the first window opened.
  if (!window && window_)
    for (int id : kBoxIds) window_->SetItemText(id, "");
  Refresh();
}

void CTevInputDialog::FocusDrawing() {
  typing_ = false;
  if (active_ && active_->Host()) active_->Host()->SetFocus();
}

void CTevInputDialog::ToggleLocalX() {
  if (!active_) return;
  active_->Input().InputLocks().localX = !active_->Input().InputLocks().localX;
  Refresh();
  FocusDrawing();
}

void CTevInputDialog::ToggleLocalY() {
  if (!active_) return;
  active_->Input().InputLocks().localY = !active_->Input().InputLocks().localY;
  Refresh();
  FocusDrawing();
}

bool CTevInputDialog::OnCommand(int command) {
  if (command == TEV_CMD_LOCAL_X) ToggleLocalX();
  else if (command == TEV_CMD_LOCAL_Y) ToggleLocalY();
  else if (command == TEV_CMD_USER_MENU) ShowSpecialMenu();
  else return false;
  return true;
}

void CTevInputDialog::LetterCommand(int letter) {
  TevInputLocks& locks = Locks();
  if (letter == 'G') {
    // Both switches take the opposite of local X, whatever local Y was: X off and Y on gives both
    // on, X on and Y off gives both off.
    bool on = !locks.localX;
    locks.localX = locks.localY = on;
    Refresh();
    return;
  }
  int box = letter == 'X' ? TEV_INPUT_X : letter == 'Y' ? TEV_INPUT_Y : letter == 'L' ? TEV_INPUT_L : TEV_INPUT_A;
  // With the maximum locked, the letter of an unlocked box does nothing, while a locked box can
  // still be reached to unlock it.
  if (locks.LockedCount() >= TEV_MAX_INPUT_LOCKS && !locks.locked[box]) return;
  FocusBox(box, true);
}

void CTevInputDialog::ShowSpecialMenu() {
  if (!window_) return;
  TevRect button = window_->ItemRect(TEV_CMD_USER_MENU);
  int command = TevTrackPopupMenu(ShownMenu(), button.right, button.top);
  if (command == TEV_CMD_CUSTOMISE_USER_MENU) CustomiseMenu();
  else if (command && commandSink_) commandSink_(command);
  FocusDrawing();
}

std::vector<TevMenuItem> CTevInputDialog::ShownMenu() const {
  // The customisation is always at hand, so a user without a menu file
  // can make one from the button.
  std::vector<TevMenuItem> items = userMenu_;
  if (!items.empty()) {
    TevMenuItem line;
    line.separator = true;
    items.push_back(line);
  }
  TevMenuItem customise;
  TevLoadStringId(customise.text, TEV_STR_CUSTOMISE_USER_MENU);
  customise.command = TEV_CMD_CUSTOMISE_USER_MENU;
  items.push_back(customise);
  return items;
}

void CTevInputDialog::CustomiseMenu() {
  CTevInputMenuDialog dialog(TevUI().MainWindow(), TEV_CUSTOM_KIND_MENU);
  // Only OK reads the file again; after any other result the menu built earlier stays.
  if (dialog.RunModal() == TEV_IDOK) BuildMenus();
}

void CTevInputDialog::BuildMenus() { userMenu_ = menuFile_.empty() ? std::vector<TevMenuItem>{} : TevUserMenuItems(menuFile_); }

void CTevInputDialog::ShowReadout(int box, double value) {
  if (box >= 0 && box < TEV_INPUT_BOXES) boxes_[box]->SetDouble(value);
}

void CTevInputDialog::FocusBox(int box, bool blank) {
  // Also guards the index, as callers outside the bar pass it. A refused entry comes here with
  // blank false, so the typed text stays to be mended.
  if (!window_ || box < 0 || box >= TEV_INPUT_BOXES) return;
  window_->FocusItem(kBoxIds[box]);
  if (blank) boxes_[box]->Clear();
  typing_ = true;
}

void CTevInputDialog::Refresh() {
  // Nothing is lost without a window: the state lives in the locks, and Create refreshes once it
  // has one.
  if (!window_) return;
  for (auto& box : boxes_) box->Repaint();
  const TevInputLocks& locks = Locks();
  window_->SetCheck(TEV_CMD_LOCAL_X, locks.localX ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window_->SetCheck(TEV_CMD_LOCAL_Y, locks.localY ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}
