// The questions asked while the project closes, answered with the mouse
// under a real window manager: the X server routes the hand's clicks
// (XTest) to the window under the pointer, so the question's window must
// take the pointer as it takes the keyboard, whichever way the close came.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_registration.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/popup_menu.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_popup_menu.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "tests/app/test_application.h"
#include "tests/app/window_manager/window_manager.h"
#include "tests/app/window_manager/x_hand.h"
#include "tests/support/temp_folder.h"
#include "view/graph_window.h"
#include "view/input_router.h"
#include "view/story_windows.h"

namespace close_question_click_test {

constexpr int kSingleWall = 1044;
constexpr int kCloseProjectCommand = 1069;
// How long the hand's finger holds the button down in a click, as a user's
// does: a command run from a press has its question up before the release.
constexpr int kHold = 150;

// The hand answers each question it meets with a click on the button asked
// for, the pointer moved there across the screen. A question still there two
// seconds after its click lost it and is answered from the keyboard's side,
// so that the test ends either way.
class QuestionClicker {
 public:
  QuestionClicker(TevXHand& hand, QMessageBox::StandardButton answer) : hand_(hand), answer_(answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(50);
  }
  std::vector<QString> asked, lost;
  QImage first;  // the screen as the first question came up

 private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QAbstractButton* button = box ? box->button(answer_) : nullptr;
    if (busy_ || !button || !box->isActiveWindow()) return;
    busy_ = true;  // the hand's own waits let the timer in again
    int ticks = box->property("ticks").toInt();
    if (ticks == 0) {
      asked.push_back(box->text());
      TevSettle(200);  // the manager has placed it
      if (first.isNull()) first = TevStillScreen(5000);
      hand_.GlideTo(hand_.OnScreen(*button, button->rect().center()));
      TevSettle(100);
      hand_.Click(kHold);
    } else if (ticks > 40) {
      lost.push_back(box->text());
      button->click();
    }
    box->setProperty("ticks", ticks + 1);
    busy_ = false;
  }

  TevXHand& hand_;
  QMessageBox::StandardButton answer_;
  QTimer timer_;
  bool busy_ = false;
};

// The program under openbox with a new project whose first story has a wall.
class ProgramUnderOpenbox : public testing::Test {
 public:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void TearDown() override {
    if (app_) app_->ExitInstance();
    app_.reset();
    TevSettle(100);
    manager_.reset();
    TevSetPopupMenuHandler(previousPopups_);
    TevSetUI(previous_);
    std::filesystem::current_path(savedDirectory_);
    TevGS().ResetAll();
  }

  enum class Opening { Ended, ClickedAway, StillShowing };

  // The user's customisation file first when one is given. The opening
  // picture ends at once, is clicked away by the hand, or still shows with
  // its clock held, as on a slow start.
  void Start(Opening opening = Opening::Ended, const std::string& customisation = "") {
    if (!customisation.empty()) dir_.Write("custnrv.ini", customisation);
    std::filesystem::current_path(dir_.Path());  // where the file dialogs open
    const std::string missing = TevWindowManagerMissing(&program_);
    if (!missing.empty()) GTEST_SKIP() << missing;
    TevStartTestApplication();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    manager_ = std::make_unique<TevWindowManager>(program_);
    ASSERT_TRUE(manager_->Managing()) << manager_->Failure().toStdString();
    ASSERT_TRUE(hand_.Ready()) << "the X server offers XTest";
    TevRegisterProgram();
    previousPopups_ = TevSetPopupMenuHandler(TevQtTrackPopupMenu);
    app_ = std::make_unique<CTevNorvaApp>(dir_.Path().string());
    ASSERT_TRUE(app_->InitInstance(factory_, TEV_SW_SHOWNORMAL));
    if (opening == Opening::Ended) {
      for (int i = 0; i < 81; ++i) app_->Splash()->OnTimer();
    } else {
      ASSERT_TRUE(app_->Splash()->IsOpen());
      if (opening == Opening::StillShowing) app_->Splash()->Window().StopTimer();
    }
    frame_ = dynamic_cast<TevQtFrameWindow*>(&app_->MainFrame()->Window());
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(TevWaitFor([&] { return TevOnScreen(*frame_); }, 10000));
    if (opening == Opening::ClickedAway) {
      QWidget* picture = nullptr;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "TevSplash") picture = widget;
      ASSERT_NE(picture, nullptr);
      TevSettle(300);
      ClickAt(*picture, picture->rect().center());
      ASSERT_TRUE(TevWaitFor([&] { return !app_->Splash()->IsOpen(); }, 5000)) << "a click ends the opening picture";
    }
    app_->MainFrame()->OnCommand(TEV_CMD_NEW_PROJECT);
    project_ = app_->MainFrame()->CurrentProject();
    ASSERT_NE(project_, nullptr);
    frame_->raise();
    frame_->activateWindow();
    ASSERT_TRUE(TevWaitFor([&] { return frame_->isActiveWindow(); }, 10000)) << "the manager activates the frame";
    TevSettle(300);
    DrawWall(*project_->GetStory(0));
  }

  // A wall in the story's window, so that the story has something to save.
  void DrawWall(TevStory& story) {
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(story);
    ASSERT_NE(graph, nullptr);
    app_->MainFrame()->OnCommand(kSingleWall);
    graph->Input().OnMouseMove(0, 100, 100);
    graph->Input().OnLButtonDown(0, 100, 100);
    graph->Input().OnMouseMove(0, 300, 100);
    graph->Input().OnLButtonDown(0, 300, 100);
    ASSERT_TRUE(graph->Drawing().UndoList().IsModified()) << "the wall changed the story";
  }

  void ClickAt(const QWidget& widget, const QPoint& pixel, bool twice = false) {
    hand_.MoveTo(hand_.OnScreen(widget, pixel));
    TevSettle(100);
    if (twice) hand_.DoubleClick(kHold);
    else hand_.Click(kHold);
  }

  // An item of the pop-up menu that opens next, clicked once it is up: a
  // menu run in a loop of its own is clicked from a timer.
  void PickFromNextPopup(const QString& item) {
    picked_ = false;
    picker_ = std::make_unique<QTimer>();
    QObject::connect(picker_.get(), &QTimer::timeout, [this, item] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!popup) return;
      for (QAction* action : popup->actions())
        if (action->text().remove('&').startsWith(item)) {
          picker_->stop();
          picked_ = true;
          TevSettle(200);
          ClickAt(*popup, popup->actionGeometry(action).center());
          return;
        }
    });
    picker_->start(50);
  }

  // A menu of the menu bar, then its item, clicked as the user clicks them.
  void ClickMenu(const QString& menu, const QString& item) {
    QMenuBar* menus = frame_->menuBar();
    QAction* top = nullptr;
    for (QAction* action : menus->actions())
      if (action->text().remove('&') == menu) top = action;
    ASSERT_NE(top, nullptr) << menu.toStdString();
    ClickAt(*menus, menus->actionGeometry(top).center());
    QMenu* popup = nullptr;
    ASSERT_TRUE(TevWaitFor([&] { return (popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000));
    QAction* chosen = nullptr;
    for (QAction* action : popup->actions())
      if (action->text().remove('&').startsWith(item)) chosen = action;
    ASSERT_NE(chosen, nullptr) << item.toStdString();
    TevSettle(200);
    ClickAt(*popup, popup->actionGeometry(chosen).center());
  }

  // The story's window is on the screen at its own size, not maximised.
  QMdiSubWindow* StoryAtItsSize() {
    QMdiSubWindow* window = frame_->ChildArea()->currentSubWindow();
    if (!window) return nullptr;
    window->showNormal();
    TevSettle(500);
    return window;
  }

  // Where the manager's title bar of the frame is, at a distance from its
  // left or right end.
  QPoint FrameTitleBar(int fromLeft, int fromRight) const {
    QRect outer = hand_.ManagerFrame(*frame_);
    int top = hand_.OnScreen(*frame_, QPoint(0, 0)).y();
    return {fromRight > 0 ? outer.right() - fromRight : outer.left() + fromLeft, outer.top() + (top - outer.top()) / 2};
  }

  bool ProjectClosed() const { return app_->MainFrame()->CurrentProject() == nullptr; }

  // Every question came, took the hand's click and showed in the picture.
  void ExpectAnsweredByClicks(const QuestionClicker& clicker, const std::string& screenshot) {
    if (!clicker.first.isNull()) TevSaveScreenshot(clicker.first, screenshot);
    EXPECT_FALSE(clicker.asked.empty()) << "a question was asked";
    EXPECT_TRUE(clicker.lost.empty()) << "a click on a question was lost: "
                                      << (clicker.lost.empty() ? "" : clicker.lost.front().toStdString());
  }

  QString program_;
  TevTempFolder dir_;
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = TevSetUI(&ui_);
  TevPopupMenuHandler previousPopups_;
  TevQtWindowFactory factory_{&ui_};
  std::unique_ptr<TevWindowManager> manager_;
  std::unique_ptr<CTevNorvaApp> app_;
  TevXHand hand_;
  std::unique_ptr<QTimer> picker_;
  bool picked_ = false;
  TevQtFrameWindow* frame_ = nullptr;
  TevProject* project_ = nullptr;
  std::filesystem::path savedDirectory_ = std::filesystem::current_path();
};

class CloseQuestionClicks : public ProgramUnderOpenbox {};

// A wall drawn in a new project, then "Projeyi Kapat": the story's question
// and the project's are answered "Hayır" by clicks of the hand, and the
// project closes unsaved.
TEST_F(CloseQuestionClicks, TheSaveQuestionsTakeTheMouseUnderOpenboxScreenshot) {
  Start();
  if (HasFatalFailure() || IsSkipped()) return;
  // The user left the input bar floating in the middle of the screen, where
  // the questions come up.
  QDockWidget* bar = frame_->Dock(TEV_BAR_INPUT);
  ASSERT_NE(bar, nullptr);
  frame_->FloatBar(TEV_BAR_INPUT, 480, 440);
  ASSERT_TRUE(TevWaitFor([&] { return TevOnScreen(*bar); }, 10000));
  TevSettle(300);
  QuestionClicker clicker(hand_, QMessageBox::No);
  ClickMenu("Proje", "Projeyi Kapat");
  ASSERT_TRUE(TevWaitFor([&] { return ProjectClosed(); }, 60000));
  ExpectAnsweredByClicks(clicker, "close_question_under_openbox.png");
  EXPECT_TRUE(ProjectClosed()) << "the project closed unsaved";
}

// The opening picture still shows when the user, at the keyboard since the
// picture holds the mouse, closes the project: the question comes up in
// front of it and takes the hand's first click, and the picture is gone.
TEST_F(CloseQuestionClicks, AQuestionAskedWhileTheOpeningPictureShowsTakesTheFirstClickScreenshot) {
  Start(Opening::StillShowing);
  if (HasFatalFailure() || IsSkipped()) return;
  ASSERT_TRUE(app_->Splash()->IsOpen());
  QuestionClicker clicker(hand_, QMessageBox::No);
  hand_.Chord({"Alt_L", "p"});
  TevSettle(300);
  hand_.Type("o\n");  // "Pr&ojeyi Kapat"
  ASSERT_TRUE(TevWaitFor([&] { return ProjectClosed(); }, 60000));
  ExpectAnsweredByClicks(clicker, "close_question_over_opening_picture.png");
  EXPECT_FALSE(app_->Splash()->IsOpen()) << "the question ended the opening picture";
}

// "Evet" to the story's question saves it under the name typed in the file
// dialog that follows, and the project closes.
TEST_F(CloseQuestionClicks, AYesSavesUnderTheTypedNameScreenshot) {
  Start();
  if (HasFatalFailure() || IsSkipped()) return;
  QuestionClicker clicker(hand_, QMessageBox::Yes);
  QTimer typist;
  int named = 0;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || named > 0 || !dialog->isActiveWindow()) return;
    ++named;
    dialog->setDirectory(QString::fromStdString(dir_.Path().string()));  // not the user's home
    TevSettle(300);
    hand_.Type("proje\n");
  });
  typist.start(50);
  ClickMenu("Proje", "Projeyi Kapat");
  ASSERT_TRUE(TevWaitFor([&] { return ProjectClosed(); }, 60000));
  ExpectAnsweredByClicks(clicker, "close_question_yes.png");
  EXPECT_EQ(named, 1) << "a name was asked for the unnamed project";
  EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "proje.PRJ")) << "the project was saved under the typed name";
}

// "İptal" keeps the project open; the next close's "Hayır" closes it.
TEST_F(CloseQuestionClicks, ACancelKeepsTheProjectTillTheNextCloseScreenshot) {
  Start();
  if (HasFatalFailure() || IsSkipped()) return;
  {
    QuestionClicker clicker(hand_, QMessageBox::Cancel);
    ClickMenu("Proje", "Projeyi Kapat");
    ASSERT_TRUE(TevWaitFor([&] { return !clicker.asked.empty() && !QApplication::activeModalWidget(); }, 60000));
    TevSettle(300);
    ExpectAnsweredByClicks(clicker, "close_question_cancel.png");
    EXPECT_FALSE(ProjectClosed()) << "the cancelled close kept the project";
  }
  QuestionClicker clicker(hand_, QMessageBox::No);
  ClickMenu("Proje", "Projeyi Kapat");
  ASSERT_TRUE(TevWaitFor([&] { return ProjectClosed(); }, 60000));
  ExpectAnsweredByClicks(clicker, "close_question_after_cancel.png");
}

// The ways a user closes a story's window or the project, each answered by
// clicks on "Hayır": from a menu, a button or the keyboard, by the window
// manager's frame, from a press (a double click) or from a menu run in a
// loop of its own.
struct CloseWay {
  const char* name;
  ProgramUnderOpenbox::Opening opening;
  const char* customisation;
  bool secondStory;                                  // two questions for stories
  bool storyWindowOnly;                              // the project stays open
  std::function<void(ProgramUnderOpenbox&)> close;  // as the hand does it
};

void PrintTo(const CloseWay& way, std::ostream* out) { *out << way.name; }

class CloseQuestionWays : public ProgramUnderOpenbox, public testing::WithParamInterface<CloseWay> {};

const CloseWay kCloseWays[] = {
    {"TwoStoriesFromTheMenu", ProgramUnderOpenbox::Opening::Ended, "", true, false,
     [](ProgramUnderOpenbox& t) { t.ClickMenu("Proje", "Projeyi Kapat"); }},
    {"ExitFromTheMenu", ProgramUnderOpenbox::Opening::Ended, "", false, false,
     [](ProgramUnderOpenbox& t) { t.ClickMenu("Proje", "Çıkış"); }},
    {"MenuByKeys", ProgramUnderOpenbox::Opening::Ended, "", false, false,
     [](ProgramUnderOpenbox& t) {
       t.hand_.Chord({"Alt_L", "p"});
       TevSettle(300);
       t.hand_.Type("o\n");
     }},
    {"AfterTheOpeningPictureWasClicked", ProgramUnderOpenbox::Opening::ClickedAway, "", false, false,
     [](ProgramUnderOpenbox& t) { t.ClickMenu("Proje", "Projeyi Kapat"); }},
    {"UserToolbarButton", ProgramUnderOpenbox::Opening::Ended,
     "[ACTIVETOOLBAR]\nITEMNAME=TOOLBARbenim\n[TOOLBARbenim]\nITEMNAME0=Projeyi kapat\n", false, false,
     [](ProgramUnderOpenbox& t) {
       QToolBar* bar = t.frame_->ToolBar(TEV_BAR_USER);
       ASSERT_NE(bar, nullptr);
       QWidget* button = nullptr;
       for (QAction* action : bar->actions())
         if (action->data().toInt() == kCloseProjectCommand) button = bar->widgetForAction(action);
       ASSERT_NE(button, nullptr);
       t.ClickAt(*button, button->rect().center());
     }},
    {"InputBarMenu", ProgramUnderOpenbox::Opening::Ended,
     "[ACTIVEMENU]\nITEMNAME=MENUbenim\n[MENUbenim]\nITEMNAME0=Projeyi kapat\n", false, false,
     [](ProgramUnderOpenbox& t) {
       QDockWidget* bar = t.frame_->Dock(TEV_BAR_INPUT);
       ASSERT_NE(bar, nullptr);
       QPushButton* menu = nullptr;
       for (QPushButton* button : bar->findChildren<QPushButton*>())
         if (button->text().remove('&') == "Özel menü") menu = button;
       ASSERT_NE(menu, nullptr);
       t.PickFromNextPopup("Projeyi kapat");
       t.ClickAt(*menu, menu->rect().center());
     }},
    {"FrameCloseButton", ProgramUnderOpenbox::Opening::Ended, "", false, false,
     [](ProgramUnderOpenbox& t) {
       t.hand_.MoveTo(t.FrameTitleBar(0, 10));
       TevSettle(100);
       t.hand_.Click(kHold);
     }},
    {"FrameWindowMenu", ProgramUnderOpenbox::Opening::Ended, "", false, false,
     [](ProgramUnderOpenbox& t) {
       t.hand_.MoveTo(t.FrameTitleBar(8, 0));
       TevSettle(100);
       t.hand_.Click(kHold);
       TevSettle(500);
       t.hand_.Type("c");  // the manager's "Close"
     }},
    {"AltF4", ProgramUnderOpenbox::Opening::Ended, "", false, false,
     [](ProgramUnderOpenbox& t) { t.hand_.Chord({"Alt_L", "F4"}); }},
    {"MaximisedStoryCloseButton", ProgramUnderOpenbox::Opening::Ended, "", false, true,
     [](ProgramUnderOpenbox& t) {
       QWidget* corner = t.frame_->menuBar()->cornerWidget(Qt::TopRightCorner);
       ASSERT_NE(corner, nullptr);
       t.ClickAt(*corner, QPoint(corner->width() - 8, corner->height() / 2));
     }},
    {"MaximisedStoryIconDoubleClick", ProgramUnderOpenbox::Opening::Ended, "", false, true,
     [](ProgramUnderOpenbox& t) {
       QWidget* corner = t.frame_->menuBar()->cornerWidget(Qt::TopLeftCorner);
       ASSERT_NE(corner, nullptr);
       t.ClickAt(*corner, corner->rect().center(), true);
     }},
    {"StoryTitleBarCloseButton", ProgramUnderOpenbox::Opening::Ended, "", false, true,
     [](ProgramUnderOpenbox& t) {
       QMdiSubWindow* window = t.StoryAtItsSize();
       ASSERT_NE(window, nullptr);
       int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
       t.ClickAt(*window, QPoint(window->width() - 12, title / 2));
     }},
    {"StorySystemMenu", ProgramUnderOpenbox::Opening::Ended, "", false, true,
     [](ProgramUnderOpenbox& t) {
       QMdiSubWindow* window = t.StoryAtItsSize();
       ASSERT_NE(window, nullptr);
       int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
       t.PickFromNextPopup("Close");
       t.ClickAt(*window, QPoint(10, title / 2));
     }},
};

TEST_P(CloseQuestionWays, EachQuestionTakesTheClickScreenshot) {
  const CloseWay& way = GetParam();
  Start(way.opening, way.customisation);
  if (HasFatalFailure() || IsSkipped()) return;
  if (way.secondStory) {
    TevStory* upper = project_->InsertStory(0);
    ASSERT_TRUE(upper->OpenWindow(true));
    DrawWall(*upper);
    TevSettle(300);
  }
  TevStory* story = project_->GetStory(project_->StoryCount() - 1);
  QuestionClicker clicker(hand_, QMessageBox::No);
  way.close(*this);
  if (HasFatalFailure()) return;
  auto done = [&] {
    return way.storyWindowOnly ? app_->StoryWindows()->WindowOf(*story) == nullptr : ProjectClosed();
  };
  ASSERT_TRUE(TevWaitFor(done, 60000)) << "the close went through"
                                        << (picker_ && !picked_ ? " (its menu item was not found)" : "");
  ExpectAnsweredByClicks(clicker, std::string("close_question_") + way.name + ".png");
  if (way.secondStory) {
    EXPECT_EQ(clicker.asked.size(), 3u) << "both stories' questions and the project's";
  }
  if (way.storyWindowOnly) {
    EXPECT_FALSE(ProjectClosed()) << "closing the story's window kept the project";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseQuestionWays, testing::ValuesIn(kCloseWays),
                         [](const testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

// The program as it starts for the user: its own event loop and services,
// the opening picture left to end by itself; the script runs in the loop.
class ProgramRun final : public TevProgramSession {
 public:
  ProgramRun(const std::string& folder, std::function<void(CTevNorvaApp&)> script)
      : app_(folder), script_(std::move(script)) {}
  bool Start(TevQtUserInterface& ui) override {
    factory_ = std::make_unique<TevQtWindowFactory>(&ui);
    if (!app_.InitInstance(*factory_, TEV_SW_SHOWNORMAL)) return false;
    ui.SetFocusActiveDrawing([this] {
      if (CTevMainFrame* frame = app_.MainFrame()) frame->FocusActiveDrawing();
    });
    QTimer::singleShot(0, [this] {
      script_(app_);
      QCoreApplication::exit(0);
    });
    return true;
  }
  void Stop() override {
    app_.ExitInstance();
    factory_.reset();
  }

 private:
  CTevNorvaApp app_;
  std::function<void(CTevNorvaApp&)> script_;
  std::unique_ptr<TevQtWindowFactory> factory_;
};

// The whole run by the hand in the program's own loop: "Yeni Proje" from
// the menu once the opening picture ended, a wall clicked in the plan,
// "Projeyi Kapat" from the menu and "Hayır" to the question.
TEST(CloseQuestionProgram, TheQuestionTakesTheClickInTheProgramsOwnLoopScreenshot) {
  QString openbox;
  const std::string missing = TevWindowManagerMissing(&openbox);
  if (!missing.empty()) GTEST_SKIP() << missing;
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  TevTempFolder dir;
  const std::filesystem::path savedDirectory = std::filesystem::current_path();
  TevRegisterProgram();
  std::unique_ptr<TevWindowManager> manager;
  std::vector<QString> asked, lost;
  bool closed = false;
  auto script = [&](CTevNorvaApp& app) {
    manager = std::make_unique<TevWindowManager>(openbox);
    ASSERT_TRUE(manager->Managing()) << manager->Failure().toStdString();
    TevXHand hand;
    ASSERT_TRUE(hand.Ready()) << "the X server offers XTest";
    auto* frame = dynamic_cast<TevQtFrameWindow*>(&app.MainFrame()->Window());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(TevWaitFor([&] { return TevOnScreen(*frame); }, 10000));
    ASSERT_TRUE(TevWaitFor([&] { return !app.Splash()->IsOpen(); }, 10000)) << "the opening picture ends by itself";
    TevSettle(500);
    auto clickAt = [&](const QWidget& widget, const QPoint& pixel) {
      hand.MoveTo(hand.OnScreen(widget, pixel));
      TevSettle(100);
      hand.Click(kHold);
      TevSettle(300);
    };
    auto menu = [&](const QString& top, const QString& item) {
      QMenuBar* menus = frame->menuBar();
      for (QAction* action : menus->actions())
        if (action->text().remove('&') == top) clickAt(*menus, menus->actionGeometry(action).center());
      QMenu* popup = nullptr;
      ASSERT_TRUE(TevWaitFor([&] { return (popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000));
      for (QAction* action : popup->actions())
        if (action->text().remove('&').startsWith(item)) clickAt(*popup, popup->actionGeometry(action).center());
    };
    menu("Proje", "Yeni Proje");
    ASSERT_TRUE(TevWaitFor([&] { return app.MainFrame()->CurrentProject() != nullptr; }, 5000));
    CTevGraphWindow* graph = app.StoryWindows()->WindowOf(*app.MainFrame()->CurrentProject()->GetStory(0));
    ASSERT_NE(graph, nullptr);
    app.MainFrame()->OnCommand(kSingleWall);
    QMdiSubWindow* window = frame->ChildArea()->currentSubWindow();
    ASSERT_NE(window, nullptr);
    clickAt(*window->widget(), QPoint(100, 100));
    clickAt(*window->widget(), QPoint(300, 100));
    ASSERT_TRUE(graph->Drawing().UndoList().IsModified()) << "the clicked wall changed the story";
    QuestionClicker clicker(hand, QMessageBox::No);
    menu("Proje", "Projeyi Kapat");
    closed = TevWaitFor([&] { return app.MainFrame()->CurrentProject() == nullptr; }, 60000);
    asked = clicker.asked;
    lost = clicker.lost;
    if (!clicker.first.isNull()) TevSaveScreenshot(clicker.first, "close_question_in_program_loop.png");
    app.MainFrame()->Window().Close();
  };
  ProgramRun run(dir.Path().string(), script);
  char name[] = "tevnorva";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(TevRunProgram(1, argv, run), 0);
  manager.reset();
  std::filesystem::current_path(savedDirectory);
  TevGS().ResetAll();
  EXPECT_TRUE(closed) << "the project closed";
  EXPECT_FALSE(asked.empty()) << "a question was asked";
  EXPECT_TRUE(lost.empty()) << "a click on a question was lost: " << (lost.empty() ? "" : lost.front().toStdString());
}

}  // namespace close_question_click_test
