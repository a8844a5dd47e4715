// Drawing axes with scripted clicks and keys on the view test's window (a
// metre a pixel, the world origin at the lower-left corner, pixel y = 50 -
// world y). The default contour (0, 0)-(22, 16) gives the axis border
// (-4, -4)-(26, 20); where a test looks at the clicked points themselves it
// switches the stretching to the border off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "structure/axis_draw_mode.h"
#include "structure/axis_entity.h"
#include "structure/structure_kinds.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

using AxisF = TevAxisSettings;

// A settings bar that keeps what the mode put on it and answers with the
// box's text.
class AxisBarFrame final : public TevModeFrame {
 public:
  void ShowModeButtons(const std::vector<TevModeButton>&) override {}
  // Clearing here makes the bar hold just what was added since its last preparation.
  void PrepareSettingsBar() override { controls.clear(); }
  void ShowSettingsBar() override {}
  void HideSettingsBar() override {}
  void SetSettingsBarButtons(const std::vector<TEV_GADGET>& b) override { buttons = b; }
  void AddSettingsBarControl(const TevBarControl& control) override { controls.push_back(control); }
  // The first control with the id answers, and an unknown id gives an empty text.
  std::string SettingsBarText(int id) const override {
    for (const TevBarControl& c : controls)
      if (c.id == id) return c.text;
    return {};
  }
  // An unknown id changes nothing and adds no control.
  void SetSettingsBarText(int id, const std::string& text) override {
    for (TevBarControl& c : controls)
      if (c.id == id) c.text = text;
  }
  void StartCommand(int) override {}
  void RunPrimitiveObjectSettings() override {}

  std::vector<TEV_GADGET> buttons;
  std::vector<TevBarControl> controls;
};

// A test starts a mode by its command, plays a script of mouse and key steps, and checks the mode,
// the axes in the drawing and the naming and offset state in the window's aids. A step is a letter
// with its numbers, closed by a semicolon: m moves, l clicks at a pixel, c sends a character code.
class AxisDrawTest : public ModeTest {
 protected:
  AxisDrawTest() {
    TevRegisterStructureKinds();
    TevRegisterAxisDrawMode();
    // The settings are global and the mode itself writes the last way back, so each test begins by
    // putting them into a known state: confirmation on, the free way, stretching on.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    TevByteView s = TevAxisSettingsView();
    s.SetByte(AxisF::LastDrawingWay, TEV_AXIS_DRAW_FREE);
    s.SetFlag(AxisF::ExtendToBorder, true);
    CTevGraphWindow& w = Ready();
    // With the node lock and the snapping off, a scripted click gives its own point and not one
    // nearby.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    // Enter or a right click in the idle window repeats the command.
    frame_.onStart = [this](int command) { Start(command); };
  }
  ~AxisDrawTest() override {
    // bar_ belongs to this class and is destroyed before the base fixture, so the window must be
    // given the base's frame again while bar_ still exists.
    Window().Modes().SetFrame(&frame_);
    // The handler holds this fixture's pointer and must not outlive it.
    frame_.onStart = nullptr;
    TevUnregisterModeClass("TEV_DRAW_AXIS");
  }

  TEV_DRAW_AXIS& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    // The pointer is taken before the mode is moved into the window, since the unique_ptr is empty
    // afterwards. The returned reference is good only while the window keeps the mode; once a
    // script may have ended it, use Running() instead.
    auto* axis = dynamic_cast<TEV_DRAW_AXIS*>(mode.get());
    EXPECT_NE(axis, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *axis;
  }
  // Gives null both when no main mode runs and when the running one is of another class.
  TEV_DRAW_AXIS* Running() { return dynamic_cast<TEV_DRAW_AXIS*>(Window().Modes().Main()); }
  // World y is turned into pixel y as 50 - y, and both are rounded to whole pixels, so only whole
  // metres come through exactly. At("m", 2, 3) is "m 2 47;".
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The pointer moves to the place before it clicks there, as a real mouse would.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Two clicks of the free way, the axis then shown for confirmation.
  static std::string Line(double x0, double y0, double x1, double y1) { return Click(x0, y0) + Click(x1, y1); }
  // Going through unsigned char keeps codes above 127 positive. Keys("2") is "c 50;" and a "\b"
  // becomes "c 8;".
  static std::string Keys(const std::string& typed) {
    std::string script;
    for (unsigned char ch : typed) script += "c " + std::to_string(int(ch)) + ";";
    return script;
  }
  // The list is built anew on each call, so call it again after undo or redo instead of keeping
  // its pointers. The tests rely on a newly placed axis being last.
  std::vector<TEV_AXIS_ENTITY*> Axes() {
    std::vector<TEV_AXIS_ENTITY*> axes;
    for (TEV_AXIS_ENTITY* a : TevEntitiesOf<TEV_AXIS_ENTITY>(drawing_.Entities())) axes.push_back(a);
    return axes;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (TEV_AXIS_ENTITY* a : Axes()) names.push_back(a->entityId.str());
    return names;
  }
  // A horizontal axis confirmed at height y.
  void DrawHorizontal(double y) {
    // This needs the free way, the one that takes two clicks. With stretching on, the x values of
    // the clicks do not show in the placed axis and only the height matters.
    Start(TEV_CMD_AXIS);
    Play(Line(5, y, 15, y) + "c 13;");
  }
  void NoStretching() { TevAxisSettingsView().SetFlag(AxisF::ExtendToBorder, false); }
  TevDrawingAids& Aids() { return Window().Aids(); }

  AxisBarFrame bar_;
};

TEST_F(AxisDrawTest, OneClickWaysDrawFiveMetresAndThenSpanTheBorder) {
  struct Case {
    int way;
    GeoSegment2 clicked;  // the window's last axis segment: the points before stretching
    GeoSegment2 placed;
  } cases[] = {
      {TEV_AXIS_DRAW_HORIZONTAL, {{2, 3}, {7, 3}}, {{-4, 3}, {26, 3}}},
      {TEV_AXIS_DRAW_VERTICAL, {{2, 3}, {2, 8}}, {{2, -4}, {2, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    TevAxisSettingsView().SetByte(AxisF::LastDrawingWay, c.way);
    TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
    EXPECT_EQ(mode.DrawMethod(), c.way);
    // The mode supplies the second point itself, five metres to the right or upwards: (2, 3) leads
    // to (7, 3) or to (2, 8).
    Play(Click(2, 3));
    ASSERT_NE(mode.PendingAxis(), nullptr) << "shown after one click";
    EXPECT_EQ(mode.pointCount, 2);
    Play("c 13;");
    EXPECT_EQ(Running(), nullptr);
    TEV_AXIS_ENTITY* axis = Axes().back();
    EXPECT_NEAR(axis->X[0], c.placed.p1.x, 1e-9);
    EXPECT_NEAR(axis->Y[0], c.placed.p1.y, 1e-9);
    EXPECT_NEAR(axis->X[1], c.placed.p2.x, 1e-9);
    EXPECT_NEAR(axis->Y[1], c.placed.p2.y, 1e-9);
    // The window remembers the five metre segment even though the placed axis runs from border to
    // border, so later parallel axes start from the unstretched points.
    const GeoSegment2& last = Aids().lastAxisLine;
    EXPECT_DOUBLE_EQ(last.p1.x, c.clicked.p1.x);
    EXPECT_DOUBLE_EQ(last.p1.y, c.clicked.p1.y);
    EXPECT_DOUBLE_EQ(last.p2.x, c.clicked.p2.x);
    EXPECT_DOUBLE_EQ(last.p2.y, c.clicked.p2.y);
    EXPECT_EQ(TevAxisSettingsView().Byte(AxisF::LastDrawingWay), c.way);
  }
}

TEST_F(AxisDrawTest, SpaceCyclesTheWaysWithTheirCursorsAndTheLastWayIsKeptForTheNextStart) {
  TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
  struct Step {
    int way, cursor;
  } steps[] = {{TEV_AXIS_DRAW_HORIZONTAL, 24200}, {TEV_AXIS_DRAW_VERTICAL, 24210}, {TEV_AXIS_DRAW_FREE, 24190}};
  EXPECT_EQ(Window().Input().CursorResource(), 24190);
  // The third space comes round to the free way again, which closes the cycle.
  for (const Step& s : steps) {
    Play("c 32;");
    EXPECT_EQ(mode.DrawMethod(), s.way);
    EXPECT_EQ(Window().Input().CursorResource(), s.cursor);
  }
  // The fourth space selects the horizontal way, where a single click is enough before Enter.
  Play("c 32;" + Click(10, 10) + "c 13;");
  ASSERT_EQ(Axes().size(), 1u);
  EXPECT_EQ(TevAxisSettingsView().Byte(AxisF::LastDrawingWay), TEV_AXIS_DRAW_HORIZONTAL);
  TEV_DRAW_AXIS& next = Start(TEV_CMD_AXIS);
  EXPECT_EQ(next.DrawMethod(), TEV_AXIS_DRAW_HORIZONTAL);
  EXPECT_EQ(Window().Input().CursorResource(), 24200);
}

TEST_F(AxisDrawTest, EqualPointsAreRefusedAndTheSecondClickIsAwaitedStill) {
  TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
  EXPECT_EQ(LastPrompt(), "Aksın ilk noktasını verin.");
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Aksın ikinci noktasını verin.");
  // The repeated point is refused without dropping the first one, so the count stays at 1 and the
  // next click at (20, 10) completes the axis.
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_EQ(mode.pointCount, 1);
  Play(Click(20, 10));
  EXPECT_EQ(mode.pointCount, 2);
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:A");
}

TEST_F(AxisDrawTest, ATypedNameKeepsAtMostThreeCharactersAndBackspaceMayEmptyIt) {
  TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
  Play(Line(5, 10, 15, 10));
  ASSERT_NE(mode.PendingAxis(), nullptr);
  EXPECT_EQ(mode.PendingAxis()->entityId.str(), "A");
  EXPECT_FALSE(mode.NameEdited());
  // Typing extends the automatic name and does not replace it: A becomes A1, then A12, and the
  // third key finds the name full.
  Play(Keys("12X"));
  EXPECT_EQ(mode.PendingAxis()->entityId.str(), "A12") << "the X is one too many";
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:A12");
  EXPECT_TRUE(mode.NameEdited());
  // Three backspaces take all of A12 away. The automatic name does not come back, and the next
  // typed keys start from the empty name.
  Play("c 8;c 8;c 8;");
  EXPECT_EQ(mode.PendingAxis()->entityId.str(), "");
  Play("c 8;");
  EXPECT_EQ(mode.PendingAxis()->entityId.str(), "") << "nothing left to take";
  Play(Keys("B7") + "c 13;");
  EXPECT_EQ(Names(), std::vector<std::string>{"B7"});
  EXPECT_EQ(Window().LastAxisName(), "B7");
}

TEST_F(AxisDrawTest, AnEditedNameLeavesTheNextAutomaticNameAsItWas) {
  Start(TEV_CMD_AXIS);
  Play(Line(5, 10, 15, 10) + Keys("1") + "c 13;");
  // A1 was typed, so the letter A is still unused and goes to the next axis; only that one moves
  // the state on to B.
  EXPECT_EQ(Aids().axisLetters, "A");
  DrawHorizontal(12);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A1", "A"}));
  EXPECT_EQ(Aids().axisLetters, "B");
  EXPECT_EQ(Window().LastAxisName(), "A");
}

TEST_F(AxisDrawTest, AutomaticNamesFollowTheWindowsNamingState) {
  struct Case {
    const char* what;
    bool lettered;
    const char* letters;
    int number;
    bool suffixed;
    const char* suffix;
    std::vector<std::string> names;  // of three axes in a row
  } cases[] = {
      {"letters", true, "X", 1, false, "", {"X", "Y", "Z"}},
      {"letters past Z", true, "Z", 1, false, "", {"Z", "AA", "AB"}},
      {"two letters", true, "AY", 1, false, "", {"AY", "AZ", "BA"}},
      {"numbers stop at 999", false, "A", 998, false, "", {"998", "999", "999"}},
      {"an index", true, "A", 1, true, "'", {"A'", "B'", "C'"}},
      {"no index on three digits", false, "A", 100, true, "'", {"100", "101", "102"}},
      {"an index up to two digits", false, "A", 98, true, "'", {"98'", "99'", "100"}},
  };
  // The height runs on through all the cases, from 2 to 42 for the 21 axes, because an axis on the
  // line of an earlier one would be dropped and its name would be missing.
  double y = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole naming state is set for each case, since the axes of the case before have moved it
    // on.
    TevDrawingAids& aids = Aids();
    aids.axesLettered = c.lettered;
    aids.axisLetters = c.letters;
    aids.nextAxisNumber = c.number;
    aids.appendSuffix = c.suffixed;
    aids.axisSuffix = c.suffix;
    for (int i = 0; i < 3; ++i, y += 2) DrawHorizontal(y);
    std::vector<std::string> names = Names();
    // The axes of earlier cases are still in the drawing, so only the last three names belong to
    // this one.
    names.erase(names.begin(), names.end() - 3);
    EXPECT_EQ(names, c.names);
  }
}

TEST_F(AxisDrawTest, EnterWithNoPointProposesAParallelAxisAtTheTypedOffset) {
  // The window's last axis is (0, 0)-(10, 0) until one is drawn.
  TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
  EXPECT_EQ(mode.OffsetText(), "1");
  // The offset is measured from the last axis (0, 0)-(10, 0), so 2 proposes an axis at y = 2.
  Play(Keys("2") + "c 13;");
  ASSERT_NE(mode.PendingAxis(), nullptr);
  EXPECT_EQ(mode.pointCount, 2) << "shown for confirmation";
  EXPECT_DOUBLE_EQ(Aids().axisSpacing, 2);
  // Each confirmed axis is the next one's base: Enter repeats the command
  // in the idle window, and Enter again proposes the next axis.
  Play("c 13;c 13;c 13;c 13;c 13;c 13;c 13;");
  std::vector<double> heights;
  for (TEV_AXIS_ENTITY* a : Axes()) heights.push_back(a->Y[0]);
  EXPECT_EQ(heights, (std::vector<double>{2, 4, 6}));
  for (TEV_AXIS_ENTITY* a : Axes()) EXPECT_DOUBLE_EQ(a->Y[1], a->Y[0]);
  // A zero offset keeps the one before.
  Play("c 13;");
  TEV_DRAW_AXIS* again = Running();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->OffsetText(), "2");
  // The typed 0 is not taken as an offset: the first Enter proposes with the kept 2, from 6 to 8,
  // and the second confirms.
  Play(Keys("0") + "c 13;c 13;");
  EXPECT_DOUBLE_EQ(Axes().back()->Y[0], 8);
  EXPECT_DOUBLE_EQ(Aids().axisSpacing, 2);
  EXPECT_EQ(TevAxisSettingsView().Byte(AxisF::LastDrawingWay), TEV_AXIS_DRAW_FREE);
}

TEST_F(AxisDrawTest, OffsetKeysReplaceTheBoxTextOnceAndThenExtendIt) {
  TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
  struct Step {
    const char* keys;
    const char* text;
  } steps[] = {{"2", "2"}, {".5", "2.5"}, {"\b", "2."}, {"\b\b\b", ""}, {"-3", "-3"}};
  for (const Step& s : steps) {
    // The first key replaces the 1 that stood in the box, and later keys add to it. The third of
    // the three backspaces finds the box empty and does nothing, and a minus sign is accepted at
    // the start.
    Play(Keys(s.keys));
    EXPECT_EQ(mode.OffsetText(), s.text) << s.keys;
  }
  Play("c 13;");
  ASSERT_NE(mode.PendingAxis(), nullptr);
  EXPECT_DOUBLE_EQ(mode.PendingAxis()->Y[0], -3) << "below the last axis";
}

TEST_F(AxisDrawTest, AParallelAxisLiesOnTheSameSideWhicheverWayTheLastOneWasClicked) {
  // Without stretching, the start of the proposed axis is the start of the last one moved by the
  // offset, so it can be compared directly.
  NoStretching();
  struct Case {
    const char* what;
    GeoSegment2 last;
    GeoPoint2 start;  // of the proposed axis
  } cases[] = {
      {"upward", {{0, 0}, {0, 10}}, {2, 0}},
      {"downward", {{0, 10}, {0, 0}}, {2, 0}},
      {"left to right", {{0, 0}, {10, 0}}, {0, 2}},
      {"right to left", {{10, 0}, {0, 0}}, {0, 2}},
      {"slanting: to its left", {{0, 0}, {10, 10}}, {-std::sqrt(2.0), std::sqrt(2.0)}},
  };
  Aids().axisSpacing = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Aids().lastAxisLine = c.last;
    TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
    // Vertical axes move to larger x and horizontal ones to larger y, in whichever direction they
    // were clicked. The slanting one moves to the left of its direction: 2 along (-1, 1) / sqrt(2)
    // is (-sqrt(2), sqrt(2)).
    Play("c 13;");
    ASSERT_NE(mode.PendingAxis(), nullptr);
    EXPECT_NEAR(mode.PendingAxis()->X[0], c.start.x, 1e-9);
    EXPECT_NEAR(mode.PendingAxis()->Y[0], c.start.y, 1e-9);
    // Ctrl+C drops the proposal, so no axis is left behind for the next case.
    Play("c 3;");
  }
}

TEST_F(AxisDrawTest, QuickDrawingPlacesTheAxisWithoutConfirmation) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
  struct Case {
    int way;
    std::string clicks;
  } cases[] = {
      {TEV_AXIS_DRAW_FREE, Line(5, 10, 15, 10)},
      {TEV_AXIS_DRAW_VERTICAL, Click(8, 3)},
  };
  size_t placed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    TevAxisSettingsView().SetByte(AxisF::LastDrawingWay, c.way);
    Start(TEV_CMD_AXIS);
    Play(c.clicks);
    EXPECT_EQ(Running(), nullptr);
    // The count is raised here and used again for the undo steps below, so the order of these two
    // lines matters.
    EXPECT_EQ(Axes().size(), ++placed);
    EXPECT_EQ(Steps(), int(placed));
  }
}

TEST_F(AxisDrawTest, CtrlCDuringConfirmationTakesTheShownAxisOffTheScreenAndAddsNothing) {
  // A background colour unlike the pens of the axis lets the test tell erasing from drawing.
  Window().Screen().SetBackgroundColor(250);
  Start(TEV_CMD_AXIS);
  canvas_.Clear();
  Play(Line(5, 10, 15, 10));
  std::set<TevColor> shown;
  // Shapes drawn by inversion are skipped, so the set holds just the colours in which the axis
  // itself was shown.
  for (const auto& s : canvas_.PenShapes())
    if (s.rop != TEV_ROP_INVERT) shown.insert(s.pen.color);
  ASSERT_FALSE(shown.empty());
  canvas_.Clear();
  Play("c 3;");
  EXPECT_EQ(Running(), nullptr);
  EXPECT_TRUE(Axes().empty());
  EXPECT_EQ(Steps(), 0);
  std::set<TevColor> erased;
  for (const auto& s : canvas_.PenShapes()) erased.insert(s.pen.color);
  ASSERT_EQ(erased.size(), 1u) << "all in the background colour";
  EXPECT_EQ(shown.count(*erased.begin()), 0u);
  // The proposed name was not used up, so the next axis would be A again.
  EXPECT_EQ(Aids().axisLetters, "A");
}

TEST_F(AxisDrawTest, AnAxisOnTheLineOfAnotherIsDroppedWithoutAWordOrAStep) {
  DrawHorizontal(10);
  ASSERT_EQ(Steps(), 1);
  Start(TEV_CMD_AXIS);
  // The clicks lie well away from those of the first axis but at the same height, so what the two
  // share is the line and not the points.
  Play(Line(30, 10, 40, 10));
  // Counting the prompts before Enter limits the check to those that the confirmation brings;
  // empty ones are allowed.
  size_t before = prompts_.size();
  Play("c 13;");
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Axes().size(), 1u);
  EXPECT_EQ(Steps(), 1);
  for (size_t i = before; i < prompts_.size(); ++i) EXPECT_EQ(prompts_[i], "") << "no message";
  EXPECT_EQ(Aids().axisLetters, "B") << "the name was not used";
}

TEST_F(AxisDrawTest, AConfirmedAxisLinksTheCrossingsOfEveryAxisAndUndoAndRedoTakeItAwayAndBack) {
  NoStretching();
  Start(TEV_CMD_AXIS);
  Play(Line(10, 5, 10, 30) + "c 13;");
  DrawHorizontal(20);
  ASSERT_EQ(Axes().size(), 2u);
  EXPECT_EQ(Steps(), 2);
  // The node is looked up on every use, because undo may remove it and a kept pointer would then
  // be stale. The axes x = 10 and y = 20 cross at this point.
  auto crossing = [this]() -> TEV_NODE* { return drawing_.FindNodeAt(10, 20); };
  auto linked = [&](const TEV_AXIS_ENTITY& axis) {
    TEV_NODE* node = crossing();
    return node && std::find(axis.nodeIds.begin(), axis.nodeIds.end(), node->number) != axis.nodeIds.end();
  };
  ASSERT_NE(crossing(), nullptr);
  // A set is compared because either axis may be the first or the second defining one.
  std::set<int32_t> defining{crossing()->firstDefining, crossing()->secondDefining};
  EXPECT_EQ(defining, (std::set<int32_t>{Axes()[0]->handle, Axes()[1]->handle}));
  EXPECT_TRUE(linked(*Axes()[0])) << "the axis drawn first was relinked too";
  EXPECT_TRUE(linked(*Axes()[1]));

  Window().Document().Undo();
  ASSERT_EQ(Axes().size(), 1u);
  EXPECT_FALSE(linked(*Axes()[0]));
  // After the undo the node may be gone or may stay, but then it must name no defining axis.
  EXPECT_TRUE(crossing() == nullptr || (crossing()->firstDefining == 0 && crossing()->secondDefining == 0));
  Window().Document().Redo();
  ASSERT_EQ(Axes().size(), 2u);
  EXPECT_TRUE(linked(*Axes()[0]));
  EXPECT_TRUE(linked(*Axes()[1]));
  ASSERT_NE(crossing(), nullptr);
  defining = {crossing()->firstDefining, crossing()->secondDefining};
  EXPECT_EQ(defining, (std::set<int32_t>{Axes()[0]->handle, Axes()[1]->handle}));
}

TEST_F(AxisDrawTest, TheSettingsCommandRunsTheDialogAndThenDrawsPlainAxesWhateverItsAnswer) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    int runs = 0;
    // The replacement dialog holds only for one turn of the loop. The counter is declared before
    // it and so outlives the function that refers to it.
    TevScopedKind dialog(TEV_TYPE_AXIS, [&](TevKindRecord& axis) {
      axis.settingsDialog = [&](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
        ++runs;
        // No name and no entity are handed over, because the command sets up axes still to be
        // drawn and edits no existing one.
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(drawing, &drawing_);
        TevAxisSettingsView().SetDouble(AxisF::LabelRadius, 0.5);
        return answer;
      };
    });
    TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS_SETTINGS);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mode.commandId, TEV_CMD_AXIS);
    EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_AXIS) << "the repeat draws without the dialog";
    Play(Click(10, 10));
    ASSERT_NE(mode.PendingAxis(), nullptr);
    EXPECT_DOUBLE_EQ(mode.PendingAxis()->labelRadius, 0.5);
    Play("c 3;");
  }
}

TEST_F(AxisDrawTest, TheSettingsBarHoldsTheOffsetButtonAndTheOffsetBox) {
  AxisBarFrame& bar = bar_;
  // The frame must be in place before the mode starts, since the mode fills the bar on starting.
  // The fixture's destructor puts the usual frame back.
  Window().Modes().SetFrame(&bar);
  Aids().axisSpacing = 2.75;
  TEV_DRAW_AXIS& mode = Start(TEV_CMD_AXIS);
  EXPECT_EQ(bar.buttons, (std::vector<TEV_GADGET>{{TEV_CMD_AXIS_OFFSET, TEV_GADGET_BUTTON, 0},
                                                  {0, TEV_GADGET_SEPARATOR, 5},
                                                  {0, TEV_GADGET_SEPARATOR, 60}}));
  ASSERT_EQ(bar.controls.size(), 1u);
  const TevBarControl& box = bar.controls[0];
  EXPECT_EQ(box.id, TEV_AXIS_BAR_OFFSET);
  EXPECT_EQ(box.place, 2);
  EXPECT_EQ(box.text, "2.75");
  // The list has the 15 whole offsets from 1 to 15 and then the current 2.75, which makes 16.
  ASSERT_EQ(box.items.size(), 16u);
  EXPECT_EQ(box.items.front(), "1");
  EXPECT_EQ(box.items[14], "15");
  EXPECT_EQ(box.items.back(), "2.75") << "an offset not in the list joins it";
  // Keys typed in the window reach the box; what the user types into the
  // box reaches the mode; the button proposes the offset axis.
  Play(Keys("3"));
  EXPECT_EQ(bar.controls[0].text, "3");
  // Changing the control's text tells the mode nothing. The command with the box's id makes it
  // read the text through the frame.
  bar.controls[0].text = "4";
  mode.OnCommand(TEV_AXIS_BAR_OFFSET);
  EXPECT_EQ(mode.OffsetText(), "4");
  // The button does what Enter does with no point given: an offset of 4 from the last axis at y =
  // 0.
  mode.OnCommand(TEV_CMD_AXIS_OFFSET);
  ASSERT_NE(mode.PendingAxis(), nullptr);
  EXPECT_DOUBLE_EQ(mode.PendingAxis()->Y[0], 4);
  Play("c 3;");
}

}  // namespace
