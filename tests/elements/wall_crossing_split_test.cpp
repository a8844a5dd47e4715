// The split of crossing walls and the curves turned into walls, on the
// view test's story window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/input_dialog.h"
#include "elements/element_kinds.h"
#include "elements/wall_crossing_split.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "tests/view/view_test_support.h"
#include "view/curve_members.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"

namespace {

// Builds small plans of walls in the story window and runs the split or the curve conversion on
// them. The split asks for a minimum arm length in a dialog, so a test queues the answer with
// AnswerMinimum first, then calls the split and reads the result from the drawing's walls, nodes
// and undo list.
class CrossingSplitTest : public ViewTest {
 protected:
  CrossingSplitTest() { TevRegisterWallEntity(); }

  // Takes the steps of TevAddStoryWall except the last: the story is not regenerated. The ends are
  // tied to nodes before the direction is normalized, and the wall has its handle before it enters
  // the drawing.
  TEV_WALL_ENTITY* AddWall(double x0, double y0, double x1, double y1) {
    TevDrawing& drawing = Window().Drawing();
    auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->AttachPointToNode(0);
    wall->AttachPointToNode(1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    drawing.AddEntity(wall);
    wall->RelinkNodes();
    return wall;
  }

  // Collected afresh on each call. Undo and redo put copies of the walls in place, so pointers
  // from before such a step must not be used after it.
  std::vector<TEV_WALL_ENTITY*> Walls() {
    std::vector<TEV_WALL_ENTITY*> walls;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(Window().Drawing().Entities())) walls.push_back(w);
    return walls;
  }

  int NodeCount() { return ListCount(Window().Drawing().Nodes()); }

  // Answers the minimum length question with the text, or cancels it.
  void AnswerMinimum(const std::string& text, bool ok = true) {
    // Only queues the answer; the question opens later, inside TevSplitCrossingWalls. The text and
    // the button are captured by value because the script runs after this method has returned.
    ui_.ExpectDialog(TEV_DLG_INPUT, [text, ok](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), "Minimum Duvar Uzunluğu :");
      EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "");
      w.TypeText(TEV_IDC_INPUT_EDIT, text);
      w.ClickItem(ok ? TEV_IDOK : TEV_IDCANCEL);
    });
  }
};

TEST_F(CrossingSplitTest, AnXBecomesFourWallsInOneUndoStep) {
  AddWall(0, 0, 4, 0);
  AddWall(2, -2, 2, 2);
  TevUndoList& undo = Window().Drawing().UndoList();
  // Read just before the split, so the later comparison counts its step alone and not whatever the
  // two added walls did.
  int stepsBefore = undo.ChangeCounter();
  AnswerMinimum("0.5");
  // The result is 2 for one crossing that turns two walls into four, so it counts neither
  // crossings nor the walls left at the end.
  EXPECT_EQ(TevSplitCrossingWalls(Window()), 2);
  ASSERT_EQ(Walls().size(), 4u);
  TEV_NODE* centre = Window().Drawing().FindNodeAt(2, 0);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->CountWalls(), 4) << "all four arms meet at the crossing";
  EXPECT_EQ(undo.ChangeCounter(), stepsBefore + 1);

  Window().Document().Undo();
  EXPECT_EQ(Walls().size(), 2u) << "one undo takes the whole split back";
  EXPECT_EQ(prompts_.back(), "Kesişen duvarları böl geri alındı.");
  Window().Document().Redo();
  EXPECT_EQ(Walls().size(), 4u);
}

TEST_F(CrossingSplitTest, AMinimumWithADecimalCommaIsReadWhole) {
  AddWall(0, 0, 4, 0);
  AddWall(2, -2, 2, 2);
  // Every arm of this cross is 2 long. Stopping at the comma would give 2 and let the split
  // through, which the unchanged two walls rule out.
  AnswerMinimum("2,5");
  EXPECT_EQ(TevSplitCrossingWalls(Window()), 0) << "arms of 2 are below 2.5, not 25 or 2";
  EXPECT_EQ(Walls().size(), 2u);
  // The other direction: 1.5 is below the arms' length of 2, so they are cut. Dropping the comma
  // would make it 15 and leave the walls whole.
  AnswerMinimum("1,5");
  EXPECT_EQ(TevSplitCrossingWalls(Window()), 2);
}

TEST_F(CrossingSplitTest, AMinimumThatIsNoNumberIsRefusedUntilMendedOrCancelled) {
  AddWall(0, 0, 4, 0);
  AddWall(2, -2, 2, 2);
  ui_.ExpectDialog(TEV_DLG_INPUT, [&](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_INPUT_EDIT, "abc");
    // The refusal is a message box opened by the click on OK, so it has to be expected before that
    // click.
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
    // The dialog is still open after the refusal. Cancelling it now has to end the command with
    // the walls untouched.
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(TevSplitCrossingWalls(Window()), 0);
  EXPECT_EQ(Walls().size(), 2u);
}

TEST_F(CrossingSplitTest, TheCommandSplitsThroughTheOneShotMode) {
  TevRegisterSmallModes();
  TevRegisterElementModes();
  AddWall(0, 0, 4, 0);
  AddWall(2, -2, 2, 2);
  AnswerMinimum("0");
  // The mode does its work while it starts and then hands over to the default mode, so both checks
  // can follow at once without any clicks.
  Window().Modes().Start(TevCreateCommandMode(TEV_CMD_SPLIT_CROSSING_WALLS, Window()));
  EXPECT_EQ(Walls().size(), 4u);
  EXPECT_EQ(Window().Modes().Main(), Window().Modes().Default());
  TevUnregisterModeClass("TEV_SMALL_MODES");
}

TEST_F(CrossingSplitTest, WhatIsLeftWhole) {
  struct Case {
    const char* what;
    const char* minimum;
    bool withChild;
    size_t walls;
  };
  // The vertical wall reaches 1 below the horizontal one and 3 above it.
  const Case cases[] = {
      {"an arm shorter than the minimum", "2", false, 2},
      {"a wall with a door in it, nor the wall across it", "0", true, 2},
      {"an empty minimum counts as 0", "", false, 4},
  };
  for (const Case& c : cases) {
    Window().Drawing().UndoList().Clear();
    Window().Drawing().UndoList().Clear();
  Window().Drawing().Clear();
    TEV_WALL_ENTITY* wall = AddWall(0, 0, 6, 0);
    AddWall(3, -1, 3, 3);
    // Counted before the split: a refused crossing must not leave behind a node made for it.
    int nodes = NodeCount();
    if (c.withChild) {
      // Any child will do to keep a wall whole, so a wall of the slab edge type takes the door's
      // part here.
      auto* door = new TEV_WALL_ENTITY(&Window().Drawing(), TEV_TYPE_WALL_SLAB_EDGE);
      door->AssignHandle();
      Window().Drawing().AddEntity(door);
      door->AddParent(wall, true);
    }
    AnswerMinimum(c.minimum);
    TevSplitCrossingWalls(Window());
    size_t walls = 0;
    // The child is a wall entity too and turns up in Walls(), so only those of the plain wall type
    // are counted.
    for (TEV_WALL_ENTITY* w : Walls()) walls += w->typeCode == TEV_TYPE_WALL;
    EXPECT_EQ(walls, c.walls) << c.what;
    if (c.walls == 2) {
      EXPECT_EQ(NodeCount(), nodes) << c.what << ": no stray node at the crossing";
    }
  }
}

TEST_F(CrossingSplitTest, CancelChangesNothing) {
  AddWall(0, 0, 4, 0);
  AddWall(2, -2, 2, 2);
  int steps = Window().Drawing().UndoList().ChangeCounter();
  // A minimum of 0 would let this cross be split, so the unchanged drawing shows that Cancel, not
  // the typed value, decided.
  AnswerMinimum("0", false);
  EXPECT_EQ(TevSplitCrossingWalls(Window()), 0);
  EXPECT_EQ(Walls().size(), 2u);
  EXPECT_EQ(Window().Drawing().UndoList().ChangeCounter(), steps);
}

TEST_F(CrossingSplitTest, ArcsAndCirclesBecomeChainsOfWalls) {
  TevUndoList& undo = Window().Drawing().UndoList();
  {
    TevEditTransaction edit(Window().Drawing());
    // A quarter circle of radius 5 round (10, 10) in three walls. They form an open chain, so
    // there is one node more than there are walls: 4.
    EXPECT_EQ(TevArcToMembers(GeoArc{10, 10, 5, 0, 0, 90}, edit, 3, TEV_TYPE_WALL), 3);
    EXPECT_FALSE(undo.CanUndo()) << "the caller's edit makes the step";
    edit.Commit();
  }
  std::vector<TEV_WALL_ENTITY*> walls = Walls();
  ASSERT_EQ(walls.size(), 3u);
  EXPECT_EQ(undo.Position(), 1);
  EXPECT_EQ(NodeCount(), 4) << "neighbouring walls share their nodes";
  for (TEV_WALL_ENTITY* w : walls)
    for (int end = 0; end < 2; ++end)
      EXPECT_NEAR(std::hypot(w->X[end] - 10, w->Y[end] - 10), 5, 1e-9) << "ends on the arc";

  Window().Drawing().UndoList().Clear();
  Window().Drawing().Clear();
  TevByteView s = TevGS().Wall();
  s.SetDouble(TevWallSettings::Thickness, 0.2);
  // With an offset of 0 and a thickness of 0.2 a wall stored the other way round keeps 0, and one
  // stored as it runs gets 0.2 - 0 = 0.2.
  s.SetDouble(TevWallSettings::Offset, 0);
  TevEditTransaction edit(Window().Drawing());
  EXPECT_EQ(TevCircleToMembers({0, 0}, 2, edit, 4, TEV_TYPE_WALL), 4);
  edit.Commit();
  ASSERT_EQ(Walls().size(), 4u);
  // The upper two walls run leftwards round the circle and are stored the
  // other way round, keeping the offset; the lower two take the thickness
  // less it: the body stays on one side of the curve.
  for (TEV_WALL_ENTITY* w : Walls()) {
    // A height of 1 tells the upper walls from the lower ones, since only the upper two have an
    // end above it.
    bool reversed = std::max(w->Y[0], w->Y[1]) > 1;
    EXPECT_DOUBLE_EQ(w->delta, reversed ? 0 : 0.2) << w->X[0] << "," << w->Y[0];
  }
  EXPECT_EQ(NodeCount(), 4) << "the chain closes on its first node";
  // Two walls at each node mean that the chain is closed, with no loose end and no branch.
  for (TevListNode* n = Window().Drawing().Nodes()->head; n; n = n->next)
    EXPECT_EQ(static_cast<TEV_NODE*>(n->item)->CountWalls(), 2);

  TevEditTransaction refused(Window().Drawing());
  EXPECT_EQ(TevCircleToMembers({0, 0}, 2, refused, 2, TEV_TYPE_WALL), 0) << "two members cannot close";
  EXPECT_EQ(TevArcToMembers(GeoArc{0, 0, 0, 0, 0, 90}, refused, 3, TEV_TYPE_WALL), 0) << "no radius";
  EXPECT_EQ(TevArcToMembers(GeoArc{0, 0, 2, 0, 0, 90}, refused, 3, 4711), 0) << "no such kind";
  // An edit that touched nothing returns its extent as it began, with x1 still at 1e300.
  EXPECT_EQ(refused.Commit().x1, 1e300) << "nothing touched";
  EXPECT_EQ(Walls().size(), 4u);
}

}  // namespace
