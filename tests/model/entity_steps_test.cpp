// Creations, erasures and object edits as edit steps: each object belongs
// to the drawing or to one step (every line freed once, which
// AddressSanitizer would see twice), the undo and the redo give back each
// side with its nodes, and the step's texts are shown.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_on_nodes.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"

namespace {

// A line that counts the live objects of its class.
class CountedLine : public TEV_LINE_ENTITY {
 public:
  explicit CountedLine(TevDrawing* drawing) : TEV_LINE_ENTITY(drawing) { ++live; }
  ~CountedLine() override { --live; }
  TEV_ENTITY* Clone() const override {
    auto* copy = new CountedLine(drawing);
    CopyCommonTo(copy);
    copy->SetLineType(LineType());
    return copy;
  }
  static inline int live = 0;
};

class EntityStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    CountedLine::live = 0;
    drawing_->SetHost(&host_);
  }
  void TearDown() override {
    drawing_.reset();
    EXPECT_EQ(CountedLine::live, 0) << "every line freed with its drawing or its step";
  }

  CountedLine* AddLine(double x0, double y0, double x1, double y1) {
    auto* line = new CountedLine(drawing_.get());
    line->SetPointXY(0, x0, y0);
    line->SetPointXY(1, x1, y1);
    line->AssignHandle();
    drawing_->AddEntity(line);
    line->AttachToNodes();
    line->RelinkNodes();
    return line;
  }
  // A line made as one creation step.
  int32_t CreateLine(double x0, double y0, double x1, double y1) {
    TevEditTransaction edit(*drawing_, TEV_STR_UNDO_CREATE);
    int32_t handle = AddLine(x0, y0, x1, y1)->handle;
    edit.Commit();
    return handle;
  }
  // An object edit of the line: its end point moves to (x, y).
  void EditEnd(int32_t handle, double x, double y) {
    TevEditTransaction edit(*drawing_, TEV_STR_UNDO_OBJECT_EDIT);
    TEV_ENTITY* line = ById(handle);
    edit.Change(*line);
    line->SetPointXY(1, x, y);
    line->OnNodes()->ReattachNodes();
    edit.Commit();
  }
  TevUndoList& list() { return drawing_->UndoList(); }
  int Count() const { return ListCount(drawing_->Entities()); }
  TEV_ENTITY* ById(int32_t handle) const { return drawing_->GetEntityById(handle); }

  RecordingHost host_;
  std::unique_ptr<TevDrawing> drawing_ = std::make_unique<TevDrawing>();
  PromptRecorder prompts_;
};

TEST_F(EntityStepsTest, ACreationIsTakenBackAndGivenAgain) {
  TEV_NODE* start = drawing_->FindOrAddNode(0, 0);  // there before the line
  int32_t handle = CreateLine(0, 0, 4, 0);
  ById(handle)->Select();
  ASSERT_EQ(drawing_->Selection().Count(), 1);

  GeoBox touched = list().Undo();
  EXPECT_EQ(Count(), 0);
  EXPECT_DOUBLE_EQ(touched.x2, 4) << "the window repaints the line's box";
  EXPECT_EQ(start->CountAttached(), 0) << "detached from its nodes";
  EXPECT_EQ(drawing_->FindNodeAt(4, 0), nullptr) << "the node made for it goes too";
  EXPECT_EQ(drawing_->Selection().Count(), 0);
  EXPECT_EQ(prompts_.Last(), "Obje oluşturma geri alındı.");

  list().Redo();
  ASSERT_NE(ById(handle), nullptr);
  EXPECT_EQ(ById(handle)->X[1], 4);
  EXPECT_EQ(start->CountAttached(), 1);
  EXPECT_FALSE(ById(handle)->Selected());
  EXPECT_EQ(prompts_.Last(), "Obje oluşturma ileri alındı.");
  EXPECT_TRUE(host_.events.empty()) << "the step regenerates around itself";
}

TEST_F(EntityStepsTest, EachEntityBelongsToTheDrawingOrToOneStep) {
  // Undone and discarded: the step frees its copy.
  CreateLine(0, 0, 1, 0);
  list().Undo();
  EXPECT_EQ(Count(), 0);
  list().DiscardRedo();
  EXPECT_EQ(CountedLine::live, 0);

  // In effect when the history goes: the drawing keeps it.
  int32_t kept = CreateLine(0, 0, 2, 0);
  list().Clear();
  ASSERT_NE(ById(kept), nullptr);
  EXPECT_EQ(CountedLine::live, 1);
}

TEST_F(EntityStepsTest, CreateEditUndoDiscardFreesEveryVersionOnce) {
  int32_t handle = CreateLine(0, 0, 4, 0);
  EditEnd(handle, 4, 3);

  list().Undo();  // the edit: the version from before is back
  list().Undo();  // the creation takes whatever object now has the handle
  EXPECT_EQ(Count(), 0);

  list().Redo();
  ASSERT_NE(ById(handle), nullptr);
  EXPECT_EQ(ById(handle)->Y[1], 0) << "the line as created";

  list().Undo();
  CreateLine(5, 5, 6, 6);  // discards the undone creation and the edit
  EXPECT_EQ(list().Size(), 1);
}

TEST_F(EntityStepsTest, AnObjectEditAlternatesBetweenItsVersions) {
  int32_t handle = AddLine(0, 0, 4, 0)->handle;
  EditEnd(handle, 4, 3);
  list().Undo();
  EXPECT_EQ(ById(handle)->Y[1], 0);
  EXPECT_EQ(prompts_.Last(), "Obje edit geri alındı.");
  EXPECT_EQ(drawing_->FindNodeAt(4, 0)->CountAttached(), 1) << "the restored version ties its nodes";
  list().Redo();
  EXPECT_EQ(ById(handle)->Y[1], 3);
  EXPECT_EQ(prompts_.Last(), "Obje edit ileri alındı.");
  list().Undo();
  EXPECT_EQ(ById(handle)->Y[1], 0);
  EXPECT_EQ(Count(), 1);
}

TEST_F(EntityStepsTest, AnErasureHoldsItsEntitiesWhileTheyAreOut) {
  const int32_t a = AddLine(0, 0, 1, 0)->handle;
  const int32_t b = AddLine(1, 0, 1, 1)->handle;
  const int32_t stays = AddLine(5, 5, 6, 6)->handle;
  TEV_NODE* shared = drawing_->FindNodeAt(1, 0);
  {
    TevEditTransaction edit(*drawing_, TEV_STR_UNDO_ERASE);
    edit.Erase(*ById(a));
    edit.Erase(*ById(b));
    edit.Commit();
  }
  EXPECT_EQ(CountedLine::live, 3) << "the one left and the copies of the two erased";

  list().Undo();
  std::vector<int32_t> order;
  for (TevListNode* n = drawing_->Entities()->head; n; n = n->next)
    order.push_back(static_cast<TEV_ENTITY*>(n->item)->handle);
  EXPECT_EQ(order, (std::vector<int32_t>{a, b, stays})) << "back at their places, in their order";
  EXPECT_EQ(shared->CountAttached(), 2);
  EXPECT_EQ(prompts_.Last(), "Silme geri alındı.");

  list().Redo();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(shared->CountAttached(), 0);
  EXPECT_EQ(prompts_.Last(), "Silme ileri alındı.");
  EXPECT_TRUE(host_.events.empty()) << "not asked for";
  list().Clear();
  EXPECT_EQ(CountedLine::live, 1) << "erased and discarded: freed";
}

}  // namespace
