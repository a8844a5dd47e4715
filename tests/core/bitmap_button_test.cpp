/*
 * Checks how the bitmap button paints itself from its released and pressed pictures. The fixture
 * replaces the picture source with one that makes plain images of known sizes, so LoadPictures
 * needs no resources and the centred positions can be worked out by hand. Each drawing goes to a
 * recording canvas, where the pictures appear among the calls and the face, edges and focus frame
 * among the shapes.
 */
#include "core/bitmap_button.h"

#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/system_colors.h"
#include "tests/support/recording_canvas.h"

namespace {

// Pictures of known sizes: 12000 released 10 x 6, 12001 pressed 8 x 4.
class BitmapButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source is shared beyond the test, so the former one is kept here and put back in
    // TearDown.
    previous_ = TevSetPictureSource([](int id) {
      TevImage image;
      // The comma joins both assignments under the one condition. An id other than these two keeps
      // the default size, and the button reports it as missing.
      if (id == 12000) image.width = 10, image.height = 6;
      if (id == 12001) image.width = 8, image.height = 4;
      image.pixels.assign(static_cast<size_t>(image.width * image.height), 0xFF00FF00u);
      return image;
    });
  }
  void TearDown() override { TevSetPictureSource(previous_); }
  TevPictureSource previous_;
};

TEST_F(BitmapButtonTest, FaceAndCentredPictureForEachState) {
  CTevBitmapButton button;
  button.LoadPictures(12000, 12001);
  ASSERT_FALSE(button.PicturesMissing());
  struct Case {
    bool selected;
    int x, y, w, h;
    TevColor topLeftEdge;
  } cases[] = {{false, 20, 11, 10, 6, TEV_COLOR_WHITE}, {true, 21, 12, 8, 4, TEV_COLOR_BLACK}};
  for (const Case& c : cases) {
    TevRecordingCanvas canvas;
    button.DrawItem(canvas, {0, 0, 50, 28}, c.selected, false);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].x, c.x);
    EXPECT_EQ(canvas.Calls()[0].y, c.y);
    EXPECT_EQ(canvas.Calls()[0].imageWidth, c.w);
    bool topEdge = false;
    for (const auto& s : canvas.Shapes())
      if (s.kind == TevRecordingCanvas::ShapeKind::Line && s.y1 == 0 && s.y2 == 0)
        topEdge = topEdge || s.color == c.topLeftEdge;
    EXPECT_TRUE(topEdge) << "top edge white released, black pressed";
  }
}

TEST_F(BitmapButtonTest, FocusFrameIsInsetAndMissingPicturesDrawNothing) {
  CTevBitmapButton button;
  button.LoadPictures(12000, 12001);
  TevRecordingCanvas plain, focused;
  button.DrawItem(plain, {0, 0, 50, 28}, false, false);
  button.DrawItem(focused, {0, 0, 50, 28}, false, true);
  EXPECT_GT(focused.Shapes().size(), plain.Shapes().size());

  CTevBitmapButton missing;
  // One missing picture of the two is enough: the button then paints neither face nor focus frame,
  // although the released picture exists.
  missing.LoadPictures(12000, 4711);
  EXPECT_TRUE(missing.PicturesMissing());
  TevRecordingCanvas none;
  missing.DrawItem(none, {0, 0, 50, 28}, false, true);
  EXPECT_TRUE(none.Calls().empty());
  EXPECT_TRUE(none.Shapes().empty());
}

}  // namespace
