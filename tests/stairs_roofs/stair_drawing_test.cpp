// The stair in plan: its step numbers for each type, turned where they
// would read upside down, the story landing, the walking line's marks, the
// spiral's steps, nothing in the formwork plan, and the selection test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/edit_transaction.h"
#include "model/node.h"
#include "stairs_roofs/stair_geometry.h"
#include "tests/stairs_roofs/stair_test_support.h"
#include "view/text_record.h"

namespace {

class StairDrawingTest : public StairTest {
 protected:
  // The landing is turned off before any stair is placed, so its outline does not mix with the
  // lines the tests look for. The test of the landing turns it on again itself.
  StairDrawingTest() { Settings().SetFlag(TevStairSettings::StoryLanding, false); }

  // The texts keep the order in which they were drawn, so comparing them with Numbers checks the
  // order and finds missing or repeated numbers as well.
  static std::vector<std::string> Texts(const StairDrawLog& log) {
    std::vector<std::string> texts;
    for (const StairDrawLog::Text& t : log.texts) texts.push_back(t.text);
    return texts;
  }
  // Both ends are included: Numbers(1, 12) gives twelve texts.
  static std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(std::to_string(i));
    return numbers;
  }
  // Gives the first match, or null when the text was not drawn. The pointer leads into the log and
  // is good as long as the log is neither changed nor destroyed.
  static const StairDrawLog::Text* Find(const StairDrawLog& log, const std::string& text) {
    for (const StairDrawLog::Text& t : log.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
};

TEST_F(StairDrawingTest, AStraightFlightOfTwelveTreadsNumbersOneATreadBeforeItsFirstLine) {
  // Twelve treads of 0.29 make 3.48. The length has to be set before Place, which lays the stair
  // out from the settings.
  Dimension(TEV_STAIR_DIM_STRAIGHT_LENGTH, 3.48);
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  ASSERT_EQ(stair->treadCounts[0], 12);
  const double t = 0.29;
  StairDrawLog log;
  stair->Draw(log);
  EXPECT_EQ(Texts(log), Numbers(1, 12));
  const StairDrawLog::Text* one = Find(log, "1");
  const StairDrawLog::Text* twelve = Find(log, "12");
  ASSERT_TRUE(one && twelve);
  EXPECT_TRUE(StairNear(one->at, {10.1, 10.02})) << one->at.x << "," << one->at.y;
  EXPECT_TRUE(StairNear(twelve->at, {10.1, 10 + 11 * t + 0.02})) << "on step line 10";
  EXPECT_EQ(one->angle, 0);
  EXPECT_EQ(one->align, TEV_ALIGN_LEFT);
  EXPECT_EQ(one->color, 1);
  EXPECT_EQ(one->layer, stair->stepLayer);
}

TEST_F(StairDrawingTest, AMirroredFlightRightAlignsItsNumbersAndTurnsThoseThatWouldReadUpsideDown) {
  Dimension(TEV_STAIR_DIM_STRAIGHT_LENGTH, 3.48);
  TevStairPlacement at{{10, 10}};
  at.mirrorX = true;
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, at);
  ASSERT_EQ(stair->mirrored, 1);
  ASSERT_EQ(stair->treadCounts[0], 12);
  StairDrawLog log;
  stair->Draw(log);
  EXPECT_EQ(Texts(log), Numbers(1, 12));
  const StairDrawLog::Text* one = Find(log, "1");
  ASSERT_NE(one, nullptr);
  // Anchored at (10, 10): direction 0, turned to 180, so half round again.
  double w = TevTextWidth(stair->numberFont, 0.125, "1", 180, -1);
  // The extra half turn moves the anchor to the opposite corner of the number: a text width
  // further along x, and a text height of 0.125 down. With the gap of 0.02, y is 10 - 0.125 - 0.02
  // = 9.855.
  EXPECT_TRUE(StairNear(one->at, {10 + w + 0.1, 10 - 0.125 - 0.02})) << one->at.x << "," << one->at.y;
  // The second half turn is added to 180 and the sum is not brought back to 0, hence the exact
  // 360.
  EXPECT_EQ(one->angle, 360);
  EXPECT_EQ(one->align, TEV_ALIGN_RIGHT);
}

TEST_F(StairDrawingTest, AHalfLandingOfEightAndNineTreadsNumbersOneToSeventeen) {
  Settings().SetInt(TevStairSettings::NodeDependence, 1);
  // Eight treads of 0.29 make 2.32. Moving the end of the second flight to y = -0.29 lengthens
  // that flight to 2.61, which is nine such treads.
  Dimension(7, 2.32);
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsLanding, {{0, 0}});
  // Both end nodes are moved in one transaction, and the tread counts are read after Commit.
  TevEditTransaction edit(drawing_);
  edit.MoveNode(*stair->GetNode(4), 2.1, -0.29);
  edit.MoveNode(*stair->GetNode(5), 3.8, -0.29);
  edit.Commit();
  ASSERT_EQ(stair->treadCounts, (std::vector<int32_t>{8, 9}));
  StairDrawLog log;
  stair->Draw(log);
  EXPECT_EQ(Texts(log), Numbers(1, 17));
  const StairDrawLog::Text* sixteen = Find(log, "16");
  const StairDrawLog::Text* seventeen = Find(log, "17");
  ASSERT_TRUE(sixteen && seventeen);
  // Nine treads have eight lines between them, and the last lies one tread before the end: -0.29 +
  // 0.29 = 0, with the number 0.02 above. Number 17 is one tread further, at -0.29 + 0.02 = -0.27.
  EXPECT_TRUE(StairNear(sixteen->at, {2.2, 0.02})) << "the second flight's last line, near its well side";
  EXPECT_TRUE(StairNear(seventeen->at, {2.2, -0.27})) << "the same line, a tread on";
}

TEST_F(StairDrawingTest, ASpiralOfFourHundredDegreesAndTwentyStepsShowsSeventeenNumbersAndEighteenLines) {
  using S = TevStairSettings;
  Settings().SetDouble(S::Spiral1, 400);
  // The arc of 400 degrees at radius 0.7 is divided by 20, so the ideal tread yields exactly
  // twenty steps of 20 degrees.
  Settings().SetDouble(S::IdealTread, 0.7 * 400 * 0.01745329252 / 20);
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsSpiral, {{0, 0}});
  ASSERT_EQ(stair->spiralStepCount, 20);
  EXPECT_EQ(stair->SpiralShownSteps(), 17);
  StairDrawLog log;
  stair->Draw(log);
  EXPECT_EQ(Texts(log), Numbers(1, 17));
  int stepLines = 0;
  // The step lines are told from the other lines by their pen; each comparison adds 1 or 0.
  for (const StairDrawLog::Line& line : log.lines) stepLines += line.pen == 5;
  EXPECT_EQ(stepLines, 18) << "lines 0 to 17";
  ASSERT_GE(log.arcs.size(), 2u);
  EXPECT_NEAR(log.arcs[0].end - log.arcs[0].start, 359.9, 1e-9) << "a turn and more shows as one";
  const StairDrawLog::Text* one = Find(log, "1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->align, TEV_ALIGN_RIGHT);
  EXPECT_NEAR(one->angle, 0, 1e-9);
}

TEST_F(StairDrawingTest, TheStoryLandingIsOutlinedInTheSlabColourOnlyWhenItIsOn) {
  // The slab gets a colour of its own, so the landing's lines can be picked out of the log by pen.
  TevGS().Slab().SetInt(TevSlabSettings::PlainColor, 9);
  for (bool landing : {true, false}) {
    SCOPED_TRACE(landing);
    Settings().SetFlag(TevStairSettings::StoryLanding, landing);
    // Both stairs stay in the same drawing, so the second is placed 20 further along x to keep
    // them apart.
    TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{landing ? 10.0 : 30.0, 10}});
    StairDrawLog log;
    stair->Draw(log);
    std::vector<StairDrawLog::Line> slab;
    for (const StairDrawLog::Line& line : log.lines)
      if (line.pen == 9) slab.push_back(line);
    // Three sides and not four: the side at y = 10.6 is left open.
    ASSERT_EQ(slab.size(), landing ? 3u : 0u);
    if (!landing) continue;
    EXPECT_TRUE(StairNear(slab[0].a, {10, 10.6}) && StairNear(slab[0].b, {10, 10}));
    EXPECT_TRUE(StairNear(slab[1].a, {10, 10}) && StairNear(slab[1].b, {11.2, 10}));
    EXPECT_TRUE(StairNear(slab[2].a, {11.2, 10}) && StairNear(slab[2].b, {11.2, 10.6}));
  }
}

TEST_F(StairDrawingTest, TheWalkingLineRunsOnItsLayerWithARingAtItsStartAndAnArrowAtItsEnd) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  StairDrawLog log;
  stair->Draw(log);
  ASSERT_EQ(log.circles.size(), 1u);
  EXPECT_TRUE(StairNear({log.circles[0].cx, log.circles[0].cy}, {10.6, 10}));
  EXPECT_EQ(log.circles[0].radius, 0.05);
  int arrow = 0;
  // The log does not name the arrow's strokes, so they are found by shape: lines that start at the
  // end of the walking line and are 0.2 long.
  for (const StairDrawLog::Line& line : log.lines)
    if (StairNear(line.a, {10.6, 15}) && std::fabs(TevStairDistance(line.a, line.b) - 0.2) < 1e-9) {
      ++arrow;
      EXPECT_LT(line.b.y, 15) << "pointing back from the end";
      EXPECT_EQ(line.layer, stair->walkLayer);
    }
  EXPECT_EQ(arrow, 2);
  // With the walking line's layer off, none of it.
  drawing_.Layers().SetOn(stair->walkLayer, false);
  // Where both use one layer, turning it off concerns the whole stair and would say nothing about
  // the walking line, so the check is left out.
  if (stair->walkLayer != stair->layer) {
    StairDrawLog off;
    stair->Draw(off);
    EXPECT_TRUE(off.circles.empty());
  }
}

TEST_F(StairDrawingTest, InTheFormworkPlanAStairDrawsNoStepsAndASpiralOnlyItsArcs) {
  TEV_STAIR_ENTITY* flight = Place(kStairSettingsStraight, {{10, 10}});
  TEV_STAIR_ENTITY* spiral = Place(kStairSettingsSpiral, {{30, 10}});
  drawing_.ToggleWorkingMode();
  ASSERT_EQ(drawing_.WorkingMode(), 1);
  StairDrawLog log;
  flight->Draw(log);
  EXPECT_TRUE(log.lines.empty() && log.texts.empty() && log.circles.empty());
  // The spiral draws into its own log, so the arcs counted are its own.
  StairDrawLog spiralLog;
  spiral->Draw(spiralLog);
  EXPECT_EQ(spiralLog.arcs.size(), 2u);
  EXPECT_TRUE(spiralLog.lines.empty() && spiralLog.texts.empty());
  EXPECT_TRUE(flight->HiddenInWorkingMode());
  // The edges are entities with their own answer, so they have to be hidden along with the stair.
  EXPECT_TRUE(flight->EdgeAt(0)->HiddenInWorkingMode());
  drawing_.ToggleWorkingMode();
}

TEST_F(StairDrawingTest, ASelectionBoxCrossingOnlyAStepLinePicksTheStair) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  auto crosses = [&](double x1, double y1, double x2, double y2) {
    // The four sides run round the box, each starting where the one before it ends.
    const GeoSegment2 sides[4] = {{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}}, {{x1, y2}, {x1, y1}}};
    return stair->IntersectsPolygon(sides);
  };
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool crosses;
  } cases[] = {
      {"across step line 6 inside the outline", 10.3, 12.0, 10.9, 12.2, true},
      {"between two step lines", 10.3, 12.07, 10.9, 12.2, false},
      {"across an edge", 9.9, 12.07, 10.1, 12.2, true},
      {"far away", 20, 20, 21, 21, false},
  };
  for (const Case& c : cases) EXPECT_EQ(crosses(c.x1, c.y1, c.x2, c.y2), c.crosses) << c.what;
}

}  // namespace
