// Detail sheets on the desktop: three detail blocks of reinforcing bars
// (a marked straight bar, a cranked bar and a stirrup each, with an
// outline and a title) laid out by the sheet layout through the frame's
// host: two numbered sheet windows open in the frame, framed, titled and
// zoomed to their paper, with the bars drawn in their colour. A block is
// exploded from the menu into its bars; the sheet is printed to a PDF
// through the print view and read back by an outside rasteriser. The
// first sheet is kept as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "shell/detail_sheet_windows.h"
#include "annotation/detail_sheets.h"
#include "annotation/line_entity.h"
#include "annotation/steel_entity.h"
#include "annotation/steel_makers.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_page_render.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/print_view.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/pdf_raster.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"
#include "view/mode_stack.h"

namespace detail_sheets_desktop_test {

constexpr int kBarColour = 30;    // nothing else of the sheets uses it
constexpr int kExplodeCommand = 1191;

template <class Kind>
std::vector<Kind*> All(CTevGraphWindow& graph) {
  std::vector<Kind*> all;
  for (Kind* e : TevEntitiesOf<Kind>(graph.Drawing().Entities())) all.push_back(e);
  return all;
}

class DetailSheetsDesktop : public TevDesktopTest {
 protected:
  // A foundation beam's detail 4.4 m long: its outline, its title, a
  // marked straight bar, a cranked bar above it and a stirrup beside it.
  TEV_BLOCK_ENTITY* Detail(TevDrawing& drawing, int number) {
    auto* block = new TEV_BLOCK_ENTITY(&drawing);
    block->SetEntityId("T" + std::to_string(number));
    block->AddLine(0, 0, 4.4, 0, 1);
    block->AddLine(4.4, 0, 4.4, 0.6, 1);
    block->AddLine(4.4, 0.6, 0, 0.6, 1);
    block->AddLine(0, 0.6, 0, 0, 1);
    block->AddText("T" + std::to_string(number) + " (30/60)", 0, 2.3, 0.18, "Times New Roman", 0, 1, 0, 24);
    const std::string plain = TevBarMarkText(3, 14, true), ribbed = TevBarMarkText(4, 16, false);
    TEV_STEEL_ENTITY* straight =
        TevMakeBarEntity(drawing, 0, 0.05, 0.25, 3.6, 0.25, true, 0.4, 0.1, 0.1, 0.12, ribbed.c_str(), kBarColour,
                         2, 6, true);
    straight->markRadius = 0.12;
    straight->SetMark(std::to_string(number), 3, 0.85, -0.3);
    TEV_STEEL_ENTITY* cranked = TevMakeBentBarEntity(drawing, 0, 0.05, 0.2, 1.0, 1.4, 1.0, 0.2, 0.3, 45, true, 0.3,
                                                     1.05, 0.1, 0, 0.12, plain.c_str(), kBarColour, 2, 6, true, 1);
    TEV_STEEL_ENTITY* stirrup = TevMakeHookedBarEntity(drawing, 3.9, 1.0, 0.3, 0.5, 0.05, 0, kBarColour, 2, 0.1, true);
    for (TEV_STEEL_ENTITY* bar : {straight, cranked, stirrup}) {
      bar->ComputeExtents();
      block->AddSubEntity(bar);
    }
    return block;
  }
};

TEST_F(DetailSheetsDesktop, BarBlocksAreLaidOnFramedNumberedSheetsScreenshot) {
  CTevGraphWindow* story = NewProjectWindow([] {
    // A sheet of 1189 x 841 mm at 1:8: 9.512 x 6.728 m, two details a row.
    TevStructSubView(TevSS(), TevStructSub::kSheets).SetDouble(TevSheets::kMargin, 8);
  });
  ASSERT_NE(story, nullptr);
  TevDrawing scratch;
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (int number = 1; number <= 5; ++number) blocks.push_back(Detail(scratch, number));
  TevFrameSheetHost host(frame_);
  const std::vector<TevDrawing*> sheets = TevPlaceBlocksOnSheets(TevSS(), host, blocks, TEV_STR_SHEET_FOUNDATION_DETAILS, "Z");
  QApplication::processEvents();
  ASSERT_EQ(sheets.size(), 2u);
  ASSERT_EQ(host.Windows().size(), 2u);
  CTevGraphWindow& first = *host.Windows()[0];
  EXPECT_EQ(first.Title(), "Z-Temel Açılımları-1. Pafta");
  EXPECT_EQ(host.Windows()[1]->Title(), "Z-Temel Açılımları-2. Pafta");
  // Two rows of two on the first sheet, the fifth on the second.
  EXPECT_EQ(All<TEV_BLOCK_ENTITY>(first).size(), 4u);
  EXPECT_EQ(All<TEV_BLOCK_ENTITY>(*host.Windows()[1]).size(), 1u);
  EXPECT_EQ(All<TEV_LINE_ENTITY>(first).size(), 4u) << "the paper frame";
  // The view shows the paper with its border of 2 m.
  const GeoBox shown = first.Screen().VisibleRect();
  EXPECT_LE(shown.x1, -1.9);
  EXPECT_GE(shown.x2, 9.512 + 1.9);
  EXPECT_GT(TevPaintedPixels(first, kBarColour), 200) << "the bars are drawn in their colour";
  QWidget* firstArea = TevDrawingArea(first);
  ASSERT_NE(firstArea, nullptr);
  TevSaveScreenshot(firstArea->grab().toImage(), "detail_sheet.png");
  TevSaveScreenshot(window_->Screenshot(), "detail_sheet_frame.png");
  // The first detail close up: its bars' lengths, totals, texts and mark.
  const GeoBox one = blocks[0]->box;
  first.Viewport().ZoomWindow(one.x1 - 0.2, one.y1 - 0.6, one.x2 + 0.2, one.y2 + 0.2);
  QApplication::processEvents();
  TevSaveScreenshot(firstArea->grab().toImage(), "detail_sheet_block.png");

  // The general explode of the second sheet's block, from the menu, leaves
  // its bars in the sheet.
  CTevGraphWindow& second = *host.Windows()[1];
  QWidget* area = TevDrawingArea(second);
  ASSERT_NE(area, nullptr);
  TEV_BLOCK_ENTITY* detail = blocks[4];
  // Picked on its outline's lower side; the bar's mark hangs below it.
  const TevBlockSegment& lower = detail->Segments().front();
  const double pickX = detail->Base().x + (lower.p1.x + lower.p2.x) / 2, pickY = detail->Base().y + lower.p1.y;
  ChooseFromMenu(kExplodeCommand);
  TevMouseTo(area, second, pickX, pickY);
  TevClickAt(area, second, pickX, pickY);
  QApplication::processEvents();
  TevRightClickAt(area, second, pickX, pickY);
  QApplication::processEvents();
  const std::vector<TEV_STEEL_ENTITY*> bars = All<TEV_STEEL_ENTITY>(second);
  EXPECT_EQ(bars.size(), 3u) << "the exploded block's bars";
  EXPECT_TRUE(All<TEV_BLOCK_ENTITY>(second).empty());
  if (!bars.empty()) {
    EXPECT_EQ(bars[0]->Labels().size(), 7u) << "a bar keeps its labels";
  }

  // Printed to a PDF through the print view, the whole sheet on A4.
  const std::string rasteriser = QStandardPaths::findExecutable("pdftoppm").toStdString();
  if (rasteriser.empty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  TevByteView print = TevGS().Print();
  print.SetInt(TevPrintSettings::PrintArea, TEV_PRINT_AREA_EXTENTS);
  print.SetFlag(TevPrintSettings::ScaleToPaper, true);
  QImage page = TevPrintAndRasterise(app_->PrintView(), first, {297, 210, 300, 300}, dir_.Path(), "sheet", 100, rasteriser);
  ASSERT_FALSE(page.isNull());
  const int ink = TevInkPixels(page);
  EXPECT_GT(ink, 2000) << "the frame, the details and their bars are printed";
  TevSaveScreenshot(page, "detail_sheet_printed.png");
}

}  // namespace detail_sheets_desktop_test
