// The footing displacement command on the desktop: a single footing under
// a loaded column of the plan selected, the command chosen from
// the "Analiz" menu, the window's settlement field seen, Space stepping to
// the live load, and the "3D" button pressed while the viewer is not
// installed: its exchange file is written and 23300 is shown. Pictures of
// the window and of the message are kept in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <filesystem>
#include <string>

#include "analysis/footing_disp_view.h"
#include "core/program_directory.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/analysis_commands.h"
#include "shell/disp_view_child.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/support/temp_folder.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace footing_disp_desktop_test {

using FootingDispDesktop = TevDesktopTest;

// A 2.4 x 2 m footing "T1" under a 0.5 m column with 100 t of live load
// and, in E1, a moment that lifts one side.
// Footings show in the story's foundation plan, where the new project's
// window starts.
TEV_SINGULAR_FOUNDATION_ENTITY* LoadedFooting(CTevGraphWindow& window) {
  TevDrawing& drawing = window.Drawing();
  TEV_COLUMN_ENTITY* column = TevPlaceColumn(drawing, 0, 0, 0.5, 0.5);
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing);
  footing->width = 2.4, footing->height = 2;
  footing->heightAtSide = footing->heightAtColumn = 0.5;
  EXPECT_TRUE(footing->PlaceUnder(column));
  footing->SetEntityId("T1");
  footing->AssignHandle();
  drawing.AddEntity(footing);
  footing->OnAdded();
  window.Document().Regenerate(drawing);
  column->SetResult(1, 5, -100);
  column->SetResult(3, 0, 30);
  return footing;
}

void Click(QWidget* widget, int x, int y) {
  const QPointF at(x, y);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

}  // namespace footing_disp_desktop_test

using footing_disp_desktop_test::FootingDispDesktop;

TEST_F(FootingDispDesktop, SelectedFootingsSettlementsAndThe3DButtonScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = footing_disp_desktop_test::LoadedFooting(*ground);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  footing->Select();
  // A message here (no footing found) would be a fault: it is taken down
  // and told.
  QString unexpected;
  QTimer guard;
  TevCatchMessageBoxes(guard, &unexpected);
  guard.start(200);
  ChooseFromMenu(TEV_CMD_ANALYSIS_FOOTING_DISP);
  guard.stop();
  EXPECT_TRUE(unexpected.isEmpty()) << unexpected.toStdString();
  QApplication::processEvents();
  ASSERT_EQ(app_->DocumentWindows()->DisplacementWindows().size(), 1u);
  CTevDispViewWindow& child = *app_->DocumentWindows()->DisplacementWindows()[0];
  EXPECT_EQ(child.Window()->Title(), "T1 Deplasmanları");
  QMdiSubWindow* sub = window_->ChildArea()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  QApplication::processEvents();
  TevFootingDispView& view = child.View();
  EXPECT_EQ(view.LoadCase(), 5);
  ASSERT_GT(view.Width(), 100);
  QWidget* surface = sub->widget();
  QWidget* input = surface && surface->focusProxy() ? surface->focusProxy() : surface;
  ASSERT_NE(input, nullptr);

  // Space to the live load: every node settles, the middle cell green.
  TevPressKey(input, Qt::Key_Space, " ");
  EXPECT_EQ(view.LoadCase(), 6);
  int px = 0, py = 0;
  view.ToScreen(8 * view.dx, 5 * view.dy, &px, &py);
  const uint32_t middle = view.Paint().Pixel(px, py);
  EXPECT_EQ((middle >> 16) & 0xFF, 0u);
  EXPECT_GT((middle >> 8) & 0xFF, 200u);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "footing_displacements.png");

  // The mouse over the middle node shows its settlement and stress.
  QMouseEvent move(QEvent::MouseMove, QPointF(px, py), input->mapToGlobal(QPointF(px, py)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(input, &move);
  QApplication::processEvents();
  EXPECT_TRUE(view.HasReadout());
  EXPECT_EQ(view.ReadoutSettlement(), view.NodeValue(8, 5));
  TevSaveScreenshot(window_->Screenshot(), "footing_displacements_readout.png");

  // Space to E1: the lifted side red.
  for (int k = 0; k < 1; ++k) TevPressKey(input, Qt::Key_Space, " ");
  EXPECT_EQ(view.LoadCase(), 1);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "footing_displacements_quake.png");

  // "3D" with no viewer installed: the file is written, 23300 is shown.
  const std::filesystem::path file = std::filesystem::path(TevProgramDirectory()) / "temel.3d";
  std::filesystem::remove(file);
  QImage picture;
  QString said;
  QTimer timer;
  TevCatchMessageBoxes(timer, &said, &picture);
  timer.start(200);
  footing_disp_desktop_test::Click(input, (TEV_FOOTING_3D_LEFT + TEV_FOOTING_3D_RIGHT) / 2, 10);
  timer.stop();
  EXPECT_NE(said.toStdString().find("programı çalıştırılamadı."), std::string::npos) << said.toStdString();
  ASSERT_FALSE(picture.isNull());
  TevSaveScreenshot(picture, "footing_viewer_not_started.png");
  const std::string text = TevTempFolder::Read(file.string());
  EXPECT_EQ(text.rfind("tevNORVA OXL 98 - T1 Deplasmanları - 1. Deprem Yüklemesi\n16\n10\n", 0), 0u)
      << text.substr(0, 80);
  std::filesystem::remove(file);
}
