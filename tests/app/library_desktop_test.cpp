// Library objects on the desktop as a user places them: a room of four
// walls with its slab drawn with the mouse, the library settings command
// opening the group dialog over the shipped library, its chosen preview
// turned with an arrow held down, the table chosen; the table set down on
// the slab and turned a quarter with Enter and the cursor; the room's
// corners moved with the node move command, the table going with it (the
// move command, given the whole room, leaves the walls on the nodes the
// slab holds them by, and the table in its room); undo and redo from the menu; the
// project saved and opened again. The dialog and the placed table are kept as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/library_draw_mode.h"
#include "annotation/library_entity.h"
#include "annotation/library_settings_dialog.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "tools/move_mode.h"
#include "tools/stretch_node_mode.h"

namespace {

constexpr int kLibraryWallCommand = 1043;
constexpr int kLibrarySlabCommand = 1212;
constexpr int kLibraryTableColour = 30;  // nothing else of the window uses it

class LibraryDesktop : public TevDesktopTest {
 protected:
  CTevGraphWindow* NewStoryWindow() {
    TevInstallQtPictures();  // the dialog's OK and Cancel pictures, as the program has them
    std::filesystem::create_directories(dir_.Path() / "KTP");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TEV_BUILD_DIR) / "KTP"))
      std::filesystem::copy_file(entry.path(), dir_.Path() / "KTP" / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.2);
      wall.SetDouble(TevWallSettings::Offset, 0.1);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
      TevGS().Library().SetInt(TevLibrarySettings::Color, kLibraryTableColour);
    });
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 12, 8);
    return graph;
  }
  template <class T>
  static std::vector<T*> All(CTevGraphWindow& graph) {
    std::vector<T*> found;
    for (T* e : TevEntitiesOf<T>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
  static void Mouse(QWidget* widget, QEvent::Type type) {
    QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
};

}  // namespace

TEST_F(LibraryDesktop, ATableChosenInTheGroupDialogIsPlacedOnASlabTurnedAndFollowsTheRoomScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // The room and its slab, drawn with the mouse.
  ChooseFromMenu(kLibraryWallCommand);
  for (auto [x, y] : {std::pair{1.0, 1.0}, {9.0, 1.0}, {9.0, 6.0}, {1.0, 6.0}, {1.0, 1.0}}) TevClickAt(area, *graph, x, y);
  TevRightClickAt(area, *graph, 1, 1);
  QApplication::processEvents();
  if (graph->Modes().Main() != graph->Modes().Default()) TevRightClickAt(area, *graph, 1, 1);
  ChooseFromMenu(kLibrarySlabCommand);
  TevClickAt(area, *graph, 2, 2);
  TevMouseTo(area, *graph, 2.5, 2.5);
  TevClickAt(area, *graph, 2.5, 2.5);
  TevPressKey(area, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(All<TEV_SLAB_ENTITY>(*graph).size(), 1u);
  TEV_SLAB_ENTITY* slab = All<TEV_SLAB_ENTITY>(*graph)[0];

  // The group dialog: the shipped group, the chosen preview turned while
  // "<" is held, the table chosen.
  bool dialogShown = false;
  ui_.SetModalHook([&](TevDialogWindow& window) {
    auto& d = dynamic_cast<TevQtDialogWindow&>(window);
    ASSERT_EQ(d.TemplateId(), TEV_DLG_LIBRARY_SETTINGS);
    dialogShown = true;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.ListBox(TEV_IDC_LIBRARY_GROUPS)->GetText(0), "MOBILYALAR");
    d.ClickItem(TEV_IDC_LIBRARY_PAGE_FIRST);  // the table, first of the group
    EXPECT_EQ(d.ItemText(TEV_IDC_LIBRARY_NAME), "Masa 120x80");
    QApplication::processEvents();
    QImage before = d.grab().toImage();
    QWidget* left = d.ItemWidget(TEV_IDC_LIBRARY_LEFT);
    ASSERT_NE(left, nullptr);
    Mouse(left, QEvent::MouseButtonPress);
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 700) QApplication::processEvents(QEventLoop::AllEvents, 50);
    Mouse(left, QEvent::MouseButtonRelease);
    QApplication::processEvents();
    QImage after = d.grab().toImage();
    EXPECT_GT(TevChangedPixels(before, after), 50) << "the chosen preview turned while the arrow was held";
    TevSaveScreenshot(after, "library_dialog.png");
    for (int id : {TEV_IDOK, TEV_IDCANCEL}) {
      QWidget* button = d.ItemWidget(id);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible() && d.rect().contains(button->geometry())) << id;
      QImage drawn = button->grab().toImage();
      QImage plain = drawn.copy();
      plain.fill(drawn.pixel(0, 0));
      EXPECT_GT(TevChangedPixels(plain, drawn), 100) << "button " << id << " shows its picture";
    }
    d.ClickItem(TEV_IDOK);
  });
  ChooseFromMenu(TEV_CMD_LIBRARY_SETTINGS);
  ui_.SetModalHook(nullptr);
  ASSERT_TRUE(dialogShown);
  ASSERT_NE(dynamic_cast<TEV_DRAW_LIBRARY*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Kütüphanenin yerleştirileceği noktayı belirleyin.");

  // Set down in the middle of the room, turned a quarter: Enter, the
  // cursor north of the insertion point, the second click.
  TevMouseTo(area, *graph, 5, 3.5);
  TevClickAt(area, *graph, 5, 3.5);
  TevPressKey(area, Qt::Key_Return);
  TevMouseTo(area, *graph, 5, 5);
  TevClickAt(area, *graph, 5, 5);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  ASSERT_EQ(All<TEV_LIBRARY_ENTITY>(*graph).size(), 1u);
  TEV_LIBRARY_ENTITY* table = All<TEV_LIBRARY_ENTITY>(*graph)[0];
  EXPECT_EQ(table->geometry.fileName, "MASA1.IDK");
  EXPECT_NEAR(table->angle, 90, 1e-9);
  ASSERT_EQ(table->parents.size(), 1u);
  EXPECT_EQ(table->parents[0], slab->handle);
  EXPECT_TRUE(table->centroidReference) << "the middle of the room is nearer its centroid than any corner";
  EXPECT_NEAR(table->box.x2 - table->box.x1, 0.8, 1e-9) << "turned: 0.8 wide, 1.2 deep";
  EXPECT_GT(TevPaintedPixels(*graph, kLibraryTableColour), 50) << "the table is drawn in plan";
  TevSaveScreenshot(window_->Screenshot(), "library_table_placed.png");

  const GeoPoint2 placed = table->EffectivePoint();
  const int32_t tableHandle = table->handle;
  auto tableNow = [&] { return dynamic_cast<TEV_LIBRARY_ENTITY*>(graph->Drawing().GetEntityById(tableHandle)); };
  auto wallsAt = [&] {
    double left = 1e9;
    for (TEV_WALL_ENTITY* wall : All<TEV_WALL_ENTITY>(*graph)) left = std::min({left, wall->X[0], wall->X[1]});
    return left;
  };

  // The whole room picked with a window and moved with the move command:
  // its slab holds the walls on their nodes, so the room stays, and the
  // table, picked with it, stays in it.
  TevClickAt(area, *graph, 0, 0);
  TevMouseTo(area, *graph, 10, 7);
  TevClickAt(area, *graph, 10, 7);
  ASSERT_EQ(graph->SelectedEntities().size(), 7u) << "four walls, the slab, its label and the table";
  ChooseFromMenu(TEV_CMD_MOVE);
  TevRightClickAt(area, *graph, 11, 7);
  TevClickAt(area, *graph, 1, 7);
  TevMouseTo(area, *graph, 2, 7);
  TevClickAt(area, *graph, 3, 7);
  QApplication::processEvents();
  ASSERT_EQ(graph->Modes().Main(), graph->Modes().Default());
  EXPECT_NEAR(wallsAt(), 1, 1e-9) << "the walls stay on their nodes";
  ASSERT_NE(tableNow(), nullptr);
  EXPECT_NEAR(tableNow()->EffectivePoint().x, placed.x, 1e-6) << "the table stays in its room";

  // The room's corners picked with a window and moved 2 m to the right
  // with the node move command: the room and the table go.
  ChooseFromMenu(TEV_CMD_STRETCH_NODE);
  ASSERT_NE(dynamic_cast<TEV_STRETCH_NODE*>(graph->Modes().Main()), nullptr);
  TevClickAt(area, *graph, 0, 0);
  TevMouseTo(area, *graph, 10, 7);
  TevClickAt(area, *graph, 10, 7);
  TevRightClickAt(area, *graph, 11, 7);
  TevClickAt(area, *graph, 1, 7);
  TevMouseTo(area, *graph, 2, 7);
  TevMouseTo(area, *graph, 3, 7);
  TevClickAt(area, *graph, 3, 7);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  EXPECT_NEAR(wallsAt(), 3, 1e-9) << "the walls moved with their nodes";
  ASSERT_NE(tableNow(), nullptr);
  EXPECT_NEAR(tableNow()->EffectivePoint().x, placed.x + 2, 1e-6) << "the table follows its room";
  EXPECT_NEAR(tableNow()->EffectivePoint().y, placed.y, 1e-6);
  TevSaveScreenshot(window_->Screenshot(), "library_table_followed_room.png");

  Trigger(TEV_CMD_UNDO);
  ASSERT_NE(tableNow(), nullptr);
  EXPECT_NEAR(tableNow()->EffectivePoint().x, placed.x, 1e-6) << "undo brings room and table back";
  Trigger(TEV_CMD_REDO);
  ASSERT_NE(tableNow(), nullptr);
  EXPECT_NEAR(tableNow()->EffectivePoint().x, placed.x + 2, 1e-6);

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("oda.prj");
  ASSERT_NE(reopened, nullptr);
  std::vector<TEV_LIBRARY_ENTITY*> tables = All<TEV_LIBRARY_ENTITY>(*reopened);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0]->geometry.faces.size(), 30u) << "the story file keeps the table's geometry";
  EXPECT_NEAR(tables[0]->EffectivePoint().x, placed.x + 2, 1e-6);
  EXPECT_NEAR(tables[0]->angle, 90, 1e-9);
}
