// A story with continuous foundations, read from a keyword file and shown
// on the desktop: in the architectural plan with their labels, and not at
// all in the formwork plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/norva_app.h"
#include "view/story_windows.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "structure/foundation_entity.h"
#include "structure/structure_kinds.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"

namespace {

// Two foundations meeting at a corner node (6, 0), the second up to (6, 4).
constexpr const char* kFoundationStory =
    "GPD2\n"
    "@BEGIN PROJECT\nPROJECT_NAME=TEMEL\nSTORY_COUNT=1\nNEXT_HANDLE=3\n@END PROJECT\n"
    "@BEGIN STORY\nSTORY_NAME=ZEMIN\nHEIGHT=2.8\n@END STORY\n"
    "@BEGIN COUNTERS\n@END COUNTERS\n"
    "@BEGIN FOUNDATION\nHANDLE=1\nENTITYID=TK1\nNOT_ALLOWED_WORKING_MODE=1\nTHICKNESS=0.6\nDELTA=0.3\n"
    "PCOUNT=2\nX1=6\nHEIGHT=0.8\nUPPERTHICKNESS=0.4\nUNDERTHICKNESS=0.4\n@END FOUNDATION\n"
    "@BEGIN FOUNDATION\nHANDLE=2\nENTITYID=TK2\nNOT_ALLOWED_WORKING_MODE=1\nTHICKNESS=0.5\nDELTA=0.25\n"
    "PLANANGLE=90\nPCOUNT=2\nX0=6\nX1=6\nY1=4\nHEIGHT=1\nUPPERTHICKNESS=0.3\nUNDERTHICKNESS=0.3\n"
    "@END FOUNDATION\n";

class FoundationPlan : public TevDesktopTest {
 protected:
  TevFixedAnswers answers_;
};

}  // namespace

// Counts the label colour twice on the same surface, before and after the mode switch. The first
// count shows that the colour can be found at all, which gives the later zero its meaning.
TEST_F(FoundationPlan, FoundationsFromAKeywordFileShowWithLabelsOnlyInTheArchitecturalPlanScreenshot) {
  TevRegisterStructureKinds();
  StartInFrame();
  // Labels in a colour nothing else of the window uses.
  TevGS().ContinuousFoundation().SetInt(TevContinuousFoundationSettings::NameTextColor, 30);
  TevProject project("Temel");
  ASSERT_TRUE(TevLoadGpdFile(dir_.Write("temel.gpd", kFoundationStory), project, answers_));
  TevDrawing& drawing = *project.GetStory(0)->Drawing();
  // Filled in list order, which the checks below take to be the file's order: TK1 first, then TK2.
  std::vector<TEV_FOUNDATION_ENTITY*> foundations;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    if (auto* f = dynamic_cast<TEV_FOUNDATION_ENTITY*>(static_cast<TEV_ENTITY*>(n->item))) foundations.push_back(f);
  ASSERT_EQ(foundations.size(), 2u);
  // Compares node pointers, not coordinates: TK1's end and TK2's start are both at (6, 0) and must
  // be one and the same node.
  ASSERT_EQ(foundations[0]->GetNode(1), foundations[1]->GetNode(0)) << "joined at one node";

  // The file read, the program's windows show its story.
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project.GetStory(0));
  ASSERT_NE(graph, nullptr);
  graph->Aids().gridOn = 0;
  // Run before the label texts are read and the picture is counted.
  graph->Document().Regenerate(drawing);
  // The figures are centimetres: thickness, height, then thickness plus the upper and under
  // thicknesses. For TK1, 0.6 gives 60, 0.8 gives 80, and 0.6 + 0.4 + 0.4 = 1.4 gives 140. For TK2
  // the last is 0.5 + 0.3 + 0.3 = 1.1, so 110.
  EXPECT_EQ(foundations[0]->combinedText, "TK1 60/80/140");
  EXPECT_EQ(foundations[1]->combinedText, "TK2 50/100/110");
  graph->Viewport().ZoomWindow(-1, -1.5, 8, 5);
  // The backing image is reached through the Qt surface, so the host must be of that type.
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph->Host());
  ASSERT_NE(surface, nullptr);
  // Taken from the loaded entity and turned into the screen's RGB value, since the backing image
  // is searched for pixels and not for colour numbers.
  QRgb label = TevScreenOutput::ScreenColor(foundations[0]->nameColor);
  // Forces a repaint before each count; otherwise the count after the mode switch could still see
  // the picture of the architectural plan.
  auto painted = [&] {
    graph->Host()->Invalidate();
    QApplication::processEvents();
    surface->PaintIfNeeded();
    return TevCountColour(surface->Backing(), label);
  };

  EXPECT_GT(painted(), 50) << "the labels show in the architectural plan";
  TevSaveScreenshot(window_->Screenshot(), "foundations_plan.png");

  project.ToggleWorkingMode();  // as the working mode command does
  ASSERT_EQ(project.WorkingMode(), TEV_MODE_FORMWORK);
  // Both records carry NOT_ALLOWED_WORKING_MODE=1 in the file. The count must be exactly zero, as
  // a single label pixel would mean one was still drawn.
  EXPECT_EQ(painted(), 0) << "nothing of them in the formwork plan";
  TevSaveScreenshot(window_->Screenshot(), "foundations_formwork_plan.png");
  // Comes last, as the drawing reference and the foundation pointers above belong to this drawing
  // and are not used afterwards.
  project.GetStory(0)->DropDrawing();
}
