// Columns and walls of a story painted into real pictures: the plaster
// rings in the architectural plan, the labels in the formwork plan, and the
// walls stopping at the columns' faces. The two plans are kept as pictures
// in the build folder.
#include <gtest/gtest.h>

#include <QImage>

#include "elements/wall_entity.h"
#include "model/entity_types.h"
#include "platform/qt/qt_canvas.h"
#include "structure/column_entity.h"
#include "tests/app/test_application.h"
#include "tests/structure/column_fixture.h"
#include "tests/view/view_test_support.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;
// Each part gets a colour index of its own, so that counting the pixels of one colour tells
// whether that part was painted.
constexpr int kColumn = 1, kPlaster = 2, kName = 3, kSize = 5, kWall = 4;

class ColumnPixelsTest : public ViewTest {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void SetUp() override {
    TevStartTestApplication();
    TevByteView s = TevGS().Column();
    s.SetFlag(TevColumnSettings::Plaster, true);
    s.SetDouble(TevColumnSettings::PlasterThickness, 0.03);
    s.SetInt(TevColumnSettings::Color, kColumn);
    s.SetInt(TevColumnSettings::PlasterColor, kPlaster);
    s.SetInt(TevColumnSettings::NameTextColor, kName);
    s.SetInt(TevColumnSettings::SizeTextColor, kSize);
    s.SetDouble(TevColumnSettings::NameTextHeight, 0.3);
    s.SetDouble(TevColumnSettings::SizeTextHeight, 0.3);
    TevByteView w = TevGS().Wall();
    w.SetFlag(TevWallSettings::Plaster, true);
    w.SetDouble(TevWallSettings::Thickness, 0.25);
    w.SetDouble(TevWallSettings::Offset, 0.125);
    w.SetDouble(TevWallSettings::PlasterThickness, 0.03);
    w.SetInt(TevWallSettings::Color, kWall);
  }

  // A room 8 x 5 with a column at each corner and one half way along the
  // long sides, the middle ones turned a quarter.
  void BuildStory() {
    // The points go round the room, and the modulo closes it: the last wall runs from (0, 5) back
    // to (0, 0).
    const GeoPoint2 corners[] = {{0, 0}, {4, 0}, {8, 0}, {8, 5}, {4, 5}, {0, 5}};
    for (size_t i = 0; i < std::size(corners); ++i) {
      const GeoPoint2& a = corners[i];
      const GeoPoint2& b = corners[(i + 1) % std::size(corners)];
      auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
      wall->SetPointXY(0, a.x, a.y);
      wall->SetPointXY(1, b.x, b.y);
      // The direction is normalized only once both end points are set, and before the wall joins
      // the drawing.
      wall->NormalizeDirection();
      wall->AssignHandle();
      wall->AddToDrawing(&drawing_);
      const bool middle = a.x == 4;
      // Setting the counter before each placement numbers the columns 1 to 6 in the order of the
      // points.
      drawing_.SetNamingCounter(TEV_NAME_COLUMN, static_cast<int32_t>(i + 1));
      PlaceColumn(drawing_, a, 0.3, 0.6, 0.15, 0.3, middle ? 90 : 0);
    }
  }
  TevImage Paint(int mode) {
    // The same story is painted once for each plan, so the mode has to be set before the drawing
    // is regenerated and painted.
    drawing_.Counters().workingMode = mode;
    CTevGraphWindow& w = Window();
    // Grid and node marks are switched off to keep their pixels out of the picture.
    w.Aids().gridOn = 0;
    w.Aids().showNodes = 0;
    w.Document().Regenerate(drawing_);
    return TevPaintOffscreen(kWidth, kHeight, TevArgb(0, 0, 0), [&](TevCanvas& canvas) { w.Paint(canvas); });
  }
  static int Count(const TevImage& image, int colorIndex) {
    int n = 0;
    // The mask drops the alpha byte. Only exact matches count, so an edge pixel blended with the
    // background is left out.
    for (uint32_t p : image.pixels) n += (p & 0xFFFFFF) == (TevScreenOutput::ScreenColor(colorIndex) & 0xFFFFFF);
    return n;
  }
  static QImage Picture(const TevImage& image) {
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) picture.setPixel(x, y, image.Pixel(x, y));
    return picture;
  }
};

TEST_F(ColumnPixelsTest, PlansScreenshot) {
  // The viewport gets its size first, because the zoom below has to fit the window into it.
  Window().Viewport().Resize(kWidth, kHeight);
  BuildStory();
  // The window leaves 1.5 around the 8 by 5 room, 11 by 8 in all. On 400 by 300 pixels that is
  // about 36 pixels a unit: the 0.3 texts come out about 11 pixels high and the 0.03 plaster about
  // one pixel wide.
  Window().Viewport().ZoomWindow(-1.5, -1.5, 9.5, 6.5);
  TevImage architectural = Paint(TEV_MODE_ARCHITECTURAL);
  TevImage formwork = Paint(TEV_MODE_FORMWORK);
  // The pictures are saved ahead of the checks, so they are there to look at when a count fails.
  TevSaveScreenshot(Picture(architectural), "columns_architectural.png");
  TevSaveScreenshot(Picture(formwork), "columns_formwork.png");

  // The counts are low floors that only show a part is present; the exact number of pixels depends
  // on how lines and texts are drawn. A part that must be missing is held to exactly 0.
  EXPECT_GT(Count(architectural, kColumn), 50) << "the sections";
  EXPECT_GT(Count(architectural, kPlaster), 20) << "the plaster rings";
  EXPECT_EQ(Count(architectural, kName) + Count(architectural, kSize), 0) << "no labels";
  EXPECT_GT(Count(formwork, kColumn), 50);
  EXPECT_EQ(Count(formwork, kPlaster), 0) << "no plaster";
  EXPECT_GT(Count(formwork, kName), 10) << "the names";
  EXPECT_GT(Count(formwork, kSize), 10) << "the sizes";
}

}  // namespace
