// The door or window in 3D: the hole and reveals it gives its wall's
// faces, its section faces (the cut, the two sides, the elevation on the
// nearer side) and its quad in the 3D window with the picture's axes and
// the elevation lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/elements/dio_symbol_fixture.h"

namespace {

// Thickness, sill and height reach a door through the settings filled in SetUp, while position,
// width and snap are set on the door itself in Placed. The expected coordinates of the tests
// follow from these two places.
class Dio3DTest : public DioSymbolFixture {
 protected:
  void SetUp() override {
    DioSymbolFixture::SetUp();
    // The symbol's 0.9 by 0.2 by 2.1 differs on purpose from the door's 1 by 0.1 by 2, so the
    // tests see its lines stretched to the opening: the upright at 0.45 of 0.9 lands at half the
    // width, x = 1.5.
    Symbol("k.dio", Drawing({0.9, 0.2, 0, 0}, {{0, 0, 0.9, 0.2}}), Drawing({0.2, 2.1, 0, 0}, {{0, 0, 0.2, 2.1}}),
           Drawing({0.9, 2.1, 0, 0}, {{0, 0, 0.9, 2.1}, {0.45, 0, 0.45, 2.1}}));
    TevByteView s = DioSettings();
    s.SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, "k.dio");
    s.SetDouble(TevDioSettings::Thickness, 0.1);
    s.SetDouble(TevDioSettings::SillHeight, 0.5);
    s.SetDouble(TevDioSettings::Height, 2);
  }

  // A door from x = 1 to 2, 0.1 deep at y = 0 to 0.1, flush with the left
  // face of the wall from (0, 0) to (6, 0) (faces at y = 0.1 and -0.2),
  // with its sill 0.5 and its head 2.5 above the wall's foot.
  // Every door of a test goes into the one wall.
  TEV_DIO_ENTITY* Placed(int snap = TEV_DIO_SNAP_LEFT) {
    // Made on the first call and reused, so a test that calls this in a loop adds further doors to
    // the same wall.
    if (!wall_) wall_ = WallOf(0, 0, 6, 0, 0.3, 0.1);
    // The hole outlines and the reveals leave this elevation out, while BuildMesh and Render3D add
    // it: with a base of 3 the sill is at 3.5 in the reveals but at 3 + 0.25 + 0.5 = 3.75 in
    // sections and in the render scene.
    wall_->elevation = 0.25;
    TEV_DIO_ENTITY* door = Door(wall_);
    door->distanceFrom = TEV_DIO_FROM_START, door->distanceBy = TEV_DIO_BY_LEFT_FACE;
    door->distance = 1, door->width = 1, door->snap = snap;
    // Must come after the assignments above, as the placement is worked out from them.
    door->ComputePlacement();
    return door;
  }

  // Null until the first Placed; gtest builds a new fixture for each test, so no wall carries
  // over.
  TEV_WALL_ENTITY* wall_ = nullptr;
};

// Compares point by point in order, so a face with the right corners but another starting corner
// or winding fails. The size check must be an ASSERT because the loop indexes both lists; it
// leaves only this helper, and the calling test goes on.
void ExpectPoints(const std::vector<GeoPoint3>& got, const std::vector<GeoPoint3>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " " << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-9) << what << " " << i;
  }
}

TEST_F(Dio3DTest, TheHolesSpanTheWallsFacesAtTheJambsWhereverTheDoorSitsAcross) {
  // The snap moves the door across the wall's thickness, yet the expected outlines stay the same,
  // since they lie on the wall's faces at y = 0.1 and -0.2 and not on the door's sides.
  for (int snap = 0; snap < 3; ++snap) {
    SCOPED_TRACE("SNAP " + std::to_string(snap));
    TEV_DIO_ENTITY* door = Placed(snap);
    ExpectPoints(door->GetHoleOutline(0), {{1, 0.1, 0.5}, {2, 0.1, 0.5}, {2, 0.1, 2.5}, {1, 0.1, 2.5}}, "left");
    ExpectPoints(door->GetHoleOutline(1), {{1, -0.2, 0.5}, {2, -0.2, 0.5}, {2, -0.2, 2.5}, {1, -0.2, 2.5}},
                 "right");
    ExpectPoints(door->GetRenderHoleLeft(), door->GetHoleOutline(0), "render left");
    ExpectPoints(door->GetRenderHoleRight(), door->GetHoleOutline(1), "render right");
  }
}

TEST_F(Dio3DTest, TheRevealsAreBothJambsThenTheSillAndTheHeadLifted) {
  TEV_DIO_ENTITY* door = Placed();
  TEV_FACE_MODEL model;
  model.baseElevation = 3;
  // AddRevealFaces adds to an object that is already open, unlike BuildMesh, which is called on a
  // model without one.
  model.BeginObject();
  door->AddRevealFaces(model);
  const auto& faces = model.Objects()[0]->faces;
  ASSERT_EQ(faces.size(), 4u);
  // The base of 3 plus the sill of 0.5 gives 3.5, and the height of 2 puts the head at 5.5.
  ExpectPoints(faces[0]->vertices, {{2, -0.2, 3.5}, {2, 0.1, 3.5}, {2, 0.1, 5.5}, {2, -0.2, 5.5}}, "end jamb");
  ExpectPoints(faces[1]->vertices, {{1, 0.1, 3.5}, {1, -0.2, 3.5}, {1, -0.2, 5.5}, {1, 0.1, 5.5}}, "start jamb");
  ExpectPoints(faces[2]->vertices, {{1, 0.1, 3.5}, {1, -0.2, 3.5}, {2, -0.2, 3.5}, {2, 0.1, 3.5}}, "sill");
  EXPECT_NEAR(faces[3]->vertices[0].z, 5.5, 1e-9) << "head";
}

TEST_F(Dio3DTest, ASectionThroughTheDoorCutsItAndShowsTheElevationOnTheNearerSide) {
  struct Case {
    const char* what;
    double viewAngle;
    // Also the index into the object's faces, where 0 is the cut.
    int elevationFace;  // 1 the left side, 2 the right side
    double elevationY;
  } cases[] = {
      {"looking with depth growing to the left face", 0, 2, 0},
      {"turned round", 180, 1, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_DIO_ENTITY* door = Placed();
    TEV_FACE_MODEL model;
    model.baseElevation = 3;
    model.viewAngle = c.viewAngle;
    // Crosses the wall at x = 1.5, the middle of the door, so the cut's points all have that x.
    model.sectionLine = {{1.5, -5}, {1.5, 5}};
    door->BuildMesh(model);
    // The raised base stays in the model after the call, so each case starts with a fresh model.
    EXPECT_DOUBLE_EQ(model.baseElevation, 3.25) << "raised by the wall's elevation";
    ASSERT_EQ(model.Objects().size(), 1u);
    const auto& faces = model.Objects()[0]->faces;
    ASSERT_EQ(faces.size(), 3u) << "the cut, the left side, the right side";
    const TevFaceModelFace& cut = *faces[0];
    EXPECT_EQ(cut.kind, TEV_FACE_KIND_OPENING_CUT);
    EXPECT_FALSE(cut.display);
    ExpectPoints(cut.vertices, {{1.5, 0.1, 3.75}, {1.5, 0, 3.75}, {1.5, 0, 5.75}, {1.5, 0.1, 3.75 + 2}}, "cut");
    // The section's line from (0, 0) to (0.2, 2.1) is stretched to the depth of 0.1 and the height
    // of 2, starting at the left side, y = 0.1.
    ASSERT_EQ(cut.extraLines.size(), 1u);
    ExpectPoints({cut.extraLines[0].p1, cut.extraLines[0].p2}, {{1.5, 0.1, 3.75}, {1.5, 0, 5.75}}, "section line");
    for (int i : {1, 2}) {
      EXPECT_EQ(faces[i]->kind, TEV_FACE_KIND_OPENING_SIDE);
      EXPECT_FALSE(faces[i]->display);
      EXPECT_EQ(faces[i]->extraLines.size(), i == c.elevationFace ? 2u : 0u) << "face " << i;
    }
    const GeoSegment3& stile = faces[c.elevationFace]->extraLines[1];
    ExpectPoints({stile.p1, stile.p2}, {{1.5, c.elevationY, 3.75}, {1.5, c.elevationY, 5.75}}, "elevation");
  }
}

TEST_F(Dio3DTest, SectionsWithoutWallsOrSymbolGiveNoFaces) {
  TEV_DIO_ENTITY* door = Placed();
  TEV_FACE_MODEL model;
  model.sectionLine = {{1.5, -5}, {1.5, 5}};
  // With walls switched off no object is opened at all, whereas a missing symbol file still gives
  // one object, only without faces. The first call adds nothing, so the same model can serve both
  // checks.
  model.switches.walls = false;
  door->BuildMesh(model);
  EXPECT_TRUE(model.Objects().empty());
  model.switches.walls = true;
  door->symbolFile = "none.dio";
  door->BuildMesh(model);
  ASSERT_EQ(model.Objects().size(), 1u);
  EXPECT_TRUE(model.Objects()[0]->faces.empty());
}

TEST_F(Dio3DTest, TheRenderQuadSpansThePictureOnceAndCarriesTheElevationLines) {
  TEV_DIO_ENTITY* door = Placed();
  door->color = 1;
  TevRenderScene scene;
  scene.renderKind = TEV_RENDER_OPENGL;
  scene.baseElevation = 3;
  door->Render3D(scene);
  TevRenderGroup* group = scene.CurrentGroup();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->faces.size(), 1u);
  // Start jamb, middle of the depth (0 to 0.1), and sill at 3 + 0.25 + 0.5.
  ExpectPoints({group->Picture().origin}, {{1, 0.05, 3.75}}, "origin");
  // The axes hold reciprocals of the size: 0.5 for a height of 2, so that going from sill to head
  // advances the picture by 2 * 0.5 = 1.
  ExpectPoints({group->Picture().u, group->Picture().v}, {{1, 0, 0}, {0, 0, 0.5}}, "axes: one width, one height");
  EXPECT_EQ(group->Picture().name, "k.dio");
  ASSERT_EQ(group->Lines().size(), 2u);
  ExpectPoints({group->Lines()[1].p1, group->Lines()[1].p2}, {{1.5, 0.05, 3.75}, {1.5, 0.05, 5.75}}, "stile");

  TevRenderScene rays;
  rays.renderKind = TEV_RENDER_RAY_CAST;
  door->Render3D(rays);
  ASSERT_NE(rays.CurrentGroup(), nullptr);
  EXPECT_TRUE(rays.CurrentGroup()->Lines().empty()) << "the ray caster draws no lines";
}

TEST_F(Dio3DTest, AnOpeningOfNoWidthOrHeightHasFinitePictureAxes) {
  struct Case {
    // A reciprocal of a zero width or height would be infinite, so each is tried alone and then
    // both together.
    double width, height;
  } cases[] = {{0, 2}, {1, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
    TEV_DIO_ENTITY* door = Placed();
    door->width = c.width, door->height = c.height;
    // Placed has already worked out the placement for a width of 1, so it is repeated for the
    // changed size.
    door->ComputePlacement();
    TevRenderScene scene;
    scene.renderKind = TEV_RENDER_OPENGL;
    door->Render3D(scene);
    TevRenderGroup* group = scene.CurrentGroup();
    ASSERT_NE(group, nullptr);
    for (const GeoVector3& v : {group->Picture().u, group->Picture().v, group->Picture().origin})
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    // The elevation lines are stretched to the same opening, so they are checked for the same zero
    // sizes.
    for (const GeoSegment3& line : group->Lines())
      for (const GeoPoint3& p : {line.p1, line.p2})
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

}  // namespace
