/*
 * Checks how a view state turns a world window and a client area into scales, device rectangles
 * and pixels. ViewSetWindow derives the scales from the device edges and gives the viewport its
 * centre, height and aspect ratio. ViewSetupProjection takes those viewport values with the client
 * size and fills in the eye, matrix, rectangle, scale and offsets, which the Pixel helper then
 * applies to a world point. The tests also cover refused input and the header's limits and
 * extents.
 */
#include "core/view_mapping.h"

#include <gtest/gtest.h>

#include "core/dxf_document.h"
#include "tests/core/geo3_expect.h"
#include "tests/core/geo_expect.h"

namespace {

// A new fixture, and so a new document, is made for each test, so changes to the view do not carry
// over. A failed assertion in SetUp keeps the test body from running, which lets the helpers use
// document_ unchecked.
class ViewMappingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(document_, nullptr); }
  void TearDown() override { DxfDestroyDocument(document_); }

  ViewState& View() { return *document_->view; }
  DxfViewport& Active() { return *View().viewports[0]; }

  // Pixel of a world point through viewport n's projection and mapping.
  GeoPoint2 Pixel(int n, const GeoPoint3& world) {
    const DxfViewport& port = *View().viewports[n];
    GeoPoint3 projected;
    EXPECT_EQ(ViewProjectPerspective(world, port.eye, port.viewMatrix, &projected), 0);
    // World y grows upwards and pixel y downwards, so y is measured back from the bottom edge.
    // With a height of 600 and an offset of 100, a projected y of 0 lands at pixel 500.
    return {port.left + port.xOffset + port.scale * projected.x,
            port.top + port.height - (port.yOffset + port.scale * projected.y)};
  }

  DxfDocument* document_ = DxfCreateDocument();
};

TEST_F(ViewMappingTest, SetWindowGivesScalesAndTheViewportWindow) {
  View().left = 0;
  View().top = 0;
  View().right = 800;
  View().bottom = 600;
  // 800 pixels over 40 units give 20, and 600 over 20 give 30. The common scale is the smaller, at
  // which the whole window still fits.
  ASSERT_EQ(ViewSetWindow(&View(), 0, 0, 40, 20), 0);
  EXPECT_DOUBLE_EQ(View().xScale, 20);
  EXPECT_DOUBLE_EQ(View().yScale, 30);
  EXPECT_DOUBLE_EQ(View().scale, 20);
  EXPECT_DOUBLE_EQ(View().window.x2, 40);
  EXPECT_DOUBLE_EQ(Active().viewCentre.x, 20);
  EXPECT_DOUBLE_EQ(Active().viewCentre.y, 10);
  EXPECT_DOUBLE_EQ(Active().viewHeight, 20);
  EXPECT_DOUBLE_EQ(Active().aspectRatio, 2);

  // Corners given the other way round measure the same.
  ASSERT_EQ(ViewSetWindow(&View(), 40, 20, 0, 0), 0);
  EXPECT_DOUBLE_EQ(View().scale, 20);
}

TEST_F(ViewMappingTest, SetWindowRefusesANullStateAndAZeroSizeWindow) {
  EXPECT_EQ(ViewSetWindow(nullptr, 0, 0, 1, 1), 1);
  View().right = 800;
  View().bottom = 600;
  ASSERT_EQ(ViewSetWindow(&View(), 0, 0, 40, 20), 0);
  // A window without width or height has no finite scale. The refusal must come before anything is
  // written, as the scale and height of the accepted window are expected to remain.
  EXPECT_EQ(ViewSetWindow(&View(), 5, 0, 5, 20), 1);
  EXPECT_EQ(ViewSetWindow(&View(), 0, 3, 40, 3), 1);
  EXPECT_DOUBLE_EQ(View().scale, 20);
  EXPECT_DOUBLE_EQ(Active().viewHeight, 20);
}

TEST_F(ViewMappingTest, PlanProjectionCentresTheWindowInTheClientArea) {
  View().clientWidth = 800;
  View().clientHeight = 600;
  // A height of 20 at aspect ratio 2 makes the window 40 wide, so around the centre (20, 10) it
  // runs from (0, 0) to (40, 20).
  Active().viewCentre = {20, 10};
  Active().viewHeight = 20;
  Active().aspectRatio = 2;
  ASSERT_EQ(ViewSetupProjection(&View(), 0), 0);

  // The plan view keeps world x and y.
  GeoPoint3 p = Transformed(Active().viewMatrix, {3, 4, 0});
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
  ExpectPoint3Near(Active().eye, 0, 0, VIEW_CAMERA_DISTANCE, 0);
  EXPECT_EQ(Active().left, 0);
  EXPECT_EQ(Active().top, 0);
  EXPECT_EQ(Active().right, 800);
  EXPECT_EQ(Active().bottom, 600);
  EXPECT_EQ(Active().width, 800);
  EXPECT_EQ(Active().height, 600);
  ExpectPoint3Near(Active().viewWindow.p1, 0, 0, 0, 0);
  ExpectPoint3Near(Active().viewWindow.p2, 40, 20, 0, 0);

  // 40 x 20 fills the width at 20 pixels a unit, with 100 pixels above and below.
  ExpectPointNear(Pixel(0, {0, 0, 0}), 0, 500, 1e-6);
  ExpectPointNear(Pixel(0, {40, 20, 0}), 800, 100, 1e-6);
  ExpectPointNear(Pixel(0, {20, 10, 0}), 400, 300, 1e-6);
  ExpectPoint3Near(Active().frame.xAxis, 1, 0, 0, 0);
}

TEST_F(ViewMappingTest, ViewportCornersPlaceTheDeviceRectangle) {
  View().clientWidth = 800;
  View().clientHeight = 600;
  // The corners are fractions of the client area counted from its lower left, while device rows
  // count from the top. The upper edge at 0.5 becomes 600 * (1 - 0.5) = 300, and the lower edge at
  // 0.25 becomes 450.
  Active().lowerLeft = {0.5, 0.25};
  Active().upperRight = {1, 0.5};
  ASSERT_EQ(ViewSetupProjection(&View(), 0), 0);
  EXPECT_EQ(Active().left, 400);
  EXPECT_EQ(Active().top, 300);
  EXPECT_EQ(Active().right, 800);
  EXPECT_EQ(Active().bottom, 450);
  EXPECT_EQ(Active().width, 400);
  EXPECT_EQ(Active().height, 150);
}

TEST_F(ViewMappingTest, SideViewAndRefusedProjections) {
  View().clientWidth = 800;
  View().clientHeight = 600;
  auto* side = new DxfViewport{};
  side->viewDirection = {1, 0, 0};
  // The call returns 2, but the new viewport is reached at index 1. Index 2 is therefore past the
  // end and is refused below.
  ASSERT_EQ(DxfAddViewport(document_, side), 2);
  ASSERT_EQ(ViewSetupProjection(&View(), 1), 0);
  ExpectPoint3Near(side->eye, VIEW_CAMERA_DISTANCE, 0, 0, 0);

  EXPECT_EQ(ViewSetupProjection(nullptr, 0), 1);
  EXPECT_EQ(ViewSetupProjection(&View(), 2), 1);
  EXPECT_EQ(ViewSetupProjection(&View(), -1), 1);

  // A window of no height cannot be scaled: the viewport keeps its values.
  Active().viewHeight = 0;
  EXPECT_EQ(ViewSetupProjection(&View(), 0), 1);
  // Viewport 0 has not been set up in this test, so these are still its starting values.
  EXPECT_EQ(Active().width, 0);
  EXPECT_EQ(Active().scale, 1);

  // The height is made valid again so that the zero direction is the only reason left to refuse.
  Active().viewHeight = 9;
  Active().viewDirection = {0, 0, 0};
  EXPECT_EQ(ViewSetupProjection(&View(), 0), 1);
}

TEST_F(ViewMappingTest, HeaderSetters) {
  DxfSetLimits(document_, {-4, -5}, {26, 21});
  // The minimum is larger than the maximum here, and the setter must store both as given, without
  // sorting them.
  DxfSetExtents(document_, {1.7e200, 1.7e200, 1.7e200}, {-1.7e200, -1.7e200, -1.7e200});
  EXPECT_EQ(document_->header->limitsMin.x, -4);
  EXPECT_EQ(document_->header->limitsMax.y, 21);
  EXPECT_EQ(document_->header->extentsMin.z, 1.7e200);
  EXPECT_EQ(document_->header->extentsMax.x, -1.7e200);
  // These setters return nothing; the check is that a null document is tolerated.
  DxfSetLimits(nullptr, {0, 0}, {1, 1});
  DxfSetExtents(nullptr, {0, 0, 0}, {1, 1, 1});
}

}  // namespace
