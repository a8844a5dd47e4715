// The slab in 3D: its section faces with holes and ribs and the switches
// that admit it to a section; its faces in the 3D window with the top
// just above the floor, the holes by the scene's modes, and what keeps it
// out of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>


#include "elements/slab_entity.h"
#include "tests/elements/slab_hole_child.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "platform/program_resources.h"

namespace {

// Builds small slabs with known corners and checks the faces they hand to two receivers: BuildMesh
// fills a section's face model, Render3D fills the 3D window's scene. Slab() adds a floor slab or
// raft to the fixture's drawing with its top at elevation 0 and 0.2 thick, and AddHole() hangs a
// hole on it as a child. ExpectPlane and ExpectQuad then compare vertices in a fixed order, so the
// tests depend on the order of faces as well as on their positions. That order differs between the
// two receivers once a slab has a hole.
class Slab3DTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    TevRegisterSlabEntity();
    // The general settings are global, so they are copied here and put back in TearDown to keep
    // one test from affecting the next.
    saved_ = TevGS();
  }
  void TearDown() override { TevGS() = saved_; }

  TEV_SLAB_ENTITY* Slab(const std::vector<GeoPoint2>& outline, int32_t subtype = TEV_SLAB_FLOOR) {
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, subtype);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    // The points are created first, as SetPointXY only fills in a point by its index.
    slab->AddPoints(static_cast<int>(outline.size()));
    for (size_t i = 0; i < outline.size(); ++i) slab->SetPointXY(static_cast<int>(i), outline[i].x, outline[i].y);
    slab->thickness = 0.2;
    slab->elevation = 0;
    slab->texture = "beton.bmp";
    slab->color = 1;
    return slab;
  }
  // The 1 m square hole from (1, 1) as a child of the slab.
  void AddHole(TEV_SLAB_ENTITY* slab) {
    TevAddSlabHole(drawing_, *slab, kHole);
  }

  // Both rings run up, right, down and left, and side i goes from corner i to corner i + 1, with
  // the last one returning to corner 0; the expected side faces are computed from that.
  const std::vector<GeoPoint2> kSquare = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
  const std::vector<GeoPoint2> kHole = {{1, 1}, {1, 2}, {2, 2}, {2, 1}};
  TevDrawing drawing_;
  TevGeneralSettings saved_;
};

// Checks a horizontal ring corner by corner, in order. The size is asserted first, so a short ring
// ends the helper before the loop can index past its end. Levels get a tolerance because they come
// out of sums such as base plus story height plus elevation.
void ExpectPlane(const std::vector<GeoPoint3>& points, const std::vector<GeoPoint2>& plan, double z,
                 const std::string& what) {
  ASSERT_EQ(points.size(), plan.size()) << what;
  for (size_t i = 0; i < plan.size(); ++i) {
    EXPECT_DOUBLE_EQ(points[i].x, plan[i].x) << what << " " << i;
    EXPECT_DOUBLE_EQ(points[i].y, plan[i].y) << what << " " << i;
    EXPECT_NEAR(points[i].z, z, 1e-12) << what << " " << i;
  }
}

// A side face goes round its edge: p and q at the foot, then q and p at the head. For the edge (0,
// 0)-(0, 4) that is (0, 0) and (0, 4) low, then (0, 4) and (0, 0) high.
void ExpectQuad(const std::vector<GeoPoint3>& v, const GeoPoint2& p, const GeoPoint2& q, double low, double high,
                const std::string& what) {
  ASSERT_EQ(v.size(), 4u) << what;
  ExpectPlane({v[0], v[1]}, {p, q}, low, what + " foot");
  ExpectPlane({v[2], v[3]}, {q, p}, high, what + " head");
}

// ---- section faces --------------------------------------------------------------

TEST_F(Slab3DTest, SectionFacesRunFromTheBottomToTheTopWithTheHoleCutFromBoth) {
  // A repeated corner and a closing point are left out of the side faces.
  TEV_SLAB_ENTITY* slab = Slab({{0, 0}, {0, 4}, {4, 4}, {4, 4}, {4, 0}, {0, 0}});
  slab->workType = 1;
  slab->elevation = 0.5;
  AddHole(slab);
  TEV_FACE_MODEL model;
  // The base of 10, the story's 3 and the slab's 0.5 put the top at 13.5; the thickness of 0.2
  // puts the bottom at 13.3.
  model.baseElevation = 10;
  model.storyHeight = 3;
  slab->BuildMesh(model);
  // A structural slab's top is at ELEVATION over the story's top.
  const double top = 13.5, bottom = 13.3;
  ASSERT_EQ(model.Objects().size(), 1u);
  const TevFaceModelObject& object = *model.Objects()[0];
  EXPECT_EQ(object.name, "beton.bmp");
  EXPECT_EQ(object.hatchClass, TEV_SECTION_CLASS_CONCRETE);
  // Four outline sides, the bottom and top planes, then four hole sides. The six points given
  // would make six sides, but the two of zero length are dropped.
  ASSERT_EQ(object.faces.size(), 4u + 2u + 4u);
  // The planes lose only the closing point: the repeated corner (4, 4) stays in their ring, though
  // it makes no side face.
  const std::vector<GeoPoint2> ring = {{0, 0}, {0, 4}, {4, 4}, {4, 4}, {4, 0}};
  const GeoPoint2 sides[][2] = {{{0, 0}, {0, 4}}, {{0, 4}, {4, 4}}, {{4, 4}, {4, 0}}, {{4, 0}, {0, 0}}};
  for (int i = 0; i < 4; ++i) ExpectQuad(object.faces[i]->vertices, sides[i][0], sides[i][1], bottom, top, "side");
  const TevFaceModelFace& low = *object.faces[4];
  const TevFaceModelFace& high = *object.faces[5];
  ExpectPlane(low.vertices, ring, bottom, "bottom");
  ExpectPlane(high.vertices, ring, top, "top");
  for (const TevFaceModelFace* face : {&low, &high}) {
    ASSERT_EQ(face->holes.size(), 1u);
    ExpectPlane(face->holes[0]->points, kHole, face == &low ? bottom : top, "hole ring");
  }
  for (int i = 0; i < 4; ++i)
    ExpectQuad(object.faces[6 + i]->vertices, kHole[i], kHole[(i + 1) % 4], bottom, top, "hole side");
}

// With section kind 0 the switches decide: a slab of workType 0 follows the architectural one,
// workType 1 the structural one, and a raft the structural one although its workType is 0. Kinds 1
// and 2 also filter by subtype, 1 leaving out rafts and 2 taking nothing else.
TEST_F(Slab3DTest, TheSectionsSwitchesAndKindDecideWhichSlabsItTakes) {
  struct Case {
    const char* what;
    int32_t subtype, workType;
    bool architectural, structural;
    int32_t kind;
    bool taken;
  } cases[] = {
      {"architectural slab, architectural switch on", TEV_SLAB_FLOOR, 0, true, false, 0, true},
      {"architectural slab, architectural switch off", TEV_SLAB_FLOOR, 0, false, true, 0, false},
      {"structural slab, structural switch on", TEV_SLAB_FLOOR, 1, false, true, 0, true},
      {"structural slab, structural switch off", TEV_SLAB_FLOOR, 1, true, false, 0, false},
      {"slab of another plan is always taken", TEV_SLAB_FLOOR, 2, false, false, 0, true},
      {"raft needs the structural switch", TEV_SLAB_RAFT, 0, true, false, 0, false},
      {"raft with the structural switch", TEV_SLAB_RAFT, 0, false, true, 0, true},
      {"no raft in a structural section", TEV_SLAB_RAFT, 0, true, true, 1, false},
      {"a raft section takes the raft", TEV_SLAB_RAFT, 0, true, true, 2, true},
      {"a raft section takes rafts only", TEV_SLAB_FLOOR, 1, true, true, 2, false},
      {"a structural section takes floor slabs", TEV_SLAB_FLOOR, 1, true, true, 1, true},
  };
  for (const Case& c : cases) {
    TEV_SLAB_ENTITY* slab = Slab(kSquare, c.subtype);
    slab->workType = c.workType;
    // Each case has its own model and meshes only its own slab, so the slabs left in the drawing
    // by earlier cases do not count.
    TEV_FACE_MODEL model;
    model.switches.architecturalSlabs = c.architectural;
    model.switches.structuralSlabs = c.structural;
    model.sectionKind = c.kind;
    slab->BuildMesh(model);
    EXPECT_EQ(!model.Objects().empty(), c.taken) << c.what;
  }
}

// The rib boxes of a section: six faces each after the plate's six.
struct RibBoxes {
  size_t count;
  double lowest;
};
// Works only for a plate of four sides and two planes without holes, whose six faces come first;
// with fewer than six faces the unsigned subtraction would wrap. Without ribs the lowest level
// stays at 1e300, as the plain case expects.
RibBoxes RibBoxesOf(const TevFaceModelObject& object) {
  RibBoxes boxes{(object.faces.size() - 6) / 6, 1e300};
  for (size_t i = 6; i < object.faces.size(); ++i)
    for (const GeoPoint3& v : object.faces[i]->vertices) boxes.lowest = std::min(boxes.lowest, v.z);
  return boxes;
}

// Only the part of a rib below the plate is built. A depth of 0.5 less the thickness of 0.2 hangs
// 0.3 under the bottom at -0.2, reaching -0.5; the waffle's 0.6 hangs 0.4 and reaches -0.6.
TEST_F(Slab3DTest, RibsHangBelowTheBottomByTheDepthLessTheThickness) {
  struct Case {
    const char* what;
    int32_t construction;
    size_t boxes;
    double lowest;
  } cases[] = {
      // A 2 m square, 0.2 thick; ribs 0.3 from x = 0 (and y = 0), 0.12 wide, 0.4
      // apart: four across each direction, inside the slab only.
      {"plain", TEV_SLAB_PLAIN, 0, 1e300},
      {"ribbed", TEV_SLAB_RIBBED, 4, -0.2 - 0.3},
      {"waffle", TEV_SLAB_WAFFLE, 8, -0.2 - 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_SLAB_ENTITY* slab = Slab({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    slab->constructionType = c.construction;
    // The two lines are x = 0 and y = 0. The ribbed slab's four boxes come from one direction, the
    // waffle's eight from four in each.
    slab->referenceLines = {GeoLine2{1, 0, 0}, GeoLine2{0, 1, 0}};
    auto& r = slab->ribDoubles;
    r[TEV_RIB_D1] = r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.3;
    r[TEV_RIB_D2] = r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.4;
    r[TEV_RIB_W] = r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.12;
    r[TEV_RIB_H] = 0.5;
    r[TEV_WAFFLE_H] = 0.6;
    TEV_FACE_MODEL model;
    slab->BuildMesh(model);  // top at 0: the bottom at -0.2
    ASSERT_EQ(model.Objects().size(), 1u) << "ribs belong to the slab's object";
    RibBoxes boxes = RibBoxesOf(*model.Objects()[0]);
    EXPECT_EQ(boxes.count, c.boxes);
    if (c.boxes) {
      EXPECT_NEAR(boxes.lowest, c.lowest, 1e-12);
    }
  }
}

// ---- the 3D window ----------------------------------------------------------------

TEST_F(Slab3DTest, TheTopIsRenderedJustAboveItsLevelAndNeverAtZero) {
  struct Case {
    const char* what;
    double elevation;
    int32_t workType;
    double top;
  } cases[] = {
      {"architectural slab at the floor", 0, 0, 0.0002},
      {"top computed at zero moves up a millimetre", -0.0002, 0, 0.001},
      {"structural slab over the story's top", 0.4, 1, 3.4002},
      {"structural slab computed at zero", -3.0002, 1, 0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_SLAB_ENTITY* slab = Slab(kSquare);
    slab->elevation = c.elevation;
    slab->workType = c.workType;
    TevRenderScene scene;
    scene.storyHeight = 3;
    scene.baseElevation = 10;
    slab->Render3D(scene);
    ASSERT_EQ(scene.Objects().size(), 1u);
    ASSERT_EQ(scene.Objects()[0]->groups.size(), 1u);
    const auto& faces = scene.Objects()[0]->groups[0]->faces;
    ASSERT_EQ(faces.size(), 6u) << "four sides, bottom and top";
    // The bottom is measured from the adjusted top, so the slab is shifted as a whole and keeps
    // its thickness.
    double top = 10 + c.top, bottom = top - 0.2;
    for (int i = 0; i < 4; ++i)
      ExpectQuad(faces[i]->vertices, kSquare[i], kSquare[(i + 1) % 4], bottom, top, "side");
    ExpectPlane(faces[4]->vertices, kSquare, bottom, "bottom");
    ExpectPlane(faces[5]->vertices, kSquare, top, "top");
    EXPECT_EQ(faces[5]->red, 255) << "in the slab's colour";
  }
}

// In the scene the hole's sides come before the planes: outline sides at 0 to 3, hole sides at 4
// to 7, bottom at 8 and top at 9. A section has the planes at 4 and 5 and the hole's sides after
// them. Sides-only mode drops the two planes, which leaves 8 faces.
TEST_F(Slab3DTest, HolesAreCutByTheScenesHoleModeAndFacesLeftOutInSideMode) {
  struct Case {
    const char* what;
    int faceMode, holeMode;
    size_t faces;
    bool holes;
  } cases[] = {
      {"hole mode 0", TEV_RENDER_FACES_ALL, 0, 10, true},
      {"hole mode 1 keeps the planes whole", TEV_RENDER_FACES_ALL, 1, 10, false},
      {"hole mode 2", TEV_RENDER_FACES_ALL, 2, 10, true},
      {"side faces only", TEV_RENDER_FACES_SIDES_ONLY, 0, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_SLAB_ENTITY* slab = Slab(kSquare);
    AddHole(slab);
    TevRenderScene scene;
    scene.baseElevation = 10;
    scene.faceMode = c.faceMode;
    scene.holeMode = c.holeMode;
    // The offset lifts only the rings cut into the planes, to 10.0102 in the top and 9.8102 in the
    // bottom; the hole's side faces keep the slab's own levels.
    scene.holeOffset = 0.01;
    slab->Render3D(scene);
    const auto& faces = scene.Objects()[0]->groups[0]->faces;
    ASSERT_EQ(faces.size(), c.faces);
    const double top = 10.0002, bottom = top - 0.2;
    for (int i = 0; i < 4; ++i)
      ExpectQuad(faces[4 + i]->vertices, kHole[i], kHole[(i + 1) % 4], bottom, top, "hole side");
    // Without planes there are no faces 8 and 9 to look at.
    if (c.faces < 10) continue;
    for (int k : {8, 9}) {
      ASSERT_EQ(faces[k]->Holes().size(), c.holes ? 1u : 0u);
      // Rings are absolute, raised by the hole offset.
      if (c.holes) ExpectPlane(faces[k]->Holes()[0]->vertices, kHole, (k == 8 ? bottom : top) + 0.01, "ring");
    }
  }
}

TEST_F(Slab3DTest, NothingRenderedOnAHiddenLayerOrUnselectedWhenOnlySelectedShow) {
  TEV_SLAB_ENTITY* slab = Slab(kSquare);
  TevRenderScene selectedOnly;
  selectedOnly.onlySelected = true;
  slab->Render3D(selectedOnly);
  EXPECT_TRUE(selectedOnly.Objects().empty());
  slab->Select();
  ASSERT_TRUE(slab->Selected());
  // The same scene is used again: it was empty after the first call, so its one object comes from
  // this one.
  slab->Render3D(selectedOnly);
  EXPECT_EQ(selectedOnly.Objects().size(), 1u);

  drawing_.Layers().SetOn(slab->layer, false);
  // A fresh scene without the selection filter, so that the hidden layer alone can keep the slab
  // out.
  TevRenderScene scene;
  slab->Render3D(scene);
  EXPECT_TRUE(scene.Objects().empty());
}

}  // namespace
