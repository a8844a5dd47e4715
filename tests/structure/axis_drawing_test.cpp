// The axis on the plan: outside and inside styles, fitted labels, the info
// text of axis-parallel axes and picking on label circles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/drawing_view.h"
#include "tests/structure/axis_fixture.h"

namespace {

// Keeps each entity line with its line type, each text with its layer and
// height; one metre is one pixel.
class AxisRecorder : public TevDrawingView {
 public:
  struct Line {
    const DxfLineType* type;
    int pen;
    double length;
  };
  struct Text {
    int layer;
    std::string text;
    double height;
  };
  // The pen, line type and layer selected last are kept as state, and each line or text is stored
  // with those in force when it was drawn.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType* type) override { type_ = type; }
  void SelectLayer(int l) override { layer_ = l; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  // These lines are only counted, while DrawEntityLine below stores its lines in full, so the two
  // ways of drawing can be checked apart.
  void DrawWorldLine(double, double, double, double) override { ++worldLines; }
  void DrawEntityLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({type_, pen_, std::hypot(x2 - x1, y2 - y1)});
  }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  void OutputText(const TevTextRecord& record) override {
    texts.push_back({layer_, record.text, record.height});
  }
  // Lowering the scale makes labels small on the screen without changing the axis.
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x * scale, *sy = y * scale; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  // Adds up all pieces drawn with the pen, so it does not matter into how many parts a line was
  // split. No match gives 0.
  double Length(int pen) const {
    double sum = 0;
    for (const Line& l : lines)
      if (l.pen == pen) sum += l.length;
    return sum;
  }

  std::vector<Line> lines;
  std::vector<Text> texts;
  int worldLines = 0;
  double scale = 100;  // pixels per metre

 private:
  int pen_ = -1, layer_ = -1;
  const DxfLineType* type_ = nullptr;
};

class AxisDrawingTest : public AxisFixture {
 protected:
  AxisRecorder view_;
};

TEST_F(AxisDrawingTest, OnlyAnAxisCrossingTheContourTwiceHasAnInsidePart) {
  struct Case {
    const char* what;
    GeoPoint2 p0, p1;
    double inside;
  } cases[] = {
      {"no crossing", {-2, -1}, {30, -1}, 0},
      {"one crossing", {10, 5}, {30, 5}, 0},
      {"two crossings", {-2, 5}, {30, 5}, 22},
  };
  for (const Case& c : cases) {
    TEV_AXIS_ENTITY* axis = Axis(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
    axis->RebuildOutline();
    // The view is shared by all cases, so the lines of the case before must go first.
    view_.lines.clear();
    axis->Draw(view_);
    const double length = std::hypot(c.p1.x - c.p0.x, c.p1.y - c.p0.y);
    // The axis from -2 to 30 is 32 long, with 22 inside the contour and 10 outside. The one from
    // 10 to 30 also lies partly within the contour, but it crosses only once and all its 20 count
    // as outside.
    EXPECT_NEAR(view_.Length(axis->colorIn), c.inside, 1e-9) << c.what;
    EXPECT_NEAR(view_.Length(axis->colorOut), length - c.inside, 1e-9) << c.what;
    for (const AxisRecorder::Line& l : view_.lines)
      EXPECT_EQ(l.type, l.pen == axis->colorIn ? axis->lineIn : axis->lineOut) << c.what;
  }
}

TEST_F(AxisDrawingTest, TheInfoTextGivesTheCoordinateOfAxisParallelAxesInCentimetres) {
  struct Case {
    GeoPoint2 p0, p1;
    const char* text;
  } cases[] = {
      {{3.25, 1}, {3.25, 9}, "325"},
      {{3.25, 9}, {3.25, 1}, "325"},
      {{1, -2.345}, {9, -2.345}, "-235"},
      {{1, 1}, {5, 5}, ""},
      // Centimetres no label holds, as a damaged file may give them.
      {{3e10, 1}, {3e10, 9}, "0"},
  };
  for (const Case& c : cases) {
    TEV_AXIS_ENTITY* axis = Axis(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
    axis->RebuildOutline();
    // The result is the fixed coordinate in whole centimetres: 3.25 gives 325 from either
    // direction, and -2.345 is -234.5, written as -235. A slanting axis has no such coordinate.
    // 3e10 metres are 3e12 centimetres, more than a 32-bit integer holds, and give 0.
    EXPECT_EQ(axis->InfoText(), c.text);
    view_.texts.clear();
    axis->Draw(view_);
    int infoTexts = 0;
    for (const AxisRecorder::Text& t : view_.texts)
      if (t.layer == axis->infoTextLayer) {
        ++infoTexts;
        EXPECT_EQ(t.text, c.text);
      }
    // An empty info text is not drawn at all, while the "0" of the far axis is.
    EXPECT_EQ(infoTexts, *c.text ? 1 : 0) << c.text;
  }
}

TEST_F(AxisDrawingTest, LabelsAreFittedIntoTheirCirclesByTheirLength) {
  struct Case {
    const char* name;
    double height;  // times LABELRAD
  } cases[] = {{"A", 1.5}, {"A12", 0.5}};
  for (const Case& c : cases) {
    TEV_AXIS_ENTITY* axis = Axis(0, 30, 10, 30);
    axis->SetEntityId(c.name);
    // With the info text off, the two texts expected below can only be the labels at the two ends.
    axis->infoTextShown = 0;
    axis->RebuildOutline();
    view_.texts.clear();
    axis->Draw(view_);
    ASSERT_EQ(view_.texts.size(), 2u) << c.name;
    for (const AxisRecorder::Text& t : view_.texts) {
      EXPECT_EQ(t.layer, axis->labelTextLayer);
      EXPECT_NEAR(t.height, c.height * axis->labelRadius, 1e-12) << c.name;
    }
  }
}

TEST_F(AxisDrawingTest, SmallLabelsAndTheQuickOutlineLeaveOutTheText) {
  TEV_AXIS_ENTITY* axis = Axis(0, 30, 10, 30);
  axis->SetEntityId("B");
  axis->infoTextShown = 0;
  axis->leftLabelShown = 0;
  axis->RebuildOutline();
  // The view is still at 100 pixels per metre, so the missing texts come from the quick outline
  // and not from the size of the labels.
  axis->DrawGeometry(view_);
  EXPECT_TRUE(view_.texts.empty()) << "the quick outline draws bare circles";
  EXPECT_GT(view_.worldLines, 1) << "its line and both circles, shown or not";
  view_.scale = 1;  // a label radius below one pixel
  axis->Draw(view_);
  EXPECT_TRUE(view_.texts.empty());
}

TEST_F(AxisDrawingTest, LabelsAndInfoTextsOfNoSizeAreLeftOut) {
  TEV_AXIS_ENTITY* axis = Axis(0, 30, 10, 30);
  // The outline is built from good values and the sizes are spoiled afterwards, so Draw itself has
  // to cope with them. Every ordered comparison with NaN is false, so a test such as size <= 0
  // would let it through.
  axis->RebuildOutline();
  axis->labelRadius = std::nan("");  // as a damaged file may give them
  axis->infoTextHeight = std::nan("");
  axis->Draw(view_);
  EXPECT_TRUE(view_.texts.empty());
}

TEST_F(AxisDrawingTest, AClickOnAHiddenLabelCirclePicksTheAxis) {
  TEV_AXIS_ENTITY* axis = Axis(0, 30, 10, 30);
  axis->leftLabelShown = 0;
  axis->RebuildOutline();
  const GeoPoint2 c = axis->LabelCentre(0);
  // Both points lie on the rim of the circle, a radius to the side of its centre and a radius
  // above it.
  EXPECT_TRUE(axis->HitTest({c.x - axis->labelRadius, c.y}, 0.1));
  EXPECT_TRUE(axis->HitTest({c.x, c.y + axis->labelRadius}, 0.1));
  // The point is 0.2 from the line and the tolerance is 0.1, so it misses; the next one, at 0.02,
  // hits.
  EXPECT_FALSE(axis->HitTest({5, 30.2}, 0.1)) << "beside the line";
  EXPECT_TRUE(axis->HitTest({5, 30.02}, 0.1));
}

}  // namespace
