// Hatches on the desktop as a user draws them: a room with its slab and a
// slab hole drawn with the mouse, the slab hatched by one click with the
// hole left empty, a polygon hatched with the shipped style, the hatch
// settings opened from the menu and a bitmap pattern picked in the
// picker, a polygon hatched with it; each hatch undone and redone from
// the menu, the story exported to DXF and read by the strict reader, the
// project saved and opened again. The three hatches and the settings
// dialog are kept as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/hatch_draw_mode.h"
#include "annotation/hatch_entity.h"
#include "annotation/hatch_settings_dialog.h"
#include "controls/pattern_select_dialog.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/dxf_dialog.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace {

constexpr int kHatchWallCommand = 1043;
constexpr int kHatchSlabCommand = 1212;
constexpr int kHatchSlabHoleCommand = 1052;
constexpr int kHatchColour = 30;  // nothing else of the window uses it

class HatchDesktop : public TevDesktopTest {
 protected:
  CTevGraphWindow* NewStoryWindow() {
    TevInstallQtPictures();
    std::filesystem::create_directories(dir_.Path() / "HATCH");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TEV_BUILD_DIR) / "HATCH"))
      std::filesystem::copy_file(entry.path(), dir_.Path() / "HATCH" / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    CTevGraphWindow* graph = NewProjectWindow([] {
      TevByteView wall = TevGS().Wall();
      wall.SetDouble(TevWallSettings::Thickness, 0.2);
      wall.SetDouble(TevWallSettings::Offset, 0.1);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
      TevByteView hatch = TevGS().Hatch();
      hatch.SetInt(TevHatchSettings::Color, kHatchColour);
      hatch.SetDouble(TevHatchSettings::SimpleSpacingX, 0.4);
      hatch.SetDouble(TevHatchSettings::SimpleSpacingY, 0.4);
      hatch.SetDouble(TevHatchSettings::Angle, 45);
      hatch.SetDouble(TevHatchSettings::Scale, 1);
    });
    if (graph) graph->Viewport().ZoomWindow(-1, -1, 20, 8);
    return graph;
  }
  static std::vector<TEV_HATCH_ENTITY*> Hatches(CTevGraphWindow& graph) {
    std::vector<TEV_HATCH_ENTITY*> found;
    for (TEV_HATCH_ENTITY* e : TevEntitiesOf<TEV_HATCH_ENTITY>(graph.Drawing().Entities())) found.push_back(e);
    return found;
  }
  static void Press(QWidget* widget) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QPointF at(widget->width() / 2.0, widget->height() / 2.0);
      QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(widget, &event);
    }
  }
  void Polygon(QWidget* area, CTevGraphWindow& graph, std::vector<std::pair<double, double>> corners) {
    corners.push_back(corners.front());
    for (auto [x, y] : corners) {
      TevMouseTo(area, graph, x, y);
      TevClickAt(area, graph, x, y);
    }
    QApplication::processEvents();
  }
  // Undo and redo from the menu: the hatch goes and comes back.
  void UndoRedo(CTevGraphWindow& graph, size_t count) {
    ChooseFromMenu(TEV_CMD_UNDO);
    EXPECT_EQ(Hatches(graph).size(), count - 1) << "undo takes the hatch away";
    ChooseFromMenu(TEV_CMD_REDO);
    EXPECT_EQ(Hatches(graph).size(), count) << "redo brings it back";
  }
};

}  // namespace

TEST_F(HatchDesktop, ASlabAStylePolygonAndABitmapPolygonAreHatchedUndoneExportedAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewStoryWindow();
  ASSERT_NE(graph, nullptr);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // The room, its slab and a hole in it.
  ChooseFromMenu(kHatchWallCommand);
  for (auto [x, y] : {std::pair{1.0, 1.0}, {7.0, 1.0}, {7.0, 6.0}, {1.0, 6.0}, {1.0, 1.0}}) TevClickAt(area, *graph, x, y);
  TevRightClickAt(area, *graph, 1, 1);
  QApplication::processEvents();
  if (graph->Modes().Main() != graph->Modes().Default()) TevRightClickAt(area, *graph, 1, 1);
  ChooseFromMenu(kHatchSlabCommand);
  TevClickAt(area, *graph, 2, 2);
  TevMouseTo(area, *graph, 2.5, 2.5);
  TevClickAt(area, *graph, 2.5, 2.5);
  TevPressKey(area, Qt::Key_Return);
  QApplication::processEvents();
  ChooseFromMenu(kHatchSlabHoleCommand);
  Polygon(area, *graph, {{3, 3}, {5, 3}, {5, 5}, {3, 5}});
  int holes = 0;
  for (TEV_SLAB_HOLE_ENTITY* h : TevEntitiesOf<TEV_SLAB_HOLE_ENTITY>(graph->Drawing().Entities())) holes += h != nullptr;
  ASSERT_EQ(holes, 1);

  // The slab hatched by one click beside the hole.
  ChooseFromMenu(1105);
  EXPECT_EQ(frame_->PromptText(), "Tarama için döşeme seçin veya tarama poligonunu belirleyin.");
  TevMouseTo(area, *graph, 2, 2);
  TevClickAt(area, *graph, 2, 2);
  QApplication::processEvents();
  ASSERT_EQ(Hatches(*graph).size(), 1u);
  TEV_HATCH_ENTITY* slabHatch = Hatches(*graph)[0];
  EXPECT_EQ(slabHatch->Boundary().holes.size(), 1u) << "the hole is left out";
  EXPECT_FALSE(slabHatch->Segments().empty());
  for (const GeoSegment2& s : slabHatch->Segments()) {
    double mx = (s.p1.x + s.p2.x) / 2, my = (s.p1.y + s.p2.y) / 2;
    EXPECT_FALSE(mx > 3.01 && mx < 4.99 && my > 3.01 && my < 4.99) << "a line in the hole at " << mx << ", " << my;
  }
  EXPECT_GT(TevPaintedPixels(*graph, kHatchColour), 100);
  TevSaveScreenshot(window_->Screenshot(), "hatch_slab.png");
  UndoRedo(*graph, 1);

  // A polygon hatched with the shipped style.
  ChooseFromMenu(1104);
  Polygon(area, *graph, {{9, 1}, {13, 1}, {13, 5}, {9, 5}});
  ASSERT_EQ(Hatches(*graph).size(), 2u);
  TEV_HATCH_ENTITY* styled = Hatches(*graph)[1];
  EXPECT_EQ(styled->hatchKind, TEV_HATCH_STYLE);
  EXPECT_EQ(styled->loaded.description, "KARE");
  EXPECT_FALSE(styled->Segments().empty());
  TevSaveScreenshot(window_->Screenshot(), "hatch_style_polygon.png");
  UndoRedo(*graph, 2);

  // The settings from the menu: a bitmap pattern picked in the picker.
  bool shown = false;
  AnswerDialogs({{TEV_DLG_HATCH_SETTINGS,
                  [&](TevQtDialogWindow& d) {
                    shown = true;
                    QApplication::processEvents();
                    EXPECT_EQ(d.ItemText(TEV_IDC_HATCH_STYLE_TEXT), "KARE , 0.50 / 0.50");
                    TevSaveScreenshot(d.grab().toImage(), "hatch_settings_dialog.png");
                    d.ClickItem(TEV_IDC_HATCH_PATTERN);
                    d.ClickItem(TEV_IDOK);
                  }},
                 {TEV_DLG_PATTERN_SELECT, [&](TevQtDialogWindow& d) {
                    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_PATTERN_HATCH_COLOR));
                    QWidget* swatch = d.ItemWidget(25040);
                    ASSERT_NE(swatch, nullptr);
                    Press(swatch);
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "hatch_pattern_picker.png");
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(1106);
  ui_.SetModalHook(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(TevGS().Hatch().Int(TevHatchSettings::BitmapPattern), 25040);
  ASSERT_NE(dynamic_cast<TEV_DRAW_HATCH*>(graph->Modes().Main()), nullptr) << "the settings go on as a hatch command";

  ChooseFromMenu(1107);
  Polygon(area, *graph, {{15, 1}, {18, 1}, {18, 5}, {15, 5}});
  ASSERT_EQ(Hatches(*graph).size(), 3u);
  TEV_HATCH_ENTITY* bitmap = Hatches(*graph)[2];
  EXPECT_EQ(bitmap->hatchKind, TEV_HATCH_BITMAP);
  EXPECT_EQ(bitmap->bitmapId, 25040);
  TevSaveScreenshot(window_->Screenshot(), "hatch_three.png");
  UndoRedo(*graph, 3);

  // Exported to DXF through the command: the pattern lines are there.
  std::filesystem::path dxf = dir_.Path() / "tarama.dxf";
  AnswerDialogs({{TEV_DLG_DXF_OPTIONS, [](TevQtDialogWindow& d) { d.ClickItem(TEV_IDOK); }}});
  ChooseFiles(dxf);
  ChooseFromMenu(TEV_CMD_EXPORT_DXF);
  ui_.SetModalHook(nullptr);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_TRUE(std::filesystem::exists(dxf));
  // The system's Python, where the strict reader's module is installed.
  std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string command = python + " " + std::string(TEV_DXF_READER_SCRIPT) + " --version AC1009 '" + dxf.string() +
                        "' > '" + (dir_.Path() / "audit.txt").string() + "' 2>&1";
  int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << TevTempFolder::Read((dir_.Path() / "audit.txt").string());

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("TARAMA.PRJ");
  ASSERT_NE(reopened, nullptr);
  std::vector<TEV_HATCH_ENTITY*> back = Hatches(*reopened);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1]->loaded.lines.size(), 2u) << "the style travels in the story file";
  EXPECT_FALSE(back[1]->Segments().empty()) << "made again when the story opens";
  EXPECT_EQ(back[2]->bitmapId, 25040);
  EXPECT_EQ(back[0]->Boundary().holes.size(), 1u);
}
