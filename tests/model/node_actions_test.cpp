/*
 * Checks that node edits and end edits can be undone and redone through the drawing's undo list.
 * Each test first makes the edit itself, then records an action describing it, because recording
 * does not perform the edit. Undo and redo are then judged by which nodes the wall and line hang
 * on, where those nodes lie and which prompt was shown. The node-follow switches are shared by the
 * whole program and decide which entities move along with a node.
 */
#include "model/node_actions.h"

#include <gtest/gtest.h>

#include <memory>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"

namespace {

using Follow = TevDrawingAidsSettings;

// Member order matters: the saved switches are taken before SetUp turns them all on and restored
// after everything else is gone, and the host outlives the drawing that points to it.
class NodeActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    drawing_.SetHost(&host_);
    SavedNodeFollows::SetAll(true);
  }

  // The points and the handle are set before the line is attached to the nodes at its ends.
  TEV_LINE_ENTITY* AddLine(double x0, double y0, double x1, double y1) {
    auto* line = new TEV_LINE_ENTITY(&drawing_);
    line->SetPointXY(0, x0, y0);
    line->SetPointXY(1, x1, y1);
    line->AssignHandle();
    drawing_.AddEntity(line);
    line->AttachToNodes();
    return line;
  }
  // What a node-moving mode does: the node goes to (x, y), leaving its
  // fixed entities behind, and the step is recorded.
  void DragNode(TEV_NODE* node, double x, double y) {
    std::vector<TevNodeEditRecord> records;
    // The clone is taken before the move, so the record pairs the new position with the node as it
    // was, which is what undo restores.
    records.push_back({x, y, std::unique_ptr<TEV_NODE>(node->Clone())});
    node->SavePosition();
    node->SetPosition(x, y);
    // A split node comes back only if some entities stay behind. It carries them at the old
    // position and has to be put in the drawing's list here.
    if (TEV_NODE* split = node->SplitFixedAttached(true, false))
      ListInsert(drawing_.Nodes(), TEV_LIST_TAIL, split);
    drawing_.MergeCoincidentNodes(node);
    std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
    step.push_back(std::make_unique<TEV_NODE_EDIT_ACTION>(&drawing_, std::move(records)));
    drawing_.UndoList().RecordStep(std::move(step));
  }
  TEV_NODE* NodeOf(TEV_ENTITY* e, int i) { return e->GetNode(i); }

  SavedNodeFollows savedFollows_;
  RecordingHost host_;
  TevDrawing drawing_;
  PromptRecorder prompts_;
};

// The wall and the line share the node at (2, 0), which goes to (3, 1). Undo must bring both back
// to one node, so the test looks nodes up through the entities again instead of keeping the old
// pointer.
TEST_F(NodeActionsTest, ANodeEditIsTakenBackAndGivenAgain) {
  TestMember* wall = AddMember(drawing_, TEV_TYPE_WALL, 2, 0, 6, 0);
  TEV_LINE_ENTITY* line = AddLine(0, 0, 2, 0);
  TEV_NODE* node = drawing_.FindNodeAt(2, 0);
  DragNode(node, 3, 1);
  ASSERT_EQ(NodeOf(line, 1), node);
  ASSERT_EQ(node->x, 3);
  int32_t dragged = node->number;  // the node itself goes with the undo

  // Drops earlier events, so the single regenerate checked below belongs to the undo.
  host_.events.clear();
  drawing_.UndoList().Undo();
  TEV_NODE* back = NodeOf(wall, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 2);
  EXPECT_EQ(back->y, 0);
  EXPECT_NE(back->number, dragged) << "a copy of the node as it was, with a new number";
  EXPECT_EQ(NodeOf(line, 1), back);
  EXPECT_EQ(back->CountAttached(), 2);
  EXPECT_EQ(drawing_.FindNodeAt(3, 1), nullptr) << "the emptied node was purged";
  EXPECT_EQ(host_.events, std::vector<std::string>{"regenerate"});
  EXPECT_EQ(prompts_.Last(), "D.N. edit geri alındı.");

  drawing_.UndoList().Redo();
  EXPECT_EQ(NodeOf(wall, 0)->x, 3);
  EXPECT_EQ(NodeOf(line, 1), NodeOf(wall, 0));
  EXPECT_EQ(prompts_.Last(), "D.N. edit ileri alındı.");
}

TEST_F(NodeActionsTest, RedoUsesTheSwitchesOfTheEdit) {
  TestMember* wall = AddMember(drawing_, TEV_TYPE_WALL, 2, 0, 6, 0);
  TEV_LINE_ENTITY* line = AddLine(0, 0, 2, 0);
  TevSetNodeFollows(Follow::OtherKinds, false);  // lines stay behind
  DragNode(drawing_.FindNodeAt(2, 0), 3, 1);
  EXPECT_EQ(NodeOf(line, 1)->x, 2);
  EXPECT_EQ(NodeOf(wall, 0)->x, 3);

  // The switch now differs from its state during the edit. Redo must use the recorded state, or
  // the line would move to (3, 1) too, and must then leave this current value in place.
  TevSetNodeFollows(Follow::OtherKinds, true);
  drawing_.UndoList().Undo();
  EXPECT_EQ(NodeOf(line, 1), NodeOf(wall, 0)) << "the line's node merged into the restored one";
  EXPECT_EQ(NodeOf(wall, 0)->x, 2);

  drawing_.UndoList().Redo();
  EXPECT_EQ(NodeOf(line, 1)->x, 2) << "the line stays, as when the edit was made";
  EXPECT_EQ(NodeOf(wall, 0)->x, 3);
  EXPECT_TRUE(TevNodeFollows(Follow::OtherKinds)) << "the current switch is back";
}

// The action swaps values rather than replaying a move: undo puts the old ones on the wall and
// keeps those it finds there for redo.
TEST_F(NodeActionsTest, AnEndEditExchangesTheEndAndItsValues) {
  TestMember* wall = AddMember(drawing_, TEV_TYPE_WALL, 0, 0, 5, 0);
  // The edit: the second end moves from (5, 0) to (7, 1); DELTA and the
  // end's offsets change with it.
  TEV_NODE* oldNode = wall->GetNode(1);
  TEV_NODE* newNode = drawing_.FindOrAddNode(7, 1);
  oldNode->Detach(wall);
  wall->nodeIds[1] = newNode->number;
  newNode->Attach(wall);
  wall->delta = 0.2;
  wall->SetEndOffset(1, 0.3, 0.4);
  // Moves the wall's second point to (7, 1), since changing nodeIds alone leaves the points where
  // they were.
  wall->UpdateFromNodes();
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
  // Only the old DELTA of 0.5 and the old offsets of 0 are passed in. The new 0.2, 0.3 and 0.4
  // exist on the wall alone, so undo has to pick them up there for redo to give them back.
  step.push_back(std::make_unique<TEV_END_EDIT_ACTION>(&drawing_, wall->handle, GeoPoint2{5, 0},
                                                       GeoPoint2{7, 1}, 0.5, 0.0, 0.0));
  drawing_.UndoList().RecordStep(std::move(step));

  drawing_.UndoList().Undo();
  // The old node stayed in the drawing with nothing attached, so undo finds that same node again.
  EXPECT_EQ(wall->GetNode(1), oldNode);
  EXPECT_EQ(newNode->CountAttached(), 0);
  EXPECT_EQ(oldNode->CountAttached(), 1);
  EXPECT_EQ(wall->X[1], 5) << "the points follow the nodes";
  EXPECT_EQ(wall->delta, 0.5);
  double dx, dy;
  wall->GetEndOffset(1, &dx, &dy);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(prompts_.Last(), "Uç edit geri alındı.");

  drawing_.UndoList().Redo();
  EXPECT_EQ(wall->GetNode(1)->x, 7);
  EXPECT_EQ(wall->delta, 0.2);
  wall->GetEndOffset(1, &dx, &dy);
  EXPECT_EQ(dy, 0.4);
  EXPECT_EQ(wall->GetNode(0)->x, 0) << "the other end stays";
  EXPECT_EQ(prompts_.Last(), "Uç edit ileri alındı.");
}

}  // namespace
