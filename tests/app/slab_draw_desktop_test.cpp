// Slabs made with the mouse on the desktop: the program's frame, its menu
// and the real drawing surface, as a user works. Four walls drawn with the
// mouse take a slab with its room label and a typed room name; in the
// formwork plan a bay of beams takes a slab with its label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "elements/element_kinds.h"
#include "elements/room_label_entity.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/opening_window.h"
#include "structure/structure_kinds.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/story_fixture.h"
#include "tools/tool_registration.h"
#include "view/graph_window.h"
#include "view/small_modes.h"
#include "view/story_windows.h"

namespace {

// The tests pick menu items by these numbers, so they have to match the ids the program's menu
// uses.
constexpr int kWallMultiCommand = 1043;
constexpr int kWallSingleCommand = 1044;
constexpr int kSlabCommand = 1212;
// Colours nothing else of the window uses, so the labels can be counted.
constexpr int kRoomNameColour = 30;
constexpr int kSlabNameColour = 31;

// The tests share a route: NewStoryWindow opens a project with known settings, the helpers send
// mouse and key input to its drawing area, and All reads back what the drawing then holds. The
// expected areas depend on the thickness and offset set here, so a change to either value changes
// the sums in the tests.
class SlabDrawDesktop : public TevDesktopTest {
 protected:
  // A new project's story window, zoomed so the plan fills it; names
  // typed, not committed at the second click.
  CTevGraphWindow* NewStoryWindow() {
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.3);
      // Half of the 0.3 thickness, so a wall drawn along its axis has a face 0.15 to either side.
      wall.SetDouble(TevWallSettings::Offset, 0.15);
      TevByteView slab = TevGS().Slab();
      slab.SetInt(TevSlabSettings::RoomNameColor, kRoomNameColour);
      slab.SetDouble(TevSlabSettings::RoomNameHeight, 0.4);
      slab.SetInt(TevSlabSettings::NameColor, kSlabNameColour);
      slab.SetDouble(TevSlabSettings::NameCircleDiameter, 1.2);
      slab.SetDouble(TevSlabSettings::RibbedElevation, 0);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    // A null window is passed on for the caller's ASSERT_NE to report. The view leaves a margin
    // round a plan that runs from (1, 1) to (8, 6).
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 10, 7);
    return graph;
  }
  // A chain of walls clicked through the points, ended with right clicks.
  void DrawWallChain(QWidget* area, CTevGraphWindow& graph, std::initializer_list<std::pair<double, double>> points) {
    ChooseFromMenu(kWallMultiCommand);
    for (auto [x, y] : points) TevClickAt(area, graph, x, y);
    TevRightClickAt(area, graph, 1, 1);
    QApplication::processEvents();
    // The second right click is sent only if the first left a mode running, so a window already
    // back in its default mode gets no stray click.
    if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, 1, 1);
  }
  // Keys typed into the drawing as the desktop hands them over.
  static void Type(QWidget* area, const QString& text) {
    // The key code is 0 and the character travels as the event's text, so letters such as ş and ı
    // need no key code of their own.
    for (QChar c : text) TevPressKey(area, 0, QString(c));
  }
  template <class T>
  static std::vector<T*> All(CTevGraphWindow& graph) {
    // The pointers still belong to the drawing, so the tests collect them after the commands have
    // run. They come in the order of the entity walk, which the tests rely on when they take
    // slabs[0] as the first slab made.
    std::vector<T*> found;
    for (T* e : TevEntitiesOf<T>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
};

}  // namespace

TEST_F(SlabDrawDesktop, FourWallsDrawnWithTheMouseTakeASlabWithItsRoomLabelAndTypedNameScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // Five points give four walls: the last point repeats the first and closes a ring of 7 by 5 on
  // the axes.
  DrawWallChain(area, *graph, {{1, 1}, {8, 1}, {8, 6}, {1, 6}, {1, 1}});
  ASSERT_EQ(All<TEV_WALL_ENTITY>(*graph).size(), 4u);

  ChooseFromMenu(kSlabCommand);
  EXPECT_EQ(frame_->PromptText(), "Döşemenin oluşturulacağı alanı tıklayın.");
  TevClickAt(area, *graph, 3, 3);
  EXPECT_EQ(frame_->PromptText(), "Mahal adı ve metrekaresinin yerini belirleyin.");
  TevMouseTo(area, *graph, 4, 4);
  TevClickAt(area, *graph, 4, 4);
  EXPECT_EQ(frame_->PromptText(), "MAHALİN ADI:");
  Type(area, QString::fromUtf8("Çalışma"));
  // The prompt line echoes the typed letters after its colon, which also shows that the Turkish
  // ones arrived whole.
  EXPECT_EQ(frame_->PromptText(), "MAHALİN ADI:Çalışma");
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default()) << "Enter records the slab and ends the mode";

  std::vector<TEV_SLAB_ENTITY*> slabs = All<TEV_SLAB_ENTITY>(*graph);
  std::vector<TEV_SARCHI_TEXT_ENTITY*> labels = All<TEV_SARCHI_TEXT_ENTITY>(*graph);
  ASSERT_EQ(slabs.size(), 1u);
  ASSERT_EQ(labels.size(), 1u);
  // The slab records the four walls that bound it as its parents.
  EXPECT_EQ(slabs[0]->parents.size(), 4u);
  EXPECT_EQ(slabs[0]->entityId.str(), "Çalışma");
  EXPECT_EQ(labels[0]->roomName, "Çalışma");
  EXPECT_EQ(labels[0]->Slab(), slabs[0]);
  // Half a wall comes off at both ends of each axis length: 7 - 0.3 = 6.7 and 5 - 0.3 = 4.7, which
  // gives 31.49, the figure the label prints below.
  EXPECT_NEAR(slabs[0]->area, 6.7 * 4.7, 1e-6) << "inside the walls' faces";
  EXPECT_EQ(labels[0]->areaText, "31.49m²");
  EXPECT_GT(TevPaintedPixels(*graph, kRoomNameColour), 20) << "the room's name shows";
  TevSaveScreenshot(window_->Screenshot(), "slab_room_label.png");
}

TEST_F(SlabDrawDesktop, InTheFormworkPlanABayOfBeamsTakesASlabWithItsLabelScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  // The beams are put straight into the drawing, not drawn with the mouse, and ring the same 7 by
  // 5 bay as the walls of the test above.
  for (auto [x0, y0, x1, y1] : {std::tuple{1.0, 1.0, 8.0, 1.0}, {1.0, 1.0, 1.0, 6.0}, {1.0, 6.0, 8.0, 6.0},
                                {8.0, 1.0, 8.0, 6.0}})
    TevPlaceBeam(drawing, x0, y0, x1, y1);
  // Since no drawing command placed the beams, the test regenerates the drawing itself before the
  // slab command has to find the bay.
  graph->Document().Regenerate(drawing);
  // This command switches the plan, and the assertion after it makes sure that the switch ended in
  // formwork mode.
  Trigger(TEV_CMD_WORKING_MODE);
  ASSERT_EQ(drawing.WorkingMode(), TEV_MODE_FORMWORK);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  // Read before the command runs, because recording the slab raises the counter and the prompt
  // offers the value from before.
  int32_t counter = drawing.NamingCounter(TEV_NAME_SLAB);

  ChooseFromMenu(kSlabCommand);
  TevClickAt(area, *graph, 3, 3);
  TevMouseTo(area, *graph, 5, 4);
  TevClickAt(area, *graph, 5, 4);
  EXPECT_EQ(frame_->PromptText(), "OBJENİN ADI:D" + std::to_string(counter));
  // With a counter of 1 the prompt offers D1; Backspace leaves D, and typing 12 makes D12.
  TevPressKey(area, Qt::Key_Backspace);
  Type(area, "12");
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());

  std::vector<TEV_SLAB_ENTITY*> slabs = All<TEV_SLAB_ENTITY>(*graph);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0]->workType, 1);
  EXPECT_EQ(slabs[0]->entityId.str(), "D12") << "a slab's name keeps its first character";
  // The counter goes up by one from its old value even though the name was typed by hand; it does
  // not jump to follow the 12.
  EXPECT_EQ(drawing.NamingCounter(TEV_NAME_SLAB), counter + 1);
  // The beams take 0.25 off each axis length: 7 - 0.25 = 6.75 and 5 - 0.25 = 4.75.
  EXPECT_NEAR(slabs[0]->area, 6.75 * 4.75, 1e-6) << "inside the beams' faces";
  GeoPoint2 centre;
  // The centre is read only after the call reports success, hence the assertion.
  ASSERT_TRUE(slabs[0]->LabelCentre(&centre));
  // A click lands on a whole pixel, so the centre can only be near the point asked for.
  EXPECT_NEAR(centre.x, 5, 0.05);
  EXPECT_NEAR(centre.y, 4, 0.05);
  EXPECT_GT(TevPaintedPixels(*graph, kSlabNameColour), 10) << "the slab's label shows in the formwork plan";
  TevSaveScreenshot(window_->Screenshot(), "slab_on_beams.png");
}

// Ten by eight with an inner wall six from the left, drawn with the mouse
// without a snap, 0.3 thick on the axes: each room takes its own slab.
TEST_F(SlabDrawDesktop, AnInnerWallDrawnOntoTheOuterOnesPartsTwoRoomsWithTheirOwnSlabsScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  // Replaces the view set by NewStoryWindow, which stops at 7 in height and would cut off a plan 8
  // high.
  graph->Viewport().ZoomWindow(-1, -1, 11, 9);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  DrawWallChain(area, *graph, {{0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}});
  ChooseFromMenu(kWallSingleCommand);
  TevClickAt(area, *graph, 6, 0);
  TevClickAt(area, *graph, 6, 8);
  QApplication::processEvents();
  // Four outer walls and one inner one. Had the inner wall split the two it meets, there would be
  // seven.
  ASSERT_EQ(All<TEV_WALL_ENTITY>(*graph).size(), 5u) << "the inner wall split nothing";

  struct Room {
    double x, y;
    QString name;
  };
  // The inner wall stands at x = 6, so the first point lies in the left room and the second in the
  // right one.
  for (const Room& room : {Room{2, 3, "SALON"}, Room{8, 3, "ODA"}}) {
    ChooseFromMenu(kSlabCommand);
    // A slab already standing there would ask whether to go on: No.
    std::vector<QString> boxes =
        TevRunAnsweringBoxes([&] { TevClickAt(area, *graph, room.x, room.y); }, QMessageBox::No);
    // No question may come up: a box in the second round would mean that the first room's slab was
    // taken to cover this room too.
    EXPECT_TRUE(boxes.empty()) << room.name.toStdString() << ": " << (boxes.empty() ? "" : boxes[0].toStdString());
    EXPECT_EQ(frame_->PromptText(), "Mahal adı ve metrekaresinin yerini belirleyin.") << room.name.toStdString();
    // One unit further along both axes, (3, 4) and (9, 4), still falls inside the room that was
    // clicked.
    TevMouseTo(area, *graph, room.x + 1, room.y + 1);
    TevClickAt(area, *graph, room.x + 1, room.y + 1);
    Type(area, room.name);
    TevPressKey(area, Qt::Key_Return);
  }
  std::vector<TEV_SLAB_ENTITY*> slabs = All<TEV_SLAB_ENTITY>(*graph);
  std::vector<TEV_SARCHI_TEXT_ENTITY*> labels = All<TEV_SARCHI_TEXT_ENTITY>(*graph);
  ASSERT_EQ(slabs.size(), 2u);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(slabs[0]->entityId.str(), "SALON");
  // The left room is 6 by 8 on its axes, so 6 - 0.3 = 5.7 by 8 - 0.3 = 7.7 gives 43.89.
  EXPECT_NEAR(slabs[0]->area, 5.7 * 7.7, 1e-6) << "the faces 0.15 in from the axes";
  EXPECT_EQ(labels[0]->areaText, "43.89m²");
  EXPECT_EQ(slabs[1]->entityId.str(), "ODA");
  // The right room is 10 - 6 = 4 wide on its axes, so 3.7 by 7.7 gives 28.49.
  EXPECT_NEAR(slabs[1]->area, 3.7 * 7.7, 1e-6);
  EXPECT_EQ(labels[1]->areaText, "28.49m²");
  EXPECT_EQ(labels[0]->roomName, "SALON");
  EXPECT_EQ(labels[1]->roomName, "ODA");
  EXPECT_GT(TevPaintedPixels(*graph, kRoomNameColour), 40) << "both rooms' names show";
  TevSaveScreenshot(window_->Screenshot(), "slab_two_rooms.png");
}
