#pragma once
// The main frame on the desktop: a QMainWindow with a QMdiArea. Every
// command has one QAction, shared by the menus, the toolbars and the keys.
// Bars that may dock are QToolBars; the bars that only float are floating
// QDockWidgets. The handler hears of commands, the timer, idle time,
// closing, child activation and the Shift and Ctrl keys.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "platform/frame_window.h"

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QWidgetAction;
class TevQtDialogWindow;
class TevQtUserInterface;

class TevQtFrameWindow final : public QMainWindow, public TevFrameWindow {
 public:
  // With a user interface, the frame becomes its main window.
  TevQtFrameWindow(TevFrameHandler& handler, TevQtUserInterface* ui);
  ~TevQtFrameWindow() override;

  void SetMenu(const TevMenu& menu, const TevAcceleratorTable* keys) override;
  bool HasCommand(int command) const override { return actions_.count(command) != 0; }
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
  void SetTitle(const std::string& title) override;
  std::string Title() const override;
  void Show(int showCommand) override;
  void UpdateCommandStates() override;
  TevCommandState ShownState(int command) const override;
  void TriggerCommand(int command) override;
  void StartTimer(int milliseconds) override;
  void StopTimer() override { timer_.stop(); }
  bool TimerRunning() const override { return timer_.isActive(); }
  std::unique_ptr<TevChildWindow> CreateChild(TevChildHandler& handler, const std::string& title,
                                              bool maximised) override;
  TevChildHandler* ActiveChild() const override;
  void ActivateNextChild() override;
  void ArrangeChildren(int how) override;
  void DrawScreenText(const std::string& text, int height) override;
  TevRect ScreenRect() const override;
  void Close() override { close(); }
  bool IsOpen() const override { return open_; }
  TevWindowHandle Handle() const override;

  // For tests and the screenshot.
  QAction* Action(int command) const;
  QToolBar* ToolBar(int bar) const;
  QDockWidget* Dock(int bar) const;
  QMdiArea* ChildArea() const { return area_; }
  QLabel* Pane(int paneId) const;
  // The frame as it looks, with the bars that float over it drawn in.
  QImage Screenshot();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bar {
    TevBarSpec spec;
    QToolBar* toolbar = nullptr;  // the buttons; inside the dock for a floating bar
    QDockWidget* dock = nullptr;  // floating bars only
    int bitmap = 0;
    QSize buttonSize, imageSize;
    std::vector<TEV_GADGET> entries;
    std::vector<QAction*> ownActions;      // separators and buttons made for this bar
    std::map<int, QWidgetAction*> panes;   // entry index -> pane
    std::map<int, QWidgetAction*> controls;  // entry index -> a mode's control
  };
  Bar* Find(int bar);
  const Bar* Find(int bar) const;
  QAction* ActionFor(int command);
  void AddMenuItems(QWidget* menu, const std::vector<TevMenuItem>& items);
  // Asks the handler for one command's state and shows it on its action.
  void UpdateCommandState(int command, QAction* action);
  void Rebuild(Bar& bar);
  QAction* BarButton(Bar& bar, const TEV_GADGET& entry);
  void ChildActivated(QMdiSubWindow* window);
  // The top-level menu of the commands that arrange the child windows.
  QMenu* FindWindowMenu() const;
  // The open windows at the end of that menu, each item activating its own.
  void ListChildWindows();
  // A window that is not maximised opens at the size it last had, or the
  // area's.
  QSize NewChildSize(const QString& title) const;
  // The room of the child area for windows that are not maximised.
  QSize Room() const;
  // Moves a window that is not maximised wholly into the area, and makes
  // it smaller where it is larger.
  void KeepInArea(QMdiSubWindow* window);
  // Each window a title bar lower and to the right of the one behind it,
  // all of a size that fills the area.
  void CascadeChildren();
  // The floating bars' windows, mapped once the frame's is.
  void ShowFloatingBars();
  // Shows a floating bar and brings it to the front, its window mapped
  // again when it is not on the screen.
  void ShowFloatingBar(QDockWidget& dock);

  TevFrameHandler& handler_;
  TevQtUserInterface* ui_;
  QMdiArea* area_ = nullptr;
  std::map<int, QAction*> actions_;
  std::map<int, QString> menuTexts_;  // a command's own menu text
  std::map<int, TevCommandState> shown_;
  std::map<int, Bar> bars_;
  std::map<QMdiSubWindow*, TevChildHandler*> children_;
  std::map<QString, QSize> childSizes_;  // title -> the size that window last had
  QPointer<QMenu> windowMenu_;
  std::vector<QAction*> windowList_;     // the open windows' items in it
  // The child whose activation was passed on last; a plain pointer, cleared
  // when that child goes, since a guarded one would be read as a sub-window
  // while the child's destruction has already left a bare widget.
  QMdiSubWindow* notified_ = nullptr;
  std::map<int, QLabel*> panes_;
  std::map<int, std::string> paneTexts_;
 public:
  // A mode's control on a bar by its id, or null.
  QWidget* BarControl(int id) const;

 private:
  std::map<int, QWidget*> barControls_;  // id -> widget of a mode's control
  QPointer<QLabel> screenText_;
  QTimer timer_;
  bool open_ = true;
};
