/*
 * Keeps the controls of a dialog template in memory and plays the part of the desktop for them.
 * The constructor makes one Item per control id, and the later calls find it there through Find,
 * so an unknown id is ignored or reads as a default. Calls made by the program, such as
 * SetItemText or SetCheck, change the state without telling the handler. Calls that act for a
 * user, such as ClickItem, TypeText or SelectItem, change the state first and then call the
 * handler, which can read the new state. Keys for an edit box run through EditKey, where a key
 * filter may step in and reaches the text through MemoryEditBox.
 */
#include "platform/memory_dialog_window.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/key_state.h"

namespace {

// Positions in edit texts count characters, not bytes.
int CharCount(const std::string& text) {
  // Counts the bytes that do not have the form 10xxxxxx, since those continue a UTF-8 character:
  // the bytes 61 C3 A9 give 2.
  int count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// The byte offset where character number chars begins, or the size of the text when it has fewer.
// In "aéb" (4 bytes) character 2 begins at byte 3, and 3 gives 4, the end.
size_t CharOffset(const std::string& text, int chars) {
  if (chars <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen == chars) return i;
    ++seen;
  }
  return text.size();
}

}  // namespace

namespace {

constexpr unsigned kVisible = 0x10000000;   // WS_VISIBLE
constexpr unsigned kDisabled = 0x08000000;  // WS_DISABLED
constexpr unsigned kListSort = 0x0002;      // LBS_SORT
constexpr unsigned kComboSort = 0x0100;     // CBS_SORT
constexpr unsigned kComboTypeMask = 0x0003; // CBS_SIMPLE 1, CBS_DROPDOWN 2, CBS_DROPDOWNLIST 3
// This value has both type bits set, so the type must be compared as a whole; a test of single
// bits would also match the other two types.
constexpr unsigned kComboDropDownList = 0x0003;
constexpr unsigned kButtonTypeMask = 0x000F;
constexpr unsigned kAutoCheckBox = 0x0003, kAuto3State = 0x0006, kAutoRadio = 0x0009;

// UTF-8 characters of text, at most maxChars of them (0: all).
std::string Limited(const std::string& text, int maxChars) {
  if (maxChars <= 0) return text;
  int chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // Cuts only where a character begins, so no UTF-8 sequence is split: "aéb" limited to 2 stops
    // at byte 3 and gives "aé".
    if (chars++ == maxChars) return text.substr(0, i);
  }
  return text;
}

}  // namespace

TevMemoryDialogWindow::TevMemoryDialogWindow(const TevDialogTemplate& dialog,
                                             TevDialogHandler& handler)
    : handler_(handler), templateId_(dialog.id), title_(dialog.caption),
      rect_(TevDialogRect(dialog.x, dialog.y, dialog.cx, dialog.cy)) {
  for (const TevDialogControl& control : dialog.controls) {
    // When an id occurs twice, the first control keeps it and the later one is left out.
    if (control.id == -1 || items_.count(control.id)) continue;  // statics without an id
    Item& item = items_[control.id];
    item.className = control.className;
    item.style = control.style;
    item.text = control.text;
    // The style bits replace the defaults of Item: a control without the visible bit starts
    // hidden, and the mouse calls then pass it by until ShowItem shows it.
    item.visible = (control.style & kVisible) != 0;
    item.enabled = (control.style & kDisabled) == 0;
    item.rect = TevDialogRect(control.x, control.y, control.cx, control.cy);
    // At most one of list, combo and table is made. The others stay null, and that null is what
    // ListBox, ComboBox and Table return for a control of another class.
    if (control.className == "ListBox") {
      item.list = std::make_unique<TevStringListBox>((control.style & kListSort) != 0);
    } else if (control.className == "ComboBox") {
      bool editable = (control.style & kComboTypeMask) != kComboDropDownList;
      item.combo = std::make_unique<TevStringComboBox>((control.style & kComboSort) != 0, editable);
    } else if (control.className == "HGrid") {
      item.table = std::make_unique<TevMemoryTableControl>(control.text);
    }
  }
}

// Items are added only in the constructor and never removed, and a std::map does not move its
// entries, so the pointer holds as long as the window, even across handler calls.
TevMemoryDialogWindow::Item* TevMemoryDialogWindow::Find(int id) {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : &it->second;
}

const TevMemoryDialogWindow::Item* TevMemoryDialogWindow::Find(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : &it->second;
}

std::string TevMemoryDialogWindow::ItemText(int id) const {
  const Item* item = Find(id);
  if (!item) return std::string();
  // A combo box keeps its own text; item->text is not updated for it after construction.
  if (item->combo) return item->combo->GetWindowText();
  return item->text;
}

// Neither applies the limit nor reports a change; TypeText does both.
void TevMemoryDialogWindow::SetItemText(int id, const std::string& text) {
  Item* item = Find(id);
  if (!item) return;
  if (item->combo) item->combo->SetWindowText(text);
  else item->text = text;
  item->selStart = item->selEnd = CharCount(item->text);  // the caret after the text, as on the desktop
}

// Only stores the limit for later typing. Text already in the box is not shortened, and 0 means no
// limit.
void TevMemoryDialogWindow::LimitText(int id, int maxChars) {
  if (Item* item = Find(id)) item->limit = maxChars;
}

int TevMemoryDialogWindow::CheckState(int id) const {
  const Item* item = Find(id);
  return item ? item->check : TEV_BST_UNCHECKED;
}

void TevMemoryDialogWindow::SetCheck(int id, int state) {
  if (Item* item = Find(id)) item->check = state;
}

bool TevMemoryDialogWindow::IsItemEnabled(int id) const {
  const Item* item = Find(id);
  return item && item->enabled;
}

void TevMemoryDialogWindow::EnableItem(int id, bool enable) {
  if (Item* item = Find(id)) item->enabled = enable;
}

bool TevMemoryDialogWindow::IsItemVisible(int id) const {
  const Item* item = Find(id);
  return item && item->visible;
}

void TevMemoryDialogWindow::ShowItem(int id, bool show) {
  if (Item* item = Find(id)) item->visible = show;
}

TevListBox* TevMemoryDialogWindow::ListBox(int id) {
  Item* item = Find(id);
  return item ? item->list.get() : nullptr;
}

TevTableControl* TevMemoryDialogWindow::Table(int id) {
  Item* item = Find(id);
  return item ? item->table.get() : nullptr;
}

TevComboBox* TevMemoryDialogWindow::ComboBox(int id) {
  Item* item = Find(id);
  return item ? item->combo.get() : nullptr;
}

int TevMemoryDialogWindow::ScrollPos(int id) const {
  const Item* item = Find(id);
  return item ? item->scrollPos : 0;
}

void TevMemoryDialogWindow::SetScrollPos(int id, int pos) {
  // std::clamp needs a minimum no greater than the maximum, which SetScrollRange ensures.
  if (Item* item = Find(id)) item->scrollPos = std::clamp(pos, item->scrollMin, item->scrollMax);
}

void TevMemoryDialogWindow::ScrollRange(int id, int* minimum, int* maximum) const {
  const Item* item = Find(id);
  *minimum = item ? item->scrollMin : 0;
  *maximum = item ? item->scrollMax : 0;
}

void TevMemoryDialogWindow::SetScrollRange(int id, int minimum, int maximum) {
  Item* item = Find(id);
  if (!item) return;
  item->scrollMin = minimum;
  // A maximum below the minimum is raised to it: the range (10, 5) becomes 10 to 10, and a
  // position of 50 is then pulled to 10.
  item->scrollMax = std::max(minimum, maximum);
  item->scrollPos = std::clamp(item->scrollPos, item->scrollMin, item->scrollMax);
}

TevRect TevMemoryDialogWindow::ItemRect(int id) const {
  const Item* item = Find(id);
  if (!item) return {};
  TevRect r = item->rect;
  // The stored rectangle is relative to the dialog's corner, so moving the dialog carries its
  // controls along: with the dialog at left 100, a control at 10 is reported at 110. MoveItem does
  // the reverse.
  return {r.left + rect_.left, r.top + rect_.top, r.right + rect_.left, r.bottom + rect_.top};
}

void TevMemoryDialogWindow::MoveWindow(const TevRect& rect) { rect_ = rect; }

void TevMemoryDialogWindow::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  // Clearing the timers here also ends a TickTimers round that is under way, as it checks each id
  // before its tick. SetTimer refuses new ones from now on.
  timers_.clear();
}

void TevMemoryDialogWindow::SetTimer(int id, int milliseconds) {
  if (ended_) return;
  // The period is at least 1 because TimerPeriod uses 0 for a timer that does not run. Setting a
  // running timer replaces its period.
  timers_[id] = std::max(milliseconds, 1);
}

int TevMemoryDialogWindow::TimerPeriod(int id) const {
  auto found = timers_.find(id);
  return found == timers_.end() ? 0 : found->second;
}

void TevMemoryDialogWindow::TickTimers() {
  // A tick may kill or set timers: take the ids first and skip those gone.
  std::vector<int> ids;
  // A timer first set during this round is not among the ids taken, so it waits for the next call.
  for (const auto& [id, period] : timers_) ids.push_back(id);
  for (int id : ids)
    if (timers_.count(id)) handler_.OnTimer(*this, id);
}

void TevMemoryDialogWindow::ClickItem(int id) {
  Item* item = Find(id);
  if (!item || !item->enabled) return;
  // Automatic buttons change their own check before the command is sent, so the handler reads the
  // new state. Other button types are only reported.
  if (item->className == "Button") {
    unsigned type = item->style & kButtonTypeMask;
    if (type == kAutoCheckBox) item->check = item->check ? TEV_BST_UNCHECKED : TEV_BST_CHECKED;
    // Steps through the three states in turn: 0, 1, 2 and back to 0.
    if (type == kAuto3State) item->check = (item->check + 1) % 3;
    if (type == kAutoRadio) item->check = TEV_BST_CHECKED;
  }
  handler_.OnCommand(*this, id, TEV_BN_CLICKED);
}

void TevMemoryDialogWindow::SetButtonPictures(int id, int released, int pressed) {
  if (Item* item = Find(id)) item->pictures = {released, pressed};
}

std::pair<int, int> TevMemoryDialogWindow::ButtonPictures(int id) const {
  const Item* item = Find(id);
  return item ? item->pictures : std::pair<int, int>{0, 0};
}

void TevMemoryDialogWindow::TypeText(int id, const std::string& text) {
  Item* item = Find(id);
  if (!item) return;
  // Replaces the whole text at once and goes past the key filter. The change is reported even when
  // the text is the same; TypeKeys works key by key instead.
  SetItemText(id, Limited(text, item->limit));
  handler_.OnCommand(*this, id, TEV_EN_CHANGE);
}

namespace {

// The edit box of a dialog in memory, for its key filter.
class MemoryEditBox final : public TevEditBox {
 public:
  // Made anew for each EditKey call and gone after it, so a filter must not keep a reference to
  // the box.
  MemoryEditBox(TevMemoryDialogWindow& window, int id) : window_(window), id_(id) {}
  std::string Text() const override { return window_.ItemText(id_); }
  void SetText(const std::string& text) override { window_.SetItemText(id_, text); }
  void GetSelection(int* start, int* end) const override { window_.GetSelection(id_, start, end); }
  void SetSelection(int start, int end) override { window_.SetSelection(id_, start, end); }

 private:
  TevMemoryDialogWindow& window_;
  int id_;
};

}  // namespace

void TevMemoryDialogWindow::SetItemKeyFilter(int id, TevEditKeyFilter* filter) {
  // The filter is not owned: it has to live as long as it is set here. Null removes it.
  if (Item* item = Find(id)) item->keyFilter = filter;
}

void TevMemoryDialogWindow::SetItemBackground(int id, bool own, TevColor color) {
  if (Item* item = Find(id)) item->background = {own, own ? color : 0};
}

std::pair<bool, TevColor> TevMemoryDialogWindow::ItemBackground(int id) const {
  const Item* item = Find(id);
  return item ? item->background : std::pair<bool, TevColor>{false, 0};
}

void TevMemoryDialogWindow::SetSelection(int id, int start, int end) {
  Item* item = Find(id);
  if (!item) return;
  int length = CharCount(item->text);
  // The ends may come in either order and beyond the text: in "abc", 5 and 1 select from 1 to 3.
  item->selStart = std::clamp(std::min(start, end), 0, length);
  item->selEnd = std::clamp(std::max(start, end), 0, length);
}

void TevMemoryDialogWindow::GetSelection(int id, int* start, int* end) const {
  const Item* item = Find(id);
  *start = item ? item->selStart : 0;
  *end = item ? item->selEnd : 0;
}

// A key (and the character it types, 0 for none) in an edit box: what a
// single-line edit does with it, through the box's filter.
void TevMemoryDialogWindow::EditKey(int id, int key, int character) {
  // A key takes two steps, as on the desktop: the key press, then the character it types. With a
  // filter set, each step is handed over with a function that does the normal work, and nothing is
  // edited unless the filter calls it. Holding back the key press does not hold back the
  // character.
  Item* item = Find(id);
  if (!item) return;
  focus_ = id;
  MemoryEditBox box(*this, id);
  // Replaces the selection by insert. With no selection, erase -1 takes the character before the
  // caret and 1 the one after it.
  auto edit = [this, id](int erase, const std::string& insert) {
    Item* it = Find(id);
    size_t from = CharOffset(it->text, it->selStart), to = CharOffset(it->text, it->selEnd);
    // Steps by characters, not bytes: with the caret at 2 in "aéb", backspace removes bytes 1 and
    // 2, the whole é.
    if (from == to && erase < 0 && from > 0) from = CharOffset(it->text, it->selStart - 1);
    if (from == to && erase > 0) to = CharOffset(it->text, it->selEnd + 1);
    // The selection is about to go, so it does not count against the limit. With a limit of 3,
    // "abc" takes another character when one is selected (3 - 1 = 2) and refuses it when none is.
    if (!insert.empty() && it->limit > 0 &&
        CharCount(it->text) - CharCount(it->text.substr(from, to - from)) >= it->limit)
      return;
    std::string before = it->text;
    it->text = before.substr(0, from) + insert + before.substr(to);
    it->selStart = it->selEnd = CharCount(before.substr(0, from) + insert);
    // An edit that leaves the text as it was, such as backspace at the start, is not reported.
    if (it->text != before) handler_.OnCommand(*this, id, TEV_EN_CHANGE);
  };
  std::function<void()> keyProcess = [&] {
    // Delete works on the key press because it types no character; backspace works on its
    // character below. Handling either in both steps would erase twice.
    if (key == TEV_VK_DELETE) edit(1, "");
  };
  if (item->keyFilter) item->keyFilter->OnKeyDown(box, key, keyProcess);
  else keyProcess();
  if (!character) return;
  std::function<void()> charProcess = [&] {
    if (character == TEV_VK_BACK) edit(-1, "");
    else if (character >= 32) edit(0, std::string(1, static_cast<char>(character)));
  };
  // The filter is looked up again because the key press may have run code that changed or removed
  // it.
  if (Item* again = Find(id); again && again->keyFilter) again->keyFilter->OnChar(box, character, charProcess);
  else charProcess();
}

void TevMemoryDialogWindow::TypeKeys(int id, const std::string& text) {
  for (char c : text) {
    // Letters give the code of their capital, so 'a' is key 65 with character 97. The full stop
    // and the minus need their own codes: their character values, 46 and 45, are the Windows key
    // codes of Delete and Insert.
    int key = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') key = c - 'a' + 'A';
    if (c == '.') key = 190;  // the full stop key
    if (c == '-') key = 189;
    EditKey(id, key, static_cast<unsigned char>(c));
  }
}

void TevMemoryDialogWindow::PressEditKey(int id, int virtualKey) {
  // Backspace is the one key here that also types a character; with 0, EditKey stops after the key
  // press.
  EditKey(id, virtualKey, virtualKey == TEV_VK_BACK ? TEV_VK_BACK : 0);
}

void TevMemoryDialogWindow::SelectItem(int id, int index) {
  TevListBox* box = ListBox(id);
  if (!box) box = ComboBox(id);
  if (!box) return;
  // The entry is selected before the handler is told, so it can read the new choice with
  // GetCurSel.
  box->SetCurSel(index);
  handler_.OnCommand(*this, id, TEV_LBN_SELCHANGE);
}

void TevMemoryDialogWindow::SetItemDrawer(int id, TevOwnerDraw* drawer) {
  if (Item* item = Find(id)) item->drawer = drawer;
}

void TevMemoryDialogWindow::RedrawItem(int id) {
  if (Item* item = Find(id)) ++item->redraws;
}

void TevMemoryDialogWindow::MoveItem(int id, const TevRect& rect) {
  if (Item* item = Find(id))
    item->rect = {rect.left - rect_.left, rect.top - rect_.top, rect.right - rect_.left,
                  rect.bottom - rect_.top};
}

void TevMemoryDialogWindow::MouseDown(int id, int x, int y, bool shift) {
  Item* item = Find(id);
  if (!item || !item->enabled || !item->visible) return;
  // Set before the drawer is called, so a painting done from there already shows the control held
  // down.
  item->down = true;
  if (item->drawer) item->drawer->OnLButtonDown(*this, {x, y, shift});
}

void TevMemoryDialogWindow::MouseUp(int id, int x, int y, bool shift) {
  Item* item = Find(id);
  if (!item || !item->enabled || !item->visible) return;
  // A click needs a press on this control first and a release inside it. The right and bottom
  // edges lie outside: a width of 20 takes x from 0 to 19.
  bool click = item->down && x >= 0 && y >= 0 && x < item->rect.Width() && y < item->rect.Height();
  item->down = false;
  // The command goes out before the drawer hears of the release, and with down already cleared.
  if (click) handler_.OnCommand(*this, id, TEV_BN_CLICKED);
  // The handler may have ended the dialog; the control is still there.
  if (TevOwnerDraw* drawer = item->drawer) drawer->OnLButtonUp(*this, {x, y, shift});
}

void TevMemoryDialogWindow::DoubleClick(int id, int x, int y, bool shift) {
  Item* item = Find(id);
  if (!item || !item->enabled || !item->visible) return;
  // The second press of a double click counts as a press, so the release after it makes another
  // click.
  item->down = true;
  if (item->drawer) item->drawer->OnLButtonDblClk(*this, {x, y, shift});
}

void TevMemoryDialogWindow::RightDown(int id, int x, int y) {
  Item* item = Find(id);
  if (!item || !item->enabled || !item->visible) return;
  // Leaves down alone, so a right press never leads to a click.
  if (item->drawer) item->drawer->OnRButtonDown(*this, {x, y, false});
}

void TevMemoryDialogWindow::MouseMove(int id, int x, int y, bool shift) {
  Item* item = Find(id);
  if (!item || !item->enabled || !item->visible) return;
  if (item->drawer) item->drawer->OnMouseMove(*this, {x, y, shift});
}

int TevMemoryDialogWindow::ItemCursor(int id) const {
  const Item* item = Find(id);
  return item && item->drawer ? item->drawer->CursorShape() : 0;
}

void TevMemoryDialogWindow::ClickAt(int id, int x, int y, bool shift) {
  MouseDown(id, x, y, shift);
  MouseUp(id, x, y, shift);
}

void TevMemoryDialogWindow::PressKey(int virtualKey) {
  if (virtualKey == TEV_VK_RETURN) {
    const Item* ok = Find(TEV_IDOK);
    // Only a disabled OK button holds Enter back; a dialog without one still gets the command.
    if (!ok || ok->enabled) handler_.OnCommand(*this, TEV_IDOK, TEV_BN_CLICKED);
  } else if (virtualKey == TEV_VK_ESCAPE) {
    handler_.OnCommand(*this, TEV_IDCANCEL, TEV_BN_CLICKED);
  }
}

bool TevMemoryDialogWindow::PaintItem(int id, TevCanvas& canvas) const {
  const Item* item = Find(id);
  if (!item || !item->drawer) return false;
  // The drawer works in the control's own pixels from 0, 0, wherever the control stands in the
  // dialog.
  item->drawer->DrawItem(canvas, {0, 0, item->rect.Width(), item->rect.Height()}, item->down,
                         focus_ == id);
  return true;
}

bool TevMemoryDialogWindow::ItemHeldDown(int id) const {
  const Item* item = Find(id);
  return item && item->down;
}

int TevMemoryDialogWindow::Redraws(int id) const {
  const Item* item = Find(id);
  return item ? item->redraws : 0;
}
