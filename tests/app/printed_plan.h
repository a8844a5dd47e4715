#pragma once
// A story plan printed through the print view: a room of walls on a grid
// of columns with a beam across it, a long line reaching far beyond the
// room, and the application whose print view prints the story's window.
#include <string>

#include "shell/norva_app.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/temp_folder.h"

class PrintedPlan : public StoryFixture {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  PrintedPlan();

  // The window's extents cover the room alone; the long line lies outside.
  void ExtentsOfTheRoom();

  TevTempFolder dir_;
  CTevNorvaApp app_;
};

// The room: walls 0.2 thick on the axes of the rectangle (0, 0) to (6, 4),
// columns at its corners and at (3, 0) and (3, 4), a beam 0.25 wide between
// those two, which the architectural plan the story shows leaves out.
constexpr double TEV_ROOM_WIDTH = 6, TEV_ROOM_DEPTH = 4;
