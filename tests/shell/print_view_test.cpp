// The print view drawing a page of a drawing window: the page mapping of
// the record's print area at the printer's resolution, the page clipped to
// the print rectangle for every area but the drawing's extents, the
// application's printing flag only while the page is drawn, and the frame's
// record of the print area on the paper.
#include "shell/print_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "annotation/line_entity.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/memory_printer_service.h"
#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/recording_canvas.h"
#include "view/graph_window.h"

namespace {

using P = TevPrintSettings;
using Shape = TevRecordingCanvas::Shape;
using ShapeKind = TevRecordingCanvas::ShapeKind;

constexpr TevPrinterCaps kA4At600{210, 297, 600, 600};
constexpr double kPixelsPerMm = 600 / 25.4;

class PrintViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    window_.Viewport().Resize(400, 300);
    window_.Viewport().PushZoom(0, 0, 40, 30);
    DxfSetLimits(window_.Drawing().Document(), {-4, -5}, {26, 21});
    TevByteView print = TevGS().Print();
    TevSettingsPrintDefaults(print);
    print.SetDouble(P::OriginX, 10);
    print.SetDouble(P::OriginY, 20);
    const double picked[] = {1, 2, 11, 7};
    for (int i = 0; i < 4; ++i) print.SetDouble(P::PickedWindow + 8 * i, picked[i]);
    // A line across everything, far beyond every print area.
    auto* line = new TEV_LINE_ENTITY(&window_.Drawing());
    line->SetPointXY(0, -100, -100);
    line->SetPointXY(1, 100, 100);
    line->AssignHandle();
    line->ComputeExtents();
    window_.Drawing().AddEntity(line);
    // Extents short of the line, so the unclipped page shows it beyond them.
    DxfHeader& header = *window_.Drawing().Document()->header;
    header.extentsMin = {0, 0, 0};
    header.extentsMax = {20, 10, 0};
    view().SetDrawingWindow(&window_);
  }
  CTevPrintView& view() { return app_->PrintView(); }

  std::vector<Shape> Clips(const TevRecordingCanvas& canvas) {
    std::vector<Shape> clips;
    for (const Shape& s : canvas.Shapes())
      if (s.kind == ShapeKind::Clip || s.kind == ShapeKind::ResetClip) clips.push_back(s);
    return clips;
  }

  CTevGraphWindow window_;
};

}  // namespace

TEST_F(PrintViewTest, EachAreaKindPrintsItsAreaAtTheOriginClippedUnlessItIsTheExtents) {
  GeoBox visible = window_.Screen().VisibleRect();
  struct Case {
    int32_t kind;
    GeoBox area;
    bool clipped;
  } cases[] = {
      {TEV_PRINT_AREA_SCREEN, visible, true},
      {TEV_PRINT_AREA_EXTENTS, {0, 0, 20, 10}, false},
      {TEV_PRINT_AREA_LIMITS, {-4, -5, 26, 21}, true},
      {TEV_PRINT_AREA_WINDOW, {1, 2, 11, 7}, true},
  };
  int height = static_cast<int>(std::lround(297 * kPixelsPerMm));
  for (const Case& c : cases) {
    TevGS().Print().SetInt(P::PrintArea, c.kind);
    TevRecordingCanvas canvas;
    view().OnDraw(canvas, kA4At600);
    // 1:100 puts a metre on 10 mm of paper.
    TevRect expected{static_cast<int>(10 * kPixelsPerMm),
                     static_cast<int>(height - (20 + 10 * (c.area.y2 - c.area.y1)) * kPixelsPerMm),
                     static_cast<int>((10 + 10 * (c.area.x2 - c.area.x1)) * kPixelsPerMm),
                     static_cast<int>(height - 20 * kPixelsPerMm)};
    EXPECT_EQ(view().PrintRect(), expected) << c.kind;
    std::vector<Shape> clips = Clips(canvas);
    if (!c.clipped) {
      EXPECT_TRUE(clips.empty()) << c.kind;
      continue;
    }
    ASSERT_EQ(clips.size(), 2u) << c.kind;
    EXPECT_EQ(clips[0], (Shape{ShapeKind::Clip, expected.left, expected.top, expected.right, expected.bottom, 0}))
        << c.kind;
    EXPECT_EQ(clips[1].kind, ShapeKind::ResetClip) << c.kind;
  }
}

TEST_F(PrintViewTest, APageLeavesThePrinterResolutionAndThePaperAreaBehind) {
  TevGS().Print().SetInt(P::PrintArea, TEV_PRINT_AREA_WINDOW);
  TevRecordingCanvas canvas;
  view().OnDraw(canvas, kA4At600);
  EXPECT_FALSE(app_->printing);
  EXPECT_DOUBLE_EQ(app_->printerResolution, 600 * 0.03937007874015748);
  // left, bottom, right, top, paper width, paper height: a 10 by 5 window
  // at 1:100 from (10, 20) mm, its right edge cut to whole pixels and then
  // to whole mm (109.98), its top from whole pixels of a page whose height
  // was rounded up (70.009).
  std::array<int, 6> expected{10, 20, 109, 70, 210, 297};
  EXPECT_EQ(app_->MainFrame()->PageGeometry(), expected);
  EXPECT_FALSE(canvas.PenShapes().empty()) << "the line was drawn";
}

TEST_F(PrintViewTest, NothingIsDrawnWithoutADrawingWindow) {
  view().SetDrawingWindow(nullptr);
  TevRecordingCanvas canvas;
  view().OnDraw(canvas, kA4At600);
  EXPECT_TRUE(canvas.Shapes().empty());
  EXPECT_TRUE(canvas.PenShapes().empty());
  EXPECT_FALSE(app_->printing);
}

// The print to a file the preview offers goes beside the project's file,
// named after the window; a project never saved leaves it in the current
// folder, where the file commands leave the user.
TEST_F(PrintViewTest, APrintToAFileIsOfferedInTheProjectsFolder) {
  TevMemoryPrinterService printers;
  TevPrinterService* previous = TevSetPrinters(&printers);
  window_.SetTitle("Zemin Kat");
  const std::filesystem::path folder = dir_.Path() / "Projeler" / "Ev";
  const struct {
    const char* what;
    std::string projectPath;
    std::filesystem::path expected;
  } cases[] = {
      {"a saved project", (folder / "EV.nrv").string(), folder / "Zemin Kat.pdf"},
      {"a project never saved", "", std::filesystem::current_path() / "Zemin Kat.pdf"},
  };
  for (const auto& c : cases) {
    OpenProject().path = c.projectPath;
    view().DoPrintPreview(true);
    EXPECT_EQ(printers.lastPreviewFile, c.expected.string()) << c.what;
  }
  TevSetPrinters(previous);
}
