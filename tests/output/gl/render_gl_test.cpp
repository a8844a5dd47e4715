// The OpenGL view of small scenes drawn for real and read back: a cube in
// the three display modes, a black face drawn white, textures made square
// by the exponent, faces cut by the near plane, and the tessellated face
// with a hole. Pictures are compared by the pixels they must have, within
// a small tolerance for the rasteriser's edges.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/bmp_writer.h"
#include "core/program_directory.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_engine.h"
#include "output/texture_cache.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_gl_context.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_folder.h"

namespace render_gl_test {

int Red(uint32_t p) { return (p >> 16) & 0xFF; }
int Green(uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(uint32_t p) { return p & 0xFF; }

// The camera 5 m south of the origin at height 0, looking north, 200 x 150.
// Mesa's software driver is unloaded with the display before the leak check
// runs at exit, so what it keeps has no module name a suppression could
// match: every test here draws with it, so this process skips the check.
// The render code's own memory is leak-checked in the output tests.
extern "C" int __lsan_is_turned_off() { return 1; }

class RenderGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TevEnsureQtApplication();
    service_ = std::make_unique<TevQtGlService>();
    TevByteView s = TevGS().View3D();
    TevSettings3DViewDefaults(s);
    s.SetDouble(TevSettings3D::Viewpoint, 0);
    s.SetDouble(TevSettings3D::Viewpoint + 8, -5);
    s.SetDouble(TevSettings3D::Viewpoint + 16, 0);
    s.SetInt(TevSettings3D::ImageWidth, 200);
    s.SetInt(TevSettings3D::ImageHeight, 150);
  }
  void TearDown() override {
    TevSettings3DViewDefaults(TevGS().View3D());
    service_.reset();
  }

  // A unit cube round the origin, each side its colour index.
  static void Cube(TEV_RENDER_ENGINE& engine, int colour) {
    TevRenderScene& scene = engine.Scene();
    TevRenderNewGroup(scene);
    GeoPoint2 c[4] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    for (int i = 0; i < 4; ++i) TevRenderAddQuad("", c[i], c[(i + 1) % 4], -0.5, 0.5, scene, colour);
    for (double z : {-0.5, 0.5}) {
      auto face = TevRenderNewFace(0);
      for (const GeoPoint2& p : c) face->vertices.push_back({p.x, p.y, z});
      TevColorIndexToRgbFace(*face, colour);
      TevRenderAddFace(scene, std::move(face), "", false);
    }
  }
  static void TevColorIndexToRgbFace(TevRenderFace& face, int colour) {
    face.red = colour == 1 ? 255 : 0;
    face.green = colour == 3 ? 255 : 0;
    face.blue = colour == 5 ? 255 : 0;
  }
  TevImage Render(TEV_RENDER_ENGINE& engine) {
    TevImage picture;
    int message = 0;
    EXPECT_TRUE(engine.RenderOpenGL(true, nullptr, &picture, &message)) << message;
    return picture;
  }
  static int CountWhere(const TevImage& image, bool (*test)(uint32_t)) {
    int n = 0;
    for (uint32_t p : image.pixels) n += test(p);
    return n;
  }

  std::unique_ptr<TevQtGlService> service_;
};

}  // namespace render_gl_test

using namespace render_gl_test;

TEST_F(RenderGlTest, ACubeInTheThreeDisplayModes) {
  TevByteView s = TevGS().View3D();
  // The cube's front face lies across the picture's centre.
  struct Mode {
    int display;
    bool centreFilled;
  } modes[] = {{0, false}, {1, false}, {2, true}};
  for (const Mode& mode : modes) {
    s.SetInt(TevSettings3D::GlDisplay, mode.display);
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    Cube(engine, 1);
    TevImage picture = Render(engine);
    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 150);
    // Kept beside the test for a look.
    TevWriteBmpFile("gl_cube_" + std::to_string(mode.display) + ".bmp", picture);
    uint32_t corner = picture.Pixel(2, 2), centre = picture.Pixel(100, 75);
    EXPECT_EQ(Red(corner) + Green(corner) + Blue(corner), 0) << "the cleared background, mode " << mode.display;
    if (mode.centreFilled) {
      EXPECT_GT(Red(centre), 100) << "a lit red face";
      EXPECT_EQ(Green(centre), 0);
    } else {
      EXPECT_EQ(Red(centre) + Green(centre) + Blue(centre), 0) << "lines only, mode " << mode.display;
    }
    // The outline: red pixels on the row through the centre, left and right.
    int reds = 0;
    for (int x = 0; x < 200; ++x) reds += Red(picture.Pixel(x, 75)) > 100;
    EXPECT_GE(reds, 2) << "mode " << mode.display;
    if (!mode.centreFilled) EXPECT_LE(reds, 12) << "mode " << mode.display;
    else EXPECT_GT(reds, 20);
  }
  // Hidden lines: the back edges of the cube stay hidden behind its black
  // faces; wireframe shows them. Looking slightly from above and aside,
  // the back edges fall inside the front face.
  s.SetDouble(TevSettings3D::Viewpoint, 1.5);
  s.SetDouble(TevSettings3D::Viewpoint + 16, 1.5);
  s.SetDouble(TevSettings3D::Target + 8, -15);
  s.SetDouble(TevSettings3D::Target + 16, 15);
  int shown[2];
  for (int display : {0, 1}) {
    s.SetInt(TevSettings3D::GlDisplay, display);
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    Cube(engine, 1);
    TevImage picture = Render(engine);
    shown[display] = CountWhere(picture, [](uint32_t p) { return Red(p) > 100; });
    TevWriteBmpFile("gl_cube_corner_" + std::to_string(display) + ".bmp", picture);
  }
  EXPECT_GT(shown[0], shown[1] + 20) << "wireframe " << shown[0] << ", hidden lines " << shown[1];
}

TEST_F(RenderGlTest, ABlackFaceIsDrawnWhite) {
  TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
  Cube(engine, 0);
  TevImage picture = Render(engine);
  uint32_t centre = picture.Pixel(100, 75);
  EXPECT_GT(Red(centre), 100);
  EXPECT_EQ(Red(centre), Green(centre));
  EXPECT_EQ(Green(centre), Blue(centre));
  EXPECT_EQ(engine.Scene().Objects()[0]->groups[0]->faces[0]->red, 255) << "kept in the face";
}

TEST_F(RenderGlTest, FacesBeforeTheNearPlaneAreCut) {
  TevByteView s = TevGS().View3D();
  // A wall 0.1 m ahead: in front of the near plane 0.2, so not drawn; at
  // near 0.02 it fills the picture.
  for (double nearPlane : {0.2, 0.02}) {
    s.SetDouble(TevSettings3D::GlNear, nearPlane);
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    TevRenderNewGroup(engine.Scene());
    TevRenderAddQuad("", {-5, -4.9}, {5, -4.9}, -5, 5, engine.Scene(), 3);
    TevImage picture = Render(engine);
    int green = CountWhere(picture, [](uint32_t p) { return Green(p) > 100; });
    if (nearPlane > 0.1) EXPECT_EQ(green, 0);
    else EXPECT_EQ(green, 200 * 150);
  }
}

TEST_F(RenderGlTest, AFaceWithAHoleShowsTheBackgroundThroughIt) {
  TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
  TevRenderNewGroup(engine.Scene());
  auto face = TevRenderNewFace(0);
  face->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  face->red = 255;
  auto hole = TevRenderNewHole(0);
  hole->vertices = {{-0.3, 0, -0.3}, {0.3, 0, -0.3}, {0.3, 0, 0.3}, {-0.3, 0, 0.3}};
  TevRenderAddHole(std::move(hole), *face);
  TevRenderAddFace(engine.Scene(), std::move(face), "", false);
  TevImage picture = Render(engine);
  EXPECT_EQ(Red(picture.Pixel(100, 75)), 0) << "the hole";
  EXPECT_GT(Red(picture.Pixel(100, 75 - 25)), 100) << "the face round it";
}

TEST_F(RenderGlTest, TexturesAreMadeSquareByTheExponent) {
  TevTempFolder folder;
  std::string saved = TevProgramDirectory();
  TevSetProgramDirectory(folder.Path().string());
  TevBmpSpec spec;
  spec.width = 300;
  spec.height = 200;
  spec.pixels = TevPackBmpRows(300, 200, 24, std::vector<uint32_t>(300 * 200, 0x0000FF));
  std::vector<uint8_t> bytes = TevBuildBmp(spec);
  folder.Write("TEXTURES/mavi.bmp", std::string(bytes.begin(), bytes.end()));
  TevTextureCache cache;
  TevTextureCache* previous = TevSetTextureCache(&cache);
  TevByteView s = TevGS().View3D();
  struct Case {
    int exponent, side;
  } cases[] = {{7, 128}, {3, 8}, {12, 128}};
  for (const Case& c : cases) {
    TevClearTextureCache();
    s.SetInt(TevSettings3D::GlMaxTextureExponent, c.exponent);
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    TevRenderNewGroup(engine.Scene());
    TevRenderAddQuad("mavi.bmp", {-1, 0}, {1, 0}, -1, 1, engine.Scene(), 1);
    TevImage picture = Render(engine);
    ASSERT_EQ(engine.Textures().size(), 1u);
    const TevTexture& t = *engine.Textures()[0];
    EXPECT_EQ(t.width, c.side) << "exponent " << c.exponent;
    EXPECT_EQ(t.height, c.side);
    EXPECT_DOUBLE_EQ(t.scale, 1.5);
    uint32_t centre = picture.Pixel(100, 75);
    EXPECT_GT(Blue(centre), 100) << "the blue picture, not the red colour";
    EXPECT_LT(Red(centre), 50);
  }
  TevSetTextureCache(previous);
  TevSetProgramDirectory(saved);
}
