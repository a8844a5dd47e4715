// The questions asked while the project closes, answered with the mouse
// under a real window manager: the X server routes the hand's clicks
// (XTest) to the window under the pointer, so the question's window must
// take the pointer as it takes the keyboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/undo_list.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/app/test_application.h"
#include "tests/app/window_manager/program_under_manager.h"
#include "tests/app/window_manager/window_manager.h"
#include "tests/app/window_manager/x_hand.h"
#include "view/graph_window.h"
#include "view/input_router.h"
#include "view/story_windows.h"

namespace close_question_click_test {

constexpr int kSingleWall = 1044;

class CloseQuestionClicks : public TevProgramUnderManager {};

// A wall drawn in a new project, then "Projeyi Kapat": the story's question
// and the project's are answered "Hayır" by clicks of the hand, and the
// project closes unsaved.
TEST_F(CloseQuestionClicks, TheSaveQuestionsTakeTheMouseUnderOpenboxScreenshot) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  TevQtFrameWindow* frame = frame_;
  app_->MainFrame()->OnCommand(TEV_CMD_NEW_PROJECT);
  TevProject* project = app_->MainFrame()->CurrentProject();
  ASSERT_NE(project, nullptr);
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project->GetStory(0));
  ASSERT_NE(graph, nullptr);
  frame->raise();
  frame->activateWindow();
  ASSERT_TRUE(TevWaitFor([&] { return frame->isActiveWindow(); }, 10000)) << "the manager activates the frame";
  TevSettle(300);
  // A wall, so that the story has something to save.
  app_->MainFrame()->OnCommand(kSingleWall);
  graph->Input().OnMouseMove(0, 100, 100);
  graph->Input().OnLButtonDown(0, 100, 100);
  graph->Input().OnMouseMove(0, 300, 100);
  graph->Input().OnLButtonDown(0, 300, 100);
  ASSERT_TRUE(graph->Drawing().UndoList().IsModified()) << "the wall changed the story";
  // The user left the input bar floating in the middle of the screen, where
  // the questions come up.
  QDockWidget* bar = frame->Dock(TEV_BAR_INPUT);
  ASSERT_NE(bar, nullptr);
  frame->FloatBar(TEV_BAR_INPUT, 480, 440);
  ASSERT_TRUE(TevWaitFor([&] { return TevOnScreen(*bar); }, 10000));
  TevSettle(300);

  // Each question the hand meets is answered by a click on "Hayır"; one
  // still there two seconds after its click lost it and is answered from
  // the keyboard's side, so the test ends either way.
  std::vector<QString> asked, lost;
  QImage question;
  QTimer hand;
  bool busy = false;  // the hand's own waits let the timer in again
  QObject::connect(&hand, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QAbstractButton* no = box ? box->button(QMessageBox::No) : nullptr;
    if (busy || !no || !box->isActiveWindow()) return;
    busy = true;
    int ticks = box->property("ticks").toInt();
    if (ticks == 0) {
      asked.push_back(box->text());
      TevSettle(200);  // the manager has placed it
      if (question.isNull()) question = TevStillScreen(5000);
      hand_.MoveTo(hand_.OnScreen(*no, no->rect().center()));
      TevSettle(100);
      hand_.Click();
    } else if (ticks > 40) {
      lost.push_back(box->text());
      no->click();
    }
    box->setProperty("ticks", ticks + 1);
    busy = false;
  });
  hand.start(50);
  // "Proje", then "Projeyi Kapat", clicked as the user clicks them.
  QMenuBar* menus = frame->menuBar();
  QAction* projectMenu = nullptr;
  for (QAction* action : menus->actions())
    if (action->text().remove('&') == "Proje") projectMenu = action;
  ASSERT_NE(projectMenu, nullptr);
  hand_.MoveTo(hand_.OnScreen(*menus, menus->actionGeometry(projectMenu).center()));
  TevSettle(100);
  hand_.Click();
  QMenu* popup = nullptr;
  ASSERT_TRUE(TevWaitFor([&] { return (popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000));
  QAction* close = nullptr;
  for (QAction* action : popup->actions())
    if (action->text().remove('&').startsWith("Projeyi Kapat")) close = action;
  ASSERT_NE(close, nullptr);
  TevSettle(200);
  hand_.MoveTo(hand_.OnScreen(*popup, popup->actionGeometry(close).center()));
  TevSettle(100);
  hand_.Click();
  ASSERT_TRUE(TevWaitFor([&] { return app_->MainFrame()->CurrentProject() == nullptr; }, 60000));
  hand.stop();
  if (!question.isNull()) TevSaveScreenshot(question, "close_question_under_openbox.png");
  EXPECT_FALSE(asked.empty()) << "a question was asked";
  EXPECT_TRUE(lost.empty()) << "a click on a question was lost: " << (lost.empty() ? "" : lost.front().toStdString());
  EXPECT_EQ(app_->MainFrame()->CurrentProject(), nullptr) << "the project closed unsaved";
}

}  // namespace close_question_click_test
