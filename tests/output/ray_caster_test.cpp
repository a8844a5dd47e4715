// The ray caster: the eye rays of the camera, what a ray meets (edge-on
// faces, ties, story boxes, faces seen through), the shading numbers
// (fall-off, cones, the final step, the sky, fog and ground), shadows with
// the occluder kept per thread, and texel indexes far from the origin.
#include "output/ray_caster.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "output/texture.h"
#include "tests/output/ray_test_scene.h"

namespace ray_caster_test {

using ray_test_scene::AddQuad;
using ray_test_scene::AddWallAcross;

// A picture of one colour index everywhere, the palette giving index i
// the colour (i, 2i, 3i), with index 3 a hole when transparent.
std::unique_ptr<TevTexture> OneIndexPicture(int index, bool transparentKind) {
  return ray_test_scene::IndexPicture(std::vector<uint8_t>(16, static_cast<uint8_t>(index)), transparentKind);
}

class RayPictures final : public TevRayPictureSource {
 public:
  const TevTexture* LoadBitmapTexture(const std::string& name) override {
    ++loads;
    return name == "D1.DIO" ? picture : nullptr;
  }
  const TevTexture* picture = nullptr;
  int loads = 0;
};

// A scene, its preparation and a caster, seen from the origin looking
// along +y, with no lights, ambient 0.15 and the ground far below.
class RayRig {
 public:
  RayRig() {
    scene.NewObject();
    shading.ambient = 0.15;
    shading.groundOffset = -100;
    camera.Setup(8, 6, {0, 0, 0}, 0, 0, 0);
  }
  void Prepare() { ray.Prepare(scene, {0, 0, 0}, camera.central, shading.approximateShadows); }
  std::array<int, 3> Trace(const GeoVector3& d) {
    TevRayCaster caster(ray, shading, camera, &pictures);
    TevRayThread thread = caster.NewThread();
    double c[3];
    caster.TraceRay(d, thread, c);
    return {static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2])};
  }

  TevRenderScene scene;
  TevRayScene ray;
  TevRayShading shading;
  TevRenderCamera camera;
  RayPictures pictures;
};

using RayRgb = std::array<int, 3>;
const RayRgb kSkyLevel{0, 160, 230};  // a level ray with no fog and no sky picture

}  // namespace ray_caster_test

using namespace ray_caster_test;

TEST(RayCasterTest, TheCameraLooksAlongYAndItsPixelSizeFollowsTheSides) {
  TevRenderCamera camera;
  camera.Setup(640, 480, {0, 0, 0}, 0, 0, 0);
  EXPECT_NEAR(camera.central.x, 0, 1e-15);
  EXPECT_NEAR(camera.central.y, 1, 1e-15);
  EXPECT_NEAR(camera.central.z, 0, 1e-15);
  struct Case {
    int width, height;
    double size;
  } cases[] = {
      {640, 480, 0.000625}, {800, 480, 0.000625}, {640, 600, 0.000625}, {400, 300, 0.001},
      {0, 300, 0.04},  // a side of zero is 10, as a negative one: 0.4 / 10 is larger
      {-5, -5, 0.04},
  };
  for (const Case& c : cases) {
    camera.Setup(c.width, c.height, {0, 0, 0}, 0, 0, 0);
    EXPECT_DOUBLE_EQ(camera.pixelSize, c.size) << c.width << " x " << c.height;
    EXPECT_GT(camera.width, 0);
    EXPECT_GT(camera.height, 0);
  }
}

TEST(RayCasterTest, AFaceSeenEdgeOnIsNeverHit) {
  // A long strip 0.5 m beside the ray D, turned off D's line by eta: the
  // ray meets its plane 0.5 / |eta| away, at D . n = eta, a miss below
  // 1e-5 however far the strip reaches.
  const GeoVector3 d{0.6, 0.8, 0}, u{0.8, -0.6, 0};
  struct Case {
    double eta;
    RayRgb seen;
  } cases[] = {{-5e-6, kSkyLevel}, {-2e-5, {30, 0, 0}}};
  for (const Case& c : cases) {
    RayRig rig;
    TevRenderNewGroup(rig.scene)->closed = false;
    GeoVector3 along{d.x + c.eta * u.x, d.y + c.eta * u.y, 0};
    GeoPoint3 near{0.5 * u.x, 0.5 * u.y, 0};
    GeoPoint3 far{near.x + 2e5 * along.x, near.y + 2e5 * along.y, 0};
    AddQuad(rig.scene, {near.x, near.y, -1}, {far.x, far.y, -1}, {far.x, far.y, 1}, {near.x, near.y, 1}, 200, 0, 0);
    rig.Prepare();
    EXPECT_EQ(rig.Trace(d), c.seen) << c.eta;
  }
}

TEST(RayCasterTest, OfTwoFacesAtTheSameDistanceTheFirstFoundStays) {
  for (bool redFirst : {true, false}) {
    RayRig rig;
    for (int k = 0; k < 2; ++k) {
      TevRenderNewGroup(rig.scene)->closed = false;  // open: no coincident-face removal
      bool red = (k == 0) == redFirst;
      AddWallAcross(rig.scene, 5, -1, 1, -1, 1, red ? 200 : 0, red ? 0 : 200, 0);
    }
    rig.Prepare();
    RayRgb expected = redFirst ? RayRgb{30, 0, 0} : RayRgb{0, 30, 0};
    EXPECT_EQ(rig.Trace({0, 1, 0}), expected);
  }
  // A nearer face behind in the order still wins.
  RayRig rig;
  TevRenderNewGroup(rig.scene)->closed = false;
  AddWallAcross(rig.scene, 5, -1, 1, -1, 1, 200, 0, 0);
  TevRenderNewGroup(rig.scene)->closed = false;
  AddWallAcross(rig.scene, 4, -1, 1, -1, 1, 0, 200, 0);
  rig.Prepare();
  EXPECT_EQ(rig.Trace({0, 1, 0}), (RayRgb{0, 30, 0}));
}

TEST(RayCasterTest, OneStoryObjectOrTwoSeeTheSameFaces) {
  // Two walls side by side and one above: as one object, and split over
  // two objects whose boxes are then tested too.
  auto build = [](RayRig& rig, bool split) {
    TevRenderNewGroup(rig.scene);
    AddWallAcross(rig.scene, 5, -2, 0, -1, 1, 100, 0, 0);
    if (split) rig.scene.NewObject();
    TevRenderNewGroup(rig.scene);
    AddWallAcross(rig.scene, 6, 0, 2, -1, 1, 0, 100, 0);
    TevRenderNewGroup(rig.scene);
    AddWallAcross(rig.scene, 7, -2, 2, 1, 3, 0, 0, 100);
    rig.Prepare();
  };
  RayRig one, two;
  build(one, false);
  build(two, true);
  ASSERT_EQ(one.ray.objects.size(), 1u);
  ASSERT_EQ(two.ray.objects.size(), 2u);
  const GeoVector3 rays[] = {{-0.1, 1, 0.01}, {0.1, 1, 0.01}, {0.05, 1, 0.3}, {0.5, 1, 0}, {-0.1, 1, -0.5}};
  const RayRgb expected[] = {{15, 0, 0}, {0, 15, 0}, {0, 0, 15}, kSkyLevel, {0, 135 * 15 / 100, 16 * 15 / 100}};
  for (size_t i = 0; i < std::size(rays); ++i) {
    GeoVector3 d = rays[i];
    double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = {d.x / length, d.y / length, d.z / length};
    if (i == 4) {
      // Below the walls, down to the ground 1 m below the eye.
      one.shading.groundOffset = two.shading.groundOffset = -1;
    }
    EXPECT_EQ(one.Trace(d), expected[i]) << i;
    EXPECT_EQ(two.Trace(d), expected[i]) << i;
  }
}

TEST(RayCasterTest, DoorAndWindowPicturesAreSeenThroughAtIndexThreeAndTintWhatIsBehind) {
  struct Case {
    const char* what;
    int index;  // of the whole picture; -1 no picture at all
    bool transparentKind;
    RayRgb seen;
  } cases[] = {
      {"glass: the wall behind, 25 bluer", 3, false, {15, 15, 15 + 25}},
      {"no picture: the wall behind, untinted", -1, false, {15, 15, 15}},
      {"a colour of the picture", 20, false, {3, 6, 9}},
      {"index 0 is dark blue", 0, false, {0, 0, 19}},
  };
  for (const Case& c : cases) {
    RayRig rig;
    std::unique_ptr<TevTexture> picture = c.index >= 0 ? OneIndexPicture(c.index, c.transparentKind) : nullptr;
    rig.pictures.picture = picture.get();
    TevRenderGroup* door = TevRenderNewGroup(rig.scene);
    door->closed = false;
    door->transparent = true;
    door->EditPicture().name = "D1.DIO";
    door->EditPicture().origin = {-1, 3, -1};
    door->EditPicture().u = {0.5, 0, 0};
    door->EditPicture().v = {0, 0, 0.5};
    AddWallAcross(rig.scene, 3, -1, 1, -1, 1, 250, 250, 250);
    TevRenderNewGroup(rig.scene);
    AddWallAcross(rig.scene, 6, -2, 2, -2, 2, 100, 100, 100);
    rig.Prepare();
    EXPECT_EQ(rig.Trace({0, 1, 0}), c.seen) << c.what;
    EXPECT_EQ(rig.Trace({0, 1, 0}), c.seen) << c.what << ", again";
    EXPECT_EQ(rig.pictures.loads, 1) << c.what << ": the picture is loaded once, on first use";
  }
}

TEST(RayCasterTest, ATransparentKindTextureLetsRaysPassWithoutTint) {
  RayRig rig;
  std::unique_ptr<TevTexture> leaves = OneIndexPicture(3, true);
  TevRenderGroup* group = TevRenderNewGroup(rig.scene);
  group->closed = false;
  auto face = TevRenderNewFace(0);
  face->vertices = {{-1, 3, -1}, {1, 3, -1}, {1, 3, 1}, {-1, 3, 1}};
  face->texture = leaves.get();
  TevRenderAddFace(rig.scene, std::move(face), "", false);
  group->transparent = group->pictureLoaded = true;
  TevRenderNewGroup(rig.scene);
  AddWallAcross(rig.scene, 6, -2, 2, -2, 2, 100, 100, 100);
  rig.Prepare();
  EXPECT_EQ(rig.Trace({0, 1, 0}), (RayRgb{15, 15, 15}));
  EXPECT_EQ(rig.pictures.loads, 0);
}

TEST(RayCasterTest, TheLightsFallOffWithinTheirConesAndTheFinalStepKeepsTheHue) {
  TevRayScene ray;
  TevRayShading shading;
  shading.ambient = 0;
  TevRenderCamera camera;
  const double base[3] = {100, 100, 100};
  auto lit = [&](const TevRenderLight& light) {
    ray.lights = {light};
    TevRayCaster caster(ray, shading, camera, nullptr);
    TevRayThread thread = caster.NewThread();
    double c[3] = {0, 0, 0};
    caster.SumLights(1, {0, 0, 0}, {0, 0, 1}, base, thread, c);
    return c[0];
  };
  TevRenderLight lamp;
  lamp.kind = 0;
  lamp.position = {0, 0, 20};
  lamp.intensity = 10;
  lamp.range = 100;
  lamp.red = lamp.green = lamp.blue = 1;
  EXPECT_NEAR(lit(lamp), 100 * 0.15, 1e-12) << "0.6 (10 / 20)^2";
  lamp.intensity = 1e10;
  EXPECT_NEAR(lit(lamp), 120, 1e-12) << "capped at 1.2";
  lamp.range = 19;
  EXPECT_EQ(lit(lamp), 0) << "out of range";
  lamp.range = 100;
  lamp.position = {0, 0, -20};
  EXPECT_EQ(lit(lamp), 0) << "behind the face";

  TevRenderLight spot = lamp;
  spot.position = {0, 0, 20};
  spot.kind = 2;
  spot.exponent = 1;
  spot.coneCosine = 0.9;
  spot.direction = {std::sqrt(1 - 0.81), 0, -0.9};  // 0.9 off the line to the point
  EXPECT_EQ(lit(spot), 0) << "on the cone's edge: nothing";
  spot.coneCosine = 0.8;
  EXPECT_NEAR(lit(spot), 120 * 0.9, 1e-9);
  spot.kind = 1;
  spot.coneCosine = 0.95;
  EXPECT_NEAR(lit(spot), 120 * 0.9, 1e-9) << "a directed light has no cone";
  spot.kind = 5;
  EXPECT_EQ(lit(spot), 0) << "an unknown kind lights nothing";

  struct Case {
    double in[3], brightness, out[3];
  } cases[] = {
      {{300, 200, 100}, 0, {255, 155, 55}},
      {{0, 0, 0}, 1, {40, 40, 40}},
      {{-5, 10, 300}, 0, {0, 0, 255}},
      {{90, 60, 30}, 0, {90, 60, 30}},
  };
  for (const Case& c : cases) {
    double v[3] = {c.in[0], c.in[1], c.in[2]};
    TevRayFinalAdjust(c.brightness, v);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(v[i], c.out[i]);
  }
}

TEST(RayCasterTest, TheSkyTheFogAndTheGround) {
  TevRayScene ray;
  TevRayShading shading;
  shading.groundOffset = -10;  // the eye 10 m above the ground
  TevRenderCamera camera;
  auto background = [&](const GeoVector3& d) {
    TevRayCaster caster(ray, shading, camera, nullptr);
    TevRayThread thread = caster.NewThread();
    double c[3] = {0, 0, 0};
    caster.Background(d, thread, c);
    return std::array<double, 3>{c[0], c[1], c[2]};
  };
  using D3 = std::array<double, 3>;
  EXPECT_EQ(background({0, 0, 1}), (D3{0, 110, 150})) << "straight up";
  EXPECT_EQ(background({0, 1, 0}), (D3{0, 160, 230})) << "the horizon";
  // The ground in its colour, lit by the ambient part only (no lights).
  D3 ground = background({0, 0, -1});
  EXPECT_DOUBLE_EQ(ground[1], 135 * 0.3);
  EXPECT_DOUBLE_EQ(ground[2], 16 * 0.3);
  shading.night = true;
  EXPECT_EQ(background({0, 1, 0}), (D3{0, 40, 57.5})) << "a quarter at night";
  shading.night = false;
  shading.fog = true;
  shading.fogMin = 5, shading.fogMax = 20;
  shading.fogColour[0] = 70, shading.fogColour[1] = 80, shading.fogColour[2] = 90;
  for (GeoVector3 d : {GeoVector3{0, 0, 1}, GeoVector3{0, 1, 0}, GeoVector3{0.6, 0.8, 0}})
    EXPECT_EQ(background(d), (D3{70, 80, 90}));
  // The ground at 10 m: inside the fog's range by a third.
  D3 foggy = background({0, 0, -1});
  EXPECT_NEAR(foggy[0], 70 / 3.0, 1e-9);
  EXPECT_NEAR(foggy[1], 135 * 0.3 * 2 / 3 + 80 / 3.0, 1e-9);
}

TEST(RayCasterTest, ASkyPictureWrapsAroundTheHorizon) {
  // Four columns, one colour each (index 10, 20, 30, 40), two rows alike.
  TevTexture sky = *OneIndexPicture(0, false);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) sky.pixels[row * 4 + column] = static_cast<uint8_t>(10 * (column + 1));
  TevRayScene ray;
  TevRayShading shading;
  shading.groundOffset = -10;
  shading.skyPicture = &sky;
  TevRenderCamera camera;
  TevRayCaster caster(ray, shading, camera, nullptr);
  TevRayThread thread = caster.NewThread();
  struct Case {
    GeoVector3 d;
    double red;
  } cases[] = {
      // -D points west (180 degrees): column 2.
      {{1, 0, 0}, 30},
      // -D points south-east (315 degrees): column 3.
      {{-std::sqrt(0.5), std::sqrt(0.5), 0}, 40},
      // -D points east (0 degrees): column 0, read as column 1.
      {{-1, 0, 0}, 20},
  };
  for (const Case& c : cases) {
    double colour[3] = {0, 0, 0};
    caster.Background(c.d, thread, colour);
    EXPECT_DOUBLE_EQ(colour[0], c.red);
  }
}

TEST(RayCasterTest, AFaceBetweenTheLightAndThePointCastsAShadow) {
  RayRig rig;
  TevRenderLight lamp;
  lamp.position = {0, 0, 10};
  TevRenderAddLight(rig.scene, lamp);
  TevRenderNewGroup(rig.scene)->closed = false;
  TevRenderFace* roof = AddQuad(rig.scene, {-1, -1, 5}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 5}, 1, 1, 1);
  TevRenderNewGroup(rig.scene)->closed = false;
  AddQuad(rig.scene, {-1, -1, 15}, {1, -1, 15}, {1, 1, 15}, {-1, 1, 15}, 1, 1, 1);  // beyond the light
  rig.Prepare();
  TevRayCaster caster(rig.ray, rig.shading, rig.camera, nullptr);
  TevRayThread thread = caster.NewThread();
  const GeoVector3 down{0, 0, -1};
  EXPECT_TRUE(caster.InShadow(0, 99, 10, down, thread)) << "the roof lies between";
  ASSERT_NE(thread.occluders[0].face, nullptr);
  EXPECT_EQ(thread.occluders[0].face->face, roof) << "and is kept for the next point";
  EXPECT_TRUE(caster.InShadow(0, 99, 10, down, thread));
  EXPECT_FALSE(caster.InShadow(0, roof->number, 10, down, thread)) << "a face never shadows itself";
  EXPECT_FALSE(caster.InShadow(0, 99, 4, down, thread)) << "a point above the roof";
  const GeoVector3 aside{std::sqrt(0.5), 0, -std::sqrt(0.5)};
  EXPECT_FALSE(caster.InShadow(0, 99, 14, aside, thread)) << "a line past the roof's side";
}

TEST(RayCasterTest, TexelIndexesRepeatMirroredAndStayInRangeFarOff) {
  struct Case {
    double at;
    int n, index;
  } cases[] = {
      {5.7, 4, 1},   {-5.7, 4, 1},  {3.99, 4, 3},  {-0.5, 4, 0},
      {1e300, 64, 0}, {-3e12 - 5, 64, static_cast<int>(std::fmod(3e12 + 5, 64))},
      {std::numeric_limits<double>::infinity(), 8, 0}, {std::nan(""), 8, 0},
  };
  for (const Case& c : cases) {
    int index = TevRayTexelIndex(c.at, c.n);
    EXPECT_EQ(index, c.index) << c.at;
    EXPECT_GE(index, 0);
    EXPECT_LT(index, c.n);
  }
}

TEST(RayCasterTest, ATextureOfSizeZeroIsOneMetreAndNeverDividedBy) {
  for (const char* value : {"tuğla,0", "tuğla,0.00000001", "tuğla,abc", "tuğla"}) {
    TevTextureSize size = TevTextureSizeFromValue(value);
    EXPECT_DOUBLE_EQ(size.size, 1) << value;
    EXPECT_FALSE(size.transparentKind) << value;
  }
}
