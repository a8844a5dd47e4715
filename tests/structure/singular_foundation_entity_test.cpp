// The single footing under its column: the frame it takes, the placement
// table, the inner frame and its side flags, the outline and its cuts, the
// overhangs, the settings it moves and the gates of its regeneration.
#include "structure/singular_foundation_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry2d.h"
#include "core/segment_record.h"
#include "model/byte_block.h"
#include "model/program_settings.h"
#include "output/face_model.h"
#include "tests/structure/beam_fixture.h"

namespace {

using FootingF = TevSingleFootingSettings;

class SingularFoundationTest : public BeamFixture {
 protected:
  // A footing of the sizes under the column, laid out and in the drawing.
  TEV_SINGULAR_FOUNDATION_ENTITY* Footing(TEV_COLUMN_ENTITY* column, double width, double height, int rule = 0,
                                          int position = 0) {
    // Size, rule and position go in before PlaceUnder, because placing works out the
    // eccentricities and the corners from them. OnAdded comes last, when the footing has its
    // handle and is in the drawing.
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing_);
    footing->SetSize(width, height);
    footing->SetPlacement(rule);
    footing->SetPosition(position);
    EXPECT_TRUE(footing->PlaceUnder(column));
    footing->AssignHandle();
    drawing_.AddEntity(footing);
    footing->OnAdded();
    return footing;
  }

  // Returns copies of the pieces, so a test can go on using them after a regeneration has rebuilt
  // the list. The cast relies on the outline holding nothing but segment records.
  std::vector<TevSegmentRecord> Outline(const TEV_SINGULAR_FOUNDATION_ENTITY& footing) {
    std::vector<TevSegmentRecord> pieces;
    for (TevListNode* n = footing.outline->head; n; n = n->next)
      pieces.push_back(*static_cast<const TevSegmentRecord*>(n->item));
    return pieces;
  }
};

// A square selection window of half side r about (x, y).
struct FootingWindow {
  // The corners run counter-clockwise from the lower left; the index modulo 4 joins the last
  // corner to the first, so the four sides close.
  FootingWindow(double x, double y, double r) {
    const GeoPoint2 p[4] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
    for (int i = 0; i < 4; ++i) sides[i] = {p[i], p[(i + 1) % 4]};
  }
  GeoSegment2 sides[4];
};

void ExpectPoint(const GeoPoint2& got, const GeoPoint2& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

}  // namespace

// -- placement

TEST_F(SingularFoundationTest, PlacementRulesGiveTheEccentricitiesOfTheirPosition) {
  // The two offsets differ so that a mix-up of the axes would show. Only the rule 3 rows below
  // depend on them.
  TevGS().SingleFooting().SetDouble(FootingF::OffsetX, 0.1);
  TevGS().SingleFooting().SetDouble(FootingF::OffsetY, 0.2);
  // A 1.6 x 2.0 footing exceeds the 0.4 x 0.6 column by 1.2 and 1.4. Centred, each side gets half,
  // 0.6 and 0.7; flush on the left or top the delta is 0, flush on the right or bottom it is the
  // whole excess. Rule 3 measures its offset from the corner of the position: from the lower
  // right, 1.2 - 0.1 = 1.1 and 1.4 - 0.2 = 1.2.
  struct Case {
    const char* what;
    int rule, position;
    double dx, dy;
  } cases[] = {
      {"centred, whatever the position", 0, 3, 0.6, 0.7},
      {"corner upper-left", 1, 0, 0, 0},
      {"corner upper-right", 1, 1, 1.2, 0},
      {"corner lower-right", 1, 2, 1.2, 1.4},
      {"corner lower-left", 1, 3, 0, 1.4},
      {"left edge", 2, 0, 0, 0.7},
      {"top edge", 2, 1, 0.6, 0},
      {"right edge", 2, 2, 1.2, 0.7},
      {"bottom edge", 2, 3, 0.6, 1.4},
      {"settings from the upper-left", 3, 0, 0.1, 0.2},
      {"settings from the upper-right", 3, 1, 1.1, 0.2},
      {"settings from the lower-right", 3, 2, 1.1, 1.2},
      {"settings from the lower-left", 3, 3, 0.1, 1.2},
  };
  TEV_COLUMN_ENTITY* column = Column(5, 5, 0.4, 0.6);
  for (const Case& c : cases) {
    // A fresh footing for each row, so no eccentricity is left over from the row before.
    TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
    footing.SetSize(1.6, 2.0);
    footing.SetPlacement(c.rule);
    footing.SetPosition(c.position);
    ASSERT_TRUE(footing.PlaceUnder(column));
    EXPECT_NEAR(footing.deltaX, c.dx, 1e-12) << c.what;
    EXPECT_NEAR(footing.deltaY, c.dy, 1e-12) << c.what;
    // The upper-left corner hangs DELTAX left of and DELTAY above the box.
    ExpectPoint(footing.Corner(0), {4.8 - c.dx, 5.3 + c.dy}, c.what);
    // Corner 2 is the lower right, diagonally opposite corner 0: the whole width is added in x and
    // the whole height taken off in y, since y grows upwards.
    ExpectPoint(footing.Corner(2), {4.8 - c.dx + 1.6, 5.3 + c.dy - 2.0}, c.what);
  }
}

TEST_F(SingularFoundationTest, APositionOutsideTheTableLeavesTheEccentricities) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.6);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 2.0, 1, 2);
  // Positions run from 0 to 3, so 4 matches no row. The deltas stay at 1.2 and 1.4, the values the
  // lower-right corner gave when the footing was placed.
  footing->SetPosition(4);
  footing->ComputeEccentricity();
  EXPECT_NEAR(footing->deltaX, 1.2, 1e-12);
  EXPECT_NEAR(footing->deltaY, 1.4, 1e-12);
}

// One side that is merely equal is enough to fail. An excess of 5e-8 still counts as equal and one
// of 1e-6 as larger, so the tolerance lies between the two.
TEST_F(SingularFoundationTest, IsLargerThanNeedsBothSizesBeyondTheTolerance) {
  TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
  struct Case {
    double width, height, limitX, limitY;
    bool larger;
  } cases[] = {
      {1.5, 1.5, 0.4, 0.4, true},
      {0.4, 1.5, 0.4, 0.4, false},
      {1.5, 0.4, 0.4, 0.4, false},
      {0.4 + 5e-8, 1.5, 0.4, 0.4, false},
      {0.4 + 1e-6, 1.5, 0.4, 0.4, true},
  };
  for (const Case& c : cases) {
    footing.SetSize(c.width, c.height);
    EXPECT_EQ(footing.IsLargerThan(c.limitX, c.limitY), c.larger) << c.width << " x " << c.height;
  }
}

// -- inner frame and overhangs

TEST_F(SingularFoundationTest, ASideFlushWithTheColumnHasNoInnerLineAndNoOverhang) {
  // The left edge rule: DELTAX 0, the other three sides beyond the column.
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.6);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 2.0, 2, 0);
  EXPECT_EQ(footing->innerOffset, 0.05);
  // A flag is 1 where the footing reaches past the column by more than the inner offset. With
  // DELTAX 0 only the left side fails this.
  EXPECT_EQ(footing->leftLine, 0);
  EXPECT_EQ(footing->rightLine, 1);
  EXPECT_EQ(footing->topLine, 1);
  EXPECT_EQ(footing->bottomLine, 1);
  // On the flush side the inner corner stays on the column face at x = -0.2 instead of going out
  // to -0.25. The upper side does have its line, so y is 0.3 + 0.05 = 0.35.
  ExpectPoint(footing->innerUL, {-0.2, 0.35}, "left inner corners on the column face");
  ExpectPoint(footing->innerLL, {-0.2, -0.35}, "lower-left");
  EXPECT_NEAR(footing->GetOverhangXNeg(), 0, 1e-12);
  // An overhang is measured from the inner line and not from the column face: 1.2 less the offset
  // 0.05 leaves 1.15 on the right, and 0.7 less 0.05 leaves 0.65 above and below.
  EXPECT_NEAR(footing->GetOverhangXPos(), 1.2 - 0.05, 1e-12);
  EXPECT_NEAR(footing->GetOverhangYPos(), 0.7 - 0.05, 1e-12);
  EXPECT_NEAR(footing->GetOverhangYNeg(), 0.7 - 0.05, 1e-12);
}

TEST_F(SingularFoundationTest, SideFlagsNeedMoreThanTheOffset) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  // A width of 0.5 gives (0.5 - 0.4) / 2 = 0.05 on each side, exactly the offset, and no line;
  // 2e-6 more width is 1e-6 more on each side and is enough. Without the inner frame the limit
  // moves back to the column face.
  struct Case {
    const char* what;
    double width;  // centred: each side reaches (width - 0.4) / 2 beyond
    bool drawInner;
    int flag;
  } cases[] = {
      {"the offset exactly", 0.5, true, 0},
      {"just beyond the offset", 0.5 + 2e-6, true, 1},
      {"no inner frame: beyond the face", 0.4 + 2e-6, false, 1},
      {"no inner frame: on the face", 0.4, false, 0},
  };
  for (const Case& c : cases) {
    TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
    // Set before PlaceUnder, because placing works out the flags and reads whether there is an
    // inner frame.
    footing.drawInner = c.drawInner;
    footing.SetSize(c.width, c.width);
    ASSERT_TRUE(footing.PlaceUnder(column));
    EXPECT_EQ(footing.leftLine, c.flag) << c.what;
    EXPECT_EQ(footing.bottomLine, c.flag) << c.what;
  }
}

TEST_F(SingularFoundationTest, ATurnedColumnTurnsTheCornersButNotTheOverhangs) {
  TEV_COLUMN_ENTITY* straight = Column(0, 0, 0.4, 0.6);
  TEV_COLUMN_ENTITY* turned = Column(10, 0, 0.4, 0.6);
  turned->planAngle = 30;
  // The angle alone does not move the column's points; the outline is rebuilt before the footing
  // takes its frame from it.
  turned->BuildOutline();
  TEV_SINGULAR_FOUNDATION_ENTITY* a = Footing(straight, 1.6, 2.0, 1, 2);
  TEV_SINGULAR_FOUNDATION_ENTITY* b = Footing(turned, 1.6, 2.0, 1, 2);
  EXPECT_NEAR(b->planAngle, 30, 1e-12);
  const GeoPoint2 centre{10, 0};
  for (int i = 0; i < 4; ++i) {
    GeoPoint2 want;
    // The wanted corner is that of the straight footing, shifted by 10 to the second column and
    // then turned by 30 degrees about that column's centre. The rule is a corner rule, so a
    // footing turned about its own centre instead would not match.
    GeoRotatePoint2(30, centre, {a->X[i] + 10, a->Y[i]}, &want);
    ExpectPoint(b->Corner(i), want, "corner");
  }
  const GeoPoint2 innerA[4] = {a->innerUL, a->innerUR, a->innerLR, a->innerLL};
  const GeoPoint2 innerB[4] = {b->innerUL, b->innerUR, b->innerLR, b->innerLL};
  for (int i = 0; i < 4; ++i) {
    GeoPoint2 want;
    GeoRotatePoint2(30, centre, {innerA[i].x + 10, innerA[i].y}, &want);
    ExpectPoint(innerB[i], want, "inner corner");
  }
  // Overhangs are lengths along the column's own axes, so the turn must not change them.
  EXPECT_NEAR(b->GetOverhangXPos(), a->GetOverhangXPos(), 1e-9);
  EXPECT_NEAR(b->GetOverhangXNeg(), a->GetOverhangXNeg(), 1e-9);
  EXPECT_NEAR(b->GetOverhangYPos(), a->GetOverhangYPos(), 1e-9);
  EXPECT_NEAR(b->GetOverhangYNeg(), a->GetOverhangYNeg(), 1e-9);
}

// -- outline and selection

TEST_F(SingularFoundationTest, OutlineHoldsOuterEdgesInnerSidesAndCornerLinesOnlyWhenSloped) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  footing->color = 1, footing->innerColor = 20, footing->lineColor = 30;
  // Corner lines depend on the slope alone: equal heights drop them even with the inner frame
  // drawn, and a sloped footing keeps them even when the inner sides are left out.
  struct Case {
    double atSide, atColumn;
    bool drawInner;
    int outer, inner, corner;
  } cases[] = {
      {0.3, 0.4, true, 4, 4, 4},
      {0.4, 0.4, true, 4, 4, 0},
      {0.3, 0.4, false, 4, 0, 4},
  };
  for (const Case& c : cases) {
    // These fields only take effect on the outline through Regenerate, which rebuilds it.
    footing->heightAtSide = c.atSide, footing->heightAtColumn = c.atColumn, footing->drawInner = c.drawInner;
    footing->Regenerate();
    // The pieces are sorted by colour, 1 for outer and 20 for inner. The last count takes every
    // other colour, so a piece with a wrong colour would upset it as well.
    int counts[3] = {0, 0, 0};
    for (const TevSegmentRecord& piece : Outline(*footing))
      ++counts[piece.colour == 1 ? 0 : piece.colour == 20 ? 1 : 2];
    EXPECT_EQ(counts[0], c.outer) << c.atSide << " " << c.drawInner;
    EXPECT_EQ(counts[1], c.inner) << c.atSide << " " << c.drawInner;
    EXPECT_EQ(counts[2], c.corner) << c.atSide << " " << c.drawInner;
  }
}

TEST_F(SingularFoundationTest, AWindowOverACornerLineSelectsALevelFooting) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  // With both heights equal the outline has no corner lines, yet selection still answers along
  // them.
  footing->heightAtSide = footing->heightAtColumn = 0.4;
  footing->Regenerate();
  // A small window on the diagonal between the outer corner (-0.8, 0.8)
  // and the inner one (-0.25, 0.25): it meets no edge, only the corner line.
  FootingWindow onCornerLine(-0.5, 0.5, 0.05), beside(-0.5, 0.3, 0.05);
  // The window spans -0.55 to -0.45 in x and 0.45 to 0.55 in y, well between the inner edge at
  // 0.25 and the outer one at 0.8, so only the diagonal y = -x can be met.
  EXPECT_TRUE(footing->IntersectsPolygon(onCornerLine.sides));
  // This window has the same x range but y from 0.25 to 0.35, below the diagonal and clear of the
  // inner frame, which begins at x = -0.25.
  EXPECT_FALSE(footing->IntersectsPolygon(beside.sides));
}

TEST_F(SingularFoundationTest, TieBeamsAtTheColumnCutTheFootingLines) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  // The beam starts at the column centre and is 0.25 wide with its axis in the middle, so it
  // covers y from -0.125 to 0.125 on its way to the right.
  TEV_BEAM_ENTITY* tie = Member(0, 0, 5, 0, 0.25, 0.125, TEV_BEAM_SUBTYPE_BEAM, TEV_TYPE_TIE_BEAM);
  ASSERT_NE(drawing_.FindNodeAt(0, 0), nullptr);
  // The beam has to be attached to the node at the column before the footing is regenerated, or
  // the footing would have no beam there to be cut by. The node itself is checked above.
  tie->AttachToNodes();
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  footing->Regenerate();
  // The right outer edge runs x = 0.8 from y -0.8 to 0.8: the band
  // (y -0.125 to 0.125) takes its middle away.
  int rightPieces = 0;
  for (const TevSegmentRecord& piece : Outline(*footing)) {
    // Both ends must lie on x = 0.8. The upper and lower outer edges also touch that line, but
    // with one end only.
    if (std::fabs(piece.x1 - 0.8) > 1e-9 || std::fabs(piece.x2 - 0.8) > 1e-9) continue;
    ++rightPieces;
    double low = std::fmin(piece.y1, piece.y2), high = std::fmax(piece.y1, piece.y2);
    // The ends may come in either order, so they are sorted first. A piece must then lie wholly
    // below the band or wholly above it; touching its border is allowed.
    EXPECT_TRUE(high <= -0.125 + 1e-9 || low >= 0.125 - 1e-9) << low << " to " << high;
  }
  // One piece runs from -0.8 to -0.125 and the other from 0.125 to 0.8. A single piece would mean
  // the cut had thrown away the rest of the edge.
  EXPECT_EQ(rightPieces, 2) << "the edge goes on beyond the band";
}

// -- regeneration gates

TEST_F(SingularFoundationTest, ColumnWithoutPointsGivesNoFootingAndLeavesOneAsItWas) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  // A copy, since the footing's own list is what the regeneration might change.
  const std::vector<double> xs(footing->X.begin(), footing->X.end());
  column->RemovePoints(column->PointCount());
  // The new size would move the corners if the regeneration went through, so unchanged points
  // prove that it stopped at the column.
  footing->SetSize(2.0, 2.0);
  footing->Regenerate();
  EXPECT_EQ(std::vector<double>(footing->X.begin(), footing->X.end()), xs);
  // The box keeps to the old width of 1.6 as well, not the 2.0 just set.
  EXPECT_LT(footing->box.x2 - footing->box.x1, 2);
  TEV_SINGULAR_FOUNDATION_ENTITY other(&drawing_);
  // A refused placement must leave no half-made link: the footing still has no parent afterwards.
  EXPECT_FALSE(other.PlaceUnder(column));
  EXPECT_EQ(other.GetParent(0), nullptr);
  // The sevens are markers. A failed call leaves the caller's box alone, so callers have to look
  // at the result before using the numbers.
  double box[4] = {7, 7, 7, 7};
  EXPECT_FALSE(TevColumnLocalBox(*column, box));
  EXPECT_EQ(box[0], 7);
}

TEST_F(SingularFoundationTest, RegenerationLeavesAFootingNotLargerThanItsRectangularColumn) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  const double x0 = footing->X[0];
  // The width now equals the column's while the height is still larger; one side is enough to stop
  // the regeneration.
  footing->SetSize(0.4, 1.6);
  footing->Regenerate();
  EXPECT_EQ(footing->X[0], x0) << "not larger: left as it was";
  footing->SetSize(1.0, 1.6);
  footing->Regenerate();
  // With 1.0 both sizes are larger again, and the centred footing has its left edge at -1.0 / 2 =
  // -0.5.
  EXPECT_NEAR(footing->X[0], -0.5, 1e-12);
}

TEST_F(SingularFoundationTest, RuleThreeKeepsTheStoredEccentricitiesThroughRegeneration) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6, 3, 0);
  // Under rule 3 the settings give the offsets when the footing is placed; from then on its own
  // deltas count. Taking the settings again on each regeneration would undo what was stored here.
  footing->deltaX = 0.33, footing->deltaY = 0.44;
  footing->Regenerate();
  EXPECT_EQ(footing->deltaX, 0.33);
  EXPECT_EQ(footing->deltaY, 0.44);
  // The left corner follows the stored value: column face -0.2 less 0.33 is -0.53.
  EXPECT_NEAR(footing->X[0], -0.2 - 0.33, 1e-12);
}

TEST_F(SingularFoundationTest, AFootingWithoutItsColumnKeepsItsGeometry) {
  TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
  footing.SetSize(2, 2);
  footing.Regenerate();
  // Four corners would mean that a frame had been laid out without a column to take it from.
  EXPECT_EQ(footing.PointCount(), 1);
}

// -- the column's child

TEST_F(SingularFoundationTest, TheColumnCarriesItsFootingUntilItIsDetached) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column), nullptr);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  // The link is readable from both ends: the footing knows its column, and FootingOf finds the
  // footing from the column.
  EXPECT_EQ(footing->Column(), column);
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column), footing);
  // Detaching has to clear the column's side too, or the column would go on answering with a
  // footing it no longer has.
  footing->DetachFromNodes();
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column), nullptr);
}

// -- settings, results, texts, sections

TEST_F(SingularFoundationTest, SettingsMoveAllButThePlacementAndThePosition) {
  // The view reads and writes the live settings, so the checks after StoreAsCurrentSettings see
  // the new values through the same object.
  TevByteView s = TevGS().SingleFooting();
  // A marker in the reserved field, set before anything is stored, to show that storing does not
  // overwrite it.
  s.SetDouble(FootingF::ResetValue, 0.125);
  TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
  EXPECT_EQ(footing.width, 1.5);
  EXPECT_EQ(footing.heightAtSide, 0.3);
  EXPECT_EQ(footing.color, 1);
  EXPECT_EQ(footing.lineColor, 235);
  footing.SetPlacement(2), footing.SetPosition(3);
  footing.width = 2.25, footing.heightAtColumn = 0.55, footing.elevation = -1.5, footing.color = 12;
  footing.nameOffset = {0.7, 0.8};
  footing.StoreAsCurrentSettings();
  EXPECT_EQ(s.Double(FootingF::SizeX), 2.25);
  EXPECT_EQ(s.Double(FootingF::HeightAtColumn), 0.55);
  EXPECT_EQ(s.Double(FootingF::Elevation), -1.5);
  EXPECT_EQ(s.Int(FootingF::Color), 12);
  EXPECT_EQ(s.Double(FootingF::NameTextY), 0.8);
  EXPECT_EQ(s.Double(FootingF::ResetValue), 0.125) << "the reserved double is carried untouched";
  // One setting is changed behind the footing's back, so that applying the settings has something
  // visible to bring in.
  s.SetDouble(FootingF::SizeY, 3.5);
  // Rule and position now differ from the 2 and 3 the footing had when it was stored. If the
  // settings carried them, applying would bring those back instead of leaving 1 and 2.
  footing.SetPlacement(1), footing.SetPosition(2);
  footing.ApplyCurrentSettings();
  EXPECT_EQ(footing.height, 3.5);
  EXPECT_EQ(footing.Placement(), 1);
  EXPECT_EQ(footing.Position(), 2);
}

TEST_F(SingularFoundationTest, ANewFootingIsNamedWithTheCounterAndClearsItsResultsAndBars) {
  drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 12);
  TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
  EXPECT_EQ(footing.entityId, "T12");
  // Creating a footing only reads the counter; 12 is used for the name and is still the counter's
  // value afterwards.
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 12);
  EXPECT_EQ(footing.typeCode, TEV_TYPE_SINGLE_FOOTING);
  EXPECT_EQ(footing.notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(footing.rebar.kind, 3);
  EXPECT_EQ(footing.GetResult(11, 13), 0.0);
  footing.SetResult(0, 0, 0.1);
  // Results are kept in single precision, so 0.1 comes back as the nearest float widened to double
  // and not as 0.1 itself.
  EXPECT_EQ(footing.GetResult(0, 0), double(0.1f));
  footing.SetResult(3, 5, 1e-50);
  // 1e-50 is below the smallest float above zero and becomes exactly 0.
  EXPECT_EQ(footing.GetResult(3, 5), 0.0);
}

TEST_F(SingularFoundationTest, SizeTextReadsCentimetresRoundedHalfAwayFromZero) {
  TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
  // The second row stands on halves: 162.5, 200.5 and 45.5 centimetres go up to 163, 201 and 46.
  // Rounding half to even would give 162 and 200 for the first two.
  struct Case {
    double width, height, atColumn;
    const char* text;
  } cases[] = {
      {1.5, 1.5, 0.4, "150/150/40"},
      {1.625, 2.005, 0.455, "163/201/46"},
  };
  for (const Case& c : cases) {
    footing.SetSize(c.width, c.height);
    footing.heightAtColumn = c.atColumn;
    EXPECT_EQ(footing.SizeText(), c.text);
  }
}

TEST_F(SingularFoundationTest, TextsHangAtTheTwoUpperCorners) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  // Both texts stand 0.05 above the upper edge; the name also starts 0.3 to the left of its
  // corner, while the size keeps the x of its own.
  ExpectPoint(footing->namePosition, {-0.8 - 0.3, 0.8 + 0.05}, "name left of the upper-left corner");
  ExpectPoint(footing->sizePosition, {0.8, 0.8 + 0.05}, "size at the upper-right corner");
}

TEST_F(SingularFoundationTest, MovingShiftsEveryFrameAndTheTexts) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  // No regeneration follows, so Move itself has to shift each stored point. The inner corner, for
  // one, goes from (-0.25, 0.25) to (0.75, 2.25), and the top of the column box from 0.2 to 2.2.
  footing->Move(1, 2);
  ExpectPoint(footing->columnOrigin, {1, 2}, "origin");
  ExpectPoint(footing->innerUL, {0.75, 2.25}, "inner corner");
  EXPECT_NEAR(footing->columnBox[TEV_BOX_TOP], 2.2, 1e-12);
  ExpectPoint(footing->sizePosition, {1.8, 2.85}, "size text");
}

TEST_F(SingularFoundationTest, SectionFacesStandOnTheBottomUpToTheColumnHeight) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column, 1.6, 1.6);
  footing->elevation = -1;
  TEV_FACE_MODEL model;
  model.baseElevation = 10;
  footing->BuildMesh(model);
  // The model's base is lowered by the height at the column and shifted by the footing's
  // elevation, 10 - 0.4 - 1 = 8.6, and it keeps that value after the call.
  EXPECT_EQ(model.baseElevation, 10 - 0.4 - 1);
  ASSERT_EQ(model.Objects().size(), 1u);
  EXPECT_EQ(model.Objects()[0]->faces.size(), 4u + 1 + 4 + 1);
  TEV_FACE_MODEL none;
  // With the foundations switched off the model gets no object at all, not even an empty one.
  none.switches.foundations = false;
  footing->BuildMesh(none);
  EXPECT_TRUE(none.Objects().empty());
}
