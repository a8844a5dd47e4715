// The "Analiz" menu on the desktop: a project of two stories in the formwork
// plan, the upper one closed, each with one column; the load stage chosen
// from the menu, its question answered, its progress window seen while it
// runs; then the project saved and read back with the same story sums.
// The pictures of the menu, the question and the progress window are kept
// in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "analysis/slab_force_view.h"
#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "model/undo_list.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/analysis_commands.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/slab_force_child.h"
#include "stages/analysis_driver.h"
#include "structure/column_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/frame_stage_desktop.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/window_document.h"

namespace {

using AnalysisDesktop = TevDesktopTest;

// A 0.3 x 0.5 column centred on (x, y): 0.42 m³ of concrete in a 2.8 m
// story, 1.05 t.
void PlaceColumn(TevDrawing& drawing, double x, double y) {
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  column->origin = {x, y};
  column->xLength = 0.3, column->yLength = 0.5;
  column->deltaX = 0.15, column->deltaY = 0.25;
  column->BuildOutline();
  column->AddToDrawing(&drawing);
  column->AttachToNodes();
}

QMenu* AnalysisMenu(QMenuBar* bar) {
  for (QAction* action : bar->actions())
    if (action->menu() && action->text().remove('&') == "Analiz") return action->menu();
  return nullptr;
}

// A 5 x 4 slab "D1" of the formwork plan on four beams, its elements of
// side a, with a strip along x through its middle when asked.
TEV_SLAB_ENTITY* FormworkSlab(CTevGraphWindow& ground, double a, bool withStrip) {
  ground.Document().Story()->Project()->SetFormworkMode();
  TevDrawing& drawing = ground.Drawing();
  std::vector<TEV_ENTITY*> beams = {TevPlaceBeam(drawing, 0, 0, 5, 0), TevPlaceBeam(drawing, 5, 0, 5, 4),
                                    TevPlaceBeam(drawing, 0, 4, 5, 4), TevPlaceBeam(drawing, 0, 0, 0, 4)};
  TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(drawing, 0, 0, 5, 4, beams);
  slab->SetEntityId("D1");
  slab->workType = 1;
  slab->thickness = 0.12;
  slab->deadLoad = 500;
  slab->liveLoad = 200;
  slab->finiteElementSize = a;
  if (withStrip) {
    TevSlabRebarLine strip;
    strip.SetLine({0, 1, -2});
    strip.SetSegment({{0, 2}, {5, 2}});
    strip.SetKind(1);
    strip.SetWorkingType(1);
    slab->rebarLines = {strip};
  }
  return slab;
}

TEST_F(AnalysisDesktop, TheLoadStageFromTheMenuStoresTheStorySumsThatSaveAndReadBackScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  PlaceColumn(ground->Drawing(), 0, 0);
  // A floor slab, whose name the progress window shows while its story is
  // loaded. It stays in the architectural plan: without an outline a
  // structural slab could not be meshed, and that stops the stage.
  auto* slab = new TEV_SLAB_ENTITY(&ground->Drawing(), TEV_SLAB_FLOOR);
  slab->AssignHandle();
  slab->SetEntityId("D1");
  slab->workType = 0;
  ground->Drawing().AddEntity(slab);
  TevStory& upper = *project.InsertStory(0);
  upper.SetName("1. KAT");
  ASSERT_TRUE(upper.LoadDrawing());
  PlaceColumn(*upper.Drawing(), 0, 0);
  // A beam from the column to a free end 3 m away: a cantilever, whose
  // mark the load stage writes into the beam.
  const int32_t cantilever = TevPlaceBeam(*upper.Drawing(), 0, 0, 3, 0)->handle;
  // Saved, so that the upper story can be closed and read back for the stage.
  ASSERT_NE(SaveAndReopenFirstStory("iki.prj"), nullptr);
  upper.DropDrawing();
  ASSERT_FALSE(upper.HasDrawing());
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  const int windowsBefore = app_->StoryWindows()->Count();

  // The menu, open.
  QMenu* menu = AnalysisMenu(window_->menuBar());
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  menu->popup(window_->mapToGlobal(QPoint(300, 40)));
  QApplication::processEvents();
  TevSaveScreenshot(menu->grab().toImage(), "analysis_menu.png");
  menu->hide();
  QApplication::processEvents();

  // The progress window is shown while the stories are worked: grabbed
  // when the ground story's slab's line is on it.

  QImage question;
  QString asked;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    asked = box->text();
    question = box->grab().toImage();
    box->button(QMessageBox::Yes)->click();
  });
  const std::string groundLine = "Eleman : D1 ; kat : " + project.GetStory(1)->Name();
  std::unique_ptr<TevGrabbingProgress> shown =
      TevRunMenuAnalysisGrabbing(window_->menuBar(), *app_, TEV_CMD_ANALYSIS_LOADS, "Yük analizi", groundLine);
  ASSERT_NE(shown, nullptr) << "the load stage is not on the menu";
  const QImage progress = shown->picture;

  EXPECT_EQ(asked.toStdString(), "Analiz yapmak istiyor musunuz ?");
  ASSERT_FALSE(question.isNull());
  TevSaveScreenshot(question, "analysis_question.png");
  ASSERT_FALSE(progress.isNull()) << "no progress window while the stories were loaded";
  TevSaveScreenshot(progress, "analysis_progress.png");
  EXPECT_EQ(project.analysisFlags[TevAnalysisState::kVerticalLoads], 1);
  // The unloaded story was lent with no window; what the stage wrote into
  // it keeps it loaded, unseen, for the save.
  ASSERT_TRUE(upper.HasDrawing()) << "the marks written into the lent story would be lost";
  EXPECT_EQ(app_->StoryWindows()->WindowOf(upper), nullptr);
  EXPECT_EQ(app_->StoryWindows()->Count(), windowsBefore) << "the stage made a window";
  EXPECT_NE(upper.Drawing()->GetEntityById(cantilever)->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE), 0);

  // The user opens the kept story: its window shows the drawing the stage
  // wrote into, results and undo state as they were.
  TevDrawing* kept = upper.Drawing();
  const int steps = kept->UndoList().Size();
  ASSERT_TRUE(kept->UndoList().IsModified());
  ASSERT_TRUE(upper.OpenWindow(false));
  CTevGraphWindow* opened = app_->StoryWindows()->WindowOf(upper);
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(opened->Hidden());
  EXPECT_EQ(&opened->Drawing(), kept) << "a second copy of the story";
  EXPECT_NE(opened->Drawing().GetEntityById(cantilever)->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE), 0);
  EXPECT_EQ(opened->Drawing().UndoList().Size(), steps);
  EXPECT_TRUE(opened->Drawing().UndoList().IsModified());
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "analysis_kept_story_opened.png");
  // The ground story holds its column alone; the story above its beam too.
  EXPECT_NEAR(project.GetStory(1)->parameters[TevStoryParameter::kDeadWeight], 1.05, 1e-9);
  EXPECT_GT(project.GetStory(0)->parameters[TevStoryParameter::kDeadWeight], 1.05);
  EXPECT_TRUE(project.Modified());

  // Saved and read back: the same sums and state.
  ASSERT_NE(SaveAndReopenFirstStory("iki.prj"), nullptr);
  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "iki.prj").string(), policy));
  ASSERT_EQ(read.StoryCount(), 2);
  for (int i = 0; i < 2; ++i)
    for (int p = 0; p < TEV_STORY_PARAMETERS; ++p)
      EXPECT_EQ(read.GetStory(i)->parameters[p], project.GetStory(i)->parameters[p]) << i << " " << p;
  EXPECT_EQ(read.analysisFlags, project.analysisFlags);
  // The cantilever mark went into the story file with the save.
  ASSERT_TRUE(read.GetStory(0)->LoadDrawing());
  TEV_ENTITY* marked = read.GetStory(0)->Drawing()->GetEntityById(cantilever);
  ASSERT_NE(marked, nullptr);
  EXPECT_NE(marked->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE), 0);
  read.GetStory(0)->DropDrawing();
}

// The stage's marks in a story that was unloaded stay with it, unseen; with
// the ground story's window closed unsaved, closing the project from the
// menu still asks, and Yes puts the marks into the story file.
TEST_F(AnalysisDesktop, ClosingTheProjectAsksAboutResultsInAStoryKeptUnseenScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  PlaceColumn(ground->Drawing(), 0, 0);
  TevStory& upper = *project.InsertStory(0);
  ASSERT_TRUE(upper.LoadDrawing());
  PlaceColumn(*upper.Drawing(), 0, 0);
  const int32_t cantilever = TevPlaceBeam(*upper.Drawing(), 0, 0, 3, 0)->handle;
  ASSERT_NE(SaveAndReopenFirstStory("kapat.prj"), nullptr);
  upper.DropDrawing();
  TevFixedAnswers answers(TevFixedAnswers::Rule::kAlwaysYes);
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project, answers, progress, drawings, TevSS()};
  ASSERT_EQ(TevRunLoadStage(context, true, true, true), TevStageResult::Done);
  ASSERT_TRUE(upper.HasDrawing());
  EXPECT_EQ(app_->StoryWindows()->WindowOf(upper), nullptr) << "kept with no window";

  // No to the ground story's window, then the project's question seen and
  // answered Yes.
  std::vector<std::string> asked;
  QImage question;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked.push_back(box->text().toStdString());
    if (asked.size() == 1) return box->button(QMessageBox::No)->click();
    question = box->grab().toImage();
    box->button(QMessageBox::Yes)->click();
  });
  timer.start(200);
  ChooseFromMenu(TEV_CMD_CLOSE_PROJECT);
  timer.stop();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], "İSİMSİZ PROJE \n Kaydedilsin mi?");
  ASSERT_FALSE(question.isNull());
  TevSaveScreenshot(question, "analysis_close_question.png");
  EXPECT_EQ(frame_->CurrentProject(), nullptr);

  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "kapat.prj").string(), policy));
  ASSERT_TRUE(read.GetStory(0)->LoadDrawing());
  TEV_ENTITY* marked = read.GetStory(0)->Drawing()->GetEntityById(cantilever);
  ASSERT_NE(marked, nullptr);
  EXPECT_NE(marked->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE), 0);
  read.GetStory(0)->DropDrawing();
}

TEST_F(AnalysisDesktop, TheMethodIsChosenFromTheMenuAndStoredWithTheProject) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  QApplication::processEvents();
  ChooseFromMenu(TEV_CMD_ANALYSIS_METHOD_ONE_MODE);
  EXPECT_EQ(project.analysisMethod, 2);
  ChooseFromMenu(TEV_CMD_ANALYSIS_METHOD_STATIC);
  EXPECT_EQ(project.analysisMethod, 0);
  ASSERT_NE(SaveAndReopenFirstStory("yontem.prj"), nullptr);
  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "yontem.prj").string(), policy));
  EXPECT_EQ(read.analysisMethod, 0);
  // Not in the architectural plan.
  project.SetArchitecturalMode();
  frame_->Window().UpdateCommandStates();
  QMenu* menu = nullptr;
  QAction* item = TevFindMenuAction(window_->menuBar(), TEV_CMD_ANALYSIS_LOADS, &menu);
  ASSERT_NE(item, nullptr);
  emit menu->aboutToShow();
  EXPECT_FALSE(item->isEnabled());
}

// The slab stage from the menu: a slab of the formwork plan on four beams
// with a strip across it; the stage of the active story designs its bars.
TEST_F(AnalysisDesktop, TheSlabStageFromTheMenuDesignsTheStripsScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TEV_SLAB_ENTITY* slab = FormworkSlab(*ground, 0.25, true);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  ChooseFromMenu(TEV_CMD_ANALYSIS_SLABS);
  QApplication::processEvents();
  const TevSlabRebarLine& designed = slab->rebarLines[0];
  EXPECT_FALSE(designed.triples.empty());
  EXPECT_GT(designed.Value(TevStripValue::MomentSpan), 0);
  EXPECT_GT(designed.Bars(TevStripBarSet::Span).diameter, 0);
  TevSaveScreenshot(window_->Screenshot(), "slab_stage.png");
}

// The slab force command from the menu: the slab of the formwork plan
// selected, its stage run, then its force window opened; the space bar
// turns it from Mx to My and, past the resultant, to the strip. Pictures
// of the three modes are kept.
TEST_F(AnalysisDesktop, TheSlabForceWindowShowsMxMyAndTheStripScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TEV_SLAB_ENTITY* slab = FormworkSlab(*ground, 0.25, true);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  ChooseFromMenu(TEV_CMD_ANALYSIS_SLABS);
  QApplication::processEvents();
  slab->Select();
  ChooseFromMenu(TEV_CMD_ANALYSIS_SLAB_FORCES);
  QApplication::processEvents();
  ASSERT_EQ(app_->DocumentWindows()->SlabForceWindows().size(), 1u);
  CTevSlabForceViewWindow& forces = *app_->DocumentWindows()->SlabForceWindows()[0];
  EXPECT_EQ(forces.Window()->Title(), "D1 Kuvvetleri");
  QMdiSubWindow* sub = window_->ChildArea()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  sub->showMaximized();
  QApplication::processEvents();
  const TevSlabForceView& view = forces.View();
  ASSERT_GT(view.Width(), 100);
  // A slab on four beams sags in the middle and hogs nowhere: the centre
  // is green, the legend's first cell full green.
  auto centre = [&] {
    int x, y;
    view.ToClient(2.5, 2, &x, &y);
    return view.Paint().Pixel(x, y);
  };
  const char* names[] = {"MX", "MY", "MXY", "Betonarme aksı 1"};
  for (int mode = 0; mode < 4; ++mode) {
    EXPECT_EQ(view.ModeName(), names[mode]);
    EXPECT_GT(view.Largest(), 0) << names[mode];
    const uint32_t c = centre();
    EXPECT_EQ((c >> 16) & 0xFF, 0u) << names[mode];
    EXPECT_GT((c >> 8) & 0xFF, 200u) << names[mode];
    if (mode == 0) TevSaveScreenshot(window_->Screenshot(), "slab_forces_mx.png");
    if (mode == 1) TevSaveScreenshot(window_->Screenshot(), "slab_forces_my.png");
    if (mode == 3) TevSaveScreenshot(window_->Screenshot(), "slab_forces_strip.png");
    QWidget* surface = sub->widget();
    TevPressKey(surface && surface->focusProxy() ? surface->focusProxy() : surface, Qt::Key_Space, " ");
  }
  EXPECT_EQ(view.ModeName(), "MX") << "past the strip, back to Mx";
}

// The slab stage with the settings' switch for the analysis mesh on: the
// story window shows each slab's elements and their numbers and the node
// numbers coloured by support, until the next regeneration.
TEST_F(AnalysisDesktop, TheSlabStageDrawsItsMeshOnTheStoryWindowScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(FormworkSlab(*ground, 0.5, false), nullptr);
  TevDrawing& drawing = ground->Drawing();
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  const uint8_t before = materials.Byte(TevMaterials::kDrawSlabMesh);
  materials.SetByte(TevMaterials::kDrawSlabMesh, 1);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  ChooseFromMenu(TEV_CMD_ANALYSIS_SLABS);
  ground->Viewport().ZoomWindow(-0.5, -0.5, 5.5, 4.5);
  QApplication::processEvents();
  EXPECT_EQ(ground->AnalysisOverlayCount(), 1u);
  TevPaintedPixels(*ground, 5);  // painted now
  const QImage withMesh = window_->Screenshot();
  TevSaveScreenshot(withMesh, "slab_stage_mesh.png");
  // The regeneration takes the mesh away: its lines and numbers go.
  ground->Document().Regenerate(drawing);
  EXPECT_EQ(ground->AnalysisOverlayCount(), 0u);
  TevPaintedPixels(*ground, 5);
  EXPECT_GT(TevChangedPixels(withMesh, window_->Screenshot()), 2000);
  materials.SetByte(TevMaterials::kDrawSlabMesh, before);
}

}  // namespace
