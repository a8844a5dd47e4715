/*
 * Keeps a main window in memory, with its menu commands, bars, status panes and child windows, and
 * also provides the splash window and the factory that makes both windows. Menus, shortcut keys
 * and bar buttons put their commands into one set; UpdateCommandStates asks the handler about each
 * of them, and TriggerCommand runs only those in it. Child windows belong to whoever called
 * CreateChild, while the frame holds plain pointers to them. Each side therefore tells the other
 * when it goes: a child through ChildClosed, the frame by clearing the children's frame_.
 */
#include "platform/memory_frame_window.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// Children.

TevMemoryChildWindow::TevMemoryChildWindow(TevMemoryFrameWindow& frame, TevChildHandler& handler,
                                           const std::string& title, bool maximised)
    : frame_(&frame), handler_(handler), title_(title), maximised_(maximised) {}

TevMemoryChildWindow::~TevMemoryChildWindow() {
  // A child destroyed while open must leave the frame's list, or the frame would keep a pointer to
  // a dead window. The handler is not asked here; after Close, open_ is false and the frame is not
  // told twice.
  if (open_ && frame_) frame_->ChildClosed(this);
}

void TevMemoryChildWindow::Close() {
  // The handler may refuse, and the window then stays open and active.
  if (!open_ || !handler_.OnClose()) return;
  open_ = false;
  if (frame_) frame_->ChildClosed(this);
}

void TevMemoryChildWindow::Activate() {
  if (open_ && frame_) frame_->ChildActivated(this);
}

void TevMemoryChildWindow::SetFixedClientSize(int width, int height) {
  fixedWidth_ = width;
  fixedHeight_ = height;
}

void TevMemoryChildWindow::PlaceInCorner(int clientWidth, int clientHeight, bool inFront) {
  maximised_ = false;
  placedWidth_ = clientWidth;
  placedHeight_ = clientHeight;
  inFront_ = inFront;
}

TevRect TevMemoryChildWindow::MaximumRect() const {
  // Without a fixed size there is no maximum, which the empty rectangle stands for.
  if (fixedWidth_ <= 0 || fixedHeight_ <= 0) return {};
  return {0, 0, fixedWidth_ + kFrameWidth, fixedHeight_ + kFrameHeight};
}

// Frame.

TevMemoryFrameWindow::~TevMemoryFrameWindow() {
  // Children may outlive the frame; with frame_ null their later calls and destructors leave it
  // alone.
  for (TevMemoryChildWindow* child : children_) child->frame_ = nullptr;
}

void TevMemoryFrameWindow::AddCommands(const std::vector<TevMenuItem>& items) {
  for (const TevMenuItem& item : items) {
    // A popup adds the commands of its items at every depth, but not one of its own. Separators
    // and items with command 0 are left out.
    if (item.popup) AddCommands(item.items);
    else if (!item.separator && item.command) commands_.insert(item.command);
  }
}

void TevMemoryFrameWindow::SetMenu(const TevMenu& menu, const TevAcceleratorTable* keys) {
  AddCommands(menu.items);
  if (keys)
    for (const TevAccelerator& key : keys->entries) commands_.insert(key.command);
}

TevMemoryFrameWindow::Bar* TevMemoryFrameWindow::Find(int bar) {
  auto it = bars_.find(bar);
  return it == bars_.end() ? nullptr : &it->second;
}

const TevMemoryFrameWindow::Bar* TevMemoryFrameWindow::FindBar(int bar) const {
  auto it = bars_.find(bar);
  return it == bars_.end() ? nullptr : &it->second;
}

void TevMemoryFrameWindow::CreateBar(const TevBarSpec& spec) {
  // Creating a bar again keeps the first one and its state. It also keeps each id in barOrder_
  // once, so SaveBarLayout writes one line per bar.
  if (bars_.count(spec.id)) return;
  bars_[spec.id].spec = spec;
  barOrder_.push_back(spec.id);
}

void TevMemoryFrameWindow::SetBarBitmap(int bar, int bitmap, int buttonWidth, int buttonHeight,
                                        int imageWidth, int imageHeight) {
  if (Bar* b = Find(bar)) {
    b->bitmap = bitmap;
    b->buttonWidth = buttonWidth, b->buttonHeight = buttonHeight;
    b->imageWidth = imageWidth, b->imageHeight = imageHeight;
  }
}

void TevMemoryFrameWindow::SetBarButtons(int bar, const std::vector<TEV_GADGET>& entries) {
  Bar* b = Find(bar);
  if (!b) return;
  b->entries = entries;
  for (const TEV_GADGET& entry : entries)
    if (entry.style == TEV_GADGET_BUTTON) commands_.insert(entry.command);
  // Panes keep their place only while their entry is still a separator.
  std::erase_if(b->panes, [&](const auto& pane) {
    // The range is tested first because the entry is read right after: with 4 entries left, a pane
    // at index 5 goes without a look at entries[5].
    return pane.first >= static_cast<int>(entries.size()) ||
           entries[pane.first].style != TEV_GADGET_SEPARATOR;
  });
}

std::vector<TEV_GADGET> TevMemoryFrameWindow::BarButtons(int bar) const {
  const Bar* b = FindBar(bar);
  return b ? b->entries : std::vector<TEV_GADGET>{};
}

void TevMemoryFrameWindow::AddBarControl(int bar, const TevBarControl& control) {
  Bar* b = Find(bar);
  // A control stands in the place of a separator, so SetBarButtons has to come first. Its id must
  // be new across all bars, since FindBarControl searches them by id alone.
  int place = control.place;
  if (!b || place < 0 || place >= static_cast<int>(b->entries.size()) ||
      b->entries[place].style != TEV_GADGET_SEPARATOR || FindBarControl(control.id))
    return;
  b->controls.push_back(control);
}

const TevBarControl* TevMemoryFrameWindow::FindBarControl(int id) const {
  for (const auto& [number, bar] : bars_)
    for (const TevBarControl& control : bar.controls)
      if (control.id == id) return &control;
  return nullptr;
}

void TevMemoryFrameWindow::SetBarControlText(int id, const std::string& text) {
  if (auto* control = const_cast<TevBarControl*>(FindBarControl(id))) control->text = text;
}

std::string TevMemoryFrameWindow::BarControlText(int id) const {
  const TevBarControl* control = FindBarControl(id);
  return control ? control->text : std::string();
}

void TevMemoryFrameWindow::ChooseInBarCombo(int id, const std::string& text) {
  const TevBarControl* control = FindBarControl(id);
  if (!control || control->kind != TEV_BAR_CONTROL_COMBO) return;
  // The text is set before the command, so the handler reads the new choice. SetBarControlText by
  // itself sends no command.
  SetBarControlText(id, text);
  handler_.OnCommand(id);
}

void TevMemoryFrameWindow::ClearBarControls(int bar) {
  if (Bar* b = Find(bar)) b->controls.clear();
}

void TevMemoryFrameWindow::ShowBar(int bar, bool show) {
  if (Bar* b = Find(bar)) b->visible = show;
}

bool TevMemoryFrameWindow::IsBarVisible(int bar) const {
  const Bar* b = FindBar(bar);
  return b && b->visible;
}

void TevMemoryFrameWindow::DockBar(int bar, int side, bool newRow) {
  Bar* b = Find(bar);
  // allowedSides is a set of bits; a side outside it leaves the bar where it is.
  if (!b || !(b->spec.allowedSides & side)) return;
  int row = 0;
  for (const auto& [id, other] : bars_)
    if (id != bar && !other.floating && other.side == side) row = std::max(row, other.row);
  b->floating = false;
  b->side = side;
  // Joins the highest row in use on that side, or opens the next: with bars in rows 0 and 2 the
  // result is 2, or 3 for a new row. On an empty side it is 0 or 1.
  b->row = newRow ? row + 1 : row;
}

void TevMemoryFrameWindow::FloatBar(int bar, int x, int y) {
  if (Bar* b = Find(bar)) {
    b->floating = true;
    b->side = TEV_DOCK_NONE;
    b->x = x, b->y = y;
  }
}

bool TevMemoryFrameWindow::IsBarFloating(int bar) const {
  const Bar* b = FindBar(bar);
  return b && b->floating;
}

TevDialogWindow* TevMemoryFrameWindow::SetBarDialog(int bar, const TevDialogTemplate& dialog,
                                                    TevDialogHandler& handler) {
  Bar* b = Find(bar);
  if (!b) return nullptr;
  // The bar owns the dialog. Setting another destroys the earlier one, and the pointer returned
  // for it is then no longer valid.
  b->dialog = std::make_unique<TevMemoryDialogWindow>(dialog, handler);
  b->dialog->Initialise();
  return b->dialog.get();
}

void TevMemoryFrameWindow::CreatePane(int bar, int index, int paneId) {
  Bar* b = Find(bar);
  if (!b || index < 0 || index >= static_cast<int>(b->entries.size()) ||
      b->entries[index].style != TEV_GADGET_SEPARATOR)
    return;
  b->panes[index] = paneId;
  // Makes an empty text for a new pane and keeps that of a known one. SetPaneText ignores panes
  // that were not made here.
  panes_[paneId];
}

void TevMemoryFrameWindow::SetPaneText(int paneId, const std::string& text) {
  auto it = panes_.find(paneId);
  if (it != panes_.end()) it->second = text;
}

std::string TevMemoryFrameWindow::PaneText(int paneId) const {
  auto it = panes_.find(paneId);
  return it == panes_.end() ? std::string() : it->second;
}

// The profile holds one line per bar under "[section]":
// id visible floating side row x y
bool TevMemoryFrameWindow::SaveBarLayout(const std::string& profile, const std::string& section) {
  // Replaces the whole file, so the section header is its first line, where RestoreBarLayout
  // expects it.
  std::ofstream out(profile, std::ios::trunc);
  out << '[' << section << "]\n";
  for (int id : barOrder_) {
    const Bar& b = bars_.at(id);
    out << id << ' ' << b.visible << ' ' << b.floating << ' ' << b.side << ' ' << b.row << ' '
        << b.x << ' ' << b.y << '\n';
  }
  return static_cast<bool>(out);
}

bool TevMemoryFrameWindow::RestoreBarLayout(const std::string& profile,
                                            const std::string& section) {
  std::ifstream in(profile);
  std::string line;
  if (!std::getline(in, line) || line != '[' + section + ']') return false;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    int id = 0, side = 0, row = 0, x = 0, y = 0;
    bool visible = false, floating = false;
    // A broken line ends the restore with false, but bars from the lines before it keep what they
    // were given.
    if (!(fields >> id >> visible >> floating >> side >> row >> x >> y)) return false;
    Bar* b = Find(id);
    // Lines for bars that do not exist are passed over, so the bars have to be created before the
    // restore.
    if (!b) continue;
    // A bar goes back only to a place it may take.
    if (floating || (b->spec.allowedSides & side)) {
      // A floating bar was saved with the side TEV_DOCK_NONE, so it is let through without the
      // test of sides. A docked bar on a side it may not take keeps its present state, visibility
      // included.
      b->visible = visible, b->floating = floating;
      b->side = side, b->row = row, b->x = x, b->y = y;
    }
  }
  return true;
}

void TevMemoryFrameWindow::UpdateCommandStates() {
  // Takes a copy of the states: ShownState answers from it until the next update, while
  // TriggerCommand asks the handler afresh.
  for (int command : commands_) shown_[command] = handler_.CommandState(command);
}

TevCommandState TevMemoryFrameWindow::ShownState(int command) const {
  auto it = shown_.find(command);
  return it == shown_.end() ? TevCommandState{} : it->second;
}

void TevMemoryFrameWindow::TriggerCommand(int command) {
  // A disabled item or button cannot be chosen.
  if (!commands_.count(command) || !handler_.CommandState(command).enabled) return;
  handler_.OnCommand(command);
}

std::unique_ptr<TevChildWindow> TevMemoryFrameWindow::CreateChild(TevChildHandler& handler,
                                                                  const std::string& title,
                                                                  bool maximised) {
  auto child = std::make_unique<TevMemoryChildWindow>(*this, handler, title, maximised);
  children_.push_back(child.get());
  // Runs OnActivate and OnChildActivated before the caller has received the window, so those
  // handlers cannot yet rely on the caller's pointer to it.
  ChildActivated(child.get());
  return child;
}

TevChildHandler* TevMemoryFrameWindow::ActiveChild() const {
  return active_ ? &active_->Handler() : nullptr;
}

void TevMemoryFrameWindow::ChildActivated(TevMemoryChildWindow* child) {
  if (active_ == child) return;
  // Set before the handlers run, so ActiveChild already gives the new child to them. Activating
  // the active child again calls nobody.
  active_ = child;
  child->Handler().OnActivate();
  handler_.OnChildActivated(child->Handler());
}

void TevMemoryFrameWindow::ChildClosed(TevMemoryChildWindow* child) {
  std::erase(children_, child);
  if (active_ != child) return;
  // Cleared first, so the closed child is no longer active while the next one's handlers run. When
  // no child is left it stays null and no handler is called.
  active_ = nullptr;
  // The child area activates the window made last among those left.
  if (!children_.empty()) ChildActivated(children_.back());
}

void TevMemoryFrameWindow::ActivateNextChild() {
  if (children_.size() < 2 || !active_) return;
  auto it = std::find(children_.begin(), children_.end(), active_);
  ++it;
  // Goes round in the order the children were made: with A, B and C, the one after C is A.
  ChildActivated(it == children_.end() ? children_.front() : *it);
}

void TevMemoryFrameWindow::DrawScreenText(const std::string& text, int height) {
  screenTexts_.emplace_back(text, height);
}

void TevMemoryFrameWindow::Close() {
  // A window that is already closed does not ask its handler again.
  if (open_ && handler_.OnClose()) open_ = false;
}

// Splash.

void TevMemorySplashWindow::Move(int x, int y) {
  int w = rect_.Width(), h = rect_.Height();
  // Only the corner moves; the width and height stay as they were.
  rect_ = {x, y, x + w, y + h};
}

void TevMemorySplashWindow::Close() {
  if (open_ && handler_.OnClose()) open_ = false;
}

// Factory.

std::unique_ptr<TevFrameWindow> TevMemoryWindowFactory::CreateFrame(TevFrameHandler& handler) {
  // The failure is good for one call: the flag is cleared, and the next call makes a frame again.
  if (failFrame_) {
    failFrame_ = false;
    frame_ = nullptr;
    return nullptr;
  }
  auto frame = std::make_unique<TevMemoryFrameWindow>(handler);
  // Only a plain pointer to the latest frame; the caller owns it. The splash window below is kept
  // the same way.
  frame_ = frame.get();
  return frame;
}

std::unique_ptr<TevSplashWindow> TevMemoryWindowFactory::CreateSplash(TevSplashHandler& handler,
                                                                      int) {
  auto splash = std::make_unique<TevMemorySplashWindow>(handler, splashWidth_, splashHeight_);
  splash_ = splash.get();
  return splash;
}
