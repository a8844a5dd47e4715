// The perspective line view: segments projected through the camera and
// clipped at the image plane and the picture's edges, and faces drawn as
// outlines in their colour, or its complement on a background alike.
#include <gtest/gtest.h>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_engine.h"

namespace perspective_lines_test {

// The camera at the origin looking along +y, 640 x 480: a metre at the
// focal distance 0.4 spans 1 / 0.000625 pixels.
class PerspectiveLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TevByteView s = TevGS().View3D();
    TevSettings3DViewDefaults(s);
    for (int i = 0; i < 6; ++i) s.SetDouble(TevSettings3D::Viewpoint + 8 * i, 0);
  }
  void TearDown() override { TevSettings3DViewDefaults(TevGS().View3D()); }

  static TevRenderFace* Face(TEV_RENDER_ENGINE& engine, std::vector<GeoPoint3> points, uint8_t grey) {
    TevRenderNewGroup(engine.Scene());
    auto face = TevRenderNewFace(0);
    face->vertices = std::move(points);
    face->red = face->green = face->blue = grey;
    return TevRenderAddFace(engine.Scene(), std::move(face), "", false);
  }
  static int Count(const TevImage& image, uint32_t colour) {
    int n = 0;
    for (uint32_t p : image.pixels) n += p == colour;
    return n;
  }
};

}  // namespace perspective_lines_test

using namespace perspective_lines_test;

TEST_F(PerspectiveLinesTest, SegmentsProjectThroughTheImagePlane) {
  TEV_RENDER_ENGINE engine(TEV_RENDER_PERSPECTIVE_LINES);
  const TevRenderCamera& camera = engine.Camera();
  struct Case {
    GeoPoint3 a, b;
    bool shown;
    int x1, y1, x2, y2;
  } cases[] = {
      // On the image plane: 0.1 m is 160 pixels from the centre.
      {{0, 0.4, 0}, {0.1, 0.4, 0.1}, true, 320, 240, 480, 80},
      // Ten times as far, the same direction: the same pixels.
      {{0, 4, 0}, {1, 4, 1}, true, 320, 240, 480, 80},
      // Wholly behind the eye.
      {{0, -1, 0}, {1, -2, 0}, false, 0, 0, 0, 0},
      // Crossing the eye's plane: cut at the image plane, where x = 0.1
      // stands 160 pixels right of the centre; the far end at 1 m, 64.
      {{0.1, -1, 0}, {0.1, 1, 0}, true, 480, 240, 384, 240},
      // Beyond the picture's right edge: nothing; partly: clipped.
      {{1, 0.4, 0}, {1, 0.4, 0.1}, false, 0, 0, 0, 0},
      {{0, 0.4, 0}, {1, 0.4, 0}, true, 320, 240, 640, 240},
  };
  for (const Case& c : cases) {
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    bool shown = camera.ProjectSegment(c.a, c.b, &x1, &y1, &x2, &y2);
    ASSERT_EQ(shown, c.shown) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
    if (!shown) continue;
    EXPECT_NEAR(x1, c.x1, 1);
    EXPECT_NEAR(y1, c.y1, 1);
    EXPECT_NEAR(x2, c.x2, 1);
    EXPECT_NEAR(y2, c.y2, 1);
  }
}

TEST_F(PerspectiveLinesTest, FacesAreOutlinedInTheirColourOrItsComplement) {
  TEV_RENDER_ENGINE engine(TEV_RENDER_PERSPECTIVE_LINES);
  // A square 1 m wide, 5 m ahead, seen as a square of 128 pixels a side.
  Face(engine, {{-0.5, 5, -0.5}, {0.5, 5, -0.5}, {0.5, 5, 0.5}, {-0.5, 5, 0.5}}, 0);
  TevRenderFace* grey = Face(engine, {{-2, 5, -1}, {-1.5, 5, -1}, {-1.5, 5, -0.5}}, 128);
  TevRenderFace* behind = Face(engine, {{0, -5, 0}, {1, -5, 0}, {1, -5, 1}}, 60);
  TevImage picture;
  engine.DrawPerspectiveLines(&picture, TevArgb(0, 0, 0));
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  EXPECT_EQ(picture.Pixel(0, 0), TevArgb(0, 0, 0)) << "the background";
  EXPECT_EQ(picture.Pixel(320, 240), TevArgb(0, 0, 0)) << "faces are not filled";
  // The black square on black is drawn white.
  EXPECT_EQ(picture.Pixel(320, 240 - 64), TevArgb(255, 255, 255));
  EXPECT_EQ(picture.Pixel(320 - 64, 240), TevArgb(255, 255, 255));
  EXPECT_NEAR(Count(picture, TevArgb(255, 255, 255)), 4 * 128, 8);
  EXPECT_GT(Count(picture, TevArgb(128, 128, 128)), 100);
  EXPECT_EQ(grey->red, 128);
  EXPECT_EQ(Count(picture, TevArgb(60, 60, 60)), 0) << "nothing of a face behind the eye";
  (void)behind;

  // On white the grey stays grey and the (now white) square turns black.
  engine.DrawPerspectiveLines(&picture, TevArgb(255, 255, 255));
  EXPECT_EQ(picture.Pixel(320, 240 - 64), TevArgb(0, 0, 0));
}
