/*
 * Checks the arc entity's geometry directly, mostly without a window: fitting, snapping, turning,
 * hit testing, copying and meeting a line. An arc holds centre, radius and two angles in degrees
 * running counter-clockwise, beside its two ends (points 0 and 1) and a middle point (2). Moving a
 * node and calling UpdateFromNodes refits the arc through those three points, and a fit that fails
 * keeps the last arc. Angles may be stored above 360, so many cases give the same arc in reduced
 * and unreduced form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "core/line_types.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/annotation/curve_test_support.h"

namespace {

// Pi divided by 180, turning degrees into radians.
constexpr double kArcTestRad = 0.017453292519943295;

// Gives expected points by angle alone, for arcs of radius 1 round the origin.
GeoPoint2 OnUnitCircle(double degrees) { return {std::cos(degrees * kArcTestRad), std::sin(degrees * kArcTestRad)}; }

using ArcTest = CurveTest;

TEST_F(ArcTest, NewArcTakesThePrimitiveSettingsAndDrawsInTheFirstPass) {
  TEV_ARC_ENTITY arc(&drawing_);
  EXPECT_EQ(arc.typeCode, TEV_TYPE_ARC);
  // Four points but three node ids: the centre is counted as a point without being tied to a node.
  EXPECT_EQ(arc.PointCount(), 4);
  EXPECT_EQ(arc.nodeIds.size(), 3u) << "the centre has no node";
  EXPECT_EQ(arc.drawPass, 0);
  EXPECT_EQ(arc.color, 1);
  EXPECT_EQ(arc.LineType()->name, "CONTINUOUS");
  EXPECT_EQ(arc.Radius(), 0);
}

TEST_F(ArcTest, MidpointSnapLiesHalfwayAlongTheSweep) {
  // The middle is half the sum of the angles, with 360 added first when the end is below the
  // start: 90 to 0 gives (90 + 0 + 360) / 2 = 225. Stored values above 360 need no such addition:
  // 450 to 540 gives 495, which is 135.
  struct Case {
    double start, end, middle;
  } cases[] = {
      {300, 60, 0},    // through 0: the sum gets 360 before halving
      {0, 90, 45},     {90, 0, 225},  // three quarters, through 0
      {300, 420, 0},   // the end stored above 360
      {450, 540, 135}, // both turned by a whole turn
  };
  for (const Case& c : cases) {
    TEV_ARC_ENTITY arc(&drawing_);
    arc.SetRadius(1);
    arc.SetAngles(c.start, c.end);
    // Begins well off the arc, so a snap that left the point untouched could not pass.
    GeoPoint2 p{5, 5};
    ASSERT_TRUE(arc.SnapMidpoint(&p, false));
    GeoPoint2 want = OnUnitCircle(c.middle);
    EXPECT_NEAR(p.x, want.x, 1e-9) << c.start << " to " << c.end;
    EXPECT_NEAR(p.y, want.y, 1e-9) << c.start << " to " << c.end;
  }
}

TEST_F(ArcTest, FittingThroughThreePointsIgnoresTheirOrderAndKeepsTheLastGoodArc) {
  // The first two cases give the same arc with its ends swapped. The others have no single circle:
  // three points on a line, or two points that coincide.
  struct Case {
    const char* what;
    GeoPoint2 p0, p1, p2;
    bool fits;
  } cases[] = {
      {"drawn order: start, end, middle", OnUnitCircle(0), OnUnitCircle(90), OnUnitCircle(45), true},
      {"factory order: end, start, middle", OnUnitCircle(90), OnUnitCircle(0), OnUnitCircle(45), true},
      {"collinear", {0, 0}, {2, 2}, {1, 1}, false},
      {"collinear, middle outside", {0, 0}, {1, 0}, {3, 0}, false},
      {"start on end", {1, 0}, {1, 0}, {0, 1}, false},
      {"middle on start", {1, 0}, {0, 1}, {1, 0}, false},
      {"middle on end", {1, 0}, {0, 1}, {0, 1}, false},
  };
  for (const Case& c : cases) {
    TEV_ARC_ENTITY arc(&drawing_);
    // An arc unlike any of the fitted results, so a failed fit that wrote even one of these values
    // would be noticed.
    arc.SetCentre({7, 7});
    arc.SetRadius(3);
    arc.SetAngles(10, 20);
    arc.SetPointXY(0, c.p0.x, c.p0.y);
    arc.SetPointXY(1, c.p1.x, c.p1.y);
    arc.SetPointXY(2, c.p2.x, c.p2.y);
    EXPECT_EQ(arc.FitThroughPoints(), c.fits) << c.what;
    if (c.fits) {
      EXPECT_NEAR(arc.Centre().x, 0, 1e-9) << c.what;
      EXPECT_NEAR(arc.Centre().y, 0, 1e-9) << c.what;
      EXPECT_NEAR(arc.Radius(), 1, 1e-9) << c.what;
      // Both orders of the ends give 0 to 90, since only that counter-clockwise sweep contains the
      // middle point at 45 degrees.
      EXPECT_NEAR(arc.StartAngle(), 0, 1e-7) << c.what;
      EXPECT_NEAR(arc.EndAngle(), 90, 1e-7) << c.what;
    } else {
      EXPECT_EQ(arc.Centre().x, 7) << c.what;
      EXPECT_EQ(arc.Radius(), 3) << c.what;
      EXPECT_EQ(arc.StartAngle(), 10) << c.what;
      EXPECT_EQ(arc.EndAngle(), 20) << c.what;
    }
    // A fit changes centre, radius and angles but must not move the points it was given, whether
    // it succeeds or not.
    EXPECT_EQ(arc.X[0], c.p0.x) << "the points stay where they are";
  }
}

TEST_F(ArcTest, AFitMayPutAPointWhereTheOldCentreWas) {
  // The old centre is no point of the new arc: a node moved onto it still
  // gives a circle through the three points.
  TEV_ARC_ENTITY arc(&drawing_);
  // Point 0 is put exactly on the old centre. The circle through (0, 0), (2, 0) and (1, 1) has its
  // centre at (1, 0) and radius 1.
  arc.SetCentre({0, 0});
  arc.SetPointXY(0, 0, 0);
  arc.SetPointXY(1, 2, 0);
  arc.SetPointXY(2, 1, 1);
  ASSERT_TRUE(arc.FitThroughPoints());
  EXPECT_NEAR(arc.Centre().x, 1, 1e-9);
  EXPECT_NEAR(arc.Radius(), 1, 1e-9);
}

TEST_F(ArcTest, TwoHalfTurnsAddAWholeTurnToTheAnglesAndLeaveTheArcAsItWas) {
  TEV_ARC_ENTITY* arc = AddArc(1, 1, 2, 0, 90);
  GeoBox before = arc->box;
  // The first half turn about (3, 4) takes the centre from (1, 1) to (5, 7) and the second brings
  // it back, so only the angles differ in the end.
  arc->Rotate(180, {3, 4});
  EXPECT_NEAR(arc->StartAngle(), 180, 1e-12);
  arc->Rotate(180, {3, 4});
  EXPECT_NEAR(arc->StartAngle(), 360, 1e-12) << "not reduced";
  EXPECT_NEAR(arc->EndAngle(), 450, 1e-12);
  EXPECT_NEAR(arc->Centre().x, 1, 1e-9);
  EXPECT_NEAR(arc->Centre().y, 1, 1e-9);
  EXPECT_FALSE(arc->Empty());

  // Every operation takes the unreduced angles for the same arc.
  arc->ComputeExtents();
  EXPECT_NEAR(arc->box.x1, before.x1, 1e-9);
  EXPECT_NEAR(arc->box.y2, before.y2, 1e-9);
  // Seen from the centre (1, 1) this point lies at 45 degrees, so the nearest point is 2 along
  // that direction, at x = 1 + 1.414.
  GeoPoint2 p{5, 5};
  EXPECT_TRUE(arc->SnapNearest(&p, false));
  EXPECT_NEAR(p.x, 1 + std::sqrt(2.0), 1e-9);
  // This one lies at 225 degrees, outside the sweep from 0 to 90.
  p = {-5, -5};
  EXPECT_FALSE(arc->SnapNearest(&p, false)) << "outside the sweep";
  EXPECT_EQ(p.x, -5) << "the point is left alone";
  // Straight above the centre at distance 3, and the radius is 2, which leaves 1.
  EXPECT_NEAR(arc->DistanceTo({1, 4}), 1, 1e-9);
  p = {3.5, 1};
  arc->SnapEndpoint(&p, false);
  EXPECT_NEAR(p.x, 3, 1e-9) << "the end at 360 degrees";
  EXPECT_NEAR(p.y, 1, 1e-9);
}

TEST_F(ArcTest, MovingANodeRefitsTheArcAndACollinearMoveKeepsIt) {
  TEV_ARC_ENTITY* arc = AddArc(0, 0, 1, 0, 180);  // point 1 (1, 0), point 0 (-1, 0), point 2 (0, 1)
  TEV_NODE* middle = arc->GetNode(2);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->CountAttached(), 1);

  // The middle goes from above the ends to below them, so the same two ends now bound the lower
  // half circle.
  middle->SetPosition(0, -1);
  arc->UpdateFromNodes();
  EXPECT_NEAR(arc->Centre().y, 0, 1e-9);
  EXPECT_NEAR(arc->Arc().start, 180, 1e-7) << "the lower half now";
  EXPECT_NEAR(arc->Arc().end, 0, 1e-7);
  // A wider tolerance than elsewhere, because the box comes from points along the arc and may just
  // miss its lowest one.
  EXPECT_NEAR(arc->box.y1, -1, 1e-3) << "the box of the points along it";
  EXPECT_NEAR(arc->box.y2, 0, 1e-9);

  TEV_NODE* start = arc->GetNode(1);
  // The points are now (-1, 0), (2, 0) and (0, -1). Their circle has centre (0.5, 0.5), and the
  // squared radius is 1.5² + 0.5² = 2.5.
  start->SetPosition(2, 0);
  arc->UpdateFromNodes();
  EXPECT_NEAR(arc->Centre().x, 0.5, 1e-9);
  EXPECT_NEAR(arc->Centre().y, 0.5, 1e-9);
  EXPECT_NEAR(arc->Radius(), std::sqrt(2.5), 1e-9);

  // Taken before the bad move and compared exactly afterwards, so even a recalculation with a tiny
  // rounding error would fail.
  GeoArc kept = arc->Arc();
  middle->SetPosition(0.5, 0);  // onto the line through the two ends
  arc->UpdateFromNodes();
  EXPECT_EQ(arc->Arc().cx, kept.cx);
  EXPECT_EQ(arc->Radius(), kept.radius);
  EXPECT_EQ(arc->StartAngle(), kept.start);
  EXPECT_EQ(arc->X[2], 0.5) << "the point follows its node";
}

TEST_F(ArcTest, EqualAnglesKeepTheArcButItIsEmpty) {
  TEV_ARC_ENTITY* arc = AddArc(0, 0, 1, 0, 90);
  // Set directly, with no fit. An arc without a sweep reports itself empty but is not removed from
  // the drawing, as the count at the end shows.
  arc->SetAngles(30, 30);
  EXPECT_TRUE(arc->Empty());
  arc->SetAngles(30, 390);
  EXPECT_FALSE(arc->Empty()) << "a whole turn stored above 360 is no empty arc";
  EXPECT_EQ(ListCount(drawing_.Entities()), 1);
}

TEST_F(ArcTest, HitsStopAtTheBoxAndSnapsFollowTheSweep) {
  TEV_ARC_ENTITY* arc = AddArc(0, 0, 2, 0, 90);
  // The point is about 0.06 from the curve, within the tolerance of 0.1, yet it is refused: the
  // box ends at x = 2 and is tested without any margin.
  EXPECT_FALSE(arc->HitTest({2.0001, 0.5}, 0.1)) << "just outside the box, whatever the tolerance";
  EXPECT_FALSE(arc->HitTest({-1, 1}, 0.1));
  GeoPoint2 p{3, 3};
  // The second argument asks for a node at the snapped point; with false the snap only moves the
  // point.
  ASSERT_TRUE(arc->SnapNearest(&p, true));
  EXPECT_NEAR(p.x, std::sqrt(2.0), 1e-9);
  EXPECT_NE(drawing_.FindNodeAt(p.x, p.y), nullptr) << "the snap made its node";
  p = {-3, 3};
  EXPECT_FALSE(arc->SnapNearest(&p, false));
  p = {0, 0};
  EXPECT_FALSE(arc->SnapNearest(&p, false)) << "the centre has no direction";
  p = {1.9, 0.1};
  arc->SnapEndpoint(&p, false);
  EXPECT_NEAR(p.x, 2, 1e-9);
  // (1, 1) is equally far from the start (2, 0) and the end (0, 2).
  p = {1, 1};
  arc->SnapEndpoint(&p, false);
  EXPECT_NEAR(p.y, 2, 1e-9) << "a tie goes to the end";
}

TEST_F(ArcTest, InformationLines) {
  TEV_ARC_ENTITY* arc = AddArc(1, 1, 2, 0, 90);
  std::string text;
  arc->InfoLines(text);
  // The whole text is compared, with its tabs, six decimals and no line break after the last line.
  EXPECT_EQ(text,
            "Tip\t\t\t= YAY\nKatman\t\t\t= 0\n"
            "Orijin\t\t\tX = 1.000000\t\tY = 1.000000\n"
            "Yarıçap\t\t\t= 2.000000\n"
            "Başlangıç açısı\t\t = 0.000000\n"
            "Bitiş açısı\t\t = 90.000000");
}

TEST_F(ArcTest, CloneAndSettingsCarryRadiusAnglesAndLineType) {
  TEV_ARC_ENTITY* arc = AddArc(1, 1, 2, 10, 80);
  arc->SetLineType(TevFindLineType("DASHED"));
  arc->color = 6;
  // The clone belongs to the caller and is not put in the drawing, so the test frees it.
  std::unique_ptr<TEV_ARC_ENTITY> copy(static_cast<TEV_ARC_ENTITY*>(arc->Clone()));
  EXPECT_EQ(copy->Radius(), 2);
  EXPECT_EQ(copy->StartAngle(), 10);
  EXPECT_EQ(copy->EndAngle(), 80);
  EXPECT_EQ(copy->LineType()->name, "DASHED");
  EXPECT_EQ(copy->Centre().x, 1);

  arc->StoreAsCurrentSettings();
  // A new circle, made only after the arc stored its settings, must pick them up.
  TEV_CIRCLE_ENTITY circle(&drawing_);
  EXPECT_EQ(circle.color, 6) << "arcs and circles share the primitive settings";
  EXPECT_EQ(circle.LineType()->name, "DASHED");
  // The stored settings outlast this test, so colour 1 and the plain line type are put back; the
  // first test expects them of a new arc.
  arc->SetLineType(nullptr);
  arc->color = 1;
  arc->StoreAsCurrentSettings();
}

TEST_F(ArcTest, ALineMeetsArcsAndCirclesWhereTheyAreDrawn) {
  // At height 0.5 the line crosses the unit circle at 30 and 150 degrees, x = ±0.866. Each arc
  // keeps just the crossings inside its sweep: 300 to 420 covers 30 but not 150, and the lower
  // half has neither.
  auto* line = TevNewLineEntity(drawing_, 0, 1, "", {-5, 0.5}, {5, 0.5});
  struct Case {
    const char* what;
    TEV_ENTITY* curve;
    std::vector<double> xs;
  } cases[] = {
      {"upper half arc", AddArc(0, 0, 1, 0, 180), {-std::sqrt(0.75), std::sqrt(0.75)}},
      {"first quarter arc", AddArc(0, 0, 1, 0, 90), {std::sqrt(0.75)}},
      {"arc through 0, stored above 360", AddArc(0, 0, 1, 300, 420), {std::sqrt(0.75)}},
      {"lower half arc", AddArc(0, 0, 1, 180, 360), {}},
      {"circle", AddCircle(0, 0, 1), {-std::sqrt(0.75), std::sqrt(0.75)}},
  };
  for (const Case& c : cases) {
    // Both orders of the arguments must give the same points.
    for (bool lineFirst : {true, false}) {
      std::vector<GeoPoint2> points;
      if (lineFirst) TevIntersect(*line, *c.curve, points);
      else TevIntersect(*c.curve, *line, points);
      // Stops on a wrong count, because the loop below indexes the expected values by the number
      // found.
      ASSERT_EQ(points.size(), c.xs.size()) << c.what;
      std::vector<double> xs;
      for (const GeoPoint2& p : points) {
        xs.push_back(p.x);
        EXPECT_NEAR(p.y, 0.5, 1e-9) << c.what;
      }
      // Sorted first, so the test does not depend on the order in which crossings are reported;
      // the expected values are listed in ascending order.
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << c.what;
    }
  }
}

}  // namespace
