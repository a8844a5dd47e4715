/*
 * Records single actions in a drawing's undo list, runs them back and forth, and checks the
 * drawing, the prompts shown and the events sent to the host. Each change is made to the drawing
 * first and recorded afterwards, so an action starts out holding what is needed to go back.
 */
#include "model/drawing_actions.h"

#include <gtest/gtest.h>

#include <memory>

#include "annotation/line_entity.h"
#include "model/entity_types.h"
#include "model/transform_actions.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"

namespace {

class DrawingActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The prompts compared below are texts from the program resources, so these are loaded first.
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    drawing_.SetHost(&host_);
  }
  // Takes ownership of the action and records it as a step of its own. Events are cleared at the
  // end, so a test sees only what undo and redo send.
  void Record(TEV_ACTION_BASE* action) {
    std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
    step.emplace_back(action);
    drawing_.UndoList().RecordStep(std::move(step));
    host_.events.clear();
  }
  TevUndoList& list() { return drawing_.UndoList(); }

  RecordingHost host_;
  TevDrawing drawing_;
  PromptRecorder prompts_;
};

TEST_F(DrawingActionsTest, AMessageActionOnlyShowsItsTexts) {
  Record(new TEV_MESSAGE_ACTION(&drawing_, 3200));
  // The mode is changed after recording, so an action that put a recorded mode back would show up
  // as an event.
  drawing_.ToggleWorkingMode();
  host_.events.clear();
  list().Undo();
  EXPECT_EQ(prompts_.Last(), "Obje çoğaltma geri alındı.");
  list().Redo();
  EXPECT_EQ(prompts_.Last(), "Obje çoğaltma ileri alındı.");
  EXPECT_TRUE(host_.events.empty()) << "neither the working mode nor a regeneration";
}

TEST_F(DrawingActionsTest, ARegenerationActionOnlyRegenerates) {
  Record(new TEV_REGENERATE_ACTION(&drawing_));
  drawing_.ToggleWorkingMode();
  host_.events.clear();
  list().Undo();
  list().Redo();
  EXPECT_EQ(host_.events, (std::vector<std::string>{"regenerate", "regenerate"}));
  EXPECT_TRUE(prompts_.texts.empty());
}

TEST_F(DrawingActionsTest, ContourAndBorderMarginsAreExchanged) {
  const GeoPoint2* border = drawing_.BorderPoints();
  EXPECT_EQ(border[0].x, -4);
  EXPECT_EQ(border[0].y, 20);
  EXPECT_EQ(border[2].x, 26);
  EXPECT_EQ(border[2].y, -4);

  // A copy, because the next line overwrites the contour in place. The action gets the old value
  // and exchanges it with the current one on each undo and redo.
  std::vector<GeoPoint2> previous = drawing_.Contour();
  drawing_.Contour() = {{0, 0}, {10, 0}, {10, 5}};
  // Editing the contour directly does not move the border, so the test updates it here; undo and
  // redo are expected to do that themselves.
  drawing_.UpdateBorderRectangle();
  Record(new TEV_SET_CONTOUR_ACTION(&drawing_, previous));
  list().Undo();
  EXPECT_EQ(drawing_.Contour().size(), 4u);
  EXPECT_EQ(drawing_.BorderPoints()[2].x, 26) << "the border follows the contour";
  EXPECT_EQ(host_.events, std::vector<std::string>{"regenerate"});
  EXPECT_EQ(prompts_.Last(), "Kontur tanımlama geri alındı.");
  list().Redo();
  EXPECT_EQ(drawing_.Contour().size(), 3u);
  // The new contour ends at x = 10, and the right margin of 4 puts the border at 14.
  EXPECT_EQ(drawing_.BorderPoints()[2].x, 14);
  EXPECT_EQ(prompts_.Last(), "Kontur tanımlama ileri alındı.");

  TevBorderMargins before = drawing_.BorderMargins();
  // The contour begins at x = 0, so a left margin of 1 moves the border's left side from -4 to -1.
  drawing_.BorderMargins().left = 1;
  drawing_.UpdateBorderRectangle();
  Record(new TEV_SET_AXISBORDER_ACTION(&drawing_, before));
  list().Undo();
  EXPECT_EQ(drawing_.BorderPoints()[0].x, -4);
  EXPECT_EQ(prompts_.Last(), "Aks sınırı tanımlama geri alındı.");
  list().Redo();
  EXPECT_EQ(drawing_.BorderPoints()[0].x, -1);
  EXPECT_EQ(prompts_.Last(), "Aks sınırı tanımlama ileri alındı.");
}

TEST_F(DrawingActionsTest, MovesAndRotationsCarryTheEntitiesBackAndForth) {
  auto* line = new TEV_LINE_ENTITY(&drawing_);
  line->SetPointXY(1, 2, 0);
  line->AssignHandle();
  drawing_.AddEntity(line);
  line->AttachToNodes();

  line->Move(1, 1);
  line->ReattachNodes();
  // No entity has the handle 999; undo and redo must pass over it and still move the line.
  Record(new TEV_MOVE_ACTION(&drawing_, 1, 1, {line->handle, 999}));
  list().Undo();
  EXPECT_EQ(line->X[0], 0);
  EXPECT_EQ(line->GetNode(0), drawing_.FindNodeAt(0, 0)) << "tied to the nodes where it now lies";
  EXPECT_EQ(prompts_.Last(), "Taşıma geri alındı.");
  EXPECT_EQ(host_.events, std::vector<std::string>{"regenerate"});
  // The line goes from (0, 0)-(2, 0) to (1, 1)-(3, 1), so the box around both places is (0, 0) to
  // (3, 1).
  GeoBox touched = list().Redo();
  EXPECT_EQ(line->X[1], 3);
  EXPECT_EQ(prompts_.Last(), "Taşıma ileri alındı.");
  EXPECT_EQ(touched.x1, 0) << "where the line was and where it is now: the window repaints both";
  EXPECT_EQ(touched.y1, 0);
  EXPECT_EQ(touched.x2, 3);
  EXPECT_EQ(touched.y2, 1);

  // A quarter turn about (1, 1) takes the end at (3, 1) to (1, 3). The results are compared with a
  // tolerance, since the sine and cosine of a right angle are not exact in floating point.
  line->Rotate(90, {1, 1});
  line->ReattachNodes();
  Record(new TEV_ROTATE_ACTION(&drawing_, 90, {1, 1}, {line->handle}));
  list().Undo();
  EXPECT_NEAR(line->X[1], 3, 1e-12);
  EXPECT_NEAR(line->Y[1], 1, 1e-12);
  EXPECT_EQ(prompts_.Last(), "Döndürme geri alındı.");
  list().Redo();
  EXPECT_NEAR(line->Y[1], 3, 1e-12);
  EXPECT_EQ(prompts_.Last(), "Döndürme ileri alındı.");
}

}  // namespace
