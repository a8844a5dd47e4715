// Beams and a panel drawn with the mouse on the desktop, in the formwork
// plan of a new project: the program's frame, its menu and the real
// drawing surface, as a user works.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "structure/beam_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"

namespace {

// The test ends the chain with a right click, while the single beam command returns to the default
// mode by itself once the name is confirmed.
constexpr int kBeamCommand = 1045;
constexpr int kBeamChainCommand = 1090;
constexpr int kPanelCommand = 1087;
// A colour nothing else of the window uses, so the beams' names can be
// counted on the screen.
constexpr int kBeamNameColour = 31;

// Draws a closed bay from (1, 1) to (8, 6) through real mouse and key events. FormworkWindow must
// succeed before anything is drawn, and DrawMember works only while a drawing command is running.
class BeamDrawDesktop : public TevDesktopTest {
 protected:
  // A new project's story window in the formwork plan, zoomed so the bay
  // fills it; names are typed, not committed at the second click.
  CTevGraphWindow* FormworkWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView beam = TevGS().Beam();
      beam.SetDouble(TevBeamSettings::Width, 0.3);
      // With zero offset for beams here and panels below, the members' delta is expected to be 0
      // later in the test.
      beam.SetDouble(TevBeamSettings::Offset, 0);
      beam.SetDouble(TevBeamSettings::Height, 0.5);
      beam.SetDouble(TevBeamSettings::Elevation, 0);
      beam.SetInt(TevBeamSettings::NameTextColor, kBeamNameColour);
      beam.SetDouble(TevBeamSettings::NameTextHeight, 0.25);
      TevByteView panel = TevBeamClassSettings(TevGS(), TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL);
      panel.SetDouble(TevBeamSettings::Width, 0.25);
      panel.SetDouble(TevBeamSettings::Offset, 0);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    if (!graph) return nullptr;
    graph->Viewport().ZoomWindow(-1, -1, 10, 7);
    // The command switches the mode rather than naming one, so the result is checked: a window
    // left in another mode is returned as null and stops the test at its first assertion.
    Trigger(TEV_CMD_WORKING_MODE);
    return graph->Drawing().WorkingMode() == TEV_MODE_FORMWORK ? graph : nullptr;
  }
  // Two clicks with the mouse moved between them, then Enter on the name.
  static void DrawMember(QWidget* area, CTevGraphWindow& graph, GeoPoint2 from, GeoPoint2 to) {
    // The halfway move gives the running command a pointer position between the clicks, as a real
    // drag would: from (8, 1) to (8, 6) it passes (8, 3.5). Enter then accepts the proposed name.
    TevClickAt(area, graph, from.x, from.y);
    TevMouseTo(area, graph, (from.x + to.x) / 2, (from.y + to.y) / 2);
    TevMouseTo(area, graph, to.x, to.y);
    TevClickAt(area, graph, to.x, to.y);
    TevPressKey(area, Qt::Key_Return, "\r");
  }
  // Keeps the order of the drawing's entity list, on which the test's indexes and name comparison
  // rely.
  static std::vector<TEV_BEAM_ENTITY*> Members(CTevGraphWindow& graph) {
    std::vector<TEV_BEAM_ENTITY*> found;
    for (TEV_BEAM_ENTITY* e : TevEntitiesOf<TEV_BEAM_ENTITY>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
};

}  // namespace

TEST_F(BeamDrawDesktop, BeamsAndAPanelDrawnWithTheMouseInTheFormworkPlanScreenshot) {
  CTevGraphWindow* graph = FormworkWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  TevDrawing& drawing = graph->Drawing();
  // Read before anything is drawn, because the expected names are counted from here: if first is
  // 1, the beams must be K1, K2 and K3.
  int32_t first = drawing.NamingCounter(TEV_NAME_BEAM);
  int32_t panel = drawing.NamingCounter(TEV_NAME_PANEL);

  ChooseFromMenu(kBeamCommand);
  EXPECT_EQ(frame_->PromptText(), "Kirişin ilk noktasını verin.");
  // Drawn from right to left on purpose for the order check below: the clicks go from x = 8 to x =
  // 1, yet the beam must be stored with X[0] = 1 and X[1] = 8.
  TevClickAt(area, *graph, 8, 1);
  EXPECT_EQ(frame_->PromptText(), "Kirişin ikinci noktasını verin.");
  TevMouseTo(area, *graph, 1, 1);
  TevClickAt(area, *graph, 1, 1);
  EXPECT_EQ(frame_->PromptText(), "OBJENİN ADI:K" + std::to_string(first));
  TevPressKey(area, Qt::Key_Return, "\r");
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "a single beam ends the command";

  // Both members are drawn within one run of the command, the second starting at (8, 6) where the
  // first ended.
  Trigger(kBeamChainCommand);
  DrawMember(area, *graph, {8, 1}, {8, 6});
  DrawMember(area, *graph, {8, 6}, {1, 6});
  TevRightClickAt(area, *graph, 1, 6);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "a right click ends the chain";

  ChooseFromMenu(kPanelCommand);
  EXPECT_EQ(frame_->PromptText(), "Panelin ilk noktasını verin.");
  // Closes the bay on its left side, drawn downwards from (1, 6) to (1, 1).
  DrawMember(area, *graph, {1, 6}, {1, 1});
  TevRightClickAt(area, *graph, 1, 1);
  QApplication::processEvents();

  std::vector<TEV_BEAM_ENTITY*> members = Members(*graph);
  ASSERT_EQ(members.size(), 4u);
  std::vector<std::string> names;
  for (TEV_BEAM_ENTITY* m : members) names.push_back(m->entityId.str());
  std::string k = "K";
  EXPECT_EQ(names, (std::vector<std::string>{k + std::to_string(first), k + std::to_string(first + 1),
                                             k + std::to_string(first + 2), "P" + std::to_string(panel)}));
  EXPECT_TRUE(members[3]->IsPanel());
  for (TEV_BEAM_ENTITY* m : members) {
    // Upright members have equal x at both ends, so the small tolerance is what lets them pass: 8
    // < 8 + 1e-9.
    EXPECT_LT(m->X[0], m->X[1] + 1e-9) << m->entityId.str() << " is stored left to right or upwards";
    EXPECT_EQ(m->delta, 0) << m->entityId.str();
  }
  // Compares node pointers, not coordinates: the single beam's right end and the chain's lower end
  // both lie at (8, 1) and must share one node, not two at the same place.
  EXPECT_EQ(members[0]->GetNode(1), members[1]->GetNode(0)) << "the chain starts on the single beam's node";
  // Three beams move the counter by three; the panel is named from its own counter and must not
  // add a fourth step.
  EXPECT_EQ(drawing.NamingCounter(TEV_NAME_BEAM), first + 3);
  EXPECT_GT(TevPaintedPixels(*graph, kBeamNameColour), 20) << "the beams' names show in the formwork plan";
  TevSaveScreenshot(window_->Screenshot(), "beams_formwork.png");
}
