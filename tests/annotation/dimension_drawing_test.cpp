// What a dimension draws: value texts by unit and decimals, texts moved out
// of gaps on a measured wall, each tick style, each extension-line mode,
// the stacked rows with their outer extension lines, and nothing in the
// formwork plan.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/dimension_entity.h"
#include "core/segment_clip.h"
#include "tests/annotation/dimension_fixture.h"
#include "tests/annotation/text_test_support.h"
#include "view/text_record.h"

namespace {

class DimensionDrawingTest : public DimensionFixture {
 protected:
  // A free dimension along y = 0 over the points, its texts laid out.
  TEV_DIMENSION_ENTITY* Free(std::vector<GeoPoint2> points) {
    auto* d = new TEV_DIMENSION_ENTITY(&drawing_, TEV_TYPE_FREE_DIMENSION);
    d->AssignHandle();
    d->detail = std::move(points);
    d->tickColor = 77;  // told apart from the line colour
    d->SetPointXY(0, 0, 0);
    d->SetPointXY(1, 10, 0);
    d->NormalizeDirection();
    drawing_.AddEntity(d);
    d->GetRowLine(TEV_DIM_ROW_DETAIL);
    d->UpdateFromRelated();
    view_.Clear();
    return d;
  }
  static double Length(const GeoSegment2& s) { return GeoDistance2(s.p1, s.p2); }
};

TEST_F(DimensionDrawingTest, ValueTextsFollowTheUnitAndTheThreshold) {
  struct Case {
    double gap;
    int centimetres;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {2.5, 0, 2, "2.50"},   {2.5, 1, 2, "250"},   {0.125, 1, 2, "12.5"}, {0.004, 0, 2, ""},
      {0.004, 1, 2, "0.4"},  {0.01, 0, 2, ""},     {0.0101, 0, 2, "0.01"}, {3.14159, 0, 0, "3"},
      {0.00005, 1, 2, ""},   {1.005, 1, 3, "100.5"}, {-2.5, 0, 1, "-2.5"}, {2.5, 0, -4, "2"},
  };
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
  for (const Case& c : cases) {
    d.centimetres = static_cast<uint8_t>(c.centimetres);
    d.decimals = c.decimals;
    EXPECT_EQ(d.ValueText(c.gap), c.text) << c.gap << (c.centimetres ? " cm, " : " m, ") << c.decimals;
  }
}

// The desktop runs in the user's locale; a Turkish one writes decimals with
// a comma, which the values must not take up.
TEST_F(DimensionDrawingTest, ValueTextsKeepTheDecimalPointInATurkishLocale) {
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  std::string restore = saved ? saved : "C";
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "no Turkish locale";
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d.decimals = 2;
  d.centimetres = 1;
  EXPECT_EQ(d.ValueText(0.125), "12.5") << "trimmed";
  d.centimetres = 0;
  EXPECT_EQ(d.ValueText(2.5), "2.50");
  std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST_F(DimensionDrawingTest, EachGapWithAValueGetsATextAlongTheLine) {
  TEV_DIMENSION_ENTITY* d = Free({{0, -1}, {2.5, -1}, {2.504, -1}, {5, -1}});
  d->centimetres = 0;
  d->Draw(view_);
  EXPECT_EQ(view_.strings, (std::vector<std::string>{"2.50", "2.50"})) << "the 0.004 gap shows nothing in metres";
  for (const TevTextRecord& t : view_.texts) {
    EXPECT_EQ(t.angle, 0);
    EXPECT_EQ(t.color, d->textColor);
    EXPECT_EQ(t.height, d->textHeight);
  }
  // Centred in its gap, a text gap above the line.
  const GeoPoint2& first = d->Anchors(0)[0];
  double width = TevTextWidth(d->font, d->textHeight, "2.50", 0, -1);
  EXPECT_NEAR(first.x, 1.25 - width / 2, 1e-9);
  EXPECT_NEAR(first.y, d->Y[0] + d->textGap, 1e-9);
}

// Texts are measured once per gap and look: every change of what a text
// measures lays it out anew, the same gap in the same look does not change.
TEST_F(DimensionDrawingTest, ATextIsMeasuredAgainWhenItsValueOrLookChanges) {
  auto fonts = std::make_unique<HalfEmFonts>();
  TEV_DIMENSION_ENTITY* d = Free({{0, -1}, {2.5, -1}});
  d->textHeight = 0.2;
  auto centredAt = [&](double gapEnd, const char* text) {
    d->BuildRows();
    double width = TevTextWidth(d->font, d->textHeight, text, 0, -1);
    return std::fabs(d->Anchors(0)[0].x - (gapEnd - width) / 2) < 1e-9;
  };
  EXPECT_TRUE(centredAt(2.5, "250"));
  EXPECT_TRUE(centredAt(2.5, "250")) << "laid out again unchanged";
  d->centimetres = 0;
  EXPECT_TRUE(centredAt(2.5, "2.50"));
  d->decimals = 1;
  EXPECT_TRUE(centredAt(2.5, "2.5"));
  d->textHeight = 0.4;
  EXPECT_TRUE(centredAt(2.5, "2.5")) << "taller";
  d->detail[1].x = 12.5;
  EXPECT_TRUE(centredAt(12.5, "12.5"));
  fonts.reset();
  EXPECT_TRUE(centredAt(12.5, "")) << "no fonts: nothing measures";
  EXPECT_EQ(TevTextWidth(d->font, d->textHeight, "12.5", 0, -1), 0);
}

TEST_F(DimensionDrawingTest, TheTextOfAGapOnAWallIsMovedOutOfIt) {
  Settings().SetInt(TevDimensionSettings::TextPosition, 1);
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0);
  TEV_WALL_ENTITY* b = Wall(0, 3, 4, 3);
  Join();
  // Vertical: the gaps are wall, room, wall.
  TEV_DIMENSION_ENTITY* v = Dimension(TEV_TYPE_INNER_DIMENSION, {1, -1}, {1, 4}, {a, b});
  ASSERT_EQ(v->detail.size(), 4u);
  const std::vector<GeoPoint2>& anchors = v->Anchors(0);
  ASSERT_EQ(anchors.size(), 3u);
  double w = TevTextWidth(v->font, v->textHeight, "20", 90, -1);
  // Along the line (upwards) the first wall's text ends the displaced
  // distance before its gap; the last follows the row's end.
  EXPECT_NEAR(anchors[0].y, -0.1 - (v->displacedDistance + w), 1e-9);
  EXPECT_NEAR(anchors[2].y, 3.1 + v->displacedDistance, 1e-9);
  double roomWidth = TevTextWidth(v->font, v->textHeight, "280", 90, -1);
  EXPECT_NEAR(anchors[1].y, 1.5 - roomWidth / 2, 1e-9) << "the room's text stays centred";
  EXPECT_NEAR(anchors[1].x, 1 - v->textGap, 1e-9) << "above a line pointing up is to its left";
}

TEST_F(DimensionDrawingTest, EachTickStyleHasItsShape) {
  struct Case {
    int style;
    size_t circles;
    size_t strokes;
  };
  // A tick of 0.2 is two pixels across in the recording view: the dot is
  // one ring of one pixel.
  const Case cases[] = {{29014, 1, 2}, {29015, 1, 0}, {29016, 1, 0}, {29017, 0, 1}, {12345, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    TEV_DIMENSION_ENTITY* d = Free({{0, -1}, {3, -1}});
    d->tickStyle = c.style;
    d->tickSize = 0.2;
    d->extensionMode = 0;
    d->Draw(view_);
    std::vector<DimensionRecordingView::Line> ticks;
    for (const auto& l : view_.lines)
      if (l.pen == d->tickColor) ticks.push_back(l);
    EXPECT_EQ(view_.circles.size(), 2 * c.circles);
    EXPECT_EQ(ticks.size(), 2 * c.strokes);
    for (const auto& t : ticks) EXPECT_NEAR(Length(t.s), 0.2, 1e-12);
    if (c.style == 29017) {
      EXPECT_NEAR(ticks[0].s.p2.x - ticks[0].s.p1.x, ticks[0].s.p2.y - ticks[0].s.p1.y, 1e-12) << "at 45 degrees";
    }
    if (c.circles > 0) {
      EXPECT_NEAR(view_.circles[0].radius, 0.1, 1e-12) << "half the size; for the dot one pixel of the view";
    }
  }
}

TEST_F(DimensionDrawingTest, EachExtensionLineModeReachesAsFarAsItSays) {
  struct Case {
    int mode;
    double pointY;
    std::vector<double> lengths;  // of the two extension lines
  };
  // Points 1.0 and pointY below the line; overshoot 0.2, gap 0.25, tick 0.075.
  const Case cases[] = {
      {0, 0.2, {}},
      {1, 0.2, {0.075, 0.075}},
      {2, 0.2, {0.45, 0.45}},
      {3, 0.2, {0.95}},
      {3, 0.25, {0.95}},
      {3, 0.5, {0.95, 0.45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.pointY));
    TEV_DIMENSION_ENTITY* d = Free({{0, -1}, {3, -c.pointY}});
    d->extensionMode = c.mode;
    d->overshoot = 0.2;
    d->extensionGap = 0.25;
    d->tickSize = 0.075;
    d->Draw(view_);
    std::vector<double> lengths;
    for (const auto& l : view_.lines)
      if (l.pen == d->color && std::fabs(l.s.p1.x - l.s.p2.x) < 1e-12) lengths.push_back(Length(l.s));
    ASSERT_EQ(lengths.size(), c.lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], c.lengths[i], 1e-9) << i;
  }
}

TEST_F(DimensionDrawingTest, AnOutsideDimensionWithDetailAndTotalRowsStacksThemAndJoinsTheirEnds) {
  TevByteView s = Settings();
  s.SetByte(TevDimensionSettings::OffsetPlacement, 0);
  s.SetByte(TevDimensionSettings::DetailRow, 1);
  s.SetByte(TevDimensionSettings::AxisRow, 0);
  s.SetByte(TevDimensionSettings::WallTotalRow, 0);
  s.SetByte(TevDimensionSettings::TotalRow, 1);
  s.SetInt(TevDimensionSettings::ExtensionMode, 0);
  s.SetInt(TevDimensionSettings::TickColor, 77);
  TEV_WALL_ENTITY* a = Wall(0, 0, 2, 0);
  TEV_WALL_ENTITY* b = Wall(2, 0, 5, 0);
  TEV_WALL_ENTITY* c = Wall(5, 0, 5, 3);
  Join();
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_OUTER_DIMENSION, {0, -2}, {5, -2}, {a, b, c});
  ASSERT_EQ(d->textSide, -1) << "the walls lie above: rows stack downwards";
  view_.Clear();
  d->Draw(view_);
  std::vector<double> rows, outer;
  for (const auto& l : view_.lines) {
    if (l.pen != d->color) continue;
    if (std::fabs(l.s.p1.y - l.s.p2.y) < 1e-12) rows.push_back(l.s.p1.y);
    else outer.push_back(Length(l.s));
  }
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0] - rows[1], 0.4, 1e-9);
  ASSERT_EQ(outer.size(), 2u);
  EXPECT_NEAR(outer[0], 0.4 + 0.1, 1e-9);
  EXPECT_NEAR(outer[1], 0.4 + 0.1, 1e-9);
  EXPECT_EQ(view_.strings.back(), "510") << "the total runs over the corner wall's outer face";

  // The selection window finds the second row.
  GeoSegment2 box[4] = {{{1, -2.5}, {2, -2.5}}, {{2, -2.5}, {2, -2.3}}, {{2, -2.3}, {1, -2.3}}, {{1, -2.3}, {1, -2.5}}};
  EXPECT_TRUE(d->IntersectsPolygon(box));
  GeoSegment2 away[4] = {{{1, -5}, {2, -5}}, {{2, -5}, {2, -4}}, {{2, -4}, {1, -4}}, {{1, -4}, {1, -5}}};
  EXPECT_FALSE(d->IntersectsPolygon(away));
}

TEST_F(DimensionDrawingTest, InsideAndOutsideDimensionsDrawNothingInTheFormworkPlan) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0);
  Join();
  TEV_DIMENSION_ENTITY* inside = Dimension(TEV_TYPE_INNER_DIMENSION, {1, -1}, {1, 1}, {a});
  TEV_DIMENSION_ENTITY* free = Free({{0, -1}, {3, -1}});
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  view_.Clear();
  inside->Draw(view_);
  EXPECT_TRUE(view_.lines.empty());
  free->Draw(view_);
  EXPECT_FALSE(view_.lines.empty());
}

}  // namespace
