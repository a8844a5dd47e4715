// The roof plane: the heights of its corners from its reference line and
// angle, its 3D faces, its records, the roof layer, its nodes, and what
// plan selection uses of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "tests/stairs_roofs/roof_fixture.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace roof_plane_entity_test {

// Corners 0 and 1 lie on y = 0 and corners 2 and 3 on y = 4. The lists of expected heights, the
// face indexes and the node indexes in the tests follow this order, so reordering the points
// changes their meaning.
const std::vector<GeoPoint2> kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};

class RoofPlaneEntityTest : public ::testing::Test {
 protected:
  // TevGS() is shared by the whole test program, so a test's changes are undone here. The body of
  // the destructor runs before the members are destroyed, so saved_ still holds the copy.
  ~RoofPlaneEntityTest() override { TevGS() = saved_; }

  // The caller deletes the plane, and must do so within the test body, while drawing_ still
  // exists. The outline is set before the angle; heights are asked for once both are known.
  TEV_ROOF_PLANE_ENTITY* Plane(const std::vector<GeoPoint2>& polygon, GeoSegment2 reference, double angle) {
    auto* plane = new TEV_ROOF_PLANE_ENTITY(&drawing_);
    plane->SetOutline(polygon, reference);
    plane->SetAngle(angle);
    plane->AssignHandle();
    return plane;
  }

  // Write takes a binary and a keyword file and uses the one that is not null. The inner block
  // closes and destroys the writer before the file is read back, so no bytes are still waiting in
  // a buffer.
  std::string Binary(TEV_ENTITY& entity, const std::string& name) {
    std::string path = folder_ / name;
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      entity.Write(&out, nullptr);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // The counterpart of Binary, with the keyword file as the second argument. Two calls in one test
  // need different names, or the later record replaces the earlier one in the folder.
  std::string Keyword(TEV_ENTITY& entity, const std::string& name) {
    std::string path = folder_ / name;
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      entity.Write(nullptr, &out);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevTestProgramResources resources_;
  // The copy is taken while the fixture is being built, before a test body can change a setting.
  // Members are built in the order declared, so it comes after the resources and before the
  // drawing.
  TevGeneralSettings saved_ = TevGS();
  TevTempFolder folder_;
  TevDrawing drawing_;
};

// A height is the signed distance from the reference line times the tangent of the angle, and the
// first corner off the line decides which side counts as positive. At 30 degrees a corner 4 away
// stands at h = 2.309. In the straddling case corner 0, at y = -2, sets the sign: it rises to h /
// 2 although it is below the line, and the corners at y = 4 fall to -h.
TEST_F(RoofPlaneEntityTest, CornersRiseAwayFromTheReferenceLineOnTheSideOfTheFirstCornerOffIt) {
  const double h = 4 * kTan30;
  const struct Case {
    const char* what;
    std::vector<GeoPoint2> polygon;
    GeoSegment2 reference;
    double angle;
    std::vector<double> heights;
  } cases[] = {
      {"reference on the lower side", kSquare, {{0, 0}, {4, 0}}, 30, {0, 0, h, h}},
      {"reference on the upper side, drawn either way", kSquare, {{4, 4}, {0, 4}}, 30, {h, h, 0, 0}},
      {"reference away from the polygon", kSquare, {{0, -4}, {4, -4}}, 30, {h, h, 2 * h, 2 * h}},
      {"a negative angle falls", kSquare, {{0, 0}, {4, 0}}, -30, {0, 0, -h, -h}},
      {"a polygon straddling the line",
       {{0, -2}, {4, -2}, {4, 4}, {0, 4}},
       {{0, 0}, {4, 0}},
       30,
       {h / 2, h / 2, -h, -h}},
      {"almost vertical", kSquare, {{0, 0}, {4, 0}}, 89.9, {0, 0, 4 * std::tan(89.9 * M_PI / 180), 4 * std::tan(89.9 * M_PI / 180)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_ROOF_PLANE_ENTITY* plane = Plane(c.polygon, c.reference, c.angle);
    std::vector<double> heights;
    ASSERT_TRUE(plane->ComputeHeights(&heights));
    ASSERT_EQ(heights.size(), c.heights.size());
    // The tolerance grows with the height. At 89.9 degrees the far corners stand near 2291.8,
    // where a fixed 1e-6 would be needlessly tight; corners on the line are still held to 1e-6.
    for (size_t j = 0; j < heights.size(); ++j) EXPECT_NEAR(heights[j], c.heights[j], 1e-6 * (1 + std::fabs(c.heights[j]))) << j;
    delete plane;
  }
}

// A vertical plane has no height over its plan, nor has one whose corners
// all lie on its line: neither adds anything in 3D.
TEST_F(RoofPlaneEntityTest, AVerticalPlaneOrOneOnItsLineHasNoHeightsAndNo3d) {
  // The tangent of 135 degrees is a finite -1, and that of 90 degrees comes out in doubles as a
  // huge finite number, so neither stops the calculation by itself: the angle has to be refused.
  // In the last case every distance is zero, so no corner can choose the rising side.
  const struct Case {
    const char* what;
    std::vector<GeoPoint2> polygon;
    double angle;
  } cases[] = {{"90 degrees", kSquare, 90},
               {"-90 degrees", kSquare, -90},
               {"beyond the vertical", kSquare, 135},
               {"no number", kSquare, std::nan("")},
               {"every corner on the line", {{0, 0}, {2, 0}, {4, 0}}, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_ROOF_PLANE_ENTITY* plane = Plane(c.polygon, {{0, 0}, {4, 0}}, c.angle);
    // The vector starts with two values so that the check for emptiness shows that a refusal
    // clears it and does not just leave it alone.
    std::vector<double> heights{1, 2};
    EXPECT_FALSE(plane->ComputeHeights(&heights));
    EXPECT_TRUE(heights.empty());
    TevRenderScene scene;
    plane->Render3D(scene);
    // An object without groups draws nothing, so it is accepted as well as no object. The empty
    // check comes first and keeps Objects()[0] from being read when there is none.
    EXPECT_TRUE(scene.Objects().empty() || scene.Objects()[0]->groups.empty());
    TEV_FACE_MODEL model;
    plane->BuildMesh(model);
    EXPECT_TRUE(model.Objects().empty());
    delete plane;
  }
}

TEST_F(RoofPlaneEntityTest, ItsSlabHasABottomATopAndASideAlongEverySideAboveItsLevel) {
  TEV_ROOF_PLANE_ENTITY* plane = Plane(kSquare, {{0, 0}, {4, 0}}, 30);
  plane->elevation = 3;
  plane->thickness = 0.2;
  plane->SetTexture("kiremit.bmp");
  TEV_FACE_MODEL model;
  // A base other than zero shows that levels add up: base 10 and elevation 3 put the reference
  // line at 13, and the corners 4 away from it at 13 + 2.309 = 15.309. BuildMesh must leave the
  // base as it found it, since the next entity builds on it.
  model.baseElevation = 10;
  plane->BuildMesh(model);
  EXPECT_EQ(model.baseElevation, 10) << "restored";
  ASSERT_EQ(model.Objects().size(), 1u);
  const TevFaceModelObject& object = *model.Objects()[0];
  EXPECT_EQ(object.hatchClass, TEV_SECTION_CLASS_ROOF);
  EXPECT_EQ(object.name, "kiremit.bmp");
  ASSERT_EQ(object.faces.size(), 6u) << "bottom, top and four sides";
  EXPECT_NEAR(object.faces[0]->vertices[2].z, 13 + 4 * kTan30, 1e-9);
  // The thickness is added straight up, 13 + 0.2. Measured square to the slope it would take 0.2 /
  // cos 30 = 0.231 of height instead.
  EXPECT_NEAR(object.faces[1]->vertices[0].z, 13.2, 1e-9);
  const TevFaceModelFace& side = *object.faces[2];
  ASSERT_EQ(side.vertices.size(), 4u);
  EXPECT_NEAR(side.vertices[0].z, 13, 1e-9);
  EXPECT_NEAR(side.vertices[1].z, 13.2, 1e-9);
  EXPECT_NEAR(side.vertices[2].x, 4, 1e-9) << "from corner j to corner j + 1";

  TevRenderScene scene;
  plane->Render3D(scene);
  size_t faces = 0;
  for (const auto& o : scene.Objects())
    for (const auto& group : o->groups) {
      // Faces are summed over all groups, so the test does not depend on how the renderer groups
      // them.
      faces += group->faces.size();
      EXPECT_FALSE(group->closed) << "an open body";
    }
  EXPECT_EQ(faces, 6u);

  TEV_FACE_MODEL without;
  without.switches.roofs = false;
  plane->BuildMesh(without);
  EXPECT_TRUE(without.Objects().empty());
  delete plane;
}

TEST_F(RoofPlaneEntityTest, ANewPlaneTakesTheSettingsAndStandsOnTheRoofLayer) {
  ASSERT_TRUE(resources_.loaded);
  // The view writes through to the global settings: what is set here is what the constructor
  // reads, and what StoreAsCurrentSettings writes is read back through the same view.
  TevByteView s = TevGS().RoofPlane();
  s.SetDouble(TevRoofPlaneSettings::Elevation, 3.1);
  // The setting is in centimetres and the entity holds a hundredth of it: 15 becomes 0.15 here,
  // and 0.3 goes back as 30 below.
  s.SetDouble(TevRoofPlaneSettings::ThicknessCm, 15);
  s.SetInt(TevRoofPlaneSettings::Color, 9);
  s.SetFlag(TevRoofPlaneSettings::ReferenceLineShown, false);
  s.SetDouble(TevRoofPlaneSettings::SlopeAngle, 25);
  s.SetText(TevRoofPlaneSettings::Texture, TevRoofPlaneSettings::TextureSize, "cati2.bmp");
  TEV_ROOF_PLANE_ENTITY plane(&drawing_);
  EXPECT_EQ(plane.typeCode, TEV_TYPE_ROOF_PLANE);
  EXPECT_EQ(drawing_.Layers().At(plane.layer)->name, "ÇATI");
  EXPECT_EQ(plane.notAllowedWorkingMode, 1);
  EXPECT_DOUBLE_EQ(plane.elevation, 3.1);
  EXPECT_DOUBLE_EQ(plane.thickness, 0.15);
  EXPECT_EQ(plane.color, 9);
  EXPECT_FALSE(plane.ShowsReferenceLine());
  EXPECT_DOUBLE_EQ(plane.Angle(), 25);
  EXPECT_EQ(plane.Texture(), "cati2.bmp");

  plane.thickness = 0.3;
  plane.SetAngle(-12);
  plane.StoreAsCurrentSettings();
  EXPECT_DOUBLE_EQ(s.Double(TevRoofPlaneSettings::ThicknessCm), 30);
  EXPECT_DOUBLE_EQ(s.Double(TevRoofPlaneSettings::SlopeAngle), -12);
}

TEST_F(RoofPlaneEntityTest, TheBinaryRecordReadsBackByteForByteOnTheRoofLayer) {
  TEV_ROOF_PLANE_ENTITY* plane = Plane(kSquare, {{0, 0}, {4, 0}}, 27.5);
  plane->SetTexture("yuzey.bmp");
  plane->ShowReferenceLine(true);
  plane->layer = 0;  // a record naming another layer
  std::string first = Binary(*plane, "first.bin");
  // After the common record: the texture, the flag and the angle.
  std::string tail = first.substr(first.size() - 9);
  // The last nine bytes are one byte of flag followed by the eight of the angle.
  EXPECT_EQ(tail[0], 1) << "show reference line";
  double angle = 0;
  // The angle starts at an odd offset in the text, so its bytes are copied out and not read
  // through a double pointer. 27.5 has an exact binary form, which allows the exact comparison.
  std::memcpy(&angle, tail.data() + 1, 8);
  EXPECT_EQ(angle, 27.5);

  TevDrawing other;
  TEV_FILE in(folder_.Write("in.bin", first), TEV_FILE_READ, nullptr);
  TEV_ROOF_PLANE_ENTITY* back = TEV_ROOF_PLANE_ENTITY::Load(in, &other);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(other.Layers().At(back->layer)->name, "ÇATI");
  EXPECT_EQ(back->CornerCount(), 4);
  EXPECT_DOUBLE_EQ(back->ReferenceLine().p2.x, 4);
  // Load has moved the plane to the roof layer whatever the record named. The layer is set back to
  // 0, as in the first record, or the two files would differ there.
  back->layer = 0;
  EXPECT_EQ(Binary(*back, "second.bin"), first);
  delete back;
  delete plane;
}

TEST_F(RoofPlaneEntityTest, ARecordWithoutAReferenceLineAndACornerIsRefused) {
  // One corner and the two ends of the reference line make three points, of which one is then
  // removed. Writing the record with the entity itself keeps the rest of it well formed, so the
  // point count is what gets it refused.
  TEV_ROOF_PLANE_ENTITY* plane = Plane({{1, 1}}, {{0, 0}, {4, 0}}, 30);
  plane->RemovePoints(1);  // two points: a reference line and no corner
  std::string bytes = Binary(*plane, "short.bin");
  TevDrawing other;
  TEV_FILE in(folder_.Write("in.bin", bytes), TEV_FILE_READ, nullptr);
  EXPECT_EQ(TEV_ROOF_PLANE_ENTITY::Load(in, &other), nullptr);
  // Null alone would not be enough: the file must also be marked as failed, so that its reader can
  // tell a bad record from one that was read.
  EXPECT_TRUE(in.Failed());
  delete plane;
}

TEST_F(RoofPlaneEntityTest, TheKeywordRecordKeepsTheAngleAndTheNodesAreFoundAtEveryPoint) {
  TEV_ROOF_PLANE_ENTITY* plane = Plane(kSquare, {{0, 0}, {4, 0}}, 33.25);
  plane->SetTexture("yuzey.bmp");
  const std::string text = Keyword(*plane, "plane.gpd");
  EXPECT_NE(text.find("@BEGIN ROOFPLANE\r\n"), std::string::npos);
  EXPECT_NE(text.find("\nROOFANGLE=33.25\r\n"), std::string::npos);
  EXPECT_EQ(text.find("yuzey.bmp"), std::string::npos) << "no texture name";

  GPD_FILE in(folder_.Write("in.gpd", text), GPD_FILE_READ);
  TevDrawing other;
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  // The plane read back is listed in the other drawing, so unlike plane it is not deleted at the
  // end of the test.
  auto* back = dynamic_cast<TEV_ROOF_PLANE_ENTITY*>(static_cast<TEV_ENTITY*>(other.Entities()->head->item));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Keyword(*back, "again.gpd"), text);
  EXPECT_EQ(back->Texture(), TEV_ROOF_PLANE_ENTITY(&other).Texture()) << "the current settings' texture";
  // Four corners and the reference line's two ends, which lie on two of
  // them: four nodes, the plane on each.
  ASSERT_EQ(back->nodeIds.size(), 6u);
  EXPECT_EQ(back->nodeIds[4], back->nodeIds[0]);
  EXPECT_EQ(back->nodeIds[5], back->nodeIds[1]);
  for (int i = 0; i < 6; ++i) ASSERT_NE(back->GetNode(i), nullptr) << i;

  // A node moved carries the corner and the reference line's end on it.
  TEV_NODE* corner = back->GetNode(1);
  corner->SetPosition(5, 0);
  back->UpdateFromNodes();
  EXPECT_EQ(back->X[1], 5);
  EXPECT_EQ(back->ReferenceLine().p2.x, 5);
  EXPECT_EQ(back->box.x2, 5);
  delete plane;
}

TEST_F(RoofPlaneEntityTest, TheReferenceLineSelectsOnlyWhenShownAndTheBoxHoldsThePolygon) {
  // The reference line lies apart from the polygon.
  TEV_ROOF_PLANE_ENTITY* plane = Plane(kSquare, {{0, -3}, {4, -3}}, 30);
  // The selection box spans x from 1 to 3 and y from -4 to -2. The reference line at y = -3
  // crosses its two upright sides, while the polygon begins at y = 0 and stays clear of it.
  const GeoSegment2 around[4] = {{{1, -4}, {3, -4}}, {{3, -4}, {3, -2}}, {{3, -2}, {1, -2}}, {{1, -2}, {1, -4}}};
  plane->ShowReferenceLine(false);
  EXPECT_FALSE(plane->IntersectsPolygon(around));
  plane->ShowReferenceLine(true);
  EXPECT_TRUE(plane->IntersectsPolygon(around));
  // The point lies right on the shown reference line but 3 away from the nearest side.
  EXPECT_FALSE(plane->HitTest({2, -3}, 0.1)) << "hits use the polygon's sides only";
  EXPECT_TRUE(plane->HitTest({2, 0.05}, 0.1));
  // The distance is measured to the sides, not to the area: the centre of the square is 2 from
  // each side and does not count as distance zero.
  EXPECT_DOUBLE_EQ(plane->DistanceTo({2, 2}), 2);
  EXPECT_EQ(plane->box.y1, 0) << "the box holds the polygon, not the reference line";
  delete plane;
}

}  // namespace roof_plane_entity_test
