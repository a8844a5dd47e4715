// The fillet (1312, 1314) and chamfer (1313, 1315) modes with clicks at
// world points on the view tests' window, zoomed to the figures: per case
// the lines, arcs and circles before, the settings, the clicks, what
// stands after (ends and angles to 1e-5), and the one undo step whose undo
// and redo give the drawing's bytes from before and after; a corner that
// cannot be made leaves the bytes and records nothing. Then the settings
// dialog, driven by its control ids.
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
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/drawing_bytes.h"
#include "tests/tools/curve_tool_fixture.h"
#include "tests/view/mode_test_support.h"
#include "tools/chamfer_mode.h"
#include "tools/fillet_chamfer_dialog.h"
#include "tools/fillet_mode.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"
#include "view/mode_stack.h"

namespace fillet_chamfer_modes_test {

using F = TevDrawingAidsSettings;

// A line (a, b)-(c, d), an arc about (a, b) of radius c from d to e
// degrees, or a circle about (a, b) of radius c.
struct Figure {
  // The kind decides how the numbers are read: for a line, c and d are the second end; for an arc
  // or circle, c is the radius. Fields a maker leaves out stay 0, so Ci gives d and e no meaning.
  char kind;  // 'L', 'A', 'C'
  double a, b, c, d = 0, e = 0;
};
Figure Ln(double x0, double y0, double x1, double y1) { return {'L', x0, y0, x1, y1}; }
Figure Ar(double cx, double cy, double r, double start, double end) { return {'A', cx, cy, r, start, end}; }
Figure Ci(double cx, double cy, double r) { return {'C', cx, cy, r}; }

// Wide enough for the rounded values in the tables: the height 1.658312 stands for the root of
// 2.75, which differs from it by less than 1e-6.
bool Close(double u, double v) { return std::fabs(u - v) <= 1e-5; }
// The difference is taken round the circle, since the same direction may come back as 0 or as just
// under 360. For 359.999999 against 0, d is 359.999999 and 360 - d is 0.000001, which passes.
bool CloseAngle(double u, double v) {
  const double d = std::fmod(std::fabs(u - v), 360.0);
  return std::min(d, 360.0 - d) <= 1e-5;
}
// Lines either way round.
bool Matches(const Figure& f, const Figure& g) {
  // Kinds are compared first because the same fields mean different things in each kind.
  if (f.kind != g.kind) return false;
  if (f.kind == 'L')
    return (Close(f.a, g.a) && Close(f.b, g.b) && Close(f.c, g.c) && Close(f.d, g.d)) ||
           (Close(f.a, g.c) && Close(f.b, g.d) && Close(f.c, g.a) && Close(f.d, g.b));
  // Start and end of an arc may not be swapped: 213.55731 to 326.44269 is the lower part of a
  // circle, 326.44269 to 213.55731 the rest of it. This is how the tests tell the two candidates
  // apart. A circle is compared by centre and radius alone.
  return Close(f.a, g.a) && Close(f.b, g.b) && Close(f.c, g.c) &&
         (f.kind == 'C' || (CloseAngle(f.d, g.d) && CloseAngle(f.e, g.e)));
}
std::string Show(const Figure& f) {
  // Used for failure messages only, so a text cut off by snprintf at the buffer's end would not
  // change a result.
  char text[160];
  std::snprintf(text, sizeof text, "%c(%.6f %.6f %.6f %.6f %.6f)", f.kind, f.a, f.b, f.c, f.d, f.e);
  return text;
}

// A click at a point, a move there, or the right click.
struct Act {
  // A right click leaves x and y at 0; Perform does not read them for it.
  char what;  // 'l', 'm', 'r'
  double x = 0, y = 0;
};
Act Click(double x, double y) { return {'l', x, y}; }
Act Move(double x, double y) { return {'m', x, y}; }

// Shared by the mode tests and, through FilletChamferDialogTest, the dialog tests. A mode test
// puts figures in with Add, sets the distances and radius with Settings, plays the clicks with
// Perform and compares what is left with ExpectStanding.
class FilletChamferTest : public CurveToolTest {
 protected:
  // The distances and the radius live in the program-wide settings, not in the drawing, so they
  // are remembered here before a test changes them.
  FilletChamferTest() {
    saved_[0] = TevGS().DrawingAids().Double(F::ChamferDistance1);
    saved_[1] = TevGS().DrawingAids().Double(F::ChamferDistance2);
    saved_[2] = TevGS().DrawingAids().Double(F::FilletRadius);
  }
  // Run by the test framework even after a failed ASSERT has left the test body early, so the
  // changed settings do not reach the next test.
  ~FilletChamferTest() override {
    Settings(saved_[0], saved_[1], saved_[2]);
    for (const char* mode : {"TEV_FILLET_MODE", "TEV_CHAMFER_MODE"}) TevUnregisterModeClass(mode);
  }
  // What is set through this view is what a later TevGS().DrawingAids() reads. All three values
  // are written each time, so none is carried over from the case before.
  static void Settings(double d1, double d2, double radius) {
    TevByteView aids = TevGS().DrawingAids();
    aids.SetDouble(F::ChamferDistance1, d1);
    aids.SetDouble(F::ChamferDistance2, d2);
    aids.SetDouble(F::FilletRadius, radius);
  }
  // Layer, colour and line type matter only to the test of the arc's look; the other tests take
  // the defaults. Angles are handed over in degrees, as Figure holds them.
  TEV_ENTITY* Add(const Figure& f, int layer = 0, int color = kLineColor, const std::string& type = "") {
    if (f.kind == 'L') return TevNewLineEntity(drawing_, layer, color, type, {f.a, f.b}, {f.c, f.d});
    if (f.kind == 'A') return TevNewArcEntity(drawing_, layer, color, type, {f.a, f.b, f.c, GEO_ARC_DEGREES, f.d, f.e});
    return TevNewCircleEntity(drawing_, layer, color, type, {f.a, f.b}, f.c);
  }
  // Reads the drawing back into the form the tables are written in, in the order of the entity
  // list. An entity that is neither line, arc nor circle adds nothing and so goes unseen by
  // ExpectStanding.
  std::vector<Figure> Standing() {
    std::vector<Figure> figures;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) {
      if (auto* line = dynamic_cast<TEV_LINE_ENTITY*>(e)) figures.push_back(Ln(line->X[0], line->Y[0], line->X[1], line->Y[1]));
      if (auto* arc = dynamic_cast<TEV_ARC_ENTITY*>(e)) {
        // The arc's own geometry gives the angles, and they are compared with the table's degrees
        // as they come.
        const GeoArc a = arc->Arc();
        figures.push_back(Ar(a.cx, a.cy, a.radius, a.start, a.end));
      }
      if (auto* circle = dynamic_cast<TEV_CIRCLE_ENTITY*>(e))
        figures.push_back(Ci(circle->Centre().x, circle->Centre().y, circle->Radius()));
    }
    return figures;
  }
  // Order does not matter: the counts must agree and each wanted figure must match exactly one
  // that stands. A line left twice therefore fails even if it is also wanted twice, since each
  // copy then finds two matches.
  void ExpectStanding(const std::vector<Figure>& wanted) {
    const std::vector<Figure> now = Standing();
    std::string got, want;
    for (const Figure& f : now) got += Show(f) + " ";
    for (const Figure& f : wanted) want += Show(f) + " ";
    bool same = now.size() == wanted.size();
    for (const Figure& w : wanted)
      same = same && std::count_if(now.begin(), now.end(), [&](const Figure& n) { return Matches(n, w); }) == 1;
    EXPECT_TRUE(same) << "\n  got:    " << got << "\n  wanted: " << want;
  }
  // Plays the acts in order on whatever mode is the main one at that moment. Points are world
  // points, not pixels.
  void Perform(const std::vector<Act>& acts) {
    for (const Act& a : acts) {
      if (a.what == 'l') {
        ClickAtPoint(a.x, a.y);
      } else if (a.what == 'm') {
        // The move is handed straight to the mode, so the drawing bracket around it and the ending
        // of a finished mode have to be done here.
        Window().Screen().BeginDraw();
        Window().Modes().Main()->OnMouseMove({a.x, a.y});
        Window().Screen().EndDraw();
        if (Window().Modes().Main()->finished) Window().Modes().EndFinished();
      } else {
        // The place is fixed, as the right click is used only to give a command up.
        Play("r 50 25;");
      }
    }
  }
  // In the order of the parameters of Settings: first distance, second distance, radius.
  double saved_[3] = {};
};

// One row of the table. A chamfer row sets the radius to 0 and a fillet row both distances to 0,
// as the command does not need them.
struct CornerCase {
  const char* name;
  int command;
  double d1, d2, radius;
  std::vector<Figure> before;
  std::vector<Act> acts;
  std::vector<Figure> after;  // empty: nothing changes
  const char* prompt = nullptr;  // the prompt the run leaves; null: not looked at
};

// Worked rows: the first two lines would meet at (12, 0). Chamfer distances 1 and 1 go back to
// (11, 0) and up to (12, 1), and the new line joins these. Distance 12 is refused because the
// first line, lengthened to the corner, is itself 12 long. Between circles of radius 2 about x = 0
// and x = 5, an arc of radius 1 has its centre 3 from both: x = 2.5, y = the root of 9 - 6.25 =
// 1.658312. It touches them at 180 + 33.55731 and 360 - 33.55731 degrees.
const std::vector<CornerCase> kCorners = {
    {"chamfer of distances 1 and 1", TEV_CMD_CHAMFER, 1, 1, 0, {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)},
     {Click(5, 0), Click(12, 5)}, {Ln(11, 0, 0, 0), Ln(12, 1, 12, 10), Ln(11, 0, 12, 1)}},
    {"chamfer of distances 2 and 0.5", TEV_CMD_CHAMFER, 2, 0.5, 0, {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)},
     {Click(5, 0), Click(12, 5)}, {Ln(10, 0, 0, 0), Ln(12, 0.5, 12, 10), Ln(10, 0, 12, 0.5)}},
    {"chamfer of distances 0: the corner, no chamfer line", TEV_CMD_CHAMFER, 0, 0, 0,
     {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)}, {Click(5, 0), Click(12, 5)}, {Ln(12, 0, 0, 0), Ln(12, 0, 12, 10)}},
    {"chamfer lengthening a line below the corner", TEV_CMD_CHAMFER, 1, 1, 0, {Ln(0, 0, 10, 0), Ln(12, -2, 12, -7)},
     {Click(5, 0), Click(12, -5)}, {Ln(11, 0, 0, 0), Ln(12, -1, 12, -7), Ln(11, 0, 12, -1)}},
    {"chamfer of crossing lines", TEV_CMD_CHAMFER, 1, 2, 0, {Ln(0, 0, 10, 0), Ln(5, -5, 5, 5)},
     {Click(8, 0), Click(5, -3)}, {Ln(6, 0, 10, 0), Ln(5, -2, 5, -5), Ln(6, 0, 5, -2)}},
    {"chamfer distance as long as the line", TEV_CMD_CHAMFER, 12, 1, 0, {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)},
     {Click(5, 0), Click(12, 5)}, {}, "Chamfer uzaklığı çizgiden uzun."},
    {"chamfer of parallel lines", TEV_CMD_CHAMFER, 1, 1, 0, {Ln(0, 0, 10, 0), Ln(0, 2, 10, 2)},
     {Click(5, 0), Click(5, 2)}, {}, "Çizgiler paralel."},
    {"fillet of radius 1", TEV_CMD_FILLET, 0, 0, 1, {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)}, {Click(5, 0), Click(12, 5)},
     {Ln(0, 0, 11, 0), Ln(12, 1, 12, 10), Ar(11, 1, 1, 270, 0)}},
    {"fillet of radius 0", TEV_CMD_FILLET, 0, 0, 0, {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)}, {Click(5, 0), Click(12, 5)},
     {Ln(0, 0, 12, 0), Ln(12, 0, 12, 10)}},
    {"fillet of crossing lines picked left and above", TEV_CMD_FILLET, 0, 0, 1, {Ln(0, 0, 10, 0), Ln(5, -5, 5, 5)},
     {Click(2, 0), Click(5, 3)}, {Ln(0, 0, 4, 0), Ln(5, 1, 5, 5), Ar(4, 1, 1, 270, 0)}},
    {"fillet of crossing lines picked right and below", TEV_CMD_FILLET, 0, 0, 1,
     {Ln(0, 0, 10, 0), Ln(5, -5, 5, 5)}, {Click(8, 0), Click(5, -3)},
     {Ln(6, 0, 10, 0), Ln(5, -5, 5, -1), Ar(6, -1, 1, 90, 180)}},
    {"fillet too large for the lines", TEV_CMD_FILLET, 0, 0, 13, {Ln(0, 0, 10, 0), Ln(12, 2, 12, 10)},
     {Click(5, 0), Click(12, 5)}, {}, "Fillet yarıçapı ile uygun birleştirim yapılamadı."},
    {"fillet of parallel lines", TEV_CMD_FILLET, 0, 0, 1, {Ln(0, 0, 10, 0), Ln(0, 2, 10, 2)},
     {Click(5, 0), Click(5, 2)}, {}},
    {"fillet of two circles: the arc between them", TEV_CMD_FILLET, 0, 0, 1, {Ci(0, 0, 2), Ci(5, 0, 2)},
     {Click(-2, 0), Click(3, 0.1)}, {Ci(0, 0, 2), Ci(5, 0, 2), Ar(2.5, 1.658312, 1, 213.55731, 326.44269)}},
    {"fillet of two upper half arcs, chosen below", TEV_CMD_FILLET, 0, 0, 1, {Ar(0, 0, 2, 0, 180), Ar(5, 0, 2, 0, 180)},
     {Click(0, 2), Click(5, 2), Move(2.5, 2.5), Click(2.5, 0.8)},
     {Ar(0, 0, 2, 33.55731, 180), Ar(5, 0, 2, 0, 146.44269), Ar(2.5, 1.658312, 1, 213.55731, 326.44269)}},
    {"fillet of two upper half arcs, chosen above", TEV_CMD_FILLET, 0, 0, 1, {Ar(0, 0, 2, 0, 180), Ar(5, 0, 2, 0, 180)},
     {Click(0, 2), Click(5, 2), Move(2.5, 0.8), Click(2.5, 2.5)},
     {Ar(0, 0, 2, 0, 33.55731), Ar(5, 0, 2, 146.44269, 180), Ar(2.5, 1.658312, 1, 326.44269, 213.55731)}},
    {"fillet of a line picked before a circle", TEV_CMD_FILLET, 0, 0, 0.5, {Ci(0, 0, 2), Ln(-5, 3, 5, 3)},
     {Click(3, 3), Click(0, -2), Click(1.5, 2.6)}, {Ci(0, 0, 2), Ln(-5, 3, 0, 3), Ar(0, 2.5, 0.5, 270, 90)}},
    {"fillet of a circle and a line, chosen left", TEV_CMD_FILLET, 0, 0, 0.5, {Ci(0, 0, 2), Ln(-5, 3, 5, 3)},
     {Click(0, -2), Click(3, 3), Click(-1.5, 2.6)}, {Ci(0, 0, 2), Ln(0, 3, 5, 3), Ar(0, 2.5, 0.5, 90, 270)}},
    {"fillet lengthening a short line to the only fitting arc", TEV_CMD_FILLET, 0, 0, 0.5,
     {Ci(0, 0, 2), Ln(-5, 3, -1, 3)}, {Click(0, -2), Click(-3, 3), Click(1.5, 2.6)},
     {Ci(0, 0, 2), Ln(-5, 3, 0, 3), Ar(0, 2.5, 0.5, 270, 90)}},
    {"fillet of an arc picked before a line", TEV_CMD_FILLET, 0, 0, 0.5, {Ar(0, 0, 2, 0, 180), Ln(-5, 3, 5, 3)},
     {Click(-1.7320508, 1), Click(3, 3), Click(1.5, 2.6)},
     {Ar(0, 0, 2, 90, 180), Ln(-5, 3, 0, 3), Ar(0, 2.5, 0.5, 270, 90)}},
    {"fillet of radius 0 of two half arcs", TEV_CMD_FILLET, 0, 0, 0, {Ar(0, 0, 2, 0, 180), Ar(3, 0, 2, 0, 180)},
     {Click(-1.5, 1.3), Click(4.5, 1.3)}, {Ar(0, 0, 2, 41.409622, 180), Ar(3, 0, 2, 0, 138.590378)}},
    {"fillet of radius 0 of a line through a circle", TEV_CMD_FILLET, 0, 0, 0, {Ci(0, 0, 2), Ln(-5, 1, 5, 1)},
     {Click(4, 1), Click(0, -2)}, {Ci(0, 0, 2), Ln(1.732051, 1, 5, 1)}},
    {"fillet of radius 0 of two circles", TEV_CMD_FILLET, 0, 0, 0, {Ci(0, 0, 2), Ci(5, 0, 2)},
     {Click(-2, 0), Click(7, 0)}, {}, "Sıfır olan fillet yarıçapı ile uygun birleştirim yapılamadı."},
    {"fillet given up with the right click before the third", TEV_CMD_FILLET, 0, 0, 1,
     {Ar(0, 0, 2, 0, 180), Ar(5, 0, 2, 0, 180)}, {Click(0, 2), Click(5, 2), Move(2.5, 0.8), {'r'}}, {}},
};

// A row is checked in one of two ways: with figures wanted, through commit, undo and redo; with
// none, by the bytes being the same and no step standing.
TEST_F(FilletChamferTest, EachCornerIsOneStepWhoseUndoAndRedoGiveTheBytes) {
  for (const CornerCase& c : kCorners) {
    SCOPED_TRACE(c.name);
    // Each row expects 0 or 1 steps, so nothing of the row before may remain.
    ClearDrawing();
    for (const Figure& f : c.before) Add(f);
    TevRegenerateStory(drawing_);  // arcs fitted through their nodes, as a story read back has them
    Settings(c.d1, c.d2, c.radius);
    // Taken after the regeneration, so that what it changes in the entities does not count as the
    // command's doing.
    const std::string before = TevDrawingBytes(drawing_);
    Start(c.command);
    // The picks also choose what is kept. With lines crossing at (5, 0) and chamfer distances 1
    // and 2, clicks at (8, 0) and (5, -3) keep the right and lower parts, cut back to (6, 0) and
    // (5, -2).
    Perform(c.acts);
    // Read before the undo and redo below, which leave prompts of their own.
    if (c.prompt) {
      EXPECT_EQ(LastPrompt(), c.prompt);
    }
    EXPECT_TRUE(Idle()) << "one corner per command";
    EXPECT_TRUE(Window().SelectedEntities().empty());
    // A refused or abandoned corner has no step to take back, so the row ends here.
    if (c.after.empty()) {
      EXPECT_EQ(Steps(), 0);
      EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "nothing changed";
      continue;
    }
    ExpectStanding(c.after);
    // Has to be taken before the undo, as the redo is measured against it.
    const std::string after = TevDrawingBytes(drawing_);
    // An ASSERT, because the undo and redo below mean nothing without exactly one step. Its
    // failure also ends the loop, leaving the later rows unrun.
    ASSERT_EQ(Steps(), 1);
    const bool fillet = c.command == TEV_CMD_FILLET;
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), fillet ? "Fillet geri alındı." : "Chamfer geri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "the undo gives the bytes before";
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), fillet ? "Fillet ileri alındı." : "Chamfer ileri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "the redo gives the bytes after";
  }
}

// The prompts; nothing under a click and the first object again are
// ignored; the objects are shown picked while the mode works.
TEST_F(FilletChamferTest, PicksArePromptedAndAMissOrTheSameObjectIsIgnored) {
  Add(Ln(0, 0, 10, 0));
  Add(Ln(12, 2, 12, 10));
  Add(Ci(0, 5, 1));
  // Non-zero values that would fit the two lines, so it is the picking and not a refused corner
  // that leaves the command waiting.
  Settings(1, 1, 1);
  for (int command : {int(TEV_CMD_FILLET), int(TEV_CMD_CHAMFER)}) {
    SCOPED_TRACE(command);
    Start(command);
    EXPECT_EQ(LastPrompt(), "İlk objeyi seçin.");
    EXPECT_EQ(Window().Modes().Main()->cursorId, TEV_SELECT_CURSOR);
    // The mode's toolbar: the command and its settings command.
    const std::vector<TevModeButton>& buttons = Window().Modes().Main()->modeButtons;
    ASSERT_EQ(buttons.size(), 2u);
    // Both commands follow one numbering: the settings command is the plain one plus 2, and a
    // button's image is its command less 1000. For the fillet, 1312 gives image 312, and its
    // settings command 1314 gives image 314.
    EXPECT_EQ(buttons[0].command, command);
    EXPECT_EQ(buttons[0].image, command - 1000);
    EXPECT_EQ(buttons[1].command, command + 2);
    EXPECT_EQ(buttons[1].image, command + 2 - 1000);
    // Nothing lies here: the circle about (0, 5) reaches only from x = -1 to x = 1, and the lines
    // start at x = 0 and x = 12.
    ClickAtPoint(-8, 6);
    EXPECT_EQ(LastPrompt(), "İlk objeyi seçin.");
    ClickAtPoint(5, 0);
    EXPECT_EQ(LastPrompt(), "İkinci objeyi seçin.");
    EXPECT_EQ(Window().SelectedEntities().size(), 1u);
    // Another point of the line already picked at (5, 0), so it must not count as the second
    // object.
    ClickAtPoint(6, 0);
    ClickAtPoint(-8, 6);
    // (0, 6) is the top of the circle. The click is kept from the fillet, which takes circles and
    // would accept it as its second object.
    if (command == TEV_CMD_CHAMFER) ClickAtPoint(0, 6);  // a circle is no line for the chamfer
    EXPECT_FALSE(Idle());
    EXPECT_EQ(Window().SelectedEntities().size(), 1u);
    // Giving up must also clear the selection, or the next round would begin with the first line
    // still shown picked.
    Play("r 50 25;");
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Window().SelectedEntities().empty());
  }
  // Checked once after both rounds: neither abandoned command may have recorded anything.
  EXPECT_EQ(Steps(), 0);
}

// While the third click is awaited, the preview follows the cursor in
// the inverting mode and is taken off again before the commit.
TEST_F(FilletChamferTest, TheCandidateUnderTheCursorIsPreviewed) {
  Add(Ar(0, 0, 2, 0, 180));
  Add(Ar(5, 0, 2, 0, 180));
  // With radius 1 the two half arcs allow two fillets on the same circle about (2.5, 1.658312), so
  // the mode needs a third click to choose.
  Settings(0, 0, 1);
  Start(TEV_CMD_FILLET);
  ClickAtPoint(0, 2);
  ClickAtPoint(5, 2);
  // Looked up only after the two picks; the mode is still running then, so the pointer stays good
  // for the moves that follow.
  auto* mode = dynamic_cast<TEV_FILLET_MODE*>(Window().Modes().Main());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Pair(), TevFilletPair::Arcs);
  EXPECT_EQ(mode->pointCount, 2) << "the third click is awaited";
  EXPECT_FALSE(mode->feedbackHidden);
  // Wiped so that the inverted lines found below can come only from the move.
  canvas_.Clear();
  // The cursor is above the arc's centre at y = 1.658312, so the candidate runs from 326.44269
  // over the top to 213.55731. At y = 0.8 below, it is the lower one, starting at 213.55731.
  Perform({Move(2.5, 2.5)});
  EXPECT_FALSE(InvertedLines().empty()) << "the preview is drawn inverted";
  EXPECT_TRUE(mode->Fillet().hasArc);
  EXPECT_NEAR(mode->Fillet().arc.start, 326.44269, 1e-5);
  Perform({Move(2.5, 0.8)});
  EXPECT_NEAR(mode->Fillet().arc.start, 213.55731, 1e-5);
  EXPECT_EQ(Steps(), 0) << "nothing recorded before the third click";
}

// The fillet arc takes the second object's layer and colour, and the line
// type of the first (of the second where a circle or a line leads the
// pair); the pieces keep their objects' look.
TEST_F(FilletChamferTest, TheFilletArcTakesItsLookFromThePair) {
  TevLayer layer;
  TevLayerSetName(layer, "KOSE");
  ASSERT_TRUE(drawing_.Layers().Add(layer));
  // The layer just added is the last one, so its index is known only after the Add.
  const int kose = drawing_.Layers().Count() - 1;
  const struct {
    const char* name;
    Figure first, second;
    std::vector<Act> acts;
    const char* arcType;
  } cases[] = {
      {"two lines: the first's line type", Ln(0, 0, 10, 0), Ln(12, 2, 12, 10), {Click(5, 0), Click(12, 5)}, "DASHED"},
      {"a circle leads: the line's type", Ci(0, 0, 2), Ln(-5, 3, 5, 3), {Click(0, -2), Click(3, 3), Click(1.5, 2.6)},
       "CENTER"},
  };
  // Both rows can be filleted with 0.5: between the circle's top at y = 2 and the line at y = 3
  // there is a gap of 1, just the width of an arc about (0, 2.5).
  Settings(0, 0, 0.5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    // The two objects differ in layer, colour and line type, so each property of the arc shows
    // which object it came from.
    Add(c.first, 0, 3, "DASHED");
    Add(c.second, kose, 5, "CENTER");
    Start(TEV_CMD_FILLET);
    Perform(c.acts);
    ASSERT_EQ(Steps(), 1);
    // The fillet arc is the last made.
    auto* arc = static_cast<TEV_ARC_ENTITY*>(drawing_.Entities()->tail->item);
    ASSERT_NE(dynamic_cast<TEV_ARC_ENTITY*>(arc), nullptr);
    // Layer and colour are the second object's in both rows; only the line type depends on the
    // row.
    EXPECT_EQ(arc->layer, kose);
    EXPECT_EQ(arc->color, 5);
    ASSERT_NE(arc->LineType(), nullptr);
    EXPECT_EQ(arc->LineType()->name, c.arcType);
    for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(drawing_.Entities())) {
      ASSERT_NE(line->LineType(), nullptr);
      // Compares two yes-or-no answers: a line of colour 3 must be DASHED and a line of colour 5
      // must not be. A piece that mixed the looks of both objects would fail either way.
      EXPECT_EQ(line->color == 3, line->LineType()->name == "DASHED") << "a piece keeps its object's look";
    }
  }
}

// The settings commands run the dialog first and then work as the plain
// command, which is also what the repeat starts, whatever the dialog's
// answer.
TEST_F(FilletChamferTest, TheSettingsCommandsOpenTheDialogAndContinueAsTheirCommand) {
  // The lines stay in the drawing through all the rounds, each of which is given up before a pick,
  // and serve the real fillet at the end.
  Add(Ln(0, 0, 10, 0));
  Add(Ln(12, 2, 12, 10));
  Settings(0.25, 0.25, 0.25);
  const struct {
    int command, plain;
    bool ok;
  } cases[] = {
      {TEV_CMD_FILLET_SETTINGS, TEV_CMD_FILLET, true},
      {TEV_CMD_FILLET_SETTINGS, TEV_CMD_FILLET, false},
      {TEV_CMD_CHAMFER_SETTINGS, TEV_CMD_CHAMFER, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Announced before Start, because the dialog opens and is answered while the command is
    // starting.
    ui_.ExpectDialog(TEV_DLG_FILLET_CHAMFER, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_FILLET_RADIUS, "1");
      w.ClickItem(c.ok ? TEV_IDOK : TEV_IDCANCEL);
    });
    Start(c.command);
    // By now the dialog is closed and the running mode carries the plain command's number, after
    // OK and after Cancel alike.
    EXPECT_EQ(Window().Modes().Main()->commandId, c.plain);
    EXPECT_EQ(Window().Modes().LastCommand(), c.plain);
    EXPECT_EQ(LastPrompt(), "İlk objeyi seçin.");
    // Ends the waiting mode before the next round starts its own.
    Play("r 50 25;");
  }
  EXPECT_EQ(TevGS().DrawingAids().Double(F::FilletRadius), 1) << "the OK kept, the cancels changed nothing";
  // The fillet of the radius set in the dialog.
  Start(TEV_CMD_FILLET);
  // Radius 1 takes 1 off each line from their corner (12, 0), giving the ends (11, 0) and (12, 1).
  // The radius 0.25 set at the beginning would give (11.75, 0).
  ClickAtPoint(5, 0);
  ClickAtPoint(12, 5);
  ExpectStanding({Ln(0, 0, 11, 0), Ln(12, 1, 12, 10), Ar(11, 1, 1, 270, 0)});
}

// Opens the dialog directly, without a command or a mode around it.
class FilletChamferDialogTest : public FilletChamferTest {
 protected:
  // The script is played while the settings call runs, so it must be announced first. It is over
  // when Run returns, which lets a script refer to the test's local variables.
  void Run(TevScriptedUserInterface::DialogScript script) {
    ui_.ExpectDialog(TEV_DLG_FILLET_CHAMFER, std::move(script));
    TevRunFilletChamferSettings();
  }
  // Static so that lambdas that capture nothing can call it, as the range test's readers do.
  static double Setting(size_t field) { return TevGS().DrawingAids().Double(field); }
};

TEST_F(FilletChamferDialogTest, TheBoxesShowTheSettingsAndOkKeepsWhatWasTyped) {
  Settings(0.25, 0.5, 2);
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Fillet-Chamfer Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_CHAMFER_FIRST), "0.25");
    EXPECT_EQ(w.ItemText(TEV_IDC_CHAMFER_SECOND), "0.5");
    EXPECT_EQ(w.ItemText(TEV_IDC_FILLET_RADIUS), "2");
    // Emptied first so that the box holds only what the keys bring.
    w.SetItemText(TEV_IDC_FILLET_RADIUS, "");
    w.FocusItem(TEV_IDC_FILLET_RADIUS);
    // Keys pass the box's filter, one by one: the minus is dropped, the comma stays. OK later
    // reads "0,5" as 0.5.
    w.TypeKeys(TEV_IDC_FILLET_RADIUS, "-0,5");
    EXPECT_EQ(w.ItemText(TEV_IDC_FILLET_RADIUS), "0,5") << "no sign can be typed; the comma can";
    w.SetItemText(TEV_IDC_CHAMFER_FIRST, "1.5");
    w.SetItemText(TEV_IDC_CHAMFER_SECOND, "0");
    w.ClickItem(TEV_IDOK);
    EXPECT_TRUE(w.Ended());
  });
  EXPECT_EQ(Setting(F::ChamferDistance1), 1.5);
  EXPECT_EQ(Setting(F::ChamferDistance2), 0);
  EXPECT_EQ(Setting(F::FilletRadius), 0.5);
  // A second opening, since the first ended with OK; the 7 typed here must not reach the settings.
  Run([](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_FILLET_RADIUS, "7");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(Setting(F::FilletRadius), 0.5) << "a cancel keeps nothing";
}

// An empty box, a text that is no number and a sign pasted past the
// filter are refused: one message, the dialog stays open, no setting
// changes.
TEST_F(FilletChamferDialogTest, AnEmptyBoxOrNoNumberIsRefused) {
  Settings(0.25, 0.25, 0.25);
  for (const char* text : {"", "abc", "-1"}) {
    SCOPED_TRACE(text);
    // The message box is announced for each text, before the dialog runs.
    ui_.ExpectBox(TEV_IDOK);
    // The list of boxes grows over the loop, so the script compares with the count from before
    // this round.
    const size_t boxes = ui_.Boxes().size();
    Run([&](TevMemoryDialogWindow& w) {
      // A good value in the box before the bad one: after the refusal the first distance must
      // still be 0.25, so a refused OK may not keep part of what was typed.
      w.SetItemText(TEV_IDC_CHAMFER_FIRST, "3");
      // Sets the text directly, past the key filter, which is how "-1" gets into the box at all.
      w.SetItemText(TEV_IDC_CHAMFER_SECOND, text);
      w.ClickItem(TEV_IDOK);
      EXPECT_EQ(ui_.Boxes().size(), boxes + 1);
      EXPECT_FALSE(w.Ended()) << "the dialog stays open";
      EXPECT_EQ(w.FocusedItem(), TEV_IDC_CHAMFER_SECOND);
      // The refused dialog is still open and has to be closed by the script itself.
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(Setting(F::ChamferDistance1), 0.25);
    EXPECT_EQ(Setting(F::ChamferDistance2), 0.25);
  }
}

// A distance or radius may be zero (a sharp corner) but not below it nor
// beyond the drawing's range: refused with the message that says what the
// box takes, the setting as it was.
TEST_F(FilletChamferDialogTest, ADistanceBelowZeroOrBeyondTheDrawingIsRefusedWithItsRange) {
  // Captures nothing, like the readers below, so it needs no fixture object.
  auto open = [] { TevRunFilletChamferSettings(); };
  // A box is described by a name, its dialog, how to open it, its control and how to read its
  // setting back, so one check serves both boxes.
  const TevDialogNumberBox first{"first", TEV_DLG_FILLET_CHAMFER, open, TEV_IDC_CHAMFER_FIRST,
                                 [] { return Setting(F::ChamferDistance1); }},
      radius{"radius", TEV_DLG_FILLET_CHAMFER, open, TEV_IDC_FILLET_RADIUS, [] { return Setting(F::FilletRadius); }};
  // Each row gives the box, the text typed, the message expected (null where the text is taken)
  // and the setting afterwards. "1,5" is kept as 1.5; a refused row expects the 0.25 that was
  // there before.
  const TevBoxTyping typings[] = {
      {&first, "1,5", nullptr, 1.5},
      {&first, "0", nullptr, 0},
      {&first, "-3", kTevDrawingSizeOrNoneRefused, 0.25},
      {&first, "10000000,5", kTevDrawingSizeOrNoneRefused, 0.25},
      {&first, "1e12", kTevDrawingSizeOrNoneRefused, 0.25},
      {&radius, "0", nullptr, 0},
      {&radius, "-3", kTevDrawingSizeOrNoneRefused, 0.25},
      {&radius, "1e12", kTevDrawingSizeOrNoneRefused, 0.25},
  };
  for (const TevBoxTyping& typing : typings) {
    // Set again for each row, or a value taken in one row, such as 1.5, would still stand when the
    // next one expects 0.25.
    Settings(0.25, 0.25, 0.25);
    TevCheckBoxTyping(ui_, typing);
  }
}

}  // namespace fillet_chamfer_modes_test
