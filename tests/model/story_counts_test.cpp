// Counts over a project's stories and entities found by story and handle.
#include <gtest/gtest.h>

#include "model/entity_lookup.h"
#include "model/program_settings.h"
#include "model/structural_counts.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "tests/model/project_test_support.h"

namespace {

// Two open stories share one project, with number 1 at index 0 above number 0 at index 1.
class StoryCountsTest : public ProjectTestBase {
 protected:
  StoryCountsTest() {
    TevRegisterColumnEntity();
    TevRegisterBeamEntity();
    project_.InsertStory(0);  // story 1 above the ground story 0
  }

  // Draws a panel 0.3 thick from x 0 to the given length. The story's drawing has to be loaded
  // first, because it is dereferenced here.
  TEV_BEAM_ENTITY* Panel(TevStory& story, double length) {
    TevDrawing& drawing = *story.Drawing();
    auto* panel = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL);
    // The entity count serves as y, so panels in one drawing lie on separate parallel lines and
    // share no end points.
    double y = ListCount(drawing.Entities());
    panel->SetPointXY(0, 0, y);
    panel->SetPointXY(1, length, y);
    panel->thickness = 0.3;
    panel->AssignHandle();
    drawing.AddEntity(panel);
    return panel;
  }

  TevStory& Upper() { return *project_.GetStory(0); }
  TevStory& Ground() { return *project_.GetStory(1); }

  TevProject project_{"EV"};
};

TEST_F(StoryCountsTest, PanelsAndWallLikeMembersOverTheStories) {
  EXPECT_EQ(TevCountPanels(TevSS(), project_), -1) << "closed stories cannot be counted";
  ASSERT_TRUE(Upper().LoadDrawing());
  ASSERT_TRUE(Ground().LoadDrawing());
  Panel(Upper(), 4);
  Panel(Upper(), 1);  // seven times its thickness is more than its length: a column
  Panel(Ground(), 4);

  // Seven thicknesses are 2.1, so the two panels of length 4 count and the one of length 1 does
  // not.
  EXPECT_EQ(TevCountPanels(TevSS(), project_), 2);
  EXPECT_EQ(TevCountWallLikeInStory(TevSS(), Upper()), 1);
  EXPECT_EQ(TevCountWallLike(TevSS(), project_, true), 2);
  // With the base at 0 only story 1 lies above it. At -1 the ground story does too, which brings
  // in its panel.
  SetStructuralBase(0);
  EXPECT_EQ(TevCountWallLike(TevSS(), project_, false), 1) << "only the stories above the limit";
  SetStructuralBase(-1);
  EXPECT_EQ(TevCountWallLike(TevSS(), project_, false), 2);
}

TEST_F(StoryCountsTest, EntitiesByStoryAndHandle) {
  ASSERT_TRUE(Upper().LoadDrawing());
  TEV_BEAM_ENTITY* panel = Panel(Upper(), 4);
  // The lookup takes the story's number, not its index: number 1 is the story at index 0.
  EXPECT_EQ(TevFindEntityInStory(project_, 1, panel->handle), panel);
  EXPECT_EQ(TevFindEntityInStory(project_, 0, panel->handle), nullptr) << "the ground story is not open";
  EXPECT_EQ(TevFindEntityInStory(project_, 7, panel->handle), nullptr) << "no such story";
  ASSERT_TRUE(Ground().LoadDrawing());
  EXPECT_EQ(TevFindEntityInStory(project_, 0, panel->handle), nullptr) << "another story's handle";
}

}  // namespace
