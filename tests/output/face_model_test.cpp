// The face model as entities fill it: numbering, lifting by the base
// elevation, holes, objects and the section's depth of a plan point.
#include "output/face_model.h"

#include <gtest/gtest.h>

namespace {

void ExpectPoint(const GeoPoint3& p, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(p.x, x);
  EXPECT_DOUBLE_EQ(p.y, y);
  EXPECT_DOUBLE_EQ(p.z, z);
}

TEST(FaceModelTest, QuadsAreLiftedAndNumberedInTheOrderAdded) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* object = model.BeginObject();
  EXPECT_EQ(model.CurrentObject(), object);
  EXPECT_EQ(object->hatchClass, TEV_SECTION_CLASS_NONE);
  EXPECT_GT(object->box.x1, object->box.x2) << "a new object's box is empty";
  model.baseElevation = 3;
  TevFaceModelFace* quad = model.AddQuad({0, 0}, {4, 0}, 0, 2.5);
  ASSERT_EQ(quad->vertices.size(), 4u);
  ExpectPoint(quad->vertices[0], 0, 0, 3);
  ExpectPoint(quad->vertices[1], 4, 0, 3);
  ExpectPoint(quad->vertices[2], 4, 0, 5.5);
  ExpectPoint(quad->vertices[3], 0, 0, 5.5);
  EXPECT_EQ(quad->number, 1);
  EXPECT_EQ(quad->owner, object);
  EXPECT_TRUE(quad->display);
  EXPECT_EQ(quad->kind, TEV_FACE_KIND_PLAIN);
  EXPECT_EQ(quad->edgeVisible, std::vector<uint8_t>(4, 1));

  TevFaceModelFace* sloped = model.AddQuad4({0, 0}, {4, 0}, 0, 2.5, 0.2, 3);
  ExpectPoint(sloped->vertices[1], 4, 0, 3.2);
  ExpectPoint(sloped->vertices[2], 4, 0, 6);
  ExpectPoint(sloped->vertices[3], 0, 0, 5.5);
  EXPECT_EQ(sloped->number, 2);
  EXPECT_EQ(model.AddQuad({0, 0}, {1, 0}, 0, 1, 40)->number, 40) << "a given number is kept";

  // A face made apart is numbered when added; without shift it keeps its z.
  std::unique_ptr<TevFaceModelFace> roof = TevFaceModelNewFace(0);
  EXPECT_EQ(TevFaceAddVertex({0, 0, 9}, *roof), 1);
  TevFaceAddVertex({1, 0, 9}, *roof);
  TevFaceAddVertex({1, 1, 10}, *roof);
  EXPECT_EQ(roof->number, TEV_FACE_UNNUMBERED);
  TevFaceModelFace* added = model.AddFace(std::move(roof), false);
  EXPECT_EQ(added->number, 3);
  ExpectPoint(added->vertices[2], 1, 1, 10);
  EXPECT_EQ(object->faces.size(), 4u);
}

TEST(FaceModelTest, HolesRiseWithTheModelAndBelongToTheirFace) {
  TEV_FACE_MODEL model;
  model.baseElevation = 2;
  TevFaceModelFace* wall = model.AddQuad({0, 0}, {4, 0}, 0, 3);
  EXPECT_EQ(model.Objects().size(), 1u) << "a face before any object begins one";
  std::unique_ptr<TevFaceModelHole> door = TevFaceModelNewPolyline(4);
  door->points = {{1, 0, 0}, {2, 0, 0}, {2, 0, 2.1}, {1, 0, 2.1}};
  TevFaceAddHole(std::move(door), *wall, &model);
  std::unique_ptr<TevFaceModelHole> absolute = TevFaceModelNewPolyline(3);
  TevFaceAddHole(std::move(absolute), *wall, nullptr);
  ASSERT_EQ(wall->holes.size(), 2u);
  ExpectPoint(wall->holes[0]->points[2], 2, 0, 4.1);
  EXPECT_EQ(wall->holes[0]->owner, wall);
  ExpectPoint(wall->holes[1]->points[0], 0, 0, 0);
}

TEST(FaceModelTest, EachObjectCollectsTheFacesAddedAfterIt) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* first = model.BeginObject();
  model.AddQuad({0, 0}, {1, 0}, 0, 1);
  TevFaceModelObject* second = model.BeginObject();
  model.AddQuad({0, 0}, {1, 0}, 0, 1);
  model.AddQuad({0, 0}, {1, 0}, 0, 1);
  std::unique_ptr<TevFaceModelFace> apart = TevFaceModelNewFace(3);
  model.AddFaceTo(std::move(apart), *first);
  EXPECT_EQ(first->faces.size(), 2u);
  EXPECT_EQ(second->faces.size(), 2u);
  EXPECT_EQ(first->faces[1]->number, 4) << "numbers are unique across objects";
}

TEST(FaceModelTest, DepthOfAPlanPointInTheSectionsView) {
  struct Case {
    double angle, x, y, depth;
  } cases[] = {{0, 3, 7, 7}, {90, 3, 7, -3}, {180, 3, 7, -7}, {-90, 3, 7, 3}};
  for (const Case& c : cases) {
    TEV_FACE_MODEL model;
    model.viewAngle = c.angle;
    EXPECT_NEAR(TevSectionPointDepth(model, c.x, c.y), c.depth, 1e-8) << c.angle;
  }
}

}  // namespace
