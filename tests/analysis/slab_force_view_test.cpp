// The slab force picture without a window: the colours of values (black
// where a side of the range is 0), the cycle of modes with and without
// strips, a strip's band, the fit of the slab into a narrow or wide
// client, the value under the mouse, and the pixels of the picture: the
// elements' colours, the strip between the outermost elements and the
// outline, the hole left grey, the blue outline and the legend's cells.
#include "analysis/slab_force_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/entity_types.h"
#include "tests/structure/story_fixture.h"

namespace slab_force_view_test {

constexpr uint32_t kGrey = TevSlabForceRgb(192, 192, 192);
constexpr uint32_t kBlue = TevSlabForceRgb(0, 0, 255);

class SlabForceView : public StoryFixture {
 protected:
  TEV_SLAB_ENTITY* Slab(double width, double height) {
    auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_FLOOR);
    slab->AssignHandle();
    slab->SetEntityId("D7");
    Drawing().AddEntity(slab);
    const GeoPoint2 box[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    slab->AddPoints(4);
    for (int i = 0; i < 4; ++i) slab->SetPointXY(i, box[i].x, box[i].y);
    return slab;
  }
  // One element from (x, y) of side a with the same Mx and My at every corner.
  static TevSlabElementMoments Element(double x, double y, double a, double mx, double my) {
    TevSlabElementMoments m;
    m.x1 = x, m.y1 = y, m.x2 = x + a, m.y2 = y + a;
    for (auto& corner : m.corners) corner = {0, mx, my};
    return m;
  }
  static TevSlabRebarLine StripAlongX(double y, double x1, double x2) {
    TevSlabRebarLine strip;
    strip.SetLine({0, 2, -2 * y});  // not kept unit: the view makes it so
    strip.SetSegment({{x1, y}, {x2, y}});
    return strip;
  }
};

}  // namespace slab_force_view_test

using namespace slab_force_view_test;

TEST_F(SlabForceView, ColoursGrowFromBlackToGreenAndRedAndAZeroRangePaintsBlack) {
  struct Case {
    double v, smallest, largest;
    uint32_t colour;
  };
  const Case cases[] = {
      {2, -4, 4, TevSlabForceRgb(0, 127, 0)},     // trunc(255 · 2/4)
      {4, -4, 4, TevSlabForceRgb(0, 255, 0)},
      {-1, -4, 4, TevSlabForceRgb(63, 0, 0)},     // trunc(255 · 1/4)
      {-4, -4, 4, TevSlabForceRgb(255, 0, 0)},
      {0, -4, 4, TevSlabForceRgb(0, 0, 0)},
      {0, 0, 3, TevSlabForceRgb(0, 0, 0)},        // no negative value: 0 is black, not 0/0
      {1, 1, 3, TevSlabForceRgb(0, 85, 0)},       // all positive: greens only
      {-2, -2, 0, TevSlabForceRgb(255, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(TevSlabForceView::Colour(c.v, c.smallest, c.largest), c.colour) << c.v;
}

TEST_F(SlabForceView, TheSpaceBarCyclesTheMomentsAndEachStripAndComesBackToMx) {
  TEV_SLAB_ENTITY* bare = Slab(2, 1);
  TEV_SLAB_ENTITY* withStrips = Slab(2, 1);
  withStrips->rebarLines = {StripAlongX(0.5, 0, 2), StripAlongX(1, 0, 2)};
  // Two rows of two elements: Mx 1, 2 below and 3, 4 above; My = −Mx.
  std::vector<TevSlabElementMoments> moments = {Element(0, 0, 0.5, 1, -1), Element(0.5, 0, 0.5, 2, -2),
                                                Element(0, 0.5, 0.5, 3, -3), Element(0.5, 0.5, 0.5, 4, -4)};
  struct Case {
    TEV_SLAB_ENTITY* slab;
    std::vector<std::string> names;
    std::vector<std::pair<double, double>> ranges;
  };
  const double r4 = std::sqrt(32.0), r1 = std::sqrt(2.0);
  const Case cases[] = {
      {bare, {"MX", "MY", "MXY"}, {{1, 4}, {-4, -1}, {r1, r4}}},
      // A strip along x takes Mx over its band one metre wide; elements
      // outside it show 0. The strip at y = 0.5 reaches both rows (centres
      // 0.25 away), the one at y = 1 only the upper (the lower is 0.75 away).
      {withStrips,
       {"MX", "MY", "MXY", "Betonarme aksı 1", "Betonarme aksı 2"},
       {{1, 4}, {-4, -1}, {r1, r4}, {1, 4}, {0, 4}}},
  };
  for (const Case& c : cases) {
    TevSlabForceView view(*c.slab, 0.5, moments);
    EXPECT_EQ(view.StripCount(), static_cast<int>(c.names.size()) - 3);
    for (size_t i = 0; i <= c.names.size(); ++i) {
      const size_t mode = i % c.names.size();
      EXPECT_EQ(view.Mode(), static_cast<int>(mode));
      EXPECT_EQ(view.ModeName(), c.names[mode]);
      EXPECT_NEAR(view.Smallest(), c.ranges[mode].first, 1e-12) << c.names[mode];
      EXPECT_NEAR(view.Largest(), c.ranges[mode].second, 1e-12) << c.names[mode];
      view.NextMode();
    }
  }
}

TEST_F(SlabForceView, AStripShowsOnlyTheBandItGathers) {
  TEV_SLAB_ENTITY* slab = Slab(1, 3);
  TevSlabRebarLine alongY;
  alongY.SetLine({1, 0, -0.5});
  alongY.SetSegment({{0.5, 0}, {0.5, 1}});  // ends at y = 1
  slab->rebarLines = {alongY};
  // A column of elements of side 0.5 at x 0.25 .. 0.75 (centres on the
  // axis) from y = 0 to 3; centres at 0.25, 0.75, ... 2.75.
  std::vector<TevSlabElementMoments> moments;
  for (int j = 0; j < 6; ++j) moments.push_back(Element(0.25, 0.5 * j, 0.5, 10, j + 1));
  TevSlabForceView view(*slab, 0.5, moments);
  for (int i = 0; i < 3; ++i) view.NextMode();
  // Within 0.49999985 of the segment: centres at y 0.25, 0.75 and 1.25
  // (0.25 past its end); 1.75 is 0.75 away. A strip along y takes My.
  const double expected[6] = {1, 2, 3, 0, 0, 0};
  for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(view.Value(moments[j]), expected[j]) << j;
}

TEST_F(SlabForceView, TheSlabFitsTheClientAndTheMouseReadsTheElementUnderIt) {
  TEV_SLAB_ENTITY* slab = Slab(5, 4);
  std::vector<TevSlabElementMoments> moments = {Element(0, 0, 2.5, 1, 0), Element(2.5, 0, 2.5, 2, 0),
                                                Element(0, 2.5, 1.5, 3, 0)};
  TevSlabForceView view(*slab, 2.5, moments);
  struct Case {
    int width, height;
    double scale;
  };
  // Margins of 40 across and 120 down: the tighter side decides.
  const Case cases[] = {{240, 1000, 40}, {1000, 520, 100}, {540, 520, 100}};
  for (const Case& c : cases) {
    view.SetClientSize(c.width, c.height);
    EXPECT_DOUBLE_EQ(view.Scale(), c.scale) << c.width;
  }
  view.SetClientSize(240, 1000);  // scale 40: x from 20, y = 0 at row 940
  int cx, cy;
  view.ToClient(2.5, 4, &cx, &cy);
  EXPECT_EQ(cx, 120);
  EXPECT_EQ(cy, 780);
  view.MouseMove(20 + 40 * 3, 940 - 40 * 1);  // (3, 1): the second element
  EXPECT_DOUBLE_EQ(view.ValueUnderMouse(), 2);
  view.MouseMove(20 + 40 * 4, 940 - 40 * 3.5);  // (4, 3.5): no element
  EXPECT_DOUBLE_EQ(view.ValueUnderMouse(), 2) << "the last value stays";
  view.MouseMove(20 + 40 * 1, 940 - 40 * 3);
  EXPECT_DOUBLE_EQ(view.ValueUnderMouse(), 3);
}

TEST_F(SlabForceView, ThePictureFillsTheSlabLessItsHolesAndDrawsTheOutlineAndLegend) {
  // 5.2 x 3 with elements of 1 from x = 0.1: a strip of 0.1 at both ends
  // that the grown boxes cover, and a hole over the middle element of the
  // upper row, which stays grey.
  TEV_SLAB_ENTITY* slab = Slab(5.2, 3);
  auto* hole = new TEV_SLAB_HOLE_ENTITY(&Drawing());
  hole->AssignHandle();
  Drawing().AddEntity(hole);
  const GeoPoint2 box[4] = {{2.1, 2}, {3.1, 2}, {3.1, 3}, {2.1, 3}};
  hole->AddPoints(4);
  for (int i = 0; i < 4; ++i) hole->SetPointXY(i, box[i].x, box[i].y);
  slab->AddChild(hole);
  std::vector<TevSlabElementMoments> moments;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 5; ++i)
      if (!(j == 2 && i == 2)) moments.push_back(Element(0.1 + i, j, 1, i - 2, 0));
  TevSlabForceView view(*slab, 1, moments);
  view.SetClientSize(560, 420);  // scale min(520 / 5.2, 300 / 3) = 100
  ASSERT_DOUBLE_EQ(view.Scale(), 100);
  const TevSlabForcePicture picture = view.Paint();
  ASSERT_FALSE(picture.Empty());
  ASSERT_EQ(picture.width, 560);
  ASSERT_EQ(picture.height, 420);
  // Plan (x, y) is pixel (20 + 100 x, 360 − 100 y).
  auto pixel = [&](double x, double y) {
    return picture.Pixel(static_cast<int>(20 + 100 * x), static_cast<int>(360 - 100 * y));
  };
  struct Case {
    double x, y;
    uint32_t colour;
    const char* where;
  };
  const Case cases[] = {
      {0.6, 0.5, TevSlabForceRgb(255, 0, 0), "Mx −2, the smallest"},
      {1.6, 0.5, TevSlabForceRgb(127, 0, 0), "Mx −1"},
      {2.6, 0.5, TevSlabForceRgb(0, 0, 0), "Mx 0"},
      {3.6, 0.5, TevSlabForceRgb(0, 127, 0), "Mx 1"},
      {4.6, 1.5, TevSlabForceRgb(0, 255, 0), "Mx 2, the largest"},
      {0.05, 1.5, TevSlabForceRgb(255, 0, 0), "the strip left of the first element"},
      {5.15, 1.5, TevSlabForceRgb(0, 255, 0), "the strip right of the last"},
      {2.6, 2.5, kGrey, "the hole"},
      {5.3, 1.5, kGrey, "beyond the slab"},
      {2.6, 3.3, kGrey, "above the slab"},
      {2.6, 0, kBlue, "the outline's lower edge"},
      {0, 1.5, kBlue, "the outline's left edge"},
      {2.6, 2, kBlue, "the hole's edge"},
  };
  for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.where;
  // Twelve legend cells from y = 10, between x = width − 29 and width − 9.
  const uint32_t legend[12] = {TevSlabForceRgb(0, 255, 0), TevSlabForceRgb(0, 212, 0), TevSlabForceRgb(0, 170, 0), TevSlabForceRgb(0, 127, 0),
                               TevSlabForceRgb(0, 85, 0),  TevSlabForceRgb(0, 42, 0),  TevSlabForceRgb(0, 0, 0),   TevSlabForceRgb(42, 0, 0),
                               TevSlabForceRgb(85, 0, 0),  TevSlabForceRgb(127, 0, 0), TevSlabForceRgb(170, 0, 0), TevSlabForceRgb(212, 0, 0)};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(picture.Pixel(560 - 29, 10 + 10 * i), legend[i]) << i;
    EXPECT_EQ(picture.Pixel(560 - 10, 19 + 10 * i), legend[i]) << i;
  }
  EXPECT_EQ(picture.Pixel(560 - 30, 15), kGrey);
  EXPECT_EQ(picture.Pixel(560 - 8, 15), kGrey);
  EXPECT_EQ(picture.Pixel(560 - 15, 135), kGrey);
}

TEST_F(SlabForceView, AViewWithoutRoomPaintsNothing) {
  TEV_SLAB_ENTITY* slab = Slab(5, 4);
  TevSlabForceView view(*slab, 1, {Element(0, 0, 1, 1, 1)});
  view.SetClientSize(0, 300);
  EXPECT_TRUE(view.Paint().Empty());
  view.SetClientSize(30, 100);  // smaller than the margins: scale 0, no division
  EXPECT_EQ(view.Scale(), 0);
  EXPECT_FALSE(view.MouseMove(10, 10));
}
