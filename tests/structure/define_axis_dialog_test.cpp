// Defining axes by table, driven through the table's cells from command
// 1319: what the dialog proposes after an axis, the offset way and the
// coordinate way, the entries refused with 23900, the reference found
// whatever its case, the name counter after a hand-typed name, and where
// the focus goes once the last value the chosen way needs is left.
#include "structure/define_axis_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/angles.h"
#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "structure/axis_entity.h"
#include "structure/structure_commands.h"
#include "tests/structure/story_fixture.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"

namespace {

using DefAxisCells = std::vector<std::pair<int, std::string>>;

// The tests go in through the command's mode rather than opening the dialog themselves, so name
// proposals, undo steps and the window's name counter take part as in normal use. Enter serves
// tests that care about the resulting axis; RunTable serves those that look at cells, focus or the
// open dialog. Axes are looked up afresh in the drawing, which makes an undone axis simply
// disappear from the results.
class DefineAxisDialog : public StoryFixture {
 protected:
  // The command needs both registrations: its number is turned into a mode, and that mode opens
  // the dialog. The destructor takes the mode class out again so that the next test's fixture can
  // register it anew.
  DefineAxisDialog() {
    TevRegisterSmallModes();
    TevRegisterStructureCommands();
  }
  ~DefineAxisDialog() override { TevUnregisterModeClass("TEV_SMALL_MODES"); }

  // Runs the command; the script sees the table and the window.
  void RunTable(std::function<void(TevMemoryDialogWindow&, TevTableControl&)> script) {
    // The expected dialog has to be announced before the mode starts, since starting the mode is
    // what opens it.
    ui_.ExpectDialog(TEV_DLG_DEFINE_AXIS, [script](TevMemoryDialogWindow& w) {
      TevTableControl* table = w.Table(TEV_IDC_DEFINE_AXIS_TABLE);
      ASSERT_NE(table, nullptr);
      script(w, *table);
    });
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_DEFINE_AXIS, Window());
    ASSERT_NE(mode, nullptr);
    Window().Modes().Start(std::move(mode));
  }
  // Types the cells and presses OK; true when the dialog closed.
  bool Enter(const DefAxisCells& cells) {
    bool ended = false;
    RunTable([&](TevMemoryDialogWindow& w, TevTableControl& table) {
      for (const auto& [column, text] : cells) table.SetCellText(0, column, text);
      w.ClickItem(TEV_IDOK);
      // Read before the Cancel below, which would end the dialog as well and make a refused entry
      // look accepted.
      ended = w.Ended();
      if (!ended) w.ClickItem(TEV_IDCANCEL);
    });
    return ended;
  }
  std::vector<TEV_AXIS_ENTITY*> Axes() {
    std::vector<TEV_AXIS_ENTITY*> axes;
    for (TEV_AXIS_ENTITY* axis : TevEntitiesOf<TEV_AXIS_ENTITY>(Drawing().Entities())) axes.push_back(axis);
    return axes;
  }
  // Compares names letter for letter, case included, and gives null when no axis matches. The
  // dialog's own search for a reference ignores case.
  TEV_AXIS_ENTITY* AxisNamed(const std::string& name) {
    for (TEV_AXIS_ENTITY* axis : Axes())
      if (axis->entityId.str() == name) return axis;
    return nullptr;
  }
  // A horizontal axis at y = 0 named "A", made by the table.
  void HorizontalAxisA() {
    // The reference cell is emptied on purpose. Once an axis exists the dialog proposes it there,
    // and a reference that is found would be used instead of the coordinates.
    ASSERT_TRUE(Enter({{TEV_DEFAXIS_NAME, "A"}, {TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "1"},
                       {TEV_DEFAXIS_Y1, "0"}}));
    ASSERT_NE(AxisNamed("A"), nullptr);
  }
};

}  // namespace

TEST_F(DefineAxisDialog, AfterAxisAItProposesTheNextLetterAndFiveInDeltaMakesAnAxisFiveAbove) {
  HorizontalAxisA();
  RunTable([](TevMemoryDialogWindow& w, TevTableControl& table) {
    EXPECT_EQ(table.CellText(0, TEV_DEFAXIS_OFFSET_FROM), "A");
    EXPECT_EQ(table.CellText(0, TEV_DEFAXIS_TYPE), "1");
    EXPECT_EQ(table.CellText(0, TEV_DEFAXIS_NAME), "B");
    // With a reference already proposed, the distance is the one value still missing, so the table
    // opens on that cell.
    EXPECT_EQ(table.CurrentColumn(), TEV_DEFAXIS_DELTA);
    EXPECT_NE(w.FocusedItem(), TEV_IDOK) << "the proposal itself moves no focus";
    table.SetCellText(0, TEV_DEFAXIS_DELTA, "5");
    w.ClickItem(TEV_IDOK);
    EXPECT_TRUE(w.Ended());
  });
  TEV_AXIS_ENTITY* b = AxisNamed("B");
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(b->Y[0], 5, 1e-9);
  EXPECT_NEAR(b->Y[1], 5, 1e-9);
  EXPECT_NEAR(b->X[0], -4, 1e-9) << "stretched to the border";
  EXPECT_EQ(Window().LastAxisName(), "B");
  // The counter has moved past the name just used: A proposed B, and B being taken makes C the
  // next letter.
  EXPECT_EQ(Window().Aids().axisLetters, "C");

  Window().Document().Undo();
  EXPECT_EQ(AxisNamed("B"), nullptr) << "the axis was one step";
  EXPECT_NE(AxisNamed("A"), nullptr);
  Window().Document().Redo();
  EXPECT_NE(AxisNamed("B"), nullptr);
}

TEST_F(DefineAxisDialog, TheCoordinateWayMakesEachTypeAndAnUnknownReferenceFallsBackToIt) {
  struct Case {
    DefAxisCells cells;
    GeoPoint2 onAxis;  // a point the made axis passes through
    double angle;      // its direction after the rebuild, degrees
  };
  // In the last row no axis is called YOK, so the distance 3 is ignored and the points count: (0,
  // 8) to (8, 0) passes through (4, 4) and falls at 315 degrees.
  const Case cases[] = {
      {{{TEV_DEFAXIS_TYPE, "2"}, {TEV_DEFAXIS_X1, "7"}}, {7, 0}, 90},
      {{{TEV_DEFAXIS_TYPE, "1"}, {TEV_DEFAXIS_Y1, "3,5"}}, {0, 3.5}, 0},
      {{{TEV_DEFAXIS_TYPE, "3"}, {TEV_DEFAXIS_X1, "0"}, {TEV_DEFAXIS_Y1, "0"}, {TEV_DEFAXIS_X2, "4"}, {TEV_DEFAXIS_Y2, "4"}},
       {2, 2}, 45},
      {{{TEV_DEFAXIS_OFFSET_FROM, "YOK"}, {TEV_DEFAXIS_DELTA, "3"}, {TEV_DEFAXIS_TYPE, "4"}, {TEV_DEFAXIS_X1, "0"},
        {TEV_DEFAXIS_Y1, "8"}, {TEV_DEFAXIS_X2, "8"}, {TEV_DEFAXIS_Y2, "0"}},
       {4, 4}, 315},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    DefAxisCells cells = c.cells;
    cells.push_back({TEV_DEFAXIS_NAME, "K"});
    // Cases that do not name a reference themselves must clear the cell, or a proposed one could
    // take the entry down the offset way.
    if (c.cells.front().first != TEV_DEFAXIS_OFFSET_FROM) cells.push_back({TEV_DEFAXIS_OFFSET_FROM, ""});
    ASSERT_TRUE(Enter(cells));
    TEV_AXIS_ENTITY* axis = AxisNamed("K");
    ASSERT_NE(axis, nullptr);
    GeoSegment2 segment;
    axis->GetSegment(&segment);
    // The cross product is zero when the point lies on the axis's line. This holds wherever the
    // ends are, so stretching the axis to the border does not matter.
    double cross = (segment.p2.x - segment.p1.x) * (c.onAxis.y - segment.p1.y) -
                   (segment.p2.y - segment.p1.y) * (c.onAxis.x - segment.p1.x);
    EXPECT_NEAR(cross, 0, 1e-6);
    EXPECT_NEAR(TevLineAngle(segment.p1.x, segment.p1.y, segment.p2.x, segment.p2.y), c.angle, 1e-6);
    // Takes the axis away again, so that the next round can reuse the name K and the lookup finds
    // the new axis.
    Window().Document().Undo();
  }
}

TEST_F(DefineAxisDialog, AVerticalReferenceIsOffsetToItsRightAndAnyOtherToItsLeft) {
  ASSERT_TRUE(Enter({{TEV_DEFAXIS_NAME, "1"}, {TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "2"},
                     {TEV_DEFAXIS_X1, "7"}}));
  ASSERT_TRUE(Enter({{TEV_DEFAXIS_NAME, "2"}, {TEV_DEFAXIS_OFFSET_FROM, "1"}, {TEV_DEFAXIS_DELTA, "2"}}));
  ASSERT_NE(AxisNamed("2"), nullptr);
  // Right of the upright axis at x = 7 means 7 + 2 = 9; an offset to the left would give 5.
  EXPECT_NEAR(AxisNamed("2")->X[0], 9, 1e-9);
  ASSERT_TRUE(Enter({{TEV_DEFAXIS_NAME, "R"}, {TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "3"},
                     {TEV_DEFAXIS_X1, "0"}, {TEV_DEFAXIS_Y1, "0"}, {TEV_DEFAXIS_X2, "1"}, {TEV_DEFAXIS_Y2, "1"}}));
  ASSERT_TRUE(Enter({{TEV_DEFAXIS_NAME, "S"}, {TEV_DEFAXIS_OFFSET_FROM, "R"}, {TEV_DEFAXIS_DELTA, "1"}}));
  TEV_AXIS_ENTITY* s = AxisNamed("S");
  ASSERT_NE(s, nullptr);
  // To the left of a rising axis: y - x = sqrt(2) along the whole line.
  EXPECT_NEAR(s->Y[0] - s->X[0], std::sqrt(2.0), 1e-9);
}

TEST_F(DefineAxisDialog, RefusedEntriesShowTheMessageKeepTheDialogOpenAndRecordNothing) {
  HorizontalAxisA();
  // The entries fail for different reasons: a distance of zero, a type beyond the four known ones,
  // two equal points, and a line that axis A already occupies.
  const DefAxisCells refused[] = {
      // A found reference with no distance does not fall back to the points.
      {{TEV_DEFAXIS_OFFSET_FROM, "A"}, {TEV_DEFAXIS_DELTA, "0"}, {TEV_DEFAXIS_TYPE, "2"}, {TEV_DEFAXIS_X1, "7"}},
      {{TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "5"}, {TEV_DEFAXIS_X1, "7"}},
      {{TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "3"}, {TEV_DEFAXIS_X1, "2"}, {TEV_DEFAXIS_Y1, "2"},
       {TEV_DEFAXIS_X2, "2"}, {TEV_DEFAXIS_Y2, "2"}},
      // On the line of axis A.
      {{TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "1"}, {TEV_DEFAXIS_Y1, "0"}},
  };
  // The steps and the name counter are noted after axis A is made, as making it changes both. A
  // refused entry must leave them where they are.
  const int steps = Drawing().UndoList().Size();
  const std::string letters = Window().Aids().axisLetters;
  for (const DefAxisCells& cells : refused) {
    SCOPED_TRACE(cells.front().second + cells[1].second);
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(TEV_IDOK);
    RunTable([&](TevMemoryDialogWindow& w, TevTableControl& table) {
      for (const auto& [column, text] : cells) table.SetCellText(0, column, text);
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended());
      // The dialog has to be usable again once the message is closed, so that the user can correct
      // the entry.
      EXPECT_TRUE(w.IsWindowEnabled());
      EXPECT_EQ(table.CellText(0, cells.back().first), cells.back().second) << "the values stay";
      w.ClickItem(TEV_IDCANCEL);
    });
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
    EXPECT_EQ(ui_.Boxes().back().text, "Hatalı giriş !");
    EXPECT_EQ(Axes().size(), 1u);
    EXPECT_EQ(Drawing().UndoList().Size(), steps);
    EXPECT_EQ(Window().Aids().axisLetters, letters);
  }
}

TEST_F(DefineAxisDialog, ALowerCaseReferenceFindsItsAxisAndAHandTypedNameKeepsItsCaseAndAdvancesTheCounter) {
  HorizontalAxisA();
  ASSERT_EQ(Window().Aids().axisLetters, "B");
  // The reference is typed as a small a and finds A. The distance carries a sign and a decimal
  // comma: -2,5 puts the axis below A, at y = -2.5.
  ASSERT_TRUE(Enter({{TEV_DEFAXIS_NAME, "ara1"}, {TEV_DEFAXIS_OFFSET_FROM, "a"}, {TEV_DEFAXIS_DELTA, "-2,5"}}));
  TEV_AXIS_ENTITY* typed = AxisNamed("ara1");
  ASSERT_NE(typed, nullptr);
  EXPECT_NEAR(typed->Y[0], -2.5, 1e-9);
  EXPECT_EQ(Window().Aids().axisLetters, "C") << "the counter moves on though the name was typed";
}

TEST_F(DefineAxisDialog, TheFocusGoesToOkOnceTheLastValueTheWayNeedsIsLeft) {
  struct Case {
    const char* offsetFrom;
    const char* type;
    int left;
    bool toOk;
  };
  // With a reference the distance is the last value needed, whatever the type. Without one it is
  // Y1 for type 1, X1 for type 2 and Y2 for type 4, while leaving X1 on type 3 is too early.
  const Case cases[] = {
      {"A", "3", TEV_DEFAXIS_DELTA, true},  {"", "3", TEV_DEFAXIS_DELTA, false}, {"", "1", TEV_DEFAXIS_Y1, true},
      {"", "2", TEV_DEFAXIS_Y1, false},     {"", "2", TEV_DEFAXIS_X1, true},     {"", "3", TEV_DEFAXIS_X1, false},
      {"", "4", TEV_DEFAXIS_Y2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offsetFrom) + c.type + std::to_string(c.left));
    RunTable([&](TevMemoryDialogWindow& w, TevTableControl& table) {
      table.SetCellText(0, TEV_DEFAXIS_OFFSET_FROM, c.offsetFrom);
      table.SetCellText(0, TEV_DEFAXIS_TYPE, c.type);
      // The cell is made current before the table gets the focus, and the move that follows is
      // what leaves it. From Y2 the move goes back to column 0 instead of one further.
      table.SetCurrentCell(0, c.left);
      w.FocusItem(TEV_IDC_DEFINE_AXIS_TABLE);
      table.SetCurrentCell(0, c.left == TEV_DEFAXIS_Y2 ? 0 : c.left + 1);
      EXPECT_EQ(w.FocusedItem() == TEV_IDOK, c.toOk);
      w.ClickItem(TEV_IDCANCEL);
    });
  }
}
