// The frame stage from the "Analiz" menu on the desktop ends with the
// earthquake-code checks: on a project of two stories, each a portal of two
// columns and a beam in the formwork plan, the checks' message window is
// seen on its weak-column line; then every column holds its capacity
// shears and stirrup spacings, and the same after the project is saved
// and read back.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "tests/app/desktop_test.h"
#include "tests/app/frame_stage_desktop.h"
#include "tests/app/test_application.h"

namespace earthquake_checks_desktop_test {

using EarthquakeChecksDesktop = TevFrameStageDesktop;

// Every column of the drawing has its shear design; their count.
int CheckedColumns(TevDrawing& drawing) {
  int checked = 0;
  for (TEV_ENTITY* e : TevEntities(drawing.Entities()))
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e)) {
      EXPECT_GT(column->designExtreme.secondShear, 0) << column->entityId.str();
      EXPECT_GE(column->rebar.confinementSpacing, 5) << column->entityId.str();
      checked += column->rebar.jointSpacing > 0;
    }
  return checked;
}

}  // namespace earthquake_checks_desktop_test

using earthquake_checks_desktop_test::EarthquakeChecksDesktop;

TEST_F(EarthquakeChecksDesktop, TheChecksShowTheirWindowAndSaveScreenshot) {
  TevProject* made = MakePortalProject();
  ASSERT_NE(made, nullptr);
  TevProject& project = *made;

  // Yes to every question; the progress window caught on a member's line.
  std::unique_ptr<TevGrabbingProgress> progress = RunFrameStageFromMenu("Deprem yönetmeliği kontrolleri", "zayıf kolon kontrolü");
  ASSERT_NE(progress, nullptr) << "the frame stage did not run";
  ASSERT_FALSE(progress->picture.isNull()) << "no check window";
  EXPECT_EQ(progress->seen.rfind("Eleman : S", 0), 0u) << progress->seen;
  EXPECT_NE(progress->seen.find("; kat : " + project.GetStory(0)->Name()), std::string::npos) << progress->seen;
  TevSaveScreenshot(progress->picture, "earthquake_checks_window.png");

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(project.GetStory(i)->HasDrawing());
    EXPECT_EQ(earthquake_checks_desktop_test::CheckedColumns(*project.GetStory(i)->Drawing()), 2) << i;
  }

  // Saved and read back: the same bars.
  ASSERT_NE(SaveAndReopenFirstStory("portal.prj"), nullptr);
  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "portal.prj").string(), policy));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(read.GetStory(i)->LoadDrawing());
    EXPECT_EQ(earthquake_checks_desktop_test::CheckedColumns(*read.GetStory(i)->Drawing()), 2) << i;
    for (int f = 0; f < 6; ++f) EXPECT_EQ(read.GetStory(i)->flagBytes[f], project.GetStory(i)->flagBytes[f]) << i;
    for (TEV_ENTITY* e : TevEntities(read.GetStory(i)->Drawing()->Entities())) {
      const TEV_ENTITY* before = project.GetStory(i)->Drawing()->GetEntityById(e->handle);
      ASSERT_NE(before, nullptr);
      EXPECT_EQ(e->stateFlags, before->stateFlags) << e->entityId.str();
    }
    read.GetStory(i)->DropDrawing();
  }
}
