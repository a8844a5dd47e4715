/*
 * Checks a circle entity stored as two points, the centre at index 0 and a point on the circle at
 * index 1, each tied to a node. The fixture's AddCircle puts circles into the shared drawing, and
 * the tests then ask them for snaps, distances, hits and information text. Geometry also flows the
 * other way: a test moves a node, calls UpdateFromNodes and then reads the new centre, radius and
 * box.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/entity_types.h"
#include "model/node.h"
#include "tests/annotation/curve_test_support.h"

namespace {

using CircleTest = CurveTest;

TEST_F(CircleTest, NewCircleTakesThePrimitiveSettings) {
  TEV_CIRCLE_ENTITY circle(&drawing_);
  EXPECT_EQ(circle.typeCode, TEV_TYPE_CIRCLE);
  EXPECT_EQ(circle.PointCount(), 2);
  EXPECT_EQ(circle.nodeIds.size(), 2u);
  EXPECT_EQ(circle.drawPass, 0);
  EXPECT_EQ(circle.LineType()->name, "CONTINUOUS");
}

TEST_F(CircleTest, TheCentreHasNoNearestPointAndEveryOtherPointHasOne) {
  TEV_CIRCLE_ENTITY* circle = AddCircle(1, 1, 2);
  GeoPoint2 p{1, 1};
  EXPECT_FALSE(circle->SnapNearest(&p, true)) << "no direction to project along";
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 1);
  EXPECT_TRUE(std::isfinite(p.x));
  // A thousandth above the centre is enough to give a direction: straight up by the radius, 1 + 2
  // = 3.
  p = {1, 1.001};
  ASSERT_TRUE(circle->SnapNearest(&p, false));
  EXPECT_NEAR(p.y, 3, 1e-9);
  p = {10, 1};
  ASSERT_TRUE(circle->SnapNearest(&p, true));
  EXPECT_NEAR(p.x, 3, 1e-9);
  EXPECT_NE(drawing_.FindNodeAt(3, 1), nullptr);
  EXPECT_FALSE(circle->SnapMidpoint(&p, false)) << "a circle has no midpoint";
  EXPECT_FALSE(circle->SnapEndpoint(&p, false)) << "nor ends";
}

TEST_F(CircleTest, DistancesAndHits) {
  TEV_CIRCLE_ENTITY* circle = AddCircle(0, 0, 2);
  // Distance is to the curve, not the disc: 5 - 2 = 3 from outside, and the full radius of 2 from
  // the centre.
  EXPECT_EQ(circle->DistanceTo({5, 0}), 3);
  EXPECT_EQ(circle->DistanceTo({0, 0}), 2);
  EXPECT_FALSE(circle->HitTest({2.5, 0}, 0.1)) << "outside the box";
  EXPECT_FALSE(circle->HitTest({0, 0}, 0.1)) << "the centre is far from the circle";
  EXPECT_EQ(circle->box.x1, -2);
  EXPECT_EQ(circle->box.y2, 2);
}

TEST_F(CircleTest, NodesMoveTheCentreAndSetTheRadius) {
  TEV_CIRCLE_ENTITY* circle = AddCircle(0, 0, 2);
  TEV_NODE* centre = circle->GetNode(0);
  TEV_NODE* rim = circle->GetNode(1);
  ASSERT_NE(centre, nullptr);
  ASSERT_NE(rim, nullptr);
  EXPECT_EQ(rim->x, 2) << "the factory ties the point at angle 0";

  // With the centre at (1, 0) and the rim node still at (2, 0), the radius becomes 1.
  centre->SetPosition(1, 0);
  circle->UpdateFromNodes();
  EXPECT_EQ(circle->Centre().x, 1);
  EXPECT_EQ(circle->Radius(), 1) << "the rim node stays: the radius follows";
  rim->SetPosition(1, 4);
  circle->UpdateFromNodes();
  EXPECT_EQ(circle->Radius(), 4);
  EXPECT_EQ(circle->box.y2, 4);
}

TEST_F(CircleTest, InformationLines) {
  TEV_CIRCLE_ENTITY* circle = AddCircle(1, -1, 2.5);
  std::string text;
  // The whole string is compared, so tabs, six decimals and the lack of a final newline all count.
  circle->InfoLines(text);
  EXPECT_EQ(text,
            "Tip\t\t\t= ÇEMBER\nKatman\t\t\t= 0\n"
            "Orijin\t\t\tX = 1.000000\t\tY = -1.000000\n"
            "Yarıçap\t\t\t= 2.500000");
}

}  // namespace
