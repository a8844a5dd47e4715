/*
 * These tests run creation, object edit and erase actions through a drawing's undo list and check
 * both what the drawing holds and who owns each entity. A change is first made by hand on the
 * drawing and then recorded as an action, after which Undo and Redo pass entities back and forth
 * between the two. A counter shared by all lines shows whether an owner freed too few of them, so
 * it starts each test at zero and has to be back there once the drawing is gone.
 */
#include "model/entity_actions.h"

#include <gtest/gtest.h>

#include <memory>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"

namespace {

// A line that counts the live objects of its class, so a test sees every
// entity freed once (AddressSanitizer sees a second free).
class CountedLine : public TEV_LINE_ENTITY {
 public:
  explicit CountedLine(TevDrawing* drawing) : TEV_LINE_ENTITY(drawing) { ++live; }
  ~CountedLine() override { --live; }
  // Built through this class's own constructor, so the copies that edit actions hold are counted
  // too. The caller owns the result.
  TEV_ENTITY* Clone() const override {
    auto* copy = new CountedLine(drawing);
    CopyCommonTo(copy);
    copy->SetLineType(LineType());
    return copy;
  }
  static inline int live = 0;
};

class EntityActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    CountedLine::live = 0;
    drawing_->SetHost(&host_);
  }
  // The drawing is destroyed here and not left to the fixture's destructor, because the counter
  // can be read only after the lines are gone.
  void TearDown() override {
    drawing_.reset();
    EXPECT_EQ(CountedLine::live, 0) << "every line freed with its drawing or its action";
  }

  // Points and handle are set before the drawing takes the line, and the nodes are tied after
  // that. The drawing owns the result, so the returned pointer lasts only until the drawing or an
  // action frees it.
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
  // Wraps the action as a step of its own, so one Undo reverts exactly one Record. The list takes
  // ownership.
  void Record(TEV_ACTION_BASE* action) {
    std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
    step.emplace_back(action);
    list().RecordStep(std::move(step));
  }
  // Records an object edit of the line: its end point moves to (x, y).
  void EditEnd(TEV_ENTITY* line, double x, double y) {
    // The copy has to be taken before the point moves: for an end going from (4, 0) to (4, 3) it
    // keeps Y[1] = 0, which Undo brings back. The action takes the copy, while the edited line
    // stays in the drawing.
    TEV_ENTITY* before = line->Clone();
    line->SetPointXY(1, x, y);
    line->ReattachNodes();
    Record(new TEV_OBJECT_EDIT_ACTION(drawing_.get(), {before}));
  }
  TevUndoList& list() { return drawing_->UndoList(); }
  int Count() const { return ListCount(drawing_->Entities()); }
  TEV_ENTITY* ById(int32_t handle) const { return drawing_->GetEntityById(handle); }

  // Declared before the drawing so that it outlives it, as the drawing is given a pointer to it.
  RecordingHost host_;
  std::unique_ptr<TevDrawing> drawing_ = std::make_unique<TevDrawing>();
  PromptRecorder prompts_;
};

TEST_F(EntityActionsTest, ACreationIsTakenBackAndGivenAgain) {
  CountedLine* line = AddLine(0, 0, 4, 0);
  int32_t handle = line->handle;
  line->Select();
  ASSERT_EQ(drawing_->Selection().Count(), 1);
  line->box = {0, 0, 4, 0};
  // With true, Undo and Redo each ask the host to regenerate, which gives the two events checked
  // at the end.
  Record(new TEV_CREATE_ACTION(line, true));
  TEV_NODE* start = drawing_->FindNodeAt(0, 0);

  GeoBox touched = list().Undo();
  EXPECT_EQ(Count(), 0);
  EXPECT_DOUBLE_EQ(touched.x2, 4) << "the window repaints the line's box";
  EXPECT_EQ(start->CountAttached(), 0) << "detached from its nodes";
  EXPECT_EQ(drawing_->Selection().Count(), 0);
  EXPECT_EQ(prompts_.Last(), "Obje oluşturma geri alındı. - ÇİZGİ");
  EXPECT_TRUE(static_cast<TEV_CREATE_ACTION*>(list().At(0))->OutOfDrawing());

  list().Redo();
  EXPECT_EQ(ById(handle), line) << "the same object comes back";
  EXPECT_EQ(start->CountAttached(), 1);
  EXPECT_FALSE(line->Selected());
  EXPECT_EQ(prompts_.Last(), "Obje oluşturma ileri alındı. - ÇİZGİ");
  EXPECT_EQ(host_.events, (std::vector<std::string>{"regenerate", "regenerate"})) << "asked for";
}

TEST_F(EntityActionsTest, EachEntityBelongsToTheDrawingOrToOneAction) {
  // Undone and discarded: the action frees it.
  Record(new TEV_CREATE_ACTION(AddLine(0, 0, 1, 0), false));
  list().Undo();
  EXPECT_EQ(CountedLine::live, 1);
  list().DiscardRedo();
  EXPECT_EQ(CountedLine::live, 0);

  // In effect when the history goes: the drawing keeps it.
  CountedLine* kept = AddLine(0, 0, 2, 0);
  // A creation in effect does not own its line, so clearing the history leaves the count at 1.
  Record(new TEV_CREATE_ACTION(kept, false));
  list().Clear();
  EXPECT_EQ(ById(kept->handle), kept);
  EXPECT_EQ(CountedLine::live, 1);
}

TEST_F(EntityActionsTest, CreateEditUndoDiscardFreesEveryVersionOnce) {
  CountedLine* line = AddLine(0, 0, 4, 0);
  int32_t handle = line->handle;
  Record(new TEV_CREATE_ACTION(line, false));
  EditEnd(line, 4, 3);
  ASSERT_EQ(CountedLine::live, 2) << "the edited line and the copy from before";

  list().Undo();  // the edit: the version from before is back
  list().Undo();  // the creation takes whatever object now has the handle
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(CountedLine::live, 1) << "the edited version went with the discarded edit";

  // The edited object is freed by now, so `line` must not be followed any more. The surviving copy
  // is found by its handle, and its Y[1] is 0 where the edited one had 3.
  list().Redo();
  ASSERT_NE(ById(handle), nullptr);
  EXPECT_EQ(ById(handle)->Y[1], 0) << "the line as created";

  list().Undo();
  Record(new TEV_CREATE_ACTION(AddLine(5, 5, 6, 6), false));  // discards the undone creation
  EXPECT_EQ(CountedLine::live, 1);
}

TEST_F(EntityActionsTest, AnObjectEditAlternatesBetweenItsVersions) {
  CountedLine* line = AddLine(0, 0, 4, 0);
  int32_t handle = line->handle;
  EditEnd(line, 4, 3);
  list().Undo();
  EXPECT_EQ(ById(handle)->Y[1], 0);
  EXPECT_EQ(prompts_.Last(), "Obje edit geri alındı.");
  EXPECT_EQ(drawing_->FindNodeAt(4, 0)->CountAttached(), 1) << "the restored version ties its nodes";
  list().Redo();
  // Pointer equality shows that Undo and Redo exchange whole objects and do not copy values back
  // into one.
  EXPECT_EQ(ById(handle), line) << "the edited object itself returns";
  EXPECT_EQ(line->Y[1], 3);
  EXPECT_EQ(prompts_.Last(), "Obje edit ileri alındı.");
  list().Undo();
  EXPECT_EQ(ById(handle)->Y[1], 0);
  EXPECT_EQ(Count(), 1);
}

TEST_F(EntityActionsTest, AnEditWhoseEntityIsGoneKeepsItsCopy) {
  CountedLine* line = AddLine(0, 0, 4, 0);
  auto edit = std::make_unique<TEV_OBJECT_EDIT_ACTION>(drawing_.get(),
                                                       std::vector<TEV_ENTITY*>{line->Clone()});
  // Removing does not free the line. The test holds it until it is added again below, which lets
  // the drawing free it at the end.
  drawing_->RemoveEntity(line);
  edit->Undo();
  EXPECT_EQ(Count(), 0) << "nothing to exchange with";
  edit.reset();
  drawing_->AddEntity(line);
  EXPECT_EQ(CountedLine::live, 1);
}

TEST_F(EntityActionsTest, AnErasureHoldsItsEntitiesWhileTheyAreOut) {
  CountedLine* a = AddLine(0, 0, 1, 0);
  CountedLine* b = AddLine(1, 0, 1, 1);
  CountedLine* stays = AddLine(5, 5, 6, 6);
  for (TEV_ENTITY* e : {static_cast<TEV_ENTITY*>(a), static_cast<TEV_ENTITY*>(b)}) {
    e->DetachFromNodes();
    drawing_->RemoveEntity(e);
  }
  Record(new TEV_ERASE_ACTION(drawing_.get(), {a, b}, false));
  // This node is the end of a and the start of b, so its count goes from 0 to 2 on Undo and back
  // to 0 on Redo.
  TEV_NODE* shared = drawing_->FindNodeAt(1, 0);

  list().Undo();
  std::vector<TEV_ENTITY*> order;
  for (TevListNode* n = drawing_->Entities()->head; n; n = n->next)
    order.push_back(static_cast<TEV_ENTITY*>(n->item));
  EXPECT_EQ(order, (std::vector<TEV_ENTITY*>{stays, a, b})) << "back at the tail, in their order";
  EXPECT_EQ(shared->CountAttached(), 2);
  EXPECT_EQ(prompts_.Last(), "Silme geri alındı.");

  list().Redo();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(shared->CountAttached(), 0);
  EXPECT_EQ(prompts_.Last(), "Silme ileri alındı.");
  EXPECT_TRUE(host_.events.empty()) << "not asked for";
  // The erasure is in effect, so its action owns a and b and frees them: three live lines become
  // one.
  list().Clear();
  EXPECT_EQ(CountedLine::live, 1) << "erased and discarded: freed";
}

}  // namespace
