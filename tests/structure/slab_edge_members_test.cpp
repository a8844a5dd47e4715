// Slab edges of the beam and continuous foundation classes: the slab-edge
// mode in the formwork plan and for rafts, and the rule that keeps an edge
// off its class's members.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/member_factory.h"
#include "model/node.h"
#include "model/unique_entity.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/structure_kinds.h"
#include "tests/elements/slab_edge_mode_fixture.h"
#include "tests/structure/story_fixture.h"

namespace {

// Draws slab edges with played clicks and checks what the drawing then holds: the members made,
// their nodes, the naming counters and the undo steps. The constructor registers the structure
// kinds before a test places or creates a member. Tests of structural edges call Formwork first,
// then Start with a command number, then Play the clicks, while the raft test starts its command
// in the plan the drawing opens in. The duplicate rule is tested without the mode, by handing a
// loose edge to TevFindDrawnDuplicate.
class SlabEdgeMembersTest : public SlabEdgeModeTest {
 protected:
  SlabEdgeMembersTest() { TevRegisterStructureKinds(); }
  void Formwork() {
    // The check keeps a second call harmless: a bare toggle would leave the formwork plan if the
    // drawing were already in it.
    if (drawing_.WorkingMode() != TEV_MODE_FORMWORK) drawing_.ToggleWorkingMode();
  }
};

TEST_F(SlabEdgeMembersTest, AnEndSnappedOntoABeamsMiddleSplitsItAndOneUndoTakesAllBack) {
  Formwork();
  TEV_BEAM_ENTITY* beam = TevPlaceBeam(drawing_, 10, 10, 50, 10);
  // The handle is kept to recognise the beam after the undo, since the pointer may not outlive the
  // split.
  int32_t handle = beam->handle;
  int beamNames = drawing_.NamingCounter(TEV_NAME_BEAM);
  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  Start(1108);
  // The second click misses the middle by one: the beam runs from x 10 to 50, so the midpoint snap
  // pulls (31, 10) to (30, 10).
  Play(Click(30, 35) + Click(31, 10));
  std::vector<TEV_ENTITY*> beams = OfType(TEV_TYPE_BEAM);
  ASSERT_EQ(beams.size(), 2u) << "the beam split at the snapped middle";
  EXPECT_TRUE(Runs(*beams[0], 10, 10, 30, 10));
  EXPECT_TRUE(Runs(*beams[1], 30, 10, 50, 10));
  std::vector<TEV_ENTITY*> edges = OfType(TEV_TYPE_BEAM_SLAB_EDGE);
  ASSERT_EQ(edges.size(), 1u);
  // Clicked downwards from (30, 35), the edge is still expected to run up from (30, 10), so its
  // node 0 is the split point.
  EXPECT_TRUE(Runs(*edges[0], 30, 10, 30, 35));
  EXPECT_EQ(edges[0]->Subtype(), TEV_BEAM_SUBTYPE_BEAM);
  EXPECT_TRUE(edges[0]->entityId.empty()) << "a slab edge has no name";
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_BEAM), beamNames) << "nor takes a beam's";
  // Both beam halves and the edge meet here, so a slab edge counts as a beam at its node.
  EXPECT_EQ(edges[0]->GetNode(0)->CountBeams(), 3);
  EXPECT_EQ(Steps(), 1);

  Window().Document().Undo();
  beams = OfType(TEV_TYPE_BEAM);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0]->handle, handle);
  EXPECT_TRUE(Runs(*beams[0], 10, 10, 50, 10));
  EXPECT_TRUE(OfType(TEV_TYPE_BEAM_SLAB_EDGE).empty());
  Window().Document().Redo();
  EXPECT_EQ(OfType(TEV_TYPE_BEAM).size(), 2u);
  EXPECT_EQ(OfType(TEV_TYPE_BEAM_SLAB_EDGE).size(), 1u);
}

TEST_F(SlabEdgeMembersTest, ARaftEdgeChainsWithTheFoundationsDefaultsAndNoName) {
  int foundationNames = drawing_.NamingCounter(TEV_NAME_FOUNDATION);
  Start(1268);
  // Three clicks give two edges, each click after the first ending one and starting the next; the
  // "r" at the last point adds none.
  Play(Click(10, 10) + Click(40, 10) + Click(40, 40) + At("r", 40, 40));
  std::vector<TEV_ENTITY*> edges = OfType(TEV_TYPE_RAFT_EDGE);
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[0]->GetNode(1), edges[1]->GetNode(0)) << "the second edge starts where the first ended";
  auto* raft = dynamic_cast<TEV_FOUNDATION_ENTITY*>(edges[0]);
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->thickness, 0);
  EXPECT_TRUE(raft->entityId.empty());
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_FOUNDATION), foundationNames);
  // Each edge of a chain is an undo step of its own.
  EXPECT_EQ(Steps(), 2);
}

// A member of each class's main kind and a slab edge of each class lie from
// (0, 0) to (4, 0) at elevation 0; an edge drawn there is refused when one
// of its own kind or of its class's main kind is, in either direction and at
// any elevation, never for another class's members.
TEST_F(SlabEdgeMembersTest, AnEdgeIsADuplicateOfItsOwnKindAndItsClasssMainKind) {
  const struct {
    int edge;
    int existing;
    bool duplicate;
  } cases[] = {
      {TEV_TYPE_WALL_SLAB_EDGE, TEV_TYPE_WALL, true},          {TEV_TYPE_WALL_SLAB_EDGE, TEV_TYPE_WALL_SLAB_EDGE, true},
      {TEV_TYPE_WALL_SLAB_EDGE, TEV_TYPE_BEAM, false},         {TEV_TYPE_BEAM_SLAB_EDGE, TEV_TYPE_BEAM, true},
      {TEV_TYPE_BEAM_SLAB_EDGE, TEV_TYPE_BEAM_SLAB_EDGE, true}, {TEV_TYPE_BEAM_SLAB_EDGE, TEV_TYPE_WALL, false},
      {TEV_TYPE_BEAM_SLAB_EDGE, TEV_TYPE_FOUNDATION, false},   {TEV_TYPE_RAFT_EDGE, TEV_TYPE_FOUNDATION, true},
      {TEV_TYPE_RAFT_EDGE, TEV_TYPE_RAFT_EDGE, true},          {TEV_TYPE_RAFT_EDGE, TEV_TYPE_BEAM_SLAB_EDGE, false},
  };
  for (const auto& c : cases) {
    // Without clearing, a member left by an earlier case could be found instead of this one's.
    drawing_.Clear();
    TEV_ENTITY* existing = TevNewMember(c.existing, &drawing_);
    ASSERT_NE(existing, nullptr) << c.existing;
    existing->SetPointXY(0, 0, 0);
    existing->SetPointXY(1, 4, 0);
    existing->AssignHandle();
    existing->AddToDrawing(&drawing_);
    // The edge is never added to the drawing, so the test owns it and frees it after each case.
    std::unique_ptr<TEV_ENTITY> edge(TevNewMember(c.edge, &drawing_));
    ASSERT_NE(edge, nullptr) << c.edge;
    for (bool reversed : {false, true}) {
      edge->SetPointXY(0, reversed ? 4 : 0, 0);
      edge->SetPointXY(1, reversed ? 0 : 4, 0);
      edge->elevation = 3;
      EXPECT_EQ(TevFindDrawnDuplicate(*edge, drawing_), c.duplicate ? existing : nullptr)
          << c.edge << " over " << c.existing << (reversed ? " reversed" : "");
    }
    // The reversed pass left node 0 at (4, 0), so the edge now runs from (4, 0) to (4, 1) and
    // shares just that end.
    edge->SetPointXY(1, 4, 1);
    EXPECT_EQ(TevFindDrawnDuplicate(*edge, drawing_), nullptr) << c.edge << " sharing one end with " << c.existing;
  }
}

TEST_F(SlabEdgeMembersTest, AStructuralEdgeOverABeamIsRefusedSilently) {
  Formwork();
  TevPlaceBeam(drawing_, 10, 10, 40, 10);
  TEV_DRAW_SLABEDGE& mode = Start(1108);
  Play(Click(40, 10) + Click(10, 10));
  EXPECT_TRUE(OfType(TEV_TYPE_BEAM_SLAB_EDGE).empty());
  EXPECT_EQ(LastPrompt(), "Döşeme kenarının ikinci noktasını belirleyin.");
  EXPECT_TRUE(Running());
  // The refusal drops only the second point: the edge begun at (40, 10) stays pending for another
  // click.
  EXPECT_NE(mode.PendingEdge(), nullptr);
  EXPECT_EQ(Steps(), 0);
}

}  // namespace
