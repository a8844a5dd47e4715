// The frame stage from the "Analiz" menu on the desktop designs the members:
// a project of two stories, each a portal of two columns and a beam in the
// formwork plan; the stage's question answered Yes, its progress window
// seen while the members are designed; then every beam and column holds
// bars, and the same bars after the project is saved and read back.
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

namespace member_design_desktop_test {

using MemberDesignDesktop = TevFrameStageDesktop;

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

}  // namespace member_design_desktop_test

using member_design_desktop_test::MemberDesignDesktop;

TEST_F(MemberDesignDesktop, TheFrameStageLeavesBarsThatSaveAndReadBackScreenshot) {
  TevProject* made = MakePortalProject();
  ASSERT_NE(made, nullptr);
  TevProject& project = *made;

  // Yes to every question; the progress window caught on a member's line.
  std::unique_ptr<TevGrabbingProgress> progress = RunFrameStageFromMenu("Betonarme hesabı", "donatılar hesaplanıyor");
  ASSERT_NE(progress, nullptr) << "the frame stage did not run";
  ASSERT_FALSE(progress->picture.isNull()) << "no design progress window";
  EXPECT_EQ(progress->seen.rfind(project.GetStory(0)->Name() + ", K", 0), 0u) << progress->seen;
  TevSaveScreenshot(progress->picture, "member_design_progress.png");

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(project.GetStory(i)->HasDrawing());
    EXPECT_EQ(member_design_desktop_test::DesignedMembers(*project.GetStory(i)->Drawing()), 3) << i;
  }

  // Saved and read back: the same bars.
  ASSERT_NE(SaveAndReopenFirstStory("portal.prj"), nullptr);
  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "portal.prj").string(), policy));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(read.GetStory(i)->LoadDrawing());
    EXPECT_EQ(member_design_desktop_test::DesignedMembers(*read.GetStory(i)->Drawing()), 3) << i;
    for (TEV_ENTITY* e : TevEntities(read.GetStory(i)->Drawing()->Entities()))
      if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e)) {
        auto* before = dynamic_cast<TEV_BEAM_ENTITY*>(project.GetStory(i)->Drawing()->GetEntityById(beam->handle));
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(beam->rebar.Fields(), before->rebar.Fields());
      }
    read.GetStory(i)->DropDrawing();
  }
}
