#include "platform/qt/qt_frame_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_child_window.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_virtual_keys.h"
#include "platform/resource_script.h"

namespace {

// The commands that arrange the child windows: the menu holding one of them
// lists the open windows at its end.
constexpr int kFirstWindowCommand = 57648;
constexpr int kLastWindowCommand = 57653;

Qt::ToolBarAreas AreasOf(int sides) {
  Qt::ToolBarAreas areas;
  if (sides & TEV_DOCK_TOP) areas |= Qt::TopToolBarArea;
  if (sides & TEV_DOCK_BOTTOM) areas |= Qt::BottomToolBarArea;
  if (sides & TEV_DOCK_LEFT) areas |= Qt::LeftToolBarArea;
  if (sides & TEV_DOCK_RIGHT) areas |= Qt::RightToolBarArea;
  return areas;
}

Qt::ToolBarArea AreaOf(int side) {
  switch (side) {
    case TEV_DOCK_BOTTOM: return Qt::BottomToolBarArea;
    case TEV_DOCK_LEFT: return Qt::LeftToolBarArea;
    case TEV_DOCK_RIGHT: return Qt::RightToolBarArea;
    default: return Qt::TopToolBarArea;
  }
}

// A tool tip is the resource text after its line break.
QString TipAfterBreak(const std::string& text) {
  size_t lineBreak = text.find('\n');
  QString tip = ToQt(lineBreak == std::string::npos ? text : text.substr(lineBreak + 1));
  return tip.trimmed();
}

// The tool tip of a command, from its string-table text.
QString ToolTipOf(int command) { return TipAfterBreak(TevRes().String(command)); }

// A gap between toolbar buttons, as wide as the separator asks; the narrow
// gaps that part groups of buttons have a faint rule in their middle.
class ToolbarGap final : public QWidget {
 public:
  ToolbarGap(int width, QToolBar* bar) : QWidget(bar), width_(width), bar_(bar) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QSize sizeHint() const override {
    bool vertical = bar_->orientation() == Qt::Vertical;
    return vertical ? QSize(1, width_) : QSize(width_, 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (width_ < 4 || width_ > 8) return;
    QPainter painter(this);
    QColor line = palette().color(QPalette::Mid);
    painter.setPen(line);
    if (bar_->orientation() == Qt::Vertical) {
      int y = height() / 2;
      painter.drawLine(3, y, width() - 4, y);
    } else {
      int x = width() / 2;
      painter.drawLine(x, 3, x, height() - 4);
    }
  }

 private:
  int width_;
  QToolBar* bar_;
};

// The prompt line and the entity pane: a sunken strip of text.
QLabel* MakePane(int width, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  label->setFixedWidth(width);
  label->setMinimumHeight(20);
  label->setTextFormat(Qt::PlainText);
  label->setContentsMargins(4, 0, 4, 0);
  return label;
}

// A label of a mode's bar that its drawer paints.
class BarGadget final : public QWidget {
 public:
  BarGadget(std::shared_ptr<TevOwnerDraw> drawer, QWidget* parent) : QWidget(parent), drawer_(std::move(drawer)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TevQtCanvas canvas(painter);
    if (drawer_) drawer_->DrawItem(canvas, {0, 0, width(), height()}, false, false);
  }

 private:
  std::shared_ptr<TevOwnerDraw> drawer_;
};

}  // namespace

TevQtFrameWindow::TevQtFrameWindow(TevFrameHandler& handler, TevQtUserInterface* ui)
    : handler_(handler), ui_(ui) {
  setObjectName("TevMainFrame");
  area_ = new QMdiArea(this);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setBackground(palette().color(QPalette::Dark));
  // Each window keeps the state it was given: a window shown or activated
  // beside maximised ones (a 3D picture at its own size) is not maximised
  // to match them, nor are they put back to their size for it.
  area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  setCentralWidget(area_);
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
  connect(area_, &QMdiArea::subWindowActivated, this,
          [this](QMdiSubWindow* window) { ChildActivated(window); });
  connect(&timer_, &QTimer::timeout, this, [this] { handler_.OnTimer(); });
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { if (open_) handler_.OnIdle(); });
  qApp->installEventFilter(this);
  if (ui_) ui_->SetMainWindow(this);
}

TevQtFrameWindow::~TevQtFrameWindow() {
  qApp->removeEventFilter(this);
  if (ui_ && ui_->MainWindow() == Handle()) ui_->SetMainWindow(nullptr);
  // Nothing may reach this object while its widgets go.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->disconnect(this);
  area_->disconnect(this);
  for (auto& [window, handler] : children_) window->disconnect(this);
  children_.clear();
}

TevWindowHandle TevQtFrameWindow::Handle() const {
  return TevQtUserInterface::Handle(const_cast<TevQtFrameWindow*>(this));
}

// Commands.

QAction* TevQtFrameWindow::ActionFor(int command) {
  auto it = actions_.find(command);
  if (it != actions_.end()) return it->second;
  auto* action = new QAction(this);
  action->setIcon(TevQtCommandIcon(command));
  action->setToolTip(ToolTipOf(command));
  action->setEnabled(false);
  action->setData(command);
  connect(action, &QAction::triggered, this, [this, command] { handler_.OnCommand(command); });
  addAction(action);  // its keys work wherever the focus is in the frame
  actions_[command] = action;
  return action;
}

QAction* TevQtFrameWindow::Action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

void TevQtFrameWindow::AddMenuItems(QWidget* menu, const std::vector<TevMenuItem>& items) {
  auto* bar = qobject_cast<QMenuBar*>(menu);
  auto* popup = qobject_cast<QMenu*>(menu);
  for (const TevMenuItem& item : items) {
    if (item.separator) {
      if (popup) popup->addSeparator();
    } else if (item.popup) {
      QMenu* sub = bar ? bar->addMenu(ToQt(item.text)) : popup->addMenu(ToQt(item.text));
      AddMenuItems(sub, item.items);
      // The items' states are asked for again as the menu opens; the
      // toolbars follow at idle time.
      connect(sub, &QMenu::aboutToShow, this, [this, sub] {
        for (QAction* action : sub->actions()) {
          int command = action->data().toInt();
          if (command) UpdateCommandState(command, action);
        }
      });
    } else if (item.command) {
      QAction* action = ActionFor(item.command);
      if (!menuTexts_.count(item.command)) {
        menuTexts_[item.command] = ToQt(item.text);
        action->setText(ToQt(item.text));
      }
      if (bar) bar->addAction(action);
      else popup->addAction(action);
    }
  }
}

void TevQtFrameWindow::SetMenu(const TevMenu& menu, const TevAcceleratorTable* keys) {
  menuBar()->clear();
  windowList_.clear();
  AddMenuItems(menuBar(), menu.items);
  if (QMenu* windows = FindWindowMenu()) {
    windowMenu_ = windows;
    connect(windows, &QMenu::aboutToShow, this, [this] { ListChildWindows(); });
  }
  if (!keys) return;
  std::map<int, QList<QKeySequence>> bound;
  for (const TevAccelerator& key : keys->entries) {
    QKeySequence sequence = TevQtKeyOfAccelerator(key);
    ActionFor(key.command);
    if (!sequence.isEmpty()) bound[key.command].append(sequence);
  }
  for (auto& [command, sequences] : bound) actions_[command]->setShortcuts(sequences);
}

QMenu* TevQtFrameWindow::FindWindowMenu() const {
  for (QAction* top : menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    for (QAction* action : menu->actions()) {
      int command = action->data().toInt();
      if (command >= kFirstWindowCommand && command <= kLastWindowCommand) return menu;
    }
  }
  return nullptr;
}

void TevQtFrameWindow::ListChildWindows() {
  if (!windowMenu_) return;
  for (QAction* action : windowList_) {
    windowMenu_->removeAction(action);
    action->deleteLater();
  }
  windowList_.clear();
  QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  windowList_.push_back(windowMenu_->addSeparator());
  QMdiSubWindow* active = area_->currentSubWindow();
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    ++number;
    // Numbers from 1 to 9 are the items' keys; the title's own & is text.
    QString title = window->windowTitle().replace('&', "&&");
    QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                               : QStringLiteral("%1 %2").arg(number).arg(title);
    QAction* action = windowMenu_->addAction(text);
    action->setCheckable(true);
    action->setChecked(window == active);
    QPointer<QMdiSubWindow> target = window;
    connect(action, &QAction::triggered, this, [this, target] {
      if (!target) return;
      if (target->isMinimized()) target->showNormal();
      area_->setActiveSubWindow(target);
      ChildActivated(target);
    });
    windowList_.push_back(action);
  }
}

void TevQtFrameWindow::UpdateCommandStates() {
  for (auto& [command, action] : actions_) UpdateCommandState(command, action);
}

void TevQtFrameWindow::UpdateCommandState(int command, QAction* action) {
  TevCommandState state = handler_.CommandState(command);
  action->setEnabled(state.enabled);
  // A command that ever shows a check mark keeps a checkable action.
  if (state.checked) action->setCheckable(true);
  if (action->isCheckable()) action->setChecked(state.checked);
  auto text = menuTexts_.find(command);
  if (state.setText) action->setText(ToQt(state.text));
  else if (text != menuTexts_.end()) action->setText(text->second);
  shown_[command] = state;
}

TevCommandState TevQtFrameWindow::ShownState(int command) const {
  auto it = shown_.find(command);
  return it == shown_.end() ? TevCommandState{} : it->second;
}

void TevQtFrameWindow::TriggerCommand(int command) {
  QAction* action = Action(command);
  if (!action || !handler_.CommandState(command).enabled) return;
  action->setEnabled(true);
  action->trigger();
}

// Bars.

TevQtFrameWindow::Bar* TevQtFrameWindow::Find(int bar) {
  auto it = bars_.find(bar);
  return it == bars_.end() ? nullptr : &it->second;
}

const TevQtFrameWindow::Bar* TevQtFrameWindow::Find(int bar) const {
  auto it = bars_.find(bar);
  return it == bars_.end() ? nullptr : &it->second;
}

QToolBar* TevQtFrameWindow::ToolBar(int bar) const {
  const Bar* b = Find(bar);
  return b ? b->toolbar : nullptr;
}

QDockWidget* TevQtFrameWindow::Dock(int bar) const {
  const Bar* b = Find(bar);
  return b ? b->dock : nullptr;
}

void TevQtFrameWindow::CreateBar(const TevBarSpec& spec) {
  if (bars_.count(spec.id)) return;
  Bar& bar = bars_[spec.id];
  bar.spec = spec;
  QString name = QStringLiteral("Bar%1").arg(spec.id);
  bar.toolbar = new QToolBar(ToQt(spec.title), this);
  bar.toolbar->setObjectName(name);
  // A right click belongs to the program (the user toolbar's customisation),
  // not to the menu of bars Qt would show.
  int id = spec.id;
  bar.toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bar.toolbar, &QWidget::customContextMenuRequested, this,
          [this, id] { handler_.OnBarRightClick(id); });
  if (spec.allowedSides == TEV_DOCK_NONE) {
    // A bar that only floats: the toolbar inside a floating dock.
    bar.dock = new QDockWidget(ToQt(spec.title), this);
    bar.dock->setObjectName(name + "Dock");
    // No window of its own on the screen before the frame's (ShowFloatingBars).
    if (!isVisible()) bar.dock->setAttribute(Qt::WA_DontShowOnScreen);
    bar.dock->setAllowedAreas(Qt::NoDockWidgetArea);
    bar.dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                          QDockWidget::DockWidgetFloatable);
    bar.toolbar->setMovable(false);
    bar.toolbar->setParent(bar.dock);
    bar.dock->setWidget(bar.toolbar);
    addDockWidget(Qt::TopDockWidgetArea, bar.dock);
    bar.dock->setFloating(true);
  } else {
    bar.toolbar->setAllowedAreas(AreasOf(spec.allowedSides));
    addToolBar(AreaOf(spec.allowedSides & TEV_DOCK_TOP ? TEV_DOCK_TOP : TEV_DOCK_BOTTOM),
               bar.toolbar);
  }
}

void TevQtFrameWindow::SetBarBitmap(int bar, int bitmap, int buttonWidth, int buttonHeight,
                                    int imageWidth, int imageHeight) {
  Bar* b = Find(bar);
  if (!b) return;
  b->bitmap = bitmap;
  b->buttonSize = QSize(buttonWidth, buttonHeight);
  b->imageSize = QSize(imageWidth, imageHeight);
  b->toolbar->setIconSize(b->imageSize);
  Rebuild(*b);
}

void TevQtFrameWindow::SetBarButtons(int bar, const std::vector<TEV_GADGET>& entries) {
  Bar* b = Find(bar);
  if (!b) return;
  b->entries = entries;
  Rebuild(*b);
}

std::vector<TEV_GADGET> TevQtFrameWindow::BarButtons(int bar) const {
  const Bar* b = Find(bar);
  return b ? b->entries : std::vector<TEV_GADGET>{};
}

QAction* TevQtFrameWindow::BarButton(Bar& bar, const TEV_GADGET& entry) {
  QAction* shared = ActionFor(entry.command);
  bool ownPicture = bar.bitmap == TEV_BITMAP_COMMANDS && entry.image == entry.command - 1000;
  if (ownPicture) {
    bar.toolbar->addAction(shared);
    if (QWidget* button = bar.toolbar->widgetForAction(shared); button && bar.buttonSize.isValid())
      button->setFixedSize(bar.buttonSize);
    return nullptr;
  }
  // A picture of another bitmap: a button of the bar's own that stands
  // for the command's action.
  auto* button = new QToolButton(bar.toolbar);
  button->setIcon(TevQtBarImage(bar.bitmap, entry.image, bar.imageSize.width(),
                                bar.imageSize.height()));
  button->setIconSize(bar.imageSize);
  if (bar.buttonSize.isValid()) button->setFixedSize(bar.buttonSize);
  button->setAutoRaise(true);
  auto follow = [button, shared] {
    button->setEnabled(shared->isEnabled());
    button->setToolTip(shared->text().isEmpty() ? shared->toolTip()
                                                : QString(shared->text()).remove('&'));
  };
  follow();
  connect(shared, &QAction::changed, button, follow);
  connect(button, &QToolButton::clicked, shared, &QAction::trigger);
  auto* action = new QWidgetAction(bar.toolbar);
  action->setDefaultWidget(button);
  return action;
}

void TevQtFrameWindow::Rebuild(Bar& bar) {
  bar.toolbar->clear();
  for (QAction* action : bar.ownActions) delete action;
  bar.ownActions.clear();
  for (size_t i = 0; i < bar.entries.size(); ++i) {
    const TEV_GADGET& entry = bar.entries[i];
    if (entry.style == TEV_GADGET_SEPARATOR) {
      auto pane = bar.panes.find(static_cast<int>(i));
      if (pane != bar.panes.end()) {
        bar.toolbar->addAction(pane->second);
        continue;
      }
      auto control = bar.controls.find(static_cast<int>(i));
      if (control != bar.controls.end()) {
        bar.toolbar->addAction(control->second);
        continue;
      }
      auto* gap = new QWidgetAction(bar.toolbar);
      gap->setDefaultWidget(new ToolbarGap(entry.image, bar.toolbar));
      bar.toolbar->addAction(gap);
      bar.ownActions.push_back(gap);
    } else if (QAction* own = BarButton(bar, entry)) {
      bar.toolbar->addAction(own);
      bar.ownActions.push_back(own);
    }
  }
  // A pane whose place is gone stays out of the bar.
  for (auto& [index, pane] : bar.panes) {
    bool placed = index < static_cast<int>(bar.entries.size()) &&
                  bar.entries[index].style == TEV_GADGET_SEPARATOR;
    if (!placed) pane->defaultWidget()->hide();
  }
}

void TevQtFrameWindow::AddBarControl(int bar, const TevBarControl& control) {
  Bar* b = Find(bar);
  int place = control.place;
  if (!b || place < 0 || place >= static_cast<int>(b->entries.size()) ||
      b->entries[place].style != TEV_GADGET_SEPARATOR || b->panes.count(place) || b->controls.count(place) ||
      barControls_.count(control.id))
    return;
  int width = b->entries[place].image;
  QWidget* widget = nullptr;
  if (control.kind == TEV_BAR_CONTROL_COMBO) {
    auto* combo = new QComboBox(b->toolbar);
    combo->setEditable(true);
    for (const std::string& item : control.items) combo->addItem(ToQt(item));
    combo->setEditText(ToQt(control.text));
    int row = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, control.dropHeight / row));
    combo->setToolTip(TipAfterBreak(control.tip));
    int id = control.id;
    // Both a typed text and a chosen entry tell the mode.
    connect(combo, &QComboBox::currentTextChanged, this, [this, id] { handler_.OnCommand(id); });
    widget = combo;
  } else {
    widget = new BarGadget(control.drawer, b->toolbar);
    widget->setMinimumHeight(20);
  }
  widget->setFixedWidth(width);
  widget->setObjectName(QStringLiteral("BarControl%1").arg(control.id));
  auto* action = new QWidgetAction(this);
  action->setDefaultWidget(widget);
  b->controls[place] = action;
  barControls_[control.id] = widget;
  Rebuild(*b);
}

QWidget* TevQtFrameWindow::BarControl(int id) const {
  auto it = barControls_.find(id);
  return it == barControls_.end() ? nullptr : it->second;
}

void TevQtFrameWindow::SetBarControlText(int id, const std::string& text) {
  QWidget* widget = BarControl(id);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // Set by the program, not typed: the mode is not told.
    QSignalBlocker quiet(combo);
    combo->setEditText(ToQt(text));
  } else if (widget) {
    widget->update();
  }
}

std::string TevQtFrameWindow::BarControlText(int id) const {
  auto* combo = qobject_cast<QComboBox*>(BarControl(id));
  return combo ? combo->currentText().toStdString() : std::string();
}

void TevQtFrameWindow::ClearBarControls(int bar) {
  Bar* b = Find(bar);
  if (!b) return;
  for (auto& [place, action] : b->controls) {
    QWidget* widget = action->defaultWidget();
    for (auto it = barControls_.begin(); it != barControls_.end();)
      it = it->second == widget ? barControls_.erase(it) : std::next(it);
    b->toolbar->removeAction(action);
    action->deleteLater();
  }
  b->controls.clear();
  Rebuild(*b);
}

void TevQtFrameWindow::ShowBar(int bar, bool show) {
  Bar* b = Find(bar);
  if (!b) return;
  if (b->dock && show) ShowFloatingBar(*b->dock);
  else if (b->dock) b->dock->hide();
  else b->toolbar->setVisible(show);
}

bool TevQtFrameWindow::IsBarVisible(int bar) const {
  const Bar* b = Find(bar);
  if (!b) return false;
  return b->dock ? !b->dock->isHidden() : !b->toolbar->isHidden();
}

void TevQtFrameWindow::DockBar(int bar, int side, bool newRow) {
  Bar* b = Find(bar);
  if (!b || b->dock || !(b->spec.allowedSides & side)) return;
  Qt::ToolBarArea area = AreaOf(side);
  removeToolBar(b->toolbar);
  if (newRow) addToolBarBreak(area);
  addToolBar(area, b->toolbar);
  b->toolbar->show();
}

void TevQtFrameWindow::FloatBar(int bar, int x, int y) {
  Bar* b = Find(bar);
  if (!b || !b->dock) return;  // toolbars float only when the user drags them
  // Floating again, a shown bar would be unmapped and mapped at once.
  if (!b->dock->isFloating()) b->dock->setFloating(true);
  QPoint origin = screen() ? screen()->geometry().topLeft() : QPoint();
  b->dock->move(origin + QPoint(x, y));
}

bool TevQtFrameWindow::IsBarFloating(int bar) const {
  const Bar* b = Find(bar);
  if (!b) return false;
  return b->dock ? b->dock->isFloating() : b->toolbar->isFloating();
}

TevDialogWindow* TevQtFrameWindow::SetBarDialog(int bar, const TevDialogTemplate& dialog,
                                                TevDialogHandler& handler) {
  Bar* b = Find(bar);
  if (!b || !b->dock) return nullptr;
  auto* window = new TevQtDialogWindow(dialog, handler, b->dock);
  window->setWindowFlags(Qt::Widget);
  window->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(window, &QWidget::customContextMenuRequested, this,
          [this, bar] { handler_.OnBarRightClick(bar); });
  window->Initialise();
  b->dock->setWidget(window);
  b->toolbar->hide();
  return window;
}

void TevQtFrameWindow::CreatePane(int bar, int index, int paneId) {
  Bar* b = Find(bar);
  if (!b || index < 0 || index >= static_cast<int>(b->entries.size()) ||
      b->entries[index].style != TEV_GADGET_SEPARATOR || panes_.count(paneId))
    return;
  QLabel* label = MakePane(b->entries[index].image, b->toolbar);
  label->setObjectName(QStringLiteral("Pane%1").arg(paneId));
  auto* action = new QWidgetAction(this);
  action->setDefaultWidget(label);
  b->panes[index] = action;
  panes_[paneId] = label;
  paneTexts_[paneId];
  Rebuild(*b);
}

QLabel* TevQtFrameWindow::Pane(int paneId) const {
  auto it = panes_.find(paneId);
  return it == panes_.end() ? nullptr : it->second;
}

void TevQtFrameWindow::SetPaneText(int paneId, const std::string& text) {
  QLabel* label = Pane(paneId);
  if (!label) return;
  paneTexts_[paneId] = text;
  QString full = ToQt(text);
  QFontMetrics metrics(label->font());
  int room = label->contentsRect().width() - 2 * label->margin();
  label->setText(room > 0 ? metrics.elidedText(full, Qt::ElideRight, room) : full);
  label->setToolTip(full);
  if (screenText_) screenText_->hide();  // the screen is written over
}

std::string TevQtFrameWindow::PaneText(int paneId) const {
  auto it = paneTexts_.find(paneId);
  return it == paneTexts_.end() ? std::string() : it->second;
}

bool TevQtFrameWindow::SaveBarLayout(const std::string& profile, const std::string& section) {
  QSettings settings(ToQt(profile), QSettings::IniFormat);
  settings.beginGroup(ToQt(section));
  settings.setValue("Bars", saveState());
  settings.endGroup();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool TevQtFrameWindow::RestoreBarLayout(const std::string& profile, const std::string& section) {
  QSettings settings(ToQt(profile), QSettings::IniFormat);
  settings.beginGroup(ToQt(section));
  QByteArray state = settings.value("Bars").toByteArray();
  settings.endGroup();
  return !state.isEmpty() && restoreState(state);
}

// Window.

void TevQtFrameWindow::SetTitle(const std::string& title) { setWindowTitle(ToQt(title)); }

std::string TevQtFrameWindow::Title() const { return windowTitle().toStdString(); }

void TevQtFrameWindow::Show(int showCommand) {
  switch (showCommand) {
    case TEV_SW_HIDE: return;
    case TEV_SW_SHOWMINIMIZED:
    case TEV_SW_SHOWMINNOACTIVE: showMinimized(); break;
    case TEV_SW_SHOWMAXIMIZED:
      // Without a window manager nobody maximises: take the screen ourselves.
      if (screen()) setGeometry(screen()->availableGeometry());
      showMaximized();
      break;
    default: show();
  }
  ShowFloatingBars();
}

void TevQtFrameWindow::ShowFloatingBars() {
  // A bar mapped before the frame, the window manager takes for a window of
  // its own, which the frame may cover; unmapped and mapped again at once,
  // the manager may still be handling the first map and leave it unmapped
  // while Qt believes it shown. So until now the bars were shown to Qt
  // alone: their windows are mapped once, after the frame's, as the
  // frame's tool windows, which managers keep above it.
  for (auto& [id, bar] : bars_) {
    if (!bar.dock || !bar.dock->testAttribute(Qt::WA_DontShowOnScreen)) continue;
    bar.dock->setAttribute(Qt::WA_DontShowOnScreen, false);
    if (bar.dock->isHidden()) continue;
    // Qt takes it for shown: hidden and shown, its window is mapped now.
    bar.dock->hide();
    bar.dock->show();
  }
}

void TevQtFrameWindow::ShowFloatingBar(QDockWidget& dock) {
  QWindow* own = dock.windowHandle();
  // Shown to Qt but not on the screen (its window unmapped behind Qt's
  // back): hidden first, so that showing maps it again.
  if (!dock.testAttribute(Qt::WA_DontShowOnScreen) && !dock.isHidden() && (!own || !own->isExposed()))
    dock.hide();
  dock.show();
  dock.raise();
}

void TevQtFrameWindow::StartTimer(int milliseconds) { timer_.start(milliseconds); }

TevRect TevQtFrameWindow::ScreenRect() const {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  QRect r = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TevQtFrameWindow::DrawScreenText(const std::string& text, int height) {
  if (!screenText_) {
    screenText_ = new QLabel(this);
    screenText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    screenText_->setAttribute(Qt::WA_TranslucentBackground);
    screenText_->setStyleSheet("color: red; background: transparent;");
  }
  QFont font("Times New Roman");
  font.setPixelSize(std::max(1, height));
  screenText_->setFont(font);
  screenText_->setText(ToQt(text));
  screenText_->adjustSize();
  // Centred on the middle of the screen, the baseline at half its height.
  TevRect screenRect = ScreenRect();
  QPoint middle((screenRect.left + screenRect.right) / 2, (screenRect.top + screenRect.bottom) / 2);
  QFontMetrics metrics(font);
  QPoint topLeft = mapFromGlobal(middle) - QPoint(screenText_->width() / 2, metrics.ascent());
  screenText_->move(topLeft);
  screenText_->raise();
  screenText_->show();
}

void TevQtFrameWindow::closeEvent(QCloseEvent* event) {
  if (!open_ || !handler_.OnClose()) {
    event->ignore();
    return;
  }
  open_ = false;
  event->accept();
  for (auto& [id, bar] : bars_)
    if (bar.dock) bar.dock->hide();
  // exit, not quit: quit would ask the other windows (the splash refuses).
  QCoreApplication::exit(0);
}

bool TevQtFrameWindow::eventFilter(QObject* watched, QEvent* event) {
  // The size a child window last had, for when it opens again.
  if (event->type() == QEvent::Resize) {
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    if (window && children_.count(window) && !window->isMaximized() && !window->isMinimized())
      childSizes_[window->windowTitle()] = static_cast<QResizeEvent*>(event)->size();
  }
  // Shift and Ctrl, wherever the focus is; each key event is seen once, at
  // the window it first goes to.
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
      watched->isWindowType()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat() && (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control))
      handler_.OnModifierKey(key->key() == Qt::Key_Shift ? 16 : 17,
                             event->type() == QEvent::KeyPress);
  }
  return QMainWindow::eventFilter(watched, event);
}

// Child windows.

std::unique_ptr<TevChildWindow> TevQtFrameWindow::CreateChild(TevChildHandler& handler,
                                                              const std::string& title,
                                                              bool maximised) {
  auto child = std::make_unique<TevQtChildWindow>(area_, handler, title);
  QMdiSubWindow* window = child->SubWindow();
  child->OnActivated([this, window] { ChildActivated(window); });
  children_[window] = &handler;
  connect(window, &QObject::destroyed, this, [this, window] {
    children_.erase(window);
    if (notified_ == window) notified_ = nullptr;
    // The area activates another window only while the frame is active;
    // while the going child is torn down it may still be the current one.
    QMdiSubWindow* next = area_->currentSubWindow();
    if (next && next != window) ChildActivated(next);
  });
  // The area would size the window to its content's hint, a drawing
  // surface's being next to nothing; a maximised one comes back to this.
  window->resize(NewChildSize(window->windowTitle()));
  if (maximised) {
    window->showMaximized();
  } else {
    window->show();
    KeepInArea(window);
  }
  area_->setActiveSubWindow(window);
  if (area_->currentSubWindow() == window) ChildActivated(window);
  return child;
}

void TevQtFrameWindow::ChildActivated(QMdiSubWindow* window) {
  // The area tells of an activation only while the frame is the active
  // window, so the frame also tells itself: each change is passed on once.
  if (window == notified_) return;
  notified_ = window;
  auto it = children_.find(window);
  if (it == children_.end()) return;
  TevChildHandler* handler = it->second;
  handler->OnActivate();
  handler_.OnChildActivated(*handler);
}

TevChildHandler* TevQtFrameWindow::ActiveChild() const {
  auto it = children_.find(area_->currentSubWindow());
  return it == children_.end() ? nullptr : it->second;
}

void TevQtFrameWindow::ActivateNextChild() { area_->activateNextSubWindow(); }

QSize TevQtFrameWindow::Room() const {
  // Without the scroll bars that a window outside the area brings.
  return area_->maximumViewportSize();
}

void TevQtFrameWindow::KeepInArea(QMdiSubWindow* window) {
  // The area places a new window where it overlaps the others least, which
  // with windows as large as the area can be past its corner.
  QSize room = Room();
  QRect shown = window->geometry();
  QSize size = shown.size().boundedTo(room);
  QPoint at(std::clamp(shown.x(), 0, std::max(0, room.width() - size.width())),
            std::clamp(shown.y(), 0, std::max(0, room.height() - size.height())));
  window->setGeometry(QRect(at, size));
}

QSize TevQtFrameWindow::NewChildSize(const QString& title) const {
  QSize room = Room();
  auto last = childSizes_.find(title);
  if (last == childSizes_.end()) return room;
  return last->second.boundedTo(room);
}

void TevQtFrameWindow::CascadeChildren() {
  // The area's own cascade gives each window its content's size hint.
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::StackingOrder))
    if (!window->isHidden() && !window->isMinimized()) windows.append(window);
  if (windows.isEmpty()) return;
  QStyleOptionTitleBar option;
  option.initFrom(windows.front());
  int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, windows.front()) +
             style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
  QSize room = area_->viewport()->size();
  // Past half the area the steps begin again at its corner.
  int places = std::max(1, std::min(room.width(), room.height()) / 2 / std::max(1, step) + 1);
  int steps = std::min<int>(places, static_cast<int>(windows.size())) - 1;
  QSize size(std::max(1, room.width() - steps * step), std::max(1, room.height() - steps * step));
  int index = 0;
  for (QMdiSubWindow* window : windows) {
    if (window->isMaximized()) window->showNormal();
    int place = index++ % places;
    window->setGeometry(QRect(QPoint(place * step, place * step), size));
    window->raise();
  }
  area_->setActiveSubWindow(windows.back());
}

void TevQtFrameWindow::ArrangeChildren(int how) {
  if (how == TEV_ARRANGE_CASCADE) {
    CascadeChildren();
  } else if (how == TEV_ARRANGE_TILE) {
    area_->tileSubWindows();
  } else {
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    for (QMdiSubWindow* window : area_->subWindowList()) {
      if (!window->isMinimized()) continue;
      window->move(x, area_->viewport()->height() - window->height());
      x += window->width();
    }
  }
}

QImage TevQtFrameWindow::Screenshot() {
  QImage image = grab().toImage();
  QPainter painter(&image);
  QPoint origin = mapToGlobal(QPoint(0, 0)) - (geometry().topLeft() - frameGeometry().topLeft());
  for (auto& [id, bar] : bars_) {
    if (!bar.dock || !bar.dock->isFloating() || bar.dock->isHidden()) continue;
    painter.drawPixmap(bar.dock->frameGeometry().topLeft() - origin, bar.dock->grab());
  }
  return image;
}
