// Section properties checked against hand values: rectangles and an
// L-section from the parallel-axis rule, principal angles from the
// rectangle and L-section symmetry, T-beam widths from the flange rule.
#include "design/section_properties.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>
#include <vector>

#include "elements/slab_entity.h"
#include "tests/structure/story_fixture.h"

namespace {


// A w x h rectangle (w along the turned x) turned by angle degrees about
// (cx, cy), counter-clockwise.
std::vector<GeoPoint2> Rectangle(double w, double h, double angle, double cx = 7, double cy = -3) {
  // The corners run counter-clockwise from the lower left before turning, so the signed area is
  // positive for positive w and h. The default centre (7, -3) lies off the origin on purpose of
  // the check: the expected inertias are centroidal, so a result taken about the origin would
  // fail.
  const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
  std::vector<GeoPoint2> points;
  for (auto [x, y] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    points.push_back({cx + c * x - s * y, cy + s * x + c * y});
  return points;
}

// Two 20 x 60 legs from the outer corner, along +x (or -x) and +y.
std::vector<GeoPoint2> LSection(bool mirrored) {
  // Area 60 x 20 + 20 x 40 = 2000, centroid at 22 from both outer faces. By parallel axes I =
  // 40000 + 1200 x 12² + 106666.67 + 800 x 18² = 578666.67 about either leg axis, and the product
  // of inertia is -288000, which gives 866666.67 and 290666.67 at 45 degrees.
  std::vector<GeoPoint2> points = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
  // Negating x also turns the winding clockwise, so the mirrored section tests that order as well.
  if (mirrored)
    for (GeoPoint2& p : points) p.x = -p.x;
  return points;
}

TEST(SectionProperties, PolygonSectionsAboutTurnedAxes) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> points;
    // i1 is taken about the axis at angle and i2 about the one across it: 30 x 50³ / 12 = 312500
    // and 50 x 30³ / 12 = 112500. Reading at 90 swaps the two.
    double angle, i1, i2, area;
  } cases[] = {
      {"30 x 50 cm, 50 across the x axis", Rectangle(30, 50, 0), 0, 312500, 112500, 1500},
      {"the same about the turned axes", Rectangle(30, 50, 0), 90, 112500, 312500, 1500},
      {"turned by 30, read along 30", Rectangle(30, 50, 30), 30, 312500, 112500, 1500},
      {"0.3 x 0.6 m at 0", Rectangle(0.3, 0.6, 0), 0, 0.0054, 0.00135, 0.18},
      {"L-section about the leg axes", LSection(false), 0, 578666.6666666666, 578666.6666666666, 2000},
      {"L-section about its principal axes", LSection(false), 45, 866666.6666666666, 290666.6666666666, 2000},
  };
  for (Case& c : cases) {
    // Both windings must give the same positive area and inertias, so the sign of the signed area
    // may not leak into the results.
    for (bool reversed : {false, true}) {
      std::vector<GeoPoint2> points = c.points;
      if (reversed) std::reverse(points.begin(), points.end());
      TevSectionProps p = TevPolygonSectionProps(points, c.angle);
      std::string what = std::string(c.what) + (reversed ? ", clockwise" : "");
      TevExpectRelative(p.area, c.area, what + ": A");
      TevExpectRelative(p.i1, c.i1, what + ": I1");
      TevExpectRelative(p.i2, c.i2, what + ": I2");
    }
  }
  EXPECT_EQ(TevPolygonSectionProps({{0, 0}, {1, 0}}, 0).area, 0) << "no polygon";
  // Three points on a line enclose nothing. A centroid divided by that zero area would be NaN,
  // which fails the comparison with 0.
  EXPECT_EQ(TevPolygonSectionProps({{0, 0}, {1, 0}, {2, 0}}, 0).i1, 0) << "no area";
}

TEST(SectionProperties, EquivalentRectangles) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> points;
    double angle, b, h;
  } cases[] = {
      {"30 x 50 cm read along x", Rectangle(0.3, 0.5, 0), 0, 0.3, 0.5},
      {"the same across", Rectangle(0.3, 0.5, 0), 90, 0.5, 0.3},
      {"turned by 30, read along 30", Rectangle(0.3, 0.5, 30), 30, 0.3, 0.5},
      {"no area", {{0, 0}, {1, 0}, {2, 0}}, 0, 0, 0},
  };
  for (Case& c : cases) {
    // Starting at -1 shows that the sides are written as 0 in the case without area, not left
    // untouched.
    double b = -1, h = -1;
    TevEquivalentRectangleSides(c.points, c.angle, &b, &h);
    TevExpectRelative(b, c.b, std::string(c.what) + ": b");
    TevExpectRelative(h, c.h, std::string(c.what) + ": h");
  }
}

class PrincipalAngle : public StoryFixture {
 protected:
  // Takes the points as the section's own coordinates. The outline is built last, once type,
  // points and plan angle are set.
  TEV_COLUMN_ENTITY* Polygon(std::vector<GeoPoint2> points, double planAngle = 0) {
    TEV_COLUMN_ENTITY* column = Column(next_++, 0);  // one place each: no duplicates
    column->columnType = TEV_COLUMN_POLYGON;
    column->polygon = std::move(points);
    column->planAngle = planAngle;
    column->BuildOutline();
    return column;
  }
  TEV_COLUMN_ENTITY* Rect(double x, double y, double planAngle) {
    TEV_COLUMN_ENTITY* column = Column(next_++, 0, x, y);
    column->planAngle = planAngle;
    return column;
  }
  double next_ = 0;
};

TEST_F(PrincipalAngle, RectangularColumnsBySidesAndPlanAngle) {
  struct Case {
    // The expected angle is that of the axis of greatest inertia, parallel to the shorter side. An
    // axis is the same after 180 degrees, so results are kept within 0 to 90 or 270 to 360: 120
    // becomes 300, and 390 reads as 30.
    double x, y, planAngle, expected;
  } cases[] = {
      {0.25, 0.60, 0, 0},      // a' = 90, r = 180 turns to 360
      {0.60, 0.25, 0, 90},     // r = 90 stays
      {0.60, 0.25, 30, 300},   // r = 120 turns to 300
      {0.25, 0.60, 30, 30},    // a' = 120, r = 210 turns to 390
      {0.4, 0.4, 90, 0},       // a square at 90 gives 0
      {0.4, 0.4, 30, 30},
      {0.4, 0.4, 180.00001, 0},
      {0.4, 0.4, -30, 330},
  };
  for (const Case& c : cases)
    TevExpectRelative(TevColumnPrincipalAngle(*Rect(c.x, c.y, c.planAngle)), c.expected,
                   std::to_string(c.x) + " x " + std::to_string(c.y) + " at " + std::to_string(c.planAngle));
}

TEST_F(PrincipalAngle, PolygonColumnsByTheWholeDegreeScan) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> points;
    double planAngle, expected;
  } cases[] = {
      {"30 side along x, turned 30", Rectangle(0.3, 0.5, 30, 0, 0), 0, 30},
      {"50 side along x, turned 30", Rectangle(0.5, 0.3, 30, 0, 0), 0, 300},
      {"L-section", LSection(false), 0, 45},
      {"mirrored L-section", LSection(true), 0, 315},
      {"a square takes its plan angle", Rectangle(0.4, 0.4, 0, 0, 0), 20, 20},
      {"a square at 200 folds", Rectangle(0.4, 0.4, 0, 0, 0), 200, 20},
  };
  for (Case& c : cases) {
    // Six points single out the L-sections, as the rectangles have four and are already in metres.
    if (c.points.size() == 6)  // the L-sections in metres
      for (GeoPoint2& p : c.points) p = {p.x * 0.01, p.y * 0.01};
    TevExpectRelative(TevColumnPrincipalAngle(*Polygon(c.points, c.planAngle)), c.expected, c.what);
  }
}

class TBeam : public StoryFixture {
 protected:
  // Hangs a slab without an outline on the beam. The child link and the slab's thickness and
  // elevation are what the flange rule gets to work with.
  TEV_SLAB_ENTITY* Slab(TEV_BEAM_ENTITY* beam, double thickness, double elevation) {
    auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_FLOOR);
    slab->AssignHandle();
    slab->thickness = thickness;
    slab->elevation = elevation;
    Drawing().AddEntity(slab);  // two empty slabs are no duplicates here
    beam->AddChild(slab);
    return slab;
  }
};

TEST_F(TBeam, FlangeWidthsAndSections) {
  // 30 x 60 cm, span 5 m: T-beam beff = min(30 + 144, 30 + 60) = 90 cm.
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  // With no slab attached yet, the section stays a plain rectangle. Lengths go in as metres, while
  // beff and hf come back in cm and area and inertia in m² and m⁴.
  TevTSection rect = TevTBeamSectionProps(*beam, 0.3, 5, 0.6);
  TevExpectRelative(rect.beff, 30, "rectangle width");
  TevExpectRelative(rect.inertia, 0.3 * 0.216 / 12, "rectangle I");
  TevExpectRelative(rect.area, 0.18, "rectangle A");
  EXPECT_EQ(rect.hf, 0);

  TEV_SLAB_ENTITY* left = Slab(beam, 0.12, 0);
  // One slab gives half the T-beam's overhang: 6 x 12 = 72 from the thickness or 6 x 5 = 30 from
  // the span, and the smaller governs.
  TevTSection l = TevTBeamSectionProps(*beam, 0.3, 5, 0.6);
  TevExpectRelative(l.beff, 60, "L-beam: min(30 + 72, 30 + 30)");
  Slab(beam, 0.12, 0);
  TevTSection t = TevTBeamSectionProps(*beam, 0.3, 5, 0.6);
  TevExpectRelative(t.beff, 90, "T-beam");
  TevExpectRelative(t.hf, 12, "flange");
  // Web 30 x 48 and flange 90 x 12: A = 1440 + 1080 = 2520 cm²; g from
  // the bottom = (1440 x 24 + 1080 x 54) / 2520 = 36.857142857 cm.
  const double g = (1440.0 * 24 + 1080.0 * 54) / 2520;
  // Each part adds its own inertia and its area times the squared distance to g, about 844869 cm⁴
  // in all. The factor 1e-8 below turns that into m⁴.
  const double i = 30 * std::pow(48, 3) / 12 + 90 * std::pow(12, 3) / 12 + 1080 * std::pow(54 - g, 2) +
                   1440 * std::pow(g - 24, 2);
  TevExpectRelative(t.area, 0.252, "T area");
  TevExpectRelative(t.inertia, i * 1e-8, "T inertia");
  // A short span: the span in metres enters the rule as it stands.
  TevExpectRelative(TevTBeamSectionProps(*beam, 0.3, 2, 0.6).beff, 54, "min(174, 30 + 24)");

  // Lowering one slab by 0.1 m leaves no pair at a common level, so the width falls from 90 to 60.
  left->elevation = -0.1;
  TevExpectRelative(TevTBeamSectionProps(*beam, 0.3, 5, 0.6).beff, 60, "two levels make an L-beam");
  // This call gets no beam, so the children's differing levels cannot matter: 30 + 12 x 5 = 90.
  TevExpectRelative(TevTSectionWithSlab(*left, 0.3, 5, 0.6).beff, 90, "with a given slab");

  // The next call takes its sizes from the beam itself, so they must be set first. The slabs are
  // still at two levels, hence 30 + 6 x 5 = 60.
  beam->thickness = 0.3;
  beam->height = 0.6;
  TevExpectRelative(TevBeamFlangeWidth(*beam), 60, "own width and length 5 m");
}

}  // namespace
