// The section level mark: its level cut (not rounded) from "%f" of the
// point's y in a text that grows for any height, the triangle, text and
// level line of each kind, proportion, direction and placement, a kind
// from a file outside 1 to 5 drawn as the first, picking inside the
// triangle or text, and its settings in millimetres.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "annotation/annotation_kinds.h"
#include "annotation/elevation_mark_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/annotation/text_test_support.h"
#include "tests/support/draw_log.h"

namespace elevation_mark_entity_test {

// The elevation mark settings live in the global object that TevGS() returns and a new mark reads
// them, so the destructor puts the defaults back. Without that, a test that stores its own values
// would change the sizes every later test expects.
class ElevationMarkTest : public ::testing::Test {
 protected:
  ElevationMarkTest() { TevRegisterAnnotationKinds(); }
  ~ElevationMarkTest() override { TevSettingsElevationMarkDefaults(TevGS().ElevationMark()); }

  // The mark at (x, y) of symbol size 0.4, text height 0.2, no text offset.
  static void At(TEV_ELEVATION_ENTITY& mark, double x, double y) {
    mark.SetPointXY(0, x, y);
    // A new mark takes a text offset of 0.1 in x from the settings, which would shift each
    // expected text corner, so it is cleared here. Symbol size and text height are left at their
    // defaults.
    mark.textOffset = {0, 0};
  }
  static void ExpectPoint(const GeoPoint2& p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
  }

  HalfEmFonts fonts_;
  TevDrawing drawing_;
};

// The level is cut out of the "%f" text, so digits past the wanted decimals are dropped without a
// carry: 3.456789 at two decimals gives "3.45" where rounding would give 3.46, and 2.999999 at one
// gives "2.9". Zero decimals drop the point too. A sign in the full text stays, so -0.004 becomes
// "-0.00".
TEST(ElevationLevelText, IsCutNotRoundedAtTheDecimals) {
  struct Case {
    double y;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {3.456789, 2, "3.45"}, {3.456789, 0, "3"},  {-1.2, 2, "-1.20"},   {0, 2, "0.00"},
      {2.999999, 1, "2.9"},  {1.5, 20, "1.500000"},  // "%f" gives six decimals at most
      {-0.004, 2, "-0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TEV_ELEVATION_ENTITY::LevelText(c.y, c.decimals), c.text) << c.y;
}

TEST(ElevationLevelText, AFarHeightReadFromAFileGivesItsWholeText) {
  // "%f" of 1e300 is 301 digits, then the decimals: past any fixed buffer.
  const std::string text = TEV_ELEVATION_ENTITY::LevelText(1e300, 2);
  // The three added characters are the point and two decimals.
  EXPECT_EQ(text.size(), 301u + 3u);
  // Just the leading digits are compared, because 1e300 has no exact double and its later digits
  // are not all zeros.
  EXPECT_EQ(text.substr(0, 5), "10000");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
  // One minus sign and 301 digits, with no point when no decimals are asked for.
  EXPECT_EQ(TEV_ELEVATION_ENTITY::LevelText(-1e300, 0).size(), 302u);
}

// These values hold while the settings are at their defaults. The settings keep lengths in
// millimetres, so a text height of 0.2 here stands for 200 there.
TEST_F(ElevationMarkTest, ANewMarkTakesTheSettingsInMetres) {
  TEV_ELEVATION_ENTITY mark(&drawing_);
  EXPECT_EQ(mark.typeCode, TEV_TYPE_ELEVATION_MARK);
  EXPECT_DOUBLE_EQ(mark.textHeight, 0.2);
  EXPECT_DOUBLE_EQ(mark.symbolSize, 0.4);
  EXPECT_DOUBLE_EQ(mark.markDistance, 2);
  EXPECT_DOUBLE_EQ(mark.extension, 0.2);
  EXPECT_EQ(mark.kind, 5);
  EXPECT_EQ(mark.proportion, 1);
  EXPECT_EQ(mark.direction, 1);
  EXPECT_EQ(mark.decimals, 2);
  EXPECT_DOUBLE_EQ(mark.textOffset.x, 0.1);
  EXPECT_EQ(mark.placement, 0);
}

// Each row gives the corners worked out by hand for a mark at (1, 2), and the loop compares them
// with what BuildSymbol returns. For kind 1 at proportion 1 the base lies a = 0.4 above the tip
// and reaches a/2 to each side, so T1 is (0.8, 2.4) and T2 is (1.2, 2.4).
TEST_F(ElevationMarkTest, TheTriangleAndTextStandByKindProportionAndDirection) {
  // a = 0.4, h = 0.2, at P = (1, 2), placement 0: x0 = 1, y0 = 2.
  struct Case {
    int kind, proportion, choice;
    GeoPoint2 t1, t2;  // T0 is always (1, 2)
    double tx, ty;     // w is the measured text width, added where the kind takes it
    // Kind 2 centres its text on the mark: with factor -0.5 the left edge is 1 - w/2. The width is
    // known only once the symbol is built, so the table holds the factor instead of the final x.
    double wFactor;    // tx = tx + wFactor * w
    GeoPoint2 q7;
  };
  // Height grows with the proportion p and width with its square: p = 3 gives a height of 3 * 0.4
  // = 1.2, and a width of 9 * 0.4 = 3.6, hence x from -0.8 to 2.8. Kind 5 has half a triangle,
  // with T2 straight above the tip. Kind 3 sets its text at half the triangle's height.
  const Case cases[] = {
      {1, 1, 1, {0.8, 2.4}, {1.2, 2.4}, 1.2, 2.4, 0, {1, 2}},
      {2, 1, 1, {0.8, 2.4}, {1.2, 2.4}, 1, 2.4, -0.5, {1, 2}},
      {3, 1, 1, {0.8, 2.4}, {1.2, 2.4}, 1.2, 2.2, 0, {1, 2}},
      {4, 1, 1, {0.8, 2.4}, {1.2, 2.4}, 1.4, 2.8, 0, {1, 2}},
      {5, 1, 1, {0.8, 2.4}, {1, 2.4}, 1, 2.4, 0, {1, 2.8}},
      // Proportion 2: twice as high, four times as wide.
      {1, 2, 1, {0.2, 2.8}, {1.8, 2.8}, 1.8, 2.8, 0, {1, 2}},
      {3, 3, 1, {-0.8, 3.2}, {2.8, 3.2}, 2.8, 2.6, 0, {1, 2}},
      // Opening downwards: the text hangs below, its top at the base.
      {1, 1, 2, {0.8, 1.6}, {1.2, 1.6}, 1.2, 1.4, 0, {1, 2}},
      {4, 1, 2, {0.8, 1.6}, {1.2, 1.6}, 1.4, 1.0, 0, {1, 2}},
      {5, 1, 2, {0.8, 1.6}, {1, 1.6}, 1, 1.4, 0, {1, 1.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " proportion " << c.proportion << " choice " << c.choice);
    TEV_ELEVATION_ENTITY mark(&drawing_);
    At(mark, 1, 2);
    mark.kind = c.kind;
    mark.proportion = c.proportion;
    // The mark stores the direction as a sign, 1 for upwards and -1 for downwards, while the table
    // holds the choice 1 or 2.
    mark.direction = c.choice == 1 ? 1 : -1;
    const TevElevationMarkShape shape = mark.BuildSymbol();
    const double w = shape.textWidth;
    // With a width of zero the left and right text corners would fall together, and the checks of
    // B0 and B2 would no longer tell the kinds apart.
    ASSERT_GT(w, 0);
    ExpectPoint(shape.outline[0], 1, 2, "T0");
    ExpectPoint(shape.outline[1], c.t1.x, c.t1.y, "T1");
    ExpectPoint(shape.outline[2], c.t2.x, c.t2.y, "T2");
    // Outline points 3 and 5 are opposite corners of the text box, so B2 lies one text width to
    // the right of B0 and one text height, 0.2, above it in both directions.
    ExpectPoint(shape.outline[3], c.tx + c.wFactor * w, c.ty, "B0");
    ExpectPoint(shape.outline[5], c.tx + c.wFactor * w + w, c.ty + 0.2, "B2");
    ExpectPoint(shape.outline[7], c.q7.x, c.q7.y, "Q7");
    // The level line runs from the point to the mark distance 2 plus the extension 0.2, which puts
    // its far end at x = 3.2.
    ExpectPoint(shape.outline[8], 1 + 2 + 0.2, 2, "L1");
    ExpectPoint(shape.outline[9], 1, 2, "L2");
    EXPECT_EQ(shape.level, "2.00");
  }
}

TEST_F(ElevationMarkTest, PlacementsMoveTheMarkAlongTheLevelLineAndSReversesIt) {
  TEV_ELEVATION_ENTITY mark(&drawing_);
    At(mark, 1, 2);
  // Starting from placement 0, the mark stands at the point, then 2 along the line, then at its
  // far end 2 + 0.2 further on, and the third step wraps round to the point again.
  const double expected[] = {1, 3, 3.2, 1};
  for (double x0 : expected) {
    EXPECT_NEAR(mark.BuildSymbol().mark.x, x0, 1e-12) << "placement " << mark.placement;
    mark.CyclePlacement();
  }
  // The loop steps once after its last check too, which leaves placement 1, so the far end is
  // chosen explicitly here.
  mark.placement = 2;
  mark.Reverse();
  const TevElevationMarkShape shape = mark.BuildSymbol();
  // Reversing turns both the distance and the extension to the other side: 1 - 2 - 0.2 = -1.2.
  EXPECT_NEAR(shape.mark.x, 1 - 2.2, 1e-12);
  ExpectPoint(shape.outline[8], -1.2, 2, "L1 on the other side");
  mark.Reverse();
  EXPECT_NEAR(mark.BuildSymbol().mark.x, 3.2, 1e-12) << "twice is the first side again";
  mark.placement = 7;  // from a file: the stored position stays
  mark.markPosition.x = 9;
  EXPECT_NEAR(mark.BuildSymbol().mark.x, 9, 1e-12);
}

TEST_F(ElevationMarkTest, AKindOutsideOneToFiveIsDrawnAndPickedAsTheFirst) {
  TEV_ELEVATION_ENTITY first(&drawing_), odd(&drawing_);
  At(first, 0, 0);
  At(odd, 0, 0);
  // A new mark has kind 5, so the reference must be set to 1 itself. It then stays fixed while the
  // other mark runs through the odd values, negative ones included.
  first.kind = 1;
  for (int kind : {0, 6, -3, 1000}) {
    odd.kind = kind;
    const auto oddOutline = odd.BuildSymbol().outline, firstOutline = first.BuildSymbol().outline;
    for (size_t i = 0; i < oddOutline.size(); ++i)
      ExpectPoint(oddOutline[i], firstOutline[i].x, firstOutline[i].y, "the same outline");
    TevDrawLog a, b;
    first.Draw(a);
    odd.Draw(b);
    EXPECT_EQ(a.entries, b.entries) << kind;
  }
}

TEST_F(ElevationMarkTest, DrawingFillsTheTriangleOnlyWhenAskedAndWritesTheLevel) {
  TEV_ELEVATION_ENTITY mark(&drawing_);
    At(mark, 0, 1.2345);
  mark.kind = 1;
  mark.symbolColor = 3;
  mark.textColor = 8;
  TevDrawLog outline;
  mark.Draw(outline);
  // rfind with position 0 tests for a prefix, so a result of 0 would mean that the entry starts
  // with "hatch".
  for (const std::string& e : outline.entries) EXPECT_NE(e.rfind("hatch", 0), 0u) << "fill style 1 fills nothing";
  // The text is written after the symbol, in its own colour 8 and not in the symbol colour 3.
  EXPECT_EQ(outline.entries.back(), TevDrawLog::TextEntry("1.23", 8));
  mark.fillStyle = 2;
  TevDrawLog filled;
  mark.Draw(filled);
  EXPECT_NE(std::find(filled.entries.begin(), filled.entries.end(), "hatch 3 pattern 25000 pens 3/3"),
            filled.entries.end());
}

TEST_F(ElevationMarkTest, InsideTheTriangleOrTextTheDistanceIsZeroAndAMoveChangesTheLevel) {
  TEV_ELEVATION_ENTITY mark(&drawing_);
    At(mark, 0, 0);
  mark.kind = 1;
  // The triangle opens upwards from the tip at (0, 0) to a base at y = 0.4, so at y = 0.3 it is
  // 0.3 wide and the point lies well inside.
  EXPECT_EQ(mark.DistanceTo({0, 0.3}), 0) << "inside the triangle";
  const TevElevationMarkShape shape = mark.BuildSymbol();
  EXPECT_EQ(mark.DistanceTo({shape.outline[3].x + 0.01, shape.outline[3].y + 0.1}), 0) << "inside the text";
  // The point is under the level line, which runs from x = 0 to 2.2 at y = 0, so the nearest
  // distance is straight up.
  EXPECT_NEAR(mark.DistanceTo({0.1, -0.05}), 0.05, 1e-12) << "below the level line";
  // The level text is made from the point's y whenever the symbol is built, so no separate update
  // is needed after a move.
  mark.Move(0, 1.0);
  EXPECT_EQ(mark.BuildSymbol().level, "1.00");
  // A tolerance of zero is enough, because inside the triangle the distance is exactly zero.
  EXPECT_TRUE(mark.HitTest({0, 1.3}, 0));
}

TEST_F(ElevationMarkTest, TheSettingsHoldMillimetresAndTheMarkMetres) {
  TEV_ELEVATION_ENTITY mark(&drawing_);
    At(mark, 0, 0);
  mark.textHeight = 0.25;
  mark.symbolSize = 0.5;
  // A negative distance puts the mark on the other side of its point, so the sign must survive the
  // way to the settings and back.
  mark.markDistance = -1.5;
  mark.extension = 0.3;
  // The choice is what gets stored, and direction itself is not touched here. A new mark has to
  // work out -1 from the stored 2.
  mark.directionChoice = 2;
  mark.StoreAsCurrentSettings();
  TevByteView s = TevGS().ElevationMark();
  using F = TevElevationMarkSettings;
  EXPECT_DOUBLE_EQ(s.Double(F::TextHeight), 250);
  EXPECT_DOUBLE_EQ(s.Double(F::SymbolSize), 500);
  EXPECT_DOUBLE_EQ(s.Double(F::MarkDistance), -1500);
  EXPECT_DOUBLE_EQ(s.Double(F::Extension), 300);
  EXPECT_EQ(s.Int(F::Direction), 2);
  // A mark takes the settings when it is constructed, so this one must be made after the store.
  TEV_ELEVATION_ENTITY fresh(&drawing_);
  EXPECT_DOUBLE_EQ(fresh.textHeight, 0.25);
  EXPECT_DOUBLE_EQ(fresh.markDistance, -1.5);
  EXPECT_EQ(fresh.direction, -1) << "the direction follows the choice";
}

}  // namespace elevation_mark_entity_test
