// Cross dimensions and the general explode on the desktop: two walls and
// two axes drawn with the mouse, selected and cross-dimensioned with a line
// across them; the dimension and a style hatch exploded into lines; each
// step undone and redone from the menu; the story exported to DXF with
// and without blocks (each read by the strict reader), saved and opened
// again. The cross dimension is kept as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/dimension_settings_dialog.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "structure/axis_draw_mode.h"
#include "structure/axis_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/dxf_dialog.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_stack.h"

namespace cross_dimension_desktop_test {

constexpr int kWallCommand = 1043;
constexpr int kStyleHatchCommand = 1104;
constexpr int kCrossDimensionCommand = 1244;
constexpr int kCrossDimensionSettingsCommand = 1280;
constexpr int kExplodeCommand = 1191;
constexpr int kDimensionColour = 30;  // nothing else of the window uses it

template <class Kind>
std::vector<Kind*> All(CTevGraphWindow& graph) {
  std::vector<Kind*> all;
  for (Kind* e : TevEntitiesOf<Kind>(graph.Drawing().Entities())) all.push_back(e);
  return all;
}

class CrossDimensionDesktop : public TevDesktopTest {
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
      TevByteView d = TevGS().Dimension();
      d.SetFlag(TevDimensionSettings::DetailRow, true);
      d.SetFlag(TevDimensionSettings::TotalRow, true);
      d.SetFlag(TevDimensionSettings::Centimetres, true);
      d.SetInt(TevDimensionSettings::Decimals, 1);
      d.SetDouble(TevDimensionSettings::TextHeight, 0.3);
      d.SetDouble(TevDimensionSettings::RowSpacing, 0.8);
      d.SetDouble(TevDimensionSettings::TextGap, 0.1);
      d.SetDouble(TevDimensionSettings::TickSize, 0.2);
      d.SetDouble(TevDimensionSettings::LineExtension, 0.3);
      d.SetInt(TevDimensionSettings::LineColor, kDimensionColour);
      d.SetInt(TevDimensionSettings::TickColor, kDimensionColour);
      d.SetInt(TevDimensionSettings::TextColor, 2);
    });
    if (graph) graph->Viewport().ZoomWindow(-2, -2, 18, 10);
    return graph;
  }
  void Click(double x, double y) {
    TevMouseTo(area_, *graph_, x, y);
    TevClickAt(area_, *graph_, x, y);
    QApplication::processEvents();
  }
  void Menu(int command) {
    ChooseFromMenu(command);
    QApplication::processEvents();
  }
  void ExportDxf(const std::string& name, int option) {
    std::filesystem::path dxf = dir_.Path() / name;
    AnswerDialogs({{TEV_DLG_DXF_OPTIONS, [option](TevQtDialogWindow& d) {
                      d.ClickItem(option);
                      d.ClickItem(TEV_IDOK);
                    }}});
    ChooseFiles(dxf);
    ChooseFromMenu(TEV_CMD_EXPORT_DXF);
    ui_.SetModalHook(nullptr);
    ui_.SetFileDialogHook(nullptr);
    ASSERT_TRUE(std::filesystem::exists(dxf)) << name;
    std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    std::string audit = (dir_.Path() / (name + ".txt")).string();
    std::string command = python + " " + std::string(TEV_DXF_READER_SCRIPT) + " --version AC1009 '" + dxf.string() +
                          "' > '" + audit + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << name << ": " << TevTempFolder::Read(audit);
  }

  CTevGraphWindow* graph_ = nullptr;
  QWidget* area_ = nullptr;
};

TEST_F(CrossDimensionDesktop, WallsAndAxesAreCrossDimensionedExplodedExportedAndReopenedScreenshot) {
  graph_ = NewStoryWindow();
  ASSERT_NE(graph_, nullptr);
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);

  // Two upright walls, one chain each.
  for (double x : {0.0, 8.0}) {
    Menu(kWallCommand);
    Click(x, 0);
    Click(x, 8);
    TevRightClickAt(area_, *graph_, x, 8);
    QApplication::processEvents();
    if (graph_->Modes().Main() != graph_->Modes().Default()) TevRightClickAt(area_, *graph_, x, 8);
  }
  ASSERT_EQ(All<TEV_WALL_ENTITY>(*graph_).size(), 2u);
  // Two upright axes between them, each named as proposed; Space twice
  // turns the command upright, which it stays.
  for (double x : {3.0, 5.0}) {
    Menu(TEV_CMD_AXIS);
    if (x == 3.0) {
      TevPressKey(area_, Qt::Key_Space, " ");
      TevPressKey(area_, Qt::Key_Space, " ");
    }
    Click(x, 0);
    TevPressKey(area_, Qt::Key_Return);
    QApplication::processEvents();
  }
  ASSERT_EQ(All<TEV_AXIS_ENTITY>(*graph_).size(), 2u);

  // The walls and axes picked in the idle window, then the cross
  // dimension: no clicked point, a line across all four.
  for (double x : {0.0, 3.0, 5.0, 8.0}) Click(x, 6);
  graph_->RebuildSelectionLists();
  std::string picked;
  for (TEV_ENTITY* e : graph_->SelectedEntities()) picked += std::to_string(e->typeCode) + " ";
  ASSERT_EQ(graph_->SelectedEntities().size(), 4u) << "picked type codes: " << picked;
  Menu(kCrossDimensionCommand);
  EXPECT_EQ(frame_->PromptText(), "Noktaları verin.");
  TevRightClickAt(area_, *graph_, 4, 4);
  QApplication::processEvents();
  EXPECT_EQ(frame_->PromptText(), "Aksın ilk noktasını verin.");
  Click(-1, 4);
  TevMouseTo(area_, *graph_, 6, 4);
  Click(10, 4);
  std::vector<TEV_BLOCK_ENTITY*> blocks = All<TEV_BLOCK_ENTITY>(*graph_);
  ASSERT_EQ(blocks.size(), 1u);
  // Six crossings: two faces of each wall and each axis; five gaps and the
  // total.
  std::vector<std::string> values;
  for (const TevBlockText& t : blocks[0]->Texts()) values.push_back(t.text);
  EXPECT_EQ(values, (std::vector<std::string>{"820", "20", "290", "200", "290", "20"}));
  EXPECT_GT(TevPaintedPixels(*graph_, kDimensionColour), 100);
  TevSaveScreenshot(window_->Screenshot(), "cross_dimension.png");
  ChooseFromMenu(TEV_CMD_UNDO);
  EXPECT_TRUE(All<TEV_BLOCK_ENTITY>(*graph_).empty());
  ChooseFromMenu(TEV_CMD_REDO);
  blocks = All<TEV_BLOCK_ENTITY>(*graph_);
  ASSERT_EQ(blocks.size(), 1u);

  // A square hatched with the shipped style beside them.
  Menu(kStyleHatchCommand);
  for (auto [x, y] : {std::pair{11.0, 1.0}, {15.0, 1.0}, {15.0, 5.0}, {11.0, 5.0}, {11.0, 1.0}}) Click(x, y);
  ASSERT_EQ(All<TEV_HATCH_ENTITY>(*graph_).size(), 1u);
  const size_t hatchLines = All<TEV_HATCH_ENTITY>(*graph_)[0]->Segments().size();
  ASSERT_GT(hatchLines, 0u);

  // Both exploded at once: the dimension's text picks it.
  const TevBlockText& total = blocks[0]->Texts()[0];
  const double pickX = blocks[0]->Base().x + total.position.x, pickY = blocks[0]->Base().y + total.position.y + 0.15;
  const size_t linesBefore = All<TEV_LINE_ENTITY>(*graph_).size();
  Menu(kExplodeCommand);
  EXPECT_EQ(frame_->PromptText(), "Parçalara bölünecek objeyi seçin.");
  Click(pickX, pickY);
  Click(13, 3);
  TevRightClickAt(area_, *graph_, 13, 3);
  QApplication::processEvents();
  EXPECT_EQ(frame_->PromptText(), "Obje parçalara ayrıldı.");
  EXPECT_TRUE(All<TEV_BLOCK_ENTITY>(*graph_).empty());
  EXPECT_TRUE(All<TEV_HATCH_ENTITY>(*graph_).empty());
  // The detail and total lines and the hatch's lines; the ticks as circles.
  EXPECT_EQ(All<TEV_LINE_ENTITY>(*graph_).size(), linesBefore + 2 + hatchLines);
  TevSaveScreenshot(window_->Screenshot(), "cross_dimension_exploded.png");
  ChooseFromMenu(TEV_CMD_UNDO);
  EXPECT_EQ(All<TEV_BLOCK_ENTITY>(*graph_).size(), 1u);
  EXPECT_EQ(All<TEV_HATCH_ENTITY>(*graph_).size(), 1u);
  EXPECT_EQ(All<TEV_LINE_ENTITY>(*graph_).size(), linesBefore);
  ChooseFromMenu(TEV_CMD_REDO);
  EXPECT_TRUE(All<TEV_BLOCK_ENTITY>(*graph_).empty());
  ChooseFromMenu(TEV_CMD_UNDO);
  ASSERT_EQ(All<TEV_BLOCK_ENTITY>(*graph_).size(), 1u);

  // Exported with every entity also a block, and as plain lines.
  ExportDxf("kesisim_blok.dxf", TEV_IDC_DXF_AS_BLOCKS);
  ExportDxf("kesisim_cizgi.dxf", TEV_IDC_DXF_AS_LINES);

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("KESISIM.PRJ");
  ASSERT_NE(reopened, nullptr);
  std::vector<TEV_BLOCK_ENTITY*> back = All<TEV_BLOCK_ENTITY>(*reopened);
  ASSERT_EQ(back.size(), 1u);
  ASSERT_EQ(back[0]->Texts().size(), 6u);
  EXPECT_EQ(back[0]->Texts()[0].text, "820");
  EXPECT_EQ(back[0]->Symbols().size(), 8u);
}

// The settings command opens the reduced layout without tabs; what it
// leaves out of view keeps its value through OK, and the command repeated
// afterwards is the plain cross dimension.
TEST_F(CrossDimensionDesktop, SettingsCommandOpensTheReducedDialogAndKeepsWhatItHidesScreenshot) {
  graph_ = NewStoryWindow();
  ASSERT_NE(graph_, nullptr);
  TevByteView d = TevGS().Dimension();
  d.SetDouble(TevDimensionSettings::OffsetDistance, 0.37);
  d.SetInt(TevDimensionSettings::ExtensionMode, 2);
  d.SetFlag(TevDimensionSettings::Plaster, true);
  const TevGeneralSettings before = TevGS();
  bool shown = false;
  AnswerDialogs({{TEV_DLG_CROSS_DIMENSION_SETTINGS, [&](TevQtDialogWindow& w) {
                    shown = true;
                    QApplication::processEvents();
                    EXPECT_EQ(w.windowTitle().toStdString(), "Ölçülendirme Ayarları");
                    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_TEXT_HEIGHT), "300");
                    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_DECIMALS), "1");
                    TevSaveScreenshot(w.grab().toImage(), "cross_dimension_settings_dialog.png");
                    w.SetItemText(TEV_IDC_DIM_TEXT_HEIGHT, "400");
                    w.ClickItem(TEV_IDOK);
                  }}});
  // The command stands on the cross dimension's mode bar, not in a menu.
  Menu(kCrossDimensionCommand);
  Trigger(kCrossDimensionSettingsCommand);
  QApplication::processEvents();
  ui_.SetModalHook(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(frame_->PromptText(), "Noktaları verin.");
  EXPECT_EQ(graph_->Modes().LastCommand(), kCrossDimensionCommand);
  TevGeneralSettings expected = before;
  expected.Dimension().SetDouble(TevDimensionSettings::TextHeight, 0.4);
  // The font button sizes its sample to itself; the text height is a
  // setting of its own.
  TevLogFont font = expected.Dimension().Font(TevDimensionSettings::TextFont);
  const TevLogFont sample = TevGS().Dimension().Font(TevDimensionSettings::TextFont);
  font.height = sample.height, font.width = sample.width, font.escapement = sample.escapement;
  expected.Dimension().SetFont(TevDimensionSettings::TextFont, font);
  EXPECT_EQ(std::memcmp(expected.Data(), TevGS().Data(), TevGeneralSettings::kSize), 0)
      << "only the text height changed";
}

}  // namespace cross_dimension_desktop_test
