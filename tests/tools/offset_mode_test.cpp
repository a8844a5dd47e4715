// The offset (1176, 1177) with clicks at world points on the curve tools'
// window: per case the entity, the distance, the pick and the side click,
// and the copies made, worked out by hand; each run of the mode is one
// undo step whose undo and redo give the bytes from before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "core/input_dialog.h"
#include "model/drawing.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "tests/support/drawing_bytes.h"
#include "tests/tools/curve_tool_fixture.h"
#include "tools/offset_mode.h"
#include "view/mode_stack.h"

namespace offset_mode_test {

using F = TevDrawingAidsSettings;

// A line (a, b)-(c, d), an arc about (a, b) of radius c from d to e, or a
// circle about (a, b) of radius c.
struct Shape {
  // 'L', 'A' or 'C'; ShapeOf also gives '?' for an entity without a curve, which equals no
  // expected shape.
  char kind;
  double a, b, c, d = 0, e = 0;
};
Shape Ln(double x0, double y0, double x1, double y1) { return {'L', x0, y0, x1, y1}; }
// The angles are in degrees, as Add hands them on with GEO_ARC_DEGREES.
Shape Ar(double cx, double cy, double r, double s, double e) { return {'A', cx, cy, r, s, e}; }
Shape Ci(double cx, double cy, double r) { return {'C', cx, cy, r}; }

bool Close(double u, double v) { return std::fabs(u - v) <= 1e-6; }
// A line equals itself drawn the other way, so (0, 0.5)-(10, 0.5) matches (10, 0.5)-(0, 0.5). An
// arc's start and end are not interchangeable, since swapping them gives the rest of the circle.
bool Same(const Shape& f, const Shape& g) {
  if (f.kind != g.kind) return false;
  if (f.kind == 'L')
    return (Close(f.a, g.a) && Close(f.b, g.b) && Close(f.c, g.c) && Close(f.d, g.d)) ||
           (Close(f.a, g.c) && Close(f.b, g.d) && Close(f.c, g.a) && Close(f.d, g.b));
  // Brings an angle into 0 up to 360: the inner fmod keeps the sign, so -90 becomes 270 after the
  // addition, and 360 becomes 0. The outer fmod takes off the turn added to angles that were not
  // negative.
  auto angle = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
  // A circle is settled by centre and radius; its angles are not looked at.
  return Close(f.a, g.a) && Close(f.b, g.b) && Close(f.c, g.c) &&
         (f.kind == 'C' || (Close(angle(f.d), angle(g.d)) && Close(angle(f.e), angle(g.e))));
}
std::string Text(const Shape& f) {
  char text[160];
  std::snprintf(text, sizeof text, "%c(%.6f %.6f %.6f %.6f %.6f)", f.kind, f.a, f.b, f.c, f.d, f.e);
  return text;
}

// Turns an entity back into the form the cases are written in. Whatever is neither a segment nor a
// circle is read as an arc.
Shape ShapeOf(TEV_ENTITY& e) {
  TevCurve curve;
  if (!e.GetCurve(&curve)) return {'?', 0, 0, 0};
  if (curve.shape == TevCurve::Shape::Segment)
    return Ln(curve.segment.p1.x, curve.segment.p1.y, curve.segment.p2.x, curve.segment.p2.y);
  if (curve.shape == TevCurve::Shape::Circle) return Ci(curve.arc.cx, curve.arc.cy, curve.arc.radius);
  return Ar(curve.arc.cx, curve.arc.cy, curve.arc.radius, curve.arc.start, curve.arc.end);
}

// Add and AddHatch must be public: the cases call them through an OffsetModeTest&, and a test
// body, a class derived from this one, may not reach protected members through a reference to its
// base.
class OffsetModeTest : public CurveToolTest {
 public:
  // The cases' makers call these.
  TEV_ENTITY* Add(const Shape& s) {
    // The line gets a line type of its own, which CopiesTakeTheLookOfWhatTheyCopy looks for on the
    // copy.
    if (s.kind == 'L') return TevNewLineEntity(drawing_, 0, 3, "DASHED", {s.a, s.b}, {s.c, s.d});
    if (s.kind == 'A') return TevNewArcEntity(drawing_, 0, 3, "", {s.a, s.b, s.c, GEO_ARC_DEGREES, s.d, s.e});
    return TevNewCircleEntity(drawing_, 0, 3, "", {s.a, s.b}, s.c);
  }
  TEV_ENTITY* AddHatch(std::vector<GeoPoint2> outline) {
    return TevNewHatchEntityFromPoints(drawing_, outline.data(), static_cast<int>(outline.size()), 25005, 5, 0);
  }

 protected:
  // The settings are shared by the whole program and the tests write the offset distance into
  // them, so they are copied here and put back by the destructor.
  OffsetModeTest() : saved_(TevGS()) {}
  ~OffsetModeTest() override { TevGS() = saved_; }

  // The shapes of the entities after the first n.
  std::vector<Shape> Made(size_t n) {
    // Relies on new entities being added at the end of the drawing's list: the first n are those
    // that stood there before the mode ran.
    std::vector<Shape> made;
    size_t i = 0;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities()))
      if (i++ >= n) made.push_back(ShapeOf(*e));
    return made;
  }
  // The order of the copies does not matter. The counts are compared first, so with expected
  // shapes that differ from each other, finding each one also means that nothing extra was made.
  void ExpectMade(size_t n, const std::vector<Shape>& expected) {
    std::vector<Shape> made = Made(n);
    std::string shown;
    for (const Shape& s : made) shown += Text(s) + " ";
    // The ASSERT leaves this helper only; the calling test goes on after it.
    ASSERT_EQ(made.size(), expected.size()) << shown;
    for (const Shape& e : expected)
      EXPECT_TRUE(std::any_of(made.begin(), made.end(), [&](const Shape& m) { return Same(m, e); }))
          << Text(e) << " not among " << shown;
  }
  size_t Count() {
    size_t n = 0;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) n += e != nullptr;
    return n;
  }
  TevGeneralSettings saved_;
};

TEST_F(OffsetModeTest, EachKindIsCopiedOnTheClickedSideAtTheDistance) {
  const std::vector<GeoPoint2> rectangle = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  // The same corners as the rectangle in the opposite turn. Both must give the same boxes, so the
  // side may not depend on the direction the outline was drawn in.
  const std::vector<GeoPoint2> clockwise = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
  auto box = [](double x0, double y0, double x1, double y1) {
    return std::vector<Shape>{Ln(x0, y0, x1, y0), Ln(x1, y0, x1, y1), Ln(x1, y1, x0, y1), Ln(x0, y1, x0, y0)};
  };
  const struct {
    const char* what;
    // A std::function, because some makers capture an outline and others nothing, which gives each
    // lambda its own type.
    std::function<TEV_ENTITY*(OffsetModeTest&)> make;
    // Zero or less means no set distance, and the copy goes through the side click. For the circle
    // about (5, 0), a click at (8, 4) lies 3 across and 4 up, so the new radius is 5. For the
    // hatch, (5, 1) is 1 beyond the side x = 4, so every side moves out by 1. With a set distance
    // only the click's side counts: an arc of radius 2 by 1 becomes 3 or 1, and 3 inward would
    // leave -1, so nothing is made.
    double distance;
    GeoPoint2 pick, side;
    std::vector<Shape> expected;
  } cases[] = {
      {"line, a click above", [](OffsetModeTest& t) { return t.Add(Ln(0, 0, 10, 0)); }, 0.5, {5, 0}, {5, 3},
       {Ln(0, 0.5, 10, 0.5)}},
      {"line, a click below", [](OffsetModeTest& t) { return t.Add(Ln(0, 0, 10, 0)); }, 0.5, {5, 0}, {5, -3},
       {Ln(0, -0.5, 10, -0.5)}},
      {"line, no distance: through the click", [](OffsetModeTest& t) { return t.Add(Ln(0, 0, 10, 0)); }, 0,
       {5, 0}, {3, -2.5}, {Ln(0, -2.5, 10, -2.5)}},
      {"arc, a click outside", [](OffsetModeTest& t) { return t.Add(Ar(0, 0, 2, 0, 180)); }, 1, {0, 2}, {0, 5},
       {Ar(0, 0, 3, 0, 180)}},
      {"arc, a click inside", [](OffsetModeTest& t) { return t.Add(Ar(0, 0, 2, 0, 180)); }, 1, {0, 2}, {0, 0.5},
       {Ar(0, 0, 1, 0, 180)}},
      {"arc, inward past its centre: nothing", [](OffsetModeTest& t) { return t.Add(Ar(0, 0, 2, 0, 180)); }, 3,
       {0, 2}, {0, 0.5}, {}},
      {"circle of radius 1 by 2, a click inside: nothing", [](OffsetModeTest& t) { return t.Add(Ci(5, 0, 1)); },
       2, {5, 1}, {5, 0.2}, {}},
      {"circle of radius 1 by 2, a click outside", [](OffsetModeTest& t) { return t.Add(Ci(5, 0, 1)); }, 2,
       {5, 1}, {5, 4}, {Ci(5, 0, 3)}},
      {"circle, no distance: through the click", [](OffsetModeTest& t) { return t.Add(Ci(5, 0, 1)); }, -1,
       {5, 1}, {8, 4}, {Ci(5, 0, 5)}},
      {"hatch, a click outside", [&](OffsetModeTest& t) { return t.AddHatch(rectangle); }, 0.5, {1, 1}, {7, 1},
       box(-0.5, -0.5, 4.5, 3.5)},
      {"hatch, a click inside", [&](OffsetModeTest& t) { return t.AddHatch(rectangle); }, 0.5, {1, 1}, {2, 1.5},
       box(0.5, 0.5, 3.5, 2.5)},
      {"hatch drawn clockwise, a click outside", [&](OffsetModeTest& t) { return t.AddHatch(clockwise); }, 0.5,
       {1, 1}, {7, 1}, box(-0.5, -0.5, 4.5, 3.5)},
      {"hatch drawn clockwise, a click inside", [&](OffsetModeTest& t) { return t.AddHatch(clockwise); }, 0.5,
       {1, 1}, {2, 1.5}, box(0.5, 0.5, 3.5, 2.5)},
      {"hatch, no distance: through the nearest side's click", [&](OffsetModeTest& t) { return t.AddHatch(rectangle); },
       0, {1, 1}, {5, 1}, box(-1, -1, 5, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearDrawing();
    // Set before Start, since the mode is to run with this distance.
    TevGS().DrawingAids().SetDouble(F::OffsetDistance, c.distance);
    TEV_ENTITY* source = c.make(*this);
    ASSERT_NE(source, nullptr);
    // Count and bytes are taken once the source exists, so the source is not among the copies and
    // undo must come back to a drawing that still holds it.
    const size_t before = Count();
    const std::string bytes = TevDrawingBytes(drawing_);
    Start(TEV_CMD_OFFSET);
    ClickAtPoint(c.pick.x, c.pick.y);
    // This prompt shows that the pick found the entity; the next click is then read as the side.
    EXPECT_EQ(LastPrompt(), "Öteleme yönünü belirleyin.");
    ClickAtPoint(c.side.x, c.side.y);
    EXPECT_FALSE(Idle()) << "the mode waits for the next entity";
    ExpectMade(before, c.expected);
    // ExpectMade may have stopped at a wrong count, so this loop can still meet entities where
    // none were expected. The '?' then keeps it from reading the first element of an empty list.
    for (const Shape& made : Made(before)) EXPECT_EQ(made.kind, c.expected.empty() ? '?' : c.expected[0].kind);
    // The right click ends the run, and only then is its undo step counted.
    Play("r 50 25;");
    EXPECT_TRUE(Idle());
    if (c.expected.empty()) {
      EXPECT_EQ(Steps(), 0) << "nothing made, nothing to undo";
      EXPECT_TRUE(TevDrawingBytes(drawing_) == bytes);
      continue;
    }
    const std::string after = TevDrawingBytes(drawing_);
    ASSERT_EQ(Steps(), 1);
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), "Offset geri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == bytes);
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), "Offset ileri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
  }
}

// A line's copy keeps its layer, colour and line type; a hatch's lines take
// its layer and colour and the current primitive line type.
TEST_F(OffsetModeTest, CopiesTakeTheLookOfWhatTheyCopy) {
  TevGS().DrawingAids().SetDouble(F::OffsetDistance, 0.5);
  TEV_ENTITY* line = Add(Ln(0, 0, 10, 0));
  // The hatch lies at y 2 to 5, clear of the line at y 0, so each pick finds one of them. The line
  // is copied downward and the hatch inward, which keeps the copies apart too.
  TEV_ENTITY* hatch = AddHatch({{0, 2}, {4, 2}, {4, 5}, {0, 5}});
  Start(TEV_CMD_OFFSET);
  ClickAtPoint(5, 0);
  ClickAtPoint(5, -2);
  ClickAtPoint(1, 3);
  ClickAtPoint(2, 3.5);
  Play("r 50 25;");
  std::vector<TEV_LINE_ENTITY*> lines;
  for (TEV_LINE_ENTITY* l : TevEntitiesOf<TEV_LINE_ENTITY>(drawing_.Entities())) lines.push_back(l);
  // The source line, its copy and the four sides of the hatch's copy. The hatch itself is no line
  // entity, so lines[1] is the line's copy and 2 to 5 are the hatch's.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1]->color, line->color);
  ASSERT_NE(lines[1]->LineType(), nullptr);
  EXPECT_EQ(lines[1]->LineType()->name, "DASHED");
  for (size_t i = 2; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]->color, hatch->color);
    EXPECT_EQ(lines[i]->layer, hatch->layer);
    ASSERT_NE(lines[i]->LineType(), nullptr);
    EXPECT_EQ(lines[i]->LineType()->name, "CONTINUOUS") << "the current primitive type";
  }
}

// Three copies and a right click: one step.
TEST_F(OffsetModeTest, EveryCopyOfOneRunIsOneStep) {
  TevGS().DrawingAids().SetDouble(F::OffsetDistance, 0.5);
  Add(Ln(0, 0, 10, 0));
  const std::string before = TevDrawingBytes(drawing_);
  Start(TEV_CMD_OFFSET);
  EXPECT_EQ(LastPrompt(), "Objeyi seçin (Offset mesafesi = 0.500000)");
  // The clicks lie 2 away but the copies land at 0.5 and -0.5: with a distance set, the click
  // gives only the side.
  for (double y : {2.0, -2.0}) {
    ClickAtPoint(5, 0);
    ClickAtPoint(5, y);
  }
  // Picks the first copy, made in this same run, as the next source; 0.5 further up gives the line
  // at y 1.
  ClickAtPoint(5, 0.5);
  ClickAtPoint(5, 3);
  ClickAtPoint(-8, 6);  // a pick that misses: the mode waits
  EXPECT_EQ(Steps(), 0) << "open while the mode runs";
  Play("r 50 25;");
  ExpectMade(1, {Ln(0, 0.5, 10, 0.5), Ln(0, -0.5, 10, -0.5), Ln(0, 1, 10, 1)});
  const std::string after = TevDrawingBytes(drawing_);
  ASSERT_EQ(Steps(), 1);
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

// 1177 asks for the distance; text that is not a number gives 0. Either
// way the mode runs and repeats as 1176.
TEST_F(OffsetModeTest, TheSettingsCommandAsksForTheDistance) {
  // The 0 after the cancel is also what the "abc" row leaves behind, so the last row shows that
  // the typed 7 is not taken.
  const struct {
    const char* typed;
    bool ok;
    double distance;
    const char* prompt;
  } cases[] = {
      {"0.25", true, 0.25, "Objeyi seçin (Offset mesafesi = 0.250000)"},
      {"abc", true, 0, "Objeyi seçin (Offset mesafesi = 0.000000)"},
      {"7", false, 0, "Objeyi seçin (Offset mesafesi = 0.000000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Queued before Start, which opens the question. The handler may hold c by reference because
    // it runs within the same round of the loop.
    ui_.ExpectDialog(TEV_DLG_INPUT, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_INPUT_EDIT, c.typed);
      w.ClickItem(c.ok ? TEV_IDOK : TEV_IDCANCEL);
    });
    Start(TEV_CMD_OFFSET_SETTINGS);
    // The running mode carries the plain offset's number, and so does the last command, so
    // repeating it offsets again without asking for the distance.
    EXPECT_EQ(Window().Modes().Main()->commandId, TEV_CMD_OFFSET);
    EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_OFFSET);
    // An exact comparison is possible here, as 0.25 and 0 have exact binary values.
    EXPECT_EQ(TevGS().DrawingAids().Double(F::OffsetDistance), c.distance);
    EXPECT_EQ(LastPrompt(), c.prompt);
    Play("r 50 25;");
    EXPECT_TRUE(Idle());
  }
}

}  // namespace offset_mode_test
