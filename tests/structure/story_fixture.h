#pragma once
// Stories with windows for the structural commands: a project of three
// stories (top first: "2. KAT", "1. KAT", the ground story) with the middle
// one open in a window, a scripted user interface, and walls, beams and
// columns placed on a story's nodes. Regenerate joins what was placed.
#include <gtest/gtest.h>

#include <string>

#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/program_resources.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"
#include "tests/structure/placed_members.h"
#include "tests/support/scripted_user_interface.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

class StoryFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  StoryFixture() : project_("Ev") {
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    saved_ = TevGS();
    project_.InsertStory(0)->SetName("1. KAT");
    project_.InsertStory(0)->SetName("2. KAT");
    EXPECT_TRUE(Story(1).OpenWindow(false));
  }
  ~StoryFixture() override { TevGS() = saved_; }

  TevStory& Story(int index) { return *project_.GetStory(index); }
  // The story's window, opening the story when it has none.
  CTevGraphWindow& Window(int index = 1) {
    if (!windows_.WindowOf(Story(index))) {
      EXPECT_TRUE(Story(index).OpenWindow(false));
    }
    return *windows_.WindowOf(Story(index));
  }
  TevDrawing& Drawing(int index = 1) { return Window(index).Drawing(); }
  void Regenerate(int index = 1) { Window(index).Document().Regenerate(Drawing(index)); }

  TEV_BEAM_ENTITY* Beam(double x0, double y0, double x1, double y1, int story = 1,
                        int subtype = TEV_BEAM_SUBTYPE_BEAM) {
    return TevPlaceBeam(Drawing(story), x0, y0, x1, y1, subtype);
  }
  TEV_COLUMN_ENTITY* Column(double x, double y, double xLength = 0.4, double yLength = 0.4, int story = 1) {
    return TevPlaceColumn(Drawing(story), x, y, xLength, yLength);
  }
  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1, int story = 1) {
    return TevPlaceWall(Drawing(story), x0, y0, x1, y1);
  }

  TevScriptedUserInterface ui_;
  TevStoryWindows windows_;
  TevProject project_;
  TevGeneralSettings saved_;
};
