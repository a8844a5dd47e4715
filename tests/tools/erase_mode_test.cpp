// The erase mode (command 1030) on the view tests' window (a metre a
// pixel, the world origin at the lower-left corner, pixel y = 50 - world
// y): a selection present is erased at once, without a prompt; otherwise
// the mode asks for one and erases it at the right click. Each erase is one
// undo step that gives the drawing's bytes back, reporting 3020, and its
// redo 3030; nothing selected records nothing. Dependents are asked for
// through the window's policy, a stair edge goes only with its stair, the
// nodes the erase leaves unused go with it, and the walls that stay keep
// the outline a full regeneration builds.
#include "tools/erase_mode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dxf_document.h"
#include "core/list.h"
#include "core/list_helpers.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_on_nodes.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/tool_registration.h"
#include "view/message_box_policy.h"
#include "view/mode_factory.h"

namespace {

constexpr const char* kPickPrompt = "Silinecek objeleri seçin.";
constexpr const char* kUndoPrompt = "Silme geri alındı.";
constexpr const char* kRedoPrompt = "Silme ileri alındı.";

// An entity of a kind the program has not built (the stair, its edge),
// carrying the kind's type code; its record is the common one.
class StairMember final : public TEV_ENTITY {
 public:
  StairMember(TevDrawing* drawing, int typeCode) : TEV_ENTITY(drawing, 0) { InitType(typeCode); }
  TEV_ENTITY* Clone() const override {
    auto* copy = new StairMember(drawing, typeCode);
    CopyCommonTo(copy);
    return copy;
  }
  void Write(TEV_FILE* file, GPD_FILE*) override {
    if (file) WriteCommon(*file);
  }
};

// An entity whose marking for an erase the test decides.
class Marking final : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  explicit Marking(TevDrawing* drawing) : TEV_ENTITY(drawing, 0) { InitType(TEV_TYPE_LINE); }
  TEV_ENTITY* Clone() const override {
    auto* copy = new Marking(drawing);
    CopyCommonTo(copy);
    return copy;
  }
  TevEntityOnNodes* OnNodes() override { return this; }
  void MarkDependentsForErase(TevUserPolicy&) override {
    ++marked;
    if (mark) mark();
  }
  std::function<void()> mark;
  int marked = 0;
};

class EraseModeTest : public ModeTest {
 protected:
  EraseModeTest() {
    TevRegisterTools();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 0.2);
    s.SetDouble(TevWallSettings::Offset, 0.1);
    s.SetFlag(TevWallSettings::Plaster, false);
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(policy_);
  }
  ~EraseModeTest() override {
    Window().SetUserPolicy(TevMessageBoxes());
    TevUnregisterModeClass("TEV_ERASE_MODE");
  }

  // Command 1030 as the frame starts it.
  void Erase() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_ERASE, Window());
    ASSERT_NE(dynamic_cast<TEV_ERASE_MODE*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
  }
  bool Running() { return dynamic_cast<TEV_ERASE_MODE*>(Window().Modes().Main()) != nullptr; }
  // The recorded steps: the last action of each step has place 0.
  int Steps() {
    TevUndoList& list = drawing_.UndoList();
    int steps = 0;
    for (int i = 0; i < list.Size(); ++i) steps += list.At(i)->place == 0;
    return steps;
  }
  int EntityCount() { return ListCount(drawing_.Entities()); }
  bool Holds(const TEV_ENTITY* entity) { return TevListContains(drawing_.Entities(), entity); }
  bool HoldsHandle(int32_t handle) { return drawing_.GetEntityById(handle) != nullptr; }
  bool PromptShown(const std::string& text) {
    for (const std::string& p : prompts_)
      if (p == text) return true;
    return false;
  }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(x)) + " " + std::to_string(int(50 - y)) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }

  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->thickness = 0.2;
    wall->delta = 0.1;
    wall->height = 2.3;
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    wall->RebuildOutline();
    return wall;
  }
  StairMember* Member(int typeCode) {
    auto* member = new StairMember(&drawing_, typeCode);
    member->AssignHandle();
    drawing_.AddEntity(member);
    return member;
  }
  // Undo gives the bytes from before with 3020, redo those from after
  // with 3030.
  void ExpectUndoAndRedo(const std::string& before, const std::string& after, const std::string& what) {
    Window().Document().Undo();
    EXPECT_EQ(prompts_.back(), kUndoPrompt) << what;
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << what << ": undo brings everything back";
    Window().Document().Redo();
    EXPECT_EQ(prompts_.back(), kRedoPrompt) << what;
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << what << ": redo erases again";
  }

  TevFixedAnswers policy_;
};

// Three lines: A and B meet at (30, 10), C lies alone.
struct Lines {
  TEV_LINE_ENTITY *a, *b, *c;
};

struct PreselectionCase {
  const char* what;
  bool a, b, c;  // selected before the command
};

class EraseWithPreselection : public EraseModeTest, public ::testing::WithParamInterface<PreselectionCase> {};

TEST_P(EraseWithPreselection, ErasesAtOnceAsOneStepThatUndoAndRedoTakeBackAndGiveAgain) {
  const PreselectionCase& c = GetParam();
  Lines lines{AddLine(10, 10, 30, 10), AddLine(30, 10, 30, 30), AddLine(50, 40, 90, 40)};
  std::vector<std::pair<TEV_LINE_ENTITY*, bool>> chosen = {{lines.a, c.a}, {lines.b, c.b}, {lines.c, c.c}};
  std::vector<int32_t> handles;
  for (auto [line, selected] : chosen) {
    handles.push_back(line->handle);
    if (selected) line->Select();
  }
  const std::string before = TevDrawingBytes(drawing_);
  prompts_.clear();

  Erase();
  EXPECT_FALSE(PromptShown(kPickPrompt)) << "no prompt: the selection is erased at once";
  EXPECT_FALSE(Running()) << "the mode ended";
  for (size_t i = 0; i < chosen.size(); ++i)
    EXPECT_EQ(HoldsHandle(handles[i]), !chosen[i].second) << c.what << ": line " << i;
  EXPECT_EQ(drawing_.Selection().Count(), 0);
  EXPECT_EQ(Steps(), 1) << "one undo step";
  EXPECT_TRUE(frame_.drawingChanged);
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified());
  const std::string after = TevDrawingBytes(drawing_);

  // Neither Enter nor a right click in the idle window erases again.
  Play("c 13;" + At("r", 50, 20));
  EXPECT_TRUE(frame_.started.empty());

  ExpectUndoAndRedo(before, after, c.what);
  Window().Document().Undo();
  for (int32_t handle : handles) EXPECT_TRUE(HoldsHandle(handle)) << c.what;
}

const PreselectionCase kPreselections[] = {
    {"one line of three", true, false, false},
    {"two lines apart", true, false, true},
    {"every line", true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, EraseWithPreselection, ::testing::ValuesIn(kPreselections),
                         [](const ::testing::TestParamInfo<PreselectionCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(EraseModeTest, WithoutASelectionItAsksAndTheRightClickErasesWhatClicksAndAWindowPicked) {
  Lines lines{AddLine(10, 10, 30, 10), AddLine(30, 10, 30, 30), AddLine(50, 40, 90, 40)};
  int32_t a = lines.a->handle, b = lines.b->handle, c = lines.c->handle;
  const std::string before = TevDrawingBytes(drawing_);

  Erase();
  EXPECT_EQ(prompts_.back(), kPickPrompt);
  ASSERT_TRUE(Running());
  EXPECT_TRUE(Window().Modes().Main()->selecting);
  Play(Click(20, 10));
  EXPECT_TRUE(lines.a->Selected()) << "a click picks";
  Play(Click(30, 20) + Click(30, 20));
  EXPECT_FALSE(lines.b->Selected()) << "a second click on the same line takes it back";
  Play(Click(45, 35) + Click(95, 45));
  EXPECT_TRUE(lines.c->Selected()) << "a window picks what lies inside it";
  EXPECT_EQ(Steps(), 0) << "nothing erased before the right click";
  EXPECT_EQ(EntityCount(), 3);

  Play(At("r", 60, 20));
  EXPECT_FALSE(Running());
  EXPECT_FALSE(HoldsHandle(a));
  EXPECT_TRUE(HoldsHandle(b));
  EXPECT_FALSE(HoldsHandle(c));
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(frame_.drawingChanged);
  ExpectUndoAndRedo(before, TevDrawingBytes(drawing_), "picked");
}

TEST_F(EraseModeTest, NothingSelectedAtTheRightClickRecordsNothingAndEndsTheMode) {
  AddLine(10, 10, 30, 10);
  TEV_NODE* free = drawing_.FindOrAddNode(70, 20);
  const std::string before = TevDrawingBytes(drawing_);
  Erase();
  ASSERT_TRUE(Running());
  Play(At("r", 60, 20));
  EXPECT_FALSE(Running());
  EXPECT_EQ(drawing_.UndoList().Size(), 0) << "no undo record";
  EXPECT_FALSE(frame_.drawingChanged);
  EXPECT_FALSE(Window().Drawing().UndoList().IsModified());
  EXPECT_TRUE(TevListContains(drawing_.Nodes(), free)) << "nothing erased, nothing purged";
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
}

// The wall's question (22220: the slab goes with the wall) answered by the
// window's policy: No keeps the wall and its slab, the rest still goes;
// Yes takes the slab along.
TEST_F(EraseModeTest, AWallKeptByItsSlabsQuestionStaysWithTheSlabAndTheRestGoes) {
  struct Case {
    const char* what;
    bool answer;
  } cases[] = {{"no", false}, {"yes", true}};
  double y = 5;
  for (const Case& c : cases) {
    TEV_WALL_ENTITY* wall = Wall(10, y, 40, y);
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    slab->AddParent(wall, true);
    TEV_LINE_ENTITY* line = AddLine(50, y, 90, y);
    y += 20;
    TevRegenerateStory(drawing_);
    int32_t wallHandle = wall->handle, slabHandle = slab->handle, lineHandle = line->handle;
    wall->Select();
    line->Select();
    const std::string before = TevDrawingBytes(drawing_);
    const int steps = Steps();
    policy_.Script({c.answer});
    size_t asked = policy_.Questions().size();

    Erase();
    ASSERT_EQ(policy_.Questions().size(), asked + 1) << c.what;
    EXPECT_EQ(policy_.Questions().back().textId, 22220) << c.what;
    EXPECT_EQ(HoldsHandle(wallHandle), !c.answer) << c.what;
    EXPECT_EQ(HoldsHandle(slabHandle), !c.answer) << c.what;
    EXPECT_FALSE(HoldsHandle(lineHandle)) << c.what << ": the line goes either way";
    EXPECT_EQ(drawing_.Selection().Count(), 0) << c.what;
    EXPECT_EQ(Steps(), steps + 1) << c.what;
    ExpectUndoAndRedo(before, TevDrawingBytes(drawing_), c.what);
  }
  EXPECT_TRUE(ui_.Boxes().empty()) << "asked through the policy, not a box";
}

// Marking runs once for each entity selected when the erase begins, in
// list order; one that an earlier entity's marking left out of the
// selection stays and takes nothing along, and what a marking added is
// erased without being asked to mark in turn.
TEST_F(EraseModeTest, AnEntityLeftOutBeforeItsTurnStaysAndTakesNothingAlong) {
  auto add = [this] {
    auto* e = new Marking(&drawing_);
    e->AssignHandle();
    drawing_.AddEntity(e);
    return e;
  };
  Marking* first = add();
  Marking* second = add();
  Marking* dependent = add();
  Marking* added = add();
  first->mark = [&] {
    second->Deselect(true);
    added->SetStateFlags(TEV_STATE_SELECTED, true);
  };
  second->mark = [&] { dependent->SetStateFlags(TEV_STATE_SELECTED, true); };
  int addedMarked = 0;
  added->mark = [&] { ++addedMarked; };
  int32_t handles[] = {first->handle, second->handle, dependent->handle, added->handle};
  first->SetStateFlags(TEV_STATE_SELECTED, true);
  second->SetStateFlags(TEV_STATE_SELECTED, true);

  Erase();
  EXPECT_FALSE(HoldsHandle(handles[0]));
  EXPECT_TRUE(HoldsHandle(handles[1])) << "left out by the first";
  EXPECT_EQ(second->marked, 0) << "a kept entity marks nothing";
  EXPECT_TRUE(HoldsHandle(handles[2]));
  EXPECT_FALSE(HoldsHandle(handles[3])) << "what the first marked goes";
  EXPECT_EQ(addedMarked, 0) << "not asked to mark in turn";
  EXPECT_EQ(Steps(), 1);
}

// A stair edge (type 27, erased only with its first child) stays when its
// stair (type 28) is not selected, and goes with it.
TEST_F(EraseModeTest, AStairEdgeGoesOnlyWithItsStair) {
  struct Case {
    const char* what;
    bool edge, stair, line;  // selected
    bool edgeGoes, stairGoes;
    bool edgeHasStair = true;
  } cases[] = {
      {"the edge alone stays", true, false, false, false, false},
      {"the edge and a line: the line goes", true, false, true, false, false},
      {"the edge with its stair: both go", true, true, false, true, true},
      {"the stair alone: its edge stays", false, true, false, false, true},
      {"an edge without a stair stays", true, false, true, false, false, false},
  };
  double y = 5;
  for (const Case& c : cases) {
    StairMember* stair = Member(TEV_TYPE_STAIR);
    StairMember* edge = Member(TEV_TYPE_STAIR_EDGE);
    if (c.edgeHasStair) edge->AddChild(stair);
    TEV_LINE_ENTITY* line = AddLine(10, y, 90, y);
    y += 8;
    int32_t edgeHandle = edge->handle, stairHandle = stair->handle, lineHandle = line->handle;
    // The edge's kind is not selectable by a pick: it is marked.
    if (c.edge) edge->SetStateFlags(TEV_STATE_SELECTED, true);
    if (c.stair) stair->SetStateFlags(TEV_STATE_SELECTED, true);
    if (c.line) line->Select();
    const int steps = Steps();

    Erase();
    EXPECT_FALSE(Running()) << c.what;
    EXPECT_EQ(HoldsHandle(edgeHandle), !c.edgeGoes) << c.what;
    EXPECT_EQ(HoldsHandle(stairHandle), !c.stairGoes) << c.what;
    EXPECT_EQ(HoldsHandle(lineHandle), !c.line) << c.what;
    EXPECT_EQ(drawing_.Selection().Count(), 0) << c.what << ": a kept edge is deselected";
    bool any = c.edgeGoes || c.stairGoes || c.line;
    EXPECT_EQ(Steps(), steps + (any ? 1 : 0)) << c.what;
  }
}

TEST_F(EraseModeTest, ErasingTheLastEntityAtANodeDeletesTheNode) {
  struct Case {
    const char* what;
    bool a, b;                  // erased
    bool startGone, sharedGone;  // nodes (10, 10) and (30, 10)
  } cases[] = {
      {"A: its own end goes, the shared end stays", true, false, true, false},
      {"A and B: the shared end goes too", true, true, true, true},
  };
  for (const Case& c : cases) {
    drawing_.UndoList().Clear();
    Lines lines{AddLine(10, 10, 30, 10), AddLine(30, 10, 30, 30), nullptr};
    int32_t handles[] = {lines.a->handle, lines.b->handle};
    const std::string before = TevDrawingBytes(drawing_);
    if (c.a) lines.a->Select();
    if (c.b) lines.b->Select();
    Erase();
    EXPECT_EQ(drawing_.FindNodeAt(10, 10) == nullptr, c.startGone) << c.what;
    EXPECT_EQ(drawing_.FindNodeAt(30, 10) == nullptr, c.sharedGone) << c.what;
    EXPECT_EQ(drawing_.FindNodeAt(30, 30) == nullptr, c.b) << c.what << ": B's far end goes with B";
    ExpectUndoAndRedo(before, TevDrawingBytes(drawing_), c.what);
    Window().Document().Undo();
    EXPECT_NE(drawing_.FindNodeAt(30, 10), nullptr) << c.what << ": undo brings the nodes back";
    // Out of the way of the next case; the undo put copies in the lines' places.
    for (int32_t handle : handles) drawing_.GetEntityById(handle)->Select();
    Erase();
    ASSERT_EQ(EntityCount(), 0) << c.what;
  }
}

TEST_F(EraseModeTest, AWallErasedAtACornerLeavesTheOtherAsAFullRegenerationBuildsIt) {
  TEV_WALL_ENTITY* kept = Wall(10, 10, 40, 10);
  TEV_WALL_ENTITY* erased = Wall(40, 10, 40, 40);
  TevRegenerateStory(drawing_);
  const std::string joined = TevOutlines(drawing_)[kept->handle];
  const std::string before = TevDrawingBytes(drawing_);
  int32_t erasedHandle = erased->handle;
  erased->Select();

  Erase();
  ASSERT_FALSE(HoldsHandle(erasedHandle));
  ASSERT_TRUE(Holds(kept));
  EXPECT_NE(TevOutlines(drawing_)[kept->handle], joined) << "the corner's join is gone";
  auto outlines = TevOutlines(drawing_);
  TevRegenerateStory(drawing_);
  EXPECT_EQ(outlines, TevOutlines(drawing_)) << "the erase's joins are a full regeneration's";
  EXPECT_EQ(drawing_.FindNodeAt(40, 40), nullptr) << "the erased wall's free end went with it";

  ExpectUndoAndRedo(before, TevDrawingBytes(drawing_), "corner");
  Window().Document().Undo();
  outlines = TevOutlines(drawing_);
  TevRegenerateStory(drawing_);
  EXPECT_EQ(outlines, TevOutlines(drawing_)) << "the undo joins the corner again";
}

}  // namespace
