// Naming, finding, reading and measuring on the desktop: the program's
// frame, its menu and the real drawing surface driven as a user works. A
// row of columns is named in series and the names outlive a save, one is
// found by its name with the window zoomed onto it, a wall's information
// is read and an area is measured; a room named in series shows its new
// name in its label, through undo and redo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "core/input_dialog.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/elements/room_slab.h"
#include "tests/structure/placed_members.h"
#include "tests/structure/story_fixture.h"
#include "tools/find_entity_mode.h"
#include "tools/inquiry_mode.h"
#include "tools/object_info_mode.h"
#include "tools/order_name_mode.h"
#include "view/base_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace inquiry_desktop_test {

class InquiryDesktop : public TevDesktopTest {
 protected:
  // A new project's story window with a row of four columns at y = 2.
  CTevGraphWindow* RowOfColumns() {
    TevInstallQtPictures();  // the information dialog's picture buttons
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::FindLeft, 60);
      TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::FindTop, 420);
    });
    if (!graph) return nullptr;
    graph->SetUserPolicy(answers_);
    for (double x : {2.0, 6.0, 10.0, 14.0}) TevPlaceColumn(graph->Drawing(), x, 2, 0.5, 0.5)->SetEntityId("");
    graph->Document().Regenerate(graph->Drawing());
    graph->Viewport().ZoomWindow(-1, -4, 20, 10);
    return graph;
  }
  static std::vector<std::string> ColumnNames(CTevGraphWindow& graph) {
    std::vector<std::string> names;
    for (TEV_COLUMN_ENTITY* column : TevEntitiesOf<TEV_COLUMN_ENTITY>(graph.Drawing().Entities()))
      names.emplace_back(column->entityId.view());
    return names;
  }
  void Idle(CTevGraphWindow& graph) {
    QApplication::processEvents();
    EXPECT_EQ(graph.Modes().Main(), graph.Modes().Default());
  }

  TevFixedAnswers answers_;
};

TEST_F(InquiryDesktop, ColumnsNamedInSeriesAreKeptFoundAndReadScreenshot) {
  CTevGraphWindow* graph = RowOfColumns();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // Named S101 on: the typed first name, four clicks in the row's order,
  // Enter.
  AnswerDialogs({{TEV_DLG_INPUT, [](TevQtDialogWindow& w) {
                    w.SetItemText(TEV_IDC_INPUT_EDIT, "S101");
                    w.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(TEV_CMD_ORDER_NAME);
  ASSERT_NE(dynamic_cast<TEV_ORDER_OBJECT_NAME*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "İsimlendirme için ilk objeyi seçin.");
  for (double x : {2.0, 6.0, 10.0, 14.0}) TevClickAt(area, *graph, x, 2);
  TevPressKey(area, Qt::Key_Return, "\r");
  Idle(*graph);
  EXPECT_EQ(ColumnNames(*graph), (std::vector<std::string>{"S101", "S102", "S103", "S104"}));

  graph = SaveAndReopenFirstStory("ISIM");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(ColumnNames(*graph), (std::vector<std::string>{"S101", "S102", "S103", "S104"}))
      << "the names are kept in the project";
  graph->SetUserPolicy(answers_);
  area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // Found by its name typed in lower case: the window zooms onto it.
  ChooseFromMenu(TEV_CMD_FIND_ENTITY);
  auto* find = dynamic_cast<TEV_FIND_ENTITY*>(graph->Modes().Main());
  ASSERT_NE(find, nullptr);
  auto* dialog = dynamic_cast<TevQtDialogWindow*>(find->Dialog()->Window());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Obje Bul");
  dialog->SetItemText(TEV_IDC_FIND_NAME, "s103");
  dialog->ClickItem(TEV_IDC_FIND_NEXT);
  QApplication::processEvents();
  EXPECT_TRUE(answers_.Notices().empty()) << "found";
  GeoBox shown = graph->Screen().VisibleRect();
  EXPECT_NEAR((shown.x1 + shown.x2) / 2, 10, 1e-6);
  EXPECT_NEAR((shown.y1 + shown.y2) / 2, 2, 1e-6);
  // The column's 0.5 m widened by three times its size on each side.
  EXPECT_NEAR(std::min(shown.x2 - shown.x1, shown.y2 - shown.y1), 3.5, 1e-6) << "zoomed onto the one column";
  dialog->ClickItem(TEV_IDC_FIND_SELECT);
  QApplication::processEvents();
  ASSERT_EQ(graph->SelectedEntities().size(), 1u);
  EXPECT_EQ(graph->SelectedEntities().front()->entityId.view(), "S103");
  {
    QImage picture = window_->Screenshot();
    QPainter painter(&picture);
    const QPoint origin = window_->mapToGlobal(QPoint(0, 0)) -
                          (window_->geometry().topLeft() - window_->frameGeometry().topLeft());
    painter.drawPixmap(dialog->frameGeometry().topLeft() - origin, dialog->grab());
    painter.end();
    TevSaveScreenshot(picture, "find_entity_over_found_column.png");
  }
  dialog->ClickItem(TEV_IDC_FIND_SELECT);  // and out of the selection again
  QApplication::processEvents();
  EXPECT_TRUE(graph->SelectedEntities().empty());
  dialog->ClickItem(TEV_IDCANCEL);  // İptal ends the command
  QApplication::processEvents();
  Idle(*graph);

  // A wall's information read by a click on it.
  TEV_WALL_ENTITY* wall = TevPlaceWall(graph->Drawing(), 2, 6, 14, 6);
  wall->SetEntityId("D1");
  graph->Document().Regenerate(graph->Drawing());
  graph->Viewport().ZoomWindow(-1, -4, 20, 10);
  std::string lines;
  AnswerDialogs({{TEV_DLG_OBJECT_INFO, [&lines](TevQtDialogWindow& w) {
                    lines = w.ItemText(TEV_IDC_OBJECT_INFO_TEXT);
                    TevSaveScreenshot(w.grab().toImage(), "object_info_of_wall.png");
                    w.ClickItem(TEV_IDCANCEL);
                  }}});
  ChooseFromMenu(TEV_CMD_OBJECT_INFO);
  EXPECT_EQ(frame_->PromptText(), "Objeyi seçin.");
  TevClickAt(area, *graph, 8, 6);
  Idle(*graph);
  std::string expected;
  wall->InfoLines(expected);
  EXPECT_EQ(lines, expected);
  EXPECT_NE(lines.find("D1"), std::string::npos) << lines;
  ui_.SetModalHook(nullptr);

  // The area of a 2 by 2 square of the grid, closed on its first corner.
  ChooseFromMenu(TEV_CMD_INQUIRY_AREA);
  for (auto [x, y] : {std::pair{16.0, -2.0}, {18.0, -2.0}, {18.0, 0.0}, {16.0, 0.0}, {16.0, -2.0}})
    TevClickAt(area, *graph, x, y);
  Idle(*graph);
  ASSERT_FALSE(answers_.Notices().empty());
  EXPECT_EQ(answers_.Notices().back().text, "Alan = 4\nÇevre = 8");
}

// A colour nothing else of the window uses, so the room's name can be seen.
constexpr int kNamedRoomColour = 30;

TEST_F(InquiryDesktop, ARoomNamedInSeriesShowsItsNameInItsLabelThroughUndoAndRedoScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow([] {
    TevByteView slab = TevGS().Slab();
    slab.SetInt(TevSlabSettings::RoomNameColor, kNamedRoomColour);
    slab.SetDouble(TevSlabSettings::RoomNameHeight, 0.5);
  });
  ASSERT_NE(graph, nullptr);
  graph->SetUserPolicy(answers_);
  TevDrawing& drawing = graph->Drawing();
  // Four walls round (1, 1)-(8, 6), the room's slab inside them and its
  // label near the lower-left corner, as the slab mode leaves them.
  TEV_WALL_ENTITY* walls[4] = {TevPlaceWall(drawing, 1, 1, 8, 1), TevPlaceWall(drawing, 1, 1, 1, 6),
                               TevPlaceWall(drawing, 1, 6, 8, 6), TevPlaceWall(drawing, 8, 1, 8, 6)};
  TEV_SLAB_ENTITY* slab = TevAddRoomSlab(drawing, walls);
  TEV_SARCHI_TEXT_ENTITY* label = TevAddRoomLabel(drawing, *slab, "SALON", {3, 3});
  graph->Document().Regenerate(drawing);
  graph->Viewport().ZoomWindow(-1, -1, 10, 7);
  QApplication::processEvents();
  ASSERT_GT(slab->area, 0) << "the slab lies inside its walls";
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  const int32_t slabHandle = slab->handle, labelHandle = label->handle;
  auto names = [&] {
    auto* s = drawing.GetEntityById(slabHandle);
    auto* l = dynamic_cast<TEV_SARCHI_TEXT_ENTITY*>(drawing.GetEntityById(labelHandle));
    return std::vector<std::string>{s ? s->entityId.str() : "-", l ? l->roomName : "-"};
  };

  AnswerDialogs({{TEV_DLG_INPUT, [](TevQtDialogWindow& w) {
                    w.SetItemText(TEV_IDC_INPUT_EDIT, "ODA1");
                    w.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(TEV_CMD_ORDER_NAME);
  ASSERT_NE(dynamic_cast<TEV_ORDER_OBJECT_NAME*>(graph->Modes().Main()), nullptr);
  TevClickAt(area, *graph, 6, 4);  // inside the room, away from its label
  TevPressKey(area, Qt::Key_Return, "\r");
  Idle(*graph);
  EXPECT_EQ(names(), (std::vector<std::string>{"ODA1", "ODA1"})) << "the label shows the slab's new name";
  EXPECT_GT(TevPaintedPixels(*graph, kNamedRoomColour), 20) << "the room's name shows";

  Trigger(TEV_CMD_UNDO);
  QApplication::processEvents();
  EXPECT_EQ(names(), (std::vector<std::string>{"SALON", "SALON"})) << "one undo takes both back";
  Trigger(TEV_CMD_REDO);
  QApplication::processEvents();
  EXPECT_EQ(names(), (std::vector<std::string>{"ODA1", "ODA1"})) << "redo gives both again";
  EXPECT_GT(TevPaintedPixels(*graph, kNamedRoomColour), 20) << "the room's name shows";
  TevSaveScreenshot(window_->Screenshot(), "room_named_in_series.png");
}

}  // namespace inquiry_desktop_test
