// World metres and client pixels, the zoom stack and the scroll bars'
// pan, on the transform alone.
#include <gtest/gtest.h>

#include <cmath>

#include "view/view_transform.h"

namespace {

// Limits (0, 0)-(100, 50) in a client of 100 x 50: one pixel a metre.
TevViewTransform OnePixelAMetre() {
  TevViewTransform t;
  t.SetClientSize(100, 50);
  t.Start(0, 0, 100, 50);
  t.UpdateScales();
  return t;
}

// Pixel y grows downward, so the lower-left world corner comes from pixel (0, height) and the
// upper-right one from (width, 0).
GeoBox Visible(const TevViewTransform& t) {
  GeoBox r;
  t.ScreenToWorld(0, t.ClientHeight(), &r.x1, &r.y1);
  t.ScreenToWorld(t.ClientWidth(), 0, &r.x2, &r.y2);
  return r;
}

}  // namespace

TEST(ViewTransformTest, APointJustShortOfAPixelGoesToThatPixel) {
  TevViewTransform t = OnePixelAMetre();
  struct Case { double x; double pixel; };
  // The cases bracket a tolerance: 4.95 is 0.05 short of pixel 5 and counts as 5, while 4.85 is
  // 0.15 short and stays at 4. Below zero -0.05 still becomes 0, but -0.2 floors to -1 instead of
  // being cut to 0.
  for (Case c : {Case{4.95, 5}, Case{4.85, 4}, Case{5.0, 5}, Case{0.0, 0}, Case{-0.05, 0}, Case{-0.2, -1}}) {
    double px, py;
    t.WorldToScreen(c.x, 0, &px, &py);
    EXPECT_EQ(px, c.pixel) << c.x;
  }
  double px, py;
  t.WorldToScreen(0, 0, &px, &py);
  EXPECT_EQ(py, 50) << "the world origin sits at the lower-left corner";
}

TEST(ViewTransformTest, PixelsAreFlooredLikeTheLibraryFloorEverywhere) {
  // The fast floor goes through an int; values beyond one, negatives and
  // exact whole numbers must still come out as std::floor has them.
  for (double v : {0.0, -0.0, 0.25, 0.999999, 1.0, -0.25, -1.0, -1.5, -2.0000001, 1999999999.5, -1999999999.5,
                   2.5e9, -2.5e9, 3e15 + 0.5, -1e300, 1e300, std::ldexp(1.0, -60), -std::ldexp(1.0, -60)}) {
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign of a zero result is not checked.
    EXPECT_EQ(TevViewTransform::Floor(v), std::floor(v)) << v;
  }
  // NaN compares unequal even to itself, so it needs isnan instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(TevViewTransform::Floor(std::nan(""))));
  EXPECT_EQ(TevViewTransform::Floor(INFINITY), INFINITY);
  EXPECT_EQ(TevViewTransform::Floor(-INFINITY), -INFINITY);
}

TEST(ViewTransformTest, WorldToPixelsAndBackLandsWithinAPixel) {
  TevViewTransform t;
  t.SetClientSize(640, 480);
  t.Start(-4, -5, 26, 21);
  t.UpdateScales();
  for (int zoom = 0; zoom < 3; ++zoom) {
    for (double x = -4; x <= 26; x += 1.37)
      for (double y = -5; y <= 21; y += 0.91) {
        double px, py, wx, wy;
        t.WorldToScreen(x, y, &px, &py);
        t.ScreenToWorld(px, py, &wx, &wy);
        // WorldToScreen gives whole pixels, so the way back may miss by a fraction of one.
        // Multiplying by the scale turns the miss from metres into pixels, which keeps the bound
        // at 1 for every zoom.
        EXPECT_LE(std::fabs(wx - x) * t.XScale(), 1.0) << x << "," << y << " zoom " << zoom;
        EXPECT_LE(std::fabs(wy - y) * t.YScale(), 1.0) << x << "," << y << " zoom " << zoom;
      }
    double ox, oy, wx, wy;
    t.WorldToScreen(0, 0, &ox, &oy);
    t.ScreenToWorld(ox, oy, &wx, &wy);
    // Each axis may be off by up to a pixel, so the diagonal may reach about 1.41.
    EXPECT_LE(std::hypot(wx, wy) * t.XScale(), 1.5) << "the origin, zoom " << zoom;
    t.ZoomWindow(1 + zoom, 2, 7 + zoom, 5);
    t.UpdateScales();
  }
}

TEST(ViewTransformTest, TheBaseMappingFitsTheLimitsCentred) {
  TevViewTransform t;
  t.SetClientSize(200, 50);  // wider than the limits' shape
  t.Start(0, 0, 100, 50);
  t.UpdateScales();
  // 200 / 100 = 2 and 50 / 50 = 1; the smaller keeps the limits whole. At one pixel a metre the
  // client shows 200 m across, leaving 50 m spare on each side: x from -50 to 150.
  EXPECT_DOUBLE_EQ(t.XScale(), 1.0) << "the smaller of the two scales";
  GeoBox v = Visible(t);
  EXPECT_DOUBLE_EQ(v.x1, -50);
  EXPECT_DOUBLE_EQ(v.x2, 150);
  EXPECT_DOUBLE_EQ(v.y1, 0);
  EXPECT_DOUBLE_EQ(v.y2, 50);
}

TEST(ViewTransformTest, ZoomingIntoATallWindowUsesTheVerticalRatio) {
  TevViewTransform t = OnePixelAMetre();
  ASSERT_TRUE(t.ZoomWindow(10, 10, 15, 20));
  t.UpdateScales();
  // The horizontal ratio would be 20, but it would cut the height. At factor 5 the view is 20 x 10
  // m, so x runs from 2.5 to 22.5 around the window's 10 to 15.
  EXPECT_DOUBLE_EQ(t.ZoomStack().back().factor, 5.0) << "50 / 10 beats 100 / 5";
  GeoBox v = Visible(t);
  EXPECT_NEAR(v.y1, 10, 1e-9);
  EXPECT_NEAR(v.y2, 20, 1e-9);
  EXPECT_LE(v.x1, 10);
  EXPECT_GE(v.x2, 15) << "the whole window stays visible";
  EXPECT_NEAR((v.x1 + v.x2) / 2, 12.5, 1e-9) << "centred";
}

TEST(ViewTransformTest, AWindowWithoutWidthOrHeightLetsTheOtherAxisDecide) {
  TevViewTransform t = OnePixelAMetre();
  // Without width only the height counts: 50 / 10 = 5, which leaves 20 x 10 m in view for the next
  // zoom.
  ASSERT_TRUE(t.ZoomWindow(20, 10, 20, 20));
  EXPECT_DOUBLE_EQ(t.ZoomStack().back().factor, 5.0);
  ASSERT_TRUE(t.ZoomWindow(0, 10, 4, 10));
  EXPECT_DOUBLE_EQ(t.ZoomStack().back().factor, 5.0) << "20 m visible over 4";
  EXPECT_FALSE(t.ZoomWindow(3, 3, 3, 3)) << "a point cannot be zoomed into";
  // The base entry and two zooms; the refused point added none.
  EXPECT_EQ(t.ZoomStack().size(), 3u);
}

TEST(ViewTransformTest, ZoomPreviousWalksBackToTheLimitsAndStops) {
  TevViewTransform t = OnePixelAMetre();
  GeoBox limits = Visible(t);
  t.ZoomWindow(10, 10, 50, 30);
  t.UpdateScales();
  GeoBox first = Visible(t);
  t.ZoomWindow(20, 15, 30, 20);
  t.UpdateScales();
  // Two zooms take two steps back. The third call is refused because only the base entry is left.
  ASSERT_TRUE(t.ZoomPrevious());
  t.UpdateScales();
  GeoBox back = Visible(t);
  EXPECT_NEAR(back.x1, first.x1, 1e-9);
  EXPECT_NEAR(back.y2, first.y2, 1e-9);
  ASSERT_TRUE(t.ZoomPrevious());
  t.UpdateScales();
  back = Visible(t);
  EXPECT_NEAR(back.x1, limits.x1, 1e-9);
  EXPECT_NEAR(back.x2, limits.x2, 1e-9);
  EXPECT_FALSE(t.ZoomPrevious()) << "entry 0 stays";
  EXPECT_EQ(t.ZoomStack().size(), 1u);
}

TEST(ViewTransformTest, TenLineStepsPanByHalfAMetreEachOverTheZoomFactor) {
  TevViewTransform t = OnePixelAMetre();
  double before = t.Origin().y;
  // A step is half a pixel here, so ten steps give 5. The origin's y falls by the same 5 m:
  // positive vertical steps move the view down.
  EXPECT_EQ(t.ScrollBy(false, 10), 5) << "the pixels the contents move";
  t.UpdateScales();
  EXPECT_NEAR(before - t.Origin().y, 5.0, 1e-9);

  // Clears the ten steps above, so that the zoomed part starts from a centred bar.
  t.ResetScroll();
  ASSERT_TRUE(t.ZoomWindow(0, 0, 10, 5));
  EXPECT_DOUBLE_EQ(t.ZoomProduct(), 10.0);
  t.UpdateScales();
  before = t.Origin().y;
  t.ScrollBy(false, 10);
  t.UpdateScales();
  // Ten steps of 0.5 m over the zoom product of 10 make 0.5 m; the four steps left below make 0.2
  // m by the same rule.
  EXPECT_NEAR(before - t.Origin().y, 0.5, 1e-9);
  double left = t.Origin().x;
  t.ScrollBy(true, -4);
  t.UpdateScales();
  EXPECT_NEAR(t.Origin().x - left, -0.2, 1e-9) << "left steps move the view left";
  // The bar stood at 50, and four steps left bring it to 46.
  EXPECT_EQ(t.HorizontalPosition(), 46);
}

TEST(ViewTransformTest, LengthsInPixels) {
  TevViewTransform t = OnePixelAMetre();
  EXPECT_EQ(t.WorldLengthToPixels(0), 0);
  EXPECT_EQ(t.WorldLengthToPixels(5e-8), 0);
  EXPECT_EQ(t.WorldLengthToPixels(12), 12);
  // As a damaged file may give them: beyond the screen as far as it gets,
  // no number as nothing.
  EXPECT_EQ(t.WorldLengthToPixels(1e300), 1000000000);
  // The bounds of plus and minus 1e9 fit a 32-bit int, so even an infinite length converts to a
  // defined value.
  EXPECT_EQ(t.WorldLengthToPixels(-INFINITY), -1000000000);
  EXPECT_EQ(t.WorldLengthToPixels(NAN), 0);
  t.ZoomWindow(0, 0, 10, 5);
  t.UpdateScales();
  // The 10 x 5 window fills 100 x 50 pixels, so a metre is now 10 pixels.
  EXPECT_EQ(t.WorldLengthToPixels(1), 10);
}
