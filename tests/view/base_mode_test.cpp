// The interaction-mode base driven through the window's handlers: the
// start and end sequences, the right button and Enter, Ctrl+C, the letter
// keys, the inverted feedback, object selection, and modes replaced from
// inside their own handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/entity.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "platform/key_state.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"

namespace {

using ModeBaseTest = ModeTest;

// A mode that tells what the window asks of it, in order.
class LoggingMode : public TEV_BASE_MODE {
 public:
  LoggingMode(CTevGraphWindow* view, const std::string& keyword, std::vector<std::string>* log)
      : TEV_BASE_MODE(view, keyword), log_(log) {
    AddModeButton(1043);
  }
  void Begin() override { log_->push_back("begin"); }
  void SetCursor() override {
    log_->push_back("cursor");
    TEV_BASE_MODE::SetCursor();
  }
  void FillSettingsBar() override { log_->push_back("fill bar"); }
  void ShowModeToolbar() override {
    log_->push_back("toolbar");
    TEV_BASE_MODE::ShowModeToolbar();
  }
  void Refresh() override {
    log_->push_back("refresh");
    TEV_BASE_MODE::Refresh();
  }

 private:
  std::vector<std::string>* log_;
};

// Every inverted line drawn an even number of times: none is left showing.
bool AllErased(const std::vector<TevRecordingCanvas::PenShape>& lines) {
  for (const auto& line : lines) {
    auto same = [&](const TevRecordingCanvas::PenShape& other) {
      return other.points.size() == line.points.size() &&
             std::equal(other.points.begin(), other.points.end(), line.points.begin(),
                        [](TevPoint a, TevPoint b) { return a.x == b.x && a.y == b.y; });
    };
    if (std::count_if(lines.begin(), lines.end(), same) % 2 != 0) return false;
  }
  return true;
}

std::unique_ptr<TEV_BASE_MODE> Mode(CTevGraphWindow& w, const std::string& keyword, int command) {
  auto mode = std::make_unique<TEV_BASE_MODE>(&w, keyword);
  mode->commandId = command;
  return mode;
}

}  // namespace

TEST_F(ModeBaseTest, TheIdleWindowSelectsAndTheStartRunsInOrder) {
  CTevGraphWindow& w = Ready();
  ASSERT_NE(w.Modes().Default(), nullptr);
  EXPECT_EQ(w.Modes().Default()->name, "BASECLASS");
  EXPECT_TRUE(w.Modes().Default()->selecting);
  EXPECT_EQ(w.Modes().Current(), w.Modes().Default());

  std::vector<std::string> log;
  auto mode = std::make_unique<LoggingMode>(&w, "WALL SINGLE", &log);
  mode->commandId = 1044;
  mode->hasSettingsBar = true;
  TEV_BASE_MODE* started = mode.get();
  frame_.log.clear();
  w.Modes().Start(std::move(mode));
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "fill bar", "cursor", "toolbar"}));
  EXPECT_EQ(frame_.log, (std::vector<std::string>{"prepare bar", "show bar", "buttons 1043:43"}));
  EXPECT_EQ(w.Modes().Main(), started);
  EXPECT_EQ(w.Modes().LastCommand(), 1044);
  EXPECT_TRUE(w.Input().AwaitingFirstPoint());

  // A transparent mode stacks over it; when it finishes the main mode
  // comes back with its cursor and buttons.
  log.clear();
  auto zoom = Mode(w, "@ZOOM WINDOW", 1007);
  TEV_BASE_MODE* transparent = zoom.get();
  w.Modes().Start(std::move(zoom));
  EXPECT_EQ(w.Modes().Current(), transparent);
  EXPECT_EQ(w.Modes().Main(), started);
  EXPECT_EQ(w.Modes().LastCommand(), 1044) << "a transparent mode is no command to repeat";
  transparent->finished = true;
  w.Modes().EndFinished();
  EXPECT_EQ(w.Modes().Current(), started);
  EXPECT_EQ(log, (std::vector<std::string>{"refresh", "cursor", "toolbar"}));

  // Finished, the main mode ends: the settings bar goes, the idle mode is back.
  started->finished = true;
  frame_.log.clear();
  w.Modes().EndFinished();
  EXPECT_EQ(w.Modes().Main(), w.Modes().Default());
  EXPECT_EQ(frame_.log, (std::vector<std::string>{"hide bar", "buttons"}));
}

// Right click and Enter repeat the last command in the idle window only;
// in another mode the right button cancels and Enter does nothing.
TEST_F(ModeBaseTest, RightButtonAndEnterRepeatTheLastCommandOnlyWhenIdle) {
  struct Case {
    const char* what;
    int lastCommand;
    bool transparentRunning;
    const char* input;
    std::vector<int> started;
  } cases[] = {
      {"right click, last 1044", 1044, false, "r 50 25", {1044}},
      {"Enter, last 1044", 1044, false, "c 13", {1044}},
      {"no last command", 0, false, "r 50 25; c 13", {}},
      {"while a zoom runs", 1044, true, "r 50 25; c 13", {}},
  };
  for (const Case& c : cases) {
    CTevGraphWindow& w = Ready();
    frame_.started.clear();
    w.Modes().SetLastCommand(c.lastCommand);
    if (c.transparentRunning) {
      auto zoom = Mode(w, "@ZOOM WINDOW", 1007);
      zoom->selecting = true;  // it would end at a right click otherwise
      w.Modes().Start(std::move(zoom));
    }
    Play(c.input);
    EXPECT_EQ(frame_.started, c.started) << c.what;
    if (w.Modes().Transparent()) {
      w.Modes().Transparent()->finished = true;
      w.Modes().EndFinished();
    }
  }
}

TEST_F(ModeBaseTest, EveryModeOpensThePrimitiveObjectSettingsAndNothingElse) {
  CTevGraphWindow& w = Ready();
  frame_.log.clear();
  w.Modes().Main()->OnCommand(1044);
  EXPECT_TRUE(frame_.log.empty()) << "another command is the mode's own";
  w.Modes().Main()->OnCommand(TEV_CMD_PRIMITIVE_SETTINGS);
  EXPECT_EQ(frame_.log, std::vector<std::string>{"primitive objects"});
}

TEST_F(ModeBaseTest, CtrlCFinishesEveryModeButTheIdleOne) {
  CTevGraphWindow& w = Ready();
  Play("c 3");
  EXPECT_EQ(w.Modes().Main(), w.Modes().Default());
  EXPECT_FALSE(w.Modes().Default()->finished);

  w.Modes().Start(std::make_unique<TwoPointMode>(&w));
  Play("l 10 40; m 30 40; c 3");
  EXPECT_EQ(w.Modes().Main(), w.Modes().Default()) << "cancelled, finished and ended";
}

TEST_F(ModeBaseTest, CtrlCGivesUpThePrintWindowsPickAndTheIdleWindowSelectsAgain) {
  CTevGraphWindow& w = Ready();
  w.Modes().SetPickingPrintWindow(true);
  Play("l 10 40; m 30 20; c 3");
  EXPECT_FALSE(w.Modes().PickingPrintWindow());
  EXPECT_EQ(w.Modes().Default()->boxState, 0) << "the half-drawn box is gone";
  EXPECT_EQ(w.Modes().Main(), w.Modes().Default());
}

// The rubber band is inverted: each move erases the band it drew before
// by drawing it again, and ending an unfinished mode takes the last one
// off the screen.
TEST_F(ModeBaseTest, FeedbackIsErasedByDrawingItAgain) {
  CTevGraphWindow& w = Ready();
  auto mode = std::make_unique<TwoPointMode>(&w);
  TwoPointMode* line = mode.get();
  w.Modes().Start(std::move(mode));
  Play("l 10 40; m 30 40; m 30 20");
  std::vector<TevRecordingCanvas::PenShape> lines = InvertedLines();
  ASSERT_EQ(lines.size(), 3u) << "drawn, erased, drawn";
  EXPECT_TRUE(AllErased({lines[0], lines[1]}));
  EXPECT_FALSE(AllErased({lines[1], lines[2]}));

  canvas_.Clear();
  w.Modes().Start(std::make_unique<TwoPointMode>(&w));  // replaces the unfinished one
  lines = InvertedLines();
  ASSERT_EQ(lines.size(), 1u) << "the band left on the screen is erased";
  ASSERT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[0].points[0].x, 10);
  EXPECT_EQ(lines[0].points[0].y, 40);
  EXPECT_EQ(lines[0].points[1].x, 30);
  EXPECT_EQ(lines[0].points[1].y, 20);
  (void)line;
}

TEST_F(ModeBaseTest, TwoClicksGiveASegmentThroughTheWholeProtocol) {
  CTevGraphWindow& w = Ready();
  auto mode = std::make_unique<TwoPointMode>(&w);
  TwoPointMode* line = mode.get();
  w.Modes().Start(std::move(mode));
  Play("m 10 40; l 10 40; m 40 40; l 40 40");
  ASSERT_EQ(line->made.size(), 1u);
  EXPECT_DOUBLE_EQ(line->made[0].p1.x, 10);
  EXPECT_DOUBLE_EQ(line->made[0].p2.x, 40);
  EXPECT_DOUBLE_EQ(line->made[0].p2.y, 10);
  EXPECT_DOUBLE_EQ(w.Input().ReferencePoint().x, 40) << "a main mode's click moves the reference point";
  EXPECT_FALSE(w.Input().AwaitingFirstPoint());
}

TEST_F(ModeBaseTest, AClickInATransparentModeLeavesTheReferencePoint) {
  CTevGraphWindow& w = Ready();
  w.Modes().Start(std::make_unique<TwoPointMode>(&w));
  Play("l 10 40");
  w.Modes().Start(std::make_unique<TwoPointMode>(&w, "@PAN"));
  Play("l 60 10");
  EXPECT_DOUBLE_EQ(w.Input().ReferencePoint().x, 10);
  EXPECT_DOUBLE_EQ(w.Input().ReferencePoint().y, 10);
}

// A mode that starts another one from inside its own handler is deleted
// only when that handler has returned (the sanitizer build sees a use
// after free otherwise).
class ReplacingMode : public TEV_BASE_MODE {
 public:
  using TEV_BASE_MODE::TEV_BASE_MODE;
  // Ending this mode gives it a last right click, which would start a
  // mode again and end this one again, without end: the window refuses a
  // start while it ends a mode.
  void RightButton() override {
    View()->Modes().Start(std::make_unique<TwoPointMode>(View()));
    name = "still here";  // this mode was ended by the start above
  }
  void OnChar(int ch) override {
    if (ch == 'q') {
      View()->Modes().Start(std::make_unique<TwoPointMode>(View()));
      finished = true;
    }
  }
};

TEST_F(ModeBaseTest, AModeReplacedInsideItsOwnHandlerLivesUntilItReturns) {
  CTevGraphWindow& w = Ready();
  w.Modes().Start(std::make_unique<ReplacingMode>(&w, "REPLACING"));
  Play("r 50 25");
  EXPECT_NE(dynamic_cast<TwoPointMode*>(w.Modes().Main()), nullptr);

  w.Modes().Start(std::make_unique<ReplacingMode>(&w, "REPLACING"));
  Play("c 113");
  EXPECT_NE(dynamic_cast<TwoPointMode*>(w.Modes().Main()), nullptr)
      << "the finished flag of the replaced mode does not end its successor";

  // The idle window's repeat starts a mode from the default mode's handler.
  frame_.onStart = [&](int) { w.Modes().Start(std::make_unique<TwoPointMode>(&w)); };
  w.Modes().Main()->finished = true;
  w.Modes().EndFinished();
  w.Modes().SetLastCommand(1002);
  Play("c 13");
  EXPECT_NE(dynamic_cast<TwoPointMode*>(w.Modes().Main()), nullptr);
  EXPECT_EQ(w.Modes().Default()->name, "BASECLASS");
}

TEST_F(ModeBaseTest, LetterKeysFocusTheInputBarUnlessTwoOtherBoxesAreLocked) {
  struct Bar : TevInputBarLink {
    void ShowReadout(int, double) override {}
    void FocusBox(int box, bool blank) override { focus.push_back({box, blank}); }
    bool HasFocus() const override { return false; }
    std::vector<std::pair<int, bool>> focus;
  };
  struct Case {
    std::vector<int> locked;
    int ch;
    std::vector<std::pair<int, bool>> focus;
  } cases[] = {
      {{TEV_INPUT_L, TEV_INPUT_A}, 'X', {}},
      {{TEV_INPUT_X, TEV_INPUT_Y}, 'x', {{TEV_INPUT_X, true}}},
      {{TEV_INPUT_L}, 'L', {{TEV_INPUT_L, false}}},
      {{}, 'a', {{TEV_INPUT_A, true}}},
      {{}, 'y', {{TEV_INPUT_Y, true}}},
      {{}, 'Q', {}},
  };
  CTevGraphWindow& w = Ready();
  for (const Case& c : cases) {
    Bar bar;
    w.Input().SetInputBar(&bar);
    w.Input().InputLocks() = {};
    for (int box : c.locked) w.Input().InputLocks().locked[box] = true;
    w.Input().OnChar(c.ch);
    EXPECT_EQ(bar.focus, c.focus) << char(c.ch);
    w.Input().SetInputBar(nullptr);
  }
  w.Input().OnChar('g');
  EXPECT_TRUE(w.Input().InputLocks().localX && w.Input().InputLocks().localY);
  w.Input().OnChar('G');
  EXPECT_FALSE(w.Input().InputLocks().localX || w.Input().InputLocks().localY);
}

TEST_F(ModeBaseTest, ABoxSelectsWhatLiesStrictlyInsideAndAClickToggles) {
  TEV_ENTITY* inside = AddLine(20, 20, 30, 30);
  TEV_ENTITY* touching = AddLine(10, 10, 30, 10);  // on the box's lower edge
  TEV_ENTITY* outside = AddLine(60, 5, 90, 5);
  Ready();
  // Empty space starts a box; the second corner closes it.
  Play("l 10 45; m 40 10; l 40 10");
  EXPECT_TRUE(inside->Selected());
  EXPECT_FALSE(touching->Selected());
  EXPECT_FALSE(outside->Selected());
  EXPECT_FALSE(InvertedLines().empty());
  EXPECT_TRUE(AllErased(InvertedLines())) << "no box is left on the screen";

  Play("l 75 45");  // on the outside line: picked at once
  EXPECT_TRUE(outside->Selected());
  Play("l 75 45");
  EXPECT_FALSE(outside->Selected()) << "a second click deselects";

  // With Shift held the box also takes what crosses its sides.
  Play("d 16; l 5 45; m 15 35; l 15 35; u 16");
  EXPECT_TRUE(touching->Selected());
}

TEST_F(ModeBaseTest, ASelectionKeepsOnlyTheAcceptedTypesSelectedBefore) {
  TEV_ENTITY* line = AddLine(20, 20, 30, 30);
  CTevGraphWindow& w = Ready();
  Play("l 25 25");
  ASSERT_TRUE(line->Selected());
  auto mode = Mode(w, "EDIT", 1126);
  TEV_BASE_MODE* edit = mode.get();
  w.Modes().Start(std::move(mode));
  edit->BeginSelect({TEV_TYPE_LINE});
  EXPECT_TRUE(line->Selected());
  EXPECT_EQ(w.SelectedEntities(), std::vector<TEV_ENTITY*>{line});
  edit->BeginSelect({TEV_TYPE_WALL});
  EXPECT_FALSE(line->Selected());
  EXPECT_TRUE(w.SelectedEntities().empty());
  EXPECT_EQ(w.Input().CursorResource(), TEV_SELECT_CURSOR);
}

namespace {

// A wall-kind cover over a rectangle: at distance 0 inside it.
class Cover final : public TEV_ENTITY {
 public:
  Cover(TevDrawing* drawing, GeoBox area) : TEV_ENTITY(drawing, 1) {
    InitType(TEV_TYPE_WALL);
    box = area;
    notAllowedWorkingMode = TEV_MODE_BOTH;
    AssignHandle();
    drawing->AddEntity(this);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  double DistanceTo(const GeoPoint2& p) override { return BoxContains(p) ? 0 : TEV_FAR_AWAY; }
};

}  // namespace

// Both call sites ask the window's picker: the mode's entity under the
// cursor is the window's pick, and a selection restricted to types picks
// the entity of its types under one of a higher priority.
TEST_F(ModeBaseTest, ModesPickThroughTheWindowsPickerRestrictedToTheirTypes) {
  TEV_ENTITY* line = AddLine(20, 20, 30, 20);
  TEV_ENTITY* wall = new Cover(&drawing_, {18, 18, 32, 22});
  CTevGraphWindow& w = Ready();
  TEV_BASE_MODE& idle = *w.Modes().Default();
  idle.current = {25, 20};
  EXPECT_EQ(idle.PickEntityUnderCursor(), wall);
  EXPECT_EQ(idle.entityUnderCursor, w.PickEntityAt({25, 20}));
  Play("l 25 30");
  EXPECT_TRUE(wall->Selected());
  EXPECT_FALSE(line->Selected());
  Play("l 25 30");

  auto mode = Mode(w, "EDIT", 1126);
  TEV_BASE_MODE* edit = mode.get();
  w.Modes().Start(std::move(mode));
  edit->BeginSelect({TEV_TYPE_LINE});
  Play("l 25 30");
  EXPECT_TRUE(line->Selected()) << "the line under the wall";
  EXPECT_FALSE(wall->Selected());
}

namespace {

class TestBeam final : public TEV_ENTITY {
 public:
  TestBeam(TevDrawing* drawing, TEV_NODE* from, TEV_NODE* to, double angle) : TEV_ENTITY(drawing, 2) {
    InitType(TEV_TYPE_BEAM);
    planAngle = angle;
    AssignHandle();
    drawing->AddEntity(this);
    AddNode(from, true);
    AddNode(to, true);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
};

}  // namespace

// Beams joined end to end in line are selected together; one at an angle
// is not; with Ctrl held the beam clicked goes alone.
TEST_F(ModeBaseTest, OneBeamOfAChainSelectsTheChainUnlessCtrlIsHeld) {
  auto node = [&](double x, double y) {
    auto* n = new TEV_NODE(&drawing_, x, y);
    n->AssignId();
    drawing_.AddNode(n);
    return n;
  };
  TEV_NODE *n0 = node(0, 20), *n1 = node(10, 20), *n2 = node(20, 20), *n3 = node(30, 20), *n4 = node(10, 40);
  auto* b1 = new TestBeam(&drawing_, n0, n1, 0);
  auto* b2 = new TestBeam(&drawing_, n1, n2, 0);
  auto* b3 = new TestBeam(&drawing_, n3, n2, 180);  // drawn the other way
  auto* across = new TestBeam(&drawing_, n1, n4, 90);
  CTevGraphWindow& w = Ready();
  TEV_BASE_MODE& idle = *w.Modes().Default();
  ASSERT_TRUE(idle.SelectEntity(b2, true));
  EXPECT_EQ(w.SelectedEntities(), (std::vector<TEV_ENTITY*>{b1, b2, b3}));
  EXPECT_FALSE(across->Selected());
  idle.SelectEntity(b2, true);
  EXPECT_FALSE(b1->Selected() || b2->Selected() || b3->Selected());
  EXPECT_TRUE(w.SelectedEntities().empty());
  keys_.Press(TEV_VK_CONTROL);
  idle.SelectEntity(b2, true);
  EXPECT_EQ(w.SelectedEntities(), std::vector<TEV_ENTITY*>{b2});
  keys_.Release(TEV_VK_CONTROL);
}

TEST(ModeWord, WordsArePartedBySingleBlanks) {
  struct Case {
    int n;
    const char* text;
    const char* word;
  } cases[] = {
      {0, "COLUMN RECT LEFTMID", "COLUMN"}, {1, "COLUMN RECT LEFTMID", "RECT"},
      {2, "COLUMN RECT LEFTMID", "LEFTMID"}, {3, "COLUMN RECT LEFTMID", ""},
      {1, "A  B", ""},  {2, "A  B", "B"},  {0, " A", ""},  {0, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TevModeWord(c.n, c.text), c.word) << c.n << " of \"" << c.text << "\"";
  // Each answer is a text of its own, not a buffer the next call overwrites.
  std::string first = TevModeWord(0, "WALL SINGLE"), second = TevModeWord(1, "WALL SINGLE");
  EXPECT_EQ(first, "WALL");
  EXPECT_EQ(second, "SINGLE");
}
