// The frame's exports from the "Analiz" menu on the desktop: the SAP90 file
// written to the name picked in the save dialog, and the frame viewer's
// file written while the viewer, not installed here, is reported with
// 23300. The pictures of the save dialog and of the message are kept in
// the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

#include "core/program_directory.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/support/temp_folder.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace frame_export_desktop_test {

using FrameExportDesktop = TevDesktopTest;

// Two columns 6 m apart and the beam between them, in the formwork plan.
TevProject& Portal(CTevGraphWindow* window) {
  TevProject& project = *window->Document().Story()->Project();
  project.SetFormworkMode();
  TevPlaceColumn(window->Drawing(), 0, 0);
  TevPlaceColumn(window->Drawing(), 6, 0);
  TevPlaceBeam(window->Drawing(), 0, 0, 6, 0);
  window->Document().Regenerate(window->Drawing());
  return project;
}

}  // namespace frame_export_desktop_test

using frame_export_desktop_test::FrameExportDesktop;

TEST_F(FrameExportDesktop, Sap90FileToTheNamePickedInTheSaveDialogScreenshot) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  frame_export_desktop_test::Portal(window);
  const std::filesystem::path target = dir_.Path() / "cerceve";
  QImage picture;
  QString title;
  ui_.SetFileDialogHook([&](QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QApplication::processEvents();
    title = dialog.windowTitle();
    picture = dialog.grab().toImage();
    dialog.selectFile(QString::fromStdString(target.string()));
    dialog.hide();
    static_cast<QDialog&>(dialog).accept();
  });
  ChooseFromMenu(TEV_CMD_ANALYSIS_SAP90);
  ui_.SetFileDialogHook(nullptr);
  EXPECT_EQ(title.toStdString(), "Text Dosyası Olarak Kaydet");
  ASSERT_FALSE(picture.isNull());
  TevSaveScreenshot(picture, "frame_sap90_save_dialog.png");
  // A new file, never one that had to exist.
  const std::string text = TevTempFolder::Read(target.string());
  EXPECT_EQ(text.rfind("tevPRAVON OXL 98'DEN AKTARILMIS SAP90 DATASI  PROJE=", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("\nSELECT\nNT=5 ID= 1 1 SW=1\n"), std::string::npos);
}

TEST_F(FrameExportDesktop, FrameViewerThatIsNotThereIsReportedAndItsFileWrittenScreenshot) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  frame_export_desktop_test::Portal(window);
  const std::filesystem::path file = std::filesystem::path(TevProgramDirectory()) / "frame.3d";
  std::filesystem::remove(file);
  QImage picture;
  QString said;
  QTimer timer;
  TevCatchMessageBoxes(timer, &said, &picture);
  timer.start(200);
  ChooseFromMenu(TEV_CMD_ANALYSIS_FRAME_VIEW);
  timer.stop();
  EXPECT_NE(said.toStdString().find("programı çalıştırılamadı."), std::string::npos) << said.toStdString();
  ASSERT_FALSE(picture.isNull());
  TevSaveScreenshot(picture, "frame_viewer_not_started.png");
  const std::string text = TevTempFolder::Read(file.string());
  EXPECT_EQ(text.rfind("3\n4\ncolumn\n", 0), 0u) << text.substr(0, 40);
}
