// The face model as entities fill it: numbering, lifting by the base
// elevation, holes, objects and the section's depth of a plan point.
#include "output/face_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/entity_outline.h"

namespace {

// Checks how a face model collects the faces, holes and solids that entities put into it. Faces go
// into the model's current object, draw a running number from a counter shared by the whole model,
// and have the base elevation added to their heights unless they are added without shift. The
// tests first build single quads and holes, then the rib boxes and prisms made from them, and read
// the resulting vertices back in a fixed order. Because numbers and face positions depend on the
// order of calls, most expectations hold for exactly the sequence written in the test.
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
  // Heights are given relative to the base elevation: with 3 set, bottom 0 and top 2.5 come back
  // as 3 and 5.5. The vertices run along the bottom from the first point to the second, then back
  // along the top.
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

  // The last two arguments are the bottom and top at the second point. Lifted by 3, the corners
  // are 3 and 5.5 at the first point, 3.2 and 6 at the second.
  TevFaceModelFace* sloped = model.AddQuad4({0, 0}, {4, 0}, 0, 2.5, 0.2, 3);
  ExpectPoint(sloped->vertices[1], 4, 0, 3.2);
  ExpectPoint(sloped->vertices[2], 4, 0, 6);
  ExpectPoint(sloped->vertices[3], 0, 0, 5.5);
  EXPECT_EQ(sloped->number, 2);
  // The explicit number leaves the counter alone, which is why the face added next gets 3 and not
  // 41.
  EXPECT_EQ(model.AddQuad({0, 0}, {1, 0}, 0, 1, 40)->number, 40) << "a given number is kept";

  // A face made apart is numbered when added; without shift it keeps its z.
  std::unique_ptr<TevFaceModelFace> roof = TevFaceModelNewFace(0);
  EXPECT_EQ(TevFaceAddVertex({0, 0, 9}, *roof), 1);
  TevFaceAddVertex({1, 0, 9}, *roof);
  TevFaceAddVertex({1, 1, 10}, *roof);
  EXPECT_EQ(roof->number, TEV_FACE_UNNUMBERED);
  // The move hands the face over and leaves `roof` null, so the test goes on through the returned
  // pointer. With shift false the height 10 stays 10 although the base elevation is 3.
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
  // Passing the model lifts the hole by its base elevation: the door's top at 2.1 ends at 4.1, in
  // step with the wall that was lifted by the same 2.
  TevFaceAddHole(std::move(door), *wall, &model);
  std::unique_ptr<TevFaceModelHole> absolute = TevFaceModelNewPolyline(3);
  // With a null model there is no elevation to add, so the untouched points stay at z 0 instead of
  // rising to 2.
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
  apart->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // The second object is still the current one here. Naming the first sends the face there, while
  // the number still comes from the model: 1 to 3 went to the quads, so this is 4.
  TevFaceModelAddFaceTo(model, std::move(apart), *first);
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
    // The depth matches y cos a - x sin a with the angle in degrees: for (3, 7) at 90 it is -3.
    // The comparison needs a tolerance because the cosine of a right angle is not exactly zero in
    // floating point.
    EXPECT_NEAR(TevSectionPointDepth(model, c.x, c.y), c.depth, 1e-8) << c.angle;
  }
}

// ---- rib bodies -----------------------------------------------------------------

TEST(FaceModelBoxesTest, ABoxHangsCentredOnItsSegmentFromZeroDownToTheDepth) {
  TEV_FACE_MODEL model;
  model.baseElevation = 2;
  // Width 0.2 puts the long sides 0.1 either side of the segment. The body runs from 0 down to
  // -0.5, which the base elevation 2 turns into 2 and 1.5.
  model.AddBoxes({{{0, 0}, {4, 0}}}, 0.2, 0.5);
  ASSERT_EQ(model.Objects().size(), 1u);
  const auto& faces = model.Objects()[0]->faces;
  ASSERT_EQ(faces.size(), 6u);
  // A and B at the start, C and D at the far end.
  const GeoPoint2 a{0, 0.1}, b{0, -0.1}, c{4, -0.1}, d{4, 0.1};
  struct Side {
    const char* what;
    GeoPoint2 p1, p2;
  } sides[] = {{"start end", a, b}, {"far end", c, d}, {"long side A-D", a, d}, {"long side B-C", b, c}};
  // Each side starts with its two lower vertices at 1.5, and its third stands above the second
  // point at 2.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(sides[i].what);
    ASSERT_EQ(faces[i]->vertices.size(), 4u);
    ExpectPoint(faces[i]->vertices[0], sides[i].p1.x, sides[i].p1.y, 1.5);
    ExpectPoint(faces[i]->vertices[1], sides[i].p2.x, sides[i].p2.y, 1.5);
    ExpectPoint(faces[i]->vertices[2], sides[i].p2.x, sides[i].p2.y, 2);
  }
  for (int i : {4, 5}) {
    double z = i == 4 ? 2 : 1.5;  // the face at 0, then the one at the depth, both lifted
    ASSERT_EQ(faces[i]->vertices.size(), 4u);
    ExpectPoint(faces[i]->vertices[0], a.x, a.y, z);
    ExpectPoint(faces[i]->vertices[1], b.x, b.y, z);
    ExpectPoint(faces[i]->vertices[2], c.x, c.y, z);
    ExpectPoint(faces[i]->vertices[3], d.x, d.y, z);
  }
}

// A 2 m square slab with the direction lines x = 1 and y = 0.
class FaceModelSlabBodyTest : public testing::Test {
 protected:
  // The outline refers to the fixture's own arrays, so it must not be used after the fixture is
  // gone.
  TevEntityOutline Slab() const { return {square_, 4, {0, 0, 2, 2}, lines_, 2}; }

  // The centre in plan of each box's face at z = 0, in the order added.
  std::vector<GeoPoint2> BoxCentres() const {
    std::vector<GeoPoint2> centres;
    for (const auto& object : model_.Objects()) {
      EXPECT_EQ(object->faces.size() % 6, 0u);
      // A box contributes six faces: four sides, then the one at z = 0, then the one at the depth.
      // Index 4 and each sixth after it therefore picks one face per box, and changing the order
      // in which boxes add faces would break this.
      for (size_t i = 4; i < object->faces.size(); i += 6) {
        GeoPoint2 c{0, 0};
        for (const GeoPoint3& v : object->faces[i]->vertices) c.x += v.x / 4, c.y += v.y / 4;
        centres.push_back(c);
      }
    }
    return centres;
  }
  // Counts over all objects, so an object that was begun but left empty still gives 0.
  size_t FaceCount() const {
    size_t n = 0;
    for (const auto& object : model_.Objects()) n += object->faces.size();
    return n;
  }

  TEV_FACE_MODEL model_;
  const GeoPoint2 square_[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // Coefficients of ax + by + c = 0: {1, 0, -1} is x = 1 and {0, 1, 0} is y = 0.
  const GeoLine2 lines_[2] = {{1, 0, -1}, {0, 1, 0}};
};

TEST_F(FaceModelSlabBodyTest, RibsStepBySpacingPlusWidthOnBothSidesOfTheLine) {
  // First face 0.3 from the line, ribs 0.12 wide, 0.4 apart: centres 0.36
  // and then every 0.52 from x = 1, as far as the slab reaches.
  model_.AddSlabBody(Slab(), 0, 0.3, 0.4, 0.12, 0.35);
  std::vector<GeoPoint2> centres = BoxCentres();
  std::vector<double> xs;
  for (const GeoPoint2& c : centres) {
    xs.push_back(c.x);
    EXPECT_NEAR(c.y, 1, 1e-9) << "each rib spans the slab across";
  }
  // Sorted so that the test does not depend on which side of the line is filled first.
  std::sort(xs.begin(), xs.end());
  // From x = 1 the centres go to 1.36 and 1.88 on one side, 0.64 and 0.12 on the other. The next
  // ones, 2.40 and -0.40, fall outside the slab.
  const std::vector<double> expected = {0.12, 0.64, 1.36, 1.88};
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
  const TevFaceModelFace& top = *model_.Objects()[0]->faces[4];
  double xMin = 1e9, xMax = -1e9;
  for (const GeoPoint3& v : top.vertices) xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x);
  EXPECT_NEAR(xMax - xMin, 0.12, 1e-9) << "a box is a rib wide";
  EXPECT_DOUBLE_EQ(model_.Objects()[0]->faces[5]->vertices[0].z, -0.35);
}

TEST_F(FaceModelSlabBodyTest, TheSecondDirectionLaysItsRibsAcross) {
  // The first centre is 0.5 + 0.2 / 2 = 0.6 and the step 0.9 + 0.2 = 1.1, giving 1.7 and then 2.8,
  // which is past the edge at 2.
  model_.AddSlabBody(Slab(), 1, 0.5, 0.9, 0.2, 0.3);
  // From y = 0: 0.6 and 1.7 inside; the other side lies outside the slab.
  std::vector<double> ys;
  for (const GeoPoint2& c : BoxCentres()) ys.push_back(c.y);
  std::sort(ys.begin(), ys.end());
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_NEAR(ys[0], 0.6, 1e-9);
  EXPECT_NEAR(ys[1], 1.7, 1e-9);
}

TEST_F(FaceModelSlabBodyTest, SpacingsThatCannotStepAndBadArgumentsGiveNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    int direction;
    double o, s, w;
    // Defaults to the full square; the last case alone overrides it, with too few points to
    // enclose an area.
    int points = 4;
  } cases[] = {
      {"zero spacing and width", 0, 0.3, 0, 0},
      {"spacing below the tolerance", 0, 0.3, 1e-9, 0},
      {"far too many ribs for the slab", 0, 0.3, 1e-7, 1e-7},
      {"spacing not a number", 0, 0.3, nan, 0.1},
      {"offset not a number", 0, nan, 0.4, 0.1},
      {"no such direction", 2, 0.3, 0.4, 0.1},
      {"outline of two points", 0, 0.3, 0.4, 0.1, 2},
  };
  // The step is spacing plus width. At zero it would never advance, and at 2e-7 it would need
  // about ten million ribs across 2 m. NaN fails every ordered comparison, so a plain limit check
  // may not catch it.
  for (const Case& c : cases) {
    TEV_FACE_MODEL model;
    TevEntityOutline slab = Slab();
    slab.count = c.points;
    model.AddSlabBody(slab, c.direction, c.o, c.s, c.w, 0.3);
    // Stricter than counting faces: a refused call must not even begin an object.
    EXPECT_TRUE(model.Objects().empty()) << c.what;
  }
}

TEST_F(FaceModelSlabBodyTest, ALineWithoutNormalGivesNothing) {
  // With both normal coefficients zero the line has no direction across which ribs could be
  // stepped.
  const GeoLine2 none[1] = {{0, 0, 1}};
  TevEntityOutline slab = Slab();
  slab.lines = none;
  slab.lineCount = 1;
  model_.AddSlabBody(slab, 0, 0.3, 0.4, 0.1, 0.3);
  EXPECT_EQ(FaceCount(), 0u);
}

TEST(FaceModelPrismTest, SidesAreNumberedBeforeTopAndBottom) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* object = model.BeginObject();
  model.AddQuad({5, 5}, {6, 5}, 0, 1);  // takes number 1 first
  model.baseElevation = 2;
  const std::vector<GeoPoint2> plan = {{0, 0}, {4, 0}, {4, 3}};
  // The arguments are base and height, not two elevations: 0.5 + 2 gives 2.5, and 1.5 more gives
  // 4.
  model.AddPrism(0.5, 1.5, plan);
  ASSERT_EQ(object->faces.size(), 6u);
  // Side i runs from point i to point i + 1 (the last back to the first)
  // from the lifted base 2.5 to 4; then the top at 4 and the bottom at 2.5.
  struct Side {
    GeoPoint2 p1, p2;
  };
  const Side sides[3] = {{{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, {{4, 3}, {0, 0}}};
  for (int i = 0; i < 3; ++i) {
    // Index 0 is the quad added beforehand, so side i sits at 1 + i and carries number 2 + i.
    const TevFaceModelFace& side = *object->faces[1 + i];
    SCOPED_TRACE(i);
    EXPECT_EQ(side.number, 2 + i);
    ASSERT_EQ(side.vertices.size(), 4u);
    ExpectPoint(side.vertices[0], sides[i].p1.x, sides[i].p1.y, 2.5);
    ExpectPoint(side.vertices[1], sides[i].p2.x, sides[i].p2.y, 2.5);
    ExpectPoint(side.vertices[2], sides[i].p2.x, sides[i].p2.y, 4);
    ExpectPoint(side.vertices[3], sides[i].p1.x, sides[i].p1.y, 4);
  }
  const TevFaceModelFace& top = *object->faces[4];
  const TevFaceModelFace& bottom = *object->faces[5];
  EXPECT_EQ(top.number, 5);
  EXPECT_EQ(bottom.number, 6);
  // Top and bottom both keep the plan's point order; the bottom is not reversed.
  for (size_t k = 0; k < plan.size(); ++k) {
    ExpectPoint(top.vertices[k], plan[k].x, plan[k].y, 4);
    ExpectPoint(bottom.vertices[k], plan[k].x, plan[k].y, 2.5);
  }
  EXPECT_EQ(top.owner, object);
}

TEST(FaceModelPrismTest, ARepeatedPlanPointLosesOnlyItsFlatSide) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* object = model.BeginObject();
  // Four plan points give four sides plus top and bottom. The flat side stays in the list, so face
  // positions still match plan points even though the numbers skip it.
  model.AddPrism(0, 1, {{0, 0}, {1, 0}, {1, 0}, {0, 1}});
  ASSERT_EQ(object->faces.size(), 6u);
  std::vector<int32_t> numbers;
  for (const auto& face : object->faces) numbers.push_back(face->number);
  // The side from (1, 0) to itself has no area: discarded without taking
  // a number.
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, TEV_FACE_DISCARDED, 2, 3, 4, 5}));
}

TEST(FaceModelDiscardTest, FacesThatBoundNoAreaAreDiscardedWhenAdded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<GeoPoint3> vertices;
    bool kept;
  };
  const Case cases[] = {
      {"a triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true},
      {"a small but real triangle", {{0, 0, 0}, {1e-4, 0, 0}, {0, 1e-4, 0}}, true},
      {"no vertices", {}, false},
      {"two vertices", {{0, 0, 0}, {1, 0, 0}}, false},
      {"four vertices, two distinct", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, false},
      {"three points on a line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, false},
      {"a quad folded onto a line", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false},
      {"a coordinate not a number", {{0, 0, 0}, {1, 0, nan}, {0, 1, 0}}, false},
      {"an infinite coordinate", {{0, 0, 0}, {inf, 0, 0}, {0, 1, 0}}, false},
  };
  // The base elevation is 0 here, so both ways of adding must give the same verdicts.
  for (bool shift : {false, true}) {
    TEV_FACE_MODEL model;
    model.BeginObject();
    int32_t next = 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      auto face = TevFaceModelNewFace(0);
      for (const GeoPoint3& v : c.vertices) TevFaceAddVertex(v, *face);
      TevFaceModelFace* added = model.AddFace(std::move(face), shift);
      // `next` advances only for kept faces: the two triangles take 1 and 2, and the valid quad at
      // the end must get 3.
      EXPECT_EQ(added->number, c.kept ? next++ : TEV_FACE_DISCARDED);
    }
    // A quad with its own number is discarded all the same.
    EXPECT_EQ(model.AddQuad({1, 1}, {1, 1}, 0, 3, 77)->number, TEV_FACE_DISCARDED);
    EXPECT_EQ(model.AddQuad({1, 1}, {2, 1}, 0, 0)->number, TEV_FACE_DISCARDED) << "no height";
    EXPECT_EQ(model.AddQuad({1, 1}, {2, 1}, 0, 3)->number, next) << "discarded faces take no number";
  }
}

TEST(FaceModelDiscardTest, ANewObjectHasTheDefaults) {
  std::unique_ptr<TevFaceModelObject> object = TevFaceModelNewObject();
  EXPECT_TRUE(object->faces.empty());
  EXPECT_TRUE(object->cutEdges.empty());
  EXPECT_TRUE(object->cutPolygons.empty());
  EXPECT_EQ(object->hatchClass, TEV_SECTION_CLASS_NONE);
  EXPECT_EQ(object->joinClass, TEV_SECTION_CLASS_NONE);
  // The lower bounds start huge and the upper ones hugely negative, an inverted box that cannot be
  // mistaken for a real extent.
  EXPECT_DOUBLE_EQ(object->box.x1, 1.7e200);
  EXPECT_DOUBLE_EQ(object->box.y1, 1.7e200);
  EXPECT_DOUBLE_EQ(object->box.x2, -1.7e200);
  EXPECT_DOUBLE_EQ(object->box.y2, -1.7e200);
  EXPECT_TRUE(object->name.empty());
}

TEST(FaceModelDiscardTest, AFaceAddedToAnObjectKeepsItsHeights) {
  TEV_FACE_MODEL model;
  model.baseElevation = 10;
  std::unique_ptr<TevFaceModelObject> other = TevFaceModelNewObject();
  // Takes number 1, so the 2 below shows that a face put into an object outside the model still
  // draws from the model's counter.
  model.AddQuad({0, 0}, {1, 0}, 0, 1);
  auto face = TevFaceModelNewFace(0);
  for (GeoPoint3 v : {GeoPoint3{0, 0, 1}, GeoPoint3{1, 0, 1}, GeoPoint3{1, 1, 2}}) TevFaceAddVertex(v, *face);
  // Unlike AddQuad, this adds no base elevation: the height 2 stays 2 although the model stands at
  // 10.
  TevFaceModelFace* added = TevFaceModelAddFaceTo(model, std::move(face), *other);
  EXPECT_EQ(added->number, 2);
  ExpectPoint(added->vertices[2], 1, 1, 2);
  EXPECT_EQ(added->owner, nullptr) << "the caller sets the owner";
  ASSERT_EQ(other->faces.size(), 1u);
}

}  // namespace
