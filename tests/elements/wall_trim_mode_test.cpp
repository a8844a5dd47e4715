// Joining two walls at their axes' meeting point with scripted clicks on
// the view test's window (a metre a pixel, pixel y = 50 - world y).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/dxf_document.h"
#include "elements/wall_entity.h"
#include "elements/wall_trim_mode.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "tests/elements/wall_mode_fixture.h"
#include "view/mode_factory.h"

namespace {

// A slab stand-in hanging on a wall, which the wall's split refuses.
class SlabOnWall final : public TEV_ENTITY {
 public:
  explicit SlabOnWall(TevDrawing* owner) : TEV_ENTITY(owner, 0) { InitType(TEV_TYPE_SLAB); }
  TEV_ENTITY* Clone() const override {
    auto* copy = new SlabOnWall(drawing);
    CopyCommonTo(copy);
    return copy;
  }
};

// Runs the trim command with clicks on the story window. The window's questions and notices go to
// a fixed policy, so a refused split can be read from policy_.
class WallTrimTest : public StoryWallModeTest {
 protected:
  // The mode class has to be registered before a command can create it; the destructor takes it
  // out again by name.
  WallTrimTest() {
    TevRegisterWallTrimMode();
    Window().SetUserPolicy(policy_);
  }
  ~WallTrimTest() override {
    TevUnregisterModeClass("TEV_WALL_TRIM_MODE");
  }

  // Walls in the order of the drawing's list, so index 0 is the first wall added.
  std::vector<TEV_WALL_ENTITY*> Walls() {
    std::vector<TEV_WALL_ENTITY*> walls;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(Window().Drawing().Entities())) walls.push_back(w);
    return walls;
  }
  // Starts the mode and picks the two walls at the points.
  void Trim(const GeoPoint2& first, const GeoPoint2& second) {
    // Created through the command number, which also checks that the command leads to this mode.
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1214, Window());
    ASSERT_NE(dynamic_cast<TEV_WALL_TRIM_MODE*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
    EXPECT_EQ(LastPrompt(), "İlk duvarı seçin.");
    Play(Click(first.x, first.y));
    EXPECT_EQ(LastPrompt(), "İkinci duvarı seçin.");
    Play(Click(second.x, second.y));
  }
  // False as well when the window has no main mode, since the cast of a null pointer is null.
  bool Running() { return dynamic_cast<TEV_WALL_TRIM_MODE*>(Window().Modes().Main()) != nullptr; }
  // Counts 0 where no node stands, so a missing node fails the comparison and not the test
  // program.
  int WallsAt(double x, double y) {
    TEV_NODE* node = Window().Drawing().FindNodeAt(x, y);
    return node ? node->CountWalls() : 0;
  }

  TevFixedAnswers policy_;
};

TEST_F(WallTrimTest, AnOpenLIsExtendedAtBothEndsAndOneUndoRestoresBoth) {
  TEV_WALL_ENTITY* a = AddWall(10, 10, 20, 10);
  TEV_WALL_ENTITY* b = AddWall(30, 20, 30, 40);
  // Set after the wall has its nodes, so the node stays at 20 and the update moves the wall's end
  // to 20.5.
  a->SetEndOffset(1, 0.5, 0);
  a->UpdateFromNodes();
  const int32_t ha = a->handle, hb = b->handle;
  // Counted after the walls are set up, so the difference below belongs to the trim.
  const int steps = Steps();
  // The axes y = 10 and x = 30 meet at (30, 10), beyond both walls: the first grows from 20.5 to
  // 30 and the second goes down from 20 to 10.
  Trim({15, 10}, {30, 30});
  // Looked up by handle again, as the edit may have put other objects in their place.
  a = Find(ha), b = Find(hb);
  EXPECT_DOUBLE_EQ(a->X[1], 30);
  EXPECT_DOUBLE_EQ(a->deltaX[1], 0) << "the extended end sits on the node";
  EXPECT_DOUBLE_EQ(b->Y[0], 10);
  EXPECT_EQ(a->nodeIds[1], b->nodeIds[0]);
  EXPECT_EQ(WallsAt(30, 10), 2);
  EXPECT_EQ(Walls().size(), 2u);
  // Two walls changed, yet one step is added, so a single undo gives both back.
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(a->Selected());

  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Duvar uzat / böl geri alındı.");
  a = Find(ha), b = Find(hb);
  EXPECT_DOUBLE_EQ(a->X[1], 20.5);
  EXPECT_DOUBLE_EQ(a->deltaX[1], 0.5);
  EXPECT_DOUBLE_EQ(b->Y[0], 20);
  EXPECT_EQ(Window().Drawing().FindNodeAt(30, 10), nullptr);
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Duvar uzat / böl ileri alındı.");
  EXPECT_DOUBLE_EQ(Find(ha)->X[1], 30);
  EXPECT_DOUBLE_EQ(Find(hb)->Y[0], 10);
}

TEST_F(WallTrimTest, ATStemIsExtendedAndTheThroughWallSplit) {
  TEV_WALL_ENTITY* through = AddWall(10, 30, 50, 30);
  TEV_WALL_ENTITY* stem = AddWall(30, 10, 30, 20);
  const int32_t hs = stem->handle;
  // The meeting point (30, 30) lies inside the through wall, which becomes 10 to 30 and 30 to 50,
  // and beyond the stem, whose end at 20 moves up to it.
  Trim({30, 15}, {20, 30});
  EXPECT_EQ(Walls().size(), 3u);
  EXPECT_DOUBLE_EQ(Find(hs)->Y[1], 30);
  EXPECT_DOUBLE_EQ(Find(hs)->Y[0], 10) << "the nearer end moved";
  // The two halves and the stem.
  EXPECT_EQ(WallsAt(30, 30), 3);
  (void)through;
}

TEST_F(WallTrimTest, CrossingWallsBecomeFourMeetingAtOneNewNode) {
  AddWall(10, 20, 50, 20);
  AddWall(30, 5, 30, 45);
  // Both walls contain the meeting point (30, 20), so each is split and none is extended.
  Trim({15, 20}, {30, 40});
  EXPECT_EQ(Walls().size(), 4u);
  EXPECT_EQ(WallsAt(30, 20), 4);
  Window().Document().Undo();
  EXPECT_EQ(Walls().size(), 2u);
  EXPECT_EQ(Window().Drawing().FindNodeAt(30, 20), nullptr) << "the crossing's node went with the undo";
}

TEST_F(WallTrimTest, WallsSharingAnEndTheSameWallTwiceAndParallelWallsAreRefused) {
  AddWall(10, 10, 20, 10);
  AddWall(20, 10, 20, 30);
  AddWall(10, 40, 40, 40);
  AddWall(10, 45, 40, 45);
  // The first pair already meets at (20, 10), the second clicks one wall at two places, and the
  // third, at y = 40 and 45, has no meeting point.
  const struct {
    const char* what;
    GeoPoint2 first, second;
  } cases[] = {{"sharing an end", {15, 10}, {20, 25}},
               {"the same wall", {15, 10}, {17, 10}},
               {"parallel", {25, 40}, {25, 45}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int steps = Steps();
    Trim(c.first, c.second);
    EXPECT_EQ(LastPrompt(), "Hatalı duvarlar !");
    // A refusal rejects the second pick and leaves the mode running, with no undo step added.
    EXPECT_TRUE(Running()) << "the mode waits for another second wall";
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Walls().size(), 4u);
    // Ends the mode, so the next case can start a new one.
    Play("r 50 49;");
    EXPECT_FALSE(Running());
  }
  EXPECT_DOUBLE_EQ(Walls()[0]->X[1], 20);
  EXPECT_DOUBLE_EQ(Walls()[2]->X[1], 40);
}

TEST_F(WallTrimTest, AWallUnderASlabStaysWholeWhileTheOtherIsExtended) {
  TEV_WALL_ENTITY* through = AddWall(10, 30, 50, 30);
  auto* slab = new SlabOnWall(&Window().Drawing());
  slab->AssignHandle();
  Window().Drawing().AddEntity(slab);
  // The slab hangs on the through wall, and that makes its split at (30, 30) refused.
  slab->AddParent(through, true);
  TEV_WALL_ENTITY* stem = AddWall(30, 10, 30, 20);
  const int32_t hs = stem->handle, ht = through->handle;
  const int steps = Steps();
  Trim({30, 15}, {20, 30});
  // The refusal is one notice and does not stop the command: the stem still reaches 30, while the
  // through wall keeps its end at 50.
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_EQ(policy_.Notices()[0].textId, 24520);
  EXPECT_EQ(Walls().size(), 2u);
  EXPECT_DOUBLE_EQ(Find(ht)->X[1], 50);
  EXPECT_DOUBLE_EQ(Find(hs)->Y[1], 30);
  // The extension alone still makes a step, and undoing it takes the stem back to 20.
  EXPECT_EQ(Steps(), steps + 1);
  Window().Document().Undo();
  EXPECT_DOUBLE_EQ(Find(hs)->Y[1], 20);
  EXPECT_DOUBLE_EQ(Find(ht)->X[1], 50);
  EXPECT_EQ(Walls().size(), 2u);
}

TEST_F(WallTrimTest, ShareEndPointComparesEveryEndWithinTheTolerance) {
  TEV_WALL_ENTITY* a = AddWall(10, 10, 20, 10);
  // Starts 5e-8 from the first wall's end at (20, 10), which still counts as a shared end.
  TEV_WALL_ENTITY* b = AddWall(20 + 5e-8, 10, 20, 30);
  TEV_WALL_ENTITY* c = AddWall(20 + 1e-5, 40, 30, 40);
  EXPECT_TRUE(TEV_WALL_TRIM_MODE::ShareEndPoint(*a, *b));
  // A wall shares its ends with itself, so this test covers the same wall picked twice.
  EXPECT_TRUE(TEV_WALL_TRIM_MODE::ShareEndPoint(*a, *a));
  EXPECT_FALSE(TEV_WALL_TRIM_MODE::ShareEndPoint(*a, *c));
}

}  // namespace
