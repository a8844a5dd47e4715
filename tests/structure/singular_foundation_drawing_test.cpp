// The single footing in plan: each line with its own pen, the name and size
// texts on their layers, nothing (not even grips) in the formwork plan, and
// the erase in the background colour.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "platform/program_resources.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "structure/structure_kinds.h"
#include "tests/view/view_test_support.h"
#include "view/text_record.h"

namespace {

// Keeps the pen of each world line, each text with its layer, and counts
// the grips.
class FootingRecorder : public TevDrawingView {
 public:
  struct Text {
    int layer, color;
    std::string text;
  };
  // The pen is only remembered here; DrawWorldLine copies it into the list, so a line counts with
  // the pen in force at the moment it is drawn.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  // The end points are dropped. The order of the list is the order of drawing, which the plan test
  // compares element by element.
  void DrawWorldLine(double, double, double, double) override { pens.push_back(pen_); }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  // The layer comes from the last SelectLayer, but the colour from the record itself; the pen
  // plays no part in a text.
  void OutputText(const TevTextRecord& record) override { texts.push_back({layer_, record.color, record.text}); }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  // Each grip is expected to arrive as one screen polyline, so counting the calls counts the
  // grips.
  void DrawScreenPolyline(const int*, int) override { ++polylines; }
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  // Empties what was recorded but keeps the current pen and layer, as a real view would between
  // two drawings.
  void Clear() { pens.clear(), texts.clear(), polylines = 0; }

  std::vector<int> pens;
  std::vector<Text> texts;
  int polylines = 0;

 private:
  int pen_ = -1, layer_ = -1;
};

class SingularFoundationDrawingTest : public ViewTest {
 protected:
  // The layers are named from the program's texts.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  SingularFoundationDrawingTest() { TevRegisterStructureKinds(); }

  // A sloped 1.5 x 1.5 footing centred under a 0.4 column at (10, 10).
  TEV_SINGULAR_FOUNDATION_ENTITY* Footing() {
    auto* column = new TEV_COLUMN_ENTITY(&drawing_);
    column->AssignHandle();
    column->origin = {10, 10};
    // Half of 0.4 as both deltas puts the origin in the middle of the column, so its box runs from
    // 9.8 to 10.2 both ways.
    column->xLength = column->yLength = 0.4;
    column->deltaX = column->deltaY = 0.2;
    // The outline has to exist before PlaceUnder below, which refuses a column without points.
    column->BuildOutline();
    drawing_.AddEntity(column);
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing_);
    EXPECT_TRUE(footing->PlaceUnder(column));
    footing->AssignHandle();
    drawing_.AddEntity(footing);
    footing->OnAdded();
    // Three different line colours let a recorded pen tell which kind of line was drawn: 3 outer
    // edge, 20 inner side, 30 corner line.
    footing->color = 3, footing->innerColor = 20, footing->lineColor = 30;
    footing->nameColor = 9, footing->sizeColor = 8;
    // The outline pieces carry their own colours, so they are rebuilt after the colours change.
    footing->Regenerate();
    return footing;
  }

  FootingRecorder view_;
};

}  // namespace

TEST_F(SingularFoundationDrawingTest, ThePlanShowsEachLineInItsColourAndBothTextsOnTheirLayers) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing();
  view_.Clear();
  footing->Draw(view_);
  // Four outer edges come first, then four inner sides, then four corner lines. The last group is
  // there because the footing is sloped; a level one has none in its outline.
  EXPECT_EQ(view_.pens, (std::vector<int>{3, 3, 3, 3, 20, 20, 20, 20, 30, 30, 30, 30}));
  ASSERT_EQ(view_.texts.size(), 2u);
  EXPECT_EQ(view_.texts[0].text, footing->entityId.str());
  EXPECT_EQ(view_.texts[0].color, 9);
  EXPECT_EQ(drawing_.Layers().At(view_.texts[0].layer)->name, "TEK. TEMEL ADI");
  // Width, height and height at the column in centimetres: 1.5 gives 150 twice and 0.4 gives 40.
  EXPECT_EQ(view_.texts[1].text, "150/150/40");
  EXPECT_EQ(view_.texts[1].color, 8);
  EXPECT_EQ(drawing_.Layers().At(view_.texts[1].layer)->name, "TEK. TEMEL BOYUTU");
  EXPECT_EQ(drawing_.Layers().At(footing->layer)->name, "TEK. TEMEL");
}

TEST_F(SingularFoundationDrawingTest, TheFormworkPlanShowsNoFootingNorItsGrips) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing();
  // Grips are a matter of selection too, so the footing is selected first; otherwise a count of
  // zero in the formwork plan could have another cause than the mode.
  footing->Select();
  ASSERT_TRUE(footing->Selected());
  struct Case {
    int mode;
    bool shown;
  } cases[] = {{TEV_MODE_ARCHITECTURAL, true}, {TEV_MODE_FORMWORK, false}};
  for (const Case& c : cases) {
    // The mode belongs to the drawing and not to the view, so it is set before each drawing and
    // put back after the loop.
    drawing_.Counters().workingMode = c.mode;
    view_.Clear();
    footing->Draw(view_);
    footing->DrawGrips(view_);
    EXPECT_EQ(!view_.pens.empty(), c.shown) << c.mode;
    EXPECT_EQ(!view_.texts.empty(), c.shown) << c.mode;
    EXPECT_EQ(view_.polylines, c.shown ? 8 : 0) << "four corners and four midpoints";
  }
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  footing->Deselect(false);
}

TEST_F(SingularFoundationDrawingTest, EraseDrawsEverythingInTheBackgroundAndKeepsTheColours) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing();
  const int background = view_.BackgroundColor();
  view_.Clear();
  footing->Erase(view_);
  ASSERT_EQ(view_.pens.size(), 12u);
  // The set folds equal pens into one; together with the count of 12 above it proves that each
  // line was drawn in the background colour.
  EXPECT_EQ(std::set<int>(view_.pens.begin(), view_.pens.end()), std::set<int>{background});
  for (const FootingRecorder::Text& text : view_.texts) EXPECT_EQ(text.color, background) << text.text;
  view_.Clear();
  footing->Draw(view_);
  // Erase may borrow the colours only for its own drawing: the first line drawn afterwards is an
  // outer edge and must have pen 3 again.
  EXPECT_EQ(view_.pens.front(), 3) << "the colours come back";
  EXPECT_EQ(footing->sizeColor, 8);
}

TEST_F(SingularFoundationDrawingTest, TheRubberBandDrawsTheLinesWithoutTexts) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing();
  view_.Clear();
  footing->DrawGeometry(view_);
  // The same twelve lines as in Draw: four outer, four inner and four corner lines.
  EXPECT_EQ(view_.pens.size(), 12u);
  EXPECT_TRUE(view_.texts.empty());
}

TEST_F(SingularFoundationDrawingTest, SizesASizeLabelCannotHoldShowAsNought) {
  // A damaged file may bring any double; the label shows what fits.
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing();
  // One value too large for an integer, one that is no number and one too far below zero once in
  // centimetres (-3e12); each part of the label falls to 0 by itself.
  footing->width = 1.4e66;
  footing->height = std::nan("");
  footing->heightAtColumn = -3e10;
  EXPECT_EQ(footing->SizeText(), "0/0/0");
  // The label is worked out from the present sizes, so good values on the same footing read
  // normally again.
  footing->width = 1.5;
  footing->height = 0.85;
  footing->heightAtColumn = 0.4;
  EXPECT_EQ(footing->SizeText(), "150/85/40");
}
