#pragma once
// A dialog window without a screen: the controls of a template kept in
// memory with the behaviour the program relies on (texts, checks, lists,
// scroll positions, enabling, geometry). Used when no desktop is there and
// by tests, which set controls by id and click buttons.
#include <map>
#include <memory>

#include "platform/dialog_window.h"
#include "platform/resource_script.h"

class TevMemoryDialogWindow final : public TevDialogWindow {
 public:
  TevMemoryDialogWindow(const TevDialogTemplate& dialog, TevDialogHandler& handler);

  // Runs the handler's initialisation, as showing the dialog does.
  void Initialise() { handler_.OnInitDialog(*this); }

  int TemplateId() const override { return templateId_; }
  bool HasItem(int id) const override { return items_.count(id) != 0; }
  std::string ItemText(int id) const override;
  void SetItemText(int id, const std::string& text) override;
  void LimitText(int id, int maxChars) override;
  int CheckState(int id) const override;
  void SetCheck(int id, int state) override;
  bool IsItemEnabled(int id) const override;
  void EnableItem(int id, bool enable) override;
  bool IsItemVisible(int id) const override;
  void ShowItem(int id, bool show) override;
  void FocusItem(int id) override { focus_ = id; }
  TevListBox* ListBox(int id) override;
  TevComboBox* ComboBox(int id) override;
  TevTableControl* Table(int id) override;
  int ScrollPos(int id) const override;
  void SetScrollPos(int id, int pos) override;
  void ScrollRange(int id, int* minimum, int* maximum) const override;
  void SetScrollRange(int id, int minimum, int maximum) override;
  TevRect WindowRect() const override { return rect_; }
  TevRect ItemRect(int id) const override;
  void MoveWindow(const TevRect& rect) override;
  TevRect ScreenRect() const override { return {0, 0, 1280, 1024}; }
  void SetTitle(const std::string& title) override { title_ = title; }
  void EndDialog(int result) override;
  bool Ended() const override { return ended_; }
  int Result() const override { return result_; }
  void ClickItem(int id) override;
  void SetButtonPictures(int id, int released, int pressed) override;
  TevWindowHandle Handle() const override { return nullptr; }
  void SetItemDrawer(int id, TevOwnerDraw* drawer) override;
  void RedrawItem(int id) override;
  void SetItemKeyFilter(int id, TevEditKeyFilter* filter) override;
  void SetItemBackground(int id, bool own, TevColor color) override;
  void MoveItem(int id, const TevRect& rect) override;
  void EnableWindow(bool enable) override { windowEnabled_ = enable; }
  bool IsWindowEnabled() const override { return windowEnabled_; }
  void MinimizeWindow(bool minimize) override { windowMinimized_ = minimize; }
  bool IsWindowMinimized() const override { return windowMinimized_; }
  void FocusWindow() override { ++windowFocused_; }
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override { timers_.erase(id); }

  const std::string& Title() const { return title_; }
  // The pictures a button shows, released and pressed; {0, 0} for none.
  std::pair<int, int> ButtonPictures(int id) const;
  int FocusedItem() const { return focus_; }
  // Types a text into an edit box as a user would: within its limit, and
  // the handler hears of the change.
  void TypeText(int id, const std::string& text);
  // Keys into a focused edit box as a user presses them: each character
  // of text is a key press and the character it types (through the box's
  // key filter, if any); the caret and selection move as in a real box.
  void TypeKeys(int id, const std::string& text);
  // One key without a character (Delete, Enter, Insert) or backspace.
  void PressEditKey(int id, int virtualKey);
  void SetSelection(int id, int start, int end);
  void GetSelection(int id, int* start, int* end) const;
  // The background a box was given; {false, 0} for the window colour.
  std::pair<bool, TevColor> ItemBackground(int id) const;
  // Selects a list or combo entry as a user would.
  void SelectItem(int id, int index);

  // The mouse on an owner-drawn control, as a user would use it: points in
  // the control's client pixels. A release inside after a press on the
  // control is a click of it.
  void MouseDown(int id, int x, int y, bool shift = false);
  void MouseUp(int id, int x, int y, bool shift = false);
  void DoubleClick(int id, int x, int y, bool shift = false);
  void RightDown(int id, int x, int y);
  void MouseMove(int id, int x, int y, bool shift = false);
  // The cursor the control's drawer shows over it (0: its own).
  int ItemCursor(int id) const;
  // A press and a release at one point.
  void ClickAt(int id, int x, int y, bool shift = false);
  // A press of the left or right button on the dialog's face.
  void ClickFace(bool right) { handler_.OnFaceClick(*this, right); }
  // Enter and Escape: OK and Cancel (Enter does nothing while OK is disabled).
  void PressKey(int virtualKey);
  // Paints an owner-drawn control through its drawer on the canvas; false
  // when the control has no drawer.
  bool PaintItem(int id, TevCanvas& canvas) const;
  bool ItemHeldDown(int id) const;
  // Times a control was painted again at once, and the dialog was focused.
  int Redraws(int id) const;
  int WindowFocused() const { return windowFocused_; }
  // Timers do not run by themselves here: a test ticks them by hand.
  // The period of a running timer, 0 for none.
  int TimerPeriod(int id) const;
  // One tick of every running timer, in the order of their ids, as the
  // time of one period passing would give.
  void TickTimers();

 private:
  struct Item {
    std::string className;
    unsigned style = 0;
    std::string text;
    int check = TEV_BST_UNCHECKED;
    bool enabled = true;
    bool visible = true;
    int limit = 0;
    int scrollPos = 0, scrollMin = 0, scrollMax = 100;
    TevRect rect;  // relative to the dialog's client area
    std::pair<int, int> pictures{0, 0};
    TevOwnerDraw* drawer = nullptr;
    bool down = false;
    int redraws = 0;
    TevEditKeyFilter* keyFilter = nullptr;
    int selStart = 0, selEnd = 0;
    std::pair<bool, TevColor> background{false, 0};
    std::unique_ptr<TevListBox> list;
    std::unique_ptr<TevComboBox> combo;
    std::unique_ptr<TevMemoryTableControl> table;
  };
  Item* Find(int id);
  const Item* Find(int id) const;
  void EditKey(int id, int key, int character);

  TevDialogHandler& handler_;
  int templateId_;
  std::string title_;
  TevRect rect_;
  std::map<int, Item> items_;
  int focus_ = 0;
  bool ended_ = false;
  int result_ = 0;
  bool windowEnabled_ = true;
  bool windowMinimized_ = false;
  int windowFocused_ = 0;
  std::map<int, int> timers_;  // id to period
};
