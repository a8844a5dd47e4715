// Drawing circles with scripted clicks on the view test's window.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "annotation/circle_draw_mode.h"
#include "annotation/circle_entity.h"
#include "model/drawing.h"
#include "model/undo_list.h"
#include "tests/annotation/curve_mode_test_support.h"

namespace {

// Binds the shared mode helpers to circles, so each test reads as a script of clicks followed by
// checks on the drawing. Scripted positions are rounded to whole pixels, a metre each, so whole
// world coordinates pass through unchanged and the radii can be compared exactly.
class CircleDrawTest : public CurveModeTest {
 protected:
  std::vector<TEV_CIRCLE_ENTITY*> Circles() { return All<TEV_CIRCLE_ENTITY>(); }
  bool Running() { return CurveModeTest::Running<TEV_DRAW_CIRCLE>(); }
  TEV_DRAW_CIRCLE& Start() { return CurveModeTest::Start<TEV_DRAW_CIRCLE>(1005); }
};

TEST_F(CircleDrawTest, TheCentreThenAPointOnTheCircleIsOneUndoStep) {
  TEV_DRAW_CIRCLE& mode = Start();
  EXPECT_EQ(mode.cursorId, 24060);
  EXPECT_EQ(LastPrompt(), "Çemberin merkez noktasını belirleyin.");
  Play(Click(50, 25));
  EXPECT_EQ(LastPrompt(), "Çemberin yarıçapını belirleyin.");
  EXPECT_EQ(NodeCount(), 1) << "the centre's node is made at once";
  // Clearing the canvas here means the inverted lines checked below come from the next move alone.
  canvas_.Clear();
  // 6 across and 8 up from the centre (50, 25) makes the radius exactly 10.
  Play(At("m", 56, 33));
  EXPECT_EQ(mode.PendingCircle()->Radius(), 10);
  EXPECT_FALSE(InvertedLines().empty());

  Play(Click(50, 40));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Circles().size(), 1u);
  TEV_CIRCLE_ENTITY* circle = Circles()[0];
  EXPECT_EQ(circle->Radius(), 15);
  EXPECT_EQ(circle->X[1], 50);
  EXPECT_EQ(circle->Y[1], 40);
  ASSERT_NE(circle->GetNode(0), nullptr);
  ASSERT_NE(circle->GetNode(1), nullptr);
  EXPECT_EQ(circle->GetNode(1)->CountAttached(), 1);
  EXPECT_EQ(Steps(), 1);

  // Undo has to take both nodes along with the circle, or the node count would stay above zero.
  Window().Document().Undo();
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(NodeCount(), 0);
  Window().Document().Redo();
  ASSERT_EQ(Circles().size(), 1u);
  EXPECT_EQ(Circles()[0]->Radius(), 15);
}

TEST_F(CircleDrawTest, AClickOnTheCentreIsRefusedAndCancelLeavesNothing) {
  TEV_DRAW_CIRCLE& mode = Start();
  // The move to (60, 25) comes between the two clicks, so the refused click is a return to the
  // centre after the circle had been stretched.
  Play(Click(50, 25) + At("m", 60, 25) + Click(50, 25));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Circles().empty());
  ASSERT_NE(mode.PendingCircle(), nullptr);
  // These are raw pixels, but world y 25 is also pixel 50 - 25 = 25.
  Play("r 60 25;");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(NodeCount(), 0) << "the centre's node goes with the circle";
  EXPECT_FALSE(drawing_.UndoList().CanUndo());
}

TEST_F(CircleDrawTest, TheToolbarOffersThePrimitiveSettings) {
  TEV_DRAW_CIRCLE& mode = Start();
  ASSERT_EQ(mode.modeButtons.size(), 1u);
  EXPECT_EQ(mode.modeButtons[0].command, 1209);
  EXPECT_EQ(mode.modeButtons[0].image, 209);
}

}  // namespace
