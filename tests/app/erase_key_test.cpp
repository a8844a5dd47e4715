// The Delete key on the desktop: the frame's key for command 1030 (the
// main accelerators of the resources, a shortcut of the command's action).
// Pressed while the focus is in an idle story window with entities
// selected, it starts the erase mode, which erases them at once as one undo
// step; with nothing selected the mode asks for a selection, as it does
// from the menu. In the input bar's boxes the key edits the text instead.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <string>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/qt/qt_window_factory.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/support/temp_folder.h"
#include "tools/erase_mode.h"
#include "tools/tool_registration.h"
#include "view/graph_window.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {


class EraseKey : public TevDesktopTest {
 protected:
  void SetUp() override {
    TevDesktopTest::SetUp();
    TevRegisterLineEntity();
    TevRegisterSmallModes();  // undo
    TevRegisterTools();
    graph_ = OpenStoryInFrame(project_);
    ASSERT_NE(graph_, nullptr);
    drawing_ = project_.GetStory(0)->Drawing();
    a_ = TevAddLineEntity(*drawing_, {0, 0}, {10, 0});
    b_ = TevAddLineEntity(*drawing_, {0, 5}, {10, 5});
    auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph_->Host());
    ASSERT_NE(surface, nullptr);
    area_ = surface->focusProxy();
    ASSERT_NE(area_, nullptr);
    // The user works in the drawing: the frame is the active window and
    // the drawing has the focus.
    window_->activateWindow();
    QApplication::processEvents();
    area_->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window_);
    ASSERT_EQ(QApplication::focusWidget(), area_);
    app_->OnIdle();  // the actions' states, as at idle time
  }
  void TearDown() override {
    if (graph_) project_.GetStory(0)->DropDrawing();
    TevDesktopTest::TearDown();
  }

  // A key pressed as the desktop hands it to the widget with the focus.
  static void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
  }
  bool Holds(int32_t handle) const { return drawing_->GetEntityById(handle) != nullptr; }
  std::string Prompt() const { return frame_->PromptText(); }

  TevProject project_{"Örnek Konut"};
  CTevGraphWindow* graph_ = nullptr;
  TevDrawing* drawing_ = nullptr;
  TEV_LINE_ENTITY *a_ = nullptr, *b_ = nullptr;
  QWidget* area_ = nullptr;
};

}  // namespace

TEST_F(EraseKey, DeleteInTheIdleWindowErasesTheSelectionAtOnce) {
  ASSERT_EQ(window_->Action(TEV_CMD_ERASE)->shortcut(), QKeySequence(Qt::Key_Delete));
  ASSERT_TRUE(window_->Action(TEV_CMD_ERASE)->isEnabled());
  int32_t a = a_->handle, b = b_->handle;
  a_->Select();
  ASSERT_EQ(graph_->Modes().Main(), graph_->Modes().Default()) << "the window is idle";

  Press(area_, Qt::Key_Delete);
  EXPECT_FALSE(Holds(a)) << "the selected line is erased";
  EXPECT_TRUE(Holds(b));
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default()) << "without a prompt, the mode ended";
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(drawing_->UndoList().Size(), 1) << "one undo step";

  app_->OnIdle();
  window_->Action(1034)->trigger();  // undo
  EXPECT_TRUE(Holds(a));
  EXPECT_EQ(Prompt(), "Silme geri alındı.");
}

TEST_F(EraseKey, DeleteWithNothingSelectedAsksForASelectionAsTheMenuItemDoes) {
  int32_t b = b_->handle;
  Press(area_, Qt::Key_Delete);
  ASSERT_NE(dynamic_cast<TEV_ERASE_MODE*>(graph_->Modes().Main()), nullptr) << "the key started the mode";
  EXPECT_EQ(Prompt(), "Silinecek objeleri seçin.");
  Press(area_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default()) << "Ctrl+C cancels it";

  window_->Action(TEV_CMD_ERASE)->trigger();  // the menu item, the toolbar button
  ASSERT_NE(dynamic_cast<TEV_ERASE_MODE*>(graph_->Modes().Main()), nullptr) << "the menu item started it";
  EXPECT_EQ(Prompt(), "Silinecek objeleri seçin.");
  b_->Select();
  graph_->Modes().Main()->OnRButton();  // the right click that ends the selection
  graph_->Modes().EndFinished();
  EXPECT_FALSE(Holds(b));
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
}

TEST_F(EraseKey, DeleteInTheInputBarsBoxEditsTheBoxAndErasesNothing) {
  int32_t a = a_->handle;
  a_->Select();
  auto* bar = dynamic_cast<TevQtDialogWindow*>(frame_->InputBar());
  ASSERT_NE(bar, nullptr);
  auto* x = qobject_cast<QLineEdit*>(bar->ItemWidget(12101));
  ASSERT_NE(x, nullptr);
  x->setText("12");
  x->setCursorPosition(0);
  // The user clicks into the box of the floating bar.
  x->window()->activateWindow();
  QApplication::processEvents();
  x->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), x);
  Press(x, Qt::Key_Delete);
  EXPECT_EQ(x->text().toStdString(), "2") << "the box took the key";
  EXPECT_TRUE(Holds(a)) << "nothing erased";
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
}
