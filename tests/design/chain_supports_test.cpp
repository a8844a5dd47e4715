// What a beam or foundation chain finds at its supports and whether its
// bars cover what its design requires: end zones, bar anchorage in the
// support, the steel of each section with the neighbour's bars over a
// support, the span moment's place along the chain, and the shortfall
// checks of beams, foundations and columns. Bar areas are π d² / 4 by hand;
// development lengths stay below 50 d with the default classes (C20,
// S420: 0.12 fyd / fctd d is 41 d), so 50 d decides the anchorage.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "design/beam_supports.h"
#include "design/code_checks.h"
#include "design/design_helpers.h"
#include "design/foundation_supports.h"
#include "design/steel_short.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "tests/design/expect_relative.h"
#include "tests/structure/story_fixture.h"

namespace chain_supports_test {

class ChainSupports : public StoryFixture {
 protected:
  ChainSupports() : settings_(TevSS()) { TevBuildStructSettings(TevSS()); }
  ~ChainSupports() override { TevSS() = settings_; }
  TevByteView Sheets() { return TevStructSubView(TevSS(), TevStructSub::kSheets); }

  TEV_BEAM_ENTITY* Named(TEV_BEAM_ENTITY* beam, const char* name) {
    beam->SetEntityId(name);
    return beam;
  }
  TEV_FOUNDATION_ENTITY* Foundation(double x0, double x1, const char* name) {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, 0);
    f->SetPointXY(1, x1, 0);
    f->thickness = 0.6, f->delta = 0.3, f->height = 1.0;
    f->upperH1 = f->upperH2 = f->underH1 = f->underH2 = 0.3;
    f->NormalizeDirection();
    f->AssignHandle();
    EXPECT_EQ(f->AddToDrawing(&Drawing()), f);
    f->SetEntityId(name);
    f->RebuildOutline();
    return f;
  }
  // Groups A to G: bottom span, bent-up, top span, extra top and bottom
  // over support 0, the same over support 1.
  static void Bars(TevBeamRebar& bars) {
    bars.spanBottomDiameter = 16, bars.spanBottomCount = 3;
    bars.bentBottom = {14, 2, 1};
    bars.spanTop = {12, 2, 1};
    bars.extraTop0 = {16, 2, 1};
    bars.extraBottom0 = {12, 1, 1};
    bars.extraTop1 = {20, 3, 1};
    bars.extraBottom1 = {10, 2, 1};
  }
  static void NeighbourBars(TevBeamRebar& bars) {
    bars.spanBottomDiameter = 14, bars.spanBottomCount = 4;
    bars.bentBottom = {16, 2, 1};
    bars.spanTop = {12, 2, 1};
  }

  TevStructSettings settings_;
};

// 2φ14 + 2φ12 + 3φ20 of the beam, 2φ16 + 2φ12 of its neighbour, and so on.
constexpr double kSupport1Top = 14.765485471872028, kNeighbourTop = 6.283185307179586;
constexpr double kSupport1Bottom = 7.602654221687301, kNeighbourBottom = 6.157521601035993;
constexpr double kSupport0Top = 9.361946107697584, kSupport0Bottom = 7.1628312501847295;
constexpr double kSpanTop = 2.261946710584651, kSpanBottom = 9.110618695410402;

TEST_F(ChainSupports, EndZonesFromTheZeroMomentPointsOrTheHeight) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 6, 0);
  // Dead-load shear 10 t and moment 4.9 tm at both ends: walking the 101
  // pieces of the own weight (each 6/101 m apart) the moment area first
  // passes 4.9 at the ninth piece, 8.5 x 6 / 101 m from the end.
  for (int row : {2, 8}) beam->results.SetResult(row, 4, 10);
  for (int row : {3, 9}) beam->results.SetResult(row, 4, 4.9);
  Regenerate();
  struct Case {
    bool zeroMoment;
    double height, expected;
  } cases[] = {
      {true, 0.5, 8.5 * 6 / 101},  // the zero-moment point beyond half the height
      {true, 1.2, 0.6},            // half the height beyond it
      {false, 0.5, 0.3},           // no zero-moment lengths: half of 0.5 raised to 0.3
      {false, 0.8, 0.4},
  };
  for (const Case& c : cases) {
    Sheets().SetByte(TevSheets::kZeroMomentLengths, c.zeroMoment);
    beam->height = c.height;
    for (int end : {0, 1})
      TevExpectRelative(TevBeamEndZoneLength(TevSS(), *beam, end), c.expected,
                        "height " + std::to_string(c.height) + ", end " + std::to_string(end), 1e-6);
  }
}

TEST_F(ChainSupports, EndBarsAnchoredInTheSupportAlongTheBeam) {
  struct Case {
    const char* what;
    double supportLength;  // of the column along the beam; 0 for none
    bool memberBeyond, continues;
    int face, end;
    void (*bars)(TevBeamRebar&);
    bool fails;
  } cases[] = {
      // No bars: 16 mm, 50 d x 1.1 = 0.88 m.
      {"16 mm in 0.8", 0.8, false, false, TEV_FACE_TOP, 1, nullptr, true},
      {"16 mm in 0.9", 0.9, false, false, TEV_FACE_TOP, 1, nullptr, false},
      // 20 mm top span bars: 1.1 m.
      {"20 mm top in 1.0", 1.0, false, false, TEV_FACE_TOP, 1, [](TevBeamRebar& b) { b.spanTop = {20, 2, 1}; }, true},
      {"20 mm top in 1.2", 1.2, false, false, TEV_FACE_TOP, 1, [](TevBeamRebar& b) { b.spanTop = {20, 2, 1}; }, false},
      {"the bottom keeps 16 mm", 1.0, false, false, TEV_FACE_BOTTOM, 1,
       [](TevBeamRebar& b) { b.spanTop = {20, 2, 1}; }, false},
      {"20 mm extra bottom at this end", 1.0, false, false, TEV_FACE_BOTTOM, 1,
       [](TevBeamRebar& b) { b.extraBottom1 = {20, 2, 1}; }, true},
      {"20 mm extra top at the other end", 1.0, false, false, TEV_FACE_TOP, 1,
       [](TevBeamRebar& b) { b.extraTop0 = {20, 2, 1}; }, false},
      // A member beyond: 50 d x 2 = 1.6 m.
      {"a member beyond, 1.0", 1.0, true, false, TEV_FACE_TOP, 1, nullptr, true},
      {"a member beyond, 1.7", 1.7, true, false, TEV_FACE_TOP, 1, nullptr, false},
      {"the beam goes on over the support", 0.4, true, true, TEV_FACE_TOP, 1, nullptr, false},
      {"no support", 0, false, false, TEV_FACE_TOP, 1, nullptr, false},
  };
  // Each case on its own line of the plan, far from the others.
  double y = 0;
  for (const Case& c : cases) {
    y += 20;
    TEV_BEAM_ENTITY* beam = Named(Beam(0, y, 5, y), "K1");
    if (c.memberBeyond) Named(Beam(5, y, 9, y), "K2");
    if (c.supportLength > 0) Column(5, y, c.supportLength, 0.4);
    if (c.bars) c.bars(beam->rebar);
    if (c.continues) beam->optionFlags |= TEV_OPT_LCONSOLE;
    Regenerate();
    EXPECT_EQ(TevBeamBarAnchorageFails(TevSS(), *beam, c.end, c.face), c.fails) << c.what;
  }
}

// The length the support offers is measured along the beam's centre line:
// a 0.6 x 0.6 column turned 45 degrees is 2 x 0.424 = 0.849 deep on its
// centre, 2 x (0.424 - 0.125) = 0.599 on a line 0.125 off it. 12 mm bars
// need 50 d x 1.1 = 0.66 m.
TEST_F(ChainSupports, AnchorageLengthAlongTheBeamsCentreLine) {
  struct Case {
    const char* what;
    double delta;  // of a 0.25 wide beam
    bool fails;
  } cases[] = {{"centred on the axis", 0.125, false}, {"to one side, its centre 0.125 off", 0.25, true}};
  double y = 0;
  for (const Case& c : cases) {
    y += 20;
    TEV_BEAM_ENTITY* beam = Named(Beam(0, y, 5, y), "K1");
    beam->delta = c.delta;
    beam->rebar.spanTop = {12, 2, 1};
    beam->RebuildOutline();
    TEV_COLUMN_ENTITY* column = Column(5, y, 0.6, 0.6);
    column->planAngle = 45;
    column->BuildOutline();
    Regenerate();
    EXPECT_EQ(TevBeamBarAnchorageFails(TevSS(), *beam, 1, TEV_FACE_TOP), c.fails) << c.what;
  }
}

TEST_F(ChainSupports, SectionSteelWithTheNeighbourOverTheSupport) {
  struct Case {
    const char* what;
    double supportLength, neighbourWidth;
    double support1Top, support1Bottom;
  } cases[] = {
      {"the same width", 2.0, 0.25, kSupport1Top + kNeighbourTop, kSupport1Bottom + kNeighbourBottom},
      {"a neighbour of 0.15, centred", 2.0, 0.15, kSupport1Top + 0.6 * kNeighbourTop,
       kSupport1Bottom + 0.6 * kNeighbourBottom},
      // The neighbour's bars need 1.6 m in the support: 0.4 holds none.
      {"bars the support cannot anchor", 0.4, 0.25, kSupport1Top, kSupport1Bottom},
  };
  double y = 0;
  for (const Case& c : cases) {
    y += 20;
    TEV_BEAM_ENTITY* beam = Named(Beam(0, y, 5, y), "K1");
    TEV_BEAM_ENTITY* neighbour = Named(Beam(5, y, 10, y), "K2");
    neighbour->thickness = c.neighbourWidth, neighbour->delta = c.neighbourWidth / 2;
    Column(5, y, c.supportLength, 0.4);
    Bars(beam->rebar);
    NeighbourBars(neighbour->rebar);
    Regenerate();
    const std::string what = c.what;
    TevExpectRelative(TevBeamEndSteelArea(TevSS(), *beam, TEV_SECTION_SUPPORT1, TEV_FACE_TOP), c.support1Top,
                      what + ", top");
    TevExpectRelative(TevBeamEndSteelArea(TevSS(), *beam, TEV_SECTION_SUPPORT1, TEV_FACE_BOTTOM), c.support1Bottom,
                      what + ", bottom");
    // Nothing meets the start; the span takes the beam's own bars only.
    TevExpectRelative(TevBeamEndSteelArea(TevSS(), *beam, TEV_SECTION_SUPPORT0, TEV_FACE_TOP), kSupport0Top, what);
    TevExpectRelative(TevBeamEndSteelArea(TevSS(), *beam, TEV_SECTION_SUPPORT0, TEV_FACE_BOTTOM), kSupport0Bottom,
                      what);
    TevExpectRelative(TevBeamEndSteelArea(TevSS(), *beam, TEV_SECTION_SPAN, TEV_FACE_TOP), kSpanTop, what);
    TevExpectRelative(TevBeamEndSteelArea(TevSS(), *beam, TEV_SECTION_SPAN, TEV_FACE_BOTTOM), kSpanBottom, what);
  }
}

TEST_F(ChainSupports, BeamShortOfItsRequiredSteelBeyondAHundredth) {
  TEV_BEAM_ENTITY* beam = Named(Beam(0, 0, 5, 0), "K1");
  TEV_BEAM_ENTITY* neighbour = Named(Beam(5, 0, 10, 0), "K2");
  Column(5, 0, 2.0, 0.4);
  Bars(beam->rebar);
  NeighbourBars(neighbour->rebar);
  Regenerate();
  const double provided[TEV_EXTREME_COUNT] = {kSupport0Top,    kSupport1Top + kNeighbourTop,       kSpanTop,
                                              kSupport0Bottom, kSupport1Bottom + kNeighbourBottom, kSpanBottom};
  struct Case {
    double excess;
    bool shortOf;
  } cases[] = {{-1, false}, {0, false}, {0.009, false}, {0.011, true}};
  for (int record = 0; record < TEV_EXTREME_COUNT; ++record)
    for (const Case& c : cases) {
      for (int r = 0; r < TEV_EXTREME_COUNT; ++r) beam->designExtremes[r].limited = provided[r] - 1;
      beam->designExtremes[record].limited = provided[record] + c.excess;
      EXPECT_EQ(TevBeamSteelShort(TevSS(), *beam), c.shortOf) << "record " << record << ", excess " << c.excess;
    }
  // Only the chain's first member is judged.
  TEV_BEAM_ENTITY* second = Named(Beam(10, 0, 14, 0), "K2");
  Regenerate();
  second->designExtremes[0].limited = 100;
  EXPECT_FALSE(TevBeamSteelShort(TevSS(), *second));
}

TEST_F(ChainSupports, FoundationEndLengthsAndSectionSteel) {
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 5, "T1");
  TEV_FOUNDATION_ENTITY* next = Foundation(5, 10, "T2");
  Bars(f->rebar.beam);
  NeighbourBars(next->rebar.beam);
  Regenerate();
  // A 5 m span: x 0.09 where a foundation goes on, x 0.07 where none does.
  Sheets().SetByte(TevSheets::kZeroMomentLengths, 1);
  TevExpectRelative(TevFoundationEndLength(TevSS(), *f, 0), 0.35, "start");
  TevExpectRelative(TevFoundationEndLength(TevSS(), *f, 1), 0.45, "end");
  f->height = 2.4;
  TevExpectRelative(TevFoundationEndLength(TevSS(), *f, 1), 0.6, "a quarter of the height");
  Sheets().SetByte(TevSheets::kZeroMomentLengths, 0);
  f->height = 0.6;
  TevExpectRelative(TevFoundationEndLength(TevSS(), *f, 1), 0.25, "the least");
  f->height = 1.0;

  TevExpectRelative(TevFoundationEndSteelArea(*f, TEV_SECTION_SUPPORT1, TEV_FACE_TOP), kSupport1Top + kNeighbourTop,
                    "top over the end support");
  TevExpectRelative(TevFoundationEndSteelArea(*f, TEV_SECTION_SUPPORT1, TEV_FACE_BOTTOM),
                    kSupport1Bottom + kNeighbourBottom, "bottom over the end support");
  TevExpectRelative(TevFoundationEndSteelArea(*f, TEV_SECTION_SUPPORT0, TEV_FACE_TOP), kSupport0Top, "start");
  TevExpectRelative(TevFoundationEndSteelArea(*f, TEV_SECTION_SPAN, TEV_FACE_BOTTOM), kSpanBottom, "span");

  struct Overlap {
    const char* what;
    double width, delta, elevation, height;
    double top, bottom;
  } overlaps[] = {
      {"the same stem", 0.6, 0.3, 0, 1.0, 1, 1},
      {"a stem of 0.3, centred", 0.3, 0.15, 0, 1.0, 0.5, 0.5},
      {"shifted by 0.2", 0.6, 0.5, 0, 1.0, 2.0 / 3, 2.0 / 3},
      {"deeper: tops level", 0.6, 0.3, 0, 1.4, 1, 0},
      {"lower: bottoms level", 0.6, 0.3, -0.4, 0.6, 0, 1},
      {"beside it", 0.6, 0.9, 0, 1.0, 0, 0},
  };
  for (const Overlap& o : overlaps) {
    next->thickness = o.width, next->delta = o.delta, next->elevation = o.elevation, next->height = o.height;
    TevExpectRelative(TevBeamEndOverlapFactorB(*f, *next, TEV_FACE_TOP), o.top, std::string(o.what) + ", top");
    TevExpectRelative(TevBeamEndOverlapFactorB(*f, *next, TEV_FACE_BOTTOM), o.bottom,
                      std::string(o.what) + ", bottom");
  }
  next->thickness = 0.6, next->delta = 0.3, next->elevation = 0, next->height = 1.0;

  const double provided[TEV_EXTREME_COUNT] = {kSupport0Top,    kSupport1Top + kNeighbourTop,       kSpanTop,
                                              kSupport0Bottom, kSupport1Bottom + kNeighbourBottom, kSpanBottom};
  for (int r = 0; r < TEV_EXTREME_COUNT; ++r) f->designExtremes[r].limited = provided[r];
  EXPECT_FALSE(TevFoundationSteelShort(*f));
  f->designExtremes[TEV_EXTREME_BOTTOM_END1].limited += 0.02;
  EXPECT_TRUE(TevFoundationSteelShort(*f));
}

// A second bent-up group bends in from the first group's bend feet by a
// share of the first group's top run: 0.2 at an end beyond which a member
// of the kind goes on in line, 0.14285714 at a free end. Feet 1.0 and 0.8
// m from the span's ends, top run 2.1 m: 0.14285714 x 2.1 = 0.299999994,
// 0.2 x 2.1 = 0.42; the middle is what is left of the run.
TEST_F(ChainSupports, SecondBentGroupBendPoints) {
  struct Case {
    const char* what;
    bool before, after;
    double p0, p1, middle;
  } cases[] = {
      {"a lone chain", false, false, 1.299999994, 1.099999994, 1.500000012},
      {"a member beyond the end", false, true, 1.299999994, 1.22, 1.380000006},
      {"a member beyond the start", true, false, 1.42, 1.099999994, 1.380000006},
      {"members beyond both ends", true, true, 1.42, 1.22, 1.26},
  };
  std::vector<TEV_BEAM_ENTITY*> beams;
  std::vector<TEV_FOUNDATION_ENTITY*> foundations;
  double at = 0;
  for (const Case& c : cases) {
    at += 30;
    // Other names end the chain at the joints; the foundations lie along
    // y = 0, the beams each on a line of their own.
    if (c.before) {
      Named(Beam(0, at, 3, at), "K0");
      Foundation(at, at + 3, "T0");
    }
    beams.push_back(Named(Beam(3, at, 8, at), "K1"));
    foundations.push_back(Foundation(at + 3, at + 8, "T1"));
    if (c.after) {
      Named(Beam(8, at, 12, at), "K2");
      Foundation(at + 8, at + 12, "T2");
    }
  }
  Regenerate();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    double p0 = 0, p1 = 0, middle = 0;
    TevBentBarBendPoints(*beams[i], 1.0, 0.8, 2.1, &p0, &p1, &middle);
    EXPECT_NEAR(p0, c.p0, 1e-12) << "beam, " << c.what;
    EXPECT_NEAR(p1, c.p1, 1e-12) << "beam, " << c.what;
    EXPECT_NEAR(middle, c.middle, 1e-12) << "beam, " << c.what;
    p0 = p1 = middle = 0;
    TevFoundationBentBarBendPoints(*foundations[i], 1.0, 0.8, 2.1, &p0, &p1, &middle);
    EXPECT_NEAR(p0, c.p0, 1e-12) << "foundation, " << c.what;
    EXPECT_NEAR(p1, c.p1, 1e-12) << "foundation, " << c.what;
    EXPECT_NEAR(middle, c.middle, 1e-12) << "foundation, " << c.what;
  }
}

// The beam's width plus half the sum of its lateral end offsets.
TEST_F(ChainSupports, MeanOffsetWidth) {
  struct Case {
    double width, offset0, offset1, expected;
  } cases[] = {{0.30, 0, 0, 0.30}, {0.30, 0.10, 0.05, 0.375}, {0.25, -0.10, 0.10, 0.25}, {0.40, -0.05, -0.15, 0.30}};
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  for (const Case& c : cases) {
    beam->thickness = c.width, beam->deltaY[0] = c.offset0, beam->deltaY[1] = c.offset1;
    EXPECT_NEAR(TevBeamMeanOffsetWidth(*beam), c.expected, 1e-12) << c.width << " " << c.offset0 << " " << c.offset1;
  }
}

TEST_F(ChainSupports, ColumnsShortOfTheirLongitudinalSteel) {
  // 0.4 x 0.4: at least 1 % of 1600 cm², 16 cm².
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  struct Case {
    double required;
    int d1, n1, d2, n2;
    bool shortOf;
  } cases[] = {
      {10, 20, 4, 12, 4, false},     // 17.09 against the least 16
      {10, 20, 4, 12, 2, true},      // 14.83
      {17.08, 20, 4, 12, 4, false},  // within a hundredth
      {20, 20, 4, 12, 4, true},
      {-999999.0, 0, 0, 0, 0, true},  // never designed: no bars, short of the least
  };
  for (const Case& c : cases) {
    column->designExtreme.value = c.required;
    column->rebar = {c.d1, c.n1, c.d2, c.n2, 0, 0, 0, 0};
    EXPECT_EQ(TevColumnSteelShort(TevSS(), *column), c.shortOf) << c.required << ": " << c.n1 << "φ" << c.d1;
  }
  // A rectangular wall-like column is designed as a wall.
  TEV_COLUMN_ENTITY* wallLike = Column(5, 0, 0.25, 1.75);
  EXPECT_FALSE(TevColumnSteelShort(TevSS(), *wallLike));

  // A column-like panel 1.0 x 0.3: at least 30 cm²; its column bars are the
  // first four fields of its bar record, its steel in its first extreme.
  TEV_BEAM_ENTITY* panel = Beam(0, 5, 1, 5, 1, TEV_BEAM_SUBTYPE_PANEL);
  panel->thickness = 0.3, panel->delta = 0.15;
  TEV_BEAM_ENTITY* wall = Beam(0, 8, 4, 8, 1, TEV_BEAM_SUBTYPE_PANEL);
  wall->thickness = 0.3, wall->delta = 0.15;
  Regenerate();
  panel->designExtremes[0].value = 12;
  panel->rebar.spanBottomDiameter = 20, panel->rebar.spanBottomCount = 8;
  panel->rebar.bentBottom = {14, 4, 0};
  EXPECT_FALSE(TevColumnSteelShort(TevSS(), *panel)) << "31.29 cm²";
  panel->rebar.bentBottom = {0, 0, 0};
  EXPECT_TRUE(TevColumnSteelShort(TevSS(), *panel)) << "25.13 cm²";
  EXPECT_FALSE(TevColumnSteelShort(TevSS(), *wall)) << "a wall is not taken as a column";
  EXPECT_FALSE(TevColumnSteelShort(TevSS(), *Beam(0, 12, 4, 12))) << "a beam";
}

TEST_F(ChainSupports, SpanMomentPlaceAlongTheChain) {
  TEV_BEAM_ENTITY* a = Named(Beam(0, 0, 3, 0), "K1");
  TEV_BEAM_ENTITY* b = Named(Beam(3, 0, 7, 0), "K1");
  TEV_BEAM_ENTITY* c = Named(Beam(7, 0, 10, 0), "K1");
  Regenerate();
  struct Case {
    double value;
    const char* text;
    TEV_ENTITY* member;
  } cases[] = {
      {0, "0.000", a},
      {2.5, "2.500", a},
      {1001.75, "(2), 1.750", b},
      {2000.5, "(3), 0.500", c},
      {3000, "(4), 0.000", a},  // beyond the chain's end: the beam itself
      {999.9999, "(1), 1000.000", a},
  };
  for (const Case& k : cases) {
    a->spanData = k.value;
    EXPECT_EQ(TevFormatChainPosition(*a), k.text) << k.value;
    EXPECT_EQ(TevMemberAtChainPosition(*a), k.member) << k.value;
  }
}

TEST(RigidFloor, DisplacementOfAPlanPointByTranslationAndRotation) {
  // A rigid floor moved by (u, v) and turned by a small θ moves the point
  // (x, y) by (u − θ y, v + θ x).
  const double u[] = {1, 0.02}, v[] = {3, -0.01}, theta[] = {0.5, 0.001};
  struct Case {
    int index;
    double x, y, p, q;
  } cases[] = {{0, 0, 0, 1, 3}, {0, 2, 4, 1 - 2, 3 + 1}, {1, 10, -5, 0.02 + 0.005, -0.01 + 0.01}};
  for (const Case& c : cases) {
    double p = 0, q = 0, rotation = 0;
    TevLineValuesAt(u, v, theta, c.index, c.x, c.y, &p, &q, &rotation);
    EXPECT_NEAR(p, c.p, 1e-12);
    EXPECT_NEAR(q, c.q, 1e-12);
    EXPECT_EQ(rotation, theta[c.index]);
  }
}

}  // namespace chain_supports_test
