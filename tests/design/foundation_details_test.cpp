// The reinforcement details of foundation beams: the elevation's segments
// and dimension texts against hand values, the bar records (kinds, counts,
// total lengths) against hand sums, and the inputs the details refuse or
// mend.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "annotation/block_entity.h"
#include "design/code_checks.h"
#include "design/foundation_details.h"
#include "design/foundation_supports.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "structure/axis_entity.h"
#include "tests/analysis/foundation_grid_fixture.h"

namespace {

class FoundationDetails : public FoundationGridFixture {
 protected:
  // A strip from x0 to x1 on a 0.4 x 0.4 column at each end, with bars.
  TEV_FOUNDATION_ENTITY* SingleSpan(double x0 = 0, double x1 = 6) {
    Column(x0, 0, 0.4, 0.4);
    Column(x1, 0, 0.4, 0.4);
    TEV_FOUNDATION_ENTITY* f = Strip(x0, x1);
    f->SetEntityId("TK1");
    Regenerate();
    TevBeamRebar& b = f->rebar.beam;
    b.spanTop = {16, 4, 1};           // bottom span bars
    b.spanBottomDiameter = 14;        // top straight bars
    b.spanBottomCount = 3;
    b.stirrupDiameter = 10;
    b.stirrupSpacing = 20;
    return f;
  }

  static std::vector<std::string> Texts(const TEV_BLOCK_ENTITY& block) {
    std::vector<std::string> out;
    for (const TevBlockText& t : block.Texts()) out.push_back(t.text);
    return out;
  }
  // The texts of the elevation block (the beam block's first sub-entity)
  // standing at level y within 1e-6.
  static std::vector<std::string> TextsAt(const TEV_BLOCK_ENTITY& elevation, double y) {
    std::vector<std::pair<double, std::string>> found;
    for (const TevBlockText& t : elevation.Texts())
      if (std::fabs(t.position.y - y) < 1e-6) found.push_back({t.position.x, t.text});
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
  }
  static const TEV_BLOCK_ENTITY* Elevation(const TEV_BLOCK_ENTITY& beam) {
    std::vector<TEV_ENTITY*> subs = beam.SubEntities();
    return subs.empty() ? nullptr : dynamic_cast<const TEV_BLOCK_ENTITY*>(subs.front());
  }

  TevDrawing work_;
};

// The generator takes its eight colours (label, outline, dimension, axis,
// axis name, bar, bar label, total length), the text heights 0.1 s and
// 0.038 s of the detail text scale s and the selected-only switch from
// the sheets' settings; the defaults are 1, 5, 10, 6, 1, 500, 5, 5, s = 1
// and off.
TEST_F(FoundationDetails, SettingsGiveColoursTextHeightsAndTheSelectedOnlySwitch) {
  const auto colours = [](const TEV_FOUNDATION_DRAWING_GENERATOR& g) {
    return std::array<int32_t, 8>{g.labelColor, g.outlineColor, g.dimensionColor, g.axisColor, g.axisNameColor,
                                  g.barColor, g.barLabelColor, g.totalLengthColor};
  };
  {
    TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_, false);
    EXPECT_EQ(colours(g), (std::array<int32_t, 8>{1, 5, 10, 6, 1, 500, 5, 5}));
    EXPECT_DOUBLE_EQ(g.textHeight, 0.1);
    EXPECT_DOUBLE_EQ(g.smallTextHeight, 0.038);
    EXPECT_FALSE(g.selectedOnly);
  }
  TevByteView sheets = TevStructSubView(TevSS(), TevStructSub::kSheets);
  for (size_t i = 0; i < 8; ++i) sheets.SetInt(TevSheets::kSheet0 + 4 * i, static_cast<int32_t>(20 + i));
  sheets.SetDouble(TevSheets::kLayout168, 2.5);
  sheets.SetByte(TevSheets::kFlag114, 1);
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_, false);
  EXPECT_EQ(colours(g), (std::array<int32_t, 8>{20, 21, 22, 23, 24, 25, 26, 27}));
  EXPECT_DOUBLE_EQ(g.textHeight, 0.25);
  EXPECT_DOUBLE_EQ(g.smallTextHeight, 0.095);
  EXPECT_TRUE(g.selectedOnly);
}

TEST_F(FoundationDetails, SingleSpanBetweenColumnsGivesSupportSpanSupport) {
  TEV_FOUNDATION_ENTITY* f = SingleSpan();
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_);
  g.GenerateStory(Drawing(), &Story(1));
  ASSERT_EQ(g.Blocks().size(), 1u);
  // Columns 0.4 wide centred on the nodes 6 m apart: 0.4, 5.6, 0.4, the
  // axis in the middle of each column.
  const std::vector<TevFoundationSegment>& s = g.Segments();
  ASSERT_EQ(s.size(), 3u);
  struct Row {
    int32_t kind;
    double start, length, axis;
  } rows[] = {{TevFoundationSegment::kSupport, 0, 0.4, 0.2},
              {TevFoundationSegment::kSpan, 0.4, 5.6, 0},
              {TevFoundationSegment::kSupport, 6.0, 0.4, 0.2}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s[i].kind, rows[i].kind);
    EXPECT_NEAR(s[i].start, rows[i].start, 1e-9);
    EXPECT_NEAR(s[i].length, rows[i].length, 1e-9);
    if (rows[i].kind == TevFoundationSegment::kSupport) {
      EXPECT_NEAR(s[i].axisOffset, rows[i].axis, 1e-9);
    }
  }
  EXPECT_TRUE(s[1].columnAtStart && s[1].columnAtEnd);
  EXPECT_EQ(s[1].member, f);

  const TEV_BLOCK_ENTITY* elevation = Elevation(*g.Blocks()[0]);
  ASSERT_TRUE(elevation);
  // The lowest drawn point is the dimension base u: the chains stand 0.1
  // and 0.2 below it, their texts 0.01 above each line; the bar details
  // start 0.46 below u.
  const double u = g.BarDetailLevel() + 0.46;
  // Line 2: column width, span, column width (cm).
  EXPECT_EQ(TextsAt(*elevation, u - 0.2 + 0.01), (std::vector<std::string>{"40", "560", "40"}));
  // Line 1: the axis offsets inside each column, and 2H, L - 4H, 2H with
  // H = 0.4 over the 5.6 m span.
  EXPECT_EQ(TextsAt(*elevation, u - 0.1 + 0.01),
            (std::vector<std::string>{"20", "20", "80", "400", "80", "20", "20"}));
  // The member label: name, blank, 100 b / 100 h; the story has no code,
  // so "TK1" reads "TK", one zero and 1.
  const std::vector<std::string> texts = Texts(*elevation);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TK01 50/40"), texts.end());
}

TEST_F(FoundationDetails, AxisMarksStandOverTheNodesOfTheBeamEnds) {
  // Axes A and B across the beam's end nodes and axis 1 along it: each end
  // gets the crossing axis (the one turned most from the beam), its line
  // from the member's bottom below the support level up to 0.18 above it
  // and its name in a circle of 0.075 centred 0.255 above it. The support
  // level over a column is the member's top + 0.1.
  struct Named {
    double x0, y0, x1, y1;
    const char* name;
  } axes[] = {{0, -5, 0, 5, "A"}, {4, -5, 4, 5, "B"}, {-5, 0, 10, 0, "1"}};
  for (const Named& a : axes) {
    auto* axis = new TEV_AXIS_ENTITY(&Drawing());
    axis->SetPointXY(0, a.x0, a.y0);
    axis->SetPointXY(1, a.x1, a.y1);
    axis->AssignHandle();
    Drawing().AddEntity(axis);
    axis->SetEntityId(a.name);
  }
  Regenerate();
  SingleSpan(0, 4);
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_);
  g.GenerateStory(Drawing(), &Story(1));
  ASSERT_EQ(g.Blocks().size(), 1u);
  const TEV_BLOCK_ENTITY& elevation = *Elevation(*g.Blocks()[0]);
  const double level = 0 + 0.1;
  struct Mark {
    double x;
    const char* name;
  } marks[] = {{0.2, "A"}, {4.2, "B"}};
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.name);
    const bool circle = std::any_of(elevation.Symbols().begin(), elevation.Symbols().end(), [&](const TevBlockSymbol& c) {
      return std::fabs(c.centre.x - m.x) < 1e-9 && std::fabs(c.centre.y - (level + 0.255)) < 1e-9 &&
             std::fabs(c.radius - 0.075) < 1e-12;
    });
    EXPECT_TRUE(circle);
    const bool name = std::any_of(elevation.Texts().begin(), elevation.Texts().end(), [&](const TevBlockText& t) {
      return t.text == m.name && std::fabs(t.position.x - m.x) < 1e-9;
    });
    EXPECT_TRUE(name);
    const bool line = std::any_of(elevation.Segments().begin(), elevation.Segments().end(), [&](const TevBlockSegment& s) {
      return std::fabs(s.p1.x - m.x) < 1e-9 && std::fabs(s.p2.x - m.x) < 1e-9 &&
             std::fabs(std::min(s.p1.y, s.p2.y) - (level - 0.4)) < 1e-9 &&
             std::fabs(std::max(s.p1.y, s.p2.y) - (level + 0.18)) < 1e-9;
    });
    EXPECT_TRUE(line);
  }
}

TEST_F(FoundationDetails, ShortSpanShowsOnlyItsLength) {
  // L = 1.5 - 0.4 = 1.1 < 4H + 0.6 = 2.2: one text of the span on line 1.
  SingleSpan(0, 1.5);
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_);
  g.GenerateStory(Drawing(), &Story(1));
  ASSERT_EQ(g.Blocks().size(), 1u);
  const double u = g.BarDetailLevel() + 0.46;
  EXPECT_EQ(TextsAt(*Elevation(*g.Blocks()[0]), u - 0.1 + 0.01),
            (std::vector<std::string>{"20", "20", "110", "20", "20"}));
}

std::vector<const TEV_FOUNDATION_BAR_RECORD*> OfKind(const std::vector<TEV_FOUNDATION_BAR_RECORD>& list, int32_t kind) {
  std::vector<const TEV_FOUNDATION_BAR_RECORD*> out;
  for (const auto& r : list)
    if (r.kind == kind) out.push_back(&r);
  return out;
}

TEST_F(FoundationDetails, StirrupRecordCountsEveryShapeOverTheSpan) {
  // A 4.0 m member between axis points, stirrups 10 mm at 20 cm: n = 4.0 /
  // 0.2 = 20 per shape. The stem is 0.5 wide, 0.4 inside the covers: one
  // shape below the four-leg width, two (2/3 of the width) from it, three
  // (half the width) from twice it.
  struct Row {
    double fourLegWidth;
    int count;
    double widthShare;
  } rows[] = {{0.6, 20, 1.0}, {0.4, 40, 2.0 / 3}, {0.25, 60, 0.5}};
  TEV_FOUNDATION_ENTITY* f = SingleSpan(0, 4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fourLegWidth);
    TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_, true);
    g.fourLegWidth = row.fourLegWidth;
    g.GenerateStory(Drawing(), &Story(1));
    const double c = g.cover;
    ASSERT_NEAR(c, 0.05, 1e-12);
    auto stirrups = OfKind(g.BarList(), TEV_FBAR_STIRRUP);
    ASSERT_EQ(stirrups.size(), 1u);
    const TEV_FOUNDATION_BAR_RECORD& st = *stirrups[0];
    EXPECT_EQ(st.count, row.count);
    EXPECT_EQ(st.diameter, 10);
    EXPECT_EQ(st.name, "TK01");
    const double w = (f->thickness - 2 * c) * row.widthShare, h = f->height - 2 * c;
    EXPECT_NEAR(st.segments[0], w, 1e-12);
    EXPECT_NEAR(st.segments[1], h, 1e-12);
    EXPECT_NEAR(st.segments[2], w, 1e-12);
    EXPECT_NEAR(st.segments[3], h, 1e-12);
    const double cs = TevStirrupHookLength(10, g.steelClassStirrups);
    EXPECT_NEAR(st.totalLength, 4 * cs + 2 * w + 2 * h, 1e-12);
  }
}

TEST_F(FoundationDetails, SpanBarsOfASingleSpanBetweenColumns) {
  // Columns 0.4 wide at 0 and 4: span 3.6, supports 0.4, cover 0.05, end
  // clearance 0.025.
  TEV_FOUNDATION_ENTITY* f = SingleSpan(0, 4);
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_, true);
  g.GenerateStory(Drawing(), &Story(1));
  const double h = f->height - 2 * 0.05;
  const double main = 0.4 + 3.6 + 0.4 - 2 * 0.025;

  // The bottom span bar of 4 x 16 ends in both columns with legs H - 2c.
  auto bottom = OfKind(g.BarList(), TEV_FBAR_BOTTOM);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(bottom[0]->count, 4);
  EXPECT_EQ(bottom[0]->diameter, 16);
  EXPECT_NEAR(bottom[0]->segments[0], h, 1e-9);
  EXPECT_NEAR(bottom[0]->segments[1], main, 1e-9);
  EXPECT_NEAR(bottom[0]->segments[2], h, 1e-9);
  const double hk = TevHookLength(16, g.steelClassBars);
  EXPECT_NEAR(bottom[0]->totalLength, 4 * hk + 2 * h + main, 1e-9);

  // The top bars of 3 x 14 have no extra bars over the supports and no span
  // beyond them: both ends continue by ws - 0.025, which adds nothing to
  // the run from face to face, and take no legs.
  auto top = OfKind(g.BarList(), TEV_FBAR_TOP);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0]->count, 3);
  EXPECT_NEAR(top[0]->segments[0], 0, 1e-12);
  EXPECT_NEAR(top[0]->segments[1], main, 1e-9);
  EXPECT_NEAR(top[0]->segments[2], 0, 1e-12);

  // In the elevation the bottom bar's legs stand 2.5 cm inside the far
  // faces of the columns, from the bar level up to t - c, each with its
  // hook from the top: 315 degrees at the start, 225 at the end.
  GeoPoint2 legStart[2] = {{0.025, -0.4 + 0.05}, {0.025, -0.05}};
  GeoPoint2 legEnd[2] = {{4.4 - 0.025, -0.05}, {4.4 - 0.025, -0.4 + 0.05}};
  const double d = hk * std::sqrt(0.5);
  GeoPoint2 hookStart[2] = {{0.025, -0.05}, {0.025 + d, -0.05 - d}};
  GeoPoint2 hookEnd[2] = {{4.4 - 0.025, -0.05}, {4.4 - 0.025 - d, -0.05 - d}};
  TevDrawing work;
  TEV_FOUNDATION_DRAWING_GENERATOR drawn(TevSS(), work);
  drawn.GenerateStory(Drawing(), &Story(1));
  ASSERT_EQ(drawn.Blocks().size(), 1u);
  auto has = [&](const GeoPoint2 (&seg)[2]) {
    for (const TevBlockSegment& s : Elevation(*drawn.Blocks()[0])->Segments()) {
      if (s.color != drawn.barColor) continue;
      for (int turn = 0; turn < 2; ++turn) {
        const GeoPoint2& a = turn ? s.p2 : s.p1;
        const GeoPoint2& b = turn ? s.p1 : s.p2;
        if (std::fabs(a.x - seg[0].x) < 1e-9 && std::fabs(a.y - seg[0].y) < 1e-9 &&
            std::fabs(b.x - seg[1].x) < 1e-9 && std::fabs(b.y - seg[1].y) < 1e-9)
          return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(has(legStart));
  EXPECT_TRUE(has(legEnd));
  EXPECT_TRUE(has(hookStart));
  EXPECT_TRUE(has(hookEnd));
}

TEST_F(FoundationDetails, ExtraBarsOverTheSupportsOfASingleSpan) {
  // Columns 0.4 wide at 0 and 4. Extra bottom bars 2 x 12 over support 0
  // run from 2.5 cm inside the column's far face to ld + E0 into the span
  // with a leg H - 2c there; extra top bars 3 x 14 over support 1 run from
  // ld before the span's end to 2.5 cm inside the far face, where their leg
  // stands. With extra top bars over support 1 the straight top bars end in
  // that column with a leg too.
  TEV_FOUNDATION_ENTITY* f = SingleSpan(0, 4);
  f->rebar.beam.extraBottom0 = {12, 2, 1};
  f->rebar.beam.extraTop1 = {14, 3, 1};
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_, true);
  g.GenerateStory(Drawing(), &Story(1));
  const double h = f->height - 2 * 0.05;
  auto support = OfKind(g.BarList(), TEV_FBAR_SUPPORT);
  ASSERT_EQ(support.size(), 2u);
  struct Row {
    int count, diameter;
    double startLeg, main, endLeg;
  } rows[] = {
      {2, 12, h, TevFoundationDevelopmentLength(TevSS(), 12) + TevFoundationEndLength(TevSS(), *f, 0) + 0.4 - 0.025, 0},
      {3, 14, 0, TevFoundationDevelopmentLength(TevSS(), 14) + 0.4 - 0.025, h},
  };
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(support[i]->count, rows[i].count);
    EXPECT_EQ(support[i]->diameter, rows[i].diameter);
    EXPECT_NEAR(support[i]->segments[0], rows[i].startLeg, 1e-9);
    EXPECT_NEAR(support[i]->segments[1], rows[i].main, 1e-9);
    EXPECT_NEAR(support[i]->segments[2], rows[i].endLeg, 1e-9);
  }
  auto top = OfKind(g.BarList(), TEV_FBAR_TOP);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_NEAR(top[0]->segments[0], 0, 1e-12);
  EXPECT_NEAR(top[0]->segments[2], h, 1e-9);
}

TEST_F(FoundationDetails, TwoSpansInLineContinueTheirBottomBarsIntoEachOther) {
  // Two chains of one level and height over a middle column: one beam of
  // two spans of 4.6 between columns 0.4 wide.
  Column(0, 0, 0.4, 0.4);
  Column(5, 0, 0.4, 0.4);
  Column(10, 0, 0.4, 0.4);
  TEV_FOUNDATION_ENTITY* a = Strip(0, 5);
  TEV_FOUNDATION_ENTITY* b = Strip(5, 10);
  a->SetEntityId("TK1");
  b->SetEntityId("TK2");
  Regenerate();
  for (TEV_FOUNDATION_ENTITY* f : {a, b}) f->rebar.beam.spanTop = {16, 4, 1};
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_, true);
  g.GenerateStory(Drawing(), &Story(1));
  ASSERT_EQ(g.Segments().size(), 5u);
  auto bottom = OfKind(g.BarList(), TEV_FBAR_BOTTOM);
  ASSERT_EQ(bottom.size(), 2u);
  const double ld = TevFoundationDevelopmentLength(TevSS(), 16);
  const double h = 0.4 - 0.1, face = 0.4 + 4.6 + 0.4 - 0.05;
  // The first span ends at its start with a leg and runs on at its end by
  // x1e = min(ws + ld + En, ws + Ln - 0.025), En the second chain's end
  // length at its start; the second the other way round.
  const double x1e = std::min(0.4 + ld + TevFoundationEndLength(TevSS(), *b, 0), 0.4 + 4.6 - 0.025);
  const double x0e = std::min(0.4 + ld + TevFoundationEndLength(TevSS(), *a, 1), 0.4 + 4.6 - 0.025);
  EXPECT_NEAR(bottom[0]->segments[0], h, 1e-9);
  EXPECT_NEAR(bottom[0]->segments[1], face + x1e - 0.4 + 0.025, 1e-9);
  EXPECT_NEAR(bottom[0]->segments[2], 0, 1e-12);
  EXPECT_NEAR(bottom[1]->segments[0], 0, 1e-12);
  EXPECT_NEAR(bottom[1]->segments[1], face + x0e - 0.4 + 0.025, 1e-9);
  EXPECT_NEAR(bottom[1]->segments[2], h, 1e-9);
}

TEST_F(FoundationDetails, FreeEndsAndCrossingFoundations) {
  // A strip on a column at its start only ends freely: the last segment is
  // an open end of length 0. A strip ending on a foundation crossing it at
  // 60 degrees takes its width along the beam, 0.5 / sin 60.
  Column(0, 0, 0.4, 0.4);
  TEV_FOUNDATION_ENTITY* free = Strip(0, 5);
  free->SetEntityId("TK1");
  Column(0, 10, 0.4, 0.4);
  TEV_FOUNDATION_ENTITY* held = Strip(0, 15, 10);
  held->SetEntityId("TK2");
  const double cx = 15, cy = 10, ux = 0.5, uy = std::sqrt(3.0) / 2;
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{cx - 2 * ux, cy - 2 * uy, cx, cy},
                                std::array<double, 4>{cx, cy, cx + 2 * ux, cy + 2 * uy}}) {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    f->thickness = 0.5, f->delta = 0.25, f->height = 0.4;
    f->NormalizeDirection();
    f->AssignHandle();
    f->AddToDrawing(&Drawing());
    f->AttachToNodes();
    f->SetEntityId("TK3");
  }
  Regenerate();
  for (TEV_FOUNDATION_ENTITY* f : {free, held}) f->rebar.beam.spanTop = {16, 4, 1};
  struct Row {
    TEV_FOUNDATION_ENTITY* beam;
    double lastLength;
    bool open;
  } rows[] = {{free, 0, true}, {held, 0.5 / std::sin(60 * 3.14159265358979 / 180), false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.beam->entityId.str());
    TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_);
    g.GenerateFoundation(*row.beam);
    ASSERT_EQ(g.Segments().size(), 3u);
    EXPECT_NEAR(g.Segments()[2].length, row.lastLength, 1e-9);
    EXPECT_EQ(g.Segments()[2].openEnd, row.open);
  }
}

TEST_F(FoundationDetails, TotalLengthTakesTheSegmentsOfItsKind) {
  const double ends[2] = {0.2, 0.3};
  const double segs[5] = {1, 2, 3, 4, 5};
  const double further[2] = {0.7, 0.9};
  struct Row {
    int32_t kind;
    double total;
  } rows[] = {
      {TEV_FBAR_STIRRUP, 0.5 + 1 + 2 + 3 + 4},
      {TEV_FBAR_BENT, 0.5 + 15 + 1.6},
      {TEV_FBAR_TOP, 0.5 + 6},
      {TEV_FBAR_BOTTOM, 0.5 + 6},
      {TEV_FBAR_SIDE, 0.5 + 1},
      {TEV_FBAR_SUPPORT, 0.5 + 6},
      {TEV_FBAR_FOOTING, 0.5 + 6},
  };
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(TevFoundationBarTotalLength(r.kind, ends, segs, further), r.total) << r.kind;
}

TEST_F(FoundationDetails, BarRecordBytesRoundTrip) {
  TEV_FOUNDATION_BAR_RECORD r;
  r.name = "TK12";
  r.kind = TEV_FBAR_SUPPORT;
  r.totalLength = 3.25;
  r.diameter = 14;
  r.count = 3;
  r.endLengths[0] = 0.28;
  r.endLengths[1] = 0.3;
  for (int i = 0; i < 5; ++i) r.segments[i] = 0.5 * (i + 1);
  const std::vector<uint8_t> bytes = r.Bytes();
  ASSERT_EQ(bytes.size(), 100u);
  // Name field of 20 bytes, then the kind at offset 20 little-endian.
  EXPECT_EQ(bytes[20] | bytes[21] << 8, TEV_FBAR_SUPPORT);
  TEV_FOUNDATION_BAR_RECORD back;
  ASSERT_TRUE(TEV_FOUNDATION_BAR_RECORD::Read(bytes.data(), bytes.size(), &back));
  EXPECT_EQ(back.name, r.name);
  EXPECT_EQ(back.kind, r.kind);
  EXPECT_EQ(back.totalLength, r.totalLength);
  EXPECT_EQ(back.count, r.count);
  EXPECT_EQ(back.diameter, r.diameter);
  EXPECT_EQ(back.endLengths[1], r.endLengths[1]);
  EXPECT_EQ(back.segments[4], r.segments[4]);
  // A record cut short is refused.
  EXPECT_FALSE(TEV_FOUNDATION_BAR_RECORD::Read(bytes.data(), bytes.size() - 1, &back));
}

TEST_F(FoundationDetails, RefusedAndMendedInputs) {
  struct Case {
    const char* what;
    bool bars;
    int spacing;
    size_t blocks;
    bool unreinforced, noSpacing, stirrupRecord;
  } cases[] = {
      {"reinforced", true, 20, 1, false, false, true},
      {"no reinforcement record: not drawn, told", false, 20, 0, true, false, false},
      {"stirrup spacing 0: no mark, no record, told", true, 0, 1, false, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TEV_FOUNDATION_ENTITY* f = SingleSpan(20 * (&k - cases), 20 * (&k - cases) + 4);
    if (!k.bars) f->rebar.beam.Clear();
    f->rebar.beam.stirrupSpacing = k.bars ? k.spacing : 0;
    TevDrawing work;
    TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work, true);
    g.GenerateFoundation(*f);
    EXPECT_EQ(g.Blocks().size(), k.blocks);
    EXPECT_EQ(!g.Unreinforced().empty(), k.unreinforced);
    EXPECT_EQ(!g.NoStirrupSpacing().empty(), k.noSpacing);
    const bool stirrupRecord = std::any_of(g.BarList().begin(), g.BarList().end(),
                                           [](const auto& r) { return r.kind == TEV_FBAR_STIRRUP; });
    EXPECT_EQ(stirrupRecord, k.stirrupRecord);
    if (k.noSpacing) {
      // The stirrup mark's count label ("%d" of L / s) is left out.
      const TEV_BLOCK_ENTITY* elevation = Elevation(*g.Blocks()[0]);
      for (const TevBlockText& t : elevation->Texts()) EXPECT_EQ(t.text.find(g.stirrupSymbol + "10"), std::string::npos);
    }
  }
}

TEST_F(FoundationDetails, EmptyStoryGivesNoBlock) {
  TEV_FOUNDATION_DRAWING_GENERATOR g(TevSS(), work_);
  g.GenerateStory(Drawing(0), &Story(0));
  EXPECT_TRUE(g.Blocks().empty());
}

// Lends the stories like the desktop: a story not open is opened for the
// run and closed when given back.
class CountingDrawings final : public TevOpenStoryDrawings {
 public:
  TevDrawing* Acquire(TevStory& story) override {
    ++acquired;
    return TevOpenStoryDrawings::Acquire(story);
  }
  void Release(TevStory& story) override {
    ++released;
    TevOpenStoryDrawings::Release(story);
  }
  int acquired = 0, released = 0;
};

TEST_F(FoundationDetails, BarListWalksEveryStoryAndGivesClosedOnesBack) {
  SingleSpan(0, 4);
  ASSERT_FALSE(Story(0).HasDrawing());
  CountingDrawings drawings;
  std::vector<TEV_FOUNDATION_BAR_RECORD> list = TevFoundationBarList(TevSS(), project_, drawings);
  EXPECT_EQ(drawings.acquired, project_.StoryCount());
  EXPECT_EQ(drawings.released, drawings.acquired);
  EXPECT_FALSE(Story(0).HasDrawing());
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const auto& r) { return r.kind == TEV_FBAR_BOTTOM; }));
}

// The member is labelled with its story's code: on the story coded "2"
// the foundation "tk1" is "TK201" in its elevation's label, its section's
// title and every bar record; one named otherwise keeps its name.
TEST_F(FoundationDetails, MembersAreLabelledWithTheirStorysCode) {
  struct Case {
    const char* name;
    const char* label;
  } cases[] = {{"tk1", "TK201"}, {"TK12", "TK212"}, {"TEMEL", "TEMEL"}};
  Story(1).codeText = "2";
  TEV_FOUNDATION_ENTITY* f = SingleSpan(0, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f->SetEntityId(c.name);
    TEV_FOUNDATION_DRAWING_GENERATOR drawn(TevSS(), work_);
    drawn.GenerateStory(Drawing(), &Story(1));
    ASSERT_EQ(drawn.Blocks().size(), 1u);
    const std::vector<std::string> elevation = Texts(*Elevation(*drawn.Blocks()[0]));
    EXPECT_NE(std::find(elevation.begin(), elevation.end(), std::string(c.label) + " 50/40"), elevation.end());
    std::vector<std::string> all;
    for (TEV_ENTITY* sub : drawn.Blocks()[0]->SubEntities())
      if (auto* block = dynamic_cast<const TEV_BLOCK_ENTITY*>(sub))
        for (const std::string& t : Texts(*block)) all.push_back(t);
    EXPECT_NE(std::find(all.begin(), all.end(), c.label), all.end()) << "the section's title";

    TEV_FOUNDATION_DRAWING_GENERATOR listed(TevSS(), work_, true);
    listed.GenerateStory(Drawing(), &Story(1));
    ASSERT_FALSE(listed.BarList().empty());
    for (const TEV_FOUNDATION_BAR_RECORD& r : listed.BarList()) EXPECT_EQ(r.name, c.label);
  }
  // The list of every story takes each story's own code.
  CountingDrawings drawings;
  f->SetEntityId("TK3");
  std::vector<TEV_FOUNDATION_BAR_RECORD> list = TevFoundationBarList(TevSS(), project_, drawings);
  ASSERT_FALSE(list.empty());
  for (const TEV_FOUNDATION_BAR_RECORD& r : list) EXPECT_EQ(r.name, "TK203");
  // The list's name column holds 19 bytes: "TK", a code of 16 letters and
  // "Ş" (two bytes), "03" is cut before the "Ş".
  Story(1).codeText = "ABCDEFGHIJKLMNOPŞ";
  list = TevFoundationBarList(TevSS(), project_, drawings);
  ASSERT_FALSE(list.empty());
  for (const TEV_FOUNDATION_BAR_RECORD& r : list) EXPECT_EQ(r.name, "TKABCDEFGHIJKLMNOP");
}

}  // namespace
