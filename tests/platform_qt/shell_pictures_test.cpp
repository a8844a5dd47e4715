// The shell's pictures: mode-bar images, OK and Cancel faces, splash and
// logo, by their sizes and by what sets them apart.
#include "platform/qt/shell_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_image.h"

namespace {

class ShellPictures : public testing::Test {
 protected:
  // Runs once before the suite's first test, so a Qt application exists before any picture is
  // asked for.
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

// Alpha is the top byte of a pixel: a threshold of 1 counts whatever is not fully transparent,
// 0xFF only opaque pixels.
int CountAlphaAtLeast(const TevImage& image, uint32_t alpha) {
  int count = 0;
  for (uint32_t pixel : image.pixels) count += (pixel >> 24) >= alpha;
  return count;
}

TEST_F(ShellPictures, ModeBarImagesAreDistinctPlans) {
  const TevImage architectural = TevModeBarImage(0), formwork = TevModeBarImage(1);
  for (const TevImage* image : {&architectural, &formwork}) {
    ASSERT_TRUE(image->Valid());
    EXPECT_EQ(image->width, 30);
    EXPECT_EQ(image->height, 16);
    EXPECT_GE(CountAlphaAtLeast(*image, 0x80), 60);
    // All pixels less those with some alpha leaves the fully transparent ones: at least 40 of the
    // 30 x 16 = 480.
    EXPECT_GE(static_cast<int>(image->pixels.size()) - CountAlphaAtLeast(*image, 1), 40);
  }
  EXPECT_NE(architectural.pixels, formwork.pixels);
  // Just outside the indexes 0 and 1, on either side, the image is empty.
  EXPECT_TRUE(TevModeBarImage(2).Empty());
  EXPECT_TRUE(TevModeBarImage(-1).Empty());
}

TEST_F(ShellPictures, ModeBarBitmapHoldsBothImagesSideBySide) {
  const TevImage strip = TevShellPicture(TEV_PICTURE_MODE_BAR);
  // The sizes are asserted first because the loops read the strip up to column 59 and row 15;
  // column 0 of image 1 is column 30 of the strip.
  ASSERT_EQ(strip.width, 60);
  ASSERT_EQ(strip.height, 16);
  for (int index = 0; index < 2; ++index) {
    const TevImage image = TevModeBarImage(index);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(strip.Pixel(index * 30 + x, y), image.Pixel(x, y))
            << index << " " << x << "," << y;
  }
}

TEST_F(ShellPictures, ButtonFacesFitTheButtonsAndLeaveTheirFrameFree) {
  // Equal faces would fall together in the set, so a size of 4 at the end shows that all four
  // differ.
  std::set<std::vector<uint32_t>> faces;
  for (int id = 12000; id <= 12003; ++id) {
    const TevImage face = TevButtonPicture(id);
    ASSERT_EQ(face.width, 75) << id;
    ASSERT_EQ(face.height, 29) << id;
    EXPECT_GE(CountAlphaAtLeast(face, 0x80), 80) << id;
    // The outermost ring stays transparent: the button draws its frame there.
    for (int x = 0; x < face.width; ++x) {
      EXPECT_EQ(face.Pixel(x, 0) >> 24, 0u) << id;
      EXPECT_EQ(face.Pixel(x, face.height - 1) >> 24, 0u) << id;
    }
    for (int y = 0; y < face.height; ++y) {
      EXPECT_EQ(face.Pixel(0, y) >> 24, 0u) << id;
      EXPECT_EQ(face.Pixel(face.width - 1, y) >> 24, 0u) << id;
    }
    faces.insert(face.pixels);
    // The general lookup must give the same face under the button's own id.
    EXPECT_EQ(TevShellPicture(id).pixels, face.pixels) << id;
  }
  EXPECT_EQ(faces.size(), 4u);
  EXPECT_TRUE(TevButtonPicture(11999).Empty());
  EXPECT_TRUE(TevButtonPicture(12004).Empty());
}

TEST_F(ShellPictures, SplashAndLogo) {
  const TevImage splash = TevSplashImage();
  ASSERT_EQ(splash.width, 480);
  ASSERT_EQ(splash.height, 300);
  EXPECT_EQ(CountAlphaAtLeast(splash, 0xFF), 480 * 300);  // opaque: it is copied as it is
  // More than 50 different colours, which a blank or flat picture would not have.
  EXPECT_GT(std::set<uint32_t>(splash.pixels.begin(), splash.pixels.end()).size(), 50u);
  EXPECT_EQ(TevShellPicture(TEV_PICTURE_SPLASH).pixels, splash.pixels);

  const TevImage about = TevAboutImage();
  EXPECT_EQ(about.width, 64);
  EXPECT_EQ(about.height, 64);
  EXPECT_EQ(TevShellPicture(TEV_PICTURE_ABOUT).pixels, about.pixels);
  EXPECT_EQ(TevLogoImage(16).width, 16);
  EXPECT_TRUE(TevLogoImage(0).Empty());
  EXPECT_TRUE(TevShellPicture(4711).Empty());

  EXPECT_TRUE(TevSaveImagePng(splash, "splash.png"));
  EXPECT_TRUE(TevSaveImagePng(about, "about.png"));
}

TEST_F(ShellPictures, SaveRefusesBrokenPicturesAndBadPaths) {
  // A 4 x 4 image needs 16 pixels; with 3 its size and its buffer disagree, and saving has to
  // fail.
  TevImage broken(4, 4);
  broken.pixels.resize(3);
  EXPECT_FALSE(TevSaveImagePng(broken, "broken.png"));
  EXPECT_FALSE(TevSaveImagePng(TevImage(), "empty.png"));
  // The picture itself can be saved, so the failure comes from the path; the test relies on that
  // folder not existing under the working directory.
  EXPECT_FALSE(TevSaveImagePng(TevLogoImage(16), "no/such/folder/logo.png"));
}

}  // namespace
