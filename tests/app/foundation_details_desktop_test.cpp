// The foundation details from the "Analiz" menu on the desktop: two
// foundation beams on columns, one with its bars and one the design left
// without, the second of them told in a message. A sheet window opens with
// the one beam's block (elevation, section, bars); its picture is kept in
// the build folder. Seven beams of different lengths fill their sheets
// with blocks that stand apart, measured by what they draw in the
// program's fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_page_render.h"
#include "shell/analysis_commands.h"
#include "shell/document_windows.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/print_view.h"
#include "structure/foundation_entity.h"
#include "tests/annotation/drawn_extents.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/pdf_raster.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace foundation_details_desktop_test {

class FoundationDetailsDesktop : public TevDesktopTest {
 protected:
  // Chooses the command, taking down each message box it brings up; their
  // texts in order.
  std::vector<std::string> ChooseTakingBoxes(int command) {
    std::vector<std::string> told;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&told] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told.push_back(box->text().toStdString());
        box->accept();
      }
    });
    timer.start(0);
    ChooseFromMenu(command);
    timer.stop();
    return told;
  }
};

TEV_FOUNDATION_ENTITY* PlaceStrip(TevDrawing& drawing, double x0, double y, double x1, const char* name) {
  TEV_FOUNDATION_ENTITY* f = TevPlaceStripFoundation(drawing, x0, y, x1, y, 1.0);
  f->SetEntityId(name);
  return f;
}

TEST_F(FoundationDetailsDesktop, TheDetailsFromTheMenuOpenASheetScreenshot) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  TevDrawing& drawing = window->Drawing();
  for (double y : {0.0, 6.0})
    for (double x : {0.0, 5.0}) TevPlaceColumn(drawing, x, y);
  TEV_FOUNDATION_ENTITY* designed = PlaceStrip(drawing, 0, 0, 5, "TK1");
  PlaceStrip(drawing, 0, 6, 5, "TK2");  // left without bars
  window->Document().Regenerate(drawing);
  TevGiveFoundationBars(*designed);

  window->Document().Story()->codeText = "1";
  window->Document().Story()->Project()->SetFormworkMode();
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  const std::vector<std::string> told = ChooseTakingBoxes(TEV_CMD_ANALYSIS_FOUNDATION_DETAILS);

  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("TK2"), std::string::npos);
  ASSERT_EQ(app_->DocumentWindows()->GeneralDrawingCount(), 1);
  CTevGraphWindow* sheet = frame_->ActiveGraphWindow();
  ASSERT_NE(sheet, nullptr);
  ASSERT_FALSE(sheet->Drawing().IsStory());
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (TEV_BLOCK_ENTITY* block : TevEntitiesOf<TEV_BLOCK_ENTITY>(sheet->Drawing().Entities())) blocks.push_back(block);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->entityId.str(), "TK1");
  // The bars are real entities of the block.
  int bars = 0;
  std::function<void(const TEV_BLOCK_ENTITY&)> count = [&](const TEV_BLOCK_ENTITY& block) {
    for (TEV_ENTITY* e : block.SubEntities()) {
      if (e->typeCode == TEV_TYPE_STEEL) ++bars;
      if (auto* nested = dynamic_cast<const TEV_BLOCK_ENTITY*>(e)) count(*nested);
    }
  };
  count(*blocks[0]);
  EXPECT_GT(bars, 0);
  // The member is labelled with the story's code "1": "TK1" reads "TK101"
  // in the elevation ("TK101 b/h") and as the section's title.
  std::vector<std::string> texts;
  for (TEV_ENTITY* e : blocks[0]->SubEntities())
    if (auto* sub = dynamic_cast<const TEV_BLOCK_ENTITY*>(e))
      for (const TevBlockText& t : sub->Texts()) texts.push_back(t.text);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("TK101 ", 0) == 0; }));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TK101"), texts.end());
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "foundation_details_sheet.png");
  // The block up close: frames of the elevation and section, bars with
  // their marks.
  blocks[0]->ComputeExtents();
  const GeoBox box = blocks[0]->box;
  sheet->Viewport().ZoomWindow(box.x1 - 0.2, box.y1 - 0.2, box.x2 + 0.2, box.y2 + 0.2);
  sheet->Viewport().Repaint();
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "foundation_details_block.png");

  // The sheet printed to a PDF through the print view, on A4 landscape.
  const std::string rasteriser = QStandardPaths::findExecutable("pdftoppm").toStdString();
  if (rasteriser.empty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  TevByteView print = TevGS().Print();
  print.SetInt(TevPrintSettings::PrintArea, TEV_PRINT_AREA_EXTENTS);
  print.SetFlag(TevPrintSettings::ScaleToPaper, true);
  QImage page = TevPrintAndRasterise(app_->PrintView(), *sheet, {297, 210, 300, 300}, dir_.Path(), "foundation_sheet", 150, rasteriser);
  ASSERT_FALSE(page.isNull());
  const int ink = TevInkPixels(page);
  EXPECT_GT(ink, 2000) << "the frame, the beam's details and its bars are printed";
  TevSaveScreenshot(page, "foundation_details_printed.png");
}

// Seven beams of different lengths on columns, every third with a column
// in its middle, all with bars: their blocks (elevation, dimension chains,
// section, the bar shapes below) share the sheets without one reaching
// into another.
TEST_F(FoundationDetailsDesktop, SevenBeamsLieApartOnTheirSheetsScreenshot) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  TevDrawing& drawing = window->Drawing();
  const double lengths[] = {6.0, 9.5, 4.2, 12.0, 7.4, 15.5, 5.1};
  for (int i = 0; i < 7; ++i) {
    const double y = 8.0 * i, length = lengths[i];
    const std::string name = "TK" + std::to_string(i + 1);
    TevPlaceColumn(drawing, 0, y);
    TevPlaceColumn(drawing, length, y);
    std::vector<TEV_FOUNDATION_ENTITY*> pieces;
    if (i % 3 == 2) {
      TevPlaceColumn(drawing, length / 2, y);
      pieces = {PlaceStrip(drawing, 0, y, length / 2, name.c_str()), PlaceStrip(drawing, length / 2, y, length, name.c_str())};
    } else {
      pieces = {PlaceStrip(drawing, 0, y, length, name.c_str())};
    }
    for (TEV_FOUNDATION_ENTITY* f : pieces) TevGiveFoundationBars(*f);
  }
  window->Document().Regenerate(drawing);
  window->Document().Story()->Project()->SetFormworkMode();
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  EXPECT_TRUE(ChooseTakingBoxes(TEV_CMD_ANALYSIS_FOUNDATION_DETAILS).empty());
  QApplication::processEvents();

  std::vector<CTevGraphWindow*> sheets;
  for (CTevMDIChild* child : frame_->Children())
    if (auto* graph = dynamic_cast<CTevGraphChild*>(child); graph && !graph->GraphWindow().Drawing().IsStory())
      sheets.push_back(&graph->GraphWindow());
  ASSERT_FALSE(sheets.empty());
  size_t placed = 0;
  for (size_t s = 0; s < sheets.size(); ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s + 1));
    std::vector<GeoBox> boxes;
    std::vector<std::string> names;
    for (TEV_BLOCK_ENTITY* block : TevEntitiesOf<TEV_BLOCK_ENTITY>(sheets[s]->Drawing().Entities())) {
      boxes.push_back(TevDrawnBox(*block));
      names.push_back(block->entityId.str());
    }
    placed += boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TevBoxesOverlap(boxes[i], boxes[j])) << names[i] << " meets " << names[j];
  }
  EXPECT_EQ(placed, 7u);
  QWidget* area = TevDrawingArea(*sheets[0]);
  ASSERT_NE(area, nullptr);
  TevSaveScreenshot(area->grab().toImage(), "foundation_details_seven_sheet.png");
  TevSaveScreenshot(window_->Screenshot(), "foundation_details_seven_frame.png");
}

TEST_F(FoundationDetailsDesktop, EveryStoryLendsAClosedStoryAndTakesItBack) {
  // The ground story has no foundations; the story above, saved and closed,
  // has one beam with bars. The details of every story load it with no
  // window, make its sheet, and drop it again.
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  TevStory& upper = *project.InsertStory(0);
  upper.SetName("1. KAT");
  ASSERT_TRUE(upper.LoadDrawing());
  TevPlaceColumn(*upper.Drawing(), 0, 0);
  TevPlaceColumn(*upper.Drawing(), 5, 0);
  TEV_FOUNDATION_ENTITY* f = PlaceStrip(*upper.Drawing(), 0, 0, 5, "TK7");
  f->rebar.beam.spanTop = {16, 4, 1};
  f->rebar.beam.stirrupDiameter = 10, f->rebar.beam.stirrupSpacing = 20;
  ASSERT_NE(SaveAndReopenFirstStory("iki.prj"), nullptr);
  upper.DropDrawing();
  ASSERT_FALSE(upper.HasDrawing());
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();

  EXPECT_EQ(ChooseTakingBoxes(TEV_CMD_ANALYSIS_FOUNDATION_DETAILS_ALL).size(), 0u);
  EXPECT_FALSE(upper.HasDrawing()) << "the lent story is given back";
  EXPECT_EQ(app_->StoryWindows()->Count(), 1) << "the ground story's window alone";
  ASSERT_EQ(app_->DocumentWindows()->GeneralDrawingCount(), 1);
  CTevGraphWindow* sheet = frame_->ActiveGraphWindow();
  ASSERT_NE(sheet, nullptr);
  std::vector<std::string> names;
  for (TEV_BLOCK_ENTITY* block : TevEntitiesOf<TEV_BLOCK_ENTITY>(sheet->Drawing().Entities()))
    names.push_back(block->entityId.str());
  EXPECT_EQ(names, std::vector<std::string>{"TK7"});
}

TEST_F(FoundationDetailsDesktop, AStoryWithoutFoundationsOpensNoSheet) {
  CTevGraphWindow* window = NewProjectWindow();
  ASSERT_NE(window, nullptr);
  window->Document().Story()->Project()->SetFormworkMode();
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  EXPECT_EQ(ChooseTakingBoxes(TEV_CMD_ANALYSIS_FOUNDATION_DETAILS_ALL).size(), 1u);
  EXPECT_EQ(app_->DocumentWindows()->GeneralDrawingCount(), 0);
}

}  // namespace foundation_details_desktop_test
