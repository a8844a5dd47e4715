// The trim (1207), extend (1208) and break (1311) modes with clicks at
// world points on the view tests' window, zoomed to the figures: per case
// the lines, arcs and circles before, the clicks, what stands after (end
// points and angles to 1e-7), and the run's one undo step, whose undo and
// redo give the drawing's bytes from before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "core/dxf_document.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/layer_table.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/support/drawing_bytes.h"
#include "tests/tools/curve_tool_fixture.h"
#include "tests/view/mode_test_support.h"
#include "tools/break_mode.h"
#include "tools/extend_mode.h"
#include "tools/tool_registration.h"
#include "tools/trim_mode.h"
#include "view/mode_factory.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A line (x0, y0)-(x1, y1), an arc about (x0, y0) of radius x1 from angle
// y1 to angle r (degrees, counter-clockwise; the end below the start for an
// arc through 0), or a circle about (x0, y0) of radius x1.
struct Shape {
  char kind;  // 'L', 'A', 'C'
  double x0, y0, x1, y1, r = 0;
};

Shape Line(double x0, double y0, double x1, double y1) { return {'L', x0, y0, x1, y1}; }
Shape Arc(double cx, double cy, double radius, double start, double end) { return {'A', cx, cy, radius, start, end}; }
Shape Circle(double cx, double cy, double radius) { return {'C', cx, cy, radius, 0}; }

std::string Describe(const Shape& s) {
  char text[160];
  std::snprintf(text, sizeof text, "%c(%.7f %.7f %.7f %.7f %.7f)", s.kind, s.x0, s.y0, s.x1, s.y1, s.r);
  return text;
}

bool Same(const Shape& a, const Shape& b) {
  auto near = [](double u, double v) { return std::fabs(u - v) <= 1e-7; };
  return a.kind == b.kind && near(a.x0, b.x0) && near(a.y0, b.y0) && near(a.x1, b.x1) && near(a.y1, b.y1) &&
         near(a.r, b.r);
}

// What to do: a click at a point, or the right click.
struct Step {
  char what;  // 'l' a left click, 'r' the right click
  double x = 0, y = 0;
};
Step L(double x, double y) { return {'l', x, y}; }
const Step R{'r'};

class CurveCutModesTest : public CurveToolTest {
 protected:
  ~CurveCutModesTest() override {
    for (const char* mode : {"TEV_TRIM_MODE", "TEV_EXTEND_MODE", "TEV_BREAK_MODE", "TEV_CHANGE_OBJECT_TRIM_STATUS"})
      TevUnregisterModeClass(mode);
  }

  void Add(const Shape& s) {
    if (s.kind == 'L') {
      AddLine(s.x0, s.y0, s.x1, s.y1);
    } else if (s.kind == 'A') {
      TevNewArcEntity(drawing_, 0, kLineColor, "", {s.x0, s.y0, s.x1, GEO_ARC_DEGREES, s.y1, s.r});
    } else {
      TevNewCircleEntity(drawing_, 0, kLineColor, "", {s.x0, s.y0}, s.x1);
    }
  }
  // What stands, in list order: arcs by their angles brought into [0, 360).
  std::vector<Shape> Standing() {
    std::vector<Shape> shapes;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) {
      if (auto* line = dynamic_cast<TEV_LINE_ENTITY*>(e)) shapes.push_back(Line(line->X[0], line->Y[0], line->X[1], line->Y[1]));
      if (auto* arc = dynamic_cast<TEV_ARC_ENTITY*>(e)) {
        GeoArc a = arc->Arc();
        shapes.push_back(Arc(a.cx, a.cy, a.radius, a.start, a.end));
      }
      if (auto* circle = dynamic_cast<TEV_CIRCLE_ENTITY*>(e))
        shapes.push_back(Circle(circle->Centre().x, circle->Centre().y, circle->Radius()));
    }
    return shapes;
  }
  // The same shapes, in any order.
  void ExpectStanding(const std::vector<Shape>& expected, const std::string& what) {
    std::vector<Shape> now = Standing();
    std::string got, wanted;
    for (const Shape& s : now) got += Describe(s) + " ";
    for (const Shape& s : expected) wanted += Describe(s) + " ";
    bool same = now.size() == expected.size();
    for (const Shape& e : expected)
      same = same && std::count_if(now.begin(), now.end(), [&](const Shape& n) { return Same(n, e); }) == 1;
    EXPECT_TRUE(same) << what << "\n  got:    " << got << "\n  wanted: " << wanted;
  }
  void Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.what == 'l') ClickAtPoint(step.x, step.y);
      else Play("r 50 25;");
    }
  }
};

struct CutCase {
  const char* name;
  int command;
  std::vector<Shape> before;
  std::vector<Step> steps;  // the whole run, from the mode's start
  std::vector<Shape> after;
  // The prompt the last step leaves; empty: not looked at.
  std::string lastPrompt = {};
};

const double kCos09 = std::acos(0.9) * 180 / kPi;  // where x = 1.8 crosses the circle of radius 2

GeoPoint2 OnArc(double degrees) { return {2 * std::cos(degrees * kPi / 180), 2 * std::sin(degrees * kPi / 180)}; }
Step LAt(double degrees) { return L(OnArc(degrees).x, OnArc(degrees).y); }

// The cutters are picked, a right click confirms them, the clicks trim, a
// right click ends the run.
const std::vector<CutCase> kTrimCases = {
    {"a line cut between two cutters loses the span under the click",
     TEV_CMD_TRIM,
     {Line(0, 0, 10, 0), Line(3, -3, 3, 3), Line(7, -3, 7, 3)},
     {L(3, 2), L(7, 2), R, L(5, 0.1), R},
     {Line(0, 0, 3, 0), Line(10, 0, 7, 0), Line(3, -3, 3, 3), Line(7, -3, 7, 3)}},
    {"a click beside the first cutter takes the line up to it",
     TEV_CMD_TRIM,
     {Line(0, 0, 10, 0), Line(3, -3, 3, 3), Line(7, -3, 7, 3)},
     {L(3, 2), L(7, 2), R, L(1, 0), R},
     {Line(10, 0, 3, 0), Line(3, -3, 3, 3), Line(7, -3, 7, 3)}},
    {"a click on a cutting point takes the span after it",
     TEV_CMD_TRIM,
     // The cutter first: of two at the click the later is picked.
     {Line(7, -3, 7, 3), Line(0, 0, 10, 0)},
     {L(7, 2), R, L(7, 0), R},
     {Line(7, -3, 7, 3), Line(0, 0, 7, 0)}},
    {"an upright line is cut along y",
     TEV_CMD_TRIM,
     {Line(0, -5, 0, 5), Line(-3, 1, 3, 1)},
     {L(2, 1), R, L(0, 3), R},
     {Line(0, -5, 0, 1), Line(-3, 1, 3, 1)}},
    {"a circle clicked at the bottom keeps the arc above the cutter",
     TEV_CMD_TRIM,
     {Circle(0, 0, 2), Line(-4, 1, 4, 1)},
     {L(-3.5, 1), R, L(0, -2), R},
     {Arc(0, 0, 2, 30, 150), Line(-4, 1, 4, 1)}},
    {"a circle clicked at the top keeps the arc through the bottom, across 0 degrees",
     TEV_CMD_TRIM,
     {Circle(0, 0, 2), Line(-4, 1, 4, 1)},
     {L(-3.5, 1), R, L(0, 2), R},
     {Arc(0, 0, 2, 150, 30), Line(-4, 1, 4, 1)}},
    {"a circle crossed once is not cut",
     TEV_CMD_TRIM,
     {Circle(0, 0, 2), Line(0, 0, 4, 0)},
     {L(3.5, 0), R, L(0, 2)},
     {Circle(0, 0, 2), Line(0, 0, 4, 0)},
     "Kesişim noktası bulunamadı."},
    {"an arc across 0 degrees loses the span about 0",
     TEV_CMD_TRIM,
     {Arc(0, 0, 2, 300, 60), Line(1.8, -3, 1.8, 3)},
     {L(1.8, -2.8), R, L(2, 0), R},
     {Arc(0, 0, 2, 300, 360 - kCos09), Arc(0, 0, 2, kCos09, 60), Line(1.8, -3, 1.8, 3)}},
    {"an arc across 0 degrees clicked past the cutter loses its end",
     TEV_CMD_TRIM,
     {Arc(0, 0, 2, 300, 60), Line(1.8, -3, 1.8, 3)},
     {L(1.8, -2.8), R, LAt(45), R},
     {Arc(0, 0, 2, 300, kCos09), Line(1.8, -3, 1.8, 3)}},
    {"a line crossing an arc twice leaves its two ends",
     TEV_CMD_TRIM,
     {Arc(0, 0, 2, 30, 150), Line(-4, 1.6, 4, 1.6)},
     {L(3.5, 1.6), R, L(0, 2), R},
     {Arc(0, 0, 2, 30, 53.13010235), Arc(0, 0, 2, 126.86989765, 150), Line(-4, 1.6, 4, 1.6)}},
    {"an arc whose ends are the cutting points cannot be trimmed",
     TEV_CMD_TRIM,
     {Arc(0, 0, 2, 30, 150), Line(-4, 1, 4, 1)},
     {L(3.5, 1), R, L(0, 2)},
     {Arc(0, 0, 2, 30, 150), Line(-4, 1, 4, 1)},
     "Kesişim noktası bulunamadı."},
    {"a click beside an arc's start, off its sweep, takes nothing and makes no copy of the arc",
     TEV_CMD_TRIM,
     {Arc(0, 0, 2, 30, 200), Line(0, -3, 0, 3)},
     {L(0, -2.8), R, L(1.99 * std::cos(29.5 * kPi / 180), 1.99 * std::sin(29.5 * kPi / 180))},
     {Arc(0, 0, 2, 30, 200), Line(0, -3, 0, 3)},
     "Kesişim noktası bulunamadı."},
    {"a cutter only touching the line at its end adds no point",
     TEV_CMD_TRIM,
     {Line(0, 0, 10, 0), Line(10, 0, 10, 4)},
     {L(10, 3), R, L(5, 0)},
     {Line(0, 0, 10, 0), Line(10, 0, 10, 4)},
     "Kesişim noktası bulunamadı."},
    {"a cutter trimmed in the run cuts no more, nor do its pieces",
     TEV_CMD_TRIM,
     {Line(0, 0, 10, 0), Line(3, -3, 3, 3), Line(7, -3, 7, 3)},
     // The upright at 3 is cut by the line; then the line, clicked between
     // 3 and 7, is cut by the upright at 7 alone.
     {L(0.5, 0), L(3, 2), L(7, 2), R, L(3, -2), L(5, 0), R},
     {Line(3, 3, 3, 0), Line(7, -3, 7, 3), Line(10, 0, 7, 0)}},
    {"a piece trimmed again: a cutter at its end adds no point",
     TEV_CMD_TRIM,
     {Line(0, 0, 10, 0), Line(2, -3, 2, 3), Line(5, -3, 5, 3), Line(8, -3, 8, 3)},
     {L(2, 2), L(5, 2), L(8, 2), R, L(3.5, 0), L(9, 0), R},
     {Line(0, 0, 2, 0), Line(5, 0, 8, 0), Line(2, -3, 2, 3), Line(5, -3, 5, 3), Line(8, -3, 8, 3)}},
};

// The boundaries are picked and confirmed, the clicks extend.
const std::vector<CutCase> kExtendCases = {
    {"a line reaches a boundary beyond its end wherever it is clicked",
     TEV_CMD_EXTEND,
     {Line(0, 0, 10, 0), Line(12, -3, 12, 3)},
     {L(12, 2), R, L(1, 0), R},
     {Line(0, 0, 12, 0), Line(12, -3, 12, 3)}},
    {"both ends of a line reach the nearest boundary on their side",
     TEV_CMD_EXTEND,
     {Line(0, 0, 10, 0), Line(-5, -3, -5, 3), Line(-8, -3, -8, 3), Line(12, -3, 12, 3), Line(15, -3, 15, 3)},
     {L(-5, 2), L(-8, 2), L(12, 2), L(15, 2), R, L(6, 0), R},
     {Line(-5, 0, 12, 0), Line(-5, -3, -5, 3), Line(-8, -3, -8, 3), Line(12, -3, 12, 3), Line(15, -3, 15, 3)}},
    {"a boundary segment off the line still bounds it, taken as infinite",
     TEV_CMD_EXTEND,
     {Line(0, 0, 10, 0), Line(12, 5, 12, 6)},
     {L(12, 5.5), R, L(3, 0), R},
     {Line(0, 0, 12, 0), Line(12, 5, 12, 6)}},
    {"a circle bounds a line where its near side crosses",
     TEV_CMD_EXTEND,
     {Line(0, 0, 10, 0), Circle(14, 0, 3)},
     {L(14, 3), R, L(3, 0), R},
     {Line(0, 0, 11, 0), Circle(14, 0, 3)}},
    {"an arc bounds a line only within its sweep",
     TEV_CMD_EXTEND,
     {Line(0, 0, 10, 0), Arc(14, 0, 3, 270, 90)},
     {L(17, 0), R, L(3, 0), R},
     {Line(0, 0, 17, 0), Arc(14, 0, 3, 270, 90)}},
    {"a boundary crossing the line between its ends gives nothing",
     TEV_CMD_EXTEND,
     {Line(0, 0, 10, 0), Line(5, -3, 5, 3)},
     {L(5, 2), R, L(2, 0)},
     {Line(0, 0, 10, 0), Line(5, -3, 5, 3)},
     "Kesişim noktası bulunamadı."},
    {"an arc clicked near its start reaches the nearest boundary back from it",
     TEV_CMD_EXTEND,
     {Arc(0, 0, 2, 30, 150), Line(-4, -1, 4, -1), Line(-4, -1.8, 4, -1.8)},
     {L(3.5, -1), L(3.5, -1.8), R, LAt(35), R},
     {Arc(0, 0, 2, 330, 150), Line(-4, -1, 4, -1), Line(-4, -1.8, 4, -1.8)}},
    {"an arc clicked near its end reaches the nearest boundary on from it",
     TEV_CMD_EXTEND,
     {Arc(0, 0, 2, 30, 150), Line(-4, -1, 4, -1), Line(-4, -1.8, 4, -1.8)},
     {L(3.5, -1), L(3.5, -1.8), R, LAt(140), R},
     {Arc(0, 0, 2, 30, 210), Line(-4, -1, 4, -1), Line(-4, -1.8, 4, -1.8)}},
    {"a circle is not picked for extending",
     TEV_CMD_EXTEND,
     {Circle(0, 0, 2), Line(5, -3, 5, 3)},
     {L(5, 2), R, L(0, 2)},
     {Circle(0, 0, 2), Line(5, -3, 5, 3)},
     "Uzatılacak objeyi seçin."},
};

// The object picked, then the two break points.
const std::vector<CutCase> kBreakCases = {
    {"a line loses the part between the feet of the points",
     TEV_CMD_BREAK,
     {Line(0, 0, 10, 0)},
     {L(8, 0), L(3, 1), L(6, -1)},
     {Line(0, 0, 3, 0), Line(10, 0, 6, 0)}},
    {"the same for the line drawn the other way and the points given the other way",
     TEV_CMD_BREAK,
     {Line(10, 0, 0, 0)},
     {L(8, 0), L(6, -1), L(3, 1)},
     {Line(0, 0, 3, 0), Line(10, 0, 6, 0)}},
    {"a point before the line's start is clamped to it",
     TEV_CMD_BREAK,
     {Line(0, 0, 10, 0)},
     {L(8, 0), L(-3, 0), L(6, 0)},
     {Line(10, 0, 6, 0)}},
    {"an upright line is broken along y and clamped at its top",
     TEV_CMD_BREAK,
     {Line(0, 4, 0, -6)},
     {L(0, -4), L(0, -1), L(0, 6)},
     {Line(0, -6, 0, -1)}},
    {"two equal points split a line in two",
     TEV_CMD_BREAK,
     {Line(0, 0, 10, 0)},
     {L(8, 0), L(5, 0), L(5, 0)},
     {Line(0, 0, 5, 0), Line(5, 0, 10, 0)}},
    {"two equal points at an end leave the line",
     TEV_CMD_BREAK,
     {Line(0, 0, 10, 0)},
     {L(8, 0), L(10, 0), L(10, 0)},
     {Line(0, 0, 10, 0)}},
    {"points past both ends leave the line",
     TEV_CMD_BREAK,
     {Line(0, 0, 10, 0)},
     {L(8, 0), L(-2, 0), L(12, 0)},
     {Line(0, 0, 10, 0)}},
    {"an arc loses the part between two points on it",
     TEV_CMD_BREAK,
     {Arc(0, 0, 2, 30, 150)},
     {LAt(120), LAt(60), LAt(90)},
     {Arc(0, 0, 2, 30, 60), Arc(0, 0, 2, 90, 150)}},
    {"a point before an arc's start is clamped to it",
     TEV_CMD_BREAK,
     {Arc(0, 0, 2, 30, 150)},
     {LAt(120), LAt(10), LAt(90)},
     {Arc(0, 0, 2, 90, 150)}},
    {"two equal points split an arc",
     TEV_CMD_BREAK,
     {Arc(0, 0, 2, 30, 150)},
     {LAt(120), LAt(70), LAt(70)},
     {Arc(0, 0, 2, 30, 70), Arc(0, 0, 2, 70, 150)}},
    {"an arc across 0 degrees broken on both sides of 0",
     TEV_CMD_BREAK,
     {Arc(0, 0, 2, 300, 60)},
     {LAt(320), LAt(350), LAt(30)},
     {Arc(0, 0, 2, 300, 350), Arc(0, 0, 2, 30, 60)}},
    {"an arc across 0 degrees broken after 0, its first piece across 0",
     TEV_CMD_BREAK,
     {Arc(0, 0, 2, 300, 60)},
     {LAt(320), LAt(20), LAt(40)},
     {Arc(0, 0, 2, 300, 20), Arc(0, 0, 2, 40, 60)}},
    {"a first point in the gap of an arc across 0 goes to its start",
     TEV_CMD_BREAK,
     {Arc(0, 0, 2, 300, 60)},
     {LAt(320), LAt(200), LAt(20)},
     {Arc(0, 0, 2, 20, 60)}},
    {"a circle loses the counter-clockwise part from the first point to the second",
     TEV_CMD_BREAK,
     {Circle(0, 0, 2)},
     {LAt(45), LAt(90), LAt(180)},
     {Arc(0, 0, 2, 180, 90)}},
};

class CurveCutTable : public CurveCutModesTest {
 protected:
  // Each case from a drawing of its own: the run is one step whose undo
  // and redo give the bytes before and after.
  void RunCases(const std::vector<CutCase>& cases, const char* undoText, const char* redoText) {
    for (const CutCase& c : cases) {
      SCOPED_TRACE(c.name);
      ClearDrawing();
      for (const Shape& s : c.before) Add(s);
      TevRegenerateStory(drawing_);  // the arcs fitted through their nodes, as a story read back has them
      const std::string before = TevDrawingBytes(drawing_);
      Start(c.command);
      Run(c.steps);
      if (!c.lastPrompt.empty()) {
        EXPECT_EQ(LastPrompt(), c.lastPrompt);
        Play("r 50 25;");
      }
      EXPECT_TRUE(Idle()) << "the run is over";
      ExpectStanding(c.after, c.name);
      const std::string after = TevDrawingBytes(drawing_);
      EXPECT_EQ(Steps(), 1) << "the run is one step";
      Window().Document().Undo();
      EXPECT_EQ(LastPrompt(), undoText);
      EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "the undo gives the bytes before";
      Window().Document().Redo();
      EXPECT_EQ(LastPrompt(), redoText);
      EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "the redo gives the bytes after";
    }
  }
};

TEST_F(CurveCutTable, TrimCutsLinesCirclesAndArcsBackToTheCuttingSet) {
  RunCases(kTrimCases, "Trim geri alındı.", "Trim ileri alındı.");
}

TEST_F(CurveCutTable, ExtendLengthensLinesAndArcsToTheBoundaries) {
  RunCases(kExtendCases, "Uzatma geri alındı.", "Uzatma ileri alındı.");
}

TEST_F(CurveCutTable, BreakTakesOutThePartBetweenTwoPoints) {
  RunCases(kBreakCases, "Break geri alındı.", "Break ileri alındı.");
}

// The prompts of a trim run, and the cutting set shown selected until the
// run ends.
TEST_F(CurveCutModesTest, TrimPromptsAndKeepsTheCuttingSetSelectedUntilTheRunEnds) {
  Add(Line(0, 0, 10, 0));
  Add(Line(3, -3, 3, 3));
  Start(TEV_CMD_TRIM);
  EXPECT_EQ(LastPrompt(), "Kesecek objeleri seçin.");
  ClickAtPoint(3, 2);
  Play("r 50 25;");
  EXPECT_EQ(LastPrompt(), "Kesilecek objeyi seçin.");
  EXPECT_EQ(Window().Modes().Main()->cursorId, 24100);
  ASSERT_EQ(Window().SelectedEntities().size(), 1u);
  ClickAtPoint(1, 0);
  EXPECT_EQ(Window().SelectedEntities().size(), 1u) << "the cutter stays shown as such";
  ClickAtPoint(-10, 6);  // nothing there: ignored
  EXPECT_EQ(LastPrompt(), "Kesilecek objeyi seçin.");
  Play("r 50 25;");
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(Window().SelectedEntities().empty()) << "the end deselects the set";
  ExpectStanding({Line(10, 0, 3, 0), Line(3, -3, 3, 3)}, "trimmed");
}

// Ended before the set was confirmed, or confirmed empty, a run opens no
// edit: the steps of earlier commands stay as they were.
TEST_F(CurveCutModesTest, ARunEndedBeforeItsSetWasConfirmedRecordsNothing) {
  for (int command : {int(TEV_CMD_TRIM), int(TEV_CMD_EXTEND)}) {
    SCOPED_TRACE(command);
    RecordLine(-5);
    const int steps = Steps();
    Add(Line(3, -3, 3, 3));
    const std::string before = TevDrawingBytes(drawing_);
    Start(command);
    Play("r 50 25;");  // nothing chosen
    EXPECT_TRUE(Idle());
    Start(command);
    ClickAtPoint(3, 2);
    EXPECT_EQ(Window().SelectedEntities().size(), 1u);
    Window().Modes().Main()->OnChar(3);  // the cancel character while choosing
    Window().Modes().EndFinished();
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Window().SelectedEntities().empty());
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  }
}

// A run given up by another command still ends as a run: one step.
TEST_F(CurveCutModesTest, AnotherCommandEndsTheRunAsOneStep) {
  Add(Line(0, 0, 10, 0));
  Add(Line(3, -3, 3, 3));
  Start(TEV_CMD_TRIM);
  ClickAtPoint(3, 2);
  Play("r 50 25;");
  ClickAtPoint(1, 0);
  Start(TEV_CMD_BREAK);  // ends the trim
  EXPECT_NE(dynamic_cast<TEV_BREAK_MODE*>(Window().Modes().Main()), nullptr);
  EXPECT_EQ(Steps(), 1);
  ExpectStanding({Line(10, 0, 3, 0), Line(3, -3, 3, 3)}, "trimmed");
}

// The set is read at each click as the drawing stands then: an object of
// the set erased between two clicks of the run (here by an edit of its own)
// cuts or bounds no more.
TEST_F(CurveCutModesTest, AnObjectOfTheSetErasedDuringTheRunNoLongerCuts) {
  struct Case {
    int command;
    Shape object;
    GeoPoint2 click;
    std::vector<Shape> after;
  } cases[] = {
      {TEV_CMD_TRIM, Line(0, 0, 10, 0), {1, 0}, {Line(10, 0, 7, 0), Line(7, -3, 7, 3), Line(16, -3, 16, 3)}},
      {TEV_CMD_EXTEND, Line(0, 0, 2, 0), {1.5, 0}, {Line(0, 0, 7, 0), Line(7, -3, 7, 3), Line(16, -3, 16, 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ClearDrawing();
    Add(c.object);
    Add(Line(3, -3, 3, 3));
    Add(Line(7, -3, 7, 3));
    Add(Line(16, -3, 16, 3));
    Start(c.command);
    for (double x : {3.0, 7.0, 16.0}) ClickAtPoint(x, 2.5);
    Play("r 50 25;");
    ASSERT_EQ(Window().SelectedEntities().size(), 3u);
    {
      // The cutter before the click, the boundary nearest the end.
      TEV_ENTITY* gone = Window().PickEntityAt({3, 2.5});
      ASSERT_NE(gone, nullptr);
      TevEditTransaction erase(drawing_);
      erase.Erase(*gone);
      erase.Commit();
    }
    ClickAtPoint(c.click.x, c.click.y);
    Play("r 50 25;");
    EXPECT_TRUE(Idle());
    ExpectStanding(c.after, "after the run");
  }
}

// The pieces take the old object's layer, colour and line type.
TEST_F(CurveCutModesTest, PiecesKeepTheLookOfWhatTheyReplace) {
  TevLayer cut;
  TevLayerSetName(cut, "KESIK");
  ASSERT_TRUE(drawing_.Layers().Add(cut));
  const int layer = drawing_.Layers().Count() - 1;
  ASSERT_GT(layer, 0);
  TEV_ENTITY* arc = TevNewArcEntity(drawing_, layer, 5, "DASHED", {0, 0, 2, GEO_ARC_DEGREES, 30, 150});
  ASSERT_NE(arc, nullptr);
  Start(TEV_CMD_BREAK);
  for (double angle : {120.0, 60.0, 90.0}) ClickAtPoint(OnArc(angle).x, OnArc(angle).y);
  int pieces = 0;
  for (TEV_ARC_ENTITY* piece : TevEntitiesOf<TEV_ARC_ENTITY>(drawing_.Entities())) {
    ++pieces;
    EXPECT_EQ(piece->layer, layer);
    EXPECT_EQ(piece->color, 5);
    ASSERT_NE(piece->LineType(), nullptr);
    EXPECT_EQ(piece->LineType()->name, "DASHED");
  }
  EXPECT_EQ(pieces, 2);
}

// The break's prompts; a right click before the second point records
// nothing; two equal points on a circle are refused and end the mode.
TEST_F(CurveCutModesTest, BreakPromptsAndRefusals) {
  Add(Circle(0, 0, 2));
  const std::string before = TevDrawingBytes(drawing_);
  Start(TEV_CMD_BREAK);
  EXPECT_EQ(LastPrompt(), "Obje bölme için obje seçin.");
  ClickAtPoint(-10, 6);  // nothing: the prompt stays
  EXPECT_EQ(LastPrompt(), "Obje bölme için obje seçin.");
  ClickAtPoint(OnArc(45).x, OnArc(45).y);
  EXPECT_EQ(LastPrompt(), "Bölme için ilk noktayı seçin.");
  EXPECT_EQ(Window().SelectedEntities().size(), 1u) << "the object is shown picked";
  ClickAtPoint(OnArc(90).x, OnArc(90).y);
  EXPECT_EQ(LastPrompt(), "Bölme için ikinci noktayı seçin.");
  Play("r 50 25;");
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(Window().SelectedEntities().empty());

  Start(TEV_CMD_BREAK);
  for (double angle : {45.0, 90.0, 90.0}) ClickAtPoint(OnArc(angle).x, OnArc(angle).y);
  EXPECT_EQ(LastPrompt(), "Bir nokta ile çember bölünmez.");
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(Window().SelectedEntities().empty());
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
}

}  // namespace
