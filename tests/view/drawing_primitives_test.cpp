// The drawing primitives: point generators, plain and dashed arcs, circles
// and segments on the screen, the records a DXF output writes of them and
// the entities a transfer hands its line target.
#include <gtest/gtest.h>

#include <cmath>

#include "core/dxf_document.h"
#include "core/dxf_entities.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "model/layer_table.h"
#include "tests/core/dxf_capture.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "view/drawing_primitives.h"
#include "view/dxf_output.h"
#include "view/line_target.h"
#include "view/text_record.h"
#include "view/transfer_output.h"

namespace {

// Cut after 14 decimals, about 3e-15 below pi, so the quarter angles built from it are slightly
// off the true ones, and the exact comparisons in ArcPoints must hold all the same.
constexpr double kPi = 3.14159265358979;

// Puts a recording canvas behind the window, so a test can draw through the window's screen output
// and then examine the shapes that reached the canvas.
class PrimitivesTest : public ViewTest {
 protected:
  PrimitivesTest() {
    host_.canvas = &canvas_;
    Window().AttachHost(&host_);
  }
  // The members are destroyed before the ViewTest base, so the window has to let go of host_ here
  // or it would keep a pointer to a dead object.
  ~PrimitivesTest() override { Window().AttachHost(nullptr); }

  // A client of size x size pixels showing as many metres.
  void UseSquareClient(int size) {
    // Client, viewport and zoom get the same size, which makes one world unit one pixel: at 1000,
    // a radius of 400 is 400 pixels. The pixel limits tested below rely on this.
    host_.client = {0, 0, size, size};
    Window().Viewport().Resize(size, size);
    Window().Viewport().ZoomWindow(0, 0, size, size);
  }
  // Returns copies of the shapes of one kind, in the order they were drawn.
  std::vector<TevRecordingCanvas::PenShape> Drawn(TevRecordingCanvas::PenKind kind) const {
    std::vector<TevRecordingCanvas::PenShape> out;
    for (const auto& shape : canvas_.PenShapes())
      if (shape.kind == kind) out.push_back(shape);
    return out;
  }
  // Clears the canvas first, so counts cover this one drawing. The shapes remain after EndDraw for
  // the test to read. A drawing must stay between BeginDraw and EndDraw, which bracket the use of
  // the canvas.
  template <class Draw>
  void OnScreen(Draw draw) {
    canvas_.Clear();
    TevScreenOutput& screen = Window().Screen();
    screen.BeginDraw();
    screen.SelectPen(3);
    draw(screen);
    screen.EndDraw();
  }

  // Declared before host_, which points to it, and so destroyed after it.
  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
};

// Keeps what kind of entity arrived and with which attributes; the geometry is dropped.
struct Recorded {
  std::string kind;
  int layer, color;
  std::string lineType;
};

class RecordingTarget final : public TevLineTarget {
 public:
  void AddLine(int layer, int color, const std::string& type, const GeoPoint2&, const GeoPoint2&) override {
    items.push_back({"line", layer, color, type});
  }
  void AddArc(int layer, int color, const std::string& type, const GeoArc&) override {
    items.push_back({"arc", layer, color, type});
  }
  void AddCircle(int layer, int color, const std::string& type, const GeoPoint2&, double) override {
    items.push_back({"circle", layer, color, type});
  }
  // The text itself goes into kind, and the colour comes from the record, as no separate colour is
  // passed.
  void AddText(int layer, const TevTextRecord& record, const std::string& text) override {
    items.push_back({"text:" + text, layer, record.color, ""});
  }
  std::vector<Recorded> items;
};

void ExpectPoint(const GeoPoint2& p, double x, double y, const std::string& what) {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
}

}  // namespace

TEST(ArcPoints, QuadrantPointsAreExactAndArcsWrapThroughZero) {
  struct Case {
    double a0, a1;
    int n;
    std::vector<GeoPoint2> expected;
  };
  // Rows are start angle, end angle, point count and points, around (10, 5) with radius 2. In the
  // first the end lies below the start, so the arc runs on through 0: half a turn in two steps
  // gives 270, 0 and 90 degrees, hence (10, 3), (12, 5) and (10, 7).
  const Case cases[] = {
      {3 * kPi / 2, kPi / 2, 3, {{10, 3}, {12, 5}, {10, 7}}},  // through 0
      {0, kPi / 2, 2, {{12, 5}, {10, 7}}},
      {kPi / 2, 3 * kPi / 2, 3, {{10, 7}, {8, 5}, {10, 3}}},
      {0, 0, 1, {{10, 5}}},  // one point is the centre
      {2 * kPi + kPi / 2, 2 * kPi + kPi, 2, {{10, 7}, {8, 5}}},  // angles above 2 pi come down
  };
  for (const Case& c : cases) {
    std::vector<GeoPoint2> points = TevArcToPoints(10, 5, 2, c.a0, c.a1, c.n);
    ASSERT_EQ(points.size(), c.expected.size()) << c.a0;
    for (size_t i = 0; i < points.size(); ++i) {
      // Exact, not merely close: the quadrant points are set, not computed.
      EXPECT_EQ(points[i].x, c.expected[i].x) << c.a0 << " point " << i;
      EXPECT_EQ(points[i].y, c.expected[i].y) << c.a0 << " point " << i;
    }
  }
  // Four points a quarter turn apart, at 0, 90, 180 and 270 degrees. The start is not repeated, so
  // whoever draws the circle has to add the closing line.
  std::vector<GeoPoint2> circle = TevCircleToPoints(0, 0, 1, 4);
  ASSERT_EQ(circle.size(), 4u);
  ExpectPoint(circle[1], 0, 1, "a quarter on");
  ExpectPoint(circle[3], 0, -1, "no point repeats the first");
}

TEST_F(PrimitivesTest, PlainArcsAndCirclesTakeTheirFixedPointCounts) {
  UseSquareClient(1000);
  OnScreen([](TevScreenOutput& w) { w.DrawWorldArc({500, 500, 100, GEO_ARC_DEGREES, 0, 90}); });
  // 49 chords join 50 points, both ends included.
  EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Line).size(), 49u);

  struct Case {
    double radius;
    size_t lines, ellipses;
  };
  // At one pixel a unit, these two radii sit on either side of the switch from ellipse to chords.
  const Case cases[] = {
      {400, 0, 1},   // the canvas's own ellipse up to 400 pixels
      {401, 80, 0},  // beyond: 79 chords and the closing one
  };
  for (const Case& c : cases) {
    OnScreen([&](TevScreenOutput& w) { w.DrawWorldCircle(500, 500, c.radius); });
    EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Line).size(), c.lines) << c.radius;
    std::vector<TevRecordingCanvas::PenShape> ellipses = Drawn(TevRecordingCanvas::PenKind::Ellipse);
    ASSERT_EQ(ellipses.size(), c.ellipses) << c.radius;
    if (c.ellipses) {
      // The corners of the bounding box: 500 - 400 and 500 + 400. The centre is mid-screen, so
      // turning the y axis over changes nothing.
      EXPECT_EQ(ellipses[0].points[0], (TevPoint{100, 100}));
      EXPECT_EQ(ellipses[0].points[1], (TevPoint{900, 900}));
      EXPECT_TRUE(ellipses[0].brush.hollow) << "a circle is never filled";
    }
  }
}

TEST_F(PrimitivesTest, DegenerateArcsAndCirclesGoNowhere) {
  // Takes the common base class, so the same three calls run against the DXF, transfer and screen
  // outputs. They cover a radius near zero, a sweep near zero and a radius of exactly zero.
  auto degenerate = [](TevDrawingView& output) {
    output.DrawWorldArc({10, 10, 1e-8, GEO_ARC_DEGREES, 0, 90});
    output.DrawWorldArc({10, 10, 5, GEO_ARC_DEGREES, 45, 45 + 1e-9});
    output.DrawWorldCircle(10, 10, 0);
  };
  std::string dxf = CaptureDxf([&](std::FILE* out) {
    TevDxfOutput records(drawing_, out);
    degenerate(records);
  });
  RecordingTarget target;
  TevTransferOutput transfer(drawing_, target);
  degenerate(transfer);
  OnScreen(degenerate);
  EXPECT_EQ(dxf, "");
  EXPECT_TRUE(target.items.empty());
  EXPECT_TRUE(canvas_.PenShapes().empty());
}

TEST_F(PrimitivesTest, DashedSegmentsFitWholePatternsBetweenTheirEnds) {
  UseSquareClient(1000);
  Window().Viewport().ZoomWindow(0, 0, 10, 10);  // 100 pixels a metre
  const DxfLineType* dashed = TevFindLineType("DASHED");
  ASSERT_NE(dashed, nullptr);
  // The dash ranges below are worked out by hand from this length, so a changed pattern table
  // should stop the test here.
  ASSERT_NEAR(dashed->totalLength, 0.375, 1e-12);
  struct Case {
    double scale, length;
    // Measured from the start of the line. Two patterns give four dashes, because the closing half
    // dash of one and the opening half dash of the next meet but are drawn as separate lines: for
    // length 1 these are 2/6 to 3/6 and 3/6 to 4/6.
    std::vector<std::pair<double, double>> dashes;  // world x ranges drawn
  };
  // The pattern is half a dash, a gap, half a dash: 0.125 each at scale 1.
  const Case cases[] = {
      // Two patterns and 0.25 over: stretched by 1 / 0.75, ending with a whole pattern.
      {1, 1.0, {{0, 1.0 / 6}, {2.0 / 6, 3.0 / 6}, {3.0 / 6, 4.0 / 6}, {5.0 / 6, 1.0}}},
      // 0.3 over is under the split of half a unit: still stretched.
      {1, 1.05, {{0, 0.175}, {0.35, 0.525}, {0.525, 0.7}, {0.875, 1.05}}},
      // At scale 2 the pattern is 0.75: one and 0.65 over, so two compressed.
      {2, 1.4, {{0, 0.7 / 3}, {1.4 / 3, 0.7}, {0.7, 2.8 / 3}, {3.5 / 3, 1.4}}},
      // Shorter than one pattern: solid.
      {1, 0.3, {{0, 0.3}}},
  };
  for (const Case& c : cases) {
    // The header's scale multiplies the pattern: 0.375 at scale 1, 0.75 at scale 2. For length 1.4
    // two patterns of 0.7 fit, each third being 0.7 / 3.
    drawing_.Document()->header->scale = c.scale;
    OnScreen([&](TevScreenOutput& w) {
      w.SelectLineType(dashed);
      w.DrawEntityLine(1, 5, 1 + c.length, 5);
    });
    std::vector<TevRecordingCanvas::PenShape> lines = Drawn(TevRecordingCanvas::PenKind::Line);
    ASSERT_EQ(lines.size(), c.dashes.size()) << c.length;
    for (size_t i = 0; i < lines.size(); ++i) {
      // The line starts at x = 1, and a metre is 100 pixels, so a dash end at 1/6 belongs at
      // 116.67. One pixel of tolerance covers the rounding to whole pixels.
      EXPECT_NEAR(lines[i].points[0].x, 100 * (1 + c.dashes[i].first), 1) << c.length << " dash " << i;
      EXPECT_NEAR(lines[i].points[1].x, 100 * (1 + c.dashes[i].second), 1) << c.length << " dash " << i;
    }
  }
}

TEST_F(PrimitivesTest, DashedArcsLayTheirPatternAsSubArcsOrGoSolid) {
  UseSquareClient(1000);
  const DxfLineType* dashed = TevFindLineType("DASHED");
  ASSERT_NE(dashed, nullptr);
  OnScreen([&](TevScreenOutput& w) {
    w.SelectLineType(dashed);
    // Without a known line type the arc would be solid anyway, and the count of 49 would prove
    // nothing about its length.
    ASSERT_NE(drawing_.Document()->view->dash.lineTypeIndex, 0) << "the drawing knows DASHED";
    // 0.3 of arc: shorter than one pattern, one plain arc of 49 lines.
    w.DrawEntityArc({500, 500, 1, GEO_ARC_DEGREES, 0, 0.3 * 57.29577951308232});
  });
  // 0.3 radians, passed as about 17.19 degrees, at radius 1 is an arc 0.3 long, less than the
  // 0.375 of one pattern. It takes the same 49 lines as an undashed arc.
  EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Line).size(), 49u);

  OnScreen([&](TevScreenOutput& w) {
    w.SelectLineType(dashed);
    // A quarter circle of radius 2: length pi, 8 patterns and 0.14 over,
    // spread over the 24 elements; two sub-arcs (of 49 lines) drawn in each.
    w.DrawEntityArc({500, 500, 2, GEO_ARC_DEGREES, 0, 90});
    // Checked inside the bracket, straight after the arc: a mode left on would affect whatever is
    // drawn next.
    EXPECT_EQ(drawing_.Document()->view->dash.mode, 0) << "the pattern mode is put back";
  });
  // Eight patterns of three elements make 24; the gap in each is skipped, which leaves 16
  // sub-arcs.
  EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Line).size(), 16u * 49u);
}

// What a damaged file can bring to the screen: a place or an angle no
// pixel or turn holds, and a line so long its pattern would repeat
// without end. Each draws what fits, or nothing, and returns.
TEST(ArcPoints, AnglesFarAboveAFullTurnComeDownWithoutEnd) {
  // Near 1e20 neighbouring doubles lie thousands apart, so taking 2 pi off leaves the value
  // unchanged and a loop doing so would never end.
  for (double a0 : {1e20, 1e300}) {
    std::vector<GeoPoint2> points = TevArcToPoints(0, 0, 1, a0, a0, 3);
    ASSERT_EQ(points.size(), 3u) << a0;
    // Only the distance from the centre is checked, as an angle this large no longer fixes a
    // direction worth comparing.
    for (const GeoPoint2& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-9) << a0;
  }
}

TEST_F(PrimitivesTest, ACircleFarOffTheScreenDrawsNothing) {
  UseSquareClient(1000);
  // None of these centres can become a pixel: converting a double beyond the range of int is
  // undefined, and NaN compares false with any bound.
  for (double cx : {1e12, -1e300, std::nan("")}) {
    OnScreen([&](TevScreenOutput& w) { w.DrawWorldCircle(cx, 500, 10); });
    EXPECT_TRUE(canvas_.PenShapes().empty()) << cx;
  }
  // The same radius in the middle of the view does draw, so the empty canvas above comes from the
  // centre and not from the setup.
  OnScreen([](TevScreenOutput& w) { w.DrawWorldCircle(500, 500, 10); });
  EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Ellipse).size(), 1u) << "one on the screen";
}

TEST_F(PrimitivesTest, APatternThatWouldRepeatBeyondCountGoesSolid) {
  UseSquareClient(1000);
  const DxfLineType* dashed = TevFindLineType("DASHED");
  ASSERT_NE(dashed, nullptr);
  // 0.375 a pattern: 1e11 metres would take over 2e11 patterns.
  OnScreen([&](TevScreenOutput& w) {
    w.SelectLineType(dashed);
    w.DrawEntityLine(0, 500, 1e11, 500);
  });
  EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Line).size(), 1u) << "one solid line";
  // Half a circle whose top touches the middle of the screen: some 120,000
  // patterns.
  const GeoArc half{500, 500 - 14324, 14324, GEO_ARC_DEGREES, 0, 180};
  // The undashed arc supplies the count to compare with. The dashed version would need 45,000 /
  // 0.375 = 120,000 patterns, each with sub-arcs of its own.
  OnScreen([&](TevScreenOutput& w) { w.DrawWorldArc(half); });
  const size_t solid = Drawn(TevRecordingCanvas::PenKind::Line).size();
  // Two empty drawings would also match, so the arc must have left something on the screen.
  ASSERT_GT(solid, 0u);
  OnScreen([&](TevScreenOutput& w) {
    w.SelectLineType(dashed);
    w.DrawEntityArc(half);
  });
  EXPECT_EQ(Drawn(TevRecordingCanvas::PenKind::Line).size(), solid) << "the arc drawn solid";
}

TEST_F(PrimitivesTest, AFaceDrawsOnlyItsVisibleEdgesInPlan) {
  // The last value is a set of bits for hidden edges: 5 is 1 + 4, which hides p0-p1 and p2-p3 and
  // leaves p1-p2 and p3-p0. The height of 3 has no effect in plan.
  TevFace3D face{{{10, 10, 3}, {20, 10, 3}, {20, 20, 3}, {10, 20, 3}}, 5};
  OnScreen([&](TevScreenOutput& w) { w.Draw3DFace(face, 1, 2); });
  std::vector<TevRecordingCanvas::PenShape> lines = Drawn(TevRecordingCanvas::PenKind::Line);
  ASSERT_EQ(lines.size(), 2u) << "bits 1 and 4 hide the first and third edges";
  // Edge p1-p2 moved by (1, 2): world (21, 12)-(21, 22), y downwards on screen.
  EXPECT_EQ(lines[0].points[0], (TevPoint{21, 38}));
  // The client is 50 pixels high and y is turned over, so world y 12 lands at 50 - 12 = 38 and 22
  // at 28.
  EXPECT_EQ(lines[0].points[1], (TevPoint{21, 28}));
  EXPECT_EQ(lines[1].points[0], (TevPoint{11, 28})) << "p3-p0 last";
}

TEST_F(PrimitivesTest, ASwitchedOffLayerHidesFromTheScreenButNotFromDxf) {
  int layer = drawing_.Layers().FindByName("0");
  ASSERT_GE(layer, 0);
  drawing_.Layers().SetOn(layer, false);
  OnScreen([&](TevScreenOutput& w) {
    // Both shapes lie within the 100 x 50 client, so only the layer can keep them off the canvas.
    w.SelectLayer(layer);
    w.DrawEntityLine(1, 1, 20, 20);
    w.DrawWorldCircle(50, 25, 5);
  });
  EXPECT_TRUE(canvas_.PenShapes().empty());
  // The layer's switch affects what is shown, not what is written: the line must still be in the
  // output.
  std::string dxf = CaptureDxf([&](std::FILE* out) {
    TevDxfOutput records(drawing_, out);
    records.SelectLayer(layer);
    records.DrawEntityLine(1, 1, 20, 20);
  });
  EXPECT_NE(dxf.find("LINE"), std::string::npos);
}

TEST_F(PrimitivesTest, DxfRecordsCarryTheirLineTypeLessTheOrigin) {
  const DxfLineType* dashed = TevFindLineType("DASHED");
  ASSERT_NE(dashed, nullptr);
  // Builds a new output for each record, so no pen, layer or line type carries over. The origin
  // (10, 20) is subtracted from the coordinates: a centre at (11, 22) is written as (1, 2), and a
  // line from (10, 20) to (12, 25) as (0, 0) to (2, 5).
  auto capture = [&](const DxfLineType* type, auto draw) {
    return CaptureDxf([&](std::FILE* out) {
      TevDxfOutput records(drawing_, out, {10, 20});
      records.SelectPen(3);
      // No layer of the drawing is chosen; the expected records show that this is written as layer
      // "0".
      records.SelectLayer(-1);
      records.SelectLineType(type);
      draw(records);
    });
  };
  // The expected text comes from the record writers called directly with the shifted coordinates,
  // so the test covers the choice of values and not the text format.
  struct Case {
    std::string what, written, expected;
  };
  // The DrawWorld calls write CONTINUOUS even with DASHED selected; the DrawEntity calls below
  // carry the selected line type.
  auto arc = [](TevDxfOutput& w) { w.DrawWorldArc({11, 22, 3, GEO_ARC_DEGREES, 10, 80}); };
  auto circle = [](TevDxfOutput& w) { w.DrawWorldCircle(11, 22, 3); };
  auto dashedArc = [](TevDxfOutput& w) { w.DrawEntityArc({11, 22, 3, GEO_ARC_DEGREES, 10, 80}); };
  auto dashedCircle = [](TevDxfOutput& w) { w.DrawEntityCircle(11, 22, 3); };
  auto segment = [](TevDxfOutput& w) { w.DrawEntityLine(10, 20, 12, 25); };
  // A new output has had no line type yet for the first: a record without
  // one, not one with an empty name.
  const Case cases[] = {
      {"no line type set", capture(nullptr, segment),
       CaptureDxf([](std::FILE* o) { TevDxfWriteLine(o, "0", 3, nullptr, {0, 0}, {2, 5}); })},
      {"plain arc", capture(dashed, arc),
       CaptureDxf([](std::FILE* o) { TevDxfWriteArc(o, "0", 3, "CONTINUOUS", {1, 2}, 3, 10, 80); })},
      {"plain circle", capture(dashed, circle),
       CaptureDxf([](std::FILE* o) { TevDxfWriteCircle(o, "0", 3, "CONTINUOUS", {1, 2}, 3); })},
      {"dashed arc", capture(dashed, dashedArc),
       CaptureDxf([](std::FILE* o) { TevDxfWriteArc(o, "0", 3, "DASHED", {1, 2}, 3, 10, 80); })},
      {"dashed circle", capture(dashed, dashedCircle),
       CaptureDxf([](std::FILE* o) { TevDxfWriteCircle(o, "0", 3, "DASHED", {1, 2}, 3); })},
      {"dashed segment", capture(dashed, segment),
       CaptureDxf([](std::FILE* o) { TevDxfWriteLine(o, "0", 3, "DASHED", {0, 0}, {2, 5}); })},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.what;
  // Group 6 holds the line type name in DXF, its code right-aligned in three columns.
  EXPECT_EQ(cases[0].written.find("\n  6\n"), std::string::npos) << "no group 6 without a line type";
}

TEST_F(PrimitivesTest, ATransferGivesItsTargetEntitiesInsteadOfDrawing) {
  const DxfLineType* dashed = TevFindLineType("DASHED");
  RecordingTarget target;
  TevTransferOutput transfer(drawing_, target);
  transfer.Follow(Window().Screen());
  transfer.SelectPen(3);
  transfer.SelectLineType(dashed);
  transfer.SelectLayer(-1);
  transfer.DrawWorldArc({1, 1, 1, GEO_ARC_DEGREES, 0, 90});
  transfer.DrawEntityCircle(1, 1, 1);
  transfer.DrawEntityLine(0, 0, 1, 1);
  // No edge is hidden here, so the face adds four lines to the arc, the circle and the segment:
  // seven items in all.
  transfer.Draw3DFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0}, 0, 0);
  ASSERT_EQ(target.items.size(), 7u);
  EXPECT_EQ(target.items[0].kind, "arc");
  EXPECT_EQ(target.items[0].lineType, "CONTINUOUS");
  EXPECT_EQ(target.items[1].kind, "circle");
  EXPECT_EQ(target.items[1].lineType, "DASHED");
  EXPECT_EQ(target.items[2].lineType, "DASHED");
  EXPECT_EQ(target.items[3].kind, "line") << "a face's edges arrive as lines";
  EXPECT_EQ(target.items[3].color, 3);
  // The window's recording canvas is attached all the while, so anything the transfer drew on the
  // screen would show up here.
  EXPECT_TRUE(canvas_.PenShapes().empty());
}

TEST(ArcOnPlainCanvas, MirrorsTheArcForTheDownwardAxis) {
  TevRecordingCanvas canvas;
  // The y axis of the canvas points down, so without mirroring, 90 degrees would come out at (50,
  // 60) instead of (50, 40).
  TevDrawArcOnDC(canvas, 50, 50, 10, 0, 90);
  ASSERT_EQ(canvas.PenShapes().size(), 1u);
  const std::vector<TevPoint>& points = canvas.PenShapes()[0].points;
  // The arc is one shape of 40 points, unlike the separate lines of the screen output.
  ASSERT_EQ(points.size(), 40u);
  EXPECT_EQ(points.front(), (TevPoint{50, 40})) << "from the end, 90 degrees: up on the canvas";
  EXPECT_EQ(points.back(), (TevPoint{60, 50}));
  TevDrawArcOnDC(canvas, 50, 50, 0, 0, 90);
  // The count is still the 1 from the first call, as the canvas was not cleared in between.
  EXPECT_EQ(canvas.PenShapes().size(), 1u) << "no radius, nothing";
}
