// Cross dimensions: the block built over points (values, their order along
// the line, the reading direction, the rows), the crossings of lines and
// wall faces, and the mode's clicks, refusals and single undo step.
#include "annotation/cross_dimension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/cross_dim_mode.h"
#include "annotation/line_entity.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/annotation/curve_mode_test_support.h"

namespace cross_dimension_test {

using S = TevDimensionSettings;

// Fixture for both the block builder and the interactive mode. It writes a known look into the
// program-wide dimension settings, so expected positions and values follow from the numbers in the
// constructor; a test that needs another look changes single settings before it builds.
class CrossDimensionTest : public CurveModeTest {
 protected:
  CrossDimensionTest() {
    TevRegisterElementKinds();
    TevRegisterAnnotationKinds();
    // The view writes through to the global settings, which is why later calls to Settings() see
    // these values.
    TevByteView s = Settings();
    s.SetFlag(S::DetailRow, true);
    s.SetFlag(S::TotalRow, false);
    s.SetFlag(S::Centimetres, true);
    s.SetInt(S::Decimals, 2);
    s.SetDouble(S::LineExtension, 0.1);
    s.SetDouble(S::RowSpacing, 0.5);
    s.SetDouble(S::TickSize, 0.1);
    s.SetDouble(S::TextGap, 0.05);
    s.SetDouble(S::TextHeight, 0.15);
    s.SetInt(S::LineColor, 3);
    s.SetInt(S::TickColor, 4);
    s.SetInt(S::TextColor, 5);
  }
  // The settings outlive the test, so they are put back here. The base class unregisters the line,
  // arc and circle modes but not this one, so it is removed here as well.
  ~CrossDimensionTest() override {
    TevGS() = saved_;
    TevUnregisterModeClass("TEV_CROSS_DIM_MODE");
  }
  static TevByteView Settings() { return TevGS().Dimension(); }

  // Keeps the order in which the block stores its texts, so comparing the result checks the order
  // of the values as well as their wording.
  std::vector<std::string> Values(const TEV_BLOCK_ENTITY& block) {
    std::vector<std::string> out;
    for (const TevBlockText& t : block.Texts()) out.push_back(t.text);
    return out;
  }
  TEV_LINE_ENTITY* AddLine(double x1, double y1, double x2, double y2) {
    auto* line = new TEV_LINE_ENTITY(&drawing_);
    line->SetPointXY(0, x1, y1);
    line->SetPointXY(1, x2, y2);
    line->AssignHandle();
    drawing_.AddEntity(line);
    line->ComputeExtents();
    return line;
  }
  // Builds a wall ready to be crossed: the ends, thickness and delta are set first, then the wall
  // joins the drawing, and the nodes, outline and extents are worked out last from that finished
  // geometry.
  TEV_WALL_ENTITY* AddWall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->thickness = 0.2;
    wall->delta = 0.1;
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    wall->RelinkNodes();
    wall->RebuildOutline();
    wall->ComputeExtents();
    return wall;
  }

  // This initializer runs before the constructor body, so the copy holds the settings as they were
  // before the fixture changed them.
  TevGeneralSettings saved_ = TevGS();
};

TEST_F(CrossDimensionTest, ValuesFollowTheUnitAndAlwaysLoseTrailingZeros) {
  struct Case {
    const char* what;
    bool centimetres;
    int decimals;
    std::vector<GeoPoint2> points;
    std::vector<std::string> values;
  };
  // Points are in metres. 0.12345 m is 12.345 cm, shown as 12.3 with one decimal. Points at x = 3,
  // 0, 1 are taken as 0, 1, 3, giving 100 then 200, so the order is by rising x and not by the
  // direction from first to last. (1, 0.7) falls on the line at x = 1, which splits 4 m into 100
  // and 300.
  const Case cases[] = {
      {"centimetres", true, 2, {{0, 0}, {2.5, 0}}, {"250"}},
      {"metres, trimmed unlike a dimension's", false, 2, {{0, 0}, {2.5, 0}}, {"2.5"}},
      {"metres, whole", false, 3, {{0, 0}, {3, 0}}, {"3"}},
      {"decimals kept where they count", true, 1, {{0, 0}, {0.12345, 0}}, {"12.3"}},
      {"out of order along the line", true, 0, {{3, 0}, {0, 0}, {1, 0}}, {"100", "200"}},
      {"projected onto the first-to-last line", true, 0, {{0, 0}, {1, 0.7}, {4, 0}}, {"100", "300"}},
      {"sorted by y along a steep line", true, 0, {{0, 5}, {0, 0}, {0, 2}}, {"200", "300"}},
  };
  for (const Case& c : cases) {
    Settings().SetFlag(S::Centimetres, c.centimetres);
    Settings().SetInt(S::Decimals, c.decimals);
    // The builder does not add the block to the drawing, so the test owns the result and frees it
    // after each case.
    std::unique_ptr<TEV_BLOCK_ENTITY> block(TevBuildCrossDimension(drawing_, c.points, Settings()));
    ASSERT_NE(block, nullptr) << c.what;
    EXPECT_EQ(Values(*block), c.values) << c.what;
  }
}

TEST_F(CrossDimensionTest, NothingIsBuiltWithoutTwoPointsOrWithoutARow) {
  EXPECT_EQ(TevBuildCrossDimension(drawing_, {{1, 1}}, Settings()), nullptr);
  EXPECT_EQ(TevBuildCrossDimension(drawing_, {}, Settings()), nullptr);
  // The fixture already has the total row off, so switching off the detail row leaves no row to
  // build.
  Settings().SetFlag(S::DetailRow, false);
  EXPECT_EQ(TevBuildCrossDimension(drawing_, {{0, 0}, {1, 0}}, Settings()), nullptr);
}

TEST_F(CrossDimensionTest, TheRowsLinesTicksAndTextsLieWhereTheLookSays) {
  Settings().SetFlag(S::TotalRow, true);
  std::unique_ptr<TEV_BLOCK_ENTITY> block(TevBuildCrossDimension(drawing_, {{0, 0}, {1, 0}, {3, 0}}, Settings()));
  ASSERT_NE(block, nullptr);
  // The detail line past both ends, the total line one row spacing to the
  // right of the direction (below a line running to +x).
  ASSERT_EQ(block->Segments().size(), 2u);
  // The points run from x = 0 to 3 and the extension is 0.1, so the line goes from -0.1 to 3.1.
  const TevBlockSegment& detail = block->Segments()[0];
  EXPECT_NEAR(detail.p1.x, -0.1, 1e-12);
  EXPECT_NEAR(detail.p2.x, 3.1, 1e-12);
  EXPECT_EQ(detail.color, 3);
  const TevBlockSegment& total = block->Segments()[1];
  EXPECT_NEAR(total.p1.y, -0.5, 1e-12);
  EXPECT_NEAR(total.p2.x, 3.1, 1e-12);
  // Two ticks of the total row, then one at every point; half the tick size.
  ASSERT_EQ(block->Symbols().size(), 5u);
  // Symbols 0 and 1 belong to the total row at its two ends; 2 to 4 belong to the detail row, so
  // the last one is back at y = 0.
  EXPECT_NEAR(block->Symbols()[0].centre.y, -0.5, 1e-12);
  EXPECT_NEAR(block->Symbols()[1].centre.x, 3, 1e-12);
  EXPECT_NEAR(block->Symbols()[4].centre.x, 3, 1e-12);
  EXPECT_NEAR(block->Symbols()[4].centre.y, 0, 1e-12);
  for (const TevBlockSymbol& s : block->Symbols()) {
    EXPECT_NEAR(s.radius, 0.05, 1e-12);
    EXPECT_EQ(s.color, 4);
  }
  // The total first, then each gap, centred on the baseline, the text gap
  // above their lines.
  EXPECT_EQ(Values(*block), (std::vector<std::string>{"300", "100", "200"}));
  const TevBlockText& sum = block->Texts()[0];
  // The total stands over the middle of the whole span, (0 + 3) / 2 = 1.5, while the last gap from
  // 1 to 3 is centred at 2.
  EXPECT_NEAR(sum.position.x, 1.5, 1e-12);
  EXPECT_NEAR(sum.position.y, -0.5 + 0.05, 1e-12);
  // 6 is the stored horizontal code for centred and 24 the vertical one for the baseline.
  EXPECT_EQ(sum.horizontalAlign, 6);
  EXPECT_EQ(sum.verticalAlign, 24);
  EXPECT_EQ(sum.color, 5);
  EXPECT_NEAR(sum.height, 0.15, 1e-12);
  EXPECT_NEAR(block->Texts()[2].position.x, 2, 1e-12);
  EXPECT_NEAR(block->Texts()[2].position.y, 0.05, 1e-12);
}

TEST_F(CrossDimensionTest, TheReadingDirectionTurnsAboveNinetyDegrees) {
  struct Case {
    std::vector<GeoPoint2> points;
    double angle;
  };
  // The turn starts strictly above 90 degrees. For (-1, 2) the direction is about 116.57 degrees,
  // which becomes 296.57 after adding 180.
  const Case cases[] = {
      {{{0, 0}, {0, 2}}, 90},                                 // straight up stays
      {{{0, 0}, {-1, 2}}, 180 + std::atan2(2, -1) * 180 / M_PI},  // up and left reads the other way
      {{{0, 0}, {1, 1}}, 45},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TEV_BLOCK_ENTITY> block(TevBuildCrossDimension(drawing_, c.points, Settings()));
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->Texts()[0].angle, c.angle, 1e-9);
  }
}

TEST_F(CrossDimensionTest, LinesAreCrossedOnceAndWallsAtEachFace) {
  TEV_LINE_ENTITY* line = AddLine(2, -5, 2, 5);
  // The segment runs along y = 0 and the line stands at x = 2 from y = -5 to 5, so they meet at
  // (2, 0); the segment at y = 6 passes above its end.
  const GeoSegment2 across{{0, 0}, {10, 0}};
  std::vector<GeoPoint2> hits = TevCrossDimensionCrossings(*line, across);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].x, 2, 1e-12);
  EXPECT_TRUE(TevCrossDimensionCrossings(*line, {{0, 6}, {10, 6}}).empty()) << "beyond the line's end";

  TEV_WALL_ENTITY* wall = AddWall(5, -5, 5, 5);
  hits = TevCrossDimensionCrossings(*wall, across);
  ASSERT_EQ(hits.size(), 2u);
  // Only the distance between the hits is checked, so the order in which the faces are returned
  // does not matter.
  EXPECT_NEAR(std::fabs(hits[0].x - hits[1].x), 0.2, 1e-9) << "both faces of the 20 cm wall";
}

TEST_F(CrossDimensionTest, TwoSelectedLinesAndAClickedPointAreOneBlockAndOneUndoStep) {
  TEV_LINE_ENTITY* a = AddLine(10, 10, 10, 40);
  TEV_LINE_ENTITY* b = AddLine(25, 10, 25, 40);
  // The lines are selected before the mode starts; they do not appear in Points(), which holds
  // just the clicked point afterwards.
  a->Select();
  b->Select();
  TEV_CROSS_DIM_MODE& mode = Start<TEV_CROSS_DIM_MODE>(1244);
  EXPECT_EQ(mode.cursorId, 24100);
  EXPECT_EQ(LastPrompt(), "Noktaları verin.");
  Play(Click(40, 20));
  EXPECT_EQ(mode.Points().size(), 1u);
  Play(At("r", 40, 20));
  EXPECT_EQ(LastPrompt(), "Aksın ilk noktasını verin.");
  // Counted after the points are picked but before the axis is given, so the check below covers
  // the axis clicks and the finished block.
  const int before = Steps();
  Play(Click(5, 20));
  EXPECT_EQ(LastPrompt(), "Aksın ikinci noktasını verin.");
  // The axis at y = 20 crosses the lines at x = 10 and 25, and the clicked point adds x = 40. Each
  // gap is 15 m, or 1500 cm. The clicked point counts although it lies past the axis end at x =
  // 30.
  Play(Click(30, 20));
  EXPECT_FALSE(Running<TEV_CROSS_DIM_MODE>());
  std::vector<TEV_BLOCK_ENTITY*> blocks = All<TEV_BLOCK_ENTITY>();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(Values(*blocks[0]), (std::vector<std::string>{"1500", "1500"}));
  EXPECT_FALSE(a->Selected()) << "the measured lines leave the selection";
  EXPECT_EQ(Steps(), before + 1);

  Window().Document().Undo();
  EXPECT_TRUE(All<TEV_BLOCK_ENTITY>().empty());
  EXPECT_EQ(LastPrompt(), "Kesişim ölçülendirme geri alındı.");
  Window().Document().Redo();
  EXPECT_EQ(All<TEV_BLOCK_ENTITY>().size(), 1u);
}

TEST_F(CrossDimensionTest, TooFewPointsEndTheModeWithNothingMade) {
  Start<TEV_CROSS_DIM_MODE>(1244);
  const int before = Steps();
  // Nothing is selected or drawn to be crossed, so the single clicked point is all there is to
  // measure, one short of the two the builder needs.
  Play(Click(10, 10) + At("r", 10, 10) + Click(0, 0) + Click(5, 0));
  EXPECT_FALSE(Running<TEV_CROSS_DIM_MODE>());
  EXPECT_TRUE(All<TEV_BLOCK_ENTITY>().empty());
  EXPECT_EQ(Steps(), before);
}

TEST_F(CrossDimensionTest, TheLocalUndoTakesBackTheLastPointAndTheLine) {
  TEV_CROSS_DIM_MODE& mode = Start<TEV_CROSS_DIM_MODE>(1244);
  Play(Click(10, 10) + Click(20, 10) + Click(30, 10));
  // Drops the point at x = 30 and leaves those at 10 and 20.
  mode.LocalUndo();
  EXPECT_EQ(mode.Points().size(), 2u);
  Play(At("r", 30, 10) + Click(0, 5));
  // With the first axis point given, the undo removes that point and returns to picking, so the
  // script has to press the right button again before it gives a new axis.
  mode.LocalUndo();
  EXPECT_EQ(LastPrompt(), "Noktaları verin.");
  // This is not the size of Points(): both picked points are still there, as the final value
  // shows, 10 m between x = 10 and 20 giving 1000.
  EXPECT_EQ(mode.pointCount, 1);
  Play(At("r", 0, 5) + Click(0, 10) + Click(40, 10));
  ASSERT_EQ(All<TEV_BLOCK_ENTITY>().size(), 1u);
  EXPECT_EQ(Values(*All<TEV_BLOCK_ENTITY>()[0]), (std::vector<std::string>{"1000"}));
}

}  // namespace cross_dimension_test
