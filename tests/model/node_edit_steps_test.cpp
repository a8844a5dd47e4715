// Node edits and end edits as edit steps: a node dragged with what follows
// it (and what stays behind left on a node of its own), and one end of a
// member moved to another node with its offsets; the undo and the redo
// give back each side as the edit left it, whatever the switches say now.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"

namespace {

using Follow = TevDrawingAidsSettings;

class NodeEditStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    drawing_.SetHost(&host_);
    SavedNodeFollows::SetAll(true);
  }

  TEV_LINE_ENTITY* AddLine(double x0, double y0, double x1, double y1) {
    return TevAddLineEntity(drawing_, {x0, y0}, {x1, y1});
  }
  // What a node-moving mode does in one edit: the entities on the node are
  // noted, the node goes to (x, y) leaving its fixed entities behind on a
  // node of their own, and whatever it lands on is merged into it.
  void DragNode(TEV_NODE* node, double x, double y) {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_NODE_EDIT);
    std::vector<TEV_ENTITY*> attached;
    for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
      for (int32_t handle : node->ListedHandles(i))
        if (TEV_ENTITY* entity = drawing_.GetEntityById(handle)) attached.push_back(entity);
    edit.Change(attached);
    node->SavePosition();
    edit.MoveNode(*node, x, y);
    if (TEV_NODE* split = node->SplitFixedAttached(true, false)) drawing_.AddNode(split);
    drawing_.MergeCoincidentNodes(node);
    edit.Commit();
  }
  // The entity of the handle as the drawing holds it now: an undo puts a
  // copy in the place of the object it took back.
  TEV_ENTITY* Live(int32_t handle) { return drawing_.GetEntityById(handle); }
  TEV_NODE* NodeOf(int32_t handle, int i) { return Live(handle)->GetNode(i); }

  SavedNodeFollows savedFollows_;
  RecordingHost host_;
  TevDrawing drawing_;
  PromptRecorder prompts_;
};

TEST_F(NodeEditStepsTest, ANodeEditIsTakenBackAndGivenAgain) {
  const int32_t wall = AddMember(drawing_, TEV_TYPE_WALL, 2, 0, 6, 0)->handle;
  const int32_t line = AddLine(0, 0, 2, 0)->handle;
  TEV_NODE* node = drawing_.FindNodeAt(2, 0);
  DragNode(node, 3, 1);
  ASSERT_EQ(NodeOf(line, 1), node);
  ASSERT_EQ(node->x, 3);

  drawing_.UndoList().Undo();
  TEV_NODE* back = NodeOf(wall, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 2);
  EXPECT_EQ(back->y, 0);
  EXPECT_EQ(NodeOf(line, 1), back);
  EXPECT_EQ(back->CountAttached(), 2);
  EXPECT_EQ(drawing_.FindNodeAt(3, 1), nullptr) << "nothing is left at the place it was dragged to";
  EXPECT_TRUE(host_.events.empty()) << "the step regenerates around itself, not the whole drawing";
  EXPECT_EQ(prompts_.Last(), "D.N. edit geri alındı.");

  drawing_.UndoList().Redo();
  EXPECT_EQ(NodeOf(wall, 0)->x, 3);
  EXPECT_EQ(NodeOf(line, 1), NodeOf(wall, 0));
  EXPECT_EQ(prompts_.Last(), "D.N. edit ileri alındı.");
}

TEST_F(NodeEditStepsTest, RedoGivesWhatTheSwitchesOfTheEditLeft) {
  const int32_t wall = AddMember(drawing_, TEV_TYPE_WALL, 2, 0, 6, 0)->handle;
  const int32_t line = AddLine(0, 0, 2, 0)->handle;
  TevSetNodeFollows(Follow::OtherKinds, false);  // lines stay behind
  DragNode(drawing_.FindNodeAt(2, 0), 3, 1);
  EXPECT_EQ(NodeOf(line, 1)->x, 2);
  EXPECT_EQ(NodeOf(wall, 0)->x, 3);

  TevSetNodeFollows(Follow::OtherKinds, true);
  drawing_.UndoList().Undo();
  EXPECT_EQ(NodeOf(line, 1), NodeOf(wall, 0)) << "the line is on the restored node again";
  EXPECT_EQ(NodeOf(wall, 0)->x, 2);

  drawing_.UndoList().Redo();
  EXPECT_EQ(NodeOf(line, 1)->x, 2) << "the line stays, as when the edit was made";
  EXPECT_EQ(NodeOf(wall, 0)->x, 3);
  EXPECT_TRUE(TevNodeFollows(Follow::OtherKinds)) << "the current switch is back";
}

TEST_F(NodeEditStepsTest, AnEndEditExchangesTheEndAndItsValues) {
  TestMember* member = AddMember(drawing_, TEV_TYPE_WALL, 0, 0, 5, 0);
  const int32_t wall = member->handle;
  member->delta = 0.5;
  // The edit: the second end moves from (5, 0) to (7, 1); DELTA and the
  // end's offsets change with it.
  TEV_NODE* oldNode = member->GetNode(1);
  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_END_EDIT);
    edit.Change(*member);
    TEV_NODE* newNode = drawing_.FindOrAddNode(7, 1);
    oldNode->Detach(member);
    member->nodeIds[1] = newNode->number;
    newNode->Attach(member);
    member->delta = 0.2;
    member->SetEndOffset(1, 0.3, 0.4);
    member->UpdateFromNodes();
    edit.Commit();
  }

  drawing_.UndoList().Undo();
  auto* back = static_cast<TestMember*>(Live(wall));
  EXPECT_EQ(back->GetNode(1), oldNode);
  EXPECT_EQ(drawing_.FindNodeAt(7, 1), nullptr) << "the node the edit made goes with it";
  EXPECT_EQ(oldNode->CountAttached(), 1);
  EXPECT_EQ(back->X[1], 5) << "the points follow the nodes";
  EXPECT_EQ(back->delta, 0.5);
  double dx, dy;
  back->GetEndOffset(1, &dx, &dy);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(prompts_.Last(), "Uç edit geri alındı.");

  drawing_.UndoList().Redo();
  back = static_cast<TestMember*>(Live(wall));
  EXPECT_EQ(back->GetNode(1)->x, 7);
  EXPECT_EQ(back->delta, 0.2);
  back->GetEndOffset(1, &dx, &dy);
  EXPECT_EQ(dy, 0.4);
  EXPECT_EQ(back->GetNode(0)->x, 0) << "the other end stays";
  EXPECT_EQ(prompts_.Last(), "Uç edit ileri alındı.");
}

}  // namespace
