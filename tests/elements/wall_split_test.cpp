#include <gtest/gtest.h>

#include <string>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_on_nodes.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "platform/user_interface.h"
#include "tests/support/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "view/message_box_policy.h"

namespace {

class Dependent : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  Dependent(TevDrawing* drawing, int code) : TEV_ENTITY(drawing, 0) { InitType(code); }
  // Gives no copy, so these children suit tests that do not need one cloned.
  TEV_ENTITY* Clone() const override { return nullptr; }
  // Exposes the interface on which the wall can call the counting override below.
  TevEntityOnNodes* OnNodes() override { return this; }
  void MarkDependentsForErase(TevUserPolicy&) override { ++marked; }
  int marked = 0;
};

class WallSplitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(resources_.loaded); }

  // Lays a wall from x0 to x1 with an offset at its second end. The node there stands at x1 less
  // the offset: for 6 and 0.2 it is at 5.8 while the wall itself reaches 6.
  TEV_WALL_ENTITY* AddWall(double x0, double x1, double endOffset) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, 0);
    wall->SetPointXY(1, x1, 0);
    wall->SetEndOffset(1, endOffset, 0);
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    return wall;
  }

  Dependent* AddChild(TEV_WALL_ENTITY* wall, int code) {
    auto* child = new Dependent(&drawing_, code);
    child->AssignHandle();
    drawing_.AddEntity(child);
    child->AddParent(wall, true);
    return child;
  }

  // Declared first, so it is destroyed after the drawing, the interface and the policy.
  TevTestProgramResources resources_;
  TevDrawing drawing_;
  TevScriptedUserInterface ui_;  // fails the test on a box nobody expected
  TevFixedAnswers policy_;
};

TEST_F(WallSplitTest, SplitAtANodeMakesAPieceThatKeepsTheOldEnd) {
  TEV_WALL_ENTITY* wall = AddWall(0, 6, 0.2);
  TEV_NODE* oldEnd = wall->GetNode(1);
  ASSERT_DOUBLE_EQ(oldEnd->x, 5.8);
  AddChild(wall, TEV_TYPE_DIO);
  TEV_NODE* middle = drawing_.FindOrAddNode(2, 0);
  // Noted before the edit, since the wall pointer is not relied on once the undo has run.
  const int32_t handle = wall->handle;

  TevEditTransaction edit(drawing_);
  auto* piece = static_cast<TEV_WALL_ENTITY*>(edit.SplitAtNode(*wall, *middle, policy_));
  ASSERT_NE(piece, nullptr);
  EXPECT_NE(piece->handle, wall->handle);
  EXPECT_EQ(drawing_.Entities()->tail->item, piece);
  EXPECT_TRUE(piece->children.empty()) << "the openings stay with the wall";
  // The piece runs from the node at 2 to the old end at 6, and the wall keeps 0 to 2.
  EXPECT_EQ(piece->X[0], 2);
  EXPECT_EQ(piece->X[1], 6);
  EXPECT_EQ(piece->nodeIds, (std::vector<int32_t>{middle->number, oldEnd->number}));
  EXPECT_EQ(piece->deltaX[0], 0);
  EXPECT_EQ(piece->deltaX[1], 0.2) << "the piece keeps the old end's offset";
  // The piece already has its outline before the edit is committed.
  EXPECT_EQ(ListCount(piece->outline), 4);
  EXPECT_EQ(wall->X[1], 2);
  EXPECT_EQ(wall->GetNode(1), middle);
  EXPECT_EQ(wall->deltaX[1], 0) << "the wall's split end sits on the node";
  EXPECT_EQ(oldEnd->CountWalls(), 1) << "only the piece is left at the old end";
  // The shortened wall ends at this node and the piece starts from it.
  EXPECT_EQ(middle->CountWalls(), 2);
  // Read while the piece still exists; after the undo its handle must find nothing.
  const int32_t pieceHandle = piece->handle;
  edit.Commit();
  ASSERT_EQ(drawing_.UndoList().Size(), 1) << "the split is one step";

  drawing_.UndoList().Undo();
  wall = static_cast<TEV_WALL_ENTITY*>(drawing_.GetEntityById(handle));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(drawing_.GetEntityById(pieceHandle), nullptr);
  // The node itself was never replaced: the wall is back on the same object, with its 0.2 offset.
  EXPECT_EQ(wall->GetNode(1), oldEnd);
  EXPECT_EQ(wall->deltaX[1], 0.2);
  EXPECT_DOUBLE_EQ(wall->X[1], 6) << "the end is back where it was, offset and all";
}

TEST_F(WallSplitTest, NoSplitAtAnEndOrUnderASlab) {
  TEV_WALL_ENTITY* wall = AddWall(0, 6, 0);
  EXPECT_EQ(wall->SplitAtNode(wall->GetNode(1), policy_), nullptr);
  // 1e-8 from the start counts as the end itself, so there is no split and no sliver of a wall.
  EXPECT_EQ(wall->SplitAtNode(drawing_.FindOrAddNode(1e-8, 0), policy_), nullptr);
  EXPECT_TRUE(policy_.Notices().empty()) << "nothing to tell at an end";
  AddChild(wall, TEV_TYPE_SLAB);
  EXPECT_EQ(wall->SplitAtNode(drawing_.FindOrAddNode(3, 0), policy_), nullptr);
  ASSERT_EQ(policy_.Notices().size(), 1u);
  // A slab on the wall refuses the split at 3, well inside the wall, and this time the policy is
  // given a notice.
  EXPECT_EQ(policy_.Notices()[0].textId, 24520);
  // On the desktop the same refusal is the box it always was.
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(wall->SplitAtNode(drawing_.FindOrAddNode(3, 0), TevMessageBoxes()), nullptr);
  EXPECT_EQ(ui_.Boxes().back().text, "Döşeme bağlı olan obje bölünemedi !");
  EXPECT_EQ(ui_.Boxes().back().style, static_cast<unsigned>(TEV_MB_OK | TEV_MB_ICONINFORMATION));
  EXPECT_EQ(wall->X[1], 6);
  EXPECT_EQ(drawing_.UndoList().Size(), 0);
  // The wall and its slab: the refused splits added no piece.
  EXPECT_EQ(ListCount(drawing_.Entities()), 2);
}

TEST_F(WallSplitTest, ErasingMarksWhatGoesWithTheWall) {
  TEV_WALL_ENTITY* wall = AddWall(0, 6, 0);
  // Dependents go when their parents go, and selection is what marks a parent as going.
  wall->SetStateFlags(TEV_STATE_SELECTED, true);
  Dependent* door = AddChild(wall, TEV_TYPE_DIO);
  Dependent* own = AddChild(wall, TEV_TYPE_INNER_DIMENSION);
  Dependent* shared = AddChild(wall, TEV_TYPE_OUTER_DIMENSION);
  auto* line = new Dependent(&drawing_, TEV_TYPE_LINE);  // another parent, not selected
  line->AssignHandle();
  drawing_.AddEntity(line);
  shared->AddParent(line, false);
  Dependent* slab = AddChild(wall, TEV_TYPE_SLAB);
  // The answer to the question about the slab, queued before the call that asks it.
  ui_.ExpectBox(TEV_IDYES);
  wall->MarkDependentsForErase(TevMessageBoxes());
  EXPECT_TRUE(door->Selected());
  EXPECT_TRUE(own->Selected());
  EXPECT_FALSE(shared->Selected()) << "a parent of it stays";
  EXPECT_TRUE(slab->Selected());
  EXPECT_EQ(slab->marked, 1) << "the slab marks its own dependents";
  EXPECT_EQ(ui_.Boxes().back().text,
            "duvar silindiği takdirde döşeme de silinecektir.\n duvarı silmek istiyor musumuz ?");
  EXPECT_EQ(ui_.Boxes().back().style, static_cast<unsigned>(TEV_MB_YESNO | TEV_MB_ICONQUESTION));

  TEV_WALL_ENTITY* other = AddWall(10, 16, 0);
  other->SetStateFlags(TEV_STATE_SELECTED, true);
  Dependent* keptSlab = AddChild(other, TEV_TYPE_SLAB);
  ui_.ExpectBox(TEV_IDNO);
  other->MarkDependentsForErase(TevMessageBoxes());
  EXPECT_FALSE(keptSlab->Selected());
  // No takes the wall out of the selection too, so the slab never loses the wall it hangs on.
  EXPECT_FALSE(other->Selected()) << "No keeps the wall and its slab";
}

// Without a screen the policy's answer decides, and no box opens (ui_ fails
// the test on one): yes takes the slab along, no and the default keep the
// wall and its slab.
TEST_F(WallSplitTest, TheFixedAnswerDecidesWhetherTheSlabGoesToo) {
  struct Case {
    const char* what;
    TevFixedAnswers::Rule rule;
    bool erased;
  } cases[] = {
      {"always yes", TevFixedAnswers::Rule::kAlwaysYes, true},
      {"always no", TevFixedAnswers::Rule::kAlwaysNo, false},
      {"the default", TevFixedAnswers::Rule::kDefaults, false},
  };
  double x = 0;
  for (const Case& c : cases) {
    TEV_WALL_ENTITY* wall = AddWall(x, x + 6, 0);  // apart, so that none is a duplicate of the last
    x += 10;
    wall->SetStateFlags(TEV_STATE_SELECTED, true);
    Dependent* slab = AddChild(wall, TEV_TYPE_SLAB);
    // A new policy for each case, so exactly one recorded question is expected. It hides the
    // fixture's policy_.
    TevFixedAnswers policy(c.rule);
    wall->MarkDependentsForErase(policy);
    ASSERT_EQ(policy.Questions().size(), 1u) << c.what;
    EXPECT_EQ(policy.Questions()[0].textId, 22220) << c.what;
    EXPECT_EQ(slab->Selected(), c.erased) << c.what;
    // The slab is asked to mark its own dependents only when it goes itself.
    EXPECT_EQ(slab->marked, c.erased ? 1 : 0) << c.what;
    EXPECT_EQ(wall->Selected(), c.erased) << c.what;
  }
  EXPECT_TRUE(ui_.Boxes().empty());
}

}  // namespace
