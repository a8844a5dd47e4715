// The side faces of a member and the slab beside it, against the band
// worked out by hand: DELTA lies to the left of the member's direction and
// THICKNESS - DELTA to its right.
#include "analysis/member_faces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/slab_entity.h"
#include "tests/structure/story_fixture.h"

namespace member_faces_test {

class MemberFaces : public StoryFixture {
 protected:
  TEV_BEAM_ENTITY* Placed(GeoPoint2 a, GeoPoint2 b, double planAngle, double thickness, double delta) {
    TEV_BEAM_ENTITY* beam = Beam(a.x, a.y, b.x, b.y);
    beam->SetPlanAngle(planAngle);
    beam->thickness = thickness;
    beam->delta = delta;
    return beam;
  }
  // A slab child of the member with the rectangle for its outline.
  TEV_SLAB_ENTITY* SlabBeside(TEV_ENTITY* member, double x1, double y1, double x2, double y2) {
    return TevPlaceRectSlab(Drawing(), x1, y1, x2, y2, {member});
  }
};

}  // namespace member_faces_test

using member_faces_test::MemberFaces;

TEST_F(MemberFaces, EachFaceLiesOnItsSideOfTheBand) {
  const double h = std::sqrt(0.5);
  struct Case {
    const char* name;
    GeoPoint2 a, b;
    double angle, thickness, delta;
    int side;
    GeoPoint2 on1, on2;  // two points of the expected face
  };
  // Each case a beam of its own: the drawing takes no second beam on the
  // same two points.
  const Case cases[] = {
      {"along x, left", {0, 0}, {5, 0}, 0, 0.3, 0.1, 1, {0, 0.1}, {5, 0.1}},
      {"along x, right", {0, 0}, {6, 0}, 0, 0.3, 0.1, 4, {0, -0.2}, {6, -0.2}},
      {"along x, side 2 is the left", {0, 0}, {7, 0}, 0, 0.3, 0.1, 2, {1, 0.1}, {2, 0.1}},
      {"up, left", {0, 0}, {0, 4}, 90, 0.3, 0.1, 1, {-0.1, 0}, {-0.1, 4}},
      {"up, right", {0, 0}, {0, 5}, 90, 0.3, 0.1, 4, {0.2, 0}, {0.2, 5}},
      {"45 degrees, left", {0, 0}, {3, 3}, 45, 0.4, 0.2, 1, {-0.2 * h, 0.2 * h}, {3 - 0.2 * h, 3 + 0.2 * h}},
      {"45 degrees, right", {0, 0}, {4, 4}, 45, 0.4, 0.2, 4, {0.2 * h, -0.2 * h}, {4 + 0.2 * h, 4 - 0.2 * h}},
      {"delta 0: the left face is the line", {2, 1}, {2, -3}, 270, 0.25, 0, 1, {2, 1}, {2, 7}},
  };
  for (const Case& c : cases) {
    TEV_BEAM_ENTITY* beam = Placed(c.a, c.b, c.angle, c.thickness, c.delta);
    GeoLine2 face;
    ASSERT_TRUE(TevMemberFaceLine(*beam, c.side, &face)) << c.name;
    EXPECT_NEAR(std::hypot(face.a, face.b), 1.0, 1e-12) << c.name;
    EXPECT_NEAR(GeoLineValue(c.on1, face), 0.0, 1e-9) << c.name;
    EXPECT_NEAR(GeoLineValue(c.on2, face), 0.0, 1e-9) << c.name;
  }
  // Two equal points give no line, and the output stays as it was.
  TEV_BEAM_ENTITY* none = Placed({1, 1}, {1, 1}, 0, 0.3, 0.1);
  GeoLine2 kept{7, 8, 9};
  EXPECT_FALSE(TevMemberFaceLine(*none, 1, &kept));
  EXPECT_EQ(kept.a, 7.0);
  EXPECT_EQ(kept.c, 9.0);
}

TEST_F(MemberFaces, TheSlabBesideIsTheNearestChildTheRayMeets) {
  // A beam along x, 0.3 wide and centred, with slabs on both sides.
  TEV_BEAM_ENTITY* beam = Placed({0, 0}, {6, 0}, 0, 0.3, 0.15);
  TEV_SLAB_ENTITY* far = SlabBeside(beam, 0, 5, 6, 8);
  TEV_SLAB_ENTITY* near = SlabBeside(beam, 0, 0.15, 6, 4);
  TEV_SLAB_ENTITY* below = SlabBeside(beam, 0, -4, 6, -0.15);
  SlabBeside(nullptr, 0, 0.05, 6, 0.1);  // nearer still, but not the beam's child
  EXPECT_EQ(TevSlabBesideMember(*beam, TEV_MEMBER_SIDE_LEFT), near);
  EXPECT_EQ(TevSlabBesideMember(*beam, TEV_MEMBER_SIDE_RIGHT), below);
  EXPECT_EQ(TevSlabBesideMember(*beam, 2), below) << "any side but 1 looks right";
  (void)far;
  // A slab off to the side of the middle is not met; nor is anything on a
  // side without slabs.
  TEV_BEAM_ENTITY* lone = Placed({20, 0}, {26, 0}, 0, 0.3, 0.15);
  SlabBeside(lone, 24, 0.15, 26, 3);
  EXPECT_EQ(TevSlabBesideMember(*lone, TEV_MEMBER_SIDE_LEFT), nullptr);
  EXPECT_EQ(TevSlabBesideMember(*lone, TEV_MEMBER_SIDE_RIGHT), nullptr);
}
