// A hip roof and an L-shaped roof in the OpenGL view, drawn for real under
// the sun and read back: every face is lit by how it turns to the sun, so
// the faces turned four ways show four shades. The pixels of each face are
// found from a second picture in which every face has a colour of its own
// and no light falls.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_engine.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_gl_context.h"
#include "tests/app/test_application.h"
#include "tests/stairs_roofs/roof_fixture.h"

namespace roof_gl_test {

// Mesa's software driver is unloaded with the display before the leak check
// runs at exit, so what it keeps has no module name a suppression could
// match: this process skips the check (the roofs' own memory is checked in
// the roof tests).
extern "C" int __lsan_is_turned_off() { return 1; }

// Which way a face looks down the slope, in plan.
enum Facing { kSouth, kEast, kNorth, kWest, kFacings };
const char* const kFacingNames[kFacings] = {"south", "east", "north", "west"};

constexpr int kWidth = 320, kHeight = 240;

int Red(uint32_t p) { return (p >> 16) & 0xFF; }
int Green(uint32_t p) { return (p >> 8) & 0xFF; }
int Blue(uint32_t p) { return p & 0xFF; }

// The sloped faces' way down, from their vertices (Newell's normal turned
// up); -1 for a vertical or flat face.
int FacingOf(const TevRenderFace& face) {
  double nx = 0, ny = 0, nz = 0;
  const size_t n = face.vertices.size();
  for (size_t i = 0; i < n; ++i) {
    const GeoPoint3& a = face.vertices[i];
    const GeoPoint3& b = face.vertices[(i + 1) % n];
    nx += (a.y - b.y) * (a.z + b.z);
    ny += (a.z - b.z) * (a.x + b.x);
    nz += (a.x - b.x) * (a.y + b.y);
  }
  if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
  double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length < 1e-9 || nz < 0.2 * length || nz > 0.99 * length) return -1;
  if (std::fabs(nx) > std::fabs(ny)) return nx > 0 ? kEast : kWest;
  return ny > 0 ? kNorth : kSouth;
}

class RoofGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TevStartTestApplication();
    service_ = std::make_unique<TevQtGlService>();
    TevByteView s = TevGS().View3D();
    TevSettings3DViewDefaults(s);
    s.SetInt(TevSettings3D::ImageWidth, kWidth);
    s.SetInt(TevSettings3D::ImageHeight, kHeight);
    s.SetInt(TevSettings3D::GlDisplay, 2);
    s.SetInt(TevSettings3D::GlShading, 0);
    // The sun high in the south-south-east: the south face turns to it
    // most, then the east, the west and the north.
    s.SetDouble(TevSettings3D::SunAzimuth, 300);
    s.SetDouble(TevSettings3D::SunElevation, 45);
  }
  void TearDown() override {
    TevSettings3DViewDefaults(TevGS().View3D());
    service_.reset();
  }

  // Looks north and down at the plan point from the south, from high up.
  static void LookAt(double x, double y) {
    TevByteView s = TevGS().View3D();
    s.SetDouble(TevSettings3D::Viewpoint, x);
    s.SetDouble(TevSettings3D::Viewpoint + 8, y - 12);
    s.SetDouble(TevSettings3D::Viewpoint + 16, 22);
    s.SetDouble(TevSettings3D::Target, 0);
    s.SetDouble(TevSettings3D::Target + 8, -55);
    s.SetDouble(TevSettings3D::Target + 16, 0);
  }

  // The roof over the corners, drawn in the OpenGL view; with colours of
  // their own, every sloped face gets the colour of its facing and the sun
  // is left out.
  static TevImage Draw(const std::vector<GeoPoint2>& corners, bool faceColours) {
    TevGS().View3D().SetFlag(TevSettings3D::Night, faceColours);
    TevDrawing drawing;
    TEV_ROOF_ENTITY* roof = RoofEntityOver(&drawing, corners, 30);
    roof->thickness = 0;
    roof->elevation = 3;
    roof->color = 12;  // a deep red
    roof->SetGutter(false, 0, 0, 0);
    roof->Generate();
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    roof->Render3D(engine.Scene());
    delete roof;
    static const std::array<std::array<uint8_t, 3>, kFacings> own = {
        {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}};
    int sloped = 0;
    for (auto& object : engine.Scene().Objects())
      for (auto& group : object->groups)
        for (TevRenderFace* face : group->faces) {
          int facing = FacingOf(*face);
          if (facing < 0) continue;
          ++sloped;
          if (!faceColours) continue;
          face->red = own[facing][0];
          face->green = own[facing][1];
          face->blue = own[facing][2];
        }
    EXPECT_GE(sloped, 4);
    TevImage picture;
    int message = 0;
    EXPECT_TRUE(engine.RenderOpenGL(true, nullptr, &picture, &message)) << message;
    TevGS().View3D().SetFlag(TevSettings3D::Night, false);
    return picture;
  }

  static QImage ToQImage(const TevImage& image) {
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) picture.setPixel(x, y, image.Pixel(x, y) | 0xFF000000u);
    return picture;
  }

  // The mean red of the lit picture over the pixels of each facing; -1
  // where no pixel of it shows.
  static std::array<double, kFacings> MeanRed(const TevImage& lit, const TevImage& faces) {
    std::array<double, kFacings> sum{}, count{};
    for (int y = 0; y < faces.height; ++y)
      for (int x = 0; x < faces.width; ++x) {
        uint32_t f = faces.Pixel(x, y);
        bool r = Red(f) > 20, g = Green(f) > 20, b = Blue(f) > 20;
        int facing = r && g && !b ? kWest : r && !g && !b ? kSouth : !r && g && !b ? kEast : !r && !g && b ? kNorth : -1;
        if (facing < 0) continue;
        sum[facing] += Red(lit.Pixel(x, y));
        count[facing] += 1;
      }
    std::array<double, kFacings> mean{};
    for (int k = 0; k < kFacings; ++k) mean[k] = count[k] > 30 ? sum[k] / count[k] : -1;
    return mean;
  }

  void ExpectFourShades(const std::vector<GeoPoint2>& corners, const std::string& name) {
    TevImage lit = Draw(corners, false);
    TevImage faces = Draw(corners, true);
    ASSERT_EQ(lit.width, kWidth);
    TevSaveScreenshot(ToQImage(lit), name + ".png");
    TevSaveScreenshot(ToQImage(faces), name + "_faces.png");
    std::array<double, kFacings> red = MeanRed(lit, faces);
    std::string shades;
    for (int k = 0; k < kFacings; ++k) shades += std::string(kFacingNames[k]) + " " + std::to_string(red[k]) + "  ";
    SCOPED_TRACE(name + ": " + shades);
    for (double r : red) ASSERT_GE(r, 0) << "every facing shows";
    // Turned to the sun by cos 0.92, 0.79, 0.44 and 0.31 of its light.
    EXPECT_GE(red[kSouth], red[kEast]);
    EXPECT_GT(red[kEast], red[kWest] + 10);
    EXPECT_GT(red[kWest], red[kNorth] + 10);
    EXPECT_GT(red[kSouth], red[kNorth] + 30);
  }

  std::unique_ptr<TevQtGlService> service_;
};

}  // namespace roof_gl_test

using namespace roof_gl_test;

TEST_F(RoofGlTest, TheFacesOfAHipRoofShowFourShades) {
  std::vector<GeoPoint2> corners;
  for (const GeoPoint2& p : Rectangle10x6()) corners.push_back({p.x + 20, p.y + 30});
  LookAt(25, 33);
  ExpectFourShades(corners, "roof_gl_hip");
}

TEST_F(RoofGlTest, TheFacesOfAnLShapedRoofShowFourShades) {
  std::vector<GeoPoint2> corners;
  for (const GeoPoint2& p : LShape()) corners.push_back({p.x + 20, p.y + 30});
  LookAt(24, 34);
  ExpectFourShades(corners, "roof_gl_l_shape");
}
