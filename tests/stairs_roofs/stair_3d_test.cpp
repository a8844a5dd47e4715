// A stair's solids in the face model and the render scene: the levels of
// a straight flight, a half landing and a spiral, the winders' hidden
// diagonals, the railing posts and bands, the story-landing slab, the
// quick box while the camera moves, and what leaves the stair out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/interactive_update.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/stairs_roofs/stair_test_support.h"

namespace stair_3d_test {

using S = TevStairSettings;

struct Range {
  double low, high;
};
Range ZRange(const std::vector<GeoPoint3>& v) {
  Range r{1e300, -1e300};
  for (const GeoPoint3& p : v) r.low = std::min(r.low, p.z), r.high = std::max(r.high, p.z);
  return r;
}

class Stair3dTest : public StairTest {
 protected:
  Stair3dTest() {
    Settings().SetFlag(S::StoryLanding, false);
    Settings().SetFlag(S::InnerRailing, false);
    Settings().SetFlag(S::OuterRailing, false);
    // The straight flight 1 wide and 2.7 long; the half-landing stair 1
    // wide with flights 3 long.
    const double dims[13] = {1, 2.7, 1, 3, 1, 0.5, 1, 3, 1, 0.5, 1, 1, 1};
    for (int i = 0; i < 13; ++i) Dimension(i, dims[i]);
  }

  // Step lines across a flight from a to b (the start line's ends), n
  // treads of the going along `along`.
  static std::vector<GeoSegment2> Lines(GeoPoint2 a, GeoPoint2 b, GeoPoint2 along, double going, int n) {
    std::vector<GeoSegment2> lines;
    for (int k = 1; k < n; ++k)
      lines.push_back({{a.x + along.x * going * k, a.y + along.y * going * k},
                       {b.x + along.x * going * k, b.y + along.y * going * k}});
    return lines;
  }
  // A straight flight of n treads of 0.27 with the riser and slab
  // thickness given: the layout's results set as the layout leaves them.
  TEV_STAIR_ENTITY* Flight(int n, double riser, double slab) {
    TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight);
    stair->treadCounts = {n};
    stair->stepLines = Lines({0, 0}, {1, 0}, {0, 1}, 2.7 / n, n);
    stair->riser = riser;
    stair->slabThickness = slab;
    stair->rise = n * riser;
    return stair;
  }
  std::vector<TevFaceModelFace*> Mesh(TEV_STAIR_ENTITY* stair) {
    model_ = std::make_unique<TEV_FACE_MODEL>();
    stair->BuildMesh(*model_);
    std::vector<TevFaceModelFace*> faces;
    for (const auto& object : model_->Objects())
      for (const auto& face : object->faces) faces.push_back(face.get());
    return faces;
  }
  std::vector<TevRenderFace*> Render(TEV_STAIR_ENTITY* stair, int kind = TEV_RENDER_RAY_CAST) {
    scene_ = std::make_unique<TevRenderScene>();
    scene_->renderKind = kind;
    stair->Render3D(*scene_);
    std::vector<TevRenderFace*> faces;
    for (const auto& object : scene_->Objects())
      for (const auto& group : object->groups)
        for (TevRenderFace* face : group->faces) faces.push_back(face);
    return faces;
  }

  std::unique_ptr<TEV_FACE_MODEL> model_;
  std::unique_ptr<TevRenderScene> scene_;
};

TEST_F(Stair3dTest, AStraightFlightRisesFromBelowItsSlabToItsLastTread) {
  for (double bottom : {0.0, 0.5}) {
    TEV_STAIR_ENTITY* stair = Flight(10, 0.17, 0.1);
    stair->bottomLevel = bottom;
    std::vector<TevFaceModelFace*> faces = Mesh(stair);
    // The first riser and tread, nine risers and eight treads between the
    // step lines, the last tread, the soffit, the end face and two sides.
    ASSERT_EQ(faces.size(), 24u);
    EXPECT_EQ(model_->Objects()[0]->hatchClass, 10);
    Range first = ZRange(faces[0]->vertices);
    EXPECT_NEAR(first.low, bottom - 0.1, 1e-12);
    EXPECT_NEAR(first.high, bottom + 0.17, 1e-12);
    Range last = ZRange(faces[19]->vertices);
    EXPECT_NEAR(last.low, bottom + 1.7, 1e-12);
    EXPECT_NEAR(last.high, bottom + 1.7, 1e-12);
    const std::vector<GeoPoint3>& soffit = faces[20]->vertices;
    ASSERT_EQ(soffit.size(), 4u);
    EXPECT_NEAR(soffit[0].z, bottom - 0.1, 1e-12);
    EXPECT_NEAR(soffit[1].z, bottom - 0.1, 1e-12);
    EXPECT_NEAR(soffit[2].z, bottom + 1.6, 1e-12);
    EXPECT_NEAR(soffit[3].z, bottom + 1.6, 1e-12);
    Range end = ZRange(faces[21]->vertices);
    EXPECT_NEAR(end.low, bottom + 1.6, 1e-12);
    EXPECT_NEAR(end.high, bottom + 1.7, 1e-12);
    EXPECT_EQ(faces[22]->vertices.size(), 22u);
    EXPECT_EQ(faces[23]->vertices.size(), 22u);
    // Sections draw every edge of a flight's faces.
    for (const TevFaceModelFace* face : faces)
      EXPECT_EQ(face->edgeVisible, std::vector<uint8_t>(face->vertices.size(), 1));
    EXPECT_NEAR(model_->baseElevation, 0, 0) << "restored after the stair";
    // The render scene from the same heights, the collector's base
    // restored.
    std::vector<TevRenderFace*> shown = Render(stair);
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_NEAR(ZRange(shown[0]->vertices).low, bottom - 0.1, 1e-12);
    EXPECT_NEAR(scene_->baseElevation, 0, 0);
  }
}

TEST_F(Stair3dTest, TheHalfLandingLiesBetweenTheFlights) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsLanding);
  stair->treadCounts = {8, 9};
  stair->stepLines = Lines({0, 0}, {1, 0}, {0, 1}, 0.375, 8);
  stair->secondStepLines = Lines({2.5, 3}, {1.5, 3}, {0, -1}, 0.33, 9);
  stair->riser = 0.16;
  stair->slabThickness = 0.1;
  // Flight 1: 2 + 7 risers + 6 treads + 5; flight 2: 2 + 8 + 7 + 5; the
  // landing's six sides, its top and its bottom.
  std::vector<TevFaceModelFace*> faces = Mesh(stair);
  ASSERT_EQ(faces.size(), 20u + 22u + 8u);
  EXPECT_NEAR(ZRange(faces[20]->vertices).low, 1.28, 1e-12) << "the second flight's first riser, in sections";
  for (int i = 42; i < 48; ++i) {
    EXPECT_NEAR(ZRange(faces[i]->vertices).low, 1.18, 1e-12);
    EXPECT_NEAR(ZRange(faces[i]->vertices).high, 1.28, 1e-12);
  }
  EXPECT_EQ(faces[48]->vertices.size(), 6u);
  EXPECT_NEAR(ZRange(faces[48]->vertices).low, 1.28, 1e-12) << "the top first";
  EXPECT_NEAR(ZRange(faces[49]->vertices).high, 1.18, 1e-12);
  std::vector<TevRenderFace*> shown = Render(stair);
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_NEAR(ZRange(shown[20]->vertices).low, 1.18, 1e-12) << "in the 3D views from below the slab";
}

TEST_F(Stair3dTest, SpiralBlocksSitOnTheFloorAtTheirFront) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsSpiral);
  stair->riser = 0.2;
  stair->spiralStepCount = 3;
  stair->spiralLines.clear();
  for (int j = 0; j <= 3; ++j) {
    GeoPoint2 u{std::cos(j * M_PI / 6), std::sin(j * M_PI / 6)};
    stair->spiralLines.push_back({{0.2 * u.x, 0.2 * u.y}, {1.2 * u.x, 1.2 * u.y}});
  }
  std::vector<TevFaceModelFace*> faces = Mesh(stair);
  // Per step: two underside triangles, the tread, front and back, four
  // side triangles.
  ASSERT_EQ(faces.size(), 27u);
  const struct Case {
    int face;
    double front, back;
  } undersides[] = {{0, 0, 0.1}, {9, 0, 0.2}, {18, 0.2, 0.4}};
  for (const Case& c : undersides) {
    EXPECT_NEAR(faces[c.face]->vertices[0].z, c.front, 1e-12) << c.face;
    EXPECT_NEAR(faces[c.face]->vertices[2].z, c.back, 1e-12) << c.face;
  }
  stair->spiralStepCount = 0;
  EXPECT_TRUE(Mesh(stair).empty());
}

TEST_F(Stair3dTest, WindersHideTheDiagonalOfTheirUndersides) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsWinders);
  stair->treadCounts = {3};
  stair->stepLines = Lines({0, 0}, {1, 0}, {0, 1}, 1, 3);
  stair->riser = 0.2;
  stair->slabThickness = 0.1;
  std::vector<TevFaceModelFace*> faces = Mesh(stair);
  // The first riser; per step line a riser, the tread, two triangles and
  // two sides; then the end face and the last step's five.
  ASSERT_EQ(faces.size(), 1u + 2 * 6 + 6);
  for (int first : {3, 9, 15}) {
    ASSERT_EQ(faces[first]->vertices.size(), 3u) << first;
    EXPECT_EQ(faces[first]->edgeVisible, (std::vector<uint8_t>{0, 0, 1})) << first;
    EXPECT_EQ(faces[first + 1]->edgeVisible, (std::vector<uint8_t>{1, 0, 0})) << first;
  }
}

TEST_F(Stair3dTest, RailingsHaveAPostPerLineAndABandBetweenEach) {
  // Per side: ten posts of five faces and nine bands of four.
  const struct Case {
    bool inner, outer;
    size_t faces;
  } cases[] = {{false, false, 24}, {true, false, 24 + 86}, {false, true, 24 + 86}, {true, true, 24 + 172}};
  for (const Case& c : cases) {
    TEV_STAIR_ENTITY* stair = Flight(10, 0.17, 0.1);
    stair->innerRailing = c.inner;
    stair->outerRailing = c.outer;
    stair->railingWidth = 0.05;
    stair->railingHeight = 0.9;
    std::vector<TevRenderFace*> faces = Render(stair);
    ASSERT_EQ(faces.size(), c.faces) << c.inner << c.outer;
    if (c.inner && !c.outer) {
      // The start line's second end carries the inner railing; the post's
      // top stands a railing height above the first tread.
      const GeoPoint3& corner = faces[24]->vertices[0];
      EXPECT_NEAR(corner.x, stair->EdgeAt(0)->X[1], 1e-12);
      EXPECT_NEAR(corner.y, stair->EdgeAt(0)->Y[1], 1e-12);
      EXPECT_NEAR(corner.z, 0.17 + 0.9, 1e-12);
    }
    EXPECT_EQ(Mesh(stair).size(), 24u) << "no railings in sections";
  }
}

TEST_F(Stair3dTest, SpiralRailingsHaveAPostPerInnerStepLine) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsSpiral);
  stair->riser = 0.2;
  stair->spiralStepCount = 4;
  stair->spiralLines.clear();
  for (int j = 0; j <= 4; ++j) {
    GeoPoint2 u{std::cos(j * M_PI / 6), std::sin(j * M_PI / 6)};
    stair->spiralLines.push_back({{0.2 * u.x, 0.2 * u.y}, {1.2 * u.x, 1.2 * u.y}});
  }
  stair->innerRailing = 1;
  stair->outerRailing = 1;
  // Three posts of four faces and three handrails of four on each side,
  // then the four blocks of nine.
  std::vector<TevRenderFace*> faces = Render(stair);
  EXPECT_EQ(faces.size(), 2u * (12 + 12) + 36);
  ASSERT_EQ(scene_->Objects().size(), 1u);
  EXPECT_FALSE(scene_->Objects()[0]->groups.back()->closed) << "seen from both sides";
}

TEST_F(Stair3dTest, TheStoryLandingSlabIsCutButNotRendered) {
  Settings().SetFlag(S::StoryLanding, true);
  TEV_STAIR_ENTITY* stair = Flight(10, 0.17, 0.1);
  ASSERT_TRUE(stair->storyLanding);
  std::vector<TevFaceModelFace*> faces = Mesh(stair);
  // Four sides, a top and a bottom from -0.1 to 0 before the flight.
  ASSERT_EQ(faces.size(), 24u + 6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ZRange(faces[i]->vertices).low, -0.1, 1e-12);
    EXPECT_NEAR(ZRange(faces[i]->vertices).high, 0, 1e-12);
  }
  EXPECT_NEAR(ZRange(faces[4]->vertices).high, 0, 1e-12);
  EXPECT_NEAR(ZRange(faces[5]->vertices).low, -0.1, 1e-12);
  EXPECT_EQ(Render(stair).size(), 24u);
}

TEST_F(Stair3dTest, WhatLeavesTheStairOutOrCutsItShort) {
  TEV_STAIR_ENTITY* stair = Flight(10, 0.17, 0.1);
  // Perspective lines: no riser faces, but the end face stays.
  std::vector<TevRenderFace*> lines = Render(stair, TEV_RENDER_PERSPECTIVE_LINES);
  EXPECT_EQ(lines.size(), 24u - 10);
  // While the camera moves: the four sides of the plan box from the
  // bottom level to the rise.
  stair->bottomLevel = 0.5;
  {
    TevInteractiveUpdateScope moving;
    std::vector<TevRenderFace*> box = Render(stair);
    ASSERT_EQ(box.size(), 4u);
    for (TevRenderFace* face : box) {
      EXPECT_NEAR(ZRange(face->vertices).low, 0.5, 1e-12);
      EXPECT_NEAR(ZRange(face->vertices).high, 0.5 + 1.7, 1e-12);
    }
  }
  TevRenderScene selectedOnly;
  selectedOnly.onlySelected = true;
  stair->Render3D(selectedOnly);
  EXPECT_TRUE(selectedOnly.Objects().empty());
  drawing_.Layers().SetOn(stair->layer, false);
  EXPECT_TRUE(Render(stair).empty());
  TEV_FACE_MODEL noStairs;
  noStairs.switches.stairs = false;
  stair->BuildMesh(noStairs);
  EXPECT_TRUE(noStairs.Objects().empty());
  stair->stepLines.clear();
  EXPECT_TRUE(Mesh(stair).empty());
}

}  // namespace stair_3d_test
