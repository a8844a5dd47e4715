// The reinforcement of slab strips: moments and required steel from the
// samples, span bars by the spacing limits (the single set, the two
// alternating sets of kind 0 and their fallback, none for kind 2), the
// support steel of a small end moment, the support bars two continuous
// strips share over their beam, and a slab with no diameter enabled.
#include "design/slab_strip_design.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/materials.h"
#include "design/section_design.h"
#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace slab_strip_design_test {

using V = TevStripValue;
using B = TevStripBarSet;

TevByteView FloorSlabSettings() { return TevStructSubView(TevSS(), TevStructSub::kSlab1); }

class SlabStripDesign : public StoryFixture {
 protected:
  SlabStripDesign() : savedSettings_(TevSS()) {}
  ~SlabStripDesign() override { TevSS() = savedSettings_; }

  TEV_SLAB_ENTITY* Slab(double x1, double x2, const std::vector<TEV_ENTITY*>& supports, double thickness) {
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), x1, 0, x2, 4, supports);
    slab->workType = 1;
    slab->thickness = thickness;
    slab->ComputeExtents();
    return slab;
  }
  // Along x at y = 2 across the slab from x1 to x2.
  static TevSlabRebarLine Strip(double x1, double x2, int kind, int workingType) {
    TevSlabRebarLine strip;
    strip.SetLine({0, 1, -2});
    strip.SetSegment({{x1, 2}, {x2, 2}});
    strip.SetKind(kind);
    strip.SetWorkingType(workingType);
    return strip;
  }

  TevStructSettings savedSettings_;
  TevFixedAnswers policy_;
};

}  // namespace slab_strip_design_test

using namespace slab_strip_design_test;

TEST_F(SlabStripDesign, MomentsAndRequiredSteelFromTheSamples) {
  TEV_SLAB_ENTITY* slab = Slab(0, 4, {}, 0.12);
  TevSlabRebarLine strip = Strip(0, 4, 1, 1);
  // (M, s, h) in the order the mesh made them.
  strip.triples = {{-1.0, 0.1, 0}, {2.0, 1, 0}, {3.0, 2, 0}, {3.0 + 1e-9, 3, 0}, {-1.5, 3.9, 0}};
  strip.SetBars(B::Start, {12, 15});
  TevSlabRebarLine unsampled = Strip(0, 4, 1, 1);
  unsampled.SetValue(V::MomentSpan, 7);
  unsampled.SetValue(V::RequiredSpan, 8);
  unsampled.SetBars(B::Span, {10, 20});
  slab->rebarLines = {strip, unsampled};
  TevDesignSlabStrips(TevSS(), *slab);
  const TevSlabRebarLine& s = slab->rebarLines[0];
  EXPECT_DOUBLE_EQ(s.Value(V::MomentStart), -1.0);
  EXPECT_DOUBLE_EQ(s.Value(V::MomentEnd), -1.5);
  EXPECT_DOUBLE_EQ(s.Value(V::MomentSpan), 3.0) << "a larger value within the tolerance does not replace it";
  EXPECT_EQ(s.Bars(B::Start), TevStripBars{});
  // A metre-wide section of depth 100 t − cover, the moment in tf·cm.
  const std::pair<V, double> required[] = {{V::RequiredStart, 1.0}, {V::RequiredEnd, 1.5}, {V::RequiredSpan, 3.0}};
  for (const auto& [which, moment] : required) {
    double as = 0, asPrime = 0;
    ASSERT_TRUE(TevRcRequiredSteel(moment * 100, 1.5, 100, 12 - 1.5, 0, 0, TevSlabSteelFyk(TevSS()),
                                   TevSlabConcreteFck(TevSS()), &as, &asPrime));
    EXPECT_NEAR(s.Value(which), as, 1e-12) << moment;
    EXPECT_GT(as, 0);
  }
  // Without samples the last run's values stay; only the bars go.
  EXPECT_DOUBLE_EQ(slab->rebarLines[1].Value(V::MomentSpan), 7);
  EXPECT_DOUBLE_EQ(slab->rebarLines[1].Value(V::RequiredSpan), 8);
  EXPECT_EQ(slab->rebarLines[1].Bars(B::Span), TevStripBars{});
  EXPECT_FALSE(slab->stateFlags & TEV_SLAB_SECTION_INSUFFICIENT);
}

TEST_F(SlabStripDesign, SpanBars) {
  struct Case {
    const char* name;
    int kind, workingType;
    double thickness, spanSteel;
    std::vector<int> diameters;
    TevStripBars expected;
    double storedSpanSteel;
  };
  const Case cases[] = {
      // s3 = 18 cm; 8 mm gives 100 × 0.503 / 3 = 16.7 cm.
      {"one set", 1, 1, 0.12, 3.0, {8, 10, 12}, {8, 16}, 3.0},
      // Two alternating sets: 50.3 and 78.5 cm lie beyond 2 × 20; the
      // fallback is the smallest diameter at min(40, 36, 50).
      {"two sets, fallback", 0, 4, 0.12, 2.0, {8, 10}, {8, 36}, 2.0},
      // A required area below the minimum ρ1 b d = 0.0025 × 100 × 10.5:
      // 8 mm at 19.2 cm lies beyond s3 = 18, 10 mm at 29.9 beyond 20, so
      // the smallest diameter at min(20, 18, 25).
      {"raised to the minimum", 1, 1, 0.12, 1.0, {8, 10, 12}, {8, 18}, 2.625},
      {"kind 2 has none", 2, 1, 0.12, 3.0, {8, 10, 12}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEV_SLAB_ENTITY* slab = Slab(0, 4, {}, c.thickness);
    TevSetDiameters(FloorSlabSettings(), TevSlabDesign::kBars, {});
    for (int d : c.diameters) FloorSlabSettings().SetByte(TevSlabDesign::kBars + d, 1);
    TevSlabRebarLine strip = Strip(0, 4, c.kind, c.workingType);
    strip.SetValue(V::RequiredSpan, c.spanSteel);
    strip.SetValue(V::MomentSpan, 1);
    slab->rebarLines = {strip};
    TevDesignSlabEdge(TevSS(), policy_, *slab, slab->rebarLines[0]);
    EXPECT_EQ(slab->rebarLines[0].Bars(B::Span), c.expected)
        << slab->rebarLines[0].Bars(B::Span).diameter << " / " << slab->rebarLines[0].Bars(B::Span).spacing;
    EXPECT_NEAR(slab->rebarLines[0].Value(V::SpanSteel), c.storedSpanSteel, 1e-12);
  }
}

TEST_F(SlabStripDesign, SupportBarsAreSharedOverTheBeam) {
  TEV_BEAM_ENTITY* left = Beam(0, 0, 0, 4);
  TEV_BEAM_ENTITY* middle = Beam(5, 0, 5, 4);
  TEV_BEAM_ENTITY* right = Beam(10, 0, 10, 4);
  Regenerate();
  TEV_SLAB_ENTITY* first = Slab(0.125, 4.875, {left, middle}, 0.12);
  TEV_SLAB_ENTITY* second = Slab(5.125, 9.875, {middle, right}, 0.12);
  TevSetDiameters(FloorSlabSettings(), TevSlabDesign::kBars, {8, 10, 12});
  // Kind 1 (no bent-up bars), so the support steel is covered by extra
  // bars alone; the first needs more over the middle beam.
  TevSlabRebarLine a = Strip(0.125, 4.875, 1, 1), b = Strip(5.125, 9.875, 1, 1);
  a.SetValue(V::MomentStart, 0.005);  // too small for support steel
  a.SetValue(V::RequiredStart, 3.0);
  a.SetValue(V::MomentEnd, -1.2);
  a.SetValue(V::RequiredEnd, 5.0);
  b.SetValue(V::MomentStart, -0.9);
  b.SetValue(V::RequiredStart, 3.0);
  b.SetValue(V::MomentEnd, -0.5);
  b.SetValue(V::RequiredEnd, 3.0);
  for (TevSlabRebarLine* s : {&a, &b}) s->SetValue(V::RequiredSpan, 3.0), s->SetValue(V::MomentSpan, 1.0);
  first->rebarLines = {a};
  second->rebarLines = {b};
  TEV_SLAB_ENTITY* slabs[] = {first, second};
  for (TEV_SLAB_ENTITY* slab : slabs) TevDesignSlabEdge(TevSS(), policy_, *slab, slab->rebarLines[0]);
  EXPECT_DOUBLE_EQ(first->rebarLines[0].Value(V::SupportSteelStart), 0) << "|M start| below 0.01";
  EXPECT_DOUBLE_EQ(first->rebarLines[0].Value(V::SupportSteelEnd), 5.0);
  EXPECT_DOUBLE_EQ(second->rebarLines[0].Value(V::SupportSteelEnd), 3.0) << "no neighbour: not raised";
  for (TEV_SLAB_ENTITY* slab : slabs) {
    TevDesignSlabStripStartBars(TevSS(), *slab, slab->rebarLines[0]);
    TevDesignSlabStripEndBars(TevSS(), *slab, slab->rebarLines[0]);
  }
  EXPECT_EQ(first->rebarLines[0].Bars(B::Start), TevStripBars{}) << "no support steel, no neighbour";
  EXPECT_EQ(second->rebarLines[0].Bars(B::End), TevStripBars{}) << "no slab beyond the right beam";
  // Over the middle beam 5.0 cm²/m: 12 mm at 22.6 cm is beyond 20 and 18,
  // 10 mm at 15.7 cm is the largest that fits. The second strip's own 3.0
  // gives less per cm, so both end up with the first's.
  const TevStripBars expected{10, 15};
  EXPECT_EQ(first->rebarLines[0].Bars(B::End), expected);
  EXPECT_EQ(second->rebarLines[0].Bars(B::Start), expected);
}

TEST_F(SlabStripDesign, NoDiameterEnabledStoresNoBars) {
  TEV_SLAB_ENTITY* slab = Slab(0, 4, {}, 0.12);
  TevSetDiameters(FloorSlabSettings(), TevSlabDesign::kBars, {});
  TevSlabRebarLine strip = Strip(0, 4, 1, 1);
  strip.SetValue(V::RequiredSpan, 3.0);
  strip.SetValue(V::MomentSpan, 1);
  slab->rebarLines = {strip};
  TevDesignSlabEdge(TevSS(), policy_, *slab, slab->rebarLines[0]);
  EXPECT_EQ(slab->rebarLines[0].Bars(B::Span), TevStripBars{});
  EXPECT_TRUE(slab->stateFlags & TEV_SLAB_NO_BAR_DIAMETER);
  // The next design run starts clean.
  slab->rebarLines[0].triples = {{1, 0, 0}};
  TevDesignSlabStrips(TevSS(), *slab);
  EXPECT_FALSE(slab->stateFlags & TEV_SLAB_NO_BAR_DIAMETER);
}

// The least steel of a strip by its working type over a 100 cm strip of
// depth 100 t − cover. A 0.12 m slab with a 1.5 cm cover: B = 100 × 10.5
// = 1050 cm²; ρ1 0.002 → 2.1, ρ2 0.003 → 3.15, ρ3 0.004 → 4.2, ρ4 0.0005 →
// 0.525 below 0.2 ρ3 B = 0.84. An unknown working type is told and the
// area kept.
TEST_F(SlabStripDesign, LeastSteelByWorkingType) {
  TEV_SLAB_ENTITY* slab = Slab(0, 4, {}, 0.12);
  slab->SetEntityId("D7");
  double area = 0;
  TevSlabStripMinSteel(TevSS(), policy_, &area, *slab, Strip(0, 4, 1, 1));
  EXPECT_NEAR(area, 2.625, 1e-12) << "the default ρ1 0.0025";

  TevByteView v = FloorSlabSettings();
  v.SetDouble(TevSlabDesign::kDesign0, 1.5);
  v.SetDouble(TevSlabDesign::kRatio8, 0.002);
  v.SetDouble(TevSlabDesign::kRatio16, 0.003);
  v.SetDouble(TevSlabDesign::kRatio24, 0.004);
  v.SetDouble(TevSlabDesign::kRatio32, 0.0005);
  struct Case {
    int workingType;
    double in, out;
    bool told;
  } cases[] = {
      {1, 0, 2.1, false},     {1, 5.0, 5.0, false}, {2, 1.0, 4.2, false}, {3, 1.0, 3.15, false},
      {4, 0.5, 0.84, false},  {4, 0.9, 0.9, false}, {5, 1.0, 1.0, true},  {0, 0.0, 0.0, true},
  };
  for (const Case& c : cases) {
    const size_t told = policy_.Notices().size();
    double a = c.in;
    TevSlabStripMinSteel(TevSS(), policy_, &a, *slab, Strip(0, 4, 1, c.workingType));
    EXPECT_NEAR(a, c.out, 1e-12) << "working type " << c.workingType << ", " << c.in;
    // Told through the policy it is handed, never in a box of its own.
    EXPECT_TRUE(ui_.Boxes().empty()) << "working type " << c.workingType;
    ASSERT_EQ(policy_.Notices().size(), told + (c.told ? 1 : 0)) << "working type " << c.workingType;
    if (c.told) {
      EXPECT_EQ(policy_.Notices().back().textId, TEV_STR_SLAB_WORKING_TYPE);
      EXPECT_EQ(policy_.Notices().back().text, "1. KAT-D7 Döşemesinin çalışma şekli belirlenemedi !");
    }
  }
  // ρ4 B above 0.2 ρ3 B: 0.001 × 1050 = 1.05.
  v.SetDouble(TevSlabDesign::kRatio32, 0.001);
  double a = 0.5;
  TevSlabStripMinSteel(TevSS(), policy_, &a, *slab, Strip(0, 4, 1, 4));
  EXPECT_NEAR(a, 1.05, 1e-12);
}
