// The four kinds of stairs painted into real pictures, as a whole story
// (where a stair's walking-line ring is smaller than a pixel) and close
// up (where the ring shows), compared pixel for pixel with the pictures
// kept beside this file. Those were painted when each ring still drew
// everything gathered before it onto the canvas first; the batch now
// keeps the rings with the lines of their pen, which must not change a
// pixel. TEV_UPDATE_STAIR_PICTURES=1 paints the kept pictures again.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_image.h"
#include "stairs_roofs/stair_placement.h"
#include "stairs_roofs/stairs_roofs_kinds.h"
#include "tests/app/test_application.h"
#include "tests/view/view_test_support.h"

namespace stair_pixels_test {

constexpr int kWidth = 480, kHeight = 360;

class StairPixelsTest : public ViewTest {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void SetUp() override {
    TevStartTestApplication();
    TevRegisterStairsRoofsKinds();
    TevCreateDefaultLayers(drawing_.Layers());
    TevByteView s = TevGS().Stair();
    s.SetFlag(TevStairSettings::StoryLanding, true);
    const struct {
      int type;
      GeoPoint2 at;
      bool mirror;
    } stairs[] = {{1, {0, 0}, false}, {1, {4, 0}, true}, {2, {9, 0}, false}, {3, {0, 8}, false}, {103, {12, 10}, false}};
    TevEditTransaction edit(drawing_);
    for (const auto& stair : stairs) {
      s.SetInt(TevStairSettings::Type, stair.type);
      TevStairPlacement placement;
      placement.at = stair.at;
      placement.mirrorY = stair.mirror;
      ASSERT_NE(TevPlaceStair(edit, placement), nullptr);
    }
    edit.Commit();
    CTevGraphWindow& w = Window();
    w.Aids().gridOn = 0;
    w.Aids().showNodes = 0;
    w.Aids().contourShown = 0;
    w.Aids().axisBorderShown = 0;
    w.Viewport().Resize(kWidth, kHeight);
    w.Document().Regenerate(drawing_);
  }

  QImage Paint(double x1, double y1, double x2, double y2) {
    CTevGraphWindow& w = Window();
    w.Viewport().ZoomWindow(x1, y1, x2, y2);
    TevImage image = TevPaintOffscreen(kWidth, kHeight, TevArgb(0, 0, 0), [&](TevCanvas& canvas) { w.Paint(canvas); });
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) picture.setPixel(x, y, image.Pixel(x, y));
    return picture;
  }

  // The picture against the kept one of the name: the first differing
  // pixel and how many differ.
  static void ExpectKept(const QImage& picture, const std::string& name) {
    const std::string path = std::string(TEV_STAIR_PICTURES) + "/" + name;
    if (std::getenv("TEV_UPDATE_STAIR_PICTURES")) {
      ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    }
    TevSaveScreenshot(picture, name);
    QImage kept(QString::fromStdString(path));
    ASSERT_FALSE(kept.isNull()) << path;
    kept = kept.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(kept.size(), picture.size());
    int differing = 0;
    std::string first;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        if ((kept.pixel(x, y) & 0xFFFFFF) == (picture.pixel(x, y) & 0xFFFFFF)) continue;
        if (differing++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    EXPECT_EQ(differing, 0) << name << ": first at " << first;
  }
};

TEST_F(StairPixelsTest, TheStoryAndACloseUpPaintAsBeforeTheRingsJoinedTheBatch) {
  QImage story = Paint(-2, -2, 20, 16);
  QImage closeUp = Paint(-0.5, -0.5, 2.5, 1.75);
  // Something of the stairs is there: not a black picture.
  for (const QImage* picture : {&story, &closeUp}) {
    int lit = 0;
    for (int y = 0; y < picture->height(); ++y)
      for (int x = 0; x < picture->width(); ++x) lit += (picture->pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 500);
  }
  ExpectKept(story, "stairs_story.png");
  ExpectKept(closeUp, "stairs_close_up.png");
}

}  // namespace stair_pixels_test
