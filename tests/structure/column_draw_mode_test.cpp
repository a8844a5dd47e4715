// Placing columns with scripted clicks on the view test's window (a metre a
// pixel, the world origin at the lower-left corner, pixel y = 50 - world
// y). Columns stand at (20, 20); where a test needs the node's defining
// entities, two lines through it are named as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "core/messages.h"
#include "core/program_directory.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "platform/memory_dialog_window.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "platform/user_interface.h"
#include "structure/column_draw_mode.h"
#include "structure/column_draw_rules.h"
#include "structure/column_entity.h"
#include "structure/polygon_column_file.h"
#include "structure/structure_kinds.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "tests/view/settings_bar_frame.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

using ColumnF = TevColumnSettings;

// The outline as a set of points rounded to a micrometre: the same outline
// whatever corner it starts at.
std::vector<std::pair<long, long>> ColumnDrawOutline(const TEV_COLUMN_ENTITY& c) {
  // Whole micrometres make the corners comparable with ==, so 19.9 m becomes 19900000 whatever the
  // last bits of the double are. Sorting also drops the winding, so a test that cares about
  // clockwise order has to look at the polygon itself.
  std::vector<std::pair<long, long>> points;
  for (int i = 0; i < c.PointCount(); ++i) points.push_back({std::lround(c.X[i] * 1e6), std::lround(c.Y[i] * 1e6)});
  std::sort(points.begin(), points.end());
  return points;
}

bool ColumnDrawGrows(const TEV_COLUMN_ENTITY& c, int32_t flag) { return (c.optionFlags & flag) != 0; }

// Drives the column mode through a scripted window: Start runs a command's mode, Play feeds it
// clicks and keys, and Columns reads what reached the drawing. The constructor gives each test the
// same sizes, offsets and circle point count, but leaves the four growth flags alone, so a test
// that depends on them sets them before Start.
class ColumnDrawTest : public ModeTest {
 protected:
  ColumnDrawTest() {
    TevRegisterStructureKinds();
    TevRegisterColumnDrawMode();
    TevByteView s = TevColumnSettingsView();
    s.SetDouble(ColumnF::SizeX, 0.5);
    s.SetDouble(ColumnF::SizeY, 0.25);
    s.SetDouble(ColumnF::OffsetX, 0.1);
    s.SetDouble(ColumnF::OffsetY, 0.05);
    s.SetFlag(ColumnF::Plaster, false);
    s.SetInt(ColumnF::CirclePoints, 40);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    // Kept before a test can move the program directory to its temporary folder in
    // PolygonDefinition; the destructor puts it back.
    savedDirectory_ = TevProgramDirectory();
    CTevGraphWindow& w = Ready();
    // With node lock and snapping off, the scripted points are meant to be taken as they are
    // given.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~ColumnDrawTest() override {
    // Some tests hand the window bar_ as its frame. Members of this class are destroyed before the
    // base class, so the base's own frame goes back in first and the window is not left pointing
    // at a destroyed bar.
    Window().Modes().SetFrame(&frame_);
    TevUnregisterModeClass("TEV_DRAW_COLUMN");
    TevSetProgramDirectory(savedDirectory_);
  }

  // The mode manager takes ownership, so the typed pointer is taken before the move empties the
  // unique_ptr. The returned reference is for use while the mode runs; after it has ended, tests
  // look at Running() and Columns() instead.
  TEV_DRAW_COLUMN& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* column = dynamic_cast<TEV_DRAW_COLUMN*>(mode.get());
    EXPECT_NE(column, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *column;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_COLUMN*>(Window().Modes().Main()) != nullptr; }
  // Turns a world point into a script step in whole pixels, with y flipped: At("m", 10, 12) gives
  // "m 10 38;". Fractions of a metre are rounded away, so the points should be whole metres.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The mouse moves to the point before the button goes down there: Click(20, 20) gives "m 20 30;l
  // 20 30;".
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Collects the columns in the order of the entity list, so back() is the one added last. A
  // pending column is not among them while it is being turned, but it is once its name is being
  // typed. Call it again after each step, since undo and cancel take columns away.
  std::vector<TEV_COLUMN_ENTITY*> Columns() {
    std::vector<TEV_COLUMN_ENTITY*> columns;
    for (TEV_COLUMN_ENTITY* c : TevEntitiesOf<TEV_COLUMN_ENTITY>(drawing_.Entities())) columns.push_back(c);
    return columns;
  }
  // Two lines through (20, 20) as the node's first and second defining
  // entities, at these plan angles.
  void DefiningAxes(double first, double second) {
    // Only the plan angles set below matter to the tests: the lines themselves are drawn along y =
    // 5 and y = 8, and the node refers to them by handle. A second call finds the node at (20, 20)
    // if it is still there and points it at the new pair.
    TEV_LINE_ENTITY* a = AddLine(0, 5, 10, 5);
    TEV_LINE_ENTITY* b = AddLine(0, 8, 10, 8);
    a->planAngle = first;
    b->planAngle = second;
    TEV_NODE* node = drawing_.FindOrAddNode(20, 20);
    node->firstDefining = a->handle;
    node->secondDefining = b->handle;
  }
  // A polygon definition in the test's own KOLON folder.
  void PolygonDefinition(const std::string& name, std::vector<GeoPoint2> points) {
    // The setting holds only the file's name, so the definition is found through the program
    // directory, which has to be the temporary folder before the mode reads it.
    TevSetProgramDirectory(folder_.Path().string());
    folder_.Write("KOLON/BOS.POL", "");
    TevPolygonColumnDefinition definition;
    definition.points = std::move(points);
    ASSERT_TRUE(TevWritePolygonColumnFile(folder_ / ("KOLON/" + name), definition));
    TevColumnSettingsView().SetText(ColumnF::PolygonFile, ColumnF::PolygonFileSize, name);
  }

  TevSettingsBarFrame bar_;
  std::string savedDirectory_;
};

TEST_F(ColumnDrawTest, EachPlacementPutsTheClickedNodeOnItsPointOfTheRectangle) {
  // Settings: 0.5 by 0.25, offsets 0.1 and 0.05; only +X and -Y may grow.
  TevByteView s = TevColumnSettingsView();
  s.SetFlag(ColumnF::GrowPlusX, true);
  s.SetFlag(ColumnF::GrowMinusX, false);
  s.SetFlag(ColumnF::GrowPlusY, false);
  s.SetFlag(ColumnF::GrowMinusY, true);
  // The outline is given for a click at (20, 20). Placing by the settings subtracts the X offset
  // and adds the Y offset: left 20 - 0.1 = 19.9, top 20 + 0.05 = 20.05. The centre takes half of
  // each size: 20 - 0.25 = 19.75 and 20 + 0.125 = 20.125. The growth flags follow the settings
  // only in the first case; in the others they follow from where the node lies on the rectangle.
  struct Case {
    int command;
    int placement;
    double left, top;  // of the outline
    bool px, nx, py, ny;
  } cases[] = {
      {1215, TEV_COLUMN_PLACE_SETTINGS, 19.9, 20.05, true, false, false, true},
      {1075, TEV_COLUMN_PLACE_LEFTTOP, 20, 20, true, false, false, true},
      {1074, TEV_COLUMN_PLACE_LEFTMID, 20, 20.125, true, false, true, true},
      {1076, TEV_COLUMN_PLACE_CENTER, 19.75, 20.125, true, true, true, true},
  };
  int x = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each case gets a node of its own, at x = 20, 30, 40 and 50, because a rectangle is not
    // placed on a node that already has a column. The count expected below follows from it: 20 /
    // 10 - 1 = 1 after the first case.
    x += 10;
    TEV_DRAW_COLUMN& mode = Start(c.command);
    EXPECT_EQ(mode.Placement(), c.placement);
    Play(Click(x, 20));
    TEV_COLUMN_ENTITY* column = mode.PendingColumn();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(LastPrompt(), "Kolonu son haline getirin.");
    std::vector<std::pair<long, long>> want = ColumnDrawOutline(*column);
    // The second click is off to the side but turns nothing, as Enter was not pressed before it. A
    // "c" step plays a key by its character code; 13 is Enter, which here accepts the name and
    // ends the mode.
    Play(Click(x + 5, 40) + "c 13;");
    EXPECT_FALSE(Running());
    ASSERT_EQ(Columns().size(), size_t(x / 10 - 1));
    column = Columns().back();
    double left = c.left + x - 20;
    // The corners are listed by x and then by y, the order ColumnDrawOutline sorts them in. For
    // the first case they are (19.9, 19.8), (19.9, 20.05), (20.4, 19.8) and (20.4, 20.05).
    EXPECT_EQ(ColumnDrawOutline(*column),
              (std::vector<std::pair<long, long>>{{std::lround(left * 1e6), std::lround((c.top - 0.25) * 1e6)},
                                                  {std::lround(left * 1e6), std::lround(c.top * 1e6)},
                                                  {std::lround((left + 0.5) * 1e6), std::lround((c.top - 0.25) * 1e6)},
                                                  {std::lround((left + 0.5) * 1e6), std::lround(c.top * 1e6)}}));
    EXPECT_EQ(ColumnDrawOutline(*column), want) << "placed as it was shown";
    EXPECT_EQ(ColumnDrawGrows(*column, TEV_OPT_COL_PX_ENABLED), c.px);
    EXPECT_EQ(ColumnDrawGrows(*column, TEV_OPT_COL_NX_ENABLED), c.nx);
    EXPECT_EQ(ColumnDrawGrows(*column, TEV_OPT_COL_PY_ENABLED), c.py);
    EXPECT_EQ(ColumnDrawGrows(*column, TEV_OPT_COL_NY_ENABLED), c.ny);
    // Whatever the placement, the column's node stays on the clicked point; only the outline
    // shifts around it.
    TEV_NODE* node = column->GetNode(0);
    ASSERT_NE(node, nullptr);
    EXPECT_DOUBLE_EQ(node->x, x);
    EXPECT_DOUBLE_EQ(node->y, 20);
  }
}

TEST_F(ColumnDrawTest, TheReferenceAxisIsTheHorizontalOrTheFirstQuadrantsSmallerOrTheFourthsGreaterOrNotAVerticalFirst) {
  // An empty optional is an axis the node does not have. The answer is the index of the chosen
  // one, 0 for the first and 1 for the second, or -1 when there is neither; a single axis is taken
  // without comparing.
  struct Case {
    std::optional<double> a, b;
    int axis;
  } cases[] = {
      {{}, {}, -1},
      {30.0, {}, 0},
      {{}, 30.0, 1},
      {0.0, 45.0, 0},
      {45.0, 0.0, 1},
      {1e-7, 45.0, 0},           // within the tolerance of 0
      {30.0, 60.0, 0},
      {60.0, 30.0, 1},
      {100.0, 89.99999, 1},      // 89.99999 is still in the first quadrant
      {100.0, 89.9999909, 0},    // ... but the bound is not; 100 is not vertical
      {300.0, 350.0, 1},
      {350.0, 300.0, 0},
      {300.0, 359.9999639, 1},
      {100.0, 359.9999639, 0},   // the bound of the fourth quadrant is out of it
      {90.0, 180.0, 1},          // a vertical first gives way to the second
      {90.0000091, 180.0, 1},    // 90 within 9.1e-6
      {90.0000092, 180.0, 0},
      {180.0, 90.0, 0},
      {-30.0, 60.0, 1},          // normalised: 330 and 60, the first quadrant first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.a ? *c.a : -1) << " " << (c.b ? *c.b : -1));
    EXPECT_EQ(TevChooseColumnAxis(c.a, c.b), c.axis);
  }
}

TEST_F(ColumnDrawTest, TheFirstClickLinesTheColumnUpWithTheChosenAxis) {
  // Neither axis is horizontal and only 30 lies in the first quadrant, so the second axis is
  // chosen although 120 comes first.
  DefiningAxes(120, 30);
  TEV_DRAW_COLUMN& mode = Start(1075);
  Play(Click(20, 20));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  EXPECT_DOUBLE_EQ(column->planAngle, 30);
  EXPECT_EQ(column->axis, 1);
  EXPECT_EQ(column->rotated, 0) << "it lies along its axis";
  EXPECT_EQ(column->direction, 1);
  Play("c 3 0;");
}

TEST_F(ColumnDrawTest, TurningWithTheMouseSnapsWithinFifteenDegreesOfTheNodesAxes) {
  // Angles are measured from the node at (20, 20): the mouse at (30, 28) gives atan(8 / 10) = 38.7
  // degrees, 8.7 from the axis at 30. A direction of 0 means the column points along the back of
  // its axis, and rotated is 1 only where it keeps a free angle.
  struct Case {
    double first, second;
    double x, y;  // the mouse
    double angle;
    int axis, direction, rotated;
  } cases[] = {
      {30, 120, 30, 28, 30, 0, 1, 0},      // 38.7 degrees: onto the first axis
      {30, 120, 10, 12, 210, 0, 0, 0},     // 218.7: onto the first axis's back
      {0, 90, 30, 18, 0, 0, 1, 0},         // 348.7: across 0/360 onto 0
      {0, 90, 22, 30, 90, 1, 1, 0},        // 78.7: onto the second axis, which becomes the reference
      {0, 90, 30, 30, 45, 0, 1, 1},        // 45: no axis near
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.x << "," << c.y);
    DefiningAxes(c.first, c.second);
    TEV_DRAW_COLUMN& mode = Start(1215);
    Play(Click(20, 20));
    TEV_COLUMN_ENTITY* column = mode.PendingColumn();
    ASSERT_NE(column, nullptr);
    Play(At("m", c.x, c.y));
    EXPECT_DOUBLE_EQ(column->planAngle, c.first) << "the mouse turns nothing before Enter";
    // The same move is played again after Enter, which is what lets the mouse turn the column.
    Play("c 13;" + At("m", c.x, c.y));
    EXPECT_TRUE(mode.TurnsWithMouse());
    EXPECT_NEAR(column->planAngle, c.angle, 1e-9);
    EXPECT_EQ(column->axis, c.axis);
    EXPECT_EQ(column->direction, c.direction);
    EXPECT_EQ(column->rotated, c.rotated);
    // Code 3 cancels. No column may stay on the node, or the next case's first click at (20, 20)
    // would end the mode.
    Play("c 3 0;");
    EXPECT_TRUE(Columns().empty());
  }
}

TEST_F(ColumnDrawTest, AColumnAgainstItsAxisIsTurnedRoundAtTheSecondClickKeepingItsOutline) {
  DefiningAxes(30, 120);
  TEV_DRAW_COLUMN& mode = Start(1075);
  // The mouse at (10, 12) lies at 218.7 degrees from the node and snaps to 210, the back of the
  // axis at 30.
  Play(Click(20, 20) + "c 13;" + At("m", 10, 12));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  ASSERT_EQ(column->direction, 0);
  ASSERT_EQ(column->rotated, 0);
  std::vector<std::pair<long, long>> shown = ColumnDrawOutline(*column);
  // The click turns the column from 210 to 30 degrees. To keep the same outline, the node has to
  // move to the opposite corner of the rectangle, so each delta becomes the size less the old
  // delta: 0.5 - 0 and 0.25 - 0. The directions of growth swap with it.
  Play(At("l", 10, 12));
  EXPECT_EQ(mode.Stage(), TEV_COLUMN_STAGE_NAME);
  EXPECT_EQ(column->direction, 1);
  EXPECT_NEAR(column->planAngle, 30, 1e-9);
  EXPECT_DOUBLE_EQ(column->deltaX, 0.5);
  EXPECT_DOUBLE_EQ(column->deltaY, 0.25);
  EXPECT_EQ(ColumnDrawOutline(*column), shown);
  Play("c 13;");
  ASSERT_EQ(Columns().size(), 1u);
  EXPECT_EQ(ColumnDrawOutline(*Columns()[0]), shown);
  EXPECT_FALSE(ColumnDrawGrows(*Columns()[0], TEV_OPT_COL_PX_ENABLED)) << "the node is on its right edge now";
  EXPECT_TRUE(ColumnDrawGrows(*Columns()[0], TEV_OPT_COL_NX_ENABLED));
}

TEST_F(ColumnDrawTest, SpaceMirrorsTheColumnAboutItsXAxis) {
  TEV_DRAW_COLUMN& mode = Start(1075);
  Play(Click(20, 20));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  // Code 32 is the space bar. The node starts on the top edge with deltaY 0, so the column spans
  // 19.75 to 20; mirroring makes deltaY 0.25 - 0 = 0.25 and the span 20 to 20.25. A second press
  // brings the first state back.
  Play("c 32;");
  EXPECT_DOUBLE_EQ(column->deltaY, 0.25);
  EXPECT_DOUBLE_EQ(column->box.y1, 20);
  EXPECT_DOUBLE_EQ(column->box.y2, 20.25);
  Play("c 32;");
  EXPECT_DOUBLE_EQ(column->deltaY, 0);
  EXPECT_DOUBLE_EQ(column->box.y2, 20);
  Play("c 3 0;");
}

TEST_F(ColumnDrawTest, TheSettingsBarShowsTheSizesInCentimetresAndItsBoxesResizeTheColumn) {
  TevSettingsBarFrame& bar = bar_;
  // The frame is exchanged before Start, because the mode shows its settings bar as it starts.
  Window().Modes().SetFrame(&bar);
  TevByteView s = TevColumnSettingsView();
  s.SetDouble(ColumnF::SizeX, 0.4);
  s.SetDouble(ColumnF::SizeY, 0.425);
  s.SetDouble(ColumnF::OffsetX, 0.1);
  s.SetFlag(ColumnF::GrowPlusX, false);
  s.SetFlag(ColumnF::GrowMinusX, true);
  s.SetFlag(ColumnF::GrowPlusY, true);
  s.SetFlag(ColumnF::GrowMinusY, true);
  TEV_DRAW_COLUMN& mode = Start(1215);
  EXPECT_TRUE(bar.shown);
  // A control's place is an index into these widths: the items 14001 and 14002 take the slots 0
  // and 4, 20 wide, and the size boxes take the slots 2 and 6, 50 wide. The odd slots are the gaps
  // between them.
  EXPECT_EQ(bar.widths, (std::vector<int>{20, 4, 50, 6, 20, 4, 50}));
  ASSERT_EQ(bar.controls.size(), 4u);
  const TevBarControl* x = bar.Control(15001);
  const TevBarControl* y = bar.Control(15002);
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->place, 2);
  EXPECT_EQ(y->place, 6);
  EXPECT_EQ(x->dropHeight, 250);
  EXPECT_EQ(x->text, "40");
  // The choices run in steps of 5: (95 - 20) / 5 + 1 = 16. A size of 40 is one of them, while 42.5
  // is not and is put at the end of its list.
  EXPECT_EQ(x->items.size(), 16u) << "20 to 95";
  EXPECT_EQ(x->items.front(), "20");
  EXPECT_EQ(y->text, "42.5");
  EXPECT_EQ(y->items.back(), "42.5") << "added when it is none of the choices";
  EXPECT_EQ(bar.Control(14001)->place, 0);
  EXPECT_EQ(bar.Control(14002)->place, 4);

  Play(Click(20, 20));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  // The edges are kept as numbers before the resize, as the column's box changes in place. Going
  // from 40 to 60 cm adds 0.2 m, all of it on the left.
  double left = column->box.x1, right = column->box.x2;
  bar.SetSettingsBarText(15001, "60");
  mode.OnCommand(15001);
  EXPECT_DOUBLE_EQ(column->xLength, 0.6);
  EXPECT_NEAR(column->box.x1, left - 0.2, 1e-9) << "only -X may grow: the left edge moves";
  EXPECT_NEAR(column->box.x2, right, 1e-9);

  double top = column->box.y2, bottom = column->box.y1;
  // The height goes from 0.425 to 0.52, which is 0.095 more, so each edge moves by 0.0475.
  bar.SetSettingsBarText(15002, "52,5");  // read up to the comma: 52
  mode.OnCommand(15002);
  EXPECT_DOUBLE_EQ(column->yLength, 0.52);
  EXPECT_NEAR(column->box.y2, top + 0.0475, 1e-9) << "both may grow: half each way";
  EXPECT_NEAR(column->box.y1, bottom - 0.0475, 1e-9);

  // Zero, a negative number and text that is no number leave the column at the last good size,
  // 0.6.
  for (const char* refused : {"0", "-30", "abc"}) {
    bar.SetSettingsBarText(15001, refused);
    mode.OnCommand(15001);
    EXPECT_DOUBLE_EQ(column->xLength, 0.6) << refused;
  }
  Play("c 3 0;");

  // Without a column the boxes set the sizes of the next one.
  Start(1215);
  bar.SetSettingsBarText(15002, "35");
  Window().Modes().Main()->OnCommand(15002);
  // The view reads the settings themselves, so the size the mode wrote from the box is seen here,
  // in metres.
  EXPECT_DOUBLE_EQ(s.Double(ColumnF::SizeY), 0.35);
  Play("c 3 0;");
}

TEST_F(ColumnDrawTest, ASideThatMayNotGrowKeepsItsSizeAndOnlyPlusXKeepsTheLeftEdge) {
  TevSettingsBarFrame& bar = bar_;
  Window().Modes().SetFrame(&bar);
  TevByteView s = TevColumnSettingsView();
  // Set once for all the cases: resizing a pending column must leave the setting alone, or the
  // case that may not grow would start from 0.6 and not from 0.4.
  s.SetDouble(ColumnF::SizeX, 0.4);
  // The moves are of the left and right edges for a change from 0.4 to 0.6. Growth only towards +X
  // puts the whole 0.2 on the right, and growth both ways puts 0.1 on each side.
  struct Case {
    bool px, nx;
    double size;
    double leftMoves, rightMoves;
  } cases[] = {
      {true, false, 0.6, 0, 0.2},
      {false, false, 0.4, 0, 0},
      {true, true, 0.6, -0.1, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << c.nx);
    s.SetFlag(ColumnF::GrowPlusX, c.px);
    s.SetFlag(ColumnF::GrowMinusX, c.nx);
    TEV_DRAW_COLUMN& mode = Start(1215);
    Play(Click(20, 20));
    TEV_COLUMN_ENTITY* column = mode.PendingColumn();
    ASSERT_NE(column, nullptr);
    double left = column->box.x1, right = column->box.x2;
    bar.SetSettingsBarText(15001, "60");
    mode.OnCommand(15001);
    EXPECT_DOUBLE_EQ(column->xLength, c.size);
    EXPECT_NEAR(column->box.x1, left + c.leftMoves, 1e-9);
    EXPECT_NEAR(column->box.x2, right + c.rightMoves, 1e-9);
    Play("c 3 0;");
  }
}

TEST_F(ColumnDrawTest, ANameHoldsFourCharactersAndKeepsItsFirstAndAnEditedNameLeavesTheCounter) {
  drawing_.SetNamingCounter(TEV_NAME_COLUMN, 5);
  TEV_DRAW_COLUMN& mode = Start(1215);
  // The first click places the column and the second fixes its turn, which opens the name step
  // with the counter's next name.
  Play(Click(20, 20) + Click(30, 30));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->entityId.str(), "S5");
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:S5");
  // The keys are 1, 2 and 3. The name is full at S512, so the 3 is dropped.
  Play("c 49;c 50;c 51;");
  EXPECT_EQ(column->entityId.str(), "S512");
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:S512");
  // Code 8 is backspace. Three of the five erase a character; the other two find only the first
  // letter left and change nothing.
  Play("c 8;c 8;c 8;c 8;c 8;");
  EXPECT_EQ(column->entityId.str(), "S");
  Play("c 55;c 13;");
  EXPECT_FALSE(Running());
  ASSERT_EQ(Columns().size(), 1u);
  EXPECT_EQ(Columns()[0]->entityId.str(), "S7");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 5) << "a name typed takes no number";

  Start(1215);
  // The third click accepts the name as Enter does. The name was not edited, so it is S5, the
  // number the typed name left free, and only now does the counter go on to 6.
  Play(Click(40, 20) + Click(30, 30) + Click(30, 30));
  ASSERT_EQ(Columns().size(), 2u);
  EXPECT_EQ(Columns()[1]->entityId.str(), "S5");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 6);
}

TEST_F(ColumnDrawTest, QuickDrawingRecordsTheColumnAtTheSecondClick) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
  drawing_.SetNamingCounter(TEV_NAME_COLUMN, 3);
  int steps = Steps();
  Start(1215);
  // With quick drawing on, the second click skips the name step: the column takes the counter's
  // name and is recorded as one step without Enter.
  Play(Click(20, 20) + Click(30, 30));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Columns().size(), 1u);
  EXPECT_EQ(Columns()[0]->entityId.str(), "S3");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 4);
  EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(ColumnDrawTest, ACircleTakesItsRadiusFromTheSecondClickButNotOnTheCentre) {
  drawing_.SetNamingCounter(TEV_NAME_COLUMN, 2);
  TEV_DRAW_COLUMN& mode = Start(1048);
  EXPECT_TRUE(mode.Circle());
  EXPECT_EQ(LastPrompt(), "Daire kolonun ana noktasını seçin.");
  Play(Click(20, 20));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(LastPrompt(), "Daire kolonun yarıçapını belirleyin.");
  // The point is 3 across and 4 up from the centre, so the radius is 5.
  Play(At("m", 23, 24));
  EXPECT_DOUBLE_EQ(mode.Radius(), 5);
  // A click on the centre would give a radius of 0. The refusal is shown as a prompt and the
  // pending column is kept, so the next click can still set the radius.
  Play(Click(20, 20));
  EXPECT_EQ(LastPrompt(), "Hatalı Kolon");
  EXPECT_EQ(mode.Stage(), TEV_COLUMN_STAGE_TURN) << "the click on the centre is refused";
  Play(Click(23, 24));
  EXPECT_EQ(mode.Stage(), TEV_COLUMN_STAGE_NAME);
  EXPECT_EQ(column->entityId.str(), "S2");
  Play("c 13;");
  ASSERT_EQ(Columns().size(), 1u);
  TEV_COLUMN_ENTITY& placed = *Columns()[0];
  EXPECT_EQ(placed.columnType, TEV_COLUMN_POLYGON);
  EXPECT_TRUE(placed.optionFlags & TEV_OPT_CIRCLECOLUMN);
  // The outline has the 40 points set in the constructor, 9 degrees apart, so point 10 is at 90
  // degrees. The polygon is relative to the centre, while X and Y are world coordinates.
  ASSERT_EQ(placed.PointCount(), 40);
  EXPECT_NEAR(placed.polygon[0].x, 5, 1e-9) << "from the x axis";
  EXPECT_NEAR(placed.polygon[10].y, 5, 1e-9) << "counter-clockwise";
  for (int i = 0; i < placed.PointCount(); ++i)
    EXPECT_NEAR(std::hypot(placed.X[i] - 20, placed.Y[i] - 20), 5, 1e-9) << i;
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 3);
}

// A count a damaged settings file gives is brought into 10..120: none would
// give a column without an outline.
TEST_F(ColumnDrawTest, TheCirclesPointCountIsKeptWithinTenToAHundredAndTwenty) {
  struct Case {
    int setting, points;
  } cases[] = {{0, 10}, {5, 10}, {36, 36}, {500, 120}};
  double x = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // The centres are 10 m apart at x = 20, 30, 40 and 50, because the circle mode ignores a click
    // on a node that already has a column.
    x += 10;
    TevColumnSettingsView().SetInt(ColumnF::CirclePoints, c.setting);
    Start(1048);
    Play(Click(x, 20) + Click(x + 2, 20) + "c 13;");
    ASSERT_FALSE(Columns().empty());
    EXPECT_EQ(Columns().back()->PointCount(), c.points);
  }
}

TEST_F(ColumnDrawTest, APolygonColumnTakesTheCurrentDefinitionClockwise) {
  PolygonDefinition("UCGEN", {{0, 0}, {1, 0}, {0, 1}});  // counter-clockwise
  TEV_DRAW_COLUMN& mode = Start(1049);
  EXPECT_TRUE(mode.Polygon());
  EXPECT_FALSE(mode.Circle());
  Play(Click(20, 20));
  TEV_COLUMN_ENTITY* column = mode.PendingColumn();
  ASSERT_NE(column, nullptr);
  // The definition's (0, 0) falls on the clicked node. This comparison is blind to the winding,
  // which the area below checks.
  EXPECT_EQ(ColumnDrawOutline(*column),
            (std::vector<std::pair<long, long>>{{20000000, 20000000}, {20000000, 21000000}, {21000000, 20000000}}));
  Play(Click(30, 30) + "c 13;");
  ASSERT_EQ(Columns().size(), 1u);
  const std::vector<GeoPoint2>& p = Columns()[0]->polygon;
  ASSERT_EQ(p.size(), 3u);
  // The sum of cross products is twice the signed area, positive for counter-clockwise points. The
  // definition as written gives +1, so a negative sum shows that the order was reversed.
  double twiceArea = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const GeoPoint2& a = p[i];
    const GeoPoint2& b = p[(i + 1) % p.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  EXPECT_LT(twiceArea, 0) << "clockwise";
}

TEST_F(ColumnDrawTest, APolygonDefinitionThatCannotBeReadIsToldAndNothingIsPlaced) {
  TevSetProgramDirectory(folder_.Path().string());
  TevColumnSettingsView().SetText(ColumnF::PolygonFile, ColumnF::PolygonFileSize, "YOK");
  int nodes = drawing_.Nodes()->count;
  // The box has to be expected before the click, since it opens while the script is being played.
  ui_.ExpectBox(1);
  Start(1049);
  Play(Click(20, 20));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Hatalı Kolon");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Columns().empty());
  EXPECT_EQ(drawing_.Nodes()->count, nodes) << "the node made for it goes too";
}

TEST_F(ColumnDrawTest, ANodeWithAColumnEndsTheRectangleAndIsIgnoredByTheCircle) {
  Start(1215);
  Play(Click(20, 20) + Click(30, 30) + "c 13;");
  ASSERT_EQ(Columns().size(), 1u);
  Start(1075);
  // The same click on an occupied node has two outcomes: here it ends the rectangle mode, while
  // the circle mode below keeps running without a pending column.
  Play(Click(20, 20));
  EXPECT_FALSE(Running()) << "the rectangle mode ended, its column never made";
  EXPECT_EQ(Columns().size(), 1u);
  TEV_DRAW_COLUMN& circle = Start(1048);
  Play(Click(20, 20));
  EXPECT_EQ(circle.PendingColumn(), nullptr);
  EXPECT_TRUE(Running()) << "waits for another centre";
  Play(Click(40, 20));
  EXPECT_NE(circle.PendingColumn(), nullptr);
  Play("c 3 0;");
  EXPECT_EQ(Columns().size(), 1u);
}

// A column on no node (one of an older drawing not yet regenerated) lets
// the first click through; the second refuses to put another on its origin.
TEST_F(ColumnDrawTest, ASecondClickAtAnotherColumnsOriginIsRefused) {
  // Built by hand with an origin but no node. The first click finds no column through the node and
  // goes on; the second compares origins and finds this one.
  auto* other = new TEV_COLUMN_ENTITY(&drawing_);
  other->AssignHandle();
  other->origin = {20, 20};
  other->BuildOutline();
  drawing_.AddEntity(other);
  int nodes = drawing_.Nodes()->count;
  int steps = Steps();
  TEV_DRAW_COLUMN& mode = Start(1215);
  Play(Click(20, 20));
  ASSERT_NE(mode.PendingColumn(), nullptr);
  Play(Click(20, 20));
  EXPECT_EQ(mode.Stage(), TEV_COLUMN_STAGE_TURN);
  EXPECT_EQ(Columns().size(), 1u);
  // It is the pending column's origin that is compared, not the mouse, so moving away does not
  // help and cancelling is the way out.
  Play(Click(30, 30));
  EXPECT_EQ(mode.Stage(), TEV_COLUMN_STAGE_TURN) << "wherever it is clicked";
  Play("c 3 0;");
  EXPECT_FALSE(Running());
  ASSERT_EQ(Columns().size(), 1u);
  EXPECT_EQ(Columns()[0], other);
  EXPECT_EQ(drawing_.Nodes()->count, nodes);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(ColumnDrawTest, APlacedColumnIsOneStepThatUndoTakesAwayWithItsNodeAndRedoBrings) {
  drawing_.SetNamingCounter(TEV_NAME_COLUMN, 8);
  int steps = Steps();
  int nodes = drawing_.Nodes()->count;
  Start(1075);
  Play(Click(20, 20) + Click(30, 30) + "c 13;");
  ASSERT_EQ(Columns().size(), 1u);
  // The corners are copied out as numbers, so they can still be compared after undo has taken the
  // column away.
  std::vector<std::pair<long, long>> placed = ColumnDrawOutline(*Columns()[0]);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(drawing_.Nodes()->count, nodes + 1);

  Window().Document().Undo();
  EXPECT_TRUE(Columns().empty());
  EXPECT_EQ(drawing_.Nodes()->count, nodes);

  Window().Document().Redo();
  ASSERT_EQ(Columns().size(), 1u);
  EXPECT_EQ(Columns()[0]->entityId.str(), "S8");
  EXPECT_EQ(ColumnDrawOutline(*Columns()[0]), placed);
  TEV_NODE* node = drawing_.FindNodeAt(20, 20);
  ASSERT_NE(node, nullptr);
  // Redo has to bring back the link from the node to its column as well as the two objects.
  EXPECT_EQ(node->FirstColumn(), Columns()[0]);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 9);
}

TEST_F(ColumnDrawTest, CancellingInTheNameStepTakesTheShownColumnAway) {
  int nodes = drawing_.Nodes()->count;
  // The second step is a right click, given directly in pixels and not through At.
  for (const char* cancel : {"c 3 0;", "r 70 10;"}) {
    SCOPED_TRACE(cancel);
    TEV_DRAW_COLUMN& mode = Start(1215);
    Play(Click(20, 20) + Click(30, 30));
    ASSERT_EQ(mode.Stage(), TEV_COLUMN_STAGE_NAME);
    // In the name step the column is already in the drawing, so cancelling has to take it out
    // again together with the node made for it.
    EXPECT_EQ(Columns().size(), 1u);
    Play(cancel);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Columns().empty());
    EXPECT_EQ(drawing_.Nodes()->count, nodes);
  }
}

TEST_F(ColumnDrawTest, TheModeShowsItsButtonsCursorAndFirstPrompt) {
  TEV_DRAW_COLUMN& mode = Start(1215);
  EXPECT_EQ(mode.cursorId, 24130);
  EXPECT_TRUE(mode.nodeCaptureAllowed);
  EXPECT_FALSE(mode.advancedCaptureAllowed);
  EXPECT_TRUE(mode.hasSettingsBar);
  EXPECT_EQ(LastPrompt(), "Kolonun ana noktasını seçin.");
  // The frame's log holds other entries too, so the entry is searched for. As one string it also
  // fixes the order of the buttons.
  EXPECT_NE(std::find(frame_.log.begin(), frame_.log.end(),
                      "buttons 1048:48 1215:215 1074:74 1075:75 1076:76 1049:49 1057:57"),
            frame_.log.end());
  Play("c 3 0;");
  // The circle and polygon commands have no width and height boxes to offer, so they come without
  // a settings bar.
  for (int command : {1048, 1049}) {
    TEV_DRAW_COLUMN& other = Start(command);
    EXPECT_FALSE(other.hasSettingsBar) << command;
    Play("c 3 0;");
  }
}

TEST_F(ColumnDrawTest, SettingsRunsTheDialogAndThenPlacesRectanglesWhateverItsAnswer) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    int runs = 0;
    // Replaces the column kind's settings dialog for one pass of the loop. The lambda refers to
    // this pass's counter and answer, and the replacement goes out of scope before they do.
    TevScopedKind dialog(TEV_TYPE_COLUMN, [&](TevKindRecord& column) {
      column.settingsDialog = [&](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
        ++runs;
        // No name and no entity are passed: the dialog is opened for the settings of the next
        // column, not for one that exists.
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(drawing, &drawing_);
        // Written whichever answer follows, so the width of 0.7 found below shows that the mode
        // places with the settings as the dialog left them, even after a false answer.
        TevColumnSettingsView().SetDouble(ColumnF::SizeX, 0.7);
        return answer;
      };
    });
    TEV_DRAW_COLUMN& mode = Start(1057);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mode.commandId, 1215);
    EXPECT_EQ(Window().Modes().LastCommand(), 1215) << "the repeat places, without the dialog";
    EXPECT_FALSE(mode.Polygon());
    EXPECT_EQ(mode.Placement(), TEV_COLUMN_PLACE_SETTINGS);
    Play(Click(20, 20));
    ASSERT_NE(mode.PendingColumn(), nullptr);
    EXPECT_DOUBLE_EQ(mode.PendingColumn()->xLength, 0.7);
    Play("c 3 0;");
  }
}

TEST_F(ColumnDrawTest, PolygonSettingsRunTheEditorAndThenPlacePolygons) {
  PolygonDefinition("KARE", {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // The dialog is scripted only where the resources contain it. It is cancelled, and the mode
  // still goes on to place the current definition with its four points.
  if (TevRes().FindDialog(10330)) ui_.ExpectDialog(10330, [](TevMemoryDialogWindow& d) { d.EndDialog(TEV_IDCANCEL); });
  TEV_DRAW_COLUMN& mode = Start(1050);
  EXPECT_EQ(mode.commandId, 1049);
  EXPECT_EQ(Window().Modes().LastCommand(), 1049);
  EXPECT_TRUE(mode.Polygon());
  Play(Click(20, 20));
  ASSERT_NE(mode.PendingColumn(), nullptr);
  EXPECT_EQ(mode.PendingColumn()->PointCount(), 4);
  Play("c 3 0;");
}

}  // namespace
