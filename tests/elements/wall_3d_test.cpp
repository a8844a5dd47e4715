// The wall in 3D: section faces and render faces from the joined corners,
// sloped tops, ends held off their nodes, openings' holes and reveals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/wall_entity.h"
#include "elements/wall_opening.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/elements/wall_fixture.h"

namespace {

// A door in the wall from x = 1 to x = 2, 2.1 high.
class Door : public TEV_ENTITY, public TevWallOpening {
 public:
  // The two points lie on the axis of the test's wall from (0, 0) to (4, 0), which leaves solid
  // wall on both sides of the opening.
  explicit Door(TevDrawing* drawing) : TEV_ENTITY(drawing, 2) {
    InitType(TEV_TYPE_DIO);
    SetPointXY(0, 1, 0);
    SetPointXY(1, 2, 0);
    thickness = 0.06;
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  // Side 0 is the left face at y = 0.1, the other the right face at y = -0.1. The ring runs along
  // the foot and back along the top. Its heights start at 0 whatever the wall's elevation, so
  // lifting them is left to the wall.
  std::vector<GeoPoint3> GetHoleOutline(int side) const override {
    double y = side == 0 ? 0.1 : -0.1;
    return {{1, y, 0}, {2, y, 0}, {2, y, 2.1}, {1, y, 2.1}};
  }
  // Counts the calls, so a test can tell that building the mesh asked the door for its reveals
  // exactly once, and adds a single upright quad across the wall at x = 1.
  void AddRevealFaces(TEV_FACE_MODEL& model) override { ++revealsAsked, model.AddQuad({1, 0.1}, {1, -0.1}, 0, 2.1); }
  std::vector<GeoPoint3> GetRenderHoleLeft() const override { return GetHoleOutline(0); }
  std::vector<GeoPoint3> GetRenderHoleRight() const override { return GetHoleOutline(1); }
  int PlaceAcross() const override { return snap; }
  double Threshold() const override { return 0; }
  double OpeningHeight() const override { return 2.1; }

  // Handed out by PlaceAcross; the jamb test relies on the 1, which centres the opening's depth on
  // the wall's axis.
  int snap = 1;
  int revealsAsked = 0;
};

// Hides the base fixture's Wall to fix two things the expected values build on: a height of 3,
// from which the tops are worked out, and a texture, whose file name becomes the name of the mesh
// object.
class Wall3DTest : public WallFixture {
 protected:
  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    TEV_WALL_ENTITY* wall = WallFixture::Wall(x0, y0, x1, y1);
    wall->height = 3;
    wall->texture = "tugla.bmp";
    return wall;
  }
};

// Keeps the order of the vertices, so comparing the heights also checks where a ring starts and
// which way it runs.
std::vector<double> Heights(const std::vector<GeoPoint3>& points) {
  std::vector<double> z;
  for (const GeoPoint3& p : points) z.push_back(p.z);
  return z;
}

TEST_F(Wall3DTest, SectionFacesOfASlopedWallCarryTheirEndHeights) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0);
  wall->leftElev1 = 0.1;   // foot at the start
  wall->leftElev2 = 0.5;   // top at the start rises
  wall->rightElev1 = 0.2;  // foot at the end
  wall->rightElev2 = -0.4;
  // The heights add up from the story's 6 and this 1. The foot is at 7 + 0.1 = 7.1 and 7 + 0.2 =
  // 7.2, the top at 7 + 3 + 0.5 = 10.5 at the start and 7 + 3 - 0.4 = 9.6 at the end.
  wall->elevation = 1;
  TEV_FACE_MODEL model;
  model.baseElevation = 6;  // the story's
  wall->BuildMesh(model);
  ASSERT_EQ(model.Objects().size(), 1u);
  const TevFaceModelObject& object = *model.Objects()[0];
  EXPECT_EQ(object.name, "tugla.bmp");
  EXPECT_EQ(object.hatchClass, TEV_SECTION_CLASS_WALL);
  EXPECT_EQ(object.joinClass, TEV_SECTION_CLASS_CONCRETE);
  // Left face, right face, start cap, end cap, bottom, top.
  ASSERT_EQ(object.faces.size(), 6u);
  struct Expected {
    const char* what;
    std::vector<double> z;
    GeoPoint3 first;
  } expected[] = {
      {"left face", {7.1, 7.2, 9.6, 10.5}, {0, 0.1, 7.1}},
      {"right face", {7.1, 7.2, 9.6, 10.5}, {0, -0.1, 7.1}},
      {"start cap", {7.1, 7.1, 10.5, 10.5}, {0, -0.1, 7.1}},
      {"end cap", {7.2, 7.2, 9.6, 9.6}, {4, -0.1, 7.2}},
      {"bottom", {7.1, 7.2, 7.2, 7.1}, {0, 0.1, 7.1}},
      {"top", {10.5, 9.6, 9.6, 10.5}, {0, 0.1, 10.5}},
  };
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(expected[i].what);
    const std::vector<GeoPoint3>& v = object.faces[i]->vertices;
    std::vector<double> z = Heights(v);
    ASSERT_EQ(z.size(), expected[i].z.size());
    for (size_t k = 0; k < z.size(); ++k) EXPECT_NEAR(z[k], expected[i].z[k], 1e-12) << k;
    EXPECT_NEAR(v[0].x, expected[i].first.x, 1e-9);
    EXPECT_NEAR(v[0].y, expected[i].first.y, 1e-9);
  }
  // BuildMesh leaves the base at 6 + 1 = 7. A second wall built into the same model would start
  // from there unless the caller puts 6 back first.
  EXPECT_DOUBLE_EQ(model.baseElevation, 7) << "raised by the wall's elevation; the collector restores it";
}

TEST_F(Wall3DTest, EndsHeldOffTheirNodesGiveTriangularTopsAndBottoms) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0);
  // Moves the end 0.3 along the axis away from its node. Bottom and top then come as two triangles
  // each, where the wall with both ends on their nodes has one quad for each.
  wall->SetEndOffset(1, 0.3, 0);
  wall->leftElev2 = 0.5;
  TEV_FACE_MODEL model;
  wall->BuildMesh(model);
  const auto& faces = model.Objects()[0]->faces;
  ASSERT_EQ(faces.size(), 8u) << "four sides, two bottom and two top triangles";
  EXPECT_EQ(Heights(faces[4]->vertices), (std::vector<double>{0, 0, 0}));
  // With a height of 3 the top is at 3.5 at the start and 3 at the end. The first triangle takes
  // two start corners and one end corner, the second one start corner and two end corners.
  EXPECT_EQ(Heights(faces[6]->vertices), (std::vector<double>{3.5, 3, 3.5}));
  EXPECT_EQ(Heights(faces[7]->vertices), (std::vector<double>{3.5, 3, 3}));
}

TEST_F(Wall3DTest, SectionsTakeWallsOnlyWhenAskedAndNeverSlabEdges) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0);
  TEV_FACE_MODEL model;
  model.switches.walls = false;
  wall->BuildMesh(model);
  EXPECT_TRUE(model.Objects().empty());
  // Switched on again so that only the slab edge's type can be the reason why the model stays
  // empty.
  model.switches.walls = true;
  auto* edge = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL_SLAB_EDGE);
  edge->SetPointXY(1, 3, 0);
  edge->BuildMesh(model);
  TevRenderScene scene;
  edge->Render3D(scene);
  EXPECT_TRUE(model.Objects().empty());
  EXPECT_TRUE(scene.Objects().empty());
  // The edge was not added to the drawing, so the test has to delete it itself.
  delete edge;
}

TEST_F(Wall3DTest, OpeningsCutHolesInBothFacesAndAddTheirReveals) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0);
  auto* door = new Door(&drawing_);
  door->AssignHandle();
  drawing_.AddEntity(door);
  // Being in the drawing is not enough: the wall cuts holes for its children, so the door has to
  // be made one.
  wall->AddChild(door);
  wall->elevation = 0.5;
  TEV_FACE_MODEL model;
  wall->BuildMesh(model);
  const auto& faces = model.Objects()[0]->faces;
  ASSERT_EQ(faces[0]->holes.size(), 1u);
  ASSERT_EQ(faces[1]->holes.size(), 1u);
  EXPECT_DOUBLE_EQ(faces[0]->holes[0]->points[0].y, 0.1) << "the left face's hole";
  EXPECT_DOUBLE_EQ(faces[1]->holes[0]->points[0].y, -0.1);
  // Point 2 is the ring's upper corner at the door's far side: 2.1 from the door plus the wall's
  // elevation of 0.5.
  EXPECT_DOUBLE_EQ(faces[0]->holes[0]->points[2].z, 2.6) << "holes rise with the wall";
  EXPECT_EQ(door->revealsAsked, 1);

  TevRenderScene scene;
  // Rendering goes its own way beside the section mesh. It lifts the faces by a further 0.0004, so
  // the door's top is at 2.6004 here where the mesh has it at 2.6.
  scene.renderKind = TEV_RENDER_OPENGL;
  wall->Render3D(scene);
  const TevRenderGroup& group = *scene.Objects().at(0)->groups.at(0);
  // Two faces, two caps, two jambs, sill and head, bottom and top.
  ASSERT_EQ(group.faces.size(), 10u);
  ASSERT_EQ(group.faces[0]->Holes().size(), 1u);
  EXPECT_NEAR(group.faces[0]->Holes()[0]->vertices[2].z, 2.1 + 0.5004, 1e-12) << "rings are lifted by the wall";
  // The jamb at the door's start runs across the whole wall, centred on
  // the axis for snap 1.
  const TevRenderFace& jamb = *group.faces[4];
  EXPECT_NEAR(jamb.vertices[0].x, 1, 1e-9);
  EXPECT_NEAR(jamb.vertices[0].y, -0.1, 1e-9);
  EXPECT_NEAR(jamb.vertices[1].y, 0.1, 1e-9);
  EXPECT_NEAR(jamb.vertices[2].z, 2.1 + 0.5004, 1e-12);
  const TevRenderFace& head = *group.faces[7];
  EXPECT_EQ(head.vertices.size(), 4u);
  EXPECT_NEAR(head.vertices[0].z, 2.1 + 0.5004, 1e-12);
}

TEST_F(Wall3DTest, RenderFacesFollowTheViewAndTheWallsState) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0);
  wall->color = 1;
  wall->plasterColor = 3;
  wall->leftElev2 = 0.5;
  struct Case {
    const char* what;
    int kind;
    bool plaster;
    bool onlySelected;
    size_t faces;
    // The red part is enough to tell the colours apart: the wall's colour 1 gives 255 and its
    // plaster colour 3 gives 0.
    int red;
  } cases[] = {
      {"ray caster", TEV_RENDER_RAY_CAST, false, false, 6, 255},
      {"perspective lines: no top or bottom", TEV_RENDER_PERSPECTIVE_LINES, false, false, 4, 255},
      {"plastered walls show the plaster's colour", TEV_RENDER_OPENGL, true, false, 6, 0},
      {"only the selected", TEV_RENDER_OPENGL, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written in each case, on or off, because the same wall serves them all and would otherwise
    // carry the plaster into the next one.
    wall->SetOptionFlags(TEV_OPT_PLASTER, c.plaster);
    TevRenderScene scene;
    scene.renderKind = c.kind;
    scene.onlySelected = c.onlySelected;
    wall->Render3D(scene);
    if (c.faces == 0) {
      EXPECT_TRUE(scene.Objects().empty());
      continue;
    }
    const TevRenderGroup& group = *scene.Objects().at(0)->groups.at(0);
    ASSERT_EQ(group.faces.size(), c.faces);
    EXPECT_EQ(group.faces[0]->red, c.red);
    // Vertices 3 and 2 are the upper corners of the left face: 3 + 0.5 + 0.0004 at the raised
    // start and 3 + 0.0004 at the end.
    EXPECT_NEAR(group.faces[0]->vertices[3].z, 3.5004, 1e-12) << "the start's top, lifted";
    EXPECT_NEAR(group.faces[0]->vertices[2].z, 3.0004, 1e-12) << "the end's top";
  }

  drawing_.Layers().SetOn(wall->layer, false);
  TevRenderScene hidden;
  wall->Render3D(hidden);
  EXPECT_TRUE(hidden.Objects().empty()) << "a hidden layer adds nothing";
  // Back on before the next check, since a hidden layer would leave that scene empty whatever the
  // thickness.
  drawing_.Layers().SetOn(wall->layer, true);

  // Without a thickness the left and right faces would coincide. One face at y = 0 is drawn
  // instead, and the group is marked as not closed because it bounds no body.
  wall->thickness = 0;
  TevRenderScene sheet;
  wall->Render3D(sheet);
  const TevRenderGroup& group = *sheet.Objects().at(0)->groups.at(0);
  ASSERT_EQ(group.faces.size(), 1u) << "a wall of no thickness is one sheet along its axis";
  EXPECT_DOUBLE_EQ(group.faces[0]->vertices[0].y, 0);
  EXPECT_FALSE(group.closed);
}

}  // namespace
