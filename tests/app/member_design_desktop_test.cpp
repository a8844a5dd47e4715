// The frame stage from the "Analiz" menu on the desktop designs the members:
// a project of two stories, each a portal of two columns and a beam in the
// formwork plan; the stage's question answered Yes, its progress window
// seen while the members are designed; then every beam and column holds
// bars, and the same bars after the project is saved and read back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_driver.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace member_design_desktop_test {

using MemberDesignDesktop = TevDesktopTest;

void Portal(TevDrawing& drawing) {
  TevPlaceColumn(drawing, 0, 0);
  TevPlaceColumn(drawing, 6, 0);
  TEV_BEAM_ENTITY* beam = TevPlaceBeam(drawing, 0, 0, 6, 0);
  beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
  beam->RebuildOutline();
}

// Every beam and column of the drawing holds bars; their count.
int DesignedMembers(TevDrawing& drawing) {
  int designed = 0;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e)) {
      EXPECT_GT(beam->rebar.spanBottomCount, 0) << beam->entityId.str();
      EXPECT_GT(beam->rebar.spanTop.count, 0) << beam->entityId.str();
      EXPECT_GT(beam->rebar.stirrupDiameter, 0) << beam->entityId.str();
      designed += beam->rebar.spanBottomCount > 0;
    } else if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e)) {
      EXPECT_EQ(column->rebar.count1, 4) << column->entityId.str();
      EXPECT_GT(column->rebar.diameter1, 0) << column->entityId.str();
      designed += column->rebar.count1 > 0;
    }
  }
  return designed;
}

// Passes everything on to the program's progress window and, on the first
// line that names a member's bars, lets the window paint and keeps its
// picture and its text.
class GrabbingProgress : public TevAnalysisProgress {
 public:
  explicit GrabbingProgress(TevAnalysisProgress& inner) : inner_(inner) {}
  void Open(int titleId) override { inner_.Open(titleId); }
  void SetLine(int line, const std::string& text) override {
    inner_.SetLine(line, text);
    if (!picture.isNull() || text.find("donatılar hesaplanıyor") == std::string::npos) return;
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowTitle() == QString::fromUtf8("Betonarme hesabı")) {
        picture = widget->grab().toImage();
        seen = text;
      }
  }
  void Close() override { inner_.Close(); }
  bool EscapePressed() override { return inner_.EscapePressed(); }

  QImage picture;
  std::string seen;

 private:
  TevAnalysisProgress& inner_;
};

}  // namespace member_design_desktop_test

using member_design_desktop_test::MemberDesignDesktop;

TEST_F(MemberDesignDesktop, TheFrameStageLeavesBarsThatSaveAndReadBackScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  member_design_desktop_test::Portal(ground->Drawing());
  ground->Document().Regenerate(ground->Drawing());
  TevStory& upper = *project.InsertStory(0);
  upper.SetName("1. KAT");
  ASSERT_TRUE(upper.OpenWindow(false, false));
  member_design_desktop_test::Portal(*upper.Drawing());
  ground->Document().Regenerate(*upper.Drawing());
  upper.parameters[TevStoryParameter::kQuakeForceX] = 5;
  project.GetStory(1)->parameters[TevStoryParameter::kQuakeForceX] = 3;
  ASSERT_NE(SaveAndReopenFirstStory("portal.prj"), nullptr);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();

  // Yes to every question; the progress window caught on a member's line.
  TevAnalysisStages stages = TevInstallAnalysisStages({});
  TevAnalysisStages grabbing = stages;
  std::unique_ptr<member_design_desktop_test::GrabbingProgress> progress;
  grabbing.frame = [&](TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool check) {
    progress = std::make_unique<member_design_desktop_test::GrabbingProgress>(context.progress);
    TevAnalysisContext seen{context.project, context.policy, *progress, context.drawings};
    stages.frame(seen, stories, check);
  };
  TevInstallAnalysisStages(grabbing);
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      return box->button(QMessageBox::Yes)->click();
  });
  timer.start(100);
  ChooseFromMenu(TEV_CMD_ANALYSIS_FRAME);
  timer.stop();
  TevInstallAnalysisStages(stages);
  ASSERT_NE(progress, nullptr) << "the frame stage did not run";
  ASSERT_FALSE(progress->picture.isNull()) << "no design progress window";
  EXPECT_EQ(progress->seen.rfind(project.GetStory(0)->Name() + ", K", 0), 0u) << progress->seen;
  TevSaveScreenshot(progress->picture, "member_design_progress.png");

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(project.GetStory(i)->IsOpen());
    EXPECT_EQ(member_design_desktop_test::DesignedMembers(*project.GetStory(i)->Drawing()), 3) << i;
  }

  // Saved and read back: the same bars.
  ASSERT_NE(SaveAndReopenFirstStory("portal.prj"), nullptr);
  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "portal.prj").string(), policy));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(read.GetStory(i)->OpenWindow(false, false));
    EXPECT_EQ(member_design_desktop_test::DesignedMembers(*read.GetStory(i)->Drawing()), 3) << i;
    for (TEV_ENTITY* e : TevEntities(read.GetStory(i)->Drawing()->Entities()))
      if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e)) {
        auto* before = dynamic_cast<TEV_BEAM_ENTITY*>(project.GetStory(i)->Drawing()->GetEntityById(beam->handle));
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(beam->rebar.Fields(), before->rebar.Fields());
      }
    read.GetStory(i)->CloseWindow();
  }
}
