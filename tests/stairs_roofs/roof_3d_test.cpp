// A roof in 3D: per face its sloped slab and the fascia along its eave, the
// gutter in the render only, gables without a top face.
#include <gtest/gtest.h>

#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/stairs_roofs/roof_fixture.h"

namespace {

// Builds roofs over the 10 by 6 rectangle, sends each through BuildMesh into a face model, through
// Render3D into a render scene, or both, and checks the number and place of the faces that come
// out. The roofs are made in the fixture's drawing, but each test deletes its own.
class Roof3dTest : public ::testing::Test {
 protected:
  // Edges 1 and 3 are the short ends at x = 10 and x = 0; the long sides keep 30 degrees. Generate
  // comes last because the faces follow from the slopes set before it.
  TEV_ROOF_ENTITY* Roof(double endSlope, double thickness) {
    TEV_ROOF_ENTITY* roof = RoofEntityOver(&drawing_, Rectangle10x6(), 30);
    roof->SetEdgeSlope(1, endSlope);
    roof->SetEdgeSlope(3, endSlope);
    roof->thickness = thickness;
    roof->elevation = 3;
    roof->SetGutter(false, 0, 0, 0);
    roof->Generate();
    return roof;
  }

  static size_t RenderFaces(const TevRenderScene& scene) {
    size_t n = 0;
    for (const auto& object : scene.Objects())
      for (const auto& group : object->groups) n += group->faces.size();
    return n;
  }

  TevDrawing drawing_;
};

TEST_F(Roof3dTest, EachFaceGetsItsSlabAndEachEaveItsFasciaAboveTheRoofsLevel) {
  TEV_ROOF_ENTITY* roof = Roof(30, 0.2);
  TEV_FACE_MODEL model;
  // The model's base is added to the roof's own elevation of 3, so the eaves are expected at 13.
  model.baseElevation = 10;
  roof->BuildMesh(model);
  EXPECT_EQ(model.baseElevation, 10) << "restored";
  ASSERT_EQ(model.Objects().size(), 1u);
  const TevFaceModelObject& object = *model.Objects()[0];
  EXPECT_EQ(object.hatchClass, TEV_SECTION_CLASS_ROOF);
  EXPECT_EQ(object.name, roof->Texture());
  // Per edge: the sloped face, its top and the fascia.
  ASSERT_EQ(object.faces.size(), 12u);
  // The ring starts at the ridge: with equal slopes the hips run at 45 degrees in plan and meet at
  // half the width, (3, 3), which is 3 * tan 30 above the eave.
  const TevFaceModelFace& bottom = *object.faces[0];
  ASSERT_EQ(bottom.vertices.size(), 4u);
  EXPECT_NEAR(bottom.vertices[0].x, 3, 1e-9);
  EXPECT_NEAR(bottom.vertices[0].z, 13 + 3 * kTan30, 1e-9);
  EXPECT_NEAR(bottom.vertices[3].z, 13, 1e-9) << "the eave at the roof's level";
  const TevFaceModelFace& top = *object.faces[1];
  // The thickness is added straight up, not square to the slope: 13 + 0.2.
  EXPECT_NEAR(top.vertices[0].z, 13.2 + 3 * kTan30, 1e-9);
  const TevFaceModelFace& fascia = *object.faces[2];
  ASSERT_EQ(fascia.vertices.size(), 4u);
  EXPECT_NEAR(fascia.vertices[0].z, 13, 1e-9);
  EXPECT_NEAR(fascia.vertices[2].z, 13.2, 1e-9);

  TEV_FACE_MODEL without;
  without.switches.roofs = false;
  roof->BuildMesh(without);
  EXPECT_TRUE(without.Objects().empty());
  delete roof;
}

TEST_F(Roof3dTest, AGableAndARoofOfNoThicknessHaveNoTopFaces) {
  // Four edges with three faces each give 12. A 90 degree end loses its top, so two gables leave
  // 10, while 89.99 still counts as a slope. Without thickness all four tops go and 8 remain.
  struct Case {
    const char* what;
    double endSlope, thickness;
    size_t faces;
  } cases[] = {{"hips", 30, 0.2, 12},
               {"gables", 90, 0.2, 10},
               {"almost gables", 89.99, 0.2, 12},
               {"no thickness", 30, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_ROOF_ENTITY* roof = Roof(c.endSlope, c.thickness);
    TEV_FACE_MODEL model;
    roof->BuildMesh(model);
    ASSERT_EQ(model.Objects().size(), 1u);
    EXPECT_EQ(model.Objects()[0]->faces.size(), c.faces);
    TevRenderScene scene;
    roof->Render3D(scene);
    EXPECT_EQ(RenderFaces(scene), c.faces);
    delete roof;
  }
}

TEST_F(Roof3dTest, TheGutterIsRenderedOutsideTheEavesButNeverCut) {
  TEV_ROOF_ENTITY* roof = Roof(30, 0.2);
  roof->SetGutter(true, 0.1, 0.15, 5);
  TevRenderScene scene;
  roof->Render3D(scene);
  EXPECT_EQ(scene.baseElevation, 0) << "restored";
  ASSERT_EQ(scene.Objects().size(), 1u);
  ASSERT_EQ(scene.Objects()[0]->groups.size(), 1u) << "one group for the whole roof";
  const TevRenderGroup& group = *scene.Objects()[0]->groups[0];
  EXPECT_FALSE(group.closed);
  // Two walls and a floor per eave first, then per edge its fascia and faces.
  ASSERT_EQ(group.faces.size(), 4u * 3 + 12);
  // The inner wall stands 0.01 outside the eave and the outer one the gutter's width of 0.15
  // further, at -0.16. The walls rise 0.1 from the floor at 3.09 to 3.19, just under the slab's
  // top edge at 3.2.
  const TevRenderFace& inner = *group.faces[0];  // along the first eave, y = 0
  for (const GeoPoint3& p : inner.vertices) {
    EXPECT_NEAR(p.y, -0.01, 1e-9);
    EXPECT_TRUE(std::fabs(p.z - 3.09) < 1e-9 || std::fabs(p.z - 3.19) < 1e-9) << p.z;
  }
  for (const GeoPoint3& p : group.faces[1]->vertices) EXPECT_NEAR(p.y, -0.16, 1e-9) << "the outer wall";
  for (const GeoPoint3& p : group.faces[2]->vertices) EXPECT_NEAR(p.z, 3.09, 1e-9) << "the floor";

  TEV_FACE_MODEL model;
  roof->BuildMesh(model);
  EXPECT_EQ(model.Objects()[0]->faces.size(), 12u) << "no gutter in sections";
  delete roof;
}

TEST_F(Roof3dTest, AClockwiseRoofGivesOnlyItsFasciasAndAHiddenOrUnselectedRoofNothing) {
  std::vector<GeoPoint2> corners = Rectangle10x6();
  // Running the corners backwards puts the inside on the wrong side of every edge, so no sloped
  // face or top comes out, only one fascia per edge.
  TEV_ROOF_ENTITY* clockwise = RoofEntityOver(&drawing_, {corners.rbegin(), corners.rend()}, 30);
  clockwise->thickness = 0.2;
  TEV_FACE_MODEL model;
  clockwise->BuildMesh(model);
  EXPECT_EQ(model.Objects()[0]->faces.size(), 4u);
  delete clockwise;

  TEV_ROOF_ENTITY* roof = Roof(30, 0.2);
  roof->SetGutter(true, 0.1, 0.15, 5);
  // This scene is filled while the layer is still on, so the missing selection alone accounts for
  // the empty result.
  TevRenderScene onlySelected;
  onlySelected.onlySelected = true;
  roof->Render3D(onlySelected);
  EXPECT_EQ(RenderFaces(onlySelected), 0u);
  drawing_.Layers().SetOn(roof->layer, false);
  TevRenderScene hidden;
  roof->Render3D(hidden);
  EXPECT_EQ(RenderFaces(hidden), 0u) << "not even the gutter";
  delete roof;
}

}  // namespace
