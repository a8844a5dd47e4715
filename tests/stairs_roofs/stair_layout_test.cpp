// The step layout: tread counts rounded by the two rules, the balanced
// winder widths, the straight flight, the tapering flight's winders, the
// half landing, the winder stair's turn and the spiral, with the limits
// that keep a damaged stair from laying out without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/edit_transaction.h"
#include "model/node.h"
#include "stairs_roofs/stair_geometry.h"
#include "stairs_roofs/stair_layout.h"
#include "tests/stairs_roofs/stair_test_support.h"

namespace {

// Checks how a stair is divided into steps, first through the free functions that count treads and
// balance winder widths, then on whole stairs. A test places a stair, which lays it out at once,
// and reads the tread counts, walking segments and step lines. Where it changes fields or edges
// afterwards, it has to call Regenerate, RebuildOutline or LayOutSteps before the results follow.
// Drawing goes into a log, so pens, lines and texts can be checked without a screen. Expected
// positions are worked out from the template's dimensions, with the story landing switched off.
TEST(StairTreadCountTest, AFlightRoundsAHalfDownAndTheTurnAHalfUp) {
  // Both functions get the same input, and they part at a half: 17.5 gives 17 in a flight and 18
  // in a turn. The flight's margin above the half lies between 0.00000014, still 17, and 0.000001,
  // already 18. A count past the bound, a zero tread or a NaN gives 0 and not a capped number.
  struct Case {
    double length, tread;
    int flight, turn;
  } cases[] = {
      {5.0, 0.29, 17, 17},         // 17.24
      {17.5, 1, 17, 18},           // a half
      {17.500001, 1, 18, 18},      // just past it
      {17.50000014, 1, 17, 18},    // within the flights' margin
      {0.1, 0.29, 0, 0},           // a third of a tread
      {0.2, 0.29, 1, 1},
      {2000, 1, 0, 0},             // beyond the bound: no steps
      {5, 0, 0, 0},                // no tread
      {std::numeric_limits<double>::quiet_NaN(), 0.29, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TevStairFlightTreads(c.length, c.tread), c.flight) << c.length << " / " << c.tread;
    EXPECT_EQ(TevStairTurnTreads(c.length, c.tread), c.turn) << c.length << " / " << c.tread;
  }
}

// Widths are tried downward from the tread in steps of 5 mm until twice their sum fits the room D.
// For a = 4, t = 0.30 and D = 1.00 the count is 2, so 6 l + 2 (0.30 - l) = 4 l + 0.6 must not
// exceed 1.0, which gives l = 0.100. With D = 0.10 the fixed 0.6 is already too much and nothing
// fits.
TEST(StairWinderWidthsTest, TheSmallestWidthIsTheLargestTreadLessFiveMillimetresTimesKThatFits) {
  // a even: w0 = 0 and twice the sum is 2 (count + 1) l + count (t - l);
  // a odd: w0 = l / 2 adds l.
  struct Case {
    int a;
    double t, D;
    double smallest;
    bool fits;
  } cases[] = {
      {4, 0.30, 1.00, 0.100, true},   // 4 l + 0.6 <= 1.0
      {4, 0.30, 0.98, 0.095, true},   // l = 0.095 is the first step of 5 mm below 0.1
      {3, 0.30, 0.70, 0.100, true},   // 4 l + 0.3 <= 0.7
      {2, 0.29, 10.0, 0.285, true},   // room enough: t - 5 mm
      {0, 0.30, 0.10, 0.050, true},   // one line through the middle: 2 l <= 0.1
      {4, 0.30, 0.10, 0.0, false},    // no width fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.D));
    bool fits = false;
    std::vector<double> w = TevStairWinderWidths(c.a, c.t, c.D, &fits);
    EXPECT_EQ(fits, c.fits);
    int count = c.a / 2;
    // The list has its full length even when no width fits, so it can be indexed without asking
    // first.
    ASSERT_EQ(w.size(), static_cast<size_t>(count + 2));
    // Without a fit just the flag and the length are promised; the widths themselves are not
    // checked.
    if (!c.fits) continue;
    EXPECT_NEAR(w[1], c.smallest, 1e-9);
    EXPECT_NEAR(w[0], c.a % 2 ? c.smallest / 2 : 0, 1e-9);
    // For l = 0.1, t = 0.3 and a count of 2 the step is 0.2 / 3, giving 0.1, 0.167 and 0.233; the
    // next value would be t itself.
    for (int i = 0; i <= count; ++i)
      EXPECT_NEAR(w[i + 1], c.smallest + i * (c.t - c.smallest) / (count + 1), 1e-9) << "growing evenly toward t";
  }
  bool fits = false;
  // A negative line count gives an empty list, unlike a count of 0, which still gives two entries.
  EXPECT_TRUE(TevStairWinderWidths(-1, 0.3, 1, &fits).empty()) << "a zone of no lines";
}

class StairLayoutTest : public StairTest {
 protected:
  // Runs before a test places its stair. Without the story landing the click is corner 0, so the
  // coordinates below need no shift of 0.6.
  StairLayoutTest() { Settings().SetFlag(TevStairSettings::StoryLanding, false); }
};

TEST_F(StairLayoutTest, ARectangularFlightHasEvenlySpacedStepsAndNoWinders) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  ASSERT_NE(stair, nullptr);
  // 5.0 / 0.29 = 17.24, rounded to 17. The wanted tread is then replaced by the actual one, 5 / 17
  // = 0.294, so that the treads fill the flight exactly.
  ASSERT_EQ(stair->treadCounts, std::vector<int32_t>{17});
  const double t = 5.0 / 17;
  EXPECT_NEAR(stair->tread, t, 1e-12);
  EXPECT_NEAR(stair->walkLength, 5.0, 1e-12);
  ASSERT_EQ(stair->walkSegments.size(), 1u);
  EXPECT_TRUE(StairNear(stair->walkSegments[0].p1, {10.6, 10}));
  EXPECT_TRUE(StairNear(stair->walkSegments[0].p2, {10.6, 15}));
  EXPECT_NEAR(stair->walkOffset, 0.6, 1e-12) << "a quarter of the start and end widths";
  // 17 treads need 16 lines between them; the flight's start and end are edges and not step lines.
  ASSERT_EQ(stair->stepLines.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    double y = 10 + (i + 1) * t;
    EXPECT_TRUE(StairNear(stair->stepLines[i].p1, {11.2, y})) << i << " on the reference side";
    EXPECT_TRUE(StairNear(stair->stepLines[i].p2, {10, y})) << i;
  }
  EXPECT_EQ(stair->layoutWarning, 0);
  // While the top follows the story, the level set next would not decide the rise.
  stair->topFollowsStory = 0;
  stair->topLevel = 2.8;
  stair->RebuildOutline();
  stair->Regenerate();
  // The riser is the rise times the tread over the walking length, here 2.8 / 17 = 0.165.
  EXPECT_NEAR(stair->riser, 2.8 * t / 5.0, 1e-12);
  EXPECT_EQ(stair->treadCounts, std::vector<int32_t>{17}) << "laid out again from its actual tread";
}

TEST_F(StairLayoutTest, StepColoursMarkTheTurningZone) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  ASSERT_EQ(stair->treadCounts[0], 17);
  StairDrawLog log;
  stair->Draw(log);
  std::vector<int> pens;
  // A drawn line is recognised as a step by both its ends. Each step must be drawn once and in
  // order, or the list of pens differs from the expected one.
  for (const StairDrawLog::Line& line : log.lines)
    for (int i = 0; i < 16; ++i)
      if (StairNear(line.a, stair->stepLines[i].p1) && StairNear(line.b, stair->stepLines[i].p2)) pens.push_back(line.pen);
  std::vector<int> expected(16, 5);
  expected[0] = expected[15] = 1;
  EXPECT_EQ(pens, expected) << "lines 1 to 14 in step colour 2";
}

TEST_F(StairLayoutTest, ATaperingFlightGetsWindersBalancedAboutTheZonesMiddle) {
  // With this setting a dragged node moves alone, so the flight really tapers. It must be set
  // before the stair is placed.
  Settings().SetInt(TevStairSettings::NodeDependence, 1);
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  // The end line turns oblique: corner 2 comes down the side.
  TevEditTransaction edit(drawing_);
  // Shortens the side between corners 1 and 2 from 5 to 4, while the opposite side keeps its 5.
  edit.MoveNode(*stair->GetNode(2), 11.2, 14);
  edit.Commit();
  ASSERT_FALSE(stair->treadCounts.empty());
  int n = stair->treadCounts[0];
  // With the default winder steps the zone has n - 4 widths, so at least 7 treads are needed for
  // the three widths asked for below.
  ASSERT_GT(n, 6);
  TEV_STAIR_EDGE_ENTITY* side = stair->EdgeAt(1);
  ASSERT_EQ(side->edgeKind, TEV_STAIR_EDGE_SIDE) << "the shorter side is the reference";
  // The inner points run along the side without going back.
  std::vector<double> along;
  GeoPoint2 dir = TevStairAlong(side->Start(), side->End());
  for (int i = 0; i <= n - 2; ++i) {
    const GeoPoint2& p = stair->stepLines[i].p1;
    // The dot product with the side's unit direction gives the distance along the side; the cross
    // product below gives the distance off it, which must be zero.
    along.push_back((p.x - side->Start().x) * dir.x + (p.y - side->Start().y) * dir.y);
    EXPECT_NEAR(std::fabs((p.x - side->Start().x) * dir.y - (p.y - side->Start().y) * dir.x), 0, 1e-9)
        << "line " << i << " ends on the side";
  }
  EXPECT_TRUE(std::is_sorted(along.begin(), along.end()));
  // The winders' inner widths are smallest in the zone's middle and grow
  // toward its ends.
  int s = stair->winderStart, e = n - stair->winderEnd + 2;
  std::vector<double> widths;
  for (int i = s - 2; i < e - 2; ++i) widths.push_back(along[i + 1] - along[i]);
  ASSERT_GE(widths.size(), 3u);
  size_t smallest = std::min_element(widths.begin(), widths.end()) - widths.begin();
  // An even number of widths has no single middle one: with ten of them the middle is 4.5 and the
  // smallest may be number 4 or 5. One place of play allows for that.
  EXPECT_LE(std::fabs(double(smallest) - (widths.size() - 1) / 2.0), 1.0);
  EXPECT_GT(widths.front(), widths[smallest]);
  EXPECT_GT(widths.back(), widths[smallest]);
  EXPECT_EQ(stair->layoutWarning, 0);
}

TEST_F(StairLayoutTest, AHalfLandingJoinsTheTwoCentreLinesThroughTheLandingsMiddle) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsLanding, {{0, 0}});
  ASSERT_EQ(stair->treadCounts.size(), 2u);
  ASSERT_EQ(stair->walkSegments.size(), 3u);
  // W is the width of a flight, L its length, u the gap between the flights and v the depth of the
  // landing. The centre lines therefore stand at x = 0.85 and x = 2.95.
  const double W = 1.7, L = 2.5, u = 0.4, v = 1.6;
  EXPECT_TRUE(StairNear(stair->walkSegments[0].p1, {W / 2, 0}));
  EXPECT_TRUE(StairNear(stair->walkSegments[0].p2, {W / 2, L}));
  // The second flight is walked back, from the landing at L down to 0, so its segment runs the
  // other way.
  EXPECT_TRUE(StairNear(stair->walkSegments[1].p1, {W + u + W / 2, L}));
  EXPECT_TRUE(StairNear(stair->walkSegments[1].p2, {W + u + W / 2, 0}));
  EXPECT_TRUE(StairNear(stair->walkSegments[2].p1, {W / 2, L + v / 2})) << "through the landing's middle";
  EXPECT_TRUE(StairNear(stair->walkSegments[2].p2, {W + u + W / 2, L + v / 2}));
  EXPECT_EQ(stair->treadCounts[0], 9);  // 2.5 / 0.29 = 8.6
  EXPECT_EQ(stair->treadCounts[1], 9);
  EXPECT_EQ(stair->secondStepLines.size(), 8u);
  // The length counts the two flights alone, 5.0 in all; the segment across the landing is left
  // out.
  EXPECT_NEAR(stair->walkLength, 2 * L, 1e-12);
  // An undrawn edge still exists and keeps its index; just its drawn flag is cleared.
  EXPECT_FALSE(stair->EdgeAt(4)->drawn) << "the exit of the second flight";
  EXPECT_FALSE(stair->EdgeAt(10)->drawn) << "the first flight's end at the landing";
  EXPECT_TRUE(stair->EdgeAt(0)->drawn);
}

TEST_F(StairLayoutTest, AWinderStairTurnsRoundItsWellOnArcsAndNumbersItsStepsOnce) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsWinders, {{0, 0}});
  ASSERT_EQ(stair->treadCounts.size(), 1u);
  int n = stair->treadCounts[0];
  const double W = 1.7, L = 2.5, u = 0.4;
  // The inner arc is a half circle as wide as the well: radius 0.2 about (1.9, 2.3), so that it
  // touches the well's end at L = 2.5.
  EXPECT_NEAR(stair->turn.inner.radius, u / 2, 1e-9);
  EXPECT_TRUE(StairNear({stair->turn.inner.cx, stair->turn.inner.cy}, {W + u / 2, L - u / 2}));
  EXPECT_NEAR(stair->turn.inner.start, 0, 1e-9);
  EXPECT_NEAR(stair->turn.inner.end, 180, 1e-9);
  // The walking line keeps to the middle of the flight, 0.85 outside the inner arc, which makes
  // its radius 1.05.
  EXPECT_NEAR(stair->turn.walk.radius, u / 2 + W / 2, 1e-9);
  double arc = stair->turn.walk.radius * 3.14159265358979;
  double expectedLength = TevStairDistance(stair->walkSegments[0].p1, stair->walkSegments[0].p2) + arc +
                          TevStairDistance(stair->walkSegments[1].p1, stair->walkSegments[1].p2);
  EXPECT_NEAR(stair->walkLength, expectedLength, 1e-6);
  // The whole line is counted by the turn's rule, where a half goes up. Flights and arc are added
  // first and divided once, so there is a single tread count for the stair.
  EXPECT_EQ(n, static_cast<int>(expectedLength / 0.29 + 0.5));
  ASSERT_EQ(static_cast<int>(stair->stepLines.size()), n - 1);
  for (const GeoSegment2& line : stair->stepLines) {
    // The outer end on the outline's outer side, the inner end on the well.
    EXPECT_TRUE(std::isfinite(line.p1.x) && std::isfinite(line.p2.y));
    EXPECT_GE(line.p2.x, W - 1e-9);
    EXPECT_LE(line.p2.x, W + u + 1e-9);
  }
  EXPECT_FALSE(stair->EdgeAt(2)->drawn) << "the well's end gives way to the arc";
  EXPECT_FALSE(stair->EdgeAt(7)->drawn) << "the outer arc takes the turn's outline";
  EXPECT_TRUE(StairNear(stair->EdgeAt(1)->End(), {W, L - u / 2})) << "the well side ends at the arc";
}

// Winder steps are free numbers in the stair, so the layout has to cope with ones far beyond its
// lines, negative, or overlapping. A straight flight here has 17 treads and 16 lines.
TEST_F(StairLayoutTest, WinderStepsThatDoNotFitTheTreadCountStayWithinTheLines) {
  struct Case {
    int settingsType, start, end;
  } cases[] = {
      {kStairSettingsStraight, 1000, -1000}, {kStairSettingsStraight, -1000, 1000}, {kStairSettingsStraight, 40, 2},
      {kStairSettingsStraight, 0, 0},        {kStairSettingsWinders, 1000, -1000},  {kStairSettingsWinders, -7, 50},
      {kStairSettingsLanding, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.settingsType) + ": " + std::to_string(c.start) + ", " + std::to_string(c.end));
    TEV_STAIR_ENTITY* stair = Place(c.settingsType, {{0, 0}});
    stair->winderStart = c.start;
    stair->winderEnd = c.end;
    stair->Regenerate();
    ASSERT_FALSE(stair->treadCounts.empty());
    // The number of lines depends on the treads alone and must not change with the winder steps.
    EXPECT_EQ(static_cast<int>(stair->stepLines.size()), stair->treadCounts[0] - 1);
    for (const GeoSegment2& line : stair->stepLines) EXPECT_TRUE(std::isfinite(line.p1.x + line.p2.y));
    StairDrawLog log;
    // No expectation follows: drawing picks its pens by the same winder steps, and the check is
    // that it gets through.
    stair->Draw(log);
  }
}

TEST_F(StairLayoutTest, AStairWithoutItsEdgesLaysOutNothing) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsWinders, {{0, 0}});
  stair->ClearParents();
  // The stair had a layout from being placed, so Regenerate has to drop the old one and not merely
  // fail to make a new one.
  stair->Regenerate();
  EXPECT_FALSE(stair->HasLayout());
  StairDrawLog log;
  stair->Draw(log);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(StairLayoutTest, ASpiralTakesItsStepsFromItsWalkingRadiusAndTurnsTheOtherWayMirrored) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "unmirrored");
    TevStairPlacement at{{10, 10}};
    at.startAngle = 30;
    at.mirrorX = mirrored;
    TEV_STAIR_ENTITY* stair = Place(kStairSettingsSpiral, at);
    stair->topFollowsStory = 0;
    stair->topLevel = 2.8;
    stair->RebuildOutline();
    EXPECT_NEAR(stair->spiralWalkRadius, 0.7, 1e-12);
    // 0.7 times 270 degrees in radians is 3.30; divided by the tread of 0.29 that is 11.37, hence
    // 11 steps and a riser of 2.8 / 11.
    EXPECT_NEAR(stair->walkLength, 0.7 * 270 * 0.01745329252, 1e-12);
    EXPECT_EQ(stair->spiralStepCount, 11);
    EXPECT_NEAR(stair->riser, 0.254545, 1e-6);
    // Eleven steps lie between twelve rays, as the start and end rays are both kept.
    ASSERT_EQ(stair->spiralLines.size(), 12u);
    // Mirroring reverses the sign of the turn, about 24.5 degrees a step, but leaves the start
    // angle at 30.
    double delta = (mirrored ? -270.0 : 270.0) / 11;
    for (int j = 0; j < 12; ++j) {
      GeoPoint2 u = TevStairUnit(30 + j * delta);
      EXPECT_TRUE(StairNear(stair->spiralLines[j].p1, TevStairAdd({10, 10}, u, 0.2))) << j;
      EXPECT_TRUE(StairNear(stair->spiralLines[j].p2, TevStairAdd({10, 10}, u, 1.2))) << j;
    }
    EXPECT_NEAR(stair->box.x1, 10 - 1.2, 1e-12);
    // Straight above the centre, exactly on the outer radius of 1.2, still counts as a hit with no
    // tolerance; 0.01 further out does not.
    EXPECT_TRUE(stair->HitTest({10, 11.2}, 0));
    EXPECT_FALSE(stair->HitTest({10, 11.21}, 0));
  }
}

TEST_F(StairLayoutTest, ASpiralOfNoStepsClimbsItsRiseAtOnceAndKeepsOnlyItsStartRay) {
  TevStairPlacement at{{0, 0}};
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsSpiral, at);
  stair->topFollowsStory = 0;
  stair->topLevel = 3;
  // Far longer than the walking line of about 3.3, so the count rounds to 0. The riser must then
  // be the whole rise, and not a rise divided by zero.
  stair->tread = 100;
  stair->RebuildOutline();
  EXPECT_EQ(stair->spiralStepCount, 0);
  EXPECT_EQ(stair->riser, 3);
  ASSERT_EQ(stair->spiralLines.size(), 1u);
  EXPECT_TRUE(StairNear(stair->spiralLines[0].p1, {0.2, 0}));
  StairDrawLog log;
  stair->Draw(log);
  // A division by the step count would show up here as an infinite or NaN coordinate.
  for (const StairDrawLog::Line& line : log.lines) EXPECT_TRUE(std::isfinite(line.a.x + line.a.y + line.b.x + line.b.y));
  EXPECT_TRUE(log.texts.empty());
}

TEST_F(StairLayoutTest, AStepLineParallelToASideKeepsItsWalkingPointForThatEnd) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  // The other side laid along the end line: every step runs parallel to it.
  TEV_STAIR_EDGE_ENTITY* other = stair->EdgeAt(3);
  ASSERT_EQ(other->edgeKind, TEV_STAIR_EDGE_OTHER_SIDE);
  // Puts the edge on y = 15, parallel to the step lines, so there is no crossing point to end them
  // on. That end then stays at the walking point, x = 10.6, while the end on the reference side is
  // still found.
  other->SetPointXY(0, 10, 15);
  other->SetPointXY(1, -5, 15);
  stair->LayOutSteps();
  ASSERT_EQ(stair->treadCounts, std::vector<int32_t>{17});
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(StairNear(stair->stepLines[i].p1, {11.2, 10 + (i + 1) * 5.0 / 17})) << i;
    EXPECT_TRUE(StairNear(stair->stepLines[i].p2, {10.6, 10 + (i + 1) * 5.0 / 17})) << i << " at its walking point";
  }
}

TEST_F(StairLayoutTest, AWinderStairTellsWhatItsLayoutCouldNotDoAndStillLaysOut) {
  struct Case {
    // An offset of -1 leaves the automatic walking line in place; zero or more switches it off and
    // sets the distance by hand.
    const char* what;
    int start, end;
    double width, well, offset;
    int warning;
  } cases[] = {
      {"the defaults", 3, 3, 1.7, 0.4, -1, 0},
      {"flights left unequal beyond the inner arc", 8, 3, 1.7, 0.4, -1, TEV_STR_STAIR_NOT_BUILT},
      {"a walking line far out round a narrow well", 2, 2, 3, 0.01, 2.9, TEV_STR_STAIR_BAD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The dimensions are taken when the stair is placed, so they are set first; the winder steps
    // and the offset are changed on the stair itself and need the Regenerate below.
    Dimension(TEV_STAIR_DIM_WINDERS_WIDTH, c.width);
    Dimension(TEV_STAIR_DIM_WINDERS_WIDTH + 3, c.well);
    TEV_STAIR_ENTITY* stair = Place(kStairSettingsWinders, {{0, 0}});
    stair->winderStart = c.start;
    stair->winderEnd = c.end;
    if (c.offset >= 0) stair->autoOffset = 0, stair->walkOffset = c.offset;
    stair->Regenerate();
    EXPECT_EQ(stair->layoutWarning, c.warning);
    ASSERT_EQ(stair->treadCounts.size(), 1u);
    // A warning does not cut the layout short: there is still one line fewer than treads.
    EXPECT_EQ(static_cast<int>(stair->stepLines.size()), stair->treadCounts[0] - 1);
  }
}

TEST_F(StairLayoutTest, TheEdgesTakeTheStairsOutlineColourAtTheirNextRebuild) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsLanding, {{0, 0}});
  stair->outlineColor = 21;
  for (TEV_STAIR_EDGE_ENTITY* edge : stair->Edges()) {
    // Changing the stair's colour does not reach the edges by itself. Each edge fetches it from
    // its stair in RebuildOutline, so whoever changes the colour must have the edges rebuilt.
    EXPECT_NE(edge->edgeColor, 21);
    edge->RebuildOutline();
    EXPECT_EQ(edge->edgeColor, 21);
  }
}

}  // namespace
