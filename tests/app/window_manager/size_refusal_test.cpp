// A size refused in a settings dialog under a real window manager: the
// beam's height typed as -3 and OK clicked by the hand (XTest). The message
// that says what the box takes comes up over the dialog and takes the
// click that answers it; the dialog stays open with the typed text in the
// box and the focus on it, and the beam settings keep their height.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_user_interface.h"
#include "structure/beam_settings_dialog.h"
#include "tests/app/test_application.h"
#include "tests/app/window_manager/window_manager.h"
#include "tests/app/window_manager/x_hand.h"

namespace size_refusal_test {

// Keys as the focused box receives them, through its character filter.
void TypeInto(QWidget& box, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&box, &release);
  }
}

class SizeRefusal : public testing::Test {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void TearDown() override {
    TevSettle(100);
    manager_.reset();
    TevSetUI(previous_);
    TevGS().ResetAll();
  }

  QString program_;
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = TevSetUI(&ui_);
  std::unique_ptr<TevWindowManager> manager_;
  TevXHand hand_;
};

TEST_F(SizeRefusal, ANegativeBeamHeightIsRefusedWithItsMessageUnderOpenboxScreenshot) {
  const std::string missing = TevWindowManagerMissing(&program_);
  if (!missing.empty()) GTEST_SKIP() << missing;
  TevStartTestApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  manager_ = std::make_unique<TevWindowManager>(program_);
  ASSERT_TRUE(manager_->Managing()) << manager_->Failure().toStdString();
  ASSERT_TRUE(hand_.Ready()) << "the X server offers XTest";
  TevGS().Beam().SetDouble(TevBeamSettings::Height, 0.5);

  enum Step { kTyping, kAnswering, kBack, kDone } step = kTyping;
  QString asked, keptText;
  bool focusKept = false, openAfter = false;
  double heightWhileOpen = 0;
  QImage message;
  int ticks = 0;
  bool busy = false;  // the hand's own waits let the timer in again
  QTimer hand;
  QObject::connect(&hand, &QTimer::timeout, [&] {
    if (busy) return;
    busy = true;
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = dynamic_cast<TevQtDialogWindow*>(modal);
    auto* box = qobject_cast<QMessageBox*>(modal);
    QWidget* height = dialog ? dialog->ItemWidget(TEV_IDC_BEAM_HEIGHT) : nullptr;
    if (step == kTyping && height && dialog->isActiveWindow()) {
      TevSettle(300);  // the manager has placed it
      hand_.MoveTo(hand_.OnScreen(*height, height->rect().center()));
      TevSettle(100);
      hand_.Click();
      TevSettle(100);
      if (auto* edit = qobject_cast<QLineEdit*>(height)) edit->selectAll();
      TypeInto(*height, "-3");
      QWidget* ok = dialog->ItemWidget(TEV_IDOK);
      step = kAnswering;
      hand_.MoveTo(hand_.OnScreen(*ok, ok->rect().center()));
      TevSettle(100);
      hand_.Click();  // the message's own loop runs the next ticks
    } else if (step == kAnswering && box && box->isActiveWindow() && !box->buttons().isEmpty()) {
      asked = box->text();
      TevSettle(200);
      message = TevStillScreen(5000);
      QAbstractButton* answer = box->buttons().front();
      step = kBack;
      hand_.MoveTo(hand_.OnScreen(*answer, answer->rect().center()));
      TevSettle(100);
      hand_.Click();
    } else if (step == kBack && height && dialog->isActiveWindow()) {
      TevSettle(200);
      openAfter = !dialog->Ended();
      keptText = qobject_cast<QLineEdit*>(height) ? qobject_cast<QLineEdit*>(height)->text() : QString();
      focusKept = QApplication::focusWidget() == height;
      heightWhileOpen = TevGS().Beam().Double(TevBeamSettings::Height);
      step = kDone;
      dialog->ClickItem(TEV_IDCANCEL);
    } else if (++ticks > 600) {  // 30 s: whatever is up is closed, so the test ends
      if (box) box->reject();
      if (dialog) dialog->EndDialog(TEV_IDCANCEL);
    }
    busy = false;
  });
  hand.start(50);
  TevDrawing drawing;
  CTevBeamSettingsDialog beams(nullptr, &drawing, nullptr, TEV_DLG_BEAM_SETTINGS);
  EXPECT_EQ(beams.RunModal(), TEV_IDCANCEL);
  hand.stop();
  if (!message.isNull()) TevSaveScreenshot(message, "beam_height_refused_under_openbox.png");
  EXPECT_EQ(step, kDone);
  EXPECT_EQ(asked.toStdString(), "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 1000 olmalı.");
  EXPECT_TRUE(openAfter) << "the dialog stays open after the message";
  EXPECT_EQ(keptText.toStdString(), "-3") << "the box keeps what was typed";
  EXPECT_TRUE(focusKept) << "the focus is back in the box";
  EXPECT_DOUBLE_EQ(heightWhileOpen, 0.5);
  EXPECT_DOUBLE_EQ(TevGS().Beam().Double(TevBeamSettings::Height), 0.5);
}

}  // namespace size_refusal_test
