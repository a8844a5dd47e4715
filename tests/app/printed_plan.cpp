/*
 * Builds the plan in the constructor, before any derived fixture's SetUp runs, so each test starts
 * with a regenerated drawing and a sized window.
 */
#include "tests/app/printed_plan.h"

#include "annotation/line_entity.h"
#include "core/dxf_document.h"
#include "tests/app/test_application.h"

void PrintedPlan::SetUpTestSuite() { StoryFixture::SetUpTestSuite(); }

void PrintedPlan::TearDownTestSuite() { TevEndTestApplication(); }

PrintedPlan::PrintedPlan() : app_(dir_.Path().string()) {
  // Here, not with the suite: the display depends on the test's name.
  TevStartTestApplication();
  const double w = TEV_ROOM_WIDTH, d = TEV_ROOM_DEPTH;
  Wall(0, 0, w, 0);
  Wall(w, 0, w, d);
  Wall(w, d, 0, d);
  Wall(0, d, 0, 0);
  for (double x : {0.0, w / 2, w})
    for (double y : {0.0, d}) Column(x, y);
  Beam(w / 2, 0, w / 2, d);
  // From (-30, 1) to (40, 3) the line crosses the room at y of about 1.9 to 2.0, so a print
  // without clipping leaves ink on both sides of it.
  auto* line = new TEV_LINE_ENTITY(&Drawing());
  line->SetPointXY(0, -30, 1);
  line->SetPointXY(1, 40, 3);
  line->AssignHandle();
  line->ComputeExtents();
  Drawing().AddEntity(line);
  Regenerate();
  Window().Viewport().Resize(800, 600);
}

void PrintedPlan::ExtentsOfTheRoom() {
  DxfHeader& header = *Drawing().Document()->header;
  header.extentsMin = {-0.5, -0.5, 0};
  header.extentsMax = {TEV_ROOM_WIDTH + 0.5, TEV_ROOM_DEPTH + 0.5, 0};
}
