// Editing picked walls together with scripted clicks on the view test's
// window (a metre a pixel, pixel y = 50 - world y) and the wall parameters
// dialog driven by control id.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "controls/color_select_dialog.h"
#include "controls/pattern_select_dialog.h"
#include "elements/wall_edit_dialog.h"
#include "elements/wall_edit_mode.h"
#include "elements/wall_entity.h"
#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "tests/elements/wall_mode_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/number_box_refusal.h"
#include "view/mode_factory.h"

namespace {

using Script = TevScriptedUserInterface::DialogScript;

// Runs the wall edit mode the way a user does: the command starts it, left clicks pick walls, a
// right click opens the dialog, and OK applies the ticked values to the picked walls. Tests hold
// handles across an edit and look the wall up again with Find, so they don't lean on a pointer
// from before it.
class WallEditTest : public StoryWallModeTest {
 protected:
  WallEditTest() {
    TevRegisterWallEditMode();
    TevGS().Wall().SetDouble(TevWallSettings::PlasterThickness, 0.02);
  }
  // Pairs with the registration in the constructor, so each test registers the mode class for
  // itself.
  ~WallEditTest() override {
    TevUnregisterModeClass("TEV_WALL_EDIT_MODE");
  }

  // The window owns the mode after the move, which is why the typed pointer is taken first. The
  // reference returned is good only while the mode runs; once an edit may have ended it, ask
  // Running() instead.
  TEV_WALL_EDIT_MODE& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1094, Window());
    auto* edit = dynamic_cast<TEV_WALL_EDIT_MODE*>(mode.get());
    EXPECT_NE(edit, nullptr);
    Window().Modes().Start(std::move(mode));
    return *edit;
  }
  // False both when there is no main mode and when it is of another class, since the cast gives
  // null for either.
  bool Running() { return dynamic_cast<TEV_WALL_EDIT_MODE*>(Window().Modes().Main()) != nullptr; }
  // Picks at the points, then the right click runs the dialog script.
  void PickAndEdit(const std::vector<GeoPoint2>& clicks, Script script) {
    // The script has to be queued before the right click, because the dialog runs while that click
    // is being handled. Pixel (50, 49) is world (50, 1), clear of the walls these tests draw.
    Start();
    for (const GeoPoint2& p : clicks) Play(Click(p.x, p.y));
    ui_.ExpectDialog(TEV_DLG_WALL_EDIT, std::move(script));
    Play("r 50 49;");
  }
  // A dialog script ticking a value's box and typing the value, then OK.
  static Script SetValue(int apply, int edit, const std::string& text) {
    // Captures by value, since the script runs after SetValue has returned and a reference to the
    // text could be dangling by then. The tick comes before the typing because a value's box is
    // disabled until it is ticked.
    return [=](TevMemoryDialogWindow& w) {
      w.ClickItem(apply);
      w.TypeText(edit, text);
      w.ClickItem(TEV_IDOK);
    };
  }
  // The whole drawing as one string, for before and after comparisons. Comparing inside
  // EXPECT_TRUE keeps a mismatch from printing both drawings into the log.
  std::string Bytes() { return TevDrawingBytes(Window().Drawing()); }
};

TEST_F(WallEditTest, TheClickedThirdFixesThePartThatStays) {
  // The wall runs from x = 10 to 40, so its thirds meet at 20 and 30, and the three clicks fall
  // well inside one third each.
  const struct {
    double x;
    int32_t part;
    const char* prompt;
  } cases[] = {{12, TEV_WALL_FIXED_START, "Sabit parça : sol"},
               {25, TEV_WALL_FIXED_MIDDLE, "Sabit parça : orta"},
               {38, TEV_WALL_FIXED_END, "Sabit parça : sağ"}};
  AddWall(10, 20, 40, 20);
  TEV_WALL_EDIT_MODE& mode = Start();
  EXPECT_EQ(LastPrompt(), "Parametreleri değiştirilecek duvarları seçin.");
  EXPECT_EQ(mode.cursorId, TEV_SELECT_CURSOR);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Play(Click(c.x, 20));
    // An ASSERT, because the lines below read Records()[0]. The count is 1 in every round only
    // because the second click of the round before emptied the list.
    ASSERT_EQ(mode.Records().size(), 1u);
    EXPECT_EQ(mode.Records()[0].fixedPart, c.part);
    EXPECT_EQ(LastPrompt(), c.prompt);
    EXPECT_TRUE(Window().Drawing().GetEntityById(mode.Records()[0].wall)->Selected());
    Play(Click(c.x, 20));
    EXPECT_TRUE(mode.Records().empty()) << "a second click unpicks the wall";
    EXPECT_EQ(LastPrompt(), "Duvar daha önce seçilmiş !");
  }
  Play(Click(25, 40));
  EXPECT_TRUE(mode.Records().empty()) << "a click on no wall picks nothing";
}

TEST_F(WallEditTest, APointNearNoThirdFixesTheMiddle) {
  // Off the axis beside the start's third boundary: too far from both ends
  // for their thirds and too far from point 0 for the middle.
  EXPECT_EQ(TevWallFixedPartAt({0, 0}, {30, 0}, {9.9, 6}), TEV_WALL_FIXED_MIDDLE);
  // On the axis a third is 10 long: 9.9 is within 10 of the start, and 20.1 is 9.9 from the end.
  // The point 6 off the axis is about 11.6 from the start and 21 from the end, so neither end
  // claims it.
  EXPECT_EQ(TevWallFixedPartAt({0, 0}, {30, 0}, {9.9, 0}), TEV_WALL_FIXED_START);
  EXPECT_EQ(TevWallFixedPartAt({0, 0}, {30, 0}, {20.1, 0}), TEV_WALL_FIXED_END);
}

TEST_F(WallEditTest, DoublingTheLengthWithTheStartFixedMovesTheEndNode) {
  TEV_WALL_ENTITY* wall = AddWall(10, 20, 30, 20);
  const int32_t handle = wall->handle, startNode = wall->nodeIds[0];
  // x = 12 lies in the first third of the wall from 10 to 30, so the start stays and the end goes
  // to 10 + 40 = 50.
  PickAndEdit({{12, 20}}, SetValue(TEV_IDC_WALL_EDIT_APPLY_LENGTH, TEV_IDC_WALL_EDIT_LENGTH, "40"));
  wall = Find(handle);
  EXPECT_DOUBLE_EQ(wall->X[0], 10);
  EXPECT_DOUBLE_EQ(wall->X[1], 50);
  // The node must move along with the wall's own coordinates, or the next update from the nodes
  // would pull the end back.
  EXPECT_DOUBLE_EQ(wall->GetNode(1)->x, 50);
  EXPECT_EQ(wall->nodeIds[0], startNode);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(wall->Selected()) << "the picked walls are let go";
}

TEST_F(WallEditTest, ALengthOfZeroLeavesEveryEndWhereItWas) {
  TEV_WALL_ENTITY* wall = AddWall(10, 20, 30, 20);
  const int32_t handle = wall->handle;
  // The length box accepts 0, unlike a negative length, so OK closes the dialog and the edit
  // itself has to pass over the length while still applying the height.
  PickAndEdit({{12, 20}}, [](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_LENGTH);
    w.TypeText(TEV_IDC_WALL_EDIT_LENGTH, "0");
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HEIGHT);
    w.TypeText(TEV_IDC_WALL_EDIT_HEIGHT, "3");
    w.ClickItem(TEV_IDOK);
  });
  wall = Find(handle);
  EXPECT_DOUBLE_EQ(wall->X[1], 30) << "both ends on one point would be no wall";
  EXPECT_NE(wall->nodeIds[0], wall->nodeIds[1]);
  EXPECT_DOUBLE_EQ(wall->height, 3) << "the other values still apply";
}

// A thickness or height of zero or below, or beyond what the analyses
// take, and a length below zero or beyond the drawing are refused with the
// message that says what the box takes: the dialog stays open with the
// focus in the box, and the wall keeps what it had.
TEST_F(WallEditTest, AValueOutsideWhatItsBoxTakesIsRefusedAndLeavesTheWall) {
  // Indexes applies and edits below, so the order of the three must stay the same in all of them.
  enum Value { kWallLength, kThickness, kHeight };
  const struct {
    Value value;
    const char* typed;
    double stored;        // the wall's after OK (20 long, 0.2 thick, 2.85 high before)
    const char* message;  // null when the dialog closes
  } cases[] = {
      {kThickness, "0.3", 0.3, nullptr},
      {kThickness, "0", 0.2, kTevMemberSizeRefused},
      {kThickness, "-3", 0.2, kTevMemberSizeRefused},
      {kThickness, "1000.01", 0.2, kTevMemberSizeRefused},
      {kThickness, "1e12", 0.2, kTevMemberSizeRefused},
      {kHeight, "3", 3, nullptr},
      {kHeight, "0", 2.85, kTevMemberSizeRefused},
      {kHeight, "-3", 2.85, kTevMemberSizeRefused},
      {kHeight, "1001", 2.85, kTevMemberSizeRefused},
      {kHeight, "1e12", 2.85, kTevMemberSizeRefused},
      {kWallLength, "25", 25, nullptr},
      {kWallLength, "-3", 20, kTevDrawingSizeOrNoneRefused},
      {kWallLength, "10000001", 20, kTevDrawingSizeOrNoneRefused},
      {kWallLength, "1e12", 20, kTevDrawingSizeOrNoneRefused},
  };
  const int applies[] = {TEV_IDC_WALL_EDIT_APPLY_LENGTH, TEV_IDC_WALL_EDIT_APPLY_THICKNESS,
                         TEV_IDC_WALL_EDIT_APPLY_HEIGHT};
  const int edits[] = {TEV_IDC_WALL_EDIT_LENGTH, TEV_IDC_WALL_EDIT_THICKNESS, TEV_IDC_WALL_EDIT_HEIGHT};
  double y = 2;  // each case a wall of its own, 3 m above the last
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(edits[c.value]) + " typed " + c.typed);
    // Raised before use: the first wall lies at y = 5 and the fourteenth at 44, still inside the
    // window at pixel y = 6.
    y += 3;
    TEV_WALL_ENTITY* wall = AddWall(10, y, 30, y);
    // Set by hand so that the stored column for refused input doesn't depend on the default wall
    // settings.
    wall->thickness = 0.2;
    wall->height = 2.85;
    const int32_t handle = wall->handle;
    // Looks the wall up on each call, so it can be used before and after the edit. The length is a
    // plain difference in x because the walls are horizontal; a typed 25 with the start fixed
    // gives 35 - 10.
    auto measure = [&] {
      const TEV_WALL_ENTITY& w = *Find(handle);
      return c.value == kThickness ? w.thickness : c.value == kHeight ? w.height : w.X[1] - w.X[0];
    };
    // Ticks the value's box before the given script types into it. Capturing by reference works
    // here because the dialog has run by the time PickAndEdit returns.
    auto run = [&](Script script) {
      PickAndEdit({{12, y}}, [&](TevMemoryDialogWindow& w) {
        w.ClickItem(applies[c.value]);
        script(w);
      });
    };
    TevTypeAndConfirm(ui_, run, edits[c.value], c.typed, c.message, measure);
    EXPECT_DOUBLE_EQ(measure(), c.stored);
  }
}

TEST_F(WallEditTest, TurningAboutTheMiddleStoresAWallPastTheRuleReversed) {
  // The 90 degree turn takes the wall from 10 to 30 about (20, 20) and leaves it running up from
  // (20, 10) to (20, 30), which is a stored direction. The 180 degree turn would run from 70 back
  // to 50, so the wall is stored with its ends swapped.
  const struct {
    double x;  // the wall runs from x to x + 20 at y = 20
    const char* angle;
    bool reversed;
  } cases[] = {{10, "90", false}, {50, "180", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    TEV_WALL_ENTITY* wall = AddWall(c.x, 20, c.x + 20, 20);
    const int32_t handle = wall->handle, firstNode = wall->nodeIds[0];
    const std::string before = Bytes();
    PickAndEdit({{c.x + 10, 20}}, SetValue(TEV_IDC_WALL_EDIT_APPLY_ANGLE, TEV_IDC_WALL_EDIT_ANGLE, c.angle));
    wall = Find(handle);
    // Both turns keep the middle; stored walls run left to right or upwards.
    const GeoPoint2 p0 = c.reversed ? GeoPoint2{c.x, 20} : GeoPoint2{c.x + 10, 10};
    const GeoPoint2 p1 = c.reversed ? GeoPoint2{c.x + 20, 20} : GeoPoint2{c.x + 10, 30};
    EXPECT_NEAR(wall->X[0], p0.x, 1e-9);
    EXPECT_NEAR(wall->Y[0], p0.y, 1e-9);
    EXPECT_NEAR(wall->X[1], p1.x, 1e-9);
    EXPECT_NEAR(wall->Y[1], p1.y, 1e-9);
    // After the half turn the coordinates equal those before the edit, so the swapped node is the
    // only sign here that the wall was turned.
    EXPECT_EQ(wall->nodeIds[0] != firstNode, c.reversed);

    Window().Document().Undo();
    wall = Find(handle);
    EXPECT_EQ(wall->nodeIds[0], firstNode) << "the wall runs as before";
    EXPECT_DOUBLE_EQ(wall->X[0], c.x);
    EXPECT_DOUBLE_EQ(wall->Y[0], 20);
    EXPECT_DOUBLE_EQ(wall->X[1], c.x + 20);
    EXPECT_DOUBLE_EQ(wall->Y[1], 20);
    // Covers more than the coordinates checked above: nothing else in the drawing may differ after
    // the undo either.
    EXPECT_TRUE(Bytes() == before);
  }
}

// Three walls changed at once, two of them on a shared node and a fourth
// left unpicked on it: one step, whose undo gives back the drawing's bytes
// and whose redo gives those of the edit.
TEST_F(WallEditTest, ThreeWallsEditedTogetherAreOneStepThatUndoAndRedoGiveByteForByte) {
  AddWall(10, 10, 30, 10);
  AddWall(30, 10, 30, 30);
  AddWall(50, 20, 70, 20);
  AddWall(30, 0, 30, 10);  // follows the shared node
  // The shared node is where two lines cross and stands defined by them, as
  // an axis crossing does: the edit lets it go, the undo brings that back.
  TevDrawing& drawing = Window().Drawing();
  TEV_NODE* shared = drawing.FindNodeAt(30, 10);
  // Both lines pass through (30, 10), so the node really lies on their crossing.
  shared->firstDefining = TevAddLineEntity(drawing, {20, 0}, {40, 20})->handle;
  shared->secondDefining = TevAddLineEntity(drawing, {40, 0}, {20, 20})->handle;
  const std::string before = Bytes();
  // Counted after the walls and lines are in place, so only the edit can add to it.
  const int stepsBefore = Steps();
  // The first keeps its start, the second its end, the third its middle;
  // the turn past the vertical reverses the first and the third.
  PickAndEdit({{12, 10}, {30, 28}, {60, 20}}, [](TevMemoryDialogWindow& w) {
    // For the third wall, turned about (60, 20), 100 degrees puts its start near (61.7, 10.2) and
    // its end near (58.3, 29.8). It would run leftwards, hence the reversal.
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_ANGLE);
    w.TypeText(TEV_IDC_WALL_EDIT_ANGLE, "100");
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_THICKNESS);
    w.TypeText(TEV_IDC_WALL_EDIT_THICKNESS, "0.3");
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HEIGHT);
    w.TypeText(TEV_IDC_WALL_EDIT_HEIGHT, "3.2");
    w.ClickItem(TEV_IDOK);
  });
  const std::string after = Bytes();
  // Without this, an edit that changed nothing would pass the byte comparisons below.
  ASSERT_TRUE(after != before);
  EXPECT_EQ(Steps(), stepsBefore + 1);

  Window().Document().Undo();
  EXPECT_TRUE(Bytes() == before) << "the drawing as before the edit";
  EXPECT_EQ(LastPrompt(), "Duvar parametre edit geri alındı.");
  Window().Document().Redo();
  EXPECT_TRUE(Bytes() == after) << "the drawing as the edit left it";
  EXPECT_EQ(LastPrompt(), "Duvar parametre edit ileri alındı.");
  // A second undo shows that Redo leaves the step ready to be undone again, with the values of
  // before the edit and not those of the redo.
  Window().Document().Undo();
  EXPECT_TRUE(Bytes() == before);
}

TEST_F(WallEditTest, TwoPickedWallsOnOneNodeFollowEachOtherAndOneUndoRestoresBoth) {
  TEV_WALL_ENTITY* a = AddWall(10, 10, 30, 10);
  TEV_WALL_ENTITY* b = AddWall(30, 10, 30, 30);
  const int32_t ha = a->handle, hb = b->handle;
  const int stepsBefore = Steps();
  // a keeps its start, b its end; b's turn moves the shared node last.
  PickAndEdit({{12, 10}, {30, 28}}, SetValue(TEV_IDC_WALL_EDIT_APPLY_ANGLE, TEV_IDC_WALL_EDIT_ANGLE, "45"));
  a = Find(ha), b = Find(hb);
  // b keeps the 20 m it had before the edit. a's own turn takes the shared node to about (24.1,
  // 24.1), from where b would be only 8.3 long; measured from b's fixed end the node belongs at 30
  // - 14.1 = 15.9. The factor is pi / 180 rounded, with an error far below the 1e-9 tolerance.
  const double s = 20 * std::cos(45 * 0.01745329252);
  // The edit must move the one shared node and not split it, or a could not follow b.
  ASSERT_EQ(a->nodeIds[1], b->nodeIds[0]);
  EXPECT_NEAR(b->X[0], 30 - s, 1e-9);
  EXPECT_NEAR(b->Y[0], 30 - s, 1e-9);
  EXPECT_NEAR(a->X[1], 30 - s, 1e-9) << "a followed the node b's edit moved";
  EXPECT_NEAR(a->Y[1], 30 - s, 1e-9);
  EXPECT_DOUBLE_EQ(a->X[0], 10);
  EXPECT_DOUBLE_EQ(b->Y[1], 30);
  EXPECT_EQ(Steps(), stepsBefore + 1);

  Window().Document().Undo();
  a = Find(ha), b = Find(hb);
  EXPECT_DOUBLE_EQ(a->X[1], 30);
  EXPECT_DOUBLE_EQ(a->Y[1], 10);
  EXPECT_DOUBLE_EQ(b->X[0], 30);
  EXPECT_DOUBLE_EQ(b->Y[0], 10);
  EXPECT_DOUBLE_EQ(b->Y[1], 30);
  EXPECT_EQ(LastPrompt(), "Duvar parametre edit geri alındı.");
  Window().Document().Redo();
  a = Find(ha);
  EXPECT_NEAR(a->X[1], 30 - s, 1e-9);
}

TEST_F(WallEditTest, TheThicknessKeepsAFlushOrCentredWallSoAndAnyOtherDeltaAsItIs) {
  // The walls start 0.2 thick, so a delta of 0.1 is centred and becomes half of 0.3, while 0 and
  // 0.2 are the two flush positions and become 0 and 0.3. A delta of 0.05 is none of these and
  // stays.
  const struct {
    double delta, kept;
  } cases[] = {{0.1, 0.15}, {0.05, 0.05}, {0, 0}, {0.2, 0.3}};
  std::vector<int32_t> handles;
  std::vector<GeoPoint2> clicks;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const double y = 10 + 10 * double(i);
    TEV_WALL_ENTITY* wall = AddWall(10, y, 40, y);
    wall->delta = cases[i].delta;
    // Writing delta alone leaves the outline as it was built for the old value.
    wall->RebuildOutline();
    handles.push_back(wall->handle);
    clicks.push_back({25, y});
  }
  // One dialog changes all four walls, so the rule for delta has to be applied to each wall by its
  // own value, not by that of the last one picked.
  PickAndEdit(clicks, SetValue(TEV_IDC_WALL_EDIT_APPLY_THICKNESS, TEV_IDC_WALL_EDIT_THICKNESS, "0.3"));
  for (size_t i = 0; i < std::size(cases); ++i) {
    TEV_WALL_ENTITY* wall = Find(handles[i]);
    EXPECT_DOUBLE_EQ(wall->thickness, 0.3) << i;
    EXPECT_DOUBLE_EQ(wall->delta, cases[i].kept) << cases[i].delta;
  }
}

TEST_F(WallEditTest, ThePlasterChoiceDecidesWhichWallsTakeTheThickness) {
  // Choosing all walls gives both the typed 0.04 and turns plaster on for the bare one. Choosing
  // the plastered ones leaves the bare wall's 0.02 alone. Choosing none sets both to 0 and clears
  // the option.
  const struct {
    int radio;
    double plastered, bare;  // PLASTERTHICK afterwards
    bool bareGetsPlaster;
  } cases[] = {{TEV_IDC_WALL_EDIT_PLASTER_ALL, 0.04, 0.04, true},
               {TEV_IDC_WALL_EDIT_PLASTER_PLASTERED, 0.04, 0.02, false},
               {TEV_IDC_WALL_EDIT_PLASTER_NONE, 0, 0, false}};
  double y = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    TEV_WALL_ENTITY* plastered = AddWall(10, y, 40, y);
    plastered->SetOptionFlags(TEV_OPT_PLASTER, true);
    plastered->plasterThick = 0.02;
    TEV_WALL_ENTITY* bare = AddWall(10, y + 7, 40, y + 7);
    // The same thickness as the plastered wall, so only the option flag can tell the two apart.
    bare->plasterThick = 0.02;
    const int32_t hp = plastered->handle, hb = bare->handle;
    PickAndEdit({{25, y}, {25, y + 7}}, [&](TevMemoryDialogWindow& w) {
      // Ticked before the radio button, because the choice of all walls doesn't hold without it.
      // The 0.04 is typed in every case, so the 0 expected for no plaster shows that the radio
      // choice wins over the box.
      w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_PLASTER);
      w.TypeText(TEV_IDC_WALL_EDIT_PLASTER_THICKNESS, "0.04");
      w.ClickItem(c.radio);
      w.ClickItem(TEV_IDOK);
    });
    plastered = Find(hp), bare = Find(hb);
    EXPECT_DOUBLE_EQ(plastered->plasterThick, c.plastered);
    EXPECT_DOUBLE_EQ(bare->plasterThick, c.bare);
    EXPECT_EQ((plastered->optionFlags & TEV_OPT_PLASTER) != 0, c.radio != TEV_IDC_WALL_EDIT_PLASTER_NONE);
    EXPECT_EQ((bare->optionFlags & TEV_OPT_PLASTER) != 0, c.bareGetsPlaster);
    y += 14;
  }
}

TEST_F(WallEditTest, TheDialogShowsTheLastPickedWallAndPutsItsValuesBack) {
  AddWall(10, 10, 40, 10);
  // Differs from the first wall in length, 20 against 30, so the texts in the dialog show which of
  // the two it was filled from.
  TEV_WALL_ENTITY* last = AddWall(10, 30, 30, 30);
  last->height = 3.1;
  last->thickness = 0.25;
  last->delta = 0.125;
  last->plasterThick = 0.03;
  PickAndEdit({{25, 10}, {20, 30}}, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_LENGTH), "20");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_HEIGHT), "3.1");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_THICKNESS), "0.25");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_PLASTER_THICKNESS), "0.03");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_ANGLE), "0");
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_WALL_EDIT_HEIGHT));
    EXPECT_EQ(w.CheckState(TEV_IDC_WALL_EDIT_PLASTER_PLASTERED), TEV_BST_CHECKED);
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HEIGHT);
    // The tick both enables the box and, when taken away again, discards what was typed: the 5
    // below gives way to 3.1.
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_WALL_EDIT_HEIGHT));
    w.TypeText(TEV_IDC_WALL_EDIT_HEIGHT, "5");
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HEIGHT);
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_EDIT_HEIGHT), "3.1") << "unticked, the box shows the start value again";
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_WALL_EDIT_HEIGHT));
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_DOUBLE_EQ(last->height, 3.1) << "Cancel changes nothing";
  EXPECT_FALSE(last->Selected());
}

TEST_F(WallEditTest, PlasteringEveryWallNeedsTheThicknessBoxAndTheLastChoiceComesBack) {
  AddWall(10, 10, 40, 10);
  // Looks at all three buttons, so it also fails when two are checked at once or none is.
  auto only = [](TevMemoryDialogWindow& w, int id) {
    for (int radio : {TEV_IDC_WALL_EDIT_PLASTER_ALL, TEV_IDC_WALL_EDIT_PLASTER_NONE,
                      TEV_IDC_WALL_EDIT_PLASTER_PLASTERED})
      if ((w.CheckState(radio) == TEV_BST_CHECKED) != (radio == id)) return false;
    return true;
  };
  PickAndEdit({{25, 10}}, [&](TevMemoryDialogWindow& w) {
    // The thickness box is not ticked yet, so this choice is turned down and the dialog's initial
    // choice stands.
    w.ClickItem(TEV_IDC_WALL_EDIT_PLASTER_ALL);
    EXPECT_TRUE(only(w, TEV_IDC_WALL_EDIT_PLASTER_PLASTERED));
    // No plaster needs no thickness, so it is accepted and becomes the choice that the next
    // refusal falls back to.
    w.ClickItem(TEV_IDC_WALL_EDIT_PLASTER_NONE);
    w.ClickItem(TEV_IDC_WALL_EDIT_PLASTER_ALL);
    EXPECT_TRUE(only(w, TEV_IDC_WALL_EDIT_PLASTER_NONE)) << "the last choice, no plaster, comes back";
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_PLASTER);
    w.ClickItem(TEV_IDC_WALL_EDIT_PLASTER_ALL);
    EXPECT_TRUE(only(w, TEV_IDC_WALL_EDIT_PLASTER_ALL));
    // Unticking doesn't go back to the earlier choice of no plaster: with the choice of all walls
    // no longer allowed, it lands on the plastered walls.
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_PLASTER);
    EXPECT_TRUE(only(w, TEV_IDC_WALL_EDIT_PLASTER_PLASTERED)) << "unticking the thickness leaves the plastered walls";
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(WallEditTest, ColourAndHatchComeFromTheirPickersOnlyWhileTheirBoxesAreTicked) {
  TEV_WALL_ENTITY* wall = AddWall(10, 10, 40, 10);
  // Starting values that differ from the picks below, so 45 and 25040 can only have come from the
  // pickers.
  wall->color = 4;
  wall->hatchPattern = 25002;
  const int32_t handle = wall->handle;
  PickAndEdit({{25, 10}}, [&](TevMemoryDialogWindow& w) {
    w.ClickAt(TEV_IDC_WALL_EDIT_COLOR, 5, 5);  // unticked: no palette (an unexpected one fails)
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_COLOR);
    // Queued inside the running script, just before the click that opens the palette. Queued any
    // earlier, it would be waiting when the unticked box is clicked, and a palette opened there
    // would go unnoticed.
    ui_.ExpectDialog(TEV_DLG_COLOR_SELECT, [](TevMemoryDialogWindow& palette) {
      // Column 1, row 8 of cells 22 wide and 20 high, with 10 added each way to land inside the
      // cell: the point (32, 170). The double click picks without an OK.
      palette.DoubleClick(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);  // colour 45
      palette.MouseUp(TEV_IDC_PALETTE, 22 * 1 + 10, 20 * 8 + 10);
    });
    w.ClickAt(TEV_IDC_WALL_EDIT_COLOR, 5, 5);
    w.ClickItem(TEV_IDC_WALL_EDIT_APPLY_HATCH);
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [](TevMemoryDialogWindow& picker) {
      // The control's id is also the pattern number that the wall stores, as the check at the end
      // shows.
      picker.ClickAt(25040, 3, 3);
      picker.ClickItem(TEV_IDOK);
    });
    w.ClickAt(TEV_IDC_WALL_EDIT_HATCH, 4, 4);
    w.ClickItem(TEV_IDOK);
  });
  wall = Find(handle);
  EXPECT_EQ(wall->color, 45);
  EXPECT_EQ(wall->hatchPattern, 25040);
}

}  // namespace
