// Drawing architectural slab edges with scripted clicks.
#include <gtest/gtest.h>

#include <string>

#include "model/node.h"
#include "model/undo_list.h"
#include "tests/elements/slab_edge_mode_fixture.h"

namespace {

TEST_F(SlabEdgeModeTest, ASecondClickOnTheFirstPointIsRefusedAndTheEdgeStaysOpen) {
  TEV_DRAW_SLABEDGE& mode = Start(1108);
  EXPECT_EQ(mode.cursorId, 24040);
  EXPECT_EQ(LastPrompt(), "Döşeme kenarının ilk noktasını belirleyin.");
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Döşeme kenarının ikinci noktasını belirleyin.");
  // This click repeats the first position exactly. The refusal must keep the stored first point,
  // because the click at (30, 10) further down is expected to finish an edge from (10, 10), not to
  // start a new one.
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  ASSERT_TRUE(Running());
  ASSERT_NE(mode.PendingEdge(), nullptr);
  EXPECT_TRUE(OfType(TEV_TYPE_WALL_SLAB_EDGE).empty());

  Play(Click(30, 10));
  std::vector<TEV_ENTITY*> edges = OfType(TEV_TYPE_WALL_SLAB_EDGE);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_TRUE(Runs(*edges[0], 10, 10, 30, 10));
  EXPECT_EQ(edges[0]->GetNode(1)->CountWalls(), 1) << "the edge stands on its nodes";
  EXPECT_FALSE(Running()) << "a single edge ends the mode";
  // The refused click leaves no trace in the undo list: the one step belongs to the finished edge.
  EXPECT_EQ(Steps(), 1);
}

// A wall and an architectural slab edge are there; an edge drawn on the
// same two ends as either, in either direction, is refused without a
// message and stays in the rubber band; one sharing an end only is made.
TEST_F(SlabEdgeModeTest, AnEdgeOverAWallOrAnEdgeIsRefusedSilently) {
  PlaceWall(10, 10, 40, 10);
  PlaceWall(10, 30, 40, 30, TEV_TYPE_WALL_SLAB_EDGE);
  // The accepted case stands last because it adds a slab edge to the drawing that the cases before
  // it do not expect.
  const struct {
    const char* what;
    double x0, y0, x1, y1;
    bool refused;
  } cases[] = {
      {"over the wall", 10, 10, 40, 10, true},
      {"over the wall, drawn backwards", 40, 10, 10, 10, true},
      {"over the edge", 10, 30, 40, 30, true},
      {"over the edge, drawn backwards", 40, 30, 10, 30, true},
      {"from the wall's end elsewhere", 10, 10, 40, 20, false},
  };
  for (const auto& c : cases) {
    // With the undo list emptied per case, the zero expected from Steps() speaks for this case
    // alone.
    Window().Drawing().UndoList().Clear();
    // PlaceWall has already put one slab edge in the drawing, so new edges are counted as a
    // difference: for the last case 2 - 1 = 1.
    size_t before = OfType(TEV_TYPE_WALL_SLAB_EDGE).size();
    TEV_DRAW_SLABEDGE& mode = Start(1108);
    Play(Click(c.x0, c.y0) + Click(c.x1, c.y1));
    size_t made = OfType(TEV_TYPE_WALL_SLAB_EDGE).size() - before;
    if (c.refused) {
      EXPECT_EQ(made, 0u) << c.what;
      EXPECT_EQ(LastPrompt(), "Döşeme kenarının ikinci noktasını belirleyin.") << c.what << ": no message";
      ASSERT_TRUE(Running()) << c.what;
      EXPECT_NE(mode.PendingEdge(), nullptr) << c.what;
      EXPECT_EQ(Steps(), 0) << c.what;
      // A refused edge leaves the mode running, so a right click ends it before the next case
      // calls Start. The accepted edge needs none, since command 1108 stops after one edge.
      Play(At("r", c.x1, c.y1));
    } else {
      EXPECT_EQ(made, 1u) << c.what;
    }
    EXPECT_EQ(OfType(TEV_TYPE_WALL).size(), 1u) << c.what;
  }
}

TEST_F(SlabEdgeModeTest, AnEndSnappedOntoAWallsMiddleSplitsItInOneUndoStep) {
  TEV_WALL_ENTITY* wall = PlaceWall(10, 10, 50, 10);
  // The handle and the far node's number are copied out before the clicks, so the checks after the
  // split and the undo need not go through the old wall pointer.
  int32_t handle = wall->handle;
  int32_t far = wall->nodeIds[1];
  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  Start(1108);
  // The wall runs from (10, 10) to (50, 10), so its middle is (30, 10). The second click at (31,
  // 11) misses it by about 1.4 and must be pulled onto it; the first, at (30, 35), lies clear of
  // the wall.
  Play(Click(30, 35) + Click(31, 11));
  std::vector<TEV_ENTITY*> walls = OfType(TEV_TYPE_WALL);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_TRUE(Runs(*walls[0], 10, 10, 30, 10)) << "the wall ends at the snapped middle";
  EXPECT_TRUE(Runs(*walls[1], 30, 10, 50, 10));
  EXPECT_EQ(walls[1]->nodeIds[1], far);
  std::vector<TEV_ENTITY*> edges = OfType(TEV_TYPE_WALL_SLAB_EDGE);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_TRUE(Runs(*edges[0], 30, 10, 30, 35));
  // CountWalls includes slab edges. Three can meet only at the snapped point, so node 0 of the
  // edge is the one at (30, 10), although that point was clicked second.
  EXPECT_EQ(edges[0]->GetNode(0)->CountWalls(), 3) << "the edge and both pieces meet at the new node";
  EXPECT_EQ(Steps(), 1);

  Window().Document().Undo();
  walls = OfType(TEV_TYPE_WALL);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0]->handle, handle);
  EXPECT_TRUE(Runs(*walls[0], 10, 10, 50, 10));
  EXPECT_TRUE(OfType(TEV_TYPE_WALL_SLAB_EDGE).empty());
  // What remains is the wall's two end nodes; the nodes at (30, 10) and (30, 35) must both leave
  // with the single undo.
  EXPECT_EQ(drawing_.Nodes()->count, 2) << "the split's node went too";
  Window().Document().Redo();
  EXPECT_EQ(OfType(TEV_TYPE_WALL).size(), 2u);
  EXPECT_EQ(OfType(TEV_TYPE_WALL_SLAB_EDGE).size(), 1u);
}

TEST_F(SlabEdgeModeTest, MultiChainsEdgesEndToStartUntilCancelled) {
  TEV_DRAW_SLABEDGE& mode = Start(1109);
  EXPECT_TRUE(mode.Continuous());
  // In continuous mode each click after the first finishes one edge and begins the next at the
  // same point, so four clicks give three edges.
  Play(Click(10, 10) + Click(40, 10) + Click(40, 40) + Click(10, 40));
  std::vector<TEV_ENTITY*> edges = OfType(TEV_TYPE_WALL_SLAB_EDGE);
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_TRUE(Runs(*edges[0], 10, 10, 40, 10));
  EXPECT_TRUE(Runs(*edges[1], 40, 10, 40, 40));
  EXPECT_TRUE(Runs(*edges[2], 40, 40, 10, 40));
  EXPECT_EQ(Steps(), 3) << "an undo step an edge";
  ASSERT_TRUE(Running());
  ASSERT_NE(mode.PendingEdge(), nullptr);
  EXPECT_EQ(mode.PendingEdge()->X[0], 10) << "the next edge starts where the last ended";
  EXPECT_EQ(mode.PendingEdge()->Y[0], 40);

  // A right click cancels the edge still in the rubber band. Four nodes remain, one per corner
  // clicked, and the undo count stays at three.
  Play(At("m", 20, 20) + At("r", 20, 20));
  EXPECT_FALSE(Running());
  EXPECT_EQ(OfType(TEV_TYPE_WALL_SLAB_EDGE).size(), 3u) << "the edges made stay";
  EXPECT_EQ(drawing_.Nodes()->count, 4);
  EXPECT_EQ(Steps(), 3);
}

// Cancelling, by the right button or by the cancel character, after a first
// click in the open or on a wall's middle, where the snap made a node.
TEST_F(SlabEdgeModeTest, CancelAfterTheFirstClickLeavesNoNewNode) {
  const struct {
    const char* what;
    bool snapOnWall;
    const char* cancel;
  } cases[] = {
      {"in the open, right button", false, "r 20 20;"},
      {"in the open, cancel character", false, "c 3;"},
      {"on the wall's middle, right button", true, "r 20 20;"},
  };
  for (const auto& c : cases) {
    drawing_.Clear();
    Window().Drawing().UndoList().Clear();
    PlaceWall(10, 10, 50, 10);
    // The snapper offers a toggle and its state carries over between cases, so it is flipped only
    // when it differs from what the case wants.
    if (c.snapOnWall != Window().Snapper().On(TEV_SNAP_MIDPOINT)) Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
    Start(1109);
    // With the snap on, (31, 11) goes to the wall's middle at (30, 10); (20, 30) is 20 away from
    // the wall and makes a free node. Either way the count becomes the wall's two nodes plus one.
    Play(c.snapOnWall ? Click(31, 11) : Click(20, 30));
    EXPECT_EQ(drawing_.Nodes()->count, 3) << c.what << ": the first click's node";
    Play(At("m", 25, 25) + c.cancel);
    EXPECT_FALSE(Running()) << c.what;
    EXPECT_EQ(drawing_.Nodes()->count, 2) << c.what;
    ASSERT_EQ(OfType(TEV_TYPE_WALL).size(), 1u) << c.what;
    // The wall must be in one piece again after the cancel, including the case where the first
    // click landed on its middle.
    EXPECT_TRUE(Runs(*OfType(TEV_TYPE_WALL)[0], 10, 10, 50, 10)) << c.what;
    EXPECT_TRUE(OfType(TEV_TYPE_WALL_SLAB_EDGE).empty()) << c.what;
    EXPECT_EQ(Steps(), 0) << c.what;
  }
}

TEST_F(SlabEdgeModeTest, TheModeOffersItsButtonsAndPicksTheEdgeByPlanAndKeyword) {
  const struct {
    int command;
    bool formwork;
    int type;
    bool continuous;
  } cases[] = {
      {1108, false, TEV_TYPE_WALL_SLAB_EDGE, false},   {1109, false, TEV_TYPE_WALL_SLAB_EDGE, true},
      {1108, true, TEV_TYPE_BEAM_SLAB_EDGE, false},    {1109, true, TEV_TYPE_BEAM_SLAB_EDGE, true},
      {1267, false, TEV_TYPE_RAFT_EDGE, false},        {1268, true, TEV_TYPE_RAFT_EDGE, true},
  };
  for (const auto& c : cases) {
    // ToggleWorkingMode flips the plan, so it is called only when the current plan is not the one
    // the case needs. Commands 1108 and 1109 take their edge type from the plan, while 1267 and
    // 1268 expect a raft edge.
    if ((drawing_.WorkingMode() == TEV_MODE_FORMWORK) != c.formwork) drawing_.ToggleWorkingMode();
    TEV_DRAW_SLABEDGE& mode = Start(c.command);
    EXPECT_EQ(mode.EdgeType(), c.type) << c.command << " formwork " << c.formwork;
    EXPECT_EQ(mode.Continuous(), c.continuous) << c.command;
    std::vector<int> buttons;
    for (const TevModeButton& b : mode.modeButtons) buttons.push_back(b.command);
    // The buttons and their order are the same for each of the six cases, whichever command
    // started the mode.
    EXPECT_EQ(buttons, (std::vector<int>{1109, 1212, 1052, 1019})) << c.command;
  }
}

}  // namespace
