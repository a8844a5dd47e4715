// Ribbed and waffle slabs: the load stage's rib grid against hand sums and
// the simply supported rib, the joists of the slab stage against the
// closed forms of beams (simple span, two spans with shear deformation,
// cantilever), the waffle grid's typical ribs, and the rib bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "analysis/rib_geometry.h"
#include "analysis/rib_grid_analyzer.h"
#include "analysis/waffle_analyzer.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "design/rib_rebar.h"
#include "elements/slab_entity.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "stages/rib_slab_stage.h"
#include "stages/slab_analysis.h"
#include "structure/beam_entity.h"
#include "structure/rib_result_design.h"
#include "tests/design/rib_slab_fixture.h"
#include "tests/structure/story_fixture.h"

using namespace rib_slab_test;

TEST_F(RibSlab, TheRibGridHandsTheSlabLoadAndTheRibWeightToTheBeamsAtTheRibEnds) {
  // 6 x 4 ribbed: ribs along x at y = 0.25, 0.75, ..., 3.75 (8 of 6 m).
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 4);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_RIBBED, 0, 0, 6, 4, beams);
  ASSERT_DOUBLE_EQ(slab->area, 24);
  TevFixedAnswers policy;
  EXPECT_EQ(TevAnalyseSlab(TevSS(), policy, *slab), TevSlabAnalysisOutcome::RibGrid);
  EXPECT_TRUE(policy.Notices().empty());
  const double ribLength = 8 * 6;
  const double ribWeight = ribLength * 0.1 * 0.3 * Gamma();
  const double dead = 0.001 * kRibDead * 24 + ribWeight, live = 0.001 * kRibLive * 24;
  double sum[2] = {0, 0};
  for (int kind = 0; kind < 2; ++kind)
    for (TEV_ENTITY* beam : beams) sum[kind] += LoadOn(beam, slab->handle, kind);
  // Floats on the beams.
  EXPECT_NEAR(sum[0], dead, 1e-6 * dead);
  EXPECT_NEAR(sum[1], live, 1e-6 * live);
  // Every rib is simply supported on the beams at x = 0 and 6: each end
  // takes q L / 2, q the slab's share per metre of rib plus the rib.
  const double q = 0.001 * kRibDead * 24 / ribLength + 0.1 * 0.3 * Gamma();
  for (TEV_ENTITY* end : {beams[1], beams[3]}) {
    const auto& loads = static_cast<TEV_BEAM_ENTITY*>(end)->pointLoads;
    int deadLoads = 0;
    for (const TevPointLoad& p : loads)
      if (p.kind == 0) {
        ++deadLoads;
        EXPECT_NEAR(-p.value, q * 3, 1e-6 * q * 3);
      }
    EXPECT_EQ(deadLoads, 8);
  }
  EXPECT_EQ(LoadOn(beams[0], slab->handle, 0), 0);
  EXPECT_EQ(LoadOn(beams[2], slab->handle, 0), 0);
}

TEST_F(RibSlab, TheWaffleGridKeepsEquilibriumWithCrossingsFree) {
  // 6 x 4 waffle, ribs 1 m apart from 0.5: 4 along x (6 m), 6 along y (4 m).
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 4);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_WAFFLE, 0, 0, 6, 4, beams);
  TEV_RIB_GRID_ANALYZER analyzer(*slab, TevCurrentRibMaterials(TevSS()));
  analyzer.Run();
  const double ribLength = 4 * 6 + 6 * 4;
  EXPECT_NEAR(analyzer.DeadPerLength(), 0.001 * kRibDead * 24 / ribLength, 1e-12);
  const double ribWeight = ribLength * 0.2 * 0.3 * Gamma();
  EXPECT_NEAR(analyzer.RibWeight(), ribWeight, 1e-9);
  // A line crossed by k ribs of the other family is k + 1 members.
  EXPECT_EQ(analyzer.Grid().ribs.size(), 4u * 7 + 6u * 5);
  const double dead = 0.001 * kRibDead * 24 + ribWeight, live = 0.001 * kRibLive * 24;
  EXPECT_NEAR(analyzer.Transferred(0), dead, 1e-9 * dead);
  EXPECT_NEAR(analyzer.Transferred(1), live, 1e-9 * live);
  // Symmetric about both middle lines: opposite beams take equal loads.
  EXPECT_NEAR(LoadOn(beams[0], slab->handle, 0), LoadOn(beams[2], slab->handle, 0), 1e-5);
  EXPECT_NEAR(LoadOn(beams[1], slab->handle, 0), LoadOn(beams[3], slab->handle, 0), 1e-5);
}

TEST_F(RibSlab, ASlabNarrowerThanItsFirstRibHasNoGridAndLoadsNothing) {
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 0.2);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_RIBBED, 0, 0, 6, 0.2, beams);
  TEV_RIB_GRID_ANALYZER analyzer(*slab, TevCurrentRibMaterials(TevSS()));
  analyzer.Run();
  EXPECT_TRUE(analyzer.Grid().ribs.empty());
  for (TEV_ENTITY* beam : beams) EXPECT_TRUE(static_cast<TEV_BEAM_ENTITY*>(beam)->pointLoads.empty());
}


TEST_F(Joists, ASimplySupportedRibHasNoEndMomentsAndHalfItsLoadAtEachEnd) {
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 5, 3);
  TEV_SLAB_ENTITY* slab = Ribbed(0, 5, beams);
  TevRunRibSlabStage(TevSS(), Drawing());
  const TEV_RIB_RESULT& rib = Only(*slab);
  const double w[2] = {DeadPerMetre(), LivePerMetre()};
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(rib.Force(TevRibForce::MStart, c), 0, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::MEnd, c), 0, 1e-9);
    // The supports push up, against the load.
    EXPECT_NEAR(rib.Force(TevRibForce::VStart, c), -w[c] * 2.5, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::VEnd, c), -w[c] * 2.5, 1e-9);
  }
  EXPECT_DOUBLE_EQ(rib.Span(), 5);
  EXPECT_NEAR(rib.InnerLine().p1.x, 0, 1e-12);
  EXPECT_NEAR(rib.InnerLine().p1.y, 0.26, 1e-12);
  // The joint point is the rib's crossing with the beam's axis line, which
  // the beam's band gives to within 1e-11.
  EXPECT_NEAR(rib.StartOffset(), 0, 1e-9);
}

TEST_F(Joists, TwoEqualSpansOverABeamMatchTheShearDeformableContinuousBeam) {
  // The outlines on the beam axes, and along the inner faces of the 25 cm
  // beams as a regeneration builds them: either way each rib is carried
  // on the axes at x = 0, 5 and 10, the two ribs share the joint on the
  // middle axis, and the span is the rib between the faces it meets. Both
  // pairs on one story, 20 m apart.
  struct Case {
    const char* name;
    double x0, inset;  // the pair's first axis; the outline's inset from the beam axes
    TEV_SLAB_ENTITY *left = nullptr, *right = nullptr;
  };
  Case cases[] = {{"outline on the axes", 0, 0}, {"outline on the faces", 20, 0.125}};
  for (Case& k : cases) {
    const double x0 = k.x0, i = k.inset;
    TEV_BEAM_ENTITY* middle = Beam(x0 + 5, 0, x0 + 5, 3);
    k.left = Ribbed(x0 + i, x0 + 5 - i,
                    {Beam(x0, 0, x0 + 5, 0), middle, Beam(x0, 3, x0 + 5, 3), Beam(x0, 0, x0, 3)});
    k.right = Ribbed(x0 + 5 + i, x0 + 10 - i,
                     {Beam(x0 + 5, 0, x0 + 10, 0), Beam(x0 + 10, 0, x0 + 10, 3), Beam(x0 + 5, 3, x0 + 10, 3), middle});
  }
  TevRunRibSlabStage(TevSS(), Drawing());
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const TEV_RIB_RESULT& a = Only(*k.left);
    const TEV_RIB_RESULT& b = Only(*k.right);
    struct Ends {
      const TEV_RIB_RESULT& rib;
      double x1, x2;  // the carrying axes
    };
    for (const Ends& e : {Ends{a, k.x0, k.x0 + 5}, Ends{b, k.x0 + 5, k.x0 + 10}}) {
      EXPECT_NEAR(e.rib.StartJoint().x, e.x1, 1e-9);
      EXPECT_NEAR(e.rib.EndJoint().x, e.x2, 1e-9);
      EXPECT_NEAR(e.rib.StartJoint().y, 0.26, 1e-9);
      EXPECT_NEAR(e.rib.EndJoint().y, 0.26, 1e-9);
      EXPECT_NEAR(e.rib.InnerLine().p1.x, e.x1 + k.inset, 1e-9);
      EXPECT_NEAR(e.rib.InnerLine().p2.x, e.x2 - k.inset, 1e-9);
      EXPECT_NEAR(e.rib.StartOffset(), k.inset, 1e-9);
      EXPECT_NEAR(e.rib.Span(), 5 - 2 * k.inset, 1e-9);
    }
    // Propped at the outer ends, continuous over the middle, with shear
    // deformation: R = 3 w L (1 + 4ψ) / (8 (1 + 3ψ)), ψ = 33.12 I / (12 A L²);
    // the flange 12 + 12 L cm wide (the span entering unconverted).
    const double l = 5 - 2 * k.inset;
    double area = 0, inertia = 0;
    TSection(12, 32, 7, 12 + 12 * l, &area, &inertia);
    const double psi = 33.12 * inertia / (12 * area * l * l);
    const double r = 3 * l * (1 + 4 * psi) / (8 * (1 + 3 * psi));  // per unit w
    const double support = r * l - l * l / 2;
    if (k.inset == 0) {
      // The figures for this rib: −0.12466 w L² and 0.37534 w L.
      EXPECT_NEAR(support / (l * l), -0.12466, 5e-6);
      EXPECT_NEAR(r / l, 0.37534, 5e-6);
    }
    const double w[2] = {DeadPerMetre(), LivePerMetre()};
    for (int c = 0; c < 2; ++c) {
      SCOPED_TRACE(c);
      const double tol = 1e-6 * w[c] * l * l;
      EXPECT_NEAR(a.Force(TevRibForce::VStart, c), -r * w[c], tol);
      EXPECT_NEAR(a.Force(TevRibForce::MStart, c), 0, tol);
      // M end is stored with its sign reversed; the start of the next span
      // as it is.
      EXPECT_NEAR(a.Force(TevRibForce::MEnd, c), -support * w[c], tol);
      EXPECT_NEAR(b.Force(TevRibForce::MStart, c), support * w[c], tol);
      EXPECT_NEAR(a.Force(TevRibForce::VEnd, c), -(l - r) * w[c], tol);
      EXPECT_NEAR(b.Force(TevRibForce::VEnd, c), -r * w[c], tol);
    }
  }
}

TEST_F(Joists, RibsThatDoNotLineUpAcrossABeamStaySingleSpans) {
  TEV_BEAM_ENTITY* middle = Beam(5, 0, 5, 3);
  TEV_SLAB_ENTITY* left = Ribbed(0, 5, {Beam(0, 0, 5, 0), middle, Beam(0, 3, 5, 3), Beam(0, 0, 0, 3)});
  TEV_SLAB_ENTITY* right = Ribbed(5, 10, {Beam(5, 0, 10, 0), Beam(10, 0, 10, 3), Beam(5, 3, 10, 3), middle});
  right->ribDoubles[TEV_RIB_D1] = 0.3;  // its first rib at y = 0.36
  TevRunRibSlabStage(TevSS(), Drawing());
  for (const TEV_SLAB_ENTITY* slab : {left, right}) {
    const TEV_RIB_RESULT& rib = Only(*slab);
    EXPECT_NEAR(rib.Force(TevRibForce::MStart, 0), 0, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::MEnd, 0), 0, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::VStart, 0), -DeadPerMetre() * 2.5, 1e-9);
  }
}

TEST_F(Joists, ARibTowardAFreeEdgeIsACantileverFromItsCarriedEnd) {
  // The 2 m rib of the right slab has no beam at x = 7; the left span
  // holds the slope over the beam at x = 5.
  TEV_BEAM_ENTITY* middle = Beam(5, 0, 5, 3);
  Ribbed(0, 5, {Beam(0, 0, 5, 0), middle, Beam(0, 3, 5, 3), Beam(0, 0, 0, 3)});
  TEV_SLAB_ENTITY* overhang = Ribbed(5, 7, {Beam(5, 0, 7, 0), Beam(5, 3, 7, 3), middle});
  TevRunRibSlabStage(TevSS(), Drawing());
  const TEV_RIB_RESULT& rib = Only(*overhang);
  const double w[2] = {DeadPerMetre(), LivePerMetre()}, l = 2;
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(rib.Force(TevRibForce::MStart, c), -w[c] * l * l / 2, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::VStart, c), -w[c] * l, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::MEnd, c), 0, 1e-9);
    EXPECT_NEAR(rib.Force(TevRibForce::VEnd, c), 0, 1e-9);
  }
}

TEST_F(Joists, TypicalIndicesMatchingNoRibLineGiveNoRecord) {
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 5, 3);
  TEV_SLAB_ENTITY* slab = Ribbed(0, 5, beams);
  slab->ribResults.resize(2);  // a former run's records go
  for (int typical : {0, 40, -3}) {
    slab->ribInts[TEV_RIB_TYPICAL1] = slab->ribInts[TEV_RIB_TYPICAL2] = typical;
    TevRunRibSlabStage(TevSS(), Drawing());
    EXPECT_TRUE(slab->ribResults.empty()) << typical;
  }
}

TEST(RibGeometry, RibsAreReportedPointingIntoTheRightHalfPlane) {
  struct Case {
    double angle, reported;
  } cases[] = {{0, 0}, {90, 90}, {90.5, 270.5}, {180, 0}, {270, 90}, {270.5, 270.5}, {300, 300}};
  for (const Case& c : cases) {
    const double a = c.angle * 3.14159265358979323846 / 180;
    const GeoSegment2 line{{1, 2}, {1 + 4 * std::cos(a), 2 + 4 * std::sin(a)}};
    EXPECT_NEAR(TevRibDirectionAngle(line), c.reported, 1e-9) << c.angle;
    GeoSegment2 oriented = line;
    const bool turned = TevOrientRib(&oriented);
    EXPECT_EQ(turned, c.reported != c.angle && !(c.angle == 0)) << c.angle;
    // A reversed rib keeps its ends, swapped.
    EXPECT_EQ(turned ? oriented.p1.x : oriented.p2.x, line.p2.x);
  }
}

TEST(RibGeometry, FarFromTheOriginRibsTurnAndMeetAsAtIt) {
  // At 4.5e6 m the drawing's tolerance is 0.45 m: a rib 4 m long leaning
  // 5 degrees past the vertical (0.35 m to the left) still points left,
  // and rib ends 0.25 m apart are two ends; ends 5e-8 m apart are one.
  const GeoPoint2 places[] = {{1, 2}, {131072, 131072}, {500000.1, 4500000.1}, {-9999989.9, 9999989.3}};
  struct Case {
    double angle, reported;
  } leaning[] = {{95, 275}, {265, 85}, {85, 85}, {275, 275}};
  for (const GeoPoint2& at : places) {
    for (const Case& c : leaning) {
      const double a = c.angle * 3.14159265358979323846 / 180;
      const GeoSegment2 line{at, {at.x + 4 * std::cos(a), at.y + 4 * std::sin(a)}};
      EXPECT_NEAR(TevRibDirectionAngle(line), c.reported, 1e-6) << at.x << " " << c.angle;
      GeoSegment2 oriented = line;
      EXPECT_EQ(TevOrientRib(&oriented), c.reported != c.angle) << at.x << " " << c.angle;
    }
    const struct {
      double dx, dy;
      bool same;
    } ends[] = {{0.25, 0, false}, {0, 0.25, false}, {5e-8, 0, true}, {0, -5e-8, true}};
    for (const auto& e : ends)
      EXPECT_EQ(TevRibSamePoint(at, {at.x + e.dx, at.y + e.dy}), e.same) << at.x << " " << e.dx << " " << e.dy;
  }
}

TEST_F(RibSlab, FarFromTheOriginARibEndIsOnABeamOnlyWhereItIsAtTheOrigin) {
  // A beam 4 m along x under the lower edge of a slab; at 8.4e6 m the
  // drawing's tolerance is 0.84 m. A rib ending on the beam's face ends
  // on the beam; one ending 0.3 m past the beam's end, or 0.3 m off its
  // face, is free there, as at the origin.
  const GeoPoint2 places[] = {{0, 0}, {4194304, 4194304}, {-8388608, 8388608}};
  const struct {
    double x, y;
    bool onBeam;
  } ends[] = {{2, 0.125, true}, {4.3, 0.125, false}, {-0.3, 0.125, false}, {2, 0.425, false}};
  for (const GeoPoint2& at : places) {
    TevDrawing& d = Drawing();
    TEV_BEAM_ENTITY* beam = TevPlaceBeam(d, at.x, at.y, at.x + 4, at.y);
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(d, at.x, at.y + 0.125, at.x + 4, at.y + 3, {beam});
    slab->ComputeExtents();
    for (const auto& end : ends) {
      const GeoSegment2 rib{{at.x + end.x, at.y + end.y}, {at.x + end.x, at.y + 3}};
      EXPECT_EQ(TevFindRibSideEdge(*slab, rib, 0), end.onBeam ? beam : nullptr)
          << at.x << ", " << at.y << ": " << end.x << ", " << end.y;
    }
  }
}

TEST_F(Joists, TwoCrossingWaffleRibsShareTheirLoadAsTwoBeamsMeetingAtMidSpan) {
  // A 2 x 3 waffle slab with one rib each way through its middle: along x
  // at y = 1.5 (2 m) and along y at x = 1 (3 m), both cut at the crossing.
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 2, 3);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_WAFFLE, 0, 0, 2, 3, beams);
  auto& r = slab->ribDoubles;
  r[TEV_WAFFLE_D1A] = 1.4, r[TEV_WAFFLE_D2A] = 3, r[TEV_WAFFLE_D1B] = 0.9, r[TEV_WAFFLE_D2B] = 3;
  ASSERT_DOUBLE_EQ(slab->area, 6);
  TevRunRibSlabStage(TevSS(), Drawing());
  ASSERT_EQ(slab->ribResults.size(), 2u);
  const TEV_RIB_RESULT& x = slab->ribResults[0];
  const TEV_RIB_RESULT& y = slab->ribResults[1];
  EXPECT_EQ(x.Family(), 0);
  EXPECT_EQ(y.Family(), 1);
  EXPECT_DOUBLE_EQ(x.Span(), 2);
  EXPECT_DOUBLE_EQ(y.Span(), 3);
  // Two simply supported beams under their own uniform loads, meeting at
  // their middles: the deflections there agree (bending and shear,
  // κ G A = 12 E A / 33.12), the force P between them follows.
  const double e = (10270 * std::sqrt(TevSlabConcreteFck(TevSS())) + 140000) * 10;
  double ax, ix, ay, iy;
  TSection(20, 20, 7, 32, &ax, &ix);  // elements of 1 m: 20 + 12 × 1
  TSection(20, 20, 7, 38, &ay, &iy);  // elements of 1.5 m
  const double sx = 12 * e * ax / 33.12, sy = 12 * e * ay / 33.12;
  const double lx = 2, ly = 3;
  const double share[2] = {0.001 * kRibDead * 6 / 5, 0.001 * kRibLive * 6 / 5};
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const double q = share[c] + (c == 0 ? Gamma() * 0.3 * 0.2 : 0);
    const auto uniform = [q](double l, double ei, double s) { return 5 * q * std::pow(l, 4) / (384 * ei) + q * l * l / (8 * s); };
    const auto point = [](double l, double ei, double s) { return l * l * l / (48 * ei) + l / (4 * s); };
    // P pushes the x rib down and holds the y rib up.
    const double p = (uniform(ly, e * iy, sy) - uniform(lx, e * ix, sx)) / (point(lx, e * ix, sx) + point(ly, e * iy, sy));
    const double rx = q * lx / 2 + p / 2, ry = q * ly / 2 - p / 2;
    const double tol = 1e-6 * q * ly * ly;
    EXPECT_NEAR(x.Force(TevRibForce::VStart, c), -rx, tol);
    EXPECT_NEAR(x.Force(TevRibForce::VEnd, c), -rx, tol);
    EXPECT_NEAR(y.Force(TevRibForce::VStart, c), -ry, tol);
    EXPECT_NEAR(x.Force(TevRibForce::MStart, c), 0, tol);
    EXPECT_NEAR(y.Force(TevRibForce::MEnd, c), 0, tol);
    EXPECT_NEAR(x.Force(TevRibForce::SpanMoment, c), rx * lx / 2 - q * lx * lx / 8, tol);
    EXPECT_NEAR(y.Force(TevRibForce::SpanMoment, c), ry * ly / 2 - q * ly * ly / 8, tol);
  }
}

TEST_F(Joists, AWaffleSlabWithoutATypicalRibStillCarriesButKeepsNoRecord) {
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 4);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_WAFFLE, 0, 0, 6, 4, beams);
  slab->ribInts[TEV_WAFFLE_TYPICAL_X] = slab->ribInts[TEV_WAFFLE_TYPICAL_Y] = 0;
  TEV_KASET_ANALYZER waffles(Drawing(), TevCurrentRibMaterials(TevSS()));
  waffles.Run();
  EXPECT_TRUE(slab->ribResults.empty());
  EXPECT_EQ(waffles.Grid().ribs.size(), 4u * 7 + 6u * 5);
  EXPECT_GT(waffles.Grid().equations, 0);
}


TEST_F(RibBars, SupportBarRunsAndTheBentBarFollowTheNeighboursAndTheSpanSwitch) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4, 8, 12});
  TevRunRibSlabStage(TevSS(), Drawing());
  TevRibDesigns ribs = Designs(slabs);
  ASSERT_EQ(ribs.size(), 3u);
  struct Case {
    int rib, side;
    double length;
  } cases[] = {
      {1, 0, 0.8}, {1, 1, 0.8},                 // 0.2 × 4 with a rib going on
      {0, 0, 0.57142856}, {2, 1, 0.57142856},   // 0.14285714 × 4 at an outer beam
      {0, 1, 0.8},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TevRibEndBarLength(TevSS(), ribs[c.rib], c.side, ribs), c.length, 1e-12) << c.rib << " " << c.side;
  EXPECT_EQ(TevRibNeighbourAtStart(ribs[1], ribs), &ribs[0]);
  EXPECT_EQ(TevRibNeighbourAtEnd(ribs[1], ribs), &ribs[2]);
  EXPECT_EQ(TevRibNeighbourAtStart(ribs[0], ribs), nullptr);
  double start = 0, end = 0, middle = 0;
  TevRibBentBarLengths(TevSS(), ribs[1], &start, &end, &middle, ribs);
  EXPECT_NEAR(middle, 4 - 0.8 - 0.8 - 2 * 0.27, 1e-12);
  TevStructSubView(TevSS(), TevStructSub::kSheets).SetFlag(TevSheets::kZeroMomentLengths, false);
  EXPECT_NEAR(TevRibEndBarLength(TevSS(), ribs[1], 0, ribs), 0.25, 1e-12);
  EXPECT_FALSE(TevIsRibStartFree(nullptr));
  EXPECT_FALSE(TevIsRibEndFree(&ribs[2]));
}

TEST_F(RibBars, ContinuingRibsShareTheirSupportBarsAndSpanMomentsComeFromTheStartForces) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 7, 14});
  TevRunRibSlabStage(TevSS(), Drawing());
  TevRibDesigns ribs = Designs(slabs);
  ASSERT_EQ(ribs.size(), 2u);
  // The same bars over the beam at x = 4, from either side.
  const TevBeamRebar a = TevRibRebar(*ribs[0].result), b = TevRibRebar(*ribs[1].result);
  EXPECT_EQ(a.extraTop1.count, b.extraTop0.count);
  EXPECT_EQ(a.extraTop1.diameter, b.extraTop0.diameter);
  EXPECT_EQ(a.extraBottom1.count, b.extraBottom0.count);
  // The span moment of each case is V² / (2 w) + M at the start, factored
  // 1.4 G + 1.6 Q.
  const TevDesignExtremes extremes = TevRibExtremes(*ribs[0].result);
  const double w[2] = {DeadPerMetre(0.3), LivePerMetre()};
  double span = 0;
  for (int c = 0; c < 2; ++c) {
    const double v = ribs[0].result->Force(TevRibForce::VStart, c);
    span += (c == 0 ? 1.4 : 1.6) * (v * v / (2 * w[c]) + ribs[0].result->Force(TevRibForce::MStart, c));
  }
  EXPECT_NEAR(extremes[TEV_EXTREME_BOTTOM_SPAN].force, span, 1e-9 * span);
  EXPECT_GT(extremes[TEV_EXTREME_BOTTOM_SPAN].value, 0);
  // Over the middle beam the hogging moment asks for top steel.
  EXPECT_GT(extremes[TEV_EXTREME_TOP_END1].value, 0);
  EXPECT_LT(extremes[TEV_EXTREME_TOP_END1].force, 0);
  // The bent-up and top bars of both ribs and the extra bars cover it.
  const auto area = [](const TevBarGroup& g) { return g.count * 3.1415926536 * std::pow(g.diameter / 20.0, 2); };
  const double provided = area(a.bentBottom) + area(a.spanTop) + area(b.bentBottom) + area(b.spanTop) + area(a.extraTop1);
  EXPECT_GE(provided, extremes[TEV_EXTREME_TOP_END1].limited - 0.001);
}

TEST_F(RibBars, BentBarsNeedAMiddleRunLongerThanTheLeastRun) {
  struct Case {
    double span;
    bool bent;
  } cases[] = {{2, false}, {5, true}};  // middle runs 0.889 and 3.03 m
  for (const Case& c : cases) {
    TevDrawing& drawing = Drawing();
    std::vector<TEV_SLAB_ENTITY*> slabs = Row({10 * c.span, 11 * c.span});
    TevRunRibSlabStage(TevSS(), drawing);
    const TevBeamRebar bars = TevRibRebar(slabs[0]->ribResults.at(0));
    EXPECT_EQ(bars.bentBottom.count > 0, c.bent) << c.span;
    EXPECT_GE(bars.spanBottomCount, 2) << c.span;
  }
}

TEST_F(RibBars, ACantileverRibTakesTheSpanBarsOfTheRibThatCarriesIt) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 5, 7}, true);
  TevRunRibSlabStage(TevSS(), Drawing());
  const TevBeamRebar carried = TevRibRebar(slabs[1]->ribResults.at(0));
  const TevBeamRebar carrier = TevRibRebar(slabs[0]->ribResults.at(0));
  EXPECT_GT(carrier.spanBottomCount, 0);
  EXPECT_EQ(carried.spanBottomCount, carrier.spanBottomCount);
  EXPECT_EQ(carried.spanBottomDiameter, carrier.spanBottomDiameter);
  EXPECT_EQ(carried.spanTop.count, carrier.spanTop.count);
  EXPECT_EQ(carried.spanTop.diameter, carrier.spanTop.diameter);
  EXPECT_EQ(carried.bentBottom.count, 0);
  EXPECT_EQ(carried.bentBottom.diameter, 0);
  // Its hogging moment at the beam is that of a cantilever.
  EXPECT_NEAR(slabs[1]->ribResults[0].Force(TevRibForce::MStart, 0), -DeadPerMetre(0.3) * 2, 1e-9);
}

TEST_F(RibBars, WithEveryStirrupDiameterOffTheStirrupsKeepNoDiameterAndTheLargestSpacing) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  TevSetDiameters(Rib(), TevBeamDesign::kStirrups, {});
  TevRunRibSlabStage(TevSS(), Drawing());
  const TevBeamRebar bars = TevRibRebar(slabs[0]->ribResults.at(0));
  EXPECT_EQ(bars.stirrupDiameter, 0);
  EXPECT_EQ(bars.stirrupSpacing, 20);
  TevSetDiameters(Rib(), TevBeamDesign::kStirrups, {8, 10, 12});
  TevRunRibSlabStage(TevSS(), Drawing());
  const TevBeamRebar again = TevRibRebar(slabs[0]->ribResults.at(0));
  EXPECT_EQ(again.stirrupDiameter, 8);
  EXPECT_GE(again.stirrupSpacing, 10);
  EXPECT_LE(again.stirrupSpacing, 20);
}

TEST(RibResultDesign, ExtremesAndBarsSitInTheirPlacesOfTheRecord) {
  TEV_RIB_RESULT rib;
  TevDesignExtremes extremes{};
  extremes[TEV_EXTREME_TOP_END1] = {2.5, 3.0, -4.25, 17};
  TevBeamRebar bars;
  bars.spanBottomDiameter = 12;
  bars.extraTop1 = {14, 3, 1};
  bars.stirrupSpacing = 15;
  TevSetRibExtremes(rib, extremes);
  TevSetRibRebar(rib, bars);
  // Extreme i at 168 + 32 i: three doubles and the combination.
  double value = 0, force = 0;
  int32_t index = 0, spacing = 0, diameter = 0, count = 0;
  std::memcpy(&value, rib.bytes.data() + 168 + 32, 8);
  std::memcpy(&force, rib.bytes.data() + 168 + 32 + 16, 8);
  std::memcpy(&index, rib.bytes.data() + 168 + 32 + 24, 4);
  // Bars from 360: 22 int32 in the beam layout; group 5 from field 14.
  std::memcpy(&diameter, rib.bytes.data() + 360, 4);
  std::memcpy(&count, rib.bytes.data() + 360 + 4 * 15, 4);
  std::memcpy(&spacing, rib.bytes.data() + 360 + 4 * 21, 4);
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(force, -4.25);
  EXPECT_EQ(index, 17);
  EXPECT_EQ(diameter, 12);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(spacing, 15);
  EXPECT_EQ(TevRibExtremes(rib)[TEV_EXTREME_TOP_END1].limited, 3.0);
  EXPECT_EQ(TevRibRebar(rib).extraTop1.diameter, 14);
  EXPECT_EQ(TevRibExtremes(rib)[TEV_EXTREME_TOP_END0].index, -1);
}

TEST_F(RibSlab, RibEndsNearestToAWallHandNothingOn) {
  // Ribs along x between a wall at x = 0 and a beam at x = 6.
  std::vector<TEV_ENTITY*> supports = {Beam(0, 0, 6, 0), Beam(6, 0, 6, 4), Beam(0, 4, 6, 4), Wall(0, 0, 0, 4)};
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_RIBBED, 0, 0, 6, 4, supports);
  TEV_RIB_GRID_ANALYZER analyzer(*slab, TevCurrentRibMaterials(TevSS()));
  analyzer.Run();
  const double dead = 0.001 * kRibDead * 24 + analyzer.RibWeight();
  // The beam takes its half of every simply supported rib; the wall's half
  // goes nowhere.
  EXPECT_NEAR(LoadOn(supports[1], slab->handle, 0), dead / 2, 1e-6 * dead);
  EXPECT_NEAR(analyzer.Transferred(0), dead / 2, 1e-9 * dead);
  EXPECT_EQ(LoadOn(supports[0], slab->handle, 0), 0);
}

TEST_F(Joists, EachRibKeepsItsOwnLiveForcesThoughTwoRibsShareSpanAndOffset) {
  // Typical ribs 1 (y = 0.26) and 3 (y = 1.30) of the left slab have the
  // same span and start offset; only rib 1 lines up with the right slab's
  // typical rib, so only it is continuous over the beam at x = 5.
  TEV_BEAM_ENTITY* middle = Beam(5, 0, 5, 3);
  TEV_SLAB_ENTITY* left = Ribbed(0, 5, {Beam(0, 0, 5, 0), middle, Beam(0, 3, 5, 3), Beam(0, 0, 0, 3)});
  left->ribInts[TEV_RIB_TYPICAL2] = 3;
  Ribbed(5, 10, {Beam(5, 0, 10, 0), Beam(10, 0, 10, 3), Beam(5, 3, 10, 3), middle});
  TevRunRibSlabStage(TevSS(), Drawing());
  ASSERT_EQ(left->ribResults.size(), 2u);
  const double ratio = LivePerMetre() / DeadPerMetre();
  int continuous = 0;
  for (const TEV_RIB_RESULT& rib : left->ribResults) {
    EXPECT_DOUBLE_EQ(rib.Span(), left->ribResults[0].Span());
    // Both start on the axis x = 0, found as crossings with its line.
    EXPECT_NEAR(rib.StartOffset(), left->ribResults[0].StartOffset(), 1e-9);
    // One structure, loads in proportion: so are the forces of each rib.
    for (TevRibForce f : {TevRibForce::VStart, TevRibForce::MEnd, TevRibForce::VEnd})
      EXPECT_NEAR(rib.Force(f, 1), ratio * rib.Force(f, 0), 1e-9) << rib.InnerLine().p1.y;
    continuous += std::fabs(rib.Force(TevRibForce::MEnd, 0)) > 1e-3;
  }
  EXPECT_EQ(continuous, 1);
}

TEST_F(Joists, TheContinuousJoistGivesTheSameForcesTurnedInPlan) {
  double area = 0, inertia = 0;
  HandSection(&area, &inertia);
  const double l = 5, psi = 33.12 * inertia / (12 * area * l * l);
  const double r = 3 * l * (1 + 4 * psi) / (8 * (1 + 3 * psi));
  const double support = r * l - l * l / 2;
  const double w = DeadPerMetre();
  for (double degrees : {30.0, 300.0, 120.0}) {
    SCOPED_TRACE(degrees);
    const double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const auto at = [&](double x, double y) { return GeoPoint2{x * c - y * s, x * s + y * c}; };
    const auto beam = [&](double x0, double y0, double x1, double y1) {
      const GeoPoint2 p = at(x0, y0), q = at(x1, y1);
      return Beam(p.x, p.y, q.x, q.y);
    };
    // Each case apart from the last, 100 m further along y.
    const double shift = 100 * degrees;
    const auto place = [&](double x0, double y0, double x1, double y1) { return beam(x0, y0 + shift, x1, y1 + shift); };
    TEV_BEAM_ENTITY* middle = place(5, 0, 5, 3);
    TEV_SLAB_ENTITY* slabs[2];
    for (int k = 0; k < 2; ++k) {
      const double x1 = 5 * k, x2 = x1 + 5;
      std::vector<TEV_ENTITY*> supports{place(x1, 0, x2, 0), place(x1, 3, x2, 3), middle,
                                        place(k == 0 ? 0 : 10, 0, k == 0 ? 0 : 10, 3)};
      TEV_SLAB_ENTITY* slab = Ribbed(0, 1, supports);
      const GeoPoint2 corners[4] = {at(x1, shift), at(x2, shift), at(x2, 3 + shift), at(x1, 3 + shift)};
      for (int i = 0; i < 4; ++i) slab->SetPointXY(i, corners[i].x, corners[i].y);
      // HREF0 along the turned x axis through the turned origin of the case.
      const GeoPoint2 origin = at(0, shift);
      slab->referenceLines[0] = {-s, c, s * origin.x - c * origin.y};
      slab->ComputeExtents();
      slab->ComputeArea();
      slabs[k] = slab;
    }
    TevRunRibSlabStage(TevSS(), Drawing());
    ASSERT_EQ(slabs[0]->ribResults.size(), 1u);
    ASSERT_EQ(slabs[1]->ribResults.size(), 1u);
    const TEV_RIB_RESULT& first = slabs[0]->ribResults[0];
    const TEV_RIB_RESULT& second = slabs[1]->ribResults[0];
    // A rib pointing left is reversed: its start is then the far end.
    const bool reversed = TevRibAngleTurns(degrees);
    const TEV_RIB_RESULT& outer = reversed ? second : first;
    const double tol = 1e-6 * w * l * l;
    EXPECT_NEAR(outer.Force(TevRibForce::VStart, 0), -r * w, tol);
    EXPECT_NEAR(outer.Force(TevRibForce::MEnd, 0), -support * w, tol);
    EXPECT_NEAR((reversed ? first : second).Force(TevRibForce::MStart, 0), support * w, tol);
    EXPECT_NEAR(first.Span(), l, 1e-6);
  }
}

// One rib section by the rectangle and T-section formulas: a 12 × 30 rib,
// cover 1.5, C20 / S420. Hogging takes the web alone: h = 30, β = 0.9, ξ =
// 0.646 × 1.9 / (0.000404 × 4200 + 3) = 0.26133, μlim = 0.0679375 × 1.9² =
// 0.24525, K = 200e-5 × 12 × 30² = 21.6.
//  −1 t·m: m = 0.046296, ω = 0.3125 (1.9 − √(3.61 − 14.7194 m)) = 0.058969,
//  As = ω 1e5 K / 4200 / 30 = 1.01090 (the stress block As fyd (d − a/2)
//  gives 1.00867).
//  −6 t·m: m = 0.27778 > μlim: A1 = 0.4348 ξ (1.9 − 1.6 ξ) = 0.168387, λ =
//  (m − A1) / (ξ β / 1.15 + m − A1) = 0.348499, ω = ξ / (1 − λ) = 0.401115,
//  As = 6.87626, As′ = λ As = 2.39637.
// Hogging steel goes to the top record, its compression steel to the
// bottom; under a sagging moment the slab's flange carries the compression,
// so the bottom steel is less than the web alone would need.
TEST_F(RibBars, OneRibSectionByItsSign) {
  std::vector<TEV_SLAB_ENTITY*> slabs = Row({0, 4});
  TevRunRibSlabStage(TevSS(), Drawing());
  TevRibDesigns ribs = Designs(slabs);
  ASSERT_FALSE(ribs.empty());
  TEV_RIB_DESIGN& rib = ribs.front();
  rib.W = 0.12, rib.H = 0.30;
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetInt(TevMaterials::kConcreteSlabs, 20);
  materials.SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_RIBBED_RIB_BARS, 420);
  Rib().SetDouble(TevBeamDesign::kDesign0, 1.5);

  struct Case {
    double moment, top, bottom;
  } cases[] = {{-1.0, 1.010895, 0}, {-6.0, 6.876262, 2.396373}};
  for (const Case& c : cases) {
    TEV_DESIGN_EXTREME top, bottom;
    top.value = bottom.value = 99;
    TevDesignRibSection(TevSS(), rib, c.moment, &top, &bottom, 7);
    EXPECT_NEAR(top.value, c.top, 2e-6 * c.top) << c.moment;
    EXPECT_NEAR(bottom.value, c.bottom, 2e-6 * (1 + c.bottom)) << c.moment;
    EXPECT_EQ(top.force, c.moment);
    EXPECT_EQ(bottom.force, c.moment);
    EXPECT_EQ(top.index, 7);
    EXPECT_EQ(bottom.index, 7);
  }
  TEV_DESIGN_EXTREME top, bottom;
  TevDesignRibSection(TevSS(), rib, 1.0, &top, &bottom, 0);
  EXPECT_EQ(top.value, 0) << "no compression steel under a small sagging moment";
  EXPECT_GT(bottom.value, 0.9);
  EXPECT_LT(bottom.value, 1.010895) << "the flange lengthens the lever arm";
  EXPECT_FALSE(slabs[0]->stateFlags & TEV_STATE_STEEL_LIMIT);

  // An unknown concrete class gives no strength: no steel, the slab flagged.
  materials.SetInt(TevMaterials::kConcreteSlabs, 17);
  TevDesignRibSection(TevSS(), rib, -1.0, &top, &bottom, 3);
  EXPECT_EQ(top.value, 0);
  EXPECT_EQ(bottom.value, 0);
  EXPECT_TRUE(slabs[0]->stateFlags & TEV_STATE_STEEL_LIMIT);
}
