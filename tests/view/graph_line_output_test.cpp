// Where world lines go: LINE records of a DXF output, lines of another
// drawing through a transfer, pixels of the screen; the pixel segments,
// turned lines and the dash pattern of a line type.
#include <gtest/gtest.h>

#include <cmath>

#include "core/dxf_document.h"
#include "core/dxf_entities.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "tests/core/dxf_capture.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "view/drawing_primitives.h"
#include "view/dxf_output.h"
#include "view/line_target.h"
#include "view/transfer_output.h"

namespace {

class GraphLineOutputTest : public ViewTest {
 protected:
  GraphLineOutputTest() {
    // The host hands the window this recording canvas, so what the screen draws can be counted,
    // and a line sent to another output shows by its absence here.
    host_.canvas = &canvas_;
    Window().AttachHost(&host_);
  }
  // The window comes from the base fixture and outlives the host and the canvas, which are members
  // here, so it is detached before they are destroyed.
  ~GraphLineOutputTest() override { Window().AttachHost(nullptr); }

  // Counts whatever was drawn with a pen, not just lines, so a result of 0 means that no pen shape
  // reached the screen.
  int ScreenLines() const { return static_cast<int>(canvas_.PenShapes().size()); }
  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
};

struct TargetLine {
  int layer, color;
  std::string lineType;
  GeoPoint2 p1, p2;
};

class LineOutputTarget final : public TevLineTarget {
 public:
  void AddLine(int layer, int colorIndex, const std::string& lineType, const GeoPoint2& p1,
               const GeoPoint2& p2) override {
    lines.push_back({layer, colorIndex, lineType, p1, p2});
  }
  // Arcs, circles and texts are dropped; the tests here look at lines alone.
  void AddArc(int, int, const std::string&, const GeoArc&) override {}
  void AddCircle(int, int, const std::string&, const GeoPoint2&, double) override {}
  void AddText(int, const TevTextRecord&, const std::string&) override {}
  std::vector<TargetLine> lines;
};

}  // namespace

TEST_F(GraphLineOutputTest, ADxfOutputTakesTheLinesLessItsOrigin) {
  std::string written = CaptureDxf([&](std::FILE* out) {
    // The origin (10, 5) is taken off both ends: (10, 5) to (20, 5) is written as (0, 0) to (10,
    // 0).
    TevDxfOutput dxf(drawing_, out, {10, 5});
    dxf.SelectPen(3);
    dxf.DrawWorldLine(10, 5, 20, 5);
    dxf.DrawWorldLine(30, 30, 30 + 1e-8, 30);  // no length: no record
  });
  // The expected text comes from the same record writer, so the comparison covers the whole
  // output, and an extra record for the line of no length would fail it.
  std::string expected = CaptureDxf([](std::FILE* out) {
    TevDxfWriteLine(out, "0", 3, "CONTINUOUS", {0, 0}, {10, 0});
  });
  EXPECT_EQ(written, expected);
  EXPECT_EQ(ScreenLines(), 0) << "nothing reaches the screen";
}

TEST_F(GraphLineOutputTest, ATransferTakesEachLineWithLayerAndColour) {
  TevScreenOutput& w = Window().Screen();
  LineOutputTarget target;
  TevTransferOutput transfer(drawing_, target);
  // Follow comes before the selections, so that the pen and layer chosen next are the transfer's
  // own.
  transfer.Follow(w);
  transfer.SelectPen(6);
  transfer.SelectLayer(-1);
  transfer.DrawWorldLine(1, 2, 3, 4);
  // A line whose ends coincide is not passed on, which leaves one line in the target.
  transfer.DrawWorldLine(5, 5, 5, 5);
  ASSERT_EQ(target.lines.size(), 1u);
  EXPECT_EQ(target.lines[0].layer, -1);
  EXPECT_EQ(target.lines[0].color, 6);
  EXPECT_EQ(target.lines[0].lineType, "CONTINUOUS");
  EXPECT_EQ(target.lines[0].p2.x, 3);
  EXPECT_EQ(target.lines[0].p2.y, 4);
  EXPECT_EQ(ScreenLines(), 0);

  // Drawn after the transfer and inside a bracket of its own, to show that following the screen
  // has not diverted its lines.
  w.BeginDraw();
  w.DrawWorldLine(1, 2, 3, 4);
  w.EndDraw();
  EXPECT_EQ(ScreenLines(), 1) << "the screen draws its own lines all the while";
}

TEST_F(GraphLineOutputTest, ARotatedLineTurnsAboutItsOrigin) {
  LineOutputTarget target;
  TevTransferOutput transfer(drawing_, target);
  // The points are offsets from the origin (10, 10): (0, 0) stays on it, and (5, 0) turned a
  // quarter counterclockwise becomes (0, 5), which ends at (10, 15). The cosine of 90 degrees is
  // not exactly 0 in floating point, hence the tolerance.
  TevDrawRotatedLine(transfer, 10, 10, 90, {0, 0}, {5, 0});  // degrees
  ASSERT_EQ(target.lines.size(), 1u);
  EXPECT_NEAR(target.lines[0].p1.x, 10, 1e-9);
  EXPECT_NEAR(target.lines[0].p2.x, 10, 1e-9);
  EXPECT_NEAR(target.lines[0].p2.y, 15, 1e-9);
}

TEST_F(GraphLineOutputTest, APixelSegmentDrawsOrOnlyMoves) {
  struct Case {
    double x1, y1, x2, y2;
    bool draw;
    int lines;
    TevPoint at;
  };
  const Case cases[] = {
      {1, 1, 20.7, 10.2, true, 1, {20, 10}},    // truncated, not rounded
      {1, 1, 30, 12, false, 0, {30, 12}},       // a move only
      {-50, -50, -10, -20, true, 0, {0, 0}},    // wholly outside: nothing, not even a move
  };
  for (const Case& c : cases) {
    // A new recording for each case, or the lines of earlier cases would be counted again.
    canvas_ = TevRecordingCanvas();
    TevScreenOutput& w = Window().Screen();
    w.BeginDraw();
    // A move without drawing puts the pen at a known (0, 0); the case wholly outside must find it
    // still there.
    w.DrawPixelSegment(0, 0, 0, 0, false);
    w.DrawPixelSegment(c.x1, c.y1, c.x2, c.y2, c.draw);
    EXPECT_EQ(w.PenPosition(), c.at) << c.x2;
    w.EndDraw();
    EXPECT_EQ(ScreenLines(), c.lines) << c.x2;
  }
}

TEST_F(GraphLineOutputTest, ALineTypeLaysItsFirstDashHalfAtEachEnd) {
  DxfLineType dashed;
  dashed.name = "DASHDOT";
  // A positive element is a dash, a negative one a gap and 0 a dot. The first dash of 0.5 is split
  // into 0.25 at the start and 0.25 at the end, so four elements give five entries, and their
  // lengths still add up to 1.0.
  dashed.elements = {0.5, -0.25, 0, -0.25};
  dashed.totalLength = 1.0;
  TevScreenOutput& w = Window().Screen();
  w.SelectLineType(&dashed);
  // A reference into the drawing's view, so it shows the pattern of the later selection below as
  // well.
  const ViewDashPattern& p = drawing_.Document()->view->dash;
  EXPECT_EQ(p.length, 1.0);
  ASSERT_EQ(p.count, 5);
  const ViewDash expected[] = {{0.25, true}, {0.25, false}, {0, true}, {0.25, false}, {0.25, true}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p.dashes[static_cast<size_t>(i)].length, expected[i].length) << i;
    EXPECT_EQ(p.dashes[static_cast<size_t>(i)].penDown, expected[i].penDown) << i;
  }
  // The output returns the very address it was given: it refers to the caller's line type and
  // holds no copy.
  EXPECT_EQ(w.LineType(), &dashed);

  DxfLineType lengthy;
  lengthy.name = "LONG";
  // Twenty elements are more than the pattern can hold, so the count stops at the limit.
  lengthy.elements.assign(20, 0.1);
  w.SelectLineType(&lengthy);
  EXPECT_EQ(p.count, VIEW_MAX_DASHES) << "twelve dashes and the closing half";
}

TEST_F(GraphLineOutputTest, TheCursorGoesToTheWorldPointsPixel) {
  TevScreenOutput& w = Window().Screen();
  w.MoveCursorTo({20, 10});
  EXPECT_EQ(host_.cursor, (TevPoint{20, 40})) << "one metre a pixel, y downwards";
  // This x is far too large for an integer pixel, so no cursor position is set and the host keeps
  // the one from the call before.
  w.MoveCursorTo({1e300, 0});
  EXPECT_EQ(host_.cursor, (TevPoint{20, 40})) << "a point with no pixel leaves it";
}

// The drawing's dash pattern is what its outputs selected last. A DXF
// export that follows the screen and selects another type leaves the
// screen knowing it: the screen's next selection of its old type lays that
// type's dashes again instead of keeping the export's.
TEST_F(GraphLineOutputTest, AnOutputFollowingTheScreenSharesItsLineType) {
  const DxfLineType* dashed = TevFindLineType("DASHED");
  const DxfLineType* border = TevFindLineType("BORDER");
  // The checks below tell the two types apart by length alone, so equal lengths would prove
  // nothing.
  ASSERT_NE(dashed->totalLength, border->totalLength);
  TevScreenOutput& screen = Window().Screen();
  const ViewDashPattern& p = drawing_.Document()->view->dash;
  screen.SelectLineType(dashed);
  CaptureDxf([&](std::FILE* out) {
    TevDxfOutput dxf(drawing_, out);
    dxf.Follow(screen);
    EXPECT_EQ(dxf.LineType(), dashed) << "it starts in the screen's type";
    dxf.SelectLineType(border);
  });
  // The export's pattern stays in the drawing after the export has ended; nothing puts the
  // screen's back by itself.
  EXPECT_EQ(p.length, border->totalLength);
  screen.SelectLineType(dashed);
  EXPECT_EQ(p.length, dashed->totalLength);
  EXPECT_EQ(screen.LineType(), dashed);
}
