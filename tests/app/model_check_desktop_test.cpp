// The model check on the desktop: a story of four columns and three beams
// in the formwork plan, one beam with its two ends on one point (a zero
// span, as a file can hold it). The full analysis chosen from the "Analiz"
// menu refuses with the message naming the beam, which is selected in its
// window; nothing of the story changes. The pictures of the message and of
// the window with the selected beam are kept in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/story_fixture.h"
#include "view/graph_window.h"
#include "view/viewport.h"
#include "view/window_document.h"

namespace {

using ModelCheckDesktop = TevDesktopTest;

TEST_F(ModelCheckDesktop, AZeroSpanBeamRefusesTheAnalysisAndIsSelectedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  TevProject& project = *graph->Document().Story()->Project();
  project.SetFormworkMode();
  TevDrawing& drawing = graph->Drawing();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 4.0}, {0.0, 4.0}}) TevPlaceColumn(drawing, x, y);
  TEV_BEAM_ENTITY* k1 = TevPlaceBeam(drawing, 0, 0, 5, 0);
  TEV_BEAM_ENTITY* k2 = TevPlaceBeam(drawing, 5, 0, 5, 4);
  TEV_BEAM_ENTITY* k3 = TevPlaceBeam(drawing, 0, 4, 5, 4);
  k1->SetEntityId("K1"), k2->SetEntityId("K2"), k3->SetEntityId("K3");
  graph->Document().Regenerate(drawing);
  // K3 keeps its two nodes but both its points lie on the first.
  k3->SetPointXY(1, k3->X[0], k3->Y[0]);
  graph->Viewport().ZoomWindow(-2, -2, 7, 6);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  const uint64_t version = drawing.ContentVersion();
  const bool modified = project.Modified();

  QString told;
  QImage message;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    told = box->text();
    message = box->grab().toImage();
    box->buttons().front()->click();
  });
  ChooseFromMenu(TEV_CMD_ANALYSIS_FULL);
  QApplication::processEvents();

  EXPECT_EQ(told.toStdString(), "Proje, analize uygun değil.\nK3-" + graph->Document().Story()->Name() +
                                    " elemanının temiz açıklığı sıfır !\nBu obje seçildi.");
  ASSERT_FALSE(message.isNull());
  TevSaveScreenshot(message, "model_check_message.png");
  EXPECT_TRUE(drawing.Selection().Contains(k3));
  EXPECT_EQ(drawing.Selection().Count(), 1);
  EXPECT_EQ(drawing.ContentVersion(), version) << "the check changes nothing";
  EXPECT_EQ(project.Modified(), modified);
  EXPECT_EQ(project.analysisFlags[0], 0) << "no stage ran";
  TevSaveScreenshot(window_->Screenshot(), "model_check_selected.png");
}

}  // namespace
