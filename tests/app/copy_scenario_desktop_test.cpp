// Copies of a room on the desktop, as a user makes them across a project:
// a room of walls with a column written to a block file, the file pasted
// into another story and offered to a general drawing, the room cloned
// three times, set out in a row, the contour entered anew and the story
// fast-copied into a third one; each undone and redone, the project saved,
// closed and opened again, and every copy found joined as it was placed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "core/list.h"
#include "model/general_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "structure/column_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/array_dialog.h"
#include "tools/cloning_mode.h"
#include "tools/contour_mode.h"
#include "tools/copy_mode.h"
#include "tools/fast_copy_dialog.h"
#include "tools/paste_mode.h"
#include "view/base_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

// Named, not anonymous: the suite is compiled as one unit with its
// neighbours, which have helpers of the same names.
namespace copy_scenario {

constexpr int kWallMultiCommand = 1043;
constexpr int kRectColumnCommand = 1215;

// The room: a 4 by 3 m rectangle of walls from (1, 1), a column on its
// first corner.
constexpr double kRoomX = 1, kRoomY = 1, kRoomW = 4, kRoomH = 3;

struct Room {
  double x, y;  // its first corner
  auto operator<=>(const Room&) const = default;
};

void PrintTo(const Room& room, std::ostream* out) { *out << "(" << room.x << ", " << room.y << ")"; }

// The rooms of a drawing, each found by a wall from its first corner along
// +x: the four walls round it must share their corner nodes two by two and
// the column stand on the first corner. The corner nodes make the test of
// "joined": copies that kept their own loose ends would have eight.
struct RoomCheck {
  std::set<Room> rooms;
  std::vector<std::string> faults;
};

bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

RoomCheck FindRooms(TevDrawing& drawing) {
  RoomCheck check;
  std::vector<TEV_WALL_ENTITY*> walls;
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(drawing.Entities())) walls.push_back(wall);
  std::vector<TEV_COLUMN_ENTITY*> columns;
  for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(drawing.Entities())) columns.push_back(column);
  // The node of each wall end, by its place.
  auto nodeAt = [&](double x, double y, std::vector<int32_t>* ids) {
    for (TEV_WALL_ENTITY* wall : walls)
      for (int end = 0; end < 2; ++end)
        if (Near(wall->X[end], x) && Near(wall->Y[end], y) && end < static_cast<int>(wall->nodeIds.size()))
          ids->push_back(wall->nodeIds[end]);
  };
  for (TEV_WALL_ENTITY* wall : walls) {
    const bool bottom = Near(wall->Y[0], wall->Y[1]) && Near(std::abs(wall->X[1] - wall->X[0]), kRoomW);
    if (!bottom) continue;
    const double x = std::min(wall->X[0], wall->X[1]), y = wall->Y[0];
    // Its other three walls are above it.
    bool above = false;
    for (TEV_WALL_ENTITY* other : walls)
      above |= Near(other->Y[0], y + kRoomH) && Near(other->Y[1], y + kRoomH);
    if (!above) continue;
    const Room room{x, y};
    const double corners[4][2] = {{x, y}, {x + kRoomW, y}, {x + kRoomW, y + kRoomH}, {x, y + kRoomH}};
    for (auto [cx, cy] : corners) {
      std::vector<int32_t> ids;
      nodeAt(cx, cy, &ids);
      if (ids.size() != 2 || ids[0] != ids[1])
        check.faults.push_back("room at " + std::to_string(x) + "," + std::to_string(y) + ": the corner " +
                               std::to_string(cx) + "," + std::to_string(cy) + " has " + std::to_string(ids.size()) +
                               " wall ends on " + (ids.size() == 2 ? "two nodes" : "its nodes"));
    }
    int standing = 0;
    for (TEV_COLUMN_ENTITY* column : columns) standing += Near(column->origin.x, x) && Near(column->origin.y, y);
    if (standing != 1)
      check.faults.push_back("room at " + std::to_string(x) + "," + std::to_string(y) + " has " +
                             std::to_string(standing) + " columns on its corner");
    check.rooms.insert(room);
  }
  if (walls.size() != 4 * check.rooms.size())
    check.faults.push_back(std::to_string(walls.size()) + " walls for " + std::to_string(check.rooms.size()) +
                           " rooms");
  if (columns.size() != check.rooms.size())
    check.faults.push_back(std::to_string(columns.size()) + " columns for " + std::to_string(check.rooms.size()) +
                           " rooms");
  return check;
}

std::set<Room> Rooms(TevDrawing& drawing) {
  RoomCheck check = FindRooms(drawing);
  for (const std::string& fault : check.faults) ADD_FAILURE() << fault;
  return check.rooms;
}

// The steps a user can undo now (a step's later records are not counted).
int UndoSteps(TevDrawing& drawing) {
  TevUndoList& list = drawing.UndoList();
  int steps = 0;
  for (int i = 0; i < list.Position(); ++i) steps += list.At(i)->place == 0;
  return steps;
}

class CopyScenarioDesktop : public TevDesktopTest {
 protected:
  // The window made the frame's active one, as a click on its title does.
  void Activate(CTevGraphWindow& graph) {
    QWidget* area = TevDrawingArea(graph);
    ASSERT_NE(area, nullptr);
    QWidget* w = area;
    while (w && !qobject_cast<QMdiSubWindow*>(w)) w = w->parentWidget();
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    ASSERT_NE(sub, nullptr);
    sub->mdiArea()->setActiveSubWindow(sub);
    QApplication::processEvents();
    ASSERT_EQ(frame_->ActiveGraphWindow(), &graph);
  }
  // A story's window set up as the fixture sets up the first one.
  CTevGraphWindow* OpenStory(TevStory& story) {
    if (!story.OpenWindow(false)) return nullptr;
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(story);
    if (!graph) return nullptr;
    graph->Aids().lockToNodes = 0;
    graph->Aids().gridX = graph->Aids().gridY = 1;
    graph->SetUserPolicy(answers_);
    return graph;
  }
  // The room drawn with the mouse: four walls in one run closed on the
  // first corner, and a 40 cm column placed on that corner (in the architectural plan the
  // second click ends it; no name is asked).
  void DrawRoom(CTevGraphWindow& graph, QWidget* area) {
    ChooseFromMenu(kWallMultiCommand);
    TevClickAt(area, graph, kRoomX, kRoomY);
    TevClickAt(area, graph, kRoomX + kRoomW, kRoomY);
    TevClickAt(area, graph, kRoomX + kRoomW, kRoomY + kRoomH);
    TevClickAt(area, graph, kRoomX, kRoomY + kRoomH);
    TevClickAt(area, graph, kRoomX, kRoomY);
    TevRightClickAt(area, graph, kRoomX, kRoomY);
    QApplication::processEvents();
    if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, kRoomX, kRoomY);
    ASSERT_EQ(graph.Modes().Main(), graph.Modes().Default());
    ChooseFromMenu(kRectColumnCommand);
    TevClickAt(area, graph, kRoomX, kRoomY);
    TevMouseTo(area, graph, kRoomX + 1, kRoomY + 1);
    TevClickAt(area, graph, kRoomX + 1, kRoomY + 1);
    QApplication::processEvents();
    ASSERT_EQ(graph.Modes().Main(), graph.Modes().Default());
  }
  // Everything inside the window from (x0, y0) to (x1, y1) selected.
  void SelectWindow(CTevGraphWindow& graph, QWidget* area, double x0, double y0, double x1, double y1) {
    graph.ClearSelection();
    TevClickAt(area, graph, x0, y0);
    TevClickAt(area, graph, x1, y1);
  }
  // Undo takes the drawing back to `before`, redo brings `after` again.
  void UndoRedo(CTevGraphWindow& graph, const std::set<Room>& before, const std::set<Room>& after,
                const std::string& what) {
    Activate(graph);
    Trigger(TEV_CMD_UNDO);
    EXPECT_EQ(Rooms(graph.Drawing()), before) << "undo of " << what;
    Trigger(TEV_CMD_REDO);
    EXPECT_EQ(Rooms(graph.Drawing()), after) << "redo of " << what;
  }

  TevFixedAnswers answers_;
};

TEST_F(CopyScenarioDesktop, ARoomCopiedPastedClonedArrayedAndFastCopiedKeepsItsJoinsThroughSaveAndReopenScreenshot) {
  TevInstallQtPictures();
  CTevGraphWindow* first = NewProjectWindow([] {
    TevByteView wall = TevGS().Wall();
    wall.SetDouble(TevWallSettings::Thickness, 0.2);
    wall.SetDouble(TevWallSettings::Offset, 0);
    TevByteView column = TevGS().Column();
    column.SetDouble(TevColumnSettings::SizeX, 0.4);
    column.SetDouble(TevColumnSettings::SizeY, 0.4);
    column.SetDouble(TevColumnSettings::OffsetX, 0.2);
    column.SetDouble(TevColumnSettings::OffsetY, 0.2);
  });
  ASSERT_NE(first, nullptr);
  // Messages and questions are noted, not shown: the one expected is the
  // general drawing's refusal.
  first->SetUserPolicy(answers_);
  TevProject& project = *first->Document().Story()->Project();
  first->Viewport().ZoomWindow(-1, -1, 31, 20);
  QWidget* area = TevDrawingArea(*first);
  ASSERT_NE(area, nullptr);
  DrawRoom(*first, area);
  const std::set<Room> room{{kRoomX, kRoomY}};
  ASSERT_EQ(Rooms(first->Drawing()), room);

  // Copied to a block file by its first corner.
  const std::filesystem::path block = dir_.Path() / "oda.blk";
  SelectWindow(*first, area, 0, 0, 6, 5);
  ASSERT_EQ(first->SelectedEntities().size(), 5u) << "four walls and the column";
  ChooseFromMenu(TEV_CMD_COPY_FILE);
  ASSERT_NE(dynamic_cast<TEV_COPY_MODE*>(first->Modes().Main()), nullptr);
  TevRightClickAt(area, *first, 20, 15);
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  ChooseFiles(block);
  TevClickAt(area, *first, kRoomX, kRoomY);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_TRUE(std::filesystem::exists(block));
  EXPECT_GT(std::filesystem::file_size(block), 4u);
  first->ClearSelection();

  // Another story: the file pasted there with the base point on (2, 2).
  TevStory* upper = project.InsertStory(0);
  upper->SetName("1. KAT");
  CTevGraphWindow* second = OpenStory(*upper);
  ASSERT_NE(second, nullptr);
  Activate(*second);
  Trigger(1021);  // the grid snapped to, as in the first story
  second->Viewport().ZoomWindow(-1, -1, 31, 20);
  QWidget* secondArea = TevDrawingArea(*second);
  ChooseFiles(block);
  ChooseFromMenu(TEV_CMD_PASTE_FILE);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_NE(dynamic_cast<TEV_PASTE_MODE*>(second->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Baz noktayı verin.");
  TevClickAt(secondArea, *second, 0, 0);
  TevMouseTo(secondArea, *second, 1, 1);
  TevMouseTo(secondArea, *second, 2, 2);
  TevSaveScreenshot(window_->Screenshot(), "paste_file_into_story.png");
  TevClickAt(secondArea, *second, 2, 2);
  QApplication::processEvents();
  EXPECT_EQ(second->Modes().Main(), second->Modes().Default());
  const std::set<Room> pasted{{2, 2}};
  EXPECT_EQ(Rooms(second->Drawing()), pasted);
  UndoRedo(*second, {}, pasted, "the paste");

  // A general drawing takes no copy of a story's members.
  Trigger(TEV_CMD_NEW_GENERAL_DRAWING);
  CTevGraphWindow* general = frame_->ActiveGraphWindow();
  ASSERT_NE(general, nullptr);
  ASSERT_FALSE(general->Drawing().IsStory());
  general->SetUserPolicy(answers_);
  ChooseFiles(block);
  ChooseFromMenu(TEV_CMD_PASTE_FILE);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, TEV_STR_STORY_COPY_ONLY);
  EXPECT_EQ(general->Drawing().Entities()->count, 0);
  EXPECT_EQ(general->Modes().Main(), general->Modes().Default());

  // Three clones placed click by click from the first corner: each lands
  // with the first base point given on its target.
  Activate(*first);
  SelectWindow(*first, area, 0, 0, 6, 5);
  int steps = UndoSteps(first->Drawing());
  ChooseFromMenu(TEV_CMD_CLONE);
  ASSERT_NE(dynamic_cast<TEV_CLONING_MODE*>(first->Modes().Main()), nullptr);
  TevRightClickAt(area, *first, 20, 15);
  std::set<Room> cloned = room;
  for (auto [tx, ty] : {std::pair{7.0, 1.0}, {13.0, 1.0}, {1.0, 6.0}}) {
    TevClickAt(area, *first, kRoomX, kRoomY);
    TevMouseTo(area, *first, tx, ty);
    TevClickAt(area, *first, tx, ty);
    cloned.insert({tx, ty});
  }
  TevRightClickAt(area, *first, 20, 15);
  QApplication::processEvents();
  EXPECT_EQ(first->Modes().Main(), first->Modes().Default());
  EXPECT_EQ(Rooms(first->Drawing()), cloned);
  EXPECT_EQ(UndoSteps(first->Drawing()), steps + 3) << "one step a placement";
  std::set<Room> twoClones = cloned;
  twoClones.erase({1, 6});
  UndoRedo(*first, twoClones, cloned, "the third clone");

  // A row of two more copies of the top clone, 4,5 m apart upwards: the
  // dialog's count and spacings typed in, with a decimal comma.
  SelectWindow(*first, area, 0, 5.5, 6, 10);
  ASSERT_EQ(first->SelectedEntities().size(), 5u);
  ui_.SetModalHook([&](TevDialogWindow& w) {
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.IsItemVisible(TEV_IDC_ARRAY_PER_COPY_PICTURE));
    EXPECT_TRUE(dialog.IsItemVisible(TEV_IDC_ARRAY_TO_LAST_PICTURE));
    TevSaveScreenshot(dialog.grab().toImage(), "array_dialog.png");
    w.SetItemText(TEV_IDC_ARRAY_COUNT, "2");
    w.SetItemText(TEV_IDC_ARRAY_X, "0");
    w.SetItemText(TEV_IDC_ARRAY_Y, "4,5");
    w.ClickItem(TEV_IDOK);
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
  ChooseFromMenu(TEV_CMD_ARRAY);
  ui_.SetModalHook(nullptr);
  std::set<Room> arrayed = cloned;
  arrayed.insert({1, 10.5});
  arrayed.insert({1, 15});
  EXPECT_EQ(Rooms(first->Drawing()), arrayed);
  UndoRedo(*first, cloned, arrayed, "the array");
  first->ClearSelection();

  // A new contour round all of it, the view drawn back clear of the
  // coordinate box.
  first->Viewport().ZoomWindow(-14, -4, 34, 24);
  ChooseFromMenu(TEV_CMD_CONTOUR);
  const std::vector<std::pair<double, double>> contour{{0, 0}, {19, 0}, {19, 19}, {0, 19}};
  for (auto [x, y] : contour) TevClickAt(area, *first, x, y);
  TevClickAt(area, *first, 0, 0);
  QApplication::processEvents();
  auto contourOf = [](CTevGraphWindow& graph) {
    std::vector<std::pair<double, double>> corners;
    for (const GeoPoint2& p : graph.Drawing().Contour()) corners.emplace_back(p.x, p.y);
    return corners;
  };
  EXPECT_EQ(contourOf(*first), contour);
  Trigger(TEV_CMD_UNDO);
  EXPECT_NE(contourOf(*first), contour);
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(contourOf(*first), contour);

  // The whole story fast-copied into a third story, with its contour.
  TevStory* top = project.InsertStory(0);
  top->SetName("2. KAT");
  CTevGraphWindow* third = OpenStory(*top);
  ASSERT_NE(third, nullptr);
  third->Viewport().ZoomWindow(-1, -1, 31, 20);
  Activate(*first);
  bool shown = false;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    TevTableControl* table = w.Table(TEV_IDC_FAST_COPY_TABLE);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->RowCount(), 2);
    for (int row = 0; row < 2; ++row)
      table->SetCellText(row, 1, table->CellText(row, 0) == "2. KAT" ? "1" : "0");
    w.SetCheck(TEV_IDC_FAST_COPY_CONTOUR, 1);
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    dialog.show();
    QApplication::processEvents();
    TevSaveScreenshot(dialog.grab().toImage(), "fast_copy_story.png");
    shown = true;
    w.ClickItem(TEV_IDOK);
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
  ChooseFromMenu(TEV_CMD_FAST_COPY);
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Rooms(third->Drawing()), arrayed);
  EXPECT_EQ(contourOf(*third), contour);
  EXPECT_EQ(Rooms(second->Drawing()), pasted) << "an unticked story is left as it was";
  UndoRedo(*third, {}, arrayed, "the fast copy");
  Activate(*third);
  TevSaveScreenshot(window_->Screenshot(), "fast_copied_story.png");

  // Saved, closed and opened again: every story's copies joined as placed.
  const std::filesystem::path saved = dir_.Path() / "kopya";
  ChooseFiles(saved);
  Trigger(TEV_CMD_SAVE_PROJECT);
  ASSERT_TRUE(std::filesystem::exists(saved.string() + ".PRJ"));
  Trigger(TEV_CMD_CLOSE_PROJECT);
  ASSERT_EQ(frame_->CurrentProject(), nullptr);
  ChooseFiles(saved.string() + ".PRJ");
  Trigger(TEV_CMD_LOAD_PROJECT);
  ui_.SetFileDialogHook(nullptr);
  TevProject* reopened = frame_->CurrentProject();
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(reopened->StoryCount(), 3);
  std::map<std::string, std::set<Room>> expected{{"2. KAT", arrayed}, {"1. KAT", pasted}};
  for (int i = 0; i < reopened->StoryCount(); ++i) {
    TevStory& story = *reopened->GetStory(i);
    ASSERT_TRUE(story.OpenWindow(false)) << story.Name();
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(story);
    ASSERT_NE(graph, nullptr);
    auto it = expected.find(story.Name());
    EXPECT_EQ(Rooms(graph->Drawing()), it == expected.end() ? arrayed : it->second) << story.Name();
    if (it == expected.end()) {
      EXPECT_EQ(contourOf(*graph), contour);
    }
  }
}

}  // namespace copy_scenario
