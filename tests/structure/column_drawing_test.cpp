/*
 * Draws one column into a recording view and checks which lines, hatch and labels come out under
 * different working modes, layer states and view settings. The recorder tags a world line with the
 * pen selected last, so the tests can tell outline, plaster and direction mark apart by colour
 * alone. The fixture gives the tests a column of 0.3 by 0.6 with its top-left corner at (1, 1).
 * Tests that change its shape or angle rebuild the outline before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/column_entity.h"

namespace {

// Keeps every world line with the pen it was drawn in.
class LineRecorder : public TevDrawingView {
 public:
  struct Line {
    int pen;
    GeoSegment2 segment;
  };
  // Only remembered here; DrawWorldLine stamps it on the lines that follow, so the pen has to be
  // chosen before the line is drawn.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({pen_, {{x1, y1}, {x2, y2}}});
  }
  // Keeps just the latest hatch, overwriting the one before, so a test reads it right after the
  // Draw it belongs to.
  void OutputHatch(const GeoPoint2*, int count, const TevHatchFill& fill) override {
    hatchPoints = count;
    hatch = fill;
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return printing; }

  int Count(int pen) const {
    int n = 0;
    for (const Line& l : lines) n += l.pen == pen;
    return n;
  }

  std::vector<Line> lines;
  int hatchPoints = 0;
  TevHatchFill hatch;
  bool printing = false;

 private:
  // Starts at -1, so a line drawn before a pen is chosen is not counted under a real colour.
  int pen_ = -1;
};

class ColumnDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    // The settings are shared by the whole process, so a copy is taken here and put back in
    // TearDown.
    saved_ = TevGS();
    column_ = new TEV_COLUMN_ENTITY(&drawing_);
    column_->origin = {1, 1};
    column_->xLength = 0.3;
    column_->yLength = 0.6;
    column_->deltaX = column_->deltaY = 0;
    // Outline and plaster get different pens, 21 and 22, because the recorder can separate their
    // lines only by colour.
    column_->columnColor = 21;
    column_->plasterColor = 22;
    column_->plasterThickness = 0.02;
    // Set before BuildOutline, since the plaster ring is expected to exist by the end of SetUp
    // without any Draw.
    column_->SetOptionFlags(TEV_OPT_PLASTER, true);
    column_->BuildOutline();
    drawing_.AddEntity(column_);
  }
  void TearDown() override {
    TevGS() = saved_;
  }

  LineRecorder view_;
  TevDrawing drawing_;
  TEV_COLUMN_ENTITY* column_ = nullptr;
  TevGeneralSettings saved_;
};

TEST_F(ColumnDrawingTest, PlasterInTheArchitecturalPlanLabelsInTheFormworkPlan) {
  struct Case {
    int mode;
    int32_t type;
    bool plaster, labels, sizeLabel;
  } cases[] = {
      {TEV_MODE_ARCHITECTURAL, TEV_COLUMN_RECTANGULAR, true, false, false},
      {TEV_MODE_FORMWORK, TEV_COLUMN_RECTANGULAR, false, true, true},
      {TEV_MODE_FORMWORK, TEV_COLUMN_POLYGON, false, true, false},
  };
  for (const Case& c : cases) {
    drawing_.Counters().workingMode = c.mode;
    column_->columnType = c.type;
    // The same four corners as the rectangle, given relative to the origin and clockwise from the
    // top left, so the expected counts of four hold for both column types.
    column_->polygon = {{0, 0}, {0.3, 0}, {0.3, -0.6}, {0, -0.6}};
    column_->BuildOutline();
    // Lines pile up over successive draws; without clearing, the second case would count the first
    // one's sides as well.
    view_.lines.clear();
    column_->Draw(view_);
    EXPECT_EQ(view_.Count(22), c.plaster ? 4 : 0) << c.mode;
    EXPECT_EQ(view_.Count(21), 4) << c.mode;
    EXPECT_EQ(view_.hatchPoints, 4);
    EXPECT_EQ(column_->LabelsShown(), c.labels) << c.mode;
    EXPECT_EQ(column_->SizeLabelShown(), c.sizeLabel) << c.mode << " " << c.type;
  }
}

TEST_F(ColumnDrawingTest, PlasterRingStandsOutByTheThicknessWithMitredCorners) {
  auto bounds = [&] {
    // Starts as an inside-out box, so the first corner read replaces all four limits.
    GeoBox b{1e9, 1e9, -1e9, -1e9};
    EXPECT_EQ(ListCount(column_->plasterEdges), 4);
    for (TevListNode* n = column_->plasterEdges->head; n; n = n->next) {
      auto* e = static_cast<const TevSegmentRecord*>(n->item);
      // Reading only the first end of a piece is enough: in a closed ring of four pieces, each
      // corner is the start of one of them.
      b = {std::min(b.x1, e->x1), std::min(b.y1, e->y1), std::max(b.x2, e->x1), std::max(b.y2, e->y1)};
    }
    return b;
  };
  // The ring stands 0.0001 further out than the thickness. For the left side that gives 1 - 0.0201
  // = 0.9799, and for the bottom 1 - 0.6 - 0.0201 = 0.3799.
  const double d = 0.02 + 0.0001;
  GeoBox b = bounds();
  EXPECT_NEAR(b.x1, 1 - d, 1e-9);
  EXPECT_NEAR(b.x2, 1.3 + d, 1e-9);
  EXPECT_NEAR(b.y1, 0.4 - d, 1e-9);
  EXPECT_NEAR(b.y2, 1 + d, 1e-9);
  ASSERT_EQ(column_->PlasterPolygon().size(), 4u);
  EXPECT_NEAR(column_->PlasterPolygon()[0].y, 0.4 - d, 1e-9) << "the ring starts at its lowest point";
  // Moving the column takes its ring along.
  column_->Move(1, 0);
  EXPECT_NEAR(bounds().x1, 2 - d, 1e-9);
}

TEST_F(ColumnDrawingTest, HiddenHatchFillsTheSectionInTheBackgroundColour) {
  column_->hatchColor = 9;
  column_->hatchBackground = 7;
  // The view's background index, 250, differs from both hatch colours, so the hidden case cannot
  // match by chance.
  view_.SetBackgroundColor(250);
  struct Case {
    bool on;
    int colour, background, layer;
  } cases[] = {{true, 9, 7, column_->hatchLayer}, {false, 250, 250, -1}};
  for (const Case& c : cases) {
    // Only the layer is switched between the draws and the outline is not rebuilt, so Draw itself
    // must look at the layer's state.
    drawing_.Layers().SetOn(column_->hatchLayer, c.on);
    column_->Draw(view_);
    EXPECT_EQ(view_.hatch.colorIndex, c.colour) << c.on;
    EXPECT_EQ(view_.hatch.backgroundIndex, c.background) << c.on;
    EXPECT_EQ(view_.hatch.layer, c.layer) << c.on;
  }
}

TEST_F(ColumnDrawingTest, DirectionMarkPointsAlongThePlanAngleWhenTheWindowShowsIt) {
  column_->deltaX = 0.1;
  column_->SetPlanAngle(90);
  column_->BuildOutline();
  std::array<GeoSegment2, 3> mark = column_->DirectionMark();
  // Reach 0.3 - 0.1 + 0.2 straight up from the origin; the head strokes go back and to either side.
  EXPECT_NEAR(mark[0].p2.x, 1, 1e-9);
  EXPECT_NEAR(mark[0].p2.y, 1.4, 1e-9);
  // At 90 degrees the mark runs along y, so a head stroke ends 0.08 behind the tip in y and 0.06
  // to one side in x: (0.94, 1.32) and (1.06, 1.32).
  EXPECT_NEAR(mark[1].p2.x, 1 - 0.06, 1e-9);
  EXPECT_NEAR(mark[1].p2.y, 1.4 - 0.08, 1e-9);
  EXPECT_NEAR(mark[2].p2.x, 1 + 0.06, 1e-9);

  struct Case {
    bool shown, printing;
    int lines;
  } cases[] = {{false, false, 0}, {true, false, 3}, {true, true, 0}};
  for (const Case& c : cases) {
    // Pen 33 is used by nothing else on this column, so counting it counts the mark's three
    // strokes. Printing suppresses them even when the view shows marks.
    view_.SetDirectionMarks(c.shown, 33);
    view_.printing = c.printing;
    view_.lines.clear();
    column_->Draw(view_);
    EXPECT_EQ(view_.Count(33), c.lines) << c.shown << c.printing;
  }
}

TEST_F(ColumnDrawingTest, PicksInsideTheOutlineOnly) {
  column_->SetPlanAngle(45);
  column_->BuildOutline();
  // Turned by 45 degrees about (1, 1), the section's centre lands on (1.318, 0.894). Both misses
  // lie within the turned outline's bounding box and about 0.07 outside a side, which is less than
  // the 0.1 passed in, so neither the box nor that distance may widen the hit.
  struct Case {
    GeoPoint2 p;
    bool hit;
  } cases[] = {{{1.318, 0.894}, true}, {{1.0, 0.9}, false}, {{1.1, 1.2}, false}, {{1.25, 1.0}, true}};
  for (const Case& c : cases) EXPECT_EQ(column_->HitTest(c.p, 0.1), c.hit) << c.p.x << "," << c.p.y;
}

}  // namespace
