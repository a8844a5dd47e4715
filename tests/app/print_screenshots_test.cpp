// The plotter settings and Qt's print preview of a story plan on the
// desktop, kept as pictures in the build folder when the test command
// gives a display: the preview runs with the PDF printer, as it does for a
// user without an installed printer. Its print dialog offers the file of a
// print to a file in the project's folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_printer_service.h"
#include "platform/qt/qt_user_interface.h"
#include "shell/open_project.h"
#include "shell/plotter_settings_dialog.h"
#include "shell/print_view.h"
#include "tests/app/printed_plan.h"
#include "tests/app/test_application.h"

namespace {

using P = TevPrintSettings;

class PrintScreenshots : public PrintedPlan {
 protected:
  void SetUp() override {
    TevInstallQtPictures();
    previousUi_ = TevSetUI(&desktop_);
    previousPrinters_ = TevSetPrinters(&printers_);
    TevByteView print = TevGS().Print();
    print.SetInt(P::PrintArea, TEV_PRINT_AREA_WINDOW);
    print.SetDouble(P::ScaleDenominator, 50);
    print.SetDouble(P::OriginX, 20);
    print.SetDouble(P::OriginY, 120);
    const double picked[] = {-1, -1, 7, 5};
    for (int i = 0; i < 4; ++i) print.SetDouble(P::PickedWindow + 8 * i, picked[i]);
  }
  void TearDown() override {
    TevSetPrinters(previousPrinters_);
    TevSetUI(previousUi_);
  }

  TevQtUserInterface desktop_;
  TevUserInterface* previousUi_ = nullptr;
  TevQtPrinterService printers_;
  TevPrinterService* previousPrinters_ = nullptr;
};

}  // namespace

TEST_F(PrintScreenshots, PlotterSettingsScreenshot) {
  desktop_.SetModalHook([](TevDialogWindow& w) {
    auto* dialog = dynamic_cast<TevQtDialogWindow*>(&w);
    ASSERT_TRUE(dialog);
    dialog->show();
    QApplication::processEvents();
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_PLOT_AREA_WINDOW));
    EXPECT_EQ(w.CheckState(TEV_IDC_PLOT_AREA_WINDOW), TEV_BST_CHECKED);
    EXPECT_EQ(w.ItemText(TEV_IDC_PLOT_SCALE), "50");
    TevSaveScreenshot(dialog->grab().toImage(), "plotter_settings_dialog.png");
    w.EndDialog(TEV_IDCANCEL);
  });
  CTevPlotterSettingsDialog dialog(nullptr, Window(), app_.PrintView());
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
}

TEST_F(PrintScreenshots, PrintPreviewScreenshot) {
  QImage shot;
  // The preview lays its page out after it shows: grown first, grabbed a
  // moment later, then closed.
  QTimer::singleShot(200, [] {
    if (QWidget* preview = QApplication::activeModalWidget()) preview->resize(760, 900);
  });
  QTimer::singleShot(1500, [&shot] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    shot = preview->grab().toImage();
    preview->close();
  });
  CTevPrintView& view = app_.PrintView();
  view.SetDrawingWindow(&Window());
  view.DoPrintPreview(true);
  EXPECT_FALSE(view.PreviewActive());
  ASSERT_FALSE(shot.isNull());
  TevSaveScreenshot(shot, "print_preview.png");
}

// The preview's print button opens Qt's print dialog; without an installed
// printer it prints to a file, which it offers beside the project's file,
// named after the window, not in the home folder.
TEST_F(PrintScreenshots, ThePrintDialogOffersTheFileInTheProjectsFolder) {
  const std::filesystem::path folder = dir_.Path() / "Ev";
  std::filesystem::create_directories(folder);
  app_.SetProject(std::make_unique<TevOpenProject>(std::make_unique<TevProject>("Ev")));
  app_.Project()->SetPath((folder / "EV.nrv").string());
  Window().SetTitle("Zemin Kat");
  QString offered, printer;
  bool sawDialog = false;
  QTimer::singleShot(300, [&] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    QAction* print = nullptr;
    for (QAction* action : preview->findChildren<QAction*>())
      if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print")) print = action;
    if (!print) {
      preview->close();
      FAIL() << "the preview has no print button";
    }
    QTimer::singleShot(300, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      sawDialog = dialog != nullptr;
      if (!dialog) return;
      if (auto* box = dialog->findChild<QLineEdit*>("filename")) offered = box->text();
      if (auto* printers = dialog->findChild<QComboBox*>("printers")) printer = printers->currentText();
      dialog->reject();
    });
    print->trigger();
    preview->close();
  });
  CTevPrintView& view = app_.PrintView();
  view.SetDrawingWindow(&Window());
  view.DoPrintPreview(false);
  ASSERT_TRUE(sawDialog) << "the print button opens the print dialog";
  EXPECT_EQ(offered.toStdString(), (folder / "Zemin Kat.pdf").string()) << printer.toStdString();
}
