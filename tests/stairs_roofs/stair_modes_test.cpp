// Placing stairs with scripted keys and clicks on the view test's window
// (a metre a pixel, pixel y = 50 - world y): the reference corner cycled
// by S, the mirrors of X and Y, the preview, a cancel that leaves nothing,
// and the placement undone and redone as one step with its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "stairs_roofs/stair_draw_mode.h"
#include "stairs_roofs/stair_edit_mode.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_settings_dialog.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

namespace stair_modes_test {

using S = TevStairSettings;

class StairModesTest : public ModeTest {
 protected:
  StairModesTest() : saved_(TevGS()) {
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(answers_);
    TevByteView s = TevGS().Stair();
    s.SetFlag(S::StoryLanding, false);
    // Straight 2 x 4; the other two 1 wide, 3 long, a turn or landing of
    // 1 and a well of 0.5; story landings 1 deep.
    const double dims[13] = {2, 4, 1, 3, 1, 0.5, 1, 3, 1, 0.5, 1, 1, 1};
    for (int i = 0; i < 13; ++i) s.SetDouble(S::TypeDimensions + 8 * i, dims[i]);
  }
  ~StairModesTest() override { TevGS() = saved_; }

  TEV_DRAW_STAIR& Start(int command, int settingsType) {
    TevGS().Stair().SetInt(S::Type, settingsType);
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    EXPECT_NE(mode, nullptr);
    auto& running = dynamic_cast<TEV_DRAW_STAIR&>(*mode);
    Window().Modes().Start(std::move(mode));
    return running;
  }
  bool Running() { return !Window().Modes().Main()->IsDefaultMode(); }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  static std::string Keys(const std::string& keys) {
    std::string script;
    for (char k : keys) script += "c " + std::to_string(int(k)) + ";";
    return script;
  }
  std::vector<TEV_STAIR_ENTITY*> Stairs() {
    std::vector<TEV_STAIR_ENTITY*> all;
    for (auto* e : TevEntitiesOf<TEV_STAIR_ENTITY>(drawing_.Entities())) all.push_back(e);
    return all;
  }
  size_t Edges() {
    size_t n = 0;
    for (auto* e : TevEntitiesOf<TEV_STAIR_EDGE_ENTITY>(drawing_.Entities())) n += e != nullptr;
    return n;
  }

  TevFixedAnswers answers_;

 private:
  TevGeneralSettings saved_;
};

TEST_F(StairModesTest, SCyclesTheReferenceCornerOfTheTwoFlightTemplates) {
  // Corners 0, 5, 7 and 8 in turn lie on the placement point, then 0 again;
  // mirrored about the x axis the cycle runs the other way.
  const struct Case {
    const char* keys;
    int corner;
  } cases[] = {{"", 0}, {"S", 5}, {"SS", 7}, {"sSS", 8}, {"SSSS", 0}, {"XS", 8}, {"XSS", 7}};
  for (int settingsType : {2, 3})
    for (const Case& c : cases) {
      TEV_DRAW_STAIR& mode = Start(1114, settingsType);
      Play(At("m", 30, 20) + Keys(c.keys));
      const std::vector<GeoPoint2>& corners = mode.Template().corners;
      ASSERT_EQ(corners.size(), 10u);
      EXPECT_NEAR(corners[c.corner].x, 0, 1e-12) << c.keys << " type " << settingsType;
      EXPECT_NEAR(corners[c.corner].y, 0, 1e-12) << c.keys << " type " << settingsType;
      Play("c 3 0;");
      EXPECT_FALSE(Running());
    }
  EXPECT_TRUE(Stairs().empty());
}

TEST_F(StairModesTest, TheMirrorKeysSetHowThePlacedStairTurns) {
  // X flips the template about the x axis, Y about the y axis: the stair
  // is mirrored when exactly one flip is on, and left to right with Y.
  const struct Case {
    const char* keys;
    int mirrored, leftRight;
    double cornerTwoX, cornerTwoY;  // corner 2 of the 2 x 4 flight placed at (30, 20)
  } cases[] = {{"", 0, 0, 32, 24},  {"x", 1, 0, 32, 16}, {"y", 1, 1, 28, 24},
               {"XY", 0, 1, 28, 16}, {"YX", 0, 1, 28, 16}, {"XX", 0, 0, 32, 24}};
  for (const Case& c : cases) {
    Start(1114, 1);
    Play(At("m", 30, 20) + Keys(c.keys) + Click(30, 20));
    EXPECT_FALSE(Running()) << c.keys;
    std::vector<TEV_STAIR_ENTITY*> stairs = Stairs();
    ASSERT_EQ(stairs.size(), 1u) << c.keys;
    EXPECT_EQ(stairs[0]->mirrored, c.mirrored) << c.keys;
    EXPECT_EQ(stairs[0]->mirroredLeftRight, c.leftRight) << c.keys;
    EXPECT_NEAR(stairs[0]->Point(2).x, c.cornerTwoX, 1e-9) << c.keys;
    EXPECT_NEAR(stairs[0]->Point(2).y, c.cornerTwoY, 1e-9) << c.keys;
    Window().Document().Undo();
    EXPECT_TRUE(Stairs().empty());
  }
}

TEST_F(StairModesTest, ThePlacementIsOneStepWithItsEdges) {
  const struct Case {
    int settingsType;
    size_t edges;
  } cases[] = {{1, 4}, {2, 12}, {3, 12}, {103, 0}};
  for (const Case& c : cases) {
    std::string before = TevDrawingBytes(drawing_);
    Start(1114, c.settingsType);
    Play(Click(40, 20) + (c.settingsType == 103 ? Click(45, 20) : ""));
    EXPECT_FALSE(Running());
    ASSERT_EQ(Stairs().size(), 1u) << c.settingsType;
    EXPECT_EQ(Edges(), c.edges);
    // The step undone in the case before is dropped for this one.
    EXPECT_EQ(Steps(), 1);
    std::string after = TevDrawingBytes(drawing_);
    Window().Document().Undo();
    EXPECT_TRUE(Stairs().empty());
    EXPECT_EQ(Edges(), 0u);
    EXPECT_EQ(TevDrawingBytes(drawing_), before) << c.settingsType;
    Window().Document().Redo();
    EXPECT_EQ(Stairs().size(), 1u);
    EXPECT_EQ(Edges(), c.edges);
    EXPECT_EQ(TevDrawingBytes(drawing_), after) << c.settingsType;
    Window().Document().Undo();
  }
}

TEST_F(StairModesTest, TwoPlacementsAreUndoneOneByOne) {
  Start(1114, 1);
  Play(Click(20, 20));
  Start(1114, 3);
  Play(Click(50, 20));
  std::string after = TevDrawingBytes(drawing_);
  ASSERT_EQ(Stairs().size(), 2u);
  EXPECT_EQ(Steps(), 2);
  Window().Document().Undo();
  EXPECT_EQ(Stairs().size(), 1u);
  EXPECT_EQ(Edges(), 4u);
  Window().Document().Redo();
  EXPECT_EQ(Edges(), 16u);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
  Window().Document().Undo();
  Window().Document().Undo();
  EXPECT_TRUE(Stairs().empty());
  EXPECT_EQ(Edges(), 0u);
}

TEST_F(StairModesTest, ACancelBeforeTheLastClickLeavesNothing) {
  std::string before = TevDrawingBytes(drawing_);
  int steps = Steps();
  // The spiral's centre is fixed by the first click; the cancel comes
  // before the click that would place it.
  TEV_DRAW_STAIR& spiral = Start(1114, 103);
  Play(Click(40, 20));
  EXPECT_EQ(spiral.PlacementState(), 2);
  Play(At("m", 45, 25) + "c 3 0;");
  EXPECT_FALSE(Running());
  Start(1114, 3);
  Play(At("m", 45, 25) + Keys("SXY") + "c 3 0;");
  EXPECT_FALSE(Running());
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(StairModesTest, TheStoryLandingPutsItsFrontCornerOnTheClick) {
  TevGS().Stair().SetFlag(S::StoryLanding, true);
  Start(1114, 1);
  Play(Click(30, 20));
  std::vector<TEV_STAIR_ENTITY*> stairs = Stairs();
  ASSERT_EQ(stairs.size(), 1u);
  // The landing is 1 deep: the flight's corner 0 stands 1 beyond the click.
  EXPECT_NEAR(stairs[0]->Point(0).x, 30, 1e-9);
  EXPECT_NEAR(stairs[0]->Point(0).y, 21, 1e-9);
  EXPECT_NEAR(stairs[0]->Point(2).y, 25, 1e-9);
}

TEST_F(StairModesTest, TheSpiralStartFollowsTheMouseOnlyAfterEnter) {
  const struct Case {
    const char* keys;
    double angle;
    int mirrored;
  } cases[] = {{"", 0, 0}, {"\r", 90, 0}, {"x", 0, 1}};
  for (const Case& c : cases) {
    Start(1114, 103);
    // Centre at (40, 20); the mouse then above it.
    Play(Click(40, 20) + Keys(c.keys) + At("m", 40, 30) + At("l", 40, 30));
    std::vector<TEV_STAIR_ENTITY*> stairs = Stairs();
    ASSERT_EQ(stairs.size(), 1u);
    EXPECT_NEAR(stairs[0]->planAngle, c.angle, 1e-9) << int(c.keys[0]);
    EXPECT_EQ(stairs[0]->mirrored, c.mirrored);
    EXPECT_NEAR(stairs[0]->Point(0).x, 40, 1e-9);
    EXPECT_NEAR(stairs[0]->Point(0).y, 20, 1e-9);
    Window().Document().Undo();
  }
}

TEST_F(StairModesTest, ThePreviewFollowsTheMouse) {
  Start(1114, 1);
  Play(At("m", 30, 20));
  canvas_.Clear();
  Play(At("m", 40, 20));
  // Erased at the old place and drawn at the new: four sides and the
  // direction mark each time.
  std::vector<TevRecordingCanvas::PenShape> lines = InvertedLines();
  EXPECT_EQ(lines.size(), 10u);
  bool markAtNewPlace = false;
  for (const auto& shape : lines)
    for (const TevPoint& p : shape.points) markAtNewPlace |= p.x == 41 && p.y == 50 - 20;
  EXPECT_TRUE(markAtNewPlace);
  Play("c 3 0;");
}


// The stair edit on the stairs the mode placed: the dialog recomputing as
// the riser or tread is typed, what OK stores and lays out again, one undo
// step for the stairs confirmed, and sizes that would lay out no step or
// too many refused.
class StairEditTest : public StairModesTest {
 protected:
  using Script = TevScriptedUserInterface::DialogScript;
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // A straight flight rising 2.8 from the floor, its top its own.
  TEV_STAIR_ENTITY* Placed(double x) {
    Start(1114, 1);
    Play(Click(x, 20));
    std::vector<TEV_STAIR_ENTITY*> stairs = Stairs();
    if (stairs.empty()) return nullptr;
    TEV_STAIR_ENTITY* stair = stairs.back();
    stair->topFollowsStory = 0;
    stair->topLevel = 2.8;
    stair->RebuildOutline();
    stair->UpdateFromRelated();
    stair->Regenerate();
    return stair;
  }
  void Edit(const std::vector<TEV_STAIR_ENTITY*>& stairs, std::vector<Script> scripts) {
    for (TEV_STAIR_ENTITY* stair : stairs) stair->Select();
    for (Script& script : scripts) ui_.ExpectDialog(TEV_DLG_STAIR_EDIT, std::move(script));
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1115, Window());
    ASSERT_NE(mode, nullptr);
    Window().Modes().Start(std::move(mode));
  }
  TevScriptedUserInterface ui_;
};

TEST_F(StairEditTest, ATypedTreadGivesTheStepsAndTheRiser) {
  TEV_STAIR_ENTITY* stair = Placed(30);
  ASSERT_NE(stair, nullptr);
  stair->rise = 2.8;
  stair->walkLength = 4.35;
  stair->riserGiven = 0;
  bool shown = false;
  ui_.ExpectDialog(TEV_DLG_STAIR_EDIT, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Merdiven Bilgileri");
    EXPECT_EQ(w.CheckState(TEV_IDC_SE_TREAD_MODE), TEV_BST_CHECKED);
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_SE_RISER));
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_SE_SPIRAL_ANGLE)) << "a straight flight has no spiral angle";
    w.TypeText(TEV_IDC_SE_TREAD, "29");
    // 435 / 29 = 15 steps of 280 / 15 cm.
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_STEPS), "15");
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_RISER).substr(0, 9), "18.666666");
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_STEP_LENGTH).substr(0, 9), "66.333333");
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_COMFORT).substr(0, 9), "10.333333");
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_SAFETY).substr(0, 9), "47.666666");
    // The riser typed instead: 280 / 20 = 14 steps of 435 / 14 cm.
    w.ClickItem(TEV_IDC_SE_RISER_MODE);
    EXPECT_EQ(w.CheckState(TEV_IDC_SE_TREAD_MODE), TEV_BST_UNCHECKED);
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_SE_RISER));
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_SE_TREAD));
    w.TypeText(TEV_IDC_SE_RISER, "20");
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_STEPS), "14");
    EXPECT_EQ(w.ItemText(TEV_IDC_SE_TREAD).substr(0, 9), "31.071428");
    w.ClickItem(TEV_IDC_SE_RISER_MODE);
    EXPECT_EQ(w.CheckState(TEV_IDC_SE_RISER_MODE), TEV_BST_CHECKED) << "the typed one stays checked";
    shown = true;
    w.ClickItem(TEV_IDCANCEL);
  });
  CTevStairEditDialog dialog(nullptr, *stair);
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
  EXPECT_TRUE(shown);
}

TEST_F(StairEditTest, OKLaysTheConfirmedStairsOutAgainAsOneStep) {
  TEV_STAIR_ENTITY* first = Placed(20);
  TEV_STAIR_ENTITY* second = Placed(60);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(first->HasLayout());
  size_t lines = first->stepLines.size();
  std::string before = TevDrawingBytes(drawing_);
  double secondRiser = second->riser;
  Edit({first, second},
       {[](TevMemoryDialogWindow& w) {
          w.TypeText(TEV_IDC_SE_WINDER_START, "1");
          w.ClickItem(TEV_IDC_SE_TREAD_MODE);
          w.ClickItem(TEV_IDC_SE_RISER_MODE);
          w.TypeText(TEV_IDC_SE_RISER, "10");  // more, lower steps
          w.TypeText(TEV_IDC_SE_NUMBER_X, "0");
          w.ClickItem(TEV_IDOK);
        },
        [](TevMemoryDialogWindow& w) {
          w.TypeText(TEV_IDC_SE_RISER, "12");
          w.ClickItem(TEV_IDCANCEL);
        }});
  EXPECT_FALSE(Running());
  EXPECT_EQ(first->winderStart, 2) << "below 2 stores 2";
  EXPECT_NEAR(first->riser, first->rise / first->treadCounts[0], 1e-9);
  EXPECT_GT(first->stepLines.size(), lines) << "the plan follows the lower riser";
  EXPECT_DOUBLE_EQ(first->numberX, 0.1) << "a zero offset keeps the offset";
  EXPECT_DOUBLE_EQ(second->riser, secondRiser);
  EXPECT_FALSE(first->Selected());
  EXPECT_FALSE(second->Selected());
  std::string after = TevDrawingBytes(drawing_);
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

TEST_F(StairEditTest, SizesThatLayOutNoStepOrTooManyAreRefused) {
  TEV_STAIR_ENTITY* stair = Placed(30);
  ASSERT_NE(stair, nullptr);
  std::string before = TevDrawingBytes(drawing_);
  for (const char* tread : {"0", "0.001", "-5"}) {
    ui_.ExpectBox(TEV_IDOK);
    Edit({stair}, {[&](TevMemoryDialogWindow& w) {
           w.TypeText(TEV_IDC_SE_TREAD, tread);
           w.ClickItem(TEV_IDOK);
           EXPECT_FALSE(w.Ended()) << tread;
           w.ClickItem(TEV_IDCANCEL);
         }});
    EXPECT_EQ(TevDrawingBytes(drawing_), before) << tread;
  }
  // Nothing selected that is a stair: the warning, nothing changed.
  std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1115, Window());
  Window().Modes().Start(std::move(mode));
  ASSERT_FALSE(answers_.Notices().empty());
  EXPECT_EQ(answers_.Notices().back().textId, 22860);
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
}

// The step numbers' height may be zero (too small to see) but not below it
// nor beyond the drawing; a tread must be more than zero and no larger than
// a member may be. A number outside is refused with the message that says
// what the box takes, the dialog stays open with the focus in the box and
// the stair keeps what it had. A tread within it that lays out no step is
// refused as before.
TEST_F(StairEditTest, AStepNumberHeightOrATreadOutsideWhatItsBoxTakesIsRefused) {
  constexpr const char* kNoStair = "Merdiven oluşturulamadı.";
  const struct {
    int id;
    const char* typed;
    double height;        // the step numbers' after OK (0.2 before)
    const char* message;  // null when the dialog closes
  } cases[] = {
      {TEV_IDC_SE_NUMBER_HEIGHT, "0.3", 0.3, nullptr},
      {TEV_IDC_SE_NUMBER_HEIGHT, "0", 0, nullptr},
      {TEV_IDC_SE_NUMBER_HEIGHT, "-3", 0.2, kTevDrawingSizeOrNoneRefused},
      {TEV_IDC_SE_NUMBER_HEIGHT, "10000001", 0.2, kTevDrawingSizeOrNoneRefused},
      {TEV_IDC_SE_NUMBER_HEIGHT, "1e12", 0.2, kTevDrawingSizeOrNoneRefused},
      {TEV_IDC_SE_TREAD, "0", 0.2, kTevMemberCentimetresRefused},
      {TEV_IDC_SE_TREAD, "-3", 0.2, kTevMemberCentimetresRefused},
      {TEV_IDC_SE_TREAD, "100001", 0.2, kTevMemberCentimetresRefused},
      {TEV_IDC_SE_TREAD, "1e12", 0.2, kTevMemberCentimetresRefused},
      {TEV_IDC_SE_TREAD, "5000", 0.2, kNoStair},
  };
  TEV_STAIR_ENTITY* stair = Placed(30);
  ASSERT_NE(stair, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " typed " + c.typed);
    stair->numberHeight = 0.2;
    const double tread = stair->tread;
    auto run = [&](Script script) {
      ui_.ExpectDialog(TEV_DLG_STAIR_EDIT, std::move(script));
      CTevStairEditDialog(nullptr, *stair).RunModal();
    };
    auto stored = [&] { return c.id == TEV_IDC_SE_TREAD ? stair->tread : stair->numberHeight; };
    TevTypeAndConfirm(ui_, run, c.id, c.typed, c.message, stored);
    EXPECT_DOUBLE_EQ(stair->numberHeight, c.height);
    if (c.message) {
      EXPECT_DOUBLE_EQ(stair->tread, tread);
    }
  }
}

TEST_F(StairEditTest, TheSettingsCommandPlacesAsTheStairCommandAfterTheDialog) {
  ui_.ExpectDialog(TEV_DLG_STAIR_SETTINGS, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
  TEV_DRAW_STAIR& mode = Start(1116, 1);
  EXPECT_EQ(mode.commandId, 1114);
  EXPECT_EQ(mode.cursorId, 24370);
  EXPECT_EQ(LastPrompt(), "Merdivenin yerleştirileceği noktayı verin.");
  Play(Click(30, 20));
  EXPECT_EQ(Stairs().size(), 1u);
}

}  // namespace stair_modes_test
