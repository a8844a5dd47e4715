// The plan mark of a stored section on a recording output: the line in
// the section colour, then at each end the marker of the section's form
// towards the side looked at, and the designation beside it. The line runs
// from (10, 20) to (40, 20) (θ 0) with marker size 3 and label offset 0.5:
// h = 1, the arrow's half base 1 and its tip 3 across the line, on the
// left (+y) when looking to the left and on the right (-y) otherwise.
#include "view/section_mark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/drawing_view.h"
#include "model/general_settings.h"
#include "model/section_definition.h"

namespace section_mark_test {
namespace {

struct Line {
  double x1, y1, x2, y2;
  int pen;
};
struct Text {
  std::string text;
  double x, y, angle;
  int align, colour;
};

class MarkLog final : public TevDrawingView {
 public:
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override { lines.push_back({x1, y1, x2, y2, pen_}); }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  std::vector<Line> lines;
  std::vector<std::vector<GeoPoint2>> fills;
  std::vector<int> fillColours;
  std::vector<Text> texts;

 protected:
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) override {
    fills.emplace_back(points, points + count);
    fillColours.push_back(fill.colorIndex);
  }
  void OutputText(const TevTextRecord& r) override {
    texts.push_back({r.text, r.x, r.y, r.angle, r.horizontalAlign, r.color});
  }

 private:
  int pen_ = -1;
};

TevSectionDefinition Definition(int form, int side) {
  using F = TevSectionSettings;
  TevSectionDefinition d;
  TevSettingsSectionDefaults(d.settings.View());
  TevByteView s = d.settings.View();
  s.SetInt(F::MarkerForm, form);
  s.SetInt(F::SideFlag, side);
  s.SetDouble(F::MarkerHeight, 3);
  s.SetDouble(F::TextLevel, 0.5);
  s.SetInt(F::SectionColor, 3);
  s.SetInt(F::TextColor, 6);
  s.SetText(F::Description, F::DescriptionSize, "A");
  d.points = {{10, 20}, {40, 20}};
  return d;
}

bool Has(const std::vector<Line>& lines, Line want) {
  for (const Line& l : lines) {
    bool same = std::fabs(l.x1 - want.x1) < 1e-9 && std::fabs(l.y1 - want.y1) < 1e-9 &&
                std::fabs(l.x2 - want.x2) < 1e-9 && std::fabs(l.y2 - want.y2) < 1e-9;
    bool reversed = std::fabs(l.x1 - want.x2) < 1e-9 && std::fabs(l.y1 - want.y2) < 1e-9 &&
                    std::fabs(l.x2 - want.x1) < 1e-9 && std::fabs(l.y2 - want.y1) < 1e-9;
    if ((same || reversed) && l.pen == want.pen) return true;
  }
  return false;
}

TEST(SectionMarkTest, EachMarkerFormLiesOnTheSideLookedAt) {
  struct Case {
    int form, side;
    std::vector<Line> marks;  // besides the section line
    size_t fills;
  } cases[] = {
      {0, 1, {{10, 21, 10, 23, 3}, {40, 21, 40, 23, 3}}, 0},
      {0, 0, {{10, 19, 10, 17, 3}, {40, 19, 40, 17, 3}}, 0},
      // The arrows lean inwards: w = S/3 at the first end, -S/3 at the last.
      {1, 1, {{10, 21, 12, 21, 3}, {10, 21, 11, 23, 3}, {12, 21, 11, 23, 3},
              {38, 21, 40, 21, 3}, {38, 21, 39, 23, 3}, {40, 21, 39, 23, 3}}, 0},
      {1, 0, {{8, 19, 10, 19, 3}, {8, 19, 9, 17, 3}, {10, 19, 9, 17, 3},
              {40, 19, 42, 19, 3}, {40, 19, 41, 17, 3}, {42, 19, 41, 17, 3}}, 0},
      {2, 1, {{10, 21, 12, 21, 3}, {10, 21, 11, 23, 3}, {12, 21, 11, 23, 3},
              {38, 21, 40, 21, 3}, {38, 21, 39, 23, 3}, {40, 21, 39, 23, 3}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form) + " side " + std::to_string(c.side));
    TevSectionDefinition d = Definition(c.form, c.side);
    MarkLog log;
    TEV_SECTION_MARK(log, d).Draw();
    EXPECT_TRUE(Has(log.lines, {10, 20, 40, 20, 3})) << "the section line";
    for (const Line& m : c.marks) EXPECT_TRUE(Has(log.lines, m)) << m.x1 << "," << m.y1 << " " << m.x2 << "," << m.y2;
    EXPECT_EQ(log.lines.size(), 1 + c.marks.size());
    ASSERT_EQ(log.fills.size(), c.fills);
    for (int colour : log.fillColours) EXPECT_EQ(colour, 3);
  }
}

TEST(SectionMarkTest, TheLabelsStandBeyondTheEndsAndTurnOverWhenLookingRight) {
  struct Case {
    int side;
    Text first, last;
  } cases[] = {
      // (-S/2, k) at the first end, right-top; (S/2, k) at the last, left-top.
      {1, {"A", 8.5, 20.5, 0, TEV_ALIGN_RIGHT, 6}, {"A", 41.5, 20.5, 0, TEV_ALIGN_LEFT, 6}},
      // S negative: the offsets flip along the line, the text turns by 180
      // and the alignments swap.
      {0, {"A", 11.5, 20.5, 180, TEV_ALIGN_LEFT, 6}, {"A", 38.5, 20.5, 180, TEV_ALIGN_RIGHT, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    TevSectionDefinition d = Definition(1, c.side);
    MarkLog log;
    TEV_SECTION_MARK(log, d).Draw();
    ASSERT_EQ(log.texts.size(), 2u);
    for (int end = 0; end < 2; ++end) {
      const Text& got = log.texts[end];
      const Text& want = end == 0 ? c.first : c.last;
      EXPECT_EQ(got.text, want.text);
      EXPECT_NEAR(got.x, want.x, 1e-9) << end;
      EXPECT_NEAR(got.y, want.y, 1e-9) << end;
      EXPECT_NEAR(got.angle, want.angle, 1e-9) << end;
      EXPECT_EQ(got.align, want.align) << end;
      EXPECT_EQ(got.colour, want.colour) << end;
    }
  }
}

TEST(SectionMarkTest, ASectionWhoseLineIsNotShownInPlanDrawsNothing) {
  TevSectionDefinition d = Definition(2, 1);
  d.settings.View().SetFlag(TevSectionSettings::SectionLineDrawn, false);
  MarkLog log;
  TEV_SECTION_MARK(log, d).Draw();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(log.texts.empty());
  EXPECT_TRUE(log.fills.empty());
}

}  // namespace
}  // namespace section_mark_test
