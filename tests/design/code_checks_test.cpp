// Minimum and maximum steel rules and bar lengths against hand values with
// the default settings: beam cover 3 cm, ρ1 0.003, ρ2 0.0063, ρmax 0.02;
// columns ρ 0.01 to 0.03; footings cover 5 cm, ratio 0.002.
#include "design/code_checks.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include "design/design_flags.h"
#include "design/materials.h"
#include "elements/slab_entity.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/story_fixture.h"

namespace code_checks_test {

class CodeChecks : public StoryFixture {
 protected:
  CodeChecks() : settings_(TevSS()) { TevBuildStructSettings(TevSS()); }
  ~CodeChecks() override { TevSS() = settings_; }
  TevByteView Sub(TevSubRecord sub) { return TevStructSubView(TevSS(), sub); }
  static bool Flagged(const TEV_ENTITY& e, int32_t bit) { return (e.stateFlags & bit) != 0; }
  TEV_FOUNDATION_ENTITY* Foundation() {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, 0, 0);
    f->SetPointXY(1, 5, 0);
    f->thickness = 0.6, f->height = 1.0, f->delta = 0.3;
    f->upperH1 = f->underH1 = 0.3;
    f->NormalizeDirection();
    f->AssignHandle();
    EXPECT_EQ(f->AddToDrawing(&Drawing()), f);
    return f;
  }

  TevStructSettings settings_;
};

TEST_F(CodeChecks, BeamTensionFace) {
  // 0.30 x 0.50: X = 0.30 x 0.47 x 10000 = 1410 cm²; ρ1 X = 4.23,
  // 0.02 X = 28.2. A negative requirement is not zero: the 1.33 rule
  // takes it to ρ1 X (its magnitude is tested, not its sign).
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  struct Case {
    double area, result;
    bool flagged;
  } cases[] = {{3.0, 4.23, false}, {0.0, 2.26, false}, {-1.0, 4.23, false}, {5.0, 5.0, false},
               {28.0, 28.0, false}, {30.0, 30.0, true}};
  for (const Case& c : cases) {
    beam->stateFlags = 0;
    double a = c.area;
    TevTensionFaceMinSteel(TevSS(), *beam, TEV_TYPE_BEAM, 0.50, 0.30, &a);
    TevExpectRelative(a, c.result, "tension face " + std::to_string(c.area));
    EXPECT_EQ(Flagged(*beam, TEV_STATE_STEEL_LIMIT), c.flagged) << c.area;
  }
  // ρ2 lowered to 0.002: 3.0 becomes 1.33 x 3.0 = 3.99, between ρ2 X = 2.82
  // and ρ1 X.
  Sub(TevStructSub::kBeam).SetDouble(TevBeamDesign::kRatio16, 0.002);
  double a = 3.0;
  TevTensionFaceMinSteel(TevSS(), *beam, TEV_TYPE_BEAM, 0.50, 0.30, &a);
  TevExpectRelative(a, 3.99, "the 1.33 rule");

  // Compression face: X = 0.27 x 0.47 x 10000 = 1269, ρ1 X = 3.807; a
  // negative requirement skips the rule and takes the floor.
  a = 3.0;
  TevCompressionFaceMinSteel(TevSS(), *beam, TEV_TYPE_BEAM, 0.50, 0.30, &a);
  TevExpectRelative(a, 3.807, "compression face, 1.33 x 3 = 3.99 above ρ1 X");
  a = -4.0;
  TevCompressionFaceMinSteel(TevSS(), *beam, TEV_TYPE_BEAM, 0.50, 0.30, &a);
  TevExpectRelative(a, 2.26, "compression face, negative");
}

TEST_F(CodeChecks, TieBeamCapsAndFlags) {
  // 0.30 x 0.50: half the section 750 cm²; 0.0063 x 750 = 4.725, 0.02 x 750 = 15.
  TEV_BEAM_ENTITY* tie = Beam(0, 0, 5, 0);
  struct Case {
    double area, result;
    bool flagged;
  } cases[] = {{0, 4.725, false}, {20, 15, true}, {10, 10, false}};
  for (const Case& c : cases) {
    double a = c.area;
    TevTieBeamSteelLimits(TevSS(), 0.30, 0.50, &a, *tie);
    TevExpectRelative(a, c.result, "tie beam " + std::to_string(c.area));
    EXPECT_EQ(Flagged(*tie, TEV_STATE_STEEL_LIMIT), c.flagged) << "a later call clears the flag";
  }
}

TEST_F(CodeChecks, ColumnLimits) {
  // 0.40 x 0.40: 1600 cm², minimum 16, flag above 48. 0.25 x 0.25: 6.25
  // from the ratio, 8.0 as the floor.
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_COLUMN_ENTITY* small = Column(5, 0, 0.25, 0.25);
  struct Case {
    TEV_COLUMN_ENTITY* column;
    double area, result;
    bool flagged;
  } cases[] = {{column, 1, 16, false}, {column, 50, 50, true}, {column, 30, 30, false}, {small, 0, 8, false}};
  for (const Case& c : cases) {
    double a = c.area;
    TevColumnSteelLimits(TevSS(), *c.column, &a);
    TevExpectRelative(a, c.result, "column " + std::to_string(c.area));
    EXPECT_EQ(Flagged(*c.column, TEV_STATE_STEEL_LIMIT), c.flagged) << c.area;
  }
  TevExpectRelative(TevColumnMinSteel(TevSS(), *column), 16, "minimum of 40 x 40");
  TevExpectRelative(TevColumnMinSteel(TevSS(), *small), 8, "minimum of 25 x 25");

  // Walls: 2.0 x 0.2 = 4000 cm², ρmin 0.0025 (10 cm²), ρmax 0.03 (120).
  double a = 1;
  TevWallSteelLimits(TevSS(), *column, &a, 2.0, 0.2);
  TevExpectRelative(a, 10, "wall minimum");
  EXPECT_FALSE(Flagged(*column, TEV_STATE_STEEL_LIMIT));
  a = 130;
  TevWallSteelLimits(TevSS(), *column, &a, 2.0, 0.2);
  TevExpectRelative(a, 130, "wall maximum flags without capping");
  EXPECT_TRUE(Flagged(*column, TEV_STATE_STEEL_LIMIT));
}

TEST_F(CodeChecks, FootingsAndContinuousFoundations) {
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
  footing->AssignHandle();
  Drawing().AddEntity(footing);
  footing->heightAtColumn = 0.5;
  double a = 2;
  TevFootingMinSteel(TevSS(), *footing, &a);
  TevExpectRelative(a, 9.0, "100 x (50 − 5) x 0.002 per metre");
  a = 12;
  TevFootingMinSteel(TevSS(), *footing, &a);
  TevExpectRelative(a, 12, "above the minimum");

  // 0.60 x 1.00, cover 5: X' = 0.55 x 0.95 x 10000 = 5225; ρ1 X' = 15.675.
  TEV_FOUNDATION_ENTITY* f = Foundation();
  a = 0;
  TevFoundationCompressionFaceSteel(TevSS(), *f, &a);
  TevExpectRelative(a, 4.52, "compression face from nothing");
  EXPECT_TRUE(Flagged(*f, TEV_STATE_NEGLIGIBLE_COMPRESSION));
  a = 5;
  TevFoundationCompressionFaceSteel(TevSS(), *f, &a);
  // ρ2 = 0.063 lies above ρ1: the rule gives min(ρ1 X', max(6.65, 329.2)).
  TevExpectRelative(a, 15.675, "compression face with a requirement");
  EXPECT_FALSE(Flagged(*f, TEV_STATE_NEGLIGIBLE_COMPRESSION));

  // Span face: a quarter of the span bars (4φ16 + 2φ16 = 12.064 → 3.016),
  // then the rule over X = 0.6 x 0.95 x 10000 = 5700: ρ1 X = 17.1.
  f->rebar.beam.spanBottomDiameter = 16, f->rebar.beam.spanBottomCount = 4;
  f->rebar.beam.bentBottom = {16, 2, 1};
  a = 0;
  TevFoundationMinSteel(TevSS(), *f, &a);
  TevExpectRelative(a, 0.25 * 6 * 2.010619298304, "no requirement: a quarter of the span bars");
  a = 200;
  TevFoundationMinSteel(TevSS(), *f, &a);
  TevExpectRelative(a, 114, "capped silently at 0.02 X");

  f->optionFlags |= TEV_OPT_LCONSOLE;
  a = 7;
  TevFoundationTopSupportSteel0(*f, &a);
  EXPECT_EQ(a, 0);
  a = 7;
  TevFoundationTopSupportSteel1(*f, &a);
  EXPECT_EQ(a, 7);

  // Footing slab: 100 x (100 x 0.3 − 5) x 0.002 = 5.0 per metre.
  a = 1;
  TevFoundationFootingMinSteel(TevSS(), *f, &a);
  TevExpectRelative(a, 5.0, "footing slab");
}

TEST_F(CodeChecks, BarLengths) {
  struct Hook {
    int d, steel;
    double hook, stirrupHook;
  } hooks[] = {{12, 220, 0.06, 0.075}, {12, 420, 0, 0.055}, {8, 220, 0.04, 0.065}, {16, 420, 0, 0.063}};
  for (const Hook& h : hooks) {
    TevExpectRelative(TevHookLength(h.d, h.steel), h.hook, "hook " + std::to_string(h.d));
    TevExpectRelative(TevStirrupHookLength(h.d, h.steel), h.stirrupHook, "stirrup hook " + std::to_string(h.d));
  }
  EXPECT_TRUE(TevIsPlainSteel(220));
  EXPECT_FALSE(TevIsPlainSteel(420));

  // C20 beams with S220: r = (2200 / 1.15) / (16 / 1.5) x 0.016 = 2.8696;
  // 0.22 r = 0.6313 is below 40 φ = 0.64. With S420: 0.12 x 5.4783 = 0.6574.
  TevByteView materials = Sub(TevStructSub::kMaterials);
  EXPECT_NEAR(TevBeamDevelopmentLength(TevSS(), 16), 0.64, 1e-12);
  materials.SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_BARS, 420);
  EXPECT_NEAR(TevBeamDevelopmentLength(TevSS(), 16), 0.6574, 5e-5);
  // Beyond a 0.30 m support: max(1.5 x 0.6574 − 0.3, 0.64 − 0.3, 0.16).
  EXPECT_NEAR(TevBeamAnchorageBeyondSupport(TevSS(), 0.30, 16), 1.5 * 0.65739 - 0.3, 1e-4);
  // Columns read their own classes (C20 / S220 by default).
  EXPECT_NEAR(TevColumnDevelopmentLength(TevSS(), 16), 0.64, 1e-12);
  // An unknown concrete class gives no length, never a division by zero.
  materials.SetInt(TevMaterials::kConcreteBeams, 17);
  EXPECT_EQ(TevBeamDevelopmentLength(TevSS(), 16), 0);
}

TEST_F(CodeChecks, StirrupSpacing) {
  // Height 0.5: 0.125; 8 x the smallest longitudinal bar; never above 0.15.
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  beam->height = 0.5;
  struct Case {
    int top, bottom, bent;
    double in, out;
  } cases[] = {{0, 0, 0, 0.3, 0.125}, {14, 0, 0, 0.3, 0.112}, {14, 12, 0, 0.3, 0.096},
               {14, 12, 10, 0.3, 0.08}, {14, 16, 0, 0.3, 0.112}, {0, 0, 0, 0.05, 0.05}};
  for (const Case& c : cases) {
    beam->rebar.spanTop.diameter = c.top;
    beam->rebar.spanBottomDiameter = c.bottom;
    beam->rebar.bentBottom.diameter = c.bent;
    double s = c.in;
    TevStirrupSpacingLimits(*beam, &s);
    EXPECT_NEAR(s, c.out, 1e-12) << c.top << "/" << c.bottom << "/" << c.bent;
  }
  beam->height = 1.0;
  beam->rebar = {};
  double s = 0.3;
  TevStirrupSpacingLimits(*beam, &s);
  EXPECT_NEAR(s, 0.15, 1e-12);
}

// A slab child that is ribbed (1) or waffle (2) counts; a plain one (0),
// another kind of child or no child does not.
TEST_F(CodeChecks, RibbedSlabChild) {
  struct Case {
    const char* what;
    int construction;  // -1: no slab child
    bool expected;
  } cases[] = {{"no child", -1, false}, {"plain slab", 0, false}, {"ribbed slab", 1, true}, {"waffle slab", 2, true}};
  double y = 0;
  for (const Case& c : cases) {
    y += 10;
    TEV_BEAM_ENTITY* beam = Beam(0, y, 5, y);
    // A column hanging off the beam is a child of another kind.
    beam->AddChild(Column(20, y));
    if (c.construction >= 0) TevPlaceRectSlab(Drawing(), 0, y, 5, y + 4, {beam})->constructionType = c.construction;
    EXPECT_EQ(TevHasRibbedSlabChild(*beam), c.expected) << c.what;
  }
}

TEST_F(CodeChecks, RaiseToTwelve) {
  struct Case {
    double in, out;
  } cases[] = {{5, 12}, {-3, 12}, {0, 12}, {11.999, 12}, {12, 12}, {15.5, 15.5}};
  for (const Case& c : cases) {
    double v = c.in;
    TevRaiseToTwelve(&v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

}  // namespace code_checks_test
