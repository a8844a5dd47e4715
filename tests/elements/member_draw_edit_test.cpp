// The open edit of a member-drawing mode: the split of the members its
// snaps recorded, settling into one undo step, and dropping it all.
#include <gtest/gtest.h>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "tests/elements/slab_edge_mode_fixture.h"
#include "tests/view/mode_test_support.h"
#include "view/member_draw_edit.h"

namespace {

// Each test opens a TevMemberDrawEdit on mode_, and the snaps reach it through that mode:
// SnapMiddle records wall and node there, and SplitSnapped works from the record.
class MemberDrawEditTest : public ModeTest {
 protected:
  MemberDrawEditTest() : mode_(&Ready()) { TevRegisterWallEntity(); }

  TEV_WALL_ENTITY* PlaceWall(double y) { return TevPlaceTestWall(drawing_, 10, y, 50, y); }
  // The node a midpoint snap makes on the wall, recorded as the snap does.
  TEV_NODE* SnapMiddle(TEV_WALL_ENTITY& wall) {
    // Takes Y[0] for the node, so it suits the level walls PlaceWall makes. A wall from x 10 to 50
    // gets its node at x 30.
    TEV_NODE* node = drawing_.FindOrAddNode((wall.X[0] + wall.X[1]) / 2, wall.Y[0]);
    mode_.RememberSnapNode(&wall, node);
    return node;
  }
  // Dereferences the first wall without a check, so a wall must already be in the drawing.
  TEV_WALL_ENTITY* FirstWall() { return *TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()).begin(); }
  std::vector<double> WallEnds() {
    std::vector<double> ends;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()))
      ends.insert(ends.end(), {w->X[0], w->Y[0], w->X[1], w->Y[1]});
    return ends;
  }

  TwoPointMode mode_;
};

// Three walls snapped at their middles: the filter leaves out the second,
// and the third left the drawing before the split.
TEST_F(MemberDrawEditTest, SplitsWhatTheFilterTakesAndIsStillInTheDrawing) {
  TEV_WALL_ENTITY* taken = PlaceWall(10);
  TEV_WALL_ENTITY* leftOut = PlaceWall(20);
  TEV_WALL_ENTITY* gone = PlaceWall(30);
  TevMemberDrawEdit edit(mode_);
  edit.Open();
  SnapMiddle(*taken);
  SnapMiddle(*leftOut);
  SnapMiddle(*gone);
  edit.Edit().Erase(*gone);
  int32_t leftOutHandle = leftOut->handle;
  edit.SplitSnapped([leftOutHandle](const TEV_ENTITY& e) { return e.handle != leftOutHandle; });
  // The taken wall keeps its place in the walk as the half from 10 to 30, and its other half from
  // 30 to 50 comes last. The wall at y 20 stays whole and the erased one at y 30 adds nothing.
  EXPECT_EQ(WallEnds(), (std::vector<double>{10, 10, 30, 10, 10, 20, 50, 20, 30, 10, 50, 10}));
  EXPECT_TRUE(mode_.snapSplitEntities.empty());
  EXPECT_TRUE(mode_.snapSplitNodes.empty());
}

TEST_F(MemberDrawEditTest, SettlingMakesTheSplitAndTheNewMemberOneUndoStep) {
  PlaceWall(10);
  std::vector<double> before = WallEnds();
  TevMemberDrawEdit edit(mode_);
  edit.Open();
  TEV_NODE* middle = SnapMiddle(*FirstWall());
  edit.SplitSnapped();
  auto* added = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  added->AssignHandle();
  added->SetPointXY(0, 30, 10);
  added->SetPointXY(1, 30, 40);
  // Starts at the node of the split, so the new wall joins both halves there. Three walls of four
  // coordinates make the 12 values checked below.
  added->nodeIds = {middle->number, drawing_.FindOrAddNode(30, 40)->number};
  edit.Edit().Add(added);
  GeoBox touched = edit.Settle();
  EXPECT_LE(touched.x1, touched.x2);
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(edit.Edit().Open()) << "the next edit is open at once";
  EXPECT_EQ(WallEnds().size(), 12u);

  Window().Document().Undo();
  EXPECT_EQ(WallEnds(), before);
  // The two ends of the first wall remain; the nodes at (30, 10) and (30, 40) go with the step.
  EXPECT_EQ(drawing_.Nodes()->count, 2);
  Window().Document().Redo();
  EXPECT_EQ(WallEnds().size(), 12u);
}

TEST_F(MemberDrawEditTest, DroppingPutsBackTheSplitAndTheNodesAndRecordsNothing) {
  PlaceWall(10);
  std::vector<double> before = WallEnds();
  TevMemberDrawEdit edit(mode_);
  edit.Open();
  SnapMiddle(*FirstWall());
  edit.SplitSnapped();
  drawing_.FindOrAddNode(30, 40);
  ASSERT_EQ(WallEnds().size(), 8u);
  // This snap lands on the half from 10 to 30 and is never split, so Drop has a recorded snap left
  // to forget.
  SnapMiddle(*FirstWall());
  edit.Drop();
  EXPECT_EQ(WallEnds(), before);
  EXPECT_EQ(drawing_.Nodes()->count, 2);
  EXPECT_TRUE(mode_.snapSplitEntities.empty()) << "a snap of the dropped edit is forgotten";
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(edit.Edit().Open());
}

}  // namespace
