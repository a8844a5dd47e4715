// The drawing window's own commands run from their numbers: units, redraw,
// the conversion of selected arcs and circles (one undo step of all it
// added), the 2D transfer into a new general drawing, the
// animation's refusal, the commands of later subsystems, the enable rules,
// and the formwork references collected from the story above.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/input_dialog.h"
#include "core/list.h"
#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/node_references.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "tests/view/mode_test_support.h"
#include "view/curve_members.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/transfer_output.h"
#include "view/transfer_target.h"

namespace {

// An entity of a kind not built in yet, known by its type code only, with
// an outline the test may lay pieces in.
class StandIn : public TEV_ENTITY {
 public:
  StandIn(TevDrawing* drawing, int type, int points = 2) : TEV_ENTITY(drawing, points) {
    outline = &pieces.list;
    InitType(type);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  TevSegmentList pieces;
};

// An arc or a circle stand-in, which hands out its curve.
class CurveStandIn final : public StandIn {
 public:
  CurveStandIn(TevDrawing* drawing, int type) : StandIn(drawing, type) {}
  // Fills in the shape and leaves the rest of the curve as the caller passed it, so a converter
  // under test can go by the shape but by no other geometry from here. A type code other than the
  // circle's counts as an arc.
  bool GetCurve(TevCurve* curve) override {
    curve->shape = typeCode == TEV_TYPE_CIRCLE ? TevCurve::Shape::Circle : TevCurve::Shape::Arc;
    return true;
  }
};

// A slab stand-in: its outline as its points, its work type as given.
class StandInSlab final : public StandIn, public TevNodeReferences {
 public:
  // The base is given the size of the outline as its number of points, so the points exist before
  // the loop sets them: the triangular slab below has 3, the rectangular one 4.
  StandInSlab(TevDrawing* drawing, int32_t work, const std::vector<GeoPoint2>& outline)
      : StandIn(drawing, TEV_TYPE_SLAB, static_cast<int>(outline.size())), work_(work) {
    for (size_t i = 0; i < outline.size(); ++i) SetPointXY(static_cast<int>(i), outline[i].x, outline[i].y);
  }
  int32_t WorkType() const override { return work_; }
  void ReplaceNodeReference(int32_t, int32_t) override {}
  bool RefersToNode(int32_t) const override { return false; }

 private:
  int32_t work_;
};

class GraphCommandsTest : public ModeTest {
 protected:
  // The converter is one setting for the whole program, and the one a test below installs captures
  // that test's locals by reference. Clearing it here keeps a later test from calling it once
  // those locals are gone.
  ~GraphCommandsTest() override { TevSetCurveToMembers(nullptr); }
  // Types the count into the one-line input and presses OK.
  void Type(const std::string& text) {
    // The handler runs later, when the command opens its dialog, so it holds its own copy of the
    // text. For the same reason Type has to come before the command that asks for the count.
    ui_.ExpectDialog(TEV_DLG_INPUT, [text](TevMemoryDialogWindow& d) {
      d.SetItemText(TEV_IDC_INPUT_EDIT, text);
      d.ClickItem(TEV_IDOK);
    });
  }
  TEV_ENTITY* AddEntity(TEV_ENTITY* entity) {
    entity->AssignHandle();
    drawing_.AddEntity(entity);
    return entity;
  }
  // Select marks the entity itself; the window's selection lists are rebuilt after it so that they
  // take the entity in before a command or an enable rule is tried.
  TEV_ENTITY* Selected(TEV_ENTITY* entity) {
    entity->Select();
    Window().RebuildSelectionLists();
    return entity;
  }
  bool Enabled(int command) { return TevGraphCommandEnabled(Window(), command); }
};

}  // namespace

TEST_F(GraphCommandsTest, UnitsAndReferenceChecksFollowTheInputBar) {
  CTevGraphWindow& w = Ready();
  bool checked = true;
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_CENTIMETRES));
  EXPECT_TRUE(TevGraphCommandState(w, TEV_CMD_CENTIMETRES, &checked));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(TevGraphCommandState(w, TEV_CMD_METRES, &checked));
  EXPECT_FALSE(checked);
  // The lock holds the number as typed, and Metres reads it in the current unit: 250 with
  // centimetres on is 250 / 100 = 2.5 m.
  w.Input().InputLocks().value[TEV_INPUT_X] = 250;
  EXPECT_DOUBLE_EQ(w.Input().InputLocks().Metres(TEV_INPUT_X), 2.5);
  // Changing the unit leaves the typed number alone, so the same 250 now reads as 250 m; nothing
  // is converted.
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_METRES));
  EXPECT_FALSE(w.Input().InputLocks().centimetres);
  EXPECT_DOUBLE_EQ(w.Input().InputLocks().Metres(TEV_INPUT_X), 250);

  w.Input().InputLocks().parallelReference = true;
  EXPECT_TRUE(TevGraphCommandState(w, TEV_CMD_REFERENCE_PARALLEL, &checked));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(TevGraphCommandState(w, TEV_CMD_REFERENCE_PERPENDICULAR, &checked));
  EXPECT_FALSE(checked);
  EXPECT_FALSE(TevRunGraphCommand(w, TEV_CMD_REFERENCE_PARALLEL)) << "the frame starts the reference mode";

  // Taken just before the redraw, because the commands above may have invalidated the window as
  // well.
  int before = host_.invalidations;
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_REDRAW));
  EXPECT_EQ(host_.invalidations, before + 1);
}

TEST_F(GraphCommandsTest, TheTypedCountIsAWholeNumberFromTwoToThreeHundredSixty) {
  struct Case {
    const char* typed;
    int count;
  };
  // A result of 0 means no usable count. Trailing letters and a decimal comma refuse the whole
  // text, while blanks around the number do no harm. The two limits act differently: 1 is refused
  // and gives 0, but 500 is brought down to 360.
  for (Case c : {Case{"", 0}, Case{"abc", 0}, Case{"1", 0}, Case{"-5", 0}, Case{"2", 2}, Case{"12x", 0},
                 Case{"2,5", 0}, Case{" 3 ", 3}, Case{"360", 360}, Case{"500", 360}})
    EXPECT_EQ(TevParseMemberCount(c.typed), c.count) << c.typed;
}

TEST_F(GraphCommandsTest, AConversionWithoutCurvesRecordsNothing) {
  CTevGraphWindow& w = Ready();
  TEV_ENTITY* line = Selected(AddLine(0, 0, 10, 0));
  TevUndoList& undo = drawing_.UndoList();

  // Cancel, a count below two and a selection without curves do nothing.
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& d) { d.ClickItem(TEV_IDCANCEL); });
  TevRunGraphCommand(w, TEV_CMD_CONVERT_TO_WALLS);
  Type("1");
  TevRunGraphCommand(w, TEV_CMD_CONVERT_TO_WALLS);
  // Eight is a valid count, so this run gets past the input; it ends without a change because the
  // selection holds a line and no curve.
  Type("8");
  TevRunGraphCommand(w, TEV_CMD_CONVERT_TO_WALLS);
  EXPECT_FALSE(w.Drawing().UndoList().CanUndo());
  // A counter still at 0 shows that not even an empty step was recorded, which an undo would
  // otherwise have to walk through.
  EXPECT_EQ(undo.ChangeCounter(), 0);
  EXPECT_TRUE(line->Selected()) << "a line is not a curve: left alone";
  EXPECT_FALSE(frame_.drawingChanged);
}

TEST_F(GraphCommandsTest, EveryCurveConvertedIsOneUndoStep) {
  CTevGraphWindow& w = Ready();
  TEV_ENTITY* arc = Selected(AddEntity(new CurveStandIn(&drawing_, TEV_TYPE_ARC)));
  TEV_ENTITY* circle = Selected(AddEntity(new CurveStandIn(&drawing_, TEV_TYPE_CIRCLE)));
  TevUndoList& undo = drawing_.UndoList();

  // Without the conversion of the curve kinds the command says so (another
  // test of this program may have registered the curve kinds).
  TevSetCurveToMembers(nullptr);
  Type("5");
  TevRunGraphCommand(w, TEV_CMD_CONVERT_TO_BEAMS);
  EXPECT_FALSE(w.Drawing().UndoList().CanUndo());
  EXPECT_EQ(prompts_.back(), "Bu komut henüz kullanılamıyor.");

  // A converter that adds one line for the first curve and three for the
  // second, all through the command's edit.
  std::vector<std::pair<int, int>> calls;
  // The new lines go in through the edit passed by the command and not straight into the drawing;
  // that is what lets one undo take them out together. The lambda also records its arguments, so
  // the test can check the kind and the count that reach a converter.
  TevSetCurveToMembers([&](TevEditTransaction& edit, TEV_ENTITY& curve, int kind, int n) {
    calls.push_back({kind, n});
    // Unequal numbers, 1 for the arc and 3 for the circle, so that the total of 4 is reached only
    // when both curves have been converted.
    int lines = &curve == arc ? 1 : 3;
    for (int i = 0; i < lines; ++i) {
      auto* line = new TEV_LINE_ENTITY(&edit.Drawing());
      line->AssignHandle();
      line->SetPointXY(0, i, 5);
      line->SetPointXY(1, i, 6);
      edit.Add(line);
    }
  });
  // Counted with both curves already in the drawing. The expected entities + 4 therefore also says
  // that the arc and the circle stay there after the conversion, merely deselected.
  int entities = ListCount(drawing_.Entities());
  Type("500");
  TevRunGraphCommand(w, TEV_CMD_CONVERT_TO_BEAMS);
  // The typed 500 arrives as 360, and the converter is called once for the arc and once for the
  // circle.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{TEV_TYPE_BEAM, 360}, {TEV_TYPE_BEAM, 360}}));
  EXPECT_FALSE(arc->Selected());
  EXPECT_FALSE(circle->Selected());
  EXPECT_EQ(ListCount(drawing_.Entities()), entities + 4);
  EXPECT_TRUE(frame_.drawingChanged);
  // One call has to bring the undo list back to position 0 and the entity count back to its
  // earlier value; a step for each curve would leave the list at 1.
  w.Document().Undo();
  EXPECT_EQ(undo.Position(), 0) << "all four lines are one step";
  EXPECT_EQ(ListCount(drawing_.Entities()), entities);
  // rfind with position 0 tests for a prefix, so the prompt may go on after this sentence.
  EXPECT_EQ(prompts_.back().rfind("Kirişe dönüştürme geri alındı.", 0), 0u) << prompts_.back();
}

TEST_F(GraphCommandsTest, TheTransferDrawsEveryEntityAsLinesOfANewGeneralDrawing) {
  CTevGraphWindow& w = Ready();
  w.SetTitle("ZEMİN KAT");
  // Horizontal lines at y = 0 to 24, ten metres long. Each becomes one line of the target, hence
  // the 25 entities expected there.
  for (int i = 0; i < 25; ++i) AddLine(0, i, 10, i);
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_TRANSFER_2D));
  ASSERT_EQ(frame_.generals.size(), 1u);
  CTevGraphWindow& target = *frame_.generals[0];
  EXPECT_EQ(target.Title(), "ZEMİN KAT - 2D");
  EXPECT_EQ(ListCount(target.Drawing().Entities()), 25);
  EXPECT_EQ(target.Aids().showNodes, 0);
}

TEST_F(GraphCommandsTest, WithoutATargetMakerTheTransferIsNotAvailableAndOpensNothing) {
  CTevGraphWindow& w = Ready();
  AddLine(0, 0, 10, 0);
  // The target maker is shared by the whole program, so the installed one is kept and put back
  // right after the command, before the results are checked. Left at null, it would make the
  // transfer unavailable to tests that run later.
  TevTransferTargetMaker installed = TevTransferTarget();
  TevSetTransferTarget(nullptr);
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_TRANSFER_2D));
  TevSetTransferTarget(installed);
  EXPECT_TRUE(frame_.generals.empty());
  EXPECT_EQ(prompts_.back(), "Bu komut henüz kullanılamıyor.");
}

TEST_F(GraphCommandsTest, TheProgressBarStepsBeforeEveryTenthEntityAndHasAtLeastOneStep) {
  struct Case {
    int entities, steps;
  };
  // A step falls before entities 0, 10, 20 and so on, which is the count divided by ten, rounded
  // up: 10 entities take 1 step, 11 take 2 (before 0 and 10) and 25 take 3. An empty drawing still
  // gets 1.
  for (Case c : {Case{0, 1}, Case{5, 1}, Case{10, 1}, Case{11, 2}, Case{25, 3}})
    EXPECT_EQ(TevTransferProgressSteps(c.entities), c.steps) << c.entities;
}

TEST_F(GraphCommandsTest, CommandsOfLaterSubsystemsSaySoAndChangeNothing) {
  CTevGraphWindow& w = Ready();
  uint64_t version = drawing_.ContentVersion();
  for (int command : {1127, 1128, 1129, 1130, 1131, 1132, 1279}) {
    // Emptied for each command, so that the prompt found afterwards is this command's and not left
    // over from the one before.
    prompts_.clear();
    EXPECT_TRUE(TevRunGraphCommand(w, command)) << command;
    ASSERT_FALSE(prompts_.empty()) << command;
    EXPECT_EQ(prompts_.back(), "Bu komut henüz kullanılamıyor.") << command;
  }
  // One beep for each of the seven commands in the list.
  EXPECT_EQ(ui_.Beeps().size(), 7u);
  EXPECT_EQ(drawing_.ContentVersion(), version);
  EXPECT_FALSE(TevRunGraphCommand(w, 1044)) << "a drawing command is the frame's";
}

TEST_F(GraphCommandsTest, EnableRulesFollowTheSelectionTheWorkingModeAndTheKindOfWindow) {
  Ready();
  EXPECT_FALSE(Enabled(TEV_CMD_CONVERT_TO_WALLS)) << "nothing selected";
  Selected(AddLine(0, 0, 10, 0));
  // The rule asks for a selection, not for a curve: a line is enough to enable the command,
  // although running it on a line alone converts nothing. Which conversions are offered depends on
  // the working mode, walls in the architectural one, beams and panels in the formwork one.
  EXPECT_TRUE(Enabled(TEV_CMD_CONVERT_TO_WALLS));
  EXPECT_FALSE(Enabled(TEV_CMD_CONVERT_TO_BEAMS));
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  EXPECT_FALSE(Enabled(TEV_CMD_CONVERT_TO_WALLS));
  EXPECT_TRUE(Enabled(TEV_CMD_CONVERT_TO_BEAMS));
  EXPECT_TRUE(Enabled(TEV_CMD_CONVERT_TO_PANELS));
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;

  // A window made on its own, belonging to no story, counts as a general drawing.
  CTevGraphWindow general;
  for (int command : {1127, 1128}) {
    EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(TevGraphCommandEnabled(general, command)) << command;
  }
  EXPECT_TRUE(TevGraphCommandEnabled(general, TEV_CMD_TRANSFER_2D));
  EXPECT_TRUE(TevGraphCommandEnabled(general, TEV_CMD_SAVE_GENERAL_DRAWING));
  EXPECT_FALSE(Enabled(TEV_CMD_SAVE_GENERAL_DRAWING)) << "a story is saved with its project";
}

TEST_F(GraphCommandsTest, AGeneralDrawingIsSavedUnderTheNameChosen) {
  CTevGraphWindow general;
  TevAddLineEntity(general.Drawing(), {0, 0}, {5, 5});
  std::string path = (folder_.Path() / "plan.gcm").string();
  // The answer to the file dialog has to be waiting before the command runs and asks for a name.
  ui_.ExpectFile(path);
  EXPECT_TRUE(TevRunGraphCommand(general, TEV_CMD_SAVE_GENERAL_DRAWING));
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

namespace {

// Two stories, the upper first, both open: the upper holds a wall with two
// faces, a slab of the architectural plan and one of the formwork plan.
class FormworkReferencesTest : public ViewTest {
 protected:
  FormworkReferencesTest() : project_("Ev") {
    // Inserting at index 0 puts the new story on top and moves the one the project starts with to
    // index 1, which is why Upper is story 0 and Ground story 1.
    project_.InsertStory(0)->SetName("1. KAT");
    EXPECT_TRUE(Upper().OpenWindow(false));
    EXPECT_TRUE(Ground().OpenWindow(false));
    TevDrawing& above = *Upper().Drawing();
    auto* wall = new StandIn(&above, TEV_TYPE_WALL);
    wall->color = 77;
    // The slots are made first, as the two lines below write into them. They take node numbers,
    // not pointers.
    wall->AddNodeSlots(2);
    wall->nodeIds[0] = above.FindOrAddNode(0, 0)->number;
    wall->nodeIds[1] = above.FindOrAddNode(6, 0)->number;
    // The two faces lie 0.1 to either side of the line between the nodes. Segments at y = -0.1 and
    // 0.1 can thus be told from the end nodes at y = 0.
    TevListAddSegment(wall->outline, 0, -0.1, 6, -0.1, 0);
    TevListAddSegment(wall->outline, 0, 0.1, 6, 0.1, 0);
    above.AddEntity(wall);
    auto* slab = new StandInSlab(&above, TEV_SLAB_ON_WALLS, {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    slab->color = 78;
    above.AddEntity(slab);
    // This slab must not show up among the references: its three edges would raise the six
    // segments expected below to nine.
    above.AddEntity(new StandInSlab(&above, TEV_SLAB_ON_BEAMS, {{0, 0}, {1, 0}, {1, 1}}));
  }
  TevStory& Upper() { return *project_.GetStory(0); }
  TevStory& Ground() { return *project_.GetStory(1); }
  CTevGraphWindow& WindowOf(TevStory& story) { return *windows_.WindowOf(story); }

  // Declared before the project, so it is built first and destroyed last; the constructor already
  // opens story windows, which the tests then look up here.
  TevStoryWindows windows_;
  TevProject project_;
};

}  // namespace

TEST_F(FormworkReferencesTest, TheFormworkPlanShowsTheStoryAboveAndTheArchitecturalPlanForgetsIt) {
  project_.ToggleWorkingMode();  // to the formwork plan
  CTevGraphWindow& ground = WindowOf(Ground());
  const std::vector<TevReferenceSegment>& segments = ground.Document().ReferenceSegments();
  ASSERT_EQ(segments.size(), 6u) << "two wall faces and the four edges of the architectural slab";
  EXPECT_EQ(segments[0].color, 77);
  EXPECT_EQ(segments[1].segment.p1.y, 0.1);
  // The wall was added first and takes places 0 and 1; the slab's four edges follow in the order
  // of its corners, the last running from (0, 4) back to (0, 0).
  for (size_t i = 2; i < 6; ++i) EXPECT_EQ(segments[i].color, 78);
  EXPECT_EQ(segments[5].segment.p1.y, 4) << "the closing edge";
  EXPECT_EQ(segments[5].segment.p2.y, 0);
  ASSERT_EQ(ground.Snapper().ReferencePoints().size(), 2u) << "the wall's end nodes";
  EXPECT_EQ(ground.Snapper().ReferencePoints()[0].x, 0);
  EXPECT_EQ(ground.Snapper().ReferencePoints()[1].x, 6);
  EXPECT_EQ(ground.Title(), Ground().WindowTitle());
  EXPECT_NE(ground.Title(), Ground().Name());
  EXPECT_TRUE(WindowOf(Upper()).Document().ReferenceSegments().empty()) << "the top story has nothing above";

  // A command is planted here so that the 0 expected after the toggle shows a reset and not merely
  // a value that was never set.
  ground.Modes().SetLastCommand(1044);
  project_.ToggleWorkingMode();
  EXPECT_TRUE(ground.Document().ReferenceSegments().empty());
  EXPECT_TRUE(ground.Snapper().ReferencePoints().empty());
  EXPECT_EQ(ground.Modes().LastCommand(), 0);
  EXPECT_EQ(ground.Title(), Ground().Name());
}

TEST_F(FormworkReferencesTest, TheReferencesAreDrawnInTheirColoursWhileTheGridIsOn) {
  project_.ToggleWorkingMode();  // to the formwork plan
  CTevGraphWindow& ground = WindowOf(Ground());
  ground.Viewport().Resize(100, 50);
  // The view runs from (-1, -1) to (9, 5), which takes in the whole wall, 6 m long at y = -0.1 to
  // 0.1.
  ground.Viewport().ZoomWindow(-1, -1, 9, 5);
  // Paints on a fresh canvas for each call and counts the shapes in the wall's colour 77; the
  // slab's edges, in 78, are left out of the count.
  auto inColour = [&](bool grid) {
    ground.Aids().gridOn = grid;
    TevRecordingCanvas canvas;
    ground.Paint(canvas);
    int count = 0;
    for (const auto& shape : canvas.PenShapes()) count += shape.pen.color == TevScreenOutput::ScreenColor(77);
    return count;
  };
  EXPECT_GT(inColour(true), 0);
  EXPECT_EQ(inColour(false), 0);
}
