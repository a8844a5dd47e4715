// The drawing's own state in an edit step (the contour and the axis border
// margins, with the border they give) and entities carried back and forth
// by a move and a rotation: the undo and the redo put back each side and
// show the step's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_on_nodes.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"

namespace {

// These tests drive a drawing through edit steps and check what the undo and redo bring back. Each
// edit opens a transaction, announces what it will touch, changes it and commits; the tests then
// step the drawing's undo list back and forth and compare geometry and the last prompt shown. One
// test leaves its transaction uncommitted, so that closing the scope must put the state back.
class DrawingStateStepsTest : public ::testing::Test {
 protected:
  // The expected prompts are program texts, so the resources load first; a failed load is fatal
  // here and gtest then skips the test body.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    drawing_.SetHost(&host_);
  }
  TevUndoList& list() { return drawing_.UndoList(); }
  // The line of the handle as the drawing holds it now.
  TEV_ENTITY* Line() { return drawing_.GetEntityById(handle_); }

  // Declared before the drawing, so it is destroyed after the drawing that was given its address.
  RecordingHost host_;
  TevDrawing drawing_;
  PromptRecorder prompts_;
  // The tests look the line up by handle after each step instead of keeping a pointer, because
  // undo and redo may put a copy in its place.
  int32_t handle_ = 0;
};

TEST_F(DrawingStateStepsTest, ContourAndBorderMarginsComeBackWithTheirBorder) {
  const GeoPoint2* border = drawing_.BorderPoints();
  EXPECT_EQ(border[0].x, -4);
  EXPECT_EQ(border[0].y, 20);
  EXPECT_EQ(border[2].x, 26);
  EXPECT_EQ(border[2].y, -4);

  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_CONTOUR);
    edit.ChangeDrawingState();
    drawing_.Contour() = {{0, 0}, {10, 0}, {10, 5}};
    // Assigning the contour does not move the border; it has to be recomputed before the commit
    // for the step to hold the new one.
    drawing_.UpdateBorderRectangle();
    GeoBox touched = edit.Commit();
    EXPECT_EQ(touched.x1, -4) << "the window repaints the border as it was and as it is";
    EXPECT_EQ(touched.x2, 26);
  }
  list().Undo();
  EXPECT_EQ(drawing_.Contour().size(), 4u);
  EXPECT_EQ(drawing_.BorderPoints()[2].x, 26) << "the border follows the contour";
  EXPECT_EQ(prompts_.Last(), "Kontur tanımlama geri alındı.");
  list().Redo();
  EXPECT_EQ(drawing_.Contour().size(), 3u);
  // The new contour reaches x = 10 and the right margin is 4, so the border ends at 14; the first
  // contour reached 22, which gave 26.
  EXPECT_EQ(drawing_.BorderPoints()[2].x, 14);
  EXPECT_EQ(prompts_.Last(), "Kontur tanımlama ileri alındı.");

  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_AXIS_BORDER);
    edit.ChangeDrawingState();
    drawing_.BorderMargins().left = 1;
    drawing_.UpdateBorderRectangle();
    edit.Commit();
  }
  list().Undo();
  EXPECT_EQ(drawing_.BorderPoints()[0].x, -4);
  EXPECT_EQ(drawing_.BorderMargins().left, 4);
  EXPECT_EQ(prompts_.Last(), "Aks sınırı tanımlama geri alındı.");
  list().Redo();
  EXPECT_EQ(drawing_.BorderPoints()[0].x, -1);
  EXPECT_EQ(prompts_.Last(), "Aks sınırı tanımlama ileri alındı.");
  // The host has recorded since the setup, so this covers both commits and every undo and redo
  // above.
  EXPECT_TRUE(host_.events.empty()) << "no regeneration of the whole drawing";
}

TEST_F(DrawingStateStepsTest, AStateChangeLeftUncommittedIsPutBack) {
  const TevDrawingState before = drawing_.State();
  {
    TevEditTransaction edit(drawing_);
    edit.ChangeDrawingState();
    drawing_.Contour().clear();  // the border stays as it was
    drawing_.BorderMargins().top = 0;
  }
  EXPECT_EQ(drawing_.Contour().size(), before.contour.size());
  EXPECT_EQ(drawing_.BorderMargins().top, 4);
  EXPECT_EQ(drawing_.BorderPoints()[0].y, before.border[0].y);
  EXPECT_EQ(list().Size(), 0);
}

TEST_F(DrawingStateStepsTest, AMoveAndARotationCarryTheEntitiesBackAndForth) {
  handle_ = TevAddLineEntity(drawing_, {0, 0}, {2, 0})->handle;
  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_MOVE);
    // Announced before the move, so that the step keeps the line's old position.
    edit.Change(*Line());
    Line()->Move(1, 1);
    Line()->OnNodes()->ReattachNodes();
    edit.Commit();
  }
  list().Undo();
  EXPECT_EQ(Line()->X[0], 0);
  EXPECT_EQ(Line()->GetNode(0), drawing_.FindNodeAt(0, 0)) << "tied to the nodes where it now lies";
  EXPECT_EQ(prompts_.Last(), "Taşıma geri alındı.");
  GeoBox touched = list().Redo();
  EXPECT_EQ(Line()->X[1], 3);
  EXPECT_EQ(prompts_.Last(), "Taşıma ileri alındı.");
  EXPECT_EQ(touched.x1, 0) << "where the line was and where it is now: the window repaints both";
  EXPECT_EQ(touched.y1, 0);
  EXPECT_EQ(touched.x2, 3);
  EXPECT_EQ(touched.y2, 1);

  {
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_ROTATE);
    edit.Change(*Line());
    // The start (1, 1) is the pivot and stays; the end (3, 1) turns to (1, 3), compared with a
    // tolerance because of rounding.
    Line()->Rotate(90, {1, 1});
    Line()->OnNodes()->ReattachNodes();
    edit.Commit();
  }
  list().Undo();
  EXPECT_NEAR(Line()->X[1], 3, 1e-12);
  EXPECT_NEAR(Line()->Y[1], 1, 1e-12);
  EXPECT_EQ(prompts_.Last(), "Döndürme geri alındı.");
  list().Redo();
  EXPECT_NEAR(Line()->Y[1], 3, 1e-12);
  EXPECT_EQ(prompts_.Last(), "Döndürme ileri alındı.");
}

}  // namespace
