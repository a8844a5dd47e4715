// Cloning with scripted clicks on the view test's window (a metre a pixel,
// the origin at the lower-left corner, pixel y = 50 - world y).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "annotation/line_entity.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/cloning_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

using Segment = std::tuple<double, double, double, double>;

// Drives the cloning command through scripted mouse steps and checks the resulting plan, prompts,
// recorded steps and serialized bytes. A test selects entities first, then starts the mode; a
// right click confirms the selection, and each base click followed by a target click places one
// set of copies. The mode then asks for a base again, until a right click ends it. Script text
// comes from the helpers in world coordinates, and results are read back from the shared drawing,
// either as a set of segments or as bytes that show whether undo and redo restore it exactly.
class CloningModeTest : public ModeTest {
 protected:
  // Node lock and snap are switched off so that clicks land exactly on the scripted points; the
  // tests compare coordinates with plain equality.
  CloningModeTest() {
    TevRegisterLineEntity();
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterCloningMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~CloningModeTest() override { TevUnregisterModeClass("TEV_CLONING_MODE"); }

  // The window's mode manager takes ownership, so the returned reference is good only while the
  // mode is alive.
  TEV_CLONING_MODE& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_CLONE, Window());
    auto* clone = dynamic_cast<TEV_CLONING_MODE*>(mode.get());
    EXPECT_NE(clone, nullptr);
    Window().Modes().Start(std::move(mode));
    return *clone;
  }
  bool Running() { return dynamic_cast<TEV_CLONING_MODE*>(Window().Modes().Main()) != nullptr; }
  // Takes world coordinates and flips y into pixels: At("m", 10, 35) gives "m 10 15;".
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // A base click, a move on the way and the target click.
  static std::string Place(GeoPoint2 base, GeoPoint2 target) {
    return Click(base.x, base.y) + At("m", (base.x + target.x) / 2, (base.y + target.y) / 2) +
           Click(target.x, target.y);
  }
  // The lines and walls by their points.
  std::set<Segment> Plan() {
    // A set hides exact duplicates and leaves out columns, so tests that must rule out an extra
    // copy compare the drawing's bytes too.
    std::set<Segment> plan;
    for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(drawing_.Entities()))
      plan.insert({line->X[0], line->Y[0], line->X[1], line->Y[1]});
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()))
      plan.insert({wall->X[0], wall->Y[0], wall->X[1], wall->Y[1]});
    return plan;
  }
  TEV_WALL_ENTITY* WallAt(double x0, double y0, double x1, double y1) {
    for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities()))
      if (wall->X[0] == x0 && wall->Y[0] == y0 && wall->X[1] == x1 && wall->Y[1] == y1) return wall;
    return nullptr;
  }
};

// A line and a wall cloned three times, each time by the first base point
// given: the second placement starts anywhere. The wall's third copy ends
// on a standing wall's node and is joined to it. Each placement is one
// step; undo and redo replay them to the same bytes.
TEST_F(CloningModeTest, ClonesArePlacedClickByClickEachOneStepThatUndoAndRedoReplay) {
  AddLine(10, 10, 20, 10)->Select();
  TevPlaceWall(drawing_, 10, 20, 20, 20)->Select();
  TEV_WALL_ENTITY* standing = TevPlaceWall(drawing_, 70, 20, 70, 40);
  TevRegenerateStory(drawing_);
  // bytes[i] holds the drawing after i placements, with bytes[0] the state before any.
  std::vector<std::string> bytes = {TevDrawingBytes(drawing_)};

  Start();
  EXPECT_EQ(LastPrompt(), "Kopyalanacak objeleri seçin.");
  Play(At("r", 95, 45));
  EXPECT_TRUE(Running());
  EXPECT_EQ(LastPrompt(), "Baz noktayı verin.");
  // Offsets are measured from the first base (10, 10). The second placement goes from (50, 40) to
  // (10, 35), yet its copies shift by (10 - 10, 35 - 10) = (0, 25), not by (-40, -5).
  const struct {
    GeoPoint2 base, target;
    double dx, dy;  // where the copies land from the selection
  } placements[] = {{{10, 10}, {30, 10}, 20, 0}, {{50, 40}, {10, 35}, 0, 25}, {{80, 5}, {60, 10}, 50, 0}};
  std::set<Segment> plan = Plan();
  for (const auto& p : placements) {
    Play(Click(p.base.x, p.base.y));
    EXPECT_EQ(LastPrompt(), "Objelerin taşınacağı noktayı verin.");
    // The extra move stops short of nothing final: the copies must follow the click, not the
    // earlier cursor position.
    Play(At("m", p.target.x + 3, p.target.y + 2) + Click(p.target.x, p.target.y));
    EXPECT_TRUE(Running()) << "the mode waits for the next placement";
    EXPECT_EQ(LastPrompt(), "Baz noktayı verin.");
    plan.insert({10 + p.dx, 10 + p.dy, 20 + p.dx, 10 + p.dy});
    plan.insert({10 + p.dx, 20 + p.dy, 20 + p.dx, 20 + p.dy});
    EXPECT_EQ(Plan(), plan);
    bytes.push_back(TevDrawingBytes(drawing_));
    EXPECT_EQ(Steps(), static_cast<int>(bytes.size()) - 1) << "one step per placement";
  }
  // The third copy of the wall is shifted by 50, from 10-20 to 60-70 at y 20, so its end meets the
  // standing wall's start.
  TEV_WALL_ENTITY* joined = WallAt(60, 20, 70, 20);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->GetNode(1), standing->GetNode(0)) << "the copy stands on the node of what stood there";
  // Outlines are taken before a full regeneration; equality shows that the placement itself
  // already left the joint complete.
  auto outlines = TevOutlines(drawing_);
  TevRegenerateStory(drawing_);
  EXPECT_EQ(outlines, TevOutlines(drawing_)) << "joined as a regeneration joins them";

  Play(At("r", 95, 45));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 3) << "the right click records nothing";
  // Three steps are undone newest first, so the first undo must give bytes[2] and the last
  // bytes[0].
  for (int i = 2; i >= 0; --i) {
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), "Klonlama geri alındı");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == bytes[i]) << "undo " << 3 - i;
  }
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Klonlama ileri alındı");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == bytes[1]);
}

// A wall and a column landing on themselves are duplicates: none is made.
TEST_F(CloningModeTest, APlacementOnTheSelectionItselfMakesNoCopyOfTheKindsThatRefuseDuplicates) {
  TevPlaceColumn(drawing_, 10, 10)->Select();
  TevPlaceWall(drawing_, 10, 20, 20, 20)->Select();
  TevRegenerateStory(drawing_);
  const std::set<Segment> plan = Plan();
  const std::string before = TevDrawingBytes(drawing_);
  Start();
  // Base and target coincide, giving a zero offset.
  Play(At("r", 95, 45) + Place({10, 10}, {10, 10}));
  EXPECT_TRUE(Running());
  EXPECT_EQ(Plan(), plan);
  // The column is not part of Plan(), so only this comparison shows that it was not doubled.
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  EXPECT_EQ(Steps(), 1) << "still a placement to undo";
  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Klonlama geri alındı");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
}

// Both cancelling inputs are tried after the base click and a move, when the copies are still
// unplaced.
TEST_F(CloningModeTest, ARightClickDuringTheDragPlacesNothingAndEndsTheMode) {
  AddLine(10, 10, 20, 10)->Select();
  const std::string before = TevDrawingBytes(drawing_);
  for (const char* cancel : {"r 60 10;", "c 3;"}) {
    SCOPED_TRACE(cancel);
    Start();
    Play(At("r", 95, 45) + Click(10, 10) + At("m", 30, 30) + cancel);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    // With nothing selected, the next round would end at its first right click and pass without
    // reaching the drag.
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) e->Select();  // for the next round
  }
}

// The line is deliberately left unselected, so the confirming right click finds nothing to clone.
TEST_F(CloningModeTest, AnEmptySelectionEndsTheMode) {
  AddLine(10, 10, 20, 10);
  Start();
  Play(At("r", 95, 45));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 0);
}

}  // namespace

