#pragma once
// The frame, its child windows and the splash window without a screen:
// what the shell sets is kept and can be read back, closing asks the
// handler, and the child area activates the next child when the active one
// closes, as the desktop's does. Used by tests, which act as the user
// (commands, ticks, clicks, close requests) through the same operations.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/frame_window.h"
#include "platform/memory_dialog_window.h"

class TevMemoryFrameWindow;

class TevMemoryChildWindow final : public TevChildWindow {
 public:
  TevMemoryChildWindow(TevMemoryFrameWindow& frame, TevChildHandler& handler,
                       const std::string& title, bool maximised);
  ~TevMemoryChildWindow() override;

  void SetTitle(const std::string& title) override { title_ = title; }
  std::string Title() const override { return title_; }
  void Close() override;
  bool IsOpen() const override { return open_; }
  void Activate() override;
  bool IsMaximized() const override { return maximised_; }
  void SetFixedClientSize(int width, int height) override;
  void PlaceInCorner(int clientWidth, int clientHeight, bool inFront) override;
  // The client size and the front place PlaceInCorner gave (0 x 0 before).
  int PlacedWidth() const { return placedWidth_; }
  int PlacedHeight() const { return placedHeight_; }
  bool InFront() const { return inFront_; }
  TevRect MaximumRect() const override;
  void Focus() override { ++focusCount_; }
  TevWindowHandle Handle() const override { return nullptr; }

  TevChildHandler& Handler() const { return handler_; }
  int FocusCount() const { return focusCount_; }
  // The frame a child window has around its client area.
  static constexpr int kFrameWidth = 8, kFrameHeight = 30;

 private:
  friend class TevMemoryFrameWindow;
  TevMemoryFrameWindow* frame_;
  TevChildHandler& handler_;
  std::string title_;
  bool open_ = true;
  bool maximised_;
  int fixedWidth_ = 0, fixedHeight_ = 0;
  int placedWidth_ = 0, placedHeight_ = 0;
  bool inFront_ = false;
  int focusCount_ = 0;
};

class TevMemoryFrameWindow final : public TevFrameWindow {
 public:
  explicit TevMemoryFrameWindow(TevFrameHandler& handler) : handler_(handler) {}
  ~TevMemoryFrameWindow() override;

  void SetMenu(const TevMenu& menu, const TevAcceleratorTable* keys) override;
  bool HasCommand(int command) const override { return commands_.count(command) != 0; }
  void CreateBar(const TevBarSpec& spec) override;
  void SetBarBitmap(int bar, int bitmap, int buttonWidth, int buttonHeight, int imageWidth,
                    int imageHeight) override;
  void SetBarButtons(int bar, const std::vector<TEV_GADGET>& entries) override;
  std::vector<TEV_GADGET> BarButtons(int bar) const override;
  void AddBarControl(int bar, const TevBarControl& control) override;
  void SetBarControlText(int id, const std::string& text) override;
  std::string BarControlText(int id) const override;
  void ClearBarControls(int bar) override;
  void ShowBar(int bar, bool show) override;
  bool IsBarVisible(int bar) const override;
  void DockBar(int bar, int side, bool newRow) override;
  void FloatBar(int bar, int x, int y) override;
  bool IsBarFloating(int bar) const override;
  TevDialogWindow* SetBarDialog(int bar, const TevDialogTemplate& dialog,
                                TevDialogHandler& handler) override;
  void CreatePane(int bar, int index, int paneId) override;
  void SetPaneText(int paneId, const std::string& text) override;
  std::string PaneText(int paneId) const override;
  bool SaveBarLayout(const std::string& profile, const std::string& section) override;
  bool RestoreBarLayout(const std::string& profile, const std::string& section) override;
  void SetTitle(const std::string& title) override { title_ = title; }
  std::string Title() const override { return title_; }
  void Show(int showCommand) override { showCommand_ = showCommand; }
  void UpdateCommandStates() override;
  TevCommandState ShownState(int command) const override;
  void TriggerCommand(int command) override;
  void StartTimer(int milliseconds) override { timerPeriod_ = milliseconds; }
  void StopTimer() override { timerPeriod_ = 0; }
  bool TimerRunning() const override { return timerPeriod_ > 0; }
  std::unique_ptr<TevChildWindow> CreateChild(TevChildHandler& handler, const std::string& title,
                                              bool maximised) override;
  TevChildHandler* ActiveChild() const override;
  void ActivateNextChild() override;
  void ArrangeChildren(int how) override { arranged_.push_back(how); }
  void DrawScreenText(const std::string& text, int height) override;
  TevRect ScreenRect() const override { return {0, 0, 1280, 1024}; }
  void Close() override;
  bool IsOpen() const override { return open_; }
  TevWindowHandle Handle() const override { return nullptr; }

  // What tests read back.
  struct Bar {
    TevBarSpec spec;
    int bitmap = 0;
    int buttonWidth = 0, buttonHeight = 0, imageWidth = 0, imageHeight = 0;
    std::vector<TEV_GADGET> entries;
    std::vector<TevBarControl> controls;  // placed by modes, in their order
    bool visible = true;
    bool floating = false;
    int side = TEV_DOCK_NONE;
    int row = 0;
    int x = 0, y = 0;
    std::map<int, int> panes;  // entry index -> pane id
    std::unique_ptr<TevMemoryDialogWindow> dialog;
  };
  const Bar* FindBar(int bar) const;
  // Bars in the order they were created.
  const std::vector<int>& BarOrder() const { return barOrder_; }
  // The control of that id on any bar, or null.
  const TevBarControl* FindBarControl(int id) const;
  // The user types or picks a text in a combo box of a bar.
  void ChooseInBarCombo(int id, const std::string& text);
  int ShowCommand() const { return showCommand_; }
  int TimerPeriod() const { return timerPeriod_; }
  const std::vector<int>& Arranged() const { return arranged_; }
  const std::vector<std::pair<std::string, int>>& ScreenTexts() const { return screenTexts_; }
  // Children in the order they were made, closed ones left out.
  const std::vector<TevMemoryChildWindow*>& Children() const { return children_; }
  // The user presses or lets go Shift or Ctrl.
  void PressModifier(int virtualKey, bool down) { handler_.OnModifierKey(virtualKey, down); }
  // The user clicks a bar with the right mouse button.
  void RightClickBar(int bar) { handler_.OnBarRightClick(bar); }

 private:
  friend class TevMemoryChildWindow;
  Bar* Find(int bar);
  void ChildClosed(TevMemoryChildWindow* child);
  void ChildActivated(TevMemoryChildWindow* child);
  void AddCommands(const std::vector<TevMenuItem>& items);

  TevFrameHandler& handler_;
  std::set<int> commands_;
  std::map<int, TevCommandState> shown_;
  std::map<int, Bar> bars_;
  std::vector<int> barOrder_;
  std::map<int, std::string> panes_;
  std::string title_;
  int showCommand_ = -1;
  int timerPeriod_ = 0;
  std::vector<TevMemoryChildWindow*> children_;
  TevMemoryChildWindow* active_ = nullptr;
  std::vector<int> arranged_;
  std::vector<std::pair<std::string, int>> screenTexts_;
  bool open_ = true;
};

class TevMemorySplashWindow final : public TevSplashWindow {
 public:
  TevMemorySplashWindow(TevSplashHandler& handler, int width, int height)
      : handler_(handler), pictureWidth_(width), pictureHeight_(height) {}

  int PictureWidth() const override { return pictureWidth_; }
  int PictureHeight() const override { return pictureHeight_; }
  void Create(const TevRect& rect) override { rect_ = rect, open_ = true; }
  void Move(int x, int y) override;
  TevRect WindowRect() const override { return rect_; }
  TevRect ScreenRect() const override { return {0, 0, 1280, 1024}; }
  void StartTimer(int milliseconds) override { timerPeriod_ = milliseconds; }
  void StopTimer() override { timerPeriod_ = 0; }
  void CaptureMouse() override { captured_ = true; }
  void ReleaseMouse() override { captured_ = false; }
  void Close() override;
  bool IsOpen() const override { return open_; }

  int TimerPeriod() const { return timerPeriod_; }
  bool Captured() const { return captured_; }
  // The user clicks anywhere while the window holds the mouse.
  void Click() { if (open_) handler_.OnLButtonDown(); }

 private:
  TevSplashHandler& handler_;
  int pictureWidth_, pictureHeight_;
  TevRect rect_;
  bool open_ = false;
  bool captured_ = false;
  int timerPeriod_ = 0;
};

class TevMemoryWindowFactory final : public TevWindowFactory {
 public:
  std::unique_ptr<TevFrameWindow> CreateFrame(TevFrameHandler& handler) override;
  std::unique_ptr<TevSplashWindow> CreateSplash(TevSplashHandler& handler, int picture) override;

  // The windows made last (they live as long as their owners keep them).
  TevMemoryFrameWindow* Frame() const { return frame_; }
  TevMemorySplashWindow* Splash() const { return splash_; }
  // The picture size splash windows get; 0 x 0 acts as a missing picture.
  void SetSplashPictureSize(int width, int height) { splashWidth_ = width, splashHeight_ = height; }
  // Makes the next frame fail to be made.
  void FailNextFrame() { failFrame_ = true; }

 private:
  TevMemoryFrameWindow* frame_ = nullptr;
  TevMemorySplashWindow* splash_ = nullptr;
  int splashWidth_ = 480, splashHeight_ = 300;
  bool failFrame_ = false;
};
