// The box trees of the ray caster: the line-box test at its edges (lines
// along an axis on a box's face, boxes behind the origin or past the
// limit, unbounded boxes), a search handing out every item whose box the
// line meets, and random scenes whose pictures through the trees are the
// same, pixel for pixel and colour for colour, as a walk over every group
// in order: boxes, stacked faces at the same distance, glass and
// see-through textures, holes, large groups, several story objects,
// lamps with shadows.
#include "output/ray_box_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "output/ray_cast_rows.h"
#include "output/ray_caster.h"
#include "output/texture.h"
#include "tests/output/ray_test_scene.h"

namespace ray_box_tree_test {

constexpr double kTreeInf = std::numeric_limits<double>::infinity();

TevRayBox TreeBox(double x0, double y0, double z0, double x1, double y1, double z1) {
  TevRayBox b;
  b.lo[0] = x0, b.lo[1] = y0, b.lo[2] = z0;
  b.hi[0] = x1, b.hi[1] = y1, b.hi[2] = z1;
  return b;
}

// A 4 x 4 picture, index 3 (a hole when seen through) on the texels of
// one colour of a checkerboard, index 20 (colour (20, 40, 60)) on the
// others.
std::unique_ptr<TevTexture> TreeCheckerPicture(bool transparentKind) {
  std::vector<uint8_t> indexes;
  for (int k = 0; k < 16; ++k) indexes.push_back(((k % 4) + (k / 4)) % 2 ? 3 : 20);
  return ray_test_scene::IndexPicture(indexes, transparentKind);
}

class TreePictures final : public TevRayPictureSource {
 public:
  const TevTexture* LoadBitmapTexture(const std::string& name) override {
    return name == "D1.DIO" ? picture : nullptr;
  }
  const TevTexture* picture = nullptr;
};

// A random scene before an eye at the origin looking along +y.
class TreeRandomScene {
 public:
  explicit TreeRandomScene(unsigned seed) : random_(seed) {
    door_ = TreeCheckerPicture(false);
    leaves_ = TreeCheckerPicture(true);
    pictures.picture = door_.get();
    const int objects = Int(1, 3);
    for (int o = 0; o < objects; ++o) {
      scene.NewObject();
      const int things = Int(3, 14);
      for (int i = 0; i < things; ++i) AddThing();
    }
    const int lamps = Int(1, 3);
    for (int k = 0; k < lamps; ++k) {
      TevRenderLight lamp;
      // A lamp straight above the view's middle line now and then: its
      // shadow rays there have no x at all.
      lamp.position = {Int(0, 2) == 0 ? 0.0 : Real(-8, 8), Real(0, 20), Real(2, 12)};
      lamp.kind = Int(0, 3) == 0 ? 2 : 0;
      lamp.direction = {0, 0, -1};
      lamp.coneCosine = 0.3;
      lamp.exponent = 1;
      lamp.intensity = Real(3, 20);
      lamp.range = 1e4;
      lamp.red = 0.9, lamp.green = 0.8, lamp.blue = 0.7;
      TevRenderAddLight(scene, lamp);
    }
    shading.shadows = true;
    shading.approximateShadows = Int(0, 1) == 1;
    shading.ambient = 0.3;
    shading.groundOffset = -Real(1, 4);
    // The middle column and row look straight along the axes.
    camera.Setup(40, 30, {0, 0, 0}, 0, Int(0, 1) ? 0 : Real(-20, 20), Int(0, 1) ? 0 : Real(-30, 30));
    ray.Prepare(scene, {0, 0, 0}, camera.central, shading.approximateShadows);
  }

  TevRenderScene scene;
  TevRayScene ray;
  TevRayShading shading;
  TevRenderCamera camera;
  TreePictures pictures;

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  // Often a whole or half metre, so faces line up and tie.
  double Real(double lo, double hi) {
    double x = std::uniform_real_distribution<double>(lo, hi)(random_);
    return Int(0, 2) == 0 ? x : std::round(2 * x) / 2;
  }
  GeoPoint3 Point() { return {Real(-8, 8), Real(2, 25), Real(-3, 6)}; }
  uint8_t Colour() { return static_cast<uint8_t>(Int(0, 255)); }

  void AddThing() {
    switch (Int(0, 6)) {
      case 0: {  // a box, closed or not
        GeoPoint3 a = Point();
        GeoPoint3 b{a.x + Real(0.2, 3), a.y + Real(0.2, 3), a.z + Real(0.2, 3)};
        ray_test_scene::AddBox(scene, a, b, Int(0, 2) != 0);
        break;
      }
      case 1: {  // the same wall two or three times, in one group or several
        GeoPoint3 a = Point();
        const double w = Real(0.5, 6), h = Real(0.5, 4);
        const int copies = Int(2, 3);
        const bool oneGroup = Int(0, 1) == 0;
        for (int k = 0; k < copies; ++k) {
          if (k == 0 || !oneGroup) TevRenderNewGroup(scene)->closed = false;
          ray_test_scene::AddWallAcross(scene, a.y, a.x, a.x + w, a.z, a.z + h, Colour(), Colour(), Colour());
        }
        break;
      }
      case 2: {  // a door of glass and colour before a wall
        TevRenderGroup* door = TevRenderNewGroup(scene);
        door->closed = false;
        door->transparent = true;
        GeoPoint3 a = Point();
        door->EditPicture().name = Int(0, 3) == 0 ? "NONE" : "D1.DIO";
        door->EditPicture().origin = a;
        door->EditPicture().u = {0.5, 0, 0};
        door->EditPicture().v = {0, 0, 0.5};
        ray_test_scene::AddWallAcross(scene, a.y, a.x, a.x + 2, a.z, a.z + 2, 250, 250, 250);
        TevRenderNewGroup(scene)->closed = false;
        ray_test_scene::AddWallAcross(scene, a.y + Real(0, 2), a.x - 1, a.x + 3, a.z - 1, a.z + 3, 90, 100, 110);
        break;
      }
      case 3: {  // leaves: a see-through texture
        TevRenderGroup* group = TevRenderNewGroup(scene);
        group->closed = false;
        GeoPoint3 a = Point();
        auto face = TevRenderNewFace(0);
        face->vertices = {a, {a.x + 2, a.y, a.z}, {a.x + 2, a.y + Real(-1, 1), a.z + 2}, {a.x, a.y, a.z + 2}};
        face->texture = leaves_.get();
        TevRenderAddFace(scene, std::move(face), "", false);
        group->transparent = group->pictureLoaded = true;
        break;
      }
      case 4: {  // a wall with holes, rectangles or not
        TevRenderNewGroup(scene)->closed = false;
        GeoPoint3 a = Point();
        auto face = TevRenderNewFace(0);
        face->vertices = {a, {a.x + 6, a.y, a.z}, {a.x + 6, a.y, a.z + 4}, {a.x, a.y, a.z + 4}};
        face->red = Colour(), face->green = Colour();
        face->simple = true;
        for (int h = 0; h < 2; ++h) {
          auto ring = TevRenderNewHole(0);
          const double x0 = a.x + 0.5 + 2.5 * h;
          if (h == 0) {
            ring->vertices = {
                {x0, a.y, a.z + 1}, {x0 + 1.5, a.y, a.z + 1}, {x0 + 1.5, a.y, a.z + 3}, {x0, a.y, a.z + 3}};
            ring->rectangle = true;
          } else {
            ring->vertices = {{x0, a.y, a.z + 1}, {x0 + 2, a.y, a.z + 1}, {x0 + 1, a.y, a.z + 3}};
          }
          TevRenderAddHole(std::move(ring), *face);
        }
        TevRenderAddFace(scene, std::move(face), "", false);
        break;
      }
      case 5: {  // a large open group of tilted faces, some not simple
        TevRenderNewGroup(scene)->closed = false;
        const int faces = Int(9, 30);
        GeoPoint3 centre = Point();
        for (int k = 0; k < faces; ++k) {
          auto face = TevRenderNewFace(0);
          GeoPoint3 a{centre.x + Real(-3, 3), centre.y + Real(-3, 3), centre.z + Real(-2, 2)};
          GeoPoint3 u{Real(-1, 1), Real(-1, 1), Real(-1, 1)}, v{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
          face->vertices = {a, {a.x + u.x, a.y + u.y, a.z + u.z}, {a.x + u.x + v.x, a.y + u.y + v.y, a.z + u.z + v.z}};
          if (Int(0, 1)) face->vertices.push_back({a.x + 0.3 * v.x, a.y + 0.3 * v.y, a.z + 0.3 * v.z});
          face->red = Colour(), face->blue = Colour();
          face->simple = false;
          TevRenderAddFace(scene, std::move(face), "", false);
        }
        break;
      }
      default: {  // a large closed body: a row of boxes as one group
        TevRenderGroup* group = TevRenderNewGroup(scene);
        GeoPoint3 a = Point();
        for (int k = 0; k < 3; ++k) {
          const double x0 = a.x + 1.5 * k, x1 = x0 + 1, y0 = a.y, y1 = a.y + 1, z0 = a.z, z1 = a.z + 2;
          using ray_test_scene::AddQuad;
          AddQuad(scene, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, 10, 10, 10);
          AddQuad(scene, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, 20, 20, 20);
          AddQuad(scene, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, 30, 30, 30);
          AddQuad(scene, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, 40, 40, 40);
          AddQuad(scene, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, 60, 60, 60);
        }
        group->closed = true;
        break;
      }
    }
  }

  std::mt19937 random_;
  std::unique_ptr<TevTexture> door_, leaves_;
};

}  // namespace ray_box_tree_test

using namespace ray_box_tree_test;

TEST(RayBoxTreeTest, TheLineMeetsABoxByItsStretchFromZeroToTheLimit) {
  struct Case {
    const char* what;
    GeoPoint3 origin;
    GeoVector3 d;
    TevRayBox box;
    double limit;
    bool meets;
    double enter;  // when it meets
  } cases[] = {
      {"straight through", {0, 0, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 10, true, 2},
      {"from inside: enters at 0", {0, 2.5, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 10, true, 0},
      {"behind the origin", {0, 5, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 10, false, 0},
      {"past the limit", {0, 0, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 1.5, false, 0},
      {"reaching it at the limit", {0, 0, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 2, true, 2},
      {"no x, along the face x = 1", {1, 0, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 10, true, 2},
      {"no x, beside the box", {1.001, 0, 0}, {0, 1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 10, false, 0},
      {"along the face z = 1, down y", {0, 9, 1}, {0, -1, 0}, TreeBox(-1, 2, -1, 1, 3, 1), 10, true, 6},
      {"unbounded", {5, 5, 5}, {0, 0, -1}, TreeBox(-kTreeInf, -kTreeInf, -kTreeInf, kTreeInf, kTreeInf, kTreeInf), 1,
       true, 0},
      {"in an unbounded slab", {0, 0, 0}, {1, 0, 0}, TreeBox(-kTreeInf, -1, -1, kTreeInf, 1, 1), 1e200, true, 0},
      {"beside an unbounded slab", {0, 0, 5}, {1, 0, 0}, TreeBox(-kTreeInf, -1, -1, kTreeInf, 1, 1), 1e200, false, 0},
      {"slanting in at an edge", {0, 0, 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}, TreeBox(1, 1, -1, 2, 2, 1), 10, true,
       std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    double enter = -1;
    EXPECT_EQ(TevRayBoxTree::Meets(c.box, TevRayLine(c.origin, c.d), c.limit, &enter), c.meets) << c.what;
    if (c.meets) {
      EXPECT_NEAR(enter, c.enter, 1e-12) << c.what;
    }
  }
}

TEST(RayBoxTreeTest, ASearchHandsOutEveryItemWhoseBoxTheLineMeets) {
  std::mt19937 random(7);
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  for (int round = 0; round < 20; ++round) {
    // Small and large boxes, some sharing one box, one unbounded.
    std::vector<TevRayBox> boxes;
    const int count = 1 + round * 37;
    for (int i = 0; i < count; ++i) {
      if (i % 5 == 4) {
        boxes.push_back(boxes.back());
        continue;
      }
      double x = real(-50, 50), y = real(-50, 50), z = real(-5, 5), s = real(0.1, i % 7 == 0 ? 40 : 2);
      boxes.push_back(TreeBox(x, y, z, x + s, y + s * real(0.1, 1), z + real(0.1, 3)));
    }
    if (round % 3 == 0) boxes[0] = TreeBox(-kTreeInf, -kTreeInf, -1, kTreeInf, kTreeInf, 1);
    TevRayBoxTree tree;
    tree.Build(boxes);
    for (int k = 0; k < 200; ++k) {
      GeoVector3 d{real(-1, 1), real(-1, 1), real(-0.3, 0.3)};
      if (k % 4 == 0) d.x = 0;
      if (k % 8 == 0) d.z = 0;
      const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      d = {d.x / length, d.y / length, d.z / length};
      const GeoPoint3 origin{real(-60, 60), real(-60, 60), real(-6, 6)};
      const TevRayLine line(origin, d);
      const double limit = k % 2 ? 1e200 : real(1, 80);
      std::set<uint32_t> seen;
      tree.Search(line, [&] { return limit; }, [&](uint32_t item) {
        EXPECT_TRUE(seen.insert(item).second) << "item " << item << " handed out twice";
        return false;
      });
      for (uint32_t i = 0; i < boxes.size(); ++i) {
        double enter = 0;
        if (TevRayBoxTree::Meets(boxes[i], line, limit, &enter)) {
          ASSERT_EQ(seen.count(i), 1u) << "round " << round << ", line " << k << ": item " << i << " missed";
        }
      }
    }
  }
}

// The eye rays of every pixel and of random directions all round (behind
// the eye too) see the same colours, to the last bit, and the same face
// through the trees as by the walk; the pictures are the same pixels on
// one and on four threads.
TEST(RayBoxTreeTest, RandomScenesLookTheSameThroughTheTreesAsByTheWalk) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    TreeRandomScene s(seed);
    TevRayCaster tree(s.ray, s.shading, s.camera, &s.pictures, TevRaySearch::kTree);
    TevRayCaster walk(s.ray, s.shading, s.camera, &s.pictures, TevRaySearch::kWalk);
    TevRayThread treeThread = tree.NewThread(), walkThread = walk.NewThread();
    std::vector<GeoVector3> rays;
    for (int y = 0; y < s.camera.height; ++y)
      for (int x = 0; x < s.camera.width; ++x) rays.push_back(s.camera.PrimaryRay(x, y));
    std::mt19937 random(seed);
    std::normal_distribution<double> normal;
    for (int k = 0; k < 300; ++k) {
      GeoVector3 d{normal(random), normal(random), normal(random)};
      const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      rays.push_back({d.x / length, d.y / length, d.z / length});
    }
    int hits = 0;
    for (size_t i = 0; i < rays.size(); ++i) {
      const TevRayHit a = tree.Nearest(rays[i]), b = walk.Nearest(rays[i]);
      ASSERT_EQ(a.face, b.face) << "seed " << seed << ", ray " << i;
      ASSERT_EQ(a.distance, b.distance) << "seed " << seed << ", ray " << i;
      ASSERT_EQ(a.passed && a.passAt < a.distance, b.passed && b.passAt < b.distance)
          << "seed " << seed << ", ray " << i;
      hits += a.face != nullptr;
      double ca[3], cb[3];
      tree.TraceRay(rays[i], treeThread, ca);
      walk.TraceRay(rays[i], walkThread, cb);
      ASSERT_EQ(std::memcmp(ca, cb, sizeof ca), 0)
          << "seed " << seed << ", ray " << i << ": " << ca[0] << " " << ca[1] << " " << ca[2] << " against " << cb[0]
          << " " << cb[1] << " " << cb[2];
    }
    EXPECT_GT(hits, 0) << "seed " << seed;

    TevImage byTree(s.camera.width, s.camera.height), byWalk(s.camera.width, s.camera.height);
    TevRayCastHooks four, one;
    four.threads = 4, one.threads = 1;
    TevRayCastRows(tree, s.camera, true, &byTree, four);
    TevRayCastRows(walk, s.camera, true, &byWalk, one);
    ASSERT_EQ(byTree.pixels, byWalk.pixels) << "seed " << seed;
  }
}

// Shadow rays along the axes and slanting, from each lamp to points all
// over the scene: blocked through the trees exactly when by the walk, the
// same blocker kept for the next point (which tests it first, without
// its boxes, so a different one could change the next answer).
TEST(RayBoxTreeTest, RandomScenesShadowTheSamePointsAndKeepTheSameBlockerThroughTheTreesAsByTheWalk) {
  for (unsigned seed = 100; seed < 130; ++seed) {
    TreeRandomScene s(seed);
    TevRayCaster tree(s.ray, s.shading, s.camera, &s.pictures, TevRaySearch::kTree);
    TevRayCaster walk(s.ray, s.shading, s.camera, &s.pictures, TevRaySearch::kWalk);
    TevRayThread treeThread = tree.NewThread(), walkThread = walk.NewThread();
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(-10, 10), ahead(0, 28), up(-4, 8);
    int shadowed = 0;
    for (int k = 0; k < 2000; ++k) {
      const size_t lamp = static_cast<size_t>(k) % s.ray.lights.size();
      const GeoPoint3& l = s.ray.lights[lamp].position;
      GeoPoint3 p{across(random), ahead(random), up(random)};
      if (k % 5 == 0) p.x = l.x;  // straight below or above the lamp
      if (k % 7 == 0) p.y = l.y;
      GeoVector3 d{p.x - l.x, p.y - l.y, p.z - l.z};
      const double distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      if (distance == 0) continue;
      d = {d.x / distance, d.y / distance, d.z / distance};
      const int32_t self = k % 3 == 0 ? 1 + k % 40 : 0;
      const bool a = tree.InShadow(lamp, self, distance, d, treeThread);
      ASSERT_EQ(a, walk.InShadow(lamp, self, distance, d, walkThread)) << "seed " << seed << ", point " << k;
      // The next point tests the blocker kept without its boxes: it must
      // be the walk's.
      ASSERT_EQ(treeThread.occluders[lamp].face, walkThread.occluders[lamp].face)
          << "seed " << seed << ", point " << k;
      shadowed += a;
    }
    EXPECT_GT(shadowed, 0) << "seed " << seed;
  }
}
