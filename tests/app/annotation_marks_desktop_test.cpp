// Labels, level marks and section level marks on the desktop as a user
// places them: a room with its slab drawn with the mouse, a label given
// three clicks and a typed text, a level mark clicked into the slab that
// shows the slab's level and follows its story's elevation, a section mark
// turned through its placements by the space bar; each undone and redone
// from the menu, the section mark changed through the object edit in its
// settings dialog, and the project saved and opened again. The three marks
// and the section mark's settings are kept as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "annotation/elevation_draw_mode.h"
#include "annotation/elevation_mark_entity.h"
#include "annotation/elevation_settings_dialog.h"
#include "annotation/label_draw_mode.h"
#include "annotation/label_entity.h"
#include "annotation/label_settings_dialog.h"
#include "annotation/level_dimension_draw_mode.h"
#include "annotation/level_mark_entity.h"
#include "annotation/level_mark_settings_dialog.h"
#include "core/input_dialog.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/object_edit_mode.h"

namespace annotation_marks_desktop_test {

constexpr int kWallCommand = 1043;
constexpr int kSlabCommand = 1212;
constexpr int kRegenerate = 1062;
constexpr int kMarkColour = 30;  // nothing else of the window uses it

class MarksDesktop : public TevDesktopTest {
 protected:
  CTevGraphWindow* NewStoryWindow() {
    TevInstallQtPictures();
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.2);
      wall.SetDouble(TevWallSettings::Offset, 0.1);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
      TevByteView label = TevGS().Label();
      label.SetInt(TevLabelSettings::DrawingColor, kMarkColour);
      label.SetDouble(TevLabelSettings::TextHeight, 0.4);
      TevByteView level = TevGS().LevelMark();
      level.SetInt(TevLevelMarkSettings::SymbolColor, kMarkColour);
      level.SetInt(TevLevelMarkSettings::SymbolSize, 400);
      level.SetInt(TevLevelMarkSettings::TextHeight, 350);
      level.SetInt(TevLevelMarkSettings::Kind, 2);
      TevByteView section = TevGS().ElevationMark();
      section.SetInt(TevElevationMarkSettings::SymbolColor, kMarkColour);
      section.SetInt(TevElevationMarkSettings::LineColor, kMarkColour);
      section.SetDouble(TevElevationMarkSettings::TextHeight, 350);
      section.SetDouble(TevElevationMarkSettings::SymbolSize, 600);
    });
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 20, 8);
    return graph;
  }
  template <class Kind>
  static std::vector<Kind*> All(CTevGraphWindow& graph) {
    std::vector<Kind*> found;
    for (Kind* e : TevEntitiesOf<Kind>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
  template <class Kind>
  void UndoRedo(CTevGraphWindow& graph) {
    const size_t count = All<Kind>(graph).size();
    Trigger(TEV_CMD_UNDO);
    EXPECT_EQ(All<Kind>(graph).size(), count - 1) << "undo takes it away";
    Trigger(TEV_CMD_REDO);
    EXPECT_EQ(All<Kind>(graph).size(), count) << "redo brings it back";
  }
  // The object edit on the entity at (x, y), its dialog answered by script.
  void ObjectEdit(QWidget* area, CTevGraphWindow& graph, double x, double y, int dialog,
                  const std::function<void(TevQtDialogWindow&)>& script) {
    bool shown = false;
    AnswerDialogs({{dialog, [&](TevQtDialogWindow& d) {
                      shown = true;
                      QApplication::processEvents();
                      script(d);
                    }}});
    ChooseFromMenu(TEV_CMD_OBJECT_EDIT);
    TevMouseTo(area, graph, x, y);
    TevClickAt(area, graph, x, y);
    QApplication::processEvents();
    ui_.SetModalHook(nullptr);
    TevRightClickAt(area, graph, 19, 7);
    QApplication::processEvents();
    EXPECT_TRUE(shown) << "the object edit opens the kind's settings";
  }
};

TEST_F(MarksDesktop, ALabelALevelMarkAndASectionMarkArePlacedEditedUndoneAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // The room and its slab.
  ChooseFromMenu(kWallCommand);
  for (auto [x, y] : {std::pair{1.0, 1.0}, {7.0, 1.0}, {7.0, 6.0}, {1.0, 6.0}, {1.0, 1.0}}) TevClickAt(area, *graph, x, y);
  TevRightClickAt(area, *graph, 1, 1);
  QApplication::processEvents();
  if (graph->Modes().Main() != graph->Modes().Default()) TevRightClickAt(area, *graph, 1, 1);
  ChooseFromMenu(kSlabCommand);
  TevClickAt(area, *graph, 2, 2);
  TevMouseTo(area, *graph, 2.5, 2.5);
  TevClickAt(area, *graph, 2.5, 2.5);
  TevPressKey(area, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(All<TEV_SLAB_ENTITY>(*graph).size(), 1u);
  TEV_SLAB_ENTITY* slab = All<TEV_SLAB_ENTITY>(*graph)[0];

  // The label: three clicks, then its text.
  ChooseFromMenu(TEV_CMD_LABEL);
  EXPECT_EQ(frame_->PromptText(), "Etiketin yerleştirileceği noktayı belirleyin.");
  TevMouseTo(area, *graph, 9, 1.5);
  TevClickAt(area, *graph, 9, 1.5);
  TevMouseTo(area, *graph, 10, 4);
  TevClickAt(area, *graph, 10, 4);
  TevMouseTo(area, *graph, 12, 4);
  AnswerDialogs({{TEV_DLG_INPUT, [](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(TEV_IDC_INPUT_PROMPT), "Yazıyı girin:");
                    d.SetItemText(TEV_IDC_INPUT_EDIT, "BETONARME PERDE");
                    d.ClickItem(TEV_IDOK);
                  }}});
  TevClickAt(area, *graph, 12, 4);
  QApplication::processEvents();
  ui_.SetModalHook(nullptr);
  ASSERT_EQ(All<TEV_LABEL_ENTITY>(*graph).size(), 1u);
  EXPECT_EQ(All<TEV_LABEL_ENTITY>(*graph)[0]->text, "BETONARME PERDE");
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  const int labelPixels = TevPaintedPixels(*graph, kMarkColour);
  EXPECT_GT(labelPixels, 50) << "the leader and its arrow";
  TevSaveScreenshot(window_->Screenshot(), "label_placed.png");
  UndoRedo<TEV_LABEL_ENTITY>(*graph);

  // The level mark clicked into the slab shows its level.
  ChooseFromMenu(TEV_CMD_LEVEL_MARK);
  EXPECT_EQ(frame_->PromptText(), "Kot yerleştirilecek noktayı belirleyin.");
  TevMouseTo(area, *graph, 3, 3);
  TevClickAt(area, *graph, 3, 3);
  QApplication::processEvents();
  ASSERT_EQ(All<TEV_LEVEL_DIMENSION_ENTITY>(*graph).size(), 1u);
  TEV_LEVEL_DIMENSION_ENTITY* level = All<TEV_LEVEL_DIMENSION_ENTITY>(*graph)[0];
  ASSERT_EQ(level->GetParent(0), slab) << "hung on the slab under the click";
  TevStory* story = graph->Drawing().Story();
  ASSERT_NE(story, nullptr);
  // The slab's elevation counts where the slab is not hidden.
  const double before =
      story->Elevation() + (slab->notAllowedWorkingMode != graph->Drawing().WorkingMode() ? slab->elevation : 0);
  EXPECT_EQ(level->Text(), TEV_LEVEL_DIMENSION_ENTITY::LevelText(before, true));
  TevSaveScreenshot(window_->Screenshot(), "level_mark_placed.png");
  UndoRedo<TEV_LEVEL_DIMENSION_ENTITY>(*graph);
  level = All<TEV_LEVEL_DIMENSION_ENTITY>(*graph)[0];
  ASSERT_TRUE(story->SetElevation(story->Elevation() + 0.5));
  ChooseFromMenu(kRegenerate);
  QApplication::processEvents();
  level = All<TEV_LEVEL_DIMENSION_ENTITY>(*graph)[0];
  EXPECT_EQ(level->Text(), TEV_LEVEL_DIMENSION_ENTITY::LevelText(before + 0.5, true))
      << "it follows the story's elevation";

  // The section mark: Space twice puts it at the end of its level line.
  // Its command serves general drawings, where the menu enables it: here
  // it is started on the story's window directly.
  graph->Modes().Start(TevCreateCommandMode(TEV_CMD_SECTION_LEVEL, *graph));
  EXPECT_EQ(frame_->PromptText(), "Kesit kot'un yerleştirileceği noktayı verin.");
  TevMouseTo(area, *graph, 13, 2);
  TevClickAt(area, *graph, 13, 2);
  QApplication::processEvents();
  TevPressKey(area, Qt::Key_Space, " ");
  TevPressKey(area, Qt::Key_Space, " ");
  QApplication::processEvents();
  auto* placing = dynamic_cast<TEV_DRAW_ELEVATION*>(graph->Modes().Main());
  ASSERT_NE(placing, nullptr);
  ASSERT_NE(placing->Pending(), nullptr);
  EXPECT_EQ(placing->Pending()->placement, 2);
  TevMouseTo(area, *graph, 17, 6);
  TevClickAt(area, *graph, 17, 6);
  QApplication::processEvents();
  ASSERT_EQ(All<TEV_ELEVATION_ENTITY>(*graph).size(), 1u);
  TEV_ELEVATION_ENTITY* section = All<TEV_ELEVATION_ENTITY>(*graph)[0];
  EXPECT_DOUBLE_EQ(section->X[0], 13);
  EXPECT_EQ(section->BuildSymbol().level, "2.00");
  TevSaveScreenshot(window_->Screenshot(), "section_mark_placed.png");
  UndoRedo<TEV_ELEVATION_ENTITY>(*graph);

  // The label and the level mark open their own settings in the object
  // edit: the label picked on its leader, the level mark on its symbol
  // inside the slab, clear of the room's name, which is picked first.
  const TEV_LABEL_ENTITY& placed = *All<TEV_LABEL_ENTITY>(*graph)[0];
  ObjectEdit(area, *graph, (placed.X[0] + placed.X[1]) / 2, (placed.Y[0] + placed.Y[1]) / 2, TEV_DLG_LABEL_SETTINGS, [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_LABEL_TEXT_HEIGHT), "0.4");
    TevSaveScreenshot(d.grab().toImage(), "label_settings_dialog.png");
    d.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(All<TEV_LABEL_ENTITY>(*graph).size(), 1u);
  EXPECT_EQ(All<TEV_LABEL_ENTITY>(*graph)[0]->text, "BETONARME PERDE");
  ObjectEdit(area, *graph, 2.7, 2.7, TEV_DLG_LEVEL_MARK_SETTINGS, [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_LEVEL_SYMBOL_SIZE), "400");
    TevSaveScreenshot(d.grab().toImage(), "level_mark_settings_dialog.png");
    d.ClickItem(TEV_IDOK);
  });

  // The section mark changed through the object edit in its settings.
  const double tip = 13 + 2 + 0.2;
  ObjectEdit(area, *graph, tip, 2.2, TEV_DLG_ELEVATION_SETTINGS, [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_ELEV_SYMBOL_SIZE), "600");
    TevSaveScreenshot(d.grab().toImage(), "section_mark_settings_dialog.png");
    d.ClickItem(TEV_IDC_ELEV_KIND1);
    d.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(All<TEV_ELEVATION_ENTITY>(*graph).size(), 1u);
  EXPECT_EQ(All<TEV_ELEVATION_ENTITY>(*graph)[0]->kind, 1);
  TevSaveScreenshot(window_->Screenshot(), "annotation_marks_edited.png");

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("ETIKET.PRJ");
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(All<TEV_LABEL_ENTITY>(*reopened).size(), 1u);
  EXPECT_EQ(All<TEV_LABEL_ENTITY>(*reopened)[0]->text, "BETONARME PERDE");
  ASSERT_EQ(All<TEV_LEVEL_DIMENSION_ENTITY>(*reopened).size(), 1u);
  EXPECT_EQ(All<TEV_LEVEL_DIMENSION_ENTITY>(*reopened)[0]->Text(),
            TEV_LEVEL_DIMENSION_ENTITY::LevelText(before + 0.5, true));
  ASSERT_EQ(All<TEV_ELEVATION_ENTITY>(*reopened).size(), 1u);
  EXPECT_EQ(All<TEV_ELEVATION_ENTITY>(*reopened)[0]->placement, 2);
}

}  // namespace annotation_marks_desktop_test
