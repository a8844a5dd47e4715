// The foundation stage from the "Analiz" menu on the desktop: six columns
// on a grid of continuous foundations and one tie beam, the columns'
// foot forces set as the frame run leaves them. The stage's message
// window is seen while it works; afterwards the foundations hold their
// end forces, settlements and bars, and the project saved and read back
// gives the same records byte for byte. The picture of the window is kept
// in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/analysis_commands.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "tests/support/temp_folder.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace foundation_stage_desktop_test {

using FoundationStageDesktop = TevDesktopTest;

void PlaceStrip(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  TevPlaceStripFoundation(drawing, x0, y0, x1, y1, 0.8);
}

// Every continuous foundation's stored record, in list order.
std::vector<std::string> FoundationRecords(TevDrawing& drawing) {
  std::vector<std::string> records;
  TevTempFolder folder;
  int i = 0;
  for (TEV_FOUNDATION_ENTITY* f : TevEntitiesOf<TEV_FOUNDATION_ENTITY>(drawing.Entities())) {
    const std::string path = folder / ("f" + std::to_string(i++) + ".bin");
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(f->WriteRecord(out));
      EXPECT_TRUE(out.Close());
    }
    std::ifstream in(path, std::ios::binary);
    records.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return records;
}

// The window's content under a bar with its title, as the desktop frames it.
QImage Framed(QWidget* window) {
  const QImage content = window->grab().toImage();
  QImage image(content.width(), content.height() + 24, QImage::Format_ARGB32);
  image.fill(QColor(60, 90, 150));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.drawText(QRect(6, 0, content.width() - 6, 24), Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
  painter.drawImage(0, 24, content);
  return image;
}

QWidget* VisibleTopLevel(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  return nullptr;
}

TEST_F(FoundationStageDesktop, TheStageFromTheMenuDesignsTheFoundationsScreenshot) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  TevDrawing& drawing = window->Drawing();
  std::vector<TEV_COLUMN_ENTITY*> columns;
  for (double y : {0.0, 5.0})
    for (double x : {0.0, 5.0, 10.0}) columns.push_back(TevPlaceColumn(drawing, x, y));
  for (double y : {0.0, 5.0})
    for (double x : {0.0, 5.0}) PlaceStrip(drawing, x, y, x + 5, y);
  for (double x : {0.0, 10.0}) PlaceStrip(drawing, x, 0, x, 5);
  TevPlaceTieBeam(drawing, 5, 0, 5, 5);
  window->Document().Regenerate(drawing);
  // The foot forces the frame run leaves: dead and live axial forces.
  for (TEV_COLUMN_ENTITY* column : columns) {
    column->SetResult(1, 4, -40);
    column->SetResult(1, 5, -15);
  }

  // The analysis commands work in the formwork plan.
  window->Document().Story()->Project()->SetFormworkMode();
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  QImage progress, design;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->accept();
      return;
    }
    if (progress.isNull())
      if (QWidget* box = VisibleTopLevel(QString::fromUtf8("Hesap Yapılıyor."))) progress = Framed(box);
    if (design.isNull())
      if (QWidget* box = VisibleTopLevel(QString::fromUtf8("Betonarme hesabı"))) design = Framed(box);
  });
  timer.start(0);
  ChooseFromMenu(TEV_CMD_ANALYSIS_FOUNDATIONS);
  timer.stop();
  ASSERT_FALSE(progress.isNull()) << "no message window";
  TevSaveScreenshot(progress, "foundation_stage_message_window.png");
  ASSERT_FALSE(design.isNull()) << "no design window";
  TevSaveScreenshot(design, "foundation_stage_design_window.png");

  int designed = 0;
  for (TEV_FOUNDATION_ENTITY* f : TevEntitiesOf<TEV_FOUNDATION_ENTITY>(drawing.Entities())) {
    // Dead-load end forces, settlements along the strip and bars.
    EXPECT_NE(f->GetResult(0, 4), 0) << f->entityId.c_str();
    ASSERT_EQ(f->resultArrays.Count(), 7);
    EXPECT_GT(f->resultArrays.Array(4, 4)[3], 0);
    EXPECT_GT(f->rebar.slabDiameter, 0);
    if (f->rebar.beam.stirrupDiameter > 0) ++designed;
  }
  EXPECT_EQ(designed, 6);

  const std::vector<std::string> before = FoundationRecords(drawing);
  ASSERT_EQ(before.size(), 6u);
  CTevGraphWindow* reopened = SaveAndReopenFirstStory("TEMEL.PRJ");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(FoundationRecords(reopened->Drawing()), before);
}

}  // namespace foundation_stage_desktop_test
