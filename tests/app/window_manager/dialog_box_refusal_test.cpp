// A number typed by hand into a settings dialog under a real window
// manager: a text height of "-3" and OK bring up the message that says
// what the box takes, over the dialog; after it the dialog is still open
// with "-3" in the box and the focus there for the user to mend it, and
// the settings keep their text height.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "annotation/dimension_settings_dialog.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_pictures.h"
#include "tests/app/test_application.h"
#include "tests/app/window_manager/program_under_manager.h"
#include "tests/app/window_manager/window_manager.h"

namespace dialog_box_refusal_test {

class NumberBoxRefusal : public TevProgramUnderManager {
 protected:
  // The hand's click in the middle of a widget. A click that opens a
  // modal window is left to the event loop: waiting here for it to be
  // handled would run that window inside this wait.
  void ClickOn(const QWidget& widget, bool wait = true) {
    hand_.MoveTo(hand_.OnScreen(widget, widget.rect().center()));
    TevSettle(100);
    hand_.Click();
    if (wait) TevSettle(200);
  }
};

TEST_F(NumberBoxRefusal, ANegativeTextHeightTypedByHandIsRefusedWithAMessageUnderOpenboxScreenshot) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  TevInstallQtPictures();  // the dialog's OK and Cancel pictures
  TevSettingsDimensionDefaults(TevGS().Dimension());
  const double height = TevGS().Dimension().Double(TevDimensionSettings::TextHeight);

  // The dialog: the box emptied, "-3" typed and OK clicked by the hand;
  // then the message answered by a click on its button.
  QString said, keptText;
  QImage message, mended;
  bool stayedOpen = false, focusInBox = false;
  int step = 0;
  bool busy = false;  // the hand's own waits let the timer in again
  QTimer hand;
  QObject::connect(&hand, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (busy || !modal || !modal->isActiveWindow()) return;
    busy = true;
    auto* dialog = dynamic_cast<TevQtDialogWindow*>(modal);
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (step == 0 && dialog) {
      auto* edit = qobject_cast<QLineEdit*>(dialog->ItemWidget(TEV_IDC_DIM_TEXT_HEIGHT));
      if (edit) {
        edit->clear();
        ClickOn(*edit);
        hand_.Type("-3");
        ClickOn(*dialog->ItemWidget(TEV_IDOK), false);
        step = 1;
      }
    } else if (step == 1 && box) {
      said = box->text();
      TevSettle(200);  // the manager has placed it
      message = TevStillScreen(5000);
      QAbstractButton* ok = box->buttons().isEmpty() ? nullptr : box->buttons().front();
      if (ok) ClickOn(*ok);
      step = 2;
    } else if (step == 2 && dialog) {
      auto* edit = qobject_cast<QLineEdit*>(dialog->ItemWidget(TEV_IDC_DIM_TEXT_HEIGHT));
      stayedOpen = !dialog->Ended();
      focusInBox = edit && QApplication::focusWidget() == edit;
      keptText = edit ? edit->text() : QString();
      mended = dialog->grab().toImage();
      dialog->ClickItem(TEV_IDCANCEL);
      step = 3;
    }
    busy = false;
  });
  hand.start(50);
  // A hand that lost its way ends whatever is open, so the test ends.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] {
    hand.stop();
    while (QWidget* left = QApplication::activeModalWidget()) {
      if (auto* dialog = dynamic_cast<TevQtDialogWindow*>(left)) dialog->EndDialog(TEV_IDCANCEL);
      else if (auto* box = qobject_cast<QMessageBox*>(left)) box->done(QMessageBox::Ok);
      else break;
      TevSettle(100);
    }
  });
  giveUp.start(60000);
  EXPECT_FALSE(TevRunDimensionSettingsDialog(TevUI().MainWindow())) << "cancelled after the message";
  hand.stop();
  if (!message.isNull()) TevSaveScreenshot(message, "text_height_refused_under_openbox.png");
  if (!mended.isNull()) TevSaveScreenshot(mended, "text_height_kept_for_mending.png");
  EXPECT_EQ(step, 3) << "the hand went through the dialog, the message and back";
  EXPECT_EQ(said.toStdString(), "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 10000000 olmalı.");
  EXPECT_TRUE(stayedOpen) << "the dialog stays open after the message";
  EXPECT_TRUE(focusInBox) << "the box has the focus";
  EXPECT_EQ(keptText.toStdString(), "-3") << "what was typed stays for the user to mend";
  EXPECT_EQ(TevGS().Dimension().Double(TevDimensionSettings::TextHeight), height) << "the setting as it was";
}

}  // namespace dialog_box_refusal_test
