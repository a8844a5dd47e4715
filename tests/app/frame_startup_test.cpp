// The application object started with its desktop windows, headless, as
// the program's main starts it: the frame's menu, actions, keys, bars,
// panes, title, splash, about box and the settings file at close.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <filesystem>
#include <set>

#include "annotation/line_entity.h"
#include "core/dxf_document.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "controls/input_menu_dialog.h"
#include "controls/text_gadget.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "shell/about_dialog.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "shell/story_window_shell.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/base_mode.h"
#include "view/small_modes.h"
#include "view/transparent_modes.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Walks the menu tree depth first, so the commands come out in the order they stand in the menus.
// A popup gives its children but not a number of its own, and a separator gives nothing. The
// numbers are appended to out, which is not cleared first, so the recursion can share one vector.
void CollectCommands(const std::vector<TevMenuItem>& items, std::vector<int>& out) {
  for (const TevMenuItem& item : items) {
    if (item.popup) CollectCommands(item.items, out);
    else if (!item.separator) out.push_back(item.command);
  }
}

// Plan lines from (x1, y1) to (x2, y2) added to the drawing.
template <size_t N>
void AddLines(TevDrawing& drawing, const double (&plan)[N][4]) {
  // Both end points are set before ComputeExtents, which needs them for the line's box. The lines
  // go in through AddEntity directly rather than through a command, so they leave no step in the
  // drawing's undo list; the zoom and pan test counts on that.
  for (const auto& l : plan) {
    auto* line = new TEV_LINE_ENTITY(&drawing);
    line->SetPointXY(0, l[0], l[1]);
    line->SetPointXY(1, l[2], l[3]);
    line->AssignHandle();
    line->ComputeExtents();
    drawing.AddEntity(line);
  }
}

// True when the picture has some opaque pixels and some other ones: a
// drawn picture, not a blank square.
bool HasInk(const QIcon& icon, QSize size) {
  // The conversion to ARGB32 gives each pixel an alpha to read, whatever format the icon's pixmap
  // had. The loops take their bounds from the image and not from the size asked for, because QIcon
  // may return a smaller pixmap.
  QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return false;
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 128;
  // Both ends are shut out: an empty square has no ink and a filled one has nothing but ink. For a
  // 20 x 20 picture of 400 pixels, 11 to 399 opaque ones pass.
  return ink > 10 && ink < image.width() * image.height();
}

// Compares the whole 32-bit value, alpha included, so a pixel blended with its background by
// smoothing does not count. This is why the callers ask for "more than some hundreds" and not for
// an exact area. A null image has no rows and gives 0.
int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

// Adds nothing to the base fixture but gives the tests their suite name and StoryWindowArrangement
// a base. The tests reach the program through the inherited window_, frame_, app_, ui_ and dir_.
// Most call Start() first; those that do not get their window through OpenStoryInFrame, so no use
// of frame_ or window_ may come before one of the two.
class FrameStartup : public TevDesktopTest {};

// Reads the menu resource and the Qt actions side by side: the resource says which commands there
// must be, the window says what it made of them. A command added to the resource is covered here
// without a change to the test.
TEST_F(FrameStartup, MainFrameWithMenusActionsAndKeys) {
  Start();
  EXPECT_EQ(ui_.MainWindow(), window_->Handle());
  EXPECT_EQ(window_->windowTitle().toStdString(), "tevNORVA OXL 98");
  EXPECT_TRUE(window_->isMaximized());
  EXPECT_TRUE(window_->ChildArea());

  QList<QAction*> menus = window_->menuBar()->actions();
  // An ASSERT, because the lines after it index up to menus[11] and would read past the list if
  // the count were smaller.
  ASSERT_EQ(menus.size(), 12);
  EXPECT_EQ(menus[0]->text().toStdString(), "&Proje");
  EXPECT_EQ(menus[9]->text().toStdString(), "&Analiz");
  EXPECT_EQ(menus[11]->text().toStdString(), "&Yardım");

  std::vector<int> commands;
  CollectCommands(TevRes().FindMenu(100)->items, commands);
  // The failing command's number is streamed into both checks, since the loop would otherwise not
  // tell which of the menu's commands has no action. The first is an ASSERT because the second
  // follows the pointer.
  for (int command : commands) {
    QAction* action = window_->Action(command);
    ASSERT_TRUE(action) << command;
    EXPECT_FALSE(action->text().isEmpty()) << command;
  }
  // The key name is part of the text, after a tab. Qt menus draw what follows a tab in the
  // shortcut column, so the tab must survive the way from the resource to the action.
  EXPECT_EQ(window_->Action(57665)->text().toStdString(), "Çıkış \tAlt+F4");

  // The expected lists are compared as whole lists, so a missing key, an extra one and a changed
  // order all fail. Order matters to users as well: Qt takes the first key of the list as the
  // action's primary shortcut, the one a menu shows.
  struct Keys {
    int command;
    QList<QKeySequence> keys;
  } keys[] = {
      {1063, {QKeySequence(Qt::Key_F2)}},
      {1007, {QKeySequence(Qt::CTRL | Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {1009,
       {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_7),
        QKeySequence(Qt::CTRL | Qt::Key_G)}},
      {1022, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I)}},  // code 253 has no key
      {1035, {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace)}},
      {1000, {QKeySequence(Qt::Key_F6)}},  // a key of a command no menu shows
  };
  for (const Keys& k : keys) {
    ASSERT_TRUE(window_->Action(k.command)) << k.command;
    EXPECT_EQ(window_->Action(k.command)->shortcuts(), k.keys) << k.command;
  }
}

TEST_F(FrameStartup, BarsWithDrawnPicturesAndPanes) {
  Start();
  std::vector<QAction*> standard = CommandButtons(TEV_BAR_STANDARD);
  EXPECT_EQ(standard.size(), 28u);
  // Compares pointers, not texts: the button must carry the same QAction that the menu uses. With
  // one shared action, enabling, the shortcut and the tool tip are set once for both places; two
  // actions with the same key would make the shortcut ambiguous in Qt.
  EXPECT_EQ(standard.front(), window_->Action(1034)) << "one action per command";
  std::vector<QAction*> drawing = CommandButtons(TEV_BAR_DRAWING);
  ASSERT_EQ(drawing.size(), 2u);
  EXPECT_EQ(drawing[0], window_->Action(1067));
  for (QAction* action : standard)
    EXPECT_TRUE(HasInk(action->icon(), QSize(20, 20))) << action->toolTip().toStdString();
  for (QAction* action : drawing) EXPECT_TRUE(HasInk(action->icon(), QSize(20, 20)));
  EXPECT_EQ(window_->Action(1034)->toolTip().toStdString(), "Geri al");

  // value(0) gives a null pointer when the bar has no action, and qobject_cast passes null
  // through, so an empty bar ends at the ASSERT below instead of in a crash.
  auto* first = qobject_cast<QWidgetAction*>(window_->ToolBar(TEV_BAR_MODE)->actions().value(0));
  ASSERT_TRUE(first);
  auto* modeButton = qobject_cast<QToolButton*>(first->defaultWidget());
  ASSERT_TRUE(modeButton);
  EXPECT_TRUE(HasInk(modeButton->icon(), QSize(30, 16)));
  // The button is 6 pixels wider and 6 higher than its 30 x 16 picture, which leaves 3 pixels on
  // each side of it: (36 - 30) / 2 and (22 - 16) / 2.
  EXPECT_EQ(modeButton->size(), QSize(36, 22));
  ASSERT_TRUE(window_->Pane(TEV_PANE_ENTITY));
  ASSERT_TRUE(window_->Pane(TEV_PANE_PROMPT));
  EXPECT_EQ(window_->Pane(TEV_PANE_ENTITY)->width(), 120);
  EXPECT_EQ(window_->Pane(TEV_PANE_PROMPT)->width(), 600);

  // The docks are asked with isHidden and not isVisible. isHidden tells whether the widget itself
  // was hidden, while isVisible also depends on its parents being on the screen, which is not what
  // is tested.
  EXPECT_TRUE(window_->Dock(TEV_BAR_INPUT)->isFloating());
  EXPECT_FALSE(window_->Dock(TEV_BAR_INPUT)->isHidden());
  EXPECT_TRUE(window_->Dock(TEV_BAR_SETTINGS)->isHidden());
  EXPECT_EQ(window_->Dock(TEV_BAR_INPUT)->allowedAreas(), Qt::NoDockWidgetArea);
  EXPECT_EQ(window_->toolBarArea(window_->ToolBar(TEV_BAR_MODE)), Qt::BottomToolBarArea);
  EXPECT_EQ(window_->toolBarArea(window_->ToolBar(TEV_BAR_STANDARD)), Qt::TopToolBarArea);
  EXPECT_EQ(window_->ToolBar(TEV_BAR_MODE)->allowedAreas(),
            Qt::TopToolBarArea | Qt::BottomToolBarArea);
}

TEST_F(FrameStartup, PromptLineCommandStatesAndShowAll) {
  Start();
  // SetPrompt takes the number of a text and the pane must show the text itself, whereas
  // SetEntityInfoText below takes the words as they are.
  frame_->SetPrompt(24780);
  EXPECT_EQ(window_->Pane(TEV_PANE_PROMPT)->text().toStdString(), "Ortho modu aktif.");
  frame_->SetEntityInfoText("DUVAR");
  EXPECT_EQ(window_->Pane(TEV_PANE_ENTITY)->text().toStdString(), "DUVAR");

  // Enabled states are refreshed by this call, so a test that reads isEnabled or triggers an
  // action makes it first. It matters for triggering too: QAction::trigger does nothing on an
  // action that was explicitly disabled, and the test would then fail far from the cause.
  window_->UpdateCommandStates();
  EXPECT_TRUE(window_->Action(1181)->isEnabled());
  EXPECT_TRUE(window_->Action(24389)->isEnabled());
  EXPECT_TRUE(window_->Action(1067)->isEnabled()) << "work can start without a project";
  EXPECT_FALSE(window_->Action(1069)->isEnabled()) << "no project to close";
  EXPECT_FALSE(window_->Action(57650)->isEnabled()) << "no child window";

  // Hides one toolbar and one dock so that command 1181 has something of both sorts to bring back.
  // The settings dock was hidden from the start and has to stay so: "show all" leaves it out.
  window_->ToolBar(TEV_BAR_STANDARD)->hide();
  window_->Dock(TEV_BAR_INPUT)->hide();
  window_->Action(1181)->trigger();
  EXPECT_FALSE(window_->ToolBar(TEV_BAR_STANDARD)->isHidden());
  EXPECT_FALSE(window_->Dock(TEV_BAR_INPUT)->isHidden());
  EXPECT_TRUE(window_->Dock(TEV_BAR_SETTINGS)->isHidden());
}

// Two child windows with different button sets share one frame. Whichever is active decides the
// frame's current set, so the test creates, activates and closes them and looks at the set, the
// active child and the list of children after the steps that change them.
TEST_F(FrameStartup, ChildWindowsFollowTheArea) {
  Start();
  CTevMDIChild plan(*frame_), picture(*frame_);
  // Set before Create, because Create makes the child active at once and the frame is expected to
  // show its buttons right after that call.
  plan.SetToolbarSet(TEV_SET_STORY_PLAN);
  picture.SetToolbarSet(TEV_SET_PICTURE);
  picture.SetKind(TEV_CHILD_PICTURE);
  ASSERT_TRUE(plan.Create("Kat 1", false));
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  EXPECT_EQ(CommandButtons(TEV_BAR_DRAWING).size(), 13u);
  picture.SetFixedSize(200, 100);
  ASSERT_TRUE(picture.Create("resim", false));
  EXPECT_EQ(frame_->ActiveChild(), &picture);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_PICTURE);
  // The picture was fixed at 200 x 100, yet the window's largest rectangle must be greater both
  // ways: it has to hold the window's own borders and title besides the picture.
  TevRect max = picture.Window()->MaximumRect();
  EXPECT_GT(max.Width(), 200);
  EXPECT_GT(max.Height(), 100);
  // Goes back to the first window without closing the second, so the change of button set must
  // come from the activation itself and not from a window being created or destroyed.
  plan.Window()->Activate();
  EXPECT_EQ(frame_->ActiveChild(), &plan);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  window_->UpdateCommandStates();
  EXPECT_TRUE(window_->Action(57650)->isEnabled());

  // The child objects live on the stack and outlast their windows, so IsOpen can still be asked
  // after the close. Events are processed in between to let the work that the close leaves in the
  // queue finish before the list of children is read.
  plan.Window()->Close();
  QApplication::processEvents();
  EXPECT_FALSE(plan.Window()->IsOpen());
  EXPECT_EQ(frame_->Children(), (std::vector<CTevMDIChild*>{&picture}));
  frame_->CloseAllWindows();
  QApplication::processEvents();
  EXPECT_FALSE(picture.Window()->IsOpen());
  EXPECT_TRUE(frame_->Children().empty());
}

// Ticks are given by calling OnTimer directly, so the test does not wait for real time. The count
// is exact: after 80 ticks the splash is still open and the 81st closes it. The other tests here
// run the same 81 ticks to be rid of the splash before they take pictures.
TEST_F(FrameStartup, SplashClosesAfter81TicksOrAClick) {
  Start();
  CTevOpeningWindow* splash = app_->Splash();
  ASSERT_TRUE(splash);
  ASSERT_TRUE(splash->IsOpen());
  EXPECT_EQ(splash->Width(), 490);
  EXPECT_EQ(splash->Height(), 310);
  // The splash is found among the top-level widgets by its object name, since app_->Splash() gives
  // the program's object and not the Qt widget whose opacity is wanted.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "TevSplash") {
      EXPECT_TRUE(widget->isVisible());
      EXPECT_EQ(widget->windowOpacity(), 1.0) << "shown once it was painted";
    }
  for (int i = 0; i < 80; ++i) splash->OnTimer();
  EXPECT_TRUE(splash->IsOpen());
  splash->OnTimer();
  EXPECT_FALSE(splash->IsOpen());
  EXPECT_FALSE(QApplication::topLevelWidgets().contains(nullptr));
}

// A modal dialog would wait for a user, so the hook plays the user: it is called with the dialog
// while trigger() is still running, examines it and clicks OK. By the time trigger() returns, seen
// has been set if the dialog came up at all.
TEST_F(FrameStartup, AboutBoxThroughTheHook) {
  Start();
  bool seen = false;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    seen = true;
    EXPECT_EQ(w.TemplateId(), TEV_DLG_ABOUT);
    EXPECT_EQ(w.ItemText(TEV_IDC_ABOUT_VERSION), "2.131");
    EXPECT_TRUE(w.HasItem(12003));
    w.ClickItem(TEV_IDOK);
  });
  window_->UpdateCommandStates();
  window_->Action(TEV_CMD_ABOUT)->trigger();
  // The hook holds a reference to the local variable seen. It is taken out before the test ends,
  // so that no later dialog calls it after the variable is gone.
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(seen);
}

TEST_F(FrameStartup, AboutBoxClosesOnEnterAndExitHasAltF4) {
  Start();
  bool closed = false;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    // TevDialogWindow is not known as a widget here, so the cast crosses over to the QWidget side
    // of the same object; it gives null if the object has none. The ASSERT returns from the hook
    // alone and not from the test, which is why closed starts out false.
    auto* dialog = dynamic_cast<QWidget*>(&w);
    ASSERT_NE(dialog, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, unlike postEvent, so the dialog's state can be
    // read on the very next line.
    QApplication::sendEvent(dialog, &enter);
    closed = w.Ended() && w.Result() == TEV_IDOK;
    // The way out when Enter did not close the box: without it the modal dialog would go on
    // waiting and the test would hang instead of failing. closed has been worked out before, so
    // this cancel cannot pass for success.
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
  window_->UpdateCommandStates();
  window_->Action(TEV_CMD_ABOUT)->trigger();
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(closed) << "its OK is the default button";
  EXPECT_EQ(window_->Action(TEV_CMD_EXIT)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
}

TEST_F(FrameStartup, RightClickOnTheUserToolbarCustomisesIt) {
  // The saved toolbar definition is on disk before the program starts. It names two items, which
  // is the count that the dialog's list and then the bar are checked for.
  dir_.Write("custnrv.ini", "[TOOLBARa]\nITEMNAME0=Pan\nITEMNAME1=Sil\n");
  Start();
  EXPECT_EQ(CommandButtons(TEV_BAR_USER).size(), 1u);  // open project alone
  ui_.SetModalHook([](TevDialogWindow& w) {
    ASSERT_EQ(w.TemplateId(), TEV_DLG_INPUT_MENU);
    // A click on the saved definition chooses it.
    auto* saved = qobject_cast<QListWidget*>(
        dynamic_cast<TevQtDialogWindow&>(w).ItemWidget(TEV_IDC_MENU_SAVED));
    ASSERT_TRUE(saved);
    saved->setCurrentRow(0);
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_CURRENT)->GetCount(), 2);
    w.ClickItem(TEV_IDOK);
  });
  // Emits the signal that Qt sends for a right click on a widget with a custom context menu, with
  // the point in the toolbar's own coordinates. The dialog opens, is served by the hook and closes
  // within this line, so the buttons can be compared straight after it.
  emit window_->ToolBar(TEV_BAR_USER)->customContextMenuRequested(QPoint(2, 2));
  ui_.SetModalHook(nullptr);
  std::vector<QAction*> buttons = CommandButtons(TEV_BAR_USER);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0], window_->Action(1011));
}

// Goes round the whole way: values changed in memory, written by the close, wiped, and read back
// by a second start. Two separate stores are used, the wall settings and the pen table, to show
// that both travel in the file.
TEST_F(FrameStartup, SettingsFileWrittenAtCloseAndReadAtStart) {
  Start();
  TevGS().Wall().SetDouble(TevWallSettings::Height, 3.05);
  TevPens().SetWidth(40, 0.35);
  window_->close();
  EXPECT_FALSE(window_->IsOpen());
  ASSERT_TRUE(fs::exists(dir_ / "norva.set"));
  ASSERT_TRUE(fs::exists(dir_ / "norvabar.ini"));
  Stop();

  // The settings and pens are global objects and keep their values over Stop and Start within one
  // process. Without these resets the second start would find 3.05 and 0.35 still in memory, and
  // the test would pass even if nothing were read.
  TevGS().ResetAll();
  TevPens().Reset();
  Start();
  // An exact comparison, so the file must give back the very same double and not one rounded on
  // the way.
  EXPECT_EQ(TevGS().Wall().Double(TevWallSettings::Height), 3.05);
  EXPECT_EQ(TevPens().Width(40), 0.35);
}

TEST_F(FrameStartup, BadSettingsFileStartsWithDefaultsSilently) {
  // The file is put in place before Start. The test compares the complete settings object with a
  // fresh one, so a value taken over from the broken file before the reading stopped would show as
  // a difference.
  dir_.Write("norva.set", "TEV KARDEVON PLESTRAM SETTINGS FILE\r\nbozuk");
  Start();  // a message box here would wait for ever
  EXPECT_EQ(TevGS(), TevGeneralSettings());
  EXPECT_EQ(app_->WorkingFolder(), "");
}

// The frame, the splash and the about box as pictures in the build folder,
// for people to look at.
void Save(const QImage& image, const char* name) { TevSaveScreenshot(image, name); }

TEST_F(FrameStartup, Screenshots) {
  Start();
  // The splash must be grabbed before the ticks below, which close it.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "TevSplash") Save(widget->grab().toImage(), "splash.png");
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();

  ui_.SetModalHook([](TevDialogWindow& w) {
    if (auto* dialog = dynamic_cast<QWidget*>(&w)) {
      // The hook gets the dialog in place of the usual wait for the user, so it shows the dialog
      // and runs the events itself; a grab before that could catch a box that is not yet laid out.
      dialog->show();
      QApplication::processEvents();
      Save(dialog->grab().toImage(), "about_box.png");
    }
    // Outside the if, so the dialog ends even when it is no widget and no picture can be taken.
    w.EndDialog(TEV_IDOK);
  });
  window_->UpdateCommandStates();
  window_->Action(TEV_CMD_ABOUT)->trigger();
  ui_.SetModalHook(nullptr);

  // A desktop's size, whatever the size of the virtual display.
  window_->showNormal();
  // Comes after showNormal because the frame starts maximised, and a maximised window's size is
  // set by the screen. The pictures then have the same 1280 x 800 pixels on every machine, which
  // the check of the screenshot's size confirms.
  window_->setGeometry(0, 0, 1280, 800);
  frame_->SetPrompt(24820);
  frame_->SetEntityInfoText("DUVAR");
  window_->UpdateCommandStates();
  QApplication::processEvents();
  QImage image = window_->Screenshot();
  EXPECT_EQ(image.size(), QSize(1280, 800));
  Save(image, "main_frame.png");
}

// A story opened in the frame: its window shows the plan's lines over the
// grid, the contour and the axis border.
TEST_F(FrameStartup, StoryWindowScreenshot) {
  // The line kind is registered before any line is made or any drawing opened. The other tests do
  // likewise with the kinds and modes they draw with.
  TevRegisterLineEntity();
  {
    // The project lives in an inner block, so it is destroyed while the fixture's window and
    // application still exist. DropDrawing at the block's end closes the story's window first;
    // otherwise the window would be left showing a drawing whose project has gone.
    TevProject project("Örnek Konut");
    TevStory& story = *project.GetStory(0);
    CTevGraphWindow* graph = OpenStoryInFrame(project);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(frame_->OpenDrawingWindows(), 1);
    EXPECT_NE(frame_->ActiveDrawingWindow(), nullptr);
    // A small plan: outer walls, a partition and a stair's lines.
    const double plan[][4] = {{0, 0, 22, 0}, {22, 0, 22, 16}, {22, 16, 0, 16}, {0, 16, 0, 0},
                              {0.3, 0.3, 21.7, 0.3}, {21.7, 0.3, 21.7, 15.7}, {21.7, 15.7, 0.3, 15.7},
                              {0.3, 15.7, 0.3, 0.3}, {9, 0.3, 9, 15.7}, {9, 8, 21.7, 8},
                              {14, 0.3, 14, 8}, {2, 12, 7, 12}, {2, 13, 7, 13}, {2, 14, 7, 14}};
    TevDrawing& drawing = *story.Drawing();
    AddLines(drawing, plan);
    graph->Aids().gridOn = 1;
    graph->Aids().gridX = graph->Aids().gridY = 1;
    graph->Aids().contourShown = 1;
    graph->Aids().axisBorderShown = 1;
    // Three steps bring the backing picture up to date: Invalidate marks it as old, the events let
    // layout and pending paints run, and PaintIfNeeded draws whatever is still owed. Reading
    // Backing() without them could count the pixels of an earlier view.
    graph->Host()->Invalidate();
    QApplication::processEvents();

    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
    ASSERT_NE(surface, nullptr);
    surface->PaintIfNeeded();
    QImage backing = surface->Backing();
    ASSERT_FALSE(backing.isNull());
    // Colours in the drawing are numbers. ScreenColor turns one into the RGB value that the
    // painter used, which makes the exact comparison in CountPixels possible.
    QRgb grid = TevScreenOutput::ScreenColor(graph->Aids().gridColor);
    QRgb ink = TevScreenOutput::ScreenColor(1);
    EXPECT_GT(CountPixels(backing, grid), 1000) << "the grid shows";
    EXPECT_GT(CountPixels(backing, ink), 500) << "the plan's lines show";
    QImage image = window_->Screenshot();
    Save(image, "story_window.png");
    // Dropping the drawing closes its window too, as the count of open drawing windows shows by
    // falling from 1 to 0.
    story.DropDrawing();
    EXPECT_EQ(frame_->OpenDrawingWindows(), 0);
  }
}

// A story of hatched, plastered walls joined at L, T and cross nodes.
TEST_F(FrameStartup, HatchedWallsScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterWallEntity();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  {
    TevProject project("Duvarlar");
    TevStory& story = *project.GetStory(0);
    ASSERT_TRUE(story.OpenWindow(true));
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(story);
    ASSERT_NE(graph, nullptr);
    TevDrawing& drawing = *story.Drawing();
    // Outer walls round 12 x 8 with a partition across and one half way up.
    const double plan[][4] = {{0, 0, 6, 0}, {6, 0, 12, 0}, {12, 0, 12, 4}, {12, 4, 12, 8}, {12, 8, 6, 8},
                              {6, 8, 0, 8}, {0, 8, 0, 4}, {0, 4, 0, 0}, {6, 0, 6, 4}, {6, 4, 6, 8},
                              {0, 4, 6, 4}, {6, 4, 12, 4}};
    // The outer sides are given in halves, so that each partition ends where two outer walls meet.
    // The twelve walls make four L corners, four T nodes such as (6, 0), where two outer halves
    // and a partition meet, and one cross at (6, 4).
    for (const auto& l : plan) {
      auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
      wall->SetPointXY(0, l[0], l[1]);
      wall->SetPointXY(1, l[2], l[3]);
      wall->thickness = 0.25;
      // Half the thickness: 0.25 / 2 = 0.125. The beam test below computes the same half from the
      // beam's own thickness.
      wall->delta = 0.125;
      wall->plasterThick = 0.03;
      wall->SetOptionFlags(TEV_OPT_PLASTER, true);
      wall->hatchPattern = 25047;
      wall->hatchColor = 1;
      // The direction is put in order once both end points are known and before the wall enters
      // the drawing. The wall goes in by its own AddToDrawing and not by the drawing's AddEntity
      // that the plain lines use, since walls have to be joined at their nodes.
      wall->NormalizeDirection();
      wall->AssignHandle();
      wall->AddToDrawing(&drawing);
    }
    // With the grid off, its points neither disturb the picture nor add to the count of hatch
    // pixels.
    graph->Aids().gridOn = 0;
    graph->Document().Regenerate(drawing);
    // One unit of margin round the plan: walls from 0 to 12 and 0 to 8 in a view from -1 to 13 and
    // -1 to 9.
    graph->Viewport().ZoomWindow(-1, -1, 13, 9);
    graph->Host()->Invalidate();
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
    ASSERT_NE(surface, nullptr);
    surface->PaintIfNeeded();
    EXPECT_GT(CountPixels(surface->Backing(), TevScreenOutput::ScreenColor(1)), 500) << "the walls' hatch shows";
    Save(window_->Screenshot(), "hatched_walls.png");
    story.DropDrawing();
  }
}

// A formwork plan of beams framing into columns, with a panel and labels.
TEST_F(FrameStartup, BeamsAndColumnsScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterStructureKinds();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  {
    TevProject project("Kirisler");
    // The working mode is set before the story's window is opened, so the window comes up as a
    // formwork plan from the start.
    project.SetFormworkMode();
    TevStory& story = *project.GetStory(0);
    ASSERT_TRUE(story.OpenWindow(true));
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(story);
    ASSERT_NE(graph, nullptr);
    TevDrawing& drawing = *story.Drawing();
    // Six columns, at x = 0, 5 and 10 on the lines y = 0 and y = 4. The beams below begin and end
    // at exactly these points, which is what makes them frame into the columns.
    for (double x : {0.0, 5.0, 10.0})
      for (double y : {0.0, 4.0}) {
        auto* column = new TEV_COLUMN_ENTITY(&drawing);
        column->origin = {x, y};
        column->xLength = column->yLength = 0.4;
        column->deltaX = column->deltaY = 0.2;
        // The outline is built from the origin, lengths and offsets, so these are set first; a
        // change to them after this call would not show in the outline.
        column->BuildOutline();
        column->AssignHandle();
        drawing.AddEntity(column);
        // Column and node are tied both ways by hand: the column keeps the node's number and the
        // node gets the column attached. Doing this before the beams are added means that a beam
        // ending at the same point finds a node that already knows its column.
        TEV_NODE* node = drawing.FindOrAddNode(x, y);
        column->nodeIds = {node->number};
        node->Attach(column);
      }
    const double beams[][4] = {{0, 0, 5, 0}, {5, 0, 10, 0}, {0, 4, 5, 4}, {5, 4, 10, 4}, {0, 0, 0, 4}, {10, 0, 10, 4}};
    auto add = [&](const double* l, int subtype) {
      auto* beam = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, subtype);
      beam->SetPointXY(0, l[0], l[1]);
      beam->SetPointXY(1, l[2], l[3]);
      // The thickness is the one the constructor gave the beam; the offset is half of it, so the
      // line stays right if the default thickness changes.
      beam->delta = beam->thickness / 2;
      beam->NormalizeDirection();
      beam->AssignHandle();
      beam->AddToDrawing(&drawing);
    };
    for (const auto& l : beams) add(l, TEV_BEAM_SUBTYPE_BEAM);
    // The panel stands on the middle line x = 5, which the list of beams leaves free, so it does
    // not lie on top of a beam.
    const double panel[4] = {5, 0, 5, 4};
    add(panel, TEV_BEAM_SUBTYPE_PANEL);
    graph->Aids().gridOn = 0;
    graph->Document().Regenerate(drawing);
    graph->Viewport().ZoomWindow(-1, -1, 11, 5);
    graph->Host()->Invalidate();
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
    ASSERT_NE(surface, nullptr);
    surface->PaintIfNeeded();
    // The expected hatch colour is read from the beam settings rather than written into the test,
    // so another default colour does not break the count.
    TevByteView settings = TevGS().Beam();
    EXPECT_GT(CountPixels(surface->Backing(), TevScreenOutput::ScreenColor(settings.Int(TevBeamSettings::HatchColor))),
              500)
        << "the beams' hatch shows";
    Save(window_->Screenshot(), "beams_and_columns.png");
    story.DropDrawing();
  }
}

// Zoom from the "Görüntü" menu and pan from the standard toolbar on a story
// window, clicked as a user would; both items wait for a drawing window.
TEST_F(FrameStartup, ZoomAndPanFromMenuAndToolbarScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterLineEntity();
  TevRegisterTransparentModes();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  QMenu* viewMenu = nullptr;
  // Besides the action, the search gives back the menu that holds it. The test needs the menu to
  // send its aboutToShow signal.
  QAction* zoomWindow = TevFindMenuAction(window_->menuBar(), 1007, &viewMenu);
  ASSERT_NE(zoomWindow, nullptr);
  // The menu brings its items up to date when it is about to show. Sending the signal does this
  // without a popup on the screen, and the same action is found disabled here and enabled after a
  // drawing window has opened.
  emit viewMenu->aboutToShow();
  EXPECT_FALSE(zoomWindow->isEnabled()) << "no drawing window yet";

  TevProject project("Örnek Konut");
  TevStory& story = *project.GetStory(0);
  ASSERT_TRUE(story.OpenWindow(true));
  CTevGraphWindow& graph = *app_->StoryWindows()->WindowOf(story);
  TevDrawing& drawing = *story.Drawing();
  const double plan[][4] = {{0, 0, 22, 0}, {22, 0, 22, 16}, {22, 16, 0, 16}, {0, 16, 0, 0}, {9, 0, 9, 16}};
  AddLines(drawing, plan);
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
  ASSERT_NE(surface, nullptr);
  QApplication::processEvents();
  surface->PaintIfNeeded();
  QWidget* area = nullptr;
  // The widget that takes the mouse is the surface's direct child that is no scroll bar. The
  // search stops at direct children, so that parts inside them are not mistaken for the drawing
  // area.
  for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QScrollBar*>(child)) area = child;
  ASSERT_NE(area, nullptr);

  emit viewMenu->aboutToShow();
  ASSERT_TRUE(zoomWindow->isEnabled());
  zoomWindow->trigger();
  ASSERT_NE(graph.Modes().Transparent(), nullptr);
  EXPECT_EQ(graph.Modes().Transparent()->name, "@ZOOM WINDOW");
  // Taken before the clicks, as the zoom overwrites the view that it is compared with.
  GeoBox before = graph.Screen().VisibleRect();
  TevClickAt(area, graph, 2, 2);
  TevClickAt(area, graph, 12, 10);
  EXPECT_EQ(graph.Modes().Transparent(), nullptr) << "the zoom ended";
  GeoBox zoomed = graph.Screen().VisibleRect();
  // The box from (2, 2) to (12, 10) is 10 wide, but the view may show more to keep its
  // proportions, so the width is just held below half of the former one. The middle does not
  // depend on that: (2 + 12) / 2 = 7 and (2 + 10) / 2 = 6.
  EXPECT_LT(zoomed.x2 - zoomed.x1, (before.x2 - before.x1) / 2);
  EXPECT_NEAR((zoomed.x1 + zoomed.x2) / 2, 7, 0.1);
  EXPECT_NEAR((zoomed.y1 + zoomed.y2) / 2, 6, 0.1);

  app_->OnIdle();  // the toolbar's states
  QAction* panAction = window_->Action(1011);
  auto* pan = qobject_cast<QToolButton*>(window_->ToolBar(TEV_BAR_STANDARD)->widgetForAction(panAction));
  ASSERT_NE(pan, nullptr);
  // An ASSERT because click() on a disabled button does nothing, and the pan mode would then be
  // missing for a reason the next check could not tell.
  ASSERT_TRUE(pan->isEnabled());
  pan->click();
  ASSERT_NE(graph.Modes().Transparent(), nullptr);
  EXPECT_EQ(graph.Modes().Transparent()->name, "@PAN");
  double px, py;
  // The pixel of point (7, 6) is noted before the pan, because the pan changes the transform.
  // Afterwards the same pixel is turned back into drawing coordinates and must give (5, 5), the
  // point that was dragged there.
  graph.Screen().WorldToScreen(7, 6, &px, &py);
  TevClickAt(area, graph, 5, 5);
  TevClickAt(area, graph, 7, 6);
  EXPECT_EQ(graph.Modes().Transparent(), nullptr) << "the pan ended";
  // The drawing point under the first click now lies under the second.
  double x, y;
  graph.Screen().ScreenToWorld(px, py, &x, &y);
  // XScale is pixels per drawing unit, so its inverse is the size of one pixel in the drawing. At
  // 50 pixels to the unit that is 0.02, and the check allows 0.04. The mouse works in whole
  // pixels, so an exact match cannot be asked for.
  double pixel = 1.0 / graph.Viewport().Transform().XScale();
  EXPECT_NEAR(x, 5, 2 * pixel);
  EXPECT_NEAR(y, 5, 2 * pixel);
  // 1 + 3 = 4. The five lines from AddLines are not among them, since they were put into the
  // drawing without a command.
  EXPECT_EQ(drawing.UndoList().Size(), 4) << "the zoom's step and the pan's three actions";

  graph.Host()->Invalidate();
  QApplication::processEvents();
  Save(window_->Screenshot(), "zoom_pan.png");
  story.DropDrawing();
}

// A mouse move over a story window: the crosshair cursor over the drawing,
// and the cursor's coordinates in the input bar's boxes.
TEST_F(FrameStartup, MouseOverStoryWindowScreenshot) {
  TevProject project("Örnek Konut");
  TevStory& story = *project.GetStory(0);
  CTevGraphWindow* graph = OpenStoryInFrame(project);
  ASSERT_NE(graph, nullptr);
  QApplication::processEvents();
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  ASSERT_NE(surface, nullptr);
  surface->PaintIfNeeded();
  // The surface passes its keyboard focus to the widget that is drawn on, so the focus proxy is
  // another way to that widget than the search among the children in the zoom test.
  QWidget* area = surface->focusProxy();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->cursor().shape(), Qt::CrossCursor);

  // A point off the centre in x. The event carries it twice, in the widget's coordinates and in
  // the screen's, and both are made from the same point so that they agree.
  QPoint at(area->width() / 3, area->height() / 2);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(area->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  QApplication::processEvents();
  double x = 0, y = 0;
  graph->Screen().ScreenToWorld(at.x(), at.y(), &x, &y);
  // The expected x comes from the same pixel by the view's own transform, so the tolerance has to
  // cover no more than rounding in the arithmetic.
  EXPECT_NEAR(graph->Input().CursorPoint().x, x, 1e-9);
  TevDialogWindow* bar = frame_->InputBar();
  ASSERT_NE(bar, nullptr);
  char expected[64];
  // The box is compared as text, so the format must be the bar's own: three decimals, at least
  // five characters. A coordinate of 7.5 reads "7.500".
  std::snprintf(expected, sizeof expected, "%5.3f", graph->Input().CursorPoint().x);
  EXPECT_EQ(bar->ItemText(12101), expected) << "the X box";
  std::snprintf(expected, sizeof expected, "%5.3f", graph->Input().CursorPoint().y);
  EXPECT_EQ(bar->ItemText(12104), expected) << "the Y box";
  Save(window_->Screenshot(), "story_window_mouse.png");
  if (auto* widget = dynamic_cast<QWidget*>(bar)) Save(widget->grab().toImage(), "input_bar_coordinates.png");
  story.DropDrawing();
}

// On the desktop: a new project made, saved, closed and opened again from
// the File menu, through the file dialogs as the user sees them; the
// opened project is kept as a picture.
TEST_F(FrameStartup, OpenedProjectScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterLineEntity();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  auto trigger = [this](int command) { Trigger(command); };
  std::vector<QStringList> filters;
  // Prepares the answer to the next file dialog. The path is captured by value because callers
  // pass temporaries; filters is captured by reference so that the test can look at the dialogs'
  // filters later.
  auto choose = [&](const std::string& path) {
    ui_.SetFileDialogHook([&filters, path](QFileDialog& dialog) {
      filters.push_back(dialog.nameFilters());
      // Set before the file is selected: a native dialog belongs to the platform and could not be
      // filled in and accepted from here.
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.selectFile(QString::fromStdString(path));
      // The cast is needed to compile: accept() is protected in QFileDialog but public in QDialog.
      // It is virtual, so the file dialog's own version still runs, with its handling of the name
      // and the default extension.
      static_cast<QDialog&>(dialog).accept();  // as its Save or Open button
    });
  };

  trigger(TEV_CMD_NEW_PROJECT);
  TevStoryWindows& windows = *app_->StoryWindows();
  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  CTevGraphWindow* graph = windows.WindowOf(*project->GetStory(0));
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  const double plan[][4] = {{0, 0, 20, 0}, {20, 0, 20, 14}, {20, 14, 0, 14}, {0, 14, 0, 0},
                            {8, 0, 8, 14},  {8, 7, 20, 7},   {2, 10, 6, 10}, {2, 11, 6, 11}};
  AddLines(drawing, plan);
  graph->Viewport().ZoomWindow(-2, -2, 22, 16, true);  // a change the close would ask about

  // The name is given without an extension on purpose: "ev" must come out on disk as "ev.PRJ".
  choose((dir_.Path() / "ev").string());
  trigger(TEV_CMD_SAVE_PROJECT);
  std::string saved = (dir_.Path() / "ev.PRJ").string();
  ASSERT_TRUE(fs::is_regular_file(saved)) << "the default extension is added";
  ASSERT_EQ(filters.size(), 1u);
  EXPECT_EQ(filters[0], QStringList{"Proje Dosyaları (*.prj *.PRJ)"});

  // No modal hook is set at this point. If the save had left the project marked as changed, the
  // question would find nobody to answer it.
  trigger(TEV_CMD_CLOSE_PROJECT);  // saved: no question
  EXPECT_EQ(app_->Project(), nullptr);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 0);

  choose(saved);
  trigger(TEV_CMD_LOAD_PROJECT);
  // Removed as soon as the last dialog is done, since the hook refers to the local list of
  // filters.
  ui_.SetFileDialogHook(nullptr);
  // The project and its window are looked up anew. The old pointers belong to the project that was
  // closed and must not be used again.
  project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->FilePath(), saved);
  graph = windows.WindowOf(*project->GetStory(project->BaseStoryIndex()));
  ASSERT_NE(graph, nullptr);
  // One entity for each of the plan's eight rows: nothing was lost on the way through the file and
  // nothing was added by the loading.
  EXPECT_EQ(graph->Drawing().Entities()->count, static_cast<int>(std::size(plan)));
  // Compares the beginning of the title, made of the program's name, the file's name and the
  // project's name, and leaves open what follows them.
  EXPECT_TRUE(window_->windowTitle().startsWith("tevNORVA OXL 98 - ev.PRJ - İSİMSİZ PROJE"))
      << window_->windowTitle().toStdString();

  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  ASSERT_NE(surface, nullptr);
  graph->Host()->Invalidate();
  QApplication::processEvents();
  surface->PaintIfNeeded();
  QImage backing = surface->Backing();
  QRgb ink = TevScreenOutput::ScreenColor(1);
  int inkPixels = 0;
  for (int y = 0; y < backing.height(); ++y)
    for (int x = 0; x < backing.width(); ++x) inkPixels += backing.pixel(x, y) == ink;
  EXPECT_GT(inkPixels, 300) << "the plan read back shows";
  Save(window_->Screenshot(), "opened_project.png");
}

}  // namespace

namespace {

// Keys as the desktop delivers them to a widget: a press with its text.
void TypeInto(QWidget* widget, const QString& text) {
  // Qt numbers its letter keys from Key_A in alphabetical order, so 'b' becomes Key_A + 1, which
  // is Key_B. For digits and the point the character code is the key code. This holds for the
  // letters A to Z. A line edit inserts the text the event carries, so the original character goes
  // along with the key.
  for (QChar c : text) {
    int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

void PressReturn(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(widget, &press);
}

// Types a point into the floating input bar and follows it into the story window: Return in a box
// locks that coordinate and makes the number the window's cursor point.
TEST_F(FrameStartup, InputBarScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  auto* bar = dynamic_cast<TevQtDialogWindow*>(frame_->InputBar());
  ASSERT_NE(bar, nullptr);
  // The bar's parent widget is the dock that holds it. The float state and allowed areas are
  // properties of the dock, and the second picture is taken of it.
  auto* dock = qobject_cast<QDockWidget*>(bar->parentWidget());
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isFloating());
  EXPECT_EQ(dock->allowedAreas(), Qt::NoDockWidgetArea) << "the input bar only floats";
  dock->show();
  TevProject project("Örnek Konut");
  TevStory& story = *project.GetStory(0);
  ASSERT_TRUE(story.OpenWindow(true));
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(story);
  ASSERT_NE(graph, nullptr);
  // The pointer rests on the menu bar: a late move over the drawing would
  // write the cursor's place into the boxes while they are typed into.
  QCursor::setPos(window_->mapToGlobal(QPoint(2, 2)));
  QApplication::processEvents();

  QWidget* x = bar->ItemWidget(12101);
  QWidget* y = bar->ItemWidget(12104);
  ASSERT_TRUE(x && y);
  TypeInto(x, "7b.5");  // the letter is no part of the number
  // An ASSERT before Return is pressed: a text that is no number would bring up a message, and
  // nobody is there to close it.
  ASSERT_EQ(qobject_cast<QLineEdit*>(x)->text(), "7.5");
  PressReturn(x);
  qobject_cast<QLineEdit*>(y)->clear();  // it shows the cursor's y: the user selects it away
  TypeInto(y, "4");
  // Anything else would stop the test at the box that says it is no number.
  ASSERT_EQ(qobject_cast<QLineEdit*>(y)->text(), "4");
  PressReturn(y);
  QApplication::processEvents();
  // The first lock belongs to x and the second to y. Both must hold at the end, so typing y has
  // not released x.
  EXPECT_TRUE(graph->Input().InputLocks().locked[0] && graph->Input().InputLocks().locked[1]);
  EXPECT_EQ(graph->Input().CursorPoint().x, 7.5) << "the typed point is the window's cursor point";
  EXPECT_EQ(graph->Input().CursorPoint().y, 4);
  EXPECT_EQ(x->palette().color(QPalette::Base), QColor(255, 0, 0)) << "a locked box shows red";
  Save(window_->Screenshot(), "input_bar_frame.png");
  Save(dock->grab().toImage(), "input_bar.png");
  story.DropDrawing();
}

}  // namespace

namespace {

// A user draws a room on the desktop: the rectangle-wall command from the
// menu, three clicks on the drawing surface, Undo and Redo from the menu,
// the project saved, closed and opened again, and the same four walls
// shown.
TEST_F(FrameStartup, WallRoomScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterElementKinds();
  TevRegisterElementModes();
  TevRegisterSmallModes();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  // The view writes straight into the program's wall settings. It is filled before the wall
  // command runs, so the walls drawn later take these values: their thickness is checked to be
  // 0.25 after loading, and their hatch is counted in colour 1.
  TevByteView settings = TevGS().Wall();
  settings.SetDouble(TevWallSettings::Thickness, 0.25);
  settings.SetDouble(TevWallSettings::Offset, 0);
  settings.SetInt(TevWallSettings::Hatch, 25047);
  settings.SetInt(TevWallSettings::HatchColor, 1);
  auto trigger = [this](int command) { Trigger(command); };
  auto choose = [this](const std::string& path) {
    ui_.SetFileDialogHook([path](QFileDialog& dialog) {
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.selectFile(QString::fromStdString(path));
      static_cast<QDialog&>(dialog).accept();
    });
  };
  // A wall reduced to its end points, with the defaulted comparison giving both the order that
  // std::set needs and the equality used to compare two rooms. The comparison is exact, which
  // works because the clicks snap to whole coordinates.
  struct Segment {
    double x0, y0, x1, y1;
    auto operator<=>(const Segment&) const = default;
  };
  // Collects the walls as a set, so the order in which the drawing keeps them does not matter. Two
  // walls on the same points would fall together into one, so a size of 4 means four different
  // walls.
  auto walls = [](CTevGraphWindow& graph) {
    std::set<Segment> found;
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(graph.Drawing().Entities()))
      found.insert({wall->X[0], wall->Y[0], wall->X[1], wall->Y[1]});
    return found;
  };

  trigger(TEV_CMD_NEW_PROJECT);
  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project->GetStory(0));
  ASSERT_NE(graph, nullptr);
  // Node locking is turned off and the grid set to 1, so that with snapping on, a click lands on
  // whole coordinates and not on a nearby wall end. The exact comparisons of points below depend
  // on this.
  graph->Aids().lockToNodes = 0;
  graph->Aids().gridX = graph->Aids().gridY = 1;
  trigger(1021);  // snap to the grid, as the user turns it on
  ASSERT_EQ(graph->Drawing().Document()->header->snapMode, 1);
  graph->Viewport().ZoomWindow(-1, -1, 14, 10);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  QMenu* menu = nullptr;
  QAction* rectangle = TevFindMenuAction(window_->menuBar(), 1042, &menu);
  ASSERT_NE(rectangle, nullptr);
  emit menu->aboutToShow();
  ASSERT_TRUE(rectangle->isEnabled());
  rectangle->trigger();
  ASSERT_NE(graph->Modes().Main(), nullptr);
  EXPECT_EQ(graph->Modes().Main()->name, "WALL RECTANGLE");
  EXPECT_EQ(frame_->PromptText(), "Dörtlü duvarın ilk noktasını belirleyin.");
  EXPECT_EQ(area->cursor().shape(), Qt::BitmapCursor) << "the wall mode's own cursor";
  // The first two clicks give one side, from (1, 1) to (12, 1), and the third at (12, 8) gives the
  // depth: a room of 11 x 7.
  TevClickAt(area, *graph, 1, 1);
  TevClickAt(area, *graph, 12, 1);
  {
    // The rectangle follows the mouse before the third click. The pointer
    // jumped to the snapped click: that move is taken first.
    QApplication::processEvents();
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
    // QImage shares its pixels until one side writes to them, so this copy keeps the old picture
    // while the surface goes on painting.
    QImage before = surface->Backing();
    double px, py;
    graph->Screen().WorldToScreen(12, 8, &px, &py);
    QPointF at(px, py);
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    // The move aims at the pixel of (12, 8), which seldom lies exactly on that point; the cursor
    // is 8 to the last digit because of the grid snap.
    EXPECT_EQ(graph->Input().CursorPoint().y, 8);
    QImage after = surface->Backing();
    EXPECT_GT(TevChangedPixels(before, after), 500) << "the four walls' outlines in the rubber band";
    Save(window_->Screenshot(), "wall_room_rubber_band.png");
  }
  TevClickAt(area, *graph, 12, 8);
  QApplication::processEvents();
  const std::set<Segment> room = walls(*graph);
  ASSERT_EQ(room.size(), 4u);
  // The set keeps the direction of a wall, so this also says that the first side runs from the
  // first click to the second, and has not been turned round.
  EXPECT_TRUE(room.count({1, 1, 12, 1})) << "the first side as clicked";
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the rectangle ends the mode";

  trigger(TEV_CMD_UNDO);
  EXPECT_TRUE(walls(*graph).empty()) << "one step takes the room back";
  trigger(TEV_CMD_REDO);
  // Compared with the set taken before the undo, so redo must bring back the same four walls with
  // the same directions, not just the same number.
  EXPECT_EQ(walls(*graph), room);

  std::string saved = (dir_.Path() / "oda.PRJ").string();
  choose(saved);
  trigger(TEV_CMD_SAVE_PROJECT);
  ASSERT_TRUE(fs::is_regular_file(saved));
  trigger(TEV_CMD_CLOSE_PROJECT);
  EXPECT_EQ(app_->Project(), nullptr);
  choose(saved);
  trigger(TEV_CMD_LOAD_PROJECT);
  ui_.SetFileDialogHook(nullptr);
  project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  graph = app_->StoryWindows()->WindowOf(*project->GetStory(project->BaseStoryIndex()));
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(walls(*graph), room) << "the same walls read back";
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(graph->Drawing().Entities()))
    EXPECT_EQ(wall->thickness, 0.25);

  graph->Viewport().ZoomWindow(-1, -1, 14, 10);
  graph->Host()->Invalidate();
  area = TevDrawingArea(*graph);
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  EXPECT_GT(CountPixels(surface->Backing(), TevScreenOutput::ScreenColor(1)), 300) << "the walls' hatch shows";
  Save(window_->Screenshot(), "wall_room.png");
}

}  // namespace

namespace {

// A mode's settings bar on the desktop: labels painted by their gadgets and
// editable size boxes over the places of the widths asked for.
TEST_F(FrameStartup, SettingsBarScreenshot) {
  // The order of the calls is the bar's own: prepare it, say which places there are, add the
  // controls to the places, show it. After the hide the controls are gone and would have to be
  // added again.
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  frame_->PrepareSettingsBar();
  // Widths from left to right, numbered from 0. The controls take places 0, 2, 4 and 6, so the
  // labels get 20 pixels and the size boxes 50, while places 1, 3 and 5 with 4, 6 and 4 pixels
  // stay empty as gaps. The width checks below read back places 2 and 0.
  frame_->SetSettingsBarPlaces({20, 4, 50, 6, 20, 4, 50});
  // The test keeps its own share of the gadgets, so it can change the label's text after the
  // control has been handed to the frame.
  auto x = std::make_shared<CTevTextGadget>();
  auto y = std::make_shared<CTevTextGadget>();
  x->SetText("X = ");
  y->SetText("Y = ");
  frame_->AddSettingsBarControl(TevBarGadget(14001, 0, x));
  // The tip text starts with a line break, and what follows the break becomes the tool tip, as the
  // check on the combo shows.
  frame_->AddSettingsBarControl(TevBarCombo(15001, 2, {"20", "25", "30"}, "30", 250, "\nKolon X boyutu"));
  frame_->AddSettingsBarControl(TevBarGadget(14002, 4, y));
  frame_->AddSettingsBarControl(TevBarCombo(15002, 6, {"20", "25"}, "25", 250));
  frame_->ShowSettingsBar();
  QApplication::processEvents();

  auto* combo = qobject_cast<QComboBox*>(window_->BarControl(15001));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->width(), 50);
  EXPECT_EQ(combo->currentText(), "30");
  EXPECT_EQ(combo->toolTip(), "Kolon X boyutu");
  EXPECT_EQ(combo->count(), 3);
  combo->setCurrentIndex(0);
  EXPECT_EQ(frame_->SettingsBarText(15001), "20");
  // "35" is not among the values offered, so this holds only if the box is editable and takes a
  // text outside its list.
  frame_->SetSettingsBarText(15002, "35");
  EXPECT_EQ(frame_->SettingsBarText(15002), "35");
  QWidget* label = window_->BarControl(14001);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->width(), 20);
  x->SetText("X: ");  // repaints through the frame
  QImage painted = label->grab().toImage();
  // Counts nearly black pixels by their grey value rather than by one exact colour, since smoothed
  // letters have many shades.
  int dark = 0;
  for (int py = 0; py < painted.height(); ++py)
    for (int px = 0; px < painted.width(); ++px) dark += qGray(painted.pixel(px, py)) < 64;
  EXPECT_GT(dark, 10) << "the label's text and frame";
  Save(window_->Dock(TEV_BAR_SETTINGS)->grab().toImage(), "settings_bar.png");

  frame_->HideSettingsBar();
  EXPECT_EQ(window_->BarControl(15001), nullptr);
  EXPECT_TRUE(window_->Dock(TEV_BAR_SETTINGS)->isHidden());
}

}  // namespace

namespace {

// The formwork plan chosen from the menu: the ground story's window shows
// the walls of the story above under its grid, and they go again with the
// architectural plan.
TEST_F(FrameStartup, FormworkPlanScreenshot) {
  Start();
  for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
  TevRegisterElementKinds();
  TevRegisterSmallModes();
  window_->showNormal();
  window_->setGeometry(0, 0, 1280, 800);
  TevByteView settings = TevGS().Wall();
  settings.SetDouble(TevWallSettings::Thickness, 0.25);
  settings.SetInt(TevWallSettings::Color, 12);

  Trigger(TEV_CMD_NEW_PROJECT);
  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  TevStory& ground = *project->GetStory(0);
  // The new story goes in at index 0, above the ground story, whose index grows by one. The ground
  // story is held by reference, so the shift does not matter here.
  TevStory& upper = *project->InsertStory(0);
  upper.SetName("1. KAT");
  // The window is opened before Drawing() is followed below, because the walls need a loaded
  // drawing to go into.
  ASSERT_TRUE(upper.OpenWindow(false));
  TevDrawing& above = *upper.Drawing();
  const double room[][4] = {{1, 1, 12, 1}, {12, 1, 12, 8}, {12, 8, 1, 8}, {1, 8, 1, 1}};
  for (const auto& w : room) {
    auto* wall = new TEV_WALL_ENTITY(&above, TEV_TYPE_WALL);
    wall->SetPointXY(0, w[0], w[1]);
    wall->SetPointXY(1, w[2], w[3]);
    wall->NormalizeDirection();
    wall->AssignHandle();
    ASSERT_EQ(wall->AddToDrawing(&above), wall);
  }
  app_->StoryWindows()->WindowOf(upper)->Document().Regenerate(above);

  CTevGraphWindow& graph = *app_->StoryWindows()->WindowOf(ground);
  graph.Aids().gridOn = 1;
  graph.Viewport().ZoomWindow(-1, -1, 14, 10);
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
  ASSERT_NE(surface, nullptr);
  // Repaints the ground story's window and counts the pixels in colour 12, the wall colour set
  // above. It is run before, during and after the formwork plan, so all three numbers are taken in
  // the same way.
  auto wallPixels = [&] {
    graph.Host()->Invalidate();
    QApplication::processEvents();
    surface->PaintIfNeeded();
    return CountPixels(surface->Backing(), TevScreenOutput::ScreenColor(12));
  };
  // Taken as a base line instead of expecting 0: something else in the window may use colour 12,
  // and what counts is the change.
  int before = wallPixels();
  // The item names the plan it switches to.
  auto modeItem = [&] {
    window_->UpdateCommandStates();
    return window_->Action(TEV_CMD_WORKING_MODE)->text().toStdString();
  };
  EXPECT_EQ(modeItem(), "Kalıp Planı");

  Trigger(TEV_CMD_WORKING_MODE);
  ASSERT_EQ(project->WorkingMode(), TEV_MODE_FORMWORK);
  EXPECT_EQ(modeItem(), "Mimari Plan");
  // Four walls with two faces each give 4 x 2 = 8 segments. More are allowed, since the ends of
  // walls may add their own.
  EXPECT_GE(graph.Document().ReferenceSegments().size(), 8u) << "both faces of each wall at least";
  int shown = wallPixels();
  EXPECT_GT(shown, before + 100) << "the walls above show in the wall colour";
  EXPECT_NE(graph.Title(), ground.Name()) << "the ceiling's title";
  TevSaveScreenshot(surface->Backing(), "formwork_plan.png");

  // The same command switches back. The last count must equal the first one exactly, so nothing of
  // the walls above may stay behind in the picture.
  Trigger(TEV_CMD_WORKING_MODE);
  EXPECT_TRUE(graph.Document().ReferenceSegments().empty());
  EXPECT_EQ(modeItem(), "Kalıp Planı");
  EXPECT_EQ(wallPixels(), before);
}

}  // namespace

namespace {

// The frame's story windows of a new project with three stories, opened
// by "Hepsini Aç" after the ground story's maximised window was closed.
class StoryWindowArrangement : public FrameStartup {
 protected:
  // Brings the three tests below to the same start. Closing everything first makes all three
  // windows come from the one command that opens all stories, instead of keeping the ground
  // story's window from the new project.
  void OpenThreeStories() {
    Start();
    for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
    window_->showNormal();
    window_->setGeometry(0, 0, 1280, 800);
    TevRegisterLineEntity();
    Trigger(TEV_CMD_NEW_PROJECT);
    project_ = frame_->CurrentProject();
    ASSERT_NE(project_, nullptr);
    // Both inserts go to index 0 and push the others down. At the end "2. KAT" is story 0, "1.
    // KAT" is 1 and the ground story is 2, which is why the tests ask for story 2 when they want
    // the ground.
    project_->InsertStory(0)->SetName("1. KAT");
    project_->InsertStory(0)->SetName("2. KAT");
    project_->UpdateElevations();
    Trigger(TEV_CMD_CLOSE_ALL);
    ASSERT_EQ(window_->ChildArea()->subWindowList().size(), 0);
    Trigger(TEV_CMD_OPEN_ALL_STORIES);
    ASSERT_EQ(window_->ChildArea()->subWindowList().size(), 3);
  }
  // The viewport is the part of the area in which child windows lie. It is measured at the call,
  // so it follows when the frame changes size.
  QSize Room() const { return window_->ChildArea()->viewport()->size(); }
  // Finds the Qt window of a story by comparing titles, so the stories need different names. The
  // result is null when the story has no open window. A pointer from here is good until that
  // window is closed and has to be fetched again afterwards.
  QMdiSubWindow* SubWindowOf(int story) {
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project_->GetStory(story));
    for (QMdiSubWindow* window : window_->ChildArea()->subWindowList())
      if (graph && window->windowTitle().toStdString() == graph->Title()) return window;
    return nullptr;
  }

  // Borrowed from the frame, not owned by the test. It is null until OpenThreeStories has run.
  TevProject* project_ = nullptr;
};

// Opened, reopened and cascaded story windows are large enough to work in:
// a new one takes the area, a reopened one the size it last had, and
// cascaded ones fill the area less the steps between them.
TEST_F(StoryWindowArrangement, CascadedWindowsScreenshot) {
  OpenThreeStories();
  QSize room = Room();
  for (QMdiSubWindow* window : window_->ChildArea()->subWindowList())
    EXPECT_EQ(window->size(), room) << window->windowTitle().toStdString();

  QMdiSubWindow* ground = SubWindowOf(2);
  ASSERT_NE(ground, nullptr);
  ground->resize(600, 400);  // as the user drags its corner
  QApplication::processEvents();
  // Dropping the drawing closes the window and leaves the pointer in ground stale, so it is looked
  // up again after the story has been opened anew.
  project_->GetStory(2)->DropDrawing();
  ASSERT_TRUE(project_->GetStory(2)->OpenWindow(false));
  QApplication::processEvents();
  ground = SubWindowOf(2);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->size(), QSize(600, 400)) << "the size it last had";

  Trigger(TEV_CMD_CASCADE);
  // Stacking order runs from the bottom to the top, so the last window is the one in front; the
  // check for the active window relies on this.
  QList<QMdiSubWindow*> windows = window_->ChildArea()->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(windows.size(), 3);
  // The step depends on the height of the style's title bar, so it is measured between the first
  // two windows rather than fixed.
  int step = windows[1]->y() - windows[0]->y();
  EXPECT_GT(step, 10) << "a title bar apart";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(windows[i]->pos(), QPoint(i * step, i * step));
    // The third window starts two steps in, so taking two steps off the size makes it end at the
    // area's edge. With a step of 25 in an area of 1200 x 700 the size is 1150 x 650, and the
    // window at (50, 50) ends at 1200 and 700.
    EXPECT_EQ(windows[i]->size(), room - QSize(2 * step, 2 * step));
  }
  EXPECT_EQ(window_->ChildArea()->activeSubWindow(), windows.back());
  Save(window_->Screenshot(), "cascaded_windows.png");
}

// "Hepsini Aç" after "Hepsini Kapat" opens every story window wholly inside
// the area: one the user left in a corner, one larger than the area that
// the frame has now, each however the area lays out a new window.
TEST_F(StoryWindowArrangement, ReopenedWindowsLieInTheAreaScreenshot) {
  OpenThreeStories();
  // A window's geometry is relative to the area, so the rectangle it is held against starts at (0,
  // 0). Room() is asked anew at each call, which lets the same check serve after the frame has
  // become smaller.
  auto expectInside = [this](const char* when) {
    QRect area(QPoint(0, 0), Room());
    for (QMdiSubWindow* window : window_->ChildArea()->subWindowList()) {
      EXPECT_TRUE(area.contains(window->geometry()))
          << when << ": " << window->windowTitle().toStdString() << " at " << window->x() << ", " << window->y()
          << " size " << window->width() << " x " << window->height() << " in " << Room().width() << " x "
          << Room().height();
    }
  };
  expectInside("opened");

  // The user makes the ground story's window smaller and drags it to the
  // bottom-right corner, then closes and opens them all.
  QMdiSubWindow* ground = SubWindowOf(2);
  ASSERT_NE(ground, nullptr);
  ground->resize(700, 450);
  // Puts the window's right and bottom edges exactly on the area's edges. Opened again at this
  // place with any larger size, or moved on by even one step, it would stick out.
  ground->move(Room().width() - 700, Room().height() - 450);
  Trigger(TEV_CMD_CLOSE_ALL);
  Trigger(TEV_CMD_OPEN_ALL_STORIES);
  QApplication::processEvents();
  expectInside("opened again");

  // The frame grows smaller than the windows last were.
  window_->setGeometry(0, 0, 900, 560);
  QApplication::processEvents();
  Trigger(TEV_CMD_CLOSE_ALL);
  Trigger(TEV_CMD_OPEN_ALL_STORIES);
  QApplication::processEvents();
  expectInside("opened in a smaller frame");
  // Several rounds, because a place that moves a little with each opening may still fit the first
  // time and leave the area later.
  for (int i = 0; i < 3; ++i) {
    Trigger(TEV_CMD_CLOSE_ALL);
    Trigger(TEV_CMD_OPEN_ALL_STORIES);
    QApplication::processEvents();
    expectInside("opened once more");
  }
  Save(window_->Screenshot(), "reopened_windows.png");
}

// The window menu ends in the list of the open windows, the active one
// checked; choosing one brings it to the front.
TEST_F(StoryWindowArrangement, WindowMenuListScreenshot) {
  OpenThreeStories();
  QMenu* menu = nullptr;
  // The menu is found by its text with the mnemonic mark in it, as QAction keeps the text with the
  // ampersand.
  for (QAction* top : window_->menuBar()->actions())
    if (top->text() == "Pe&ncere") menu = top->menu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QList<QAction*> items = menu->actions();
  ASSERT_GE(items.size(), 10);
  // The list is numbered in the order the windows were created, which does not change when another
  // one is activated. The menu's last three items are the windows, after a separator; the size
  // check above keeps these indexes inside the list.
  QList<QMdiSubWindow*> windows = window_->ChildArea()->subWindowList(QMdiArea::CreationOrder);
  QList<QAction*> listed = items.mid(items.size() - 3);
  EXPECT_TRUE(items[items.size() - 4]->isSeparator());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(listed[i]->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()));
    EXPECT_EQ(listed[i]->isChecked(), windows[i] == window_->ChildArea()->activeSubWindow());
  }
  // The list is renewed when the menu is about to show. A second showing has to replace the old
  // entries, or the menu would grow by three each time.
  emit menu->aboutToShow();
  EXPECT_EQ(menu->actions().size(), items.size()) << "listed once however often it opens";

  // popup() returns at once, while exec() would wait for a choice. The menu is a window of its own
  // and not part of the frame's screenshot, so its picture is painted in at the place where it
  // stands.
  menu->popup(window_->mapToGlobal(QPoint(600, 30)));
  QApplication::processEvents();
  QImage image = window_->Screenshot();
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is saved.
    QPainter painter(&image);
    painter.drawPixmap(window_->mapFromGlobal(menu->pos()), menu->grab());
  }
  Save(image, "window_menu_list.png");
  menu->hide();

  listed[0]->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window_->ChildArea()->activeSubWindow(), windows[0]);
  EXPECT_EQ(frame_->ActiveChild(), window_->ActiveChild()) << "the frame follows";
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project_->GetStory(0));
  EXPECT_EQ(windows[0]->windowTitle().toStdString(), graph ? graph->Title() : "");
  // The Qt area, the frame and the view code keep their own idea of the active window. Choosing
  // from the menu must move them together, since commands act on the graph window found here.
  EXPECT_EQ(TevActiveGraphWindow(), graph);
}

}  // namespace
