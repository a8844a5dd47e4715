/*
 * Checks that a wall edit can be taken back and repeated from a snapshot of the wall. Each test
 * builds a wall in the fixture's drawing and snapshots it. The second test then changes the wall
 * directly, hands the earlier snapshot to an action and alternates Undo and Redo. The prompt sink
 * collects the messages those calls give.
 */
#include "elements/wall_edit_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prompt_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "platform/program_resources.h"

namespace {

class WallEditActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    // The sink captures this fixture, so TearDown has to put the previous one back before prompts_
    // is destroyed.
    previous_ = TevSetPromptSink([this](const std::string& text) { prompts_.push_back(text); });
  }
  void TearDown() override { TevSetPromptSink(previous_); }

  TevDrawing drawing_;
  std::vector<std::string> prompts_;
  TevPromptSink previous_;
};

TEST_F(WallEditActionTest, SnapshotHoldsTheEditedValues) {
  auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  wall->SetPointXY(0, 1, 0);
  wall->SetPointXY(1, 4, 0);
  wall->SetEndOffset(0, 0.5, 0);
  wall->AssignHandle();
  wall->AddToDrawing(&drawing_);
  wall->hatchPattern = 25005;
  wall->SetOptionFlags(TEV_OPT_PLASTER, false);
  TevWallSnapshot s = TevMakeWallSnapshot(*wall);
  EXPECT_EQ(s.handle, wall->handle);
  // The snapshot takes the node's place, not the wall end's: the end at x = 1 with an offset of
  // 0.5 has its node at 0.5.
  EXPECT_EQ(s.node0.x, 0.5);
  EXPECT_EQ(s.node1.x, 4);
  EXPECT_EQ(s.thickness, wall->thickness);
  EXPECT_EQ(s.hatchPattern, 25005);
  EXPECT_EQ(s.plaster, 0);
  EXPECT_EQ(s.reversed, 0);
}

TEST_F(WallEditActionTest, UndoAndRedoExchangeValuesAndNodePositions) {
  auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  wall->SetPointXY(0, 0, 0);
  wall->SetPointXY(1, 4, 0);
  wall->AssignHandle();
  wall->AddToDrawing(&drawing_);
  // Kept by pointer because the reversal below swaps which node is number 0.
  TEV_NODE* a = wall->GetNode(0);
  TEV_NODE* b = wall->GetNode(1);
  a->firstDefining = 99;
  TevWallSnapshot before = TevMakeWallSnapshot(*wall);

  // The edit: thicker, another colour, no plaster, and the start moved past
  // the end, which reverses the wall.
  wall->thickness = 0.4;
  wall->color = 3;
  wall->height = 3.5;
  wall->SetOptionFlags(TEV_OPT_PLASTER, false);
  a->SetPosition(6, 0);
  wall->UpdateFromNodes();
  ASSERT_EQ(wall->GetNode(0), b);
  before.reversed = 1;
  // The action is given only the earlier values, so the 6, 0.4 and 3 that Redo brings back must be
  // read from the drawing before Undo overwrites them.
  TEV_WALL_EDIT_ACTION action(&drawing_, before);

  action.Undo();
  EXPECT_EQ(a->x, 0);
  EXPECT_EQ(b->x, 4);
  EXPECT_EQ(a->firstDefining, 0) << "restored nodes lose their defining entities";
  EXPECT_EQ(wall->GetNode(0), a) << "the wall runs as before the edit";
  EXPECT_EQ(wall->thickness, 0.2);
  EXPECT_EQ(wall->height, 2.3);
  EXPECT_EQ(wall->color, 500);
  EXPECT_TRUE(wall->optionFlags & TEV_OPT_PLASTER);
  EXPECT_EQ(prompts_.back(), "Duvar parametre edit geri alındı.");

  action.Redo();
  EXPECT_EQ(a->x, 6);
  EXPECT_EQ(b->x, 4);
  EXPECT_EQ(wall->GetNode(0), b);
  EXPECT_EQ(wall->thickness, 0.4);
  EXPECT_EQ(wall->color, 3);
  EXPECT_FALSE(wall->optionFlags & TEV_OPT_PLASTER);
  EXPECT_EQ(prompts_.back(), "Duvar parametre edit ileri alındı.");

  action.Undo();
  EXPECT_EQ(a->x, 0) << "one action serves any number of alternations";
  EXPECT_EQ(wall->thickness, 0.2);
}

}  // namespace
