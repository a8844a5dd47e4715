// The editing tools on stairs: a stair moved, turned, copied into another
// story's drawing and erased, each with its edges, which the user never
// picks; each step undone and redone byte for byte; a turned spiral's step
// numbers where a spiral placed turned has them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_transfer.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_placement.h"
#include "tests/stairs_roofs/stair_test_support.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/copy_mode.h"
#include "tools/erase_mode.h"
#include "tools/move_mode.h"
#include "tools/rotate_mode.h"
#include "tools/tool_registration.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// Drives the stair through the move, rotate and erase modes with scripted mouse input on the test
// window, and through the entity transfer without a window, then compares coordinates, node links
// and whole-drawing bytes. The tests place a stair from the global stair settings, keep the bytes
// before the edit, run the tool, and look the stair up again before checking it. A setting has to
// be written before the stair is placed, because placing takes its type and sizes from there.
class StairToolsTest : public ModeTest {
 protected:
  // The settings are program-wide, so a full copy is taken before the body changes them and the
  // destructor writes it back; otherwise a test that sets another stair type would leak it into
  // later tests.
  StairToolsTest() : saved_(TevGS()) {
    TevRegisterTools();
    TevByteView s = TevGS().Stair();
    s.SetInt(TevStairSettings::Type, 1);
    s.SetFlag(TevStairSettings::StoryLanding, false);
    s.SetDouble(TevStairSettings::TypeDimensions, 4);       // width
    s.SetDouble(TevStairSettings::TypeDimensions + 8, 10);  // length
    CTevGraphWindow& w = Ready();
    // Node locking and snapping are set to 0 so that a click counts where it is made; the expected
    // coordinates are worked out from the clicked points.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~StairToolsTest() override { TevGS() = saved_; }

  // The undo list is cleared after the commit, so placing the stair is not a step and a single
  // undo leads back to the placed stair.
  TEV_STAIR_ENTITY* Stair(double x, double y) {
    TevEditTransaction edit(drawing_);
    TEV_STAIR_ENTITY* stair = TevPlaceStair(edit, {{x, y}});
    edit.Commit();
    drawing_.UndoList().Clear();
    return stair;
  }
  void Run(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    ASSERT_NE(mode, nullptr);
    Window().Modes().Start(std::move(mode));
  }
  // Window pixels count down from the top while y in the drawing counts up, hence 50 - y: the
  // drawing point (22, 15) under step "l" becomes "l 22 35;".
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(50 - y)) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Undo gives back the bytes before, redo those after.
  void ExpectUndoAndRedo(const std::string& before, const std::string& after) {
    Window().Document().Undo();
    EXPECT_EQ(TevDrawingBytes(drawing_), before) << "undone";
    Window().Document().Redo();
    EXPECT_EQ(TevDrawingBytes(drawing_), after) << "redone";
  }
  TEV_STAIR_ENTITY* TheStair() {
    for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(drawing_.Entities())) return stair;
    return nullptr;
  }
  // Every edge ends on nodes at its points that hold it, and the stair on
  // nodes at its own.
  void ExpectOnItsNodes(TEV_STAIR_ENTITY& stair) {
    for (int k = 0; k < stair.PointCount(); ++k) {
      // The comparison is exact even after a rotation: node and point must hold the same computed
      // value, not merely close ones.
      TEV_NODE* node = stair.GetNode(k);
      ASSERT_NE(node, nullptr);
      EXPECT_TRUE(node->x == stair.X[k] && node->y == stair.Y[k]) << "point " << k;
    }
    for (TEV_STAIR_EDGE_ENTITY* edge : stair.Edges())
      for (int end = 0; end < 2; ++end) {
        TEV_NODE* node = edge->GetNode(end);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->x == edge->X[end] && node->y == edge->Y[end]);
        EXPECT_TRUE(node->Holds(edge->handle));
      }
  }

  TevGeneralSettings saved_;
};

TEST_F(StairToolsTest, AMovedStairTakesItsEdgesAndStepsAlongAsOneStep) {
  TEV_STAIR_ENTITY* stair = Stair(20, 10);
  // Taken by value, since the move changes the stair this would otherwise refer to.
  GeoSegment2 firstStep = stair->stepLines.at(0);
  std::string before = TevDrawingBytes(drawing_);
  stair->Select();
  Run(TEV_CMD_MOVE);
  // From (22, 15) to (32, 15) is a shift of 10 along x, so the first corner goes from 20 to 30 and
  // y stays.
  Play(At("r", 95, 45) + Click(22, 15) + At("m", 28, 15) + Click(32, 15));
  stair = TheStair();
  ASSERT_NE(stair, nullptr);
  EXPECT_EQ(stair->X[0], 30);
  EXPECT_EQ(stair->Y[0], 10);
  for (TEV_STAIR_EDGE_ENTITY* edge : stair->Edges()) EXPECT_GE(edge->X[0], 30) << "the edges came along";
  ExpectOnItsNodes(*stair);
  EXPECT_EQ(drawing_.FindNodeAt(20, 10), nullptr) << "the nodes left behind are purged";
  EXPECT_DOUBLE_EQ(stair->stepLines.at(0).p1.x, firstStep.p1.x + 10) << "laid out where it stands";
  EXPECT_EQ(drawing_.UndoList().Size() > 0, true);
  // The argument is evaluated before the helper undoes anything, so it holds the bytes of the
  // moved state.
  ExpectUndoAndRedo(before, TevDrawingBytes(drawing_));
}

TEST_F(StairToolsTest, ATurnedStairTurnsItsEdgesAndWalkingLine) {
  TEV_STAIR_ENTITY* stair = Stair(20, 10);
  std::string before = TevDrawingBytes(drawing_);
  stair->Select();
  Run(TEV_CMD_ROTATE);
  // The centre is (20, 10); the direction to (30, 10) is 0 degrees and to (20, 20) is 90, giving a
  // quarter turn. The corner at (24, 10), one width along x, lands on (20, 14).
  Play(At("r", 95, 45) + Click(20, 10) + Click(30, 10) + At("m", 25, 20) + Click(20, 20));
  stair = TheStair();
  ASSERT_NE(stair, nullptr);
  EXPECT_NEAR(stair->X[1], 20, 1e-9) << "a quarter turn about the first corner";
  EXPECT_NEAR(stair->Y[1], 14, 1e-9);
  ExpectOnItsNodes(*stair);
  // Before the turn the line runs at half the width, from (22, 10) to (22, 20); the quarter turn
  // takes these to (20, 12) and (10, 12).
  ASSERT_EQ(stair->walkSegments.size(), 1u);
  EXPECT_NEAR(stair->walkSegments[0].p1.y, 12, 1e-9) << "the walking line runs across x now";
  EXPECT_NEAR(stair->walkSegments[0].p2.x, 10, 1e-9);
  ExpectUndoAndRedo(before, TevDrawingBytes(drawing_));
}

TEST_F(StairToolsTest, ATurnedSpiralNumbersItsStepsAsASpiralStartedAQuarterTurnOn) {
  TevGS().Stair().SetInt(TevStairSettings::Type, 103);
  TEV_STAIR_ENTITY* stair = Stair(20, 10);
  ASSERT_EQ(stair->stairType, TEV_STAIR_SPIRAL);
  stair->Select();
  Run(TEV_CMD_ROTATE);
  Play(At("r", 95, 45) + Click(20, 10) + Click(30, 10) + At("m", 25, 20) + Click(20, 20));
  stair = TheStair();
  ASSERT_NE(stair, nullptr);
  // The settings still say spiral here, so the stair placed in this second drawing is of the same
  // type. Its point is also the centre of the turn above, which leaves the start angle as the only
  // difference to compare.
  TevDrawing fresh;
  TevEditTransaction edit(fresh);
  TevStairPlacement at{{20, 10}};
  at.startAngle = 90;
  TEV_STAIR_ENTITY* started = TevPlaceStair(edit, at);
  edit.Commit();
  ASSERT_NE(started, nullptr);
  ExpectStairNumbersAsFresh(StairNumbersOf(*stair), StairNumbersOf(*started));
}

TEST_F(StairToolsTest, ACopyIntoAnotherStorysDrawingTakesTheEdgesAndNamesTheCopies) {
  TEV_STAIR_ENTITY* stair = Stair(20, 10);
  std::vector<TEV_ENTITY*> taken = TevEntitiesToCopy(drawing_, {stair});
  ASSERT_EQ(taken.size(), 5u) << "the stair and its four edges";
  // A vector of plain pointers does not convert to one of const pointers, so the list is copied.
  std::vector<const TEV_ENTITY*> sources(taken.begin(), taken.end());
  TevDrawing other;
  std::string before = TevDrawingBytes(other);
  TevEditTransaction edit(other);
  // The transfer works through the open transaction, which is what lets one undo below empty the
  // other drawing again.
  TevEntityTransfer(other, {5, 0}, &edit).Run(sources);
  edit.Commit();
  TEV_STAIR_ENTITY* copy = nullptr;
  for (TEV_STAIR_ENTITY* s : TevEntitiesOf<TEV_STAIR_ENTITY>(other.Entities())) copy = s;
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Edges().size(), 4u);
  for (TEV_STAIR_EDGE_ENTITY* edge : copy->Edges()) {
    EXPECT_EQ(edge->drawing, &other);
    EXPECT_EQ(edge->GetChild(0), copy) << "each copied edge names the copied stair";
    // Exactly one child: no link to the source stair may remain beside the one to the copy.
    EXPECT_EQ(edge->children.size(), 1u);
  }
  // The copy's outline and step lines are built anew from its shifted points, so the comparison
  // below tests the layout and not just copied values.
  copy->RebuildOutline();
  copy->Regenerate();
  ASSERT_EQ(copy->stepLines.size(), stair->stepLines.size());
  EXPECT_DOUBLE_EQ(copy->stepLines[3].p2.x, stair->stepLines[3].p2.x + 5);
  std::string after = TevDrawingBytes(other);
  // The fixture's undo helper acts on the window's drawing, so this one's list is used directly.
  other.UndoList().Undo();
  EXPECT_EQ(TevDrawingBytes(other), before);
  other.UndoList().Redo();
  EXPECT_EQ(TevDrawingBytes(other), after);
}

TEST_F(StairToolsTest, AnErasedStairTakesItsEdgesWithItAndUndoBringsThemBack) {
  TEV_STAIR_ENTITY* stair = Stair(20, 10);
  std::string before = TevDrawingBytes(drawing_);
  stair->Select();
  Run(TEV_CMD_ERASE);
  EXPECT_EQ(ListCount(drawing_.Entities()), 0) << "the stair and its edges";
  EXPECT_EQ(ListCount(drawing_.Nodes()), 0);
  std::string after = TevDrawingBytes(drawing_);
  ExpectUndoAndRedo(before, after);
  // The helper above ends with a redo, which leaves the stair erased; one more undo is needed
  // before there is a stair to inspect.
  Window().Document().Undo();
  TEV_STAIR_ENTITY* back = TheStair();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Edges().size(), 4u);
  for (TEV_STAIR_EDGE_ENTITY* edge : back->Edges()) EXPECT_EQ(edge->GetChild(0), back);
}

}  // namespace
