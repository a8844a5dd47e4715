// A story of beams, columns and a structural slab read from a keyword file
// and shown on the desktop: the slab's label in the formwork plan, and a
// hole drawn into the slab with the mouse as a user draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <vector>

#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/gpd_project_file.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/norva_app.h"
#include "structure/structure_kinds.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

constexpr int kSlabHoleCommand = 1052;

// Four beams 0.25 wide on their axes around a 6 by 5 m bay, a 0.4 m column
// at each corner and the slab D1 of the formwork plan on the beams.
constexpr const char* kSlabStory =
    "GPD2\n"
    "@BEGIN PROJECT\nPROJECT_NAME=DOSEME\nSTORY_COUNT=1\nNEXT_HANDLE=10\n@END PROJECT\n"
    "@BEGIN STORY\nSTORY_NAME=ZEMIN\nHEIGHT=2.8\n@END STORY\n"
    "@BEGIN COUNTERS\n@END COUNTERS\n"
    "@BEGIN BEAM\nHANDLE=1\nENTITYID=K1\nTHICKNESS=0.25\nDELTA=0.125\nCOLOR=233\nPCOUNT=2\nX1=6\n"
    "SUBTYPE=5\nHEIGHT=0.5\nCHILDCOUNT=1\nCHILD0=9\n@END BEAM\n"
    "@BEGIN BEAM\nHANDLE=2\nENTITYID=K2\nTHICKNESS=0.25\nDELTA=0.125\nCOLOR=233\nPLANANGLE=90\nPCOUNT=2\n"
    "X0=6\nX1=6\nY1=5\nSUBTYPE=5\nHEIGHT=0.5\nCHILDCOUNT=1\nCHILD0=9\n@END BEAM\n"
    "@BEGIN BEAM\nHANDLE=3\nENTITYID=K3\nTHICKNESS=0.25\nDELTA=0.125\nCOLOR=233\nPLANANGLE=180\nPCOUNT=2\n"
    "X0=6\nY0=5\nY1=5\nSUBTYPE=5\nHEIGHT=0.5\nCHILDCOUNT=1\nCHILD0=9\n@END BEAM\n"
    "@BEGIN BEAM\nHANDLE=4\nENTITYID=K4\nTHICKNESS=0.25\nDELTA=0.125\nCOLOR=233\nPLANANGLE=270\nPCOUNT=2\n"
    "Y0=5\nSUBTYPE=5\nHEIGHT=0.5\nCHILDCOUNT=1\nCHILD0=9\n@END BEAM\n";

// A 0.4 m square column centred on (x, y), as its keyword record holds it.
std::string Column(int handle, double x, double y) {
  std::string r = "@BEGIN COLUMN\nHANDLE=" + std::to_string(handle) + "\nENTITYID=S" + std::to_string(handle - 4) +
                  "\nCOLOR=4\nPCOUNT=4\n";
  const double xs[] = {x - 0.2, x + 0.2, x + 0.2, x - 0.2}, ys[] = {y + 0.2, y + 0.2, y - 0.2, y - 0.2};
  for (int i = 0; i < 4; ++i)
    r += "X" + std::to_string(i) + "=" + std::to_string(xs[i]) + "\nY" + std::to_string(i) + "=" +
         std::to_string(ys[i]) + "\n";
  r += "DELTAX=0.2\nDELTAY=0.2\nXLENGTH=0.4\nYLENGTH=0.4\nORIGINX=" + std::to_string(x) +
       "\nORIGINY=" + std::to_string(y) + "\n@END COLUMN\n";
  return r;
}

// The slab on the four beams in chain order, clockwise round the bay, its
// label anchored at the first beam's far end and moved into the bay.
constexpr const char* kSlabRecord =
    "@BEGIN SLAB\nHANDLE=9\nENTITYID=D1\nTHICKNESS=0.15\nCOLOR=233\nPARENTCOUNT=4\nPARENT0=1\nPARENT1=4\n"
    "PARENT2=3\nPARENT3=2\nSUBTYPE=7\nWORKTYPE=1\nREFSIDE=0\nTEXTDISPX=-3\nTEXTDISPY=2.5\nDIAMETER=0.8\n"
    "BASECOUNT=1\nBASECOUNTNODEX=6\nEXTRADEADLOAD=150\nLIVELOAD=200\n@END SLAB\n";

class SlabHoleDesktop : public TevDesktopTest {
 protected:
  TevFixedAnswers answers_;
};

}  // namespace

TEST_F(SlabHoleDesktop, AStructuralSlabShowsItsLabelInTheFormworkPlanAndTakesAHoleDrawnWithTheMouseScreenshot) {
  TevRegisterStructureKinds();
  TevRegisterElementKinds();
  StartInFrame();
  TevGS().Slab().SetInt(TevSlabSettings::NameColor, 30);  // a colour nothing else of the window uses
  TevProject project("Doseme");
  std::string story = kSlabStory;
  for (int i = 0; i < 4; ++i) story += Column(5 + i, i == 1 || i == 2 ? 6 : 0, i >= 2 ? 5 : 0);
  story += kSlabRecord;
  ASSERT_TRUE(TevLoadGpdFile(dir_.Write("doseme.gpd", story), project, answers_));
  project.SetFormworkMode();
  // The file read, the program's windows show its story.
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project.GetStory(0));
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  std::vector<TEV_SLAB_ENTITY*> slabs;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities())) slabs.push_back(slab);
  ASSERT_EQ(slabs.size(), 1u);
  const int32_t slabHandle = slabs[0]->handle;
  graph->Aids().gridOn = 0;
  graph->Aids().lockToNodes = 0;
  graph->Document().Regenerate(drawing);
  // Inside the beams' inner faces, round the columns at the corners.
  const double bay = (6 - 0.25) * (5 - 0.25) - 4 * 0.075 * 0.075;
  EXPECT_NEAR(slabs[0]->area, bay, 1e-6);
  graph->Viewport().ZoomWindow(-1, -1, 7, 6);

  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  ASSERT_NE(surface, nullptr);
  QRgb name = TevScreenOutput::ScreenColor(30);
  auto painted = [&] {
    graph->Host()->Invalidate();
    QApplication::processEvents();
    surface->PaintIfNeeded();
    return TevCountColour(surface->Backing(), name);
  };
  EXPECT_GT(painted(), 10) << "the slab's name shows in the formwork plan";

  // The hole as a user draws it: the command, a click on the slab, the
  // corners, and a click back on the first corner.
  Trigger(kSlabHoleCommand);
  QWidget* area = TevDrawingArea(*graph);
  for (auto [x, y] : {std::pair{1.0, 1.0}, {2.5, 1.0}, {2.5, 2.0}, {1.0, 2.0}}) TevClickAt(area, *graph, x, y);
  TevClickAt(area, *graph, 1.0, 1.0);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "the hole closed ends the mode";
  std::vector<TEV_SLAB_HOLE_ENTITY*> holes;
  for (TEV_SLAB_HOLE_ENTITY* hole : TevEntitiesOf<TEV_SLAB_HOLE_ENTITY>(drawing.Entities())) holes.push_back(hole);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0]->PointCount(), 4);
  EXPECT_EQ(holes[0]->workType, 1);
  TEV_ENTITY* slab = drawing.GetEntityById(slabHandle);
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(holes[0]->parents, std::vector<int32_t>{slabHandle});
  graph->Document().Regenerate(drawing);
  // The corners land where the pixels under the clicks are.
  EXPECT_NEAR(static_cast<TEV_SLAB_ENTITY*>(slab)->area, bay - 1.5, 0.02) << "the hole comes off the area";
  EXPECT_GT(painted(), 10);
  TevSaveScreenshot(window_->Screenshot(), "slab_hole_formwork_plan.png");

  project.SetArchitecturalMode();
  EXPECT_EQ(painted(), 0) << "neither the slab nor its hole in the architectural plan";
  project.GetStory(0)->DropDrawing();
}
