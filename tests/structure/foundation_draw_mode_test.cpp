// Drawing continuous foundations with scripted clicks and keys on the view
// test's window (a metre a pixel, the world origin at the lower-left
// corner, pixel y = 50 - world y).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "structure/foundation_draw_mode.h"
#include "structure/foundation_entity.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/member_space_cycle.h"
#include "view/mode_factory.h"

namespace {

using FoundF = TevContinuousFoundationSettings;

constexpr double kStem = 2;  // wide enough to tell the faces apart in pixels

// Each test starts from foundation settings of known size, plays a script of mouse and key steps
// through the window, then reads back the drawing, the last prompt, the undo steps and the naming
// counter.
class FoundationDrawTest : public ModeTest {
 protected:
  // With Offset 0 the drawn line is the stem's upper face, so a line at y 10 gives a stem from 8
  // to 10. Fast drawing, node locking and snapping are off so that clicks land where the script
  // puts them and the naming step comes up. The counter starts at 7, hence the TK7 in the tests.
  FoundationDrawTest() {
    TevRegisterFoundationEntity();
    TevRegisterFoundationDrawMode();
    TevByteView s = TevGS().ContinuousFoundation();
    s.SetDouble(FoundF::Width, kStem);
    s.SetDouble(FoundF::Offset, 0);
    s.SetDouble(FoundF::UpperWidth, 1);
    s.SetDouble(FoundF::UnderWidth, 1);
    s.SetDouble(FoundF::Height, 1);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.Drawing().SetNamingCounter(TEV_NAME_FOUNDATION, 7);
  }
  ~FoundationDrawTest() override { TevUnregisterModeClass("TEV_DRAW_FOUNDATION"); }

  // The pointer is taken before ownership moves to the window's modes, so the returned reference
  // is good only as long as that mode runs; a right click in the script ends it.
  TEV_DRAW_FOUNDATION& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* found = dynamic_cast<TEV_DRAW_FOUNDATION*>(mode.get());
    EXPECT_NE(found, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *found;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_FOUNDATION*>(Window().Modes().Main()) != nullptr; }
  // World y is turned over into a pixel row: At("m", 10, 20) gives "m 10 30;". Coordinates are
  // rounded to whole pixels, so points less than a metre apart can fall on the same one.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The move goes first so that the rubber band has followed the mouse to the point before the
  // button goes down there.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Reading the bytes as unsigned char keeps codes above 127 positive. A backspace becomes "c 8;"
  // and Enter becomes "c 13;".
  static std::string Type(const std::string& text) {
    std::string script;
    for (unsigned char c : text) script += "c " + std::to_string(int(c)) + ";";
    return script;
  }
  // The pointers are borrowed from the drawing and come in the order of the entity walk, which the
  // tests rely on when they index the result. A foundation still being drawn or named is not among
  // them.
  std::vector<TEV_FOUNDATION_ENTITY*> Foundations() {
    std::vector<TEV_FOUNDATION_ENTITY*> out;
    for (TEV_FOUNDATION_ENTITY* f : TevEntitiesOf<TEV_FOUNDATION_ENTITY>(drawing_.Entities())) out.push_back(f);
    return out;
  }
  int32_t Counter() { return drawing_.NamingCounter(TEV_NAME_FOUNDATION); }
};

// The world y-range the inverted feedback covers since the last clear.
std::pair<double, double> FoundationFeedbackYRange(const std::vector<TevRecordingCanvas::PenShape>& lines) {
  // The limits start inverted, so with no shapes the result is {1e9, -1e9} and a range check on it
  // fails instead of passing on empty feedback.
  double lo = 1e9, hi = -1e9;
  for (const auto& shape : lines)
    for (const TevPoint& p : shape.points) lo = std::min(lo, 50.0 - p.y), hi = std::max(hi, 50.0 - p.y);
  return {lo, hi};
}

TEST_F(FoundationDrawTest, ThreeClicksAddANamedFoundationAndTheNextStartsAtItsEnd) {
  TEV_DRAW_FOUNDATION& mode = Start(1077);
  EXPECT_EQ(mode.cursorId, 24250);
  EXPECT_EQ(frame_.log.back(), "buttons 1078:78 1135:135 1079:79");
  EXPECT_EQ(LastPrompt(), "Temelin birinci noktasını belirleyin.");
  Play(Click(10, 20));
  EXPECT_EQ(LastPrompt(), "Temelin ikinci noktasını belirleyin.");
  Play(Click(40, 20));
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:TK7");
  EXPECT_TRUE(Foundations().empty()) << "shown, not yet in the story";
  EXPECT_EQ(Counter(), 7);
  // The third click accepts the offered name. Only now does the foundation join the drawing, and
  // the counter moves from 7 to 8.
  Play(Click(40, 20));
  std::vector<TEV_FOUNDATION_ENTITY*> found = Foundations();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->entityId.str(), "TK7");
  EXPECT_EQ(Counter(), 8);
  EXPECT_EQ(found[0]->X[0], 10);
  EXPECT_EQ(found[0]->X[1], 40);
  EXPECT_EQ(found[0]->GetNode(1)->CountFoundations(), 1);
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified());

  ASSERT_TRUE(Running()) << "drawing goes on for the single command too";
  // The follow-up foundation is pending at once, from the end at x 40. Its name TK8 is read from
  // the counter without taking the number, which stays 8 until this one is accepted too.
  ASSERT_NE(mode.PendingFoundation(), nullptr);
  EXPECT_EQ(mode.PendingFoundation()->X[0], 40);
  EXPECT_EQ(mode.PendingFoundation()->entityId.str(), "TK8");
  // Here Enter accepts the name in place of the third click.
  Play(Click(40, 45) + "c 13;");
  ASSERT_EQ(Foundations().size(), 2u);
  EXPECT_EQ(Foundations()[1]->nodeIds[0], found[0]->nodeIds[1]) << "the chain shares its node";
  EXPECT_EQ(Foundations()[1]->entityId.str(), "TK8");
  EXPECT_EQ(Counter(), 9);
  // The right click drops the third foundation, which was pending from the last end, so two
  // foundations and two undo steps remain.
  Play("r 80 10");
  EXPECT_FALSE(Running());
  EXPECT_EQ(Foundations().size(), 2u);
  EXPECT_EQ(Steps(), 2);
}

TEST_F(FoundationDrawTest, TheTypedNameKeepsTheCounterAndStopsAtFourCharacters) {
  Start(1078);
  Play(Click(10, 20) + Click(40, 20));
  // Backspace down to the kind's letter, which stays; then at most four.
  Play(Type("\b\b\b\bAB9XY"));
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:TAB9");
  Play(Type("\r"));
  ASSERT_EQ(Foundations().size(), 1u);
  EXPECT_EQ(Foundations()[0]->entityId.str(), "TAB9");
  EXPECT_EQ(Counter(), 7) << "a typed name takes no number";

  // The second foundation runs on from (40, 20). Its offered name is TK7 again, since the typed
  // TAB9 left the counter alone, and the four backspaces leave the bare letter, which is accepted
  // as a name.
  Play(Click(40, 40) + Type("\b\b\b\b"));
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:T");
  Play(Type("\r"));
  ASSERT_EQ(Foundations().size(), 2u);
  EXPECT_EQ(Foundations()[1]->entityId.str(), "T");
  EXPECT_EQ(Counter(), 7);
}

TEST_F(FoundationDrawTest, SpaceCyclesUpperMiddleLowerAndTheNextFoundationKeepsTheChoice) {
  // The reference starts unset, which differs from upper although both have offset 0 here: the
  // first space goes to upper, the next ones to middle and lower.
  TEV_DRAW_FOUNDATION& mode = Start(1078);
  Play(Click(10, 10) + At("m", 30, 10));
  const struct {
    double delta;
    const char* prompt;
    double low, high;  // the stem's plan range as the rubber band shows it
  } cycle[] = {{0, "Üstten tanımlı", 10 - kStem, 10},
               {kStem / 2, "Ortadan tanımlı", 10 - kStem / 2, 10 + kStem / 2},
               {kStem, "Alttan tanımlı", 10, 10 + kStem}};
  for (const auto& step : cycle) {
    // Clearing before each key leaves only that key's strokes in the inverted lines, so the check
    // cannot pass on an earlier band.
    canvas_.Clear();
    Play("c 32");
    EXPECT_EQ(mode.PendingFoundation()->drawnDelta, step.delta) << step.prompt;
    EXPECT_EQ(LastPrompt(), step.prompt);
    EXPECT_FALSE(InvertedLines().empty()) << "erased and drawn again";
  }
  Play(Click(30, 10) + Click(30, 10));
  ASSERT_EQ(Foundations().size(), 1u);
  // The offset is measured down from the upper face to the drawn line. With 2 for a stem 2 wide,
  // the upper face is at y 12 and the lower one at 10, on the line.
  EXPECT_EQ(Foundations()[0]->delta, kStem) << "the lower face is the drawn line";
  EXPECT_DOUBLE_EQ(Foundations()[0]->stemLower.p1.y, 10);
  // The choice is carried to the next foundation through the settings: accepting writes the offset
  // there, and the new pending foundation shows the same one.
  EXPECT_EQ(TevGS().ContinuousFoundation().Double(FoundF::Offset), kStem);
  ASSERT_NE(mode.PendingFoundation(), nullptr);
  EXPECT_EQ(mode.PendingFoundation()->drawnDelta, kStem) << "the next foundation starts on the lower face";
  EXPECT_EQ(mode.ReferenceState(), TEV_MEMBER_REFERENCE_LOWER);
}

TEST_F(FoundationDrawTest, SpaceWithoutARubberBandDoesNothing) {
  TEV_DRAW_FOUNDATION& mode = Start(1078);
  Play("c 32");
  EXPECT_EQ(mode.ReferenceState(), TEV_MEMBER_REFERENCE_UNSET);
  // The click fixes the first point, but the mouse has not moved since, so there is still nothing
  // for the space key to cycle.
  Play(Click(10, 10) + "c 32");
  EXPECT_EQ(mode.ReferenceState(), TEV_MEMBER_REFERENCE_UNSET) << "no rubber band drawn yet";
}

// Drawn right to left, the projection the settings give the upper side is
// shown on the upper side of the plan, in the rubber band and once stored
// left to right. Ten times the size, the rubber band is told apart in the
// window's pixels.
TEST_F(FoundationDrawTest, ARightToLeftFoundationShowsItsUpperProjectionAbove) {
  for (double scale : {1.0, 10.0}) {
    // Removes the foundation of the previous pass, so that the count of one below holds for both
    // scales.
    drawing_.Clear();
    TevByteView s = TevGS().ContinuousFoundation();
    s.SetDouble(FoundF::Offset, 0.2 * scale);  // the axis in the middle of the stem
    s.SetDouble(FoundF::UpperWidth, 0.2 * scale);
    s.SetDouble(FoundF::UnderWidth, 0.6 * scale);
    s.SetDouble(FoundF::Width, 0.4 * scale);
    TEV_DRAW_FOUNDATION& mode = Start(1078);
    Play(Click(40, 20));
    canvas_.Clear();
    Play(At("m", 10, 20));
    const TEV_FOUNDATION_ENTITY* pending = mode.PendingFoundation();
    // Going from x 40 to 10, the left of the drawing direction is the lower side of the plan. The
    // pending foundation counts its upper side on the left, so it takes the 0.6 set for the under
    // side.
    EXPECT_DOUBLE_EQ(pending->upperThickness, 0.6 * scale) << "the side left of the drawing direction is below";
    EXPECT_DOUBLE_EQ(pending->underThickness, 0.2 * scale);
    // At scale 1 the stem is 0.4 of a pixel wide and nothing can be told apart. At scale 10 the
    // stem reaches 2 either side of y 20 and the projections add 2 above and 6 below, giving 24
    // and 12, with half a pixel allowed for rounding.
    if (scale > 1) {
      auto [lo, hi] = FoundationFeedbackYRange(InvertedLines());
      EXPECT_NEAR(hi, 20 + 4, 0.51);
      EXPECT_NEAR(lo, 20 - 8, 0.51);
    }
    Play(Click(10, 20) + "c 13;");
    ASSERT_EQ(Foundations().size(), 1u);
    TEV_FOUNDATION_ENTITY* f = Foundations()[0];
    EXPECT_EQ(f->X[0], 10) << "stored left to right";
    EXPECT_DOUBLE_EQ(f->upperThickness, 0.2 * scale);
    EXPECT_DOUBLE_EQ(f->underThickness, 0.6 * scale);
    // Half the stem plus the projection: 0.2 + 0.2 above the axis and 0.2 + 0.6 below it, times
    // the scale.
    EXPECT_DOUBLE_EQ(f->box.y2, 20 + 0.4 * scale);
    EXPECT_DOUBLE_EQ(f->box.y1, 20 - 0.8 * scale);
    // Ends the mode and its pending foundation before the next pass clears the drawing.
    Play("r 90 45");
  }
}

TEST_F(FoundationDrawTest, SSwapsTheProjectionsAndTheirAsDrawnWidths) {
  TevByteView s = TevGS().ContinuousFoundation();
  s.SetDouble(FoundF::UpperWidth, 0.2);
  s.SetDouble(FoundF::UnderWidth, 0.6);
  TEV_DRAW_FOUNDATION& mode = Start(1078);
  // Code 115 is the small s, and 83 further down is the capital; both swap.
  Play(Click(10, 20) + At("m", 40, 20) + "c 115;");
  EXPECT_EQ(mode.PendingFoundation()->drawnUpperThickness, 0.6);
  EXPECT_EQ(mode.PendingFoundation()->drawnUnderThickness, 0.2);
  Play(Click(40, 20) + "c 13;");
  ASSERT_EQ(Foundations().size(), 1u);
  EXPECT_EQ(Foundations()[0]->upperThickness, 0.6);
  EXPECT_EQ(Foundations()[0]->underThickness, 0.2);
  Play(At("m", 40, 40) + "c 83;");
  // The swap stays with the one foundation. Had it been written to the settings, this second swap
  // would have brought the upper width back to 0.2.
  EXPECT_EQ(mode.PendingFoundation()->drawnUpperThickness, 0.6) << "the next starts from the settings, swapped again";
}

TEST_F(FoundationDrawTest, EqualPointsAnEndInTheStartsColumnAndADuplicateAreRefused) {
  auto* column = new TestColumn(&drawing_, 28, 8, 32, 12, true);
  column->AssignHandle();
  drawing_.AddEntity(column);
  TEV_DRAW_FOUNDATION& mode = Start(1078);
  Play(Click(30, 10));
  ASSERT_NE(mode.PendingFoundation(), nullptr);
  EXPECT_EQ(mode.PendingFoundation()->nodeIds[0], column->nodeIds[0]) << "tied into the column";
  // (29, 11) is inside the column, so the end resolves to the node the start is tied to although
  // the points differ. The refusal puts the end's offsets back to 0 and keeps the first point.
  Play(Click(29, 11));
  EXPECT_EQ(LastPrompt(), "1. ve 2. düğüm noktaları aynı olamaz !");
  EXPECT_EQ(mode.PendingFoundation()->deltaX[1], 0);
  EXPECT_EQ(mode.PendingFoundation()->deltaY[1], 0);
  EXPECT_EQ(mode.pointCount, 1);
  // The same point exactly gets the other message, again with the first point kept.
  Play(Click(30, 10));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_EQ(mode.pointCount, 1);

  Play(Click(50, 10) + "c 13;");
  ASSERT_EQ(Foundations().size(), 1u);
  EXPECT_EQ(Foundations()[0]->nodeIds[0], column->nodeIds[0]);
  // From the end back onto the start: the same foundation again.
  unsigned long prompts = TevPromptCount();
  // The pending foundation starts at (50, 10), so this click would repeat the stored one between
  // the same two nodes, drawn the other way.
  Play(Click(30, 10));
  EXPECT_EQ(TevPromptCount(), prompts) << "ignored without a message";
  EXPECT_EQ(mode.pointCount, 1) << "the rubber band goes on";
  EXPECT_EQ(Foundations().size(), 1u);
}

TEST_F(FoundationDrawTest, ANearestSnapSplitsTheFoundationAndOneUndoTakesBothBack) {
  Start(1078);
  Play(Click(10, 10) + Click(50, 10) + "c 13;" + "r 90 45");
  ASSERT_EQ(Foundations().size(), 1u);
  TEV_FOUNDATION_ENTITY* old = Foundations()[0];
  // Kept as values so that the checks after the undo do not depend on the old pointer.
  int32_t handle = old->handle, oldEnd = old->nodeIds[1];

  Window().Snapper().Toggle(TEV_SNAP_NEAREST);
  Start(1078);
  // The click at y 11 snaps onto the axis at (20, 10). The old foundation is cut to 10..20, a new
  // piece covers 20..50, and the drawn one makes three.
  Play(Click(20, 40) + Click(20, 11) + "c 13;");
  std::vector<TEV_FOUNDATION_ENTITY*> found = Foundations();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(old->X[1], 20) << "split at the snapped node";
  EXPECT_EQ(found[1]->Y[0], 10) << "the end went onto the axis";
  // Both halves and the new foundation meet in this node.
  EXPECT_EQ(found[1]->GetNode(0)->CountFoundations(), 3);
  EXPECT_EQ(Steps(), 2) << "the foundation and the split are one step";

  // The mode is ended first, so that no pending foundation is in play during undo and redo.
  Play("r 90 45");
  Window().Document().Undo();
  found = Foundations();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->handle, handle);
  EXPECT_EQ(found[0]->X[1], 50);
  EXPECT_EQ(found[0]->nodeIds[1], oldEnd);
  Window().Document().Redo();
  EXPECT_EQ(Foundations().size(), 3u);
}

TEST_F(FoundationDrawTest, CancelWhileNamingRemovesTheShownFoundationAndItsNodes) {
  Start(1077);
  Play(Click(10, 10) + Click(40, 10));
  // The nodes of the shown foundation are already in the drawing while its name is being typed, so
  // cancelling has to take them out as well.
  EXPECT_EQ(drawing_.Nodes()->count, 2);
  Play("r 40 40");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Foundations().empty());
  EXPECT_EQ(drawing_.Nodes()->count, 0);
  EXPECT_EQ(Counter(), 7);
  EXPECT_FALSE(drawing_.UndoList().CanUndo());

  // Ctrl+C in the rubber band ends the mode the same way.
  Start(1077);
  Play(Click(10, 10) + At("m", 30, 10) + "c 3;");
  EXPECT_FALSE(Running());
  EXPECT_EQ(drawing_.Nodes()->count, 0);
}

TEST_F(FoundationDrawTest, TheFastDrawingModeAddsAtTheSecondClick) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
  TEV_DRAW_FOUNDATION& mode = Start(1078);
  // No naming step follows: the second click stores the foundation under the counter's name and
  // starts the next one at its end.
  Play(Click(10, 10) + Click(40, 10));
  ASSERT_EQ(Foundations().size(), 1u);
  EXPECT_EQ(Foundations()[0]->entityId.str(), "TK7");
  EXPECT_EQ(Counter(), 8);
  EXPECT_EQ(mode.pointCount, 1) << "the next one is in the rubber band";
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
}

TEST_F(FoundationDrawTest, SettingsRunsTheDialogThenDrawsWhateverItsAnswer) {
  for (bool answer : {true, false}) {
    int runs = 0;
    // The foundation kind gets a stub dialog for one pass. It counts its runs, checks that it is
    // given neither a name nor an entity, and changes the stem width so that its effect can be
    // seen in the drawing.
    TevScopedKind dialog(TEV_TYPE_FOUNDATION, [&](TevKindRecord& record) {
      record.settingsDialogFor = nullptr;
      record.settingsDialog = [&](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing*) {
        ++runs;
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(entity, nullptr);
        TevGS().ContinuousFoundation().SetDouble(FoundF::Width, 3);
        return answer;
      };
    });
    TEV_DRAW_FOUNDATION& mode = Start(1079);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mode.commandId, 1077);
    EXPECT_EQ(Window().Modes().LastCommand(), 1077) << "Enter repeats the drawing, not the dialog";
    Play(Click(10, 10) + At("m", 30, 10));
    // The width the dialog set is used even when it answered false, so the settings are read after
    // the dialog and its answer does not stop the drawing.
    EXPECT_EQ(mode.PendingFoundation()->thickness, 3);
    Play("r 90 45");
  }
}

}  // namespace
