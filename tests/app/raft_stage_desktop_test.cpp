// The raft from the "Analiz" menu on the desktop: a 6 x 6 m raft slab in
// four continuous foundations on corner columns, the columns' foot forces
// set as the frame run leaves them. The foundation stage ends with the
// raft's soil-pressure summary (the slab's G and Q on its label); the raft
// stage then hands the slab's reactions to the foundations, designs them
// (its message window is kept as a picture) and reinforces the slab's
// strip, whose mesh the window shows. The project saved and read back
// keeps the loads, the foundations' forces and the bars.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/slab_entity.h"
#include "elements/slab_trace.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "stages/analysis_driver.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "tests/app/desktop_test.h"
#include "tests/app/frame_stage_desktop.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace raft_stage_desktop_test {

using RaftStageDesktop = TevDesktopTest;

TEV_FOUNDATION_ENTITY* PlaceRaftBeam(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  auto* f = new TEV_FOUNDATION_ENTITY(&drawing, TEV_TYPE_FOUNDATION);
  f->SetPointXY(0, x0, y0);
  f->SetPointXY(1, x1, y1);
  f->thickness = 0.5, f->delta = 0.25, f->height = 0.8;
  f->upperThickness = f->underThickness = 0;
  f->NormalizeDirection();
  f->AssignHandle();
  f->AddToDrawing(&drawing);
  f->AttachToNodes();
  f->RebuildOutline();
  return f;
}

// A raft slab on the box in the members' chain.
TEV_SLAB_ENTITY* PlaceRaft(TevDrawing& drawing, const std::vector<TEV_ENTITY*>& chain) {
  auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_RAFT);
  slab->AssignHandle();
  drawing.AddEntity(slab);
  slab->AddPoints(4);
  const GeoPoint2 corners[4] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}};
  for (int i = 0; i < 4; ++i) slab->SetPointXY(i, corners[i].x, corners[i].y);
  for (TEV_ENTITY* member : chain) slab->AddParent(member, true);
  slab->refSide = TevSlabSideOfMember(*chain[0], {3, 3});
  slab->refNode = chain[0]->nodeIds[0];
  slab->SetEntityId("R1");
  slab->thickness = 0.4;
  slab->finiteElementSize = 0.5;
  slab->ComputeExtents();
  return slab;
}

TEST_F(RaftStageDesktop, TheRaftFromTheMenuLoadsDesignsAndReinforcesScreenshot) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  TevProject& project = *window->Document().Story()->Project();
  project.SetFormworkMode();
  TevDrawing& drawing = window->Drawing();
  std::vector<TEV_COLUMN_ENTITY*> columns;
  for (double y : {0.0, 6.0})
    for (double x : {0.0, 6.0}) columns.push_back(TevPlaceColumn(drawing, x, y, 0.5, 0.5));
  // Bottom, left, top, right: the chain a slab's outline walks.
  std::vector<TEV_ENTITY*> beams = {PlaceRaftBeam(drawing, 0, 0, 6, 0), PlaceRaftBeam(drawing, 0, 0, 0, 6),
                                    PlaceRaftBeam(drawing, 0, 6, 6, 6), PlaceRaftBeam(drawing, 6, 0, 6, 6)};
  TEV_SLAB_ENTITY* raft = PlaceRaft(drawing, beams);
  TevSlabRebarLine strip;
  strip.SetLine({0, 1, -3});
  strip.SetSegment({{0, 3}, {6, 3}});
  strip.SetKind(1);
  strip.SetWorkingType(1);
  raft->rebarLines = {strip};
  window->Document().Regenerate(drawing);
  for (TEV_COLUMN_ENTITY* column : columns) {
    column->SetResult(1, 4, -60);
    column->SetResult(1, 5, -25);
  }
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();

  // Every question answered Yes, every message taken.
  // The command, every question answered Yes and every notice taken; run
  // from the menu, or as the run given runs it.
  auto choose = [this](int command, const std::function<void()>& run = {}) {
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) return yes->click();
        box->accept();
      }
    });
    timer.start(50);
    if (run)
      run();
    else
      ChooseFromMenu(command);
    timer.stop();
  };
  choose(TEV_CMD_ANALYSIS_FOUNDATIONS);
  // The summary: its own weight (2.5 t/m³ x 0.4 m = 1000 kg/m²) and the
  // foundations' shears over the 36 m² between their axes.
  EXPECT_GT(raft->deadLoad, 1000);
  EXPECT_GT(raft->liveLoad, 0);
  const int32_t g = raft->deadLoad, q = raft->liveLoad;
  EXPECT_EQ(raft->deadLoadText, "G=" + std::to_string(g));
  // The foundations and the raft with its label show in the architectural
  // plan.
  project.SetArchitecturalMode();
  window->Document().Regenerate(drawing);
  window->Aids().gridOn = 0;
  window->Viewport().ZoomWindow(-2, -1, 8, 7);
  window->Host()->Invalidate();
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "raft_summary.png");
  project.SetFormworkMode();
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();

  // The window shows the raft's analysis mesh with its support codes.
  TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kDrawSlabMesh, 1);
  std::unique_ptr<TevGrabbingProgress> progress;
  choose(TEV_CMD_ANALYSIS_RAFT, [&] {
    progress = TevRunMenuAnalysisGrabbing(window_->menuBar(), *app_, TEV_CMD_ANALYSIS_RAFT, "Hesap Yapılıyor.",
                                          "temel kirişi");
  });
  QApplication::processEvents();
  ASSERT_NE(progress, nullptr) << "the raft stage did not run";
  ASSERT_FALSE(progress->picture.isNull()) << "no message window of the beam design";
  EXPECT_NE(progress->seen.find("temel kirişi için donatılar hesaplanıyor."), std::string::npos) << progress->seen;
  TevSaveScreenshot(progress->picture, "raft_stage_message_window.png");

  EXPECT_EQ(raft->deadLoad, g) << "the slab's loads are its own again";
  EXPECT_EQ(raft->liveLoad, q);
  for (TEV_ENTITY* e : beams) {
    auto* f = static_cast<TEV_FOUNDATION_ENTITY*>(e);
    EXPECT_FALSE(f->pointLoads.empty()) << f->entityId.c_str();
    EXPECT_GT(f->GetResult(0, 4), 0) << f->entityId.c_str();
    EXPECT_GT(f->rebar.beam.stirrupDiameter, 0) << f->entityId.c_str();
  }
  ASSERT_EQ(raft->rebarLines.size(), 1u);
  const TevStripBars span = raft->rebarLines[0].Bars(TevStripBarSet::Span);
  EXPECT_GT(span.diameter, 0);
  EXPECT_EQ(window->AnalysisOverlayCount(), 1u);
  window->Host()->Invalidate();
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "raft_stage.png");

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("RADYE.PRJ");
  ASSERT_NE(reopened, nullptr);
  TEV_SLAB_ENTITY* back = nullptr;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(reopened->Drawing().Entities()))
    if (slab->IsRaft()) back = slab;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->deadLoad, g);
  EXPECT_EQ(back->liveLoad, q);
  ASSERT_EQ(back->rebarLines.size(), 1u);
  EXPECT_EQ(back->rebarLines[0].Bars(TevStripBarSet::Span), span);
  int foundations = 0;
  for (TEV_FOUNDATION_ENTITY* f : TevEntitiesOf<TEV_FOUNDATION_ENTITY>(reopened->Drawing().Entities()))
    if (f->GetResult(0, 4) > 0 && f->rebar.beam.stirrupDiameter > 0) ++foundations;
  EXPECT_EQ(foundations, 4);
}

}  // namespace raft_stage_desktop_test
