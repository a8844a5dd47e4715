/*
 * Drives modal dialogs from a queue of steps: the hook set in SetUp gives each dialog that runs to
 * the front step, Shoot queues a step and runs its dialog at once, and TearDown fails the test
 * when steps are left over.
 */
#include "tests/app/qt_dialog_steps.h"

#include <QApplication>

#include "core/program_directory.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_pictures.h"
#include "tests/app/test_application.h"

void QtDialogSteps::TearDownTestSuite() { TevEndTestApplication(); }

void QtDialogSteps::SetUp() {
  TevStartTestApplication();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  TevInstallQtPictures();  // the OK and Cancel pictures
  savedDirectory_ = TevProgramDirectory();
  TevSetProgramDirectory(dir_.Path().string());
  previous_ = TevSetUI(&ui_);
  ui_.SetModalHook([this](TevDialogWindow& w) {
    auto* dialog = dynamic_cast<TevQtDialogWindow*>(&w);
    ASSERT_TRUE(dialog);
    dialog->show();
    QApplication::processEvents();
    ASSERT_FALSE(steps_.empty()) << "unexpected dialog " << w.TemplateId();
    // Taken off the queue before it runs, so a dialog opened inside the step meets the next one.
    auto step = std::move(steps_.front());
    steps_.erase(steps_.begin());
    step(*dialog);
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
}

void QtDialogSteps::TearDown() {
  EXPECT_TRUE(steps_.empty());
  // ui_ dies with the fixture, so the global must let go of it first.
  TevSetUI(previous_);
  TevSetProgramDirectory(savedDirectory_);
}

void QtDialogSteps::Shoot(CTevDialog& dialog, const std::string& name, std::function<void(TevQtDialogWindow&)> check) {
  // Queued at the back: the dialog gets this step only if none is waiting.
  steps_.push_back([name, check](TevQtDialogWindow& d) {
    QApplication::processEvents();
    if (check) check(d);
    EXPECT_GT(d.width(), 100) << name;
    TevSaveScreenshot(d.grab().toImage(), name);
    d.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL) << name;
}
