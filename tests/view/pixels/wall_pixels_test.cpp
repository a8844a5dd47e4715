// Walls painted into real pictures: the hatch lies on the device's pixel
// grid whatever the wall's place, and the formwork plan shows neither the
// plaster nor the hatch.
#include <gtest/gtest.h>

#include "elements/wall_entity.h"
#include "model/entity_types.h"
#include "model/layer_table.h"
#include "model/node.h"
#include "platform/qt/qt_canvas.h"
#include "tests/view/view_test_support.h"
#include "view/line_target.h"
#include "view/transfer_output.h"

namespace {

// Four different indices, because Count attributes a pixel to a part of the wall by its colour
// alone; two parts sharing a colour could not be told apart.
constexpr int kBody = 4, kPlaster = 2, kHatch = 3, kHatchBack = 6;

class WallPixelsTest : public ViewTest {
 protected:
  // A wall 1 m thick with plaster 0.1 m thick, hatched with the
  // checkerboard, at ten pixels a metre.
  TEV_WALL_ENTITY* AddWall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->thickness = 1;
    // Half the thickness, which centres the body on the axis: at ten pixels a metre an axis at y =
    // 2 gives a body from y = 1.5 to 2.5, that is rows 35 up to 25.
    wall->delta = 0.5;
    wall->plasterThick = 0.1;
    wall->SetOptionFlags(TEV_OPT_PLASTER, true);
    wall->hatchPattern = 25002;
    wall->color = kBody, wall->plasterColor = kPlaster;
    wall->hatchColor = kHatch, wall->hatchBackground = kHatchBack;
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    return wall;
  }
  TevImage Paint() {
    CTevGraphWindow& w = Window();
    w.Aids().gridOn = 0;
    w.Aids().showNodes = 0;
    // Regenerated on every call, so a test can add walls, change the working mode or switch a
    // layer and simply paint again.
    w.Document().Regenerate(drawing_);
    return TevPaintOffscreen(100, 50, TevArgb(1, 2, 3), [&](TevCanvas& canvas) { w.Paint(canvas); });
  }
  static int Count(const TevImage& image, int colorIndex) {
    int n = 0;
    // The mask drops the top byte, so alpha plays no part in the comparison; each match adds one.
    for (uint32_t p : image.pixels) n += (p & 0xFFFFFF) == (TevScreenOutput::ScreenColor(colorIndex) & 0xFFFFFF);
    return n;
  }
};

TEST_F(WallPixelsTest, TheHatchIsAnchoredToTheDevicesOrigin) {
  Window().Viewport().ZoomWindow(0, 0, 10, 5);
  AddWall(1, 2, 9, 2);     // body from row 25 to 35, columns 10 to 90
  AddWall(1.3, 4, 8.7, 4);  // starts on an odd column and an odd row
  TevImage image = Paint();
  TevColor fore = TevScreenOutput::ScreenColor(kHatch) & 0xFFFFFF;
  TevColor back = TevScreenOutput::ScreenColor(kHatchBack) & 0xFFFFFF;
  ASSERT_NE(fore, back);
  // Each band stays inside its wall's body, so outlines and plaster are not sampled: the first
  // body covers rows 25 to 35 and is read from 27 to 33, the second covers rows 5 to 15 and is
  // read from 7 to 13.
  struct Band {
    int top, bottom, left, right;
  } bands[] = {{27, 33, 12, 88}, {7, 13, 16, 84}};
  // The expected colour depends on the picture's own x + y, not on the wall. The bodies' top left
  // corners, (10, 25) and (13, 5), have sums 35 and 18, so a checkerboard started afresh at each
  // corner would be out of step in one of the bands.
  for (const Band& band : bands)
    for (int y = band.top; y <= band.bottom; ++y)
      for (int x = band.left; x <= band.right; ++x)
        ASSERT_EQ(image.Pixel(x, y) & 0xFFFFFF, (x + y) % 2 == 0 ? fore : back) << x << ", " << y;
}

TEST_F(WallPixelsTest, TheFormworkPlanShowsNeitherPlasterNorHatch) {
  Window().Viewport().ZoomWindow(0, 0, 10, 5);
  AddWall(1, 2, 5, 2);
  AddWall(5, 2, 9, 2);
  AddWall(5, 2, 5, 4.5);  // a T, so joins and fills through the node run too
  TevImage architectural = Paint();
  // These counts are the control: without them the zeros below would also hold for a picture with
  // no walls in it.
  EXPECT_GT(Count(architectural, kPlaster), 0);
  EXPECT_GT(Count(architectural, kHatch), 0);
  EXPECT_GT(Count(architectural, kBody), 0);
  // Only the mode changes between the two pictures; the walls and the zoom stay the same.
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  TevImage formwork = Paint();
  EXPECT_EQ(Count(formwork, kPlaster), 0);
  EXPECT_EQ(Count(formwork, kHatch), 0);
  EXPECT_EQ(Count(formwork, kHatchBack), 0);
  EXPECT_GT(Count(formwork, kBody), 0) << "walls are drawn in both plans";
}

TEST_F(WallPixelsTest, ASwitchedOffHatchLayerHidesTheHatchAlone) {
  Window().Viewport().ZoomWindow(0, 0, 10, 5);
  drawing_.Layers().Clear();
  TevCreateDefaultLayers(drawing_.Layers());  // the wall's own layers, as a story has them
  TEV_WALL_ENTITY* wall = AddWall(1, 2, 9, 2);
  // The hatch needs a layer of its own here, or switching it off could take the body or the
  // plaster with it.
  ASSERT_NE(wall->hatchLayer, wall->layer);
  ASSERT_NE(wall->hatchLayer, wall->plasterLayer);
  drawing_.Layers().SetOn(wall->hatchLayer, false);
  TevImage image = Paint();
  EXPECT_EQ(Count(image, kHatch), 0);
  EXPECT_EQ(Count(image, kHatchBack), 0);
  EXPECT_GT(Count(image, kPlaster), 0);
  EXPECT_GT(Count(image, kBody), 0);
}

// Takes what a window copied into another drawing would keep.
class CopiedDrawing final : public TevLineTarget {
 public:
  void AddLine(int, int, const std::string&, const GeoPoint2&, const GeoPoint2&) override { ++lines; }
  void AddArc(int, int, const std::string&, const GeoArc&) override {}
  void AddCircle(int, int, const std::string&, const GeoPoint2&, double) override {}
  void AddText(int, const TevTextRecord&, const std::string&) override {}
  void AddHatch(const TevHatchFill& fill, const std::vector<GeoPoint2>& points) override {
    // Every fill is kept, but corners holds only the latest outline's point count, so it is
    // meaningful when exactly one hatch arrives.
    hatches.push_back(fill);
    corners = points.size();
  }
  int lines = 0;
  size_t corners = 0;
  std::vector<TevHatchFill> hatches;
};

TEST_F(WallPixelsTest, WhileCopiedIntoAnotherDrawingTheHatchGoesThereAsAHatch) {
  TEV_WALL_ENTITY* wall = AddWall(1, 2, 9, 2);
  // The wall is drawn directly here, without the Paint helper, so the test has to regenerate the
  // drawing itself.
  Window().Document().Regenerate(drawing_);
  CopiedDrawing copy;
  {
    // The inner block destroys the transfer before the copy is examined.
    TevTransferOutput transfer(drawing_, copy);
    transfer.Follow(Window().Screen());
    wall->Draw(transfer);
  }
  // Stops the test here on a mismatch, since the lines below index the first hatch.
  ASSERT_EQ(copy.hatches.size(), 1u);
  EXPECT_EQ(copy.hatches[0].pattern, 25002);
  EXPECT_EQ(copy.hatches[0].colorIndex, kHatch);
  EXPECT_EQ(copy.hatches[0].backgroundIndex, kHatchBack);
  EXPECT_EQ(copy.hatches[0].layer, wall->hatchLayer);
  EXPECT_EQ(copy.corners, 6u);
  EXPECT_EQ(copy.lines, 10) << "six plaster pieces and four body pieces";
}

}  // namespace
