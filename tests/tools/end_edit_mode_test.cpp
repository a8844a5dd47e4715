// Moving member ends with scripted clicks on the view test's window (a metre
// a pixel, the origin at the lower-left corner, pixel y = 50 - world y):
// what is refused and how, which end moves, the column a new end lands in,
// the member split where the end is snapped onto it, and the step each edit
// records.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/member_end_offsets.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/end_edit_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

class EndEditTest : public ModeTest {
 public:  // the rows of a table prepare the drawing

  EndEditTest() {
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterEndEditMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(answers_);
  }
  ~EndEditTest() override { TevUnregisterModeClass("TEV_END_EDIT"); }

  // A wall two metres thick on its axis: a click a metre beside the axis
  // still picks it in the one-pixel aperture's window.
  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    TEV_WALL_ENTITY* wall = TevPlaceWall(drawing_, x0, y0, x1, y1);
    wall->thickness = 2;
    wall->delta = 1;
    wall->RebuildOutline();
    return wall;
  }
  TEV_BEAM_ENTITY* Beam(double x0, double y0, double x1, double y1, int code = TEV_TYPE_BEAM) {
    if (code == TEV_TYPE_BEAM && drawing_.WorkingMode() != TEV_MODE_FORMWORK) drawing_.ToggleWorkingMode();
    auto* beam = new TEV_BEAM_ENTITY(&drawing_, code, TEV_BEAM_SUBTYPE_BEAM);
    beam->SetPointXY(0, x0, y0);
    beam->SetPointXY(1, x1, y1);
    beam->thickness = 1;
    beam->delta = 0.5;
    beam->height = 0.5;
    beam->NormalizeDirection();
    beam->AssignHandle();
    beam->AddToDrawing(&drawing_);
    beam->ComputeExtents();
    beam->RebuildOutline();
    return beam;
  }
  // The story as placed, joined as the program joins it: its bytes.
  std::string Before() {
    TevRegenerateStory(drawing_);
    return TevDrawingBytes(drawing_);
  }
  TEV_END_EDIT& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_END_EDIT, Window());
    auto* edit = dynamic_cast<TEV_END_EDIT*>(mode.get());
    EXPECT_NE(edit, nullptr);
    Window().Modes().Start(std::move(mode));
    return *edit;
  }
  TevDrawing& Drawing() { return drawing_; }
  int Beams() {
    int count = 0;
    for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing_.Entities())) count += beam != nullptr;
    return count;
  }
  TEV_END_EDIT* Running() { return dynamic_cast<TEV_END_EDIT*>(Window().Modes().Main()); }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(50 - y)) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // The live member of a handle: an undo or a cancel puts copies back.
  TEV_ENTITY* Live(int32_t handle) { return drawing_.GetEntityById(handle); }
  // The step left the story as a whole regeneration builds it, and undo
  // and redo give the bytes before and after it.
  void ExpectOneStep(const std::string& before) {
    EXPECT_EQ(Running(), nullptr) << "the mode is finished";
    EXPECT_EQ(Steps(), 1);
    const std::string after = TevDrawingBytes(drawing_);
    EXPECT_FALSE(after == before) << "the edit changed the drawing";
    auto outlines = TevOutlines(drawing_);
    TevRegenerateStory(drawing_);
    EXPECT_EQ(outlines, TevOutlines(drawing_)) << "the edit's joins are a full regeneration's";
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "a full regeneration changes no byte";
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), "Uç edit geri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "undo";
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), "Uç edit ileri alındı.");
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "redo";
  }

  TevFixedAnswers answers_{TevFixedAnswers::Rule::kAlwaysNo};
};

// The first click takes nothing it cannot edit: the prompt says so and the
// mode waits for another click, the drawing as it was.
TEST_F(EndEditTest, AFirstClickOnNothingEditableIsRefused) {
  struct Case {
    const char* name;
    std::function<void(EndEditTest&)> prepare;
    double clickY;
    const char* prompt;  // empty: a message box instead
  };
  const Case cases[] = {
      {"nothing under the click", [](EndEditTest& t) { t.Wall(10, 5, 40, 5); }, 20, "Hatalı obje, yeniden seçin !"},
      {"a member whose end node is missing",
       [](EndEditTest& t) {
         TEV_WALL_ENTITY* wall = t.Wall(10, 30, 40, 30);
         wall->GetNode(1)->Detach(wall);
         wall->nodeIds[1] = 99999;  // as a damaged file may hold it
       },
       30, "Hatalı obje, yeniden seçin !"},
      {"a member carrying a slab",
       [](EndEditTest& t) {
         TEV_WALL_ENTITY* wall = t.Wall(10, 42, 40, 42);
         auto* slab = new TEV_SLAB_ENTITY(&t.Drawing(), TEV_SLAB_FLOOR);
         slab->AssignHandle();
         t.Drawing().AddEntity(slab);
         slab->AddParent(wall, true);
       },
       42, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(*this);
    const std::string before = Before();
    TEV_END_EDIT& mode = Start();
    EXPECT_EQ(LastPrompt(), "Uç editi yapılacak objeyi seçin.");
    size_t notices = answers_.Notices().size();
    Play(Click(36, c.clickY));
    EXPECT_EQ(Running(), &mode) << "the mode waits for another click";
    EXPECT_EQ(mode.Member(), nullptr);
    EXPECT_EQ(mode.pointCount, 0);
    if (*c.prompt) {
      EXPECT_EQ(LastPrompt(), c.prompt);
      EXPECT_EQ(answers_.Notices().size(), notices);
    } else {
      ASSERT_EQ(answers_.Notices().size(), notices + 1);
      EXPECT_EQ(answers_.Notices().back().textId, TEV_STR_MEMBER_HAS_SLABS);
      EXPECT_EQ(answers_.Notices().back().kind, TevNoticeKind::kWarning);
    }
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    Play(At("r", 95, 45));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(Steps(), 0);
  }
}

// A second click the member cannot take leaves the end following the
// cursor: on the other end's point, landing on an equal member, or in the
// column the other end stands in (which keeps the end's offsets).
TEST_F(EndEditTest, ARefusedNewEndKeepsFollowingTheCursor) {
  struct Case {
    const char* name;
    GeoPoint2 target;
    const char* prompt;
  };
  const Case cases[] = {
      {"the other end's point", {10, 10}, "Başlangıç ve bitiş noktaları aynı olamaz !"},
      {"an equal wall", {10, 40}, "Aynı koordinatlarda başka obje var !"},
      {"the other end's column", {11, 11}, "Başlangıç ve bitiş noktaları aynı olamaz !"},
  };
  TevPlaceColumn(drawing_, 10, 10, 4, 4);
  TEV_WALL_ENTITY* wall = Wall(10, 10, 40, 10);
  Wall(10, 10, 10, 40);
  const int32_t handle = wall->handle;
  const std::string before = Before();
  double dx = 0, dy = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEV_END_EDIT& mode = Start();
    Play(Click(37, 10));
    ASSERT_EQ(mode.Member(), Live(handle));
    EXPECT_EQ(mode.MovingEnd(), 1);
    EXPECT_EQ(LastPrompt(), "Objenin yeni uç noktasını belirleyin.");
    Play(At("m", 30, 20) + Click(c.target.x, c.target.y));
    EXPECT_EQ(LastPrompt(), c.prompt);
    EXPECT_EQ(Running(), &mode);
    EXPECT_EQ(mode.pointCount, 1) << "the end still follows";
    TevGetMemberEndOffset(*mode.Member(), 1, &dx, &dy);
    EXPECT_EQ(dx, 0.0) << "the end's offsets as they were";
    EXPECT_EQ(dy, 0.0);
    Play(At("m", 25, 30));
    EXPECT_EQ(mode.Member()->X[1], 25);
    EXPECT_EQ(mode.Member()->Y[1], 30);
    EXPECT_EQ(mode.Member()->X[0], 10) << "the other end stays";
    Play(At("r", 25, 30));
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "the cancel puts every byte back";
    EXPECT_EQ(Steps(), 0);
  }
}

TEST_F(EndEditTest, TheEndNearerTheClickMovesAndATieTakesTheSecond) {
  struct Case {
    double clickX, y;
    int end;
  };
  for (const Case& c : {Case{12, 10, 0}, Case{20, 25, 1}, Case{28, 40, 1}}) {
    SCOPED_TRACE(c.clickX);
    Wall(10, c.y, 30, c.y);
    Before();
    TEV_END_EDIT& mode = Start();
    Play(Click(c.clickX, c.y));
    ASSERT_NE(mode.Member(), nullptr);
    EXPECT_EQ(mode.MovingEnd(), c.end);
    Play(At("m", 50, c.y + 3));
    EXPECT_EQ(mode.Member()->X[c.end], 50);
    EXPECT_EQ(mode.Member()->X[1 - c.end], c.end ? 10 : 30);
    Play(At("r", 50, c.y + 3));
    EXPECT_EQ(Running(), nullptr);
  }
}

TEST_F(EndEditTest, AWallEndMovedToOpenSpaceStandsOnANodeThereInOneStep) {
  TEV_WALL_ENTITY* wall = Wall(10, 10, 40, 10);
  Wall(40, 10, 40, 40);
  const int32_t handle = wall->handle;
  TEV_NODE* corner = drawing_.FindNodeAt(40, 10);
  const std::string before = Before();
  Start();
  Play(Click(37, 10));
  EXPECT_TRUE(Live(handle)->stateFlags & TEV_STATE_HIDDEN) << "off the screen while it moves";
  Play(At("m", 45, 20) + At("m", 60, 25) + Click(60, 25));
  TEV_ENTITY* moved = Live(handle);
  EXPECT_EQ(moved->X[1], 60);
  EXPECT_EQ(moved->Y[1], 25);
  TEV_NODE* node = moved->GetNode(1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->x, 60);
  EXPECT_EQ(node->y, 25);
  EXPECT_TRUE(node->Holds(handle));
  EXPECT_FALSE(corner->Holds(handle)) << "the old node let it go";
  EXPECT_FALSE(moved->stateFlags & TEV_STATE_HIDDEN);
  double dx = 1, dy = 1;
  TevGetMemberEndOffset(*moved, 1, &dx, &dy);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 0.0);
  ExpectOneStep(before);
}

TEST_F(EndEditTest, AnEndInAColumnBelongsToItsNodeWithItsOffset) {
  TevPlaceColumn(drawing_, 60, 30, 4, 4);
  TEV_WALL_ENTITY* wall = Wall(10, 10, 40, 10);
  const int32_t handle = wall->handle;
  const std::string before = Before();
  Start();
  Play(Click(37, 10) + At("m", 50, 20) + Click(61, 31));
  TEV_ENTITY* moved = Live(handle);
  // Stored upwards and to the right: the moved end is still the second.
  TEV_NODE* node = moved->GetNode(1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node, drawing_.FindNodeAt(60, 30)) << "the column's node";
  EXPECT_EQ(moved->X[1], 61);
  EXPECT_EQ(moved->Y[1], 31);
  double dx = 0, dy = 0;
  TevGetMemberEndOffset(*moved, 1, &dx, &dy);
  EXPECT_EQ(dx, 1.0);
  EXPECT_EQ(dy, 1.0);
  EXPECT_EQ(drawing_.FindNodeAt(61, 31), nullptr) << "no node of its own";
  ExpectOneStep(before);
}

// A beam's end snapped onto the middle of another beam splits it there;
// one undo gives back both beams and the end.
TEST_F(EndEditTest, AnEndSnappedOntoAMemberOfItsTypeSplitsItAndOneUndoJoinsIt) {
  TEV_BEAM_ENTITY* beam = Beam(10, 10, 40, 10);
  Beam(50, 0, 50, 40);
  const int32_t handle = beam->handle;
  Window().Snapper().Toggle(TEV_SNAP_NEAREST);
  const std::string before = Before();
  TEV_END_EDIT& mode = Start();
  Play(Click(37, 10) + At("m", 30, 14));
  EXPECT_EQ(mode.PickEntityUnderCursor(), nullptr) << "the member under the cursor is never the target";
  Play(Click(50, 21));
  EXPECT_EQ(Running(), nullptr);
  ASSERT_EQ(Beams(), 3) << "the target beam in two";
  TEV_ENTITY* moved = Live(handle);
  EXPECT_EQ(moved->X[1], 50);
  TEV_NODE* node = moved->GetNode(1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->CountBeams(), 3) << "the end and both pieces meet at the new node";
  ExpectOneStep(before);
  Window().Document().Undo();
  EXPECT_EQ(Beams(), 2);
}

TEST_F(EndEditTest, ATieBeamsSecondEndMoves) {
  TEV_BEAM_ENTITY* tie = Beam(10, 20, 40, 20, TEV_TYPE_TIE_BEAM);
  const int32_t handle = tie->handle;
  const std::string before = Before();
  TEV_END_EDIT& mode = Start();
  Play(Click(38, 20));
  ASSERT_EQ(mode.Member(), Live(handle));
  EXPECT_EQ(mode.MovingEnd(), 1);
  Play(Click(45, 35));
  EXPECT_EQ(Live(handle)->X[1], 45);
  EXPECT_EQ(Live(handle)->Y[1], 35);
  EXPECT_EQ(Live(handle)->X[0], 10);
  ExpectOneStep(before);
}

// Space steps the face the reference line runs along from where the
// member's offset puts it, the prompt naming it; a cancel puts back the
// offset the member had.
TEST_F(EndEditTest, SpaceStepsTheReferenceFaceAndCancelPutsTheOffsetBack) {
  TEV_WALL_ENTITY* wall = Wall(10, 10, 40, 10);  // centred: offset 1 of 2
  const int32_t handle = wall->handle;
  const std::string before = Before();
  TEV_END_EDIT& mode = Start();
  Play("c 32");
  EXPECT_EQ(LastPrompt(), "Uç editi yapılacak objeyi seçin.") << "nothing to step before a pick";
  Play(Click(37, 10) + At("m", 37, 20));
  EXPECT_EQ(mode.Alignment(), 3) << "centred";
  struct Step {
    const char* prompt;
    double offset;
  };
  for (const Step& s : {Step{"Alttan tanımlı", 2}, Step{"Üstten tanımlı", 0}, Step{"Ortadan tanımlı", 1}}) {
    Play("c 32");
    EXPECT_EQ(LastPrompt(), s.prompt);
    EXPECT_EQ(mode.Member()->delta, s.offset);
  }
  Play("c 32");
  Play(At("m", 20, 30));
  Play("c 3");
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Live(handle)->delta, 1);
  EXPECT_EQ(Live(handle)->X[1], 40) << "the end back where it was";
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  EXPECT_EQ(Steps(), 0);
}

}  // namespace
