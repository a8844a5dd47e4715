// The render scene as entities fill it: groups, face numbers, lifting,
// repeated vertices for the ray caster, textures bound by name, holes, and
// the scene of a face model.
#include "output/render_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "output/face_model.h"

namespace {

// A texture source without files. It hands out pointers into its own map, whose entries do not
// move, so they hold as long as this object does; it must outlive the faces that use them.
class Textures : public TevTextureSource {
 public:
  const TevTexture* GetTexture(const std::string& name) override {
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : &found->second;
  }
  // The name and the transparent kind are filled in and no pixels, which is enough for tests that
  // bind textures but do not draw them.
  static TevTexture Named(const char* name, bool transparentKind) {
    TevTexture texture;
    texture.name = name;
    texture.transparentKind = transparentKind;
    return texture;
  }
  std::map<std::string, TevTexture> textures{{"tugla.bmp", Named("tugla.bmp", false)},
                                             {"cit.bmp", Named("cit.bmp", true)}};
};

TEST(RenderSceneTest, QuadsAreLiftedNumberedAndColoured) {
  TevRenderScene scene;
  TevRenderGroup* group = TevRenderNewGroup(scene);
  ASSERT_EQ(scene.Objects().size(), 1u);
  EXPECT_TRUE(group->closed);
  // The base is added to each height given: 0 and 2.5 become 3 and 5.5. The corners run along the
  // bottom edge and back along the top, so index 2 is above the second point.
  scene.baseElevation = 3;
  TevRenderFace* quad = TevRenderAddQuad("", {0, 0}, {4, 0}, 0, 2.5, scene, 1);
  ASSERT_EQ(quad->vertices.size(), 4u);
  EXPECT_DOUBLE_EQ(quad->vertices[0].z, 3);
  EXPECT_DOUBLE_EQ(quad->vertices[2].z, 5.5);
  EXPECT_EQ(quad->number, 1);
  EXPECT_TRUE(quad->simple);
  EXPECT_EQ(quad->red, 255) << "colour 1 is red";
  // Here each end has its own heights: 0 to 2.5 at the first point, 0.5 to 3 at the second. Lifted
  // by 3, the second end runs from 3.5 to 6.
  TevRenderFace* sloped = TevRenderAddQuad4("", {0, 0}, {4, 0}, 0, 2.5, 0.5, 3, scene, 1);
  EXPECT_DOUBLE_EQ(sloped->vertices[1].z, 3.5);
  EXPECT_DOUBLE_EQ(sloped->vertices[2].z, 6);
  EXPECT_FALSE(sloped->simple) << "a sloped quad need not be a rectangle";
  EXPECT_EQ(sloped->number, 2);
  EXPECT_EQ(group->faces.size(), 2u);

  // Adding a face again keeps its first number.
  std::unique_ptr<TevRenderFace> face = TevRenderNewFace(3);
  // The face arrives already numbered, so it does not take 3, the next number in turn.
  face->number = 1;
  EXPECT_EQ(TevRenderAddFace(scene, std::move(face), "", false)->number, 1);
}

TEST(RenderSceneTest, TheRayCasterDropsRepeatedVerticesTheOtherViewsKeepThem) {
  struct Case {
    int kind;
    // A quad from height 1 to height 1 has its top edge on its bottom edge, so four corners hold
    // two different points.
    size_t kept;
  } cases[] = {{TEV_RENDER_RAY_CAST, 2}, {TEV_RENDER_OPENGL, 4}, {TEV_RENDER_PERSPECTIVE_LINES, 4}};
  for (const Case& c : cases) {
    TevRenderScene scene;
    scene.renderKind = c.kind;
    TevRenderNewGroup(scene);
    TevRenderFace* flat = TevRenderAddQuad("", {0, 0}, {4, 0}, 1, 1, scene, 7);
    EXPECT_EQ(flat->vertices.size(), c.kept) << c.kind;
  }
  // This scene is left at its default render kind, and repeated vertices are dropped there as
  // well.
  TevRenderScene scene;
  TevRenderNewGroup(scene);
  std::unique_ptr<TevRenderFace> closedLoop = TevRenderNewFace(0);
  // The ring repeats its starting point at the end. As the earlier copy is the one removed, the
  // outline begins at (1, 0, 0) and the order of the rest is unchanged.
  closedLoop->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
  TevRenderFace* triangle = TevRenderAddFace(scene, std::move(closedLoop), "", false);
  ASSERT_EQ(triangle->vertices.size(), 3u) << "the first copy goes, the last stays";
  EXPECT_DOUBLE_EQ(triangle->vertices[0].x, 1);
}

TEST(RenderSceneTest, TexturesAreBoundByNameWithTheirFrameFromTheFirstEdge) {
  Textures textures;
  TevRenderScene scene;
  // The source has to be set before faces are added, since a face's texture is looked up by name
  // as it is added.
  scene.SetTextureSource(&textures);
  scene.renderKind = TEV_RENDER_OPENGL;
  TevRenderGroup* group = TevRenderNewGroup(scene);
  TevRenderFace* brick = TevRenderAddQuad("tugla.bmp", {1, 2}, {4, 6}, 0, 3, scene, 7);
  ASSERT_NE(brick->texture, nullptr);
  EXPECT_DOUBLE_EQ(brick->Frame().origin.x, 1);
  // The u direction is the whole first edge, not a unit vector: from (1, 2) to (4, 6) it is (3,
  // 4).
  EXPECT_DOUBLE_EQ(brick->Frame().u.x, 3);
  EXPECT_DOUBLE_EQ(brick->Frame().u.y, 4);
  EXPECT_FALSE(group->transparent);
  EXPECT_EQ(TevRenderAddQuad("yok.bmp", {0, 0}, {1, 0}, 0, 1, scene, 7)->texture, nullptr)
      << "an unknown name leaves the face in its colour";
  // One face with a see-through picture marks its whole group as transparent; the brick added
  // earlier to the same group did not.
  TevRenderAddQuad("cit.bmp", {0, 0}, {1, 0}, 0, 1, scene, 7);
  EXPECT_TRUE(group->transparent);
  EXPECT_TRUE(group->pictureLoaded);

  // A textured face whose vertices all coincide is left out; an
  // untextured one keeps its number.
  TevRenderFace* point = TevRenderAddQuad("tugla.bmp", {5, 5}, {5, 5}, 1, 1, scene, 7);
  EXPECT_EQ(point->number, -1);
  EXPECT_EQ(point->texture, nullptr);
  EXPECT_GT(TevRenderAddQuad("", {5, 5}, {5, 5}, 1, 1, scene, 7)->number, 0);

  std::unique_ptr<TevRenderFace> framed = TevRenderNewFace(0);
  framed->vertices = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
  // Without this flag the frame would be taken from the first edge and start at (0, 0, 0). The
  // origin of 9 shows that the caller's frame came through the binding.
  framed->keepTextureFrame = true;
  framed->EditFrame().origin = {9, 9, 9};
  EXPECT_DOUBLE_EQ(TevRenderAddFace(scene, std::move(framed), "tugla.bmp", false)->Frame().origin.x, 9);
}

TEST(RenderSceneTest, HolesStayAbsoluteAndAFaceModelBecomesOneObject) {
  TevRenderScene scene;
  TevRenderNewGroup(scene);
  scene.baseElevation = 5;
  TevRenderFace* wall = TevRenderAddQuad("", {0, 0}, {4, 0}, 0, 3, scene, 7);
  std::unique_ptr<TevRenderRing> ring = TevRenderNewHole(1);
  // The wall was lifted by 5 when added, but a hole is stored at the heights given, so whoever
  // adds one must have included the base already.
  ring->vertices[0] = {1, 0, 1};
  TevRenderAddHole(std::move(ring), *wall);
  EXPECT_DOUBLE_EQ(wall->Holes().at(0)->vertices[0].z, 1);

  TEV_FACE_MODEL model;
  // Each object begun in the model becomes a group in the scene, so the two begun here give two
  // groups inside a single render object.
  model.BeginObject()->name = "tugla.bmp";
  model.AddQuad({0, 0}, {1, 0}, 0, 1);
  // The face is marked after it was added and stays in the model; it is passed over when the scene
  // is built.
  model.AddQuad({0, 0}, {1, 0}, 0, 1)->number = TEV_FACE_DISCARDED;
  model.BeginObject();
  model.AddQuad({0, 0}, {0, 1}, 2, 4);
  // The scene still holds the wall from above and a base of 5. Building replaces the old object
  // instead of adding a second one, and the quad's top stays at 4 rather than 9.
  scene.BuildFromFaceModel(model);
  ASSERT_EQ(scene.Objects().size(), 1u);
  const TevRenderObject& object = *scene.Objects()[0];
  ASSERT_EQ(object.groups.size(), 2u);
  EXPECT_FALSE(object.groups[0]->closed);
  EXPECT_EQ(object.groups[0]->faces.size(), 1u) << "discarded faces stay out";
  EXPECT_DOUBLE_EQ(object.groups[1]->faces[0]->vertices[2].z, 4) << "lifted by nothing";
}

TEST(RenderSceneTest, AFaceModelsWallKeepsItsOpeningInTheScene) {
  // A wall 4 x 3 with a door 1 wide and 2 high: its face and its hole.
  TEV_FACE_MODEL model;
  model.BeginObject();
  TevFaceModelFace* wall = model.AddQuad({0, 0}, {4, 0}, 0, 3);
  std::unique_ptr<TevFaceModelHole> door = TevFaceModelNewPolyline(4);
  // The door's corners lie in the wall's own plane, y = 0, and the ring changes hands when it is
  // added to the wall.
  door->points = {{1, 0, 0}, {2, 0, 0}, {2, 0, 2}, {1, 0, 2}};
  TevFaceAddHole(std::move(door), *wall, nullptr);
  TevRenderScene scene;
  scene.BuildFromFaceModel(model);
  ASSERT_EQ(scene.Objects().size(), 1u);
  const TevRenderFace& face = *scene.Objects()[0]->groups.at(0)->faces.at(0);
  ASSERT_EQ(face.Holes().size(), 1u) << "the door stays open";
  EXPECT_GT(face.red + face.green + face.blue, 0) << "not a black face";
  const std::vector<GeoPoint3>& ring = face.Holes()[0]->vertices;
  ASSERT_EQ(ring.size(), 4u);
  // Corners 1 and 2 are checked because they show that the ring kept its order as well as its
  // size: (2, 0, 0) and then (2, 0, 2).
  EXPECT_DOUBLE_EQ(ring[1].x, 2);
  EXPECT_DOUBLE_EQ(ring[2].z, 2);
}

// The scene keeps every outline in one store of its own: outlines of every
// length, added across many groups and stories, must each read back as
// given, untouched by the ones added after them, and a face that changes
// its count afterwards must leave its neighbours alone.
TEST(RenderSceneTest, EveryOutlineReadsBackAsGivenWhileTheSceneGrows) {
  struct Case {
    const char* what;
    int kind;
    size_t faces;
    size_t longest;  // one face of that many points among short ones
  } cases[] = {
      {"many quads, OpenGL", TEV_RENDER_OPENGL, 3000, 4},
      {"one outline longer than any block", TEV_RENDER_PERSPECTIVE_LINES, 40, 9000},
      {"ray caster, nothing repeated", TEV_RENDER_RAY_CAST, 700, 300},
  };
  // Point k of face i: distinct everywhere, so no two faces can share.
  auto point = [](size_t i, size_t k) { return GeoPoint3{double(i), double(k), double(i) * 0.5 + double(k)}; };
  // Lengths go round 3, 4, 5 and 6, except for the face in the middle: of 40 faces, number 20 gets
  // 9000 points, with short ones before and after it.
  auto count = [](const Case& c, size_t i) { return i == c.faces / 2 ? c.longest : 3 + i % 4; };
  for (const Case& c : cases) {
    TevRenderScene scene;
    scene.renderKind = c.kind;
    std::vector<TevRenderFace*> added;
    for (size_t i = 0; i < c.faces; ++i) {
      // Objects and groups change at different steps on purpose to the count below: at face 500 an
      // object begins but no group is asked for until 504, and the faces between must still be
      // found in the scene.
      if (i % 500 == 0) scene.NewObject();
      if (i % 7 == 0) TevRenderNewGroup(scene);
      std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
      for (size_t k = 0; k < count(c, i); ++k) face->vertices.push_back(point(i, k));
      added.push_back(TevRenderAddFace(scene, std::move(face), "", false));
    }
    // Reading starts only after the last face is in, so an outline moved or overwritten by a later
    // one would show here.
    for (size_t i = 0; i < c.faces; ++i) {
      ASSERT_EQ(added[i]->vertices.size(), count(c, i)) << c.what << ", face " << i;
      for (size_t k = 0; k < count(c, i); ++k)
        ASSERT_TRUE(GeoPointsEqual3(added[i]->vertices[k], point(i, k))) << c.what << ", face " << i << " point " << k;
    }
    // Counted by walking the scene instead of the pointers kept above, so a face lost from its
    // group or listed twice would change the total.
    size_t listed = 0;
    for (const auto& object : scene.Objects())
      for (const auto& group : object->groups) listed += group->faces.size();
    EXPECT_EQ(listed, c.faces) << c.what;

    // A stored outline grown by a point; the next face keeps its own.
    TevRenderFace& grown = *added[1];
    // Face 1 has 4 points and face 2 has 5. The fifth point no longer fits the length face 1 was
    // stored with, so writing it straight after the outline could run into a neighbour.
    grown.vertices.push_back({-1, -1, -1});
    ASSERT_EQ(grown.vertices.size(), count(c, 1) + 1) << c.what;
    EXPECT_TRUE(GeoPointsEqual3(grown.vertices[0], point(1, 0))) << c.what;
    EXPECT_TRUE(GeoPointsEqual3(grown.vertices.back(), {-1, -1, -1})) << c.what;
    for (size_t k = 0; k < count(c, 2); ++k)
      EXPECT_TRUE(GeoPointsEqual3(added[2]->vertices[k], point(2, k))) << c.what << ", the next face";
  }
}

// A face without a texture, a frame of its own or holes reads the defaults
// a new face starts with; a roof face's own frame is kept.
TEST(RenderSceneTest, AFaceWithoutTextureFrameOrHolesReadsTheDefaults) {
  TevRenderScene scene;
  TevRenderNewGroup(scene);
  TevRenderFace* plain = TevRenderAddQuad("", {0, 0}, {4, 0}, 0, 2.5, scene, 1);
  // The default frame starts at (1, 0, 0), which tells it apart from one taken from this quad's
  // first edge: that would start at (0, 0, 0) with u (4, 0, 0).
  const TevRenderTextureFrame& frame = plain->Frame();
  EXPECT_TRUE(GeoPointsEqual3(frame.origin, {1, 0, 0}));
  EXPECT_TRUE(GeoPointsEqual3({frame.u.x, frame.u.y, frame.u.z}, {1, 0, 0}));
  EXPECT_TRUE(GeoPointsEqual3({frame.v.x, frame.v.y, frame.v.z}, {0, 1, 0}));
  EXPECT_TRUE(plain->Holes().empty());
  EXPECT_EQ(plain->texture, nullptr);
  const TevRenderGroup& group = *scene.CurrentGroup();
  // The group has nothing extra of its own, yet its lines and picture can be read and give
  // defaults, so readers need not ask first.
  EXPECT_FALSE(group.HasExtra());
  EXPECT_TRUE(group.Lines().empty());
  EXPECT_TRUE(GeoPointsEqual3(group.Picture().origin, {1, 0, 0}));
  EXPECT_TRUE(group.Picture().name.empty());
  EXPECT_EQ(group.Picture().openGlPicture, nullptr);
}

TEST(RenderSceneTest, ProjectionAndNormalising) {
  GeoPoint2 out{-1, -1};
  // The axis named is the one left out, and the other two keep their order: for (1, 2, 3), axis 0
  // gives (2, 3) and axis 2 gives (1, 2).
  TevProjectPointToPlane(0, {1, 2, 3}, &out);
  EXPECT_EQ(out.x, 2);
  EXPECT_EQ(out.y, 3);
  TevProjectPointToPlane(1, {1, 2, 3}, &out);
  EXPECT_EQ(out.x, 1);
  TevProjectPointToPlane(2, {1, 2, 3}, &out);
  EXPECT_EQ(out.y, 2);
  // The point still holds (1, 2) from the call before, so an x of 1 and not 7 shows that nothing
  // was written.
  TevProjectPointToPlane(5, {7, 7, 7}, &out);
  EXPECT_EQ(out.x, 1) << "another axis leaves it";
  // The length is 5, so x becomes 3 / 5 = 0.6.
  GeoVector3 v{3, 0, 4};
  TevRenderNormalize3(&v);
  EXPECT_DOUBLE_EQ(v.x, 0.6);
  // A vector of length 0 would give 0 / 0 if it were divided like the others.
  GeoVector3 zero{0, 0, 0};
  TevRenderNormalize3(&zero);
  EXPECT_TRUE(std::isfinite(zero.x)) << "no direction gives no NaN";
}

}  // namespace
