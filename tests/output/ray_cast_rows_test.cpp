// The ray-cast picture: an 8 x 6 picture worked out by hand from the
// camera and the sky rules, the same bytes on 1, 2 and 8 threads (also
// with shadows, whose caches are per thread), the 2 x 2 average and fast
// render, and Escape during a render of a 3D window answered Yes and No.
#include "output/ray_cast_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/parallel_for.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_window.h"
#include "tests/output/ray_test_scene.h"
#include "tests/output/settings_3d_fixture.h"
#include "tests/support/scripted_key_state.h"
#include "tests/support/narrowed_affinity.h"
#include "tests/support/scripted_user_interface.h"

namespace ray_cast_rows_test {

using ray_test_scene::AddBox;
using ray_test_scene::AddWallAcross;

constexpr int kGoldenWidth = 8, kGoldenHeight = 6;

// The raw colour of pixel (x, y) of the scene below, by the rules: the
// pixel size is 0.3 / 6 (not below 0.4 / 8 by more than the tolerance),
// the eye ray ((x - 4) s, 0.4, (3 - y) s) made unit; columns 4 to 7 meet
// the grey wall (100 x ambient 0.15), the others the ground (0, 135, 16)
// x 0.15 below the horizon and the sky without fog above it.
void Expected(int x, int y, double out[3]) {
  double s = 0.3 / kGoldenHeight;
  if (!(0.3 / kGoldenHeight + 1e-7 + 1e-7 * (0.3 / kGoldenHeight) < 0.4 / kGoldenWidth)) s = 0.3 / kGoldenHeight;
  double dx = (x - kGoldenWidth / 2) * s, dy = 0.4, dz = (kGoldenHeight / 2 - y) * s;
  double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (x >= 4) {
    out[0] = out[1] = out[2] = 0.15 * 100;
    return;
  }
  out[0] = 0;
  if (dz < 0) {
    out[1] = 0.15 * 135, out[2] = 0.15 * 16;
    return;
  }
  out[1] = 160 - 50 * (dz / length);
  out[2] = 230 - 80 * (dz / length);
}

uint32_t ExpectedPixel(int x, int y, bool antiAlias) {
  double c[3];
  Expected(x, y, c);
  if (antiAlias && x > 0 && y > 0) {
    double a[3], b[3], l[3];
    Expected(x - 1, y - 1, a);
    Expected(x, y - 1, b);
    Expected(x - 1, y, l);
    for (int i = 0; i < 3; ++i) c[i] = 0.25 * (a[i] + b[i] + l[i] + c[i]);
  }
  return TevArgb(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
}

// The wall from x = -0.01 (so the column looking straight ahead meets it
// strictly inside its box) to 10, 2 m ahead, with no lights.
struct GoldenScene {
  GoldenScene() {
    scene.NewObject();
    TevRenderNewGroup(scene)->closed = false;
    AddWallAcross(scene, 2, -0.01, 10, -10, 10, 100, 100, 100);
    camera.Setup(kGoldenWidth, kGoldenHeight, {0, 0, 0}, 0, 0, 0);
    shading.ambient = 0.15;
    shading.groundOffset = -100;
    ray.Prepare(scene, {0, 0, 0}, camera.central, false);
  }
  TevImage Render(int threads, bool antiAlias) {
    TevRayCaster caster(ray, shading, camera, nullptr);
    TevImage picture(kGoldenWidth, kGoldenHeight, TevArgb(1, 2, 3));
    TevRayCastHooks hooks;
    hooks.threads = threads;
    EXPECT_FALSE(TevRayCastRows(caster, camera, antiAlias, &picture, hooks));
    return picture;
  }
  TevRenderScene scene;
  TevRayScene ray;
  TevRayShading shading;
  TevRenderCamera camera;
};

class RayCastFrame final : public TevRenderWindowFrame {
 public:
  bool Minimised() const override { return false; }
  void ClientSize(int* w, int* h) const override { *w = kGoldenWidth, *h = kGoldenHeight; }
  const TevProject* Project() const override { return nullptr; }
  bool LinkedCamera(TevCameraPose*, double*) const override { return false; }
  void PictureChanged() override {
    ++shown;
    if (onShown) onShown(shown);
  }
  void Tell(int textId) override { told = textId; }
  std::function<void(int)> onShown;
  int shown = 0, told = 0;
};

class RayCastWindowTest : public Settings3DFixture {
 protected:
  TevScriptedUserInterface ui_;
  TevScriptedKeyState keys_;
};

}  // namespace ray_cast_rows_test

using namespace ray_cast_rows_test;

TEST(RayCastRowsTest, TheGoldenPictureOnOneTwoAndEightThreads) {
  GoldenScene golden;
  for (bool antiAlias : {false, true})
    for (int threads : {1, 2, 8}) {
      TevImage picture = golden.Render(threads, antiAlias);
      for (int y = 0; y < kGoldenHeight; ++y)
        for (int x = 0; x < kGoldenWidth; ++x)
          ASSERT_EQ(picture.Pixel(x, y), ExpectedPixel(x, y, antiAlias))
              << "pixel " << x << ", " << y << " with " << threads << " threads, anti-alias " << antiAlias;
    }
}

// A render that asks for no thread count takes one per processor the
// process may use: three under a mask narrowed to three (one on a smaller
// machine), with the golden bytes.
TEST(RayCastRowsTest, EveryProcessorMeansEveryProcessorOfTheMask) {
  GoldenScene golden;
  const int wanted = TevCoreCount() > 3 ? 3 : 1;
  TevNarrowedAffinity mask(wanted);
  ASSERT_TRUE(mask.Narrowed());
  EXPECT_EQ(TevRayCastThreadCount(0), wanted);
  EXPECT_EQ(TevRayCastThreadCount(5), 5) << "a count asked for stays";
  TevImage picture = golden.Render(0, true);
  for (int y = 0; y < kGoldenHeight; ++y)
    for (int x = 0; x < kGoldenWidth; ++x) ASSERT_EQ(picture.Pixel(x, y), ExpectedPixel(x, y, true)) << x << ", " << y;
}

TEST(RayCastRowsTest, FastRenderRepeatsOddColumnsBeforeTheAverage) {
  GoldenScene golden;
  golden.shading.fastRender = true;
  TevImage picture = golden.Render(2, false);
  for (int y = 0; y < kGoldenHeight; ++y)
    for (int x = 0; x < kGoldenWidth; ++x) EXPECT_EQ(picture.Pixel(x, y), ExpectedPixel(x & ~1, y, false)) << x << ", " << y;
}

TEST(RayCastRowsTest, ShadowsComeOutTheSameBytesOnAnyNumberOfThreads) {
  TevRenderScene scene;
  scene.NewObject();
  TevRenderLight sun;
  sun.position = {-3000, 8000, 4000};  // behind the boxes: shadows towards the eye
  sun.intensity = 1e10;
  sun.range = 2e10;
  sun.red = sun.green = sun.blue = 0.9;
  TevRenderAddLight(scene, sun);
  for (int i = 0; i < 12; ++i) AddBox(scene, {-6.0 + i, 8.0 + (i % 3), -1}, {-5.4 + i, 8.6 + (i % 3), 0.5 + 0.2 * i});
  TevRenderCamera camera;
  camera.Setup(64, 48, {0, 0, 0.5}, 0, -10, 0);
  TevRayShading shading;
  shading.shadows = true;
  shading.groundOffset = -1.5;
  TevRayScene ray;
  ray.Prepare(scene, camera.position, camera.central, false);
  TevRayCaster caster(ray, shading, camera, nullptr);
  std::vector<TevImage> pictures;
  for (int threads : {1, 2, 8}) {
    pictures.emplace_back(64, 48);
    TevRayCastHooks hooks;
    hooks.threads = threads;
    TevRayCastRows(caster, camera, false, &pictures.back(), hooks);
  }
  EXPECT_EQ(pictures[0].pixels, pictures[1].pixels);
  EXPECT_EQ(pictures[0].pixels, pictures[2].pixels);
  // Some of the ground lies in shadow: the ambient part of its colour only,
  // 0.3 x (0, 135, 16).
  EXPECT_NE(std::count(pictures[0].pixels.begin(), pictures[0].pixels.end(), TevArgb(0, 40, 4)), 0);
}

TEST_F(RayCastWindowTest, EscapeAsksWhetherToStopAndYesKeepsTheRowsDone) {
  TevByteView settings = TevGS().View3D();
  settings.SetInt(TevSettings3D::ImageWidth, kGoldenWidth);
  settings.SetInt(TevSettings3D::ImageHeight, kGoldenHeight);
  settings.SetDouble(TevSettings3D::Viewpoint + 16, 100);  // high above the ground: sky and ground
  struct Case {
    int answer;
    bool cancelled;
    int rowsDone;
  } cases[] = {{TEV_IDYES, true, 2}, {TEV_IDNO, false, kGoldenHeight}};
  for (const Case& c : cases) {
    CTev3DWindow window(TEV_RENDER_RAY_CAST, "RENDER");
    RayCastFrame frame;
    window.SetFrame(&frame);
    // Escape is pressed once the first two rows are shown.
    frame.onShown = [&](int shown) {
      if (shown == 2) keys_.Tap(TEV_VK_ESCAPE);
    };
    ui_.ExpectBox(c.answer);
    ASSERT_TRUE(window.RayCast(3));
    ASSERT_FALSE(ui_.Boxes().empty());
    EXPECT_EQ(ui_.Boxes().back().text, "İşlemden Vazgeçilsin mi ?");
    EXPECT_EQ(ui_.Boxes().back().style, TEV_MB_YESNO | TEV_MB_ICONQUESTION);
    EXPECT_EQ(window.Cancelled(), c.cancelled);
    ASSERT_TRUE(window.HasPicture());
    for (int y = 0; y < kGoldenHeight; ++y) {
      bool done = y < c.rowsDone;
      EXPECT_EQ(window.Picture().Pixel(3, y) != window.background, done) << "row " << y;
    }
  }
  EXPECT_EQ(ui_.Boxes().size(), 2u);
}

TEST_F(RayCastWindowTest, ASideOfZeroIsTenAndAPictureTooLargeIsToldNotACrash) {
  TevByteView settings = TevGS().View3D();
  settings.SetInt(TevSettings3D::ImageWidth, 0);
  settings.SetInt(TevSettings3D::ImageHeight, -3);
  {
    CTev3DWindow window(TEV_RENDER_RAY_CAST, "RENDER");
    RayCastFrame frame;
    window.SetFrame(&frame);
    ASSERT_TRUE(window.RayCast(2));
    EXPECT_EQ(window.Picture().width, 10);
    EXPECT_EQ(window.Picture().height, 10);
  }
  settings.SetInt(TevSettings3D::ImageWidth, 2000000000);
  settings.SetInt(TevSettings3D::ImageHeight, 2000000000);
  CTev3DWindow window(TEV_RENDER_RAY_CAST, "RENDER");
  RayCastFrame frame;
  window.SetFrame(&frame);
  EXPECT_FALSE(window.RayCast(2));
  EXPECT_EQ(frame.told, 26911);  // "Resim için yeterli bellek yok."
  EXPECT_FALSE(window.HasPicture());
}
