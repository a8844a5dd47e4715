// Drawing beams and panels with scripted clicks on the view test's window (a
// metre a pixel, the world origin at the lower-left corner, pixel y = 50 -
// world y), in the formwork plan where beams show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/prompt_line.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "structure/beam_draw_mode.h"
#include "structure/beam_entity.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/message_box_policy.h"
#include "view/mode_factory.h"

namespace {

constexpr double kWidth = 2;  // wide enough to tell the faces apart in pixels

// Puts the window into a state where a click lands exactly on its world point and a beam goes
// through all its steps; the tests then play clicks and keys as text.
class BeamDrawTest : public ModeTest {
 protected:
  BeamDrawTest() {
    // Saved before the first change, because the lines below write to the global settings.
    saved_ = TevGS();
    TevRegisterBeamDrawMode();
    for (int kind : {TEV_TYPE_BEAM, TEV_TYPE_PANEL}) {
      // Beams and panels keep separate settings, so both get the same width, offset, elevation and
      // height. The elevation of 0 also keeps the elevation question away.
      TevByteView s = TevBeamClassSettings(TevGS(), TEV_TYPE_BEAM, kind == TEV_TYPE_PANEL ? TEV_BEAM_SUBTYPE_PANEL : 5);
      s.SetDouble(TevBeamSettings::Width, kWidth);
      s.SetDouble(TevBeamSettings::Offset, 0);
      s.SetDouble(TevBeamSettings::Elevation, 0);
      s.SetDouble(TevBeamSettings::Height, 0.5);
    }
    // With quick drawing on, the second click would commit at once and the naming step would never
    // be reached.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    CTevGraphWindow& w = Ready();
    // Node locking and snapping are off, so the points are the clicked ones; a test that needs
    // snapping turns it on itself.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(answers_);
    // The call toggles, so it is made only when the drawing is not yet in the formwork mode.
    if (drawing_.WorkingMode() != TEV_MODE_FORMWORK) drawing_.ToggleWorkingMode();
    drawing_.SetNamingCounter(TEV_NAME_BEAM, 1);
    drawing_.SetNamingCounter(TEV_NAME_PANEL, 1);
  }
  ~BeamDrawTest() override {
    // The window belongs to the base class and outlives answers_, so it must stop using that
    // policy before the members are destroyed.
    Window().SetUserPolicy(TevMessageBoxes());
    TevUnregisterModeClass("TEV_DRAW_BEAM");
    TevGS() = saved_;
  }

  // Creates the mode as the command would and hands it to the window. The typed pointer is taken
  // before the unique_ptr is moved; the reference is good only while the window keeps the mode.
  TEV_DRAW_BEAM& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* beam = dynamic_cast<TEV_DRAW_BEAM*>(mode.get());
    EXPECT_NE(beam, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *beam;
  }
  // A keyword no command gives (the tie beams).
  TEV_DRAW_BEAM& StartKeyword(const std::string& keyword) {
    auto mode = std::make_unique<TEV_DRAW_BEAM>(&Window(), keyword);
    TEV_DRAW_BEAM& beam = *mode;
    Window().Modes().Start(std::move(mode));
    return beam;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_BEAM*>(Window().Modes().Main()) != nullptr; }
  // Turns a world point into a script step with pixel coordinates: At("m", 60, 20) gives "m 60
  // 30;", since 50 - 20 = 30.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The cursor is moved to the point before the left click, as a real mouse would do.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  static std::string Key(int ch) { return "c " + std::to_string(ch) + ";"; }
  // In list order, which the split test relies on. Panels and tie beams are objects of the same
  // class and are included.
  std::vector<TEV_BEAM_ENTITY*> Beams() {
    std::vector<TEV_BEAM_ENTITY*> beams;
    for (TEV_BEAM_ENTITY* b : TevEntitiesOf<TEV_BEAM_ENTITY>(drawing_.Entities())) beams.push_back(b);
    return beams;
  }
  int Counter() const { return drawing_.NamingCounter(TEV_NAME_BEAM); }

  TevFixedAnswers answers_{TevFixedAnswers::Rule::kAlwaysNo};
  TevGeneralSettings saved_;
};

// Scripts the settings dialog of every kind the record serves. Where the
// record picks the dialog by the kind asked for, each run notes that kind;
// otherwise 0.
template <class Record>
void ScriptDialogs(Record& record, std::vector<int>& runs, bool confirm) {
  // The dialog holds runs by reference, so the vector must outlive the record it is installed in.
  auto dialogFor = [&runs, confirm](int kind) {
    return TevKindSettingsDialogFn([&runs, confirm, kind](TevWindowHandle, std::string* name, TEV_ENTITY*,
                                                          TevDrawing*) {
      runs.push_back(kind);
      EXPECT_EQ(name, nullptr) << "no name is edited from a mode";
      return confirm;
    });
  };
  record.settingsDialog = dialogFor(0);
  // Compiled only where the record has this member; the function is a template so that the branch
  // can be dropped for a record without it.
  if constexpr (requires { record.settingsDialogFor; }) record.settingsDialogFor = dialogFor;
}

// The world y-range the inverted feedback covers since the last clear.
std::pair<double, double> BeamFeedbackYRange(const std::vector<TevRecordingCanvas::PenShape>& lines) {
  // The limits start inverted, so the first point sets both; with no lines at all, lo stays above
  // hi and the tests' range checks fail.
  double lo = 1e9, hi = -1e9;
  for (const auto& shape : lines)
    for (const TevPoint& p : shape.points) lo = std::min(lo, 50.0 - p.y), hi = std::max(hi, 50.0 - p.y);
  return {lo, hi};
}

// Drawn from 60 to 20 but stored from 20 to 60. Exchanging the ends also exchanges the sides, so
// the offset has to be adapted for the body to stay between y = 18 and y = 20.
TEST_F(BeamDrawTest, ARightToLeftBeamOnItsTopFaceIsStoredLeftToRightWithTheBodyTheRubberBandShowed) {
  TEV_DRAW_BEAM& mode = Start(1045);
  EXPECT_EQ(mode.cursorId, 24120);
  EXPECT_EQ(mode.typeFilter, TEV_TYPE_BEAM);
  EXPECT_EQ(frame_.log.back(), "buttons 1090:90 1087:87 1046:46");
  EXPECT_EQ(LastPrompt(), "Kirişin ilk noktasını verin.");
  Play(Click(60, 20));
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_SECOND);
  EXPECT_EQ(LastPrompt(), "Kirişin ikinci noktasını verin.");
  // Cleared after the first click, so the range below comes from the rubber band of the next move
  // alone.
  canvas_.Clear();
  Play(At("m", 20, 20));
  auto [lo, hi] = BeamFeedbackYRange(InvertedLines());
  // The tolerance is half a pixel, because canvas points are whole pixels and one pixel is one
  // metre.
  EXPECT_NEAR(lo, 20 - kWidth, 0.51) << "drawn leftwards, the top face is the member's right side";
  EXPECT_NEAR(hi, 20, 0.51);

  Play(Click(20, 20));
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_NAMING);
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:K1");
  EXPECT_TRUE(Beams().empty()) << "the naming step comes first";
  // Character 13 is Enter; only now does the beam enter the drawing.
  Play(Key(13));
  ASSERT_EQ(Beams().size(), 1u);
  TEV_BEAM_ENTITY* beam = Beams()[0];
  EXPECT_EQ(beam->X[0], 20);
  EXPECT_EQ(beam->X[1], 60);
  EXPECT_EQ(beam->delta, 0);
  EXPECT_DOUBLE_EQ(beam->box.y1, 20 - kWidth) << "the body stays where the rubber band showed it";
  EXPECT_DOUBLE_EQ(beam->box.y2, 20);
  EXPECT_EQ(beam->GetNode(0)->x, 20) << "the nodes follow the stored direction";
  EXPECT_EQ(beam->entityId.str(), "K1");
  EXPECT_EQ(Counter(), 2);
  EXPECT_FALSE(Running()) << "a single beam ends the mode";
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified());
}

TEST_F(BeamDrawTest, SpaceCyclesTopMiddleBottomTopAndTheChainKeepsTheChoice) {
  TEV_DRAW_BEAM& mode = Start(1090);
  EXPECT_TRUE(mode.Continuous());
  Play(Click(10, 10) + At("m", 30, 10));
  // The offset is the part of the width between the drawn line and the member's face: 0, 1 and 2
  // for a width of 2. The first press gives the upper face, and the fifth leaves the choice in the
  // middle for the commit below.
  const struct {
    int state;
    double offset;
    const char* prompt;
  } cycle[] = {{TEV_MEMBER_REFERENCE_UPPER, 0, "Üstten tanımlı"},
               {TEV_MEMBER_REFERENCE_MIDDLE, kWidth / 2, "Ortadan tanımlı"},
               {TEV_MEMBER_REFERENCE_LOWER, kWidth, "Alttan tanımlı"},
               {TEV_MEMBER_REFERENCE_UPPER, 0, "Üstten tanımlı"},
               {TEV_MEMBER_REFERENCE_MIDDLE, kWidth / 2, "Ortadan tanımlı"}};
  for (const auto& step : cycle) {
    canvas_.Clear();
    Play(Key(32));
    EXPECT_EQ(mode.ReferenceState(), step.state);
    EXPECT_EQ(mode.PendingBeam()->chosenOffset, step.offset);
    EXPECT_EQ(LastPrompt(), step.prompt);
    // Erased and drawn again: both pictures went to the canvas.
    EXPECT_EQ(InvertedLines().size(), 8u);
  }
  Play(Click(30, 10) + Key(13));
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_EQ(Beams()[0]->delta, kWidth / 2) << "centred on the drawn line";
  EXPECT_DOUBLE_EQ(Beams()[0]->box.y1, 10 - kWidth / 2);
  // The choice is written back to the beam settings, so the next beam of the chain can start from
  // it.
  EXPECT_EQ(TevGS().Beam().Double(TevBeamSettings::Offset), kWidth / 2);
  ASSERT_TRUE(Running()) << "the chain goes on";
  ASSERT_NE(mode.PendingBeam(), nullptr);
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_SECOND);
  EXPECT_EQ(mode.PendingBeam()->X[0], 30) << "from the end of the last";
  EXPECT_EQ(mode.PendingBeam()->chosenOffset, kWidth / 2) << "the next beam starts centred";
}

TEST_F(BeamDrawTest, ATypedNameKeepsTheCounterAndHoldsFourCharacters) {
  // K12 already takes three of the four characters, so one more fits and the next is refused.
  drawing_.SetNamingCounter(TEV_NAME_BEAM, 12);
  TEV_DRAW_BEAM& mode = Start(1045);
  Play(Click(10, 10) + Click(30, 10));
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:K12");
  Play(Key('A'));
  EXPECT_EQ(mode.PendingBeam()->entityId.str(), "K12A");
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:K12A");
  // The prompt count tells a refused key from an accepted one: a refusal must not even show the
  // prompt again.
  unsigned long shown = TevPromptCount();
  Play(Key('B'));
  EXPECT_EQ(mode.PendingBeam()->entityId.str(), "K12A") << "a fifth character is refused";
  EXPECT_EQ(TevPromptCount(), shown);
  // Three backspaces take K12A down to K; the fourth, sent on its own below, must change nothing.
  Play(Key(8) + Key(8) + Key(8));
  EXPECT_EQ(mode.PendingBeam()->entityId.str(), "K");
  shown = TevPromptCount();
  Play(Key(8));
  EXPECT_EQ(mode.PendingBeam()->entityId.str(), "K") << "the kind's letter stays";
  EXPECT_EQ(TevPromptCount(), shown);
  // The click lies away from the beam; it only confirms the name and does not move an end.
  Play(Key('7') + Click(60, 40));
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_EQ(Beams()[0]->entityId.str(), "K7") << "a click commits as Enter does";
  EXPECT_EQ(Beams()[0]->combinedText.substr(0, 3), "K7 ");
  // K7 did not come from the counter, so 12 is still free for the next beam.
  EXPECT_EQ(Counter(), 12);
}

TEST_F(BeamDrawTest, QuickDrawingCommitsAtTheSecondClickAndAdvancesTheCounter) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
  Start(1045);
  // No Enter is sent: the second click alone must commit the beam.
  Play(Click(10, 10) + Click(30, 10));
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_EQ(Beams()[0]->entityId.str(), "K1");
  EXPECT_EQ(Counter(), 2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
}

TEST_F(BeamDrawTest, AClickOnTheMiddleOfABeamSplitsItAndOneUndoTakesAllBack) {
  Start(1045);
  Play(Click(10, 10) + Click(50, 10) + Key(13));
  ASSERT_EQ(Beams().size(), 1u);
  TEV_BEAM_ENTITY* old = Beams()[0];
  // Node number and handle are kept as values, because the undo may put another object in the
  // place of this one; the pointer is fetched again after it.
  int32_t oldEnd = old->nodeIds[1];
  int32_t handle = old->handle;
  int nodes = drawing_.Nodes()->count;

  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  Start(1045);
  // The second click is one metre off in each direction; the midpoint snap pulls it from (31, 9)
  // to (30, 10), the middle of the beam from 10 to 50.
  Play(Click(30, 35) + Click(31, 9) + Key(13));
  ASSERT_EQ(Beams().size(), 3u);
  // The piece cut off comes before the new beam, which the split made room for.
  TEV_BEAM_ENTITY* piece = Beams()[1];
  TEV_BEAM_ENTITY* added = Beams()[2];
  EXPECT_EQ(added->entityId.str(), "K2");
  // Drawn downwards from y = 35 but stored upwards, so the point on the split beam becomes the
  // start.
  EXPECT_EQ(added->X[0], 30);
  EXPECT_EQ(added->Y[0], 10) << "the end went to the midpoint";
  EXPECT_EQ(old->X[1], 30);
  EXPECT_EQ(piece->X[0], 30);
  // The old beam keeps 10 to 30 and the piece takes 30 to 50, so the far node passes to the piece.
  EXPECT_EQ(piece->nodeIds[1], oldEnd);
  EXPECT_EQ(added->GetNode(0)->CountBeams(), 3) << "all three meet at the new node";
  EXPECT_EQ(Steps(), 2) << "the beam and the split are one step";

  Window().Document().Undo();
  ASSERT_EQ(Beams().size(), 1u);
  old = Beams()[0];
  EXPECT_EQ(old->handle, handle);
  EXPECT_EQ(old->X[1], 50);
  EXPECT_EQ(old->nodeIds[1], oldEnd);
  // The node made at the split point has to go with the undo as well.
  EXPECT_EQ(drawing_.Nodes()->count, nodes);
  Window().Document().Redo();
  EXPECT_EQ(Beams().size(), 3u);
}

// A beam under a slab is not split: the new beam is committed all the
// same, and its undo step holds the new beam alone.
TEST_F(BeamDrawTest, ASplitRefusedForASlabLeavesTheNewBeamsStepToItself) {
  Start(1045);
  Play(Click(10, 10) + Click(50, 10) + Key(13));
  TEV_BEAM_ENTITY* old = Beams()[0];
  auto* slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
  slab->AssignHandle();
  drawing_.AddEntity(slab);
  // Makes the beam a parent of the slab, which is what forbids the split.
  slab->AddParent(old, true);

  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  Start(1045);
  Play(Click(30, 35) + Click(31, 9) + Key(13));
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, 24520);
  ASSERT_EQ(Beams().size(), 2u);
  EXPECT_EQ(old->X[1], 50) << "the beam under the slab stays whole";
  // One step for each beam: the refused split must neither add a step nor take one away.
  EXPECT_EQ(Steps(), 2);

  Window().Document().Undo();
  ASSERT_EQ(Beams().size(), 1u) << "the undo takes the new beam only";
  EXPECT_EQ(Beams()[0]->X[1], 50);
  EXPECT_EQ(Beams()[0]->entityId.str(), "K1");
  Window().Document().Undo();
  EXPECT_TRUE(Beams().empty()) << "the first beam's own step is still there";
}

TEST_F(BeamDrawTest, EqualPointsAndAnEndInTheStartsColumnAreRefused) {
  // The column covers 28 to 32 by 8 to 12, so both (30, 10) and (29, 11) fall inside it and lead
  // to the same node.
  auto* column = new TestColumn(&drawing_, 28, 8, 32, 12, true);
  column->AssignHandle();
  drawing_.AddEntity(column);
  TEV_DRAW_BEAM& mode = Start(1045);
  Play(Click(30, 10));
  ASSERT_NE(mode.PendingBeam(), nullptr);
  EXPECT_EQ(mode.PendingBeam()->nodeIds[0], column->nodeIds[0]) << "tied into the column";

  Play(Click(29, 11));
  EXPECT_EQ(LastPrompt(), "1. ve 2. düğüm noktaları aynı olamaz !");
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_SECOND);
  // The refused click must leave no offset behind at the second end, or the end chosen later would
  // be displaced by it.
  EXPECT_EQ(mode.PendingBeam()->deltaX[1], 0);
  EXPECT_EQ(mode.PendingBeam()->deltaY[1], 0);
  // The very point of the start is refused with another message than a second point in the same
  // column.
  Play(Click(30, 10));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_SECOND);

  Play(Click(50, 10) + Key(13));
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_EQ(Beams()[0]->X[0], 30);
  EXPECT_EQ(Beams()[0]->deltaX[0], 0);
  EXPECT_EQ(Beams()[0]->nodeIds[0], column->nodeIds[0]);
}

TEST_F(BeamDrawTest, ASecondClickOnAnExistingBeamIsIgnoredSilently) {
  Start(1045);
  Play(Click(10, 10) + Click(40, 10) + Key(13));
  TEV_DRAW_BEAM& mode = Start(1090);
  // Starts at the existing beam's right end, so the next click gives its two ends in reverse
  // order.
  Play(Click(40, 10));
  unsigned long shown = TevPromptCount();
  Play(Click(10, 10));
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_SECOND) << "the same ends in the other order";
  EXPECT_EQ(TevPromptCount(), shown);
  EXPECT_EQ(Beams().size(), 1u);
  // The refusal leaves the start in place, and another end point is accepted at once.
  Play(Click(10, 30));
  EXPECT_EQ(mode.Step(), TEV_BEAM_DRAW_NAMING);
}

TEST_F(BeamDrawTest, RightClickInTheNamingStepDropsTheBeamAndItsNodes) {
  Start(1045);
  Play(Click(10, 10) + Click(40, 10));
  // The nodes exist as soon as the points are given, before the beam is stored, so dropping the
  // beam has to remove them too.
  EXPECT_EQ(drawing_.Nodes()->count, 2);
  Play("r 40 40");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Beams().empty());
  EXPECT_EQ(drawing_.Nodes()->count, 0);
  EXPECT_FALSE(drawing_.UndoList().CanUndo());
  // The name K1 was shown but not used, so the counter has not moved.
  EXPECT_EQ(Counter(), 1);
}

TEST_F(BeamDrawTest, PanelsAreDrawnAsAChainNamedFromThePanelCounter) {
  drawing_.SetNamingCounter(TEV_NAME_PANEL, 7);
  TEV_DRAW_BEAM& mode = Start(1087);
  EXPECT_EQ(frame_.log.back(), "buttons 1090:90 1087:87 1298:298");
  EXPECT_EQ(mode.typeFilter, TEV_TYPE_PANEL);
  EXPECT_EQ(LastPrompt(), "Panelin ilk noktasını verin.");
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Panelin ikinci noktasını verin.");
  Play(Click(10, 30) + Key(13));
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_TRUE(Beams()[0]->IsPanel());
  EXPECT_EQ(Beams()[0]->entityId.str(), "P7");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_PANEL), 8);
  EXPECT_TRUE(Running());
  // The counter moves on at the commit, before the chain prepares its next panel, which is why
  // that one is already P8.
  EXPECT_EQ(mode.PendingBeam()->entityId.str(), "P8");
}

// Each settings command runs its kind's dialog; Enter then repeats that
// kind's chain whether the dialog was confirmed or cancelled. Beams at an
// elevation ask first.
TEST_F(BeamDrawTest, SettingsCommandsAndTheElevationQuestionRunTheKindsDialog) {
  const struct {
    int command;  // 0: the tie beams' keyword, which no command gives
    double elevation;
    std::vector<bool> answers;
    bool confirm;
    int dialogKind;  // 0: no dialog
    int repeat;
    bool continuous;
  } cases[] = {
      {1045, 0.5, {true}, true, TEV_TYPE_BEAM, 1090, true},
      {1045, 0.5, {false}, true, 0, 1045, false},
      {1045, 0, {}, true, 0, 1045, false},
      {1046, 0.5, {}, false, TEV_TYPE_BEAM, 1090, true},
      {1090, 0, {}, true, 0, 1090, true},
      {1298, 0, {}, false, TEV_TYPE_PANEL, 1087, true},
      {0, 0, {}, true, TEV_TYPE_TIE_BEAM, 1086, true},
  };
  for (const auto& c : cases) {
    std::vector<int> runs;
    TevScopedKind beams(TEV_TYPE_BEAM, [&runs, &c](TevKindRecord& record) { ScriptDialogs(record, runs, c.confirm); });
    TevGS().Beam().SetDouble(TevBeamSettings::Elevation, c.elevation);
    // Reset in each pass, so the repeat command checked below cannot be left over from the pass
    // before.
    Window().Modes().SetLastCommand(0);
    TevFixedAnswers answers(TevFixedAnswers::Rule::kAlwaysNo);
    for (bool a : c.answers) answers.Script({a});
    Window().SetUserPolicy(answers);
    SCOPED_TRACE(c.command);
    TEV_DRAW_BEAM& mode = c.command ? Start(c.command) : StartKeyword("CONNECTION_BEAM CSETTINGS");
    // A question is expected only where an answer is scripted. Command 1046 opens the dialog
    // directly, so it asks nothing even at an elevation of 0.5.
    ASSERT_EQ(answers.Questions().size(), c.answers.size());
    if (!c.answers.empty()) {
      EXPECT_EQ(answers.Questions()[0].textId, 24530);
    }
    ASSERT_EQ(runs.size(), c.dialogKind ? 1u : 0u);
    if (c.dialogKind) {
      // A record with one dialog for all kinds notes 0, and one that picks by kind notes the kind;
      // both forms are accepted.
      EXPECT_TRUE(runs[0] == 0 || runs[0] == c.dialogKind) << "ran the dialog of " << runs[0];
    }
    EXPECT_EQ(Window().Modes().LastCommand(), c.repeat);
    EXPECT_EQ(mode.Continuous(), c.continuous);
    EXPECT_TRUE(Running()) << "a cancelled dialog leaves the mode drawing";
    // The right click ends the mode, so the next pass starts without one running.
    Play("r 90 45");
    // The policy of this pass is a local object, so the window must let go of it before the pass
    // ends.
    Window().SetUserPolicy(answers_);
  }
}

TEST_F(BeamDrawTest, TieBeamsAreDrawnWithoutPromptsAsAChain) {
  drawing_.SetNamingCounter(TEV_NAME_TIE_BEAM, 3);
  TEV_DRAW_BEAM& mode = StartKeyword("CONNECTION_BEAM");
  EXPECT_EQ(mode.typeFilter, TEV_TYPE_TIE_BEAM);
  EXPECT_EQ(frame_.log.back(), "buttons 1090:90 1087:87 1299:299");
  // Counted after the start, so the check covers the first click, where a beam or a panel would
  // ask for its second point.
  unsigned long shown = TevPromptCount();
  Play(Click(10, 10));
  EXPECT_EQ(TevPromptCount(), shown);
  Play(Click(30, 10) + Key(13));
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_EQ(Beams()[0]->typeCode, TEV_TYPE_TIE_BEAM);
  // The tie beam has a counter of its own and a prefix of two letters, so 3 gives BK3.
  EXPECT_EQ(Beams()[0]->entityId.str(), "BK3");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_TIE_BEAM), 4);
  EXPECT_TRUE(Running());
}

}  // namespace
