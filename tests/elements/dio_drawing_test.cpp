// The door or window in plan: the symbol lines and the label (leader,
// circle, identifier, width and height figures) on their layers and pens,
// the figures rounded and turned upright, the label's side, the formwork
// plan, grips, picking and the erase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "tests/elements/dio_fixture.h"

namespace {

// Keeps lines, circles and texts with the pen and layer they were drawn
// with, and the grips' polylines. A hundred pixels a metre.
class DioRecorder : public TevDrawingView {
 public:
  // Pen and layer are those last selected when the line arrived, which lets a test check the order
  // of selecting and drawing.
  struct Line {
    int pen, layer;
    GeoSegment2 segment;
  };
  struct Circle {
    int pen, layer;
    GeoPoint2 centre;
    double radius;
  };
  // Has no pen of its own, because a text brings its colour in the record.
  struct Text {
    int layer;
    TevTextRecord record;
    std::string text;
  };
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({pen_, layer_, {{x1, y1}, {x2, y2}}});
  }
  void DrawWorldCircle(double cx, double cy, double r) override { circles.push_back({pen_, layer_, {cx, cy}, r}); }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  void OutputText(const TevTextRecord& record) override { texts.push_back({layer_, record, record.text}); }
  // Screen y grows downwards, hence the minus: (1.5, 0.05) becomes (150, -5).
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = 100 * x, *sy = -100 * y; }
  // The array holds x and y in turn, so a polyline of n points takes 2 * n integers.
  void DrawScreenPolyline(const int* xy, int points) override { polylines.emplace_back(xy, xy + 2 * points); }
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  // Drops what was recorded but keeps the current pen and layer.
  void Clear() { lines.clear(), circles.clear(), texts.clear(), polylines.clear(); }
  bool Empty() const { return lines.empty() && circles.empty() && texts.empty() && polylines.empty(); }

  std::vector<Line> lines;
  std::vector<Circle> circles;
  std::vector<Text> texts;
  std::vector<std::vector<int>> polylines;

 private:
  // A shape drawn before any pen or layer was selected is recorded with -1.
  int pen_ = -1, layer_ = -1;
};

// The doors here get their end points and symbol lines set directly, without ComputePlacement, so
// the drawing is tested apart from the placing in a wall.
class DioDrawingTest : public DioFixture {
 protected:
  // A door 0.1 deep from (1, 0.05) to (2, 0.05) along a wall at angle 0,
  // with one symbol line, not in a wall (drawing needs none).
  TEV_DIO_ENTITY* Loose(double angle = 0) {
    auto* door = new TEV_DIO_ENTITY(&drawing_);
    door->AssignHandle();
    drawing_.AddEntity(door);
    door->thickness = 0.1;
    door->planAngle = angle;
    // The plan angle is in degrees and has to agree with the two end points: at 90 the second
    // point is (1, 1.05).
    double a = angle * GEO_DEG_TO_RAD;
    door->SetPointXY(0, 1, 0.05);
    door->SetPointXY(1, 1 + std::cos(a), 0.05 + std::sin(a));
    // These stay on y = 0.05 whatever the angle, so tests with a turned door should look only at
    // its label.
    door->symbolLines = {{{1, 0.05}, {2, 0.05}}};
    // Two different colours, so that a recorded pen tells symbol from label.
    door->color = 3, door->labelColor = 235;
    return door;
  }

  DioRecorder view_;
};

void ExpectAt(const GeoPoint2& got, double x, double y, const std::string& what) {
  EXPECT_NEAR(got.x, x, 1e-9) << what;
  EXPECT_NEAR(got.y, y, 1e-9) << what;
}

TEST_F(DioDrawingTest, SymbolLinesAndLabelGoOnTheirOwnLayersAndPens) {
  TEV_DIO_ENTITY* door = Loose();
  door->SetEntityId("P4");
  door->Draw(view_);
  // The tests rely on the drawing order: symbol lines before the leader, and the identifier before
  // the width and then the height.
  ASSERT_EQ(view_.lines.size(), 2u);
  EXPECT_EQ(view_.lines[0].pen, 3);
  EXPECT_EQ(view_.lines[0].layer, door->layer);
  EXPECT_EQ(view_.lines[1].pen, 235) << "the leader";
  EXPECT_EQ(view_.lines[1].layer, door->labelLineLayer);
  ASSERT_EQ(view_.circles.size(), 1u);
  EXPECT_EQ(view_.circles[0].layer, door->labelCircleLayer);
  ASSERT_EQ(view_.texts.size(), 3u);
  EXPECT_EQ(view_.texts[0].text, "P4");
  EXPECT_EQ(view_.texts[0].layer, door->labelCircleLayer);
  EXPECT_EQ(view_.texts[0].record.horizontalAlign, TEV_ALIGN_CENTRE) << "fitted into the circle";
  // Comes to 0.1125, smaller than the figures' 0.15.
  EXPECT_NEAR(view_.texts[0].record.height, 0.15 * 1.5 / 2, 1e-12);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(view_.texts[i].layer, door->labelLineLayer);
    EXPECT_EQ(view_.texts[i].record.color, 235);
    EXPECT_EQ(view_.texts[i].record.height, 0.15);
    EXPECT_EQ(view_.texts[i].record.offset, 0.05) << "the gap off the figures' line";
  }
  EXPECT_EQ(view_.texts[1].record.verticalAlign, TEV_ALIGN_BASELINE) << "width above the line";
  EXPECT_EQ(view_.texts[2].record.verticalAlign, TEV_ALIGN_TOP) << "height below it";
}

TEST_F(DioDrawingTest, FiguresAreCentimetresRoundedHalfAwayFromZero) {
  // In metres. The width 0.905 is 90.5 cm and goes up to 91, 0.9049 is 90.49 and goes down to 90,
  // and a negative width rounds away from zero to -91. A NaN or a number too large for a figure
  // reads 0.
  struct Case {
    double width, height;
    const char* widthText;
    const char* heightText;
  } cases[] = {
      {0.905, 2.1, "91", "210"},
      {0.9049, 1.0, "90", "100"},
      {1.5, 0.004, "150", "0"},
      {-0.905, 0.005, "-91", "1"},
      // Sizes no figure holds, as a damaged file may give them.
      {4.3e98, std::nan(""), "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.widthText);
    TEV_DIO_ENTITY* door = Loose();
    // The end points stay 1 apart, so the expected texts show that the figures come from these
    // fields and not from the drawn length.
    door->width = c.width, door->height = c.height;
    // Each pass adds another door but draws only its own, and clearing makes the text indices
    // start at 0 again.
    view_.Clear();
    door->Draw(view_);
    ASSERT_EQ(view_.texts.size(), 3u);
    EXPECT_EQ(view_.texts[1].text, c.widthText);
    EXPECT_EQ(view_.texts[2].text, c.heightText);
  }
}

TEST_F(DioDrawingTest, FiguresAndIdentifierReadUprightWhicheverWayTheLeaderPoints) {
  struct Case {
    // The leader's angle is the wall's plus 90, or minus 90 on the other side. A figure that would
    // read upside down is turned by 180 degrees and its alignment swapped, so it still runs off
    // the same way: a wall at -45 with the other side gives a leader at 225, text at 45 and right
    // alignment.
    double wallAngle;
    bool direction;
    double textAngle;
    int32_t align;
    double identifierAngle;  // across the leader, never upside down
  } cases[] = {
      {0, false, 90, TEV_ALIGN_LEFT, 0},         // leader up
      {0, true, 90, TEV_ALIGN_RIGHT, 0},         // leader down: read upwards, ending at the point
      {0.00001, false, 270.00001, TEV_ALIGN_RIGHT, 0.00001},
      {45, true, 315, TEV_ALIGN_LEFT, 45},
      {-45, true, 45, TEV_ALIGN_RIGHT, 315},     // leader at -135 degrees
      {90, false, 0, TEV_ALIGN_RIGHT, 90},       // leader to the left
      {90, true, 0, TEV_ALIGN_LEFT, 90},
      {180, true, 90, TEV_ALIGN_LEFT, 0},        // a wall drawn right to left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wall at " + std::to_string(c.wallAngle) + (c.direction ? ", other side" : ""));
    TEV_DIO_ENTITY* door = Loose(c.wallAngle);
    door->labelDirection = c.direction;
    view_.Clear();
    door->Draw(view_);
    ASSERT_EQ(view_.texts.size(), 3u);
    EXPECT_NEAR(view_.texts[0].record.angle, c.identifierAngle, 1e-9);
    // Width and height share angle and horizontal alignment, and differ only in lying above or
    // below their line.
    for (int i = 1; i < 3; ++i) {
      EXPECT_NEAR(view_.texts[i].record.angle, c.textAngle, 1e-9);
      EXPECT_EQ(view_.texts[i].record.horizontalAlign, c.align);
    }
  }
}

TEST_F(DioDrawingTest, TheUprightRangeEndsCarryTheirTolerance) {
  struct Case {
    // Each pair of neighbouring angles encloses one end of the range that is turned: 90.000009 is
    // still left as it is and 90.0000092 is turned, 270.0000271 is turned and 270.0000272 is not.
    // An angle of -90 counts as 270 and so comes out as 90.
    double leader, textAngle;
    int32_t align;
  } cases[] = {
      {90.000009, 90.000009, TEV_ALIGN_LEFT},
      {90.0000092, 270.0000092, TEV_ALIGN_RIGHT},
      {270.0000271, 90.0000271, TEV_ALIGN_RIGHT},
      {270.0000272, 270.0000272, TEV_ALIGN_LEFT},
      {-90, 90, TEV_ALIGN_RIGHT},
  };
  for (const Case& c : cases) {
    double angle;
    int32_t align;
    TEV_DIO_ENTITY::UprightFigures(c.leader, &angle, &align);
    // Much finer than the steps between the cases, so the small excess over 90 or 270 has to
    // survive the turning.
    EXPECT_NEAR(angle, c.textAngle, 1e-9) << c.leader;
    EXPECT_EQ(align, c.align) << c.leader;
  }
}

TEST_F(DioDrawingTest, TheLabelDirectionPutsTheLabelAcrossTheWallAtTheSameDistances) {
  struct Case {
    bool direction;
    // With the direction clear, the leader runs from 0.05 + 0.6 = 0.65 to 0.05 - 0.6 = -0.55, the
    // circle touches its end at -0.55 - 0.15 = -0.7, and the figures stand on the other side at
    // 0.05 + 0.05 + 0.15 = 0.25. Setting the direction mirrors all four about y = 0.05.
    double leaderFrom, leaderTo, circle, figures;  // y; everything at x = 1.5
  } cases[] = {
      // Centre (1.5, 0.05), depth 0.1, leaders 0.6, circle 0.3 across,
      // figures 0.15 off the opening's side.
      {false, 0.65, -0.55, -0.7, 0.25},
      {true, -0.55, 0.65, 0.8, -0.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction ? "LABELDIR set" : "LABELDIR clear");
    TEV_DIO_ENTITY* door = Loose();
    door->labelDirection = c.direction;
    view_.Clear();
    door->Draw(view_);
    ASSERT_EQ(view_.lines.size(), 2u);
    ExpectAt(view_.lines[1].segment.p1, 1.5, c.leaderFrom, "leader start");
    ExpectAt(view_.lines[1].segment.p2, 1.5, c.leaderTo, "leader end");
    ASSERT_EQ(view_.circles.size(), 1u);
    ExpectAt(view_.circles[0].centre, 1.5, c.circle, "circle");
    EXPECT_NEAR(view_.circles[0].radius, 0.15, 1e-12);
    ASSERT_EQ(view_.texts.size(), 3u);
    ExpectAt({view_.texts[1].record.x, view_.texts[1].record.y}, 1.5, c.figures, "figures");
  }
}

TEST_F(DioDrawingTest, WithoutALabelOrWithAZeroCircleNoTextsAreDrawn) {
  TEV_DIO_ENTITY* door = Loose();
  door->labelShown = false;
  door->Draw(view_);
  EXPECT_EQ(view_.lines.size(), 1u) << "the symbol only";
  EXPECT_TRUE(view_.circles.empty() && view_.texts.empty());

  // The radius governs the texts but not the leader, which is still drawn.
  door->labelShown = true, door->labelRadius = 0;
  view_.Clear();
  door->Draw(view_);
  EXPECT_EQ(view_.lines.size(), 2u) << "symbol and leader";
  EXPECT_TRUE(view_.texts.empty()) << "neither the identifier nor the figures";

  // Comparisons with NaN are false, so a plain test for zero or less would let it through.
  door->labelRadius = std::nan("");  // as a damaged file may give it
  view_.Clear();
  door->Draw(view_);
  EXPECT_TRUE(view_.texts.empty()) << "a circle of no size has no texts either";
}

TEST_F(DioDrawingTest, TheFeedbackHasLinesAndCircleButNoTexts) {
  TEV_DIO_ENTITY* door = Loose();
  // Drawn before Draw on the same door, so that leaving out the texts is shown not to stick.
  door->DrawGeometry(view_);
  EXPECT_EQ(view_.lines.size(), 2u);
  EXPECT_EQ(view_.circles.size(), 1u);
  EXPECT_TRUE(view_.texts.empty());
  view_.Clear();
  door->Draw(view_);
  EXPECT_EQ(view_.texts.size(), 3u) << "a normal drawing afterwards has its texts again";
}

TEST_F(DioDrawingTest, InTheFormworkPlanNothingIsDrawnAndNoGripsShow) {
  TEV_DIO_ENTITY* door = Loose();
  door->Select();
  ASSERT_TRUE(door->Selected());
  view_.Clear();
  door->DrawGrips(view_);
  // Counted first in the normal mode, so the empty result below comes from the formwork mode and
  // not from a door without grips.
  EXPECT_EQ(view_.polylines.size(), 8u) << "corners and middles of the opening's sides";
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  view_.Clear();
  door->Draw(view_);
  door->DrawGeometry(view_);
  door->DrawGrips(view_);
  // Erase has to stay silent as well, since nothing of the door was drawn in this plan.
  door->Erase(view_);
  EXPECT_TRUE(view_.Empty());
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
}

TEST_F(DioDrawingTest, EraseDrawsEverythingInTheBackgroundAndKeepsTheColours) {
  TEV_DIO_ENTITY* door = Loose();
  // A colour unlike the door's 3 and 235, so a line left in its own pen would show.
  view_.SetBackgroundColor(250);
  door->Erase(view_);
  // Without this the loops below would pass on an empty recording.
  ASSERT_FALSE(view_.lines.empty());
  for (const auto& line : view_.lines) EXPECT_EQ(line.pen, 250);
  for (const auto& text : view_.texts) EXPECT_EQ(text.record.color, 250);
  // Erasing must leave the door's own colours as they were, or the next Draw would come out in the
  // background colour.
  EXPECT_EQ(door->color, 3);
  EXPECT_EQ(door->labelColor, 235);
}

TEST_F(DioDrawingTest, PickingTakesTheWidenedOpeningOrTheNearestSymbolLine) {
  TEV_DIO_ENTITY* door = Loose();
  // Moved well off the opening's axis at y = 0.05, so each case tests either the opening or the
  // line.
  door->symbolLines = {{{1, 0.5}, {2, 0.5}}};
  struct Case {
    GeoPoint2 at;
    // Zero inside the widened opening, which reaches 0.7 * 0.1 = 0.07 to each side of the axis;
    // elsewhere the distance to the nearest symbol line. That line ends at x = 2, so (3.5, 0.5) is
    // 1.5 away although it lies on its extension.
    double distance;
    bool hit;
  } cases[] = {
      {{1.5, 0.05 + 0.069}, 0, true},     // within 0.7 of the depth off the axis
      {{1.5, 0.05 - 0.069}, 0, true},
      {{1.5, 0.6}, 0.1, true},            // the aperture off the symbol line
      {{1.5, 0.3}, 0.2, false},
      {{3.5, 0.5}, 1.5, false},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(door->DistanceTo(c.at), c.distance, 1e-9) << c.at.x << "," << c.at.y;
    EXPECT_EQ(door->HitTest(c.at, 0.1), c.hit) << c.at.x << "," << c.at.y;
  }
  // With no symbol line left, a point outside the opening has nothing to measure to.
  door->symbolLines.clear();
  EXPECT_EQ(door->DistanceTo({1.5, 0.3}), TEV_FAR_AWAY);
}

}  // namespace
