// The ray caster's preparation of a scene: everything moved to the camera,
// the faces primary rays test (the candidates of closed bodies), faces
// shared by two bodies left out, faces without a plane left out, and the
// texture frame.
#include "output/ray_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/output/ray_test_scene.h"

namespace ray_scene_test {

using ray_test_scene::AddBox;
using ray_test_scene::AddQuad;

// The colours of a group's candidates (each face of AddBox has its own).
std::vector<int> CandidateColours(const TevRayScene& ray, size_t group) {
  std::vector<int> out;
  for (const TevRayFace* f : ray.objects[0]->groups[group]->candidates) out.push_back(f->face->red);
  return out;
}

}  // namespace ray_scene_test

using namespace ray_scene_test;

TEST(RaySceneTest, EverythingIsMovedToTheCameraAndBoxed) {
  TevRenderScene scene;
  scene.NewObject();
  TevRenderLight lamp;
  lamp.position = {1, 2, 3};
  TevRenderAddLight(scene, lamp);
  AddBox(scene, {-1, 4, -1}, {1, 6, 1});
  TevRayScene ray;
  ray.Prepare(scene, {10, 20, 30}, {0, 1, 0}, false);
  const TevRenderFace& first = *scene.Objects()[0]->groups[0]->faces[0];
  EXPECT_DOUBLE_EQ(first.vertices[0].x, -11);
  EXPECT_DOUBLE_EQ(first.vertices[0].y, -16);
  EXPECT_DOUBLE_EQ(first.vertices[0].z, -31);
  EXPECT_DOUBLE_EQ(ray.lights[0].position.x, -9);
  EXPECT_DOUBLE_EQ(ray.lights[0].position.z, -27);
  EXPECT_DOUBLE_EQ(ray.boxMin.x, -11);
  EXPECT_DOUBLE_EQ(ray.boxMax.y, -14);
  EXPECT_DOUBLE_EQ(ray.objects[0]->groups[0]->boxMax.z, -29);
  // The light's distance term to the plane of the y0 side (y = -16 after
  // the move): the light, at y = -18, lies 2 before it.
  const TevRayFace& side = ray.objects[0]->groups[0]->faces[0];
  EXPECT_NEAR(std::fabs(side.lightTerms[0]), 2, 1e-12);
}

TEST(RaySceneTest, TheCandidatesOfClosedAndOpenBodies) {
  // Camera at the origin looking along +y; colours of AddBox: 10 near side,
  // 20 far side, 30 and 40 left and right, 50 bottom, 60 top.
  struct Case {
    const char* what;
    GeoPoint3 lo, hi;
    bool closed;
    std::vector<int> candidates;
  } cases[] = {
      {"ahead: only the near side", {-0.5, 4.5, -0.5}, {0.5, 5.5, 0.5}, true, {10}},
      {"ahead, to the right and above: near, left and bottom", {2, 4, 1}, {3, 5, 2}, true, {10, 30, 50}},
      {"behind the camera: nothing", {-0.5, -5.5, -0.5}, {0.5, -4.5, 0.5}, true, {}},
      {"open: every face", {-0.5, 4.5, -0.5}, {0.5, 5.5, 0.5}, false, {10, 20, 30, 40, 50, 60}},
  };
  for (const Case& c : cases) {
    TevRenderScene scene;
    scene.NewObject();
    AddBox(scene, c.lo, c.hi, c.closed);
    TevRayScene ray;
    ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);
    EXPECT_EQ(CandidateColours(ray, 0), c.candidates) << c.what;
    EXPECT_EQ(ray.objects[0]->groups[0]->shadowFaces.size(), 6u) << c.what << ": shadows test every face";
  }
}

TEST(RaySceneTest, AFaceAloneInAClosedGroupStaysACandidateAndApproximateShadowsTestTheCandidates) {
  TevRenderScene scene;
  scene.NewObject();
  // One face of a closed group: both rays from it cross nothing, so the
  // parity test cannot tell its outside and it stays.
  TevRenderNewGroup(scene);
  AddQuad(scene, {-1, 5, -1}, {1, 5, -1}, {1, 5, 1}, {-1, 5, 1}, 7, 7, 7);
  AddBox(scene, {-0.5, 8, -0.5}, {0.5, 9, 0.5});
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, true);
  EXPECT_EQ(CandidateColours(ray, 0), std::vector<int>{7});
  const TevRayGroup& box = *ray.objects[0]->groups[1];
  EXPECT_EQ(std::vector<TevRayFace*>(box.shadowFaces.begin(), box.shadowFaces.end()),
            std::vector<TevRayFace*>(box.candidates.begin(), box.candidates.end()));
}

TEST(RaySceneTest, CoincidentFacesOfSmallBodiesAreLeftOut) {
  struct Case {
    const char* what;
    bool firstClosed, secondClosed;
    int extraFaces;  // added to the second group
    double shift;    // of the second group's copy along x
    bool firstGone, secondGone;
  } cases[] = {
      {"two closed bodies lose both copies", true, true, 0, 0, true, true},
      {"an open group keeps its copy", true, false, 0, 0, true, false},
      {"within 1e-4 they still coincide", true, true, 0, 5e-5, true, true},
      {"2e-4 apart they do not", true, true, 0, 2e-4, false, false},
      {"a group of 31 faces takes no part", true, true, 30, 0, false, false},
  };
  for (const Case& c : cases) {
    TevRenderScene scene;
    scene.NewObject();
    TevRenderGroup* a = TevRenderNewGroup(scene);
    a->closed = c.firstClosed;
    TevRenderFace* first = AddQuad(scene, {0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {0, 5, 1}, 1, 1, 1);
    TevRenderGroup* b = TevRenderNewGroup(scene);
    b->closed = c.secondClosed;
    double s = c.shift;
    // The same corners in another order.
    TevRenderFace* second = AddQuad(scene, {1 + s, 5, 1}, {s, 5, 1}, {s, 5, 0}, {1 + s, 5, 0}, 2, 2, 2);
    for (int i = 0; i < c.extraFaces; ++i)
      AddQuad(scene, {10.0 + i, 9, 0}, {11.0 + i, 9, 0}, {11.0 + i, 9, 1}, {10.0 + i, 9, 1}, 3, 3, 3);
    TevRayScene ray;
    ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);
    EXPECT_EQ(first->number == -1, c.firstGone) << c.what;
    EXPECT_EQ(second->number == -1, c.secondGone) << c.what;
  }
}

TEST(RaySceneTest, ThreeCopiesLoseTheFirstPairOnly) {
  // Once a face is left out it matches nothing more: the walk meets the
  // first two copies first.
  TevRenderScene scene;
  scene.NewObject();
  TevRenderFace* faces[3];
  for (TevRenderFace*& face : faces) {
    TevRenderNewGroup(scene);
    face = AddQuad(scene, {0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {0, 5, 1}, 1, 1, 1);
  }
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);
  EXPECT_EQ(faces[0]->number, -1);
  EXPECT_EQ(faces[1]->number, -1);
  EXPECT_NE(faces[2]->number, -1);
}

TEST(RaySceneTest, AFaceWithoutAPlaneIsLeftOut) {
  TevRenderScene scene;
  scene.NewObject();
  TevRenderNewGroup(scene);
  // Two distinct corners only, and three points on one line.
  TevRenderFace* two = AddQuad(scene, {0, 5, 0}, {1, 5, 0}, {1, 5, 0}, {0, 5, 0}, 1, 1, 1);
  TevRenderFace* line = AddQuad(scene, {0, 6, 0}, {1, 6, 0}, {2, 6, 0}, {3, 6, 0}, 1, 1, 1);
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);
  EXPECT_EQ(two->number, -1);
  EXPECT_EQ(line->number, -1);
}

TEST(RaySceneTest, TheTextureFrameIsTheUnitFirstEdgeAndTheNormalCrossIt) {
  TevRenderScene scene;
  scene.NewObject();
  TevRenderNewGroup(scene);
  TevTexture texture;
  texture.failed = false;
  auto face = TevRenderNewFace(0);
  face->vertices = {{0, 5, 0}, {2, 5, 0}, {2, 5, 1}, {0, 5, 1}};
  face->texture = &texture;
  face->EditFrame().u = {2, 0, 0};
  TevRenderFace* added = TevRenderAddFace(scene, std::move(face), "", false);
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);
  // Plane normal from (1,0,0) x (1,0,1)-ish: the first edge is +x, the
  // second +z, so the normal is x cross z = -y; -y cross +x = +z.
  EXPECT_DOUBLE_EQ(added->Frame().u.x, 1);
  EXPECT_NEAR(added->Frame().v.x, 0, 1e-12);
  EXPECT_NEAR(added->Frame().v.y, 0, 1e-12);
  EXPECT_NEAR(added->Frame().v.z, 1, 1e-12);
}

TEST(RaySceneTest, TheBoxTestKeepsItsOldRules) {
  const GeoPoint3 o{0, 0, 0};
  struct Case {
    const char* what;
    GeoVector3 d;
    GeoPoint3 lo, hi;
    bool met;
  } cases[] = {
      {"straight through", {0, 1, 0}, {-1, 4, -1}, {1, 6, 1}, true},
      {"behind: the sign is not tested", {0, 1, 0}, {-1, -6, -1}, {1, -4, 1}, true},
      {"beside", {0, 1, 0}, {2, 4, -1}, {3, 6, 1}, false},
      {"level ray at a flat box: along z never", {0, 1, 0}, {-1, 4, 0}, {1, 6, 0}, false},
      {"down onto a flat box: the lower z face", {0, 0, -1}, {-1, -1, -2}, {1, 1, -2}, true},
      {"grazing an edge is not strictly inside", {0, 1, 0}, {0, 4, -1}, {1, 6, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TevRayMeetsBox(o, c.d, c.lo, c.hi), c.met) << c.what;
}

namespace ray_scene_test {

// The rule itself: the same vertex count, and every vertex of a has a
// vertex of b equal to it on each coordinate within 1e-4 + 1e-4 |b|.
bool CoincideByTheRule(const std::vector<GeoPoint3>& a, const std::vector<GeoPoint3>& b) {
  if (a.size() != b.size()) return false;
  auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-4 + 1e-4 * std::fabs(y); };
  for (const GeoPoint3& p : a) {
    bool found = false;
    for (const GeoPoint3& q : b) found = found || (near(p.x, q.x) && near(p.y, q.y) && near(p.z, q.z));
    if (!found) return false;
  }
  return true;
}

}  // namespace ray_scene_test

TEST(RaySceneTest, PairsOfOneFaceBodiesAtTheToleranceCoincideByTheRule) {
  // Pairs of closed one-face bodies spread over a wide range, so that the
  // corners of many pairs fall on both sides of the boundaries between
  // the cells the faces are filed in; the second face of each pair is the
  // first with one corner's coordinate moved by just under or just over
  // the tolerance (relative to the moved coordinate), its corners listed
  // from another one.
  struct Pair {
    std::vector<GeoPoint3> first, second;
    bool inside;
    TevRenderFace* faces[2];
  };
  std::vector<Pair> pairs;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1 << 24);
  };
  const double scales[] = {3, 40, 900, 2500};
  for (int n = 0; n < 800; ++n) {
    const double scale = scales[n % 4];
    // Pairs at random places (the smallest on a grid of their own): only
    // the two faces of a pair come near each other.
    GeoPoint3 o{scale * (2 * next() - 1), scale * (2 * next() - 1), scale * (2 * next() - 1)};
    if (scale == 3) o = {o.x + 10 * (n / 4 % 20), o.y + 10 * (n / 80), o.z};
    // Edges many tolerances long: a moved corner stays nearest its own.
    const double e = 0.5 + 0.002 * scale;
    std::vector<GeoPoint3> first;
    if (n % 3 == 0) first = {o, {o.x + 1.4 * e, o.y, o.z}, {o.x + 1.4 * e, o.y, o.z + e}, {o.x, o.y, o.z + e}};
    else if (n % 3 == 1) first = {o, {o.x, o.y + 1.2 * e, o.z}, {o.x, o.y + 1.2 * e, o.z + 0.8 * e}};
    else first = {o, {o.x + e, o.y, o.z}, {o.x + e, o.y + 0.6 * e, o.z}, {o.x, o.y + 0.6 * e, o.z}};
    std::vector<GeoPoint3> second = first;
    const bool inside = (n / 4) % 2 == 0;
    const double sign = (n / 8) % 2 == 0 ? 1 : -1;
    GeoPoint3& moved = second[(n / 3) % second.size()];
    double* c = n % 5 < 2 ? &moved.x : n % 5 < 4 ? &moved.y : &moved.z;
    // Moved by just under or just over the tolerance 1e-4 + 1e-4 |a|,
    // which at a thousandth of it is also just under or over the one of
    // the moved coordinate.
    *c += (inside ? 0.999 : 1.001) * sign * (1e-4 + 1e-4 * std::fabs(*c));
    std::rotate(second.begin(), second.begin() + 1, second.end());
    pairs.push_back({first, second, inside, {nullptr, nullptr}});
  }

  TevRenderScene scene;
  scene.NewObject();
  for (Pair& pair : pairs)
    for (int k = 0; k < 2; ++k) {
      TevRenderNewGroup(scene);
      auto face = TevRenderNewFace(0);
      face->vertices = k == 0 ? pair.first : pair.second;
      pair.faces[k] = TevRenderAddFace(scene, std::move(face), "", false);
    }
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);

  int inside = 0, outside = 0;
  for (const Pair& pair : pairs) {
    const bool coincide = CoincideByTheRule(pair.first, pair.second) || CoincideByTheRule(pair.second, pair.first);
    // The fixture does what it means to: just inside coincides, just
    // outside does not.
    ASSERT_EQ(coincide, pair.inside) << pair.first[0].x << " " << pair.first[0].y << " " << pair.first[0].z;
    (coincide ? inside : outside) += 1;
    EXPECT_EQ(pair.faces[0]->number == -1, coincide) << pair.first[0].x << " " << pair.first[0].y;
    EXPECT_EQ(pair.faces[1]->number == -1, coincide) << pair.first[0].x << " " << pair.first[0].y;
  }
  EXPECT_EQ(inside, 400);
  EXPECT_EQ(outside, 400);
}

TEST(RaySceneTest, AFaceWithACornerAtInfinityCoincidesWithNothing) {
  // Its corner is filed under no cell; the pair beside it still goes.
  const double inf = std::numeric_limits<double>::infinity();
  TevRenderScene scene;
  scene.NewObject();
  TevRenderFace* faces[4];
  const GeoPoint3 corners[4][4] = {
      {{0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {-inf, 5, 1}},
      {{0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {-inf, 5, 1}},
      {{3, 5, 0}, {4, 5, 0}, {4, 5, 1}, {3, 5, 1}},
      {{4, 5, 1}, {3, 5, 1}, {3, 5, 0}, {4, 5, 0}},
  };
  for (int k = 0; k < 4; ++k) {
    TevRenderNewGroup(scene);
    auto face = TevRenderNewFace(0);
    face->vertices = {corners[k][0], corners[k][1], corners[k][2], corners[k][3]};
    faces[k] = TevRenderAddFace(scene, std::move(face), "", false);
  }
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);
  EXPECT_NE(faces[0]->number, -1);
  EXPECT_NE(faces[1]->number, -1);
  EXPECT_EQ(faces[2]->number, -1);
  EXPECT_EQ(faces[3]->number, -1);
}

TEST(RaySceneTest, EachFaceKeepsItsOwnOutlineHolesAndLightTermsAcrossGroupsAndObjects) {
  // Walls across the view at y = 5, 7 and 9, in two story objects, some
  // with rectangular holes 1 m wide at x + 0.5 and x + 2.5, between them
  // faces without; two lamps. Points in a hole are outside the face.
  struct Wall {
    int object;
    bool newGroup;
    double y, x;
    int holes;
  } walls[] = {
      {0, true, 5, 0, 2}, {0, false, 5, 10, 0}, {0, true, 7, 20, 1}, {1, true, 9, 30, 2}, {1, false, 9, 40, 1},
  };
  TevRenderScene scene;
  TevRenderLight lamps[2];
  lamps[0].position = {1, 2, 3};
  lamps[1].position = {0, 11, 0};
  for (const TevRenderLight& lamp : lamps) TevRenderAddLight(scene, lamp);
  std::vector<TevRenderFace*> faces;
  for (const Wall& w : walls) {
    if (static_cast<int>(scene.Objects().size()) <= w.object) scene.NewObject();
    if (w.newGroup) TevRenderNewGroup(scene);
    auto face = TevRenderNewFace(0);
    face->vertices = {{w.x, w.y, 0}, {w.x + 4, w.y, 0}, {w.x + 4, w.y, 3}, {w.x, w.y, 3}};
    for (int h = 0; h < w.holes; ++h) {
      auto ring = TevRenderNewHole(0);
      const double x0 = w.x + 0.5 + 2 * h;
      ring->vertices = {{x0, w.y, 1}, {x0 + 1, w.y, 1}, {x0 + 1, w.y, 2}, {x0, w.y, 2}};
      TevRenderAddHole(std::move(ring), *face);
    }
    faces.push_back(TevRenderAddFace(scene, std::move(face), "", false));
  }
  TevRayScene ray;
  ray.Prepare(scene, {0, 0, 0}, {0, 1, 0}, false);

  size_t k = 0;
  for (const auto& object : ray.objects)
    for (const TevRayGroup* group : object->groups)
      for (const TevRayFace& f : group->faces) {
        const Wall& w = walls[k];
        ASSERT_EQ(f.face, faces[k]);
        ++k;
        // Projected along y: (x, z).
        ASSERT_EQ(f.axis, 1) << "wall " << k;
        ASSERT_EQ(f.outline.size(), 4u) << "wall " << k;
        ASSERT_EQ(f.holes.size(), static_cast<size_t>(w.holes)) << "wall " << k;
        EXPECT_DOUBLE_EQ(f.box[0], w.x) << "wall " << k;
        EXPECT_DOUBLE_EQ(f.box[2], w.x + 4) << "wall " << k;
        for (int h = 0; h < w.holes; ++h) {
          EXPECT_EQ(f.holes[h].outline.size(), 4u) << "wall " << k;
          EXPECT_DOUBLE_EQ(f.holes[h].box[0], w.x + 0.5 + 2 * h) << "wall " << k << " hole " << h;
          EXPECT_DOUBLE_EQ(f.holes[h].box[3], 2) << "wall " << k << " hole " << h;
        }
        const bool inHole[3] = {w.holes >= 1, false, w.holes >= 2};
        for (int p = 0; p < 3; ++p)
          EXPECT_EQ(TevRayFaceContains(f, {w.x + 1 + p, 1.5}), !inHole[p]) << "wall " << k << " at " << p;
        // A lamp's distance to the wall's plane y = w.y.
        ASSERT_EQ(f.lightTerms.size(), 2u);
        EXPECT_NEAR(std::fabs(f.lightTerms[0]), std::fabs(w.y - 2), 1e-12) << "wall " << k;
        EXPECT_NEAR(std::fabs(f.lightTerms[1]), std::fabs(w.y - 11), 1e-12) << "wall " << k;
      }
  EXPECT_EQ(k, std::size(walls));
}
